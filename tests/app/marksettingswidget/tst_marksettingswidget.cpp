/*
 * Drives a MarkSettingsWidget through Qt Test, partly as a bare form and partly against a
 * BoardSimulator that the application's own connect widget and network object reach. The
 * long-lived services are built once, while the globals, scene, link, settings group and panel are
 * put back to a fixed start before each case and data row. Once a board is connected, what it
 * receives is logged as tagged events, and the cases compare the order of commands, realtime
 * characters and data transfers in that log. The order of calls matters: connect first, then
 * overwrite the capability masks, then choose a mode, and clear the log just before the step under
 * test.
 */
#include "BoardSimulator.h"
#include "BoxAnswerer.h"
#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/LaserProgressDialog.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/ObjListRows.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "Device/FileTransfer.h"
#include "DeviceInfo/DeviceValueRefusal.h"
#include "DeviceWordDecoder.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "GeneralWidget/TitleRoom.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TopCommonWindows/MarkColoursWidget.h"
#include "TestEnvironment.h"
#include "Translations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QUndoStack>
#include <QtEndian>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {
using Items = QList<QGraphicsItem *>;

// What the board saw, in order, with the time since the recorder started.
struct Event
{
    // Tag and value in one string: "cmd:" with the command line, "rt:" with the character's
    // decimal code, or "frame:" and "done:" with the transfer type, as in "frame:7".
    QByteArray what;
    // Read from m_clock, so it counts from the end of connectBoard() unless the case restarts the
    // clock.
    qint64 ms = 0;
};

// Side lengths (device units, rounded) of the marks of a job buffer: each square of the scene
// leaves four edges of its own length.
QList<int> edgeLengths(const QByteArray &job)
{
    // The words start behind a head of fixed size; decoding from byte 0 would read the head as
    // strokes.
    const QByteArray body = job.mid(Gravcore::kHeadSize);
    QList<quint64> words;
    // Words are eight bytes, little endian. A tail shorter than a word is left out: a body of 20
    // bytes gives the words at 0 and 8 and drops the last four bytes.
    for (qsizetype at = 0; at + 8 <= body.size(); at += 8)
        words << qFromLittleEndian<quint64>(body.constData() + at);
    QList<int> lengths;
    // Strokes that end where they start are left out, since they would add zeros to the list.
    // Rounding to int lets lengths from two jobs be compared exactly.
    for (const auto &s : DeviceWordDecoder::strokes(DeviceWordDecoder::decode(words)))
        if (s.from != s.to)
            lengths << qRound(std::hypot(s.to.x() - s.from.x(), s.to.y() - s.from.y()));
    // Sorting makes the result independent of the order in which the edges are drawn, so two jobs
    // with the same marks compare equal.
    std::sort(lengths.begin(), lengths.end());
    return lengths;
}
} // namespace

// One object runs all the cases, and QtTest calls init() and cleanup() around each data row. A
// global, service or timer that a case leaves changed therefore reaches the next one unless those
// two put it back.
class TestMarkSettingsWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Form.
    void validatorsAcceptOnlyTheirNumbers_data();
    void validatorsAcceptOnlyTheirNumbers();
    void modelDecidesProgressRowAndContinuousMarking();
    void capabilityMaskHidesBatchControls_data();
    void capabilityMaskHidesBatchControls();
    void controlsFollowTheSelection();
    void nothingSelectedShowsNoShapesValues();
    void progressDialogCloseIsACancel();
    void grabShowsEnabledRowsOnlyWithASelection();

    // Modes.
    void offeredModesKeepTheirCodes_data();
    void offeredModesKeepTheirCodes();
    void gripperModeUnrollsTheRotaryArea();
    void motorRangeFollowsTheAxisMaximum_data();
    void motorRangeFollowsTheAxisMaximum();
    void motorEntryChangesOnlyTheMotorSpeed();
    void diametersAreStoredInTheSettingsFile();

    // Job road against the simulated board.
    void roadsSendCommandsAndDataInOrder_data();
    void roadsSendCommandsAndDataInOrder();
    void pauseResumeAndStopReachTheBoard();
    void stopAbortsARunningTransfer();
    void alarmRefusesTheStart();
    void batchStartGoesToTheVisionCoordinator();
    void markingModeActsAlikeInEveryLanguage_data();
    void markingModeActsAlikeInEveryLanguage();
    void finishInContinuousPreviewModeStartsAPreview();
    void jobHoldsTheShapesTheRulesPick_data();
    void jobHoldsTheShapesTheRulesPick();
    void shapesGoneBeforeTheMarkStageAreDropped();
    void shapeDeletedWhileColourImageIsPreparedIsNotMarked_data();
    void shapeDeletedWhileColourImageIsPreparedIsNotMarked();
    void cancelWhileColourRegionsAreRebuiltAsksForNoJob();
    void circlePreviewReachesTheBoard();
    void clampDiameterOutOfRangeSendsNothing_data();
    void clampDiameterOutOfRangeSendsNothing();
    void heldPreviewRepeatsOnlyWhileNoJobIsPending_data();
    void heldPreviewRepeatsOnlyWhileNoJobIsPending();
    void startWithNothingToMarkClosesItsProgressDialog();
    void shortAnswerLeavesRoomForItsTitle_data();
    void shortAnswerLeavesRoomForItsTitle();
    void generationWithoutDataTellsWhyAndSendsNothing_data();
    void generationWithoutDataTellsWhyAndSendsNothing();

private:
    void newPanel();
    void wireAsTheMainWindowDoes();
    // jobMs becomes the simulator's job duration. A case that needs the job still running while it
    // looks at the dialogs passes a longer time than the default.
    void connectBoard(const QString &model, int jobMs = 100);
    // Needs the panel, and on a connected board has to come after connectBoard(), because the
    // board's own parameters arrive in the same map.
    void setCapabilities(int fun0, int fun2);
    void chooseMode(const QString &text);
    QGraphicsItem *addSquare();
    // A colour image of one coloured region on white, nothing selected.
    QGraphicsItem *addColourImage();
    // Uses the list's slot for an opened project to bring its rows in line with the scene after a
    // case has added or deleted items through the core.
    void refreshList() { m_list->onOpenProject(); }
    QList<QByteArray> events(const QList<QByteArray> &prefixes) const;

    // The plain pointers below are set once in initTestCase() and stay the same for the whole run;
    // only the panel and the board are replaced between cases.
    Gravcore *m_core = nullptr;
    ComNetwork *m_net = nullptr;
    ConfigSettings *m_settings = nullptr;
    MarkTipDialog *m_tip = nullptr;
    ConnectDevicesWidget *m_dev = nullptr;
    ObjListWidget *m_list = nullptr;
    QUndoStack *m_stack = nullptr;
    std::unique_ptr<MarkSettingsWidget> m_panel;
    std::unique_ptr<BoardSimulator> m_board;
    // Appended to by the lambdas that connectBoard() attaches to the board, and cleared by the
    // cases themselves so that earlier traffic does not count.
    QList<Event> m_events;
    QElapsedTimer m_clock;
    // Number of squares added since init(). It sets the side and place of the next one, which
    // keeps the squares of a case distinguishable by edge length.
    int m_added = 0;
};

// The core, undo stack, network and settings are registered before the widgets are built, so a
// widget that looks one of them up while it is constructed can find it.
void TestMarkSettingsWidget::initTestCase()
{
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    m_stack = new QUndoStack(this);
    m_core->setUndoStack(m_stack);
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    ServiceManage::Register(m_stack, QStringLiteral("QUndoStack"));
    m_net = new ComNetwork;
    ServiceManage::Register(m_net, QStringLiteral("ComNetwork"));
    // Several cases open this same path themselves to check what the panel has stored, so the file
    // name here and there must agree.
    m_settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
    m_tip = new MarkTipDialog(nullptr, true, QStringLiteral("标刻中"));
    ServiceManage::Register(m_tip, QStringLiteral("MarkTipDialog"));
    m_dev = new ConnectDevicesWidget;
    ServiceManage::Register(m_dev, QStringLiteral("ConnectDevicesWidget"));
    m_list = new ObjListWidget;
    ServiceManage::Register(m_list, QStringLiteral("ObjListWidget"));
}

// Ties the device widget's signals to the present panel. The connections end with that panel, so
// this has to be called again after newPanel().
void TestMarkSettingsWidget::wireAsTheMainWindowDoes()
{
    connect(m_dev, &ConnectDevicesWidget::sendMDataTip, m_panel.get(), &MarkSettingsWidget::showMarkTipDialog);
    connect(m_dev, &ConnectDevicesWidget::sendMPreviewTip, m_panel.get(), &MarkSettingsWidget::showPreviewDialog);
}

