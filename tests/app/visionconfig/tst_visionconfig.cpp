/*
 * Checks the vision settings page against a simulated board and a text file that plays the
 * system's camera list. initTestCase points an environment variable at that file and registers the
 * shared services once; init then empties the list, the System settings group and the two board
 * maps before every test and data row. A test therefore fills in what it needs first and builds
 * its page afterwards. Results are read back from the page's widgets, the settings store and the
 * lines recorded by the board link.
 */
#include <QtTest>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSlider>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include "CommonApi.h"
#include "ConfigSettings.h"
#include "DeviceInfo/VisionConfig.h"
#include "MacCamera.h"
#include "ServiceManage.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QMessageBox>
#include "SimulatedBoardLink.h"
#include "TestEnvironment.h"

class tst_VisionConfig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void shortIds_data();
    void shortIds();
    void captureSizeFromTheBoard_data();
    void captureSizeFromTheBoard();
    void camerasAreListedByUniqueId();
    void unpluggingTheSelectedCameraSwitchesToTheSmallestId();
    void exposureTyping_data();
    void exposureTyping();
    void fillLightReachesTheBoard();
    void preferredCameraFallsBackToTheSystemsFirst();
    void cameraPermissionAnswers_data();
    void cameraPermissionAnswers();
    void closingAfterTheVisionWindowIsSafe();

private:
    void plug(const QStringList &ids);
    // Reads the System group as text; several tests compare the result with an empty string to
    // show that no camera id was stored.
    QString setting(const QString &key) const
    {
        return m_settings->Get(QStringLiteral("System"), key).toString();
    }

    // Only the fill light test connects this link; the other tests just leave its services
    // registered.
    SimulatedBoardLink m_link;
    ConfigSettings *m_settings = nullptr;
    QString m_camerasFile;
};

void tst_VisionConfig::initTestCase()
{
    TestEnvironment::prepare();
    m_camerasFile = TestEnvironment::root() + QStringLiteral("/cameras.txt");
    // The variable carries "@" and a path instead of the cameras themselves, so plug() can rewrite
    // the file and change the list while a page is open.
    qputenv("VARNEX_TEST_CAMERAS", "@" + m_camerasFile.toUtf8());
    m_link.registerServices(this);
    // The page and the tests must work on one store: values set here steer the page, and values
    // the page writes are read back through setting().
    m_settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
}

void tst_VisionConfig::init()
{
    // A camera id or exposure left by an earlier test would otherwise decide what the next page
    // selects.
    m_settings->removeGroup(QStringLiteral("System"));
    CommonApi::GlobaDevParam.clear();
    CommonApi::GlobaDevStatus.clear();
    plug({});
}

// Declares the synthetic cameras, in this (system) order.
void tst_VisionConfig::plug(const QStringList &ids)
{
    // Truncating makes each call replace the whole list, so an empty argument means no cameras.
    // The file is flushed and closed when f goes out of scope, before the caller goes on.
    QFile f(m_camerasFile);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (const QString &id : ids)
        f.write(QStringLiteral("%1|Camera %1|%2\n").arg(id, TestEnvironment::sourcePath(QStringLiteral("support/missing.png"))).toUtf8());
}

void tst_VisionConfig::shortIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("shortId");
    // Without a # the last eight of the eighteen characters are kept; a shorter id such as cam-a
    // comes back whole.
    QTest::newRow("no #, long") << "0x1420000005ac8600" << "05ac8600";
    QTest::newRow("no #, short") << "cam-a" << "cam-a";
    // The third # part is 6&2bc5a8b0&0&2, and the second & piece of that is the short id.
    QTest::newRow("four parts, & pieces") << "\\\\?\\usb#vid_046d&pid_0825#6&2bc5a8b0&0&2#{65e8773d}" << "2bc5a8b0";
    QTest::newRow("third part without &") << "a#b#plain#d" << "plain";
    // Once empty parts are dropped only a and b remain, too few for a third part, so the id is
    // returned unchanged.
    QTest::newRow("empty parts dropped") << "##a##b" << "##a##b";
    QTest::newRow("empty") << "" << "";
    // Empty & pieces do count: &x splits into an empty piece and x, which makes x the second one.
    QTest::newRow("third part starts with &") << "a#b#&x" << "x";
}

void tst_VisionConfig::shortIds()
{
    QFETCH(QString, id);
    QTEST(VisionConfig::extractCameraShortId(id), "shortId");
}

