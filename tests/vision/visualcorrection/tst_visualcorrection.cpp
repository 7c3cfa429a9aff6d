/*
 * Drives the correction window against a simulated galvo field: GalvoSimulator computes where
 * marks land, the window receives them as typed text, imported files, clicked pixels or rendered
 * camera frames, and the coefficients it fits are judged by where the simulator then lands the
 * ideal points. Prompts collect in g_prompts and signals in a SignalLog; comparing such a list
 * whole also proves that nothing else was said or sent. The image scales and the field size are
 * globals shared with the window, so init() resets them before a test runs. Tests that need the
 * camera thread, the settings or the mirror dialog create a Services object before the window, so
 * that the window is destroyed first.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

#include <QDialog>
#include <QLabel>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <random>

#include <opencv2/imgcodecs.hpp>

#include "ConfigSettings.h"
#include "GalvoSimulator.h"
#include "GridTargetRenderer.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "calibration/CalibrationGlobals.h"
#include "capture/VideoThread.h"
#include "gridcorrection/NinePointsCorrection.h"
#include "viscorrection/CircleDetector.h"
#include "viscorrection/MirrorParamWidget.h"
#include "viscorrection/CorrectionMath.h"
#include "viscorrection/VisualCorrection.h"
#include "widgets/VisionPrompt.h"

// Lets a coefficient vector travel in a QVariant, the form in which Qt Test and recorded signal
// arguments hold their values.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Texts of the prompts in the order shown, filled by the handler that init() installs. Tests clear
// it between steps when only the later messages matter.
QStringList g_prompts;

// Finds a widget by object name and type. A missing one ends the run through qFatal() with its
// name, so callers can use the result without a null check; the default QWidget is enough for
// visibility checks and clicks.
template <typename T = QWidget>
T *child(VisualCorrection &w, const QString &name)
{
    T *c = w.findChild<T *>(name);
    if (!c)
        qFatal("missing %s", qPrintable(name));
    return c;
}

// Writes point k of the vector into the edits numbered k, so at least nine points are required.
// The suffix "_2" selects the second set of eighteen edits, which holds coefficients instead of
// marks. Six decimals keep the rounding below a thousandth of a micrometre when the values are
// millimetres.
void typeNine(VisualCorrection &w, const std::vector<cv::Point2f> &points, const QString &suffix = QString())
{
    for (int k = 1; k <= 9; ++k) {
        child<QLineEdit>(w, QString("lineEdit_X%1%2").arg(k).arg(suffix))->setText(QString::number(points[k - 1].x, 'f', 6));
        child<QLineEdit>(w, QString("lineEdit_Y%1%2").arg(k).arg(suffix))->setText(QString::number(points[k - 1].y, 'f', 6));
    }
}

// Every signal of the window in the order emitted.
struct SignalLog
{
    // The connections name no receiver object, so they last as long as the window and keep using
    // this log. It must stay at its address, and the window must not emit any of these signals
    // once the log is gone.
    explicit SignalLog(VisualCorrection &w)
    {
        QObject::connect(&w, &VisualCorrection::m_back, [this] { names << "m_back"; });
        QObject::connect(&w, &VisualCorrection::m_close, [this] { names << "m_close"; });
        // The flag is formatted as a number, so true is logged as "calCorrectionParam(1)".
        QObject::connect(&w, &VisualCorrection::calCorrectionParam, [this](bool v) { names << QString("calCorrectionParam(%1)").arg(v); });
        QObject::connect(&w, &VisualCorrection::sendClearParams, [this] { names << "sendClearParams"; });
        QObject::connect(&w, &VisualCorrection::sendFocus, [this] { names << "sendFocus"; });
        QObject::connect(&w, &VisualCorrection::sendDirectionCoefficient, [this](std::vector<double> x, std::vector<double> y) {
            names << "sendDirectionCoefficient";
            bx = x;
            by = y;
        });
        QObject::connect(&w, &VisualCorrection::sendParams, [this](std::vector<double> x, std::vector<double> y) {
            names << "sendParams";
            bx = x;
            by = y;
        });
    }
    QStringList names;
    // The pair carried by the latest sendDirectionCoefficient or sendParams; both signals
    // overwrite it, and clearing names leaves it in place.
    std::vector<double> bx, by;
};

// A set has nine terms. They all differ here, so a changed order shows: the exchange applied to Y
// sets on sending turns this one into 1, 3, 2, 4, 5, 6, 8, 7, 9.
const std::vector<double> kNine = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// The vision window's services, registered before the correction window is built.
struct Services
{
    // The window looks these objects up by name, so the strings have to match the ones it asks
    // for. File paths lie under the test root, which keeps the user's own settings untouched.
    Services()
    {
        settings = new ConfigSettings(TestEnvironment::root() + "/VisionSeting.ini");
        ServiceManage::Register(settings, "ConfigSettings");
        mirror = new MirrorParamWidget;
        ServiceManage::Register(mirror, "MirrorParamWidget");
        engine = new NinePointsCorrection;
        ServiceManage::Register(engine, "NinePointsCorrection");
        thread = new VideoThread(TestEnvironment::root() + "/no_camera_params.yml");
        ServiceManage::Register(thread, "VideoThread");
    }
    // The names are withdrawn before the objects are deleted, so a lookup cannot return a dangling
    // pointer. Both steps run in the reverse order of construction.
    ~Services()
    {
        for (const char *name : {"VideoThread", "NinePointsCorrection", "MirrorParamWidget", "ConfigSettings"})
            ServiceManage::Delete(name);
        delete thread;
        delete engine;
        delete mirror;
        delete settings;
    }
    // Owned by this struct and public, so that a test acts on the same instances the window finds
    // by name.
    ConfigSettings *settings;
    MirrorParamWidget *mirror;
    NinePointsCorrection *engine;
    VideoThread *thread;
};

// A camera 10 pixels per millimetre looking straight at the sheet, field centre at (650, 650).
constexpr double kPixelsPerMm = 10.0;
// Middle of the 1300 × 1300 sheet. A 110 mm field covers 1100 pixels, from 100 to 1200 on both
// axes, which leaves a margin for marks that land outside the ideal square.
const cv::Point2d kImageCentre(650, 650);

// No axis is flipped: field y grows downwards in the image like pixel y. For example (-55, 55) mm
// becomes (100, 1200).
cv::Point2d toPixels(cv::Point2f mm)
{
    return kImageCentre + cv::Point2d(mm.x, mm.y) * kPixelsPerMm;
}

// Marks of 1 mm radius at the given millimetre positions, as the camera sees them.
cv::Mat sheet(const std::vector<cv::Point2f> &marksMm)
{
    gridtarget::Target t;
    t.size = cv::Size(1300, 1300);
    // Ten pixels. Tests that run the circle detection on a sheet enter 1 as the circle radius in
    // the window, so that the detector's size limits fit these marks.
    t.radius = 1.0 * kPixelsPerMm;
    t.channels = 3;
    for (const cv::Point2f &m : marksMm)
        t.planeCentres.push_back(toPixels(m));
    return gridtarget::render(t).image;
}

// Double-clicks image pixels in the viewer, each after zooming in on it the way an operator does.
void pickPixels(ImageViewer *viewer, const std::vector<cv::Point2d> &pixels)
{
    for (const cv::Point2d &p : pixels) {
        // Starting each pick from the fitted view keeps the zoom reached for one point from
        // carrying over to the next, whose target might then lie outside the visible part.
        viewer->fitToWindow();
        const QPointF target(p.x, p.y);
        for (int i = 0; i < 6; ++i) {
            // The position is computed again at each step because zooming may move the target in
            // the window. Higher zoom also makes a window pixel cover less of the image, so the
            // final toPoint() rounding costs less accuracy.
            const QPointF at = viewer->imageToWindow(target).toPoint();
            QWheelEvent zoom(at, viewer->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewer, &zoom);
        }
        QTest::mouseDClick(viewer, Qt::LeftButton, Qt::NoModifier, viewer->imageToWindow(target).toPoint());
    }
    viewer->fitToWindow();
}

// Clicks a button of the window's next modal dialog once it is open.
void answerDialog(QWidget *window, const char *dialogName, const char *buttonName)
{
    // Has to be called before the code that opens the dialog, since a modal dialog blocks its
    // caller; the timer then fires inside the dialog's own event loop. The window is the timer's
    // parent, so a dialog that never opens leaves nothing behind.
    auto *timer = new QTimer(window);
    QObject::connect(timer, &QTimer::timeout, window, [=] {
        auto *dialog = window->findChild<QDialog *>(dialogName);
        // Not created or not shown yet: try again at the next tick, 20 ms later.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the click, because events processed during the click could otherwise run
        // this function a second time.
        timer->stop();
        timer->deleteLater();
        QTest::mouseClick(dialog->findChild<QPushButton *>(buttonName), Qt::LeftButton);
    });
    timer->start(20);
}

// The worst distance between the 9×9 grid and where the simulator lands it through a pair.
double worstLanded(const GalvoSimulator &sim, int field, const std::vector<double> &bx, const std::vector<double> &by)
{
    // Galvo units per millimetre, 65535 / 110 = 595.8 for a 110 mm field. The coefficient pairs
    // work in galvo units, while the simulator and the returned error are in millimetres, so
    // points are scaled by k on the way in and divided by it on the way out.
    const double k = 65535.0 / field;
    double e = 0;
    // The second argument n gives 2n + 3 points a side, so 3 means 81 points. That is denser than
    // a nine-point fit, which lets errors between its nine nodes count as well.
    for (const cv::Point2f &t : CorrectionMath::theoreticalMovePoints(field, 3)) {
        const cv::Point2f c = CorrectionMath::getDistortionPointFromT(t * float(k), bx, by, 2);
        const cv::Point2d l = sim.land(cv::Point2d(c.x / k, c.y / k));
        e = std::max(e, std::hypot(l.x - t.x, l.y - t.y));
    }
    return e;
}

// The worst landing error of a first pass fitted to the exact marks (centred on the middle one):
// the yardstick a camera-measured first pass is held to.
double exactMarksLimit(const GalvoSimulator &sim, int field, const std::vector<cv::Point2f> &ideal,
                       const std::vector<cv::Point2f> &marks)
{
    // Subtracting index 4, point 5 of the grid, puts the marks in the frame the window uses for
    // measured ones, so both fits start from comparable input.
    std::vector<cv::Point2f> exact;
    for (const cv::Point2f &m : marks)
        exact.push_back(m - marks[4]);
    std::vector<double> ex, ey;
    // No distance is negative, so -1 stands for a failed fit. Callers check that the limit is at
    // least 0 before they compare against it.
    if (!CorrectionMath::CorrectionExecution(65535.0 / field, ideal, exact, ex, ey))
        return -1;
    return worstLanded(sim, field, ex, ey);
}

// Marks of the ideal points sent through a pair (none: as they are).
std::vector<cv::Point2f> markedThrough(const GalvoSimulator &sim, int field, const std::vector<cv::Point2f> &ideal,
                                       const std::vector<double> &bx = {}, const std::vector<double> &by = {})
{
    const double k = 65535.0 / field;
    // The simulator asks this function for the command of each ideal point and returns where the
    // mark lands. Without a pair the command is the ideal point itself, which gives the distorted
    // field of a machine that has not been corrected yet.
    return sim.mark(ideal, [&](cv::Point2f t) {
        if (bx.empty())
            return cv::Point2d(t.x, t.y);
        const cv::Point2f c = CorrectionMath::getDistortionPointFromT(t * float(k), bx, by, 2);
        return cv::Point2d(c.x / k, c.y / k);
    });
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared. init() comes before each test
// and each of its data rows, and a slot ending in _data supplies the rows for the slot it is named
// after.
class tst_VisualCorrection : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void pureModeHidesCameraControls();
    void leavingTheWindow_data();
    void leavingTheWindow();
    void resetReportsBeforeClearingAndKeepsMeasurements();
    void pointCountChoosesGridSize();
    void fieldSizeEditAcceptsOnlyWholeNumbers_data();
    void fieldSizeEditAcceptsOnlyWholeNumbers();
    void typedMarksCorrectTheSimulatedField();
    void badTypedInputSendsNothing_data();
    void badTypedInputSendsNothing();
    void typedCoefficientsAreSentAsTyped();
    void handScaleRefusesUnusableValues();
    void openButtonSendsOnlyALoadedRepeatPass();
    void sendersRefuseMissingOrNonFiniteSets();
    void residualPassNeedsFieldSizeAndFirstPair();
    void markingButtonsAskForTheChosenPattern_data();
    void markingButtonsAskForTheChosenPattern();
    void circleArrayClearsOnlyWithAUsableFieldSize();
    void circlePathRingsAndLines_data();
    void circlePathRingsAndLines();
    void nineImportFillsTheEditsOnlyWhenComplete_data();
    void nineImportFillsTheEditsOnlyWhenComplete();
    void multiImportKeepsFileOrder();
    void repeatedCorrectionRefinesTheFirstPair();
    void viewerModeFollowsCountAndMethod();
    void undoAndRedoButtonsFollowThePicks();
    void clickedMarksCorrectTheSimulatedField();
    void clickedPathsNeedUsableScalesAndNinePicks_data();
    void clickedPathsNeedUsableScalesAndNinePicks();
    void clickedGridIsSortedBeforeTheRepeat();
    void directionSwitchesTurnTypedPoints();
    void galvoButtonOpensTheRegisteredDialog();
    void editReadersAndWriters();
    void liveFramesFitTheLabel();
    void visionMeasurementCorrectsTheSimulatedField();
    void visionMeasurementRefusals_data();
    void visionMeasurementRefusals();
    void detectorLimitsFollowTheMarkSize();
    void workAreaCaptureSavesTheSquareAroundTheCentre_data();
    void workAreaCaptureSavesTheSquareAroundTheCentre();
    void rotationAngles_data();
    void rotationAngles();
    void rotationToolTurnsTheStillAndKeepsIt();
    void camerasMissingArePrompted();
    void syntheticCameraFeedsStillsAndMeasurement();
    void savingAStillWritesBothImages();
    void squareAndGridGenerators();
    void lineGeneratorsAndSimulations();
    void correctedGridPathJoinsRowsAndColumns();
};

void tst_VisualCorrection::init()
{
    // Zero counts as an unusable scale, so a test that measures from pixels has to set both scales
    // itself; otherwise it ends at the prompt about the missing scale correction.
    Redcorrect_scale = Redcorrect_scaleY = 0.0;
    RedMesure_Scale = 0.0;
    // A usable field size by default, so the tests for a missing one set it to 0 explicitly.
    SceneSize = 110;
    g_prompts.clear();
    VisionPrompt::setHandler([](const QString &text) { g_prompts << text; });
    // Drops the file dialog left by an earlier test. Such a handler captures that test's local
    // variables by reference, and they no longer exist.
    VisualCorrection::setFileDialog({});
}

// Switches into pure mode and back on the same window, so the second half shows that the camera
// controls return and not merely that they start out visible.
void tst_VisualCorrection::pureModeHidesCameraControls()
{
    VisualCorrection w;
    w.show();
    const QStringList camera = {"RefreshImgBtn", "WorkAreaCorBtn", "visDetectRBtn", "ManuallyClickRBtn", "RevokeBtn", "restoreBtn"};
    w.PureMirrorCorrection(true);
    // isHidden() looks at the widget's own flag, while isVisible() also requires its parents to be
    // shown. That makes it usable for controls on a stacked page that is not the current one.
    for (const QString &name : camera)
        QVERIFY2(child(w, name)->isHidden(), qPrintable(name));
    QVERIFY(child<QRadioButton>(w, "manualMeasureRBtn")->isChecked());
    QCOMPARE(w.m_measureMode, 1);
    QVERIFY(child(w, "pushButton_Add")->isVisible());
    QCOMPARE(child<QPushButton>(w, "pushButton_Check")->text(), QString("查看"));

    w.PureMirrorCorrection(false);
    for (const QString &name : camera)
        QVERIFY2(!child(w, name)->isHidden(), qPrintable(name)); // undo and redo sit on the viewer's page
    QVERIFY(!child(w, "radioButton_rotate")->isVisible());

    // The three ways of measuring swap their controls: detection shows the group box and frame,
    // clicking shows the nine-point import, and the button for typed marks goes away again.
    w.on_visDetectRBtn_clicked();
    QVERIFY(child(w, "groupBox_3")->isVisible() && child(w, "frame")->isVisible());
    QVERIFY(!child(w, "ImportNinePointsBtn")->isVisible());
    w.on_ManuallyClickRBtn_clicked();
    QVERIFY(!child(w, "groupBox_3")->isVisible() && child(w, "ImportNinePointsBtn")->isVisible());
    QVERIFY(!child(w, "pushButton_Add")->isVisible());
}

void tst_VisualCorrection::leavingTheWindow_data()
{
    QTest::addColumn<bool>("pure");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("signalsSeen");
    // Cancel in the wizard is the one way out that reports m_back, and closing the wizard window
    // reports nothing. In pure mode the three actions end alike, with m_close.
    QTest::newRow("cancel, wizard") << false << "cancel" << QStringList{"m_back"};
    QTest::newRow("cancel, pure") << true << "cancel" << QStringList{"m_close"};
    QTest::newRow("finish, wizard") << false << "finish" << QStringList{"m_close"};
    QTest::newRow("finish, pure") << true << "finish" << QStringList{"m_close"};
    QTest::newRow("close, wizard") << false << "close" << QStringList{};
    QTest::newRow("close, pure") << true << "close" << QStringList{"m_close"};
}

void tst_VisualCorrection::leavingTheWindow()
{
    QFETCH(bool, pure);
    QFETCH(QString, action);
    QFETCH(QStringList, signalsSeen);
    VisualCorrection w;
    w.PureMirrorCorrection(pure);
    w.show();
    // Connected after the mode is set and the window shown, so the log holds just what leaving
    // causes. Because the lists are compared whole, a button that closes the window must not
    // report m_close a second time from the close itself.
    SignalLog log(w);
    if (action == "close")
        QVERIFY(w.close());
    else
        QTest::mouseClick(child(w, action == "cancel" ? "CancleBtn" : "FinishBtn"), Qt::LeftButton);
    QCOMPARE(log.names, signalsSeen);
}

void tst_VisualCorrection::resetReportsBeforeClearingAndKeepsMeasurements()
{
    VisualCorrection w;
    // Both pairs are filled, so that clearing just the first or just the second would be noticed.
    w.b_x1 = w.b_y1 = w.b_x2 = w.b_y2 = kNine;
    w.first_actualPoints = {{1, 2}};
    SignalLog log(w);
    w.show();
    QTest::mouseClick(child(w, "ResetBtn"), Qt::LeftButton);
    // The comparison is sensitive to order: the correction report has to leave before the request
    // to clear.
    QCOMPARE(log.names, (QStringList{"calCorrectionParam(1)", "sendClearParams"}));
    QVERIFY(w.b_x1.empty() && w.b_y1.empty() && w.b_x2.empty() && w.b_y2.empty());
    // Reset empties the coefficients but keeps the measured points.
    QCOMPARE(w.first_actualPoints.size(), size_t(1));
    QTest::mouseClick(child(w, "CheckCorrectResultBtn"), Qt::LeftButton);
    // The two reset entries are still in the log, so only its last name is looked at.
    QCOMPARE(log.names.last(), QString("sendFocus"));
}

void tst_VisualCorrection::pointCountChoosesGridSize()
{
    VisualCorrection w;
    auto *count = child<QComboBox>(w, "comboBox_pointCount");
    QCOMPARE(count->count(), 4);
    // The grid side is 2 · index + 3: 3, 5, 7 or 9. Going up first makes the return to index 0 a
    // real change, since a combo box does not signal when its current index is set again.
    count->setCurrentIndex(3);
    QCOMPARE(w.m_gridSize, 9);
    count->setCurrentIndex(2);
    QCOMPARE(w.m_gridSize, 7);
    count->setCurrentIndex(0);
    QCOMPARE(w.m_gridSize, 3);
}

void tst_VisualCorrection::fieldSizeEditAcceptsOnlyWholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // The validator judges only how the number is written. A field of 0 passes here and is turned
    // down later, when a correction is started with it.
    QTest::newRow("0") << "0" << true;
    QTest::newRow("110") << "110" << true;
    QTest::newRow("300") << "300" << true;
    QTest::newRow("0110") << "0110" << false;
    QTest::newRow("-5") << "-5" << false;
    QTest::newRow("1.5") << "1.5" << false;
}

void tst_VisualCorrection::fieldSizeEditAcceptsOnlyWholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    VisualCorrection w;
    auto *edit = child<QLineEdit>(w, "lineEdit_FieldOfView");
    // The default of 100 mm is relied on by tests that never set the field size.
    QCOMPARE(edit->text(), QString("100"));
    int pos = 0;
    // validate() takes the cursor position by reference, hence the variable. An unfinished entry
    // counts as Intermediate, which is not Acceptable.
    QCOMPARE(edit->validator()->validate(text, pos) == QValidator::Acceptable, accepted);
}

void tst_VisualCorrection::typedMarksCorrectTheSimulatedField()
{
    VisualCorrection w;
    w.PureMirrorCorrection(true);
    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("110");
    GalvoSimulator sim;
    // Typed around an arbitrary origin: point 5 becomes the centre.
    std::vector<cv::Point2f> landed = sim.mark(CorrectionMath::theoreticalPoints(110), [](cv::Point2f t) { return cv::Point2d(t.x, t.y); });
    // The copy gets the offset while landed keeps the plain positions, which are needed again at
    // the end to check the forward model.
    std::vector<cv::Point2f> typed = landed;
    for (cv::Point2f &p : typed)
        p += cv::Point2f(200, 300);
    typeNine(w, typed);
    SignalLog log(w);
    w.show();
    QTest::mouseClick(child(w, "pushButton_Add"), Qt::LeftButton);
    // The coefficients go out before the report that a correction was computed.
    QCOMPARE(log.names, (QStringList{"sendDirectionCoefficient", "calCorrectionParam(1)"}));
    QCOMPARE(g_prompts, QStringList{"九点校验成功"});
    QCOMPARE(log.bx, w.b_x1);
    // The Y set leaves the window with its second and third terms exchanged, and likewise the
    // seventh and eighth; the window keeps the order it fitted. Code that uses b_y1 directly must
    // therefore not exchange it again.
    QCOMPARE(log.by, CorrectionMath::exchangeYOrder(w.b_y1));
    QCOMPARE(w.first_actualPoints.size(), size_t(9));
    // The sent pair lands the corners within a tenth of the 2.4 mm error.
    const double k = 65535.0 / 110;
    // The nine nodes of the fit itself, so the error is expected to be almost nil. Tests over the
    // 9×9 grid also see what is left between the nodes.
    for (const cv::Point2f &t : CorrectionMath::theoreticalPoints(110)) {
        const cv::Point2f c = CorrectionMath::getDistortionPointFromT(t * float(k), w.b_x1, w.b_y1, 2);
        const cv::Point2d l = sim.land(cv::Point2d(c.x / k, c.y / k));
        QVERIFY(std::hypot(l.x - t.x, l.y - t.y) < 0.05);
    }
    // The kept forward model reproduces the marks.
    const cv::Point2f corner = CorrectionMath::forwardDistortion(cv::Point2f(55, 55) * float(k), w.m_distortionParams);
    // The model works in galvo units: the corner (55, 55) mm goes in as about 32767, and the
    // result is divided by k. Marks are taken relative to landed[4], since the typed offset
    // disappears when point 5 becomes the origin.
    QVERIFY(cv::norm(corner * float(1 / k) - (landed[8] - landed[4])) < 1e-3);
}

void tst_VisualCorrection::badTypedInputSendsNothing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("x5");
    QTest::addColumn<int>("countIndex");
    QTest::addColumn<QString>("message");
    QTest::newRow("zero field") << "0" << "0" << 0 << "场镜大小格式有误";
    QTest::newRow("empty field") << "" << "0" << 0 << "场镜大小格式有误";
    QTest::newRow("word") << "100" << "abc" << 0 << "点5坐标格式错误，请输入有效数字";
    QTest::newRow("nan") << "100" << "nan" << 0 << "点5坐标格式错误，请输入有效数字";
    QTest::newRow("infinite") << "100" << "inf" << 0 << "点5坐标格式错误，请输入有效数字";
    // Index 1 selects 5×5, while the typed edits hold nine points, so the pass is refused even
    // though the values themselves are fine.
    QTest::newRow("not 3x3") << "100" << "0" << 1 << "点数请先选择为3x3";
}

void tst_VisualCorrection::badTypedInputSendsNothing()
{
    QFETCH(QString, field);
    QFETCH(QString, x5);
    QFETCH(int, countIndex);
    QFETCH(QString, message);
    VisualCorrection w;
    typeNine(w, CorrectionMath::theoreticalPoints(100));
    // Overwrites one of eighteen valid edits, so the refusal can come from nothing but this value,
    // the field size or the point count of the row.
    child<QLineEdit>(w, "lineEdit_X5")->setText(x5);
    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText(field);
    child<QComboBox>(w, "comboBox_pointCount")->setCurrentIndex(countIndex);
    // An earlier result is put in place to show that refused input does not damage it.
    w.b_x1 = kNine;
    SignalLog log(w);
    w.on_pushButton_Add_clicked();
    QCOMPARE(g_prompts, QStringList{message});
    QVERIFY(log.names.isEmpty());
    QCOMPARE(w.b_x1, kNine);
}

void tst_VisualCorrection::typedCoefficientsAreSentAsTyped()
{
    VisualCorrection w;
    std::vector<cv::Point2f> coeffs;
    // X terms are i + 0.5 and Y terms -i. These survive six decimals and the way back to double
    // unchanged, and the two sets share no pattern, so mixing them up would show.
    for (int i = 0; i < 9; ++i)
        coeffs.emplace_back(float(i) + 0.5f, -float(i));
    typeNine(w, coeffs, "_2");
    SignalLog log(w);
    w.on_pushButton_Add_2_clicked();
    QCOMPARE(log.names, QStringList{"sendParams"});
    QCOMPARE(log.bx[3], 3.5);
    QCOMPARE(log.by[8], -8.0);
    // Typed coefficients are passed straight on and do not become the window's own first pair.
    QVERIFY(w.b_x1.empty());

    // One infinite value among the eighteen edits is enough to hold back both sets.
    child<QLineEdit>(w, "lineEdit_Y4_2")->setText("inf");
    log.names.clear();
    w.on_pushButton_Add_2_clicked();
    QVERIFY(log.names.isEmpty());

    // The repeat pass is shown in the order it leaves the window.
    w.b_x2 = kNine;
    w.b_y2 = kNine;
    w.on_showParamBtn_clicked();
    // In the exchanged order the second Y edit shows the third term, 3, while the second X edit
    // shows its own second term, 2.
    QCOMPARE(child<QLineEdit>(w, "lineEdit_Y2_2")->text(), QString::number(3.0, 'f', 17));
    QCOMPARE(child<QLineEdit>(w, "lineEdit_X2_2")->text(), QString::number(2.0, 'f', 17));
}

void tst_VisualCorrection::handScaleRefusesUnusableValues()
{
    VisualCorrection w;
    w.SetHandCorrectScale(0.98, 1.02);
    // The Y value in these calls is valid and differs from the stored 1.02, so the check below
    // also shows that a bad X refuses the pair as a whole.
    for (double bad : {0.0, -1.0, std::nan(""), double(INFINITY)})
        w.SetHandCorrectScale(bad, 1.0);
    QCOMPARE(w.m_handScaleX, 0.98);
    QCOMPARE(w.m_handScaleY, 1.02);
}

void tst_VisualCorrection::openButtonSendsOnlyALoadedRepeatPass()
{
    const QString withRepeat = TestEnvironment::root() + "/repeat.txt";
    const QString firstOnly = TestEnvironment::root() + "/first.txt";
    const QString junk = TestEnvironment::root() + "/junk.txt";
    {
        CorrectionParamState s;
        s.b_x1 = s.b_y1 = kNine;
        // Saved while the state holds just the first pair. The second is added afterwards, so the
        // other file contains both.
        QVERIFY(CorrectionParamFile::saveBxByToFile(firstOnly, s));
        s.b_x2 = s.b_y2 = {9, 8, 7, 6, 5, 4, 3, 2, 1};
        QVERIFY(CorrectionParamFile::saveBxByToFile(withRepeat, s));
        // The file object lives in this block; leaving it closes the file, and the text is on disk
        // before the window tries to load it.
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not ours");
    }
    QString answer;
    // The handler refers to answer, so assigning a new path decides what the next click on the
    // open button picks; an empty path acts as cancel.
    VisualCorrection::setFileDialog([&answer](bool, const QString &, const QString &, const QString &) { return answer; });
    VisualCorrection w;
    SignalLog log(w);

    answer = withRepeat;
    w.on_pushButton_OpenParams_clicked();
    QCOMPARE(log.names, (QStringList{"sendDirectionCoefficient", "calCorrectionParam(1)"}));
    // The file holds both pairs, but the repeat pair is the one sent. Its Y set 9, 8, 7, 6, 5, 4,
    // 3, 2, 1 leaves as 9, 7, 8, 6, 5, 4, 2, 3, 1.
    QCOMPARE(log.bx, (std::vector<double>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
    QCOMPARE(log.by, (std::vector<double>{9, 7, 8, 6, 5, 4, 2, 3, 1}));

    // A failed load keeps the state and sends nothing, not even what was loaded before.
    log.names.clear();
    g_prompts.clear();
    answer = junk;
    w.on_pushButton_OpenParams_clicked();
    QVERIFY(log.names.isEmpty());
    QCOMPARE(g_prompts, QStringList{"参数加载失败！"});
    QCOMPARE(w.b_x2.size(), size_t(9));

    answer.clear(); // cancelled
    w.on_pushButton_OpenParams_clicked();
    QVERIFY(log.names.isEmpty());

    g_prompts.clear();
    answer = firstOnly;
    w.on_pushButton_OpenParams_clicked();
    QVERIFY(log.names.isEmpty());
    // A successful load replaces the whole state: the repeat pair from the earlier file is gone,
    // although the new file has none to put in its place.
    QVERIFY(w.b_x2.empty());
    QCOMPARE(w.b_x1, kNine);
    QCOMPARE(g_prompts.size(), 1);
}

void tst_VisualCorrection::sendersRefuseMissingOrNonFiniteSets()
{
    // Shows that saving without a first pair stops before the user is asked for a file name.
    bool asked = false;
    VisualCorrection::setFileDialog([&asked](bool, const QString &, const QString &, const QString &) {
        asked = true;
        return QString();
    });
    VisualCorrection w;
    SignalLog log(w);
    w.sendBx1By1Params();
    w.sendBx2By2Params();
    w.saveBxByWithDialog();
    QCOMPARE(g_prompts, (QStringList{"还未进行初次校正", "还未进行二次校正", "还未进行初次校正"}));
    QVERIFY(!asked);
    w.b_x1 = w.b_y1 = w.b_x2 = w.b_y2 = kNine;
    // A single bad term makes a set unusable. The two sit in different sets, one in Y of the first
    // pair and one in X of the second, so both halves of a pair have to be examined.
    w.b_y1[4] = std::nan("");
    w.b_x2[0] = INFINITY;
    w.sendBx1By1Params();
    w.sendBx2By2Params();
    QVERIFY(log.names.isEmpty());
}

void tst_VisualCorrection::residualPassNeedsFieldSizeAndFirstPair()
{
    VisualCorrection w;
    const std::vector<cv::Point2f> grid = CorrectionMath::theoreticalMovePoints(100, 1);
    // A recognisable content for the output sets: still finding 7 in bx after both refusals proves
    // that the call left it alone.
    std::vector<double> bx = {7}, by = {7};
    w.s_CorrectionExecution_WithResidualModel(grid, grid, bx, by);
    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("10abc");
    // Now the first pair exists, so the refusal is due to the field size. "10abc" must not be read
    // as 10.
    w.b_x1 = w.b_y1 = kNine;
    w.s_CorrectionExecution_WithResidualModel(grid, grid, bx, by);
    QCOMPARE(g_prompts, (QStringList{"还未进行初次校正", "场镜大小格式有误"}));
    QCOMPARE(bx, std::vector<double>{7});

    // Through an identity first pair on an undistorted field the second pair is the identity too.
    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("100");
    // The second term of an X set multiplies x and the third term of a Y set multiplies y, so
    // these two sets return a point unchanged.
    w.b_x1 = {0, 1, 0, 0, 0, 0, 0, 0, 0};
    w.b_y1 = {0, 0, 1, 0, 0, 0, 0, 0, 0};
    // The hand scale acts on the recorded commands: the last point (50, 50) mm becomes 50 · 655.35
    // · 0.5 = 16383.75 galvo units. The fitted pair remains the identity all the same, and the
    // measured points are stored unscaled.
    w.SetHandCorrectScale(0.5, 0.5);
    w.s_CorrectionExecution_WithResidualModel(grid, grid, bx, by);
    QCOMPARE(bx.size(), size_t(9));
    QVERIFY(std::abs(bx[1] - 1) < 1e-9 && std::abs(by[2] - 1) < 1e-9);
    QCOMPARE(w.second_actualPoints, grid);
    QCOMPARE(w.m_secondCommands.size(), grid.size());
    QVERIFY(cv::norm(w.m_secondCommands.back() - cv::Point2f(50, 50) * float(0.5 * 65535 / 100)) < 1e-2);
}

void tst_VisualCorrection::markingButtonsAskForTheChosenPattern_data()
{
    QTest::addColumn<int>("countIndex");
    QTest::addColumn<QString>("rectangle");
    QTest::addColumn<QString>("corrected");
    QTest::newRow("3x3") << 0 << "TestRectangle(100,1)" << "TestRectangle(100,1)";
    // The rectangle button is silent for the larger grids. The corrected pattern asks for a grid,
    // whose second number n stands for 2n + 3 points a side, so 1, 2 and 3 mean 5, 7 and 9. In
    // TestRectangle the second number is a flag.
    QTest::newRow("5x5") << 1 << "" << "TestGrid(100,1)";
    QTest::newRow("7x7") << 2 << "" << "TestGrid(100,2)";
    QTest::newRow("9x9") << 3 << "" << "TestGrid(100,3)";
}

void tst_VisualCorrection::markingButtonsAskForTheChosenPattern()
{
    QFETCH(int, countIndex);
    QFETCH(QString, rectangle);
    QFETCH(QString, corrected);
    VisualCorrection w;
    QStringList seen;
    connect(&w, &VisualCorrection::TestRectangle, [&](int f, bool s) { seen << QString("TestRectangle(%1,%2)").arg(f).arg(s); });
    connect(&w, &VisualCorrection::TestGrid, [&](int f, int n) { seen << QString("TestGrid(%1,%2)").arg(f).arg(n); });
    child<QComboBox>(w, "comboBox_pointCount")->setCurrentIndex(countIndex);
    w.on_MarkTestRectBtn_clicked();
    // Joining the log makes "no signal" an empty string and turns a doubled signal into a text
    // that cannot match the expected one.
    QCOMPARE(seen.join(""), rectangle);
    seen.clear();
    w.on_MarkNineTestRectangleBtn_clicked();
    QCOMPARE(seen.join(""), corrected);
}

void tst_VisualCorrection::circleArrayClearsOnlyWithAUsableFieldSize()
{
    VisualCorrection w;
    w.show();
    QStringList seen;
    QPainterPath sent;
    connect(&w, &VisualCorrection::sendClearParams, [&] { seen << "sendClearParams"; });
    connect(&w, &VisualCorrection::StandardRectangle, [&](const QPainterPath &p) {
        seen << "StandardRectangle";
        sent = p;
    });
    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("0");
    w.on_GenerateCirclesArrayBtn_clicked();
    // The field size is checked before anything is emitted, so parameters already in effect are
    // not cleared for an array that cannot be drawn.
    QVERIFY(seen.isEmpty());
    QCOMPARE(g_prompts, QStringList{"场镜大小格式有误"});

    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("110");
    child<QLineEdit>(w, "lineEdit_circleRadius")->setText("2.5");
    // The member follows the edit as soon as its text changes, without a button being pressed.
    QCOMPARE(w.m_circleRadius, 2.5);
    child<QLineEdit>(w, "lineEdit_circleRadius")->setText("1");
    w.on_GenerateCirclesArrayBtn_clicked();
    QCOMPARE(seen, (QStringList{"sendClearParams", "StandardRectangle"}));
    // Nine centres at 10/11 of ±55 mm, 16 rings of 1 mm radius each, in path units.
    const QRectF box = sent.boundingRect();
    // A path has 50 units per millimetre. The outer centres at 50 mm lie at 2500 units, and the
    // largest ring adds 48: rings are 3 units apart, and 16 · 3 = 48 is the last one within the 50
    // units of the radius.
    QVERIFY(std::abs(box.left() - (-50 * 50 - 48)) < 0.5 && std::abs(box.right() - (50 * 50 + 48)) < 0.5);
    QCOMPARE(sent.toSubpathPolygons().size(), 9 * 16);
}

void tst_VisualCorrection::circlePathRingsAndLines_data()
{
    QTest::addColumn<int>("fill");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("subpaths");
    // A radius of 1 mm is 50 path units; rings 3 apart fit 16 times.
    QTest::newRow("rings") << int(VisualCorrection::ConcentricRings) << 3.0 << 16;
    QTest::newRow("lines") << int(VisualCorrection::HorizontalLines) << 3.0 << 33; // 34 rows, the two tangent ones empty
    QTest::newRow("outline") << int(VisualCorrection::Outline) << 3.0 << 1;
    // A step of zero would never reach the radius, so such a spacing has to give an empty path.
    QTest::newRow("zero spacing") << int(VisualCorrection::ConcentricRings) << 0.0 << 0;
}

void tst_VisualCorrection::circlePathRingsAndLines()
{
    QFETCH(int, fill);
    QFETCH(double, spacing);
    QFETCH(int, subpaths);
    const QPainterPath path = VisualCorrection::generateCirclesPainterPath({cv::Point2f(1, 2)}, 1.0,
                                                                           VisualCorrection::CircleFill(fill), spacing);
    QCOMPARE(int(path.toSubpathPolygons().size()), subpaths);
    // The centre (1, 2) mm is (50, 100) in path units. The vertical tolerance of 2 units leaves
    // room for filling lines that are not placed evenly about the centre, and stays below their
    // spacing of 3.
    if (subpaths > 0)
        QVERIFY(std::abs(path.boundingRect().center().x() - 50) < 1e-6 && std::abs(path.boundingRect().center().y() - 100) < 2);
    QVERIFY(VisualCorrection::generateCirclesPainterPath({}, 1.0, VisualCorrection::Outline, 3.0).isEmpty());
}

void tst_VisualCorrection::nineImportFillsTheEditsOnlyWhenComplete_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("x9");
    // The first line is a heading. The columns are parted by a tab and spaces in varying number,
    // which the import has to treat as one separator.
    QByteArray good = "序号 X Y\n";
    for (int i = 1; i <= 9; ++i)
        good += QByteArray::number(i) + "\t " + QByteArray::number(i * 1.5) + "  -" + QByteArray::number(i) + "\n";
    QTest::newRow("complete") << good << "导入九点数据文件成功" << "13.5000000000";
    // Index 9 appears twice and the second line replaces the first, giving 0.001 instead of 13.5.
    // The scientific notation and the blank line at the end are accepted too.
    QTest::newRow("later line wins") << good + "9 1e-3 2\n\n" << "导入九点数据文件成功" << "0.0010000000";
    QByteArray eight = good;
    eight.replace("9\t 13.5  -9\n", "9 nan 2\n10 1 1\n9 1 2 3\nx 1 2\n");
    QTest::newRow("nan, out of range, extra field, word") << eight << "导入失败！文件中有效点数为 8，需要正好9个点。" << "kept";
    // The first line is skipped unread even when it looks like a point, so this file contains
    // none.
    QTest::newRow("header only") << QByteArray("1 2 3\n") << "导入失败！文件中有效点数为 0，需要正好9个点。" << "kept";
    // Five mebibytes of digits: the import gives up without a prompt and leaves the edits alone.
    QTest::newRow("huge") << QByteArray(5 << 20, '1') << "" << "kept";
}

void tst_VisualCorrection::nineImportFillsTheEditsOnlyWhenComplete()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(QString, x9);
    const QString path = TestEnvironment::root() + "/nine.txt";
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(file);
    // Closed so that the content is written out before the window opens the same path.
    f.close();
    VisualCorrection::setFileDialog([&path](bool, const QString &, const QString &, const QString &) { return path; });
    VisualCorrection w;
    // A marker no import could produce; finding it afterwards means that a rejected file did not
    // fill the edits even in part.
    child<QLineEdit>(w, "lineEdit_X9")->setText("kept");
    w.on_ImportNinePointsBtn_clicked();
    QCOMPARE(g_prompts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(child<QLineEdit>(w, "lineEdit_X9")->text(), x9);
}

void tst_VisualCorrection::multiImportKeepsFileOrder()
{
    const QString path = TestEnvironment::root() + "/multi.txt";
    QByteArray text = "Pos. list\nNo X Y\n";
    // Odd lines are written as "P7 = 7, -7" and even ones as "8 8 -8 extra", so both notations and
    // the trailing text are tested within one list.
    for (int i = 0; i < 25; ++i)
        text += (i % 2 ? "P" + QByteArray::number(i) + " = " + QByteArray::number(i) + ", " + QByteArray::number(-i)
                       : QByteArray::number(i) + " " + QByteArray::number(i) + " " + QByteArray::number(-i) + " extra")
                + "\n";
    // Neither line gives a point: one has no numbers and the other an infinite one. The count has
    // to stay at 25.
    text += "broken line\nP = 1, inf\n";
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    VisualCorrection::setFileDialog([&path](bool, const QString &, const QString &, const QString &) { return path; });
    VisualCorrection w;
    w.on_ImportMulPointsBtn_clicked();
    QCOMPARE(g_prompts, QStringList{"导入多点数据文件成功"});
    QCOMPARE(w.m_importedPoints.size(), 25);
    QCOMPARE(w.m_importedPoints[7], QPointF(7, -7));
    QCOMPARE(w.m_importedPoints[24], QPointF(24, -24));

    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("1 2 3\n");
    f.close();
    g_prompts.clear();
    w.on_ImportMulPointsBtn_clicked();
    // An unusual count is accepted with a warning. The single line is read as a point here, while
    // the nine-point import would have skipped it as a heading.
    QCOMPARE(g_prompts, QStringList{"导入完成，但点数为 1，非标准的25/49/81，请确认文件是否正确"});
}

void tst_VisualCorrection::repeatedCorrectionRefinesTheFirstPair()
{
    VisualCorrection w;
    w.PureMirrorCorrection(true);
    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("110");
    const GalvoSimulator sim;
    const double k = 65535.0 / 110;
    // bx and by are references that may end with this call, so the returned function takes copies
    // of them; k belongs to the test and outlives it, so a reference is enough.
    auto through = [&](const std::vector<double> &bx, const std::vector<double> &by) {
        return [&, bx, by](cv::Point2f t) {
            const cv::Point2f c = CorrectionMath::getDistortionPointFromT(t * float(k), bx, by, 2);
            return cv::Point2d(c.x / k, c.y / k);
        };
    };
    // The same measure as worstLanded(), for the 110 mm field.
    auto worst = [&](const std::vector<double> &bx, const std::vector<double> &by) {
        double e = 0;
        for (const cv::Point2f &t : CorrectionMath::theoreticalMovePoints(110, 3)) {
            const cv::Point2d l = sim.land(through(bx, by)(t));
            e = std::max(e, std::hypot(l.x - t.x, l.y - t.y));
        }
        return e;
    };
    w.on_RepeatCorrectBtn_clicked();
    QCOMPARE(g_prompts, QStringList{"还未进行九点校正"});

    typeNine(w, sim.mark(CorrectionMath::theoreticalPoints(110), [](cv::Point2f t) { return cv::Point2d(t.x, t.y); }));
    w.on_pushButton_Add_clicked();
    // Copied now because the repeat pass overwrites the first pair with its own result, and the
    // marks below have to be made through the original.
    const std::vector<double> firstX = w.b_x1, firstY = w.b_y1;
    const double firstWorst = worst(firstX, firstY);

    // 9×9 marks measured through the first pair, imported from a file.
    const std::vector<cv::Point2f> marks = sim.mark(CorrectionMath::theoreticalMovePoints(110, 3), through(firstX, firstY));
    const QString path = TestEnvironment::root() + "/marks81.txt";
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The marks are shifted by (7, -3) mm, as if measured from another origin. The pass still
    // succeeds because the centre mark is taken as the origin.
    for (size_t i = 0; i < marks.size(); ++i)
        f.write(QString("%1 %2 %3\n").arg(i + 1).arg(marks[i].x + 7.0, 0, 'f', 4).arg(marks[i].y - 3.0, 0, 'f', 4).toUtf8());
    f.close();
    VisualCorrection::setFileDialog([&path](bool, const QString &, const QString &, const QString &) { return path; });
    w.on_ImportMulPointsBtn_clicked();
    SignalLog log(w);
    // 81 points are loaded but 7×7 is chosen. The number has to match the grid exactly, so having
    // more than 49 is refused as well.
    child<QComboBox>(w, "comboBox_pointCount")->setCurrentIndex(2);
    g_prompts.clear();
    w.on_RepeatCorrectBtn_clicked();
    QCOMPARE(g_prompts, QStringList{"标记点不足49个点"});
    child<QComboBox>(w, "comboBox_pointCount")->setCurrentIndex(3);
    g_prompts.clear();
    w.on_RepeatCorrectBtn_clicked();
    QCOMPARE(g_prompts, QStringList{"多点校验成功"});
    // A repeat with more than nine points sends its coefficients without calCorrectionParam.
    QCOMPARE(log.names, QStringList{"sendDirectionCoefficient"});
    QCOMPARE(log.by, CorrectionMath::exchangeYOrder(w.b_y2));
    // The result also becomes the first pair, so that a further repeat would build on it.
    QCOMPARE(w.b_x1, w.b_x2);
    QVERIFY2(worst(w.b_x2, w.b_y2) < firstWorst, qPrintable(QString("%1 vs %2").arg(worst(w.b_x2, w.b_y2)).arg(firstWorst)));
}

void tst_VisualCorrection::viewerModeFollowsCountAndMethod()
{
    VisualCorrection w;
    ImageViewer *viewer = w.imageViewer();
    QCOMPARE(viewer->mode(), PickNine);
    auto *count = child<QComboBox>(w, "comboBox_pointCount");
    const ViewMode byIndex[4] = {PickNine, Pick25, Pick49, Pick81};
    // No index is set twice in a row, so each step is a change the combo box signals.
    for (int i : {3, 1, 2, 0}) {
        count->setCurrentIndex(i);
        QCOMPARE(viewer->mode(), byIndex[i]);
    }
    w.on_radioButton_rotate_clicked();
    QCOMPARE(viewer->mode(), PickTwo);
    QCOMPARE(w.m_measureMode, 3);
    // The rotation tool puts its own button in the place of the check button.
    QVERIFY(!child(w, "pushButton_rotate")->isHidden() && child(w, "pushButton_Check")->isHidden());
    w.on_manualMeasureRBtn_clicked();
    // Typed and camera measurements take no picks, so the viewer must not accept clicks in these
    // modes. Returning to clicking restores the mode that fits the chosen grid, here nine points.
    QCOMPARE(viewer->mode(), ViewOnly);
    w.on_ManuallyClickRBtn_clicked();
    QCOMPARE(viewer->mode(), PickNine);
    w.on_visDetectRBtn_clicked();
    QCOMPARE(viewer->mode(), ViewOnly);
}

void tst_VisualCorrection::undoAndRedoButtonsFollowThePicks()
{
    VisualCorrection w;
    w.setNormalMode();
    w.show();
    ImageViewer *viewer = w.imageViewer();
    // Only the size matters here: picks are positions in the image, and its content is not read.
    QImage still(400, 300, QImage::Format_RGB32);
    still.fill(Qt::gray);
    viewer->setImage(still);
    auto *redo = child<QPushButton>(w, "restoreBtn");
    QVERIFY(!redo->isEnabled());
    pickPixels(viewer, {{100, 100}, {200, 150}});
    QTest::mouseClick(child(w, "RevokeBtn"), Qt::LeftButton);
    QCOMPARE(viewer->getSelectedPoints().size(), 1);
    QVERIFY(redo->isEnabled());
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(viewer->getSelectedPoints().size(), 2);
    QVERIFY(!redo->isEnabled());
    QTest::mouseClick(child(w, "RevokeBtn"), Qt::LeftButton);
    pickPixels(viewer, {{300, 250}});
    // A new pick after an undo discards the undone one; redoing it now would put back a point from
    // a line of steps that no longer exists.
    QVERIFY(!redo->isEnabled());
    // The pick comes back in image pixels. The tolerance covers the rounding to whole window
    // pixels, which the zooming in pickPixels() keeps small.
    QVERIFY((viewer->getSelectedPoints().last() - QPointF(300, 250)).manhattanLength() < 0.2);
    // Undo and redo never touch the coefficient sets.
    QVERIFY(w.b_x1.empty() && w.b_x2.empty());
}

void tst_VisualCorrection::clickedMarksCorrectTheSimulatedField()
{
    Services services;
    VisualCorrection w;
    w.setNormalMode();
    w.show();
    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("110");
    Redcorrect_scale = -1.0 / kPixelsPerMm; // only the magnitude counts
    Redcorrect_scaleY = 1.0 / kPixelsPerMm;
    const GalvoSimulator sim;
    const std::vector<cv::Point2f> marks = markedThrough(sim, 110, CorrectionMath::theoreticalPoints(110));
    w.imageViewer()->setImage(QImage(1300, 1300, QImage::Format_RGB32));
    // Picked in any order: the window sorts them into the grid.
    std::vector<cv::Point2d> picks;
    // Indices into the grid in a mixed order, with point 9 picked first.
    for (size_t i : {8, 0, 4, 2, 6, 1, 7, 3, 5})
        picks.push_back(toPixels(marks[i]));
    pickPixels(w.imageViewer(), picks);
    QCOMPARE(w.imageViewer()->getSelectedPoints().size(), 9);
    SignalLog log(w);
    w.on_pushButton_Check_clicked();
    QCOMPARE(g_prompts, QStringList{"九点校验成功"});
    QCOMPARE(log.names, (QStringList{"sendDirectionCoefficient", "calCorrectionParam(1)"}));
    // The picks reached the edits in grid order, in millimetres around point 5.
    QVERIFY(std::abs(child<QLineEdit>(w, "lineEdit_X1")->text().toDouble() - (marks[0].x - marks[4].x)) < 0.1);
    // 0.1 mm is one image pixel, enough for the rounding of a click at point 9 plus that at the
    // centre point 5.
    QVERIFY(std::abs(child<QLineEdit>(w, "lineEdit_Y9")->text().toDouble() - (marks[8].y - marks[4].y)) < 0.1);
    const double first = worstLanded(sim, 110, w.b_x1, w.b_y1);
    // In millimetres over the 9×9 grid. The limit is wider than for typed marks because the picks
    // are rounded and points between the nine nodes count too.
    QVERIFY2(first < 0.35, qPrintable(QString::number(first)));

    // A 3×3 repeat from picks of marks made through the first pair refines it and reports.
    const std::vector<cv::Point2f> again = markedThrough(sim, 110, CorrectionMath::theoreticalPoints(110), w.b_x1, w.b_y1);
    // A fresh still starts the picking anew. The repeat accepts exactly nine picks, so the earlier
    // ones must not remain.
    w.imageViewer()->setImage(QImage(1300, 1300, QImage::Format_RGB32));
    std::vector<cv::Point2d> pixels;
    for (const cv::Point2f &m : again)
        pixels.push_back(toPixels(m));
    pickPixels(w.imageViewer(), pixels);
    log.names.clear();
    g_prompts.clear();
    w.on_RepeatCorrectBtn_clicked();
    QCOMPARE(g_prompts, QStringList{"二次九点校验成功"});
    // A 3×3 repeat reports calCorrectionParam like a first pass, which a clicked repeat with more
    // points does not.
    QCOMPARE(log.names, (QStringList{"sendDirectionCoefficient", "calCorrectionParam(1)"}));
    QCOMPARE(w.b_x1, w.b_x2);
}

void tst_VisualCorrection::clickedPathsNeedUsableScalesAndNinePicks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("picks");
    QTest::addColumn<double>("scaleY");
    QTest::addColumn<QString>("promptText");
    const QString noScale = "幅面矫正参数无效，请先进行幅面矫正！";
    QTest::newRow("first pass, zero scale") << "check" << 9 << 0.0 << noScale;
    // A scale this close to zero is treated like zero instead of being used to convert pixels.
    QTest::newRow("first pass, tiny scale") << "check" << 9 << 1e-13 << noScale;
    QTest::newRow("first pass, eight picks") << "check" << 8 << 0.1 << "手动点击不足九个点";
    QTest::newRow("repeat, zero scale") << "repeat" << 9 << 0.0 << noScale;
    // Nine means exactly nine: a tenth pick is refused with the same message as a missing one.
    QTest::newRow("repeat, ten picks") << "repeat" << 10 << 0.1 << "手动点击不足九个点";
    QTest::newRow("5x5 repeat, zero scale") << "repeat5" << 25 << 0.0 << noScale;
}

void tst_VisualCorrection::clickedPathsNeedUsableScalesAndNinePicks()
{
    QFETCH(QString, path);
    QFETCH(int, picks);
    QFETCH(double, scaleY);
    QFETCH(QString, promptText);
    Services services;
    VisualCorrection w;
    w.setNormalMode();
    w.show();
    Redcorrect_scale = 0.1;
    Redcorrect_scaleY = scaleY;
    // A repeat needs a first pair. With one in place the refusal comes from the scale or the
    // picks, which is what these rows are about.
    if (path != "check") {
        w.b_x1 = w.b_y1 = kNine;
    }
    if (path == "repeat5")
        child<QComboBox>(w, "comboBox_pointCount")->setCurrentIndex(1);
    w.imageViewer()->setImage(QImage(1300, 1300, QImage::Format_RGB32));
    // Set after the point count, which chooses a viewer mode of its own. The largest mode lets a
    // row place more picks than its grid has room for.
    w.imageViewer()->setMode(Pick81);
    std::vector<cv::Point2d> pixels;
    // Ten to a row, 100 pixels apart: pick 24 lies at (500, 300). The positions form no measured
    // field and need none, since the pass has to stop before fitting.
    for (int i = 0; i < picks; ++i)
        pixels.emplace_back(100 + 100 * (i % 10), 100 + 100 * (i / 10));
    pickPixels(w.imageViewer(), pixels);
    SignalLog log(w);
    const QString before = child<QLineEdit>(w, "lineEdit_X1")->text();
    if (path == "check")
        w.on_pushButton_Check_clicked();
    else
        w.on_RepeatCorrectBtn_clicked();
    QCOMPARE(g_prompts, QStringList{promptText});
    QVERIFY(log.names.isEmpty());
    // The picks would be copied into the edits; a refused pass must not replace what stands there.
    QCOMPARE(child<QLineEdit>(w, "lineEdit_X1")->text(), before);
    QCOMPARE(w.b_x1.empty(), path == "check");
    QVERIFY(w.b_x2.empty());
}

void tst_VisualCorrection::clickedGridIsSortedBeforeTheRepeat()
{
    Services services;
    const GalvoSimulator sim;
    std::vector<double> results[2];
    // The first run picks the marks in grid order and the second in a shuffled one. A new window
    // each time keeps the results of one run out of the other.
    for (int run = 0; run < 2; ++run) {
        VisualCorrection w;
        w.setNormalMode();
        w.show();
        child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("110");
        Redcorrect_scale = Redcorrect_scaleY = 1.0 / kPixelsPerMm;
        typeNine(w, markedThrough(sim, 110, CorrectionMath::theoreticalPoints(110)));
        // The first pass takes the typed marks, so the window is switched to typing for it and
        // back to clicking for the repeat.
        w.on_manualMeasureRBtn_clicked();
        w.on_pushButton_Add_clicked();
        const std::vector<double> firstX = w.b_x1, firstY = w.b_y1;
        w.on_ManuallyClickRBtn_clicked();
        child<QComboBox>(w, "comboBox_pointCount")->setCurrentIndex(1);
        const std::vector<cv::Point2f> marks = markedThrough(sim, 110, CorrectionMath::theoreticalMovePoints(110, 1), firstX, firstY);
        std::vector<cv::Point2d> pixels;
        for (const cv::Point2f &m : marks)
            pixels.push_back(toPixels(m));
        // The fixed seed gives the same shuffled order whenever the test runs, so a failure can be
        // repeated.
        if (run == 1)
            std::shuffle(pixels.begin(), pixels.end(), std::mt19937(7));
        w.imageViewer()->setImage(QImage(1300, 1300, QImage::Format_RGB32));
        pickPixels(w.imageViewer(), pixels);
        SignalLog log(w);
        g_prompts.clear();
        w.on_RepeatCorrectBtn_clicked();
        QCOMPARE(g_prompts, QStringList{"多点校验成功"});
        QCOMPARE(log.names, QStringList{"sendDirectionCoefficient"}); // no calCorrectionParam after an n×n pass
        QVERIFY(worstLanded(sim, 110, w.b_x2, w.b_y2) < worstLanded(sim, 110, firstX, firstY));
        results[run] = w.b_x2;
    }
    // The vectors are compared exactly. That can hold only if sorting restores the same order of
    // points before the fit, since even rounding would differ otherwise.
    QCOMPARE(results[1], results[0]);
}

void tst_VisualCorrection::directionSwitchesTurnTypedPoints()
{
    Services services;
    services.mirror->setMirrorParams(true, true, false); // X reversed, axes exchanged
    VisualCorrection w;
    const std::vector<cv::Point2f> ideal = CorrectionMath::theoreticalPoints(100);
    std::vector<cv::Point2f> typed = ideal;
    // The ideal corner (-50, -50) has equal coordinates, where an exchange of the axes could not
    // be told from a change of sign. Point 5 stays at the origin, so centring does not alter these
    // numbers.
    typed[0] = cv::Point2f(-47, -51);
    typeNine(w, typed);
    w.on_pushButton_Add_clicked();
    QCOMPARE(g_prompts, QStringList{"九点校验成功"});
    // (x, y) becomes (y·dY, x·dX) = (-51, 47).
    QCOMPARE(w.first_actualPoints[0], cv::Point2f(-51, 47));
}

void tst_VisualCorrection::galvoButtonOpensTheRegisteredDialog()
{
    {
        VisualCorrection w; // nothing registered: the button does nothing
        QTest::mouseClick(child(w, "SetParametersMirrorBtn"), Qt::LeftButton);
    }
    Services services;
    VisualCorrection w;
    w.show();
    // Checked first, so that the visibility afterwards is the button's doing.
    QVERIFY(services.mirror->isHidden());
    QTest::mouseClick(child(w, "SetParametersMirrorBtn"), Qt::LeftButton);
    QVERIFY(services.mirror->isVisible());
    QVERIFY(!services.mirror->findChild<QLabel *>("label")->pixmap().isNull());
    services.mirror->hide();
}

void tst_VisualCorrection::editReadersAndWriters()
{
    VisualCorrection w;
    for (int k = 1; k <= 9; ++k) {
        // The same positive X and negative Y everywhere, so a sign in the result can only come
        // from the table or from the edits, depending on the reader.
        child<QLineEdit>(w, QString("lineEdit_X%1").arg(k))->setText("5");
        child<QLineEdit>(w, QString("lineEdit_Y%1").arg(k))->setText("-5");
    }
    // Magnitudes with the signs of the nine-point table.
    QCOMPARE(w.getActualPointsFromLineEdit(),
             (std::vector<cv::Point2f>{{-5, -5}, {0, -5}, {5, -5}, {-5, 0}, {0, 0}, {5, 0}, {-5, 5}, {0, 5}, {5, 5}}));
    // This reader keeps the signs as typed, whereas the one above uses only the magnitudes.
    QCOMPARE(w.getActualPointsWithRecordedSigns()[0], cv::Point2f(5, -5));
    w.addPointsToList({QPointF(1.5, -2), QPointF(0, 0), QPointF(0, 0), QPointF(0, 0), QPointF(0, 0), QPointF(0, 0),
                       QPointF(0, 0), QPointF(0, 0), QPointF(0, 0)});
    QCOMPARE(child<QLineEdit>(w, "lineEdit_X1")->text(), QString("1.500000"));
    QCOMPARE(child<QLineEdit>(w, "lineEdit_Y1")->text(), QString("-2.000000"));
    // One unreadable edit empties the whole result: a list with a gap would shift the later points
    // to wrong grid positions.
    child<QLineEdit>(w, "lineEdit_Y3")->setText("nan");
    QVERIFY(w.getActualPointsWithRecordedSigns().empty());
    QVERIFY(w.getActualPointsFromLineEdit().empty());
    QVERIFY(g_prompts.isEmpty()); // readers only log
}

void tst_VisualCorrection::liveFramesFitTheLabel()
{
    VisualCorrection w;
    w.setCorrectMode();
    w.show();
    auto *label = child<QLabel>(w, "label_25");
    // An empty frame is ignored and leaves the label without a picture.
    w.updateFrame(cv::Mat());
    QVERIFY(label->pixmap().isNull());
    w.updateFrame(cv::Mat(1080, 1920, CV_8UC3, cv::Scalar(255, 0, 0)));
    // The smaller of the two ratios fits the frame inside the label without distorting it. A label
    // of 960 × 600 would give min(0.5, 0.556) = 0.5 and a picture of 960 × 540; fractions of a
    // pixel are cut off.
    const double s = std::min(label->width() / 1920.0, label->height() / 1080.0);
    QCOMPARE(label->pixmap().size(), QSize(int(1920 * s), int(1080 * s)));
    QCOMPARE(label->pixmap().toImage().pixelColor(1, 1), QColor(0, 0, 255)); // BGR turned into RGB
}

void tst_VisualCorrection::visionMeasurementCorrectsTheSimulatedField()
{
    Services services;
    // The vision measurement ignores the galvo switches: the camera sees the field as it was marked.
    services.mirror->setMirrorParams(true, true, true);
    VisualCorrection w;
    w.PureMirrorCorrection(false);
    w.on_visDetectRBtn_clicked();
    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("110");
    child<QLineEdit>(w, "lineEdit_circleRadius")->setText("1");
    Redcorrect_scale = Redcorrect_scaleY = 1.0 / kPixelsPerMm;
    const GalvoSimulator sim;
    const std::vector<cv::Point2f> ideal = CorrectionMath::theoreticalPoints(110);
    const std::vector<cv::Point2f> marks = markedThrough(sim, 110, ideal);
    // No capture is running; emitting the thread's signal by hand delivers the rendered sheet as
    // if it were a camera frame.
    emit services.thread->frameSingle(sheet(marks));
    SignalLog log(w);
    // The still and the detection run off the GUI thread: events go on, with the controls disabled.
    QList<bool> enabledWhileWaiting;
    // A timer with interval 0 fires whenever the event loop is idle. It can tick during the call
    // below only if the measurement keeps processing events, and each tick records whether the
    // window accepts input.
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, &w, [&] { enabledWhileWaiting << w.isEnabled(); });
    ticker.start(0);
    w.on_VisionMesureBtn_clicked();
    ticker.stop();
    // At least one tick fell into the measurement and found the window disabled. The next line
    // makes sure it was enabled again on return.
    QVERIFY(enabledWhileWaiting.contains(false));
    QVERIFY(w.isEnabled());
    QCOMPARE(g_prompts, QStringList{"9点视觉测量成功"});
    QCOMPARE(log.names, (QStringList{"sendDirectionCoefficient", "calCorrectionParam(1)"}));
    // The same pipeline from the exact mark positions is the yardstick.
    const double limit = exactMarksLimit(sim, 110, ideal, marks);
    QVERIFY(limit >= 0);
    const double first = worstLanded(sim, 110, w.b_x1, w.b_y1);
    // A camera measurement may be 20 % worse than the fit to exact marks, plus 0.02 mm, which is a
    // fifth of a pixel at this scale.
    QVERIFY2(first <= 1.2 * limit + 0.02, qPrintable(QString("%1 vs %2").arg(first).arg(limit)));
    QCOMPARE(w.first_actualPoints.size(), size_t(9));

    // A 7×7 pass over marks made through the first pair refines it and becomes the first pair.
    child<QComboBox>(w, "comboBox_pointCount")->setCurrentIndex(2);
    // Made through the first pair before the pass replaces it. The second argument 2 gives the 7×7
    // positions.
    emit services.thread->frameSingle(sheet(markedThrough(sim, 110, CorrectionMath::theoreticalMovePoints(110, 2), w.b_x1, w.b_y1)));
    log.names.clear();
    g_prompts.clear();
    w.on_VisionMesureBtn_clicked();
    QCOMPARE(g_prompts, QStringList{"49点视觉测量成功"});
    // Unlike a clicked repeat with more than nine points, a measured one also reports
    // calCorrectionParam.
    QCOMPARE(log.names, (QStringList{"sendDirectionCoefficient", "calCorrectionParam(1)"}));
    QCOMPARE(w.b_x1, w.b_x2);
    QCOMPARE(w.second_actualPoints.size(), size_t(49));
    const double second = worstLanded(sim, 110, w.b_x2, w.b_y2);
    QVERIFY2(second < first, qPrintable(QString("%1 vs %2").arg(second).arg(first)));
}

void tst_VisualCorrection::visionMeasurementRefusals_data()
{
    QTest::addColumn<int>("countIndex");
    QTest::addColumn<int>("marks");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("sceneSize");
    QTest::addColumn<QString>("promptText"); // empty: silent
    const QString noScale = "幅面矫正参数无效，请先进行幅面矫正！";
    // One circle too many is as bad as one too few, because nothing tells which of the ten is not
    // a mark.
    QTest::newRow("ten circles") << 0 << 10 << 0.1 << 110 << "识别不足九个点";
    QTest::newRow("eight circles") << 0 << 8 << 0.1 << 110 << "识别不足九个点";
    QTest::newRow("zero scale") << 0 << 9 << 0.0 << 110 << noScale;
    // The image scale is usable here; a missing field size leads to the same prompt.
    QTest::newRow("no field lens") << 0 << 9 << 0.1 << 0 << noScale;
    QTest::newRow("5x5 before a first pass") << 1 << 25 << 0.1 << 110 << "还未进行初次校正";
    // A count of -1 means that no frame is delivered. The measurement then ends without a prompt.
    QTest::newRow("no frame") << 0 << -1 << 0.1 << 110 << QString();
}

void tst_VisualCorrection::visionMeasurementRefusals()
{
    QFETCH(int, countIndex);
    QFETCH(int, marks);
    QFETCH(double, scale);
    QFETCH(int, sceneSize);
    QFETCH(QString, promptText);
    Services services;
    VisualCorrection w;
    SceneSize = sceneSize;
    w.on_visDetectRBtn_clicked();
    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("110");
    child<QLineEdit>(w, "lineEdit_circleRadius")->setText("1");
    child<QComboBox>(w, "comboBox_pointCount")->setCurrentIndex(countIndex);
    Redcorrect_scale = Redcorrect_scaleY = scale;
    if (marks >= 0) {
        std::vector<cv::Point2f> positions;
        // Five marks to a row, 25 mm apart, starting at (-50, -50): mark 8 lies at (25, -25). All
        // 25 together fill the 5×5 grid up to (50, 50).
        for (int i = 0; i < marks; ++i)
            positions.emplace_back(-50 + 25 * (i % 5), -50 + 25 * (i / 5));
        emit services.thread->frameSingle(sheet(positions));
    }
    SignalLog log(w);
    w.on_VisionMesureBtn_clicked();
    QCOMPARE(g_prompts, promptText.isEmpty() ? QStringList() : QStringList{promptText});
    QVERIFY(log.names.isEmpty());
    QVERIFY(w.b_x1.empty() && w.first_actualPoints.empty());
}

void tst_VisualCorrection::detectorLimitsFollowTheMarkSize()
{
    VisualCorrection w;
    Redcorrect_scale = Redcorrect_scaleY = 0.1;
    auto *detector = w.findChild<CircleDetector *>();
    QVERIFY(detector);
    const cv::Mat blank(200, 200, CV_8UC3, cv::Scalar(200, 200, 200));
    // An even image contains no circle, but the call still works out the limits from the mark size
    // and the scale and passes them to the detector, where they can be read.
    QVERIFY(w.onDetectCircles(blank).isEmpty());
    QCOMPARE(detector->m_minRadius, 20);
    QCOMPARE(detector->m_maxRadius, 56);
    // Areas are cut to whole pixels: a circle of radius 32 has 3216.99 and one of radius 64 has
    // 12867.96.
    QCOMPARE(detector->m_minArea, 3216);
    QCOMPARE(detector->m_maxArea, 12867);
    QCOMPARE(detector->m_minCircularity, 0.5f);
    QCOMPARE(detector->m_fieldSize, 100);
    // An empty field size or a zero scale detects nothing, with the prompt.
    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("");
    QVERIFY(w.onDetectCircles(blank).isEmpty());
    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("100");
    Redcorrect_scale = 0;
    QVERIFY(w.onDetectCircles(blank).isEmpty());
    QCOMPARE(g_prompts, (QStringList{"场镜大小格式有误", "幅面矫正参数无效，请先进行幅面矫正！"}));
    // The two refused calls did not disturb the limits set by the successful one.
    QCOMPARE(detector->m_minRadius, 20);
}

void tst_VisualCorrection::workAreaCaptureSavesTheSquareAroundTheCentre_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<int>("picks");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("sceneSize");
    QTest::addColumn<QString>("roi"); // empty: nothing saved
    QTest::addColumn<QString>("promptText");
    const QString noScale = "幅面矫正参数无效，请先进行幅面矫正！";
    // 110 mm at 0.05 mm a pixel are 2200 pixels, 1100 to either side of the centre at 1000. The
    // square therefore starts at -100 and counts both end pixels, 2201 in all. It is stored as
    // computed, including the part outside the frame.
    QTest::newRow("partly outside") << QPointF(1000, 1000) << 9 << 0.05 << 110 << "-100,-100,2201,2201" << "工作区域校正成功";
    QTest::newRow("negative scale") << QPointF(1000, 1000) << 9 << -0.05 << 110 << "-100,-100,2201,2201" << "工作区域校正成功";
    // No part of the square meets the frame, so nothing is saved and the call ends without a
    // prompt.
    QTest::newRow("wholly outside") << QPointF(-5000, -5000) << 9 << 0.05 << 110 << QString() << QString();
    QTest::newRow("zero scale") << QPointF(1000, 1000) << 9 << 0.0 << 110 << QString() << noScale;
    QTest::newRow("zero field") << QPointF(1000, 1000) << 9 << 0.05 << 0 << QString() << noScale;
    QTest::newRow("eight picks") << QPointF(1000, 1000) << 8 << 0.05 << 110 << QString() << "手动点击不足九个点";
}

void tst_VisualCorrection::workAreaCaptureSavesTheSquareAroundTheCentre()
{
    QFETCH(QPointF, centre);
    QFETCH(int, picks);
    QFETCH(double, scale);
    QFETCH(int, sceneSize);
    QFETCH(QString, roi);
    QFETCH(QString, promptText);
    Services services;
    // A known earlier value: reading it back unchanged shows that a refused capture wrote nothing.
    services.settings->Set("VisionCorrection", "m_roiRect", "1,2,3,4");
    VisualCorrection w;
    SceneSize = sceneSize;
    Redcorrect_scale = scale;
    Redcorrect_scaleY = 0.05;
    // Rows come first in a cv::Mat, so the frame is 4000 pixels wide and 3000 high.
    emit services.thread->frameSingle(cv::Mat(3000, 4000, CV_8UC3, cv::Scalar(90, 90, 90)));
    QList<QPointF> points;
    for (int i = 0; i < picks; ++i) // given column by column; the capture sorts them
        points << centre + QPointF(200 * (i / 3 - 1), 200 * (i % 3 - 1));
    QSignalSpy roiSent(&w, &VisualCorrection::sendROI);
    w.CaptureWorkArea(points);
    // The capture may have started the thread. It is stopped and waited for here because the
    // checks below can leave the function early, and Services must not delete a running thread.
    services.thread->requestStop();
    services.thread->wait();
    QCOMPARE(g_prompts, promptText.isEmpty() ? QStringList() : QStringList{promptText});
    if (roi.isEmpty()) {
        QCOMPARE(roiSent.size(), 0);
        QCOMPARE(services.settings->Get("VisionCorrection", "m_roiRect").toString(), QString("1,2,3,4"));
        QCOMPARE(RedMesure_Scale, 0.0);
        return;
    }
    QCOMPARE(roiSent.size(), 1);
    QCOMPARE(services.settings->Get("VisionCorrection", "m_roiRect").toString(), roi);
    // Pixels per millimetre over the visible part of the square. Of the 2201 columns the first 100
    // lie left of the frame, which leaves 2101 for the 110 mm.
    QCOMPARE(RedMesure_Scale, 2101.0 / 110);
    QCOMPARE(services.settings->Get("VisionCorrection", "RedMesure_Scale").toDouble(), 2101.0 / 110);
    // Stored with its sign, although the square was computed from the magnitude.
    QCOMPARE(services.settings->Get("VisionCorrection", "Redcorrect_scale").toDouble(), scale);
    QCOMPARE(services.settings->Get("VisionCorrection", "ImageWidth").toInt(), ImageWidth);
}

void tst_VisualCorrection::rotationAngles_data()
{
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<double>("angle");
    // The line runs at 45 degrees, so turning by -45 makes it level and by 90 - 45 = 45 makes it
    // upright.
    QTest::newRow("diagonal level") << QPointF(0, 0) << QPointF(10, 10) << true << -45.0;
    QTest::newRow("diagonal upright") << QPointF(0, 0) << QPointF(10, 10) << false << 45.0;
    QTest::newRow("backwards") << QPointF(0, 0) << QPointF(-10, 0) << true << -180.0;
    QTest::newRow("upwards upright") << QPointF(0, 0) << QPointF(0, -10) << false << 180.0;
    // The direction is about -174.29 degrees, and 90 + 174.29 = 264.29 lies beyond 180, so a full
    // turn is taken off: -95.71.
    QTest::newRow("wraps") << QPointF(0, 0) << QPointF(-10, -1) << false << -95.71059313749964;
}

void tst_VisualCorrection::rotationAngles()
{
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(bool, horizontal);
    QFETCH(double, angle);
    QVERIFY(std::abs(VisualCorrection::calculateRotationAngle(p1, p2, horizontal) - angle) < 1e-9);
}

void tst_VisualCorrection::rotationToolTurnsTheStillAndKeepsIt()
{
    Services services;
    VisualCorrection w;
    w.setNormalMode();
    w.show();
    w.on_radioButton_rotate_clicked();
    ImageViewer *viewer = w.imageViewer();
    w.on_pushButton_rotate_clicked();
    QCOMPARE(g_prompts, QStringList{"请先选择两个点"});
    // This gives the viewer a picture to pick on, but the window itself still holds no frame. The
    // second attempt therefore passes the check for two points and stops at the missing image.
    viewer->setImage(QImage(400, 300, QImage::Format_RGB32));
    pickPixels(viewer, {{100, 100}, {200, 200}});
    g_prompts.clear();
    w.on_pushButton_rotate_clicked();
    QCOMPARE(g_prompts, QStringList{"没有可旋转的图像"});

    g_prompts.clear();
    emit services.thread->frameSingle(cv::Mat(300, 400, CV_8UC3, cv::Scalar(10, 200, 30)));
    // Armed beforehand, because the slot does not return until its dialog has been answered.
    answerDialog(&w, "rotateDialog", "horizontalBtn");
    w.on_pushButton_rotate_clicked();
    QVERIFY(g_prompts.isEmpty());
    // The picks lie on a diagonal, so making them level is a turn by -45 degrees. The expected
    // size comes from the same function, since a turned image needs a larger frame.
    const QSize turned = VisualCorrection::rotateImage(QImage(400, 300, QImage::Format_RGB32), -45).size();
    QCOMPARE(viewer->image().size(), turned);
    // The picks belong to positions in the old picture and would point elsewhere in the turned
    // one.
    QVERIFY(viewer->getSelectedPoints().isEmpty());
    // A rotated still is not replaced behind the operator's back by a late refresh.
    QTest::qWait(1000);
    QCOMPARE(viewer->image().size(), turned);

    QCOMPARE(VisualCorrection::rotateImage(QImage(400, 300, QImage::Format_RGB32), 0).size(), QSize(400, 300));
    // A quarter turn exchanges width and height without adding a border.
    QCOMPARE(VisualCorrection::rotateImage(QImage(400, 300, QImage::Format_RGB32), 90).size(), QSize(300, 400));
}

void tst_VisualCorrection::camerasMissingArePrompted()
{
    // A synthetic camera left in the environment would be found here and hide the case being
    // tested.
    qunsetenv("VARNEX_TEST_CAMERAS");
    {
        // No capture thread registered at all.
        VisualCorrection w;
        w.show();
        w.on_RefreshImgBtn_clicked();
        QCOMPARE(g_prompts, QStringList{"未识别到相机设备"});
        // Put in place so that the delayed refresh has something to remove; otherwise the null
        // check below would hold from the start.
        w.imageViewer()->setImage(QImage(40, 30, QImage::Format_RGB32));
        QTRY_VERIFY_WITH_TIMEOUT(w.imageViewer()->image().isNull(), 30000); // the delayed still is empty
    }
    Services services;
    VisualCorrection w;
    g_prompts.clear();
    // The capture thread is registered this time, but no camera exists: the user is told, and the
    // thread is not started.
    w.OpenCameraBtn();
    QCOMPARE(g_prompts, QStringList{"未识别到相机设备"});
    QVERIFY(!services.thread->isRunning());
}

void tst_VisualCorrection::syntheticCameraFeedsStillsAndMeasurement()
{
    // End to end: marks placed by the simulated galvo field, photographed by the synthetic camera,
    // measured; the first pass lands within 1.2x of what the same fit reaches from the exact marks.
    const GalvoSimulator sim;
    const std::vector<cv::Point2f> ideal = CorrectionMath::theoreticalPoints(110);
    const std::vector<cv::Point2f> marks = markedThrough(sim, 110, ideal);
    const QString picture = TestEnvironment::root() + "/sheet.png";
    QVERIFY(cv::imwrite(picture.toStdString(), sheet(marks)));
    // The first field is the identifier that setTargetUniqueId() selects below. The variable has
    // to be in place before the window starts the capture.
    qputenv("VARNEX_TEST_CAMERAS", QString("sheet|Sheet|%1|30").arg(picture).toUtf8());
    {
        Services services;
        services.thread->setExposureTime(0);
        services.thread->setTargetUniqueId("sheet");
        VisualCorrection w;
        // Created before setNormalMode() starts the capture, so the first frame cannot be missed.
        QSignalSpy frames(services.thread, &VideoThread::frameSingle);
        w.setNormalMode(); // starts the capture: raw frames arrive through frameSingle
        w.show();
        child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("110");
        child<QLineEdit>(w, "lineEdit_circleRadius")->setText("1");
        Redcorrect_scale = Redcorrect_scaleY = 1.0 / kPixelsPerMm;
        // Refreshing before a frame has arrived would have nothing to show, so the test waits for
        // the first one. The macro returns as soon as the condition holds and uses the full five
        // seconds only on failure.
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 1, 5000);
        w.on_RefreshImgBtn_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(!w.imageViewer()->image().isNull(), 5000);
        QCOMPARE(w.imageViewer()->image().size(), QSize(1300, 1300));
        w.findChild<QRadioButton *>("visDetectRBtn")->click();
        SignalLog log(w);
        w.on_VisionMesureBtn_clicked();
        QCOMPARE(g_prompts, QStringList{"9点视觉测量成功"});
        QCOMPARE(log.names, (QStringList{"sendDirectionCoefficient", "calCorrectionParam(1)"}));
        // The thread has to be finished before Services deletes it at the end of the block.
        services.thread->requestStop();
        QVERIFY(services.thread->wait(5000));

        const double limit = exactMarksLimit(sim, 110, ideal, marks);
        QVERIFY(limit >= 0);
        const double measured = worstLanded(sim, 110, w.b_x1, w.b_y1);
        // The strict limit, without the fixed allowance of the test that feeds rendered frames
        // directly.
        QVERIFY2(measured <= 1.2 * limit, qPrintable(QString("%1 mm vs %2 mm").arg(measured).arg(limit)));
    }
    // Environment variables last for the whole process, so the camera is removed again for the
    // tests that follow.
    qunsetenv("VARNEX_TEST_CAMERAS");
}

void tst_VisualCorrection::savingAStillWritesBothImages()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/temp";
    // Makes sure the desktop path lies in the test folder before anything is written, so that the
    // user's real desktop is left alone.
    QVERIFY(folder.startsWith(TestEnvironment::root()));
    {
        VisualCorrection w;
        w.on_saveImgBtn_clicked();
        QCOMPARE(g_prompts, QStringList{"当前没有图像可保存"});
    }
    Services services;
    VisualCorrection w;
    emit services.thread->frameSingle(cv::Mat(60, 80, CV_8UC3, cv::Scalar(0, 0, 255)));
    g_prompts.clear();
    w.on_saveImgBtn_clicked();
    QCOMPARE(g_prompts, QStringList{QString("图像保存成功！\n路径: %1").arg(folder)});
    const QStringList original = QDir(folder).entryList({"Original_*.png"});
    const QStringList corrected = QDir(folder).entryList({"Corrected_*.png"});
    QCOMPARE(original.size(), 1);
    QCOMPARE(corrected.size(), 1);
    // Cuts off "Corrected_" with its ten characters and "Original_" with its nine. What remains
    // has to be equal, so that the two files can be recognised as a pair.
    QCOMPARE(corrected.first().mid(10), original.first().mid(9)); // one time stamp
    // The saved corrected still keeps the colours (red stays red).
    QCOMPARE(QImage(folder + "/" + corrected.first()).pixelColor(5, 5), QColor(255, 0, 0));
}

void tst_VisualCorrection::squareAndGridGenerators()
{
    using P = cv::Point2f;
    // The second argument is the number of extra points between two corners. The path starts at
    // (-10, -10), runs along the first side to (10, -10) and goes on round the square.
    QCOMPARE(VisualCorrection::generateSquarePoints(20, 0), (std::vector<P>{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}));
    const std::vector<P> eight = VisualCorrection::generateSquarePoints(20, 1);
    QCOMPARE(eight.size(), size_t(8));
    QCOMPARE(std::vector<P>(eight.begin(), eight.begin() + 4), (std::vector<P>{{-10, -10}, {0, -10}, {10, -10}, {10, 0}}));
    // The last point lies between the fourth corner and the first; the start is not repeated, so
    // drawing a closed outline is up to the caller.
    QCOMPARE(eight.back(), P(-10, 0));
    // Four sides of 70 inner points and one corner each: 4 · 71 = 284.
    QCOMPARE(VisualCorrection::generateTestRectPoints(100, 70).size(), size_t(284));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, VisualCorrection::generateSquarePoints(0, 3));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, VisualCorrection::generateSquarePoints(10, -1));

    const std::vector<P> grid = VisualCorrection::generateGridPoints(3, 10);
    QCOMPARE(grid.size(), size_t(9));
    // Here y runs fastest, so the points come column by column, unlike the row order of the
    // nine-point table.
    QCOMPARE(std::vector<P>(grid.begin(), grid.begin() + 4), (std::vector<P>{{-10, -10}, {-10, 0}, {-10, 10}, {0, -10}}));
    QCOMPARE(grid.back(), P(10, 10));
    QCOMPARE(VisualCorrection::generateGridPoints(1, 10), std::vector<P>{P(0, 0)});
    QVERIFY(VisualCorrection::generateGridPoints(0, 10).empty());
}

void tst_VisualCorrection::lineGeneratorsAndSimulations()
{
    VisualCorrection w;
    w.m_gridSize = 5;
    const std::vector<cv::Point2f> lines = w.generateHorizontalLinePoints(100, 70);
    // Three lines of 72 points, which are 70 inner points and two ends. The lines lie at -25, 0
    // and 25 mm, the inner rows of a 5×5 grid over 100 mm, and reach 30 mm past the field on both
    // sides.
    QCOMPARE(lines.size(), size_t(216));
    QCOMPARE(lines.front(), cv::Point2f(-80, -25));
    QCOMPARE(lines[72], cv::Point2f(-80, 0));
    QCOMPARE(lines.back(), cv::Point2f(80, 25));
    QCOMPARE(w.generateVerticalLinePoints(100, 70).front(), cv::Point2f(-25, -80));
    QVERIFY(w.generateHorizontalLinePoints(100, -1).empty());
    // An even grid side has no middle line and is refused with an empty result.
    w.m_gridSize = 4;
    QVERIFY(w.generateHorizontalLinePoints(100, 70).empty());

    // Identity pair: 10 mm squares map onto themselves in path units.
    const std::vector<double> bx = {0, 1, 0, 0, 0, 0, 0, 0, 0}, by = {0, 0, 1, 0, 0, 0, 0, 0, 0};
    std::vector<std::vector<cv::Point2f>> out;
    VisualCorrection::SimulateRectsData(bx, by, 25, out);
    // A field of 25 mm holds two squares, as one is added for every full 10 mm; 9 mm below gives
    // none.
    QCOMPARE(out.size(), size_t(2));
    QCOMPARE(out[0].size(), size_t(164));
    // The second square begins 10 mm left of and above the centre, and 50 path units a millimetre
    // make that -500.
    QVERIFY(cv::norm(out[1][0] - cv::Point2f(-500, -500)) < 1e-2);
    out.clear();
    VisualCorrection::SimulateRectsData(bx, by, 9, out);
    QVERIFY(out.empty());
    w.m_gridSize = 3;
    w.SimulateRectsAngleData(bx, by, 100, out);
    // The number of groups follows the grid side set just before, 3.
    QCOMPARE(out.size(), size_t(3));
    QCOMPARE(out[1].size(), size_t(72));

    const QPainterPath path = VisualCorrection::s_convertToQPainterPath({{{0, 0}, {10, 0}, {10, 10}}, {}, {{5, 5}, {6, 6}}});
    QCOMPARE(path.elementCount(), 3 + 1 + 2); // the first polyline is closed, the empty one skipped
    // The element after the three corners leads back to the start. The polyline with two points
    // gets no such closing line, which accounts for the last 2 in the sum.
    QCOMPARE(QPointF(path.elementAt(3)), QPointF(0, 0));
}

void tst_VisualCorrection::correctedGridPathJoinsRowsAndColumns()
{
    VisualCorrection w;
    w.b_x1 = {0, 1, 0, 0, 0, 0, 0, 0, 0};
    w.b_y1 = {0, 0, 1, 0, 0, 0, 0, 0, 0};
    QSignalSpy spy(&w, &VisualCorrection::StandardRectangle);
    const double u = 65535.0 / 100; // one millimetre in galvo units
    std::vector<cv::Point2f> points;
    // Two rows of three points, 1 mm apart, with the column running fastest. The order has to
    // match the row and column counts passed on, because the list alone does not show its shape.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            points.emplace_back(float(c * u), float(r * u));
    // Six points cannot fill 3 × 3, and a grid with no rows has no lines. Both calls must end
    // without a signal, or the lines would join the wrong points.
    w.sendTestCorRect(points, 3, 3); // count mismatch
    w.sendTestCorRect(points, 0, 3);
    QCOMPARE(spy.size(), 0);
    w.sendTestCorRect(points, 2, 3);
    QCOMPARE(spy.size(), 1);
    const QPainterPath path = spy.first().first().value<QPainterPath>();
    // Each row is a line through its three points and each column one through its two, so every
    // point appears twice in the path.
    QCOMPARE(path.elementCount(), 2 * 3 + 3 * 2);
    // Element 5 ends the second row, at (2, 1) mm, which is (100, 50) with 50 path units a
    // millimetre.
    QVERIFY((QPointF(path.elementAt(5)) - QPointF(100, 50)).manhattanLength() < 1e-2); // row 1, column 2
    // Galvo units can be turned into millimetres only with the field size, so without one nothing
    // is sent and the count stays at 1.
    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("");
    w.sendTestCorRect(points, 2, 3);
    QCOMPARE(spy.size(), 1);
}

VARNEX_TEST_MAIN(tst_VisualCorrection)
#include "tst_visualcorrection.moc"
