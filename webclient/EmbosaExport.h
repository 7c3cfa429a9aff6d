#pragma once

// Symbols of the shared library are hidden unless marked: only the facade and the records it hands
// out cross the library's boundary.
#define EMBOSA_EXPORT __attribute__((visibility("default")))
