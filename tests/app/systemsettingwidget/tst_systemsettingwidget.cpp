/*
 * Drives the system settings page through its check boxes and checks three places that must agree:
 * the global option flag, the value in the settings file and the signals the page sends. The core
 * and the settings object are registered as services once for the run, while init() resets the
 * flags and the board record and then builds a new page, which takes its ticks from those flags.
 * Later tests change the board code and call HideMode(), which may force automatic sending on and
 * hide its rows. Since flags, board record and services are global, a test that changes them
 * relies on init(), or on itself, to put them back.
 */
#include "CommonApi.h"
#include "ConfigSettings.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "TopCommonWindows/SystemSettingWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Maps a settings key to the global flag behind it. An unknown key gives a null pointer, and
// boxesWriteThroughAtOnce() dereferences the result unchecked, so a key used in its data table
// must also be listed here.
bool *variableOf(const QString &key)
{
    static const QMap<QString, bool *> variables{
        {"autoUpdate", &autoUpdate},           {"autoSend", &autoSend},   {"autoSendNoMark", &autoSendNoMark},
        {"RLContinuousMode", &RLContinuousMode}, {"Grid", &Grid},         {"CrossLine", &CrossLine},
        {"redOutline", &redOutline},           {"preSingleLineMode", &preSingleLineMode}};
    return variables.value(key);
}
} // namespace

class TestSystemSettingWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void boxesWriteThroughAtOnce_data();
    void boxesWriteThroughAtOnce();
    void storedOptionsTickTheirBoxesAndSwitchTheCanvas();
    void klBoardForcesAutomaticSending();
    void kdBoardShowsTheSendingRows();
    void otherModelsForceNothing();
    void boardCodeNotModelTextDecides_data();
    void boardCodeNotModelTextDecides();
    void labelsKeepAGapToTheirBoxes();

private:
    // Looks the key up through a QSettings of its own instead of asking m_settings. An absent key
    // gives an invalid QVariant, which toBool() turns into false, so a stored false and no entry
    // look alike; the write-through test therefore compares both states.
    QVariant stored(const QString &key) const
    {
        return QSettings(m_path, QSettings::IniFormat).value(QStringLiteral("System/") + key);
    }
    // Gives null when the page has no check box of that object name.
    QCheckBox *box(const char *name) const { return m_page->findChild<QCheckBox *>(QLatin1String(name)); }

    QString m_path;
    ConfigSettings *m_settings = nullptr;
    // The core and m_settings are children of the test object and outlive the pages, which come
    // and go with each test.
    Gravcore *m_core = nullptr;
    std::unique_ptr<SystemSettingWidget> m_page;
};

void TestSystemSettingWidget::initTestCase()
{
    // The canvas and both services are ready before init() builds the first page.
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    m_path = TestEnvironment::root() + QStringLiteral("/SystemSeting.ini");
    m_settings = new ConfigSettings(m_path, this);
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
}

void TestSystemSettingWidget::init()
{
    // The flags outlive a page, and a new page ticks its boxes from them, so they are reset before
    // the page is made. Resetting them afterwards would leave the boxes showing the previous
    // test's state.
    for (bool *v : {&autoUpdate, &autoSendNoMark, &RLContinuousMode, &Grid, &CrossLine, &redOutline,
                    &preSingleLineMode})
        *v = false;
    // Automatic sending starts switched on, so tests that want to see it forced on must untick it
    // first.
    autoSend = true;
    // A blank record removes the board code a previous test left behind.
    CommonApi::GlobalDevInfo = dev_info();
    m_page = std::make_unique<SystemSettingWidget>();
}

void TestSystemSettingWidget::cleanup()
{
    m_page.reset();
}

