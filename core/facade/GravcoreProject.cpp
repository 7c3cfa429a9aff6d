#include "Gravcore.h"

#include "drawobj/SceneStructure.h"
#include "drawscene/DrawScene.h"
#include "drawtool/DrawTool.h"
#include "drawview/DrawView.h"
#include "facade/GravcorePrivate.h"

#include <QDebug>

namespace {
const char *kSource = "core.cpp/Gravcore.cpp";
}

// Undo commands may own shapes that are out of the scene, so the history goes first.
void GravcorePrivate::clearCanvas()
{
    // The scene's clear deletes its items unannounced: work reading them over turns ends first.
    SceneStructure::beforeChange();
    DrawTool::endDraw();
    emit q->canvasClearing();
    if (undoStack)
        undoStack->clear();
    if (scene) {
        scene->clearSelection();
        scene->clear();
    }
    if (view) {
        view->newFile();
        view->setCurFile(QString());
    }
}

void GravcorePrivate::watchProject()
{
    if (projectWatched || !view)
        return;
    projectWatched = true;
    // A view closed mid-load never reports: values held back for the load are written then.
    QObject::connect(view, &QObject::destroyed, q, [this] {
        if (std::exchange(loadingProject, false))
            flushLibraryValues();
    });
    QObject::connect(view, &DrawView::projectProgress, q, &Gravcore::projectProgress);
    QObject::connect(view, &DrawView::loadFinished, q,
                     [this](bool ok, const QString &reason) { projectOpened(ok, reason); });
    QObject::connect(view, &DrawView::saveFinished, q, [this](bool ok, const QString &reason) {
        if (!ok) {
            projectError = reason;
            qWarning().noquote() << kSource << "saveProject:" << reason;
        }
        emit q->projectSaved(ok, reason);
    });
}

void GravcorePrivate::projectOpened(bool ok, const QString &reason)
{
    loadingProject = false;
    flushLibraryValues();
    if (!ok) {
        projectError = reason;
        qWarning().noquote() << kSource << "openProject:" << reason;
        emit q->projectOpened(false, reason);
        return;
    }
    if (view)
        view->Original();
    if (scene) {
        scene->clearSelection();
        scene->update();
    }
    emit q->itemSelected();
    emit q->projectOpened(true, QString());
}

void GravcorePrivate::edited(const QGraphicsItem *item)
{
    if (view && item && scene && item->scene() == scene)
        view->markEdited();
}

void GravcorePrivate::edited(const QList<QGraphicsItem *> &items)
{
    for (const QGraphicsItem *item : items) {
        if (item && scene && item->scene() == scene) {
            edited(item);
            return;
        }
    }
}

QList<QGraphicsItem *> GravcorePrivate::selection() const
{
    return scene ? scene->selectedItems() : QList<QGraphicsItem *>();
}

bool Gravcore::isProjectModified() const
{
    return d->view && d->view->isModified();
}

void Gravcore::newProject()
{
    d->clearCanvas();
    if (d->scene)
        d->scene->update();
}

QString Gravcore::getProjectFile() const
{
    if (!d->view || d->view->getIsUntitled())
        return QString();
    return d->view->getCurFile();
}

QString Gravcore::lastProjectError() const
{
    return d->projectError;
}

QStringList Gravcore::lastProjectWarnings() const
{
    return d->view ? d->view->lastWarnings() : QStringList();
}

QString Gravcore::lastProjectSkippedNote() const
{
    return d->view ? d->view->lastSkippedNote() : QString();
}

bool Gravcore::isProjectBusy() const
{
    return d->view && d->view->isBusy();
}

bool Gravcore::openProject(const QString &path)
{
    d->openCancelled = false;
    if (!d->view || !d->scene) {
        d->projectError = QStringLiteral("There is no canvas to open a project on.");
        return false;
    }
    // The canvas an import lands on must be the one the operator sees, not one an open replaces.
    if (d->importRunning()) {
        d->projectError = tr("文件正在导入，导入完成后才能打开工程");
        qWarning().noquote() << kSource << "openProject:" << path << d->projectError;
        return false;
    }
    d->watchProject();
    // Nothing is cleared here: the view replaces the canvas only once the project has loaded.
    if (!d->view->loadFile(path)) {
        d->projectError = d->view->lastError();
        qWarning().noquote() << kSource << "openProject:" << path << d->projectError;
        return false;
    }
    // The shapes are built from library-wide values meanwhile: changes to those wait.
    d->loadingProject = true;
    return true;
}

bool Gravcore::cancelOpenProject()
{
    const bool taken = d->view && d->view->cancelLoad();
    d->openCancelled = d->openCancelled || taken;
    return taken;
}

bool Gravcore::lastOpenCancelled() const
{
    return d->openCancelled;
}

bool Gravcore::saveProject(const QString &path, const QList<QGraphicsItem *> &items)
{
    // The document is the canvas as it stands once a selection under way has gathered.
    SceneStructure::beforeRead();
    if (!d->view) {
        d->projectError = QStringLiteral("There is no canvas to save.");
        return false;
    }
    d->watchProject();
    d->view->setResultItems(items);
    if (!d->view->saveFile(path)) {
        d->projectError = d->view->lastError();
        qWarning().noquote() << kSource << "saveProject:" << path << d->projectError;
        return false;
    }
    return true;
}

s_genDataParam Gravcore::getDataParam() const
{
    s_genDataParam p;
    if (!d->view)
        return p;
    p.planeType = d->view->getPlaneType();
    p.plateDiam = d->view->getBPlateDiam();
    if (p.plateDiam == 0)
        p.plateDiam = 14;
    p.bPlate = qMax(1, d->view->getBPlate());
    return p;
}

void Gravcore::setDataParam(s_genDataParam param)
{
    if (!d->view)
        return;
    d->view->setPlaneType(param.planeType);
    d->view->setBPlateDiam(param.plateDiam);
    d->view->setBPlate(param.bPlate);
}
