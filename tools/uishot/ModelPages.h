#pragma once

#include "PageRun.h"

// The 3D windows: the viewer and its tool windows, the relief and inner-engraving pages, the relief service panels.
class ModelPages
{
public:
    static QList<PageEntry> pages();
};
