// The canvas view at start: on the work area's centre however often the window's first layouts
// resize it (it used to open at the scene's top-left corner), and where the operator put it after that.
#include "TestEnvironment.h"

#include "Gravcore.h"
#include "drawobj/GraphicsItem.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/SizeHandleRect.h"
#include "drawscene/CanvasHitTest.h"
#include "drawscene/DrawScene.h"
#include "drawtool/DrawTool.h"
#include "drawview/DrawView.h"
#include "vector/GraphicsPLTShape.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QScrollBar>
#include <QUndoStack>
#include <QtTest>

namespace {

// Where a press lands and what comes before it.
enum class Press { EmptySpot, OnShape, OnHandle, OnGroupMember, CtrlOnEmpty, CtrlOnShape, OnHidden, OnUnselectable,
                   WhereOneWasMoved, WhereOneWasDeleted, WhereADeleteWasUndone, ZoomedOutEmpty, OverAnother,
                   OverAnotherRaised, DragAShape, DragTheSelected, CtrlDragAShape, OnTheGroupsEdge };

// A canvas of squares (a row, a user group of two, a hidden one, one that cannot be selected) in a
// shown view, pressed as the operator presses it.
struct Canvas
{
    Gravcore core;
    QUndoStack stack;
    DrawView *view = nullptr;
    DrawScene *scene = nullptr;
    QList<QGraphicsItem *> squares;
    QGraphicsItem *group = nullptr;

    QGraphicsItem *square(const QPointF &at, double side = 100)
    {
        QPainterPath p;
        p.addRect(-side / 2, -side / 2, side, side);
        auto *shape = new GraphicsPLTShape(QString(), true, p);
        shape->setKind(int(DrawShape::rect));
        shape->setPos(at);
        scene->addItem(shape);
        return shape;
    }
    Canvas()
    {
        core.setUndoStack(&stack);
        view = qobject_cast<DrawView *>(core.CreateGraphicsView());
        scene = qobject_cast<DrawScene *>(view->scene());
        const QPointF c = scene->sceneRect().center();
        for (int i = 0; i < 6; ++i)
            squares.append(square(c + QPointF(-600 + 240 * i, 0)));
        QGraphicsItem *a = square(c + QPointF(-200, 400));
        QGraphicsItem *b = square(c + QPointF(0, 400));
        core.selectObjects({a, b}, false);
        core.sceneItemToGroup(true);
        group = a->parentItem();
        scene->clearSelection();
        core.sceneItemToGroup(false);
        squares.append(square(c + QPointF(-600, -400))); // 6: hidden
        squares.last()->hide();
        squares.append(square(c + QPointF(-300, -400))); // 7: cannot be selected
        squares.last()->setFlag(QGraphicsItem::ItemIsSelectable, false);
        squares.last()->setFlag(QGraphicsItem::ItemIsMovable, false);
        view->resize(1000, 700);
        view->show();
    }
    QPoint at(const QPointF &scenePoint) const { return view->mapFromScene(scenePoint); }
    // What Qt's own hit test of a press meets at that pixel of the view.
    QList<QGraphicsItem *> underPixel(const QPoint &pixel) const
    {
        const QTransform t = view->viewportTransform();
        return scene->items(t.inverted().mapRect(QRectF(pixel, QSizeF(1, 1))), Qt::IntersectsItemShape,
                            Qt::DescendingOrder, t);
    }
    // The pointer's move there, the press, what it left, then (after a drag by drag pixels, if
    // any) the release and what that left.
    QString press(const QPoint &pixel, Qt::KeyboardModifiers keys, const QPoint &drag = {})
    {
        const auto state = [this] {
            QStringList out;
            const QList<QGraphicsItem *> selected = scene->selectedItems();
            for (QGraphicsItem *item : selected)
                out << name(item);
            out.sort();
            QStringList places;
            for (QGraphicsItem *item : std::as_const(squares))
                places << QStringLiteral("%1,%2").arg(item->scenePos().x()).arg(item->scenePos().y());
            return QStringLiteral("selected [%1] grabber %2 focus %3 mode %4 handle %5 at %6")
                .arg(out.join(QLatin1Char(' ')), name(scene->mouseGrabberItem()), name(scene->focusItem()))
                .arg(selectMode)
                .arg(nDragHandle)
                .arg(places.join(QLatin1Char(' ')));
        };
        // The pointer comes there first, hovering (from elsewhere: a move to where it is is none).
        QTest::mouseMove(view->viewport(), pixel + QPoint(4, 4));
        QTest::mouseMove(view->viewport(), pixel);
        QTest::mousePress(view->viewport(), Qt::LeftButton, keys, pixel);
        QString pressed = state();
        if (!drag.isNull()) {
            for (int step = 1; step <= 4; ++step)
                sendMove(pixel + drag * step / 4, Qt::LeftButton, keys);
            pressed += QStringLiteral("; dragged: ") + state();
        }
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, keys, pixel + drag);
        return pressed + QStringLiteral("; released: ") + state();
    }
    // A move with the button held, as the window system gives it.
    void sendMove(const QPoint &pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers keys)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(pixel), view->viewport()->mapToGlobal(QPointF(pixel)),
                         Qt::NoButton, buttons, keys);
        QApplication::sendEvent(view->viewport(), &move);
    }
    QString name(QGraphicsItem *item) const
    {
        if (!item)
            return QStringLiteral("none");
        if (item == group)
            return QStringLiteral("group");
        if (const qsizetype i = squares.indexOf(item); i >= 0)
            return QString::number(i);
        if (item->parentItem())
            return name(item->parentItem()) + QStringLiteral("'s child");
        return ItemState_isTemporary(item) ? QStringLiteral("temporary group") : QStringLiteral("other");
    }
    static bool ItemState_isTemporary(QGraphicsItem *item)
    {
        return item->type() == GraphicsItemGroup::Type && !static_cast<GraphicsItemGroup *>(item)->property("keep").toBool();
    }
};

} // namespace

