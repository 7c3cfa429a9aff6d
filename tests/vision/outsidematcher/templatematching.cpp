// Stand-in for the outside matcher library: its factory hands out the library's own matcher.
#include "PatternMatcher.h"

extern "C" __attribute__((visibility("default"))) template_matching::Matcher *
GetMatcher(const template_matching::MatcherParam &param)
{
    return new template_matching::PatternMatcher(param);
}
