#pragma once

#include <QDateTime>
#include <QString>

// All layer files of the layer folder as one JSON document, and back. The document's root holds one
// member per ".ini" file ("A.ini"), each an object of the file's keys with their groups
// ("Parameter/SerialNumber"). An import copies the folder's ".ini" files into a backup folder first
// and writes only plain layer-file names inside the layer folder.
class LayerConfigExchange
{
public:
    // Larger documents are refused unread.
    static constexpr qint64 kMaxDocumentSize = 16 * 1024 * 1024;

    struct ExportResult {
        enum Status { Done, NothingToExport, CannotCreate } status = Done;
        int count = 0;
    };
    struct ImportResult {
        enum Status { Done, CannotOpen, BadFormat, Empty, BackupFailed, WriteFailed } status = Done;
        int imported = 0;
        int overwritten = 0;
        QString backupFolder; // empty when the layer folder held no ".ini" file
        QString failedFile;   // the file a backup copy or a write failed on
    };

    // The chosen export name with ".json" appended unless it ends so already (any letter case).
    static QString exportPath(const QString &chosen);
    static ExportResult exportTo(const QString &path);
    static ImportResult importFrom(const QString &path, const QDateTime &now = QDateTime::currentDateTime());

    // <AppLocalData>/LayerConfig_Backup_yyyyMMdd_hhmmss, with "_1", "_2", … appended while that exists.
    static QString backupFolderFor(const QDateTime &now);
};