// Works from the outside in: first the link, then globals, scene and settings, and the panel last,
// so that it is constructed from the reset state and not from what the previous case left.
void TestMarkSettingsWidget::init()
{
    m_board.reset();
    m_net->DestroyConnection();
    m_net->DestroyTelnet();
    m_net->setMode(ComNetwork::MODE_NETWORK);
    m_events.clear();
    CommonApi::GlobaDevParam.clear();
    CommonApi::GlobaDevStatus.clear();
    CommonApi::GlobalDevInfo = dev_info();
    // These flags are program-wide, not members of the panel, so building a new panel alone would
    // not clear them.
    stl3DMode = stlRelief = staticPreview = PreviewBatchMark = materialTest = false;
    continuousMarking = RLContinuousMode = autoSendNoMark = redOutline = false;
    // Some cases switch autoSend off and leave it so; this line gives it back to the next one.
    autoSend = true;
    MarkTimes = 1;
    diameter = 66.0;
    Roller_diameter = 10.0;
    // The mode is held as the text shown in the combo box, which is why chooseMode() can compare
    // the two directly.
    mode = QStringLiteral("平面标刻");
    // Cases can end with a request still pending: alarmRefusesTheStart() finishes with 2 here, and
    // a held preview does not repeat while that value stands.
    m_dev->m_pendingRequest = 0;
    // A preview that finished while the last case's link was going down waits in a reconnect retry
    // and would reach this case's board: the retries of earlier cases end here.
    for (QTimer *retry : m_dev->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        if (retry->isActive() && !retry->isSingleShot() && retry->interval() == 1000)
            retry->deleteLater();
    // deleteLater() only posts an event. Sending the deferred deletes here destroys the timers at
    // once, before the event loop turns again and one of them can fire.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The selection is dropped before the items are deleted, so no deleted item is left selected.
    m_core->setSelected(nullptr, false);
    // Deleting a graphics item also takes it out of its scene. What this pass leaves is picked up
    // by the next loop, which asks the core for its lists anew.
    for (QGraphicsItem *item : m_core->getGraphicsItems())
        delete item;
    for (const auto &top : m_core->allGraphicsItems())
        for (QGraphicsItem *item : top.keys())
            delete item;
    refreshList();
    m_added = 0;
    // Removed and synced before the panel is built, so a value stored by an earlier case is
    // neither loaded by the new panel nor found by a case that reads the file.
    m_settings->removeGroup(QStringLiteral("System"));
    m_settings->sync();
    m_tip->HardCloseDialog();
    newPanel();
}

void TestMarkSettingsWidget::cleanup()
{
    // With this flag set, a finished preview asks for another one, so it is cleared before the
    // panel and the board go away.
    staticPreview = false;
    m_panel.reset();
    ServiceManage::Delete(QStringLiteral("MaterialParWidget"));
    m_board.reset();
}

// The old panel is destroyed first; assigning the new one directly would construct it while the
// old one still lives. The service name is freed in between, so it is unused when the constructor
// runs.
void TestMarkSettingsWidget::newPanel()
{
    m_panel.reset();
    ServiceManage::Delete(QStringLiteral("MaterialParWidget"));
    m_panel = std::make_unique<MarkSettingsWidget>();
}

// Connects the way an operator would: choose the method, wait for the device to be discovered,
// press the button. A failed check returns from this helper only; the case is marked as failed but
// its next lines still run.
void TestMarkSettingsWidget::connectBoard(const QString &model, int jobMs)
{
    BoardSimConfig config;
    config.model = model;
    config.requireLogin = false;
    config.jobDurationMs = jobMs;
    m_board = std::make_unique<BoardSimulator>(config);
    QVERIFY(m_board->start());
    m_net->setDataPort(m_board->dataPort());
    m_net->setTelnetPort(m_board->telnetPort());
    // Discovery is aimed at the simulator on the local host, so that the count of one device
    // checked below comes from it.
    m_net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), m_board->discoveryPort());
    m_dev->methodCombo()->setCurrentIndex(1);
    QTRY_COMPARE(m_dev->deviceCombo()->count(), 1);
    m_dev->connectButton()->click();
    QTRY_VERIFY(m_net->isConnected());
    QTRY_VERIFY(m_net->isConnectedTelnet());
    // Both maps were emptied in init(), so finding this parameter and the model proves that the
    // board's answers have come in. Setting capabilities before this point would risk having them
    // overwritten.
    QTRY_VERIFY(CommonApi::GlobaDevParam.contains(QStringLiteral("$SIL03")));
    QTRY_VERIFY(CommonApi::GlobalDevInfo.devModel.contains(model));
    // Clock and recorder start only now, which keeps the connection's own exchange out of the log
    // up to this point.
    m_clock.start();
    BoardSimulator *board = m_board.get();
    connect(board, &BoardSimulator::commandReceived, this,
            [this](const QByteArray &line) { m_events.append({"cmd:" + line, m_clock.elapsed()}); });
    connect(board, &BoardSimulator::realtimeReceived, this,
            [this](char c) { m_events.append({"rt:" + QByteArray::number(int(c)), m_clock.elapsed()}); });
    connect(board, &BoardSimulator::frameReceived, this, [this](uint32_t type, uint32_t index) {
        // Just the first frame of a transfer is logged. A transfer of any length then gives one
        // "frame:" entry and, once complete, one "done:" entry, so expected lists do not depend on
        // the data size.
        if (index == 0)
            m_events.append({"frame:" + QByteArray::number(type), m_clock.elapsed()});
    });
    connect(board, &BoardSimulator::transferReceived, this, [this](uint32_t type, const QByteArray &) {
        m_events.append({"done:" + QByteArray::number(type), m_clock.elapsed()});
    });
}

// Filters the log and keeps its order. With "cmd:$S" and "frame:" as prefixes, the log
// "cmd:$DM=0", "cmd:$SM=0,0", "frame:0" gives the last two entries.
QList<QByteArray> TestMarkSettingsWidget::events(const QList<QByteArray> &prefixes) const
{
    QList<QByteArray> out;
    for (const Event &e : m_events)
        for (const QByteArray &p : prefixes)
            if (e.what.startsWith(p)) {
                out << e.what;
                // Without the break, an event that fits two of the prefixes would be listed twice.
                break;
            }
    return out;
}

// Replaces the board's masks and lets the panel rebuild itself from them. In the rows tested here
// 0x20 of "$FUN0" brings the batch entry and 0x10 the batch fill controls, while 2, 4 and 8 of
// "$FUN2" bring the roller, gripper and wide modes.
void TestMarkSettingsWidget::setCapabilities(int fun0, int fun2)
{
    CommonApi::GlobaDevParam[QStringLiteral("$FUN0")] = fun0;
    CommonApi::GlobaDevParam[QStringLiteral("$FUN2")] = fun2;
    m_panel->updateWidget();
}

// The text must be on offer, so a mode other than flat needs setCapabilities() first. Choosing the
// entry that is already current emits no signal; then the last check merely confirms the mode that
// was set before.
void TestMarkSettingsWidget::chooseMode(const QString &text)
{
    QComboBox *combo = m_panel->form()->comboBox;
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
    QCOMPARE(mode, text);
}

// Squares of growing side (100, 200, ... scene units), apart from each other.
QGraphicsItem *TestMarkSettingsWidget::addSquare()
{
    // Counted up first, so the numbering starts at one: square 1 begins at x 400 with side 100,
    // square 2 at 800 with side 200, square 3 at 1200 with side 300. The gaps shrink by 100 each
    // time and the fourth square would touch the fifth.
    ++m_added;
    QPainterPath path;
    path.addRect(m_added * 400, 0, 100.0 * m_added, 100.0 * m_added);
    // The second argument puts the item into the scene; circlePreviewReachesTheBoard() passes
    // false to get an item that belongs to none.
    QGraphicsItem *item = m_core->addScenePathItem(path, true);
    // The new shape is deselected, so a case starts with nothing selected and picks for itself.
    m_core->setSelected(nullptr, false);
    refreshList();
    return item;
}

QGraphicsItem *TestMarkSettingsWidget::addColourImage()
{
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so the image is no longer being
    // painted on when it is saved.
    QPainter(&picture).fillRect(QRect(20, 20, 40, 30), QColor(220, 30, 30));
    const QString file = TestEnvironment::root() + QStringLiteral("/regions.png");
    // A failed save gives null, which the callers check before they go on.
    if (!picture.save(file))
        return nullptr;
    QGraphicsItem *image = m_core->addCImgToScene(file);
    m_core->setSelected(nullptr, false);
    refreshList();
    return image;
}

// ---- form -------------------------------------------------------------------------------------------------

void TestMarkSettingsWidget::validatorsAcceptOnlyTheirNumbers_data()
{
    // Holds the object name that findChild() searches for, not a member of the form.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // The count takes whole numbers without a leading zero, the speed at most two decimals and no
    // sign, the height a sign as well.
    QTest::newRow("count 0") << "MarkNumberLineEdit" << "0" << true;
    QTest::newRow("count 12") << "MarkNumberLineEdit" << "12" << true;
    QTest::newRow("count 012") << "MarkNumberLineEdit" << "012" << false;
    QTest::newRow("count 1.5") << "MarkNumberLineEdit" << "1.5" << false;
    QTest::newRow("speed 12.34") << "SpeedEdit" << "12.34" << true;
    QTest::newRow("speed .5") << "SpeedEdit" << ".5" << true;
    QTest::newRow("speed 12.345") << "SpeedEdit" << "12.345" << false;
    QTest::newRow("speed -1") << "SpeedEdit" << "-1" << false;
    QTest::newRow("diameter 66.7") << "lineEdit" << "66.7" << true;
    QTest::newRow("diameter abc") << "lineEdit" << "abc" << false;
    QTest::newRow("height -0.5") << "thicklessLineEdit" << "-0.5" << true;
    QTest::newRow("height -0.555") << "thicklessLineEdit" << "-0.555" << false;
}

void TestMarkSettingsWidget::validatorsAcceptOnlyTheirNumbers()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    auto *e = m_panel->findChild<QLineEdit *>(edit);
    // Checked before use: a renamed edit or a missing validator fails here instead of crashing in
    // the call below.
    QVERIFY(e && e->validator());
    // validate() takes text and position by reference and may change both, so it gets its own
    // copy.
    QString t = text;
    int pos = 0;
    // Intermediate counts as refused too; only a text that is complete as it stands is accepted.
    QCOMPARE(e->validator()->validate(t, pos) == QValidator::Acceptable, accepted);
}

