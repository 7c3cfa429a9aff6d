/*
 * Drives the relief page as a user would, through its widgets, and checks what it shows, what it
 * saves and what reaches a simulated board. The services the page relies on are created once for
 * the run, while each test and each data row gets a new page and cleared globals. Tests that need
 * a device call connectBoard, after which command lines, transfers and abort bytes are recorded in
 * member lists; page messages go to m_messages and are answered with m_answer. Marking, previewing
 * and model reading go on after the click or call returns, so their results are awaited with the
 * QTRY macros. The program restarts itself under a virtual X server when it was started offscreen,
 * because the model snapshot needs GL.
 */
#include "BoardSimulator.h"
#include "CommonApi.h"
#include "ConfigSettings.h"
#include "ConnectSimulatedBoard.h"
#include "DecimalInput.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/DeviceValueRefusal.h"
#include "Device/FilePacketType.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "GlDriverPin.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ModelFileFixtures.h"
#include "ModelOpenWait.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "stl3D/Relief3D.h"
#include "stl3D/Relief3DForm.h"
#include "Voxtra.h"

#include <QComboBox>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QMessageBox>
#include <QtTest>

#include <memory>
#include <vector>

#include <unistd.h>

// The relief page under a virtual display (the 3D view's snapshot needs GL): sources, sizes, projects through the page, the image view's zoom,
// and the checks before a preview or mark.
class TestRelief3D : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once, and init and cleanup around every test and every data row.
    void initTestCase();
    void init();
    void cleanup();

    void pictureSourceSetsSizesAndImageMode();
    void undecodablePictureLeavesPageUnchanged();
    void modelIsAutoFittedTo40mm_data();
    void modelIsAutoFittedTo40mm();
    void pageClosedWhileItsModelIsReadIsNotCalledBack();
    void widthEditKeepsPictureRatio();
    void modelSnapshotIsBorderedAndUpright();
    void projectRoundTripRestoresControls();
    void failedLoadNeverRenamesProject();
    void missingSourceAskedBeforeAnyChange_data();
    void missingSourceAskedBeforeAnyChange();
    void modelScaleEditorClampsAndMovesSlider_data();
    void modelScaleEditorClampsAndMovesSlider();
    void zoomStaysWithinBoundsAndResets();
    void zButtonsSendTheMoveAsTyped_data();
    void zButtonsSendTheMoveAsTyped();
    void typedFrequencyKeepsItsDecimalComma_data();
    void typedFrequencyKeepsItsDecimalComma();
    void longButtonTextsKeepRoomInTheirButtons();
    void previewAndMarkNeedACommandLink();

    void refusedGenerationEndsTheJobWithItsReason();
    void markReachesBoardByFamily_data();
    void markReachesBoardByFamily();
    void previewReachesBoardByFamily_data();
    void previewReachesBoardByFamily();
    void stopSendsOneAbortByte();
    void boardOfNeitherFamilyIsRefused();
    void sidePanelNeverScrollsSideways();

private:
    // Returns a bool instead of checking inside, because QVERIFY only leaves the function it
    // stands in; callers wrap the call in QVERIFY so that the test itself stops.
    bool connectBoard(const QString &model, bool usb);
    int count(const QByteArray &command) const;
    QString picture(const QString &name, const QSize &size);
    QString cube(double x, double y, double z);

    Gravcore *m_core = nullptr;
    ComNetwork *m_net = nullptr;
    // Held by pointer so that a test can destroy or replace the page midway.
    std::unique_ptr<Relief3D> m_page;
    // Belongs to m_page and dangles once the page is reset. A test that replaces the page must
    // fetch it again.
    Ui_Relief3D *ui = nullptr;
    // Shared by all tests of the run and deleted with the test object, so file names should differ
    // from test to test.
    QTemporaryDir m_dir;
    // Texts the page passed to its message sink, oldest first.
    QStringList m_messages;
    // The reply given to every message, including questions; false unless a test sets it.
    bool m_answer = false;
    std::unique_ptr<BoardSimulator> m_board;
    // Command lines as the board received them, line ends included; compare them trimmed, as
    // count() does.
    QList<QByteArray> m_commands;
    QList<uint32_t> m_transfers;
    int m_aborts = 0;
};

void TestRelief3D::initTestCase()
{
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    // Registered by name before init() builds the first page, so a page can look the services up
    // from its constructor on.
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    m_net = new ComNetwork(this);
    ServiceManage::Register(m_net, QStringLiteral("ComNetwork"));
    auto *settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(settings, QStringLiteral("ConfigSettings"));
    auto *tip = new MarkTipDialog(nullptr, true, QStringLiteral("标刻中"));
    ServiceManage::Register(tip, QStringLiteral("MarkTipDialog"));
    // The connection control sends finished preview buffers; here it is this stand-in.
    connect(m_core, &Gravcore::genPDataFinish, this, [this] {
        // Boards with KQ-D in their model name get the DIY preview packet, all others the static
        // one.
        const bool diy = CommonApi::GlobalDevInfo.devModel.contains(QLatin1String("KQ-D"));
        m_net->writeLaserBytes(diy ? FilePacketType::PreviewDiy : FilePacketType::PreviewStatic, m_core->previewResult);
    });
}

