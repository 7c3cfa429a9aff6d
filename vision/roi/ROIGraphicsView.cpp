/*
 * Shows a picture in a Qt graphics scene and lets the user draw, move and resize rectangle and
 * ellipse regions, from which a template, its mask and its centre are taken. The pixmap sits at
 * the scene origin at one unit per pixel, so scene coordinates index the source picture directly.
 * A mouse press chooses a mode (panning, handle drag, drawing or Qt's own item handling), moves
 * continue it and the release ends it. Handles are separate scene items around the single selected
 * item, so code that changes that item has to reposition them.
 */
#include "ROIGraphicsView.h"

#include <QDebug>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

// The square is centred on the item's own origin, so setPos puts its middle exactly on a corner or
// edge point. It is neither movable nor selectable because the view does the dragging itself, and
// selecting a handle would disturb the selection it belongs to.
HandleItem::HandleItem(int type, QGraphicsItem *parent)
    : QGraphicsRectItem(-4, -4, 8, 8, parent)
    , m_type(type)
{
    setPen(QPen(QBrush(Qt::blue), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    setBrush(QBrush(Qt::white));
    setFlag(QGraphicsItem::ItemIsMovable, false);
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setAcceptHoverEvents(true);
}

HandleItem::~HandleItem() = default;

void HandleItem::updateSize(double s)
{
    setRect(-s, -s, 2 * s, 2 * s);
}

namespace {

QPointF handlePoint(int type, const QRectF &r)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    switch (type) {
    case HandleItem::HandleTopLeft: return {x, y};
    case HandleItem::HandleTop: return {x + w / 2, y};
    case HandleItem::HandleTopRight: return {x + w, y};
    case HandleItem::HandleLeft: return {x, y + h / 2};
    case HandleItem::HandleRight: return {x + w, y + h / 2};
    case HandleItem::HandleBottomLeft: return {x, y + h};
    case HandleItem::HandleBottom: return {x + w / 2, y + h};
    case HandleItem::HandleBottomRight: return {x + w, y + h};
    default: return {};
    }
}

// The bare geometry in item coordinates; boundingRect would add half the pen width and enlarge the
// cuts.
QRectF ownRect(const QGraphicsItem *item)
{
    if (auto *r = qgraphicsitem_cast<const QGraphicsRectItem *>(item))
        return r->rect();
    if (auto *e = qgraphicsitem_cast<const QGraphicsEllipseItem *>(item))
        return e->rect();
    return {};
}

bool isRegionShape(const QGraphicsItem *item)
{
    return qgraphicsitem_cast<const QGraphicsRectItem *>(item) || qgraphicsitem_cast<const QGraphicsEllipseItem *>(item);
}

} // namespace

ROIGraphicsView::ROIGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
    m_scene = new QGraphicsScene(this);
    setScene(m_scene);
    // Created once with an empty pixmap and only refilled later, so comparing with this pointer
    // tells the picture from the regions.
    m_pixmapItem = m_scene->addPixmap(QPixmap());
    setRenderHint(QPainter::Antialiasing, true);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorUnderMouse);
    setCursor(Qt::ArrowCursor);
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &ROIGraphicsView::onSelectionChanged);
}

ROIGraphicsView::~ROIGraphicsView()
{
    // The scene deletes every item (handles included) after this; its selection changes must not
    // reach a view that is going away.
    disconnect(m_scene, nullptr, this, nullptr);
    m_handles.clear();
    m_handleOwner = nullptr;
}