void TestMarkSettingsWidget::modelDecidesProgressRowAndContinuousMarking()
{
    // isVisible() is false for the children of a window that is not shown, so the visibility
    // checks below mean nothing without this.
    m_panel->show();
    m_panel->form()->checkBox_MulMark->setChecked(true);
    QVERIFY(continuousMarking);

    // On this model the progress row goes and continuous marking stays, ticked as it was; the next
    // model turns both around.
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-L1");
    m_panel->updateControlDisplay();
    QVERIFY(!m_panel->form()->progressBar->isVisible());
    QVERIFY(!m_panel->form()->ProgressLabel->isVisible());
    QVERIFY(m_panel->form()->checkBox_MulMark->isVisible());
    QVERIFY(continuousMarking);

    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D2");
    m_panel->updateControlDisplay();
    QVERIFY(m_panel->form()->progressBar->isVisible());
    QVERIFY(!m_panel->form()->checkBox_MulMark->isVisible());
    QVERIFY(!continuousMarking);
    // The withdrawn tick has to reach the stored settings too, so the value is read back through a
    // separate QSettings on the same path.
    QSettings ini(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("System/continuousMarking")).toBool(), false);

    // A model of neither family changes nothing.
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("other");
    // The bar is still shown from the model before. Hiding it by hand makes a difference visible:
    // were "other" treated like "KQ-D2", the bar would come back.
    m_panel->form()->progressBar->hide();
    m_panel->updateControlDisplay();
    QVERIFY(!m_panel->form()->progressBar->isVisible());
}

void TestMarkSettingsWidget::capabilityMaskHidesBatchControls_data()
{
    // The two controls hang on separate bits: 0x30 is 0x20 for the batch entry plus 0x10 for the
    // fill button and its label, so each row switches them independently.
    QTest::addColumn<int>("fun0");
    QTest::addColumn<bool>("batchEntry");
    QTest::addColumn<bool>("batchFill");
    QTest::newRow("0x30 both") << 0x30 << true << true;
    QTest::newRow("0x10 fill only") << 0x10 << false << true;
    QTest::newRow("0x20 entry only") << 0x20 << true << false;
    QTest::newRow("0 neither") << 0 << false << false;
}

void TestMarkSettingsWidget::capabilityMaskHidesBatchControls()
{
    QFETCH(int, fun0);
    QFETCH(bool, batchEntry);
    QFETCH(bool, batchFill);
    // The panel is built before the board answers: the batch entry is gone then; a rebuild with
    // the board's mask brings it back where offered.
    m_panel->show();
    setCapabilities(fun0, 0);
    const auto ui = m_panel->form();
    // findText() gives -1 for an entry that is absent, so the comparison turns presence into a
    // bool.
    QCOMPARE(ui->comboBox->findText(QStringLiteral("批量打标")) >= 0, batchEntry);
    QCOMPARE(ui->BulkPaddingLabel->isVisible(), batchFill);
    QCOMPARE(ui->BulkPaddingBtn->isVisible(), batchFill);
}

// With nothing selected the panel kept the last shape's layer and values, greyed out.
void TestMarkSettingsWidget::nothingSelectedShowsNoShapesValues()
{
    const auto ui = m_panel->form();
    QGraphicsItem *square = addSquare();
    MARK_PARAM p = m_core->getBaseParam(square);
    p.freq = 55;
    p.speed = 3600;
    p.pluse = 350;
    // Written while nothing is selected, so the panel can have these numbers only from the
    // selection that follows.
    m_core->setBaseParam(square, p);
    m_core->setSelected(square, true);
    QCOMPARE(ui->SpeedEdit->text(), QStringLiteral("3600"));
    QCOMPARE(ui->frequencyLineEdit->text(), QStringLiteral("55"));
    m_core->setSelected(nullptr, false);
    // From here the panel shows its defaults (first layer, speed 1000, frequency 30) and no longer
    // the 3600 and 55 of the square.
    QCOMPARE(ui->comboBox_2->currentIndex(), 0);
    QCOMPARE(ui->SpeedEdit->text(), QStringLiteral("1000"));
    QCOMPARE(ui->frequencyLineEdit->text(), QStringLiteral("30"));
    QCOMPARE(ui->SpeedSlider->value(), 1000);
    // Showing is not writing: the shape keeps its own values.
    QCOMPARE(m_core->getBaseParam(square).speed, 3600.0);
    QCOMPARE(m_core->getBaseParam(square).freq, 55.0);
    m_core->setSelected(square, true);
    QCOMPARE(ui->SpeedEdit->text(), QStringLiteral("3600"));
}

void TestMarkSettingsWidget::controlsFollowTheSelection()
{
    const auto ui = m_panel->form();
    // Two groups with different rules: these follow the selection alone, while those in the next
    // list also go grey when layers are in use.
    const QList<QWidget *> always{ui->comboBox_2, ui->redLightBtn, ui->blueLightBtn, ui->YesWorkRBtn, ui->NoWorkRBtn};
    const QList<QWidget *> params{ui->frequencySlider, ui->frequencyLineEdit, ui->SpeedSlider, ui->SpeedEdit,
                                  ui->MarkNumberLineEdit, ui->MotorSpeedSlider, ui->MotorSpeedLineEdit,
                                  ui->pluseSlider, ui->pluseLineEdit};
    // True only if the whole list agrees, so one widget in the wrong state is enough to fail the
    // check.
    const auto enabled = [](const QList<QWidget *> &list, bool on) {
        for (QWidget *w : list)
            if (w->isEnabled() != on)
                return false;
        return true;
    };
    // Empty scene: nothing to choose, and no template either.
    m_panel->EnableControl();
    QVERIFY(enabled(always, false));
    QVERIFY(enabled(params, false));
    QVERIFY(!ui->EditModelBtn->isEnabled());

    QGraphicsItem *square = addSquare();
    m_core->setSelected(square, true);
    QVERIFY(enabled(always, true));
    QVERIFY(enabled(params, true));
    // The count's slider stays disabled even with a shape selected, unlike the count's edit in the
    // list above.
    QVERIFY(!ui->MarkNumberSlider->isEnabled());
    QVERIFY(ui->EditModelBtn->isEnabled());

    ui->checkBox_isUseLayers->setChecked(true);
    m_panel->EnableControl();
    QVERIFY(enabled(always, true));
    QVERIFY(enabled(params, false));
    // The tick's caption is rewritten by this call, so it is made after each change of the tick
    // and before the text is compared.
    m_panel->updateMarkControler();
    QCOMPARE(ui->checkBox_isUseLayers->text(), QStringLiteral("使用"));
    ui->checkBox_isUseLayers->setChecked(false);
    m_panel->updateMarkControler();
    QCOMPARE(ui->checkBox_isUseLayers->text(), QStringLiteral("不使用"));

    // Deselecting keeps the template button as it was.
    m_core->setSelected(nullptr, false);
    QVERIFY(enabled(always, false));
    QVERIFY(enabled(params, false));
    QVERIFY(ui->EditModelBtn->isEnabled());

    // A new project returns the panel to its start.
    ui->progressBar->setValue(40);
    // The bar was moved to 40 beforehand; otherwise a value of 0 afterwards would not show that it
    // had been reset.
    m_panel->onNewWidget();
    QCOMPARE(ui->comboBox->currentText(), QStringLiteral("平面标刻"));
    QCOMPARE(ui->progressBar->value(), 0);
    QVERIFY(enabled(params, false));
    QVERIFY(!ui->label_13->isVisible());
}

void TestMarkSettingsWidget::progressDialogCloseIsACancel()
{
    LaserProgressDialog *dialog = m_panel->progressDialog();
    QSignalSpy cancel(dialog, &LaserProgressDialog::cancelRequested);
    dialog->showDialog(QStringLiteral("生成激光数据"), false);
    dialog->setProgressText(QStringLiteral("37%"));
    // close() returns false because the dialog does not accept the close. It reports a cancel
    // instead and leaves the hiding to whoever handles that signal.
    QVERIFY(!dialog->close());
    QCOMPARE(cancel.size(), 1);
    // The panel answers a cancel by hiding it, which resets the text.
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(dialog->progressText(), QStringLiteral("0%"));

    // Without the panel's answer the dialog stays.
    LaserProgressDialog alone;
    // This dialog has no listener other than the spy, so both clicks are reported and nothing
    // closes it until hideDialog() is called below, which also sets the text back to 0%.
    QSignalSpy aloneCancel(&alone, &LaserProgressDialog::cancelRequested);
    alone.showDialog(QStringLiteral("t"), true);
    alone.cancelButton()->click();
    alone.cancelButton()->click();
    QCOMPARE(aloneCancel.size(), 2);
    QVERIFY(alone.isVisible());
    alone.setProgressText(QStringLiteral("88%"));
    alone.hideDialog();
    QCOMPARE(alone.progressText(), QStringLiteral("0%"));
    QVERIFY(!alone.isVisible());
}

void TestMarkSettingsWidget::grabShowsEnabledRowsOnlyWithASelection()
{
    m_panel->resize(430, 761);
    m_panel->show();
    // The pixels are compared next, so the window must really be on screen with its layout done.
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    const auto ui = m_panel->form();
    // The red radio button's caption is drawn in the palette's text colour only while enabled.
    const auto captionInk = [&](QWidget *w) {
        const QImage img = m_panel->grab().toImage();
        // The widget's place is translated into the panel's coordinates, since the image is of the
        // whole panel. They serve directly as pixel positions, which holds at a device pixel ratio
        // of 1.
        const QRect r(w->mapTo(m_panel.get(), QPoint(0, 0)), w->size());
        // Starts at white and sinks to the darkest grey found. The scan skips the left third of
        // the widget, where the radio button's own mark would hide the difference in the caption.
        int darkest = 255;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left() + r.width() / 3; x <= r.right(); ++x)
                darkest = std::min(darkest, qGray(img.pixel(x, y)));
        return darkest;
    };
    const int idle = captionInk(ui->redLightBtn);
    QGraphicsItem *square = addSquare();
    m_core->setSelected(square, true);
    const int active = captionInk(ui->redLightBtn);
    // Lower means darker. The enabled caption must be darker by more than 40 grey levels: 60
    // against 120 passes, 90 against 120 does not.
    QVERIFY2(active + 40 < idle, qPrintable(QStringLiteral("%1 vs %2").arg(active).arg(idle)));
    // The progress bar reads 0 % in both states and is fully inside the panel.
    QVERIFY(m_panel->rect().contains(QRect(ui->progressBar->mapTo(m_panel.get(), QPoint(0, 0)), ui->progressBar->size())));
}

