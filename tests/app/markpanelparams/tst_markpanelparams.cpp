/*
 * Drives the mark settings panel as an operator would and checks what reaches the shapes, the
 * settings file and a simulated board. The core, network, settings and list objects are built once
 * and shared through a service registry, while the panel is rebuilt for each test and the board is
 * started by the tests that need a link. Most tests put device parameters and shapes in place,
 * edit a field or pick a layer, then read the shape's record back from the core. Board tests go
 * through connectBoard(), which starts recording commands and transfers once the connection
 * sequence is over. Globals such as the parameter map and the mark count outlive a test, so init()
 * has to reset them before the next one.
 */
#include "EventWait.h"
#include "BoardSimulator.h"
#include "BoxAnswerer.h"
#include "DeviceWordDecoder.h"
#include "MarkedCodeReader.h"
#include "CommonApi.h"
#include "DeviceInfo/DeviceValueRefusal.h"
#include "DecimalInput.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/LayerFile.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "CommonPropertyBar/PowerRangeText.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "GeneralWidget/RangeSlider.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "DeviceInfo/PluseFrequencyMap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QScopeGuard>
#include <QTimer>
#include <QUndoStack>
#include <QtEndian>
#include <QtTest>

#include <map>
#include <memory>

namespace {
using LayerKeys = QMap<QString, QString>;

// Writes a layer file with Python's configparser: group "Parameter" with the given keys.
bool writeLayer(const QString &name, const QMap<QString, QString> &keys)
{
    // Creates the layer folder on first use; open() in the script would fail if the folder were
    // missing.
    QDir().mkpath(LayerFile::folder());
    // Interpolation is off so that a percent sign in a value is written as it is, and
    // optionxform=str keeps the case of the keys, which configparser would otherwise turn to lower
    // case.
    QString script = QStringLiteral("import configparser,sys\n"
                                    "c=configparser.ConfigParser(interpolation=None)\n"
                                    "c.optionxform=str\n"
                                    "c['Parameter']={}\n");
    // Keys and values are pasted into single-quoted Python literals, so they must hold no quote
    // and no backslash. FillSpace with 0.25 becomes c['Parameter']['FillSpace']='0.25'.
    for (auto it = keys.begin(); it != keys.end(); ++it)
        script += QStringLiteral("c['Parameter']['%1']='%2'\n").arg(it.key(), it.value());
    script += QStringLiteral("with open(sys.argv[1],'w',encoding='utf-8') as f: c.write(f)\n");
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, LayerFile::folder() + QLatin1Char('/') + name + QStringLiteral(".ini")});
    // A Python that cannot start, runs longer than 30 seconds or ends with an error gives false,
    // and callers wrap the call in QVERIFY. The file stays on disk afterwards, so each test that
    // writes a layer also has to remove it, or later layer lists would contain it.
    return p.waitForFinished(30000) && p.exitCode() == 0;
}

// A hatched layer (lines 0.25 mm apart) with the given frequency, speed and power.
bool writeHatchedLayer(const QString &name, const QString &frequency, const QString &speed, const QString &power)
{
    // SerialNumber is fixed at 0 and the hatch distance at 0.25, so two layers written by this
    // helper differ just in name, frequency, speed and power.
    return writeLayer(name, {{QStringLiteral("SerialNumber"), QStringLiteral("0")},
                             {QStringLiteral("Type"), QStringLiteral("1")},
                             {QStringLiteral("FillSpace"), QStringLiteral("0.25")},
                             {QStringLiteral("Frequence"), frequency},
                             {QStringLiteral("CodingSpeed"), speed},
                             {QStringLiteral("PowerSpeed"), power}});
}

// A value of the settings file as Python's configparser reads it ("" when missing).
QString readIniWithPython(const QString &path, const QString &group, const QString &key)
{
    // Reading through a second, independent parser in its own process shows what is really in the
    // file on disk, not what a QSettings object may still hold in memory.
    const QString script = QStringLiteral("import configparser,sys\n"
                                          "c=configparser.ConfigParser(interpolation=None)\n"
                                          "c.optionxform=str\n"
                                          "c.read(sys.argv[1],encoding='utf-8')\n"
                                          "print(c.get(sys.argv[2],sys.argv[3],fallback=''))\n");
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path, group, key});
    // The marker text differs from the empty string that stands for a missing key, so a failed
    // comparison tells a broken Python run from an absent value.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<python failed>");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A pulse-width row packed as the board keeps it: width, reduced-power kHz, maximum / 10.
QString packedRow(int width, int minimum, int maximum)
{
    // Width takes bits 0 to 9, the reduced-power frequency bits 10 to 21 and a tenth of the
    // maximum the bits from 22 up. For 130, 25 and 800 that is 130 + 25 * 1024 + 80 * 4194304 =
    // 335570050. The width must stay below 1024, and a maximum that is no multiple of 10 loses its
    // last digit.
    return QString::number(quint32(width) | (quint32(minimum) << 10) | (quint32(maximum / 10) << 22));
}
} // namespace

// Holds the long-lived application objects and one panel per test. Each private slot is run by Qt
// Test as a test of its own, with init() before and cleanup() after every data row, so a test may
// not count on what an earlier one left behind.
class TestMarkPanelParams : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills the
    // table, then the test runs once per row. Renaming one of the two without the other breaks the
    // pair.
    void qrCodeStaysReadableOnEveryLayer_data();
    void qrCodeStaysReadableOnEveryLayer();

    // Power pair.
    void typedRangeSettlesOnValidValues_data();
    void typedRangeSettlesOnValidValues();
    void finishedPowerTakesIntegerParts_data();
    void finishedPowerTakesIntegerParts();
    void typedPowerReachesTheShapeOnly();
    void greyScaleImageTakesALowerUpperPower();

    // Pulse-width table.
    void packedRowsDecodeAndLookUp();

    // Rows.
    void editedRowReachesEveryLeafOfAGroup();
    void frenchDecimalCommaReachesTheShape();
    void typedDecimalIsNeverRunTogether_data();
    void typedDecimalIsNeverRunTogether();
    void markCountChangesOnlyTheRepeatCount();
    void mopaSnapsPulseWidthAndCutsFrequency();
    void blueSelectionIsNotSnapped();
    void selectionIsShownWithoutWritingBack();

    // Layers.
    void layerChoiceAppliesTheFileToTheShape();
    void layerChoiceAppliesTheFileToEveryMemberOfASelection_data();
    void layerChoiceAppliesTheFileToEveryMemberOfASelection();
    void defaultLayerFollowsTheChannel_data();
    void defaultLayerFollowsTheChannel();
    void panelAndObjectListReadALayerAlike();
    void layerBoxFollowsTheLayerTable();
    void useLayersBoxReadsTheShapesOwnLayer();
    void chosenLayerReachesTheBoardsJob();

    // Light sources, channel and focus.
    void sourceMaskNamesAndEnablesButtons_data();
    void sourceMaskNamesAndEnablesButtons();
    void channelButtonsMoveSelectionAndSwitchTheBoard();
    void focusModeFollowsDeviceParameters_data();
    void focusModeFollowsDeviceParameters();
    void focusRowSendsItsCommands();
    void thicknessWithTheLinkDownIsNeverShownAsApplied();
    void thicknessWaitingForTheLinkGoesOutSigned_data();
    void thicknessWaitingForTheLinkGoesOutSigned();

    // Material test.
    void jobOptionsAreStoredAtOnce_data();
    void jobOptionsAreStoredAtOnce();
    void materialMarkSendsPreviewThenTheKeptRequest_data();
    void materialMarkSendsPreviewThenTheKeptRequest();

private:
    void newPanel();
    void setDevice(const QMap<QString, QVariant> &params);
    void connectBoard(const QString &model);
    QGraphicsItem *addSquare(bool select);
    QGraphicsItem *groupOf(int count);
    QList<QByteArray> commands(const QByteArray &prefix) const;
    // Enters text as a finished edit, without key events.
    void type(QLineEdit *edit, const QString &text);
    QTimer *retryTimer() const;
    // Waits until the board has caught up with the commands sent so far. It relies on the
    // recording that connectBoard() starts.
    bool settle();

    // These six are created once in initTestCase() and handed to the service registry too, so they
    // must stay alive for the whole run. Tests change their state but do not replace them.
    Gravcore *m_core = nullptr;
    ComNetwork *m_net = nullptr;
    ConfigSettings *m_settings = nullptr;
    ConnectDevicesWidget *m_dev = nullptr;
    ObjListWidget *m_list = nullptr;
    PluseFrequencyMap *m_table = nullptr;
    // Rebuilt by newPanel(), so pointers taken from form() before such a call are dangling after
    // it.
    std::unique_ptr<MarkSettingsWidget> m_panel;
    std::unique_ptr<BoardSimulator> m_board;
    // Command lines in the order the board received them, without those of the connection
    // sequence. Tests clear the list to leave out traffic from their own preparation.
    QList<QByteArray> m_commands;
    // Type numbers of the data transfers in order of arrival, recorded from the end of the
    // connection sequence on.
    QList<int> m_transfers;
    // Number of squares added in the current test; it sets the place of the next one.
    int m_added = 0;
};

void TestMarkPanelParams::initTestCase()
{
    // The core gets its view and undo stack before it is registered, and the core, network and
    // settings are registered before the widgets below are constructed. Keep new services in that
    // order, ahead of whatever may look them up by name.
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    auto *stack = new QUndoStack(this);
    m_core->setUndoStack(stack);
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    ServiceManage::Register(stack, QStringLiteral("QUndoStack"));
    m_net = new ComNetwork;
    ServiceManage::Register(m_net, QStringLiteral("ComNetwork"));
    // The settings file lies under the test environment's root, which keeps the run away from an
    // operator's own settings.
    m_settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
    auto *tip = new MarkTipDialog(nullptr, true, QStringLiteral("标刻中"));
    ServiceManage::Register(tip, QStringLiteral("MarkTipDialog"));
    m_dev = new ConnectDevicesWidget;
    ServiceManage::Register(m_dev, QStringLiteral("ConnectDevicesWidget"));
    m_list = new ObjListWidget;
    ServiceManage::Register(m_list, QStringLiteral("ObjListWidget"));
    m_table = new PluseFrequencyMap;
    ServiceManage::Register(m_table, QStringLiteral("PluseFrequencyMap"));
}

