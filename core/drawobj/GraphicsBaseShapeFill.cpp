#include "drawobj/GraphicsBaseShape.h"

#include "DecimalInput.h"

#include "fill/ContourRings.h"
#include "fill/FillPolygonDry.h"
#include "services/CommonApi.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kCustomCodes[3] = {QStringLiteral("100009"), QStringLiteral("100010"),
                                 QStringLiteral("100011")};

// Whole degrees toward zero; the hatch only depends on the angle modulo a full turn.
int wholeDegrees(double angle)
{
    if (!std::isfinite(angle))
        return 0;
    return int(std::fmod(angle, 360.0));
}

} // namespace

void GraphicsBaseShape::fillPolygon()
{
    // Let go rather than clear: a list shared elsewhere (the hatch's paint cache) would be copied
    // empty at its old size.
    m_listPoints = {};
    m_pointsMap.clear();
    m_listFillPolygon.clear();
    m_fillError.clear();
    if (m_fillParams.isEmpty())
        return;

    for (int p = 0; p < m_fillParams.size(); ++p) {
        const fillParam entry = m_fillParams.at(p);
        if (!entry.enableFill)
            continue;

        if (entry.index == 5) {
            // Without a usable spacing the rings cannot shrink: the entry is left out entirely.
            if (!ContourRings::usable(m_listPolygon, entry.dist))
                continue;
            m_listPolygon = ContourRings::build(m_listPolygon, entry.dist, CommonApi::scene_area_width);
            // The runs of earlier entries are gone, so are their labels: later runs count from 0.
            m_listPoints = {};
            m_pointsMap.clear();
            continue;
        }

        FillPolygonDry filler(entry.indent);
        QList<QPointF> points;
        QList<QPolygonF> offsetOutlines;
        // A refused hatch must not be marked as an outline-only shape: generation refuses the job.
        if (!filler.listScanLineGetPoints(m_listPolygon, points, offsetOutlines, entry.dist,
                                          wholeDegrees(entry.angle), entry.index, entry.enableOutline)
            && m_fillError.isEmpty())
            m_fillError = tr("填充%1（间距 %2）无法生成填充线：所需线数超过一次加工可容纳的数量，或有点不是数值")
                              .arg(p + 1)
                              .arg(DecimalInput::general(entry.dist));
        if (m_listPoints.isEmpty())
            m_listPoints = std::move(points);
        else
            m_listPoints.append(points);
        if (entry.enbaleindentOutline)
            m_listFillPolygon.append(offsetOutlines.isEmpty() ? m_listPolygon : offsetOutlines);

        QString name = m_indexlayer;
        if (entry.useCustom)
            name = p < 3 ? kCustomCodes[p] : QString();
        m_pointsMap.insert(int(m_listPoints.size()), name);
    }
}

QString GraphicsBaseShape::getCustomLayer(QList<int> limits, QList<QString> names, int value,
                                          QString fallback, QList<fillParam> fills)
{
    // The limits are the ascending keys of a label map: an array holds one per copy, and every
    // hatch run asks, so the first limit above the value is found by bisection.
    const qsizetype found = std::upper_bound(limits.cbegin(), limits.cend(), value) - limits.cbegin();
    // A limit without a name, or a code without its fill entry, falls back to the shape's layer.
    if (found >= limits.size() || found >= names.size())
        return fallback;

    QString result = names.at(found);
    auto entryLayer = [&](qsizetype entry, QString &name) {
        if (entry >= fills.size())
            return false;
        name = fills.at(entry).fillLayer;
        return true;
    };
    if (result == kCustomCodes[0]) {
        if (!entryLayer(0, result))
            return fallback;
    } else if (result == kCustomCodes[1]) {
        if (!entryLayer(1, result))
            return fallback;
    }
    if (result == kCustomCodes[2]) {
        if (!entryLayer(2, result))
            return fallback;
    }
    return result;
}
