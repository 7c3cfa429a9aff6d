/*
 * Tests one MainWindow, built in initTestCase and shared by the test functions, by invoking its
 * button slots by name and watching its signals, text fields and log. Prompts, message boxes and
 * file dialogs go to handlers that record them or answer from m_nextFile, so no dialog waits for a
 * user. Frames come from a picture file declared as a camera, and expected poses from scenes
 * generated with known placements. Qt Test runs the slots in the order declared, and some depend
 * on it: the later one-shot tests need the camera that cameraOpensOnceAndReportsItsState leaves
 * running.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStatusBar>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "MatchSceneFixture.h"
#include "MatchTruthFixture.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "calibration/CalibrationGlobals.h"
#include "capture/VideoThread.h"
#include "gridcorrection/NinePointsCorrection.h"
#include "roi/AdvancedWidget.h"
#include "window/MainWindow.h"
#include "camerawizard/CameraMirrorCorrection.h"
#include "viscorrection/MirrorParamWidget.h"
#include "window/MainWindowForm.h"
#include "window/TemplateFile.h"
#include "widgets/VisionPrompt.h"

// Stand-in of the correction wizard and the mirror dialog: the signals the window relays.
class FakeWizard : public QObject
{
    Q_OBJECT
signals:
    // The rows of relaysReachTheApplication_data name these signals as text, odd spellings
    // included. A signal renamed here but not in its row is no longer found, and the row fails at
    // source.isValid().
    void sendRNinePointSignal(int source, int power, int speed);
    void sendRectSignal(int source, double range);
    void sendComplateSignal();
    void sendFinishSignal();
    void sendFilpLightValue(int value);
    void sendLightEnable(bool symbol);
    void sendLightOpen(bool symbol);
    void sendFocus();
    void sendTestRectAngle(int FieldSize, bool symbol);
    void TestGrid(int FieldSize, int type);
    void sendStandardRectAngle(QPainterPath path);
    void sendFinishVisCor(bool visCor);
    void sendClearParams();
    void sendDirectionCoefficient(std::vector<double> cB_x, std::vector<double> cB_y);
    void sendParams(std::vector<double> cB_x, std::vector<double> cB_y);
    void sendMarkTestImg(int size);
    void sendXY(bool checked);
    void sendX(bool checked);
    void sendY(bool checked);
};

namespace {

// Size of the part in the shared scene. The regions of 90 × 70 in the tests below have to agree
// with it to cut exactly one part.
const cv::Size kTemplSize(90, 70);

QString camerasFile()
{
    return TestEnvironment::root() + QStringLiteral("/cameras.txt");
}

// Replaces the whole camera list; empty text means that no camera is present. QVERIFY returns from
// the function it stands in, so the helper has to be void, and the file is closed when f goes out
// of scope.
void declareCameras(const QByteArray &text)
{
    QFile f(camerasFile());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QString markConfig()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/MarkConfig");
}

// A file that cannot be opened gives the same empty result as an empty file, so comparing two
// results shows a change only if the file exists.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One message box as the window asked for it, recorded instead of shown.
struct Message
{
    int icon;
    QString title;
    QString text;
};

} // namespace

// The window outlives the single test: its edits, training, mask and the global scales carry over,
// and init() clears only the recorded prompts and messages. Tests that change the count, the
// score, the method or the grey switch therefore set them back to 20, 85, index 0 and checked,
// values that other tests take for granted.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void longButtonTextsKeepRoomInTheirButtons();
    void cleanupTestCase();

    void constructionWritesDefaultsAndShowsSettings();
    void relaysReachTheApplication_data();
    void relaysReachTheApplication();
    void trainingChoosesTemplateCall_data();
    void trainingChoosesTemplateCall();
    void modelPositionFollowsScaleAndField_data();
    void modelPositionFollowsScaleAndField();
    void templateFileCycleKeepsRegionAndParameters();
    void templateFileRefusals_data();
    void templateFileRefusals();
    void saveCutsRegionPastTheEdge();
    void percentEditsClampAndRestore_data();
    void percentEditsClampAndRestore();
    void testRunDrawsAndListsHits_data();
    void testRunDrawsAndListsHits();
    void edgeTestRunKeepsCleanCopiesAtTheDefaultDefectShare_data();
    void edgeTestRunKeepsCleanCopiesAtTheDefaultDefectShare();
    void testRunAtTheDefaultsFindsEveryCleanCopy_data();
    void testRunAtTheDefaultsFindsEveryCleanCopy();
    void maskControlsKeepAndRefuse();
    void sourceAndTemplateGoToTheDesktopFolder();
    void fileTestsUseTheDesktopPictures();
    void channelDialogResultReachesTraining_data();
    void channelDialogResultReachesTraining();
    void oneShotRefusalsEndOnce_data();
    void oneShotRefusalsEndOnce();
    void cameraOpensOnceAndReportsItsState();
    void oneShotFindsPartsAtKnownPoses();
    void overlappingOneShotIsRefused();
    void resultPicturesKeepTheirColours_data();
    void resultPicturesKeepTheirColours();
    void cameraParamsReadRedScalesOnly();
    void lostCameraIsReported();
    void correctionWizardAndGalvoSwitchesAreTheWindowsOwn();

private:
    void trainRegion(const QRectF &rect, int method = 0);
    MainWindow *w = nullptr;
    // Texts passed to VisionPrompt since the last clear. Training also prompts, so tests that
    // train first clear the list before the step they check.
    QStringList m_prompts;
    QList<Message> m_messages;
    // The answer of the next file dialog, for opening and saving alike; set it before invoking a
    // slot that asks for a path.
    QString m_nextFile;
    // The shared scene as a B, G, R picture. It doubles as source image, live frame and, written
    // to scene.png, camera content.
    cv::Mat m_scene;
    // Where the parts of m_scene lie, in pixels and degrees. The first is upright, so an
    // axis-aligned region can cut it cleanly as the template.
    std::vector<matchscene::Placement> m_parts;
};

void TestMainWindow::initTestCase()
{
    // Matching and frame correction run as tasks of the global pool.
    TestEnvironment::threadedPool();
    // The variable is set before the window is built and holds the path of the list, not the list
    // itself, so a later declareCameras can add a camera while the test runs.
    qputenv("VARNEX_TEST_CAMERAS", "@" + camerasFile().toUtf8());
    declareCameras(QByteArray());
    const cv::Mat templ = matchscene::texturedTemplate(kTemplSize);
    // The first part, centred at (200, 160), spans 90 × 70 and so has its top left corner at (155,
    // 125): the region that many tests below train on.
    m_parts = {{{200.0, 160.0}, 0.0}, {{520.0, 180.0}, 30.0}, {{330.0, 380.0}, -60.0}};
    const cv::Mat grey = matchscene::scene(cv::Size(720, 540), templ, m_parts, 2.0);
    cv::cvtColor(grey, m_scene, cv::COLOR_GRAY2BGR);
    // The file becomes the picture of the declared camera. PNG is lossless, so frames read from it
    // match m_scene.
    QVERIFY(cv::imwrite((TestEnvironment::root() + "/scene.png").toStdString(), m_scene));

    // The handlers are in place before the window exists, so whatever its constructor might say is
    // recorded too. They capture this, so they must not be called after the test object is gone.
    VisionPrompt::setHandler([this](const QString &t) { m_prompts << t; });
    MainWindow::setMessageHandler(
        [this](int icon, const QString &title, const QString &text) { m_messages.append({icon, title, text}); });
    // The same answer serves both kinds of dialog; the parameters are ignored.
    MainWindow::setFileHandler([this](bool, const QString &, const QString &) { return m_nextFile; });
    w = new MainWindow;
    w->updateCameraExposure(0); // no software gain: frames as the file holds them
}

// Runs before every test function and also before every data row, so the counts of prompts and
// messages start from zero in each.
void TestMainWindow::init()
{
    m_prompts.clear();
    m_messages.clear();
}

void TestMainWindow::cleanupTestCase()
{
    w->CloseCamera();
    auto *thread = static_cast<VideoThread *>(ServiceManage::Get("VideoThread"));
    // The window may only be deleted once the capture has ended: destroying a QThread that is
    // still running aborts the program.
    QTRY_VERIFY_WITH_TIMEOUT(!thread->isRunning(), 10000);
    // The guarded pointer turns null when the object dies. It is checked to be set before the
    // delete, since otherwise the null check afterwards would prove nothing.
    const QPointer<QObject> engine(static_cast<NinePointsCorrection *>(ServiceManage::Get("NinePointsCorrection")));
    QVERIFY(engine);
    delete w;
    // The handler captures this test object, so it is removed before the object goes.
    VisionPrompt::setHandler({});
    // Regression: the matcher and the correction engine outlived the window, registered and never
    // freed, and the registry kept handing out the window's dead settings and capture thread.
    QVERIFY(engine.isNull());
    for (const char *name : {"ConfigSettings", "NinePointsCorrection", "VideoThread", "template_matching"})
        QVERIFY2(!ServiceManage::Get(name), name);
}

void TestMainWindow::constructionWritesDefaultsAndShowsSettings()
{
    const QByteArray vision = fileBytes(markConfig() + "/VisionSeting.ini");
    // Reads the file itself rather than the window's settings object, to prove that the defaults
    // were written to disk.
    QSettings ini(markConfig() + "/VisionSeting.ini", QSettings::IniFormat);
    QCOMPARE(ini.value("VisionCorrection/ImageWidth").toInt(), 5000);
    // Zero is the scale at which a one-shot match refuses to run; see the "zero scale" row further
    // down.
    QCOMPARE(ini.value("VisionCorrection/RedMesure_Scale").toDouble(), 0.0);
    Q_UNUSED(vision);
    Ui_MainWindow *ui = w->form();
    QCOMPARE(ui->lineEdit_iouThreshold->text(), QString("20%"));
    QCOMPARE(ui->lineEdit_defectRatio->text(), QString("5%"));
    // The count accepts 0 and plain numbers but no leading zero, so 017 must not validate.
    for (const auto &[text, ok] : std::vector<std::pair<QString, bool>>{{"0", true}, {"17", true}, {"017", false}}) {
        QString t = text;
        int pos = 0;
        QCOMPARE(ui->lineEdit_Num->validator()->validate(t, pos) == QValidator::Acceptable, ok);
    }
    QCOMPARE(w->windowTitle(), QString("视觉定位"));
    // The labels are searched by their text, so their order in the status bar does not matter.
    // Position -1,-1 and grey value "-" are what the bar shows before the cursor has been over a
    // picture.
    const QStringList labels = [this] {
        QStringList l;
        for (QLabel *label : w->statusBar()->findChildren<QLabel *>())
            l << label->text();
        return l;
    }();
    QVERIFY(labels.contains("坐标：-1,-1"));
    QVERIFY(labels.contains("灰度值：-"));
    for (const char *name : {"ConfigSettings", "NinePointsCorrection", "VideoThread", "template_matching"})
        QVERIFY2(ServiceManage::Get(name), name);
    // The window is never shown here, so isVisible() would be false for every child.
    // isVisibleTo(w) tells whether the button would show if the window did.
    QVERIFY(!ui->EdgeMatchBtn->isVisibleTo(w));
    QVERIFY(ui->trainModel->isVisibleTo(w));
}

// Each row names a signal of the fake, the window's signal it must cause, the arguments sent and
// the arguments expected. They differ where the window converts: source 7 goes out as 1, range
// 12.9 as 12, and the mirror's test image gains a false.
void TestMainWindow::relaysReachTheApplication_data()
{
    QTest::addColumn<QByteArray>("emitted");
    QTest::addColumn<QByteArray>("relayed");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QVariantList>("expected");
    QTest::newRow("nine points carry source 1") << QByteArray("sendRNinePointSignal") << QByteArray("SendRNinePoints")
                                                << QVariantList{7, 80, 500} << QVariantList{1, 80, 500};
    QTest::newRow("rect range cut 12.9 -> 12") << QByteArray("sendRectSignal") << QByteArray("SendRect")
                                               << QVariantList{2, 12.9} << QVariantList{2, 12};
    QTest::newRow("complete") << QByteArray("sendComplateSignal") << QByteArray("SendCorrectSuccess") << QVariantList{}
                              << QVariantList{};
    QTest::newRow("finish writes camera params") << QByteArray("sendFinishSignal") << QByteArray("SendWriteCPSignal")
                                                 << QVariantList{} << QVariantList{};
    QTest::newRow("flip light") << QByteArray("sendFilpLightValue") << QByteArray("SendFlipLight") << QVariantList{3}
                                << QVariantList{3};
    QTest::newRow("light enable") << QByteArray("sendLightEnable") << QByteArray("SendEnableLight")
                                  << QVariantList{true} << QVariantList{true};
    QTest::newRow("light open") << QByteArray("sendLightOpen") << QByteArray("SendOpenLight") << QVariantList{false}
                                << QVariantList{false};
    QTest::newRow("focus") << QByteArray("sendFocus") << QByteArray("SendFocusSignal") << QVariantList{}
                           << QVariantList{};
    QTest::newRow("test rect") << QByteArray("sendTestRectAngle") << QByteArray("SendTestRect")
                               << QVariantList{100, true} << QVariantList{100, true};
    QTest::newRow("test grid") << QByteArray("TestGrid") << QByteArray("TestGrid") << QVariantList{110, 2}
                               << QVariantList{110, 2};
    QTest::newRow("finish visual correction") << QByteArray("sendFinishVisCor") << QByteArray("sendFinishVisCor")
                                              << QVariantList{true} << QVariantList{true};
    QTest::newRow("clear params") << QByteArray("sendClearParams") << QByteArray("sendClearParams") << QVariantList{}
                                  << QVariantList{};
    QTest::newRow("mirror test image") << QByteArray("sendMarkTestImg") << QByteArray("SendTestRect")
                                       << QVariantList{60} << QVariantList{60, false};
    QTest::newRow("mirror XY") << QByteArray("sendXY") << QByteArray("SendMirrorXY") << QVariantList{true}
                               << QVariantList{true};
    QTest::newRow("mirror Y") << QByteArray("sendY") << QByteArray("SendMirrorY") << QVariantList{false}
                              << QVariantList{false};
}

void TestMainWindow::relaysReachTheApplication()
{
    QFETCH(QByteArray, emitted);
    QFETCH(QByteArray, relayed);
    QFETCH(QVariantList, args);
    QFETCH(QVariantList, expected);
    FakeWizard wizard;
    // One object plays both dialogs. The count of 1 checked below thus also shows that no signal
    // is relayed by both attachments at once.
    w->attachCorrectionWizard(&wizard);
    w->attachMirrorParamWidget(&wizard);
    const QMetaObject *mo = w->metaObject();
    int index = -1;
    // Signals are looked up by name at run time, so one test body can serve every row. The type
    // filter matters on the window's side, where a slot may share the name of a signal.
    for (int i = 0; i < mo->methodCount(); ++i)
        if (mo->method(i).methodType() == QMetaMethod::Signal && mo->method(i).name() == relayed)
            index = i;
    QVERIFY(index >= 0);
    QSignalSpy spy(w, mo->method(index));
    const QMetaObject *wm = wizard.metaObject();
    QMetaMethod source;
    for (int i = 0; i < wm->methodCount(); ++i)
        if (wm->method(i).name() == emitted)
            source = wm->method(i);
    QVERIFY(source.isValid());
    // A QGenericArgument keeps only a pointer to its value. The three typed arrays hold the values
    // until invoke has run, and entries left unfilled stand for no argument.
    QGenericArgument a[3];
    int ints[3];
    double doubles[3];
    bool bools[3];
    for (int i = 0; i < args.size(); ++i) {
        const QByteArray type = source.parameterTypes().at(i);
        if (type == "int") {
            ints[i] = args[i].toInt();
            a[i] = Q_ARG(int, ints[i]);
        } else if (type == "double") {
            doubles[i] = args[i].toDouble();
            a[i] = Q_ARG(double, doubles[i]);
        } else {
            bools[i] = args[i].toBool();
            a[i] = Q_ARG(bool, bools[i]);
        }
    }
    // A direct call runs the connected slots before it returns, so the spy can be read without
    // waiting.
    QVERIFY(source.invoke(&wizard, Qt::DirectConnection, a[0], a[1], a[2]));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).size(), expected.size());
    // Compared as text, so the expected 12 matches whether the relayed value is an int or a
    // double.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(spy.at(0).at(i).toString(), expected.at(i).toString());
    // The fake lives on this function's stack, so the window lets go of it before it is destroyed.
    w->attachCorrectionWizard(nullptr);
    w->attachMirrorParamWidget(nullptr);
}

// The shortest way to a trained window: picture, method, region, then the train button. The region
// comes after the picture it is drawn on. Each call adds one training prompt to m_prompts.
void TestMainWindow::trainRegion(const QRectF &rect, int method)
{
    w->setSourceImage(m_scene);
    w->form()->comboBox_matchingMethod->setCurrentIndex(method);
    w->regionView()->addROI({0, rect});
    // Invoking the slot by name works for non-public slots and runs it at once, as a click would.
    // The name is plain text, so the compiler does not notice when the slot is renamed.
    QMetaObject::invokeMethod(w, "on_trainModel_clicked");
}

void TestMainWindow::trainingChoosesTemplateCall_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("grey");
    QTest::addColumn<int>("mask"); // 0 none (rectangle), 1 partial, 2 full
    QTest::addColumn<int>("call"); // 1 picture, 2 picture and mask; -1 edge
    QTest::addColumn<QString>("said");
    // Four cases, each with the grey switch on and off. A mask that keeps every pixel must train
    // like no mask at all, which is why the full mask expects call 1 and only the partial one
    // expects call 2.
    for (bool grey : {true, false}) {
        const QString g = grey ? "grey" : "channel";
        QTest::addRow("NCC %s no mask", qPrintable(g)) << 0 << grey << 0 << 1 << "训练模版成功";
        QTest::addRow("NCC %s partial mask", qPrintable(g)) << 0 << grey << 1 << 2 << "训练模版成功";
        QTest::addRow("NCC %s full mask", qPrintable(g)) << 0 << grey << 2 << 1 << "训练模版成功";
        QTest::addRow("edge %s", qPrintable(g)) << 1 << grey << 1 << -1 << "边缘模板训练成功";
    }
}

void TestMainWindow::trainingChoosesTemplateCall()
{
    QFETCH(int, method);
    QFETCH(bool, grey);
    QFETCH(int, mask);
    QFETCH(int, call);
    QFETCH(QString, said);
    const QRectF region(155, 125, 90, 70);
    w->setSourceImage(m_scene);
    w->form()->comboBox_matchingMethod->setCurrentIndex(method);
    w->regionView()->addROI({0, region});
    w->form()->checkBox->setChecked(grey);
    // The check box drives graySymbol() directly; without grey, the template is trained from the
    // binary channel picture, as lastTemplateBinary shows below.
    QCOMPARE(w->graySymbol(), grey);
    QVERIFY(w->mask().empty()); // a region change drops the old mask
    if (mask > 0) {
        // Rows come first in cv::Mat, so 70 × 90 is the size of the 90 wide and 70 high region. A
        // partial mask blanks one corner of 20 × 20.
        cv::Mat m(70, 90, CV_8UC1, cv::Scalar(255));
        if (mask == 1)
            m(cv::Rect(0, 0, 20, 20)).setTo(0);
        // The mask is set after the region, because adding a region drops whatever mask there was.
        w->setMask(m);
    }
    QSignalSpy pos(w, &MainWindow::SendModelPos);
    QSignalSpy read(w, &MainWindow::SendReadModelSignal);
    QMetaObject::invokeMethod(w, "on_trainModel_clicked");
    QCOMPARE(m_prompts, QStringList{said});
    QVERIFY(w->isTrained());
    // The edge method does not go through this template call, so its rows hold -1 and leave the
    // value unchecked.
    if (call > 0) {
        QCOMPARE(w->lastTemplateCall(), call);
        QCOMPARE(w->lastTemplateBinary(), !grey);
    }
    QCOMPARE(w->templateRoi().rect, region);
    QCOMPARE(pos.count(), 2);
    // No template file has been read, so training must not announce one.
    // templateFileCycleKeepsRegionAndParameters covers the case where it does.
    QCOMPARE(read.count(), 0);
    // A mask of another size is never used: a new region drops it and trains with the plain cut.
    if (method == 0) {
        w->regionView()->addROI({0, QRectF(150, 120, 100, 80)});
        QVERIFY(w->mask().empty());
        // The mask still has the size of the old region, 90 × 70, while the new region is 100 ×
        // 80. Training must go through without it, hence call 1 again.
        w->setMask(cv::Mat(70, 90, CV_8UC1, cv::Scalar(0)));
        QMetaObject::invokeMethod(w, "on_trainModel_clicked");
        QVERIFY(w->isTrained());
        QCOMPARE(w->lastTemplateCall(), 1);
    }
    // Back to grey and correlation for the tests that follow on the same window.
    w->form()->checkBox->setChecked(true);
    w->form()->comboBox_matchingMethod->setCurrentIndex(0);
}

void TestMainWindow::modelPositionFollowsScaleAndField_data()
{
    QTest::addColumn<int>("field");
    QTest::newRow("110") << 110;
    QTest::newRow("111: half is 55 too") << 111;
}

// A pixel position becomes a field position by dividing by the scale and subtracting half the
// field. Halving is done in whole numbers, so fields of 110 and 111 both subtract 55.
void TestMainWindow::modelPositionFollowsScaleAndField()
{
    QFETCH(int, field);
    RedMesure_Scale = 25;
    w->SetFieldMirrorSize(field);
    QCOMPARE(SceneSize, field);
    w->setSourceImage(m_scene);
    w->regionView()->addROI({0, QRectF(2700, 2725, 100, 50)});
    // The region's centre is (2750, 2750): 2750 / 25 = 110, and 110 - 55 = 55. It lies far outside
    // the 720 × 540 picture, so the position follows from the region alone, without training.
    const MatchResult far = w->GetModelPos();
    QCOMPARE(far.center_x, 55.0);
    QCOMPARE(far.center_y, 55.0);
    QCOMPARE(far.angle, 0.0);
    QSignalSpy pos(w, &MainWindow::SendModelPos);
    trainRegion(QRectF(150, 100, 100, 50));
    QCOMPARE(pos.count(), 2);
    const MatchResult r = pos.at(0).at(0).value<MatchResult>();
    // Centre (200, 125) gives 8 - 55 = -47 and 5 - 55 = -50, so positions left of or above the
    // middle are negative.
    QCOMPARE(r.center_x, 200.0 / 25 - 55);
    QCOMPARE(r.center_y, 125.0 / 25 - 55);
    // SceneSize is global; the one-shot tests work with a field of 110.
    SceneSize = 110;
}

// Saves a template, changes the count, reads the file back, trains and saves again, then compares
// the two files. Reading must restore the region and parameters but leave the window untrained
// until the train button is used.
void TestMainWindow::templateFileCycleKeepsRegionAndParameters()
{
    w->form()->lineEdit_Num->setText("7");
    w->form()->lineEdit_Score->setText("72");
    w->form()->lineEdit_iouThreshold->setText("12.5%");
    // setText does not emit editingFinished, and the typed percentage is taken over only on that
    // signal, so it is sent by hand.
    emit w->form()->lineEdit_iouThreshold->editingFinished();
    const QRectF region(155, 125, 90, 70);
    trainRegion(region);
    QVERIFY(w->isTrained());
    const QString first = TestEnvironment::root() + "/cycle1.lmt";
    const QString second = TestEnvironment::root() + "/cycle2.lmt";
    QSignalSpy saved(w, &MainWindow::SendSaveModelSignal);
    m_nextFile = TestEnvironment::root() + "/cycle1"; // the suffix is added
    QMetaObject::invokeMethod(w, "on_SaveModel_clicked");
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(0).toString(), first);
    QCOMPARE(m_messages.last().text, QString("模板保存成功（含训练时原图+ROI）"));

    // Reading touches no settings but the last-read key.
    const QByteArray visionBefore = fileBytes(markConfig() + "/VisionSeting.ini");
    // A value other than the saved 7, so that finding 7 after the read proves it came from the
    // file.
    w->form()->lineEdit_Num->setText("3");
    m_nextFile = first;
    QSignalSpy readSignal(w, &MainWindow::SendReadModelSignal);
    QMetaObject::invokeMethod(w, "on_ReadModelBtn_clicked");
    QCOMPARE(fileBytes(markConfig() + "/VisionSeting.ini"), visionBefore);
    QCOMPARE(QSettings(markConfig() + "/SystemSeting.ini", QSettings::IniFormat).value("TemplatePath/LastReadPath").toString(),
             first);
    QCOMPARE(w->matchNumber(), 7);
    QCOMPARE(w->form()->lineEdit_Num->text(), QString("7"));
    QCOMPARE(w->form()->lineEdit_Score->text(), QString("72"));
    // The field shows 12.5 % rounded to 13 %, while the exact value lives on behind it; the second
    // file checked below must hold 0.125, not 0.13.
    QCOMPARE(w->form()->lineEdit_iouThreshold->text(), QString("13%"));
    QVERIFY(!w->isTrained());
    QCOMPARE(w->templatePath(), first);
    QCOMPARE(w->regionView()->getROIDef().rect, region);

    // The first training after a read announces the path of the file that was read.
    QMetaObject::invokeMethod(w, "on_trainModel_clicked");
    QCOMPARE(readSignal.count(), 1);
    QCOMPARE(readSignal.at(0).at(0).toString(), first);
    m_nextFile = second;
    QMetaObject::invokeMethod(w, "on_SaveModel_clicked");
    TemplateFile::Content a, b;
    QCOMPARE(TemplateFile::read(first, a), TemplateFile::ReadStatus::Ok);
    QCOMPARE(TemplateFile::read(second, b), TemplateFile::ReadStatus::Ok);
    QCOMPARE(b.roi, region);
    QCOMPARE(b.roi, a.roi);
    QCOMPARE(b.matchNumber, a.matchNumber);
    QCOMPARE(*b.iouThreshold, 0.125);
    QCOMPARE(b.templateImage.size(), cv::Size(90, 70));
    // The file has put 7 and 72 into the fields; set the defaults again for later tests.
    w->form()->lineEdit_Num->setText("20");
    w->form()->lineEdit_Score->setText("85");
}

// A file without a parameters section is refused as a whole. One that has parameters but no
// picture is taken as far as it goes: its count is applied, training is lost, and the user is
// asked to frame the region again.
void TestMainWindow::templateFileRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("applied");
    QTest::newRow("no parameters section") << QByteArray("[ROI]\nType=0\n") << "错误" << "不是有效的模版文件：refused.lmt"
                                           << false;
    QTest::newRow("empty file") << QByteArray() << "错误" << "不是有效的模版文件：refused.lmt" << false;
    QTest::newRow("no source picture") << QByteArray("[Parameters]\nMatchNumber=9\n") << "提示"
                                       << "该模板未保存原图，无法精确还原ROI位置，请重新取图并框选ROI。" << true;
}

void TestMainWindow::templateFileRefusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, applied);
    // Starts from a trained window with a count of 20, so both outcomes can be told apart: a
    // refused file must leave training and count as they were.
    trainRegion(QRectF(155, 125, 90, 70));
    const QString path = TestEnvironment::root() + "/refused.lmt";
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    // Closing flushes the bytes to disk before the window opens the same file.
    f.close();
    m_messages.clear();
    m_nextFile = path;
    QMetaObject::invokeMethod(w, "on_ReadModelBtn_clicked");
    QCOMPARE(m_messages.size(), 1); // the warning replaces the success box
    QCOMPARE(m_messages.first().title, title);
    QCOMPARE(m_messages.first().text, text);
    QCOMPARE(w->matchNumber(), applied ? 9 : 20);
    QCOMPARE(w->isTrained(), !applied);
    // Whatever the file held, the region of the last training stays as it was.
    QCOMPARE(w->templateRoi().rect, QRectF(155, 125, 90, 70));
    w->form()->lineEdit_Num->setText("20");
}

void TestMainWindow::saveCutsRegionPastTheEdge()
{
    w->setSourceImage(m_scene);
    // The region starts 10 px left of the picture and is 100 wide, so it covers columns -10 to 89,
    // of which 90 exist.
    w->regionView()->addROI({0, QRectF(-10, 20, 100, 60)});
    QMetaObject::invokeMethod(w, "on_trainModel_clicked");
    QVERIFY(w->isTrained());
    const QString path = TestEnvironment::root() + "/edge.lmt";
    QVERIFY(w->saveTemplateFile(path));
    TemplateFile::Content c;
    QCOMPARE(TemplateFile::read(path, c), TemplateFile::ReadStatus::Ok);
    // The file keeps the region as drawn, with its negative x, although the template picture is
    // cut to the image.
    QCOMPARE(c.roi, QRectF(-10, 20, 100, 60));
    QCOMPARE(c.templateImage.cols, 90); // columns 0 to 89
    // The largest single pixel difference is 0, so the template survives saving and reading
    // without loss.
    QCOMPARE(cv::norm(c.templateImage, m_scene(cv::Rect(0, 20, 90, 60)), cv::NORM_INF), 0.0);
}

// Input is read as a percentage, with or without the sign, kept as a fraction and shown rounded:
// 12.5 becomes 0.125 and 13%. Values above 100 end at 1.0, and an emptied field goes back to the
// last valid value.
void TestMainWindow::percentEditsClampAndRestore_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("shown");
    QTest::newRow("12.5%") << "12.5%" << 0.125 << "13%";
    QTest::newRow("250 clamps to 100") << "250" << 1.0 << "100%";
    QTest::newRow("cleared restores") << "" << 0.2 << "20%";
}

void TestMainWindow::percentEditsClampAndRestore()
{
    QFETCH(QString, typed);
    QFETCH(double, fraction);
    QFETCH(QString, shown);
    QLineEdit *e = w->form()->lineEdit_iouThreshold;
    // A known value of 20 goes in first, so the "cleared" row has a definite value to return to,
    // whatever earlier tests left there.
    e->setText("20");
    emit e->editingFinished();
    e->setText(typed);
    emit e->editingFinished();
    QCOMPARE(w->iouThreshold(), fraction);
    QCOMPARE(e->text(), shown);
    // The overlap threshold affects later match runs on this window, so it returns to 20 %.
    e->setText("20");
    emit e->editingFinished();
}

void TestMainWindow::testRunDrawsAndListsHits_data()
{
    QTest::addColumn<int>("state"); // 0 trained, 1 untrained, 2 no picture
    QTest::addColumn<QStringList>("said");
    QTest::newRow("trained") << 0 << QStringList{};
    QTest::newRow("not trained") << 1 << QStringList{"还未训练模版"};
    QTest::newRow("no picture") << 2 << QStringList{"还未添加源图像"};
}

// Trains on the upright part and runs the match from the button. In the two refused states there
// must be one prompt and an untouched log; otherwise the log holds one line for each part.
void TestMainWindow::testRunDrawsAndListsHits()
{
    QFETCH(int, state);
    QFETCH(QStringList, said);
    trainRegion(QRectF(m_parts[0].center.x - 45, m_parts[0].center.y - 35, 90, 70));
    if (state == 1) {
        // Saving and reading back is the way to an untrained window that still has picture and
        // region.
        QVERIFY(w->saveTemplateFile(TestEnvironment::root() + "/run.lmt"));
        QVERIFY(w->readTemplateFile(TestEnvironment::root() + "/run.lmt"));
    } else if (state == 2) {
        w->setSourceImage(cv::Mat());
    }
    w->form()->LogTextEdit->clear();
    // Training has just reported success; only what the run itself says is to be compared.
    m_prompts.clear();
    QMetaObject::invokeMethod(w, "on_Execute_clicked");
    QCOMPARE(m_prompts, said);
    const QStringList lines = w->form()->LogTextEdit->toPlainText().split('\n');
    if (state != 0) {
        // Splitting an empty text gives one empty string, so this means that nothing was logged.
        QCOMPARE(lines, QStringList{""});
        if (state == 1) // the regions stay hidden until a later run shows them
            QVERIFY(!w->regionView()->regionItems().first()->isVisible());
        return;
    }
    // Each hit ends with a line break, so the split yields one empty string more than there are
    // hits: 4 for the three parts.
    QCOMPARE(lines.size(), int(m_parts.size()) + 1);
    QVERIFY(lines.first().startsWith("位置0: ("));
    QVERIFY(lines.last().isEmpty());
    // The view now shows the drawing: green outlines on the grey scene.
    const cv::Mat shown = w->regionView()->getSourceImage();
    QCOMPARE(shown.size(), m_scene.size());
    cv::Mat green;
    // In a picture made from grey, the three channels of a pixel are equal, so green of at least
    // 200 beside blue and red of at most 60 can only come from drawn outlines.
    cv::inRange(shown, cv::Scalar(0, 200, 0), cv::Scalar(60, 255, 60), green);
    QVERIFY(cv::countNonZero(green) > 200);
}

void TestMainWindow::edgeTestRunKeepsCleanCopiesAtTheDefaultDefectShare_data()
{
    QTest::addColumn<QSize>("templSize");
    QTest::newRow("90x70") << QSize(90, 70);
    QTest::newRow("120x90") << QSize(120, 90);
}

// With the edge method and the default 5 % defect share, clean copies were dropped as defective.
void TestMainWindow::edgeTestRunKeepsCleanCopiesAtTheDefaultDefectShare()
{
    QFETCH(QSize, templSize);
    QCOMPARE(w->form()->lineEdit_defectRatio->text(), QString("5%"));
    w->form()->lineEdit_Num->setText("20");
    w->form()->lineEdit_Score->setText("85");
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(templSize.width(), templSize.height()), 23);
    // A 3 x 2 grid: four clean copies (the first, upright, is the one trained), a copy without its
    // bright block and one with a blank third.
    const int cell = int(std::hypot(templSize.width(), templSize.height())) + 24;
    // A cell is the template's diagonal plus 24 px, so copies at any angle stay clear of each
    // other: for 90 × 70 the diagonal is 114 and the cell 138. The last two angles belong to the
    // damaged copies.
    const double angles[6] = {0.0, 37.5, -120.0, 171.0, -25.0, 64.0};
    std::vector<cv::Mat> parts(4, templ);
    parts.push_back(matchscene::damagedCopy(templ, 0));
    parts.push_back(matchscene::damagedCopy(templ, 1));
    std::vector<matchscene::Placement> placements;
    // Column i % 3 and row i / 3, at cell centres. Copy 4, for example, sits at (1.5 × 138, 1.5 ×
    // 138) = (207, 207) in the smaller case.
    for (int i = 0; i < 6; ++i)
        placements.push_back({{cell * (i % 3 + 0.5), cell * (i / 3 + 0.5)}, angles[i]});
    cv::Mat scene;
    cv::cvtColor(matchscene::scene(cv::Size(cell * 3, cell * 2), parts, placements, 2.0), scene, cv::COLOR_GRAY2BGR);

    w->setSourceImage(scene);
    w->form()->comboBox_matchingMethod->setCurrentIndex(1);
    const cv::Point2d first = placements.front().center;
    // The first copy is upright, so this rectangle around its centre holds exactly the template.
    w->regionView()->addROI({0, QRectF(first.x - templSize.width() / 2.0, first.y - templSize.height() / 2.0,
                                        templSize.width(), templSize.height())});
    m_prompts.clear();
    QMetaObject::invokeMethod(w, "on_trainModel_clicked");
    QCOMPARE(m_prompts, QStringList {"边缘模板训练成功"});
    w->form()->LogTextEdit->clear();
    QMetaObject::invokeMethod(w, "on_Execute_clicked");
    // The method is reset before the checks, because a failing check leaves the function and the
    // later tests would then run with the edge method.
    w->form()->comboBox_matchingMethod->setCurrentIndex(0);

    // The poses are read from the log text, so a change to the wording or number format of the log
    // lines has to be followed here.
    static const QRegularExpression hitLine(QStringLiteral("^位置\\d+: \\((-?[\\d.]+), (-?[\\d.]+)\\), 角度: (-?[\\d.]+)°"));
    std::vector<std::array<double, 3>> hits;
    const QStringList lines = w->form()->LogTextEdit->toPlainText().split('\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = hitLine.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        hits.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    // Four hits, and each clean copy found within 1 px and 1 degree: with cells this far apart no
    // hit can serve two copies, so neither damaged copy was returned.
    QCOMPARE(hits.size(), size_t(4));
    for (int i = 0; i < 4; ++i) {
        const matchscene::Placement &p = placements[size_t(i)];
        const bool found = std::any_of(hits.begin(), hits.end(), [&](const std::array<double, 3> &h) {
            return std::hypot(h[0] - p.center.x, h[1] - p.center.y) < 1.0 && matchscene::angleDistance(h[2], p.angle) < 1.0;
        });
        QVERIFY2(found, qPrintable(QString("clean copy at %1 degrees").arg(p.angle)));
    }
}

void TestMainWindow::testRunAtTheDefaultsFindsEveryCleanCopy_data()
{
    // Method 0 is correlation and 1 is edges, the indexes of the combo box. Enum values travel as
    // int and are cast back in the test. The seed fixes the generated scene, so changing it gives
    // another scene, not another run of the same one.
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("templSize");
    // The rows ask for at most 16 clean copies. With the upright copy the template is cut from,
    // that makes 17, still within the count of 20 that the run allows.
    QTest::addColumn<int>("clean");
    QTest::addColumn<int>("seed");
    QTest::addColumn<bool>("checkDamaged");
    QTest::addColumn<int>("print");
    const int label = int(matchtruth::Kind::Label), machined = int(matchtruth::Kind::Machined);
    const int faint = int(matchtruth::Kind::LowContrast);
    using P = matchtruth::Print;
    const int even = int(P::Even);
    // The edge search lost turned copies on its coarse grid, and all but a few copies of small
    // templates; the correlation placed small templates only to its top level's grids.
    QTest::newRow("edge, label 160x100") << 1 << label << QSize(160, 100) << 10 << 104 << true << even;
    QTest::newRow("edge, label 300x200") << 1 << label << QSize(300, 200) << 8 << 105 << false << even;
    QTest::newRow("edge, label 33x17") << 1 << label << QSize(33, 17) << 12 << 102 << true << even;
    QTest::newRow("edge, label 24x16") << 1 << label << QSize(24, 16) << 12 << 101 << true << even;
    QTest::newRow("correlation, label 160x100") << 0 << label << QSize(160, 100) << 10 << 104 << false << even;
    QTest::newRow("correlation, machined 64x64") << 0 << machined << QSize(64, 64) << 12 << 107 << false << even;
    QTest::newRow("correlation, label 33x17") << 0 << label << QSize(33, 17) << 12 << 102 << true << even;
    // Small templates' angles were known only to a fraction of their coarse angle steps.
    QTest::newRow("correlation, label 24x16") << 0 << label << QSize(24, 16) << 12 << 101 << true << even;
    QTest::newRow("edge, machined 64x64") << 1 << machined << QSize(64, 64) << 12 << 107 << false << even;
    // A faint print kept too little of its structure on the top level the area alone chose.
    QTest::newRow("correlation, low-contrast 120x80") << 0 << faint << QSize(120, 80) << 12 << 109 << false << even;
    QTest::newRow("correlation, low-contrast 240x160") << 0 << faint << QSize(240, 160) << 8 << 110 << false << even;
    // One reduction further down the border blending still pulled faint copies under the threshold.
    QTest::newRow("correlation, low-contrast 120x80, seed 205") << 0 << faint << QSize(120, 80) << 12 << 205 << true << even;
    QTest::newRow("correlation, low-contrast 240x160, seed 205") << 0 << faint << QSize(240, 160) << 8 << 205 << false << even;
    // A group printed otherwise than the template: the defect check took a fainter print for a
    // damaged one, or a small part's outline a fraction of a pixel off for a defect; the edge search
    // lost one of a close-up pair of small parts (its coarsest level a few pixels across) or placed
    // it degrees off.
    QTest::newRow("edge, label 100x60, lighter column") << 1 << label << QSize(100, 60) << 16 << 113 << true
                                                      << int(P::LighterColumn);
    QTest::newRow("correlation, label 160x100, lighter column") << 0 << label << QSize(160, 100) << 12 << 112
                                                              << false << int(P::LighterColumn);
    QTest::newRow("edge, machined 200x150, flatter column") << 1 << machined << QSize(200, 150) << 12 << 115 << false
                                                          << int(P::FlatterColumn);
    QTest::newRow("edge, label 90x60, two inks") << 1 << label << QSize(90, 60) << 12 << 116 << true << int(P::TwoInks);
    QTest::newRow("edge, label 100x70, fewer edges") << 1 << label << QSize(100, 70) << 12 << 118 << true
                                                   << int(P::FewerEdges);
    // Copies out of focus fell under the minimum on the full size's fine edges.
    QTest::newRow("edge, low-contrast 160x100, fewer edges") << 1 << faint << QSize(160, 100) << 12 << 119 << false
                                                           << int(P::FewerEdges);
    // A column out of focus (blurs of sigma 1.5 to 3 px) lost all its copies: their fine edges are
    // gone on every level.
    QTest::newRow("edge, label 160x100, blurred column") << 1 << label << QSize(160, 100) << 16 << 127 << true
                                                       << int(P::BlurredColumn);
    QTest::newRow("edge, label 100x60, blurred column") << 1 << label << QSize(100, 60) << 16 << 126 << true
                                                      << int(P::BlurredColumn);
    QTest::newRow("edge, machined 120x120, blurred column") << 1 << machined << QSize(120, 120) << 16 << 128 << false
                                                          << int(P::BlurredColumn);
    // Every other copy a little soft and flat, turned at random: a medium score, a little short of
    // the minimum on the full size's fine edges.
    QTest::newRow("edge, label 60x40, medium score") << 1 << label << QSize(60, 40) << 16 << 135 << true
                                                   << int(P::MediumScore);
    QTest::newRow("edge, label 160x100, medium score pair") << 1 << label << QSize(160, 100) << 2 << 134 << true
                                                          << int(P::MediumScore);
    QTest::newRow("edge, low-contrast 40x26 pair") << 1 << faint << QSize(40, 26) << 2 << 136 << true << int(P::Alone);
    QTest::newRow("edge, machined 24x24 pair") << 1 << machined << QSize(24, 24) << 2 << 125 << true << int(P::Alone);
}

// A ground-truth scene beside an upright copy that the template is cut from; the window's defaults
// (count 20, score 85, defect share 5 %) must return every clean copy at its pose and no damaged one.
void TestMainWindow::testRunAtTheDefaultsFindsEveryCleanCopy()
{
    QFETCH(int, method);
    QFETCH(int, kind);
    QFETCH(QSize, templSize);
    QFETCH(int, clean);
    QFETCH(int, seed);
    QFETCH(bool, checkDamaged);
    QFETCH(int, print);
    const cv::Size size(templSize.width(), templSize.height());
    const matchtruth::Scene truth =
        matchtruth::makeScene(matchtruth::Kind(kind), size, clean, unsigned(seed), 4.0, matchtruth::Print(print));
    // Width of the strip added on the left for the upright copy, with 20 px of margin on both
    // sides. For 160 × 100 the strip is 200 wide, the copy is centred at (100, 70) and the
    // generated frame begins at x 200.
    const int strip = size.width + 40;
    cv::Mat grey(truth.frame.rows, truth.frame.cols + strip, CV_8UC1, cv::Scalar(100));
    truth.frame.copyTo(grey(cv::Rect(strip, 0, truth.frame.cols, truth.frame.rows)));
    const cv::Rect cut(20, 20, size.width, size.height);
    truth.trainingTemplate.copyTo(grey(cut));
    cv::Mat scene;
    cv::cvtColor(grey, scene, cv::COLOR_GRAY2BGR);

    QCOMPARE(w->form()->lineEdit_defectRatio->text(), QString("5%"));
    w->form()->lineEdit_Num->setText("20");
    w->form()->lineEdit_Score->setText("85");
    w->setSourceImage(scene);
    w->form()->comboBox_matchingMethod->setCurrentIndex(method);
    w->regionView()->addROI({0, QRectF(cut.x, cut.y, cut.width, cut.height)});
    m_prompts.clear();
    QMetaObject::invokeMethod(w, "on_trainModel_clicked");
    // The wording depends on the method, so only the number of prompts is checked; whether the
    // training worked shows in the hits.
    QCOMPARE(m_prompts.size(), 1);
    w->form()->LogTextEdit->clear();
    QMetaObject::invokeMethod(w, "on_Execute_clicked");
    w->form()->comboBox_matchingMethod->setCurrentIndex(0);

    static const QRegularExpression hitLine(QStringLiteral("^位置\\d+: \\((-?[\\d.]+), (-?[\\d.]+)\\), 角度: (-?[\\d.]+)°"));
    std::vector<template_matching::MatchResult> hits;
    for (const QString &line : w->form()->LogTextEdit->toPlainText().split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = hitLine.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        template_matching::MatchResult r;
        // Taking off the strip brings x into the coordinates of the generated frame, in which the
        // truth is given. The upright copy thereby gets a negative x.
        r.center = cv::Point2d(m.captured(1).toDouble() - strip, m.captured(2).toDouble());
        r.angle = m.captured(3).toDouble();
        hits.push_back(r);
    }
    // The copy the template was cut from.
    const auto source = std::find_if(hits.begin(), hits.end(), [&](const template_matching::MatchResult &h) {
        // Adds the strip again to compare with the cut's centre in the full picture.
        return std::hypot(h.center.x + strip - (cut.x + size.width / 2.0), h.center.y - (cut.y + size.height / 2.0)) < 3.0;
    });
    // The hit must exist before it is erased, since erasing the end iterator is undefined.
    QVERIFY2(source != hits.end(), qPrintable(w->form()->LogTextEdit->toPlainText()));
    // The upright copy is not part of the generated truth and would otherwise be tallied as a
    // false hit.
    hits.erase(source);
    const matchtruth::Tally t = matchtruth::tally(truth, size, hits);
    QString missed;
    for (int i : t.missed)
        missed += QString(" %1 deg").arg(truth.copies[size_t(i)].pose.angle, 0, 'f', 1);
    // On failure the message lists the angles of the missed copies, because whether a copy is
    // found can depend on how it is turned.
    QVERIFY2(t.cleanFound == t.cleanExpected, qPrintable(QString("%1 of %2 found, missed%3").arg(t.cleanFound).arg(t.cleanExpected).arg(missed)));
    QVERIFY2(t.worstCentre <= 1.0, qPrintable(QString::number(t.worstCentre)));
    // A copy out of focus is placed less exactly: its edges are broad.
    const double angleBound = matchtruth::Print(print) == matchtruth::Print::BlurredColumn ? 1.0 : 0.5;
    QVERIFY2(t.worstAngle <= angleBound, qPrintable(QString::number(t.worstAngle)));
    QCOMPARE(t.falseHits, 0);
    // The defect measures see ink added, not ink missing: a copy without its text may pass (checked
    // where the row says so), a blotted or scratched one never.
    for (int i : t.returned)
        QVERIFY2(truth.copies[size_t(i)].damage == matchtruth::Damage::MissingText,
                 matchtruth::damageName(truth.copies[size_t(i)].damage));
    if (checkDamaged)
        QCOMPARE(t.damagedReturned, 0);
}

// Covers the life of a mask: it cannot be corrected before there is one, is generated when the box
// is ticked, outlasts the unticking and goes with the region.
void TestMainWindow::maskControlsKeepAndRefuse()
{
    w->setSourceImage(m_scene);
    w->regionView()->addROI({0, QRectF(155, 125, 90, 70)});
    m_prompts.clear();
    QMetaObject::invokeMethod(w, "on_ManualCorMaskBtn_clicked");
    QCOMPARE(m_prompts, QStringList{"请先点击自动生成掩码"});
    w->form()->checkBox_AutomaticMasking->setChecked(true);
    QCOMPARE(w->mask().size(), cv::Size(90, 70));
    const int set = cv::countNonZero(w->mask());
    // Some but not all pixels are kept. That makes it a partial mask, so the training below must
    // use the call with a mask.
    QVERIFY(set > 0 && set < 90 * 70);
    // Switched off, the mask stays for training; a new region drops it.
    w->form()->checkBox_AutomaticMasking->setChecked(false);
    QCOMPARE(w->mask().size(), cv::Size(90, 70));
    QMetaObject::invokeMethod(w, "on_trainModel_clicked");
    QCOMPARE(w->lastTemplateCall(), 2);
    // The new region is as large as the old one and only moved by 5 px, so the mask is dropped for
    // the change itself, not for a size that no longer fits.
    w->regionView()->addROI({0, QRectF(150, 120, 90, 70)});
    QVERIFY(w->mask().empty());
}

void TestMainWindow::sourceAndTemplateGoToTheDesktopFolder()
{
    w->setSourceImage(m_scene);
    w->regionView()->addROI({0, QRectF(10, 20, 30, 40)});
    m_prompts.clear();
    QMetaObject::invokeMethod(w, "on_saveSourceAndMode_clicked");
    // The path is worked out as the window is expected to do it; the prompt must name the same
    // folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/img";
    QVERIFY(folder.startsWith(TestEnvironment::root()) || folder.startsWith(QDir::homePath()));
    QCOMPARE(m_prompts, QStringList{QString("保存成功！\n文件已保存到：%1").arg(folder)});
    QCOMPARE(QImage(folder + "/source_image.png").size(), QSize(m_scene.cols, m_scene.rows));
    // The template picture is the region alone, 30 wide and 40 high, while the source is saved
    // whole.
    QCOMPARE(QImage(folder + "/template_image.png").size(), QSize(30, 40));
}

// These slots work on fixed file names in the desktop folder instead of the window's picture. The
// files are supplied one at a time, which shows that the source is looked for first and the
// template second, each with its own prompt.
void TestMainWindow::fileTestsUseTheDesktopPictures()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/img";
    // Starts from an empty folder, as the test before this one saves pictures into the same place.
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    m_prompts.clear();
    QMetaObject::invokeMethod(w, "on_EdgeMatchBtn_clicked");
    QCOMPARE(m_prompts, QStringList{"源图像不存在：" + folder + "/source_image2.png"});
    QVERIFY(cv::imwrite((folder + "/source_image2.png").toStdString(), m_scene));
    m_prompts.clear();
    QMetaObject::invokeMethod(w, "on_EdgeMatchBtn_clicked");
    QCOMPARE(m_prompts, QStringList{"模板图像不存在：" + folder + "/template_image2.png"});

    const cv::Mat templ = m_scene(cv::Rect(int(m_parts[0].center.x) - 45, int(m_parts[0].center.y) - 35, 90, 70));
    QVERIFY(cv::imwrite((folder + "/template_image2.png").toStdString(), templ));
    w->form()->LogTextEdit->clear();
    QMetaObject::invokeMethod(w, "on_EdgeMatchBtn_clicked");
    const QStringList lines = w->form()->LogTextEdit->toPlainText().split('\n');
    QCOMPARE(lines.first(), QString("NCC模版匹配结果:"));
    // One heading, one line for each part and the empty string after the last line break: 5 in
    // all.
    QCOMPARE(lines.size(), int(m_parts.size()) + 2);
    QVERIFY(w->isTrained());

    // The feature view reads template_image.png, not the file with the 2 that the match has used.
    QVERIFY(cv::imwrite((folder + "/template_image.png").toStdString(), templ));
    QMetaObject::invokeMethod(w, "on_ViewBestEdgePointsBtn_clicked");
    QVERIFY(!QImage(folder + "/visualized_features.png").isNull());
}

void TestMainWindow::channelDialogResultReachesTraining_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("确定") << true;
    QTest::newRow("取消") << false;
}

// Opens the channel dialog, picks a channel and a threshold of 77, then confirms or cancels.
// Confirming hands both values over and switches grey off; cancelling keeps the previous ones. The
// old training is dropped either way.
void TestMainWindow::channelDialogResultReachesTraining()
{
    QFETCH(bool, confirm);
    trainRegion(QRectF(155, 125, 90, 70));
    QVERIFY(w->isTrained());
    // Takes the place of a camera frame, which the dialog works on and the view returns to.
    w->setCurrentImage(m_scene);
    const int channelBefore = w->channel(), thresholdBefore = w->thresholdValue();
    QMetaObject::invokeMethod(w, "on_AdvancedBtn_clicked");
    auto *dialog = w->findChild<AdvancedWidget *>();
    QVERIFY(dialog);
    dialog->form()->HueRBtn->click();
    dialog->form()->lineEdit_gray->setText("77");
    (confirm ? dialog->form()->OKBtn : dialog->form()->CancleBtn)->click();
    // The deletion happens in the event loop, so it has to be awaited, not checked at once.
    QTRY_VERIFY(!w->findChild<AdvancedWidget *>()); // deletes itself on close
    QVERIFY(!w->isTrained());
    QCOMPARE(w->graySymbol(), !confirm);
    QCOMPARE(w->form()->checkBox->isChecked(), !confirm);
    QCOMPARE(w->channel(), confirm ? 3 : channelBefore);
    QCOMPARE(w->thresholdValue(), confirm ? 77 : thresholdBefore);
    // The view shows the live frame again, not the binary preview.
    QCOMPARE(w->regionView()->getSourceImage().type(), CV_8UC3);
    if (confirm) {
        QMetaObject::invokeMethod(w, "on_trainModel_clicked");
        QVERIFY(w->isTrained());
        QVERIFY(w->lastTemplateBinary());
        w->form()->checkBox->setChecked(true);
        // The channel stays chosen; restore the defaults for the later tests.
        QMetaObject::invokeMethod(w, "on_trainModel_clicked");
    }
    // Removes the frame set above, so that later tests do not mistake it for one from the camera.
    w->ResetCamera();
}

void TestMainWindow::oneShotRefusalsEndOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("no frame") << 0 << QStringList{};
    QTest::newRow("no template") << 1 << QStringList{"还未训练模版"};
    QTest::newRow("zero scale") << 2 << QStringList{"相机未标定，请先完成相机标定"};
    QTest::newRow("empty corrected frame") << 3 << QStringList{"未获取到匹配图像"};
}

// Each way a one-shot match can end early must report windowHidden exactly once and send no
// result, since the caller waits for one end signal. Each row breaks a single condition and keeps
// the others met, so the prompt can be traced to it.
void TestMainWindow::oneShotRefusalsEndOnce()
{
    QFETCH(int, kind);
    QFETCH(QStringList, said);
    trainRegion(QRectF(155, 125, 90, 70));
    // Any non-zero scale passes as calibrated; 25 px to a field unit is the value the pose tests
    // use as well.
    RedMesure_Scale = kind == 2 ? 0.0 : 25.0;
    if (kind == 1) {
        // Reading a template file leaves the window untrained.
        QVERIFY(w->saveTemplateFile(TestEnvironment::root() + "/untrained.lmt"));
        QVERIFY(w->readTemplateFile(TestEnvironment::root() + "/untrained.lmt"));
        QVERIFY(!w->isTrained());
    }
    // A matrix with three dimensions is not empty, so it gets past the check for a missing frame,
    // but it has no rows and columns to correct as a picture. This reaches the refusal that comes
    // after frame correction.
    const int sizes[3] = {2, 2, 2};
    if (kind == 0)
        w->ResetCamera();
    else if (kind == 3)
        w->setCurrentImage(cv::Mat(3, sizes, CV_8UC1, cv::Scalar(1)));
    else
        w->setCurrentImage(m_scene);
    m_prompts.clear();
    QSignalSpy hidden(w, &MainWindow::windowHidden);
    QSignalSpy results(w, &MainWindow::SendMatchResult);
    w->BulkPadding();
    // Runs the event loop for a moment, so that a second end signal or a late result would still
    // be counted.
    QTest::qWait(50);
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(results.count(), 0);
    QCOMPARE(m_prompts, said);
    w->ResetCamera();
}

// Goes through the states of opening: no camera listed, capture started but no frame yet, and
// running. A further call must never start a second capture; it only says that the camera is being
// opened or reports it as connected.
void TestMainWindow::cameraOpensOnceAndReportsItsState()
{
    auto *thread = static_cast<VideoThread *>(ServiceManage::Get("VideoThread"));
    // The one-shot calls above asked the panel for a frame, which tried the (absent) camera.
    QTRY_VERIFY_WITH_TIMEOUT(!thread->isRunning(), 15000);
    w->OpenCamera();
    QCOMPARE(m_prompts, QStringList{"未识别到相机设备"});
    QVERIFY(!thread->isRunning());

    // The first field is the id that setTargetUniqueId selects in the next line; the path leads to
    // the shared scene.
    declareCameras("scene|Scene|" + (TestEnvironment::root() + "/scene.png").toUtf8() + "|30");
    thread->setTargetUniqueId("scene");
    m_prompts.clear();
    QSignalSpy status(w, &MainWindow::SendCameraConnectedStatus);
    w->OpenCamera();
    QVERIFY(thread->isRunning());
    // Called before the event loop has run again, so the first frame cannot have reached the
    // window yet and the call falls into the opening state.
    w->OpenCamera();
    QCOMPARE(m_prompts, QStringList{"正在打开相机，请稍等"});
    QTRY_VERIFY_WITH_TIMEOUT(!w->currentImage().empty(), 10000);
    // Forget the reports of the start, so that the count covers only the third call. The camera is
    // left running for the tests that follow.
    status.clear();
    w->OpenCamera();
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), true);
    QCOMPARE(w->currentImage().size(), m_scene.size());
}

void TestMainWindow::oneShotFindsPartsAtKnownPoses()
{
    // The camera is still open from the previous test; this waits until a frame is there.
    QTRY_VERIFY_WITH_TIMEOUT(!w->currentImage().empty(), 10000);
    RedMesure_Scale = 25.0;
    SceneSize = 110;
    // Takes the live frame over as source picture, so template and match come from the same camera
    // image.
    QMetaObject::invokeMethod(w, "on_getImageBtn_clicked");
    QCOMPARE(w->sourceImage().size(), m_scene.size());
    w->regionView()->addROI({0, QRectF(m_parts[0].center.x - 45, m_parts[0].center.y - 35, 90, 70)});
    QMetaObject::invokeMethod(w, "on_trainModel_clicked");
    QVERIFY(w->isTrained());

    QSignalSpy hidden(w, &MainWindow::windowHidden);
    QSignalSpy results(w, &MainWindow::SendMatchResult);
    QSignalSpy image(w, &MainWindow::SendResultImg);
    w->form()->LogTextEdit->clear();
    w->BulkPadding();
    // The result picture arrives after the match has run in the thread pool. Once it is there, the
    // end signal and the poses must already have come, once each.
    QTRY_COMPARE_WITH_TIMEOUT(image.count(), 1, 20000);
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(results.count(), 1);
    const auto found = results.at(0).at(0).value<std::vector<MatchResult>>();
    QCOMPARE(found.size(), m_parts.size());
    for (const matchscene::Placement &p : m_parts) {
        // Expected positions use the same conversion as the model position. The first part at
        // (200, 160) gives 8 - 55 = -47 and 6.4 - 55 = -48.6; the tolerance of 0.1 units is 2.5 px
        // at this scale.
        const double x = p.center.x / 25.0 - 55, y = p.center.y / 25.0 - 55;
        bool matched = false;
        for (const MatchResult &r : found)
            if (std::hypot(r.center_x - x, r.center_y - y) < 0.1 && matchscene::angleDistance(r.angle, p.angle) < 1.0)
                matched = true;
        QVERIFY2(matched, qPrintable(QString("part at %1,%2 angle %3").arg(x).arg(y).arg(p.angle)));
    }
    QVERIFY(!image.at(0).at(0).value<QImage>().isNull());
    QVERIFY(w->form()->LogTextEdit->toPlainText().startsWith("位置0: ("));
}

void TestMainWindow::overlappingOneShotIsRefused()
{
    // Training and camera come from the test before this one.
    QVERIFY(w->isTrained());
    QTRY_VERIFY_WITH_TIMEOUT(!w->currentImage().empty(), 10000);
    QSignalSpy hidden(w, &MainWindow::windowHidden);
    QSignalSpy results(w, &MainWindow::SendMatchResult);
    QSignalSpy image(w, &MainWindow::SendResultImg);
    // The second call arrives while the first waits for its corrected frame.
    QTimer::singleShot(0, w, [this] { w->BulkPadding(); });
    // The zero timer set just before fires in the event loop that runs while this call waits, so
    // the second request lands inside the first.
    w->BulkPadding();
    QTRY_COMPARE_WITH_TIMEOUT(image.count(), 1, 20000);
    // Extra time for signals of the refused call: the counts must still be 1, so it sends neither
    // a result nor an end signal of its own.
    QTest::qWait(100);
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(results.count(), 1);
    QCOMPARE(image.count(), 1);
}

void TestMainWindow::resultPicturesKeepTheirColours_data()
{
    QTest::addColumn<cv::Mat>("mat");
    QTest::addColumn<QRgb>("pixel"); // 0: a null picture
    // OpenCV keeps pixels as B, G, R, so the blue row starts with 255 and the four-channel row 10,
    // 20, 30 must come out as red 30, green 20, blue 10.
    QTest::newRow("grey") << cv::Mat(3, 4, CV_8UC1, cv::Scalar(77)) << qRgb(77, 77, 77);
    QTest::newRow("B, G, R blue") << cv::Mat(3, 4, CV_8UC3, cv::Scalar(255, 0, 0)) << qRgb(0, 0, 255);
    QTest::newRow("B, G, R, A") << cv::Mat(3, 4, CV_8UC4, cv::Scalar(10, 20, 30, 255)) << qRgba(30, 20, 10, 255);
    // 16-bit values are scaled down to 8 bits: 65535 becomes 255.
    QTest::newRow("16-bit four channels") << cv::Mat(3, 4, CV_16UC4, cv::Scalar(65535, 0, 0, 65535))
                                          << qRgba(0, 0, 255, 255);
    QTest::newRow("float refused") << cv::Mat(3, 4, CV_32FC1, cv::Scalar(1)) << QRgb(0);
}

void TestMainWindow::resultPicturesKeepTheirColours()
{
    QFETCH(cv::Mat, mat);
    QFETCH(QRgb, pixel);
    QSignalSpy image(w, &MainWindow::SendResultImg);
    w->onReceiveThreadResult(mat);
    QCOMPARE(image.count(), 1);
    const QImage shown = image.at(0).at(0).value<QImage>();
    // Copies of a cv::Mat share their pixels, so this overwrites the matrix the window was given.
    // A picture that merely pointed at them would turn black.
    mat.setTo(cv::Scalar::all(0)); // the picture owns its pixels
    QCOMPARE(shown.isNull(), pixel == 0);
    if (pixel)
        QCOMPARE(shown.pixel(3, 2), pixel);
}

void TestMainWindow::cameraParamsReadRedScalesOnly()
{
    auto *config = static_cast<ConfigSettings *>(ServiceManage::Get("ConfigSettings"));
    QSettings ini(markConfig() + "/VisionSeting.ini", QSettings::IniFormat);
    Q_UNUSED(config);
    // The values go through a separate settings object and are synced, so they are on disk before
    // the window reads them.
    ini.setValue("VisionCorrection/RedMesure_Scale", 12.5);
    ini.setValue("VisionCorrection/Redcorrect_scale", 1.5);
    ini.setValue("VisionCorrection/BlueMesure_Scale", 99.0);
    ini.sync();
    // Memory says 3 and the file says 99; the value must stay 3, which shows that the blue scale
    // is not read.
    BlueMesure_Scale = 3.0;
    QSignalSpy status(w, &MainWindow::SendCameraConnectedStatus);
    w->updateCameraParams();
    QCOMPARE(RedMesure_Scale, 12.5);
    QCOMPARE(Redcorrect_scale, 1.5);
    QCOMPARE(BlueMesure_Scale, 3.0);
    // The running camera is closed by it.
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), 10000);
    QCOMPARE(status.last().at(0).toBool(), false);
    // Closing also drops the last frame, so a match started afterwards cannot work on an outdated
    // picture.
    QVERIFY(w->currentImage().empty());
}

void TestMainWindow::lostCameraIsReported()
{
    auto *thread = static_cast<VideoThread *>(ServiceManage::Get("VideoThread"));
    // The previous test has asked the capture to stop; opening it again before the thread has
    // ended would not start a new one.
    QTRY_VERIFY_WITH_TIMEOUT(!thread->isRunning(), 10000);
    w->OpenCamera();
    QTRY_VERIFY_WITH_TIMEOUT(!w->currentImage().empty(), 10000);
    QSignalSpy status(w, &MainWindow::SendCameraConnectedStatus);
    // setTargetUniqueId stops a running capture; it does not start again by itself.
    w->setTargetUniqueId("scene");
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), 10000);
    // The window has to report the loss by itself, as nobody called CloseCamera here.
    QCOMPARE(status.last().at(0).toBool(), false);
    QTRY_VERIFY_WITH_TIMEOUT(!thread->isRunning(), 10000);
    QVERIFY(w->currentImage().empty());
}

void TestMainWindow::correctionWizardAndGalvoSwitchesAreTheWindowsOwn()
{
    // The window makes the wizard (which registers the visual correction window) and shares the
    // galvo switches; the application's calls reach the real dialogs.
    auto *mirror = static_cast<MirrorParamWidget *>(ServiceManage::Get(QStringLiteral("MirrorParamWidget")));
    QVERIFY(mirror);
    // The window as parent means that the dialog is deleted along with it.
    QCOMPARE(mirror->parent(), w);
    QVERIFY(ServiceManage::Get(QStringLiteral("VisualCorrection")));
    QVERIFY(w->findChild<CameraMirrorCorrection *>());
    w->attachMirrorParamWidget(mirror); // earlier cases of this shared window attach stand-ins
    // The first flag is read back through isXYChange(). The other two become directions: false
    // gives 1 and true gives -1, hence (1, -1).
    w->setMirrorParams(true, false, true);
    QVERIFY(mirror->isXYChange());
    QCOMPARE(mirror->GetMirrorRotationDirection(), QPoint(1, -1));
    QSignalSpy xy(w, &MainWindow::SendMirrorXY);
    emit mirror->sendXY(false);
    QCOMPARE(xy.count(), 1);
}

// "Corriger le masque" filled its button edge to edge: the button asks for room on both sides.
void TestMainWindow::longButtonTextsKeepRoomInTheirButtons()
{
    Ui_MainWindow *ui = w->form();
    ui->ManualCorMaskBtn->setText(QStringLiteral("Corriger le masque à la main"));
    QPushButton *b = ui->ManualCorMaskBtn;
    // Half of what the preferred width leaves beyond the text is the room on each side. It is
    // worked out from the size hint, so the window need not be shown or laid out.
    const int room = (b->sizeHint().width() - b->fontMetrics().horizontalAdvance(b->text())) / 2;
    QVERIFY2(room >= 4, qPrintable(QString::number(room)));
}

VARNEX_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
