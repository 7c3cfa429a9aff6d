#pragma once

#include <QString>

// The file name a save dialog's answer stands for: its own suffix added when the operator typed a
// name without it, so that the file is found again under the dialog's filter.
class FileSuffix
{
public:
    // path, or path + "." + suffix when path does not end in "." + suffix (compared without case).
    // An empty path (a cancelled dialog) stays empty.
    static QString ensure(const QString &path, const QString &suffix);
};
