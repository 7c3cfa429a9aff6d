#include "drawview/SlicedItemPainter.h"

#include "drawobj/GraphicsItemGroup.h"

#include "drawobj/SceneStructure.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <utility>

namespace {
// While the scene keeps changing, a picture under way is finished, not begun again, once the
// shown one is this old: a drag of many shapes still shows where they are.
constexpr qint64 kLongestRestartingMs = 150;

QSize pixelSize(const QWidget *widget)
{
    return widget->size() * widget->devicePixelRatioF();
}
} // namespace

SlicedItemPainter::SlicedItemPainter(QGraphicsView *view)
    : QObject(view)
    , m_view(view)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &SlicedItemPainter::step);
    // Watching the scene's changes from the start puts it on the path where every change of an
    // item, its leaving the scene too, is announced by the signal; otherwise Qt repaints a view
    // from where that view last painted each item itself, which a picture painted here never
    // told it. (Connecting later leaves a view waiting for a repaint that never comes.)
    if (QGraphicsScene *scene = view->scene())
        connect(scene, &QGraphicsScene::changed, this, [this] { m_sceneChanged = true; });
}

SlicedItemPainter::~SlicedItemPainter() = default;

bool SlicedItemPainter::takesOver() const
{
    const QGraphicsScene *scene = m_view->scene();
    // An unindexed scene hands its item list over without sorting it.
    return scene && scene->itemIndexMethod() == QGraphicsScene::NoIndex && scene->items().size() >= m_threshold;
}

void SlicedItemPainter::stopWalk()
{
    m_nextPainter.reset();
    m_levels.clear();
    m_dissolving.clear();
    m_painting = false;
}

void SlicedItemPainter::forget()
{
    if (m_shown.isNull() && !isPainting())
        return;
    m_timer.stop();
    stopWalk();
    m_next = QImage();
    m_shown = QImage();
}

void SlicedItemPainter::drawPicture(QPainter *painter)
{
    const bool changed = std::exchange(m_sceneChanged, false);
    const QTransform toView = m_view->viewportTransform();
    const QSize size = pixelSize(m_view->viewport());
    // A new picture begins on the next turn of the event loop: what the scene did to announce
    // the change and what the walk costs to begin are two waits, not one.
    if (m_painting)
        m_changed = m_changed || changed || m_nextTransform != toView || m_next.size() != size;
    else if (changed || m_shown.isNull() || m_shown.size() != size || m_shownTransform != toView)
        m_timer.start();
    if (m_shown.isNull())
        return;
    painter->save();
    painter->setWorldTransform(m_shownTransform.inverted() * toView);
    painter->drawImage(QPointF(0, 0), m_shown);
    painter->restore();
}

void SlicedItemPainter::begin()
{
    QGraphicsScene *scene = m_view->scene();
    stopWalk();
    m_changed = false;
    if (!scene)
        return;
    m_deaths = SceneStructure::deaths();
    // A group dissolving over turns is painted as it stands now, its members where they are (the
    // top level or the group), each once however many leave it while the walk goes on.
    QList<QGraphicsItem *> top = SceneStructure::topLevelItemsMidway(scene);
    for (const auto &[group, staying] : SceneStructure::dissolving()) {
        m_dissolving.emplace_back(group, staying());
        // Members join the top level above their group in the order they end in: those still in
        // it come after them.
        if (top.removeOne(group))
            top.append(group);
    }
    m_levels.push_back({nullptr, std::move(top), 0, 1.0, 1.0, true});
    QWidget *viewport = m_view->viewport();
    m_next = QImage(pixelSize(viewport), QImage::Format_ARGB32_Premultiplied);
    m_next.setDevicePixelRatio(viewport->devicePixelRatioF());
    m_next.fill(Qt::transparent);
    m_nextTransform = m_view->viewportTransform();
    m_nextPainter = std::make_unique<QPainter>(&m_next);
    m_nextPainter->setRenderHints(m_view->renderHints());
    m_painting = true;
    if (!m_sinceShown.isValid())
        m_sinceShown.start();
    m_timer.start();
}

void SlicedItemPainter::step()
{
    // Items changed over several turns (a selection joining its group, a refill) are painted once
    // the change is whole (which repaints): a picture of them halfway would be painted again at once.
    // A group dissolving so is painted meanwhile: its members look the same wherever they are.
    if (SceneStructure::writingBesidesUngroups()) {
        stopWalk();
        return;
    }
    if (!m_painting) {
        begin();
        return;
    }
    // Items listed may have died while the event loop ran: the walk begins again. So it does
    // after a change, unless the shown picture is getting old (a drag of many shapes still shows
    // where they are).
    if (!m_view->scene() || m_deaths != SceneStructure::deaths()
        || (m_changed && m_sinceShown.elapsed() < kLongestRestartingMs)) {
        begin();
        return;
    }
    QElapsedTimer slice;
    slice.start();
    QWidget *viewport = m_view->viewport();
    for (int n = 1; walkOne(viewport); ++n) {
        if ((n & 15) == 0 && slice.elapsed() >= m_budgetMs) {
            m_timer.start();
            return;
        }
    }
    stopWalk();
    ++m_finished;
    m_shown = std::exchange(m_next, QImage());
    m_shownTransform = m_nextTransform;
    m_sinceShown.restart();
    viewport->update();
    emit pictureFinished();
    if (m_changed)
        begin();
}

