/*
 * Presses the camera buttons of MarkSettingsWidget and checks what reaches the canvas, the vision
 * window and a simulated board. A camera declared in a text file serves one known picture, and
 * BoardSimulator records the command lines it receives with the time since the press. The core,
 * the network object and the vision window live for the whole run, while init() and cleanup()
 * renew the panel and the board and reset the shared globals. Tests that need a link call
 * connectBoard() first, and settle() marks the point up to which the recorded commands are
 * complete. DialogAnswerer closes modal dialogs in the background, so that none blocks the run,
 * and keeps their texts for the checks.
 */
#include "EventWait.h"
#include "BoardSimulator.h"
#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "window/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

QString camerasFile()
{
    return TestEnvironment::root() + QStringLiteral("/cameras.txt");
}

// Replaces the whole list. The file is flushed and closed when f goes out of scope, so a reader
// sees the new text once this returns. A failed open marks the test as failed but leaves only this
// helper.
void declareCameras(const QByteArray &text)
{
    QFile f(camerasFile());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QString framePath()
{
    return TestEnvironment::root() + QStringLiteral("/frame.png");
}

// Closes every modal dialog that opens (message boxes and the vision window's prompts) and keeps
// its title and texts.
class DialogAnswerer : public QObject
{
public:
    DialogAnswerer()
    {
        // The timer also fires inside the nested event loop of a modal dialog. That is how a
        // blocking dialog gets closed although the test is still waiting in click().
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QDialog *>(w);
                if (!dialog || !dialog->isVisible() || !dialog->isModal())
                    continue;
                // An entry is the title and the texts joined with '|', for example "提示|" followed
                // by the message, and the tests compare against that form.
                QStringList seen{dialog->windowTitle()};
                if (auto *box = qobject_cast<QMessageBox *>(dialog))
                    seen << box->text();
                else
                    for (QLabel *label : dialog->findChildren<QLabel *>())
                        seen << label->text();
                texts << seen.join(QLatin1Char('|'));
                // Ends the dialog with the result of an Ok press, so the code that opened it goes
                // on as if the user had agreed.
                dialog->done(QMessageBox::Ok);
            }
        });
        m_timer.start();
    }
    QStringList texts;

private:
    QTimer m_timer;
};

// True for an opaque white picture of exactly 800 x 600, which is how the panel blanks the canvas.
// A null image fails on the size, so "blank" and "no background" stay two different outcomes.
// Every 41st column and 37th row is sampled, 20 x 17 = 340 points.
bool isBlank(const QImage &image)
{
    if (image.size() != QSize(800, 600))
        return false;
    for (int y = 0; y < image.height(); y += 37)
        for (int x = 0; x < image.width(); x += 41)
            if (image.pixel(x, y) != qRgba(255, 255, 255, 255))
                return false;
    return true;
}
} // namespace

class TestMarkCameraConsole : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void buttonsFollowTheReportedCameraState();
    void capturedFrameFollowsCameraLinkAndSwitch_data();
    void capturedFrameFollowsCameraLinkAndSwitch();
    void backgroundSwitchDoesNotBringAnOldFrameBack();
    void pictureKeepsItsAspectOnTheWorkArea_data();
    void pictureKeepsItsAspectOnTheWorkArea();
    void closingTheCameraBlanksTheCanvasWhenTheWindowReportsIt();
    void bulkFillMovesTheLightThenMatches();
    void bulkFillWithoutCommandLinkRefusesAndSendsNothing();
    void templateButtonRestoresAndShowsTheVisionWindow();
    void missingVisionWindowDoesNothingAndNeverSticks();

