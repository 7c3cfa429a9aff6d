/*
 * Appends the suffix unless the path already ends in it with at least one character before it.
 */
#include "FileSuffix.h"

QString FileSuffix::ensure(const QString &path, const QString &suffix)
{
    if (path.isEmpty() || suffix.isEmpty())
        return path;
    const QString ending = QLatin1Char('.') + suffix;
    if (path.endsWith(ending, Qt::CaseInsensitive) && path.size() > ending.size())
        return path;
    return path + ending;
}