class TestDrawView : public QObject
{
    Q_OBJECT
private slots:
    void firstLayoutsKeepTheWorkAreaCentred_data();
    void firstLayoutsKeepTheWorkAreaCentred();
    void operatorsScrollSurvivesAResize();
    void pressMeetsWhatQtsHitTestMeets_data();
    void pressMeetsWhatQtsHitTestMeets();
    void hoveredHandleLightsAndGoesOutAgain_data();
    void hoveredHandleLightsAndGoesOutAgain();
    void restingPointerShowsTheTooltipQtShows_data();
    void restingPointerShowsTheTooltipQtShows();

private:
    static QPointF centreShown(QGraphicsView *view)
    {
        return view->mapToScene(view->viewport()->rect().center());
    }
};

void TestDrawView::firstLayoutsKeepTheWorkAreaCentred_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::newRow("one size") << QList<QSize>{{1000, 600}};
    QTest::newRow("small, then the window's size") << QList<QSize>{{640, 480}, {1100, 560}};
    QTest::newRow("narrowed by the side panels") << QList<QSize>{{1366, 650}, {860, 600}, {790, 600}};
    QTest::newRow("widened") << QList<QSize>{{300, 300}, {1800, 900}};
}

void TestDrawView::firstLayoutsKeepTheWorkAreaCentred()
{
    QFETCH(QList<QSize>, sizes);
    Gravcore core;
    QGraphicsView *view = core.CreateGraphicsView();
    for (const QSize &size : sizes)
        view->resize(size);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    view->resize(sizes.last() - QSize(40, 0));
    const QPointF middle = view->scene()->sceneRect().center();
    // Within a few pixels of the screen: the scroll bars move in whole pixels.
    const double pixel = 1.0 / view->transform().m11();
    QVERIFY2(QLineF(centreShown(view), middle).length() <= 3 * pixel,
             qPrintable(QStringLiteral("shows (%1, %2), the work area's centre is (%3, %4)")
                            .arg(centreShown(view).x()).arg(centreShown(view).y()).arg(middle.x()).arg(middle.y())));
    delete view;
}

