#include "WindowPlacement.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QtTest>

namespace {
constexpr int kFrame = 4; // what a platform's window frame may move a window by once shown
} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windowsOpenCentredOnTheirOwner_data();
    void windowsOpenCentredOnTheirOwner();
    void placedWindowsStayWhereTheyWerePut_data();
    void placedWindowsStayWhereTheyWerePut();
    void windowGrowingAsItShowsStaysCentred();
    void frameOfATallWindowStaysOnTheScreen_data();
    void frameOfATallWindowStaysOnTheScreen();

private:
    QRect m_screen;
};

void TestWindowPlacement::initTestCase()
{
    qApp->installEventFilter(new WindowPlacement(this));
    m_screen = QGuiApplication::primaryScreen()->availableGeometry();
}

void TestWindowPlacement::windowsOpenCentredOnTheirOwner_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QSize>("size");
    QTest::newRow("window") << int(Qt::Window) << QSize(200, 120);
    QTest::newRow("dialog") << int(Qt::Dialog) << QSize(260, 90);
    QTest::newRow("tool window") << int(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) << QSize(150, 150);
    QTest::newRow("larger than the owner") << int(Qt::Dialog) << QSize(500, 300);
}

// The area-correction window and most pages opened at the screen's top-left corner.
void TestWindowPlacement::windowsOpenCentredOnTheirOwner()
{
    QFETCH(int, flags);
    QFETCH(QSize, size);
    QWidget owner;
    owner.setGeometry(QRect(m_screen.topLeft() + QPoint(40, 30), QSize(400, 260)));
    owner.show();
    QWidget child(&owner, Qt::WindowFlags(flags));
    child.resize(size);
    child.show();
    const QRect shown = child.geometry();
    QVERIFY(m_screen.contains(shown));
    const QPoint off = shown.center() - owner.geometry().center();
    // Centred unless the screen's edge holds it back; the platform's frame may shift it a little.
    if (m_screen.contains(QRect(QPoint(), size).translated(owner.geometry().center() - QRect(QPoint(), size).center())))
        QVERIFY2(std::abs(off.x()) <= kFrame && std::abs(off.y()) <= kFrame, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
}

void TestWindowPlacement::placedWindowsStayWhereTheyWerePut_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("moved");
    QTest::newRow("moved before its first show") << int(Qt::Dialog) << true;
    QTest::newRow("popup") << int(Qt::Popup) << false;
    QTest::newRow("maximised") << int(Qt::Window) << false;
}

void TestWindowPlacement::placedWindowsStayWhereTheyWerePut()
{
    QFETCH(int, flags);
    QFETCH(bool, moved);
    QWidget owner;
    owner.setGeometry(QRect(m_screen.topLeft() + QPoint(60, 60), QSize(400, 260)));
    owner.show();
    QWidget child(&owner, Qt::WindowFlags(flags));
    child.resize(100, 80);
    const QPoint at = m_screen.topLeft() + QPoint(5, 7);
    if (moved)
        child.move(at);
    const bool maximised = QByteArray(QTest::currentDataTag()) == "maximised";
    if (maximised) {
        child.showMaximized();
        QVERIFY(child.windowState() & Qt::WindowMaximized);
        return;
    }
    const QPoint before = child.pos();
    child.show();
    QVERIFY((child.pos() - (moved ? at : before)).manhattanLength() <= 2 * kFrame);
    // A second show keeps the place the operator left it at.
    child.hide();
    child.move(at + QPoint(30, 30));
    child.show();
    QVERIFY((child.pos() - (at + QPoint(30, 30))).manhattanLength() <= 2 * kFrame);
}

namespace {
// Takes its size as it shows, as a message box fits its text then.
class GrowingDialog : public QWidget
{
public:
    explicit GrowingDialog(QWidget *owner) : QWidget(owner, Qt::Dialog) {}

protected:
    void showEvent(QShowEvent *event) override
    {
        resize(360, 140);
        QWidget::showEvent(event);
    }
};
} // namespace

// The materials tab's quit question in the longer languages opened far off its window's centre:
// placed at the size it had before it fitted its text.
void TestWindowPlacement::frameOfATallWindowStaysOnTheScreen_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QMargins>("frame");
    const QRect below(0, 60, 1366, 708); // under a 60 px panel
    QTest::newRow("under a panel, with a title bar") << below << QMargins(1, 30, 1, 1);
    QTest::newRow("under a panel, frameless") << below << QMargins();
    QTest::newRow("whole screen, thick frame") << QRect(0, 0, 1366, 768) << QMargins(4, 40, 4, 4);
}

// The laser window, 683 px high, was put at y 92 on a 768 px screen: its title bar was not counted.
void TestWindowPlacement::frameOfATallWindowStaysOnTheScreen()
{
    QFETCH(QRect, owner);
    QFETCH(QMargins, frame);
    const QRect screen(0, 0, 1366, 768);
    const QSize size(620, 683);
    const QRect framed = WindowPlacement::centredOn(owner, size, screen, frame);
    QCOMPARE(framed.size(), size.grownBy(frame));
    QVERIFY2(screen.contains(framed), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(framed.x()).arg(framed.y())
                                                     .arg(framed.width()).arg(framed.height())));
    // Centred across, where the screen leaves room.
    QVERIFY(qAbs(framed.center().x() - owner.center().x()) <= 1);
}

void TestWindowPlacement::windowGrowingAsItShowsStaysCentred()
{
    QWidget owner;
    owner.setGeometry(QRect(m_screen.topLeft() + QPoint(40, 30), QSize(600, 400)));
    owner.show();
    GrowingDialog dialog(&owner);
    dialog.resize(120, 60);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint off = dialog.geometry().center() - owner.geometry().center();
    QVERIFY2(std::abs(off.x()) <= kFrame && std::abs(off.y()) <= kFrame, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    // Resized by the operator once shown, it stays where it is.
    const QPoint at = dialog.pos();
    dialog.resize(400, 160);
    QCOMPARE(dialog.pos(), at);
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
