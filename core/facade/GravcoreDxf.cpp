#include "Gravcore.h"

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
        d->importingDrawing = false;
        // A read that failed outright (out of memory) gives no shape, and blocks no later import.
        std::unique_ptr<GraphicsDXFShape> shape;
        if (!watcher->future().isResultReadyAt(0) || !watcher->future().resultAt(0)->shape) {
            d->importError = dx_iface::tr("无法读取DXF文件 %1").arg(path);
            qWarning().noquote() << kSource << "Gravcore::addDxfToScene:" << d->importError;
            emit importProgress(100);
            emit importFinished(false, d->importError);
            return;
        }
        shape.reset(std::exchange(watcher->future().resultAt(0)->shape, nullptr));
        d->importError = shape->isRead() ? QString() : shape->sourceError();
        auto *tool = static_cast<DXFTool *>(DrawTool::findTool(DrawShape::dxf));
        if (!d->scene && d->importError.isEmpty())
            d->importError = QStringLiteral("There is no canvas to import into.");
        // Imports and opens refuse each other; should one have begun regardless, the shape is not
        // placed on a canvas about to be replaced.
        const QString refusal = d->importRefusal();
        if (!refusal.isEmpty())
            d->importError = refusal;
        if (!tool || !d->scene || !refusal.isEmpty() || !shape->isRead()) {
            qWarning().noquote() << kSource << "Gravcore::addDxfToScene:" << d->importError;
            emit importProgress(100);
            emit importFinished(false, d->importError);
            return;
        }
        // A drawing read with a warning is placed with what was read: a success, with the warning as
        // its reason. It lands while the operator may be drawing: their tool and drawing stay as they are.
        const DrawShape armed = DrawTool::c_drawShape;
        tool->setPrepared(shape.release());
        tool->setParam(path.toUtf8());
        placeWithTool(int(DrawShape::dxf));
        tool->setPrepared(nullptr);
        DrawTool::c_drawShape = armed;
        d->importError = tool->lastError();
        emit importProgress(100);
        emit importFinished(d->importError.isEmpty(), d->importError.isEmpty() ? tool->lastWarning() : d->importError);
    });
    QThread *gui = thread();
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [path, gui](QPromise<Result> &promise) {
        promise.setProgressRange(0, 100);
        auto read = std::make_shared<ReadDrawing>();
        try {
            dx_iface reader;
            reader.setProgress([&promise](int percent) { promise.setProgressValue(percent); });
            auto shape = std::make_unique<GraphicsDXFShape>(QString(), false);
            shape->setDrawing(path, GraphicsDXFShape::readDrawing(path, &reader));
            shape->moveToThread(gui);
            read->shape = shape.release();
        } catch (const std::exception &e) {
            qWarning().noquote() << kSource << "Gravcore::addDxfToScene:" << path << e.what();
        }
        promise.addResult(read);
    }));
    return true;
}
