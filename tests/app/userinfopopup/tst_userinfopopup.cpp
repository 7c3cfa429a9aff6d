#include "TestEnvironment.h"

#include "stl3D/UserInfoPopup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

class TestUserInfoPopup : public QObject
{
    Q_OBJECT
private slots:
    void linesFallBackWhenEmpty_data()
    {
        QTest::addColumn<QStringList>("info");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("all given") << QStringList{"wang", "Wang", "w@x.cn"} << QStringList{"账户：wang", "昵称：Wang", "邮箱：w@x.cn"};
        QTest::newRow("no nickname, no mail") << QStringList{"wang", "", ""} << QStringList{"账户：wang", "昵称：wang", "邮箱：未设置"};
        QTest::newRow("signed out") << QStringList{"", "", ""} << QStringList{"账户：", "昵称：", "邮箱：未设置"};
    }

    void linesFallBackWhenEmpty()
    {
        QFETCH(QStringList, info);
        QFETCH(QStringList, lines);
        UserInfoPopup popup;
        QCOMPARE(popup.findChild<QLabel *>("emailLabel")->text(), QStringLiteral("邮箱："));
        popup.setUserInfo(info.at(0), info.at(1), info.at(2));
        QCOMPARE(popup.findChild<QLabel *>("accountLabel")->text(), lines.at(0));
        QCOMPARE(popup.findChild<QLabel *>("nicknameLabel")->text(), lines.at(1));
        QCOMPARE(popup.findChild<QLabel *>("emailLabel")->text(), lines.at(2));
        QCOMPARE(popup.width(), 220);
    }

    void placementStaysOnTheScreen()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize size(220, 100);
        const QPoint free(area.left() + 10, area.top() + 10);
        QCOMPARE(UserInfoPopup::placement(free, size), QPoint(free.x(), free.y() + 1));
        const QPoint low(area.left() + 10, area.bottom() - 20);
        QCOMPARE(UserInfoPopup::placement(low, size).y(), low.y() - 94);
        const QPoint right(area.right() - 100, area.top() + 10);
        QCOMPARE(UserInfoPopup::placement(right, size).x(), area.right() - 220);
        // A point on no screen is held against the primary screen.
        const QPoint outside(area.right() + 5000, area.bottom() + 5000);
        const QPoint placed = UserInfoPopup::placement(outside, size);
        QCOMPARE(placed.x(), area.right() - 220);
        QCOMPARE(placed.y(), outside.y() + 1 - 100 + 5);
    }

    void signOutButtonIsReported()
    {
        UserInfoPopup popup;
        QSignalSpy logout(&popup, &UserInfoPopup::logoutClicked);
        popup.findChild<QPushButton *>("logoutButton")->click();
        QCOMPARE(logout.size(), 1);
    }
};

VARNEX_TEST_MAIN(TestUserInfoPopup)
#include "tst_userinfopopup.moc"
