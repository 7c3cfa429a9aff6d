#pragma once

#include <QMetaType>

// One template-match hit of the vision library: where a copy of the job goes.
struct MatchResult
{
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;
    double score = 0.0;
};

Q_DECLARE_METATYPE(MatchResult)