void tst_VisionConfig::captureSizeFromTheBoard_data()
{
    QTest::addColumn<int>("fm");
    QTest::addColumn<QString>("cf00");
    QTest::addColumn<QString>("vc1");  // $VC001 or $VC101
    QTest::addColumn<int>("width");    // board width for the lens
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("entry");
    // 4 has bit 2 set, which lets fm 1 take the board's own 8000 by 6000. It is the one size in
    // these rows that opens the combo box at entry 1.
    QTest::newRow("lens 2, bit 2") << 1 << "4" << "0" << 8000 << 6000 << QSize(8000, 6000) << 1;
    // The same bit does nothing for fm 2, so the size falls back to 5000 by 5000.
    QTest::newRow("fm 2, bit 2 not enough") << 2 << "4" << "0" << 8000 << 6000 << QSize(5000, 5000) << 0;
    // The flag asks for the board's size, but a width of 0 cannot be used, so both sides fall
    // back, not just the width.
    QTest::newRow("lens 1, flag, width 0") << 0 << "0" << "1" << 0 << 3000 << QSize(5000, 5000) << 0;
    // 2 has bit 1 set, which does for fm 0 what bit 2 does for fm 1.
    QTest::newRow("lens 1, 4000x3000") << 0 << "2" << "0" << 4000 << 3000 << QSize(4000, 3000) << 0;
    QTest::newRow("no switch") << 0 << "0" << "0" << 8000 << 6000 << QSize(5000, 5000) << 0;
}

void tst_VisionConfig::captureSizeFromTheBoard()
{
    QFETCH(int, fm);
    QFETCH(QString, cf00);
    QFETCH(QString, vc1);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, size);
    CommonApi::GlobaDevStatus[QStringLiteral("fm")] = fm;
    CommonApi::GlobaDevParam[QStringLiteral("$CF00")] = cf00;
    // fm 0 fills $VC001, $VC033 and $VC034; any other fm fills $VC101, $VC133 and $VC134.
    const QString lens = fm == 0 ? QStringLiteral("0") : QStringLiteral("1");
    CommonApi::GlobaDevParam[QStringLiteral("$VC%1").arg(lens) + "01"] = vc1;
    CommonApi::GlobaDevParam[QStringLiteral("$VC%1").arg(lens) + "33"] = QString::number(width);
    CommonApi::GlobaDevParam[QStringLiteral("$VC%1").arg(lens) + "34"] = QString::number(height);
    QCOMPARE(VisionConfig::boardImageSize(), size);
    // Built only after the maps are filled, because the entry is checked straight after
    // construction.
    VisionConfig page;
    QTEST(page.form()->comboBox_ImageResolution->currentIndex(), "entry");
}

void tst_VisionConfig::camerasAreListedByUniqueId()
{
    plug({"cam-b", "Cam-z", "cam-a"});
    VisionConfig page;
    QComboBox *combo = page.form()->comboBox;
    QCOMPARE(combo->count(), 3);
    // Case-sensitive: upper-case letters sort first.
    QStringList ids;
    for (int i = 0; i < combo->count(); ++i)
        ids << combo->itemData(i, Qt::UserRole + 1).toString();
    QCOMPARE(ids, (QStringList{"Cam-z", "cam-a", "cam-b"}));
    QCOMPARE(combo->itemData(2, Qt::UserRole).toInt(), 0); // position in the system's list

    plug({});
    // Called directly so that the test need not wait for the page's own polling. An empty list
    // still leaves one item, the placeholder text, in a disabled combo box.
    page.refreshCameraList();
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), QStringLiteral("无可用相机设备"));
    QVERIFY(!combo->isEnabled());
    QVERIFY(page.previewWindow()->openButton()->isEnabled());
}

void tst_VisionConfig::unpluggingTheSelectedCameraSwitchesToTheSmallestId()
{
    plug({"cam-c", "cam-b", "cam-a"});
    // Stored before the page exists, since the page picks its camera from this id while it is
    // being built.
    m_settings->Set(QStringLiteral("System"), QStringLiteral("CameraUniqueID"), QStringLiteral("cam-b"));
    VisionConfig page;
    QCOMPARE(page.form()->comboBox->currentData(Qt::UserRole + 1).toString(), QStringLiteral("cam-b"));
    // The list is polled every second and refreshed 800 ms after a change; the wait allows for a
    // loaded machine's late timers.
    bool polled = false;
    // Looks for the polling timer itself, so a page that never polls fails here at once and not
    // after the long waits below.
    for (const QTimer *timer : page.findChildren<QTimer *>())
        polled = polled || (timer->isActive() && !timer->isSingleShot() && timer->interval() == 1000);
    QVERIFY(polled);
    // cam-c comes first in the system's order, so ending on cam-a shows that the smallest id wins,
    // not the first position.
    plug({"cam-c", "cam-a"});
    QTRY_COMPARE_WITH_TIMEOUT(page.form()->comboBox->count(), 2, 30000);
    QCOMPARE(page.form()->comboBox->currentData(Qt::UserRole + 1).toString(), QStringLiteral("cam-a"));
    QCOMPARE(setting(QStringLiteral("CameraUniqueID")), QStringLiteral("cam-a"));

    // Plugging a camera into an empty list only shows it.
    plug({});
    QTRY_COMPARE_WITH_TIMEOUT(page.form()->comboBox->isEnabled(), false, 30000);
    // Cleared while no camera is present, so an id found at the end could only have been written
    // when cam-d appeared.
    m_settings->Set(QStringLiteral("System"), QStringLiteral("CameraUniqueID"), QString());
    plug({"cam-d"});
    QTRY_COMPARE_WITH_TIMEOUT(page.form()->comboBox->isEnabled(), true, 30000);
    QCOMPARE(setting(QStringLiteral("CameraUniqueID")), QString());
}

