#pragma once

#include "PageRun.h"

// The main window along the operator's road: the mark panel switched into batch marking and back,
// the code page with its text rows switched on, and the project dialogs as Save As and Open open them.
class ModePages
{
public:
    static QList<PageEntry> pages();
};