// ---- modes ------------------------------------------------------------------------------------------------

void TestMarkSettingsWidget::offeredModesKeepTheirCodes_data()
{
    QTest::addColumn<int>("fun0");
    QTest::addColumn<int>("fun2");
    QTest::addColumn<QStringList>("entries");
    // Codes belong to the modes, not to the rows of the combo box: with gripper and batch on offer
    // the rows are 0, 1, 2 but the codes 0, 2, 4.
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("flat only") << 0 << 0 << QStringList{"平面标刻"} << QList<int>{0};
    QTest::newRow("flat and roller") << 0 << 2 << QStringList{"平面标刻", "滚轴标刻"} << QList<int>{0, 1};
    QTest::newRow("gripper and batch") << 32 << 4 << QStringList{"平面标刻", "夹爪标刻", "批量打标"}
                                       << QList<int>{0, 2, 4};
    // 14 is 2 + 4 + 8, which offers the roller, gripper and wide modes together; 32 in the first
    // mask adds batch.
    QTest::newRow("all") << 32 << 14 << QStringList{"平面标刻", "滚轴标刻", "夹爪标刻", "扩幅标刻", "批量打标"}
                         << QList<int>{0, 1, 2, 3, 4};
}

void TestMarkSettingsWidget::offeredModesKeepTheirCodes()
{
    QFETCH(int, fun0);
    QFETCH(int, fun2);
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, codes);
    connectBoard(QStringLiteral("KQ-D"));
    setCapabilities(fun0, fun2);
    QComboBox *combo = m_panel->form()->comboBox;
    QStringList texts;
    QList<int> data;
    for (int i = 0; i < combo->count(); ++i) {
        texts << combo->itemText(i);
        data << combo->itemData(i).toInt();
    }
    QCOMPARE(texts, entries);
    QCOMPARE(data, codes);
    // The last entry is chosen: "$DM=" carries its code, and so does the generation request.
    m_events.clear();
    // The last entry is the one whose row and code can differ most. In the row with gripper and
    // batch it sits at index 2, yet the board must be told "$DM=4".
    combo->setCurrentIndex(combo->count() - 1);
    const QByteArray expected = "cmd:$DM=" + QByteArray::number(codes.last());
    QTRY_VERIFY(events({"cmd:$DM"}).contains(expected));
    QCOMPARE(m_core->getDataParam().planeType, codes.last());

    // A mode that is no longer offered falls back to flat.
    mode = QStringLiteral("扩幅标刻");
    // The global was just set to a mode that these empty masks do not offer, so the rebuild has to
    // replace it.
    setCapabilities(0, 0);
    QCOMPARE(mode, QStringLiteral("平面标刻"));
}

void TestMarkSettingsWidget::gripperModeUnrollsTheRotaryArea()
{
    connectBoard(QStringLiteral("KQ-D"));
    // 2 has bit 1 set, the orientation in which the circumference runs along the width. It is set
    // before the mode is chosen because choosing the mode lays out the area.
    CommonApi::GlobaDevParam[QStringLiteral("$M401")] = 2;
    setCapabilities(0, 6);
    m_panel->show();
    m_events.clear();
    chooseMode(QStringLiteral("夹爪标刻"));
    const auto ui = m_panel->form();
    QVERIFY(ui->label_12->isVisible());
    QCOMPARE(ui->lineEdit->text(), QStringLiteral("66"));
    QVERIFY(ui->MotorSpeedSlider->isVisible());
    QTRY_VERIFY(events({"cmd:$DM"}).contains("cmd:$DM=2"));

    // The white work area of the canvas is π·66 mm wide (orientation 1) and the field high.
    QGraphicsScene *scene = m_core->CreateGraphicsView()->scene();
    // Taken once and used for both renderings, so that the pixel counts before and after the turn
    // share one scale.
    const QRectF sceneRect = scene->sceneRect();
    const int px = 2000;
    QImage img(px, px, QImage::Format_RGB32);
    // Black ground, so that white pixels can come only from what the scene paints.
    img.fill(Qt::black);
    {
        QPainter painter(&img);
        scene->render(&painter, QRectF(0, 0, px, px), sceneRect);
    }
    // Counts the pure white pixels along the middle row or the middle column, which measures the
    // work area's width or height as long as the area covers the centre.
    const auto whiteRun = [&](bool horizontal) {
        int n = 0;
        for (int i = 0; i < px; ++i) {
            const QColor c = horizontal ? img.pixelColor(i, px / 2) : img.pixelColor(px / 2, i);
            if (c == QColor(Qt::white))
                ++n;
        }
        return n;
    };
    const double unitsPerPx = sceneRect.width() / px;
    // The scene has 50 units per millimetre, so the expected width is π · 66 · 50, about 10367
    // units. Four pixels of tolerance cover the rounding at both edges.
    QVERIFY(std::abs(whiteRun(true) * unitsPerPx - M_PI * 66 * 50) < 4 * unitsPerPx);
    // The height is not known beforehand, so it is measured here and must turn up as the width
    // once the area is turned.
    const double field = whiteRun(false) * unitsPerPx;

    // Bit 1 of "$M401" clear turns the area: the circumference runs along the height.
    CommonApi::GlobaDevParam[QStringLiteral("$M401")] = 0;
    // Called directly, because the mode does not change and setting the same index again would
    // emit no signal.
    m_panel->on_comboBox_currentIndexChanged(ui->comboBox->currentIndex());
    img.fill(Qt::black);
    {
        QPainter painter(&img);
        scene->render(&painter, QRectF(0, 0, px, px), sceneRect);
    }
    QVERIFY(std::abs(whiteRun(false) * unitsPerPx - M_PI * 66 * 50) < 4 * unitsPerPx);
    QVERIFY(std::abs(whiteRun(true) * unitsPerPx - field) < 4 * unitsPerPx);

    // Flat marking gives the square field back and hides the diameter.
    chooseMode(QStringLiteral("平面标刻"));
    QVERIFY(!ui->lineEdit->isVisible());
    QVERIFY(!ui->MotorSpeedSlider->isVisible());
}

void TestMarkSettingsWidget::motorRangeFollowsTheAxisMaximum_data()
{
    QTest::addColumn<QString>("modeText");
    QTest::addColumn<QString>("shownKey");
    QTest::addColumn<QString>("maxKey");
    // QVariant, because a parameter may arrive as text that is no number; one of the rows tries
    // that.
    QTest::addColumn<QVariant>("shown");
    QTest::addColumn<QVariant>("maximum");
    QTest::addColumn<int>("sliderMax");
    QTest::addColumn<QString>("text");
    // The slider counts hundredths: a maximum of 50 gives 5000, and 12.345 gives 1234.5, rounded
    // up to 1235. Without a usable maximum the range falls back to 2000 and the edit to "10.00".
    QTest::newRow("roller 50") << "滚轴标刻" << "$M308" << "$M309" << QVariant(12.5) << QVariant(50) << 5000 << "12.50";
    QTest::newRow("gripper half up") << "夹爪标刻" << "$M408" << "$M409" << QVariant(3) << QVariant(12.345) << 1235
                                     << "3.00";
    QTest::newRow("wide no maximum") << "扩幅标刻" << "$M508" << "$M509" << QVariant(0) << QVariant(0) << 2000
                                     << "10.00";
    QTest::newRow("roller not numbers") << "滚轴标刻" << "$M308" << "$M309" << QVariant("fast") << QVariant("-")
                                        << 2000 << "10.00";
}

void TestMarkSettingsWidget::motorRangeFollowsTheAxisMaximum()
{
    QFETCH(QString, modeText);
    QFETCH(QString, shownKey);
    QFETCH(QString, maxKey);
    QFETCH(QVariant, shown);
    QFETCH(QVariant, maximum);
    QFETCH(int, sliderMax);
    QFETCH(QString, text);
    // Set before the mode is chosen, since choosing it is what takes the speed and its range from
    // that mode's own pair of keys.
    CommonApi::GlobaDevParam[shownKey] = shown;
    CommonApi::GlobaDevParam[maxKey] = maximum;
    setCapabilities(0, 14);
    chooseMode(modeText);
    const auto ui = m_panel->form();
    // The range begins at 1 and not at 0, which is one hundredth on the slider's scale.
    QCOMPARE(ui->MotorSpeedSlider->minimum(), 1);
    QCOMPARE(ui->MotorSpeedSlider->maximum(), sliderMax);
    QCOMPARE(ui->MotorSpeedLineEdit->text(), text);
}

