#include "Gravcore.h"

#include "drawobj/SceneStructure.h"
#include "drawtool/DrawTool.h"
#include "dxf/DXFTool.h"
#include "dxf/GraphicsDXFShape.h"
#include "dxf/dx_iface.h"
#include "facade/GravcorePrivate.h"

#include <QDebug>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent>

#include <memory>

namespace {
const char *kSource = "core.cpp/Gravcore.cpp";

// A drawing's shape built on the pool for the GUI thread; deleted there unless the facade took it.
struct ReadDrawing
{
    GraphicsDXFShape *shape = nullptr;

    ~ReadDrawing()
    {
        if (shape)
            shape->deleteLater();
    }
};
} // namespace

bool Gravcore::addDxfToScene(const QString &path)
{
    SceneStructure::beforeChange();
    if (!DrawTool::findTool(DrawShape::dxf))
        return false;
    if (const QString refusal = d->importRefusal(); !refusal.isEmpty()) {
        d->importError = refusal;
        qWarning().noquote() << kSource << "Gravcore::addDxfToScene:" << refusal;
        return false;
    }
    DrawTool::endDraw();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (path.isEmpty() || !(suffix.contains(QLatin1String("dxf")) || suffix.contains(QLatin1String("dwg")))) {
        d->importError = tr("不支持的图纸文件类型: %1").arg(path);
        qWarning().noquote() << kSource << "Gravcore::addDxfToScene:" << d->importError;
        return false;
    }
    if (!QFileInfo::exists(path)) {
        d->importError = tr("图纸文件不存在: %1").arg(path);
        qWarning().noquote() << kSource << "Gravcore::addDxfToScene:" << d->importError;
        return false;
    }
    if (d->importingDrawing) {
        d->importError = tr("另一个图纸正在导入");
        return false;
    }
    // Reading, converting and laying out a large drawing takes seconds: the shape is built on the
    // pool, as a project's shapes are, and this call returns at once. The GUI thread goes on with
    // its events, no loop of its own runs inside this call, and the finished shape is placed from
    // the event loop, followed by importFinished.
    d->importingDrawing = true;
    d->importError.clear();
    emit importProgress(0);
    using Result = std::shared_ptr<ReadDrawing>;
    auto *watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this, &Gravcore::importProgress);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path] {
        watcher->deleteLater();
        const Result read = watcher->future().result();
        d->importingDrawing = false;
        std::unique_ptr<GraphicsDXFShape> shape(std::exchange(read->shape, nullptr));
        const GraphicsDXFShape::SourceStatus status = shape->sourceStatus();
        d->importError = shape->sourceError();
        auto *tool = static_cast<DXFTool *>(DrawTool::findTool(DrawShape::dxf));
        if (!d->scene && d->importError.isEmpty())
            d->importError = QStringLiteral("There is no canvas to import into.");
        // Imports and opens refuse each other; should one have begun regardless, the shape is not
        // placed on a canvas about to be replaced.
        if (const QString refusal = d->importRefusal(); !refusal.isEmpty())
            d->importError = refusal;
        if (!tool || !d->scene || !d->importRefusal().isEmpty()
            || (status != GraphicsDXFShape::SourceStatus::Ok && status != GraphicsDXFShape::SourceStatus::Truncated)) {
            qWarning().noquote() << kSource << "Gravcore::addDxfToScene:" << d->importError;
            emit importProgress(100);
            emit importFinished(false, d->importError);
            return;
        }
        // A truncated drawing is placed with what was read; its reason stays in lastImportError.
        // The import lands while the operator may be drawing: their tool and drawing stay as they are.
        SceneStructure::beforeChange();
        const DrawShape armed = DrawTool::c_drawShape;
        tool->setPrepared(shape.release());
        tool->setParam(path.toUtf8());
        placeWithTool(int(DrawShape::dxf));
        tool->setPrepared(nullptr);
        DrawTool::c_drawShape = armed;
        if (!tool->lastError().isEmpty())
            d->importError = tool->lastError();
        emit importProgress(100);
        emit importFinished(tool->lastError().isEmpty(), d->importError);
    });
    QThread *gui = thread();
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [path, gui](QPromise<Result> &promise) {
        promise.setProgressRange(0, 100);
        dx_iface reader;
        reader.setProgress([&promise](int percent) { promise.setProgressValue(percent); });
        auto read = std::make_shared<ReadDrawing>();
        read->shape = new GraphicsDXFShape(QString(), false);
        read->shape->setDrawing(path, GraphicsDXFShape::readDrawing(path, &reader));
        read->shape->moveToThread(gui);
        promise.addResult(read);
    }));
    return true;
}
