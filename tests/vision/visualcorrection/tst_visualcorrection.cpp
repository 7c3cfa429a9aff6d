#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

#include "GalvoSimulator.h"
#include "TestEnvironment.h"
#include "viscorrection/CorrectionMath.h"
#include "viscorrection/VisualCorrection.h"
#include "widgets/VisionPrompt.h"

Q_DECLARE_METATYPE(std::vector<double>)

namespace {

QStringList g_prompts;

template <typename T = QWidget>
T *child(VisualCorrection &w, const QString &name)
{
    T *c = w.findChild<T *>(name);
    if (!c)
        qFatal("missing %s", qPrintable(name));
    return c;
}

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
    explicit SignalLog(VisualCorrection &w)
    {
        QObject::connect(&w, &VisualCorrection::m_back, [this] { names << "m_back"; });
        QObject::connect(&w, &VisualCorrection::m_close, [this] { names << "m_close"; });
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
    std::vector<double> bx, by;
};

const std::vector<double> kNine = {1, 2, 3, 4, 5, 6, 7, 8, 9};

} // namespace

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
};

void tst_VisualCorrection::init()
{
    g_prompts.clear();
    VisionPrompt::setHandler([](const QString &text) { g_prompts << text; });
    VisualCorrection::setFileDialog({});
}

void tst_VisualCorrection::pureModeHidesCameraControls()
{
    VisualCorrection w;
    w.show();
    const QStringList camera = {"RefreshImgBtn", "WorkAreaCorBtn", "visDetectRBtn", "ManuallyClickRBtn", "RevokeBtn", "restoreBtn"};
    w.PureMirrorCorrection(true);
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
    w.b_x1 = w.b_y1 = w.b_x2 = w.b_y2 = kNine;
    w.first_actualPoints = {{1, 2}};
    SignalLog log(w);
    w.show();
    QTest::mouseClick(child(w, "ResetBtn"), Qt::LeftButton);
    QCOMPARE(log.names, (QStringList{"calCorrectionParam(1)", "sendClearParams"}));
    QVERIFY(w.b_x1.empty() && w.b_y1.empty() && w.b_x2.empty() && w.b_y2.empty());
    QCOMPARE(w.first_actualPoints.size(), size_t(1));
    QTest::mouseClick(child(w, "CheckCorrectResultBtn"), Qt::LeftButton);
    QCOMPARE(log.names.last(), QString("sendFocus"));
}

void tst_VisualCorrection::pointCountChoosesGridSize()
{
    VisualCorrection w;
    auto *count = child<QComboBox>(w, "comboBox_pointCount");
    QCOMPARE(count->count(), 4);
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
    QCOMPARE(edit->text(), QString("100"));
    int pos = 0;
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
    std::vector<cv::Point2f> typed = landed;
    for (cv::Point2f &p : typed)
        p += cv::Point2f(200, 300);
    typeNine(w, typed);
    SignalLog log(w);
    w.show();
    QTest::mouseClick(child(w, "pushButton_Add"), Qt::LeftButton);
    QCOMPARE(log.names, (QStringList{"sendDirectionCoefficient", "calCorrectionParam(1)"}));
    QCOMPARE(g_prompts, QStringList{"九点校验成功"});
    QCOMPARE(log.bx, w.b_x1);
    QCOMPARE(log.by, CorrectionMath::exchangeYOrder(w.b_y1));
    QCOMPARE(w.first_actualPoints.size(), size_t(9));
    // The sent pair lands the corners within a tenth of the 2.4 mm error.
    const double k = 65535.0 / 110;
    for (const cv::Point2f &t : CorrectionMath::theoreticalPoints(110)) {
        const cv::Point2f c = CorrectionMath::getDistortionPointFromT(t * float(k), w.b_x1, w.b_y1, 2);
        const cv::Point2d l = sim.land(cv::Point2d(c.x / k, c.y / k));
        QVERIFY(std::hypot(l.x - t.x, l.y - t.y) < 0.05);
    }
    // The kept forward model reproduces the marks.
    const cv::Point2f corner = CorrectionMath::forwardDistortion(cv::Point2f(55, 55) * float(k), w.m_distortionParams);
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
    child<QLineEdit>(w, "lineEdit_X5")->setText(x5);
    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText(field);
    child<QComboBox>(w, "comboBox_pointCount")->setCurrentIndex(countIndex);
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
    for (int i = 0; i < 9; ++i)
        coeffs.emplace_back(float(i) + 0.5f, -float(i));
    typeNine(w, coeffs, "_2");
    SignalLog log(w);
    w.on_pushButton_Add_2_clicked();
    QCOMPARE(log.names, QStringList{"sendParams"});
    QCOMPARE(log.bx[3], 3.5);
    QCOMPARE(log.by[8], -8.0);
    QVERIFY(w.b_x1.empty());

    child<QLineEdit>(w, "lineEdit_Y4_2")->setText("inf");
    log.names.clear();
    w.on_pushButton_Add_2_clicked();
    QVERIFY(log.names.isEmpty());

    // The repeat pass is shown in the order it leaves the window.
    w.b_x2 = kNine;
    w.b_y2 = kNine;
    w.on_showParamBtn_clicked();
    QCOMPARE(child<QLineEdit>(w, "lineEdit_Y2_2")->text(), QString::number(3.0, 'f', 17));
    QCOMPARE(child<QLineEdit>(w, "lineEdit_X2_2")->text(), QString::number(2.0, 'f', 17));
}

