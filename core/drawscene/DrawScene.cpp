#include "drawscene/DrawScene.h"

#include "drawobj/GraphicsItem.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/SceneStructure.h"
#include "drawobj/SizeHandleRect.h"
#include "drawscene/BBoxSort.h"
#include "drawscene/CanvasHitTest.h"
#include "drawscene/GridTool.h"
#include "services/CommonApi.h"
#include "services/PoolWork.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneHelpEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <QtNumeric>
#include <algorithm>
#include <cmath>
#include <vector>

DrawScene::ToolDispatch DrawScene::s_toolDispatch;

namespace {
bool isMember(const QGraphicsItem *item)
{
    return item->type() == GraphicsItem::Type || item->type() == GraphicsItemGroup::Type;
}

bool isGroup(QGraphicsItem *item)
{
    return dynamic_cast<QGraphicsItemGroup *>(item) != nullptr;
}

QList<QGraphicsItem *> memberChildren(QGraphicsItem *group)
{
    QList<QGraphicsItem *> out;
    const QList<QGraphicsItem *> children = GraphicsItemGroup::childrenOf(group);
    for (QGraphicsItem *c : children) {
        if (isMember(c))
            out.append(c);
    }
    return out;
}

// Whether the items, bottom first, are the bottom of the scene's top level (given bottom first)
// in Qt's own order of its top-level list: that order is the stacking order where every
// top-level item has the same z value, and only when the given list holds every top-level item.
bool bottomOfTopLevel(const QList<QGraphicsItem *> &items, const QList<QGraphicsItem *> &topLevel)
{
    if (items.isEmpty() || topLevel.size() < items.size())
        return false;
    QGraphicsScene *scene = items.first()->scene();
    if (items.size() == topLevel.size() && SceneStructure::isWholeLevelOfOneZ(scene, topLevel))
        return items == topLevel;
    const double z = topLevel.first()->zValue();
    for (qsizetype i = 0; i < topLevel.size(); ++i) {
        QGraphicsItem *item = topLevel.at(i);
        if (item->zValue() != z || item->parentItem() || item->scene() != scene)
            return false;
        if (i < items.size() && items.at(i) != item)
            return false;
    }
    // The stacking query leaves hidden items out.
    return SceneStructure::topLevelCount(scene) == topLevel.size();
}

double area(const QGraphicsItem *item)
{
    const QRectF r = item->boundingRect();
    return r.width() * r.height();
}

// A member moved inside its group changes the group's box, which the group keeps.
void moveMember(QGraphicsItem *item, const QPointF &d)
{
    item->moveBy(d.x(), d.y());
    if (QGraphicsItem *parent = item->parentItem(); parent && parent->type() == GraphicsItemGroup::Type)
        static_cast<GraphicsItemGroup *>(parent)->invalidateBox();
}

void updateMemberCoordinate(QGraphicsItem *item, bool force)
{
    if (auto *shape = dynamic_cast<GraphicsItem *>(item)) {
        shape->updateCoordinate(force);
        shape->setResizing(false);
    } else if (auto *group = dynamic_cast<GraphicsItemGroup *>(item)) {
        group->updateCoordinate(force);
        group->setResizing(false);
    }
}
}

void DrawScene::setToolDispatch(ToolDispatch dispatch)
{
    s_toolDispatch = std::move(dispatch);
}

DrawScene::DrawScene(QObject *parent) : QGraphicsScene(parent)
{
    m_grid = new GridTool(QSize(3200, 2400), QSize(250, 250));
    // A plain item that takes hover events, so that hovering reaches the shapes from the start.
    QGraphicsRectItem *hover = addRect(QRectF());
    hover->setAcceptHoverEvents(true);
}

DrawScene::~DrawScene()
{
    delete m_grid;
}

void DrawScene::refreshBackground()
{
    invalidate(sceneRect(), QGraphicsScene::AllLayers);
    update();
}

void DrawScene::setBGrid(bool on)
{
    m_bGrid = on;
    refreshBackground();
}

void DrawScene::setGridSize(const QSizeF &size)
{
    m_gridSize = size * 50;
    m_grid->setSpace(m_gridSize);
    refreshBackground();
}

QSize DrawScene::gridSpace() const
{
    return m_grid->space();
}

