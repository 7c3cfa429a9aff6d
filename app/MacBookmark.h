#pragma once

#include <QString>

// The folder the user picked once for project files, remembered across runs.
// Kept in the application's own settings under "BrivaneFolderBookmark".
class MacBookmark
{
public:
    // Asks for a folder; remembers and returns it, or returns empty when cancelled.
    static QString chooseFolderAndBookmark();
    // The remembered folder while it still exists, else empty (so the caller asks again).
    static QString resolveBookmarkedFolder();
    // Nothing to release on this platform: plain paths need no scoped access.
    static void stopAccessing(const QString &path);
};
