#pragma once

// Symbols of the shared library are hidden unless marked: only the facade and the records it
// passes cross the library's boundary.
#define GRAVCORE_EXPORT __attribute__((visibility("default")))