void DrawScene::setCrosshair(bool on)
{
    m_bCrosshair = on;
    refreshBackground();
}

void DrawScene::setBackground(const QImage &image)
{
    m_background = image;
    refreshBackground();
}

void DrawScene::setRotateSceneSize(double length, int mode)
{
    m_rotateLength = length;
    m_rotateMode = mode;
    refreshBackground();
}

QRectF DrawScene::workAreaRect() const
{
    const double w = CommonApi::scene_area_width;
    QSizeF size(w, w);
    if (m_rotateMode == 2)
        size = QSizeF(w, m_rotateLength * 50);
    else if (m_rotateMode == 1)
        size = QSizeF(m_rotateLength * 50, w);
    const QRectF scene = sceneRect();
    return QRectF(QPointF((scene.width() - size.width()) / 2, (scene.height() - size.height()) / 2), size);
}

QPointF DrawScene::workAreaCentre(const QGraphicsScene *scene)
{
    if (const auto *own = qobject_cast<const DrawScene *>(scene))
        return own->workAreaRect().center();
    const double half = CommonApi::max_scene_area_width / 2.0;
    return QPointF(half, half);
}

void DrawScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    QGraphicsScene::drawBackground(painter, rect);
    const QRectF area = workAreaRect();
    painter->fillRect(area, Qt::white);

    if (m_bGrid) {
        const int x = qRound(area.x());
        const int y = qRound(area.y());
        const int w = qRound(area.width() + (area.x() - x) / 2);
        const int h = qRound(area.height() + (area.y() - y) / 2);
        m_grid->paintGrid(painter, QRect(x, y, w, h));
    }
    if (m_bCrosshair) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(QBrush(Qt::lightGray, Qt::SolidPattern), 0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        const QPointF c = area.center();
        painter->drawLine(QLine(int(area.left()), int(c.y()), int(area.right()), int(c.y())));
        painter->drawLine(QLine(int(c.x()), int(area.top()), int(c.x()), int(area.bottom())));
        painter->restore();
    }
    if (!m_background.isNull())
        painter->drawImage(area, m_background);
}

void DrawScene::keyPressEvent(QKeyEvent *event)
{
    m_bMoved = false;
    QPointF step;
    switch (event->key()) {
    case Qt::Key_Left: step = QPointF(-1, 0); break;
    case Qt::Key_Up: step = QPointF(0, -1); break;
    case Qt::Key_Right: step = QPointF(1, 0); break;
    case Qt::Key_Down: step = QPointF(0, 1); break;
    default: break;
    }
    if (!step.isNull()) {
        m_bMoved = true;
        m_moved += step;
        const QList<QGraphicsItem *> selected = selectedItems();
        qsizetype moving = 0;
        for (QGraphicsItem *item : selected)
            moving += item->type() == GraphicsItemGroup::Type ? GraphicsItemGroup::childrenOf(item).size() : 1;
        GraphicsItem::changedMany(this, moving);
        for (QGraphicsItem *item : selected)
            moveMember(item, step);
    }
    QGraphicsScene::keyPressEvent(event);
}

void DrawScene::keyReleaseEvent(QKeyEvent *event)
{
    if (m_bMoved && !selectedItems().isEmpty())
        emit itemMoved(nullptr, m_moved);
    m_moved = QPointF(0, 0);
    QGraphicsScene::keyReleaseEvent(event);
}

