#include "Gravcore.h"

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
    DrawTool::endDraw();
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

bool Gravcore::openProject(const QString &path)
{
    d->clearCanvas();
    if (!d->view || !d->scene)
        return false;
    const bool ok = d->view->loadFile(path);
    if (!ok)
        qWarning() << kSource << "openProject:" << path << d->view->lastError();
    d->view->Original();
    d->scene->clearSelection();
    d->scene->update();
    emit itemSelected();
    return ok;
}

bool Gravcore::saveProject(const QString &path, const QList<QGraphicsItem *> &items)
{
    if (!d->view)
        return false;
    d->view->setResultItems(items);
    const bool ok = d->view->saveFile(path);
    if (!ok)
        qWarning() << kSource << "saveProject:" << path << d->view->lastError();
    return ok;
}
