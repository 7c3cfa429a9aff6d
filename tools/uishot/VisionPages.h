#pragma once

#include "PageRun.h"

// The camera and vision windows: the correction windows and wizard, the template training, the camera panel.
class VisionPages
{
public:
    static QList<PageEntry> pages();
};