void tst_VisionConfig::exposureTyping_data()
{
    // applied lists the values signalled while typing, and text is what the edit shows afterwards.
    // Accepted values run from -13 to -1.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("applied");
    QTest::addColumn<QString>("text");
    // A lone minus is not yet a number and sends nothing; -1 and then -12 are both in range and
    // are both sent.
    QTest::newRow("-12 key by key") << QStringList{"-", "1", "2"} << QList<int>{-1, -12} << "-12";
    // 5 lies above the range, so -1 is sent and written back into the edit.
    QTest::newRow("5") << QStringList{"5"} << QList<int>{-1} << "-1";
    // -2 is accepted on the way, then -20 is pulled up to -13 and the text is replaced.
    QTest::newRow("-20") << QStringList{"-", "2", "0"} << QList<int>{-2, -13} << "-13";
    // Only -4 is sent; the fraction adds no further signal and stays in the edit as typed.
    QTest::newRow("-4.5") << QStringList{"-", "4", ".", "5"} << QList<int>{-4} << "-4.5";
}

void tst_VisionConfig::exposureTyping()
{
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, applied);
    // No row ends at -6, so the stored value checked below must come from the typing.
    m_settings->Set(QStringLiteral("System"), QStringLiteral("CameraExposure"), -6);
    VisionConfig page;
    // Attached after construction but before the edit is cleared: values sent while opening are
    // not counted, while one sent for an empty edit would fail the comparison.
    QSignalSpy spy(&page, &VisionConfig::sendCameraExposureValue);
    QLineEdit *edit = page.form()->lineEdit_Exposure;
    edit->clear();
    for (const QString &k : keys)
        QTest::keyClicks(edit, k);
    QList<int> got;
    for (const auto &args : spy)
        got << args.at(0).toInt();
    QCOMPARE(got, applied);
    QTEST(edit->text(), "text");
    QCOMPARE(setting(QStringLiteral("CameraExposure")).toInt(), applied.last());

    // An empty edit goes back to the last accepted value when editing finishes.
    edit->clear();
    emit edit->editingFinished();
    QCOMPARE(edit->text(), QString::number(page.lastExposure()));
}

void tst_VisionConfig::fillLightReachesTheBoard()
{
    QVERIFY(m_link.connect());
    // 6 is binary 110. The check box follows bit 0, so it starts unchecked, and the two clicks
    // give 7 and then 6 with the upper bits kept.
    CommonApi::GlobaDevParam[QStringLiteral("$LT00")] = QStringLiteral("6");
    CommonApi::GlobaDevParam[QStringLiteral("$LT01")] = QStringLiteral("10");
    VisionConfig page;
    QVERIFY(!page.form()->cblighting->isChecked());
    // Lets the lines sent on connecting and opening go out first, so that everything after the
    // mark comes from the actions below.
    QVERIFY(m_link.settle());
    const int mark = int(m_link.lines.size());
    page.form()->cblighting->click();
    page.form()->cblighting->click();
    // A drag sends one level, on release; a change without a press sends at once.
    QSlider *slider = page.form()->horizontalSlider;
    emit slider->sliderPressed();
    slider->setValue(100);
    slider->setValue(200);
    emit slider->sliderReleased();
    slider->setValue(30);
    QVERIFY(m_link.settle());
    QList<QByteArray> sent = m_link.lines.mid(mark);
    // Status queries can fall between the commands at varying moments and would upset the exact
    // comparison.
    sent.removeAll("?");
    QCOMPARE(sent, (QList<QByteArray>{"$LT00=7", "$LT00=6", "$LT01=200", "$LT01=30"}));
    QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$LT01")).toString(), QStringLiteral("30"));
    m_link.disconnect();
}