private:
    void newPanel();
    void connectBoard();
    bool settle();
    void openCamera();
    bool laidOnTheWorkArea(const QImage &shown) const;
    QList<QByteArray> commands() const;
    bool cameraRunning() const;

    Gravcore *m_core = nullptr;
    ComNetwork *m_net = nullptr;
    ConfigSettings *m_settings = nullptr;
    MarkTipDialog *m_tip = nullptr;
    ConnectDevicesWidget *m_dev = nullptr;
    ObjListWidget *m_list = nullptr;
    MainWindow *m_vision = nullptr;
    QImage m_frame; // the camera's picture, read independently of the camera
    std::unique_ptr<MarkSettingsWidget> m_panel;
    std::unique_ptr<BoardSimulator> m_board;
    std::unique_ptr<DialogAnswerer> m_dialogs;
    // Each line the board received with its time on m_clock in milliseconds. Recording starts at
    // the end of connectBoard().
    QList<QPair<QByteArray, qint64>> m_commands;
    QElapsedTimer m_clock;
};

void TestMarkCameraConsole::initTestCase()
{
    // Has to be set before the vision window is created further down. It names the file and not
    // the cameras, so init() can rewrite the list for each test.
    qputenv("VARNEX_TEST_CAMERAS", "@" + camerasFile().toUtf8());
    declareCameras(QByteArray());
    // A picture of a size other than the work area, with distinct values along both axes.
    QImage picture(640, 480, QImage::Format_RGB888);
    // Each position gets its own mix, so a shifted, mirrored or scaled frame shows up in a few
    // sampled pixels. At (321, 117) the values are red 128, green 62 and blue 438 % 256 = 182.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 639, y * 255 / 479, (x + y) % 256));
    QVERIFY(picture.save(framePath(), "PNG"));
    QImageReader reader(framePath());
    m_frame = reader.read();
    QVERIFY(!m_frame.isNull());

    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    auto *stack = new QUndoStack(this);
    m_core->setUndoStack(stack);
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    ServiceManage::Register(stack, QStringLiteral("QUndoStack"));
    m_net = new ComNetwork;
    ServiceManage::Register(m_net, QStringLiteral("ComNetwork"));
    m_settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
    m_tip = new MarkTipDialog(nullptr, true, QStringLiteral("标刻中"));
    ServiceManage::Register(m_tip, QStringLiteral("MarkTipDialog"));
    m_dev = new ConnectDevicesWidget;
    ServiceManage::Register(m_dev, QStringLiteral("ConnectDevicesWidget"));
    m_list = new ObjListWidget;
    ServiceManage::Register(m_list, QStringLiteral("ObjListWidget"));
    m_vision = new MainWindow;
    m_vision->updateCameraExposure(0); // no software gain: frames as the file holds them
    ServiceManage::Register(m_vision, QStringLiteral("MainWindow"));
    m_dialogs = std::make_unique<DialogAnswerer>();
}

// The answering timer goes first, as waiting below runs the event loop. The window may be deleted
// only when its video thread has ended, because destroying a QThread that still runs aborts the
// program.
void TestMarkCameraConsole::cleanupTestCase()
{
    m_dialogs.reset();
    m_vision->CloseCamera();
    QTRY_VERIFY_WITH_TIMEOUT(!cameraRunning(), 10000);
    delete m_vision;
}

// Brings the objects that outlive a test back to a known state before the new panel is built.
void TestMarkCameraConsole::init()
{
    m_board.reset();
    m_net->DestroyConnection();
    m_net->DestroyTelnet();
    m_net->setMode(ComNetwork::MODE_NETWORK);
    m_commands.clear();
    m_dialogs->texts.clear();
    // connectBoard() waits for "$SIL03" to appear in this table; an entry left from the last board
    // would end that wait at once.
    CommonApi::GlobaDevParam.clear();
    CommonApi::GlobalDevInfo = dev_info();
    mode = QStringLiteral("平面标刻");
    CrossLine = true;
    Grid = false;
    // missingVisionWindowDoesNothingAndNeverSticks() takes the entry away, so it is put back here
    // for whichever test follows.
    if (!ServiceManage::Get(QStringLiteral("MainWindow")))
        ServiceManage::Register(m_vision, QStringLiteral("MainWindow"));
    declareCameras("cam|Cam|" + framePath().toUtf8() + "|30");
    // Starts from an empty background, so that a picture from the test before cannot satisfy a
    // check.
    m_core->setSceneBackground(QImage(), 1.0);
    newPanel();
}