void TestMarkPanelParams::init()
{
    // The simulator goes first and then both links are torn down, so each test begins offline.
    // Tests that need a link call connectBoard() themselves.
    m_board.reset();
    m_net->DestroyConnection();
    m_net->DestroyTelnet();
    m_net->setMode(ComNetwork::MODE_NETWORK);
    m_commands.clear();
    m_transfers.clear();
    // Some tests change these globals: autoSend is switched off by the job test, MarkTimes is set
    // by the mark count test, and the model name and parameter map are written by many. Without
    // the reset, a result would depend on the order of the tests.
    autoSend = true;
    CommonApi::GlobaDevParam.clear();
    CommonApi::GlobalDevInfo = dev_info();
    m_core->setGlobaDevParam({});
    m_table->setRows({});
    MarkTimes = 1;
    // The selection is dropped before the items are deleted, so the core is not left with selected
    // items that no longer exist. keys() returns a list of its own, which stays valid while the
    // items are being deleted.
    m_core->setSelected(nullptr, false);
    for (const auto &top : m_core->allGraphicsItems())
        for (QGraphicsItem *item : top.keys())
            delete item;
    // The object list is rebuilt after the scene has been emptied, so it keeps no rows for deleted
    // shapes.
    m_list->onOpenProject();
    m_added = 0;
    // Comes last, so that the fresh panel starts from the emptied scene and cleared parameters.
    newPanel();
}

void TestMarkPanelParams::cleanup()
{
    // Qt Test calls this after a failed test as well. The panel is destroyed while the board still
    // runs, and its registry entry is removed before the next panel is made.
    m_panel.reset();
    ServiceManage::Delete(QStringLiteral("MaterialParWidget"));
    m_board.reset();
}

void TestMarkPanelParams::newPanel()
{
    // The explicit reset matters: make_unique builds the new object before the assignment destroys
    // the old one, so without it two panels would exist for a moment and the registry entry would
    // be deleted too late.
    m_panel.reset();
    ServiceManage::Delete(QStringLiteral("MaterialParWidget"));
    m_panel = std::make_unique<MarkSettingsWidget>();
}

void TestMarkPanelParams::setDevice(const QMap<QString, QVariant> &params)
{
    // Adds to or overwrites the global map and leaves other keys as they are, so several calls in
    // one test build on each other. The core then gets the merged map, and the pulse-width table
    // is read again because its rows come from the "$MP" keys.
    for (auto it = params.begin(); it != params.end(); ++it)
        CommonApi::GlobaDevParam[it.key()] = it.value();
    m_core->setGlobaDevParam(CommonApi::GlobaDevParam);
    m_table->readAllSourceMap();
}

void TestMarkPanelParams::connectBoard(const QString &model)
{
    BoardSimConfig config;
    config.model = model;
    config.requireLogin = false;
    m_board = std::make_unique<BoardSimulator>(config);
    // The connection's own sequence ends with "$$H", sent with the dump taken in: a status request
    // of its own is then no longer on the way.
    bool sequenceDone = false;
    // Context object for the temporary connection below. It dies when this helper returns, which
    // cuts the connection, so the lambda cannot write to the local flag after that flag is gone.
    QObject watch;
    connect(m_board.get(), &BoardSimulator::commandReceived, &watch,
            [&sequenceDone](const QByteArray &line) { sequenceDone |= line == "$$H"; });
    QVERIFY(m_board->start());
    // The simulator chooses the ports and the network object is told about them, with discovery
    // aimed at the local host. This must happen before the connection method is chosen, as the
    // device list is awaited right after that.
    m_net->setDataPort(m_board->dataPort());
    m_net->setTelnetPort(m_board->telnetPort());
    m_net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), m_board->discoveryPort());
    m_dev->methodCombo()->setCurrentIndex(1);
    QTRY_COMPARE(m_dev->deviceCombo()->count(), 1);
    m_dev->connectButton()->click();
    // The data link and the command link come up separately, and the model name arrives later
    // still, so each is awaited on its own before the test goes on.
    QTRY_VERIFY(m_net->isConnected());
    QTRY_VERIFY(m_net->isConnectedTelnet());
    QTRY_VERIFY(CommonApi::GlobalDevInfo.devModel.contains(model));
    QTRY_VERIFY_WITH_TIMEOUT(sequenceDone, 30000);
    // Recording starts here on purpose: with the connection's own commands already past, tests can
    // compare whole command lists exactly.
    connect(m_board.get(), &BoardSimulator::commandReceived, this, [this](const QByteArray &line) { m_commands << line; });
    connect(m_board.get(), &BoardSimulator::transferReceived, this,
            [this](uint32_t type, const QByteArray &) { m_transfers << int(type); });
}

QList<QByteArray> TestMarkPanelParams::commands(const QByteArray &prefix) const
{
    // Keeps the order of arrival. The match is a plain prefix, so "$FS" finds "$FS2=" lines too,
    // and "$F" covers all focus commands that start with it. Trimming removes line ends, so the
    // expected lists hold bare commands.
    QList<QByteArray> out;
    for (const QByteArray &c : m_commands)
        if (c.startsWith(prefix))
            out << c.trimmed();
    return out;
}

void TestMarkPanelParams::qrCodeStaysReadableOnEveryLayer_data()
{
    QTest::addColumn<QString>("layer"); // empty: the default layer
    QTest::addColumn<LayerKeys>("keys");
    QTest::addColumn<bool>("inGroup");
    // A line fill without an outline; in the next map the fill is off and the outline on. These
    // are the two settings that could change how the code's modules are drawn, and the third map
    // has no fill at all.
    const QMap<QString, QString> hatched{{"SerialNumber", "0"}, {"Type", "1"}, {"FillSpace", "0.05"},
                                         {"FillAngle", "45"}, {"FillType", "0"}, {"EnableFill", "true"},
                                         {"OutLine", "false"}};
    const QMap<QString, QString> outlined{{"SerialNumber", "1"}, {"Type", "1"}, {"FillSpace", "0.04"},
                                          {"FillType", "0"}, {"EnableFill", "false"}, {"OutLine", "true"}};
    const QMap<QString, QString> plain{{"SerialNumber", "2"}, {"Type", "0"}};
    QTest::newRow("default layer") << QString() << LayerKeys() << false;
    QTest::newRow("hatched layer") << "qr-hatch" << hatched << false;
    QTest::newRow("outline layer") << "qr-outline" << outlined << false;
    QTest::newRow("layer without fill") << "qr-plain" << plain << false;
    // The same layers again with the code inside a selection of two objects, where the layer has
    // to reach it through the group.
    QTest::newRow("hatched layer, grouped") << "qr-hatch" << hatched << true;
    QTest::newRow("default layer, grouped") << QString() << LayerKeys() << true;
}

// Choosing a layer gave the code the layer's fill record, whose line-fill type a 2-D code reads
// as its module style: the marked code no longer read.
void TestMarkPanelParams::qrCodeStaysReadableOnEveryLayer()
{
    QFETCH(QString, layer);
    QFETCH(LayerKeys, keys);
    QFETCH(bool, inGroup);
    BoxAnswerer boxes;
    if (!layer.isEmpty())
        QVERIFY(writeLayer(layer, keys));
    // Runs on every way out, including the early return of a failed check, so a failing row leaves
    // no layer file for the next one.
    const auto removeLayer = qScopeGuard([&] {
        if (!layer.isEmpty())
            QFile::remove(LayerFile::folder() + QLatin1Char('/') + layer + QStringLiteral(".ini"));
    });
    setDevice({{"$130", 100}, {"$CF07", 1}, {"$CF08", 1}, {"$L101", 5000}, {"$L105", 100}});
    m_panel->refreshLayerComboBox();
    // The core returns no item from addQRToScene(), so the new one is taken from the signal's
    // first argument. value() yields an empty entry when nothing was emitted, which makes the
    // pointer null and stops the test at the next check.
    QSignalSpy added(m_core, &Gravcore::itemAdded);
    m_core->addQRToScene(QStringLiteral("abc"));
    QGraphicsItem *qr = added.value(0).value(0).value<QGraphicsItem *>();
    QVERIFY(qr);
    QList<QGraphicsItem *> marked{qr};
    m_core->setSelected(nullptr, false);
    if (inGroup) {
        QGraphicsItem *square = addSquare(false);
        marked.append(square);
        m_core->selectObjects({qr, square}, true);
    } else {
        m_core->setSelected(qr, true);
    }
    m_list->onOpenProject();
    QComboBox *layers = m_panel->form()->comboBox_2;
    // From another entry, so that choosing the wanted one is a change.
    layers->addItem(QStringLiteral("(other)"));
    layers->setCurrentIndex(layers->count() - 1);
    if (layer.isEmpty())
        layers->setCurrentIndex(0);
    else
        layers->setCurrentText(layer);
    QCOMPARE(layers->currentIndex() > 0, !layer.isEmpty());

    // Reads the code back from the generated marking strokes instead of from the shape's settings.
    // A stroke count of zero is checked first, so an empty job is not mistaken for an unreadable
    // code.
    const MarkedCodeReader::Reading r = MarkedCodeReader::readGenerated(m_core, {qr});
    QVERIFY(r.strokes > 0);
    QVERIFY2(r.code.valid, "the marked code does not read");
    QCOMPARE(r.code.text, QStringLiteral("abc"));
}