bool DrawScene::hoverMatters(const QGraphicsSceneMouseEvent *mouseEvent)
{
    if (mouseEvent->buttons() != Qt::NoButton || mouseGrabberItem())
        return true;
    // Near a shown handle of a selected shape or group, by some pixels of the view; any other item
    // near its box. A group's members and the shapes under the pointer only repaint on hovering,
    // which shows nothing new: a whole selection's box covers the canvas.
    constexpr double kMarginPixels = 12;
    constexpr double kBoxMarginPixels = 40;
    const double scale = m_view ? std::max(1e-9, std::abs(m_view->transform().m11())) : 1.0;
    const QPointF at = mouseEvent->scenePos();
    const auto nearBox = [&](const QRectF &box, double pixels) {
        const double margin = pixels / scale;
        return box.adjusted(-margin, -margin, margin, margin).contains(at);
    };
    const auto nearHandles = [&](QGraphicsItem *item) {
        QList<QGraphicsItem *> handles;
        if (item->type() == GraphicsItemGroup::Type) {
            for (SizeHandleRect *h : static_cast<GraphicsItemGroup *>(item)->AbstractShapeType<QGraphicsItemGroup>::handles())
                handles.append(h);
        } else if (item->type() == GraphicsItem::Type) {
            handles = item->childItems();
        } else {
            return nearBox(item->sceneBoundingRect(), kBoxMarginPixels);
        }
        return std::any_of(handles.cbegin(), handles.cend(), [&](QGraphicsItem *h) {
            return h->isVisible() && dynamic_cast<SizeHandleRect *>(h) && nearBox(h->sceneBoundingRect(), kMarginPixels);
        });
    };
    bool near = false;
    const QList<QGraphicsItem *> selected = selectedItems();
    for (qsizetype i = 0; i < selected.size() && !near && i < 64; ++i)
        near = nearHandles(selected.at(i));
    near = near || selected.size() > 64;
    return std::exchange(m_hoverNearSelection, near) || near;
}

void DrawScene::mouseEvent(QGraphicsSceneMouseEvent *mouseEvent)
{
    switch (mouseEvent->type()) {
    case QEvent::GraphicsSceneMouseMove:
        if (toPressGrabber(mouseEvent))
            mouseEvent->accept();
        else if (hoverMatters(mouseEvent))
            QGraphicsScene::mouseMoveEvent(mouseEvent);
        break;
    case QEvent::GraphicsSceneMouseRelease:
        if (!toPressGrabber(mouseEvent))
            QGraphicsScene::mouseReleaseEvent(mouseEvent);
        break;
    case QEvent::GraphicsSceneMousePress:
        if (toPressGrabber(mouseEvent))
            break;
        if (!pressHere(mouseEvent))
            QGraphicsScene::mousePressEvent(mouseEvent);
        break;
    default:
        break;
    }
    if (m_view && m_view->viewport())
        m_view->viewport()->update();
    update();
}

bool DrawScene::pressHere(QGraphicsSceneMouseEvent *mouseEvent)
{
    // Where no item grabs the mouse, no window of the scene is active and no panel or widget is
    // under the pointer (the lookups leave those to Qt), a press is handled as Qt's press handling
    // handles it, on what its hit test would meet. Its hover pass before it would meet the same:
    // an item it last hovered hears of the leave at the next hovering move Qt is handed, as after
    // any move that is not handed to it.
    if (mouseGrabberItem() || activeWindow() || items(Qt::AscendingOrder).size() < pressQueryFrom)
        return false;
    // One pass over the boxes finds what is under the pointer; where that cannot be found so, one
    // that ends at the first box met can still tell that nothing is.
    QList<QGraphicsItem *> under;
    if (!CanvasHitTest::itemsAt(this, mouseEvent, under)
        && !CanvasHitTest::nothingIn(this, CanvasHitTest::pressArea(mouseEvent)))
        return false;
    mouseEvent->ignore();
    // Focus goes to the topmost enabled item that takes it (no widget is among them).
    bool focusSet = false;
    for (QGraphicsItem *item : std::as_const(under)) {
        if (item->isBlockedByModalPanel() || (item->flags() & QGraphicsItem::ItemStopsFocusHandling)) {
            focusSet = true;
            break;
        }
        if (item->isEnabled() && (item->flags() & QGraphicsItem::ItemIsFocusable)) {
            focusSet = true;
            if (item != focusItem())
                setFocusItem(item, Qt::MouseFocusReason);
            break;
        }
        if (item->flags() & QGraphicsItem::ItemStopsClickFocusPropagation)
            break;
    }
    if (!stickyFocus() && !focusSet)
        setFocusItem(nullptr, Qt::MouseFocusReason);
    // The first item that takes the button and accepts the press grabs the mouse until the last
    // button is let go.
    for (QGraphicsItem *item : std::as_const(under)) {
        if (!(item->acceptedMouseButtons() & mouseEvent->button()))
            continue;
        item->grabMouse();
        m_pressGrabber = item;
        mouseEvent->accept();
        const bool disabled = !item->isEnabled();
        sendToGrabber(mouseEvent);
        const bool holds = mouseGrabberItem() == item;
        if (!disabled && mouseEvent->isAccepted()) {
            if (QGraphicsItem *grabber = mouseGrabberItem()) {
                const QPointF at = grabber->sceneTransform().inverted().map(mouseEvent->scenePos());
                for (int b = Qt::LeftButton; b <= int(Qt::ExtraButton2); b <<= 1) {
                    if (mouseEvent->buttons() & b)
                        m_buttonDown.insert(Qt::MouseButton(b), {at, mouseEvent->scenePos(), mouseEvent->screenPos()});
                }
            }
            return true;
        }
        if (holds)
            item->ungrabMouse();
        m_pressGrabber = nullptr;
        if (disabled)
            break; // a disabled item takes the press without an answer
    }
    if (!mouseEvent->isAccepted()) {
        // The press goes to the scene: selection cleared unless kept (Ctrl, the hand).
        QWidget *port = mouseEvent->widget();
        auto *view = port ? qobject_cast<QGraphicsView *>(port->parentWidget()) : nullptr;
        const bool keep = (view && view->dragMode() == QGraphicsView::ScrollHandDrag)
                          || (mouseEvent->modifiers() & Qt::ControlModifier);
        if (!keep)
            clearSelection();
    }
    return true;
}

