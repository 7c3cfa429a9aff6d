/*
 * Checks CustMenu, a popup menu with a triangle that attaches itself to tool buttons, by sending
 * events to two buttons on a small bar and looking at geometry and visibility. Leaving a button
 * whose menu is open records that menu in static state; entering another button then hides it and
 * opens that button's own menu. A press outside the target buttons or a triggered action ends this
 * state. Because the state is shared by all menus, init() clears it and cleanup() checks that
 * nothing stays recorded.
 */
#include "CommonPropertyBar/CustMenu.h"
#include "TestEnvironment.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TestCustMenu : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void toolbarSettingsGiveMarginsAndBody();
    void targetButtonsAreKeptOnce();
    void placement_data();
    void placement();
    void leavingTheOpenButtonHandsTheMenuOverOnEnter();
    void pressesOutsideCloseButTargetsDoNot();
    void actionEndsTheSlideOut();
    void doubleClicksNeverReachTheButton();
    void menuWithoutButtonIsNotPlaced();

private:
    CustMenu *menuFor(QToolButton *button);
    // The event is delivered synchronously, so a test can check the menus on the next line without
    // moving the real pointer.
    void enter(QWidget *w) { QEnterEvent e(QPointF(1, 1), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1))); QApplication::sendEvent(w, &e); }
    void leave(QWidget *w) { QEvent e(QEvent::Leave); QApplication::sendEvent(w, &e); }

    std::unique_ptr<QWidget> m_bar;
    QToolButton *m_a = nullptr;
    QToolButton *m_b = nullptr;
};

void TestCustMenu::init()
{
    m_bar = std::make_unique<QWidget>();
    auto *layout = new QHBoxLayout(m_bar.get());
    m_a = new QToolButton(m_bar.get());
    m_b = new QToolButton(m_bar.get());
    layout->addWidget(m_a);
    layout->addWidget(m_b);
    m_bar->move(200, 200);
    m_bar->show();
    // Placement depends on global coordinates, so the bar must really be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
    CustMenu::clearSlideOutState();
}

void TestCustMenu::cleanup()
{
    // Destroys the buttons along with the bar; the static menu pointer must be empty afterwards
    // and not refer to a deleted menu.
    m_bar.reset();
    QVERIFY(!CustMenu::s_lastSlideOutMenu);
}

// Builds a menu that regards both buttons as targets, so a press on either one doesn't count as
// outside. Its action is wired to onActionTriggered(), which the slide-out test relies on.
CustMenu *TestCustMenu::menuFor(QToolButton *button)
{
    auto *menu = new CustMenu(button, button, 0);
    menu->setTriangleWidthHeight(15, 5);
    menu->setContentMargin(0, -12, 0, 0);
    QAction *a = menu->addAction(QStringLiteral("镜像"));
    connect(a, &QAction::triggered, menu, &CustMenu::onActionTriggered);
    menu->addTargetButton(m_a);
    menu->addTargetButton(m_b);
    return menu;
}

void TestCustMenu::toolbarSettingsGiveMarginsAndBody()
{
    CustMenu *menu = menuFor(m_a);
    QCOMPARE(menu->contentsMargins(), QMargins(10, 8, 10, 10));
    menu->resize(120, 80);
    // The body loses 10 on the left, right and bottom and the triangle's height of 5 at the top:
    // 120 - 20 = 100 wide and 80 - 5 - 10 = 65 high. At a height of 15 nothing remains, so the
    // rectangle is null.
    QCOMPARE(menu->bodyRect(), QRectF(10, 5, 100, 65));
    menu->resize(120, 15);
    QVERIFY(menu->bodyRect().isNull());
    CustMenu side(nullptr, nullptr, 1);
    QCOMPARE(side.contentsMargins(), QMargins(20, 10, 10, 10));
}

void TestCustMenu::targetButtonsAreKeptOnce()
{
    CustMenu *menu = menuFor(m_a);
    menu->addTargetButton(m_a);
    menu->addTargetButton(nullptr);
    // The repeated button and the null are ignored, and the order of adding is kept.
    QCOMPARE(menu->targetButtons(), (QList<QToolButton *>{m_a, m_b}));
}

void TestCustMenu::placement_data()
{
    QTest::addColumn<QPoint>("barAt");
    QTest::addColumn<QSize>("menuSize");
    QTest::addColumn<QString>("expect");
    QTest::newRow("centred below") << QPoint(400, 300) << QSize(120, 80) << "below";
    QTest::newRow("wider than the screen") << QPoint(400, 300) << QSize(5000, 80) << "left edge";
    // The -1 is a marker: the real height depends on the screen and is worked out in the test, 120
    // above the lower edge.
    QTest::newRow("no room below") << QPoint(400, -1) << QSize(120, 5000) << "above";
}

