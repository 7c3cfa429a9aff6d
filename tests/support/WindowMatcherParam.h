#pragma once

// The correlation matcher's settings as the vision window sets them up by default.

#include "MatchTypes.h"

inline template_matching::MatcherParam windowMatcherParam()
{
    template_matching::MatcherParam p;
    p.maxCount = 20;
    p.minScore = 0.85;
    p.iouThreshold = 0.2;
    p.toleranceAngle = 180.0;
    p.topLevelMinArea = 256.0;
    return p;
}
