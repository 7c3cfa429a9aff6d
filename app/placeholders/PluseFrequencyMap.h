#pragma once

// The pulse-width table lives in DeviceInfo; this old include path still names it.
#include "DeviceInfo/PluseFrequencyMap.h"
