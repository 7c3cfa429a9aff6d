#include "facade/GravcorePrivate.h"
#include "PictureFileCheck.h"

#include "draw3DObj/Graphics3DShape.h"
#include "drawImgObj/GraphicsColorImgShape.h"
#include "drawImgObj/GraphicsImgShape.h"
#include "drawscene/DrawScene.h"
#include "drawtool/CImgTool.h"
#include "drawtool/ImgTool.h"
#include "records/DrawShape.h"
#include "editing/DrawSceneModule.h"
#include "image/QImageAPI.h"

#include <QDebug>
#include <QFileInfo>
#include <QImageReader>

namespace {

const char *const kSource = "facade.cpp/GravcoreImages.cpp";

GraphicsImgShape *bitmapOf(QGraphicsItem *item)
{
    return dynamic_cast<GraphicsImgShape *>(GravcorePrivate::shapeOf(item));
}

GraphicsColorImgShape *colourImageOf(QGraphicsItem *item)
{
    return dynamic_cast<GraphicsColorImgShape *>(GravcorePrivate::shapeOf(item));
}

Graphics3DShape *reliefOf(QGraphicsItem *item)
{
    return dynamic_cast<Graphics3DShape *>(GravcorePrivate::shapeOf(item));
}

// A header any decoder of ours recognises, by name or by content; the pixels are read once, by the shape.
bool looksReadable(const QString &path)
{
    if (!PictureFileCheck::problem(path).isEmpty())
        return false;
    QImageReader byName(path);
    if (byName.canRead())
        return true;
    QImageReader byContent(path);
    byContent.setDecideFormatFromContent(true);
    return byContent.canRead();
}

} // namespace

s_imageParam Gravcore::getImgParam(QGraphicsItem *item) const
{
    const GraphicsImgShape *img = bitmapOf(item);
    return img ? img->getImgParam() : s_imageParam();
}

