#pragma once

#include "records/fillParam.h"

#include <QLineF>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVarLengthArray>

// Hatch lines of a shape grouped in runs of one layer, so that painting sets a pen per run, not per
// line. Rebuilt only when the fill, the shape's layer or the colour table changes.
class HatchRunCache
{
public:
    struct Run
    {
        QString layer;
        qsizetype first = 0; // its first line among the point pairs
        qsizetype count = 0; // lines
        QRectF bounds;       // of the lines' ends
        // Whether the lines lie so dense under this transform (about two a device pixel or more)
        // that the area they hatch looks filled.
        bool looksSolid(const QTransform &toDevice) const;
    };
    // Almost every shape's hatch is one run: it is kept in place, with no allocation of its own.
    using Runs = QVarLengthArray<Run, 1>;

    // True when the runs were built for this layer and the colour table as it is now.
    bool isCurrent(const QString &layer) const;
    void invalidate() { m_valid = false; }
    // Point pairs are lines; with a custom fill entry, the point map's limits switch the layer of
    // the lines that follow (a layer beyond the colour table is not taken). The points are kept
    // (shared, not copied) and the runs' lines read from them.
    void rebuild(const QList<QPointF> &points, const QMap<int, QString> &pointsMap, const QList<fillParam> &fills,
                 const QString &layer);
    const Runs &runs() const { return m_runs; }
    // The run's lines: its point pairs read as lines, as Qt's own drawing of point pairs does.
    const QLineF *lines(const Run &run) const
    {
        static_assert(sizeof(QLineF) == 2 * sizeof(QPointF));
        return reinterpret_cast<const QLineF *>(m_points.constData() + 2 * run.first);
    }

private:
    Runs m_runs;
    QList<QPointF> m_points;
    bool m_valid = false;
    QString m_layer;
    qsizetype m_colorCount = -1;
};