void TestDrawView::operatorsScrollSurvivesAResize()
{
    Gravcore core;
    QGraphicsView *view = core.CreateGraphicsView();
    view->resize(1000, 600);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QScrollBar *bar = view->horizontalScrollBar();
    bar->setValue(bar->value() - 200);
    const QPointF moved = centreShown(view);
    view->resize(1000, 500);
    // The view's own resize rule (keeping its right edge) applies, not the centring.
    QVERIFY(QLineF(centreShown(view), view->scene()->sceneRect().center()).length()
            > QLineF(moved, view->scene()->sceneRect().center()).length() / 2);
    static_cast<DrawView *>(view)->Original();
    QVERIFY(QLineF(centreShown(view), view->scene()->sceneRect().center()).length() <= 3 / view->transform().m11());
    delete view;
}

// A press on the canvas of many items is looked up by the boxes of every item (read on the pool)
// and handled without Qt's pass over every item: the lookup finds what Qt's hit test finds, in its
// order, and says "nothing" only where that meets nothing, also right after a move, a delete and its
// undo. Whatever the press meets (shapes over others, a group, a handle), it ends as it ends through
// Qt's own press handling: the same selection, mouse grabber, focus, gesture and places, at the
// press, along a drag and after the release.
void TestDrawView::pressMeetsWhatQtsHitTestMeets_data()
{
    QTest::addColumn<Press>("press");
    QTest::newRow("empty spot") << Press::EmptySpot;
    QTest::newRow("on a shape") << Press::OnShape;
    QTest::newRow("on a handle of the selected shape") << Press::OnHandle;
    QTest::newRow("on a group member") << Press::OnGroupMember;
    QTest::newRow("Ctrl on an empty spot") << Press::CtrlOnEmpty;
    QTest::newRow("Ctrl on a shape") << Press::CtrlOnShape;
    QTest::newRow("on a hidden shape") << Press::OnHidden;
    QTest::newRow("on a shape that cannot be selected") << Press::OnUnselectable;
    QTest::newRow("where a shape was just moved to") << Press::WhereOneWasMoved;
    QTest::newRow("where a shape was just deleted") << Press::WhereOneWasDeleted;
    QTest::newRow("where a delete was just undone") << Press::WhereADeleteWasUndone;
    QTest::newRow("empty spot, zoomed out") << Press::ZoomedOutEmpty;
    QTest::newRow("on a shape over another") << Press::OverAnother;
    QTest::newRow("on a shape under a raised one") << Press::OverAnotherRaised;
    QTest::newRow("on a shape, dragged") << Press::DragAShape;
    QTest::newRow("on the selected shape, dragged") << Press::DragTheSelected;
    QTest::newRow("Ctrl on a shape, dragged") << Press::CtrlDragAShape;
    QTest::newRow("on the group's edge") << Press::OnTheGroupsEdge;
}

