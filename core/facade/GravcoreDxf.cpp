#include "Gravcore.h"

#include "drawtool/DrawTool.h"
#include "dxf/DXFTool.h"
#include "dxf/GraphicsDXFShape.h"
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
    // Reading and converting a large drawing takes seconds: it runs on the pool while the GUI
    // thread goes on with its events; the shape is built here once the drawing is read.
    d->importingDrawing = true;
    QFutureWatcher<GraphicsDXFShape::Drawing> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(),
                                        [path] { return GraphicsDXFShape::readDrawing(path); }));
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const GraphicsDXFShape::Drawing drawing = watcher.result();
    d->importingDrawing = false;

    const bool drawn = drawing.status == GraphicsDXFShape::SourceStatus::Ok
                       || drawing.status == GraphicsDXFShape::SourceStatus::Truncated;
    d->importError = drawing.reason;
    if (!drawn) {
        qWarning().noquote() << kSource << "Gravcore::addDxfToScene:" << drawing.reason;
        return;
    }
    tool->setPrepared(path, drawing);
    tool->setParam(path.toUtf8());
    placeWithTool(int(DrawShape::dxf));
    tool->setPrepared(QString(), GraphicsDXFShape::Drawing());
    if (!tool->lastError().isEmpty())
        d->importError = tool->lastError();
}
