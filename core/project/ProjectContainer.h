#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The ".pty" container: a big-endian int32 entry count, then per entry an int32 name length, the
// UTF-8 bare file name, an int32 data length and the data. The ".prj" document is the last entry.
class ProjectContainer
{
public:
    struct Entry
    {
        QString name;       // bare file name stored in the container
        QString sourcePath; // file whose content is stored; unused when data is given
        QByteArray data;
        bool fromData = false;
    };

    // Longest entry name accepted, in UTF-8 bytes (the usual file-system limit).
    static constexpr int MaxNameBytes = 255;

    // The writable application-data folder plus "/temp/", where documents and unpacked files live.
    static QString workingFolder();
    // "job.pty" -> "job.prj" (suffix compared without case; ".prj" appended in any case).
    static QString documentName(const QString &projectPath);
    static bool hasProjectSuffix(const QString &path);
    static bool isDocumentEntry(const QString &name);
    // A bare file name that can be created inside one folder and nowhere else.
    static bool isValidEntryName(const QString &name);
    // Bare names for the given files, made distinct: a second file of the same bare name from
    // another folder gets "stem_1.ext" and so on. Equal paths share one name. Names that would be
    // taken for the document (".prj") are changed too.
    static QStringList uniqueEntryNames(const QStringList &paths);

    // Writes the container through a temporary file; on failure the earlier file is untouched.
    // Source files are only opened for reading.
    static bool pack(const QList<Entry> &entries, const QString &containerPath,
                     QString *error = nullptr);
    // Checks the whole container before writing anything, then writes its entries into
    // targetFolder; the ".prj" entry is stored as documentName. Fails without writing when a
    // length or a name is bad or when there is no ".prj" entry. Links in the folder are replaced,
    // never followed.
    static bool unpack(const QString &containerPath, const QString &targetFolder,
                       const QString &documentName, QString *error = nullptr);
};