void TestDrawView::pressMeetsWhatQtsHitTestMeets()
{
    QFETCH(Press, press);
    const qsizetype from = DrawScene::pressQueryFrom;
    const auto restore = qScopeGuard([from] { DrawScene::pressQueryFrom = from; });
    QStringList outcomes;
    for (const qsizetype queryFrom : {qsizetype(0), std::numeric_limits<qsizetype>::max()}) {
        DrawScene::pressQueryFrom = queryFrom;
        Canvas canvas;
        QVERIFY(QTest::qWaitForWindowExposed(canvas.view));
        const QPointF c = canvas.scene->sceneRect().center();
        QPointF target = c + QPointF(-480, 200); // between the row and the group
        Qt::KeyboardModifiers keys = Qt::NoModifier;
        QPoint drag;
        QGraphicsItem *first = canvas.squares.at(0);
        canvas.core.selectObjects({canvas.squares.at(1)}, false); // something to keep or clear
        switch (press) {
        case Press::EmptySpot: break;
        case Press::OnShape: target = first->scenePos() + QPointF(20, 10); break;
        case Press::OnHandle:
            canvas.scene->clearSelection();
            canvas.core.selectObjects({first}, false);
            target = first->sceneBoundingRect().bottomRight();
            break;
        case Press::OnGroupMember: target = c + QPointF(-200, 400); break;
        case Press::CtrlOnEmpty: keys = Qt::ControlModifier; break;
        case Press::CtrlOnShape:
            keys = Qt::ControlModifier;
            target = first->scenePos();
            break;
        case Press::OnHidden: target = canvas.squares.at(6)->scenePos(); break;
        case Press::OnUnselectable: target = canvas.squares.at(7)->scenePos(); break;
        case Press::WhereOneWasMoved:
            canvas.squares.at(5)->setPos(target);
            break;
        case Press::WhereOneWasDeleted:
        case Press::WhereADeleteWasUndone:
            target = canvas.squares.at(4)->scenePos();
            canvas.scene->clearSelection();
            canvas.core.selectObjects({canvas.squares.at(4)}, false);
            canvas.core.sceneItemDel();
            if (press == Press::WhereADeleteWasUndone)
                canvas.stack.undo();
            canvas.scene->clearSelection();
            canvas.core.selectObjects({canvas.squares.at(1)}, false);
            break;
        case Press::ZoomedOutEmpty:
            canvas.view->scale(0.05, 0.05);
            target = c + QPointF(2500, 2500);
            break;
        case Press::OverAnother:
        case Press::OverAnotherRaised:
            // Square 3 half over square 2, added later: on top unless 2 is raised.
            canvas.squares.at(3)->setPos(canvas.squares.at(2)->scenePos() + QPointF(50, 50));
            if (press == Press::OverAnotherRaised)
                canvas.squares.at(2)->setZValue(1);
            target = canvas.squares.at(2)->scenePos() + QPointF(25, 25);
            break;
        case Press::DragAShape:
            target = first->scenePos() + QPointF(10, 10);
            drag = QPoint(40, 25);
            break;
        case Press::CtrlDragAShape:
            keys = Qt::ControlModifier;
            target = first->scenePos() + QPointF(-5, 15);
            drag = QPoint(35, -20);
            break;
        case Press::DragTheSelected:
            target = canvas.squares.at(1)->scenePos() + QPointF(-10, 5);
            drag = QPoint(-30, 45);
            break;
        case Press::OnTheGroupsEdge: target = canvas.group->sceneBoundingRect().topLeft() + QPointF(2, 2); break;
        }
        if (press != Press::ZoomedOutEmpty) {
            // Near enough for a square to be larger than its handles.
            canvas.view->scale(3, 3);
            canvas.view->centerOn(c);
        }
        const QPoint pixel = canvas.at(target);
        QVERIFY(canvas.view->viewport()->rect().contains(pixel));
        // The lookup's "nothing" holds where Qt's hit test meets nothing around the pixel.
        QGraphicsSceneMouseEvent probe(QEvent::GraphicsSceneMousePress);
        probe.setWidget(canvas.view->viewport());
        probe.setScreenPos(canvas.view->viewport()->mapToGlobal(pixel));
        probe.setScenePos(canvas.view->mapToScene(pixel));
        const QRectF area = CanvasHitTest::pressArea(&probe);
        const bool nothing = CanvasHitTest::nothingIn(canvas.scene, area);
        const QList<QGraphicsItem *> met = canvas.underPixel(pixel);
        if (nothing)
            QVERIFY2(met.isEmpty(), qPrintable(canvas.name(met.value(0))));
        const bool empty = press == Press::EmptySpot || press == Press::CtrlOnEmpty || press == Press::OnHidden
                           || press == Press::WhereOneWasDeleted || press == Press::ZoomedOutEmpty;
        QCOMPARE(met.isEmpty(), empty);
        QCOMPARE(nothing, empty); // the lookup answers those itself
        // Elsewhere it finds what Qt's hit test finds, in its order, among the few boxes it met.
        QList<QGraphicsItem *> found;
        QVERIFY(CanvasHitTest::itemsAt(canvas.scene, &probe, found));
        QCOMPARE(found, met);
        outcomes << canvas.press(pixel, keys, drag);
        DrawTool::c_drawShape = DrawShape::select;
    }
    QCOMPARE(outcomes.first(), outcomes.last());
}

// Hovering reaches Qt's pass over every item only near a handle of the selection: a handle of
// the selected shape the pointer comes onto lights up, and goes white again once the pointer has
// left it, also when it leaves in one jump to an empty spot or across the shape. (A group's handles
// do not light: Qt hands its children's hovering to the group.)
void TestDrawView::hoveredHandleLightsAndGoesOutAgain_data()
{
    QTest::addColumn<bool>("acrossTheShape"); // leaves over the shape, else to an empty spot
    QTest::newRow("then an empty spot") << false;
    QTest::newRow("then across the shape") << true;
}

