/*
 * Shows a scene between two rulers, zooms and scrolls it, draws the selection band and tracks
 * whether the drawing has unsaved changes. Zooming and scrolling end in updateRuler(), which
 * derives the ruler ranges from the current transform. The view stays centred through resizes and
 * showing until the operator zooms or scrolls: m_keepCentred holds that wish, and m_centring marks
 * scrolling the view does itself. A left press that meets no item starts a band, moves stretch it,
 * and the release hands its scene area on by signal. Opening and saving belong to the document
 * object, whose signals are passed on.
 */
#include "drawview/DrawView.h"

#include "drawobj/QtCornerBox.h"
#include "drawobj/QtRuleBar.h"
#include "drawview/SlicedItemPainter.h"
#include "services/CommonApi.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QFileInfo>
#include <QUndoStack>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionRubberBand>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
// Thickness of the rulers and side of the corner box, in pixels; updateRuler() takes it off the
// view's size to find the length a ruler covers.
constexpr int kRulerSize = 30;
}

// Shared by all views, so untitled names go on counting across windows.
int DrawView::sequenceNumber = 1;

DrawView::DrawView(QGraphicsScene *scene) : QGraphicsView(scene)
{
    // The rulers must exist before Original() runs below, since it reaches updateRuler(), which
    // writes to both.
    m_hruler = new QtRuleBar(Qt::Horizontal, this, this);
    m_vruler = new QtRuleBar(Qt::Vertical, this, this);
    m_box = new QtCornerBox(this);
    setViewport(new QWidget);
    m_itemPainter = new SlicedItemPainter(this);
    m_document = std::make_unique<CanvasDocument>(this);
    setAttribute(Qt::WA_DeleteOnClose);
    m_isUntitled = true;
    m_modified = false;
    // Named as the first new project will be, without taking a number from the sequence.
    m_untitledName = tr("drawing%1.xml").arg(sequenceNumber);
    connect(m_document.get(), &CanvasDocument::projectProgress, this, &DrawView::projectProgress);
    connect(m_document.get(), &CanvasDocument::loadFinished, this, &DrawView::loadFinished);
    connect(m_document.get(), &CanvasDocument::saveFinished, this, &DrawView::saveFinished);
    connect(m_document.get(), &CanvasDocument::canvasClearing, this, &DrawView::canvasClearing);
    Original();
}

DrawView::~DrawView()
{
    // The document reads the scene and the view as it ends: before either goes.
    m_document.reset();
}

QUndoStack *DrawView::undoStack() const
{
    return m_undoStack;
}