QGraphicsItem *TestMarkPanelParams::addSquare(bool select)
{
    // Counted before use, so the first square starts at x = 400 and the second at 800. With sides
    // of 100 units there is a gap of 300 between neighbours, and shapes never touch or overlap.
    ++m_added;
    QPainterPath path;
    path.addRect(m_added * 400, 0, 100, 100);
    QGraphicsItem *item = m_core->addScenePathItem(path, true);
    // The selection is always cleared, even when the new square is not to be selected. A caller
    // therefore has to select its shapes after the last addSquare() call.
    m_core->setSelected(nullptr, false);
    if (select)
        m_core->setSelected(item, true);
    m_list->onOpenProject();
    return item;
}

// A kept group of count squares, selected.
QGraphicsItem *TestMarkPanelParams::groupOf(int count)
{
    // addSquare(false) clears the selection each time, so the squares are selected together in a
    // second loop once they all exist.
    QList<QGraphicsItem *> squares;
    for (int i = 0; i < count; ++i)
        squares << addSquare(false);
    for (QGraphicsItem *s : squares)
        s->setSelected(true);
    // Grouping works on the current selection and leaves the group selected. Object type 18 marks
    // a group; anything else, or more than one selected object, gives null, which the callers
    // check with QVERIFY.
    m_core->sceneItemToGroup(true);
    const auto selected = m_core->selectedItems();
    if (selected.size() != 1 || selected.first().objType != 18)
        return nullptr;
    return selected.firstKey();
}

void TestMarkPanelParams::type(QLineEdit *edit, const QString &text)
{
    // setText() emits textChanged but not editingFinished, so the second signal is sent by hand.
    // The text skips the validator and the key handling; tests about single keys use
    // QTest::keyClicks instead.
    edit->setText(text);
    emit edit->editingFinished();
}

// Everything sent before now has reached the board once a later status request has.
bool TestMarkPanelParams::settle()
{
    // The count is taken before sending, so earlier status requests do not end the wait. Commands
    // arrive in the order sent, which is why one more "?" means that those before it are through.
    // False means that nothing came within 30 seconds.
    const qsizetype before = m_commands.count("?");
    m_net->sendTelnet("?\n");
    return waitUntil([&] { return m_commands.count("?") > before; }, 30000);
}

// The focus row's repeating retry timer while an entry waits for the link; its ticks are counted
// rather than timed.
QTimer *TestMarkPanelParams::retryTimer() const
{
    // The timer has no name to search for, so it is recognised as active, repeating and set to
    // 1000 ms. Call this before changing its interval, or it will no longer be found; null means
    // that no entry is waiting.
    for (QTimer *t : m_panel->findChildren<QTimer *>())
        if (t->isActive() && !t->isSingleShot() && t->interval() == 1000)
            return t;
    return nullptr;
}

// ---- power pair ----

void TestMarkPanelParams::typedRangeSettlesOnValidValues_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("newCursor");
    // A lower value alone gets 100 as its upper end, and the cursor stays behind the typed digit
    // so that typing can go on.
    QTest::newRow("lower into empty") << "3" << 1 << "3-100" << 1;
    QTest::newRow("both capped") << "120-300" << 7 << "100-100" << 7;
    QTest::newRow("lower deleted") << "-50" << 0 << "0-50" << 0;
    QTest::newRow("upper empty") << "30-" << 3 << "30-100" << 3;
    // Dropping the third part shortens the text from 8 to 5 characters, so the cursor is pulled
    // back from 8 to the new end at 5.
    QTest::newRow("third part dropped") << "10-20-30" << 8 << "10-20" << 5;
    // Text that is no number falls back to the previous lower value, 10 in this test, unlike an
    // empty lower part, which becomes 0.
    QTest::newRow("lower no number") << "x-40" << 1 << "10-40" << 1;
    QTest::newRow("cursor in upper") << "5-7" << 3 << "5-7" << 3;
    QTest::newRow("cursor in long upper") << "5-70" << 3 << "5-70" << 3;
    QTest::newRow("empty") << "" << 0 << "0-100" << 0;
}

void TestMarkPanelParams::typedRangeSettlesOnValidValues()
{
    QFETCH(QString, typed);
    QFETCH(int, cursor);
    QFETCH(QString, text);
    QFETCH(int, newCursor);
    // The arguments 10 and 40 are the values held before the edit. The last check rebuilds the
    // text from the two numbers, so text and numbers cannot drift apart.
    const PowerRangeEntry e = parsePowerRange(typed, 10, 40, cursor);
    QCOMPARE(e.text, text);
    QCOMPARE(e.cursor, newCursor);
    QCOMPARE(QString::number(e.lower) + QLatin1Char('-') + QString::number(e.upper), text);
}

void TestMarkPanelParams::finishedPowerTakesIntegerParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::newRow("single") << "45" << 45 << 100;
    // Decimals are cut off, not rounded: 45.7 gives 45.
    QTest::newRow("single decimal") << "45.7" << 45 << 100;
    QTest::newRow("pair decimals") << "20.5-80.9" << 20 << 80;
    // A lone dash is a pair with two empty parts, so both ends become 0. Empty text has no dash
    // and counts as a single value, which leaves the upper end at 100.
    QTest::newRow("empty parts") << "-" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 100;
}

void TestMarkPanelParams::finishedPowerTakesIntegerParts()
{
    QFETCH(QString, text);
    QFETCH(int, lower);
    QFETCH(int, upper);
    // Both start at -1, a value no row expects, so an output that the parser leaves unwritten is
    // noticed.
    int l = -1;
    int u = -1;
    parseFinishedPower(text, l, u);
    QCOMPARE(l, lower);
    QCOMPARE(u, upper);
}

void TestMarkPanelParams::typedPowerReachesTheShapeOnly()
{
    QGraphicsItem *shape = addSquare(true);
    MARK_PARAM p = m_core->getBaseParam(shape);
    p.powerMin = 20;
    p.powerMax = 70;
    m_core->setBaseParam(shape, p);
    // The record was changed behind the panel's back through the core, so the panel has to be told
    // to show it again.
    m_panel->showObjMarkParam();
    QCOMPARE(m_panel->powerEdit()->text(), QStringLiteral("20"));

    // Text alone is enough here: the power is applied at each change, without waiting for the end
    // of the edit.
    m_panel->powerEdit()->setText(QStringLiteral("35"));
    QCOMPARE(m_core->getBaseParam(shape).powerMin, 35.0);
    // The single form keeps the shape's own maximum.
    QCOMPARE(m_panel->powerSlider()->GetUpperValue(), 70);
    QCOMPARE(m_core->getBaseParam(shape).powerMax, 70.0);

    // A finished entry with decimals: its integer part, the maximum untouched.
    type(m_panel->powerEdit(), QStringLiteral("41.6"));
    QCOMPARE(m_core->getBaseParam(shape).powerMin, 41.0);
    QCOMPARE(m_core->getBaseParam(shape).powerMax, 70.0);

    // Nothing selected: neither the slider nor any shape changes.
    m_core->setSelected(nullptr, false);
    // Remembers the slider before the edit, so the check does not depend on what the panel shows
    // with no selection.
    const int shown = m_panel->powerSlider()->GetLowerValue();
    m_panel->powerEdit()->setText(QStringLiteral("90"));
    QCOMPARE(m_panel->powerSlider()->GetLowerValue(), shown);
    QCOMPARE(m_core->getBaseParam(shape).powerMin, 41.0);
}

// ---- pulse-width table ----

void TestMarkPanelParams::greyScaleImageTakesALowerUpperPower()
{
    // A real grey-scale picture: a horizontal ramp from black to white.
    QImage ramp(256, 64, QImage::Format_Grayscale8);
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x)
            ramp.scanLine(y)[x] = uchar(x);
    const QString file = TestEnvironment::root() + QStringLiteral("/ramp.png");
    QVERIFY(ramp.save(file));
    QSignalSpy added(m_core, &Gravcore::itemAdded);
    m_core->addImgToScene(file);
    QCOMPARE(added.size(), 1);
    QGraphicsItem *image = added.last().value(0).value<QGraphicsItem *>();
    s_imageParam img = m_core->getImgParam(image);
    img.imgMode = 0; // grey scale
    m_core->setImgParam(image, img);
    MARK_PARAM p = m_core->getBaseParam(image);
    p.powerMin = 20;
    p.powerMax = 80;
    m_core->setBaseParam(image, p);
    // Clearing the selection first makes selecting the picture a real change, after its mode and
    // power have been set.
    m_core->setSelected(nullptr, false);
    m_core->setSelected(image, true);
    m_panel->showObjMarkParam();
    // A grey-scale picture needs a power for its darkest and one for its lightest tone, hence two
    // handles and a text in the form "20-80". Other shapes show the lower power alone.
    QCOMPARE(m_panel->powerSlider()->getType(), RangeSlider::HandleBoth);
    QCOMPARE(m_panel->powerEdit()->text(), QStringLiteral("20-80"));
    QCOMPARE(m_core->getBaseParam(image).powerMax, 80.0);

    // A finished entry sets both ends of the range on the picture.
    type(m_panel->powerEdit(), QStringLiteral("35-65"));
    QCOMPARE(m_core->getBaseParam(image).powerMin, 35.0);
    QCOMPARE(m_core->getBaseParam(image).powerMax, 65.0);
    QCOMPARE(m_panel->powerEdit()->text(), QStringLiteral("35-65"));

    // Dithered, the same picture is marked with one power: a single handle.
    img.imgMode = 2;
    m_core->setImgParam(image, img);
    m_panel->showObjMarkParam();
    QCOMPARE(m_panel->powerSlider()->getType(), RangeSlider::HandleLower);
    QCOMPARE(m_panel->powerEdit()->text(), QStringLiteral("35"));
    QCOMPARE(m_core->getBaseParam(image).powerMax, 65.0);
}