void TestMarkSettingsWidget::motorEntryChangesOnlyTheMotorSpeed()
{
    CommonApi::GlobaDevParam[QStringLiteral("$M309")] = 50;
    setCapabilities(0, 2);
    chooseMode(QStringLiteral("滚轴标刻"));
    QGraphicsItem *a = addSquare();
    QGraphicsItem *b = addSquare();
    MARK_PARAM pa = m_core->getBaseParam(a);
    // Each square gets other values, so that writing one shape's whole parameter set to the other
    // would show up below.
    pa.speed = 321;
    pa.freq = 44;
    m_core->setBaseParam(a, pa);
    MARK_PARAM pb = m_core->getBaseParam(b);
    pb.speed = 654;
    pb.powerMax = 12;
    m_core->setBaseParam(b, pb);
    m_core->setSelected(nullptr, false);
    a->setSelected(true);
    b->setSelected(true);
    // Joins the two selected squares, after which a single object is selected; the entry below
    // must still reach both members.
    m_core->sceneItemToGroup(false);
    QCOMPARE(m_core->selectedItems().size(), 1);

    const auto ui = m_panel->form();
    // Above the axis maximum of 50, so it has to come back as "50.00" in the edit and as 50 in
    // both shapes.
    ui->MotorSpeedLineEdit->setText(QStringLiteral("99"));
    // setText() does not emit editingFinished, so the end of the entry is signalled by hand.
    emit ui->MotorSpeedLineEdit->editingFinished();
    QCOMPARE(ui->MotorSpeedLineEdit->text(), QStringLiteral("50.00"));
    const MARK_PARAM na = m_core->getBaseParam(a);
    const MARK_PARAM nb = m_core->getBaseParam(b);
    QCOMPARE(na.mspeed, 50.0);
    QCOMPARE(nb.mspeed, 50.0);
    QCOMPARE(na.speed, 321.0);
    QCOMPARE(na.freq, 44.0);
    QCOMPARE(nb.speed, 654.0);
    QCOMPARE(nb.powerMax, 12.0);

    // Text that is no number becomes 0 here and is stored as such, unlike the diameter edit, which
    // keeps its last value.
    ui->MotorSpeedLineEdit->setText(QStringLiteral("slow"));
    emit ui->MotorSpeedLineEdit->editingFinished();
    QCOMPARE(ui->MotorSpeedLineEdit->text(), QStringLiteral("0.00"));
    QCOMPARE(m_core->getBaseParam(b).mspeed, 0.0);
}

void TestMarkSettingsWidget::diametersAreStoredInTheSettingsFile()
{
    setCapabilities(0, 6);
    const auto ui = m_panel->form();
    m_panel->show();
    chooseMode(QStringLiteral("滚轴标刻"));
    ui->lineEdit->setFocus();
    ui->lineEdit->selectAll();
    // Typed key by key, so the edit reports each intermediate text as well; the stored diameter
    // has to be right after the last one.
    QTest::keyClicks(ui->lineEdit, QStringLiteral("12.5"));
    QCOMPARE(Roller_diameter, 12.5);
    const s_genDataParam before = m_core->getDataParam();
    QCOMPARE(before.planeType, 1);

    chooseMode(QStringLiteral("夹爪标刻"));
    // The one edit serves two globals. Changing to the gripper must bring up its own 66 and not
    // the 12.5 just typed for the roller.
    QCOMPARE(ui->lineEdit->text(), QStringLiteral("66"));
    ui->lineEdit->selectAll();
    QTest::keyClicks(ui->lineEdit, QStringLiteral("70.25"));
    QCOMPARE(diameter, 70.25);
    QCOMPARE(m_core->getDataParam().planeType, 2);
    QCOMPARE(m_core->getDataParam().plateDiam, 70.25);

    // Text that is no number keeps the diameter.
    emit ui->lineEdit->textEdited(QStringLiteral("abc"));
    // The signal was emitted directly, past the edit's validator, so this checks how the panel
    // itself handles the text.
    QCOMPARE(diameter, 70.25);

    const QString ini = TestEnvironment::root() + QStringLiteral("/SystemSeting.ini");
    // A foreign reader proves that the values are in the file itself and not just in a QSettings
    // cache. It needs python3 on the path, and configparser ignores the case of option names.
    QProcess py;
    py.start(QStringLiteral("python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import configparser,sys\nc=configparser.ConfigParser()\nc.read(sys.argv[1])\n"
                             "print(float(c['System']['diameter']), float(c['System']['Roller_diameter']))"),
              ini});
    QVERIFY(py.waitForFinished(10000));
    QCOMPARE(py.readAllStandardOutput().trimmed(), QByteArray("70.25 12.5"));
}

// ---- job road ---------------------------------------------------------------------------------------------

void TestMarkSettingsWidget::roadsSendCommandsAndDataInOrder_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("modeText");
    QTest::addColumn<bool>("job");
    QTest::addColumn<QList<QByteArray>>("expected");
    using L = QList<QByteArray>;
    QTest::newRow("KQ-L preview flat") << "KQ-L" << "平面标刻" << false << L{"cmd:$SF=0,0", "frame:1", "done:1"};
    QTest::newRow("KQ-L preview clamp") << "KQ-L" << "夹爪标刻" << false << L{"cmd:$SF=0,66", "frame:1", "done:1"};
    QTest::newRow("KQ-L preview roller") << "KQ-L" << "滚轴标刻" << false << L{"cmd:$SF=0,0", "frame:1", "done:1"};
    QTest::newRow("KQ-L job flat") << "KQ-L" << "平面标刻" << true << L{"cmd:$SM=0,0", "frame:0", "done:0"};
    QTest::newRow("KQ-L job clamp") << "KQ-L" << "夹爪标刻" << true << L{"cmd:$SM=2,66", "frame:0", "done:0"};
    QTest::newRow("KQ-D preview") << "KQ-D" << "平面标刻" << false << L{"frame:7", "done:7", "cmd:$SF"};
    QTest::newRow("KQ-D job") << "KQ-D" << "平面标刻" << true
                              << L{"frame:7", "done:7", "frame:2", "done:2", "cmd:$SM"};
}

void TestMarkSettingsWidget::roadsSendCommandsAndDataInOrder()
{
    QFETCH(QString, model);
    QFETCH(QString, modeText);
    QFETCH(bool, job);
    QFETCH(QList<QByteArray>, expected);
    BoxAnswerer boxes;
    connectBoard(model, 3000);
    wireAsTheMainWindowDoes();
    setCapabilities(0, 6);
    chooseMode(modeText);
    // Deliberately not a whole number: the commands are expected to carry 66, which means the
    // fraction is cut off and not rounded up to 67.
    diameter = 66.7;
    addSquare();
    addSquare();
    m_events.clear();
    // Event times now count from just before the call, which the check of the delay further down
    // relies on.
    m_clock.restart();
    // "cmd:$S" takes in both "$SF" and "$SM" but leaves out the "$DM" sent when the mode changes.
    const QList<QByteArray> watched{"cmd:$S", "frame:", "done:"};
    if (job)
        m_panel->SendLaserDate();
    else
        m_panel->SendPreviewDate();
    // At least as many, not exactly: a held preview goes on repeating, so more events may already
    // be there and only the leading ones are compared.
    QTRY_VERIFY_WITH_TIMEOUT(events(watched).size() >= expected.size(), 30000);
    // Ends the held preview, so that it stops asking for repeats while the rest of the case runs.
    staticPreview = false;
    QCOMPARE(events(watched).mid(0, expected.size()), expected);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));

    if (model == QLatin1String("KQ-L") && job) {
        // The start command goes out with the call and leads the data by the deliberate delay: the
        // data cannot reach the board sooner than 300 ms after the call (a timer never fires early).
        // Measured from the call, not between two arrivals, whose latencies differ.
        qint64 frame = -1;
        for (const Event &e : std::as_const(m_events)) {
            if (e.what == "frame:0" && frame < 0)
                frame = e.ms;
        }
        QVERIFY2(frame >= 300, qPrintable(QString::number(frame)));
        // The generation dialog is gone once the data exists, over the network too.
        QVERIFY(!m_panel->progressDialog()->isVisible());
    }
    if (model == QLatin1String("KQ-D") && job)
        QTRY_VERIFY(m_tip->isVisible());
}

void TestMarkSettingsWidget::pauseResumeAndStopReachTheBoard()
{
    connectBoard(QStringLiteral("KQ-D"));
    QSignalSpy captions(m_panel.get(), &MarkSettingsWidget::sendpauseStr);
    m_events.clear();
    m_panel->pauseWork();
    m_panel->pauseWork();
    m_panel->pauseWork();
    m_panel->stopWork();
    m_panel->pauseWork();  // back to the start: the pause state is shared program-wide
    QTRY_COMPARE(events({"rt:"}).size(), 5);
    // The five calls traced: pause (33), resume (126), pause (33), stop (24), resume (126).
    // Stopping does not clear the pause state, which is why the last call resumes.
    QCOMPARE(events({"rt:"}), (QList<QByteArray>{"rt:33", "rt:126", "rt:33", "rt:24", "rt:126"}));
    // One fewer than the characters, because stopWork() changes no caption. Each caption names the
    // next action: after a pause it offers to resume.
    QCOMPARE(captions.size(), 4);
    QCOMPARE(captions.at(0).at(0).toString(), QStringLiteral("恢复"));
    QCOMPARE(captions.at(1).at(0).toString(), QStringLiteral("暂停"));
    QCOMPARE(captions.at(2).at(0).toString(), QStringLiteral("恢复"));
    QCOMPARE(captions.at(3).at(0).toString(), QStringLiteral("暂停"));
}

