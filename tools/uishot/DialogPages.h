#pragma once

#include "PageRun.h"

// The stand-alone dialogs: messages, input, the material library and test, cutting settings, the image library.
class DialogPages
{
public:
    static QList<PageEntry> pages();
};
