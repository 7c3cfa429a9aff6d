/*
 * Drives a ReliefAccountPanel through its child widgets against a ReliefSim service in the same
 * process, then checks the message sink, the page's log, the credential store and the ini file.
 * Before each test init() starts a new simulator and builds an EmbosaWrapper from the config the
 * simulator writes. The test then calls makePanel(), which puts a panel on that facade and can be
 * called again to imitate a restart. Answers arrive through the event loop, so tests click first
 * and then poll with waitForMessage() or QTRY_VERIFY.
 */
#include "TestEnvironment.h"

#include "ConfigSettings.h"
#include "EmbosaSettings.h"
#include "EmbosaWrapper.h"
#include "ReliefSim.h"
#include "Translations.h"
#include "stl3D/ReliefAccountPanel.h"
#include "stl3D/ReliefCredentialStore.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

class TestReliefAccountPanel : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<ReliefSim> m_sim;
    std::unique_ptr<EmbosaWrapper> m_facade;
    std::unique_ptr<ReliefAccountPanel> m_panel;
    // Not owned: the store belongs to the panel, so this pointer dangles once m_panel is reset and
    // until makePanel() sets it again. Copy entries() into m_keep before building another panel.
    MemoryCredentialStore *m_store = nullptr;
    QStringList m_messages;

    // Pass waitForReady = false when the facade can't become ready or the test needs no service.
    // Otherwise the loop spends its full 30 seconds. A timeout isn't reported here; it shows as a
    // failure in the steps that follow.
    void makePanel(bool storeAvailable = true, bool waitForReady = true)
    {
        m_panel.reset();
        auto store = std::make_unique<MemoryCredentialStore>(storeAvailable);
        // After init() m_store is null, so a test's first panel starts with an empty store. Later
        // the pointer is only compared with null, since the store it named went with the old
        // panel; the entries come from m_keep.
        if (m_store) // keep what an earlier panel stored, as the system store would
            for (auto it = m_keep.cbegin(); it != m_keep.cend(); ++it)
                store->writePassword(it.key(), it.value());
        m_store = store.get();
        m_panel = std::make_unique<ReliefAccountPanel>(m_facade.get(), std::move(store));
        // Messages are recorded from here on, so anything raised while the panel is being
        // constructed isn't in m_messages.
        m_panel->setMessageSink([this](const QString &text) { m_messages << text; });
        if (waitForReady) {
            QElapsedTimer timer;
            timer.start();
            // qWait() runs the event loop while it waits; a plain sleep would hold back the events
            // that make the facade ready.
            while (!m_facade->isReady() && timer.elapsed() < 30000)
                QTest::qWait(10);
        }
    }

    // The name must be the widget's object name and T its type. findChild() gives null otherwise,
    // and the callers use the result directly, so a widget renamed in the panel must be renamed
    // here too.
    template<typename T>
    T *child(const char *name) const
    {
        return m_panel->findChild<T *>(QLatin1String(name));
    }

    // Plain text drops the colours, so tests that look for a red line read toHtml() instead.
    QString log() const { return child<QTextEdit>("m_logTextEdit")->toPlainText(); }

    // Matches a whole message, not a part of one. The list isn't cleared between calls, so a text
    // that already arrived earlier in the same test satisfies the wait at once.
    bool waitForMessage(const QString &text)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_messages.contains(text) && timer.elapsed() < 30000)
            QTest::qWait(10);
        return m_messages.contains(text);
    }

    // Returns right after the click. A successful answer comes later through the event loop, while
    // a refusal made on the spot can be checked without waiting.
    void signIn(const QString &account, const QString &password)
    {
        child<QLineEdit>("m_accountEdit")->setText(account);
        child<QLineEdit>("m_pwdEdit")->setText(password);
        child<QPushButton>("m_loginBtn")->click();
    }

    // Account to password, carried from one panel to the next within a test. The test fills it
    // from m_store before calling makePanel() again, and init() empties it.
    QMap<QString, QString> m_keep;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        // These files lie at fixed paths that outlive a test. A leftover account name would fill
        // the next test's page, so they go before any panel is built.
        QFile::remove(markConfigPath(QStringLiteral("IDPassword.ini")));
        QFile::remove(systemSettingsPath());
        QDir().mkpath(QFileInfo(systemSettingsPath()).path());
        m_sim = std::make_unique<ReliefSim>();
        QVERIFY(m_sim->listen());
        m_sim->addAccount(QStringLiteral("wang"), QStringLiteral("s3cret"));
        const QString path = m_dir.filePath(QStringLiteral("relief.ini"));
        QFile::remove(path);
        m_sim->writeClientConfig(path);
        // fromFile() reads the config here, so the simulator must have written it by now, and
        // later edits to the file need a new facade.
        m_facade = std::make_unique<EmbosaWrapper>(EmbosaSettings::fromFile(path));
        m_messages.clear();
        m_store = nullptr;
        m_keep.clear();
    }

    // Runs after a failed test too. The panel holds a raw pointer to the facade and the facade
    // talks to the simulator, so they are destroyed in that order.
    void cleanup()
    {
        m_panel.reset();
        m_facade.reset();
        m_sim.reset();
    }

    // The blank account is three spaces, so an account must count as empty after trimming. The
    // last row gives "pw" and "PW", so the confirmation is compared with case.
    void emptyFieldsAreRefusedWithoutSending_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("fields"); // account, password, confirmation
        QTest::addColumn<QString>("message");
        QTest::newRow("blank account") << "m_loginBtn" << QStringList{"   ", "pw", ""} << QStringLiteral("账号、密码不能为空!");
        QTest::newRow("no password") << "m_loginBtn" << QStringList{"wang", "", ""} << QStringLiteral("账号、密码不能为空!");
        QTest::newRow("register blank") << "m_regBtn" << QStringList{"", "pw", "pw"} << QStringLiteral("账号、密码不能为空!");
        QTest::newRow("no confirmation") << "m_regBtn" << QStringList{"li", "pw", ""} << QStringLiteral("两次输入的密码不一致!");
        QTest::newRow("case differs") << "m_regBtn" << QStringList{"li", "pw", "PW"} << QStringLiteral("两次输入的密码不一致!");
    }

    void emptyFieldsAreRefusedWithoutSending()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        makePanel();
        const bool login = button == QLatin1String("m_loginBtn");
        child<QLineEdit>(login ? "m_accountEdit" : "m_regAccountEdit")->setText(fields.at(0));
        child<QLineEdit>(login ? "m_pwdEdit" : "m_regPwdEdit")->setText(fields.at(1));
        child<QLineEdit>("m_regConfirmPwdEdit")->setText(fields.at(2));
        // Drops the requests made while the facade was getting ready, so the list can only hold
        // what comes after this point.
        m_sim->clearRequests();
        child<QPushButton>(button.toLatin1().constData())->click();
        QCOMPARE(m_messages, QStringList{message});
        // Gives a wrongly sent request time to reach the simulator; without the wait the list
        // would be empty even if one were on its way.
        QTest::qWait(50);
        QVERIFY(m_sim->requests().isEmpty());
    }

    void signInRemembersWhatWasSent()
    {
        makePanel();
        child<QCheckBox>("checkBox_rememberPassWord")->setChecked(true);
        QSignalSpy signedIn(m_panel.get(), &ReliefAccountPanel::signedInChanged);
        // The blanks around both values are deliberate: the checks below expect "wang" and
        // "s3cret" in the store, the ini file and the log, not the text as typed.
        signIn(QStringLiteral(" wang "), QStringLiteral(" s3cret "));
        // The field changes before the answer: what was sent is what is remembered.
        child<QLineEdit>("m_pwdEdit")->setText(QStringLiteral("typed-later"));
        QVERIFY(waitForMessage(QStringLiteral("登录成功!")));
        QVERIFY(m_panel->isSignedIn());
        QCOMPARE(signedIn.last().first().toBool(), true);
        // isVisibleTo() asks whether the group would show if the panel did. The panel itself is
        // never shown here, so isVisible() would be false in either state.
        QVERIFY(!child<QWidget>("groupBox_loginGroup")->isVisibleTo(m_panel.get()));
        QCOMPARE(m_store->entries().value(QStringLiteral("wang")), QStringLiteral("s3cret"));
        QCOMPARE(QSettings(markConfigPath(QStringLiteral("IDPassword.ini")), QSettings::IniFormat)
                     .value(QStringLiteral("Login/Account")).toString(),
                 QStringLiteral("wang"));
        QVERIFY(log().contains(QStringLiteral("发起请求：登录，账号：wang")));
        QVERIFY(!log().contains(QStringLiteral("s3cret")));
        // Searches the raw bytes, so the password would be found under whatever key it had been
        // written.
        QFile file(markConfigPath(QStringLiteral("IDPassword.ini")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("s3cret"));
    }

    void signOutKeepsOrClearsThePassword_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("remembered") << true;
        QTest::newRow("not remembered") << false;
    }

    void signOutKeepsOrClearsThePassword()
    {
        QFETCH(bool, remember);
        makePanel();
        child<QCheckBox>("checkBox_rememberPassWord")->setChecked(remember);
        signIn(QStringLiteral("wang"), QStringLiteral("s3cret"));
        QVERIFY(waitForMessage(QStringLiteral("登录成功!")));
        child<QPushButton>("m_logoutBtn")->click();
        QVERIFY(waitForMessage(QStringLiteral("登出成功!")));
        QVERIFY(!m_panel->isSignedIn());
        // The password field empties exactly when the flag is off, while the account name stays in
        // both rows.
        QCOMPARE(child<QLineEdit>("m_pwdEdit")->text().isEmpty(), !remember);
        QCOMPARE(child<QLineEdit>("m_accountEdit")->text(), QStringLiteral("wang"));
        QCOMPARE(m_store->entries().contains(QStringLiteral("wang")), remember);
        // The next start fills the password only while the flag is on.
        m_keep = m_store->entries();
        // Stands for a restart. With the flag on, m_keep holds wang and s3cret and the new store
        // starts with them; with it off, m_keep is empty and the password field must be too.
        makePanel();
        QCOMPARE(child<QLineEdit>("m_accountEdit")->text(), QStringLiteral("wang"));
        QCOMPARE(child<QLineEdit>("m_pwdEdit")->text(), remember ? QStringLiteral("s3cret") : QString());
    }

    void service401SignsOutThenLogsTheFailure()
    {
        makePanel();
        signIn(QStringLiteral("wang"), QStringLiteral("s3cret"));
        QVERIFY(waitForMessage(QStringLiteral("登录成功!")));
        QSignalSpy orders(m_panel.get(), &ReliefAccountPanel::orderResult);
        m_sim->setFault(QStringLiteral("getOrder"), ReliefSim::Fault::Envelope401, 1);
        m_facade->getOrderList();
        QVERIFY(waitForMessage(QStringLiteral("登出成功!")));
        // Retried, because the failure line may be logged after the sign-out message the test has
        // just waited for.
        QTRY_VERIFY(log().contains(QStringLiteral("接口 [getOrder] 调用失败：token已过期")));
        QVERIFY(log().indexOf(QStringLiteral("=== 登出成功 ===")) < log().indexOf(QStringLiteral("调用失败")));
        QVERIFY(!m_panel->isSignedIn());
        QVERIFY(orders.isEmpty());
    }

    void notReadySignInLogsOneRedLine()
    {
        m_facade.reset();
        // Must come before the facade is built, as the warning is raised during construction.
        // QtTest also fails the test if the expected warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not configured")));
        m_facade = std::make_unique<EmbosaWrapper>(EmbosaSettings());
        makePanel(true, false);
        signIn(QStringLiteral("wang"), QStringLiteral("s3cret"));
        // Checked without waiting: the refusal is logged during the click itself, and it raises no
        // message.
        QVERIFY(log().contains(QStringLiteral("接口 [login] 调用失败：鉴权模块未初始化或正在初始化中")));
        QVERIFY(child<QTextEdit>("m_logTextEdit")->toHtml().contains(QStringLiteral("#ff0000")));
        QVERIFY(!m_panel->isSignedIn());
        QVERIFY(m_messages.isEmpty());
    }

    void registrationSendsOptionalFieldsEmpty()
    {
        makePanel();
        child<QPushButton>("userRegistrationBtn")->click();
        child<QLineEdit>("m_regAccountEdit")->setText(QStringLiteral("zhao"));
        child<QLineEdit>("m_regPwdEdit")->setText(QStringLiteral("pw1"));
        child<QLineEdit>("m_regConfirmPwdEdit")->setText(QStringLiteral("pw1"));
        child<QPushButton>("m_regBtn")->click();
        QVERIFY(waitForMessage(QStringLiteral("注册成功!请使用新账号登录~")));
        // Asks the simulator itself, so the test doesn't rest on the panel's own report of
        // success.
        QVERIFY(m_sim->hasAccount(QStringLiteral("zhao")));
        QVERIFY(log().contains(QStringLiteral("=== 注册成功!可使用新账号登录 ===")));
    }

    // Regression: a password an older version kept in the account file stayed there.
    void legacyPasswordLeavesTheFile_data()
    {
        QTest::addColumn<bool>("storeAvailable");
        QTest::newRow("store") << true;
        QTest::newRow("no store") << false;
    }

    void legacyPasswordLeavesTheFile()
    {
        QFETCH(bool, storeAvailable);
        {
            // The block ends the QSettings object, which writes its values to disk before the
            // panel reads them. PageSize is an unrelated key that must survive the removal of the
            // password.
            QSettings file(markConfigPath(QStringLiteral("IDPassword.ini")), QSettings::IniFormat);
            file.setValue(QStringLiteral("Login/Account"), QStringLiteral("wang"));
            file.setValue(QStringLiteral("Login/Password"), QStringLiteral("old-pass"));
            file.setValue(QStringLiteral("OrderList/PageSize"), 30);
        }
        if (!storeAvailable)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no credential store")));
        makePanel(storeAvailable);
        QSettings file(markConfigPath(QStringLiteral("IDPassword.ini")), QSettings::IniFormat);
        QVERIFY(!file.contains(QStringLiteral("Login/Password")));
        QCOMPARE(file.value(QStringLiteral("OrderList/PageSize")).toInt(), 30);
        // With a store the old password moves into it under the account name; without one it is
        // dropped, yet it still leaves the file.
        QCOMPARE(m_store->entries().value(QStringLiteral("wang")), storeAvailable ? QStringLiteral("old-pass") : QString());
    }

    // Plain http to another machine is said on the page, in red, each time it is built.
    void plainHttpIsWarnedOnThePage()
    {
        makePanel(true, false);
        const QString warning = ReliefAccountPanel::tr("警告：浮雕服务的连接未加密（http），应用密钥和访问令牌以明文传输");
        QVERIFY(!log().contains(warning)); // this machine's own address
        m_panel.reset();
        m_facade.reset();
        const QString path = m_dir.filePath(QStringLiteral("relief.ini"));
        {
            // Edits the simulator's config in place, so the other keys keep their values, and
            // closes it before fromFile() reads it.
            QSettings ini(path, QSettings::IniFormat);
            ini.setValue(QStringLiteral("Service/Host"), QStringLiteral("relief-lab.test"));
            ini.setValue(QStringLiteral("Service/PlainHttpHost"), QStringLiteral("relief-lab.test"));
        }
        m_facade = std::make_unique<EmbosaWrapper>(EmbosaSettings::fromFile(path));
        // The .test domain is reserved and doesn't resolve, so waiting for readiness would only
        // use up the time limit.
        makePanel(true, false);
        QVERIFY(log().contains(warning));
        QVERIFY(child<QTextEdit>("m_logTextEdit")->toHtml().contains(QLatin1String("#ff0000")));
    }

    void logEscapesServiceTextAndKeepsItsLength()
    {
        makePanel(true, false);
        ApiResult failure;
        failure.apiName = QStringLiteral("getOrder");
        failure.message = QStringLiteral("<b>bold</b>") + QString(2000, QLatin1Char('x'));
        // Hands the panel a made-up failure directly, so neither the service nor a ready facade is
        // needed.
        m_panel->onApiResult(failure);
        const QString html = child<QTextEdit>("m_logTextEdit")->toHtml();
        QVERIFY(!html.contains(QStringLiteral("<b>bold")));
        QVERIFY(log().contains(QStringLiteral("<b>bold</b>")));
        // The message alone is 2011 characters, so a log below 700 shows that the service's text
        // was cut.
        QVERIFY(log().size() < 700);
        // Ten lines more than the limit, on top of what is already logged. The block count must
        // then equal the limit exactly, so older lines have to go.
        for (int i = 0; i < ReliefAccountPanel::kMaxLogLines + 10; ++i)
            m_panel->appendLog(QStringLiteral("line %1").arg(i));
        QCOMPARE(child<QTextEdit>("m_logTextEdit")->document()->blockCount(), ReliefAccountPanel::kMaxLogLines);
    }
};

// The moc include that follows is needed because a Q_OBJECT class is defined in this source file.
VARNEX_TEST_MAIN(TestReliefAccountPanel)
#include "tst_reliefaccountpanel.moc"
