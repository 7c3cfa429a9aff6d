/*
 * Sends synthetic mouse events to a DrawScene and checks what the drawing tools leave behind:
 * shapes in the scene, signals, undo steps and the shared tool state. Before each test init()
 * builds a new scene and undo stack and turns the scene's signals into commands, so m_added tells
 * what was reported and m_stack how many steps it made. DrawTool::c_drawShape decides which tool
 * gets a gesture, so it has to be set before the press. The tools, selectMode and nDragHandle
 * outlive a scene, so init() resets the shared values, tests put tool settings back, and cleanup()
 * ends unfinished drawing before the scene goes.
 */
#include "TestEnvironment.h"

#include "draw3DObj/Graphics3DShape.h"

#include "drawLineObj/GraphicsLineItem.h"
#include "drawdelayobj/GraphicsDelayShape.h"
#include "drawobj/GraphicsShapeRectItem.h"
#include "drawscene/DrawScene.h"
#include "drawtool/DelayTool.h"
#include "drawtool/DrawTool.h"
#include "drawtool/PolygonTool.h"
#include "drawtool/SelectTool.h"
#include "vector/GraphicsPLTShape.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

// Lets DrawShape be the type of a test data column, as rubberFrameBecomesPathShape_data() uses it.
Q_DECLARE_METATYPE(DrawShape)

namespace {

// Stand-ins for the editing module's commands: enough to count one undo step per gesture and to
// undo it. Resizes of one gesture merge, as the facade's resize command does.
class AddCommand : public QUndoCommand
{
public:
    AddCommand(QGraphicsScene *scene, QGraphicsItem *item) : m_scene(scene), m_item(item) {}
    ~AddCommand() override
    {
        // An item in the scene belongs to the scene, and an undone one belongs to this command.
        // Asking the item for its scene requires it to be alive still, so the stack has to be
        // deleted before the scene.
        if (!m_item->scene())
            delete m_item;
    }
    void redo() override
    {
        // QUndoStack::push() calls redo() at once. An item that is already in the scene is left
        // alone then, and only a redo after an undo adds it again.
        if (!m_item->scene())
            m_scene->addItem(m_item);
    }
    void undo() override { m_scene->removeItem(m_item); }

private:
    QGraphicsScene *m_scene;
    QGraphicsItem *m_item;
};

// Records a move that the drag has already carried out. The item may be null, as in a drag of
// several shapes, and then the command counts as a step but moves nothing.
class MoveCommand : public QUndoCommand
{
public:
    MoveCommand(QGraphicsItem *item, const QPointF &delta) : m_item(item), m_delta(delta) {}
    void redo() override
    {
        // The redo() that push() runs is skipped, because the shape is already at its new place.
        // Without m_done a drag by (100, 50) would end at (200, 100) from the start, and one undo
        // would not bring it back.
        if (m_done && m_item)
            m_item->moveBy(m_delta.x(), m_delta.y());
        m_done = true;
    }
    void undo() override
    {
        if (m_item)
            m_item->moveBy(-m_delta.x(), -m_delta.y());
    }
    QGraphicsItem *m_item;
    QPointF m_delta;
    bool m_done = false;
};

// Holds the factors of one resize gesture. Only the number of steps matters to the tests, so
// undo() and redo() leave the item as it is.
class ResizeCommand : public QUndoCommand
{
public:
    ResizeCommand(QGraphicsItem *item, int handle, const QPointF &scale, int gesture)
        : m_item(item), m_handle(handle), m_scale(scale), m_gesture(gesture) {}
    // QUndoStack offers two commands for merging only if their ids are equal and not -1. The other
    // commands here keep the default -1, which is also why the static_cast in mergeWith() meets
    // nothing but a ResizeCommand.
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        auto *o = static_cast<const ResizeCommand *>(other);
        // The gesture number keeps two separate drags of the same handle apart. Without it they
        // would collapse into one undo step.
        if (o->m_item != m_item || o->m_handle != m_handle || o->m_gesture != m_gesture)
            return false;
        // The newer factors replace the older ones and are not multiplied with them, since each
        // report is measured from the size at the start of the gesture. Reports of 1.25 and then
        // 1.5 merge to 1.5.
        m_scale = o->m_scale;
        return true;
    }
    void redo() override {}
    void undo() override {}
    QGraphicsItem *m_item;
    int m_handle;
    QPointF m_scale;
    int m_gesture;
};

class RotateCommand : public QUndoCommand
{
public:
    RotateCommand(QGraphicsItem *item, double angle) : m_item(item), m_angle(angle) {}
    void redo() override {}
    void undo() override {}
    QGraphicsItem *m_item;
    double m_angle;
};

