#include "project/ProjectContainer.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>

#include <limits>

namespace {

constexpr qint64 CopyChunk = 1 << 20;

void fail(QString *error, const QString &text)
{
    qWarning().noquote() << "project.cpp/ProjectContainer.cpp" << text;
    if (error)
        *error = text;
}

bool writeInt(QIODevice &out, qint32 value)
{
    const quint32 v = quint32(value);
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return out.write(bytes, 4) == 4;
}

bool readInt(QIODevice &in, qint32 *value)
{
    char bytes[4];
    if (in.read(bytes, 4) != 4)
        return false;
    *value = qint32((quint32(uchar(bytes[0])) << 24) | (quint32(uchar(bytes[1])) << 16)
                    | (quint32(uchar(bytes[2])) << 8) | quint32(uchar(bytes[3])));
    return true;
}

// Copies exactly len bytes; a source that ends early fails.
bool copyBytes(QIODevice &in, QIODevice &out, qint64 len)
{
    QByteArray buffer;
    while (len > 0) {
        buffer = in.read(qMin(len, CopyChunk));
        if (buffer.isEmpty() || out.write(buffer) != buffer.size())
            return false;
        len -= buffer.size();
    }
    return true;
}

struct Located
{
    QString name;
    qint64 offset = 0;
    qint64 length = 0;
};

} // namespace

QString ProjectContainer::workingFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/temp/");
}

QString ProjectContainer::documentName(const QString &projectPath)
{
    QString name = QFileInfo(projectPath).fileName();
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
    return name.endsWith(QStringLiteral(".prj"), Qt::CaseInsensitive);
}

bool ProjectContainer::isValidEntryName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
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
    QStringList names;
    QHash<QString, QString> byPath;
    QSet<QString> taken;
    for (const QString &path : paths) {
        const QString key = QFileInfo(path).absoluteFilePath();
        auto known = byPath.constFind(key);
        if (known != byPath.constEnd()) {
            names.append(*known);
            continue;
        }
        const QString bare = QFileInfo(path).fileName();
        QString name = bare;
        if (taken.contains(name) || isDocumentEntry(name)) {
            // A referenced ".prj" keeps its whole name as stem so that it never reads as the document.
            const int dot = isDocumentEntry(bare) ? -1 : int(bare.lastIndexOf(QLatin1Char('.')));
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

bool ProjectContainer::pack(const QList<Entry> &entries, const QString &containerPath, QString *error)
{
    QSaveFile out(containerPath);
    if (!out.open(QIODevice::WriteOnly)) {
        fail(error, QStringLiteral("Cannot write file %1:\n%2.").arg(containerPath, out.errorString()));
        return false;
    }
    if (!writeInt(out, qint32(entries.size()))) {
        fail(error, QStringLiteral("Cannot write file %1:\n%2.").arg(containerPath, out.errorString()));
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
            length = in.size();
        }
        if (length > std::numeric_limits<qint32>::max()) {
            fail(error, QStringLiteral("File too large for a project: %1").arg(entry.sourcePath));
            out.cancelWriting();
            return false;
        }
        bool ok = writeInt(out, qint32(name.size())) && out.write(name) == name.size()
                  && writeInt(out, qint32(length));
        if (ok)
            ok = entry.fromData ? out.write(entry.data) == entry.data.size() : copyBytes(in, out, length);
        if (!ok) {
            fail(error, QStringLiteral("Failed to write entry %1 to %2: %3")
                            .arg(entry.name, containerPath, entry.fromData || in.error() == QFile::NoError
                                                                ? out.errorString() : in.errorString()));
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        fail(error, QStringLiteral("Cannot write file %1:\n%2.").arg(containerPath, out.errorString()));
        return false;
    }
    return true;
}

bool ProjectContainer::unpack(const QString &containerPath, const QString &targetFolder,
                              const QString &documentName, QString *error)
{
    if (!hasProjectSuffix(containerPath) || !QFileInfo(containerPath).isFile()) {
        fail(error, QStringLiteral("Not a project file: %1").arg(containerPath));
        return false;
    }
    QFile in(containerPath);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("Cannot read file %1:\n%2.").arg(containerPath, in.errorString()));
        return false;
    }
    const qint64 size = in.size();

    // Every length and name is checked before the first byte is written.
    qint32 count = 0;
    if (!readInt(in, &count) || count < 0) {
        fail(error, QStringLiteral("Failed to read file name data"));
        return false;
    }
    QList<Located> located;
    bool hasDocument = false;
    for (qint32 i = 0; i < count; ++i) {
        qint32 nameLen = 0;
        if (!readInt(in, &nameLen) || nameLen <= 0 || nameLen > MaxNameBytes || nameLen > size - in.pos()) {
            fail(error, QStringLiteral("Failed to read file name data"));
            return false;
        }
        const QByteArray raw = in.read(nameLen);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = utf8(raw);
        if (raw.size() != nameLen || utf8.hasError() || !isValidEntryName(name)) {
            fail(error, raw.size() != nameLen ? QStringLiteral("Failed to read file name data")
                                              : QStringLiteral("Unusable entry name in %1").arg(containerPath));
            return false;
        }
        qint32 dataLen = 0;
        if (!readInt(in, &dataLen) || dataLen < 0 || dataLen > size - in.pos()) {
            fail(error, QStringLiteral("Failed to read file data"));
            return false;
        }
        Located entry;
        entry.name = isDocumentEntry(name) ? documentName : name;
        entry.offset = in.pos();
        entry.length = dataLen;
        hasDocument = hasDocument || isDocumentEntry(name);
        located.append(entry);
        if (!in.seek(in.pos() + dataLen)) {
            fail(error, QStringLiteral("Failed to read file data"));
            return false;
        }
    }
    if (!hasDocument) {
        fail(error, QStringLiteral("No project document in %1").arg(containerPath));
        return false;
    }

    if (!QDir().mkpath(targetFolder)) {
        fail(error, QStringLiteral("Cannot create folder %1").arg(targetFolder));
        return false;
    }
    const QString folder = QDir(targetFolder).absolutePath() + QLatin1Char('/');
    for (const Located &entry : std::as_const(located)) {
        const QString target = folder + entry.name;
        const QFileInfo info(target);
        // A link is removed rather than written through; a read-only earlier copy is replaced.
        if (info.isSymLink() || (info.exists() && !info.isWritable()))
            QFile::remove(target);
        QSaveFile out(target);
        if (!in.seek(entry.offset) || !out.open(QIODevice::WriteOnly) || !copyBytes(in, out, entry.length)
            || !out.commit()) {
            fail(error, QStringLiteral("Failed to open output file: %1 %2").arg(target, out.errorString()));
            return false;
        }
    }
    return true;
}
