// The canvas view at start: on the work area's centre however often the window's first layouts
// resize it (it used to open at the scene's top-left corner), and where the operator put it after that.
#include "TestEnvironment.h"

#include "Gravcore.h"
#include "drawview/DrawView.h"

#include <QGraphicsScene>
#include <QScrollBar>
#include <QtTest>

class TestDrawView : public QObject
{
    Q_OBJECT
private slots:
    void firstLayoutsKeepTheWorkAreaCentred_data();
    void firstLayoutsKeepTheWorkAreaCentred();
    void operatorsScrollSurvivesAResize();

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

VARNEX_TEST_MAIN(TestDrawView)
#include "tst_drawview.moc"