// Collects the items whose type() is GraphicsItem::Type, which includes the preview of an
// unfinished polygon. Items of other types are left out, so a test can compare the result with the
// exact shapes it expects.
QList<QGraphicsItem *> shapesIn(const QGraphicsScene &scene)
{
    QList<QGraphicsItem *> shapes;
    for (QGraphicsItem *item : scene.items()) {
        if (item->type() == GraphicsItem::Type)
            shapes.append(item);
    }
    return shapes;
}

// Finds a handle by its dir() number and gives its centre in scene coordinates, ready to be used
// as a press position. In these tests 4 is the right edge, 5 the bottom right corner, 6 the bottom
// edge and 8 the rotation handle. The item must be a GraphicsItem, because the cast is not
// checked.
QPointF handleScenePos(QGraphicsItem *item, int dir)
{
    auto *shape = dynamic_cast<GraphicsItem *>(item);
    for (SizeHandleRect *h : shape->handles()) {
        if (h->dir() == dir)
            return h->mapToScene(h->boundingRect().center());
    }
    // NaN marks a handle that was not found. A real position such as (0, 0) could be mistaken for
    // a handle.
    return QPointF(qQNaN(), qQNaN());
}

} // namespace

class TestDrawTools : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void registryFindsOneToolPerKind();
    void polylinePointsFollowGrid_data();
    void polylinePointsFollowGrid();
    void lineReleaseFinishesLineItem();
    void endDrawDropsPolylineButKeepsPolygon();
    void presetPolygonIsMadeAtEveryPress();
    void rubberFrameBecomesPathShape_data();
    void rubberFrameBecomesPathShape();
    void clickWithRectToolLeavesNothing();
    void dragMovesOneShapeInOneStep();
    void dragOfSeveralShapesReportsOffsetOnly();
    void edgeHandleResizeReachesUndo_data();
    void edgeHandleResizeReachesUndo();
    void rotationHandleReportsAngle();
    void controlPointFollowsPointer_data();
    void controlPointFollowsPointer();
    void emptyClickSelectsNothingAndScrollModeSticks();
    void rightPressOnlyRecordsPosition();
    void mirrorTwiceRestoresTransform();
    void delayIsPlacedOutsideWorkArea();
    void reliefToolWithoutDataPlacesEmptyShape();

private:
    // Delivers one event to the scene synchronously, so its effects can be checked on the next
    // line. A move with the default button is a drag, and a move with Qt::NoButton is hovering.
    void send(QEvent::Type type, const QPointF &pos, Qt::MouseButton button = Qt::LeftButton);
    void click(const QPointF &pos) { send(QEvent::GraphicsSceneMousePress, pos); send(QEvent::GraphicsSceneMouseRelease, pos); }
    // Hovers over the start first, as a real pointer would, then presses, moves in two steps and
    // releases. The halfway step makes a gesture deliver more than one move, which shows whether
    // it still ends as a single undo step.
    void drag(const QPointF &from, const QPointF &to)
    {
        send(QEvent::GraphicsSceneMouseMove, from, Qt::NoButton);
        send(QEvent::GraphicsSceneMousePress, from);
        send(QEvent::GraphicsSceneMouseMove, (from + to) / 2);
        send(QEvent::GraphicsSceneMouseMove, to);
        send(QEvent::GraphicsSceneMouseRelease, to);
    }
    // Draws a rectangle with the rect tool and returns the shape reported last, or null if nothing
    // has been reported. It leaves one more step on m_stack, so callers read the count afterwards.
    GraphicsPLTShape *drawRect(const QRectF &r);

    DrawScene *m_scene = nullptr;
    QUndoStack *m_stack = nullptr;
    // Items in the order itemAdded reported them. The list does not own them, and an item stays in
    // it after an undo.
    QList<QGraphicsItem *> m_added;
    // Goes up at each mouseRelease signal, so that ResizeCommand can tell one gesture from the
    // next.
    int m_gesture = 0;
};

