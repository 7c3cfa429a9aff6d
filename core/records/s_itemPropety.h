#pragma once

#include "GravcoreExport.h"
#include "records/MARK_PARAM.h"
#include "records/fillParam.h"

#include <QString>

// What the facade reports of one shape or group. Positions are millimetres of the item's centre
// from the centre of the work area (y downward); sizes are millimetres. A group reports its
// bounding box, its "keep" flag, and layer, lock, fill and marking values of its first shape.
struct GRAVCORE_EXPORT s_itemPropety
{
    qint32 objType = 0;                 // DrawShape value; 18 for a group
    QString layer = QStringLiteral("1"); // layer index as decimal text
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotate = 0;                  // degrees; 0 for a group
    bool lock = false;                  // width/height ratio lock
    bool keep = false;                  // groups: made by the user (true) or a multi-selection (false)
    bool bPrint = true;                 // the shape is marked
    bool useLayer = false;              // the shape takes its marking values from its layer
    bool bVarText = false;
    fillParam fill = fillParam::newShapeDefault(); // fill entry 1
    MARK_PARAM markParam;
};
