/*
 * Turns left-button drags on the canvas into moves, resizes, rotations, handle edits or a
 * rubber-band selection. The press finds which handle of the single selected item lies under the
 * cursor and fixes the mode from it. Moves then apply the total travel from c_down to c_last, and
 * the release reports the outcome through scene signals and clears the mode. TextTool forwards its
 * own moves and releases here, so both classes share the press point and the mode.
 */
#include "drawtool/SelectTool.h"

#include "drawobj/GraphicsBaseShape.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawscene/DrawScene.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

namespace {

// Runs f on the shape interface of a shape item or a group; false for any other item.
template<typename F>
bool withShape(QGraphicsItem *item, F f)
{
    if (!item)
        return false;
    // The body is instantiated for both types, so f must be a generic lambda whose calls exist on
    // both.
    if (item->type() == GraphicsItem::Type) {
        if (auto *shape = dynamic_cast<GraphicsItem *>(item)) {
            f(shape);
            return true;
        }
    } else if (item->type() == GraphicsItemGroup::Type) {
        if (auto *group = dynamic_cast<GraphicsItemGroup *>(item)) {
            f(group);
            return true;
        }
    }
    return false;
}

bool scrollMode(QGraphicsView *view)
{
    return view->property("DragMode").toString() == QLatin1String("Scroll");
}

} // namespace

SelectTool::SelectTool()
    : DrawTool(DrawShape::select)
{
}

SelectTool *SelectTool::instance()
{
    // The cast holds only while the object registered under select is a SelectTool.
    return static_cast<SelectTool *>(findTool(DrawShape::select));
}

void SelectTool::setViewDragMode(DrawScene *scene, bool rubberBand)
{
    QGraphicsView *view = scene->view();
    if (!view)
        return;
    // Scroll mode overrides either request, so a press or release does not turn hand scrolling
    // off.
    if (scrollMode(view))
        view->setDragMode(QGraphicsView::ScrollHandDrag);
    else
        view->setDragMode(rubberBand ? QGraphicsView::RubberBandDrag : QGraphicsView::NoDrag);
}

void SelectTool::computeFixedPoint(QGraphicsItem *item)
{
    withShape(item, [this](auto *shape) { m_opposite = shape->opposite(nDragHandle); });
    // A separate flag, since (0, 0) can be a real fixed point.
    m_hasOpposite = true;
}

void SelectTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    c_down = event->scenePos();
    c_last = event->scenePos();
    if (event->button() != Qt::LeftButton)
        return;
    // Over a handle the press is kept from the scene, whose default handling could change the
    // selection that the handle belongs to.
    if (!m_hoverSizer)
        scene->mouseEvent(event);

    nDragHandle = 0;
    selectMode = SelectNone;
    // Read after the scene has handled the press, so an item selected by this very click can be
    // dragged at once.
    const QList<QGraphicsItem *> items = scene->selectedItems();
    if (items.size() == 1) {
        QGraphicsItem *item = items.first();
        setViewDragMode(scene, false);
        const bool isShape = withShape(item, [&](auto *shape) {
            const int h = shape->collidesWithHandle(event->scenePos(), nullptr);
            nDragHandle = h;
            // The handle number picks the mode: 0 means no handle and moves, 8 rotates, 10 and up
            // edit, the others resize. So 3 gives SelectSize and 12 gives SelectEdit.
            if (h == 0) {
                selectMode = SelectMove;
            } else if (h >= 10) {
                selectMode = SelectEdit;
            } else if (h == 8) {
                if (auto *base = dynamic_cast<GraphicsItem *>(item)) {
                    base->resetRotatePreview();
                } else {
                    for (QGraphicsItem *child : item->childItems()) {
                        if (auto *member = dynamic_cast<GraphicsItem *>(child))
                            member->resetRotatePreview();
                    }
                }
                selectMode = SelectRotate;
            } else {
                selectMode = SelectSize;
            }
        });
        // An item without the shape interface can still be moved; its handle number stays 0.
        if (!isShape)
            selectMode = SelectMove;
        if (nDragHandle >= 1 && nDragHandle <= 9) {
            computeFixedPoint(item);
        }
        // A press that reached the scene made the item the mouse grabber; a handle drag must not
        // also drag the item through the scene's default move handling.
        if (nDragHandle != 0 && scene->mouseGrabberItem() == item)
            item->ungrabMouse();
        if (selectMode == SelectMove)
            m_start = item->pos();
    } else if (items.size() >= 2) {
        selectMode = SelectMove;
        return;
    }
    // Still SelectNone only when nothing is selected, so the press starts a rubber band.
    if (selectMode == SelectNone) {
        selectMode = SelectRubberBand;
        setViewDragMode(scene, true);
    }
}

void SelectTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    dragMove(event, scene, true);
}