void tst_VisionConfig::preferredCameraFallsBackToTheSystemsFirst()
{
    // With no camera listed there is nothing to fall back to, and the stored id must stay empty.
    VisionConfig::getPreferredCameraId();
    QCOMPARE(setting(QStringLiteral("CameraUniqueID")), QString());
    plug({"cam-z", "cam-a"});
    // An id that is no longer listed gives way to the first camera in system order, cam-z,
    // although cam-a sorts lower.
    m_settings->Set(QStringLiteral("System"), QStringLiteral("CameraUniqueID"), QStringLiteral("gone"));
    VisionConfig::getPreferredCameraId();
    QCOMPARE(setting(QStringLiteral("CameraUniqueID")), QStringLiteral("cam-z"));
    QCOMPARE(setting(QStringLiteral("CameraIndex")), QStringLiteral("0"));
    // A listed id is kept and only its index is brought up to date: cam-a is second, so 1.
    m_settings->Set(QStringLiteral("System"), QStringLiteral("CameraUniqueID"), QStringLiteral("cam-a"));
    VisionConfig::getPreferredCameraId();
    QCOMPARE(setting(QStringLiteral("CameraIndex")), QStringLiteral("1"));
}

void tst_VisionConfig::cameraPermissionAnswers_data()
{
    // grant is the answer given when the permission is asked for; it differs only between the two
    // rows with status 0.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("grant");
    QTest::addColumn<QString>("button"); // clicked on the box shown, empty: no box expected
    QTest::addColumn<bool>("runs");
    QTest::addColumn<QString>("title");
    QTest::newRow("authorised") << 1 << true << QString() << true << QString();
    QTest::newRow("restricted") << 3 << true << QStringLiteral("OK") << false << QStringLiteral("权限受限");
    QTest::newRow("denied, cancel") << 2 << true << QStringLiteral("取消") << false << QStringLiteral("需要摄像头权限");
    QTest::newRow("denied, settings") << 2 << true << QStringLiteral("前往设置") << false << QStringLiteral("需要摄像头权限");
    QTest::newRow("asked, granted") << 0 << true << QString() << true << QString();
    QTest::newRow("asked, refused") << 0 << false << QStringLiteral("OK") << false << QStringLiteral("提示");
}

void tst_VisionConfig::cameraPermissionAnswers()
{
    QFETCH(int, status);
    QFETCH(bool, grant);
    QFETCH(QString, button);
    QFETCH(bool, runs);
    setMacCameraPermissionAnswers(status, grant);
    QWidget parent;
    int ran = 0;
    QString shownTitle;
    // A modal box can hold up the call under test, so the answer has to come from a timer that
    // keeps firing inside the box's event loop. It is started before the call for that reason.
    QTimer closer;
    closer.setInterval(20);
    connect(&closer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownTitle = box->windowTitle();
        for (QAbstractButton *b : box->buttons()) {
            // Labels are compared without their mnemonic &. A lone accept button is clicked
            // whatever its label, but among several buttons only the one named by the row is.
            if (b->text().remove(QLatin1Char('&')) == button || box->buttonRole(b) == QMessageBox::AcceptRole) {
                if (b->text().remove(QLatin1Char('&')) == button || box->buttons().size() == 1) {
                    b->click();
                    return;
                }
            }
        }
    });
    closer.start();
    // Qt Test fails the row if an expected message never arrives, so this also checks that the
    // settings button really leads to that call.
    if (button == QStringLiteral("前往设置"))
        QTest::ignoreMessage(QtInfoMsg, "openMacPrivacySettings: no camera privacy settings on this platform");
    VisionConfig::ensureMacCameraPermission(&parent, [&ran] { ++ran; });
    // An asked permission answers later: wait for its outcome, the action run or a box answered.
    if (runs)
        QTRY_COMPARE_WITH_TIMEOUT(ran, 1, 30000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(!shownTitle.isEmpty(), 30000);
    closer.stop();
    // Done before the comparisons, which return at once on a mismatch and would leave this row's
    // answers in force.
    setMacCameraPermissionAnswers(-1, true);
    QCOMPARE(ran, runs ? 1 : 0);
    QTEST(shownTitle, "title");
}

// Closing the page once crashed when the vision window sharing its parent had died first, still
// registered. (The vision window is made once per process: it registers process-wide helpers.)
void tst_VisionConfig::closingAfterTheVisionWindowIsSafe()
{
    auto *owner = new QWidget;
    auto *vision = new MainWindow(owner);
    ServiceManage::Register(vision, QStringLiteral("MainWindow"));
    // The entry is removed however the test ends, but not before both deletions, so the page
    // closes while the registry still names the dead window.
    const auto unregister = qScopeGuard([] { ServiceManage::Delete(QStringLiteral("MainWindow")); });
    auto *page = new VisionConfig(owner);
    // Becomes null when the page is destroyed, which proves that the owner took the page with it.
    const QPointer<VisionConfig> watch(page);
    page->show();
    // Deleting a child takes it out of its parent's list, so deleting the owner next destroys the
    // page without touching the vision window again.
    delete vision;
    delete owner;
    QVERIFY(watch.isNull());
}

QTEST_MAIN(tst_VisionConfig)
#include "tst_visionconfig.moc"
