#pragma once

#include "records/s_textRule.h"

#include <QString>

// Parameters of a text shape. Lengths in scene units (50 per millimetre), angles in degrees.
struct s_textParam
{
    QString text = QStringLiteral("HELLO"); // "\n" separates lines
    qint32 type = 1;                        // 0 SHX, 1 TrueType, 2 dot matrix
    qint32 size = 80;
    double width = 0;
    double height = 0;
    QString fontpath;
    QString fontzhpath; // SHX big font
    double width_ratio = 1.0;
    double height_ratio = 1.0;
    double row_margin = 0;
    double col_margin = 0;
    s_textRule rules;
    qint32 direction = 0; // 0 left, 1 centre, 2 right
    double w_org = 0;
    double h_org = 0;
    bool arcenable = false;
    bool arcreverse = false;
    double arcradius = 1200.0;
    double arcstart = 0.0;
    double arcrange = 360.0;
    bool editNow = true;
    bool bTBAlign = false; // fixed cells
    bool m_bSimple = false;
    bool bItalic = false;
    bool bBold = false;
};