void TestRelief3D::init()
{
    // These are globals and outlive a page. They are reset before the new page is built so that it
    // never sees the last test's device.
    CommonApi::GlobaDevParam.clear();
    CommonApi::GlobalDevInfo = dev_info();
    stlRelief = false;
    m_messages.clear();
    m_answer = false;
    m_page = std::make_unique<Relief3D>();
    // With the sink in place the text is recorded and answered at once, so a test can check it
    // without a person closing a dialog.
    m_page->setMessageSink([this](const QString &, const QString &text) {
        m_messages << text;
        return m_answer;
    });
    ui = m_page->form();
}

void TestRelief3D::cleanup()
{
    // The page goes first, so that nothing the disconnects below set off can reach it.
    m_page.reset();
    // Destroying the board also drops the connections made in connectBoard; otherwise a second
    // board's lines could be mixed with those of the first.
    m_board.reset();
    m_net->DestroyConnection();
    m_net->DestroyTelnet();
    m_net->disconnectSerialPorts();
    m_net->setMode(ComNetwork::MODE_NETWORK);
    // Globals set by the page's jobs or by a test directly; left on, they would make the next page
    // start as if a job were running.
    stlRelief = false;
    staticPreview = false;
    continuousMarking = false;
    // Cleared only after the links are down, so that nothing recorded while closing them is
    // counted in the next test.
    m_commands.clear();
    m_transfers.clear();
    m_aborts = 0;
}

bool TestRelief3D::connectBoard(const QString &model, bool usb)
{
    if (!connectSimulatedBoard(m_board, m_net, model, usb))
        return false;
    // Connected only after the link is up, so lines the board reported while connecting are not in
    // the lists.
    connect(m_board.get(), &BoardSimulator::commandReceived, this, [this](const QByteArray &l) { m_commands << l; });
    connect(m_board.get(), &BoardSimulator::transferReceived, this,
            [this](uint32_t type, const QByteArray &) { m_transfers << type; });
    connect(m_board.get(), &BoardSimulator::realtimeReceived, this, [this](char c) {
        // Ctrl-X, sent as a single byte outside the command lines, so it never appears in
        // m_commands.
        if (c == 0x18)
            ++m_aborts;
    });
    return true;
}

int TestRelief3D::count(const QByteArray &command) const
{
    // Matches the whole trimmed line and no prefix: "$SM" does not count "$SM=0,0".
    return int(std::count_if(m_commands.cbegin(), m_commands.cend(),
                             [&](const QByteArray &l) { return l.trimmed() == command; }));
}

QString TestRelief3D::picture(const QString &name, const QSize &size)
{
    // The format is chosen by the suffix of the name, so the name must end in one that Qt can
    // write.
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::gray);
    const QString path = m_dir.filePath(name);
    img.save(path);
    return path;
}

QString TestRelief3D::cube(double x, double y, double z)
{
    // The extents are part of the name, so boxes of different sizes never overwrite each other.
    const QString path = m_dir.filePath(QStringLiteral("box_%1_%2_%3.stl").arg(x).arg(y).arg(z));
    ModelFileFixtures::writeFile(
        path, ModelFileFixtures::binaryStl(ModelFileFixtures::boxTriangles({0, 0, 0}, QVector3D(x, y, z))));
    return path;
}

void TestRelief3D::pictureSourceSetsSizesAndImageMode()
{
    const QString path = picture(QStringLiteral("p.png"), QSize(200, 100));
    m_page->openSourceFile(path);
    QVERIFY(m_page->sourceLoaded());
    QCOMPARE(m_page->reliefType(), 0);
    QCOMPARE(ui->lineEdit_ReliefFile_2->text(), path);
    // Page 1 of the stack is the picture view and page 0 the model view.
    QCOMPARE(ui->stackedWidget->currentIndex(), 1);
    QVERIFY(ui->groupBox_2->isHidden());
    QVERIFY(ui->graphicsView->scene());
    const double w = ui->lineEdit_width->text().toDouble(), h = ui->lineEdit_height->text().toDouble();
    QVERIFY(w > 0);
    // The fields hold rounded text, so the 2:1 ratio is compared to two decimals, as 200.
    QCOMPARE(qRound(w / h * 100), 200);
    // Regression: the scene of the last picture outlived the page.
    const QPointer<QGraphicsScene> scene(ui->graphicsView->scene());
    // The scene pointer had to be taken before this: ui is gone together with the page.
    m_page.reset();
    QVERIFY(scene.isNull());
}

