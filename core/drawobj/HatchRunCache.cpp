#include "drawobj/HatchRunCache.h"

#include "drawobj/GraphicsBaseShape.h"
#include "services/CommonApi.h"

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
    const QList<int> limits = pointsMap.keys();
    const QList<QString> names = pointsMap.values();
    for (qsizetype k = 0; k + 1 < points.size(); k += 2) {
        if (custom && !pointsMap.isEmpty()) {
            const QString next = GraphicsBaseShape::getCustomLayer(limits, names, int(k), current, fills);
            if (next != current && next.toInt() <= colorCount) {
                current = next;
                if (!run.lines.isEmpty())
                    m_runs.append(run);
                run = Run{current, {}};
            }
        }
        run.lines.append(QLineF(points.at(k), points.at(k + 1)));
    }
    if (!run.lines.isEmpty())
        m_runs.append(run);
    m_layer = layer;
    m_colorCount = colorCount;
    m_valid = true;
}