void TestMarkCameraConsole::cleanup()
{
    m_vision->CloseCamera();
    QTRY_VERIFY_WITH_TIMEOUT(!cameraRunning(), 10000);
    // Undoes the minimized state that the template test brings about; hiding alone would keep it
    // for the next test.
    m_vision->showNormal();
    m_vision->hide();
    // Delivered while the panel still exists, so the report cannot turn up in the next test and
    // switch its buttons.
    QCoreApplication::sendPostedEvents(); // the stopped camera's last report
    m_panel.reset();
    ServiceManage::Delete(QStringLiteral("MaterialParWidget"));
    m_board.reset();
}

void TestMarkCameraConsole::newPanel()
{
    // The old panel is destroyed before the new one is built. Assigning alone would build the new
    // one first, and the two would exist side by side for a moment.
    m_panel.reset();
    ServiceManage::Delete(QStringLiteral("MaterialParWidget"));
    m_panel = std::make_unique<MarkSettingsWidget>();
    // As the main window wires it.
    connect(m_vision, &MainWindow::SendEnabledSignal, m_panel.get(), &MarkSettingsWidget::EnableFlashBtn);
}

// Goes through discovery and the connect button as a user would, and returns when the link's
// opening exchange is over. The QTRY checks leave only this helper when they fail, with the test
// marked as failed.
void TestMarkCameraConsole::connectBoard()
{
    BoardSimConfig config;
    config.model = QStringLiteral("KQ-D");
    config.requireLogin = false;
    m_board = std::make_unique<BoardSimulator>(config);
    // The connection's own sequence ends with "$$H", sent with the dump taken in.
    bool sequenceDone = false;
    // Context for the lambda below, which refers to a local variable. It is declared after
    // sequenceDone and so destroyed before it, which ends the connection on every way out.
    QObject watch;
    connect(m_board.get(), &BoardSimulator::commandReceived, &watch,
            [&sequenceDone](const QByteArray &line) { sequenceDone |= line == "$$H"; });
    // The ports are known only once the simulator runs, so starting it comes before passing them
    // on. Listening began earlier, so no line is missed.
    QVERIFY(m_board->start());
    m_net->setDataPort(m_board->dataPort());
    m_net->setTelnetPort(m_board->telnetPort());
    m_net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), m_board->discoveryPort());
    m_dev->methodCombo()->setCurrentIndex(1);
    // The simulator has to be found before the connect button has a device to work on.
    QTRY_COMPARE(m_dev->deviceCombo()->count(), 1);
    m_dev->connectButton()->click();
    QTRY_VERIFY(m_net->isConnectedTelnet());
    QTRY_VERIFY(CommonApi::GlobaDevParam.contains(QStringLiteral("$SIL03")));
    QTRY_VERIFY_WITH_TIMEOUT(sequenceDone, 30000);
    // The connection's own login line may come late; it is not the console's.
    connect(m_board.get(), &BoardSimulator::commandReceived, this, [this](const QByteArray &line) {
        if (!line.startsWith("$LI="))
            m_commands.append({line, m_clock.elapsed()});
    });
}

// Everything sent before now has reached the board once a later status request has; the request
// itself is not kept. (The connection's own status request has arrived before the tests start.)
bool TestMarkCameraConsole::settle()
{
    if (!m_board)
        return true;
    m_net->sendTelnet("?\n");
    auto isStatus = [](const QPair<QByteArray, qint64> &c) { return c.first == "?"; };
    if (!waitUntil([&] { return std::any_of(m_commands.cbegin(), m_commands.cend(), isStatus); }, 30000))
        return false;
    m_commands.removeIf(isStatus);
    return true;
}