void tst_VisualCorrection::handScaleRefusesUnusableValues()
{
    VisualCorrection w;
    w.SetHandCorrectScale(0.98, 1.02);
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
        QVERIFY(CorrectionParamFile::saveBxByToFile(firstOnly, s));
        s.b_x2 = s.b_y2 = {9, 8, 7, 6, 5, 4, 3, 2, 1};
        QVERIFY(CorrectionParamFile::saveBxByToFile(withRepeat, s));
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not ours");
    }
    QString answer;
    VisualCorrection::setFileDialog([&answer](bool, const QString &, const QString &, const QString &) { return answer; });
    VisualCorrection w;
    SignalLog log(w);

    answer = withRepeat;
    w.on_pushButton_OpenParams_clicked();
    QCOMPARE(log.names, (QStringList{"sendDirectionCoefficient", "calCorrectionParam(1)"}));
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
    QVERIFY(w.b_x2.empty());
    QCOMPARE(w.b_x1, kNine);
    QCOMPARE(g_prompts.size(), 1);
}

void tst_VisualCorrection::sendersRefuseMissingOrNonFiniteSets()
{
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
    std::vector<double> bx = {7}, by = {7};
    w.s_CorrectionExecution_WithResidualModel(grid, grid, bx, by);
    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("10abc");
    w.b_x1 = w.b_y1 = kNine;
    w.s_CorrectionExecution_WithResidualModel(grid, grid, bx, by);
    QCOMPARE(g_prompts, (QStringList{"还未进行初次校正", "场镜大小格式有误"}));
    QCOMPARE(bx, std::vector<double>{7});

    // Through an identity first pair on an undistorted field the second pair is the identity too.
    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("100");
    w.b_x1 = {0, 1, 0, 0, 0, 0, 0, 0, 0};
    w.b_y1 = {0, 0, 1, 0, 0, 0, 0, 0, 0};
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
    QVERIFY(seen.isEmpty());
    QCOMPARE(g_prompts, QStringList{"场镜大小格式有误"});

    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("110");
    child<QLineEdit>(w, "lineEdit_circleRadius")->setText("2.5");
    QCOMPARE(w.m_circleRadius, 2.5);
    child<QLineEdit>(w, "lineEdit_circleRadius")->setText("1");
    w.on_GenerateCirclesArrayBtn_clicked();
    QCOMPARE(seen, (QStringList{"sendClearParams", "StandardRectangle"}));
    // Nine centres at 10/11 of ±55 mm, 16 rings of 1 mm radius each, in path units.
    const QRectF box = sent.boundingRect();
    QVERIFY(std::abs(box.left() - (-50 * 50 - 48)) < 0.5 && std::abs(box.right() - (50 * 50 + 48)) < 0.5);
    QCOMPARE(sent.toSubpathPolygons().size(), 9 * 16);
}

void tst_VisualCorrection::circlePathRingsAndLines_data()
{
    QTest::addColumn<int>("fill");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("subpaths");
    QTest::newRow("rings") << int(VisualCorrection::ConcentricRings) << 3.0 << 16;
    QTest::newRow("lines") << int(VisualCorrection::HorizontalLines) << 3.0 << 33; // 34 rows, the two tangent ones empty
    QTest::newRow("outline") << int(VisualCorrection::Outline) << 3.0 << 1;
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
    if (subpaths > 0)
        QVERIFY(std::abs(path.boundingRect().center().x() - 50) < 1e-6 && std::abs(path.boundingRect().center().y() - 100) < 2);
    QVERIFY(VisualCorrection::generateCirclesPainterPath({}, 1.0, VisualCorrection::Outline, 3.0).isEmpty());
}