void TestMarkSettingsWidget::stopAbortsARunningTransfer()
{
    connectBoard(QStringLiteral("KQ-D"));
    const auto ui = m_panel->form();
    // Large enough that plenty of frames are still to come when the stop is given at the third
    // one.
    QByteArray big(6 * 1024 * 1024, '\x01');
    // The result is filled in by hand and its signal emitted below, which starts the sending
    // without generating anything.
    m_core->markResult = big;
    m_events.clear();
    bool stopped = false;
    connect(m_board.get(), &BoardSimulator::frameReceived, this, [&](uint32_t, uint32_t index) {
        if (index == 2 && !stopped) {
            stopped = true;
            // The stop is put off to the next turn of the event loop, so it does not run inside
            // the board's own signal.
            QTimer::singleShot(0, this, [this] { m_panel->stopWork(); });
        }
    });
    emit m_core->genMDataFinish();
    QTRY_VERIFY(stopped);
    QTRY_VERIFY(events({"rt:"}).contains("rt:24"));
    QTest::qWait(300);
    // An aborted transfer is not counted as received, even though some of its frames did arrive.
    QCOMPARE(m_board->transfersReceived(), 0);
    QCOMPARE(ui->ProgressLabel->text(), QStringLiteral("当前进度"));
    QCOMPARE(ui->progressBar->value(), 0);

    // A stop while generation progress shows leaves the row alone.
    ui->ProgressLabel->setText(QStringLiteral("当前生成进度"));
    // The label's text tells the two uses of the row apart: as long as it speaks of generating, a
    // stop must leave 42 standing.
    ui->progressBar->setValue(42);
    m_panel->stopWork();
    QCOMPARE(ui->ProgressLabel->text(), QStringLiteral("当前生成进度"));
    QCOMPARE(ui->progressBar->value(), 42);
}

void TestMarkSettingsWidget::alarmRefusesTheStart()
{
    BoxAnswerer boxes;
    connectBoard(QStringLiteral("KQ-L"));
    addSquare();
    CommonApi::GlobaDevStatus[QStringLiteral("status")] = QStringLiteral("Alarm");
    m_events.clear();
    m_panel->SendLaserDate();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("当前激光器处于报警状态")});
    // The refused start is still noted as a pending job; init() clears it for the next case.
    QCOMPARE(m_dev->m_pendingRequest, 2);
    // That nothing is sent can only be shown by waiting. 500 ms outlasts the 300 ms by which KQ-L
    // data follows its start command.
    QTest::qWait(500);
    QCOMPARE(events({"cmd:$S", "frame:"}), QList<QByteArray>());
}

void TestMarkSettingsWidget::batchStartGoesToTheVisionCoordinator()
{
    connectBoard(QStringLiteral("KQ-D"));
    setCapabilities(32, 0);
    chooseMode(QStringLiteral("批量打标"));
    addSquare();
    QSignalSpy vision(m_panel.get(), &MarkSettingsWidget::SendVisionMarkSignal);
    m_events.clear();
    m_panel->SendLaserDate();
    // In batch mode the panel passes the start on by signal and sends the board nothing itself,
    // which the empty log below confirms.
    QCOMPARE(vision.size(), 1);
    QTest::qWait(400);
    QCOMPARE(events({"cmd:$S", "frame:"}), QList<QByteArray>());
}

void TestMarkSettingsWidget::markingModeActsAlikeInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    // The position in this array is the language number given to translationFilePath(); 0 is the
    // source language and needs no translator.
    const char *const names[] = {"zh", "en", "pt", "es", "fr", "jp", "de", "it"};
    for (int language = 0; language < 8; ++language)
        QTest::newRow(names[language]) << language;
}