void TestRelief3D::undecodablePictureLeavesPageUnchanged()
{
    // A text file that is no picture: the page must say so once and keep its source empty.
    const QString dxf = m_dir.filePath(QStringLiteral("part.dxf"));
    QFile f(dxf);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("0\nSECTION\n0\nEOF\n");
    f.close();
    m_page->openSourceFile(dxf);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(!m_page->sourceLoaded());
    QVERIFY(ui->lineEdit_ReliefFile_2->text().isEmpty());

    // This file is never created. The message names the lower-cased suffix, so the refusal comes
    // from the name and not from reading the file.
    m_page->openSourceFile(m_dir.filePath(QStringLiteral("doc.PDF")));
    QCOMPARE(m_messages.last(), QStringLiteral("不支持的文件格式：pdf"));
}

void TestRelief3D::modelIsAutoFittedTo40mm_data()
{
    QTest::addColumn<QVector3D>("extent");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("slider");
    // The longest side is brought to 40 mm: 40 / 4 = 10.00 and, from the y extent, 40 / 80 = 0.50.
    // Above 1 the slider shows scale - 1, so 10 gives 9; below 1 it shows (scale - 1) * 100, so
    // 0.5 gives -50.
    QTest::newRow("4 mm") << QVector3D(4, 2, 1) << "10.00" << 9;
    QTest::newRow("80 mm") << QVector3D(20, 80, 10) << "0.50" << -50;
}

void TestRelief3D::modelIsAutoFittedTo40mm()
{
    QFETCH(QVector3D, extent);
    // Opening returns before the model is read, so the fields are checked only after modelShown
    // has reported success.
    QVERIFY(modelShown(m_page->domain(), [&] { m_page->openSourceFile(cube(extent.x(), extent.y(), extent.z())); }));
    QCOMPARE(m_page->reliefType(), 1);
    QCOMPARE(ui->stackedWidget->currentIndex(), 0);
    QVERIFY(!ui->groupBox_2->isHidden());
    QTEST(ui->lineEdit_ModelSize->text(), "scale");
    QTEST(ui->ModelSize_Slider_2->value(), "slider");
    const double s = ui->lineEdit_ModelSize->text().toDouble();
    // The 80 mm row expects 20 * 0.5 = 10 wide and 80 * 0.5 = 40 high.
    QCOMPARE(ui->lineEdit_width->text().toDouble(), extent.x() * s);
    QCOMPARE(ui->lineEdit_height->text().toDouble(), extent.y() * s);
}

void TestRelief3D::widthEditKeepsPictureRatio()
{
    m_page->openSourceFile(picture(QStringLiteral("ratio.png"), QSize(200, 100)));
    const double baseW = ui->lineEdit_width->text().toDouble();
    const double baseH = ui->lineEdit_height->text().toDouble();
    ui->lineEdit_width->setText(QString::number(baseW * 0.8, 'f', 2));
    // setText does not emit editingFinished, so the tests emit it themselves to stand for leaving
    // the field.
    emit ui->lineEdit_width->editingFinished();
    // This is 0.8 * baseH rounded to two decimals, the precision of the field.
    QCOMPARE(ui->lineEdit_height->text().toDouble(), std::round(baseH * 80) / 100);
    QCOMPARE(ui->lineEdit_ModelSize->text(), QStringLiteral("0.80"));
    QCOMPARE(ui->ModelSize_Slider_2->value(), -20);
    // 0.02 or less is ignored.
    ui->lineEdit_width->setText(QStringLiteral("0.02"));
    emit ui->lineEdit_width->editingFinished();
    QCOMPARE(ui->lineEdit_ModelSize->text(), QStringLiteral("0.80"));
}