void Gravcore::setImgParam(QGraphicsItem *item, const s_imageParam &param)
{
    d->edited(item);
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

QGraphicsItem *Gravcore::addImageOutline(QGraphicsItem *item, int threshold)
{
    const GraphicsImgShape *img = bitmapOf(item);
    if (!img)
        return nullptr;
    const QPainterPath traced = imageToPolygons(item, threshold);
    // The outlines are in the file's pixels; the shape draws that picture into its outline's box.
    const QSize pixels = QImageReader(img->getFilePath()).size();
    const QRectF shown = img->outlinePath().boundingRect();
    if (traced.isEmpty() || pixels.isEmpty() || shown.isEmpty())
        return nullptr;
    const QTransform toShown = QTransform::fromScale(shown.width() / pixels.width(), shown.height() / pixels.height())
                               * QTransform::fromTranslate(shown.left(), shown.top());
    const QPainterPath onCanvas = (toShown * item->sceneTransform()).map(traced);
    QGraphicsItem *added = addScenePathItemAt(onCanvas, onCanvas.boundingRect().center(), true);
    if (added)
        emit itemSelected();
    return added;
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
    DrawTool::endDraw();
    if (!QFileInfo::exists(path))
        return nullptr;
    auto *shape = new GraphicsImgShape(path, true, nullptr);
    shape->setPos(d->workAreaCentre());
    return shape;
}

QImage Gravcore::readReliefPicture(const QString &path)
{
    return GraphicsImgShape::readPicture(path);
}

QGraphicsItem *Gravcore::add3DRelief(const QString &path, const QImage &picture)
{
    DrawTool::endDraw();
    if (!QFileInfo::exists(path))
        return nullptr;
    auto *shape = new GraphicsImgShape(path, false, nullptr);
    shape->takePicture(picture, path);
    shape->setPos(d->workAreaCentre());
    return shape;
}

QGraphicsItem *Gravcore::addCImgToScene(const QString &path)
{
    DrawTool::endDraw();
    auto *tool = static_cast<CImgTool *>(DrawTool::findTool(DrawShape::cimg));
    if (!tool || !d->scene)
        return nullptr;
    if (!looksReadable(path)) {
        qWarning() << kSource << "addCImgToScene:" << "Failed to load image!";
        return nullptr;
    }
    tool->setParam(path.toUtf8());
    placeWithTool(int(DrawShape::cimg));
    // A file whose header is sound but whose pixels are not still places an empty shape, as the
    // bitmap tool does.
    return tool->placed();
}

Gravcore::ContourGroups Gravcore::getCIMGContours(QGraphicsItem *item, bool reextract)
{
    GraphicsColorImgShape *shape = colourImageOf(item);
    if (!shape)
        return {};
    shape->simulateImageProcess();
    return shape->allContours(reextract);
}

QImage Gravcore::getCQImage(QGraphicsItem *item)
{
    GraphicsColorImgShape *shape = colourImageOf(item);
    return shape ? shape->getScaleImg() : QImage();
}

QList<int> Gravcore::getCIMGParam(QGraphicsItem *item) const
{
    const GraphicsColorImgShape *shape = colourImageOf(item);
    return shape ? shape->colorNumbers() : QList<int>();
}

void Gravcore::setCIMGParam(QGraphicsItem *item, const QList<int> &numbers)
{
    d->edited(item);
    if (GraphicsColorImgShape *shape = colourImageOf(item))
        shape->setColorNumbers(numbers);
}

double Gravcore::getCIMGBlend(QGraphicsItem *item) const
{
    const GraphicsColorImgShape *shape = colourImageOf(item);
    return shape ? shape->colorBlend() : 4.0;
}

void Gravcore::setCIMGBlend(QGraphicsItem *item, double blend)
{
    d->edited(item);
    if (GraphicsColorImgShape *shape = colourImageOf(item))
        shape->setColorBlend(blend);
}

QGraphicsItem *Gravcore::add3DToScene(const QList<QList<QList<QPointF>>> &groups, int steps, float stride,
                                      const QList<double> &layerSteps)
{
    if (groups.isEmpty())
        return nullptr;
    return addPrepared3DToScene(prepare3DLayers(groups), steps, stride, layerSteps);
}

Gravcore::Prepared3DLayers Gravcore::prepare3DLayers(const QList<QList<QList<QPointF>>> &groups)
{
    Prepared3DLayers out;
    if (groups.isEmpty())
        return out;
    // A point has a null rectangle, which QRectF::united would drop: the box is kept by hand.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    for (const auto &group : groups)
        for (const auto &contour : group)
            for (const QPointF &p : contour) {
                minX = any ? qMin(minX, p.x()) : p.x();
                maxX = any ? qMax(maxX, p.x()) : p.x();
                minY = any ? qMin(minY, p.y()) : p.y();
                maxY = any ? qMax(maxY, p.y()) : p.y();
                any = true;
            }
    // Millimetres with y up around the layers' common centre -> scene units with y down. Built
    // fresh rather than detached from a copy: the caller's lists stay untouched and shared.
    const QPointF centre((minX + maxX) / 2, (minY + maxY) / 2);
    out.groups.reserve(groups.size());
    for (const auto &group : groups) {
        QList<QList<QPointF>> layer;
        layer.reserve(group.size());
        for (const auto &contour : group) {
            QList<QPointF> points;
            points.reserve(contour.size());
            for (const QPointF &p : contour)
                points.append(QPointF((p.x() - centre.x()) * 50.0, -(p.y() - centre.y()) * 50.0));
            layer.append(std::move(points));
        }
        out.groups.append(std::move(layer));
    }
    out.dots = Graphics3DShape::gatherDots(out.groups, &out.bounds);
    return out;
}

QGraphicsItem *Gravcore::addPrepared3DToScene(const Prepared3DLayers &layers, int steps, float stride,
                                      const QList<double> &layerSteps)
{
    if (layers.groups.isEmpty())
        return nullptr;
    auto *shape = new Graphics3DShape(layers.groups, layers.dots, layers.bounds, steps, stride, layerSteps);
    shape->setPos(d->workAreaCentre());
    if (d->scene) {
        d->scene->clearSelection();
        shape->setSelected(true);
        emit d->scene->itemAdded(shape);
    }
    return shape;
}

s_image3DParam Gravcore::get3DModelParam(QGraphicsItem *item) const
{
    const Graphics3DShape *shape = reliefOf(item);
    return shape ? shape->getM_3DParam() : s_image3DParam();
}

void Gravcore::set3DModelParam(QGraphicsItem *item, const s_image3DParam &param)
{
    d->edited(item);
    if (Graphics3DShape *shape = reliefOf(item))
        shape->setM_3DParam(param);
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
