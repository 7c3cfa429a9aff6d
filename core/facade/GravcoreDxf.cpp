#include "Gravcore.h"

#include "drawtool/DrawTool.h"
#include "dxf/DXFTool.h"
#include "dxf/GraphicsDXFShape.h"
#include "dxf/dx_iface.h"
#include "facade/GravcorePrivate.h"

#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace {
const char *kSource = "core.cpp/Gravcore.cpp";
}

void Gravcore::addDxfToScene(const QString &path)
{
    DrawTool::endDraw();
    auto *tool = static_cast<DXFTool *>(DrawTool::findTool(DrawShape::dxf));
    if (!tool)
        return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (path.isEmpty() || !(suffix.contains(QLatin1String("dxf")) || suffix.contains(QLatin1String("dwg")))) {
        d->importError = tr("不支持的图纸文件类型: %1").arg(path);
        qWarning().noquote() << kSource << "Gravcore::addDxfToScene:" << d->importError;
        return;
    }
    if (!QFileInfo::exists(path)) {
        d->importError = tr("图纸文件不存在: %1").arg(path);
        qWarning().noquote() << kSource << "Gravcore::addDxfToScene:" << d->importError;
        return;
    }
    if (d->importingDrawing) {
        d->importError = tr("另一个图纸正在导入");
        return;
    }
    // Reading, converting and laying out a large drawing takes seconds: the shape is built on the
    // pool, as the project loader builds its shapes, and handed to the GUI thread, which goes on
    // with its events meanwhile and only places the finished shape.
    d->importingDrawing = true;
    emit importProgress(0);
    QThread *gui = thread();
    QFutureWatcher<GraphicsDXFShape *> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [this, path, gui] {
        dx_iface reader;
        reader.setProgress([this](int percent) {
            QMetaObject::invokeMethod(this, [this, percent] { emit importProgress(percent); }, Qt::QueuedConnection);
        });
        auto *shape = new GraphicsDXFShape(QString(), false);
        shape->setDrawing(path, GraphicsDXFShape::readDrawing(path, &reader));
        shape->moveToThread(gui);
        return shape;
    }));
    // The watcher reports through an event even when the task is done already, after the progress
    // the task posted: the loop always runs, so every report arrives before this call returns.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    std::unique_ptr<GraphicsDXFShape> shape(watcher.result());
    d->importingDrawing = false;

    const GraphicsDXFShape::SourceStatus status = shape->sourceStatus();
    d->importError = shape->sourceError();
    if (status != GraphicsDXFShape::SourceStatus::Ok && status != GraphicsDXFShape::SourceStatus::Truncated) {
        qWarning().noquote() << kSource << "Gravcore::addDxfToScene:" << d->importError;
        emit importProgress(100);
        return;
    }
    tool->setPrepared(shape.release());
    tool->setParam(path.toUtf8());
    placeWithTool(int(DrawShape::dxf));
    tool->setPrepared(nullptr);
    if (!tool->lastError().isEmpty())
        d->importError = tool->lastError();
    emit importProgress(100);
}
