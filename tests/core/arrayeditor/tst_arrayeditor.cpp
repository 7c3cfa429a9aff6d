/*
 * Runs the array editor offered by Gravcore against one triangle shape and checks what it shows,
 * reports and leaves untouched. Calls on the core change either the editor's grid of copies, a
 * preview, or, through setItemArrayParam, the shape itself as one undo step. The central test
 * builds the same grid on both roads and compares the centres of the copies without regard to
 * order. The others cover mouse selection, the lifetime of the editor view and refused input. Each
 * test gets a fresh core, undo stack, scene and shape from init, and cleanup takes them down
 * again.
 */
#include "TestEnvironment.h"

#include "Gravcore.h"
#include "drawscene/DrawScene.h"
#include "vector/GraphicsPLTShape.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>

namespace {
// The path is closed by repeating (0, 0). Its box is 600 x 500, so one copy contributes the centre
// (300, 250) plus its shift.
QPainterPath triangle()
{
    QPainterPath p;
    p.addPolygon(QPolygonF({{0, 0}, {600, 100}, {200, 500}, {0, 0}}));
    return p;
}

// Box centres rounded to 1/1000, sorted: order-free comparison of two sets of copies.
QList<QPointF> sorted(QList<QPointF> points)
{
    // Rounding comes before the sort because the comparator tests x for exact inequality: noise in
    // the last digits would otherwise order the copies of one column differently in the two lists.
    for (QPointF &p : points)
        p = QPointF(qRound64(p.x() * 1000) / 1000.0, qRound64(p.y() * 1000) / 1000.0);
    // Copies in one column share x, so y has to break the tie.
    std::sort(points.begin(), points.end(),
              [](const QPointF &a, const QPointF &b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); });
    return points;
}

// Counts on one polygon per copy, which holds because the test outline is a single polygon. The
// centres are taken as the shape returns them, without mapping, so they must be in the same
// coordinates as the editor's scene.
QList<QPointF> shapeCopies(GraphicsBaseShape *shape)
{
    QList<QPointF> centres;
    for (const QPolygonF &p : shape->getListPolygon())
        centres.append(p.boundingRect().center());
    return sorted(centres);
}

// The outer list holds columns and the inner one the rows of a column; flattening them loses the
// cell, which is why the result is sorted.
QList<QPointF> previewCopies(const QList<QList<QGraphicsItem *>> &copies)
{
    QList<QPointF> centres;
    for (const QList<QGraphicsItem *> &column : copies) {
        for (QGraphicsItem *copy : column)
            centres.append(copy->sceneBoundingRect().center());
    }
    return sorted(centres);
}

// Delivers the event synchronously, so its effect is complete on return and the event may live on
// the stack. The buttons argument is the state after the event: the left button while dragging,
// none on release.
void sendMouse(QWidget *viewport, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}
} // namespace

class TestArrayEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void previewEqualsTheShapesCopies_data();
    void previewEqualsTheShapesCopies();
    void rubberBandReportsSelectedCells();
    void editorIsKeptPerShape();
    void editorGridEditsLeaveTheShapeAlone();
    void oversizedGridIsRefused();

private:
    Gravcore *m_core = nullptr;
    QUndoStack *m_stack = nullptr;
    DrawScene *m_scene = nullptr;
    GraphicsPLTShape *m_shape = nullptr;
};

// QtTest calls this before each test function and before each data row, so no grid, selection or
// undo command carries over.
void TestArrayEditor::init()
{
    m_core = new Gravcore;
    m_stack = new QUndoStack;
    m_core->setUndoStack(m_stack);
    // The cast is unchecked and relies on the core's view showing a DrawScene.
    m_scene = static_cast<DrawScene *>(m_core->CreateGraphicsView()->scene());
    m_shape = new GraphicsPLTShape(QString(), true, triangle());
    m_shape->setPos(20000, 20000);
    // The scene owns the shape from here on, so cleanup does not delete it.
    m_scene->addItem(m_shape);
}

void TestArrayEditor::cleanup()
{
    // The undo commands are destroyed first, while the core still exists.
    delete m_stack;
    delete m_core;
}

