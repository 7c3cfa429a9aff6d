/*
 * Splits a shape's hatch lines into consecutive runs that share a layer. rebuild() walks the point
 * pairs once and records each run's first line, length and bounds; isCurrent() tells whether that
 * result still fits. It does not see a changed fill, which has to be reported through
 * invalidate().
 */
#include "drawobj/HatchRunCache.h"

#include "drawobj/GraphicsBaseShape.h"
#include "services/CommonApi.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kSolidLinesPerPixel = 1.5;

QRectF pairBounds(const QPointF *points, qsizetype count)
{
    if (count == 0)
        return QRectF();
    double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (qsizetype i = 0; i < count; ++i) {
        left = std::min(left, points[i].x());
        right = std::max(right, points[i].x());
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}
} // namespace

bool HatchRunCache::Run::looksSolid(const QTransform &toDevice) const
{
    const QRectF device = toDevice.mapRect(bounds);
    // The longer side is used, so the test does not depend on the hatch direction: 200 pixels need
    // at least 300 lines.
    const double extent = std::max(device.width(), device.height());
    return std::isfinite(extent) && double(count) >= kSolidLinesPerPixel * extent;
}

bool HatchRunCache::isCurrent(const QString &layer) const
{
    // Runs hold layer names, not colours, so comparing the table's size is enough; rebuild() uses
    // that size as the limit for layers.
    return m_valid && m_layer == layer && m_colorCount == CommonApi::GlobalItemColor.size();
}

void HatchRunCache::rebuild(const QList<QPointF> &points, const QMap<int, QString> &pointsMap,
                            const QList<fillParam> &fills, const QString &layer)
{
    m_runs.clear();
    // Assigned before the loop, because closing a run reads its bounds from m_points.
    m_points = points;
    const qsizetype colorCount = CommonApi::GlobalItemColor.size();
    bool custom = false;
    for (const fillParam &f : fills)
        custom = custom || f.useCustom;
    const auto close = [this](Run &run) {
        // Drops the empty run left when the very first line already switches layer.
        if (run.count == 0)
            return;
        run.bounds = pairBounds(m_points.constData() + 2 * run.first, 2 * run.count);
        m_runs.append(run);
    };
    QString current = layer;
    Run run{current, 0, 0, {}};
    // The limits are only asked for with a custom entry.
    const bool switches = custom && !pointsMap.isEmpty();
    const QList<int> limits = switches ? pointsMap.keys() : QList<int>();
    const QList<QString> names = switches ? pointsMap.values() : QList<QString>();
    for (qsizetype k = 0; k + 1 < points.size(); k += 2) {
        if (switches) {
            const QString next = GraphicsBaseShape::getCustomLayer(limits, names, int(k), current, fills);
            if (next != current && next.toInt() <= colorCount) {
                current = next;
                close(run);
                run = Run{current, k / 2, 0, {}};
            }
        }
        ++run.count;
    }
    // The last run has no switch after it to close it.
    close(run);
    m_layer = layer;
    m_colorCount = colorCount;
    m_valid = true;
}