void DrawScene::sendToGrabber(QGraphicsSceneMouseEvent *mouseEvent)
{
    // Positions in the grabber's coordinates, each button's down positions those of its press.
    QGraphicsItem *item = m_pressGrabber;
    const QTransform fromScene = item->sceneTransform().inverted();
    const QPointF at = fromScene.map(mouseEvent->scenePos());
    for (int b = Qt::LeftButton; b <= int(Qt::ExtraButton2); b <<= 1) {
        const auto button = Qt::MouseButton(b);
        const ButtonDown down = m_buttonDown.value(button, {at, mouseEvent->scenePos(), mouseEvent->screenPos()});
        mouseEvent->setButtonDownPos(button, down.pos);
        mouseEvent->setButtonDownScenePos(button, down.scenePos);
        mouseEvent->setButtonDownScreenPos(button, down.screenPos);
    }
    mouseEvent->setPos(at);
    mouseEvent->setLastPos(fromScene.map(mouseEvent->lastScenePos()));
    sendEvent(item, mouseEvent);
}

bool DrawScene::toPressGrabber(QGraphicsSceneMouseEvent *mouseEvent)
{
    // The grab a press here made ends as Qt's own press's grab ends: when the item lets go, at a
    // move without any button, at the release of the last button.
    if (!m_pressGrabber)
        return false;
    if (mouseGrabberItem() != m_pressGrabber) {
        m_pressGrabber = nullptr;
        return false;
    }
    const bool release = mouseEvent->type() == QEvent::GraphicsSceneMouseRelease;
    if (mouseEvent->button() == Qt::NoButton && mouseEvent->buttons() == Qt::NoButton && !release) {
        std::exchange(m_pressGrabber, nullptr)->ungrabMouse();
        return true;
    }
    if (mouseEvent->type() == QEvent::GraphicsSceneMousePress)
        mouseEvent->ignore(); // another button: the grabber's answer does not matter
    sendToGrabber(mouseEvent);
    if (release && mouseEvent->buttons() == Qt::NoButton) {
        if (m_pressGrabber && mouseGrabberItem() == m_pressGrabber)
            m_pressGrabber->ungrabMouse();
        m_pressGrabber = nullptr;
        // What is under the pointer now hears of it, as after a hovering move.
        QGraphicsSceneMouseEvent hover(QEvent::GraphicsSceneMouseMove);
        hover.setWidget(mouseEvent->widget());
        hover.setScenePos(mouseEvent->scenePos());
        hover.setScreenPos(mouseEvent->screenPos());
        hover.setLastScenePos(mouseEvent->lastScenePos());
        hover.setLastScreenPos(mouseEvent->lastScreenPos());
        hover.setModifiers(mouseEvent->modifiers());
        if (hoverMatters(&hover))
            QGraphicsScene::mouseMoveEvent(&hover);
    }
    return true;
}

void DrawScene::helpEvent(QGraphicsSceneHelpEvent *helpEvent)
{
    if (items(Qt::AscendingOrder).size() < pressQueryFrom || CanvasHitTest::anyToolTip(this)) {
        QGraphicsScene::helpEvent(helpEvent);
        return;
    }
    // As Qt answers when no item under the pointer has a tooltip.
    QToolTip::showText(QPoint(), QString(), helpEvent->widget());
    helpEvent->setAccepted(false);
}

