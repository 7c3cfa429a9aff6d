#include "CommonPropertyBar/ProjectProgressWindow.h"

#include "CommonPropertyBar/LaserProgressDialog.h"
#include "Gravcore.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {
template<typename Finished>
LaserProgressDialog *show(Gravcore *lib, QWidget *parent, const char *objectName, const QString &title,
                          bool cancellable, Finished finished)
{
    auto *progress = new LaserProgressDialog(parent);
    progress->setObjectName(QLatin1String(objectName));
    // An open replaces the canvas and takes no other input meanwhile; work done while a save
    // writes its file is kept, unsaved, so the canvas stays open to it.
    if (!cancellable) {
        progress->setModal(false);
        progress->setWindowModality(Qt::NonModal);
    }
    progress->setPercent(0);
    progress->setMessage(title);
    progress->showDialog(title, cancellable);
    QObject::connect(lib, &Gravcore::projectProgress, progress, &LaserProgressDialog::setPercent);
    QObject::connect(lib, finished, progress, [progress](bool, const QString &) {
        progress->hideDialog();
        progress->deleteLater();
    });
    return progress;
}
} // namespace

LaserProgressDialog *ProjectProgressWindow::showForOpen(Gravcore *lib, QWidget *parent)
{
    LaserProgressDialog *progress = show(lib, parent, "openProgress",
                                         QCoreApplication::translate("ProjectProgressWindow", "正在打开工程"), true,
                                         &Gravcore::projectOpened);
    // Input is held while a project opens; this window takes it (Gravcore::cancelOpenProject).
    progress->setProperty("takesInputWhileHeld", true);
    QObject::connect(progress, &LaserProgressDialog::cancelRequested, progress, [progress, lib] {
        if (!progress->cancelButton()->isEnabled())
            return;
        progress->cancelButton()->setEnabled(false);
        const QString state = lib->cancelOpenProject()
                                  ? QCoreApplication::translate("ProjectProgressWindow", "正在取消打开工程")
                                  : QCoreApplication::translate("ProjectProgressWindow", "即将完成，无法取消");
        progress->setProgressTitle(state);
        progress->setMessage(state);
    });
    return progress;
}

LaserProgressDialog *ProjectProgressWindow::showForSave(Gravcore *lib, QWidget *parent)
{
    return show(lib, parent, "saveProgress", QCoreApplication::translate("ProjectProgressWindow", "正在保存工程"), false,
                &Gravcore::projectSaved);
}