void TestDrawTools::init()
{
    m_scene = new DrawScene;
    m_scene->setSceneRect(0, 0, 50000, 50000);
    m_stack = new QUndoStack;
    m_added.clear();
    // With m_stack as the context object, the connections below end when the stack is deleted.
    // Signals sent while the scene is being torn down then no longer reach the lambdas.
    connect(m_scene, &DrawScene::itemAdded, m_stack, [this](QGraphicsItem *item) {
        m_added.append(item);
        m_stack->push(new AddCommand(m_scene, item));
    });
    connect(m_scene, &DrawScene::itemMoved, m_stack,
            [this](QGraphicsItem *item, const QPointF &d) { m_stack->push(new MoveCommand(item, d)); });
    // itemResize is overloaded, so the signature has to be spelled out. The lambda reads m_gesture
    // when the signal arrives, which gives all reports up to the release the same number.
    connect(m_scene, qOverload<QGraphicsItem *, int, const QPointF &>(&DrawScene::itemResize), m_stack,
            [this](QGraphicsItem *item, int h, const QPointF &s) { m_stack->push(new ResizeCommand(item, h, s, m_gesture)); });
    connect(m_scene, &DrawScene::itemRotate, m_stack,
            [this](QGraphicsItem *item, double a) { m_stack->push(new RotateCommand(item, a)); });
    connect(m_scene, &DrawScene::mouseRelease, m_stack, [this] { ++m_gesture; });
    // These three are shared by all tests. A test that stopped halfway through a gesture would
    // otherwise hand its mode and handle to the next one.
    DrawTool::c_drawShape = DrawShape::select;
    selectMode = 0;
    nDragHandle = 0;
}

void TestDrawTools::cleanup()
{
    DrawTool::endDraw();
    // DrawTool::endDraw() leaves a polygon in progress alone, as
    // endDrawDropsPolylineButKeepsPolygon() checks. The registered tool lives on, so its preview
    // has to be ended here, before the scene that holds it is deleted.
    if (auto *polygon = static_cast<PolygonTool *>(DrawTool::findTool(DrawShape::polygon)))
        polygon->endDraw();
    delete m_stack; // commands own items that are out of the scene
    delete m_scene;
    m_scene = nullptr;
}

void TestDrawTools::send(QEvent::Type type, const QPointF &pos, Qt::MouseButton button)
{
    QGraphicsSceneMouseEvent event(type);
    // Qt reports no causing button for a move. The held button appears only in buttons(), which in
    // turn is empty once the button has been released.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    event.setScenePos(pos);
    event.setScreenPos(pos.toPoint());
    // c_down is the position recorded at the latest press, so moves and releases carry the start
    // of their own gesture. During a press it still holds the earlier value.
    event.setButtonDownScenePos(button, DrawTool::c_down);
    QCoreApplication::sendEvent(m_scene, &event);
}

GraphicsPLTShape *TestDrawTools::drawRect(const QRectF &r)
{
    DrawTool::c_drawShape = DrawShape::rect;
    send(QEvent::GraphicsSceneMousePress, r.topLeft());
    send(QEvent::GraphicsSceneMouseMove, r.bottomRight());
    send(QEvent::GraphicsSceneMouseRelease, r.bottomRight());
    // With an empty list the index is -1, and value() then returns null where operator[] would
    // assert.
    return dynamic_cast<GraphicsPLTShape *>(m_added.value(m_added.size() - 1));
}

void TestDrawTools::registryFindsOneToolPerKind()
{
    QCOMPARE(DrawTool::findTool(DrawShape::select), SelectTool::instance());
    // No tool is registered for these kinds, and findTool() has to answer null for them.
    for (int kind : {1, 17, 18})
        QVERIFY(!DrawTool::findTool(DrawShape(kind)));
    QSet<int> kinds;
    for (DrawTool *tool : std::as_const(DrawTool::c_tools)) {
        QVERIFY2(!kinds.contains(int(tool->shape())), "a kind is registered twice");
        kinds.insert(int(tool->shape()));
        // Looking a tool up by its own shape() must lead back to that same tool, so no registered
        // tool is hidden behind another.
        QCOMPARE(DrawTool::findTool(tool->shape()), tool);
    }
    for (DrawShape kind : {DrawShape::line, DrawShape::rect, DrawShape::rectRound, DrawShape::ellipse, DrawShape::bezier,
                           DrawShape::polygon, DrawShape::polyline, DrawShape::plt, DrawShape::delay})
        QVERIFY(kinds.contains(int(kind)));
}

void TestDrawTools::polylinePointsFollowGrid_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<double>("gridMm");
    QTest::addColumn<QList<QPointF>>("points");
    const QList<QPointF> raw{{12, 27}, {33, 41}, {58, 59}};
    // A gridMm of 0.2 is a step of 10 scene units, which is 50 units for each 1.0. So 12 goes to
    // 10, 27 to 30 and 58 to 60.
    QTest::newRow("grid of 10") << true << 0.2 << QList<QPointF>{{10, 30}, {30, 40}, {60, 60}};
    QTest::newRow("snapping off") << false << 0.2 << raw;
    // 0.008 times 50 is 0.4 units, which rounds to a step of 0. The points must then stay as they
    // were clicked, as with snapping off.
    QTest::newRow("grid of 0.4 rounds to none") << true << 0.008 << raw;
}

