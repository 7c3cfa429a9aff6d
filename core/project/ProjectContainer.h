#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTemporaryDir;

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

    // Bytes done and bytes in all, reported as the work goes; may be called on any thread.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    // Longest entry name accepted, in UTF-8 bytes (the usual file-system limit).
    static constexpr int MaxNameBytes = 255;

    // The writable application-data folder plus "/temp/": it holds one folder per open project.
    // Documents name their renamed files under it, which only their bare names matter for.
    static QString workingFolder();
    // A new, empty folder of its own under workingFolder() for one project's unpacked files;
    // removed with the returned object. Null, with the reason, when it cannot be made.
    static std::unique_ptr<QTemporaryDir> createProjectFolder(QString *error = nullptr);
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
                     QString *error = nullptr, const Progress &progress = {});
    // Checks the whole container before writing anything, then writes its entries into
    // targetFolder; the ".prj" entry is stored as documentName. The file may have any name. Fails
    // without writing when a length or a name is bad, or when there is not exactly one ".prj"
    // entry; the error says what is wrong and at which byte. Links in the folder are replaced, never followed. Safe on any
    // thread for distinct folders.
    static bool unpack(const QString &containerPath, const QString &targetFolder,
                       const QString &documentName, QString *error = nullptr,
                       const Progress &progress = {});
};