void SelectTool::dragMove(QGraphicsSceneMouseEvent *event, DrawScene *scene, bool reportResize)
{
    // While the scene forbids movement, c_last stays at the last permitted point, and the release
    // commits that point, not the cursor's.
    if (scene->bCanMoved())
        c_last = event->scenePos();

    const QList<QGraphicsItem *> items = scene->selectedItems();
    if (items.size() == 1) {
        QGraphicsItem *item = items.first();
        const int h = nDragHandle;
        withShape(item, [&](auto *shape) {
            if (h != 0 && selectMode == SelectSize) {
                // A drag that did not begin in mousePressEvent has no fixed point yet. It is taken
                // once and kept until the release.
                if (!m_hasOpposite)
                    computeFixedPoint(item);
                const QPointF p = item->mapFromScene(c_last);
                const QPointF q = item->mapFromScene(c_down);
                const QPointF f = m_opposite;
                // Each factor compares the distance from the fixed point now with that at the
                // press. With f at (0, 0), a press at (100, 50) and the cursor at (150, 50), sx is
                // 150 / 100 = 1.5 and sy is 50 / 50 = 1. An axis with no distance at the press
                // cannot be divided by and keeps factor 1.
                const double dx = q.x() - f.x();
                const double dy = q.y() - f.y();
                const double sx = dx != 0 ? (p.x() - f.x()) / dx : 1.0;
                const double sy = dy != 0 ? (p.y() - f.y()) / dy : 1.0;
                shape->stretch(h, sx, sy, f);
                // Reported whatever the fixed point is: undo must see edge-handle drags too.
                if (reportResize)
                    emit scene->itemResize(item, h, QPointF(sx, sy));
            } else if (h >= 10 && selectMode == SelectEdit) {
                shape->control(h, c_last);
            } else if (h == 8 && selectMode == SelectRotate) {
                shape->control(8, c_last);
            } else if (h == 0) {
                // Remembered for the next press, which uses it to decide whether the scene sees
                // the event.
                m_hoverSizer = shape->collidesWithHandle(event->scenePos(), nullptr) != 0;
            }
        });
        // Placed from the press position plus the whole travel, so rounding does not build up over
        // many moves.
        if (selectMode == SelectMove)
            item->setPos(m_start + c_last - c_down);
    }
    // Moves and resizes are handled above; passing them on would let the scene's default handling
    // drag the item as well.
    if (selectMode != SelectMove && selectMode != SelectSize)
        scene->mouseEvent(event);
}

void SelectTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    DrawTool::mouseReleaseEvent(event, scene);
    if (event->button() != Qt::LeftButton)
        return;

    const QList<QGraphicsItem *> items = scene->selectedItems();
    const QPointF delta = c_last - c_down;
    // A click without travel commits no coordinates and emits no itemMoved.
    const bool dragged = !(c_last == c_down);
    if (items.size() == 1 && dragged) {
        QGraphicsItem *item = items.first();
        if (selectMode == SelectMove) {
            item->setPos(m_start + delta);
            emit scene->itemMoved(item, delta);
        } else if (selectMode == SelectSize || selectMode == SelectEdit) {
            withShape(item, [](auto *shape) { shape->updateCoordinate(true); });
        }
    } else if (items.size() >= 2 && selectMode == SelectMove && dragged) {
        // With several items selected the signal carries a null item and the offset they share.
        emit scene->itemMoved(nullptr, delta);
    }

    if (selectMode == SelectRubberBand)
        setViewDragMode(scene, false);

    if (items.size() == 1) {
        QGraphicsItem *item = items.first();
        // Runs even without travel, unlike the commit above, so the resizing flag is cleared after
        // a mere click on a handle.
        if (selectMode == SelectSize) {
            if (item->type() == GraphicsItem::Type) {
                withShape(item, [](auto *shape) { shape->setResizing(false); });
            } else if (item->type() == GraphicsItemGroup::Type) {
                for (QGraphicsItem *child : item->childItems()) {
                    if (child->type() != SizeHandleRect::Type)
                        withShape(child, [](auto *shape) { shape->setResizing(false); });
                }
                withShape(item, [](auto *shape) { shape->setResizing(false); });
            }
        } else if (selectMode == SelectRotate && item->type() == GraphicsItem::Type) {
            if (auto *base = dynamic_cast<GraphicsBaseShape *>(item))
                emit scene->itemRotate(item, base->getRotate() + base->handleAngle());
        }
    }

    // Cleared after the signals above, which depend on the mode, and before the scene and
    // mouseRelease are told, so their receivers find the tool idle.
    selectMode = SelectNone;
    nDragHandle = 0;
    m_hoverSizer = false;
    m_opposite = QPointF();
    m_hasOpposite = false;
    scene->mouseEvent(event);
    emit scene->mouseRelease();
}