void DrawScene::mousePressEvent(QGraphicsSceneMouseEvent *mouseEvent)
{
    if (s_toolDispatch)
        s_toolDispatch(mouseEvent, this);
    else
        QGraphicsScene::mousePressEvent(mouseEvent);
}

void DrawScene::mouseMoveEvent(QGraphicsSceneMouseEvent *mouseEvent)
{
    if (s_toolDispatch)
        s_toolDispatch(mouseEvent, this);
    else
        QGraphicsScene::mouseMoveEvent(mouseEvent);
}

void DrawScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *mouseEvent)
{
    if (s_toolDispatch)
        s_toolDispatch(mouseEvent, this);
    else
        QGraphicsScene::mouseReleaseEvent(mouseEvent);
    emit mouseRelease();
}

void DrawScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *mouseEvent)
{
    if (s_toolDispatch)
        s_toolDispatch(mouseEvent, this);
    else
        QGraphicsScene::mouseDoubleClickEvent(mouseEvent);
}

DrawScene::MemberRank DrawScene::memberRank(QGraphicsItem *item)
{
    auto *shape = item->type() == GraphicsItem::Type ? static_cast<GraphicsItem *>(item) : nullptr;
    const bool anywhere = shape ? shape->boxReadsFieldsOnly() : item->type() == GraphicsItemGroup::Type;
    return {shape && shape->kind() == 12, anywhere ? area(item) : qQNaN()};
}

QList<QGraphicsItem *> DrawScene::memberOrder(const QList<QGraphicsItem *> &items, const std::vector<MemberRank> *ranks)
{
    // Images first, then larger boxes first; equal boxes keep the caller's order. Each box is
    // measured once, not once a comparison.
    struct Ranked
    {
        bool image;
        double area;
        QGraphicsItem *item;
    };
    // Only reads: the pool shares them. A box that is not read from the item's own fields is
    // left unknown there and measured here afterwards.
    std::vector<Ranked> ranked(size_t(items.size()));
    if (ranks && qsizetype(ranks->size()) == items.size()) {
        for (qsizetype i = 0; i < items.size(); ++i)
            ranked[size_t(i)] = {(*ranks)[size_t(i)].image, (*ranks)[size_t(i)].area, items.at(i)};
    } else {
        PoolWork::forChunks(items.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
            for (qsizetype i = from; i < to; ++i) {
                GraphicsItem::prefetchAhead(items, i);
                const MemberRank r = memberRank(items.at(i));
                ranked[size_t(i)] = {r.image, r.area, items.at(i)};
            }
        });
    }
    for (Ranked &r : ranked) {
        if (qIsNaN(r.area))
            r.area = area(r.item);
    }
    const auto before = [](const Ranked &a, const Ranked &b) { return a.image != b.image ? a.image : a.area > b.area; };
    if (!std::is_sorted(ranked.begin(), ranked.end(), before))
        std::stable_sort(ranked.begin(), ranked.end(), before);
    QList<QGraphicsItem *> order;
    order.reserve(items.size());
    for (const Ranked &r : ranked)
        order.append(r.item);
    return order;
}

