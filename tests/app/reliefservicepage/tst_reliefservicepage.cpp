/*
 * Tests the whole service page in one pass: sign-in, a payment code request and sign-out, against
 * a simulated service. The account panel and the order panel share one facade, and the page ties
 * them together by showing the orders while someone is signed in. The steps build on each other,
 * so a failed one ends the test.
 */
#include "TestEnvironment.h"

#include "EmbosaSettings.h"
#include "EmbosaWrapper.h"
#include "ReliefSim.h"
#include "Translations.h"
#include "stl3D/ReliefAccountPanel.h"
#include "stl3D/ReliefOrderPanel.h"
#include "stl3D/ReliefServicePage.h"
#include "stl3D/UserInfoPopup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

class TestReliefServicePage : public QObject
{
    Q_OBJECT
private:
    // Keeps the event loop running while it polls, for 30 seconds at most, and returns the state
    // of the condition at the end.
    bool waitUntil(const std::function<bool()> &done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 30000)
            QTest::qWait(10);
        return done();
    }

private slots:
    // Sign-in shows the order side; its results and log lines go through the account side.
    void ordersFollowTheSignIn()
    {
        QTemporaryDir dir;
        QDir().mkpath(QFileInfo(systemSettingsPath()).path());
        ReliefSim sim;
        QVERIFY(sim.listen());
        // The account must exist in the simulator before the login button is clicked, with the
        // same name and password as typed below.
        sim.addAccount(QStringLiteral("wang"), QStringLiteral("pw"));
        const QString config = dir.filePath(QStringLiteral("relief.ini"));
        sim.writeClientConfig(config);
        EmbosaWrapper facade(EmbosaSettings::fromFile(config));
        ReliefServicePage page(&facade);
        QStringList messages;
        page.accountPanel()->setMessageSink([&](const QString &text) { messages << text; });
        page.orderPanel()->messageSink = [&](const QString &text) { messages << text; };
        // A child widget is not visible until its window is shown, so without this the check for
        // the hidden order panel would prove nothing.
        page.show();
        QVERIFY(waitUntil([&] { return facade.isReady(); }));
        QVERIFY(!page.orderPanel()->isVisible());

        page.findChild<QLineEdit *>(QStringLiteral("m_accountEdit"))->setText(QStringLiteral("wang"));
        page.findChild<QLineEdit *>(QStringLiteral("m_pwdEdit"))->setText(QStringLiteral("pw"));
        page.findChild<QPushButton *>(QStringLiteral("m_loginBtn"))->click();
        QVERIFY(waitUntil([&] { return page.orderPanel()->isVisible(); }));
        QVERIFY(page.accountPanel()->userInfoPopup()->findChild<QLabel *>(QStringLiteral("accountLabel"))->text().endsWith(
            QStringLiteral("wang")));

        // Added straight to the simulator, so a payment code can be requested without creating an
        // order through the panel.
        const QString orderId = sim.addOrder({});
        page.findChild<QLineEdit *>(QStringLiteral("m_orderIdEdit"))->setText(orderId);
        page.findChild<QPushButton *>(QStringLiteral("m_getWechatPayCodeBtn"))->click();
        // The code picture marks the end of the request. The log is read after that, when it
        // should hold both the start line and the success line.
        QVERIFY(waitUntil([&] { return !page.findChild<QLabel *>(QStringLiteral("m_qrCodeLabel"))->pixmap().isNull(); }));
        const QString log = page.findChild<QTextEdit *>(QStringLiteral("m_logTextEdit"))->toPlainText();
        QVERIFY(log.contains(QStringLiteral("发起请求：获取微信支付二维码，订单ID：") + orderId));
        QVERIFY(log.contains(QStringLiteral("=== 微信支付二维码生成成功 ===")));

        // Signing out from the popup hides the order side again.
        emit page.accountPanel()->userInfoPopup()->logoutClicked();
        QVERIFY(waitUntil([&] { return !page.orderPanel()->isVisible(); }));
        QVERIFY(messages.contains(QStringLiteral("登出成功!")));
    }
};

VARNEX_TEST_MAIN(TestReliefServicePage)
#include "tst_reliefservicepage.moc"