void TestMarkCameraConsole::openCamera()
{
    m_panel->form()->openCameraBtn->click();
    // The button goes grey when the window reports the camera connected, which is earlier than the
    // first picture. The second wait is for that picture, as a frame taken before it would be
    // null.
    QTRY_VERIFY_WITH_TIMEOUT(!m_panel->form()->openCameraBtn->isEnabled(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_vision->currentImage().empty(), 10000);
}

// The thread is found among the window's children by its class name, since its type is not
// declared here.
bool TestMarkCameraConsole::cameraRunning() const
{
    for (const QThread *thread : m_vision->findChildren<QThread *>())
        if (qstrcmp(thread->metaObject()->className(), "VideoThread") == 0 && thread->isRunning())
            return true;
    return false;
}

QList<QByteArray> TestMarkCameraConsole::commands() const
{
    QList<QByteArray> out;
    for (const auto &c : m_commands)
        out << c.first;
    return out;
}

void TestMarkCameraConsole::buttonsFollowTheReportedCameraState()
{
    Ui::MarkSettingsWidget *ui = m_panel->form();
    QVERIFY(ui->openCameraBtn->isEnabled());
    QVERIFY(!ui->closeCameraBtn->isEnabled());
    QVERIFY(ui->CaputrueBtn->isEnabled());
    // A stored camera that is gone gives way to the first one listed.
    m_settings->Set(QStringLiteral("System"), QStringLiteral("CameraUniqueID"), QStringLiteral("gone"));
    openCamera();
    QVERIFY(ui->closeCameraBtn->isEnabled());
    QCOMPARE(m_settings->Get(QStringLiteral("System"), QStringLiteral("CameraUniqueID")).toString(), QString("cam"));
    // The camera is open at this point, so the first false is a change. The repeated true checks
    // that a second report of the same state does not toggle the buttons.
    for (bool connected : {false, true, true, false}) {
        m_panel->updateCameraStatus(connected);
        QCOMPARE(ui->openCameraBtn->isEnabled(), !connected);
        QCOMPARE(ui->closeCameraBtn->isEnabled(), connected);
    }
    QVERIFY(m_dialogs->texts.isEmpty());
}

void TestMarkCameraConsole::capturedFrameFollowsCameraLinkAndSwitch_data()
{
    QTest::addColumn<bool>("cameraOpen");
    QTest::addColumn<bool>("linkUp");
    QTest::addColumn<bool>("backgroundOff");
    // Expected results by row: the frame with the light command; the frame alone; no background
    // and no command; a blank canvas with the command; a blank canvas alone.
    QTest::newRow("open, link up") << true << true << false;
    QTest::newRow("open, no link") << true << false << false;
    QTest::newRow("closed, link up") << false << true << false;
    QTest::newRow("open, link up, background off") << true << true << true;
    QTest::newRow("closed, background off") << false << false << true;
}

void TestMarkCameraConsole::capturedFrameFollowsCameraLinkAndSwitch()
{
    QFETCH(bool, cameraOpen);
    QFETCH(bool, linkUp);
    QFETCH(bool, backgroundOff);
    Ui::MarkSettingsWidget *ui = m_panel->form();
    if (linkUp)
        connectBoard();
    if (cameraOpen)
        openCamera();
    ui->checkBox_CancelBackgroundImage->setChecked(backgroundOff);
    // Something other than the expected outcome on the canvas before the press.
    QImage before(16, 16, QImage::Format_ARGB32);
    before.fill(Qt::red);
    m_core->setSceneBackground(before, 1.0);

    // The light is moved only when there is both a picture to take and a board to tell.
    const bool lightAway = cameraOpen && linkUp;
    if (lightAway)
        QTest::ignoreMessage(QtDebugMsg, "刷新图像，移走蓝光send cmd : $VO=1\n");
    qint64 servedAt = -1;
    // Connected after the panel's own slot from newPanel(). Slots run in the order of connection,
    // so the button is enabled again by the time servedAt is set.
    connect(m_vision, &MainWindow::SendEnabledSignal, m_panel.get(), [&] { servedAt = m_clock.elapsed(); });
    m_commands.clear();
    m_clock.start();
    ui->CaputrueBtn->click();
    QVERIFY(!ui->CaputrueBtn->isEnabled());
    // The light command goes out with the press, so it reaches the board before a status request
    // sent right after; the frame is taken only 800 ms after the press (a timer never fires early).
    QVERIFY(settle());
    QCOMPARE(commands(), lightAway ? QList<QByteArray>{"$VO=1"} : QList<QByteArray>());
    QTRY_VERIFY_WITH_TIMEOUT(servedAt >= 0, 30000);
    QVERIFY2(servedAt >= 800, qPrintable(QString::number(servedAt)));
    QVERIFY(ui->CaputrueBtn->isEnabled());
    // A second look after the frame was served: taking it sends no further command.
    QVERIFY(settle());
    QCOMPARE(commands(), lightAway ? QList<QByteArray>{"$VO=1"} : QList<QByteArray>());

    const QImage shown = m_core->sceneBackground();
    // The switch is tested first because it wins over the camera state: closed with the background
    // off gives a blank canvas, not a null one.
    if (backgroundOff) {
        QVERIFY(isBlank(shown));
    } else if (!cameraOpen) {
        QVERIFY(shown.isNull());
    } else {
        QVERIFY(laidOnTheWorkArea(shown));
    }
    QVERIFY(m_dialogs->texts.isEmpty());
}

// The canvas stretches its background over the square work area: a 4:3 frame showed a square as
// a rectangle. The frame now sits at the top-left of a picture of the work area's proportions,
// pixel for pixel, the rest left clear.
bool TestMarkCameraConsole::laidOnTheWorkArea(const QImage &shown) const
{
    const QSizeF area = m_core->workAreaSize();
    if (shown.isNull() || area.isEmpty())
        return false;
    // Compares width to height of picture and area, with 0.01 allowed for rounding to whole
    // pixels.
    if (qAbs(double(shown.width()) / shown.height() - area.width() / area.height()) > 0.01)
        return false;
    for (const QPoint p : {QPoint(0, 0), QPoint(639, 0), QPoint(0, 479), QPoint(639, 479), QPoint(321, 117),
                           QPoint(77, 400)})
        if (QColor(shown.pixel(p)) != QColor(m_frame.pixel(p)))
            return false;
    return shown.height() <= m_frame.height() || qAlpha(shown.pixel(320, shown.height() - 1)) == 0;
}

void TestMarkCameraConsole::pictureKeepsItsAspectOnTheWorkArea_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<QSize>("laid");
    // The picture grows along one side at most until it has the area's proportions, and is never
    // cut. On the 2:1 area a height of 300 asks for a width of 600, so one unit of stretch is 5000
    // / 600 = 2500 / 300.
    QTest::newRow("4:3 on a square") << QSize(640, 480) << QSizeF(5000, 5000) << QSize(640, 640);
    QTest::newRow("3:4 on a square") << QSize(480, 640) << QSizeF(5000, 5000) << QSize(640, 640);
    QTest::newRow("square on a square") << QSize(300, 300) << QSizeF(5000, 5000) << QSize(300, 300);
    QTest::newRow("square on a wide roller area") << QSize(300, 300) << QSizeF(5000, 2500) << QSize(600, 300);
}

