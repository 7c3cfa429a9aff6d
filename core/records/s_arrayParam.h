#pragma once

#include "GravcoreExport.h"

#include <QList>

// Array-copy layout of a shape, lengths in the display unit. Offset tables: one list per column,
// one entry per row.
struct GRAVCORE_EXPORT s_arrayParam
{
    qint32 cols = 0;
    qint32 rows = 0;
    double colMargin = 0;
    double rowMargin = 0;
    qint32 mode = 0;
    QList<QList<double>> xOffset;
    QList<QList<double>> yOffset;
};
