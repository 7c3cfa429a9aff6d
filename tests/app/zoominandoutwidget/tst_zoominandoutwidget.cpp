/*
 * Presses the zoom buttons of a ZoomInAndOutWidget and checks the percentage it shows, the
 * transform of the canvas view and the scaling of the widget itself. One core and one view are
 * built before the tests and shared by them, so zoom left by one test reaches the next. For that
 * reason the view test presses restore first and measures against that state. The other checks
 * build their own widget or call a static position function.
 */
#include "GeneralWidget/UpwardComboBox.h"
#include "GeneralWidget/ZoomInAndOutWidget.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"

#include <QGraphicsView>
#include <QGridLayout>
#include <QPushButton>
#include <QtTest>

class TestZoomInAndOutWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void displayFollowsTheButtons_data();
    void displayFollowsTheButtons();
    void buttonsZoomTheCanvasView();
    void firstShowRecordsTheSizeThatScalingStartsFrom();
    void listOpensAboveTheComboBox();

private:
    Gravcore *m_core = nullptr;
    QGraphicsView *m_view = nullptr;
};

void TestZoomInAndOutWidget::initTestCase()
{
    m_core = new Gravcore(this);
    m_view = m_core->CreateGraphicsView();
    // Registered before any widget exists, so a lookup by this name during construction can
    // succeed.
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
}

void TestZoomInAndOutWidget::displayFollowsTheButtons_data()
{
    QTest::addColumn<QString>("clicks"); // '-' minus button, '+' plus button, 'r' restore
    QTest::addColumn<QString>("shown");
    // Each click divides or multiplies by 1.2 and the label is rounded: 100 / 1.2 = 83.3 shows
    // 83%, and 100 / 1.44 = 69.4 shows 69%.
    QTest::newRow("one out") << "-" << "83%";
    QTest::newRow("two out") << "--" << "69%";
    QTest::newRow("one in") << "+" << "120%";
    QTest::newRow("two in") << "++" << "144%";
    QTest::newRow("in then out") << "+-" << "100%";
    QTest::newRow("restore after zooming") << "++-+r" << "100%";
}

void TestZoomInAndOutWidget::displayFollowsTheButtons()
{
    QFETCH(QString, clicks);
    QFETCH(QString, shown);
    ZoomInAndOutWidget w(m_view, nullptr);
    for (QChar c : clicks) {
        // The minus button's object name is ZoomInBtn and the plus button's is ZoomOutBtn, so the
        // names run opposite to the effect on the canvas.
        const char *name = c == u'-' ? "ZoomInBtn" : c == u'+' ? "ZoomOutBtn" : "RestoreBtn";
        w.findChild<QPushButton *>(QLatin1String(name))->click();
    }
    auto *combo = w.findChild<QComboBox *>(QStringLiteral("ZoomScale_comboBox"));
    // The new percentage replaces the old entry; it is not added to a growing list.
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->currentText(), shown);
}

void TestZoomInAndOutWidget::buttonsZoomTheCanvasView()
{
    ZoomInAndOutWidget w(m_view, nullptr);
    w.findChild<QPushButton *>(QStringLiteral("RestoreBtn"))->click();
    const double start = m_view->transform().m11();
    w.findChild<QPushButton *>(QStringLiteral("ZoomOutBtn"))->click();
    QVERIFY(m_view->transform().m11() > start);
    w.findChild<QPushButton *>(QStringLiteral("ZoomInBtn"))->click();
    // The first of these two clicks only undoes the zoom above; the second takes the view below
    // its start.
    w.findChild<QPushButton *>(QStringLiteral("ZoomInBtn"))->click();
    QVERIFY(m_view->transform().m11() < start);
    w.findChild<QPushButton *>(QStringLiteral("RestoreBtn"))->click();
    QCOMPARE(m_view->transform().m11(), start);
}

void TestZoomInAndOutWidget::firstShowRecordsTheSizeThatScalingStartsFrom()
{
    ZoomInAndOutWidget w(m_view, nullptr);
    w.applyScale(1.0);
    w.applyScale(1.25);
    QCOMPARE(w.baseSize(), QSize(-1, -1)); // not shown yet: the size is left alone
    // Back to 1.0 before the first show, so the recorded base is an unscaled size.
    w.applyScale(1.0);
    w.resize(176, 40);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.baseSize(), QSize(176, 40));
    w.applyScale(1.25);
    // Both sides grow from the recorded base: 176 * 1.25 = 220 and 40 * 1.25 = 50.
    QCOMPARE(w.size(), QSize(220, 50));
    const QMargins m = w.findChild<QGridLayout *>(QStringLiteral("gridLayout"))->contentsMargins();
    QCOMPARE(m, QMargins(7, 7, 7, 10));
    QVERIFY(w.styleSheet().contains(QStringLiteral("border-radius: 22px")));
}

void TestZoomInAndOutWidget::listOpensAboveTheComboBox()
{
    // The list ends 5 pixels above the given point, 200 - 150 - 5 = 45, and starts 30 to its left.
    QCOMPARE(UpwardComboBox::popupPosition(QPoint(400, 200), 150), QPoint(370, 45));
}

VARNEX_TEST_MAIN(TestZoomInAndOutWidget)
#include "tst_zoominandoutwidget.moc"
