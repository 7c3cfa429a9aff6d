#include "TestEnvironment.h"

#include "drawobj/GraphicsItemGroup.h"
#include "drawscene/DrawScene.h"
#include "drawview/DrawView.h"
#include "services/CommonApi.h"
#include "vector/GraphicsPLTShape.h"

#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {
GraphicsPLTShape *box(DrawScene &scene, const QRectF &r, int kind = 7)
{
    QPainterPath p;
    p.addRect(QRectF(QPointF(0, 0), r.size()));
    auto *s = new GraphicsPLTShape(QString(), true, p);
    s->setKind(kind);
    s->setPos(r.center());
    scene.addItem(s);
    return s;
}

// The field size the device reports ("$130" in millimetres, 110 when it reports none).
void setFieldSize(int millimetres)
{
    CommonApi::max_area_size = millimetres < 1 ? 110 : millimetres;
    CommonApi::scene_area_width = CommonApi::max_area_size * 50;
}
}

class TestDrawScene : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::threadedPool(); }
    void init()
    {
        setFieldSize(0);
    }

    void workAreaFollowsFieldAndRotary_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("length");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("default field") << 0 << 0 << 0.0 << QSizeF(5500, 5500);
        QTest::newRow("flat ignores length") << 100 << 0 << 62.8 << QSizeF(5000, 5000);
        QTest::newRow("rotary along x") << 100 << 1 << 62.8 << QSizeF(3140, 5000);
        QTest::newRow("rotary along y") << 100 << 2 << 62.8 << QSizeF(5000, 3140);
    }

    void workAreaFollowsFieldAndRotary()
    {
        QFETCH(int, field);
        QFETCH(int, mode);
        QFETCH(double, length);
        QFETCH(QSizeF, size);
        setFieldSize(field);
        DrawScene scene;
        scene.setSceneRect(0, 0, CommonApi::max_scene_area_width, CommonApi::max_scene_area_width);
        scene.setRotateSceneSize(length, mode);
        const QRectF area = scene.workAreaRect();
        QCOMPARE(area.size(), size);
        QCOMPARE(area.center(), scene.sceneRect().center());

        // The painted background is white exactly over the work area.
        QImage img(200, 200, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter painter(&img);
        scene.render(&painter, QRectF(0, 0, 200, 200), area.adjusted(-100, -100, 100, 100));
        painter.end();
        QCOMPARE(img.pixelColor(100, 100), QColor(Qt::white));
    }

    void gridSizeRoundsToWholeUnits()
    {
        DrawScene scene;
        scene.setGridSize(QSizeF(2.5, 2.5));
        QCOMPARE(scene.GridSize(), QSizeF(125, 125));
        QCOMPARE(scene.gridSpace(), QSize(125, 125));
        scene.setGridSize(QSizeF(0.01, 0.01));
        QCOMPARE(scene.gridSpace(), QSize(1, 1));
    }

    void arrowKeysMoveSelectionAndReportOnce()
    {
        DrawScene scene;
        GraphicsPLTShape *s = box(scene, QRectF(0, 0, 100, 100));
        s->setSelected(true);
        const QPointF start = s->pos();
        QSignalSpy moved(&scene, &DrawScene::itemMoved);
        for (int k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up}) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QCoreApplication::sendEvent(&scene, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
        QCoreApplication::sendEvent(&scene, &release);
        QCOMPARE(s->pos(), start + QPointF(2, -1));
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().at(1).toPointF(), QPointF(2, -1));

        s->setSelected(false);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(&scene, &press);
        QCoreApplication::sendEvent(&scene, &release);
        QCOMPARE(s->pos(), start + QPointF(2, -1));
        QCOMPARE(moved.size(), 1);
    }

    void mouseGoesToInstalledToolDispatch()
    {
        DrawScene scene;
        QList<QEvent::Type> seen;
        DrawScene::setToolDispatch([&](QGraphicsSceneMouseEvent *e, DrawScene *s) {
            QCOMPARE(s, &scene);
            seen.append(e->type());
        });
        QSignalSpy released(&scene, &DrawScene::mouseRelease);
        for (QEvent::Type t : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseMove,
                               QEvent::GraphicsSceneMouseRelease, QEvent::GraphicsSceneMouseDoubleClick}) {
            QGraphicsSceneMouseEvent e(t);
            QCoreApplication::sendEvent(&scene, &e);
        }
        DrawScene::setToolDispatch(nullptr);
        QCOMPARE(seen.size(), 4);
        QCOMPARE(released.size(), 1);
    }

    void alignMovesOntoTheReference()
    {
        DrawScene scene;
        GraphicsPLTShape *a = box(scene, QRectF(0, 0, 200, 100));
        GraphicsPLTShape *b = box(scene, QRectF(500, 300, 100, 50));
        a->setSelected(true);
        b->setSelected(true);
        QGraphicsItem *ref = scene.selectedItems().first();
        QGraphicsItem *other = ref == a ? static_cast<QGraphicsItem *>(b) : a;
        scene.align(AlignCenter);
        QCOMPARE(other->sceneBoundingRect().center(), ref->sceneBoundingRect().center());
        scene.align(AlignTop);
        QCOMPARE(qRound(other->sceneBoundingRect().top()), qRound(ref->sceneBoundingRect().top()));
    }

    void distributingGapsEqualisesThem()
    {
        DrawScene scene;
        QList<GraphicsPLTShape *> boxes = {box(scene, QRectF(0, 0, 100, 100)), box(scene, QRectF(150, 0, 300, 100)),
                                           box(scene, QRectF(1000, 0, 100, 100))};
        for (GraphicsPLTShape *s : boxes)
            s->setSelected(true);
        scene.align(DistributeHorizontalGaps);
        const double gap1 = boxes[1]->sceneBoundingRect().left() - boxes[0]->sceneBoundingRect().right();
        const double gap2 = boxes[2]->sceneBoundingRect().left() - boxes[1]->sceneBoundingRect().right();
        QVERIFY(qAbs(gap1 - gap2) < 0.01);
    }

    void groupPutsImagesFirstAndUngroupKeepsMembers()
    {
        DrawScene scene;
        GraphicsPLTShape *big = box(scene, QRectF(0, 0, 1000, 1000));
        GraphicsPLTShape *image = box(scene, QRectF(100, 100, 10, 10), 12);
        GraphicsItemGroup *group = scene.createGroup({big, image}, false);
        QVERIFY(group->scene() == nullptr);
        scene.addItem(group);
        QList<QGraphicsItem *> members;
        for (QGraphicsItem *c : group->childItems()) {
            if (c->type() == GraphicsItem::Type)
                members.append(c);
        }
        QCOMPARE(members, (QList<QGraphicsItem *>{image, big}));

        const QPointF where = big->scenePos();
        const int handles = int(group->handles().size());
        scene.destroyGroup(group);
        QVERIFY(group->scene() == nullptr);
        QCOMPARE(big->scene(), &scene);
        QCOMPARE(big->parentItem(), nullptr);
        QCOMPARE(big->scenePos(), where);
        QCOMPARE(int(group->handles().size()), handles); // the handles left with the group
        delete group;
    }

    void zoomAboutCursorKeepsThePointUnderIt()
    {
        DrawScene scene;
        scene.setSceneRect(0, 0, CommonApi::max_scene_area_width, CommonApi::max_scene_area_width);
        DrawView *view = new DrawView(&scene);
        view->resize(900, 700);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        view->Original();

        const QPoint cursor(300, 200);
        const QPointF before = view->mapToScene(cursor);
        for (int step : {120, 120, -120, 120}) {
            QWheelEvent wheel(QPointF(cursor), view->viewport()->mapToGlobal(QPointF(cursor)), QPoint(),
                              QPoint(0, step), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view->viewport(), &wheel);
        }
        QVERIFY(qAbs(view->transform().m11() - view->fitFactor() * 1.1 * 1.1 * 0.9 * 1.1) < 1e-9);
        // Scroll positions are whole pixels: the point may drift by less than one pixel.
        const QPointF drift = view->mapFromScene(before) - cursor;
        QVERIFY2(qAbs(drift.x()) <= 1 && qAbs(drift.y()) <= 1, qPrintable(QStringLiteral("%1,%2").arg(drift.x()).arg(drift.y())));

        view->zoomAt(before, 2.0);
        QVERIFY((view->mapFromScene(before) - cursor).manhattanLength() <= 2);
        view->close();
    }

    void fitShowsTheWholeWorkArea()
    {
        DrawScene scene;
        scene.setSceneRect(0, 0, CommonApi::max_scene_area_width, CommonApi::max_scene_area_width);
        DrawView *view = new DrawView(&scene);
        const QSize screen = CommonApi::availableGeometry();
        view->resize(screen);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        view->zoomIn();
        view->zoomIn();
        view->Original();
        const double side = qMin(0.7 * screen.width(), 0.7 * screen.height());
        QCOMPARE(view->transform().m11(), int(side - 30) * 0.8 / CommonApi::scene_area_width);
        const QRect shown = view->mapFromScene(scene.workAreaRect()).boundingRect();
        QVERIFY2(view->viewport()->rect().contains(shown),
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        view->close();
    }

    void zoomInThenOutRestoresScale()
    {
        DrawScene scene;
        DrawView *view = new DrawView(&scene);
        const double start = view->transform().m11();
        view->zoomIn();
        view->zoomIn();
        view->zoomOut();
        view->zoomOut();
        QVERIFY(qAbs(view->transform().m11() - start) < 1e-12);
        view->close();
    }

    void untitledProjectsAreNumbered()
    {
        DrawScene scene;
        DrawView *view = new DrawView(&scene);
        view->newFile();
        const int first = view->getCurFile().mid(7).chopped(4).toInt();
        view->newFile();
        QCOMPARE(view->getCurFile(), QStringLiteral("drawing%1.xml").arg(first + 1));
        QVERIFY(view->getIsUntitled());
        view->setCurrentFile(QStringLiteral("/no/such/file.pty"));
        QCOMPARE(view->getCurFile(), QString());
        QCOMPARE(view->windowTitle(), QStringLiteral("[*]"));
        view->close();
    }

    // Building such a chain re-measured every level below at each step and never finished.
    void deepChainOfGroupsGetsEveryBox()
    {
        DrawScene scene;
        scene.setSceneRect(0, 0, 50000, 50000);
        const auto rectAt = [](int i) {
            return QRectF(3000 + (i % 37) * 90 - (i % 5) * 200, 3000 + (i % 23) * 70 - (i % 3) * 150, 40 + i % 11, 20 + i % 13);
        };
        const int depth = 1000;
        QList<GraphicsItemGroup *> levels;
        QGraphicsItem *below = box(scene, rectAt(0));
        for (int level = 1; level <= depth; ++level) {
            levels.append(scene.createGroup({below, box(scene, rectAt(level))}));
            below = levels.last();
        }
        QRectF expected = rectAt(0);
        for (int level = 1; level <= depth; ++level) {
            expected |= rectAt(level);
            GraphicsItemGroup *g = levels.at(level - 1);
            const QRectF got = g->mapRectToScene(g->boundingRect());
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("level %1: box (%2, %3, %4, %5)").arg(level).arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
        }
        QCOMPARE(levels.last()->parentItem(), nullptr);
        QCOMPARE(levels.first()->parentItem(), levels.at(1));

        // A shape joining the innermost group widens every box above it.
        GraphicsPLTShape *far = box(scene, QRectF(40000, 40000, 10, 10));
        levels.first()->addMember(far);
        QCOMPARE(levels.last()->boundingRect(), expected | QRectF(40000, 40000, 10, 10));
        levels.last()->setSelected(true);
        QVERIFY(levels.last()->isSelected());
    }
};

VARNEX_TEST_MAIN(TestDrawScene)
#include "tst_drawscene.moc"
