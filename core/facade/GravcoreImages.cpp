#include "facade/GravcorePrivate.h"

#include "drawImgObj/GraphicsImgShape.h"
#include "drawscene/DrawScene.h"
#include "drawtool/ImgTool.h"
#include "records/DrawShape.h"
#include "editing/DrawSceneModule.h"
#include "image/QImageAPI.h"

#include <QFileInfo>

namespace {

GraphicsImgShape *bitmapOf(QGraphicsItem *item)
{
    return dynamic_cast<GraphicsImgShape *>(GravcorePrivate::shapeOf(item));
}

} // namespace

s_imageParam Gravcore::getImgParam(QGraphicsItem *item) const
{
    const GraphicsImgShape *img = bitmapOf(item);
    return img ? img->getImgParam() : s_imageParam();
}

void Gravcore::setImgParam(QGraphicsItem *item, const s_imageParam &param)
{
    if (GraphicsImgShape *img = bitmapOf(item))
        img->setImgParam(param);
}

QImage Gravcore::getItemImage(QGraphicsItem *item) const
{
    const GraphicsImgShape *img = bitmapOf(item);
    return img ? img->image() : QImage();
}

QImage Gravcore::imageChange(const QImage &image, const s_imageParam &param)
{
    QImage out = GraphicsImgShape::previewImage(image, param);
    if (param.imgMode == 1 && !out.isNull()) {
        out = out.convertToFormat(QImage::Format_RGB32);
        QImageAPI::atkinsonDithering(out, 128);
    }
    return out;
}

QPainterPath Gravcore::imageToPolygons(QGraphicsItem *item, int threshold) const
{
    const GraphicsImgShape *img = bitmapOf(item);
    if (!img || img->getFilePath().isEmpty())
        return QPainterPath();
    return QImageAPI::imageToPolygons(img->getFilePath(), threshold);
}

QGraphicsItem *Gravcore::addImgToScene(const QString &path)
{
    DrawTool::endDraw();
    auto *tool = static_cast<ImgTool *>(DrawTool::findTool(DrawShape::img));
    if (!tool || !d->scene)
        return nullptr;
    tool->setParam(path.toUtf8());
    placeWithTool(int(DrawShape::img));
    return tool->placed();
}

QGraphicsItem *Gravcore::add3DRelief(const QString &path)
{
    if (!QFileInfo::exists(path))
        return nullptr;
    return addImgToScene(path);
}

bool Gravcore::imageCrop(QGraphicsItem *first, QGraphicsItem *second)
{
    if (!d->editing)
        return false;
    QGraphicsItem *image = bitmapOf(first) ? first : second;
    QGraphicsItem *cutter = image == first ? second : first;
    if (!bitmapOf(image) || !GravcorePrivate::shapeOf(cutter))
        return false;
    return d->editing->cropImage(GravcorePrivate::shapeOf(image), GravcorePrivate::shapeOf(cutter));
}