// Rows with offsets need at least two columns and two rows: with one column the cell (last, 0)
// would be (0, 0). The mode goes into the applied parameters but not to the editor, so a row with
// mode 1 expects the same set of copies as mode 0 would give.
void TestArrayEditor::previewEqualsTheShapesCopies_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("colMargin");
    QTest::addColumn<double>("rowMargin");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("offsets");
    QTest::newRow("3 x 2") << 3 << 2 << 20.0 << 15.0 << 0 << false;
    QTest::newRow("mode 1 with offsets") << 4 << 3 << 18.0 << 12.5 << 1 << true;
    QTest::newRow("negative spacing") << 2 << 2 << -20.0 << -10.0 << 0 << true;
    QTest::newRow("one column") << 1 << 5 << 10.0 << 8.0 << 0 << false;
}

void TestArrayEditor::previewEqualsTheShapesCopies()
{
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(double, colMargin);
    QFETCH(double, rowMargin);
    QFETCH(int, mode);
    QFETCH(bool, offsets);
    // The editor has to exist before its grid is changed by the setters below.
    QVERIFY(m_core->CreateItemArray(m_shape));
    m_core->setItemArrayCols(m_shape, cols);
    m_core->setItemArrayRows(m_shape, rows);
    m_core->setItemArrayColMagin(m_shape, colMargin);
    m_core->setItemArrayRowMagin(m_shape, rowMargin);
    s_arrayParam p;
    p.cols = cols;
    p.rows = rows;
    p.colMargin = colMargin;
    p.rowMargin = rowMargin;
    p.mode = mode;
    // Offsets are indexed by column, then row, with one entry per cell; zero leaves a cell on the
    // regular grid.
    p.xOffset = QList<QList<double>>(cols, QList<double>(rows, 0.0));
    p.yOffset = p.xOffset;
    // Fetched after the grid has its size, so the list has cols columns of rows copies.
    QList<QList<QGraphicsItem *>> copies = m_core->getArrayItems(m_shape);
    QCOMPARE(copies.size(), cols);
    QCOMPARE(copies.first().size(), rows);
    // The first copy is deselected before the second is selected; otherwise the 4 would also
    // replace the -2. With 4 x 3, cell (3, 0) ends with x 3.5 and y -2, and cell (0, 2) with y 4.
    if (offsets) {
        // Cell (last, 0) and (0, last) get their own offsets through the selection.
        copies.last().first()->setSelected(true);
        m_core->setItemArrayCMOffset(m_shape, 3.5);
        m_core->setItemArrayRMOffset(m_shape, -2);
        copies.last().first()->setSelected(false);
        copies.first().last()->setSelected(true);
        m_core->setItemArrayRMOffset(m_shape, 4);
        p.xOffset[cols - 1][0] = 3.5;
        p.yOffset[cols - 1][0] = -2;
        p.yOffset[0][rows - 1] = 4;
    }
    // Read before the parameters reach the shape, so that the preview's centres come from the
    // editor's own setters.
    const QList<QPointF> preview = previewCopies(copies);
    m_core->setItemArrayParam(m_shape, p);
    // The whole grid counts as one command, so a single undo below must bring back one column and
    // one polygon.
    QCOMPARE(m_stack->count(), 1);
    QCOMPARE(shapeCopies(m_shape), preview);
    m_stack->undo();
    QCOMPARE(m_shape->arrayCols(), 1);
    QCOMPARE(m_shape->getListPolygon().size(), 1);
}

