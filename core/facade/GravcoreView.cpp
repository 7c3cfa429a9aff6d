/*
 * Creates the canvas and passes view, background and size settings on to it. CreateGraphicsView
 * builds the scene, the view and the editing module once and joins their signals to the facade's
 * own. Calls that need the canvas do nothing, or return an empty value, until it exists. The undo
 * stack and the field size can be set earlier: they are stored and picked up when the canvas is
 * made.
 */
#include "Gravcore.h"

#include "drawscene/DrawScene.h"
#include "drawview/DrawView.h"
#include "editing/DrawSceneModule.h"
#include "facade/GravcorePrivate.h"
#include "services/CommonApi.h"

#include <QDebug>
#include <QPainter>

namespace {
const char *kSource = "core.cpp/Gravcore.cpp";
}

QGraphicsView *Gravcore::CreateGraphicsView()
{
    // A repeated call returns the existing view, so the signals below are connected only once.
    if (d->view)
        return d->view;
    const int side = CommonApi::max_scene_area_width;
    d->scene = new DrawScene(this);
    d->scene->setSceneRect(QRectF(0, 0, side, side));
    // Without an index the scene searches its items linearly, but has no tree to keep up to date
    // as they move.
    d->scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    auto *view = new DrawView(d->scene);
    view->setRenderHint(QPainter::Antialiasing);
    view->setCacheMode(QGraphicsView::CacheBackground);
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // This property mirrors the drag mode set on the next line; setViewDragMode changes the two
    // together, and they must stay in step.
    view->setProperty("DragMode", QStringLiteral("Rubber"));
    view->setDragMode(QGraphicsView::RubberBandDrag);
    // Callers learn the outcome of opens and saves from projectOpened and projectSaved.
    view->setWarnOnFailure(false);
    d->scene->setView(view);
    d->view = view;
    view->setUndoStack(d->undoStack);
    // Starts from the library's value, so that setSceneSize with the same size returns early.
    d->fieldSize = CommonApi::max_area_size;

    connect(d->scene, &DrawScene::itemAdded, this, &Gravcore::onSceneItemAdded);
    d->editing = new DrawSceneModule(d->scene, this);
    d->editing->setUndoStack(d->undoStack);
    // Selection changes from the editing module and mouse releases on the scene both end in
    // itemSelected, so listeners must cope with hearing it when the selection is unchanged.
    connect(d->editing, &DrawSceneModule::selectionChanged, this, &Gravcore::itemSelected);
    connect(d->editing, &DrawSceneModule::arrayItemSelectd, this, &Gravcore::arrayItemSelectd);
    connect(d->scene, &DrawScene::mouseRelease, this, &Gravcore::itemSelected);
    connect(view, &DrawView::bandReleased, d->editing, &DrawSceneModule::selectInArea);
    connect(view, &DrawView::selectAllRequested, this, &Gravcore::selectAllRequested);
    connect(view, &DrawView::canvasClearing, this, &Gravcore::canvasClearing);
    return view;
}

void Gravcore::setUndoStack(QUndoStack *stack)
{
    // Kept even when there is no canvas yet; CreateGraphicsView hands it to the view and the
    // editing module.
    d->undoStack = stack;
    if (d->editing)
        d->editing->setUndoStack(stack);
    if (d->view)
        d->view->setUndoStack(stack);
}

void Gravcore::sceneZoom(bool zoomIn)
{
    if (!d->view)
        return;
    if (zoomIn)
        d->view->zoomIn();
    else
        d->view->zoomOut();
}

void Gravcore::sceneOriginal()
{
    if (d->view)
        d->view->Original();
}

void Gravcore::setGrid(bool on)
{
    if (d->scene)
        d->scene->setBGrid(on);
}

void Gravcore::setCrosshair(bool on)
{
    if (d->scene)
        d->scene->setCrosshair(on);
}

void Gravcore::setViewDragMode(Gravcore::DragMode mode)
{
    if (!d->scene || !d->view)
        return;
    d->scene->clearSelection();
    // Any mode other than DragRubber counts as scrolling.
    const bool scroll = mode != DragRubber;
    d->view->setProperty("DragMode", scroll ? QStringLiteral("Scroll") : QStringLiteral("Rubber"));
    d->view->setDragMode(scroll ? QGraphicsView::ScrollHandDrag : QGraphicsView::RubberBandDrag);
    emit itemSelected();
}