void TestMarkPanelParams::packedRowsDecodeAndLookUp()
{
    // "$MP02" is left out, so three announced rows give two real ones. The second keeps index 3,
    // its place in the board's table, and not its position in the list.
    setDevice({{QStringLiteral("$MP00"), QStringLiteral("3")},
               {QStringLiteral("$MP01"), packedRow(130, 25, 800)},
               {QStringLiteral("$MP03"), packedRow(150, 40, 1230)}});
    const QList<PulseFreqData> rows = m_table->rows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).index, 3);
    QCOMPARE(rows.at(1).currentFreq, QStringLiteral("40"));
    QCOMPARE(rows.at(1).maxFreq, QStringLiteral("1230"));
    // Encoding a decoded row must give back the same packed number, or a table written to the
    // board would differ from the one read.
    QCOMPARE(PluseFrequencyMap::encodeRow(rows.at(0)), packedRow(130, 25, 800).toUInt());

    // 137 is 7 away from 130 and 13 from 150, so 130 wins. 140 is 10 away from both, and the tie
    // goes to the larger width. Values outside the table end at its first or last row.
    QCOMPARE(m_table->findClosestPulseWidth(137), 130);
    QCOMPARE(m_table->findClosestPulseWidth(140), 150);
    QCOMPARE(m_table->findClosestPulseWidth(1), 130);
    QCOMPARE(m_table->findClosestPulseWidth(5000), 150);
    // The lookup wants an exact width, unlike the closest search above. With no row for 140 it
    // returns false and leaves the caller's strings alone, which the filler text shows.
    QString minimum = QStringLiteral("kept");
    QString maximum = QStringLiteral("kept");
    QVERIFY(!m_table->getFrequencyByPulseWidth(140, minimum, maximum));
    QCOMPARE(minimum, QStringLiteral("kept"));
    int lo = 0;
    int hi = 0;
    m_table->getPulseWidthRange(lo, hi);
    QCOMPARE(lo, 130);
    QCOMPARE(hi, 150);

    // With no rows there is nothing to snap to: the closest width is 0, which callers can tell
    // from a real one, and the range opens to 1 to 10000.
    m_table->setRows({});
    QCOMPARE(m_table->findClosestPulseWidth(137), 0);
    m_table->getPulseWidthRange(lo, hi);
    QCOMPARE(lo, 1);
    QCOMPARE(hi, 10000);
}

// ---- rows ----

void TestMarkPanelParams::editedRowReachesEveryLeafOfAGroup()
{
    QGraphicsItem *group = groupOf(3);
    QVERIFY(group);
    const QList<QGraphicsItem *> leaves = m_core->getGroupSingleItems(group);
    QCOMPARE(leaves.size(), 3);
    // One leaf gets values of its own first, so the group is mixed. If the panel wrote to the
    // first leaf alone, or compared with it and skipped the rest, this one would keep 55 and 12.
    MARK_PARAM odd = m_core->getBaseParam(leaves.at(1));
    odd.freq = 55;
    odd.powerMin = 12;
    m_core->setBaseParam(leaves.at(1), odd);

    m_panel->form()->SpeedEdit->setText(QStringLiteral("2500"));
    type(m_panel->form()->frequencyLineEdit, QStringLiteral("44"));
    m_panel->powerEdit()->setText(QStringLiteral("33"));
    m_panel->form()->NoWorkRBtn->click();
    for (QGraphicsItem *leaf : leaves) {
        const MARK_PARAM p = m_core->getBaseParam(leaf);
        QCOMPARE(p.speed, 2500.0);
        QCOMPARE(p.freq, 44.0);
        QCOMPARE(p.powerMin, 33.0);
        QVERIFY(!m_core->getItemPropety(leaf).bPrint);
    }
}

// A French operator's "2500,5" and "44,5" were read as 2500 and 44, and the comma key refused.
void TestMarkPanelParams::frenchDecimalCommaReachesTheShape()
{
    // The language is set before the panel is rebuilt, so the fields are created under it. The
    // guard puts language 0 back even after a failed check, because the setting is shared by all
    // tests.
    DecimalInput::setLanguage(4);
    const auto english = qScopeGuard([] { DecimalInput::setLanguage(0); });
    newPanel();
    QGraphicsItem *square = addSquare(true);
    QVERIFY(square);
    QLineEdit *speed = m_panel->form()->SpeedEdit;
    // Selecting the old text makes the first key replace it; otherwise the typed digits would be
    // added to the value already shown.
    speed->selectAll();
    QTest::keyClicks(speed, QStringLiteral("2500,5"));
    QCOMPARE(speed->text(), QStringLiteral("2500,5"));
    type(m_panel->form()->frequencyLineEdit, QStringLiteral("44,5"));
    m_panel->form()->NoWorkRBtn->click();
    const MARK_PARAM p = m_core->getBaseParam(square);
    QCOMPARE(p.speed, 2500.5);
    QCOMPARE(p.freq, 44.5);
}

void TestMarkPanelParams::typedDecimalIsNeverRunTogether_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("row"); // 0 frequency, 1 speed, 2 power, 3 mark count
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    // Each of these languages uses the decimal comma. Power is stored as a whole number, so "45,5"
    // gives 45, while the frequency keeps its half.
    for (const int language : {2, 3, 4, 6, 7}) {
        const QByteArray l = QByteArray::number(language);
        QTest::newRow(l + " frequency") << language << 0 << "30,5" << 30.5 << "30,5";
        QTest::newRow(l + " power") << language << 2 << "45,5" << 45.0 << "45";
    }
    QTest::newRow("de speed") << 6 << 1 << "2500,5" << 2500.5 << "2500,5";
    // The mark count is rounded, not cut: 3.5 becomes 4, and the field shows the stored number
    // afterwards.
    QTest::newRow("de mark count") << 6 << 3 << "3,5" << 4.0 << "4";
    QTest::newRow("de frequency point") << 6 << 0 << "30.5" << 30.5 << "30.5";
    // Large values must stay in plain digits; a short number format would show 1e+09 here.
    QTest::newRow("de frequency of a billion") << 6 << 0 << "1000000000" << 1e9 << "1000000000";
}

// Keys typed into the rows, one by one, and Return: "30,5" used to become 30 then 305 as the
// frequency was written back at every key, and a power of "45,5" became 0.
void TestMarkPanelParams::typedDecimalIsNeverRunTogether()
{
    QFETCH(int, language);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    DecimalInput::setLanguage(language);
    const auto chinese = qScopeGuard([] { DecimalInput::setLanguage(0); });
    newPanel();
    QGraphicsItem *square = addSquare(true);
    QVERIFY(square);
    auto *f = m_panel->form();
    // The row number picks the field here and the stored value in the last line, so both lists
    // must keep the same order as the data table: frequency, speed, power, mark count.
    QLineEdit *edit = QList<QLineEdit *>{f->frequencyLineEdit, f->SpeedEdit, m_panel->powerEdit(), f->MarkNumberLineEdit}.at(row);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Return ends the edit through the field's own signal, as it does for an operator, so
    // validator and key handling take part.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), shown);
    const MARK_PARAM p = m_core->getBaseParam(square);
    QCOMPARE(QList<double>({p.freq, p.speed, p.powerMin, p.repeat}).at(row), stored);
}

void TestMarkPanelParams::markCountChangesOnlyTheRepeatCount()
{
    // A typed mark count used to give every selected shape the entry's whole record.
    QGraphicsItem *group = groupOf(2);
    QVERIFY(group);
    const QList<QGraphicsItem *> leaves = m_core->getGroupSingleItems(group);
    // The second leaf gets a speed that differs from the other one. It has to survive the edit,
    // which shows that the count alone was written.
    MARK_PARAM own = m_core->getBaseParam(leaves.at(1));
    own.speed = 321;
    m_core->setBaseParam(leaves.at(1), own);
    m_panel->form()->MarkNumberLineEdit->setText(QStringLiteral("7"));
    QCOMPARE(m_core->getBaseParam(leaves.at(0)).repeat, 7.0);
    QCOMPARE(m_core->getBaseParam(leaves.at(1)).repeat, 7.0);
    QCOMPARE(m_core->getBaseParam(leaves.at(1)).speed, 321.0);

    // A "KQ-L" board counts the whole job instead; shapes keep theirs.
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-L2");
    m_panel->form()->MarkNumberLineEdit->setText(QStringLiteral("9"));
    QCOMPARE(MarkTimes, 9);
    QCOMPARE(m_core->getBaseParam(leaves.at(0)).repeat, 7.0);
}

void TestMarkPanelParams::mopaSnapsPulseWidthAndCutsFrequency()
{
    // The first row, with width 1 and no frequencies, stands for continuous mode, while the other
    // two give a width its allowed frequencies. The slider's end follows the widest row, 150.
    setDevice({{QStringLiteral("$LATY"), 3},
               {QStringLiteral("$MP00"), QStringLiteral("3")},
               {QStringLiteral("$MP01"), packedRow(1, 0, 0)},
               {QStringLiteral("$MP02"), packedRow(130, 25, 800)},
               {QStringLiteral("$MP03"), packedRow(150, 40, 1230)}});
    QGraphicsItem *shape = addSquare(true);
    Ui::MarkSettingsWidget *f = m_panel->form();
    m_panel->showObjMarkParam();
    QCOMPARE(f->pluseSlider->maximum(), 150);

    // The width snaps to 130 and the frequency goes to that row's reduced-power value, 25 kHz.
    // Slider, text and shape have to agree afterwards, or the next edit would start from a stale
    // width.
    f->pluseSlider->setValue(137);
    QCOMPARE(f->pluseLineEdit->text(), QStringLiteral("130"));
    QCOMPARE(f->pluseSlider->value(), 130);
    QCOMPARE(m_core->getBaseParam(shape).pluse, 130.0);
    QCOMPARE(m_core->getBaseParam(shape).freq, 25.0);

    f->pluseSlider->setValue(140);
    QCOMPARE(f->pluseLineEdit->text(), QStringLiteral("150"));
    QCOMPARE(m_core->getBaseParam(shape).pluse, 150.0);
    QCOMPARE(m_core->getBaseParam(shape).freq, 40.0);

    // Above the row's maximum the frequency is cut at once.
    f->frequencyLineEdit->setText(QStringLiteral("5000"));
    QCOMPARE(f->frequencyLineEdit->text(), QStringLiteral("1230"));
    QCOMPARE(m_core->getBaseParam(shape).freq, 1230.0);

    // Continuous mode: capped at 2000, applied only when the user finishes.
    f->pluseSlider->setValue(1);
    QCOMPARE(m_core->getBaseParam(shape).pluse, 1.0);
    // Taken after the switch to width 1 and used for comparison, as the point is that typing
    // leaves the shape alone, whatever frequency it has by then.
    const double before = m_core->getBaseParam(shape).freq;
    f->frequencyLineEdit->setText(QStringLiteral("3000"));
    QCOMPARE(f->frequencyLineEdit->text(), QStringLiteral("2000"));
    QCOMPARE(m_core->getBaseParam(shape).freq, before);
    emit f->frequencyLineEdit->editingFinished();
    QCOMPARE(m_core->getBaseParam(shape).freq, 2000.0);
}

