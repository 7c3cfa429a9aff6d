#include "Gravcore.h"

#include "drawscene/DrawScene.h"
#include "drawtool/DrawTool.h"
#include "drawview/DrawView.h"
#include "facade/GravcorePrivate.h"
#include "vector/GraphicsPLTShape.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QThread>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent>

#include <memory>

namespace {
const char *kSource = "facade.cpp/GravcoreVector.cpp";
}

QString Gravcore::lastImportError() const
{
    return d->importError;
}

bool Gravcore::isImportBusy() const
{
    return d->importRunning();
}

QString GravcorePrivate::importRefusal() const
{
    if (view && view->projectWork() == DrawView::ProjectWork::Opening)
        return Gravcore::tr("工程正在打开，打开完成后才能导入文件");
    return QString();
}

namespace {
// A shape built on the pool for the GUI thread; deleted there unless the facade took it.
struct ImportedShape
{
    VectorFileResult result; // the outline is in the shape; status and reason stay here
    GraphicsPLTShape *shape = nullptr;

    ~ImportedShape()
    {
        if (shape)
            shape->deleteLater();
    }
};
} // namespace

bool Gravcore::importVectorFile(const QString &path)
{
    if (const QString refusal = d->importRefusal(); !refusal.isEmpty()) {
        d->importError = refusal;
        qWarning().noquote() << kSource << "importVectorFile:" << refusal;
        return false;
    }
    DrawTool::endDraw();
    if (!d->scene) {
        d->importError = QStringLiteral("There is no canvas to import into.");
        return false;
    }
    if (d->importingVector) {
        d->importError = QStringLiteral("Another file is being imported; try again when it has finished.");
        return false;
    }
    if (!VectorFileReader::isVectorFile(path)) {
        d->importError = QStringLiteral("not a vector file: %1").arg(path);
        return false;
    }
    d->importError.clear();
    d->importPath = path;
    d->importingVector = true;
    using Result = std::shared_ptr<ImportedShape>;
    auto *watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this, &Gravcore::importProgress);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        d->importingVector = false;
        const Result imported = watcher->future().result();
        // Imports and opens refuse each other; should one have begun regardless, the shape is not
        // placed on a canvas about to be replaced.
        const QString refusal = d->importRefusal();
        if (imported->result.status != VectorSourceStatus::Ok || !imported->shape || !d->scene || !refusal.isEmpty()) {
            d->importError = !refusal.isEmpty()                 ? refusal
                             : imported->result.error.isEmpty() ? QStringLiteral("not a vector file: %1").arg(d->importPath)
                                                                : imported->result.error;
            qWarning().noquote() << kSource << "importVectorFile:" << d->importError;
            emit importFinished(false, d->importError);
            return;
        }
        GraphicsPLTShape *shape = std::exchange(imported->shape, nullptr);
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
    QThread *gui = thread();
    // Reading, sampling and building the shape all run on the pool: the GUI thread only places it.
    const QFuture<Result> future = QtConcurrent::run(QThreadPool::globalInstance(), [path, gui](QPromise<Result> &promise) {
        promise.setProgressRange(0, 100);
        promise.setProgressValue(0);
        auto imported = std::make_shared<ImportedShape>();
        // A read that fails outright (out of memory) ends the import as any failure does.
        try {
            imported->result = VectorFileReader::read(path, [&promise](int percent) { promise.setProgressValue(percent); });
            if (imported->result.status == VectorSourceStatus::Ok) {
                auto shape = std::make_unique<GraphicsPLTShape>(QString(), false, QPainterPath(), nullptr);
                shape->setVectorFile(path, imported->result);
                imported->result.yUp = QPainterPath(); // the shape holds the outline now
                shape->moveToThread(gui);
                imported->shape = shape.release();
            }
        } catch (const std::exception &e) {
            qWarning().noquote() << kSource << "importVectorFile:" << path << e.what();
            imported->result = VectorFileResult();
            imported->result.status = VectorSourceStatus::FileUnreadable;
        }
        promise.setProgressValue(95);
        promise.addResult(imported);
    });
    d->importTask = QFuture<void>(future);
    watcher->setFuture(future);
    return true;
}