// In six languages the mark panel's name of batch marking differed from the other windows' own
// translation of it: the preview's Mark button started the batch at once.
void TestMarkSettingsWidget::markingModeActsAlikeInEveryLanguage()
{
    QFETCH(int, language);
    QTranslator translator;
    if (language > 0) {
        QVERIFY(translator.load(translationFilePath(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // Runs on an early return from a failed check too, and before the translator it refers to is
    // destroyed, as it is declared after it.
    const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    // The panel from init() was built with the source texts; one built after the translator is
    // installed has the translated entries.
    newPanel();
    connectBoard(QStringLiteral("KQ-D"));
    setCapabilities(32, 14);
    QComboBox *combo = m_panel->form()->comboBox;
    QCOMPARE(combo->count(), MarkModes::Count);
    // Finds the entry by its code, since its text differs from language to language, and then
    // checks that the text is the label the rest of the program uses.
    const auto choose = [combo](MarkModes::Mode m) {
        const int at = combo->findData(int(m));
        QVERIFY(at >= 0);
        combo->setCurrentIndex(at);
        QCOMPARE(combo->currentText(), MarkModes::label(m));
    };
    addSquare();

    // Batch: the vision coordinator starts it, and Mark in a batch preview waits for its end.
    choose(MarkModes::Batch);
    if (language > 0)
        QVERIFY(combo->currentText() != QStringLiteral("批量打标"));
    QVERIFY(MarkModes::is(MarkModes::Batch));
    QSignalSpy vision(m_panel.get(), &MarkSettingsWidget::SendVisionMarkSignal);
    m_panel->SendLaserDate();
    QCOMPARE(vision.size(), 1);
    QSignalSpy mark(m_tip, &MarkTipDialog::markSignal);
    // Stands for a batch preview in progress: the Mark button then only notes the wish in
    // StartWorkBatchMark and emits no markSignal.
    PreviewBatchMark = true;
    StartWorkBatchMark = false;
    m_tip->markButton()->click();
    QCOMPARE(mark.size(), 0);
    QVERIFY(StartWorkBatchMark);
    // init() does not touch StartWorkBatchMark, so it is cleared here; the flat check below also
    // needs it false.
    StartWorkBatchMark = PreviewBatchMark = false;

    // Flat: Mark marks at once; the board is told the mode's number.
    choose(MarkModes::Flat);
    QVERIFY(MarkModes::is(MarkModes::Flat));
    m_tip->markButton()->click();
    QCOMPARE(mark.size(), 1);
    QVERIFY(!StartWorkBatchMark);

    // Gripper: the diameter row shows, and the circle preview sends the diameter.
    choose(MarkModes::Gripper);
    QVERIFY(MarkModes::rotary());
    QVERIFY(!m_panel->form()->lineEdit->isHidden());
    QTRY_VERIFY(events({"cmd:$DM"}).contains("cmd:$DM=2"));
}

void TestMarkSettingsWidget::finishInContinuousPreviewModeStartsAPreview()
{
    connectBoard(QStringLiteral("KQ-D"));
    setCapabilities(32, 0);
    addSquare();
    RLContinuousMode = true;
    m_events.clear();
    // The status line is emitted from the network object as if the board had reported the end of a
    // job, so no real job has to run.
    emit m_net->readTelnet(QStringLiteral("<Finish|WPos:0.000,0.000,0.000|FM:0|Er:0>"));
    QTRY_VERIFY(events({"done:"}).contains("done:7"));
    QTRY_VERIFY(events({"cmd:$SF"}).contains("cmd:$SF"));
    // 1 stands for a preview: the automatic start must not be taken for a marking job.
    QCOMPARE(m_panel->dataType(), 1);

    // Not in batch marking.
    chooseMode(QStringLiteral("批量打标"));
    // The same report is given again, but in batch mode it must set nothing off within the waiting
    // time.
    m_events.clear();
    emit m_net->readTelnet(QStringLiteral("<Finish|WPos:0.000,0.000,0.000|FM:0|Er:0>"));
    QTest::qWait(400);
    QCOMPARE(events({"frame:", "cmd:$SF"}), QList<QByteArray>());
}

void TestMarkSettingsWidget::jobHoldsTheShapesTheRulesPick_data()
{
    QTest::addColumn<QList<int>>("selected");   // squares, 1-based; several form a plain group
    QTest::addColumn<bool>("keepGroup");
    QTest::addColumn<bool>("selective");
    QTest::addColumn<QList<int>>("notPrinted");
    QTest::addColumn<QList<int>>("marked");     // empty: nothing is sent
    using L = QList<int>;
    // With the tick off, one selected shape does not narrow the job (2 selected, all three
    // marked), but a plain group does: 1 and 3 selected, only those marked. With the tick on and
    // nothing selected there is nothing to send.
    QTest::newRow("all") << L{} << false << false << L{} << L{1, 2, 3};
    QTest::newRow("all, one not printed") << L{} << false << false << L{3} << L{1, 2};
    QTest::newRow("all, none printed") << L{} << false << false << L{1, 2, 3} << L{};
    QTest::newRow("selective, nothing selected") << L{} << false << true << L{} << L{};
    QTest::newRow("one selected, selective") << L{2} << false << true << L{} << L{2};
    QTest::newRow("one selected, not selective") << L{2} << false << false << L{} << L{1, 2, 3};
    QTest::newRow("selected not printed") << L{2} << false << true << L{2} << L{};
    QTest::newRow("plain group, selective") << L{1, 3} << false << true << L{} << L{1, 3};
    QTest::newRow("plain group, not selective") << L{1, 3} << false << false << L{2} << L{1, 3};
    QTest::newRow("kept group, selective") << L{2, 3} << true << true << L{} << L{2, 3};
}

void TestMarkSettingsWidget::jobHoldsTheShapesTheRulesPick()
{
    QFETCH(QList<int>, selected);
    QFETCH(bool, keepGroup);
    QFETCH(bool, selective);
    QFETCH(QList<int>, notPrinted);
    QFETCH(QList<int>, marked);
    BoxAnswerer boxes;
    connectBoard(QStringLiteral("KQ-D"));
    autoSend = false;  // the job is generated with the data button and sent as it is
    Items squares{addSquare(), addSquare(), addSquare()};
    // Edge lengths of each square alone, from a job of that square.
    QList<QList<int>> alone;
    for (QGraphicsItem *s : squares) {
        // The spy is created before the request, so a generation that finishes at once is not
        // missed.
        QSignalSpy done(m_core, &Gravcore::genMDataFinish);
        m_core->genMarkData(s_genDataParam{0, 66, 1}, {s}, false);
        QTRY_COMPARE(done.size(), 1);
        alone << edgeLengths(m_core->markResult);
        // Four equal edges for each square, in lengths that differ between squares, let a later
        // job be told apart by its numbers alone.
        QCOMPARE(alone.last().size(), 4);
        // Each job reaches the board before the next starts; back to back, the count of transfers
        // the board saw depended on the machine's load. The sender must be idle again too: a job
        // finished while it still waits for the last answer is refused ("上一次数据仍在发送").
        QTRY_COMPARE_WITH_TIMEOUT(m_board->transfersReceived(), int(alone.size()), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_net->transfer() || m_net->transfer()->isIdle(), 20000);
    }
    // Applied only after the reference jobs, so that each square has given its edges before it is
    // excluded from printing.
    for (int n : notPrinted)
        m_core->setPrint(squares[n - 1], false);
    m_panel->form()->checkBox->setChecked(selective);
    QCOMPARE(m_panel->selectivedFlag(), selective);
    m_core->setSelected(nullptr, false);
    // Three ways to a selection: one shape directly, a kept group made through the core, or a
    // plain group that comes from picking rows in the object list.
    if (selected.size() == 1) {
        m_core->setSelected(squares[selected[0] - 1], true);
    } else if (keepGroup) {
        for (int n : selected)
            squares[n - 1]->setSelected(true);
        m_core->sceneItemToGroup(true);
        refreshList();
        QGraphicsItem *group = m_core->selectedItems().isEmpty() ? nullptr : m_core->selectedItems().firstKey();
        // The group is deselected and selected again through the core, so that it counts as one
        // chosen object.
        m_core->setSelected(nullptr, false);
        m_core->setSelected(group, true);
    } else if (selected.size() > 1) {
        // Rows picked in the object list, as the operator does with Ctrl.
        CustomListWidget *rows = m_list->listWidget();
        m_list->show();
        bool first = true;
        for (int r = 0; r < rows->count(); ++r) {
            // The data rows number the squares from one. A list row that stands for no square
            // gives indexOf() -1, hence 0, which no selection contains.
            if (!selected.contains(int(squares.indexOf(ObjListRows::objectOf(rows->item(r)))) + 1))
                continue;
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                              rows->visualItemRect(rows->item(r)).center());
            first = false;
        }
        // Waits until the clicks have turned the picked rows into one selected group object; the
        // next check makes sure it is not of the kept kind.
        QTRY_VERIFY(!m_core->selectedItems().isEmpty() && m_core->selectedItems().first().objType == 18);
        QVERIFY(!m_core->selectedItems().first().keep);
    }
    QCOMPARE(m_core->selectedItems().isEmpty(), selected.isEmpty());

    m_panel->genWorkData();
    if (marked.isEmpty()) {
        QTest::qWait(500);
        // Still the three reference transfers and no fourth one.
        QCOMPARE(m_board->transfersReceived(), 3);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(m_board->transfersReceived() == 4, 30000);
        QCOMPARE(m_board->lastTransferType(), 2u);
        QList<int> expected;
        for (int n : marked)
            expected << alone[n - 1];
        // edgeLengths() returns its list sorted, so the joined reference lists have to be sorted
        // as well: squares 1 and 3 give eight numbers in one ascending row.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(edgeLengths(m_board->lastTransfer()), expected);
    }
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
}

void TestMarkSettingsWidget::shapesGoneBeforeTheMarkStageAreDropped()
{
    connectBoard(QStringLiteral("KQ-D"));
    QGraphicsItem *square = addSquare();
    connect(m_board.get(), &BoardSimulator::frameReceived, this, [&](uint32_t type, uint32_t index) {
        // Type 7 goes out ahead of the mark data on this board, so its first frame falls between
        // the two stages. The test for a null square makes this run only once.
        if (type == 7 && index == 0 && square) {
            m_core->setSelected(nullptr, false);
            // The pointer is emptied before the item is destroyed, so a further frame cannot reach
            // a deleted square.
            delete std::exchange(square, nullptr);
            refreshList();
        }
    });
    m_events.clear();
    m_panel->SendLaserDate();
    QTRY_VERIFY(events({"done:"}).contains("done:7"));
    QTest::qWait(500);
    // The first stage ends normally, but neither a "frame:2" nor a start command follows, as no
    // shape is left to mark.
    QCOMPARE(events({"frame:", "done:", "cmd:$SM"}), (QList<QByteArray>{"frame:7", "done:7"}));
}

// The start waited for a colour image's regions in an event loop of its own and then marked the
// shapes gathered before it, a shape deleted meanwhile too, or shapes of a canvas cleared by New.
void TestMarkSettingsWidget::shapeDeletedWhileColourImageIsPreparedIsNotMarked_data()
{
    QTest::addColumn<bool>("renew");
    QTest::newRow("a shape deleted") << false;
    QTest::newRow("the canvas made new") << true;
}

void TestMarkSettingsWidget::shapeDeletedWhileColourImageIsPreparedIsNotMarked()
{
    QFETCH(bool, renew);
    BoxAnswerer boxes;
    connectBoard(QStringLiteral("KQ-D"));
    autoSend = false;
    MarkColoursWidget colours;
    ServiceManage::Register(&colours, QStringLiteral("MarkColoursWidget"));
    // The service is a local object, so its registration must end before it does. Being declared
    // later, the guard runs first, on a failed check as well.
    const auto unregister = qScopeGuard([&colours] { ServiceManage::Delete(QStringLiteral("MarkColoursWidget"), &colours); });
    const Items squares{addSquare(), addSquare()};
    QList<int> sides; // of each square alone
    for (QGraphicsItem *s : squares) {
        QSignalSpy done(m_core, &Gravcore::genMDataFinish);
        m_core->genMarkData(s_genDataParam{0, 66, 1}, {s}, false);
        QTRY_COMPARE(done.size(), 1);
        const QList<int> edges = edgeLengths(m_core->markResult);
        QCOMPARE(edges.size(), 4);
        // The four edges of a square are equal, so the first stands for them all.
        sides << edges.first();
        QTRY_COMPARE_WITH_TIMEOUT(m_board->transfersReceived(), int(sides.size()), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_net->transfer() || m_net->transfer()->isIdle(), 20000);
    }
    QVERIFY(addColourImage());

    // Deleted once the start waits for the image's regions.
    QTimer::singleShot(0, this, [&] {
        // Confirms that the moment is right: the timer was queued before the start, and by the
        // time it fires the start must be waiting for the regions.
        QVERIFY(colours.isRegaining());
        if (renew)
            m_core->newProject();
        else
            m_core->removeSceneItem(squares[1]);
        // Done in both rows, so that the object list follows what was removed from the scene.
        refreshList();
    });
    QSignalSpy requested(m_core, &Gravcore::jobRequested);
    m_panel->genWorkData();
    // Makes the count of jobRequested below meaningful: two calls, one request.
    m_panel->genWorkData(); // asked again meanwhile: the same start goes on
    if (renew) {
        // The start goes on with the canvas as it is then: nothing to mark.
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 30000);
        QCOMPARE(boxes.texts, QStringList(MarkSettingsWidget::tr("沒有对象进行加工")));
        // Only the two reference transfers; the cleared canvas sent nothing.
        QCOMPARE(m_board->transfersReceived(), 2);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_board->transfersReceived() == 3, 30000);
    QCOMPARE(requested.size(), 1);
    const QList<int> edges = edgeLengths(m_board->lastTransfer());
    // The remaining square shows up with its four edges and the deleted one with none. This counts
    // on the image's regions having no edge of either length.
    QCOMPARE(edges.count(sides[0]), 4);
    QCOMPARE(edges.count(sides[1]), 0);
    QVERIFY(edges.size() > 4); // the image's regions
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
}

// The operator's input is held while the regions are rebuilt; the progress window's Cancel is not.
void TestMarkSettingsWidget::cancelWhileColourRegionsAreRebuiltAsksForNoJob()
{
    BoxAnswerer boxes;
    connectBoard(QStringLiteral("KQ-L"));
    MarkColoursWidget colours;
    ServiceManage::Register(&colours, QStringLiteral("MarkColoursWidget"));
    const auto unregister = qScopeGuard([&colours] { ServiceManage::Delete(QStringLiteral("MarkColoursWidget"), &colours); });
    QVERIFY(addColourImage());
    QSignalSpy requested(m_core, &Gravcore::jobRequested);
    QSignalSpy regained(&colours, &MarkColoursWidget::regained);
    // Shown by the test itself, because the Cancel button can be clicked only while the dialog is
    // up.
    m_panel->progressDialog()->showDialog(QStringLiteral("job"), true);
    m_panel->genWorkData();
    QVERIFY(colours.isRegaining());
    // The override cursor serves as the visible sign that input is being held; it must be gone
    // again after the cancel.
    QVERIFY(QGuiApplication::overrideCursor()); // held
    QPushButton *cancel = nullptr;
    for (QPushButton *b : m_panel->progressDialog()->findChildren<QPushButton *>())
        if (b->isVisibleTo(m_panel->progressDialog()))
            cancel = b;
    QVERIFY(cancel);
    // A mouse event passes through the application's event filters, which a call of click() would
    // skip, so this shows that the held input still lets Cancel through.
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!m_panel->progressDialog()->isVisible());
    QVERIFY(!QGuiApplication::overrideCursor()); // input goes on
    // The signal may have come already, and wait() sees only new ones, so the count is looked at
    // first.
    QVERIFY(regained.size() == 1 || regained.wait(30000));
    // Delivers what is still queued after the regions are done, so that a late request for a job
    // would be counted by the next line.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(requested.size(), 0);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
}

void TestMarkSettingsWidget::circlePreviewReachesTheBoard()
{
    connectBoard(QStringLiteral("KQ-L"));
    setCapabilities(0, 4);
    chooseMode(QStringLiteral("夹爪标刻"));
    diameter = 66.9;
    QGraphicsItem *square = addSquare();
    // A call without an item has to be harmless; the log is cleared after it.
    m_panel->MarkCircle(nullptr);
    m_events.clear();
    m_panel->MarkCircle(square);
    QTRY_VERIFY_WITH_TIMEOUT(events({"done:"}).contains("done:1"), 10000);
    staticPreview = false;
    QCOMPARE(events({"cmd:$SF", "frame:", "done:"}).mid(0, 3),
             (QList<QByteArray>{"cmd:$SF=2,66", "frame:1", "done:1"}));
    QCOMPARE(m_panel->dataType(), 1);

    // The correction page's circle is in no scene: it leaked once per click.
    QPainterPath ring;
    ring.addEllipse(QRectF(0, 0, 500, 500));
    // The item is a QObject as well, and a QPointer turns null when that object is destroyed,
    // which makes its deletion observable.
    QPointer<QObject> circle(dynamic_cast<QObject *>(m_core->addScenePathItem(ring, false)));
    QVERIFY(circle);
    m_events.clear();
    m_panel->MarkCircle(dynamic_cast<QGraphicsItem *>(circle.data()));
    QTRY_VERIFY_WITH_TIMEOUT(events({"done:"}).contains("done:1"), 10000);
    // An item in no scene is the panel's to delete once it has been sent. The square above stayed
    // in its scene, so init() takes care of that one.
    QTRY_VERIFY(!circle);
    autoSend = false;
    circle = dynamic_cast<QObject *>(m_core->addScenePathItem(ring, false));
    m_panel->MarkCircle(dynamic_cast<QGraphicsItem *>(circle.data()));
    // Checked without waiting: with autoSend off the circle has to be gone by the time the call
    // returns.
    QVERIFY(!circle);
    staticPreview = false;
}

void TestMarkSettingsWidget::clampDiameterOutOfRangeSendsNothing_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<double>("value");
    // Any typed diameter went out truncated to an int: past 2^31 undefined, negative as typed.
    QTest::newRow("preview 3e9") << "preview" << 3e9;
    QTest::newRow("job -10") << "job" << -10.0;
    QTest::newRow("job 20000") << "job" << 20000.0;
    QTest::newRow("circle 3e9") << "circle" << 3e9;
    // Comparisons with NaN are false, so a range check that only asks for too small or too large
    // would let this value pass.
    QTest::newRow("circle nan") << "circle" << std::nan("");
}