void TestMarkCameraConsole::pictureKeepsItsAspectOnTheWorkArea()
{
    QFETCH(QSize, frame);
    QFETCH(QSizeF, area);
    QFETCH(QSize, laid);
    QImage picture(frame, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QImage placed = Gravcore::onWorkAreaProportions(picture, area, 1.0);
    QCOMPARE(placed.size(), laid);
    // Stretched over the area, one picture pixel covers as much of it across as down.
    QCOMPARE(area.width() / placed.width(), area.height() / placed.height());
    // The frame's last pixel is found at its own coordinates, so it was neither scaled nor moved
    // from the top left.
    QCOMPARE(QColor(placed.pixel(frame.width() - 1, frame.height() - 1)), QColor(Qt::black));
    // Where nothing was added, the last pixel belongs to the frame and is black, so there is no
    // clear rest to check.
    if (laid != frame)
        QCOMPARE(qAlpha(placed.pixel(laid.width() - 1, laid.height() - 1)), 0);
}

// Switching the background off discards the picture and does not merely hide it: after switching
// on again the canvas stays blank until another frame arrives.
void TestMarkCameraConsole::backgroundSwitchDoesNotBringAnOldFrameBack()
{
    QCheckBox *box = m_panel->form()->checkBox_CancelBackgroundImage;
    QSignalSpy closed(m_panel.get(), &MarkSettingsWidget::SendCloseBackgroudImg);
    m_panel->showCameraFrame(m_frame);
    QVERIFY(laidOnTheWorkArea(m_core->sceneBackground()));

    box->setChecked(true);
    QVERIFY(isBlank(m_core->sceneBackground()));
    // A frame taken while the background is off stays dropped.
    m_panel->showCameraFrame(m_frame);
    QVERIFY(isBlank(m_core->sceneBackground()));
    box->setChecked(false);
    QVERIFY(isBlank(m_core->sceneBackground()));
    // One signal for each change of the box; the frames shown in between add none.
    QCOMPARE(closed.size(), 2);
    QCOMPARE(closed.at(0).at(0).toBool(), true);
    QCOMPARE(closed.at(1).at(0).toBool(), false);
    // The next frame is shown again; a null frame leaves an empty background.
    m_panel->showCameraFrame(m_frame);
    QCOMPARE(QColor(m_core->sceneBackground().pixel(100, 50)), QColor(m_frame.pixel(100, 50)));
    m_panel->showCameraFrame(QImage());
    QVERIFY(m_core->sceneBackground().isNull());
}

void TestMarkCameraConsole::closingTheCameraBlanksTheCanvasWhenTheWindowReportsIt()
{
    Ui::MarkSettingsWidget *ui = m_panel->form();
    // Without any picture shown before, too.
    m_panel->updateCameraStatus(false);
    QVERIFY(isBlank(m_core->sceneBackground()));

    openCamera();
    m_panel->showCameraFrame(m_frame);
    // The click only asks for the closing. The buttons and the canvas follow when the window
    // reports it, hence the wait.
    ui->closeCameraBtn->click();
    QTRY_VERIFY_WITH_TIMEOUT(ui->openCameraBtn->isEnabled(), 10000);
    QVERIFY(!ui->closeCameraBtn->isEnabled());
    QVERIFY(isBlank(m_core->sceneBackground()));
    // The last frame is dropped too, so a later capture cannot serve an old picture.
    QVERIFY(m_vision->currentImage().empty());
}

// Each press sends the light command at once and starts its batch at least 500 ms later. The end
// of a batch is seen by the window's windowHidden signal.
void TestMarkCameraConsole::bulkFillMovesTheLightThenMatches()
{
    connectBoard();
    QSignalSpy ended(m_vision, &MainWindow::windowHidden);
    qint64 firstEnd = -1;
    // Scoped to this test: the window is hidden again by cleanup, after firstEnd is gone.
    QObject scope;
    connect(m_vision, &MainWindow::windowHidden, &scope, [&] {
        if (firstEnd < 0)
            firstEnd = m_clock.elapsed();
    });
    m_commands.clear();
    m_clock.start();
    // One announcement covers one message, so two presses need two.
    for (int i = 0; i < 2; ++i)
        QTest::ignoreMessage(QtDebugMsg, "平面批量填充，移走蓝光send cmd : $VO=1\n");
    // Two presses in a row ask for two batch fills; with no camera frame each ends at once.
    m_panel->form()->BulkPaddingBtn->click();
    m_panel->form()->BulkPaddingBtn->click();
    // Nothing has ended right after the presses, which shows that the batch does not run inside
    // click().
    QVERIFY(ended.isEmpty());
    // Both light commands go out with the presses, ahead of a status request sent after them.
    QVERIFY(settle());
    QCOMPARE(commands(), (QList<QByteArray>{"$VO=1", "$VO=1"}));
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 30000);
    QVERIFY2(firstEnd >= 500, qPrintable(QString::number(firstEnd)));
    QVERIFY(m_dialogs->texts.isEmpty());
}