// In German the first row's text ran up to its box ("...aktualisieren" touching it).
void TestSystemSettingWidget::labelsKeepAGapToTheirBoxes()
{
    // The long German text is set directly, so the check does not depend on a translation being
    // loaded.
    auto *first = m_page->findChild<QLabel *>(QStringLiteral("label_2"));
    QVERIFY(first);
    first->setText(QStringLiteral("Daten nach dem Markieren automatisch aktualisieren"));
    m_page->show();
    // At its minimum size the layout has the least room to spare, which is where text and box
    // would meet.
    m_page->resize(m_page->minimumSizeHint());
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    for (const char *name : {"autoUpdateCB", "autoSendCB", "gridCheckBox"}) {
        QCheckBox *b = box(name);
        QLabel *label = nullptr;
        // Pairs a box with the label on its row by position: the vertical centres must lie less
        // than half the box height apart. With a box 20 high centred at y = 50, label centres from
        // 41 to 59 match.
        for (QLabel *l : m_page->findChildren<QLabel *>())
            if (l->isVisible() && qAbs(l->geometry().center().y() - b->geometry().center().y()) < b->height() / 2)
                label = l;
        QVERIFY2(label, name);
        // Measured from the text and not from the label's right edge, because a label can be wider
        // than what it shows. A label at x = 10 with 200 pixels of text ends at 210, so its box
        // must start at 222 or later.
        const int textEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(b->x() - textEnd >= 12, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name)).arg(b->x() - textEnd)));
    }
}

void TestSystemSettingWidget::boxesWriteThroughAtOnce_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("key");
    // Both signal columns count the signals for one toggle; the test toggles twice and expects
    // double.
    QTest::addColumn<int>("gridSignals");
    QTest::addColumn<int>("updateSignals");
    QTest::newRow("auto update") << "autoUpdateCB" << "autoUpdate" << 0 << 0;
    // This is the one row whose option is announced through sendUpdateSignal; the grid and guide
    // line rows use sendGridGuideSignal instead.
    QTest::newRow("auto send") << "autoSendCB" << "autoSend" << 0 << 1;
    QTest::newRow("no mark after send") << "Not_AutoMarkCB" << "autoSendNoMark" << 0 << 0;
    QTest::newRow("continuous red light") << "RLcontinuousmodeCB" << "RLContinuousMode" << 0 << 0;
    QTest::newRow("grid") << "gridCheckBox" << "Grid" << 1 << 0;
    QTest::newRow("guide lines") << "CrossLineCheckBox" << "CrossLine" << 1 << 0;
}

void TestSystemSettingWidget::boxesWriteThroughAtOnce()
{
    QFETCH(QString, boxName);
    QFETCH(QString, key);
    QFETCH(int, gridSignals);
    QFETCH(int, updateSignals);
    QCheckBox *b = box(boxName.toLatin1().constData());
    QVERIFY(b);
    QSignalSpy grid(m_page.get(), &SystemSettingWidget::sendGridGuideSignal);
    QSignalSpy update(m_page.get(), &SystemSettingWidget::sendUpdateSignal);
    // Starts from what the box shows, so the first setChecked() is a real change and sends
    // toggled: auto send goes to false first, the other boxes to true.
    const bool next = !b->isChecked();
    b->setChecked(next);
    QCOMPARE(*variableOf(key), next);
    QCOMPARE(stored(key).toBool(), next);
    b->setChecked(!next);
    QCOMPARE(*variableOf(key), !next);
    QCOMPARE(stored(key).toBool(), !next);
    QCOMPARE(grid.size(), 2 * gridSignals);
    QCOMPARE(update.size(), 2 * updateSignals);
    // The last signal must carry the final state. The guard is needed because last() must not be
    // called on an empty list.
    if (updateSignals)
        QCOMPARE(update.last().first().toBool(), !next);
}

void TestSystemSettingWidget::storedOptionsTickTheirBoxesAndSwitchTheCanvas()
{
    // The page made by init() goes first, so that it cannot react to the changes below.
    m_page.reset();
    // File and variable disagree on purpose: the file says false, the flag true. The new page must
    // follow the flag and write true back to the file.
    m_settings->Set(QStringLiteral("System"), QStringLiteral("Grid"), false);
    m_settings->sync();
    Grid = true;
    redOutline = true;
    preSingleLineMode = true;
    m_page = std::make_unique<SystemSettingWidget>();
    QVERIFY(box("gridCheckBox")->isChecked());
    QCOMPARE(stored(QStringLiteral("Grid")).toBool(), true);
    // Hidden rows are ticked from their variables all the same.
    QVERIFY(box("redOutLineCB")->isChecked());
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false for every
    // child here, since the page is not shown.
    QVERIFY(box("redOutLineCB")->isHidden());
    QVERIFY(box("preSingleLineModeBtn")->isChecked());
    QVERIFY(box("preSingleLineModeBtn")->isHidden());
    QVERIFY(box("ObjectPropertiesCheckBox")->isHidden());
    QSignalSpy grid(m_page.get(), &SystemSettingWidget::sendGridGuideSignal);
    box("gridCheckBox")->setChecked(false);
    QCOMPARE(grid.size(), 1);
    QCOMPARE(stored(QStringLiteral("Grid")).toBool(), false);
    QCOMPARE(Grid, false);
}

