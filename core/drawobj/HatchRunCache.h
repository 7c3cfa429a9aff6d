#pragma once

#include "records/fillParam.h"

#include <QLineF>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

// Hatch lines of a shape grouped in runs of one layer, so that painting sets a pen per run, not per
// line. Rebuilt only when the fill, the shape's layer or the colour table changes.
class HatchRunCache
{
public:
    struct Run
    {
        QString layer;
        QList<QLineF> lines;
        QRectF bounds; // of the lines' ends
        // Whether the lines lie so dense under this transform (about two a device pixel or more)
        // that the area they hatch looks filled.
        bool looksSolid(const QTransform &toDevice) const;
    };

    // True when the runs were built for this layer and the colour table as it is now.
    bool isCurrent(const QString &layer) const;
    void invalidate() { m_valid = false; }
    // Point pairs are lines; with a custom fill entry, the point map's limits switch the layer of
    // the lines that follow (a layer beyond the colour table is not taken).
    void rebuild(const QList<QPointF> &points, const QMap<int, QString> &pointsMap, const QList<fillParam> &fills,
                 const QString &layer);
    const QList<Run> &runs() const { return m_runs; }

private:
    QList<Run> m_runs;
    bool m_valid = false;
    QString m_layer;
    qsizetype m_colorCount = -1;
};
