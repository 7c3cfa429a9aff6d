#pragma once

// Symbols of the shared library are hidden unless marked: only what Voxtra.h declares crosses
// the library's boundary.
#define VOXTRA_EXPORT __attribute__((visibility("default")))
