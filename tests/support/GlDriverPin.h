#pragma once

#include <dlfcn.h>

#include <cstdlib>
#include <string>

// Mesa's software GL driver is loaded with the first GL context and unloaded again as the X
// display closes, before the process ends. What it allocated once is then referenced only from
// memory that is gone, and LeakSanitizer reports it with a stack it cannot name. Held loaded for
// the life of the process, its allocations stay reachable, as in any process that ends with its
// display open. Call before the Q*Application is constructed.
inline void pinGlDriver()
{
    const char *dir = std::getenv("LIBGL_DRIVERS_PATH");
    const std::string path = std::string(dir && *dir ? dir : "/usr/lib/x86_64-linux-gnu/dri") + "/swrast_dri.so";
    dlopen(path.c_str(), RTLD_LAZY | RTLD_NODELETE);
}