// A null stack is accepted: isModified() then falls back to m_modified. The old stack is
// disconnected first, or its clean state would go on changing this window's title mark.
void DrawView::setUndoStack(QUndoStack *stack)
{
    if (m_undoStack)
        disconnect(m_undoStack, nullptr, this, nullptr);
    m_undoStack = stack;
    if (stack)
        connect(stack, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    setWindowModified(isModified());
}

// Scale at which the scene's width fills about 0.7 of the screen's shorter side. On a 1920 x 1080
// screen side is 756, target is 726 * 0.8 = 580.8, and a scene 5808 wide gets 0.1.
double DrawView::fitFactor()
{
    const QSize screen = CommonApi::availableGeometry();
    const double side = qMin(0.7 * screen.width(), 0.7 * screen.height());
    const double target = int(side - 30) * 0.8;
    if (target <= 0 || CommonApi::scene_area_width <= 0)
        return 1.0; // no screen to fit to
    return 1.0 / (CommonApi::scene_area_width / target);
}

void DrawView::Original()
{
    // The rollback restores the earlier value rather than false, so centreOnScene(), which sets
    // the flag again, does not end this hold when it returns.
    const QScopedValueRollback<bool> own(m_centring, true);
    resetTransform();
    const double f = fitFactor();
    scale(f, f);
    updateRuler();
    // Centred after scaling, because the scale decides the scroll range whose middle is taken.
    centreOnScene();
    m_keepCentred = true;
}

void DrawView::centreOnScene()
{
    const QScopedValueRollback<bool> own(m_centring, true);
    for (QScrollBar *bar : {verticalScrollBar(), horizontalScrollBar()})
        bar->setValue(bar->maximum() / 2);
}

void DrawView::adjustZoom()
{
    m_keepCentred = false;
    const double f = fitFactor();
    // The true argument combines with the present transform instead of replacing it: a view at
    // scale 2 with a fit factor of 0.1 ends at 0.2.
    setTransform(QTransform::fromScale(f, f), true);
    updateRuler();
}

void DrawView::zoomIn()
{
    m_keepCentred = false;
    scale(1.2, 1.2);
    updateRuler();
}

void DrawView::zoomOut()
{
    m_keepCentred = false;
    scale(1 / 1.2, 1 / 1.2);
    updateRuler();
}

// Scales so that scenePoint ends up under viewPoint, as far as the scroll bars can go; at the end
// of their range the value is clamped and the point shifts.
void DrawView::scaleAbout(const QPointF &scenePoint, const QPoint &viewPoint, double factor)
{
    m_keepCentred = false;
    const ViewportAnchor anchor = transformationAnchor();
    // With an anchor set, setTransform() would scroll by its own rule as well and disturb the
    // correction below.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    QTransform local;
    local.translate(scenePoint.x(), scenePoint.y());
    local.scale(factor, factor);
    local.translate(-scenePoint.x(), -scenePoint.y());
    // local stands on the left, so it acts in scene coordinates before the view's own transform.
    // With the point at x 100 and factor 1.1, 100 stays 100 and 200 becomes 210.
    setTransform(local * transform());
    // The view absorbs the transform's translation into its scroll range; scroll the point back.
    const QPoint drift = mapFromScene(scenePoint) - viewPoint;
    // A point wanted at x 300 that landed at 320 has drift 20; raising the bar by 20 moves the
    // contents left by as much.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + drift.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + drift.y());
    setTransformationAnchor(anchor);
}

void DrawView::zoomAt(const QPointF &scenePoint, double factor)
{
    scaleAbout(scenePoint, mapFromScene(scenePoint), factor);
}

// Rulers count in scene units from the scene rectangle's top-left corner. With that corner at x
// 50, scale 0.5 and a view 630 wide, s is 2 and the range runs from -100 to (600 - 50) * 2 = 1100.
// The horizontal scale serves both axes, as the zooms here scale them alike.
void DrawView::updateRuler()
{
    if (!scene())
        return;
    const QPoint o = mapFromScene(scene()->sceneRect().topLeft());
    const double m11 = transform().m11();
    const double s = m11 != 0 ? 1.0 / m11 : 1.0;
    double lower = (0 - o.x()) * s;
    double upper = ((width() - kRulerSize) - o.x()) * s;
    m_hruler->setRange(lower, upper, upper - lower);
    m_hruler->update();
    lower = (0 - o.y()) * s;
    upper = ((height() - kRulerSize) - o.y()) * s;
    m_vruler->setRange(lower, upper, upper - lower);
    m_vruler->update();
}

void DrawView::wheelEvent(QWheelEvent *event)
{
    const QPoint p = event->position().toPoint();
    const QPointF sp = mapToScene(p);
    const double factor = event->angleDelta().y() > 0 ? 1.1 : 0.9;
    scaleAbout(sp, p, factor);
    updateRuler();
    event->accept();
}

void DrawView::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first so that the tool has handled the press: the drag mode and mouse
    // grabber tested below are its result.
    QGraphicsView::mousePressEvent(event);
    // The selection tool asks for a band on a press that met no item: the view then bands, and
    // would select what the band meets at every move, one item at a time. The band is drawn here
    // instead and handed over once let go.
    if (event->button() == Qt::LeftButton && dragMode() == QGraphicsView::RubberBandDrag && isInteractive() && scene()
        && !scene()->mouseGrabberItem()) {
        m_banding = true;
        m_bandFrom = event->position().toPoint();
        // A null band means the press has not yet become a drag.
        m_band = QRect();
        m_bandAdds = event->modifiers() & Qt::ControlModifier;
    }
}

