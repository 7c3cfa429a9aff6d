#pragma once

#include <dlfcn.h>

// Mesa's GLX library is loaded on the first GL context and unloaded again as the X display
// closes, before the process ends. What it allocated once is then referenced only from memory
// that is gone, and LeakSanitizer reports it without a stack it can name. Held loaded for the
// life of the process, its allocations stay reachable, as they are in every process that ends
// with its display open. Call before the Q*Application is constructed.
inline void pinGlVendorLibrary()
{
    dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);
}
