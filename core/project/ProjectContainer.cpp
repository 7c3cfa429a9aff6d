/*
 * Packs a list of named entries into one container file and takes such a file apart again, with
 * every length stored as a 32-bit integer. Callers first turn source paths into distinct bare
 * names, then hand the entries to pack(), which streams them one after another. unpack() goes
 * through the container twice: the first pass only checks and notes where each entry's data lie,
 * the second copies them out. Both directions share the integer helpers, the chunked copy and the
 * name check, so a rule changed for one side changes for the other. No state is kept between
 * calls; failures come back as false or null, with the reason logged and stored.
 */
#include "project/ProjectContainer.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <limits>

namespace {

// Bounds the memory one copy takes and sets how often progress is reported: at most once per chunk
// of 1 MiB.
constexpr qint64 CopyChunk = 1 << 20;

// Logs the reason and stores it when the caller asked for it; error may be null. It does not end
// the caller, which has to return its own failure value.
void fail(QString *error, const QString &text)
{
    qWarning().noquote() << "project.cpp/ProjectContainer.cpp" << text;
    if (error)
        *error = text;
}

// Why a write of the container failed: for a full disk the system's word is "Unknown error".
QString writeError(const QFileDevice &out, const QString &path, qint64 needed)
{
    // The folder is asked, not the file, since the container may not exist yet. The margin of 4096
    // bytes leaves room beyond the bare data: with 10000 bytes needed, 14000 free still counts as
    // full, 14096 does not.
    QStorageInfo storage(QFileInfo(path).absolutePath());
    storage.refresh();
    if (storage.isValid() && storage.bytesAvailable() < needed + 4096)
        return QStringLiteral("The disk is full: %1 bytes free, the project needs %2")
            .arg(storage.bytesAvailable())
            .arg(needed);
    return out.errorString();
}

// Shifts put the highest byte first whatever the byte order of the machine: 300 (0x12C) is written
// as 00 00 01 2C. The unsigned copy keeps the shifts free of sign effects.
bool writeInt(QIODevice &out, qint32 value)
{
    const quint32 v = quint32(value);
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return out.write(bytes, 4) == 4;
}

// Leaves *value alone when fewer than four bytes can be read. The bytes go through uchar because a
// signed char of 0x80 or more would otherwise spread its sign into the higher bytes. A stored top
// bit yields a negative number, which callers must refuse themselves.
bool readInt(QIODevice &in, qint32 *value)
{
    char bytes[4];
    if (in.read(bytes, 4) != 4)
        return false;
    *value = qint32((quint32(uchar(bytes[0])) << 24) | (quint32(uchar(bytes[1])) << 16)
                    | (quint32(uchar(bytes[2])) << 8) | quint32(uchar(bytes[3])));
    return true;
}

// Copies exactly len bytes; a source that ends early fails. done grows by what was copied.
bool copyBytes(QIODevice &in, QIODevice &out, qint64 len, qint64 *done = nullptr, qint64 total = 0,
               const ProjectContainer::Progress &progress = {})
{
    QByteArray buffer;
    while (len > 0) {
        // A read may bring less than was asked for, so the loop counts what really arrived. An
        // empty buffer means the end or an error, and both fail. With len 0 the loop is skipped:
        // success, and no progress call.
        buffer = in.read(qMin(len, CopyChunk));
        if (buffer.isEmpty() || out.write(buffer) != buffer.size())
            return false;
        len -= buffer.size();
        if (done) {
            *done += buffer.size();
            if (progress)
                progress(*done, total);
        }
    }
    return true;
}

// What the checking pass of unpack() hands to its writing pass.
struct Located
{
    // The name to create in the target folder; for the document this is already the caller's name,
    // not the stored one.
    QString name;
    // Counted from the start of the container, so that the data can be sought directly.
    qint64 offset = 0;
    qint64 length = 0;
};

} // namespace

QString ProjectContainer::workingFolder()
{
    // The trailing slash is needed: createProjectFolder() appends its folder pattern straight to
    // this. Nothing is created here.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/temp/");
}

std::unique_ptr<QTemporaryDir> ProjectContainer::createProjectFolder(QString *error)
{
    const QString parent = workingFolder();
    // Makes missing parent folders as well, and succeeds when the folder is already there.
    if (!QDir().mkpath(parent)) {
        fail(error, QStringLiteral("Cannot create folder %1").arg(parent));
        return nullptr;
    }
    auto folder = std::make_unique<QTemporaryDir>(parent + QStringLiteral("project-XXXXXX"));
    // The constructor does not report failure itself; it shows only here.
    if (!folder->isValid()) {
        fail(error, QStringLiteral("Cannot create a working folder in %1: %2").arg(parent, folder->errorString()));
        return nullptr;
    }
    return folder;
}

