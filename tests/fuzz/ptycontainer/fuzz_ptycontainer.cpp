// The .pty container: whatever the bytes, unpacking writes inside its folder only, replaces links
// rather than writing through them, and either succeeds with the document in place or fails with
// a reason and without writing.
#include "FuzzSupport.h"

#include "project/ProjectContainer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QStringList listing(const QString &folder)
{
    QStringList out;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                            | QDir::NoDotAndDotDot, QDir::Name)) {
        out << info.fileName() + (info.isSymLink() ? QStringLiteral("@") : QString());
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    QTemporaryDir root;
    fuzz::require(root.isValid(), "a temporary folder can be made");
    // root/in/job.pty, root/out (the unpack folder), root/outside (where links point).
    const QString target = root.filePath(QStringLiteral("out"));
    const QString outside = root.filePath(QStringLiteral("outside"));
    QDir().mkpath(root.filePath(QStringLiteral("in")));
    QDir().mkpath(target);
    QDir().mkpath(outside);
    const QString container = root.filePath(QStringLiteral("in/job.pty"));
    {
        QFile file(container);
        fuzz::require(file.open(QIODevice::WriteOnly) && file.write(fuzz::bytes(data, size)) == qint64(size),
                      "the input can be written");
    }
    // Links named like the seeds' entries, pointing out of the folder.
    for (const char *name : {"job.prj", "a.png", "b.plt"})
        QFile::link(outside + QLatin1Char('/') + QLatin1String(name), target + QLatin1Char('/') + QLatin1String(name));
    QFile::link(outside, target + QStringLiteral("/sub"));
    const QStringList before = listing(target);

    QString error;
    const bool ok = ProjectContainer::unpack(container, target, QStringLiteral("job.prj"), &error);

    fuzz::require(listing(outside).isEmpty(), "nothing is written through a link");
    fuzz::require(listing(root.path()) == QStringList({"in", "out", "outside"}), "nothing is written beside the folder");
    fuzz::require(listing(root.filePath(QStringLiteral("in"))) == QStringList({"job.pty"}),
                  "the container is only read");
    if (ok) {
        const QFileInfo document(target + QStringLiteral("/job.prj"));
        fuzz::require(document.isFile() && !document.isSymLink(), "an unpacked project has its document in place");
        for (const QFileInfo &info : QDir(target).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                | QDir::NoDotAndDotDot)) {
            fuzz::require(!info.isDir() || info.isSymLink(), "entries are files, never folders");
        }
    } else {
        fuzz::require(!error.trimmed().isEmpty(), "a refused container says why");
        fuzz::require(listing(target) == before, "a refused container writes nothing");
    }
    return 0;
}
