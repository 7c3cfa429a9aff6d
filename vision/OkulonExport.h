#pragma once

// Symbols of the vision library are hidden unless marked: only what the application or a C caller
// reaches crosses the library's boundary.
#define OKULON_EXPORT __attribute__((visibility("default")))