GraphicsItemGroup *DrawScene::createGroup(const QList<QGraphicsItem *> &items, bool isAdd,
                                          const QList<QGraphicsItem *> &topLevel, bool refresh,
                                          const std::vector<MemberRank> *ranks, bool *joinLater)
{
    const QList<QGraphicsItem *> order = memberOrder(items, ranks);

    QGraphicsItem *parent = nullptr;
    if (!items.isEmpty()) {
        QList<QGraphicsItem *> chain;
        for (QGraphicsItem *p = items.first()->parentItem(); p; p = p->parentItem())
            chain.append(p);
        if (!chain.isEmpty() && items.size() > 1) {
            QGraphicsItem *met = nullptr;
            bool all = true;
            for (qsizetype i = 1; i < items.size() && all; ++i) {
                met = nullptr;
                for (QGraphicsItem *p = items.at(i); p; p = p->parentItem()) {
                    if (chain.contains(p)) {
                        met = p;
                        break;
                    }
                }
                all = met != nullptr;
            }
            if (all)
                parent = met;
        }
    }

    auto *group = new GraphicsItemGroup(parent);
    // Many top-level items are gathered outside the scene: Qt takes an item off the top level in
    // constant time only when it is the last one there, and the group would have joined last;
    // otherwise it searches and shifts the whole top-level list for each, quadratic in the items.
    // They leave last first (callers give them bottom first), then join again with the group.
    bool offScene = !parent && isAdd && items.size() >= kBulkGather;
    // The whole known top level needs no reading to tell.
    const bool wholeLevel = offScene && SceneStructure::isWholeLevelOfOneZ(this, items);
    for (qsizetype i = 0; offScene && !wholeLevel && i < items.size(); ++i)
        offScene = !items.at(i)->parentItem() && items.at(i)->scene() == this;
    // Leaving the scene costs Qt a search and shift of its item list for each member, and joining
    // again re-adds each one. Members that are the bottom of the top level and join in that order
    // stay in the scene instead: each is then first in Qt's top-level list when it leaves it.
    const bool inPlace = offScene && order == items && bottomOfTopLevel(items, topLevel);
    // Qt marks every child of a group whose scene transform it brings up to date: that is done
    // before any joins.
    const auto placeGroup = [group] { group->sceneTransform(); };
    if (joinLater)
        *joinLater = inPlace;
    if (inPlace) {
        // Joining puts Qt's top-level list back in insertion order, which a paint may have sorted.
        addItem(group);
        placeGroup();
        if (joinLater)
            return group;
        // One pass: each member is read while it is at hand.
        group->addMembers(items, true);
    } else if (offScene) {
        // Joining puts Qt's top-level list back in insertion order, which a paint may have
        // sorted; the empty group leaves at once, from the end.
        addItem(group);
        removeItem(group);
        for (auto it = items.crbegin(); it != items.crend(); ++it) {
            if ((*it)->isSelected())
                (*it)->setSelected(false);
            removeItem(*it);
        }
        // Off the scene, and none selected any more.
        placeGroup();
        group->addMembers(order, false);
        addItem(group);
    } else {
        if (!parent && isAdd)
            addItem(group);
        placeGroup();
        for (QGraphicsItem *item : order) {
            if (item->isSelected())
                item->setSelected(false);
            if (!item->parentItem() || !isGroup(item->parentItem()))
                group->addMember(item);
        }
    }
    // Members that left the scene above did so before they joined: no child of the group left.
    group->keepStackedOrder();
    // Only the new level is brought up to date: nested groups already are, and walking them at
    // every level would make building a deep nest quadratic. The members joined in this order,
    // which is their order among the group's children.
    if (!refresh)
        return group;
    for (QGraphicsItem *item : std::as_const(order)) {
        if (item->type() == GraphicsItem::Type && item->parentItem() == group)
            static_cast<GraphicsItem *>(item)->updateCoordinate(false);
    }
    group->updatehandles();
    return group;
}

void DrawScene::destroyGroup(QGraphicsItemGroup *group)
{
    if (!group)
        return;
    group->setSelected(false);
    // Only the members leave; the group's own size handles stay its children.
    const QList<QGraphicsItem *> members = memberChildren(group);
    auto *ours = group->type() == GraphicsItemGroup::Type ? static_cast<GraphicsItemGroup *>(group) : nullptr;
    for (QGraphicsItem *item : members) {
        item->setSelected(false);
        if (ours)
            ours->removeMember(item);
        else
            group->removeFromGroup(item);
    }
    if (group->scene() == this)
        removeItem(group);
}

void DrawScene::destroyGroup(QGraphicsItemGroup *group, bool unused)
{
    Q_UNUSED(unused);
    destroyGroup(group);
}