void TestMarkPanelParams::blueSelectionIsNotSnapped()
{
    // The same table as for a pulsed source is loaded, but the shape is on channel 0, where the
    // table does not apply. 137 therefore stays 137, and 1500 is not cut although both rows end
    // below it.
    setDevice({{QStringLiteral("$LATY"), 0x103},
               {QStringLiteral("$MP00"), QStringLiteral("2")},
               {QStringLiteral("$MP01"), packedRow(130, 25, 800)},
               {QStringLiteral("$MP02"), packedRow(150, 40, 1230)}});
    QGraphicsItem *shape = addSquare(true);
    MARK_PARAM p = m_core->getBaseParam(shape);
    p.light = 0;
    m_core->setBaseParam(shape, p);
    m_core->setSelected(nullptr, false);
    m_core->setSelected(shape, true);
    Ui::MarkSettingsWidget *f = m_panel->form();
    m_panel->showObjMarkParam();
    QCOMPARE(f->pluseSlider->maximum(), 10000);
    f->pluseSlider->setValue(137);
    QCOMPARE(m_core->getBaseParam(shape).pluse, 137.0);
    f->frequencyLineEdit->setText(QStringLiteral("1500"));
    QCOMPARE(m_core->getBaseParam(shape).freq, 1500.0);
}

void TestMarkPanelParams::selectionIsShownWithoutWritingBack()
{
    QGraphicsItem *shape = addSquare(false);
    MARK_PARAM p = m_core->getBaseParam(shape);
    // Values unlike the defaults, so a field left unfilled or a default written back would be
    // noticed. 1.15 is a hard case for the slider: 1.15 * 100 is slightly below 115 in floating
    // point, and cutting instead of rounding would give 114.
    p.speed = 777.5;
    p.freq = 45;
    p.mspeed = 1.15;
    p.repeat = 3;
    p.powerMin = 25;
    p.light = 0;
    m_core->setBaseParam(shape, p);
    m_core->setPrint(shape, false);
    // Shown for the selection, and by the object list's call for one object on a fresh panel.
    for (const bool byObjectList : {false, true}) {
        if (byObjectList) {
            // Clears the selection so that the panel can get the values just from the item passed
            // to refreshUIForItem().
            m_core->setSelected(nullptr, false);
            newPanel();
            m_panel->refreshUIForItem(shape);
        } else {
            m_core->setSelected(shape, true);
            m_panel->showObjMarkParam();
        }
        Ui::MarkSettingsWidget *f = m_panel->form();
        QCOMPARE(f->SpeedEdit->text(), QStringLiteral("777.5"));
        QCOMPARE(f->frequencyLineEdit->text(), QStringLiteral("45"));
        QCOMPARE(f->MotorSpeedSlider->value(), 115);
        QCOMPARE(f->MotorSpeedLineEdit->text(), QStringLiteral("1.15"));
        QCOMPARE(f->MarkNumberLineEdit->text(), QStringLiteral("3"));
        QCOMPARE(m_panel->powerEdit()->text(), QStringLiteral("25"));
        QVERIFY(f->blueLightBtn->isChecked());
        QVERIFY(f->NoWorkRBtn->isChecked());
        const MARK_PARAM after = m_core->getBaseParam(shape);
        QCOMPARE(after.speed, 777.5);
        QCOMPARE(after.mspeed, 1.15);
        QCOMPARE(after.light, 0);
    }
}

// ---- layers ----

void TestMarkPanelParams::layerChoiceAppliesTheFileToTheShape()
{
    QVERIFY(writeLayer(QStringLiteral("wood"), {{QStringLiteral("SerialNumber"), QStringLiteral("0")},
                                                {QStringLiteral("Type"), QStringLiteral("1")},
                                                {QStringLiteral("FillSpace"), QStringLiteral("0.25")},
                                                {QStringLiteral("Indentation"), QStringLiteral("0.1")},
                                                {QStringLiteral("Frequence"), QStringLiteral("20")},
                                                {QStringLiteral("CodingSpeed"), QStringLiteral("800")},
                                                {QStringLiteral("PowerSpeed"), QStringLiteral("45")},
                                                {QStringLiteral("PulseWidth"), QStringLiteral("120")}}));
    // Keys missing, line layer, no source.
    QVERIFY(writeLayer(QStringLiteral("bare"), {{QStringLiteral("SerialNumber"), QStringLiteral("1")},
                                                {QStringLiteral("Type"), QStringLiteral("0")},
                                                {QStringLiteral("FillSpace"), QStringLiteral("0.5")}}));
    m_panel->refreshLayerComboBox();
    QComboBox *combo = m_panel->form()->comboBox_2;
    // The default entry plus the two files. A layer file left by another test would show up here
    // as a wrong count.
    QCOMPARE(combo->count(), 3);

    QGraphicsItem *shape = addSquare(true);
    // Neither file names a light source, so the channel set here must still be 0 after each layer
    // choice.
    MARK_PARAM blue = m_core->getBaseParam(shape);
    blue.light = 0;
    m_core->setBaseParam(shape, blue);
    combo->setCurrentText(QStringLiteral("wood"));
    MARK_PARAM p = m_core->getBaseParam(shape);
    s_itemPropety record = m_core->getItemPropety(shape);
    QCOMPARE(p.freq, 20.0);
    QCOMPARE(p.speed, 800.0);
    QCOMPARE(p.powerMin, 45.0);
    QCOMPARE(p.pluse, 120.0);
    QCOMPARE(p.light, 0);
    QVERIFY(record.useLayer);
    QVERIFY(record.fill.enableFill);
    // Lengths in the file are millimetres and the scene has 50 units per millimetre: 0.25 becomes
    // 12.5 and the indentation of 0.1 becomes 5.
    QCOMPARE(record.fill.dist, 12.5f);
    QCOMPARE(record.fill.indent, 5.0);

    // A file with missing keys gives the panel's defaults, never 0; the channel stays.
    combo->setCurrentText(QStringLiteral("bare"));
    p = m_core->getBaseParam(shape);
    record = m_core->getItemPropety(shape);
    QCOMPARE(p.freq, 30.0);
    QCOMPARE(p.speed, 1000.0);
    QCOMPARE(p.powerMin, 60.0);
    QCOMPARE(p.pluse, 200.0);
    QCOMPARE(p.light, 0);
    QVERIFY(!record.fill.enableFill);
    // The file's 0.5 is not used because a line layer (Type 0) has no fill; it would have given
    // 25. The record gets the default distance of 2 instead, with the fill turned off.
    QCOMPARE(record.fill.dist, 2.0f);
    QCOMPARE(record.fill.angle, 90.0);

    // A layer deleted outside the program (no table row): index 2 and the defaults.
    m_panel->updateLayerList(QStringLiteral("ghost"));
    QCOMPARE(m_core->getItemPropety(shape).layer, QStringLiteral("2"));
    QCOMPARE(m_core->getBaseParam(shape).speed, 1000.0);
    QVERIFY(QFile::remove(LayerFile::folder() + QStringLiteral("/wood.ini")));
    QVERIFY(QFile::remove(LayerFile::folder() + QStringLiteral("/bare.ini")));
}

void TestMarkPanelParams::layerChoiceAppliesTheFileToEveryMemberOfASelection_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("three") << 3;
    // The large count makes the change run over many shapes at once, so a member missed or written
    // twice in parallel work would show.
    QTest::newRow("enough for the pool") << 100;
}

void TestMarkPanelParams::layerChoiceAppliesTheFileToEveryMemberOfASelection()
{
    QFETCH(int, count);
    BoxAnswerer boxes;
    QVERIFY(writeHatchedLayer(QStringLiteral("oak"), QStringLiteral("25"), QStringLiteral("700"), QStringLiteral("35")));
    m_panel->refreshLayerComboBox();
    QList<QGraphicsItem *> squares;
    for (int k = 0; k < count; ++k)
        squares.append(addSquare(false));
    m_core->selectObjects(squares, true); // one temporary group
    // Type 18 is the group type, so the layer is chosen for one selected object whose members are
    // checked one by one below.
    QCOMPARE(m_core->selectedItems().first().objType, 18);
    m_panel->form()->comboBox_2->setCurrentText(QStringLiteral("oak"));
    for (QGraphicsItem *square : squares) {
        const MARK_PARAM p = m_core->getBaseParam(square);
        const s_itemPropety record = m_core->getItemPropety(square);
        QCOMPARE(p.freq, 25.0);
        QCOMPARE(p.speed, 700.0);
        QCOMPARE(p.powerMin, 35.0);
        QVERIFY(record.useLayer);
        QVERIFY(record.fill.enableFill);
    }
    QVERIFY(m_panel->form()->checkBox_isUseLayers->isChecked());
    QVERIFY(!m_panel->form()->SpeedEdit->isEnabled()); // the layer's values, not the panel's
    QVERIFY(QFile::remove(LayerFile::folder() + QStringLiteral("/oak.ini")));
}