void TestSystemSettingWidget::klBoardForcesAutomaticSending()
{
    // Unticking happens before the spy exists, so the single signal counted below comes from
    // HideMode().
    box("autoSendCB")->setChecked(false);
    QCOMPARE(stored(QStringLiteral("autoSend")).toBool(), false);
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-LM");
    QSignalSpy update(m_page.get(), &SystemSettingWidget::sendUpdateSignal);
    // The board code is set first because HideMode() decides by the code it finds at the call.
    // Passing false here and true in otherModelsForceNothing() makes no difference to the forcing.
    m_page->HideMode(false);
    QVERIFY(autoSend);
    QVERIFY(box("autoSendCB")->isChecked());
    QCOMPARE(stored(QStringLiteral("autoSend")).toBool(), true);
    QCOMPARE(update.size(), 1);
    QCOMPARE(update.front().first().toBool(), true);
    QVERIFY(box("autoSendCB")->isHidden());
    QVERIFY(box("Not_AutoMarkCB")->isHidden());
    QVERIFY(m_page->findChild<QLabel *>(QStringLiteral("label_6"))->isHidden());
}

void TestSystemSettingWidget::kdBoardShowsTheSendingRows()
{
    m_page->HideMode(false);
    box("autoSendCB")->setChecked(false);
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");
    // Created after the box was unticked, so a count of zero means that HideMode() neither forced
    // nor announced anything.
    QSignalSpy update(m_page.get(), &SystemSettingWidget::sendUpdateSignal);
    m_page->HideMode(true);
    QVERIFY(!box("autoSendCB")->isHidden());
    QVERIFY(!box("Not_AutoMarkCB")->isHidden());
    QVERIFY(!m_page->findChild<QLabel *>(QStringLiteral("label"))->isHidden());
    QVERIFY(!autoSend);
    QCOMPARE(update.size(), 0);
}

void TestSystemSettingWidget::otherModelsForceNothing()
{
    // Without a settings object the variable and the box still follow the board.
    ServiceManage::Delete(QStringLiteral("ConfigSettings"));
    // This page is built while no settings service is registered. The assignment builds the new
    // page before it destroys the one from init(), so both exist for a moment.
    m_page = std::make_unique<SystemSettingWidget>();
    // Registered again at once, since the pages of later tests write through it.
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
    box("autoSendCB")->setChecked(false);
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("XYZ");
    m_page->HideMode(true);
    QVERIFY(!autoSend);
    // The same page and the same argument as before; just the code differs, and that turns the
    // forcing on.
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-L");
    m_page->HideMode(true);
    QVERIFY(autoSend);
    QVERIFY(box("autoSendCB")->isChecked());
}

// The page read the board's "Model" text where every other caller reads its "DevModel" code.
void TestSystemSettingWidget::boardCodeNotModelTextDecides_data()
{
    QTest::addColumn<QString>("modelText");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("forced");
    // In each row the model text and the code point to different answers, so following the text
    // would fail it.
    QTest::newRow("static code, other text") << "KQ-D" << "KQ-L" << true;
    QTest::newRow("static text, DIY code") << "KQ-L" << "KQ-D" << false;
    QTest::newRow("static text, no code yet") << "KQ-LM" << "" << false;
}

void TestSystemSettingWidget::boardCodeNotModelTextDecides()
{
    QFETCH(QString, modelText);
    QFETCH(QString, code);
    QFETCH(bool, forced);
    // From an unticked start, a true result can have come from HideMode() alone.
    box("autoSendCB")->setChecked(false);
    CommonApi::GlobalDevInfo.model = modelText;
    CommonApi::GlobalDevInfo.devModel = code;
    m_page->HideMode(false);
    QCOMPARE(autoSend, forced);
    QCOMPARE(box("autoSendCB")->isChecked(), forced);
}

VARNEX_TEST_MAIN(TestSystemSettingWidget)
#include "tst_systemsettingwidget.moc"