void TestDrawView::hoveredHandleLightsAndGoesOutAgain()
{
    QFETCH(bool, acrossTheShape);
    Canvas canvas;
    QVERIFY(QTest::qWaitForWindowExposed(canvas.view));
    canvas.view->scale(3, 3);
    canvas.view->centerOn(canvas.scene->sceneRect().center());
    auto *shape = static_cast<GraphicsItem *>(canvas.squares.at(1));
    canvas.core.selectObjects({shape}, false);
    SizeHandleRect *corner = nullptr;
    for (SizeHandleRect *h : shape->handles()) {
        if (h->dir() == 5 && h->isVisible())
            corner = h;
    }
    QVERIFY(corner);
    QCOMPARE(corner->fillColor(), QColor(Qt::white));
    const QPoint on = canvas.at(corner->sceneBoundingRect().center());
    const QPoint off = acrossTheShape ? canvas.at(shape->sceneBoundingRect().center())
                                      : canvas.at(canvas.scene->sceneRect().center() + QPointF(-480, 200));
    QTest::mouseMove(canvas.view->viewport(), off + QPoint(3, 3));
    QTest::mouseMove(canvas.view->viewport(), on);
    QVERIFY(corner->fillColor() != QColor(Qt::white));
    QTest::mouseMove(canvas.view->viewport(), off);
    QCOMPARE(corner->fillColor(), QColor(Qt::white));
}

// Each time the pointer rests on the canvas, Qt looks for an item with a tooltip under it by a pass
// over every item; a canvas none of whose items has one answers without it. Either way the
// tooltip shown, and whether the view took the event, are those of Qt's own search.
void TestDrawView::restingPointerShowsTheTooltipQtShows_data()
{
    QTest::addColumn<int>("tipped"); // the square given a tooltip, -1 for none
    QTest::addColumn<int>("under"); // the square the pointer rests on, -1 for an empty spot
    QTest::newRow("no tooltip, on a shape") << -1 << 0;
    QTest::newRow("no tooltip, on an empty spot") << -1 << -1;
    QTest::newRow("the shape under the pointer has one") << 2 << 2;
    QTest::newRow("another shape has one") << 3 << 2;
}

void TestDrawView::restingPointerShowsTheTooltipQtShows()
{
    QFETCH(int, tipped);
    QFETCH(int, under);
    const qsizetype from = DrawScene::pressQueryFrom;
    const auto restore = qScopeGuard([from] {
        DrawScene::pressQueryFrom = from;
        QToolTip::hideText();
    });
    QStringList outcomes;
    for (const qsizetype queryFrom : {qsizetype(0), std::numeric_limits<qsizetype>::max()}) {
        DrawScene::pressQueryFrom = queryFrom;
        Canvas canvas;
        QVERIFY(QTest::qWaitForWindowExposed(canvas.view));
        canvas.view->scale(3, 3);
        canvas.view->centerOn(canvas.scene->sceneRect().center());
        if (tipped >= 0)
            canvas.squares.at(tipped)->setToolTip(QStringLiteral("square %1").arg(tipped));
        const QPointF at = under >= 0 ? canvas.squares.at(under)->scenePos()
                                      : canvas.scene->sceneRect().center() + QPointF(-480, 200);
        const QPoint pixel = canvas.at(at);
        QCOMPARE(CanvasHitTest::anyToolTip(canvas.scene), tipped >= 0); // none: answered without Qt's pass
        QToolTip::showText(canvas.view->viewport()->mapToGlobal(QPoint(5, 5)), QStringLiteral("shown before"),
                           canvas.view->viewport());
        QHelpEvent rest(QEvent::ToolTip, pixel, canvas.view->viewport()->mapToGlobal(pixel));
        QApplication::sendEvent(canvas.view->viewport(), &rest);
        outcomes << QStringLiteral("shown \"%1\" taken %2").arg(QToolTip::isVisible() ? QToolTip::text() : QString())
                        .arg(rest.isAccepted());
        QToolTip::hideText();
    }
    QCOMPARE(outcomes.first(), outcomes.last());
    QCOMPARE(outcomes.first().contains(QLatin1String("square")), tipped >= 0 && tipped == under);
}

VARNEX_TEST_MAIN(TestDrawView)
#include "tst_drawview.moc"