void TestMarkPanelParams::chosenLayerReachesTheBoardsJob()
{
    BoxAnswerer boxes;
    QVERIFY(writeHatchedLayer(QStringLiteral("hatch"), QStringLiteral("20"), QStringLiteral("500"), QStringLiteral("40")));
    connectBoard(QStringLiteral("KQ-D"));
    // The board's parameter dump (field and lens values) is merged before anything is generated.
    QTRY_VERIFY_WITH_TIMEOUT(CommonApi::GlobaDevParam.contains(QStringLiteral("$CF00")), 10000);
    // A fibre source: the shapes keep their own frequency (other sources take the board's).
    setDevice({{QStringLiteral("$LATY"), 1}});
    autoSend = false; // the job is generated with the data button and sent as it is
    m_panel->refreshLayerComboBox();
    QGraphicsItem *square = addSquare(true);
    m_panel->form()->comboBox_2->setCurrentText(QStringLiteral("hatch"));
    QVERIFY(m_core->getItemPropety(square).fill.enableFill);

    // The count is read before the job is started, so the wait ends with this job's transfer and
    // not with an earlier one.
    const int before = m_board->transfersReceived();
    m_panel->genWorkData();
    QTRY_VERIFY_WITH_TIMEOUT(m_board->transfersReceived() > before, 20000);
    // Skips the head; the rest is read as 64-bit little-endian words, and a tail of fewer than 8
    // bytes is left out.
    const QByteArray body = m_board->lastTransfer().mid(Gravcore::kHeadSize);
    QList<quint64> words;
    for (qsizetype at = 0; at + 8 <= body.size(); at += 8)
        words << qFromLittleEndian<quint64>(body.constData() + at);
    const auto entries = DeviceWordDecoder::decode(words);

    // 20 kHz: a 50 us period, written as 5000 - 1 ticks.
    const auto periods = DeviceWordDecoder::ofKind(entries, DeviceWordDecoder::Kind::PulsePeriod);
    QVERIFY(!periods.isEmpty());
    for (const auto &e : periods)
        QCOMPARE(e.word, Q_UINT64_C(0x4000000000001387));

    // Hatch lines 0.25 mm apart, measured against the square's own 2 mm side.
    const auto strokes = DeviceWordDecoder::strokes(entries);
    // The longest stroke is taken as the square's side in device units. Measuring against it makes
    // the result independent of the field size and lens values that the board reported.
    double side = 0;
    std::map<bool, QList<double>> across; // vertical lines -> x, horizontal -> y
    for (const auto &st : strokes) {
        const QPointF d = st.to - st.from;
        side = std::max(side, std::hypot(d.x(), d.y()));
        if (st.from == st.to)
            continue;
        // A vertical stroke has no x movement and is known by its x, a horizontal one by its y.
        // Zero-length strokes were skipped above, as they would pass as vertical.
        if (std::abs(d.x()) < 1e-6)
            across[true] << st.from.x();
        else if (std::abs(d.y()) < 1e-6)
            across[false] << st.from.y();
    }
    QVERIFY(side > 0);
    // The outline adds two lines in each direction, but the hatch fills just one of them, so the
    // longer list is the hatch.
    const QList<double> &lines = across[true].size() > across[false].size() ? across[true] : across[false];
    QList<double> positions;
    // Strokes on the same line, such as a hatch line in several pieces, count once; positions
    // closer than half a unit are taken as equal.
    for (double v : lines)
        if (std::none_of(positions.cbegin(), positions.cend(), [v](double p) { return std::abs(p - v) < 0.5; }))
            positions << v;
    std::sort(positions.begin(), positions.end());
    QVERIFY2(positions.size() >= 6, qPrintable(QString::number(positions.size())));
    QList<double> gaps;
    for (int i = 1; i < positions.size(); ++i)
        gaps << positions[i] - positions[i - 1];
    std::sort(gaps.begin(), gaps.end());
    // The median gap is used, so an odd distance between outline and first hatch line does not
    // matter. Dividing by the side and multiplying by its 2 mm gives millimetres.
    const double spacingMm = gaps[gaps.size() / 2] / side * 2.0;
    QVERIFY2(std::abs(spacingMm - 0.25) < 0.01, qPrintable(QString::number(spacingMm)));
    QVERIFY(QFile::remove(LayerFile::folder() + QStringLiteral("/hatch.ini")));
}

void TestMarkPanelParams::defaultLayerFollowsTheChannel_data()
{
    QTest::addColumn<int>("light");
    QTest::addColumn<QString>("layer");
    // Default layers have one index per channel: 258 for every channel but 0, and 259 for channel
    // 0.
    QTest::newRow("red") << 1 << "258";
    QTest::newRow("other red") << 7 << "258";
    QTest::newRow("blue") << 0 << "259";
}

void TestMarkPanelParams::defaultLayerFollowsTheChannel()
{
    QFETCH(int, light);
    QFETCH(QString, layer);
    QVERIFY(writeLayer(QStringLiteral("wood"), {{QStringLiteral("SerialNumber"), QStringLiteral("0")},
                                                {QStringLiteral("CodingSpeed"), QStringLiteral("800")},
                                                {QStringLiteral("PowerSpeed"), QStringLiteral("45")}}));
    m_panel->refreshLayerComboBox();
    QGraphicsItem *shape = addSquare(true);
    MARK_PARAM p = m_core->getBaseParam(shape);
    p.light = light;
    m_core->setBaseParam(shape, p);
    QComboBox *combo = m_panel->form()->comboBox_2;
    // The named layer is chosen first, so that going back to entry 0 is a real change and the
    // defaults of 1000 and 60 have other values to replace.
    combo->setCurrentText(QStringLiteral("wood"));
    QCOMPARE(m_core->getBaseParam(shape).speed, 800.0);
    combo->setCurrentIndex(0);
    QCOMPARE(m_core->getItemPropety(shape).layer, layer);
    QCOMPARE(m_core->getBaseParam(shape).speed, 1000.0);
    // The default power used to stay unapplied: the slider already held it.
    QCOMPARE(m_core->getBaseParam(shape).powerMin, 60.0);
    QVERIFY(!m_core->getItemPropety(shape).useLayer);

    // Selecting a shape shows its layer and applies nothing; an index with no row shows "默认".
    QGraphicsItem *other = addSquare(false);
    // addSquare(false) has cleared the selection, so choosing "wood" next moves the box without
    // touching a shape. Selecting the new shape must then move the box back to 0 while its index
    // 300 stays.
    m_core->setIndexLayer(other, 300);
    combo->setCurrentText(QStringLiteral("wood"));
    m_core->setSelected(other, true);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(m_core->getItemPropety(other).layer, QStringLiteral("300"));
    QCOMPARE(m_core->getBaseParam(other).speed, 1000.0);
    QVERIFY(QFile::remove(LayerFile::folder() + QStringLiteral("/wood.ini")));
}

void TestMarkPanelParams::panelAndObjectListReadALayerAlike()
{
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");
    QVERIFY(writeLayer(QStringLiteral("steel"), {{QStringLiteral("SerialNumber"), QStringLiteral("0")},
                                                 {QStringLiteral("Type"), QStringLiteral("1")},
                                                 {QStringLiteral("EnableFill"), QStringLiteral("true")},
                                                 {QStringLiteral("OutLine"), QStringLiteral("false")},
                                                 {QStringLiteral("FillType"), QStringLiteral("2")},
                                                 {QStringLiteral("FillSpace"), QStringLiteral("0.05")},
                                                 {QStringLiteral("FillAngle"), QStringLiteral("45")},
                                                 {QStringLiteral("Indentation"), QStringLiteral("0.1")},
                                                 {QStringLiteral("Frequence"), QStringLiteral("25")},
                                                 {QStringLiteral("CodingSpeed"), QStringLiteral("1500")},
                                                 {QStringLiteral("PowerSpeed"), QStringLiteral("70")},
                                                 {QStringLiteral("PulseWidth"), QStringLiteral("250")},
                                                 {QStringLiteral("NumberMachining"), QStringLiteral("3")}}));
    m_panel->refreshLayerComboBox();
    QGraphicsItem *byList = addSquare(false);
    // The object list applies the layer to a shape that is not selected, the panel to the selected
    // one. Two separate paths read the same file, and each value is compared between the two
    // results.
    m_list->SetSelectedObjParams(QStringLiteral("steel"), byList);
    QGraphicsItem *byPanel = addSquare(true);
    m_panel->form()->comboBox_2->setCurrentText(QStringLiteral("steel"));

    const s_itemPropety a = m_core->getItemPropety(byList);
    const s_itemPropety b = m_core->getItemPropety(byPanel);
    QCOMPARE(b.markParam.speed, a.markParam.speed);
    QCOMPARE(b.markParam.powerMin, a.markParam.powerMin);
    QCOMPARE(b.markParam.freq, a.markParam.freq);
    QCOMPARE(b.markParam.pluse, a.markParam.pluse);
    QCOMPARE(b.markParam.repeat, a.markParam.repeat);
    QCOMPARE(b.markParam.light, a.markParam.light);
    QCOMPARE(b.fill.enableFill, a.fill.enableFill);
    QCOMPARE(b.fill.enableOutline, a.fill.enableOutline);
    QCOMPARE(b.fill.type, a.fill.type);
    QCOMPARE(b.fill.dist, a.fill.dist);
    QCOMPARE(b.fill.angle, a.fill.angle);
    QCOMPARE(b.fill.indent, a.fill.indent);
    QCOMPARE(b.useLayer, a.useLayer);
    // Guards against both paths agreeing on defaults: the default speed is 1000, so 1500 can come
    // just from the file.
    QCOMPARE(b.markParam.speed, 1500.0);
    QVERIFY(QFile::remove(LayerFile::folder() + QStringLiteral("/steel.ini")));
}