QPen ROIGraphicsView::regionPen() const
{
    QPen pen(QBrush(Qt::red), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

QImage ROIGraphicsView::displayImage(const cv::Mat &image)
{
    if (image.empty())
        return {};
    // Deeper pictures are shown on the 8-bit scale; the source keeps its own type.
    cv::Mat shown8 = image;
    // 65535 / 257 = 255, so the full 16-bit range maps onto 8 bits. The other depths are only
    // rounded and saturated: a float 0.4 becomes 0 and 300 becomes 255. convertTo allocates a new
    // buffer for the new type, so the caller's picture stays unchanged.
    if (image.depth() == CV_16U)
        image.convertTo(shown8, CV_8U, 1.0 / 257.0);
    else if (image.depth() != CV_8U)
        image.convertTo(shown8, CV_8U);
    // Straight into the pixmap's own 32-bit layout (B, G, R, 255 in memory), so that making the
    // pixmap on the GUI thread converts nothing.
    if (shown8.channels() != 1 && shown8.channels() != 3)
        return {};
    QImage out(shown8.cols, shown8.rows, QImage::Format_RGB32);
    // Wraps the QImage's memory with its own row stride. Size and type already match what cvtColor
    // produces, so it writes in place instead of allocating elsewhere.
    cv::Mat target(out.height(), out.width(), CV_8UC4, out.bits(), size_t(out.bytesPerLine()));
    cv::cvtColor(shown8, target, shown8.channels() == 1 ? cv::COLOR_GRAY2BGRA : cv::COLOR_BGR2BGRA);
    return out;
}

void ROIGraphicsView::setImage(const cv::Mat &image)
{
    setImage(image, displayImage(image));
}

void ROIGraphicsView::setImage(const cv::Mat &image, const QImage &shown)
{
    if (image.empty())
        return;
    // Both copies bind to the rvalue overload below. The clone keeps later writes to the caller's
    // buffer out of the view.
    setImage(image.clone(), QImage(shown));
}

void ROIGraphicsView::setImage(cv::Mat &&image, QImage &&shown)
{
    if (image.empty())
        return;
    m_sourceImage = std::move(image);
    updateHandleRadius();
    if (shown.isNull())
        return;
    const QPixmap pixmap = QPixmap::fromImage(std::move(shown), Qt::NoFormatConversion);
    // The scene rectangle equals the picture in pixels, which lets region coordinates serve as
    // pixel indexes. fitInView then replaces any earlier zoom.
    m_scene->setSceneRect(0, 0, pixmap.width(), pixmap.height());
    m_pixmapItem->setPixmap(pixmap);
    fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
}

cv::Mat ROIGraphicsView::getSourceImage() const
{
    return m_sourceImage.clone();
}

// Selected items take precedence; with nothing selected all items count, topmost first. Template,
// centre and definition start from this order, so selecting another region changes which one they
// describe. Handles are left out because they too are rectangle items.
QList<QGraphicsItem *> ROIGraphicsView::regionItems() const
{
    QList<QGraphicsItem *> list = m_scene->selectedItems();
    if (list.isEmpty())
        list = m_scene->items(Qt::DescendingOrder);
    QList<QGraphicsItem *> out;
    for (QGraphicsItem *item : std::as_const(list)) {
        if (item == m_pixmapItem || dynamic_cast<HandleItem *>(item))
            continue;
        out.append(item);
    }
    return out;
}

QRectF ROIGraphicsView::itemSceneRect(QGraphicsItem *item) const
{
    if (!item || !isRegionShape(item))
        return {};
    // A drawn item keeps its place in the rectangle, while an added or handle-resized one has a
    // rectangle at (0, 0) and its place in the position. Mapping to the scene adds the two, so
    // both layouts work.
    return item->mapRectToScene(ownRect(item));
}

// Finds the first region that covers at least one pixel after rounding and clipping, and fills cut
// only then. Example for a 640 x 480 picture: a region at (-10, 20) sized 50 x 30 gives x0 = 0 and
// x1 = 40, so cut is (0, 20, 40, 30). A region wholly outside is passed over in favour of the
// next.
QGraphicsItem *ROIGraphicsView::firstUsableItem(cv::Rect &cut) const
{
    if (m_sourceImage.empty())
        return nullptr;
    const int cols = m_sourceImage.cols, rows = m_sourceImage.rows;
    for (QGraphicsItem *item : regionItems()) {
        if (!isRegionShape(item))
            continue;
        const QRectF r = itemSceneRect(item);
        const long x = std::lround(r.x()), y = std::lround(r.y());
        const long w = std::lround(r.width()), h = std::lround(r.height());
        // A region past any edge is intersected with the picture.
        const long x0 = std::max(x, 0L), y0 = std::max(y, 0L);
        const long x1 = std::min(x + w, long(cols)), y1 = std::min(y + h, long(rows));
        if (x1 - x0 < 1 || y1 - y0 < 1)
            continue;
        cut = cv::Rect(int(x0), int(y0), int(x1 - x0), int(y1 - y0));
        return item;
    }
    return nullptr;
}

cv::Mat ROIGraphicsView::getTemplateImage() const
{
    cv::Rect cut;
    if (!firstUsableItem(cut))
        return {};
    return m_sourceImage(cut).clone();
}

cv::Mat ROIGraphicsView::getTemplateMask() const
{
    cv::Rect cut;
    QGraphicsItem *item = firstUsableItem(cut);
    if (!item)
        return {};
    if (qgraphicsitem_cast<QGraphicsEllipseItem *>(item)) {
        cv::Mat mask(cut.height, cut.width, CV_8UC1, cv::Scalar(0));
        // The ellipse is inscribed in the cut: 40 x 30 gives centre (20, 15) and half axes 20 and
        // 15. LINE_8 does no smoothing, so the mask holds just 0 and 255.
        cv::ellipse(mask, cv::Point(cut.width / 2, cut.height / 2), cv::Size(cut.width / 2, cut.height / 2), 0, 0,
                    360, cv::Scalar(255), cv::FILLED, cv::LINE_8);
        return mask;
    }
    return cv::Mat(cut.height, cut.width, CV_8UC1, cv::Scalar(255));
}

// Takes the centre of the whole region, not of the clipped cut, and keeps its fraction. With no
// region the result is (0, 0).
QPointF ROIGraphicsView::getTemplateCenter() const
{
    for (QGraphicsItem *item : regionItems()) {
        if (isRegionShape(item))
            return itemSceneRect(item).center();
    }
    return {0, 0};
}

void ROIGraphicsView::setTool(ToolType tool)
{
    m_tool = tool;
    setDragMode(QGraphicsView::NoDrag);
}

void ROIGraphicsView::clearROIs()
{
    // Handles go first: the loop below would otherwise delete them as ordinary items and leave
    // m_handles pointing at freed memory.
    removeHandles();
    m_drawingItem = nullptr;
    m_drawing = false;
    const QList<QGraphicsItem *> items = m_scene->items();
    for (QGraphicsItem *item : items) {
        if (item == m_pixmapItem || item->parentItem())
            continue;
        m_scene->removeItem(item);
        delete item;
    }
    emit templateChanged();
}

// removeItem hands ownership back, so each handle is deleted here. The owner itself is left alone.
// Resetting m_activeHandle also ends a drag in progress, as its handle no longer exists.
void ROIGraphicsView::removeHandles()
{
    for (HandleItem *h : std::as_const(m_handles)) {
        m_scene->removeItem(h);
        delete h;
    }
    m_handles.clear();
    m_handleOwner = nullptr;
    m_activeHandle = -1;
}

void ROIGraphicsView::setROIsVisible(bool visible)
{
    // Clearing the selection runs onSelectionChanged, which removes the handles before the regions
    // are hidden.
    if (!visible)
        m_scene->clearSelection();
    for (QGraphicsItem *item : m_scene->items()) {
        if (item != m_pixmapItem)
            item->setVisible(visible);
    }
}

void ROIGraphicsView::setHandleRadius(double r)
{
    m_handleRadius = std::max(r, 1.0);
    if (m_handleOwner)
        updateHandlesPosition();
}

void ROIGraphicsView::updateHandleRadius()
{
    if (m_sourceImage.empty())
        return;
    // One percent of the shorter side, held within 3 to 12: 640 x 480 gives 4.8, 200 x 200 would
    // give 2 and is raised to 3, and 4000 x 3000 would give 30 and is capped at 12.
    m_handleRadius = std::clamp(std::min(m_sourceImage.rows, m_sourceImage.cols) * 0.01, 3.0, 12.0);
    if (m_handleOwner)
        updateHandlesPosition();
}

void ROIGraphicsView::updateHandlesPosition()
{
    if (!m_handleOwner || m_handles.isEmpty())
        return;
    const QRectF r = itemSceneRect(m_handleOwner);
    for (HandleItem *h : std::as_const(m_handles)) {
        h->updateSize(m_handleRadius);
        if (h->handleType() >= 0 && h->handleType() <= 7)
            h->setPos(handlePoint(h->handleType(), r));
    }
}

// Handles are top-level items placed in scene coordinates, not children of the region, so they do
// not move with it by themselves. The loop's numbers 0 to 7 serve as handle types, so the
// enumerators have to cover them.
void ROIGraphicsView::createHandlesForItem(QGraphicsItem *item)
{
    removeHandles();
    if (!item)
        return;
    m_handleOwner = item;
    const QRectF r = itemSceneRect(item);
    for (int t = 0; t < 8; ++t) {
        auto *h = new HandleItem(t);
        h->updateSize(m_handleRadius);
        h->setPos(handlePoint(t, r));
        m_scene->addItem(h);
        m_handles.append(h);
    }
}

void ROIGraphicsView::finalizeItem(QGraphicsItem *item)
{
    if (!item)
        return;
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    if (auto *r = qgraphicsitem_cast<QGraphicsRectItem *>(item))
        r->setBrush(QBrush(Qt::transparent));
    else if (auto *e = qgraphicsitem_cast<QGraphicsEllipseItem *>(item))
        e->setBrush(QBrush(Qt::transparent));
}

void ROIGraphicsView::onSelectionChanged()
{
    // Old handles go in every case. New ones appear only for a single selected item, as a handle
    // drag works on one m_handleOwner.
    removeHandles();
    const QList<QGraphicsItem *> sel = m_scene->selectedItems();
    if (sel.size() == 1 && sel.first() != m_pixmapItem)
        createHandlesForItem(sel.first());
}

void ROIGraphicsView::addROI(const ROIDef &def)
{
    if (def.type == ToolNone || def.rect.width() <= 0 || def.rect.height() <= 0)
        return;
    clearROIs();
    QAbstractGraphicsShapeItem *item = nullptr;
    // Geometry starts at (0, 0) and setPos carries the place, the same layout a handle drag leaves
    // behind.
    const QRectF local(0, 0, def.rect.width(), def.rect.height());
    if (def.type == ToolRect)
        item = new QGraphicsRectItem(local);
    else if (def.type == ToolCircle || def.type == ToolEllipse)
        item = new QGraphicsEllipseItem(local);
    if (!item)
        return;
    item->setPen(regionPen());
    item->setBrush(Qt::NoBrush);
    item->setPos(def.rect.topLeft());
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    m_scene->addItem(item);
}

ROIGraphicsView::ROIDef ROIGraphicsView::getROIDef() const
{
    ROIDef def;
    def.rect = QRectF(0, 0, 0, 0);
    for (QGraphicsItem *item : regionItems()) {
        if (!isRegionShape(item))
            continue;
        def.rect = itemSceneRect(item);
        if (qgraphicsitem_cast<QGraphicsRectItem *>(item)) {
            def.type = ToolRect;
        } else {
            const QRectF own = ownRect(item);
            def.type = std::abs(own.width() - own.height()) < 1 ? ToolCircle : ToolEllipse;
        }
        break;
    }
    return def;
}

int ROIGraphicsView::handleAtPoint(const QPointF &scenePos) const
{
    for (HandleItem *h : m_handles) {
        if (h->contains(h->mapFromScene(scenePos)))
            return h->handleType();
    }
    return -1;
}

int ROIGraphicsView::grayValueAt(QPointF scenePos) const
{
    if (m_sourceImage.empty())
        return -1;
    // Rounds to the nearest index before the range test: -0.4 becomes column 0, while 639.5
    // becomes 640, which is outside a 640-pixel row and yields -1.
    const long x = std::lround(scenePos.x()), y = std::lround(scenePos.y());
    if (x < 0 || x >= m_sourceImage.cols || y < 0 || y >= m_sourceImage.rows)
        return -1;
    // A one-pixel view, so a mouse move converts a single pixel rather than the picture.
    // Converting to another depth allocates fresh memory, so the source is not overwritten.
    cv::Mat pixel = m_sourceImage(cv::Rect(int(x), int(y), 1, 1));
    if (pixel.depth() != CV_8U) {
        // Deeper pictures are reported on the 8-bit scale.
        pixel.convertTo(pixel, CV_8U, pixel.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
    }
    const int ch = pixel.channels();
    if (ch == 1)
        return pixel.at<uchar>(0, 0);
    cv::Mat gray;
    if (ch == 3)
        cv::cvtColor(pixel, gray, cv::COLOR_BGR2GRAY);
    else if (ch == 4)
        cv::cvtColor(pixel, gray, cv::COLOR_BGRA2GRAY);
    else
        return pixel.ptr<uchar>(0)[0]; // two channels: the first is the grey level
    return gray.at<uchar>(0, 0);
}

void ROIGraphicsView::mousePressEvent(QMouseEvent *event)
{
    // Comes before the tool check, so panning also works while a drawing tool is set.
    if (event->button() == Qt::MiddleButton) {
        m_panning = true;
        m_lastPanPoint = event->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    if (m_tool == ToolNone) {
        if (event->button() != Qt::LeftButton) {
            QGraphicsView::mousePressEvent(event);
            return;
        }
        const QPointF scenePos = mapToScene(event->position().toPoint());
        // Handles are tested before Qt sees the press; otherwise the scene could change the
        // selection and delete the handle being grabbed.
        const int hit = handleAtPoint(scenePos);
        if (hit >= 0) {
            m_activeHandle = hit;
            m_handlePressPoint = scenePos;
            // Each move is computed from this rectangle and the press point, so rounding does not
            // build up over a long drag.
            m_pressRect = itemSceneRect(m_handleOwner);
            m_pressRectWasCircle = std::abs(m_pressRect.width() - m_pressRect.height()) < 1;
            event->accept();
            return;
        }
        m_movePressPoint = scenePos;
        m_moved = false;
        QGraphicsItem *top = m_scene->itemAt(scenePos, transform());
        // The picture itself does not count, so a press on the background does not lead to
        // templateChanged on release.
        m_pressedOnItem = top && top != m_pixmapItem;
        QGraphicsView::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    m_drawStart = mapToScene(event->position().toPoint());
    m_drawing = true;
    QAbstractGraphicsShapeItem *item = nullptr;
    const QRectF start(m_drawStart, QSizeF(0, 0));
    if (m_tool == ToolRect)
        item = new QGraphicsRectItem(start);
    else if (m_tool == ToolCircle || m_tool == ToolEllipse)
        item = new QGraphicsEllipseItem(start);
    if (item) {
        item->setPen(regionPen());
        item->setPos(0, 0);
        m_scene->addItem(item);
    }
    m_drawingItem = item;
}

void ROIGraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_panning) {
        const QPoint cur = event->position().toPoint();
        // Last minus current: moving the pointer 10 to the right lowers the scroll value by 10,
        // and the picture follows the hand.
        const int dx = m_lastPanPoint.x() - cur.x();
        const int dy = m_lastPanPoint.y() - cur.y();
        m_lastPanPoint = cur;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
        verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
        event->accept();
        return;
    }
    const QPointF scenePos = mapToScene(event->position().toPoint());
    if (m_activeHandle >= 0 && m_handleOwner) {
        const double dx = scenePos.x() - m_handlePressPoint.x();
        const double dy = scenePos.y() - m_handlePressPoint.y();
        const double ox = m_pressRect.x(), oy = m_pressRect.y();
        const double ow = m_pressRect.width(), oh = m_pressRect.height();
        QPointF p(ox, oy);
        QSizeF z(ow, oh);
        // Before the size limits below, each case keeps the opposite side or corner fixed.
        // Example: (100, 50) sized 40 x 20 with the top left dragged by (5, 3) gives position
        // (105, 53) and size 35 x 17, so the lower right stays at (140, 70).
        switch (m_activeHandle) {
        case HandleItem::HandleTopLeft: p = {ox + dx, oy + dy}; z = {ow - dx, oh - dy}; break;
        case HandleItem::HandleTop: p = {ox, oy + dy}; z = {ow, oh - dy}; break;
        case HandleItem::HandleTopRight: p = {ox, oy + dy}; z = {ow + dx, oh - dy}; break;
        case HandleItem::HandleLeft: p = {ox + dx, oy}; z = {ow - dx, oh}; break;
        case HandleItem::HandleRight: z = {ow + dx, oh}; break;
        case HandleItem::HandleBottomLeft: p = {ox + dx, oy}; z = {ow - dx, oh + dy}; break;
        case HandleItem::HandleBottom: z = {ow, oh + dy}; break;
        case HandleItem::HandleBottomRight: z = {ow + dx, oh + dy}; break;
        default: break;
        }
        z.setWidth(std::max(z.width(), 10.0));
        z.setHeight(std::max(z.height(), 10.0));
        if (qgraphicsitem_cast<QGraphicsEllipseItem *>(m_handleOwner) && m_pressRectWasCircle) {
            const double s = std::max(z.width(), z.height());
            z = {s, s};
        }
        m_handleOwner->setPos(p);
        const QRectF local(QPointF(0, 0), z);
        if (auto *r = qgraphicsitem_cast<QGraphicsRectItem *>(m_handleOwner))
            r->setRect(local);
        else if (auto *e = qgraphicsitem_cast<QGraphicsEllipseItem *>(m_handleOwner))
            e->setRect(local);
        updateHandlesPosition();
        event->accept();
        return;
    }
    if (m_drawing && m_drawingItem) {
        QRectF r = QRectF(m_drawStart, scenePos).normalized();
        if (m_tool == ToolCircle) {
            const double s = std::max(r.width(), r.height());
            r.setSize({s, s});
        }
        if (auto *ri = qgraphicsitem_cast<QGraphicsRectItem *>(m_drawingItem))
            ri->setRect(r);
        else if (auto *e = qgraphicsitem_cast<QGraphicsEllipseItem *>(m_drawingItem))
            e->setRect(r);
        emit mouseMoved(scenePos, grayValueAt(scenePos));
        return;
    }
    if (m_tool == ToolNone && (event->buttons() & Qt::LeftButton) && m_pressedOnItem) {
        // Movement of up to 2 scene units, |dx| + |dy|, counts as a click, so a slight tremor does
        // not announce a changed template. Once set, m_moved stays until the next press on this
        // path.
        if (!m_moved
            && std::abs(scenePos.x() - m_movePressPoint.x()) + std::abs(scenePos.y() - m_movePressPoint.y()) > 2)
            m_moved = true;
        if (m_moved && m_handleOwner)
            updateHandlesPosition();
    }
    emit mouseMoved(scenePos, grayValueAt(scenePos));
    QGraphicsView::mouseMoveEvent(event);
}

void ROIGraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && m_panning) {
        m_panning = false;
        setCursor(Qt::ArrowCursor);
        event->accept();
        return;
    }
    if (m_activeHandle >= 0) {
        m_activeHandle = -1;
        emit templateChanged();
        event->accept();
        return;
    }
    if (m_drawing && m_drawingItem) {
        // The drawing state is reset before the signal, so a receiver that calls clearROIs or
        // addROI meets no half-finished drawing. setTool then returns to ToolNone, so each choice
        // of a tool draws one shape.
        m_drawing = false;
        finalizeItem(m_drawingItem);
        m_drawingItem = nullptr;
        emit templateChanged();
        setTool(ToolNone);
        return;
    }
    m_drawing = false;
    const bool afterItemPress = event->button() == Qt::LeftButton && m_tool == ToolNone && m_pressedOnItem;
    QGraphicsView::mouseReleaseEvent(event);
    if (afterItemPress) {
        // After the standard handling has placed the item, so the handles sit on its final place.
        if (m_moved) {
            updateHandlesPosition();
            emit templateChanged();
        }
        m_pressedOnItem = false;
    }
}

void ROIGraphicsView::wheelEvent(QWheelEvent *event)
{
    const QList<QGraphicsItem *> sel = m_scene->selectedItems();
    if (m_tool != ToolNone || sel.isEmpty()) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const double f = event->angleDelta().y() > 0 ? 1.05 : 0.95;
    for (QGraphicsItem *item : sel) {
        auto *e = qgraphicsitem_cast<QGraphicsEllipseItem *>(item);
        if (!e)
            continue;
        // Only the size changes, so the rectangle's top left corner stays and the shape grows to
        // the right and downwards.
        QRectF r = e->rect();
        if (std::abs(r.width() - r.height()) < 1) {
            const double s = std::min(r.width() * f, r.height() * f);
            r.setSize({s, s});
        } else {
            r.setSize({r.width() * f, r.height() * f});
        }
        e->setRect(r);
        if (m_handleOwner == e)
            updateHandlesPosition();
        qDebug() << "roi/ROIGraphicsView.cpp" << "滚轮缩放";
        emit templateChanged();
    }
    event->accept();
}
