// Measured-point files typed by the operator, read as the nine-point and the multi-point import:
// only numbers 1..9 and finite millimetres come out, never more points than lines.
#include "FuzzSupport.h"

#include <cmath>

#include "viscorrection/PointImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    const QMap<int, QPointF> nine = PointImport::parseNinePoints(text);
    fuzz::require(nine.size() <= 9, "at most nine numbered points");
    for (auto it = nine.begin(); it != nine.end(); ++it) {
        fuzz::require(it.key() >= 1 && it.key() <= 9, "point numbers 1..9");
        fuzz::require(std::isfinite(it->x()) && std::isfinite(it->y()), "nine points finite");
    }
    const QList<QPointF> many = PointImport::parseMultiPoints(text);
    fuzz::require(many.size() <= lines, "no more points than lines");
    for (const QPointF &p : many)
        fuzz::require(std::isfinite(p.x()) && std::isfinite(p.y()), "points finite");
    return 0;
}