void DrawView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_hruler->updatePosition(p);
    m_vruler->updatePosition(p);
    const QPointF sp = mapToScene(p);
    emit positionChanged(sp.x(), sp.y());
    if (m_banding && (event->buttons() & Qt::LeftButton)) {
        // Once a band exists the distance is no longer tested, so dragging back to the start does
        // not drop it. With a drag distance of 10, a move by 6 and 5 counts as 11 and starts one.
        if (!m_band.isNull() || (p - m_bandFrom).manhattanLength() >= QApplication::startDragDistance()) {
            // Normalized because a drag up or to the left would otherwise give a negative size,
            // which isEmpty() takes for no band.
            m_band = QRect(m_bandFrom, p).normalized();
            viewport()->update();
        }
        return;
    }
    if (m_banding) {
        // The button went up where the view did not see it.
        m_banding = false;
        m_band = QRect();
        viewport()->update();
    }
    QGraphicsView::mouseMoveEvent(event);
}

void DrawView::mouseReleaseEvent(QMouseEvent *event)
{
    // Another button released during a band goes to the base class and the band carries on.
    if (!m_banding || event->button() != Qt::LeftButton) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    m_banding = false;
    // Band state is cleared before the release is passed on, so whatever the tool does in response
    // finds no band under way.
    const QRect band = std::exchange(m_band, QRect());
    viewport()->update();
    // The release goes to the tool first (which tells of the selection the press left); what the
    // band met is selected after it.
    QGraphicsView::mouseReleaseEvent(event);
    // A click without a drag leaves a null band, so no bandReleased follows.
    if (band.isEmpty())
        return;
    QPainterPath area;
    area.addPolygon(mapToScene(band));
    area.closeSubpath();
    // Whether the band adds was fixed at the press; letting go of Ctrl during the drag changes
    // nothing.
    emit bandReleased(area, rubberBandSelectionMode(), m_bandAdds);
}

