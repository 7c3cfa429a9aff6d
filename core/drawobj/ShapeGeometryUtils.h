#pragma once

#include <QList>
#include <QPointF>

// True when all points lie on one line (fewer than three points always do).
bool checkStraightLine(const QList<QPointF> &points);