void TestDrawTools::polylinePointsFollowGrid()
{
    QFETCH(bool, snap);
    QFETCH(double, gridMm);
    QFETCH(QList<QPointF>, points);
    m_scene->setGridSize(QSizeF(gridMm, gridMm));
    auto *tool = static_cast<PolygonTool *>(DrawTool::findTool(DrawShape::polyline));
    tool->setSnapToGrid(snap);
    DrawTool::c_drawShape = DrawShape::polyline;

    click({12, 27});
    GraphicsPolygonItem *preview = tool->currentItem();
    QVERIFY(preview && preview->scene() == m_scene);
    QCOMPARE(preview->data(10000).toInt(), 10000);
    send(QEvent::GraphicsSceneMouseMove, {33, 41}, Qt::NoButton);
    click({33, 41});
    send(QEvent::GraphicsSceneMouseMove, {58, 59}, Qt::NoButton);
    const QList<QPointF> drawn = preview->points();
    // Two clicks give two fixed points, and the third follows the pointer. It snaps like the
    // others even before it is clicked.
    QCOMPARE(drawn.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(preview->mapToScene(drawn[i]), points[i]);

    // Qt sends press, release, double click, release for a double click.
    send(QEvent::GraphicsSceneMouseDoubleClick, {58, 59});
    send(QEvent::GraphicsSceneMouseRelease, {58, 59});
    // The tool is shared through the registry, so snapping is switched off again for the tests
    // that follow.
    tool->setSnapToGrid(false);

    QCOMPARE(m_added.size(), 1);
    auto *shape = dynamic_cast<GraphicsPLTShape *>(m_added.first());
    QVERIFY(shape);
    QCOMPARE(shape->kind(), int(DrawShape::polyline));
    QVERIFY(!shape->isSelected());
    QCOMPARE(DrawTool::c_drawShape, DrawShape::select);
    QVERIFY(!tool->currentItem());
    // Only the finished shape may remain. A preview left in the scene would show up here as a
    // second entry.
    QCOMPARE(shapesIn(*m_scene), QList<QGraphicsItem *>{shape});
    QCOMPARE(m_stack->count(), 1);
    // The finished shape covers the points drawn.
    const QRectF box = shape->mapRectToScene(shape->outlinePath().boundingRect());
    // On the grid of 10 the points span x from 10 to 60 and y from 30 to 60, so the shape must be
    // about 50 wide and 30 high with its bottom at 60.
    const QRectF want = QPolygonF(points).boundingRect();
    QVERIFY2(qAbs(box.left() - want.left()) < 1 && qAbs(box.bottom() - want.bottom()) < 1
                 && qAbs(box.width() - want.width()) < 1 && qAbs(box.height() - want.height()) < 1,
             qPrintable(QStringLiteral("box %1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
}

void TestDrawTools::lineReleaseFinishesLineItem()
{
    DrawTool::c_drawShape = DrawShape::line;
    send(QEvent::GraphicsSceneMousePress, {100, 100});
    send(QEvent::GraphicsSceneMouseMove, {300, 200});
    send(QEvent::GraphicsSceneMouseRelease, {300, 200});
    QCOMPARE(m_added.size(), 1);
    // A line stays a GraphicsLineItem, with its points still editable, while the polyline and the
    // rubber frame shapes end as a GraphicsPLTShape.
    auto *line = dynamic_cast<GraphicsLineItem *>(m_added.first());
    QVERIFY(line);
    QVERIFY(line->isSelected());
    QCOMPARE(line->data(10000).toInt(), 10000);
    QCOMPARE(line->kind(), int(DrawShape::line));
    const QList<QPointF> pts = line->points();
    QVERIFY(pts.size() >= 2);
    QCOMPARE(line->mapToScene(pts.first()), QPointF(100, 100));
    QCOMPARE(line->mapToScene(pts.last()), QPointF(300, 200));
    QCOMPARE(m_stack->count(), 1);
    QCOMPARE(DrawTool::c_drawShape, DrawShape::select);
}

void TestDrawTools::endDrawDropsPolylineButKeepsPolygon()
{
    auto *polyline = static_cast<PolygonTool *>(DrawTool::findTool(DrawShape::polyline));
    DrawTool::c_drawShape = DrawShape::polyline;
    click({100, 100});
    QVERIFY(polyline->currentItem());
    DrawTool::endDraw();
    QVERIFY(!polyline->currentItem());
    QVERIFY(shapesIn(*m_scene).isEmpty());

    auto *polygon = static_cast<PolygonTool *>(DrawTool::findTool(DrawShape::polygon));
    DrawTool::c_drawShape = DrawShape::polygon;
    click({100, 100});
    GraphicsPolygonItem *preview = polygon->currentItem();
    DrawTool::endDraw();
    QCOMPARE(polygon->currentItem(), preview);
    QCOMPARE(shapesIn(*m_scene).size(), 1);
    click({200, 100});
    QCOMPARE(polygon->currentItem(), preview);
    // After the two clicks there are two fixed points and the one that follows the pointer. That
    // shows endDraw() neither closed the polygon nor dropped its first point.
    QCOMPARE(preview->points().size(), 3);
    QVERIFY(m_added.isEmpty());
}

void TestDrawTools::presetPolygonIsMadeAtEveryPress()
{
    auto *tool = static_cast<PolygonTool *>(DrawTool::findTool(DrawShape::polygon));
    tool->setPresetPoints({{0, -100}, {87, 50}, {-87, 50}});
    for (int i = 0; i < 2; ++i) {
        // Each placed polygon switches the tool back to select, so polygon has to be chosen again
        // for the second press at (1500, 1000).
        DrawTool::c_drawShape = DrawShape::polygon;
        click({1000.0 + 500 * i, 1000});
    }
    // Preset points left in the shared tool would make a later polygon test place a whole shape at
    // its first click.
    tool->setPresetPoints({});
    QCOMPARE(m_added.size(), 2);
    QCOMPARE(m_stack->count(), 2);
    for (QGraphicsItem *item : std::as_const(m_added)) {
        auto *shape = dynamic_cast<GraphicsPLTShape *>(item);
        QVERIFY(shape);
        QCOMPARE(shape->kind(), int(DrawShape::polygon));
    }
    QCOMPARE(m_added[0]->pos(), QPointF(1000, 1000));
    QCOMPARE(shapesIn(*m_scene).size(), 2);
    QCOMPARE(DrawTool::c_drawShape, DrawShape::select);
}

void TestDrawTools::rubberFrameBecomesPathShape_data()
{
    QTest::addColumn<DrawShape>("kind");
    QTest::newRow("rect") << DrawShape::rect;
    QTest::newRow("rounded rect") << DrawShape::rectRound;
    QTest::newRow("ellipse") << DrawShape::ellipse;
}

void TestDrawTools::rubberFrameBecomesPathShape()
{
    QFETCH(DrawShape, kind);
    DrawTool::c_drawShape = kind;
    // The spy has to exist before the press, so that a resize reported while the frame grows would
    // be counted.
    QSignalSpy resized(m_scene, qOverload<QGraphicsItem *, int, const QPointF &>(&DrawScene::itemResize));
    send(QEvent::GraphicsSceneMousePress, {1000, 1000});
    send(QEvent::GraphicsSceneMouseMove, {1300, 1100});
    send(QEvent::GraphicsSceneMouseMove, {1500, 1300});
    send(QEvent::GraphicsSceneMouseRelease, {1500, 1300});

    QCOMPARE(m_added.size(), 1);
    auto *shape = dynamic_cast<GraphicsPLTShape *>(m_added.first());
    QVERIFY(shape);
    QCOMPARE(shape->kind(), int(kind));
    QVERIFY(shape->isSelected());
    // The rubber frame is gone and never reached the undo history.
    QCOMPARE(shapesIn(*m_scene), QList<QGraphicsItem *>{shape});
    QCOMPARE(resized.count(), 0);
    QCOMPARE(m_stack->count(), 1);
    QCOMPARE(DrawTool::c_drawShape, DrawShape::select);
    const QRectF box = shape->mapRectToScene(shape->outlinePath().boundingRect());
    // The drag covers 500 by 300, while the outline is expected at about 499 by 299. The tolerance
    // of 2 accepts either size.
    QVERIFY2(qAbs(box.right() - 1500) < 2 && qAbs(box.bottom() - 1300) < 2 && qAbs(box.width() - 499) < 2
                 && qAbs(box.height() - 299) < 2,
             qPrintable(QStringLiteral("box %1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    // A newly built rounded rectangle supplies the expected rounding, so the test need not repeat
    // the default value.
    if (kind == DrawShape::rectRound)
        QCOMPARE(shape->property("round"), GraphicsShapeRectItem(QRect(1, 1, 1, 1), true).property("round"));
}

void TestDrawTools::clickWithRectToolLeavesNothing()
{
    DrawTool::c_drawShape = DrawShape::rect;
    // Each ignoreMessage() call covers one message, and the test fails if it does not come. The
    // two calls therefore also require the text to be logged twice.
    QTest::ignoreMessage(QtDebugMsg, "RectTool removeItem:");
    QTest::ignoreMessage(QtDebugMsg, "RectTool removeItem:");
    click({1000, 1000});
    QVERIFY(m_added.isEmpty());
    QVERIFY(shapesIn(*m_scene).isEmpty());
    QCOMPARE(m_stack->count(), 0);
    QCOMPARE(DrawTool::c_drawShape, DrawShape::select);
}

void TestDrawTools::dragMovesOneShapeInOneStep()
{
    GraphicsPLTShape *shape = drawRect({1000, 1000, 400, 300});
    QVERIFY(shape);
    const int before = m_stack->count();
    const QPointF start = shape->pos();
    QSignalSpy moved(m_scene, &DrawScene::itemMoved);
    DrawTool::c_drawShape = DrawShape::select;
    // The shape's own origin is used as the grip, because a press there lands on the shape and not
    // on one of its handles.
    drag(shape->mapToScene(QPointF(0, 0)), shape->mapToScene(QPointF(0, 0)) + QPointF(100, 50));
    QCOMPARE(shape->pos(), start + QPointF(100, 50));
    // The drag makes two moves but is reported once, with the whole offset and not the last step
    // of (50, 25).
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().at(1).toPointF(), QPointF(100, 50));
    QCOMPARE(m_stack->count(), before + 1);
    m_stack->undo();
    QCOMPARE(shape->pos(), start);
    QCOMPARE(selectMode, 0);
}

void TestDrawTools::dragOfSeveralShapesReportsOffsetOnly()
{
    GraphicsPLTShape *a = drawRect({1000, 1000, 400, 300});
    GraphicsPLTShape *b = drawRect({2000, 1000, 400, 300});
    a->setSelected(true);
    b->setSelected(true);
    const QPointF pa = a->pos(), pb = b->pos();
    QSignalSpy moved(m_scene, &DrawScene::itemMoved);
    DrawTool::c_drawShape = DrawShape::select;
    // Ctrl keeps the selection when the press reaches the scene's own handling.
    const QPointF from = a->mapToScene(QPointF(0, 0));
    send(QEvent::GraphicsSceneMouseMove, from, Qt::NoButton);
    // Built by hand because send() has no parameter for keyboard modifiers.
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    press.setModifiers(Qt::ControlModifier);
    press.setScenePos(from);
    QCoreApplication::sendEvent(m_scene, &press);
    QCOMPARE(m_scene->selectedItems().size(), 2);
    send(QEvent::GraphicsSceneMouseMove, from + QPointF(70, 30));
    // While several shapes are dragged the tool leaves them in place. The only result is the
    // offset, reported at the release with a null item in place of one shape.
    QCOMPARE(a->pos(), pa);
    QCOMPARE(b->pos(), pb);
    send(QEvent::GraphicsSceneMouseRelease, from + QPointF(70, 30));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().at(0).value<QGraphicsItem *>(), nullptr);
    QCOMPARE(moved.first().at(1).toPointF(), QPointF(70, 30));
}

void TestDrawTools::edgeHandleResizeReachesUndo_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("offset");
    QTest::newRow("right edge") << 4 << QPointF(200, 0);
    QTest::newRow("bottom edge") << 6 << QPointF(0, 150);
    QTest::newRow("corner") << 5 << QPointF(200, 150);
}

void TestDrawTools::edgeHandleResizeReachesUndo()
{
    QFETCH(int, handle);
    QFETCH(QPointF, offset);
    GraphicsPLTShape *shape = drawRect({1000, 1000, 400, 300});
    // The edge rows expect one axis to keep its size, so width and height must be free to change
    // separately.
    shape->setLockWH(false);
    const int before = m_stack->count();
    const QRectF old = shape->mapRectToScene(shape->outlinePath().boundingRect());
    QSignalSpy resized(m_scene, qOverload<QGraphicsItem *, int, const QPointF &>(&DrawScene::itemResize));
    DrawTool::c_drawShape = DrawShape::select;
    const QPointF at = handleScenePos(shape, handle);
    drag(at, at + offset);

    // Each move of the drag may send its own report, so the number of signals is open. The stack
    // must still grow by exactly one, which relies on ResizeCommand merging them.
    QVERIFY(resized.count() >= 1);
    QCOMPARE(resized.last().at(1).toInt(), handle);
    QCOMPARE(m_stack->count(), before + 1);
    QVERIFY(!shape->isResizing());
    // The reported factors are the ones the outline was scaled by; the untouched axis keeps its size.
    const QPointF factors = resized.last().at(2).toPointF();
    const QRectF now = shape->mapRectToScene(shape->outlinePath().boundingRect());
    // A row that does not move along an axis expects exactly 1.0 there, whatever factor was
    // reported for it.
    const double wantSx = offset.x() != 0 ? factors.x() : 1.0;
    const double wantSy = offset.y() != 0 ? factors.y() : 1.0;
    // Pulling the right edge of a shape about 400 wide by 200 gives a factor near 1.5. The limit
    // of 1.2 rules out a drag that missed the handle and changed nothing.
    QVERIFY(wantSx > 1.2 || wantSy > 1.2);
    QVERIFY2(qAbs(now.width() / old.width() - wantSx) < 0.01 && qAbs(now.height() / old.height() - wantSy) < 0.01,
             qPrintable(QStringLiteral("%1x%2 from %3x%4, factors %5,%6").arg(now.width()).arg(now.height())
                            .arg(old.width()).arg(old.height()).arg(factors.x()).arg(factors.y())));
    // The scaling runs about the opposite handle, which sits a margin outside the outline.
    QVERIFY(qAbs(now.left() - old.left()) < 10 && qAbs(now.top() - old.top()) < 10);
}

void TestDrawTools::rotationHandleReportsAngle()
{
    GraphicsPLTShape *shape = drawRect({1000, 1000, 400, 300});
    const int before = m_stack->count();
    QSignalSpy rotated(m_scene, &DrawScene::itemRotate);
    DrawTool::c_drawShape = DrawShape::select;
    const QPointF centre = shape->mapToScene(shape->outlinePath().boundingRect().center());
    const QPointF at = handleScenePos(shape, 8);
    QVERIFY(!qIsNaN(at.x()));
    // Keeping the handle's own distance from the centre makes the drag a pure turn, ending
    // straight below the centre.
    const double r = QLineF(centre, at).length();
    drag(at, centre + QPointF(0, r)); // a quarter turn clockwise on screen
    QCOMPARE(rotated.count(), 1);
    // The angle is in degrees and positive for a clockwise turn.
    QVERIFY2(qAbs(rotated.first().at(1).toDouble() - 90) < 1, qPrintable(QString::number(rotated.first().at(1).toDouble())));
    QCOMPARE(m_stack->count(), before + 1);
}

void TestDrawTools::controlPointFollowsPointer_data()
{
    QTest::addColumn<bool>("hoverFirst");
    QTest::newRow("pointer rested on the point") << true;
    QTest::newRow("press straight on the point") << false;
}

void TestDrawTools::controlPointFollowsPointer()
{
    QFETCH(bool, hoverFirst);
    DrawTool::c_drawShape = DrawShape::line;
    send(QEvent::GraphicsSceneMousePress, {1000, 1000});
    send(QEvent::GraphicsSceneMouseMove, {1400, 1000});
    send(QEvent::GraphicsSceneMouseRelease, {1400, 1000});
    auto *line = dynamic_cast<GraphicsLineItem *>(m_added.value(0));
    QVERIFY(line && line->isSelected());
    const QPointF pos = line->pos();
    DrawTool::c_drawShape = DrawShape::select;
    const QPointF at = line->mapToScene(line->points().last());
    if (hoverFirst)
        send(QEvent::GraphicsSceneMouseMove, at, Qt::NoButton);
    send(QEvent::GraphicsSceneMousePress, at);
    // Mode 5 is the dragging of a control point. Its handle number starts at 10, clear of the
    // numbers 4 to 8 that the size and rotation handles use here. Both have to be set by the press
    // alone in the row without hovering.
    QCOMPARE(selectMode, 5);
    QVERIFY(nDragHandle >= 10);
    send(QEvent::GraphicsSceneMouseMove, {1400, 1300});
    send(QEvent::GraphicsSceneMouseRelease, {1400, 1300});
    // Both ends are compared in scene coordinates, so the check holds even if the edit shifts the
    // item's own position. The end that was not dragged must stay at (1000, 1000).
    QCOMPARE(line->mapToScene(line->points().first()), QPointF(1000, 1000));
    QCOMPARE(line->mapToScene(line->points().last()), QPointF(1400, 1300));
    Q_UNUSED(pos);
    QCOMPARE(selectMode, 0);
}

void TestDrawTools::emptyClickSelectsNothingAndScrollModeSticks()
{
    QGraphicsView view(m_scene);
    m_scene->setView(&view);
    QSignalSpy moved(m_scene, &DrawScene::itemMoved);
    DrawTool::c_drawShape = DrawShape::select;
    send(QEvent::GraphicsSceneMousePress, {5000, 5000});
    QCOMPARE(selectMode, 1);
    // A press on an empty spot turns on Qt's rubber band selection, and the release has to turn it
    // off again.
    QCOMPARE(view.dragMode(), QGraphicsView::RubberBandDrag);
    send(QEvent::GraphicsSceneMouseRelease, {5000, 5000});
    QCOMPARE(view.dragMode(), QGraphicsView::NoDrag);
    QVERIFY(m_scene->selectedItems().isEmpty());
    QCOMPARE(moved.count(), 0);
    QCOMPARE(selectMode, 0);

    // With this property set the view keeps its hand scrolling after the release, where it went
    // back to NoDrag above.
    view.setProperty("DragMode", QStringLiteral("Scroll"));
    click({5000, 5000});
    QCOMPARE(view.dragMode(), QGraphicsView::ScrollHandDrag);
    // The view is a local variable and is destroyed before cleanup() deletes the scene, so the
    // scene must let go of it first.
    m_scene->setView(nullptr);
}

void TestDrawTools::rightPressOnlyRecordsPosition()
{
    GraphicsPLTShape *shape = drawRect({1000, 1000, 400, 300});
    DrawTool::c_drawShape = DrawShape::select;
    selectMode = 0;
    nDragHandle = 0;
    send(QEvent::GraphicsSceneMousePress, {7, 9}, Qt::RightButton);
    QCOMPARE(DrawTool::c_down, QPointF(7, 9));
    QCOMPARE(DrawTool::c_last, QPointF(7, 9));
    QCOMPARE(selectMode, 0);
    // The right press is on an empty spot, where a left click clears the selection. Here the drawn
    // shape has to stay selected.
    QVERIFY(shape->isSelected());

    // A right press with an idle polygon tool creates nothing; its release returns to select.
    DrawTool::c_drawShape = DrawShape::polygon;
    send(QEvent::GraphicsSceneMousePress, {7, 9}, Qt::RightButton);
    send(QEvent::GraphicsSceneMouseRelease, {7, 9}, Qt::RightButton);
    QCOMPARE(DrawTool::c_drawShape, DrawShape::select);
    // The single entry is the rectangle drawn at the start.
    QCOMPARE(m_added.size(), 1);
}

void TestDrawTools::mirrorTwiceRestoresTransform()
{
    GraphicsPLTShape *shape = drawRect({1000, 1000, 400, 300});
    const QTransform before = shape->transform();
    DrawTool::transform(shape, transMirrorH, 0);
    // Without this check a mirror that did nothing would pass the comparison below.
    QVERIFY(shape->transform() != before);
    DrawTool::transform(shape, transMirrorH, 0);
    // Mirroring is done in floating point, so the matrices are compared with a tolerance.
    QVERIFY(qFuzzyCompare(shape->transform(), before));
    DrawTool::transform(shape, transMirrorV, 0);
    DrawTool::transform(shape, transMirrorV, 0);
    QVERIFY(qFuzzyCompare(shape->transform(), before));
}

void TestDrawTools::delayIsPlacedOutsideWorkArea()
{
    auto *tool = static_cast<DelayTool *>(DrawTool::findTool(DrawShape::delay));
    tool->setDelayTime(250);
    tool->setType(0);
    DrawTool::c_drawShape = DrawShape::delay;
    click({100, 100});
    QCOMPARE(m_added.size(), 1);
    auto *delay = dynamic_cast<GraphicsDelayShape *>(m_added.first());
    QVERIFY(delay);
    // The click at (100, 100) does not decide the position. The delay goes far outside the scene
    // rectangle of 0 to 50000, yet it is still added, selected and undoable like a drawn shape.
    QCOMPARE(delay->pos(), QPointF(-100000, -100000));
    QVERIFY(delay->isSelected());
    QCOMPARE(m_stack->count(), 1);
    QCOMPARE(DrawTool::c_drawShape, DrawShape::select);
}

void TestDrawTools::reliefToolWithoutDataPlacesEmptyShape()
{
    QVERIFY(DrawTool::findTool(DrawShape::cimg));
    DrawTool::c_drawShape = DrawShape::model3D;
    click({300, 400});
    QCOMPARE(m_added.size(), 1);
    auto *relief = dynamic_cast<Graphics3DShape *>(m_added.first());
    QVERIFY(relief);
    // The shape reports its kind and takes the click position even though it has no contours.
    QCOMPARE(relief->kind(), 19);
    QCOMPARE(relief->pos(), QPointF(300, 400));
    QVERIFY(relief->done_contours().isEmpty());
    QCOMPARE(DrawTool::c_drawShape, DrawShape::select);
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below
// for its slots to be found.
VARNEX_TEST_MAIN(TestDrawTools)
#include "tst_drawtools.moc"