void DrawScene::removeAddItems(GraphicsItemGroup *group, QList<QGraphicsItem *> items)
{
    Q_UNUSED(items);
    if (!group)
        return;

    struct Record
    {
        GraphicsItemGroup *group;
        QList<QGraphicsItem *> children;
        QList<QPointF> scenePositions;
    };
    QList<Record> records;
    std::function<void(GraphicsItemGroup *)> visit = [&](GraphicsItemGroup *g) {
        Record r{g, memberChildren(g), {}};
        for (QGraphicsItem *c : std::as_const(r.children))
            r.scenePositions.append(c->scenePos());
        records.append(r);
        for (QGraphicsItem *c : std::as_const(r.children)) {
            if (c->type() == GraphicsItemGroup::Type)
                visit(static_cast<GraphicsItemGroup *>(c));
        }
    };
    visit(group);

    for (const Record &r : std::as_const(records)) {
        r.group->setSelected(false);
        for (qsizetype i = 0; i < r.children.size(); ++i) {
            QGraphicsItem *c = r.children.at(i);
            r.group->removeMember(c);
            if (c->type() == GraphicsItem::Type)
                c->setPos(r.scenePositions.at(i));
            updateMemberCoordinate(c, true);
        }
    }
    for (auto it = records.crbegin(); it != records.crend(); ++it) {
        GraphicsItemGroup *g = it->group;
        g->setPos(0, 0);
        g->setRotation(0);
        g->setScale(1);
        g->setTransform(QTransform());
        g->initHandles(); // the previous handles are deleted there
        for (QGraphicsItem *c : it->children) {
            g->addMember(c);
            g->updateCoordinate(false);
        }
    }
    group->setSelected(true);
}

void DrawScene::align(AlignType alignType)
{
    QList<QGraphicsItem *> items = selectedItems();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (isGroup(items.at(i)))
            items = memberChildren(items.at(i));
    }
    if (items.size() < 2)
        return;

    QGraphicsItem *ref = items.first();
    const QRectF r0 = ref->mapRectToScene(ref->boundingRect());
    const QPointF c0 = r0.center();
    const double w0 = r0.width();
    const double h0 = r0.height();
    const QPointF t0(std::trunc(c0.x()), std::trunc(c0.y()));

    if (alignType >= AlignTop && alignType <= AlignVertical) {
        for (QGraphicsItem *item : std::as_const(items)) {
            if (isGroup(item))
                continue;
            const QRectF r = item->mapRectToScene(item->boundingRect());
            const QPointF c = r.center();
            const double w = r.width();
            const double h = r.height();
            QPointF target;
            switch (alignType) {
            case AlignTop: target = QPointF(c.x(), t0.y() + (h - h0) / 2); break;
            case AlignBottom: target = QPointF(c.x(), t0.y() + (h0 - h) / 2); break;
            case AlignLeft: target = QPointF(t0.x() + (w - w0) / 2, c.y()); break;
            case AlignRight: target = QPointF(t0.x() + (w0 - w) / 2, c.y()); break;
            case AlignCenter: target = c0; break;
            case AlignHorizon: target = QPointF(c.x(), c0.y()); break;
            default: target = QPointF(c0.x(), c.y()); break;
            }
            const QPointF d = target - c;
            if (d.x() != 0 || d.y() != 0) {
                moveMember(item, d);
                emit itemMoved(item, d);
            }
        }
        return;
    }
    if (alignType != DistributeHorizontalGaps && alignType != DistributeVerticalGaps)
        return;

    const bool alongX = alignType == DistributeHorizontalGaps;
    QList<BBoxSort> boxes;
    for (QGraphicsItem *item : std::as_const(items)) {
        if (isGroup(item))
            continue;
        BBoxSort b;
        b.item = item;
        b.rect = item->mapRectToScene(item->boundingRect());
        b.start = alongX ? b.rect.left() : b.rect.top();
        b.size = alongX ? b.rect.width() : b.rect.height();
        b.end = b.start + b.size;
        b.anchor = b.start / 2 + b.end / 2;
        b.align = alignType;
        boxes.append(b);
    }
    if (boxes.size() < 2)
        return;
    std::sort(boxes.begin(), boxes.end());
    float total = 0;
    for (const BBoxSort &b : std::as_const(boxes))
        total += float(b.size);
    const float gap = (float(boxes.last().end - boxes.first().start) - total) / float(boxes.size() - 1);
    float g = float(boxes.first().start);
    for (const BBoxSort &b : std::as_const(boxes)) {
        const double shift = double(g) - b.start;
        const QPointF d = alongX ? QPointF(shift, 0) : QPointF(0, shift);
        moveMember(b.item, d);
        emit itemMoved(b.item, d);
        g = float(g + float(b.size)) + gap;
    }
}
