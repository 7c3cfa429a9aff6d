/*
 * Stores one folder path in QSettings and reads it back in later runs. Both directions build their
 * settings object through applicationSettings, so they meet in the same place only while the
 * organisation name stays the same between them.
 */
#include "MacBookmark.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace {
const char *const kBookmarkKey = "BrivaneFolderBookmark";

QSettings applicationSettings()
{
    // Set the organisation name before the first use: a folder stored under the fallback is not
    // found once a name is set.
    const QString organisation = QCoreApplication::organizationName().isEmpty()
        ? QStringLiteral("Brivane")
        : QCoreApplication::organizationName();
    return QSettings(organisation, QStringLiteral("PellixMark"));
}
} // namespace

QString MacBookmark::chooseFolderAndBookmark()
{
    QFileDialog dialog(nullptr, QCoreApplication::translate("MacBookmark", "选择工程文件夹"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::FileName, QCoreApplication::translate("MacBookmark", "请选择用来存放工程文件的文件夹（只需一次）"));
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("MacBookmark", "选择"));
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty())
        return QString();
    QSettings settings = applicationSettings();
    settings.setValue(QLatin1String(kBookmarkKey), path);
    // sync() writes the value out now, so that status() can report a failed write; the path is
    // returned even then.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning() << "MacBookmark: could not store the chosen folder" << settings.status();
    return path;
}

QString MacBookmark::resolveBookmarkedFolder()
{
    const QString path = applicationSettings().value(QLatin1String(kBookmarkKey)).toString();
    // A deleted folder, or a path that is now a plain file, counts as nothing remembered.
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return QString();
    return path;
}

void MacBookmark::stopAccessing(const QString &) {}
