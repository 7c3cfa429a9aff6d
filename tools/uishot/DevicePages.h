#pragma once

#include "PageRun.h"

// The device pages: the configuration hub and its pages over a simulated board, the connection
// panel, the port, power, pulse, Wi-Fi, field-correction and vision setup pages.
class DevicePages
{
public:
    static QList<PageEntry> pages();
};
