#pragma once

#include "GravcoreExport.h"

// Settings of one generation request.
struct GRAVCORE_EXPORT s_genDataParam
{
    qint32 planeType = 0;  // 0 flat, 1 roller, 2 gripper, 3 wide-format, 4 batch
    double plateDiam = 0;  // millimetres
    qint32 bPlate = 0;     // plate count; 0 counts as 1
};