void TestMarkPanelParams::layerBoxFollowsTheLayerTable()
{
    QVERIFY(writeLayer(QStringLiteral("oak"), {{QStringLiteral("SerialNumber"), QStringLiteral("3")},
                                               {QStringLiteral("CodingSpeed"), QStringLiteral("700")}}));
    // Makes the layer table read the new file. The panel's box is not refreshed, so it does not
    // list the layer yet, and the entry count is taken after this step.
    m_panel->materialParWidget()->InitTablePenName();
    QComboBox *combo = m_panel->form()->comboBox_2;
    const int before = combo->count();
    QGraphicsItem *shape = addSquare(true);
    // The signal goes out once for each time a layer is applied, which makes it a counter for
    // applications wanted or unwanted.
    QSignalSpy applied(m_panel.get(), &MarkSettingsWidget::sendFileName);

    // The table saved a layer the box does not list: added, made current and applied.
    m_panel->updateLayerList(QStringLiteral("oak"));
    QCOMPARE(combo->count(), before + 1);
    QCOMPARE(combo->currentText(), QStringLiteral("oak"));
    QCOMPARE(applied.size(), 1);
    // A layer's index is its SerialNumber plus 2, so 3 gives 5.
    QCOMPARE(m_core->getItemPropety(shape).layer, QStringLiteral("5"));
    QCOMPARE(m_core->getBaseParam(shape).speed, 700.0);

    // Saved again with a new speed while current: applied once more, not twice, and listed once.
    QVERIFY(writeLayer(QStringLiteral("oak"), {{QStringLiteral("SerialNumber"), QStringLiteral("3")},
                                               {QStringLiteral("CodingSpeed"), QStringLiteral("800")}}));
    m_panel->updateLayerList(QStringLiteral("oak"));
    QCOMPARE(applied.size(), 2);
    QCOMPARE(combo->count(), before + 1);
    QCOMPARE(m_core->getBaseParam(shape).speed, 800.0);

    // A rename reaches the entry of exactly that name and applies nothing.
    m_panel->updateLayerName(QStringLiteral("OAK"), QStringLiteral("elm"));
    m_panel->updateLayerName(QStringLiteral("ghost"), QStringLiteral("elm"));
    QCOMPARE(combo->findText(QStringLiteral("elm")), -1);
    m_panel->updateLayerName(QStringLiteral("oak"), QStringLiteral("elm"));
    QCOMPARE(combo->findText(QStringLiteral("oak")), -1);
    QVERIFY(combo->findText(QStringLiteral("elm")) > 0);
    QCOMPARE(applied.size(), 2);
    QVERIFY(QFile::remove(LayerFile::folder() + QStringLiteral("/oak.ini")));
}

void TestMarkPanelParams::useLayersBoxReadsTheShapesOwnLayer()
{
    QVERIFY(writeLayer(QStringLiteral("oak"), {{QStringLiteral("SerialNumber"), QStringLiteral("3")},
                                               {QStringLiteral("CodingSpeed"), QStringLiteral("700")}}));
    m_panel->materialParWidget()->InitTablePenName();
    QCheckBox *box = m_panel->form()->checkBox_isUseLayers;
    const auto setSpeed = [this](QGraphicsItem *item, double speed) {
        MARK_PARAM p = m_core->getBaseParam(item);
        p.speed = speed;
        m_core->setBaseParam(item, p);
    };
    for (const bool onLayer : {true, false}) {
        QGraphicsItem *shape = addSquare(false);
        // 5 is the index of "oak" with SerialNumber 3, and 259 is a default layer that has no
        // file.
        m_core->setIndexLayer(shape, onLayer ? 5 : 259);
        // 123 differs from the file's 700 and from the default 1000, so the result shows which
        // source the speed was taken from.
        setSpeed(shape, 123);
        m_core->setSelected(shape, true);
        QVERIFY(!box->isChecked());
        box->setChecked(true);
        QVERIFY(m_core->getItemPropety(shape).useLayer);
        // A shape on a named layer takes the file's values; one on the default layer reads nothing.
        QCOMPARE(m_core->getBaseParam(shape).speed, onLayer ? 700.0 : 123.0);
        QVERIFY(!m_panel->form()->SpeedEdit->isEnabled());
        // Turning the box off ends the use of the layer but keeps the shape's layer index, so it
        // can be turned on again later.
        box->setChecked(false);
        QVERIFY(!m_core->getItemPropety(shape).useLayer);
        QCOMPARE(m_core->getItemPropety(shape).layer, QString::number(onLayer ? 5 : 259));
        m_core->setSelected(nullptr, false);
    }
    QVERIFY(QFile::remove(LayerFile::folder() + QStringLiteral("/oak.ini")));
}

// ---- light sources, channel and focus ----

void TestMarkPanelParams::sourceMaskNamesAndEnablesButtons_data()
{
    QTest::addColumn<QVariant>("laty");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<bool>("redOn");
    QTest::addColumn<bool>("blueOn");
    QTest::addColumn<bool>("blueShown");
    // An invalid value means that setDevice() is not called at all. Before the board has reported
    // its sources, both channels stay available under their default names.
    QTest::newRow("before any dump") << QVariant() << "光纤" << "蓝光" << true << true << true;
    QTest::newRow("fibre and MOPA") << QVariant(3) << "MOPA" << "蓝光" << true << false << false;
    // In these rows the bits below 0x100 belong to the red button and those from 0x100 up to the
    // blue one: 0x204 has 0x4 for UV and 0x200 for CO2.
    QTest::newRow("UV and CO2") << QVariant(0x204) << "UV(紫外)" << "CO₂(二氧化碳)" << true << true << true;
    QTest::newRow("blue only") << QVariant(0x800) << "光纤" << "UV1(紫外)" << false << true << true;
    // Text that is no number counts as a report without sources, so both buttons are disabled,
    // unlike the first row, where nothing was reported.
    QTest::newRow("garbage") << QVariant(QStringLiteral("zz")) << "光纤" << "蓝光" << false << false << false;
}

void TestMarkPanelParams::sourceMaskNamesAndEnablesButtons()
{
    QFETCH(QVariant, laty);
    QFETCH(QString, red);
    QFETCH(QString, blue);
    QFETCH(bool, redOn);
    QFETCH(bool, blueOn);
    QFETCH(bool, blueShown);
    if (laty.isValid())
        setDevice({{QStringLiteral("$LATY"), laty}});
    // isVisible() is false for each child of a hidden widget, so the panel must be shown before
    // the blue button's visibility can be checked.
    m_panel->show();
    m_panel->updateLaserSource();
    Ui::MarkSettingsWidget *f = m_panel->form();
    QCOMPARE(f->redLightBtn->text(), red);
    QCOMPARE(f->blueLightBtn->text(), blue);
    QCOMPARE(f->redLightBtn->isEnabled(), redOn);
    QCOMPARE(f->blueLightBtn->isEnabled(), blueOn);
    QCOMPARE(m_panel->hasBlueLight(), blueOn);
    QCOMPARE(f->blueLightBtn->isVisible(), blueShown);
    // A selection enables only the channels the board has.
    addSquare(true);
    QCOMPARE(f->redLightBtn->isEnabled(), redOn);
    QCOMPARE(f->blueLightBtn->isEnabled(), blueOn);
    QCOMPARE(f->blueLightBtn->text(), blue);

    // Code 6 alone names no channel.
    m_panel->updateSource({6});
    QVERIFY(!f->redLightBtn->isEnabled());
    QVERIFY(!f->blueLightBtn->isEnabled());
}

void TestMarkPanelParams::channelButtonsMoveSelectionAndSwitchTheBoard()
{
    QGraphicsItem *onDefault = addSquare(false);
    // 259 is the default layer of the blue channel. Moving the shape to red must swap it for 258,
    // while the named layer 42 further down has to stay.
    m_core->setIndexLayer(onDefault, 259);
    QGraphicsItem *onNamed = addSquare(false);
    m_core->setIndexLayer(onNamed, 42);
    QSignalSpy told(m_panel.get(), &MarkSettingsWidget::sendSourceLight);

    // Link down: the shape changes, the board hears nothing.
    m_core->setSelected(onDefault, true);
    m_panel->form()->redLightBtn->click();
    QCOMPARE(m_core->getBaseParam(onDefault).light, 1);
    QCOMPARE(m_core->getItemPropety(onDefault).layer, QStringLiteral("258"));
    QCOMPARE(told.size(), 1);

    connectBoard(QStringLiteral("KQ-D"));
    setDevice({{QStringLiteral("$LATY"), 0x101}});
    m_panel->updateLaserSource();
    m_core->setSelected(nullptr, false);
    m_core->setSelected(onNamed, true);
    // The object list switches the board on a selection change of its own: let it arrive first.
    QVERIFY(settle());
    // Clears what the selection change sent, so the list compared at the end holds the two button
    // clicks alone.
    m_commands.clear();
    m_panel->form()->blueLightBtn->click();
    QCOMPARE(m_core->getBaseParam(onNamed).light, 0);
    QCOMPARE(m_core->getItemPropety(onNamed).layer, QStringLiteral("42"));
    QCOMPARE(told.last().first().toInt(), 0);
    m_panel->form()->redLightBtn->click();
    QVERIFY(settle());
    // The number sent is the reverse of the shape's channel: blue is channel 0 and sends 1, red is
    // channel 1 and sends 0.
    QCOMPARE(commands("$DL"), (QList<QByteArray>{"$DL=1", "$DL=0"}));
}