QString ProjectContainer::documentName(const QString &projectPath)
{
    QString name = QFileInfo(projectPath).fileName();
    // The 4 is the length of the suffix just tested. "/a/job.PTY" gives "job.prj", while
    // "/a/job.dat" keeps its ending and gives "job.dat.prj".
    if (hasProjectSuffix(name))
        name.chop(4);
    return name + QStringLiteral(".prj");
}

bool ProjectContainer::hasProjectSuffix(const QString &path)
{
    return path.endsWith(QStringLiteral(".pty"), Qt::CaseInsensitive);
}

bool ProjectContainer::isDocumentEntry(const QString &name)
{
    // Only the ending decides. uniqueEntryNames() and unpack() must use this same test, or a
    // referenced file could be taken for the document.
    return name.endsWith(QStringLiteral(".prj"), Qt::CaseInsensitive);
}

bool ProjectContainer::isValidEntryName(const QString &name)
{
    // unpack() joins the name directly to its target folder, so names that mean a folder are
    // refused along with the separators below.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // The limit counts encoded bytes, not characters: 200 letters of two bytes each make 400 and
    // are refused.
    if (name.toUtf8().size() > MaxNameBytes)
        return false;
    for (const QChar c : name) {
        // ':' covers drive prefixes and alternate data streams; control characters have no place
        // in a file name.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

QStringList ProjectContainer::uniqueEntryNames(const QStringList &paths)
{
    // Gets exactly one name per path, in the order given, so that callers can match the two lists
    // by index.
    QStringList names;
    QHash<QString, QString> byPath;
    QSet<QString> taken;
    for (const QString &path : paths) {
        // Files are told apart by absolute path, so a relative and an absolute spelling of one
        // file can share a name.
        const QString key = QFileInfo(path).absoluteFilePath();
        auto known = byPath.constFind(key);
        if (known != byPath.constEnd()) {
            names.append(*known);
            continue;
        }
        const QString bare = QFileInfo(path).fileName();
        QString name = bare;
        // For /a/x.png, /b/x.png and /c/x.png the results are x.png, x_1.png and x_2.png: the
        // third finds x_1.png taken and counts on.
        if (taken.contains(name) || isDocumentEntry(name)) {
            // A referenced ".prj" keeps its whole name as stem so that it never reads as the document.
            const int dot = isDocumentEntry(bare) ? -1 : int(bare.lastIndexOf(QLatin1Char('.')));
            // A dot in first place does not start a suffix, so a second ".conf" becomes ".conf_1".
            // "old.prj" becomes "old.prj_1"; split at its dot it would give "old_1.prj",
            // "old_2.prj" and so on, all refused below, and the loop would never end.
            const QString stem = dot > 0 ? bare.left(dot) : bare;
            const QString suffix = dot > 0 ? bare.mid(dot) : QString();
            for (int n = 1;; ++n) {
                name = stem + QLatin1Char('_') + QString::number(n) + suffix;
                if (!taken.contains(name) && !isDocumentEntry(name))
                    break;
            }
        }
        taken.insert(name);
        byPath.insert(key, name);
        names.append(name);
    }
    return names;
}

bool ProjectContainer::pack(const QList<Entry> &entries, const QString &containerPath, QString *error,
                            const Progress &progress)
{
    // Data bytes only, without names and lengths; used for progress and for the disk-full message.
    qint64 total = 0;
    for (const Entry &entry : entries)
        total += entry.fromData ? entry.data.size() : QFileInfo(entry.sourcePath).size();
    qint64 done = 0;
    QSaveFile out(containerPath);
    if (!out.open(QIODevice::WriteOnly)) {
        fail(error, QStringLiteral("Cannot write file %1:\n%2.").arg(containerPath, out.errorString()));
        return false;
    }
    // The count is written before any entry is looked at, so an entry that fails later cannot be
    // skipped: the whole file has to be given up.
    if (!writeInt(out, qint32(entries.size()))) {
        fail(error, QStringLiteral("Cannot write file %1:\n%2.").arg(containerPath, writeError(out, containerPath, total)));
        out.cancelWriting();
        return false;
    }
    for (const Entry &entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        if (!isValidEntryName(entry.name)) {
            fail(error, QStringLiteral("Unusable entry name: %1").arg(entry.name));
            out.cancelWriting();
            return false;
        }
        QFile in(entry.sourcePath);
        qint64 length = entry.data.size();
        if (!entry.fromData) {
            if (!in.open(QIODevice::ReadOnly)) {
                fail(error, QStringLiteral("Failed to open input file: %1 %2").arg(entry.sourcePath, in.errorString()));
                out.cancelWriting();
                return false;
            }
            // The length goes ahead of the data, and copyBytes() then copies exactly that many
            // bytes. A source that shrinks meanwhile fails the pack; one that grows is stored up
            // to this length.
            length = in.size();
        }
        // The length field is a signed 32-bit integer, so 2147483647 bytes is the most one entry
        // can hold.
        if (length > std::numeric_limits<qint32>::max()) {
            fail(error, QStringLiteral("File too large for a project: %1").arg(entry.sourcePath));
            out.cancelWriting();
            return false;
        }
        // The order is the file format. An entry "a.png" with 3 bytes of data takes 4 + 5 + 4 + 3
        // = 16 bytes.
        bool ok = writeInt(out, qint32(name.size())) && out.write(name) == name.size()
                  && writeInt(out, qint32(length));
        if (ok && entry.fromData) {
            ok = out.write(entry.data) == entry.data.size();
            done += entry.data.size();
            if (progress)
                progress(done, total);
        } else if (ok) {
            ok = copyBytes(in, out, length, &done, total, progress);
        }
        if (!ok) {
            fail(error, QStringLiteral("Failed to write entry %1 to %2: %3")
                            .arg(entry.name, containerPath, entry.fromData || in.error() == QFile::NoError
                                                                ? writeError(out, containerPath, total) : in.errorString()));
            out.cancelWriting();
            return false;
        }
    }
    // Only this puts the new file in place of the old one, and a write error held back until now
    // still shows here.
    if (!out.commit()) {
        fail(error, QStringLiteral("Cannot write file %1:\n%2.").arg(containerPath, writeError(out, containerPath, total)));
        return false;
    }
    return true;
}

bool ProjectContainer::unpack(const QString &containerPath, const QString &targetFolder,
                              const QString &documentName, QString *error, const Progress &progress)
{
    // A project is told by its content, whatever its name: the checks below refuse anything else.
    if (!QFileInfo(containerPath).isFile()) {
        fail(error, QStringLiteral("Not a project file: %1").arg(containerPath));
        return false;
    }
    QFile in(containerPath);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("Cannot read file %1:\n%2.").arg(containerPath, in.errorString()));
        return false;
    }
    const qint64 size = in.size();
    // Messages say what is wrong and where, so that a damaged file is told from a program fault.
    const auto damaged = [&](const QString &what) {
        // Returns false so that a check can report and leave in one statement.
        fail(error, QStringLiteral("%1 is damaged: %2.").arg(containerPath, what));
        return false;
    };
    const auto cutShort = [&](qint32 entry, qint32 count, const char *part) {
        return damaged(QStringLiteral("it is cut short at byte %1, in the %2 of entry %3 of %4")
                           .arg(size).arg(QLatin1String(part)).arg(entry).arg(count));
    };

    // Every length and name is checked before the first byte is written.
    if (size == 0) {
        fail(error, QStringLiteral("%1 is empty: it is not a project file.").arg(containerPath));
        return false;
    }
    qint32 count = 0;
    if (!readInt(in, &count)) {
        fail(error, QStringLiteral("%1 is not a project file: it is only %2 bytes long.").arg(containerPath).arg(size));
        return false;
    }
    // The smallest entry is a one-byte name and two lengths.
    constexpr qint64 SmallestEntry = 9;
    // Keeps an absurd count from driving the loop: 40 bytes have room for (40 - 4) / 9 = 4
    // entries, so 5 is refused. A count of 0 passes here and fails later for want of a document.
    if (count < 0 || count > (size - 4) / SmallestEntry) {
        fail(error, QStringLiteral("%1 is not a project file: it announces %2 entries in %3 bytes.")
                        .arg(containerPath).arg(count).arg(size));
        return false;
    }
    QList<Located> located;
    qint32 document = 0; // entry number of the ".prj" entry, counted from 1
    for (qint32 i = 1; i <= count; ++i) {
        // Where the entry begins. If that is the very end of the file, whole entries are missing;
        // otherwise the break lies inside this one.
        const qint64 at = in.pos();
        qint32 nameLen = 0;
        if (!readInt(in, &nameLen))
            return at == size ? damaged(QStringLiteral("it is cut short at byte %1, where entry %2 of %3 should begin")
                                            .arg(size).arg(i).arg(count))
                              : cutShort(i, count, "name length");
        if (nameLen <= 0 || nameLen > MaxNameBytes)
            return damaged(QStringLiteral("entry %1 gives its name a length of %2 bytes at byte %3 (1 to %4 expected)")
                               .arg(i).arg(nameLen).arg(at).arg(MaxNameBytes));
        // Compared with what is left rather than by adding to the position, here and for the data
        // length.
        if (nameLen > size - in.pos())
            return damaged(QStringLiteral("entry %1's name of %2 bytes from byte %3 runs past the end at byte %4")
                               .arg(i).arg(nameLen).arg(in.pos()).arg(size));
        const QByteArray raw = in.read(nameLen);
        if (raw.size() != nameLen)
            return cutShort(i, count, "name");
        // Stateless makes a name that stops in the middle of a character an error instead of
        // waiting for more bytes. Decoding happens on conversion to QString, so hasError() has to
        // be asked after that line.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = utf8(raw);
        if (utf8.hasError() || !isValidEntryName(name))
            return damaged(QStringLiteral("entry %1's name at byte %2 is not a plain file name").arg(i).arg(at + 4));
        const qint64 lengthAt = in.pos();
        qint32 dataLen = 0;
        if (!readInt(in, &dataLen))
            return cutShort(i, count, "data length");
        // A negative length would pass the next test and move the reading position backwards.
        if (dataLen < 0)
            return damaged(QStringLiteral("entry %1 (%2) gives a negative length (%3) at byte %4")
                               .arg(i).arg(name).arg(dataLen).arg(lengthAt));
        if (dataLen > size - in.pos())
            return damaged(QStringLiteral("entry %1 (%2) is %3 bytes long from byte %4, which runs past the end at byte %5")
                               .arg(i).arg(name).arg(dataLen).arg(in.pos()).arg(size));
        if (isDocumentEntry(name)) {
            if (document) {
                fail(error, QStringLiteral("%1 holds two project documents (entries %2 and %3); a project has one.")
                                .arg(containerPath).arg(document).arg(i));
                return false;
            }
            document = i;
        }
        Located entry;
        // With a second ".prj" refused above, no other entry can claim documentName as long as
        // that ends in ".prj" too.
        entry.name = isDocumentEntry(name) ? documentName : name;
        entry.offset = in.pos();
        entry.length = dataLen;
        located.append(entry);
        if (!in.seek(in.pos() + dataLen))
            return cutShort(i, count, "data");
    }
    if (!document) {
        fail(error, QStringLiteral("%1 holds no project document.").arg(containerPath));
        return false;
    }

    // The first change on disk; all checks of the container's structure lie before it.
    if (!QDir().mkpath(targetFolder)) {
        fail(error, QStringLiteral("Cannot create folder %1").arg(targetFolder));
        return false;
    }
    // Summed in 64 bits, since several entries together may exceed the 32-bit limit of one.
    qint64 total = 0;
    for (const Located &entry : std::as_const(located))
        total += entry.length;
    qint64 done = 0;
    const QString folder = QDir(targetFolder).absolutePath() + QLatin1Char('/');
    for (const Located &entry : std::as_const(located)) {
        const QString target = folder + entry.name;
        // The link test stands apart from exists(), which follows links and is false for one whose
        // target is gone.
        const QFileInfo info(target);
        // A link is removed rather than written through; a read-only earlier copy is replaced.
        if (info.isSymLink() || (info.exists() && !info.isWritable()))
            QFile::remove(target);
        // The folder is the load's own and a failed unpack discards it: no entry needs a synced write.
        QFile out(target);
        // The seek comes first, so if it fails the target is not emptied. The flush brings out
        // write errors still hidden in the buffer, which closing in the destructor would lose.
        if (!in.seek(entry.offset) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || !copyBytes(in, out, entry.length, &done, total, progress) || !out.flush()) {
            fail(error, QStringLiteral("Failed to open output file: %1 %2").arg(target, out.errorString()));
            return false;
        }
    }
    return true;
}