void TestMarkCameraConsole::bulkFillWithoutCommandLinkRefusesAndSendsNothing()
{
    connectBoard();
    // The data channel stays up; only the command channel is gone.
    m_net->DestroyTelnet();
    QTRY_VERIFY(!m_net->isConnectedTelnet());
    QSignalSpy ended(m_vision, &MainWindow::windowHidden);
    m_commands.clear();
    m_panel->form()->BulkPaddingBtn->click();
    // Can be compared without waiting: click() returns only after the message box was closed, and
    // by then its text is stored.
    QCOMPARE(m_dialogs->texts, QStringList{"提示|激光器未连接，请检查后重试!"});
    // Longer than the 500 ms delay of a batch, so one started by mistake would have ended and been
    // noticed.
    QTest::qWait(700);
    QVERIFY(ended.isEmpty());
    QVERIFY(m_commands.isEmpty());
}

void TestMarkCameraConsole::templateButtonRestoresAndShowsTheVisionWindow()
{
    connectBoard();
    m_vision->showMinimized();
    QVERIFY(m_vision->isMinimized());
    m_commands.clear();
    QTest::ignoreMessage(QtDebugMsg, "设置模版按钮，移走蓝光send cmd : $VO=1\n");
    // click() does nothing on a disabled button, so it is enabled by hand.
    m_panel->form()->EditModelBtn->setEnabled(true);
    m_panel->form()->EditModelBtn->click();
    QVERIFY(m_vision->isVisible());
    QVERIFY(!m_vision->isMinimized());
    QTRY_COMPARE(commands(), QList<QByteArray>{"$VO=1"});
}