void TestCustMenu::placement()
{
    QFETCH(QPoint, barAt);
    QFETCH(QSize, menuSize);
    QFETCH(QString, expect);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QPoint at = barAt;
    if (at.y() < 0)
        at.setY(area.bottom() - 120);
    m_bar->move(at);
    // The window system may apply the move late, and the button's global position is read below.
    QTest::qWait(20);
    CustMenu *menu = menuFor(m_a);
    menu->resize(menuSize);
    // The position comes first, because the triangle's offset is measured from the menu's final
    // left edge.
    menu->adjustPosition();
    menu->updateTrianglePosition();
    const QPoint g = m_a->mapToGlobal(QPoint(0, 0));
    if (expect == "below") {
        QCOMPARE(menu->pos(), QPoint(g.x() + m_a->width() / 2 - menuSize.width() / 2, g.y() + m_a->height()));
        // The triangle points at the button's centre.
        QCOMPARE(menu->triangleX(), g.x() + m_a->width() / 2 - menu->x() - 15 / 2);
    } else if (expect == "left edge") {
        QCOMPARE(menu->x(), area.left());
        // The offset is kept between 10 and the width less 25, that is 15 for the triangle and 10
        // for the margin; 15 / 2 is 7 in whole numbers.
        QCOMPARE(menu->triangleX(), std::max(10, std::min(g.x() + m_a->width() / 2 - area.left() - 7, menuSize.width() - 25)));
    } else {
        QCOMPARE(menu->y(), g.y() - menuSize.height());
    }
}

// Follows the hand-over from one button to the other and back. Entering a button opens its menu
// only if a different menu is the recorded one, which is why the hidden mb stays closed on its own
// button while ma opens.
void TestCustMenu::leavingTheOpenButtonHandsTheMenuOverOnEnter()
{
    CustMenu *ma = menuFor(m_a);
    CustMenu *mb = menuFor(m_b);
    ma->show();
    leave(m_a);
    QVERIFY(CustMenu::s_isSlideOutStatus);
    QCOMPARE(CustMenu::s_lastSlideOutMenu, ma);
    enter(m_b);
    QVERIFY(!ma->isVisible());
    QVERIFY(mb->isVisible());
    QCOMPARE(CustMenu::s_lastSlideOutMenu, mb);
    QCOMPARE(CustMenu::s_lastSlideOutBtn, m_b);
    // Re-entering the open menu's own button leaves it open.
    enter(m_b);
    QVERIFY(mb->isVisible());
    // A recorded menu closed another way stays closed when its own button is entered.
    mb->hide();
    enter(m_b);
    QVERIFY(!mb->isVisible());
    enter(m_a);
    QVERIFY(ma->isVisible());
    ma->resetStateAndHide();
    QVERIFY(!CustMenu::s_isSlideOutStatus);
}

void TestCustMenu::pressesOutsideCloseButTargetsDoNot()
{
    CustMenu *ma = menuFor(m_a);
    // Gives the second button a menu too, so the press on it meets a button that has its own.
    menuFor(m_b);
    ma->show();
    leave(m_a);
    QTest::mousePress(m_b, Qt::LeftButton);
    QVERIFY(ma->isVisible());
    QVERIFY(CustMenu::s_isSlideOutStatus);
    QTest::mouseRelease(m_b, Qt::LeftButton);
    // Makes sure the menu is open before the second half, whatever the completed click did.
    ma->show();
    // The point (1, 1) lies in the layout's margin, so the press hits the bar and neither button.
    QTest::mousePress(m_bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QVERIFY(!ma->isVisible());
    QVERIFY(!CustMenu::s_isSlideOutStatus);
    QVERIFY(!CustMenu::s_lastSlideOutMenu);
}

void TestCustMenu::actionEndsTheSlideOut()
{
    CustMenu *ma = menuFor(m_a);
    ma->show();
    leave(m_a);
    ma->actions().first()->trigger();
    QVERIFY(!ma->isVisible());
    QVERIFY(!CustMenu::s_isSlideOutStatus);
    QVERIFY(!CustMenu::s_lastSlideOutBtn);
}

// The double click must be consumed: delivered and accepted, yet without a click from the button.
void TestCustMenu::doubleClicksNeverReachTheButton()
{
    menuFor(m_a);
    int clicks = 0;
    connect(m_a, &QToolButton::clicked, this, [&clicks] { ++clicks; });
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(3, 3), m_a->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QVERIFY(QApplication::sendEvent(m_a, &dbl));
    QVERIFY(dbl.isAccepted());
    QCOMPARE(clicks, 0);
}

void TestCustMenu::menuWithoutButtonIsNotPlaced()
{
    // No button owns this menu, so the test holds it itself.
    auto menu = std::make_unique<CustMenu>(nullptr, nullptr, 0);
    QVERIFY(menu->targetButtons().isEmpty());
    // A position that placement would hardly produce, so an unwanted move would show.
    menu->move(33, 44);
    menu->resize(100, 60);
    menu->adjustPosition();
    menu->updateTrianglePosition();
    QCOMPARE(menu->pos(), QPoint(33, 44));
    QCOMPARE(menu->triangleX(), 0);
    // It still closes on a press elsewhere once open.
    menu->show();
    QTest::mousePress(m_bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QVERIFY(!menu->isVisible());
}

VARNEX_TEST_MAIN(TestCustMenu)
#include "tst_custmenu.moc"
