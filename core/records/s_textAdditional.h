#pragma once

#include <QString>

// The one line of human-readable text under a code shape. width and height are written by the
// caption builder; size is in scene units (points for a TrueType 2-D code caption).
struct s_textAdditional
{
    qint32 type = 1; // 0 SHX, 1 TrueType, 2 dot matrix
    qint32 size = 300;
    double width = 0;
    double height = 0;
    QString fontpath;
    QString fontzhpath;
    double width_ratio = 1.0;
    double col_margin = 0;
    bool enableText = false;
    double x_offset = 0;
    double y_offset = 0;
};