void TestArrayEditor::rubberBandReportsSelectedCells()
{
    s_arrayParam p;
    p.cols = 3;
    p.rows = 3;
    p.colMargin = 30;
    p.rowMargin = 30;
    // Applied to the shape before the editor is opened, so the editor takes its 3 x 3 grid from
    // the shape rather than from setters.
    m_core->setItemArrayParam(m_shape, p);
    QGraphicsView *view = m_core->CreateItemArray(m_shape);
    QVERIFY(view);
    view->resize(600, 600);
    view->show();
    // The view needs its final size first, since the pixel positions computed below depend on this
    // scaling.
    view->fitInView(view->scene()->sceneRect(), Qt::KeepAspectRatio);
    QSignalSpy cells(m_core, &Gravcore::arrayItemSelectd);
    const QList<QList<QGraphicsItem *>> copies = m_core->getArrayItems(m_shape);
    // A band around the two lower copies of column 1 and 2.
    const QRectF from = copies[1][1]->sceneBoundingRect().united(copies[2][2]->sceneBoundingRect());
    // The band is widened by 100 scene units on each side, as mapping to whole pixels could
    // otherwise cut into a copy's edge.
    const QPoint a = view->mapFromScene(from.topLeft() - QPointF(100, 100));
    const QPoint b = view->mapFromScene(from.bottomRight() + QPointF(100, 100));
    sendMouse(view->viewport(), QEvent::MouseButtonPress, a, Qt::LeftButton);
    sendMouse(view->viewport(), QEvent::MouseMove, (a + b) / 2, Qt::LeftButton);
    sendMouse(view->viewport(), QEvent::MouseMove, b, Qt::LeftButton);
    sendMouse(view->viewport(), QEvent::MouseButtonRelease, b, Qt::NoButton);
    // Two moves and a release yield one signal: the selection is reported per drag, not per move.
    QCOMPARE(cells.count(), 1);
    const auto got = cells.first().first().value<QList<std::pair<int, int>>>();
    // The order is part of the check: by column, then by row within a column.
    const QList<std::pair<int, int>> want{{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    QCOMPARE(got, want);
}

void TestArrayEditor::editorIsKeptPerShape()
{
    // Null and an item that is no array shape both yield no editor, and asking for the copies of
    // such an item yields an empty list.
    QCOMPARE(m_core->CreateItemArray(nullptr), nullptr);
    QGraphicsRectItem other(0, 0, 5, 5);
    QCOMPARE(m_core->CreateItemArray(&other), nullptr);
    QVERIFY(m_core->getArrayItems(&other).isEmpty());
    QGraphicsView *first = m_core->CreateItemArray(m_shape);
    m_core->setItemArrayCols(m_shape, 4);
    QCOMPARE(m_core->CreateItemArray(m_shape), first);
    // Refreshed from the shape, which still has one column.
    QCOMPARE(m_core->getArrayItems(m_shape).size(), 1);
    m_core->DeleteItemArray(m_shape);
    // The view is still alive here because its deletion is only posted. No event loop runs inside
    // the test, so the deferred deletes are delivered by hand before the pointer is checked.
    QPointer<QGraphicsView> gone(first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(gone.isNull());
    QVERIFY(m_core->CreateItemArray(m_shape));
}

void TestArrayEditor::editorGridEditsLeaveTheShapeAlone()
{
    m_core->CreateItemArray(m_shape);
    m_core->setItemArrayCols(m_shape, 5);
    m_core->setItemArrayRows(m_shape, 0); // reads as 1
    // The expected warning must be registered before the call that raises it. The NaN spacing is
    // refused and the grid keeps its 5 x 1 copies.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("setColMargin: unusable")));
    m_core->setItemArrayColMagin(m_shape, qQNaN());
    const QList<QList<QGraphicsItem *>> copies = m_core->getArrayItems(m_shape);
    QCOMPARE(copies.size(), 5);
    QCOMPARE(copies.first().size(), 1);
    QCOMPARE(m_shape->arrayCols(), 1);
    QCOMPARE(m_stack->count(), 0);
    // No copy selected: an offset moves nothing.
    const QPointF at = copies[2][0]->pos();
    m_core->setItemArrayCMOffset(m_shape, 5);
    QCOMPARE(copies[2][0]->pos(), at);
}

void TestArrayEditor::oversizedGridIsRefused()
{
    m_core->CreateItemArray(m_shape);
    // 2000 columns with one row are accepted; it is the product with 1000 rows, two million
    // copies, that is refused, and the row count then stays at 1.
    m_core->setItemArrayCols(m_shape, 2000);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("setRows: refused")));
    m_core->setItemArrayRows(m_shape, 1000);
    QCOMPARE(m_core->getArrayItems(m_shape).first().size(), 1);
}

VARNEX_TEST_MAIN(TestArrayEditor)
#include "tst_arrayeditor.moc"