QImage Gravcore::sceneBackground() const
{
    return d->scene ? d->scene->getBackground() : QImage();
}

QSizeF Gravcore::workAreaSize() const
{
    return d->scene ? d->scene->workAreaRect().size() : QSizeF();
}

// Pads the frame to the area's proportions without scaling it; the frame stays at the top left. A
// 400 x 200 frame on a 100 x 100 area has ratio 2 against 1, so the height becomes 400 and the
// lower 200 rows stay transparent. An area without a positive width and height leaves the size as
// it is.
QImage Gravcore::onWorkAreaProportions(const QImage &frame, const QSizeF &area, double opacity)
{
    if (frame.isNull())
        return QImage();
    QSize size = frame.size();
    if (area.width() > 0 && area.height() > 0) {
        const double aspect = area.width() / area.height();
        if (double(size.width()) / size.height() > aspect)
            size.setHeight(qRound(size.width() / aspect));
        else
            size.setWidth(qRound(size.height() * aspect));
    }
    QImage placed(size, QImage::Format_ARGB32_Premultiplied);
    if (placed.isNull())
        return QImage();
    // A new QImage holds undefined pixels. Padding needs the clear; an unpadded image is wholly
    // overwritten by the drawing below.
    if (size != frame.size())
        placed.fill(Qt::transparent);
    QPainter painter(&placed);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Blending reads what lies beneath, so the frame's rectangle is cleared first, while the
    // Source mode is still set. At full opacity the frame simply replaces the pixels, alpha
    // included.
    if (opacity < 1.0) {
        painter.fillRect(QRect(QPoint(), frame.size()), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(opacity);
    }
    painter.drawImage(0, 0, frame);
    painter.end();
    return placed;
}

void Gravcore::setSceneCameraBackground(const QImage &frame, double opacity)
{
    if (!d->scene)
        return;
    d->scene->setBackground(onWorkAreaProportions(frame, d->scene->workAreaRect().size(), opacity));
}

void Gravcore::setSceneBackground(const QImage &image, double opacity)
{
    if (!d->scene)
        return;
    // A null image removes the background.
    if (image.isNull()) {
        d->scene->setBackground(QImage());
        return;
    }
    // The fade is baked into a copy by painting over transparency. Unlike the camera frame, this
    // image keeps its own proportions.
    QImage faded(image.size(), QImage::Format_ARGB32_Premultiplied);
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, image);
    painter.end();
    d->scene->setBackground(faded);
}

void Gravcore::setRotateSceneSize(double size, int orientation)
{
    if (!d->scene)
        return;
    d->scene->setRotateSceneSize(size, orientation == 1 || orientation == 2 ? orientation : 0);
    d->scene->update();
}

void Gravcore::setSceneSize(int fieldSize)
{
    // The scene is 50,000 units (1000 mm) wide; a larger field overflows the work-area width.
    if (fieldSize < 1 || fieldSize > 1000) {
        // For example, 0 becomes 1 and 1500 becomes 1000. Clamping comes before the comparison
        // below, so asking for 1500 when the field is already 1000 changes nothing.
        const int clamped = qBound(1, fieldSize, 1000);
        qWarning() << kSource << "setSceneSize: field size" << fieldSize << "mm clamped to" << clamped;
        fieldSize = clamped;
    }
    if (fieldSize == d->fieldSize)
        return;
    d->fieldSize = fieldSize;
    // The size is captured by value, so the function stays valid after this call returns.
    d->writeLibraryValues([this, fieldSize] { d->applyFieldSize(fieldSize); });
}

void GravcorePrivate::applyFieldSize(int size)
{
    // The library values are written even without a scene, because CreateGraphicsView reads the
    // field size from them. At 50 units per millimetre, a size of 300 gives a work area 15,000
    // units wide; the scene rectangle keeps its full side whatever the size.
    CommonApi::max_area_size = size;
    CommonApi::scene_area_width = size * 50;
    if (!scene)
        return;
    const int side = CommonApi::max_scene_area_width;
    scene->setSceneRect(QRectF(0, 0, side, side));
    scene->update();
    if (view)
        view->Original();
}
