#pragma once

// Registers the vision library's compiled-in files (style sheet, help pictures). The shared library
// registers them when it loads; a program linking the static archive needs this call, which also
// keeps the archive's resource object from being dropped. Calling it again does no harm.
void initOkulonResources();