void tst_VisualCorrection::nineImportFillsTheEditsOnlyWhenComplete_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("x9");
    QByteArray good = "序号 X Y\n";
    for (int i = 1; i <= 9; ++i)
        good += QByteArray::number(i) + "\t " + QByteArray::number(i * 1.5) + "  -" + QByteArray::number(i) + "\n";
    QTest::newRow("complete") << good << "导入九点数据文件成功" << "13.5000000000";
    QTest::newRow("later line wins") << good + "9 1e-3 2\n\n" << "导入九点数据文件成功" << "0.0010000000";
    QByteArray eight = good;
    eight.replace("9\t 13.5  -9\n", "9 nan 2\n10 1 1\n9 1 2 3\nx 1 2\n");
    QTest::newRow("nan, out of range, extra field, word") << eight << "导入失败！文件中有效点数为 8，需要正好9个点。" << "kept";
    QTest::newRow("header only") << QByteArray("1 2 3\n") << "导入失败！文件中有效点数为 0，需要正好9个点。" << "kept";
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
    f.close();
    VisualCorrection::setFileDialog([&path](bool, const QString &, const QString &, const QString &) { return path; });
    VisualCorrection w;
    child<QLineEdit>(w, "lineEdit_X9")->setText("kept");
    w.on_ImportNinePointsBtn_clicked();
    QCOMPARE(g_prompts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(child<QLineEdit>(w, "lineEdit_X9")->text(), x9);
}

void tst_VisualCorrection::multiImportKeepsFileOrder()
{
    const QString path = TestEnvironment::root() + "/multi.txt";
    QByteArray text = "Pos. list\nNo X Y\n";
    for (int i = 0; i < 25; ++i)
        text += (i % 2 ? "P" + QByteArray::number(i) + " = " + QByteArray::number(i) + ", " + QByteArray::number(-i)
                       : QByteArray::number(i) + " " + QByteArray::number(i) + " " + QByteArray::number(-i) + " extra")
                + "\n";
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
    QCOMPARE(g_prompts, QStringList{"导入完成，但点数为 1，非标准的25/49/81，请确认文件是否正确"});
}

void tst_VisualCorrection::repeatedCorrectionRefinesTheFirstPair()
{
    VisualCorrection w;
    w.PureMirrorCorrection(true);
    child<QLineEdit>(w, "lineEdit_FieldOfView")->setText("110");
    const GalvoSimulator sim;
    const double k = 65535.0 / 110;
    auto through = [&](const std::vector<double> &bx, const std::vector<double> &by) {
        return [&, bx, by](cv::Point2f t) {
            const cv::Point2f c = CorrectionMath::getDistortionPointFromT(t * float(k), bx, by, 2);
            return cv::Point2d(c.x / k, c.y / k);
        };
    };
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
    const std::vector<double> firstX = w.b_x1, firstY = w.b_y1;
    const double firstWorst = worst(firstX, firstY);

    // 9×9 marks measured through the first pair, imported from a file.
    const std::vector<cv::Point2f> marks = sim.mark(CorrectionMath::theoreticalMovePoints(110, 3), through(firstX, firstY));
    const QString path = TestEnvironment::root() + "/marks81.txt";
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (size_t i = 0; i < marks.size(); ++i)
        f.write(QString("%1 %2 %3\n").arg(i + 1).arg(marks[i].x + 7.0, 0, 'f', 4).arg(marks[i].y - 3.0, 0, 'f', 4).toUtf8());
    f.close();
    VisualCorrection::setFileDialog([&path](bool, const QString &, const QString &, const QString &) { return path; });
    w.on_ImportMulPointsBtn_clicked();
    SignalLog log(w);
    child<QComboBox>(w, "comboBox_pointCount")->setCurrentIndex(2);
    g_prompts.clear();
    w.on_RepeatCorrectBtn_clicked();
    QCOMPARE(g_prompts, QStringList{"标记点不足49个点"});
    child<QComboBox>(w, "comboBox_pointCount")->setCurrentIndex(3);
    g_prompts.clear();
    w.on_RepeatCorrectBtn_clicked();
    QCOMPARE(g_prompts, QStringList{"多点校验成功"});
    QCOMPARE(log.names, QStringList{"sendDirectionCoefficient"});
    QCOMPARE(log.by, CorrectionMath::exchangeYOrder(w.b_y2));
    QCOMPARE(w.b_x1, w.b_x2);
    QVERIFY2(worst(w.b_x2, w.b_y2) < firstWorst, qPrintable(QString("%1 vs %2").arg(worst(w.b_x2, w.b_y2)).arg(firstWorst)));
}

VARNEX_TEST_MAIN(tst_VisualCorrection)
#include "tst_visualcorrection.moc"