void TestMarkPanelParams::focusModeFollowsDeviceParameters_data()
{
    QTest::addColumn<int>("fun1");
    QTest::addColumn<int>("m220");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("initShown");
    // In height mode the field starts at 10.00 and ignores the stored thickness of 1.5, which the
    // two thickness rows show with two decimals.
    QTest::newRow("height") << 3 << 0 << "KQ-D" << "高度：" << "10.00" << false;
    QTest::newRow("thickness homing") << 3 << 1 << "KQ-D" << "厚度：" << "1.50" << true;
    QTest::newRow("thickness KQ-L") << 1 << 0 << "KQ-L" << "厚度：" << "1.50" << false;
    // An empty label marks the case without a focus axis. The test ends early there, as hidden
    // fields have no text worth checking.
    QTest::newRow("no axis") << 0 << 0 << "KQ-D" << "" << "" << false;
}

void TestMarkPanelParams::focusModeFollowsDeviceParameters()
{
    QFETCH(int, fun1);
    QFETCH(int, m220);
    QFETCH(QString, model);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    QFETCH(bool, initShown);
    CommonApi::GlobalDevInfo.devModel = model;
    CommonApi::GlobaDevParam[QStringLiteral("$FUN1")] = fun1;
    CommonApi::GlobaDevParam[QStringLiteral("$M220")] = m220;
    CommonApi::GlobaDevParam[QStringLiteral("$M206")] = QStringLiteral("1.5");
    m_panel->show();
    m_panel->updateThicknessMode();
    Ui::MarkSettingsWidget *f = m_panel->form();
    QCOMPARE(f->thicklessLineEdit->isVisible(), fun1 != 0);
    QCOMPARE(f->InitThickBtn->isVisible(), initShown);
    if (label.isEmpty())
        return;
    QCOMPARE(f->thickNessLabel->text(), label);
    QCOMPARE(f->thicklessLineEdit->text(), shown);
    QCOMPARE(f->AutoFocusBtn->isVisible(), m_panel->isAutoFocusEnabled());
}

void TestMarkPanelParams::focusRowSendsItsCommands()
{
    connectBoard(QStringLiteral("KQ-D"));
    CommonApi::GlobaDevParam[QStringLiteral("$FUN1")] = 1;
    CommonApi::GlobaDevParam[QStringLiteral("$M220")] = 0;
    m_panel->updateThicknessMode();
    Ui::MarkSettingsWidget *f = m_panel->form();
    f->InitThickBtn->click();
    f->AutoFocusBtn->click();
    type(f->thicklessLineEdit, QStringLiteral("2.5"));
    QCOMPARE(f->thicklessLineEdit->text(), QStringLiteral("2.50"));
    // Set as plain text, since finishing the edit would send the value as a thickness first. The
    // arrow buttons send it as a relative move: 0.5 with the down button goes out as -0.5.
    f->thicklessLineEdit->setText(QStringLiteral("0.5"));
    f->downBtn->click();
    // Has seven digits on purpose, as a number format with the usual six would send 12345.7.
    f->thicklessLineEdit->setText(QStringLiteral("12345.67"));
    f->upBtn->click();
    // Past the axis' coordinates (it went out as "$FS2=1.23457e+06"): told, nothing sent.
    f->thicklessLineEdit->setText(QStringLiteral("1234567"));
    f->upBtn->click();
    // The message is a child of the panel and is found by its object name. It is closed here so
    // that it does not stay open during the following steps.
    auto *refusal = m_panel->findChild<QMessageBox *>(QLatin1String(DeviceValueRefusal::kObjectName));
    QVERIFY(refusal && refusal->text().contains(QStringLiteral("$FS2")));
    refusal->close();
    // Not a number: logged, nothing sent.
    type(f->thicklessLineEdit, QStringLiteral("-"));
    f->upBtn->click();
    // The complete list in order: the field may show 2.50, but the command has 2.5, and the two
    // refused entries must leave no line behind.
    QTRY_COMPARE(commands("$F"), (QList<QByteArray>{"$FR", "$FA", "$FS=2.5", "$FS2=-0.5", "$FS2=12345.67"}));
}

void TestMarkPanelParams::thicknessWithTheLinkDownIsNeverShownAsApplied()
{
    BoxAnswerer boxes;
    CommonApi::GlobaDevParam[QStringLiteral("$FUN1")] = 1;
    CommonApi::GlobaDevParam[QStringLiteral("$M206")] = QStringLiteral("1.5");
    m_panel->updateThicknessMode();
    QLineEdit *edit = m_panel->form()->thicklessLineEdit;
    // No board is connected in this test, so the entry cannot be sent and the retry timer starts.
    type(edit, QStringLiteral("3"));
    QTimer *retry = retryTimer();
    QVERIFY(retry);
    // The ticks are counted, not timed: they need not come a second apart.
    retry->setInterval(20);
    QSignalSpy ticks(retry, &QTimer::timeout);
    // Uses up one tick of the first entry before the second one is typed. If the count went on
    // instead of starting again, giving up would come one tick too early.
    QVERIFY(ticks.wait(30000));
    // A newer entry replaces the pending one and starts its own count: three more ticks leave it
    // waiting (the first entry would have given up on the third), the fourth gives up.
    type(edit, QStringLiteral("4"));
    for (int tick = 1; tick <= 3; ++tick) {
        QVERIFY(ticks.wait(30000));
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(QString::number(tick)));
    }
    QVERIFY(ticks.wait(30000));
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("激光器未连接，请检查后重试!")});
    QVERIFY(!retry->isActive());
    // The field returns to the board's last known thickness, and the stored parameter was not
    // touched, so neither of them claims a value the board has not received.
    QCOMPARE(edit->text(), QStringLiteral("1.50"));
    QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$M206")).toString(), QStringLiteral("1.5"));
}

void TestMarkPanelParams::thicknessWaitingForTheLinkGoesOutSigned_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("zh") << 0 << "-0.5" << "-0.50";
    // The board's thickness is kept with the point, whatever the field shows.
    QTest::newRow("de") << 6 << "-0,5" << "-0,50";
}

void TestMarkPanelParams::thicknessWaitingForTheLinkGoesOutSigned()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    DecimalInput::setLanguage(language);
    const auto chinese = qScopeGuard([] { DecimalInput::setLanguage(0); });
    // Language first, then the panel, then the board: the fields must be created under the
    // language, and a panel rebuilt after connecting would miss what was shown during the
    // connection.
    newPanel();
    connectBoard(QStringLiteral("KQ-D"));
    CommonApi::GlobaDevParam[QStringLiteral("$FUN1")] = 1;
    CommonApi::GlobaDevParam[QStringLiteral("$M220")] = 0;
    m_panel->updateThicknessMode();
    // Only the data link is gone: the entry waits for the next tick, which finds the command link up.
    m_net->DestroyConnection();
    QVERIFY(!m_net->isConnected());
    QLineEdit *edit = m_panel->form()->thicklessLineEdit;
    // Drops earlier traffic, so the final list proves that the entry was sent exactly once.
    m_commands.clear();
    type(edit, typed);
    QTimer *retry = retryTimer();
    QVERIFY(retry);
    QSignalSpy ticks(retry, &QTimer::timeout);
    QVERIFY(ticks.wait(30000));
    // One entry, one command: the first tick sends it and ends the retry.
    QVERIFY(!retry->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(commands("$FS"), QList<QByteArray>{"$FS=-0.5"}, 30000);
    QCOMPARE(edit->text(), shown);
    // Stored as the board's thickness (which the board may report again on its own).
    QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$M206")).toDouble(), -0.5);
}

// ---- material test ----

void TestMarkPanelParams::jobOptionsAreStoredAtOnce_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("key");
    // Each row gives the object name of a check box and the settings key it must write; the row
    // names are the captions the operator sees.
    QTest::newRow("选择加工") << "checkBox" << "SelectivedFlag";
    QTest::newRow("指示轮廓") << "outLineCheckBox" << "redOutline";
    QTest::newRow("连续加工") << "checkBox_MulMark" << "continuousMarking";
}

void TestMarkPanelParams::jobOptionsAreStoredAtOnce()
{
    QFETCH(QString, box);
    QFETCH(QString, key);
    auto *check = m_panel->findChild<QCheckBox *>(box);
    QVERIFY(check);
    const QString file = m_settings->fileName();
    // A check box signals real changes alone. Unchecking it first makes sure that the next line is
    // a change, whatever state was loaded from the settings.
    check->setChecked(false);
    check->setChecked(true);
    // The file is read right after the click, with no sync in between, so the value must be on
    // disk by the time setChecked() returns.
    QCOMPARE(readIniWithPython(file, QStringLiteral("System"), key), QStringLiteral("true"));
    check->setChecked(false);
    QCOMPARE(readIniWithPython(file, QStringLiteral("System"), key), QStringLiteral("false"));
}

void TestMarkPanelParams::materialMarkSendsPreviewThenTheKeptRequest_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("transfers");
    // The numbers are transfer types in the order they must arrive: 7 for the preview project,
    // then 2 for the mark data.
    QTest::newRow("KQ-D: preview project, then the mark data") << "KQ-D" << QList<int>{7, 2};
    QTest::newRow("KQ-L: nothing") << "KQ-L" << QList<int>{};
}

void TestMarkPanelParams::materialMarkSendsPreviewThenTheKeptRequest()
{
    QFETCH(QString, model);
    QFETCH(QList<int>, transfers);
    BoxAnswerer boxes;
    connectBoard(model);
    QGraphicsItem *square = addSquare(false);
    m_panel->onMaterialMark({square});
    // Checked at once, before the transfers are awaited: the request has to stay at type 2 while
    // the preview of type 7 goes out ahead of it.
    QCOMPARE(m_panel->dataType(), 2);
    if (transfers.isEmpty()) {
        // An empty list would match immediately, so a fixed wait gives an unwanted transfer time
        // to arrive before the comparison.
        QTest::qWait(800);
        QCOMPARE(m_transfers, transfers);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_transfers, transfers, 10000);
}

// The test class is declared in this source file and not in a header, so its moc code has to be
// included here, after the class definition.
VARNEX_TEST_MAIN(TestMarkPanelParams)
#include "tst_markpanelparams.moc"
