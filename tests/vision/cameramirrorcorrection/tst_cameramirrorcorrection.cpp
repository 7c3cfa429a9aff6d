/*
 * Drives the camera correction wizard by simulated clicks, from board shots through lens
 * calibration to the work-area and nine-mark corrections, with rendered pictures in place of a
 * physical camera. Frames are handed to the window directly, or played from image files by a
 * VideoThread that the window finds by service name. Board detection and calibration finish in the
 * background, so tests wait on backgroundWorkFinished or poll with the QTRY macros. Prompts, the
 * stored exposure, the registered correction engine and Redcorrect_scale outlive a single window;
 * init() resets the first three, and tests that read the scale deal with it themselves.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QMouseEvent>
#include <QtTest>

#include <cmath>

#include <opencv2/aruco/charuco.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "CharucoViewRenderer.h"
#include "ConfigSettings.h"
#include "GridTargetRenderer.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "calibration/CalibrationGlobals.h"
#include "calibration/CalibrationImageCapturer.h"
#include "calibration/SymmetricCircleCalibrator.h"
#include "capture/VideoThread.h"
#include "camerawizard/CameraMirrorCorrection.h"
#include "viscorrection/ImageViewer.h"
#include "gridcorrection/NinePointsCorrection.h"
#include "viscorrection/VisualCorrection.h"
#include "widgets/MessageDialog.h"
#include "widgets/VisionPrompt.h"

// Has to stand at global scope, outside the anonymous namespace, because it specialises a Qt
// template.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Picks as the operator does: a double click where the viewer shows the image point.
bool pick(ImageViewer *view, const QPointF &imagePoint)
{
    // Comparing the count before and after tells whether the viewer accepted the click, so a
    // refused pick fails at the pick itself and not later in the correction.
    const qsizetype before = view->getSelectedPoints().size();
    // The viewer may scale or shift the picture, so image coordinates have to be turned into
    // widget coordinates first.
    const QPointF at = view->imageToWindow(imagePoint);
    QMouseEvent click(QEvent::MouseButtonDblClick, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent() delivers before it returns, so the event can live on the stack and the pick
    // count can be read at once.
    QCoreApplication::sendEvent(view, &click);
    return view->getSelectedPoints().size() == before + 1;
}

// Filled by the handler that init() installs. Tests that care about one step clear it again just
// before that step.
QStringList g_prompts;

// A calibrator that refuses or throws, and otherwise the real one.
class FailingCalibrator : public SymmetricCircleCalibrator
{
public:
    explicit FailingCalibrator(bool throws) : SymmetricCircleCalibrator(cv::Size(8, 8), 25.0f), m_throws(throws) {}
    // The corners are ignored, so any view will do for the twelve shots. Refusing and throwing are
    // two ways to fail that the window must treat alike.
    bool calibrateByCorners(std::vector<std::vector<cv::Point2f>>, std::vector<std::vector<int>>,
                            const std::vector<cv::Mat> &) override
    {
        if (m_throws)
            throw std::runtime_error("solver exploded");
        return false;
    }
    bool m_throws;
};

QString systemIni()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/MarkConfig/SystemSeting.ini";
}

// Reads the value back from the settings file rather than from the window; an invalid QVariant
// means that nothing was stored.
QVariant storedExposure()
{
    ConfigSettings s(systemIni());
    return s.Get("System", "CameraExposure");
}

// The board drawn by OpenCV at 100 px per square, turned and scaled onto a sheet.
cv::Mat boardSheet(double squarePixels, double angleDegrees)
{
    // 600 x 900 at 100 pixels per square is 6 x 9 squares, hence 5 x 8 = 40 inner corners, the
    // number the detection checks expect.
    const cv::Ptr<cv::aruco::CharucoBoard> board = charucoview::board();
    cv::Mat drawn;
    board->draw(cv::Size(600, 900), drawn, 0, 1);
    // Turns and scales about the centre of the drawing, (300, 450). The two additions then move
    // that centre to (700, 750), the middle of the 1400 x 1500 sheet. At 120 pixels per square the
    // scale is 1.2 and the board measures 720 x 1080, so it fits with room for the small angles
    // used.
    cv::Mat M = cv::getRotationMatrix2D(cv::Point2f(300, 450), -angleDegrees, squarePixels / 100.0);
    M.at<double>(0, 2) += 700 - 300;
    M.at<double>(1, 2) += 750 - 450;
    cv::Mat grey, bgr;
    // The border value is white, so the board lies on blank paper; the default would surround it
    // with black.
    cv::warpAffine(drawn, grey, M, cv::Size(1400, 1500), cv::INTER_AREA, cv::BORDER_CONSTANT, cv::Scalar(255));
    cv::cvtColor(grey, bgr, cv::COLOR_GRAY2BGR);
    return bgr;
}

gridtarget::Frame nineMarkFrame()
{
    gridtarget::Target t;
    t.planeCentres = gridtarget::gridCentres(3, 250, {390, 230});
    // The marks are seen in slight perspective, so the correction has something to undo. The
    // frame's centres are given in image coordinates, which lets a test pick them exactly.
    t.homography = gridtarget::mildPerspective(3.0, 1.0, {20, 10}, 2e-5);
    t.channels = 3;
    return gridtarget::render(t);
}

} // namespace

class tst_CameraMirrorCorrection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void constructionRegistersTheCorrectionWindow();
    void pageMoves_data();
    void pageMoves();
    void exposureEditClampsAndApplies_data();
    void exposureEditClampsAndApplies();
    void exposureWithoutStoredValue();
    void sliderStepsApplyEachTime();
    void spinBoxArrowsFollowTheRange();
    void lightFocusAndNineCircleSignals();
    void correctionWindowSignalsAreRelayed();
    void twelveShotsCalibrateTheCamera();
    void previousShotDropsItsCorners();
    void failedCalibrationRestartsTheShots_data();
    void failedCalibrationRestartsTheShots();
    void reprojectionErrorReadBack_data();
    void reprojectionErrorReadBack();
    void workAreaStepStoresOnlyAWholeBoard_data();
    void workAreaStepStoresOnlyAWholeBoard();
    void nineCircleCorrection_data();
    void nineCircleCorrection();
    void closingEndsTheCalibrationCapture();
    void positionHintOutsideTheTable();
    void syntheticCameraCalibratesThenCorrectsTheWorkArea();

private:
    // Both are owned by the test object and serve the whole run, so what one test leaves in them
    // reaches the next unless init() clears it.
    ConfigSettings *m_settings = nullptr;
    NinePointsCorrection *m_engine = nullptr;
};

void tst_CameraMirrorCorrection::initTestCase()
{
    qRegisterMetaType<std::vector<double>>();
    m_settings = new ConfigSettings(TestEnvironment::root() + "/MarkConfig/VisionSeting.ini", this);
    // Services are looked up by name. No test hands the engine to a window, yet later checks read
    // the stored correction from m_engine, so the registration has to come before the first
    // window.
    ServiceManage::Register(m_settings, "ConfigSettings");
    m_engine = new NinePointsCorrection();
    m_engine->setParent(this);
    m_engine->SetFieldMirrorSize(110);
    ServiceManage::Register(m_engine, "NinePointsCorrection");
}

void tst_CameraMirrorCorrection::init()
{
    g_prompts.clear();
    VisionPrompt::setHandler([](const QString &text) { g_prompts << text; });
    // A window reads the stored exposure while it is built, so the file must be gone before a test
    // creates one; tests that need a value write it themselves.
    QFile::remove(systemIni());
    // The engine is shared, and a correction left by an earlier test would upset the checks that
    // nothing was stored.
    m_engine->RestartCorrection();
}

void tst_CameraMirrorCorrection::constructionRegistersTheCorrectionWindow()
{
    {
        // The inner scope ends the window's life before the last check, which expects its
        // destructor to have withdrawn the service. Otherwise the registry would keep a pointer to
        // a destroyed window.
        CameraMirrorCorrection w(TestEnvironment::root() + "/cam.yml");
        QCOMPARE(ServiceManage::Get("VisualCorrection"), static_cast<void *>(w.visualCorrection()));
        QCOMPARE(w.windowTitle(), QString("相机矫正"));
        QVERIFY(w.form()->checkBox_Open->isHidden());
        QVERIFY(w.form()->lineEdit->isHidden());
        QVERIFY(!w.form()->PreviousPageBtn->isEnabled());
        QVERIFY(QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/USB_camera_info").exists());
        QVERIFY(!w.ReadCorrectResult());
    }
    QVERIFY(!ServiceManage::Get("VisualCorrection"));
}

void tst_CameraMirrorCorrection::pageMoves_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("finishVisCor"); // -1 none, else the value
    QTest::addColumn<int>("finishSignals");
    QTest::newRow("manual") << "ManualCorBtn" << 0 << 2 << "操作提示：标定成功，准备好一张纸，在纸上绘制九个圆" << 0 << 0;
    QTest::newRow("visual") << "VisualCorBtn" << 0 << 5 << "提示：相机标定成功，接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤" << -1 << 0;
    QTest::newRow("work area") << "skipCameraBtn" << 5 << 4 << "操作提示：标定成功，再对标定板采集一张图像，进行幅面矫正" << 0 << 0;
    QTest::newRow("finish") << "CorrectFinishBtn" << 3 << 0 << "" << -1 << 1;
    QTest::newRow("calibrate") << "correctCameraBtn" << 0 << 1 << "按预览按钮进行采集图像，当前采集进度: 0 / 12" << -1 << 0;
}

void tst_CameraMirrorCorrection::pageMoves()
{
    QFETCH(QString, button);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, hint);
    QFETCH(int, finishVisCor);
    QFETCH(int, finishSignals);
    CameraMirrorCorrection w(TestEnvironment::root() + "/cam.yml");
    w.show();
    w.InitCamera();
    // Jumps straight to the row's starting page, so each move is tested without walking through
    // the pages before it.
    w.form()->stackedWidget->setCurrentIndex(from);
    // The spies are attached after InitCamera(), so what they count comes from the click alone.
    QSignalSpy visCor(&w, &CameraMirrorCorrection::sendFinishVisCor);
    QSignalSpy finish(&w, &CameraMirrorCorrection::sendFinishSignal);

    QTest::mouseClick(w.findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(w.form()->stackedWidget->currentIndex(), to);
    QCOMPARE(w.form()->labelHint->text(), hint);
    // isVisible() is true only when the parents are visible too, so this check depends on the
    // w.show() above. The power box and its label belong to page 2.
    QCOMPARE(w.form()->spinBox_power->isVisible(), to == 2);
    QCOMPARE(w.form()->label_12->isVisible(), to == 2);
    QCOMPARE(visCor.count(), finishVisCor < 0 ? 0 : 1);
    if (finishVisCor >= 0)
        QCOMPARE(visCor.first().first().toBool(), bool(finishVisCor));
    QCOMPARE(finish.count(), finishSignals);

    // InitCamera() must return to the start from whichever page the row ended on, with the hint
    // and the picture gone.
    w.InitCamera();
    QCOMPARE(w.form()->stackedWidget->currentIndex(), 0);
    QVERIFY(w.form()->labelHint->text().isEmpty());
    QVERIFY(w.form()->imageView->isHidden());
    QVERIFY(!w.form()->spinBox_speed->isVisible());
}

void tst_CameraMirrorCorrection::exposureEditClampsAndApplies_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("applied"); // 0: nothing applied
    QTest::newRow("positive") << "5" << "-1" << -1;
    // Keys arrive one at a time, so the field passes through "-" and "-2" before "-20" falls below
    // the range -13 to -1 and is clamped.
    QTest::newRow("too dark") << "-20" << "-13" << -13;
    QTest::newRow("in range") << "-7" << "-7" << -7;
    QTest::newRow("lone minus") << "-" << "-" << 0;
}

void tst_CameraMirrorCorrection::exposureEditClampsAndApplies()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, applied);
    {
        // The scope and sync() put -3 into the file before the window is built and reads it.
        ConfigSettings s(systemIni());
        s.Set("System", "CameraExposure", -3);
        s.sync();
    }
    CameraMirrorCorrection w(TestEnvironment::root() + "/cam.yml");
    QLineEdit *edit = w.form()->lineEdit_Exposure;
    QCOMPARE(edit->text(), QString("-3"));
    edit->clear();
    // Drops prompts raised while the window was built or the field cleared, so the later check
    // sees those caused by typing.
    g_prompts.clear();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    // A lone minus is the start of a number, not a number: it stays in the field, while slider and
    // file keep -3.
    if (applied == 0) {
        QCOMPARE(w.form()->ExposureSlider->value(), -3);
        QCOMPARE(storedExposure().toInt(), -3);
        // Leaving the edit with a lone "-" puts the last accepted value back.
        QMetaObject::invokeMethod(edit, "editingFinished");
        QCOMPARE(edit->text(), QString("-3"));
        return;
    }
    QCOMPARE(w.form()->ExposureSlider->value(), applied);
    QCOMPARE(storedExposure().toInt(), applied);
    // No camera on this machine: every application says so.
    QVERIFY(!g_prompts.isEmpty());
    QCOMPARE(g_prompts.last(), QString("未识别到相机设备"));
}

void tst_CameraMirrorCorrection::exposureWithoutStoredValue()
{
    CameraMirrorCorrection w(TestEnvironment::root() + "/cam.yml");
    // With nothing stored the slider stands at -1, the upper end of the accepted range, while the
    // field shows 0. Building the window must not write either value back.
    QCOMPARE(w.form()->ExposureSlider->value(), -1);
    QCOMPARE(w.form()->lineEdit_Exposure->text(), QString("0"));
    QVERIFY(!storedExposure().isValid());

    {
        ConfigSettings s(systemIni());
        s.Set("System", "CameraExposure", -9);
        s.sync();
    }
    // Re-reading the file moves the slider only. The field keeps its text, and the absence of
    // prompts shows that the value was not applied to the camera.
    w.updateExposurevalue();
    QCOMPARE(w.form()->ExposureSlider->value(), -9);
    QCOMPARE(w.form()->lineEdit_Exposure->text(), QString("0"));
    QVERIFY(g_prompts.isEmpty());
}

void tst_CameraMirrorCorrection::sliderStepsApplyEachTime()
{
    CameraMirrorCorrection w(TestEnvironment::root() + "/cam.yml");
    w.show();
    QSlider *slider = w.form()->ExposureSlider;
    slider->setValue(-8);
    g_prompts.clear();
    slider->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(slider->value(), -5);
    QCOMPARE(w.form()->lineEdit_Exposure->text(), QString("-5"));
    QCOMPARE(storedExposure().toInt(), -5);
    // With no camera, each attempt to apply an exposure raises one prompt, so three prompts for
    // three key presses mean that no step was skipped or merged on the way from -8 to -5.
    QCOMPARE(g_prompts.count(), 3);
}

void tst_CameraMirrorCorrection::spinBoxArrowsFollowTheRange()
{
    CameraMirrorCorrection w(TestEnvironment::root() + "/cam.yml");
    QSpinBox *power = w.form()->spinBox_power;
    QCOMPARE(power->property("upIcon").toString(), QString("normal"));
    // 100 is the top of the range, so the up arrow turns to its disabled icon; one step down must
    // bring it back. The icon names are dynamic properties on the spin box.
    power->setValue(100);
    QCOMPARE(power->property("upIcon").toString(), QString("disabled"));
    QCOMPARE(power->property("downIcon").toString(), QString("normal"));
    power->stepDown();
    QCOMPARE(power->property("upIcon").toString(), QString("normal"));
    QSpinBox *speed = w.form()->spinBox_speed;
    speed->setValue(1);
    QCOMPARE(speed->property("downIcon").toString(), QString("disabled"));
}

void tst_CameraMirrorCorrection::lightFocusAndNineCircleSignals()
{
    CameraMirrorCorrection w(TestEnvironment::root() + "/cam.yml");
    QSignalSpy enable(&w, &CameraMirrorCorrection::sendLightEnable);
    QSignalSpy open(&w, &CameraMirrorCorrection::sendLightOpen);
    w.setLightStatus(true, false);
    // The repeated call must stay silent: a light signal is sent when its state changes, not on
    // every call.
    w.setLightStatus(true, false);
    QCOMPARE(enable.count(), 1);
    QCOMPARE(enable.first().first().toBool(), true);
    QCOMPARE(open.count(), 0);
    w.setLightStatus(false, true);
    QCOMPARE(enable.last().first().toBool(), false);
    QCOMPARE(open.count(), 1);

    QSignalSpy focus(&w, &CameraMirrorCorrection::sendFocus);
    QTest::mouseClick(w.form()->FocusBtn, Qt::LeftButton);
    QCOMPARE(focus.count(), 1);

    QSignalSpy fill(&w, &CameraMirrorCorrection::sendFilpLightValue);
    // Setting the value alone sends nothing; a single signal after the release proves that
    // dragging does not flood the receiver.
    w.form()->FillLightSlider->setValue(42);
    emit w.form()->FillLightSlider->sliderReleased();
    QCOMPARE(fill.count(), 1);
    QCOMPARE(fill.first().first().toInt(), 42);

    QSignalSpy nine(&w, &CameraMirrorCorrection::sendRNinePointSignal);
    QTest::mouseClick(w.form()->sendNineCircle, Qt::LeftButton);
    QCOMPARE(nine.count(), 1);
    QCOMPARE(nine.first(), QList<QVariant>({1, 90, 1000}));
}

void tst_CameraMirrorCorrection::correctionWindowSignalsAreRelayed()
{
    CameraMirrorCorrection w(TestEnvironment::root() + "/cam.yml");
    VisualCorrection *v = w.visualCorrection();
    // One shared list records order as well as payload, so a relay that is missing, doubled or
    // crossed with another shows up in a single comparison.
    QStringList seen;
    connect(&w, &CameraMirrorCorrection::sendTestRectAngle, this, [&](int f, bool s) { seen << QString("rect %1 %2").arg(f).arg(s); });
    connect(&w, &CameraMirrorCorrection::TestGrid, this, [&](int f, int t) { seen << QString("grid %1 %2").arg(f).arg(t); });
    connect(&w, &CameraMirrorCorrection::sendStandardRectAngle, this, [&](QPainterPath p) { seen << QString("path %1").arg(p.elementCount()); });
    connect(&w, &CameraMirrorCorrection::sendFinishVisCor, this, [&](bool b) { seen << QString("viscor %1").arg(b); });
    connect(&w, &CameraMirrorCorrection::sendClearParams, this, [&] { seen << "clear"; });
    // The first element of x and the last of y are recorded, which shows that both vectors arrive
    // in full length: 1 and 9 here.
    connect(&w, &CameraMirrorCorrection::sendDirectionCoefficient, this, [&](std::vector<double> x, std::vector<double> y) { seen << QString("dir %1 %2").arg(x[0]).arg(y[8]); });
    connect(&w, &CameraMirrorCorrection::sendParams, this, [&](std::vector<double> x, std::vector<double> y) { seen << QString("params %1 %2").arg(x[1]).arg(y[2]); });
    connect(&w, &CameraMirrorCorrection::sendFinishSignal, this, [&] { seen << "finish"; });
    connect(&w, &CameraMirrorCorrection::sendFocus, this, [&] { seen << "focus"; });

    QPainterPath path;
    path.addRect(0, 0, 10, 10);
    const std::vector<double> nine = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    emit v->TestRectangle(110, true);
    emit v->TestGrid(110, 2);
    emit v->StandardRectangle(path);
    emit v->calCorrectionParam(true);
    emit v->sendClearParams();
    emit v->sendDirectionCoefficient(nine, nine);
    emit v->sendParams(nine, nine);
    // Names differ across the relay: sendROI comes out as sendFinishSignal, and calCorrectionParam
    // as sendFinishVisCor.
    emit v->sendROI();
    emit v->sendFocus();
    QCOMPARE(seen, QStringList({"rect 110 1", "grid 110 2", QString("path %1").arg(path.elementCount()), "viscor 1",
                                "clear", "dir 1 9", "params 2 3", "finish", "focus"}));

    w.show();
    v->show();
    // Going back hides the correction window and leaves the wizard open; closing, below, hides
    // both.
    emit v->m_back();
    QVERIFY(!v->isVisible());
    QVERIFY(w.isVisible());
    v->show();
    emit v->m_close();
    QVERIFY(!v->isVisible());
    QVERIFY(!w.isVisible());
}

void tst_CameraMirrorCorrection::twelveShotsCalibrateTheCamera()
{
    const QString path = TestEnvironment::root() + "/USB_camera_info_test/camera_params.yml";
    QDir().mkpath(QFileInfo(path).absolutePath());
    CameraMirrorCorrection w(path);
    w.show();
    QSignalSpy done(&w, &CameraMirrorCorrection::backgroundWorkFinished);
    QSignalSpy waitShown(&w, &CameraMirrorCorrection::calCorrectionParam);
    QTest::mouseClick(w.form()->correctCameraBtn, Qt::LeftButton);
    QVERIFY(w.isCalibrating());
    QVERIFY(w.form()->imageView->isVisible());

    // A frame without the board counts for nothing.
    w.updateFrame(cv::Mat(960, 1280, CV_8UC3, cv::Scalar(200, 200, 200)));
    // The background job reports its end even when it finds no board, so this signal means "done",
    // not "shot taken"; the counter tells the difference.
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(w.capturer().getCurrentCapCount(), 0);
    QCOMPARE(w.form()->labelHint->text(), QString("按预览按钮进行采集图像，当前采集进度: 0 / 12"));
    QVERIFY(!w.form()->PreviousPageBtn->isEnabled());

    const std::vector<cv::Mat> views = charucoview::views(charucoview::Camera());
    for (int i = 0; i < 12; ++i) {
        // Detection runs in the background, so the loop waits for the counter before it hands over
        // the next view.
        w.updateFrame(views[size_t(i)]);
        QTRY_COMPARE_WITH_TIMEOUT(w.capturer().getCurrentCapCount(), i + 1, 20000);
        // Going back makes sense once there is a shot to withdraw, so the first one enables the
        // button.
        if (i == 0)
            QVERIFY(w.form()->PreviousPageBtn->isEnabled());
    }
    QCOMPARE(waitShown.count(), 1);
    QCOMPARE(w.form()->labelHint->text().contains("12 / 12"), true);
    // The 12th shot starts the solver without a further click; isCalibrating() stays true until
    // its result has been handled.
    QTRY_VERIFY_WITH_TIMEOUT(!w.isCalibrating(), 60000);
    QVERIFY(!w.waitDialog());
    QCOMPARE(int(w.capturer().getAllCharucoCorners().size()), 12);

    // Exactly two prompts in this order: the calibration is done, then the error read back from
    // the file just written, with three decimals.
    QCOMPARE(g_prompts.size(), 2);
    QCOMPARE(g_prompts[0], QString("相机矫正参数完成"));
    double error = -1;
    QCOMPARE(int(CameraMirrorCorrection::readReprojectionError(path, error)), int(CameraMirrorCorrection::ErrorRead::Read));
    QVERIFY(error > 0 && error < 1.0);
    QCOMPARE(g_prompts[1], QString("当前重投影误差为: %1 像素").arg(error, 0, 'f', 3));
    QCOMPARE(w.form()->stackedWidget->currentIndex(), 0);
    QCOMPARE(w.form()->labelHint->text(), QString("操作提示：相机标定成功，根据实际需要选择手动矫正或视觉矫正"));
    QVERIFY(w.form()->imageView->isHidden());

    // Frames after the end go to the live view only.
    const int before = done.count();
    w.updateFrame(views[0]);
    // That nothing happens cannot be polled for, so the test allows time for a stray background
    // job to report before it compares the count.
    QTest::qWait(50);
    QCOMPARE(done.count(), before);
    // Equal data pointers show that the live frame shares the caller's pixels instead of copying
    // them.
    QCOMPARE(w.getInstantFrame().data, views[0].data);
}

void tst_CameraMirrorCorrection::previousShotDropsItsCorners()
{
    CameraMirrorCorrection w(TestEnvironment::root() + "/cam.yml");
    w.show();
    QSignalSpy done(&w, &CameraMirrorCorrection::backgroundWorkFinished);
    QTest::mouseClick(w.form()->correctCameraBtn, Qt::LeftButton);
    w.updateFrame(charucoview::views(charucoview::Camera())[0]);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(w.capturer().getCurrentCapCount(), 1);
    QCOMPARE(int(w.capturer().getAllCharucoCorners().size()), 1);
    // 40 ids mean that the whole board was found in this view.
    QCOMPARE(int(w.lastDetection().charucoIds.size()), 40);
    QVERIFY(w.form()->PreviousPageBtn->isEnabled());

    QTest::mouseClick(w.form()->PreviousPageBtn, Qt::LeftButton);
    // Counter and corner list have to fall together; corners left behind would still enter the
    // calibration.
    QCOMPARE(w.capturer().getCurrentCapCount(), 0);
    QVERIFY(w.capturer().getAllCharucoCorners().empty());
    QVERIFY(!w.form()->PreviousPageBtn->isEnabled());
    QCOMPARE(w.form()->labelHint->text(), QString("按预览按钮进行采集图像，当前采集进度: 0 / 12"));
}

void tst_CameraMirrorCorrection::failedCalibrationRestartsTheShots_data()
{
    QTest::addColumn<bool>("throws");
    QTest::newRow("refused") << false;
    QTest::newRow("exception") << true;
}

void tst_CameraMirrorCorrection::failedCalibrationRestartsTheShots()
{
    QFETCH(bool, throws);
    const QString path = TestEnvironment::root() + "/failing/camera_params.yml";
    CameraMirrorCorrection w(path);
    // Installed before the shots begin, so the run ends in the chosen failure however good the
    // corners are.
    w.setCalibrator(std::make_shared<FailingCalibrator>(throws));
    w.show();
    QSignalSpy waitShown(&w, &CameraMirrorCorrection::calCorrectionParam);
    QTest::mouseClick(w.form()->correctCameraBtn, Qt::LeftButton);
    const cv::Mat view = charucoview::views(charucoview::Camera())[0];
    for (int i = 0; i < 11; ++i) {
        w.updateFrame(view);
        QTRY_COMPARE_WITH_TIMEOUT(w.capturer().getCurrentCapCount(), i + 1, 20000);
    }
    // The last shot is not waited for by its count: the failure sets the counter back to 0, so a
    // poll for 12 could miss it. The prompt is the dependable sign.
    w.updateFrame(view);
    // The failure closes the wait prompt and starts the shots again from the first.
    QTRY_COMPARE_WITH_TIMEOUT(g_prompts, QStringList({"相机矫正失败，请重新矫正"}), 20000);
    QCOMPARE(waitShown.count(), 1);
    QVERIFY(!w.waitDialog());
    QCOMPARE(w.capturer().getCurrentCapCount(), 0);
    QVERIFY(w.capturer().getAllCharucoCorners().empty());
    QCOMPARE(w.form()->stackedWidget->currentIndex(), 1);
    QCOMPARE(w.form()->labelHint->text(), QString("按预览按钮进行采集图像，当前采集进度: 0 / 12"));
    QVERIFY(w.isEnabled());
    // A failed run must not leave a parameter file that a later start could take for a valid
    // calibration.
    QVERIFY(!QFile::exists(path));
}

void tst_CameraMirrorCorrection::reprojectionErrorReadBack_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    // Read: a usable number was found. Missing: the file parses, but the key is absent, not a
    // number, not finite or negative. Unopened: there is no file. Failed: the content cannot be
    // parsed.
    QTest::addColumn<int>("result");
    QTest::addColumn<double>("error");
    QTest::newRow("present") << QByteArray("%YAML:1.0\n---\nreprojection_error: 0.4375\n") << int(CameraMirrorCorrection::ErrorRead::Read) << 0.4375;
    QTest::newRow("missing key") << QByteArray("%YAML:1.0\n---\nother: 1.5\n") << int(CameraMirrorCorrection::ErrorRead::Missing) << -1.0;
    QTest::newRow("not real") << QByteArray("%YAML:1.0\n---\nreprojection_error: abc\n") << int(CameraMirrorCorrection::ErrorRead::Missing) << -1.0;
    QTest::newRow("not finite") << QByteArray("%YAML:1.0\n---\nreprojection_error: .nan\n") << int(CameraMirrorCorrection::ErrorRead::Missing) << -1.0;
    QTest::newRow("negative") << QByteArray("%YAML:1.0\n---\nreprojection_error: -0.5\n") << int(CameraMirrorCorrection::ErrorRead::Missing) << -1.0;
    QTest::newRow("no file") << QByteArray() << int(CameraMirrorCorrection::ErrorRead::Unopened) << -1.0;
    QTest::newRow("unreadable") << QByteArray("%YAML:1.0\n---\n{ [ reprojection_error: \n") << int(CameraMirrorCorrection::ErrorRead::Failed) << -1.0;
    QTest::newRow("xml") << QByteArray("<?xml version=\"1.0\"?>\n<opencv_storage>\n<reprojection_error>0.75</reprojection_error>\n</opencv_storage>\n")
                         << int(CameraMirrorCorrection::ErrorRead::Read) << 0.75;
    // Broke: a NUL in the XML declaration crashed OpenCV's reader.
    QTest::newRow("control bytes") << QByteArray("<?xml version=\0\0\"1.0\"?>\n<opencv_storage>\n<reprojection_error>0.75</reprojection_error>\n</opencv_storage>\n", 105)
                                   << int(CameraMirrorCorrection::ErrorRead::Failed) << -1.0;
}

void tst_CameraMirrorCorrection::reprojectionErrorReadBack()
{
    QFETCH(QByteArray, content);
    QFETCH(int, result);
    QFETCH(double, error);
    const QString path = TestEnvironment::root() + "/read_back.yml";
    // Rows share one path, so the previous row's file has to go, or the row without a file would
    // read it.
    QFile::remove(path);
    if (!content.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Starts at -1, the value expected in every row that does not end in Read, so those rows also
    // show that no number is handed out on failure.
    double read = -1.0;
    QCOMPARE(int(CameraMirrorCorrection::readReprojectionError(path, read)), result);
    QCOMPARE(read, error);
}

void tst_CameraMirrorCorrection::workAreaStepStoresOnlyAWholeBoard_data()
{
    QTest::addColumn<int>("hide"); // 0 whole board, 1 one corner hidden, 2 no frame
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<int>("page");
    QTest::newRow("whole board") << 0 << QStringList({"矫正完成"}) << 5;
    QTest::newRow("hidden corner") << 1 << QStringList({"未检测到角点"}) << 4;
    QTest::newRow("no frame") << 2 << QStringList() << 4;
}

void tst_CameraMirrorCorrection::workAreaStepStoresOnlyAWholeBoard()
{
    QFETCH(int, hide);
    QFETCH(QStringList, prompts);
    QFETCH(int, page);
    cv::Mat sheet = boardSheet(120, 4.0);
    // The disc covers the middle of the board. The nearest inner corners lie half a square from
    // there, 60 pixels at 120 per square, well inside the radius of 80, so the board is no longer
    // whole.
    if (hide == 1)
        cv::circle(sheet, cv::Point(700, 750), 80, cv::Scalar(255, 255, 255), cv::FILLED);
    if (hide == 2)
        sheet = cv::Mat();
    CameraMirrorCorrection w(TestEnvironment::root() + "/cam.yml");
    w.show();
    // Each call gets its own copy, so work on a frame cannot change the sheet. An empty sheet
    // stays empty and stands for "no frame yet", which must pass without a prompt.
    w.setFrameProvider([sheet] { return sheet.clone(); });
    w.form()->stackedWidget->setCurrentIndex(4);
    // The scale is a global that an earlier test may have set; 0 makes it certain that a later
    // value comes from this click, or that a failed step left it alone.
    Redcorrect_scale = 0;
    QStringList order;
    connect(&w, &CameraMirrorCorrection::sendFinishSignal, this, [&] { order << "finish"; });
    connect(&w, &CameraMirrorCorrection::sendFinishVisCor, this, [&](bool b) { order << QString("viscor %1").arg(b); });

    QTest::mouseClick(w.form()->PerspectiveTransformationBtn, Qt::LeftButton);
    QCOMPARE(g_prompts, prompts);
    QCOMPARE(w.form()->stackedWidget->currentIndex(), page);
    QVERIFY(w.isEnabled());
    if (hide == 0) {
        // Receivers depend on order, so it is checked: the finish signal comes before the one for
        // the work area.
        QCOMPARE(order, QStringList({"finish", "viscor 1"}));
        QCOMPARE(w.form()->labelHint->text(), QString("操作提示：幅面矫正成功，准备好一张纸，进行振镜矫正"));
        const CharucoDetection d = w.lastDetection();
        QCOMPARE(int(d.charucoIds.size()), 40);
        QCOMPARE(d.charucoIds[39], 39);
        // Image y grows downwards, so the first corner above the last means that the board was not
        // read upside down.
        QVERIFY(d.charucoCorners[0].y < d.charucoCorners[39].y);
        // A square is 25 units wide and 120 pixels on the sheet, so the scale should be near 25 /
        // 120 = 0.208 units per pixel; 1.5 % is allowed for detection error.
        QVERIFY(std::fabs(Redcorrect_scale * 120 / 25.0 - 1) < 0.015);
        QVERIFY(w.ReadCorrectResult());
        QVERIFY(!w.form()->spinBox_power->isVisible());
        // The work-area board is no calibration shot.
        QVERIFY(w.capturer().getAllCharucoCorners().empty());
    } else {
        QVERIFY(order.isEmpty());
        QVERIFY(m_engine->getRotatedMat().empty());
        QCOMPARE(Redcorrect_scale, 0.0);
    }
}

void tst_CameraMirrorCorrection::nineCircleCorrection_data()
{
    QTest::addColumn<int>("picked"); // -1: automatic
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("finishSignals");
    QTest::newRow("eight picked") << 8 << 2 << 0;
    // Nine picks send the finish signal as soon as the correction succeeds. The automatic path
    // sends none at that point, and the finish button adds one in both cases.
    QTest::newRow("nine picked") << 9 << 3 << 1;
    QTest::newRow("automatic") << -1 << 3 << 0;
}

void tst_CameraMirrorCorrection::nineCircleCorrection()
{
    QFETCH(int, picked);
    QFETCH(int, page);
    QFETCH(int, finishSignals);
    const gridtarget::Frame frame = nineMarkFrame();
    VideoThread thread(TestEnvironment::root() + "/no_camera_params.yml");
    ServiceManage::Register(&thread, "VideoThread");
    // A failing QCOMPARE returns from the function at once, so the cleanup sits in a guard. It is
    // declared after the thread and therefore runs before the thread is destroyed: a running
    // QThread must not be destroyed, and the registry must not keep its address.
    auto cleanup = qScopeGuard([&thread] {
        thread.requestStop();
        thread.wait(5000);
        ServiceManage::Delete("VideoThread");
    });
    CameraMirrorCorrection w(TestEnvironment::root() + "/cam.yml");
    w.show();
    QTest::mouseClick(w.form()->ManualCorBtn, Qt::LeftButton);
    w.dealFrame(frame.image);
    QSignalSpy finish(&w, &CameraMirrorCorrection::sendFinishSignal);

    // Grabbing twice leaves no picks behind.
    QTest::mouseClick(w.form()->grab4Dot, Qt::LeftButton);
    // A stray pick at (10, 10) that the second grab has to discard; left in place, it would count
    // as one of the nine.
    QVERIFY(pick(w.form()->imageView, QPointF(10, 10)));
    QTest::mouseClick(w.form()->grab4Dot, Qt::LeftButton);
    QVERIFY(w.form()->imageView->getSelectedPoints().isEmpty());
    QCOMPARE(w.form()->imageView->image().size(), QSize(frame.image.cols, frame.image.rows));

    // With picked at -1 the loop does not run, and the automatic button is pressed instead.
    for (int i = 0; i < picked; ++i)
        QVERIFY(pick(w.form()->imageView, QPointF(frame.centres[size_t(i)].x, frame.centres[size_t(i)].y)));
    QTest::mouseClick(picked < 0 ? w.form()->AutoCorrectionBtn : w.form()->correct9CirrcesBtn, Qt::LeftButton);

    QCOMPARE(w.form()->stackedWidget->currentIndex(), page);
    QCOMPARE(finish.count(), finishSignals);
    if (page == 2) {
        QCOMPARE(g_prompts, QStringList({"矫正失败，注意光线影响，可重新执行"}));
        QCOMPARE(w.form()->labelHint->text(), QString("注：矫正失败"));
        // A failed correction keeps the picks, so the operator can add the missing mark instead of
        // starting again.
        QCOMPARE(w.form()->imageView->getSelectedPoints().size(), picked);
    } else {
        QCOMPARE(g_prompts, QStringList({"矫正完成"}));
        QCOMPARE(w.form()->labelHint->text(), QString("注：矫正完成,注意图像是否正常，可以关闭此页面"));
        QVERIFY(!m_engine->getRotatedMat().empty());
        // The manual path shows the corrected frame cut to the new capture region.
        const cv::Rect2d roi = m_engine->getRect();
        // The region is rounded to whole pixels and cut to the frame. The shown picture may differ
        // by one pixel per side because rounding can fall either way.
        const cv::Rect cut = cv::Rect(cvRound(roi.x), cvRound(roi.y), cvRound(roi.width), cvRound(roi.height))
            & cv::Rect(0, 0, frame.image.cols, frame.image.rows);
        const QSize shown = w.form()->imageView->image().size();
        if (picked == 9)
            QVERIFY2(std::abs(shown.width() - cut.width) <= 1 && std::abs(shown.height() - cut.height) <= 1,
                     qPrintable(QString("%1x%2").arg(shown.width()).arg(shown.height())));
        QTest::mouseClick(w.form()->CorrectFinishBtn, Qt::LeftButton);
        QCOMPARE(w.form()->stackedWidget->currentIndex(), 0);
        QCOMPARE(finish.count(), finishSignals + 1);
    }
}

void tst_CameraMirrorCorrection::closingEndsTheCalibrationCapture()
{
    CameraMirrorCorrection w(TestEnvironment::root() + "/cam.yml");
    w.show();
    QSignalSpy done(&w, &CameraMirrorCorrection::backgroundWorkFinished);
    QTest::mouseClick(w.form()->correctCameraBtn, Qt::LeftButton);
    QVERIFY(w.isCalibrating());
    w.close();
    QVERIFY(!w.isCalibrating());
    // A frame that arrives after closing must start no detection, although the window object still
    // exists.
    w.updateFrame(charucoview::views(charucoview::Camera())[0]);
    QTest::qWait(100);
    QCOMPARE(done.count(), 0);
    QCOMPARE(w.capturer().getCurrentCapCount(), 0);
}

void tst_CameraMirrorCorrection::positionHintOutsideTheTable()
{
    // Index 12 and −1 fall back to the untilted board at (15, 40): its left edge at x = 0.
    const QImage first = CameraMirrorCorrection::generatePositionHint(0);
    const QImage outside = CameraMirrorCorrection::generatePositionHint(12);
    const QImage before = CameraMirrorCorrection::generatePositionHint(-1);
    QCOMPARE(before.pixelColor(0, 40), outside.pixelColor(0, 40));
    QCOMPARE(outside.size(), QSize(200, 200));
    // Column 0, row 40 lies on the left edge of the fallback board. Index 0 shows another colour
    // there, so the blue belongs to the fallback and not to hints in general.
    const QColor blue = outside.pixelColor(0, 40);
    QVERIFY2(blue.blue() > 150 && blue.red() < 100, qPrintable(blue.name()));
    QVERIFY(first.pixelColor(0, 40) != blue);
}

void tst_CameraMirrorCorrection::syntheticCameraCalibratesThenCorrectsTheWorkArea()
{
    // Twelve board views played in turn by one synthetic camera, then a flat board sheet by another.
    const QString folder = TestEnvironment::root() + "/camera-views";
    QDir().mkpath(folder);
    const std::vector<cv::Mat> views = charucoview::views(charucoview::Camera());
    // Numbers are padded to two digits, view00 to view11, so that sorting by name keeps the
    // shooting order.
    for (size_t i = 0; i < views.size(); ++i)
        QVERIFY(cv::imwrite(QString("%1/view%2.png").arg(folder).arg(i, 2, 10, QChar('0')).toStdString(), views[i]));
    const QString sheet = TestEnvironment::root() + "/sheet.png";
    QVERIFY(cv::imwrite(sheet.toStdString(), boardSheet(120, -3.0)));
    // Describes two synthetic cameras, separated by a semicolon; the first field of each is the id
    // that setTargetUniqueId() selects below. It has to be set before a capture thread looks for
    // its camera.
    qputenv("VARNEX_TEST_CAMERAS", QString("views|Views|%1|15;sheet|Sheet|%2|30").arg(folder, sheet).toUtf8());

    const QString params = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + "/USB_camera_info/camera_params.yml";
    // Parameters left by an earlier run would stand in for the ones this test has to produce.
    QFile::remove(params);
    VideoThread thread(params);
    thread.setExposureTime(0);
    thread.setTargetUniqueId("views");
    ServiceManage::Register(&thread, "VideoThread");
    {
        CameraMirrorCorrection w(params);
        w.show();
        QSignalSpy done(&w, &CameraMirrorCorrection::backgroundWorkFinished);
        QTest::mouseClick(w.form()->correctCameraBtn, Qt::LeftButton);
        QVERIFY(thread.isRunning());
        // The operator clicks "预览" after each shot has been looked at.
        for (int guard = 0; guard < 40 && w.isCalibrating(); ++guard) {
            // The wait ends on a finished detection or on the end of calibration, since the last
            // shot may go straight on to the solver. The limit of 40 rounds keeps a view that is
            // never accepted from looping for ever.
            const int before = done.count();
            QTRY_VERIFY_WITH_TIMEOUT(done.count() > before || !w.isCalibrating(), 30000);
            if (w.isCalibrating() && w.capturer().getCurrentCapCount() < 12)
                QTest::mouseClick(w.form()->calibrationCameraBtn, Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!w.isCalibrating(), 60000);
        QCOMPARE(w.capturer().getCurrentCapCount(), 12);
        QCOMPARE(g_prompts.value(0), QString("相机矫正参数完成"));
        double error = -1;
        QCOMPARE(int(CameraMirrorCorrection::readReprojectionError(params, error)),
                 int(CameraMirrorCorrection::ErrorRead::Read));
        QVERIFY2(error < 1.0, qPrintable(QString::number(error)));
        QCOMPARE(w.form()->stackedWidget->currentIndex(), 0);

        thread.requestStop();
        // The thread has to be stopped before its object goes out of scope; stopping it here also
        // keeps new frames away from the window while it is destroyed.
        QVERIFY(thread.wait(5000));
    }
    // The work area on the flat sheet, with a capture thread that has no lens correction.
    ServiceManage::Delete("VideoThread");
    // The sheet is rendered without lens distortion, so applying the parameters just calculated
    // would bend it and spoil the scale.
    QFile::remove(params);
    VideoThread sheetThread(params);
    sheetThread.setExposureTime(0);
    sheetThread.setTargetUniqueId("sheet");
    ServiceManage::Register(&sheetThread, "VideoThread");
    {
        CameraMirrorCorrection w(params);
        w.show();
        g_prompts.clear();
        w.form()->stackedWidget->setCurrentIndex(5);
        QTest::mouseClick(w.form()->skipCameraBtn, Qt::LeftButton);
        QVERIFY(sheetThread.isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!sheetThread.currentFrame().empty(), 10000);
        // The thread having a frame does not mean that the window has received it, so both are
        // waited for; the button below works on the window's frame.
        QTRY_VERIFY_WITH_TIMEOUT(!w.getInstantFrame().empty(), 10000);
        QTest::mouseClick(w.form()->PerspectiveTransformationBtn, Qt::LeftButton);
        QCOMPARE(g_prompts, QStringList({"矫正完成"}));
        QCOMPARE(w.form()->stackedWidget->currentIndex(), 5);
        QVERIFY2(std::fabs(Redcorrect_scale * 120 / 25.0 - 1) < 0.015, qPrintable(QString::number(Redcorrect_scale)));
        // The correction must reach the capture thread as well as the engine, so that later frames
        // can be straightened there.
        QVERIFY(!sheetThread.rotationMatrix().empty());
        sheetThread.requestStop();
        QVERIFY(sheetThread.wait(5000));
    }
    // The thread lives on this function's stack, so its address has to leave the registry before
    // the function returns.
    ServiceManage::Delete("VideoThread");
}

VARNEX_TEST_MAIN(tst_CameraMirrorCorrection)
#include "tst_cameramirrorcorrection.moc"
