#include "Gravcore.h"

#include "drawscene/DrawScene.h"
#include "drawtool/DrawTool.h"
#include "drawview/DrawView.h"
#include "facade/GravcorePrivate.h"
#include "vector/GraphicsPLTShape.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent>

namespace {
const char *kSource = "facade.cpp/GravcoreVector.cpp";
}

QStringList Gravcore::lastProjectWarnings() const
{
    return d->view ? d->view->lastWarnings() : QStringList();
}

bool Gravcore::isImportBusy() const
{
    return d->importTask.isRunning();
}

bool Gravcore::importVectorFile(const QString &path)
{
    DrawTool::endDraw();
    if (!d->scene) {
        d->importError = QStringLiteral("There is no canvas to import into.");
        return false;
    }
    if (isImportBusy()) {
        d->importError = QStringLiteral("Another file is being imported; try again when it has finished.");
        return false;
    }
    if (!VectorFileReader::isVectorFile(path)) {
        d->importError = QStringLiteral("not a vector file: %1").arg(path);
        return false;
    }
    d->importError.clear();
    d->importPath = path;
    auto *watcher = new QFutureWatcher<VectorFileResult>(this);
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this, &Gravcore::importProgress);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        const VectorFileResult result = watcher->future().result();
        const QString path = d->importPath;
        if (result.status != VectorSourceStatus::Ok || !d->scene) {
            d->importError = result.error.isEmpty() ? QStringLiteral("not a vector file: %1").arg(path) : result.error;
            qWarning().noquote() << kSource << "importVectorFile:" << d->importError;
            emit importFinished(false, d->importError);
            return;
        }
        // Only the shape is built here; reading and sampling were done on the pool.
        auto *shape = new GraphicsPLTShape(QString(), false, QPainterPath(), nullptr);
        shape->setVectorFile(path, result);
        shape->setPos(d->workAreaCentre());
        d->scene->clearSelection();
        shape->setSelected(true);
        emit d->scene->itemAdded(shape);
        if (!shape->scene())
            delete shape;
        emit importProgress(100);
        emit itemSelected();
        emit importFinished(true, QString());
    });
    d->importTask = QtConcurrent::run(QThreadPool::globalInstance(), [path](QPromise<VectorFileResult> &promise) {
        promise.setProgressRange(0, 100);
        promise.setProgressValue(0);
        promise.addResult(VectorFileReader::read(path, [&promise](int percent) { promise.setProgressValue(percent); }));
    });
    watcher->setFuture(d->importTask);
    return true;
}
