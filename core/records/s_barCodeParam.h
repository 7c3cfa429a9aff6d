#pragma once

#include "records/s_textAdditional.h"
#include "records/s_textRule.h"

#include <QString>

// A barcode shape's parameters. bartype is the zint symbology number; type is only the property
// page's list position. height and width mirror the shape's rectangle at each generation.
struct s_barCodeParam
{
    QString text;
    qint32 type = 0;
    qint32 bartype = 0;
    double height = 0;
    double width = 0;
    s_textRule textRule;
    double bothWhite = 0.2; // taken off each side of every bar, in modules
    double LRWidth = 80;    // reverse frame margins, scene units
    double TBWidth = 0;
    bool reverse = false;
    s_textAdditional textParam;
};
