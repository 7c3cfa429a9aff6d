#pragma once

#include "PageRun.h"

// The main window as a change of mode leaves it: the mark panel switched into batch marking and
// back, the code page with its text rows switched on.
class ModePages
{
public:
    static QList<PageEntry> pages();
};