namespace {
bool clipsChildren(const QGraphicsItem *item)
{
    return item->flags() & (QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemContainsChildrenInShape);
}

double ownOpacity(const QGraphicsItem *item, double parentOpacity)
{
    return item->flags() & QGraphicsItem::ItemIgnoresParentOpacity ? item->opacity() : item->opacity() * parentOpacity;
}

double opacityForChildren(const QGraphicsItem *item, double parentOpacity)
{
    return item->flags() & QGraphicsItem::ItemDoesntPropagateOpacityToChildren ? parentOpacity
                                                                                : ownOpacity(item, parentOpacity);
}

bool hasContents(const QGraphicsItem *item)
{
    return !(item->flags() & QGraphicsItem::ItemHasNoContents);
}
} // namespace

bool SlicedItemPainter::walkOne(QWidget *widget)
{
    // Paints one item, in the order the view paints them: children stacked behind their parent
    // before it, the others after it. False when all are painted.
    while (!m_levels.empty()) {
        Level &level = m_levels.back();
        const bool behindNext = level.next < level.children.size()
                                && (level.children.at(level.next)->flags() & QGraphicsItem::ItemStacksBehindParent);
        if (!level.itemPainted && !behindNext) {
            level.itemPainted = true;
            if (hasContents(level.item) && level.opacity > 0.0) {
                paintItem(m_nextPainter.get(), level.item, m_nextTransform, level.opacity, widget);
                return true;
            }
            continue;
        }
        if (level.next >= level.children.size()) {
            m_levels.pop_back();
            continue;
        }
        QGraphicsItem *child = level.children.at(level.next++);
        const double opacity = level.childOpacity;
        // A dissolving group that has ended meanwhile still holds the members it had.
        const bool dissolving = std::any_of(m_dissolving.cbegin(), m_dissolving.cend(),
                                            [child](const auto &group) { return group.first == child; });
        if ((child->scene() != m_view->scene() && !dissolving) || !child->isVisible())
            continue;
        if (clipsChildren(child)) {
            paintTree(m_nextPainter.get(), child, m_nextTransform, opacity, widget);
            return true;
        }
        enter(child, opacity, widget);
        if (m_levels.back().item != child) // no children: painted at once
            return true;
    }
    return false;
}

void SlicedItemPainter::enter(QGraphicsItem *item, double parentOpacity, QWidget *widget)
{
    const auto frozen = std::find_if(m_dissolving.begin(), m_dissolving.end(),
                                     [item](const auto &group) { return group.first == item; });
    const bool dissolving = frozen != m_dissolving.end();
    QList<QGraphicsItem *> children = dissolving ? std::move(frozen->second)
                                                 : GraphicsItemGroup::childrenOf(item); // in stacking order
    const double opacity = ownOpacity(item, parentOpacity);
    if (children.isEmpty()) {
        if (hasContents(item) && opacity > 0.0)
            paintItem(m_nextPainter.get(), item, m_nextTransform, opacity, widget);
        return;
    }
    // A dissolving group is not selected: it paints nothing (its box would measure every member).
    m_levels.push_back({item, std::move(children), 0, opacity, opacityForChildren(item, parentOpacity), dissolving});
}

void SlicedItemPainter::paintItem(QPainter *painter, QGraphicsItem *item, const QTransform &toView, double opacity,
                                  QWidget *widget)
{
    // The style state the view gives (no canvas item draws hovering).
    QStyleOptionGraphicsItem option;
    option.state = QStyle::State_None;
    if (item->isEnabled())
        option.state |= QStyle::State_Enabled;
    if (item->isSelected())
        option.state |= QStyle::State_Selected;
    if (item->hasFocus())
        option.state |= QStyle::State_HasFocus;
    option.exposedRect = item->boundingRect();
    option.rect = option.exposedRect.toAlignedRect();
    option.palette = widget->palette();
    painter->save();
    painter->setWorldTransform(item->deviceTransform(toView));
    painter->setOpacity(opacity);
    if (item->flags() & QGraphicsItem::ItemClipsToShape)
        painter->setClipPath(item->shape(), Qt::IntersectClip);
    item->paint(painter, &option, widget);
    painter->restore();
}

void SlicedItemPainter::paintTree(QPainter *painter, QGraphicsItem *item, const QTransform &toView, double parentOpacity,
                                  QWidget *widget)
{
    if (!item->isVisible())
        return;
    const double opacity = ownOpacity(item, parentOpacity);
    const double childOpacity = opacityForChildren(item, parentOpacity);
    const QList<QGraphicsItem *> children = GraphicsItemGroup::childrenOf(item);
    const bool clips = clipsChildren(item) && !children.isEmpty();
    if (clips) {
        painter->save();
        painter->setWorldTransform(item->deviceTransform(toView));
        painter->setClipPath(item->shape(), Qt::IntersectClip);
    }
    qsizetype i = 0;
    for (; i < children.size() && (children.at(i)->flags() & QGraphicsItem::ItemStacksBehindParent); ++i)
        paintTree(painter, children.at(i), toView, childOpacity, widget);
    if (hasContents(item) && opacity > 0.0)
        paintItem(painter, item, toView, opacity, widget);
    for (; i < children.size(); ++i)
        paintTree(painter, children.at(i), toView, childOpacity, widget);
    if (clips)
        painter->restore();
}