void TestMarkCameraConsole::missingVisionWindowDoesNothingAndNeverSticks()
{
    Ui::MarkSettingsWidget *ui = m_panel->form();
    connectBoard();
    // Delete() removes the entry by name and leaves the object alive, so m_vision can still be
    // checked below. The panel was built before this, so the presses show that it looks the window
    // up when a button is used.
    QVERIFY(ServiceManage::Delete(QStringLiteral("MainWindow")));
    ui->openCameraBtn->click();
    ui->closeCameraBtn->setEnabled(true);
    ui->closeCameraBtn->click();
    ui->EditModelBtn->setEnabled(true);
    ui->EditModelBtn->click();
    QVERIFY(!m_vision->isVisible());
    ui->CaputrueBtn->click();
    QVERIFY(!ui->CaputrueBtn->isEnabled());
    // Nobody reports the frame served: the button still comes back.
    QTRY_VERIFY_WITH_TIMEOUT(ui->CaputrueBtn->isEnabled(), 30000);
    QVERIFY(m_core->sceneBackground().isNull());
    // Gives a camera started by mistake time to show itself before the thread is looked for.
    QTest::qWait(100);
    QVERIFY(!cameraRunning());
    // Blanking needs no vision window: the report alone is enough.
    m_panel->updateCameraStatus(false);
    QVERIFY(isBlank(m_core->sceneBackground()));
    QVERIFY(m_dialogs->texts.isEmpty());
}

VARNEX_TEST_MAIN(TestMarkCameraConsole)
#include "tst_markcameraconsole.moc"
