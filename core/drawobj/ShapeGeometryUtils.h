#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QTransform>

// True when all points lie on one line (fewer than three points always do).
bool checkStraightLine(const QList<QPointF> &points);

// QPainterPath::toSubpathPolygons, each polygon allocated at its own size: Qt's own gives every
// polygon the capacity of the largest before it, which for a path of many small subpaths after a
// large one costs far more memory than the points.
QList<QPolygonF> subpathPolygons(const QPainterPath &path, const QTransform &matrix = QTransform());
