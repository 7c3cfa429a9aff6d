#pragma once

#include "PageRun.h"

// The pages shown over the program's main window: its bars, panels and tabs with shapes on the canvas,
// and the dialogs it opens itself.
class MainWindowPages
{
public:
    static QList<PageEntry> pages();
};