// A gripper diameter outside its range is told in the panel and no start nor data reaches the board.
void TestMarkSettingsWidget::clampDiameterOutOfRangeSendsNothing()
{
    QFETCH(QString, road);
    QFETCH(double, value);
    connectBoard(QStringLiteral("KQ-L"));
    setCapabilities(0, 4);
    chooseMode(QStringLiteral("夹爪标刻"));
    const auto restore = qScopeGuard([] { diameter = 66.7; });
    // Set after the mode is chosen and straight into the global, past the edit and its validator.
    diameter = value;
    QGraphicsItem *square = addSquare();
    m_events.clear();
    if (road == QLatin1String("preview"))
        m_panel->SendPreviewDate();
    else if (road == QLatin1String("job"))
        m_panel->SendLaserDate();
    else
        m_panel->MarkCircle(square);
    // The box is looked for right after the call, so the refusal must be shown without blocking.
    // Only a direct child with this name counts.
    auto *box = m_panel->findChild<QMessageBox *>(QLatin1String(DeviceValueRefusal::kObjectName),
                                                  Qt::FindDirectChildrenOnly);
    QVERIFY(box && box->isVisible());
    QVERIFY2(box->text().contains(QStringLiteral("$SF")), qPrintable(box->text()));
    box->close();
    // Whatever the panel sent before the marker has reached the board by the time the marker has.
    m_net->sendTelnet("$I\n");
    QTRY_VERIFY_WITH_TIMEOUT(events({"cmd:$I"}).size() == 1, 10000);
    QCOMPARE(events({"cmd:$S", "frame:", "done:"}), QList<QByteArray>());
    // A refused preview must not leave the held state on, nor a refused job its progress dialog
    // open.
    QVERIFY(!staticPreview);
    QVERIFY(!m_panel->progressDialog()->isVisible());
}

void TestMarkSettingsWidget::generationWithoutDataTellsWhyAndSendsNothing_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<QByteArray>>("sent");
    // The static board has its start command before the data exists; the other board gets nothing.
    QTest::newRow("KQ-L") << "KQ-L" << QList<QByteArray>{"cmd:$SM=0,0"};
    // KQ-D sends its command after the data, so without data nothing at all may reach it.
    QTest::newRow("KQ-D") << "KQ-D" << QList<QByteArray>{};
}

void TestMarkSettingsWidget::generationWithoutDataTellsWhyAndSendsNothing()
{
    QFETCH(QString, model);
    QFETCH(QList<QByteArray>, sent);
    BoxAnswerer boxes;
    connectBoard(model, 3000);
    // A shape at a place that is no number: the generator refuses the job.
    addSquare()->setPos(qQNaN(), 0);
    m_events.clear();
    m_panel->SendLaserDate();
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 10000);
    QVERIFY(!m_core->lastGenerationError().isEmpty());
    // The box shows the generator's own words, not a general text put in their place.
    QCOMPARE(boxes.texts.first(), m_core->lastGenerationError());
    QVERIFY(!m_panel->progressDialog()->isVisible());
    QTest::qWait(500);
    QCOMPARE(events({"cmd:$S", "frame:"}), sent);
    QVERIFY(!m_tip->isVisible());
}

void TestMarkSettingsWidget::heldPreviewRepeatsOnlyWhileNoJobIsPending_data()
{
    QTest::addColumn<int>("pending");
    QTest::addColumn<bool>("repeated");
    QTest::newRow("nothing pending") << 0 << true;
    QTest::newRow("preview pending") << 1 << true;
    QTest::newRow("job pending") << 2 << false;
}

void TestMarkSettingsWidget::heldPreviewRepeatsOnlyWhileNoJobIsPending()
{
    QFETCH(int, pending);
    QFETCH(bool, repeated);
    connectBoard(QStringLiteral("KQ-L"));
    addSquare();
    // Makes it look as if a preview is being held, without sending one first.
    staticPreview = true;
    m_dev->m_pendingRequest = pending;
    m_events.clear();
    // Reports the end of a type 1 transfer in place of the network object; with nothing or a
    // preview pending the panel must answer it with a new preview.
    emit m_net->sendFinish(1);
    if (repeated) {
        QTRY_VERIFY(events({"done:"}).contains("done:1"));
        // End the held preview and let the repeat already asked for run out.
        staticPreview = false;
        QTest::qWait(500);
    } else {
        QTest::qWait(500);
        QCOMPARE(events({"frame:"}), QList<QByteArray>());
        // The pending job must also survive the report, not just keep the preview away.
        QCOMPARE(m_dev->m_pendingRequest, 2);
    }
}

void TestMarkSettingsWidget::startWithNothingToMarkClosesItsProgressDialog()
{
    // A start on an empty canvas left the modal progress dialog open, and closing it stopped the link.
    BoxAnswerer boxes;
    connectBoard(QStringLiteral("KQ-L"));
    m_panel->SendLaserDate();
    // The dialog is up when the call returns; the message comes later from the event loop, which
    // is why the next line waits.
    QVERIFY(m_panel->progressDialog()->isVisible());
    QTRY_COMPARE(boxes.texts, QStringList{QStringLiteral("沒有对象进行加工")});
    QVERIFY(!m_panel->progressDialog()->isVisible());
}

void TestMarkSettingsWidget::shortAnswerLeavesRoomForItsTitle_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("fr") << 4 << QStringLiteral("Information");
    QTest::newRow("it") << 7 << QStringLiteral("Avviso");
    // An empty title means that its wording is not checked for this language, only that the box is
    // wide enough for it.
    QTest::newRow("de") << 6 << QString();
}

// "Rien à marquer" made a box of 166 pixels: its frame cut the title "Information" to "Info…ion".
void TestMarkSettingsWidget::shortAnswerLeavesRoomForItsTitle()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QTranslator translator;
    QVERIFY(translator.load(translationFilePath(language)));
    QCoreApplication::installTranslator(&translator);
    const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    newPanel();
    connectBoard(QStringLiteral("KQ-L"));
    QString shownTitle;
    int width = 0, needed = 0;
    // The message box keeps the call from returning to this function's next line while it is open,
    // so a repeating timer measures it from inside its event loop and then closes it.
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A box that is not yet visible may still change its size; the next tick, 10 ms later,
        // looks again.
        if (!box || !box->isVisible())
            return;
        shownTitle = box->windowTitle();
        width = box->width();
        needed = TitleRoom::widthFor(shownTitle);
        box->done(QMessageBox::Ok);
    });
    watch.start();
    m_panel->SendLaserDate();
    // The width stays 0 until a box has been measured, so this fails if none appears.
    QTRY_VERIFY(width > 0);
    if (!title.isEmpty())
        QCOMPARE(shownTitle, title);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 pixels for the title \"%2\", which needs %3")
                                             .arg(width).arg(shownTitle).arg(needed)));
}

VARNEX_TEST_MAIN(TestMarkSettingsWidget)
#include "tst_marksettingswidget.moc"
