#include "drawobj/HatchRunCache.h"

#include "drawobj/GraphicsBaseShape.h"
#include "services/CommonApi.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kSolidLinesPerPixel = 1.5;

QRectF lineBounds(const QList<QLineF> &lines)
{
    if (lines.isEmpty())
        return QRectF();
    double left = lines.first().x1(), right = left, top = lines.first().y1(), bottom = top;
    for (const QLineF &l : lines) {
        left = std::min({left, l.x1(), l.x2()});
        right = std::max({right, l.x1(), l.x2()});
        top = std::min({top, l.y1(), l.y2()});
        bottom = std::max({bottom, l.y1(), l.y2()});
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}
} // namespace

bool HatchRunCache::Run::looksSolid(const QTransform &toDevice) const
{
    const QRectF device = toDevice.mapRect(bounds);
    const double extent = std::max(device.width(), device.height());
    return std::isfinite(extent) && double(lines.size()) >= kSolidLinesPerPixel * extent;
}

bool HatchRunCache::isCurrent(const QString &layer) const
{
    return m_valid && m_layer == layer && m_colorCount == CommonApi::GlobalItemColor.size();
}

void HatchRunCache::rebuild(const QList<QPointF> &points, const QMap<int, QString> &pointsMap,
                            const QList<fillParam> &fills, const QString &layer)
{
    m_runs.clear();
    const qsizetype colorCount = CommonApi::GlobalItemColor.size();
    bool custom = false;
    for (const fillParam &f : fills)
        custom = custom || f.useCustom;
    QString current = layer;
    Run run{current, {}};
    run.lines.reserve(points.size() / 2);
    // The limits are only asked for with a custom entry.
    const bool switches = custom && !pointsMap.isEmpty();
    const QList<int> limits = switches ? pointsMap.keys() : QList<int>();
    const QList<QString> names = switches ? pointsMap.values() : QList<QString>();
    for (qsizetype k = 0; k + 1 < points.size(); k += 2) {
        if (switches) {
            const QString next = GraphicsBaseShape::getCustomLayer(limits, names, int(k), current, fills);
            if (next != current && next.toInt() <= colorCount) {
                current = next;
                if (!run.lines.isEmpty()) {
                    run.bounds = lineBounds(run.lines);
                    m_runs.append(run);
                }
                run = Run{current, {}};
            }
        }
        run.lines.append(QLineF(points.at(k), points.at(k + 1)));
    }
    if (!run.lines.isEmpty()) {
        run.bounds = lineBounds(run.lines);
        m_runs.append(run);
    }
    m_layer = layer;
    m_colorCount = colorCount;
    m_valid = true;
}