void DrawView::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::SelectAll) {
        event->accept();
        emit selectAllRequested();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void DrawView::resizeEvent(QResizeEvent *event)
{
    if (event->size().width() < 100 || event->size().height() < 100)
        return;
    // Read before the base class runs, since the scrolling a resize causes would clear
    // m_keepCentred in scrollContentsBy() without the hold below.
    const bool centred = m_keepCentred;
    const QScopedValueRollback<bool> own(m_centring, m_centring || centred);
    if (!centred)
        translate(event->oldSize().width() - event->size().width(), 0);
    QGraphicsView::resizeEvent(event);
    // The rulers overlap the viewport by one pixel.
    setViewportMargins(kRulerSize - 1, kRulerSize - 1, 0, 0);
    m_hruler->resize(width() - kRulerSize - 1, kRulerSize);
    m_hruler->move(kRulerSize, 0);
    m_vruler->resize(kRulerSize, height() - kRulerSize - 1);
    m_vruler->move(0, kRulerSize);
    m_box->resize(kRulerSize, kRulerSize);
    m_box->move(0, 0);
    // Comes after the margins are set, as they change the viewport's size and with it the scroll
    // range.
    if (centred)
        centreOnScene();
    updateRuler();
}

void DrawView::scrollContentsBy(int dx, int dy)
{
    // Scrolling not started by the view's own centring is the operator's, and ends the centring on
    // later resizes.
    if (!m_centring)
        m_keepCentred = false;
    QGraphicsView::scrollContentsBy(dx, dy);
    updateRuler();
}

void DrawView::paintEvent(QPaintEvent *event)
{
    if (!m_itemPainter->takesOver()) {
        m_itemPainter->forget();
        QGraphicsView::paintEvent(event);
        if (!m_band.isEmpty()) {
            // Made after the base class has finished, because a widget takes one active painter at
            // a time.
            QPainter painter(viewport());
            paintBand(painter);
        }
        return;
    }
    // As the view paints, with the last finished picture of the items in their place.
    QPainter painter(viewport());
    painter.setRenderHints(renderHints());
    const QTransform toView = viewportTransform();
    const QRectF exposed = mapToScene(event->rect()).boundingRect();
    painter.setWorldTransform(toView);
    painter.save();
    drawBackground(&painter, exposed);
    painter.restore();
    m_itemPainter->drawPicture(&painter);
    painter.setWorldTransform(toView);
    drawForeground(&painter, exposed);
    // The band is kept in viewport pixels, so the scene transform must be off before it is drawn.
    painter.resetTransform();
    paintBand(painter);
}

void DrawView::paintBand(QPainter &painter) const
{
    if (m_band.isEmpty())
        return;
    painter.save();
    QStyleOptionRubberBand option;
    option.initFrom(viewport());
    option.rect = m_band;
    option.shape = QRubberBand::Rectangle;
    QStyleHintReturnMask mask;
    if (viewport()->style()->styleHint(QStyle::SH_RubberBand_Mask, &option, viewport(), &mask))
        painter.setClipRegion(mask.region, Qt::IntersectClip);
    viewport()->style()->drawControl(QStyle::CE_RubberBand, &option, &painter, viewport());
    painter.restore();
}

void DrawView::showEvent(QShowEvent *event)
{
    qDebug() << "drawview.cpp/DrawView.cpp DrawView::showEvent: Width: " << width() << " Height: " << height();
    // Qt centres a view on the point it last had in its middle, here one of a viewport not yet laid
    // out: the scene's top-left corner.
    const QScopedValueRollback<bool> own(m_centring, m_centring || m_keepCentred);
    QGraphicsView::showEvent(event);
    if (m_keepCentred)
        centreOnScene();
}

void DrawView::newFile()
{
    m_document->projectClosed();
    // Levels the edit count alone; an undo stack that is not clean still makes isModified() true.
    markSaved(m_edits);
    m_isUntitled = true;
    // Takes the number and moves the sequence on: the first call gives drawing1.xml and leaves 2.
    m_curFile = tr("drawing%1.xml").arg(sequenceNumber++);
    m_untitledName = m_curFile;
    setWindowTitle(m_curFile + QStringLiteral("[*]"));
}

void DrawView::setCurrentFile(const QString &fileName)
{
    // The file must already exist: canonicalFilePath() returns an empty string otherwise.
    m_curFile = QFileInfo(fileName).canonicalFilePath();
    m_isUntitled = false;
    m_modified = false;
    setWindowModified(isModified());
    setWindowTitle(userFriendlyCurrentFile() + QStringLiteral("[*]"));
}

// With an undo stack m_modified is ignored. The edit count is weighed besides, so a clean stack
// with 5 edits against 4 saved is still modified.
bool DrawView::isModified() const
{
    return (m_undoStack ? !m_undoStack->isClean() : m_modified) || m_edits != m_savedEdits;
}

void DrawView::markEdited()
{
    ++m_edits;
    setWindowModified(true);
}

// Takes the count as it stood when the saved document was taken: saving at 7 while edits go on to
// 9 leaves the view modified.
void DrawView::markSaved(quint64 count)
{
    m_savedEdits = count;
    setWindowModified(isModified());
}

void DrawView::setModified(bool on)
{
    m_modified = on;
    setWindowModified(isModified());
}

QString DrawView::userFriendlyCurrentFile() const
{
    return strippedName(m_curFile);
}

QString DrawView::strippedName(const QString &fullFileName)
{
    return QFileInfo(fullFileName).fileName();
}