// The page can close while the view reads its model: nothing may run inside the open call, and the
// read's end must not reach the page (a nested event loop let a close delete the page under it).
void TestRelief3D::pageClosedWhileItsModelIsReadIsNotCalledBack()
{
    // The timer can fire only when an event loop runs, so this flag shows whether openSourceFile
    // ran one.
    bool closed = false;
    QTimer::singleShot(0, this, [&] {
        m_page.reset();
        closed = true;
    });
    m_page->openSourceFile(cube(10, 20, 5));
    QVERIFY(!closed);
    // Only now does the loop turn, and the page is deleted while its model may still be being
    // read.
    QTRY_VERIFY(closed);
    // Lets the reader finish and then delivers what it posted. A result that still reached the
    // deleted page would crash here rather than fail a check.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

void TestRelief3D::modelSnapshotIsBorderedAndUpright()
{
    // An L-shaped block seen from the top: its top-right quarter is empty.
    auto tris = ModelFileFixtures::boxTriangles({0, 0, 0}, QVector3D(10, 5, 4));
    // The second argument is the far corner, not a size: this box spans y 5 to 10, which makes the
    // whole model 10 x 10 mm.
    tris += ModelFileFixtures::boxTriangles({0, 5, 0}, QVector3D(5, 10, 4));
    const QString path = m_dir.filePath(QStringLiteral("notched.stl"));
    ModelFileFixtures::writeFile(path, ModelFileFixtures::binaryStl(tris));
    m_page->resize(1400, 900);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QVERIFY(modelShown(m_page->domain(), [&] { m_page->openSourceFile(path); }));
    // Undoes the automatic fit, which would have scaled this 10 mm model by 4, so that the pixel
    // counts below follow from 10 mm.
    ui->lineEdit_ModelSize->setText(QStringLiteral("1"));
    emit ui->lineEdit_ModelSize->editingFinished();
    ReliefJob::Controls c = m_page->controls();
    c.topBottomMargin = 2;
    c.leftRightMargin = 3;
    Domain *view = m_page->domain();
    // Writes the view to a file and reports whether it exists; this is the blocking way to prepare
    // a model.
    const auto snap = [view](const QString &file, const QSize &size) {
        view->snapShot(file, size.width(), size.height());
        return QFile::exists(file);
    };
    QString error;
    QVERIFY2(m_page->job()->prepareModel(snap, view->getModelSize(1.0f), 3, c, &error), qPrintable(error));
    const QImage out = QImage(ReliefJob::snapshotPath()).convertToFormat(QImage::Format_RGB32);
    // At 50 px per mm the body takes 500 px each way. Margins of 3 mm left and right add 2 * 150,
    // those of 2 mm top and bottom add 2 * 100, which gives 800 x 700.
    QCOMPARE(out.size(), QSize(10 * 50 + 300, 10 * 50 + 200));
    const auto grey = [&](int x, int y) { return qGray(out.pixel(x, y)); };
    QCOMPARE(grey(5, 5), 0);                      // border
    QCOMPARE(grey(out.width() - 5, out.height() - 5), 0);
    // The body starts at pixel (150, 100), so this is x 7.5 mm and, counted up from the bottom, y
    // 7.5 mm. A picture upside down would have its empty quarter at the bottom right and fail here
    // and two lines on.
    QCOMPARE(grey(150 + 375, 100 + 125), 0);      // the empty quarter, top right
    QVERIFY(grey(150 + 125, 100 + 125) > 100);    // body, top left
    QVERIFY(grey(150 + 375, 100 + 375) > 100);    // body, bottom right

    // The mark's own road renders in memory and borders on the pool: the same picture.
    QSignalSpy prepared(m_page->job(), &ReliefJob::modelPrepared);
    // Returns at once and hands the picture to done later, with the view as the context of the
    // request.
    const ReliefJob::SnapshotRenderLater render = [view](const QSize &size, std::function<void(const QImage &)> done) {
        view->snapShotImageAsync(size.width(), size.height(), view, std::move(done));
    };
    QVERIFY2(m_page->job()->startModelPreparation(render, view->getModelSize(1.0f), 3, c, &error), qPrintable(error));
    QVERIFY(m_page->job()->isPreparing());
    // The window keeps its picture while the view's drawing is pending, and paints again after.
    QVERIFY(!m_page->updatesEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(prepared.size(), 1, 10000);
    QVERIFY(m_page->updatesEnabled());
    // The signal hands over the item to be marked, which must not be null.
    QVERIFY(prepared.first().at(0).value<QGraphicsItem *>());
    // Both ways write to the same path, but the first picture was already read into memory, so
    // this compares two separate results.
    QCOMPARE(QImage(ReliefJob::snapshotPath()).convertToFormat(QImage::Format_RGB32), out);
}

void TestRelief3D::projectRoundTripRestoresControls()
{
    const QString source = picture(QStringLiteral("proj.png"), QSize(120, 60));
    m_page->openSourceFile(source);
    // Values picked by hand, so that a control the project leaves out would show up below as a
    // wrong value.
    ui->power_Slider_2->setValue(45);
    ui->speed_Slider_2->setValue(2500);
    ui->comboBox_layeringCount->setCurrentIndex(2);
    ui->lineEdit_StepNumber->setText(QStringLiteral("0.05"));
    ui->lineEdit_LaMination_Times->setText(QStringLiteral("3"));
    const QString path = m_dir.filePath(QStringLiteral("round.reliefproj"));
    QVERIFY(m_page->saveProject(path));

    // A second page, so that nothing can be right merely because the first page's widgets still
    // hold it.
    auto other = std::make_unique<Relief3D>();
    other->setMessageSink([this](const QString &, const QString &t) {
        m_messages << t;
        return false;
    });
    QVERIFY(other->openProject(path));
    Ui_Relief3D *o = other->form();
    QCOMPARE(o->lineEdit_RefileProj->text(), path);
    QCOMPARE(o->lineEdit_ReliefFile_2->text(), source);
    QCOMPARE(o->lineEdit_power_2->text(), QStringLiteral("45"));
    QCOMPARE(o->speed_Slider_2->value(), 2500);
    QCOMPARE(o->comboBox_layeringCount->currentText(), QStringLiteral("64"));
    QCOMPARE(o->lineEdit_StepNumber->text(), QStringLiteral("0.05"));
    QCOMPARE(o->lineEdit_LaMination_Times->text(), QStringLiteral("3"));
    // Both pages report into this list, so it also shows that saving and loading raised no
    // question or warning.
    QVERIFY(m_messages.isEmpty());
}

void TestRelief3D::failedLoadNeverRenamesProject()
{
    const QString good = m_dir.filePath(QStringLiteral("good.reliefproj"));
    ui->lineEdit_ReliefFile_2->setText(QString());
    // Lets the page go on past any question about the empty source.
    m_answer = true;
    QVERIFY(m_page->saveProject(good));
    QVERIFY(m_page->openProject(good));
    const QString bad = m_dir.filePath(QStringLiteral("bad.reliefproj"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("{ not json");
    f.close();
    // Changed after the good project was opened, so the later check shows that a failed load
    // leaves the controls alone.
    ui->power_Slider_2->setValue(12);
    QVERIFY(!m_page->openProject(bad));
    QCOMPARE(m_messages.last(), QStringLiteral("工程文件格式错误"));
    // The page keeps the good project's path, so saving cannot land on the file that failed to
    // load.
    QCOMPARE(ui->lineEdit_RefileProj->text(), good);
    QCOMPARE(ui->lineEdit_power_2->text(), QStringLiteral("12"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("{ not json"));
}

void TestRelief3D::missingSourceAskedBeforeAnyChange_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestRelief3D::missingSourceAskedBeforeAnyChange()
{
    QFETCH(bool, answer);
    const QString source = picture(QStringLiteral("kept.png"), QSize(40, 20));
    // A picture is loaded first, so that there is something a premature change could destroy.
    m_page->openSourceFile(source);
    const QString width = ui->lineEdit_width->text();
    const QString path = m_dir.filePath(QStringLiteral("missing.reliefproj"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The source names a folder: not a file that can be shown.
    f.write(QStringLiteral(R"({"reliefType":0,"reliefFilePath":"%1","parameters":{"power":33,"laserSource":7,)"
                           R"("objWidth":99}})")
                .arg(m_dir.path())
                .toUtf8());
    f.close();
    // The file asks for laser source 7; the selection must stay as it is after either answer.
    const QString laser = ui->comboBox_LayserSource->currentText();
    m_answer = answer;
    QCOMPARE(m_page->openProject(path), answer);
    // One question and no further message, whichever answer is given.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages.first().startsWith(QStringLiteral("浮雕文件不存在：")));
    QCOMPARE(ui->lineEdit_ReliefFile_2->text(), source);
    // 60 is the value of a new page: "no" must leave it, and "yes" takes the 33 from the file.
    QCOMPARE(ui->lineEdit_power_2->text(), answer ? QStringLiteral("33") : QStringLiteral("60"));
    QCOMPARE(ui->comboBox_LayserSource->currentText(), laser);
    // Width without height is never applied: the sizes stay those of the picture still shown.
    QCOMPARE(ui->lineEdit_width->text().toDouble(), width.toDouble());
    // After "yes" the picture no longer counts as the loaded source, although its path stays in
    // the field.
    QCOMPARE(m_page->sourceLoaded(), !answer);
}

void TestRelief3D::modelScaleEditorClampsAndMovesSlider_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("slider");
    // The scale is held between 0.01 and 100, and text within that range is not reformatted.
    // Slider steps round halves away from zero: 1.5 gives 0.5 and so 1, 0.995 gives -0.5 and so
    // -1, while 1.4 gives 0.4 and so 0.
    QTest::newRow("150") << "150" << "100" << 99;
    QTest::newRow("0.001") << "0.001" << "0.01" << -99;
    QTest::newRow("1.4") << "1.4" << "1.4" << 0;
    QTest::newRow("1.5") << "1.5" << "1.5" << 1;
    QTest::newRow("0.995") << "0.995" << "0.995" << -1;
    QTest::newRow("empty") << "" << "" << 0;
}

void TestRelief3D::zButtonsSendTheMoveAsTyped_data()
{
    // The numbers are the application's language indexes, named in the row labels; an empty "sent"
    // means that nothing may go out.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QByteArray>("sent");
    // In German the move went out with the comma ("$FS2=-0,5") and the link dropped it unsaid.
    QTest::newRow("de 0,5 down") << 6 << "0,5" << false << QByteArray("$FS2=-0.5");
    QTest::newRow("de as typed") << 6 << "12345,67" << true << QByteArray("$FS2=12345.67");
    QTest::newRow("zh 2 up") << 0 << "2" << true << QByteArray("$FS2=2");
    // Past the axis' coordinates: told in the window, nothing sent.
    QTest::newRow("de past the axis") << 6 << "1234567" << true << QByteArray();
}

void TestRelief3D::zButtonsSendTheMoveAsTyped()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(bool, up);
    QFETCH(QByteArray, sent);
    DecimalInput::setLanguage(language);
    // The language is global. The guard puts it back even when a failed check leaves the test
    // early.
    const auto chinese = qScopeGuard([] { DecimalInput::setLanguage(0); });
    QVERIFY(connectBoard(QStringLiteral("KQ-D"), false));
    ui->lineEdit_ZaxisHeight_2->setText(typed);
    (up ? ui->upwardBtn_2 : ui->downwardBtn_2)->click();
    // A marker sent after the move on the same link. Once the board has it, a move sent earlier
    // must have arrived too, so its absence can be checked without a fixed wait.
    m_net->sendTelnet("?\n");
    QTRY_VERIFY(count("?") == 1);
    QList<QByteArray> moves;
    for (const QByteArray &l : std::as_const(m_commands)) {
        if (l.startsWith("$FS2"))
            moves << l.trimmed();
    }
    QCOMPARE(moves, sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{sent});
    // The refusal is a message box owned by the page, not a message to the sink, so it is looked
    // up by its object name.
    auto *refusal = m_page->findChild<QMessageBox *>(QLatin1String(DeviceValueRefusal::kObjectName));
    QCOMPARE(refusal != nullptr, sent.isEmpty());
    if (refusal)
        QVERIFY2(refusal->text().contains(QStringLiteral("$FS2")), qPrintable(refusal->text()));
}

void TestRelief3D::typedFrequencyKeepsItsDecimalComma_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::newRow("de") << 6 << "30,5";
    QTest::newRow("pt") << 2 << "30,5";
    // The point must be accepted as well in a language that writes a comma.
    QTest::newRow("fr point") << 4 << "30.5";
    QTest::newRow("de a billion") << 6 << "1000000000";
}

// The frequency was written back at every key: "30," became "30" and the next key made it 305.
void TestRelief3D::typedFrequencyKeepsItsDecimalComma()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    DecimalInput::setLanguage(language);
    const auto chinese = qScopeGuard([] { DecimalInput::setLanguage(0); });
    // init() built its page before the language was set, so a new one is needed, and ui must
    // follow it.
    m_page = std::make_unique<Relief3D>();
    ui = m_page->form();
    ui->lineEdit_frequency_2->clear();
    // Sends one key at a time; setText would not show a field that is rewritten between keys.
    QTest::keyClicks(ui->lineEdit_frequency_2, typed);
    QCOMPARE(ui->lineEdit_frequency_2->text(), typed);
    double v = 0;
    QVERIFY(DecimalInput::parse(m_page->controls().frequency, v));
    QCOMPARE(v, DecimalInput::toDouble(typed));
}

void TestRelief3D::modelScaleEditorClampsAndMovesSlider()
{
    QFETCH(QString, typed);
    // On a new page the slider is at 0, which is where the empty text must leave it.
    ui->lineEdit_ModelSize->setText(typed);
    emit ui->lineEdit_ModelSize->editingFinished();
    QTEST(ui->lineEdit_ModelSize->text(), "shown");
    QTEST(ui->ModelSize_Slider_2->value(), "slider");
    // The slider writes its own scale back.
    ui->ModelSize_Slider_2->setValue(-50);
    QCOMPARE(ui->lineEdit_ModelSize->text(), QStringLiteral("0.50"));
}

void TestRelief3D::zoomStaysWithinBoundsAndResets()
{
    m_page->resize(1400, 900);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // An angle delta of 120 is one notch of an ordinary wheel.
    QWheelEvent before(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    m_page->handleWheelEvent(&before); // no picture yet: nothing
    QCOMPARE(m_page->zoomFactor(), 1.0);

    ui->graphicsView->setFixedSize(802, 602);
    // Gives the layout time to apply the fixed size, since the fit is worked out from the
    // viewport.
    QTest::qWait(50);
    m_page->openSourceFile(picture(QStringLiteral("wide.png"), QSize(4000, 1000)));
    const QSize vp = ui->graphicsView->viewport()->size();
    // The tighter side decides. With a viewport of 800 x 600 this would be min(0.2, 0.6) = 0.2,
    // and the limits below 1.0 and 0.02.
    const double fit = std::min(vp.width() / 4000.0, vp.height() / 1000.0);
    QVERIFY(qFuzzyCompare(m_page->zoomFactor(), fit));
    // More notches than needed, so that the factor is held at the upper limit instead of just
    // approaching it.
    for (int i = 0; i < 30; ++i) {
        QWheelEvent up(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        m_page->handleWheelEvent(&up);
    }
    QVERIFY(qFuzzyCompare(m_page->zoomFactor(), fit * 5));
    // Twice as many, because the way down covers the whole range from 5 times the fit to a tenth
    // of it.
    for (int i = 0; i < 60; ++i) {
        QWheelEvent down(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        m_page->handleWheelEvent(&down);
    }
    QVERIFY(qFuzzyCompare(m_page->zoomFactor(), fit * 0.1));
    m_page->resetZoom();
    QVERIFY(qFuzzyCompare(m_page->zoomFactor(), fit));
    // The view's own transform must follow, not just the stored factor.
    QVERIFY(qFuzzyCompare(ui->graphicsView->transform().m11(), fit));
}

void TestRelief3D::previewAndMarkNeedACommandLink()
{
    m_page->openSourceFile(picture(QStringLiteral("m.png"), QSize(40, 20)));
    ui->markBtn_2->click();
    ui->previewBtn_2->click();
    // No board is connected in this test, so each button gives its own message and neither starts
    // a job.
    QCOMPARE(m_messages, QStringList({QStringLiteral("请先检查设备连接!"), QStringLiteral("请先检查设备连接!")}));
    QVERIFY(!stlRelief);
}

// A refused generation left the page generating, its progress open and nothing said.
void TestRelief3D::refusedGenerationEndsTheJobWithItsReason()
{
    QVERIFY(connectBoard(QStringLiteral("KQ-D"), false));
    m_page->openSourceFile(picture(QStringLiteral("refused.png"), QSize(60, 30)));
    // A speed of 0 passes the link check and is refused only during generation, after the click
    // has returned.
    ui->lineEdit_speed_2->setText(QStringLiteral("0"));
    ui->markBtn_2->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_messages.size(), 1, 15000);
    QVERIFY2(m_messages.first().contains(QStringLiteral("速度(mm/s)")), qPrintable(m_messages.first()));
    QVERIFY(!stlRelief);
    // The job must end before anything is sent to the board.
    QVERIFY(m_transfers.isEmpty());
}

void TestRelief3D::markReachesBoardByFamily_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<uint32_t>("type");
    QTest::addColumn<bool>("model3d");
    QTest::newRow("KQ-D network") << "KQ-D" << false << uint32_t(FilePacketType::MarkDiy) << false;
    QTest::newRow("KQ-L USB continuous") << "KQ-L" << true << uint32_t(FilePacketType::MarkStatic) << false;
    QTest::newRow("KQ-D network, 3D model") << "KQ-D" << false << uint32_t(FilePacketType::MarkDiy) << true;
}

void TestRelief3D::markReachesBoardByFamily()
{
    QFETCH(QString, model);
    QFETCH(bool, usb);
    QFETCH(uint32_t, type);
    QFETCH(bool, model3d);
    QVERIFY(connectBoard(model, usb));
    // Set for every row, although only the KQ-L row over USB repeats the data; KQ-D must receive
    // it once, unchanged.
    continuousMarking = true;
    MarkTimes = 3;
    QSignalSpy tip(m_page.get(), &Relief3D::sendMDataTip);
    if (model3d) {
        // A model is marked from a snapshot of its GL view, so the window has to be on screen. A
        // picture needs no window.
        m_page->resize(1400, 900);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QVERIFY(modelShown(m_page->domain(), [&] { m_page->openSourceFile(cube(10, 6, 4)); }));
        ui->lineEdit_ModelSize->setText(QStringLiteral("1"));
        emit ui->lineEdit_ModelSize->editingFinished();
    } else {
        m_page->openSourceFile(picture(QStringLiteral("mark.png"), QSize(60, 30)));
    }
    ui->markBtn_2->click();
    // A model's picture is bordered on the pool: the flag is set once its shape is back.
    QCOMPARE(stlRelief, !model3d);
    // Compares the whole list, so a second transfer or another packet type fails as well.
    QTRY_COMPARE_WITH_TIMEOUT(m_transfers, QList<uint32_t>{type}, 15000);
    QVERIFY(m_messages.isEmpty());
    if (model == QLatin1String("KQ-D")) {
        // The start command follows the transfer; the next board line ends the job.
        QTRY_COMPARE_WITH_TIMEOUT(count("$SM"), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!stlRelief, 5000);
        QCOMPARE(m_board->lastTransfer(), m_page->markData());
    } else {
        // Checked without waiting: for this family the command goes out before the data, whereas
        // KQ-D gets it afterwards.
        QCOMPARE(count("$SM=0,0"), 1);
        QTRY_COMPARE(tip.size(), 1);
        // Continuous marking over USB repeats the body, the tail once.
        QCOMPARE(m_board->lastTransfer(), ReliefJob::markDataByteConcate(m_page->markData(), 3));
    }
}

void TestRelief3D::previewReachesBoardByFamily_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("KQ-L") << "KQ-L";
    QTest::newRow("KQ-D") << "KQ-D";
}

void TestRelief3D::previewReachesBoardByFamily()
{
    QFETCH(QString, model);
    QVERIFY(connectBoard(model, false));
    QVERIFY(modelShown(m_page->domain(), [&] { m_page->openSourceFile(cube(10, 20, 5)); }));
    ui->previewBtn_2->click();
    // Unlike marking a model, a preview sets the flag during the click itself.
    QVERIFY(stlRelief);
    if (model == QLatin1String("KQ-L")) {
        // The two families differ in order: KQ-L gets the command first and then the data, again
        // and again; KQ-D gets one buffer and then one "$SF".
        QTRY_COMPARE(count("$SF=0,0"), 1);
        QVERIFY(m_transfers.isEmpty()); // generation starts 300 ms later
        // The held preview repeats: command, then a new buffer.
        QTRY_VERIFY_WITH_TIMEOUT(m_transfers.size() >= 2, 15000);
        QVERIFY(count("$SF=0,0") >= 2);
        QVERIFY(staticPreview);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(m_transfers, QList<uint32_t>{uint32_t(FilePacketType::PreviewDiy)}, 15000);
        QTRY_COMPARE(count("$SF"), 1);
    }
}

void TestRelief3D::stopSendsOneAbortByte()
{
    QVERIFY(connectBoard(QStringLiteral("KQ-D"), false));
    // Set by hand, so the button has a job to stop without one being generated first.
    stlRelief = true;
    ui->stopBtn_2->click();
    QTRY_COMPARE(m_aborts, 1);
    // The wait gives a second abort byte time to arrive; the check above would pass on the first.
    QTest::qWait(200);
    QCOMPARE(m_aborts, 1);
    QVERIFY(!stlRelief);
}

void TestRelief3D::boardOfNeitherFamilyIsRefused()
{
    QVERIFY(connectBoard(QStringLiteral("KQ-X"), false));
    m_page->openSourceFile(picture(QStringLiteral("none.png"), QSize(40, 20)));
    ui->markBtn_2->click();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(!stlRelief);
    // Generation can start with a delay, so the list is checked only after half a second.
    QTest::qWait(500);
    QVERIFY(m_transfers.isEmpty());
}

// The 3D view's snapshot needs GL on a display: without one, run again under a virtual X server
// with software GL.
// A caption longer than the one the page was built with (another language) once left the side
// panel a few pixels narrower than its rows: a sideways scroll bar and cut buttons.
void TestRelief3D::sidePanelNeverScrollsSideways()
{
    // Set after the page was built, as a change of language would do, and much longer than the
    // caption the panel was laid out for.
    ui->SaveAsProjBtn->setText(QStringLiteral("Enregistrer le projet de relief sous un autre nom de fichier"));
    m_page->resize(1366, 768);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QCoreApplication::processEvents();
    // The panel's content must fit the width it can show; a content wider than the viewport is
    // what brings up the sideways bar.
    QVERIFY(ui->scrollArea->viewport()->width() >= ui->scrollAreaWidgetContents_2->minimumSizeHint().width());
    QVERIFY(!ui->scrollArea->horizontalScrollBar()->isVisible());
    QVERIFY(ui->SaveAsProjBtn->width() >= ui->SaveAsProjBtn->minimumSizeHint().width());
}

// "Salva con nome" filled its button edge to edge.
void TestRelief3D::longButtonTextsKeepRoomInTheirButtons()
{
    // The text keeps some room on both sides of it (it filled the button edge to edge).
    const auto roomAround = [](QPushButton *b) {
        // The room on one side: 100 px of content and 80 px of text give 10. A text that is too
        // wide gives a negative number.
        return (b->contentsRect().width() - b->fontMetrics().horizontalAdvance(b->text())) / 2;
    };
    ui->SaveAsProjBtn->setText(QStringLiteral("Salva con nome"));
    m_page->show();
    // The smallest size the layout allows, where the button is at its tightest.
    m_page->resize(m_page->minimumSizeHint());
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QVERIFY2(roomAround(ui->SaveAsProjBtn) >= 4, qPrintable(QString::number(roomAround(ui->SaveAsProjBtn))));
}

int main(int argc, char **argv)
{
    // Restarts only when offscreen was asked for and xvfb-run can be executed. The variable is set
    // before the restart, so the second run does not restart again.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && qEnvironmentVariableIsEmpty("VARNEX_UNDER_XVFB")
        && access("/usr/bin/xvfb-run", X_OK) == 0) {
        setenv("VARNEX_UNDER_XVFB", "1", 1);
        // The new process inherits the environment, which still says offscreen; without this it
        // would ignore the X server.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        // -a picks a free display number and -s passes the screen setup to the server. The
        // original argv follows, so the test's own options are kept.
        std::vector<char *> args{const_cast<char *>("xvfb-run"), const_cast<char *>("-a"), const_cast<char *>("-s"),
                                 const_cast<char *>("-screen 0 1920x1080x24")};
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        // execv requires a null pointer at the end of the list.
        args.push_back(nullptr);
        // Replaces this process, so the lines below run only in the restarted program, when no
        // restart was needed, or when the call failed.
        execv("/usr/bin/xvfb-run", args.data());
    }
    // Done before QApplication exists, so that the driver choice and the test environment are in
    // place when Qt starts up.
    pinGlDriver();
    TestEnvironment::prepare();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Declared after app, so it is destroyed first, together with the services and widgets it
    // owns, while the application still exists.
    TestRelief3D test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_relief3d.moc"
