/*
 * Exercises NinePointsCorrection from its text formats and stored settings up to full calibrations
 * on rendered targets whose mark centres are known. Before each test a new settings object is
 * registered on a deleted INI file and the global scales are zeroed, because engines write their
 * results to both. Results are then checked in the engine, in those globals and in the raw text of
 * the file. Log lines and prompts are captured too, so their wording is part of what is tested.
 */
#include <QtTest>

#include <QDir>
#include <QStandardPaths>
#include <QtConcurrent>

#include <random>

#include "ConfigSettings.h"
#include "GridTargetRenderer.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "debugview/DebugView.h"
#include "gridcorrection/NinePointsCorrection.h"
#include "widgets/VisionPrompt.h"

namespace {

// Qt takes a plain function pointer as message handler, so the captured lines have to live outside
// any object.
QStringList g_lines;
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_lines.append(message);
}

// Collects log messages for the length of a scope. Construction empties the list, so a filter sees
// only what came after it, and the destructor puts the old handler back even when a failed QVERIFY
// leaves the test early. Declare it before the engine to catch what the constructor logs.
struct LogCapture
{
    LogCapture()
    {
        g_lines.clear();
        previous = qInstallMessageHandler(captureMessages);
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};

QString iniPath()
{
    return TestEnvironment::root() + "/MarkConfig/VisionSeting.ini";
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Values of group "VisionCorrection" as the file spells them (quotes kept).
QMap<QString, QString> storedTexts()
{
    // Parses the file by hand instead of asking ConfigSettings, so the tests see what reached the
    // disk and not a value held in memory.
    QMap<QString, QString> values;
    bool inGroup = false;
    for (const QByteArray &raw : fileBytes(iniPath()).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith('[')) {
            inGroup = line == "[VisionCorrection]";
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        // Only the first equals sign splits the line, and a line without one, or with nothing
        // before it, is skipped.
        if (inGroup && eq > 0)
            values.insert(line.left(eq), line.mid(eq + 1));
    }
    return values;
}

QString unquoted(QString text)
{
    // Removes one enclosing pair and nothing else, so a comparison holds whether or not the writer
    // quoted the value.
    if (text.startsWith('"') && text.endsWith('"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

void writeIni(const QByteArray &text)
{
    QFile file(iniPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

std::vector<cv::Point2f> toCv(const std::vector<cv::Point2d> &points)
{
    // perspectiveTransform gives its output the depth of its input, so float points go with the
    // Point2f result vectors used by the callers.
    std::vector<cv::Point2f> out;
    for (const cv::Point2d &p : points)
        out.emplace_back(float(p.x), float(p.y));
    return out;
}

QList<QPointF> toQt(const std::vector<cv::Point2d> &points)
{
    QList<QPointF> out;
    for (const cv::Point2d &p : points)
        out.append(QPointF(p.x, p.y));
    return out;
}

// Largest distance of the mapped row-major n×n points from the axis-aligned lattice through the
// first point with the mean pitches: rows must share y, columns x, every gap the same. With
// `squarePitch` both axes share one pitch.
double latticeDeviation(const cv::Mat &H, const std::vector<cv::Point2d> &points, int n, bool squarePitch = true)
{
    std::vector<cv::Point2f> mapped;
    cv::perspectiveTransform(toCv(points), mapped, H);
    double sumX = 0, sumY = 0;
    for (int r = 0; r < n; ++r) {
        sumX += mapped[r * n + n - 1].x - mapped[r * n].x;
        sumY += mapped[n * (n - 1) + r].y - mapped[r].y;
    }
    // Each sum runs over n rows or columns of n - 1 gaps. With n = 3 and rows 500 wide, 1500 / 6
    // gives a pitch of 250.
    double pitchX = sumX / (n * (n - 1.0)), pitchY = sumY / (n * (n - 1.0));
    if (squarePitch)
        pitchX = pitchY = 0.5 * (pitchX + pitchY);
    // The origin is averaged over all n × n points after moving each back by its own lattice step,
    // so a single misplaced mark does not shift the whole reference.
    double ox = 0, oy = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            ox += mapped[r * n + c].x - c * pitchX;
            oy += mapped[r * n + c].y - r * pitchY;
        }
    ox /= n * n;
    oy /= n * n;
    double worst = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const cv::Point2f p = mapped[r * n + c];
            // The result is the worst single distance, in pixels of the corrected image, not a
            // mean that could hide one bad mark.
            worst = std::max(worst, std::hypot(p.x - (ox + c * pitchX), p.y - (oy + r * pitchY)));
        }
    return worst;
}

// Three-channel picture of nine marks seen in mild perspective. The centres that come with it
// serve as ground truth for the calibrations.
gridtarget::Frame nineMarkFrame()
{
    gridtarget::Target t;
    t.size = cv::Size(1280, 960);
    t.planeCentres = gridtarget::gridCentres(3, 250, {390, 230});
    t.radius = 30;
    t.homography = gridtarget::mildPerspective(3.0, 1.0, {20, 10}, 2e-5);
    t.channels = 3;
    return gridtarget::render(t);
}

QList<QPointF> plateGrid(double pitch, QPointF centre)
{
    QList<QPointF> points;
    // Steps run from -2 to 2, so 25 points lie around the centre: pitch 40 at (320, 240) covers x
    // 240 to 400 and y 160 to 320.
    for (int r = -2; r <= 2; ++r)
        for (int c = -2; c <= 2; ++c)
            points.append(centre + QPointF(c * pitch, r * pitch));
    // The points are shuffled so that the engine has to find rows and columns itself; the fixed
    // seed repeats the same order on every run.
    std::mt19937 rng(9);
    std::shuffle(points.begin(), points.end(), rng);
    return points;
}

} // namespace

class TestNinePointsCorrection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void matrixTextForms_data();
    void matrixTextForms();
    void rectangleTextForms_data();
    void rectangleTextForms();
    void firstStartStoresAnEmptyCorrection();
    void missingSettingsAreReportedOnceAndTheEngineWorksInMemory();
    void storedTextsThatAreNoMatrixMeanNoCorrection_data();
    void storedTextsThatAreNoMatrixMeanNoCorrection();
    void offsetShiftsTheCameraImageAndClampsTheRegion();
    void offsetWithoutCorrectionChangesNothing();
    void restartKeepsTheOtherScales();
    void cropAndDisplaySizes();
    void qimageOwnsItsPixels();

    void pickedAndDetectedNinePointCalibrationsAgree();
    void blueLightWritesOnlyBlueScales();
    void degeneratePointsFailWithoutSaving_data();
    void degeneratePointsFailWithoutSaving();
    void calibrationRunsOnAPoolThread();
    void unwritableSettingsMakeTheCalibrationFail();
    void plateExampleGivesTheExpectedScalesAndRegion();
    void plateCalibrationRefusesBadPointSets();
    void eightByEightCorrectionFlattensTheGrid();
    void searchesReportShortCounts();

private:
    void openSettings();
    // Owned here and freed in cleanup(); null whenever no settings are registered.
    ConfigSettings *m_settings = nullptr;
    QStringList m_prompts;
};

// Runs once before all tests. The folder must exist before an INI file can be written into it, and
// the handler stays installed for the whole run.
void TestNinePointsCorrection::initTestCase()
{
    QDir().mkpath(TestEnvironment::root() + "/MarkConfig");
    VisionPrompt::setHandler([this](const QString &text) { m_prompts.append(text); });
}

// Runs before every test and every data row. The file has to go before the settings object is
// made, or values stored by the previous test could be read.
void TestNinePointsCorrection::init()
{
    QFile::remove(iniPath());
    openSettings();
}

// Also called by tests that took the settings away with cleanup(). The scales are globals and
// would otherwise carry over from one test to the next.
void TestNinePointsCorrection::openSettings()
{
    m_settings = new ConfigSettings(iniPath());
    ServiceManage::Register(m_settings, "ConfigSettings");
    m_prompts.clear();
    Redcorrect_scale = Redcorrect_scaleY = Bluecorrect_scale = RedMesure_Scale = BlueMesure_Scale = 0;
}

// Takes the name out of the registry before the object is freed, so no lookup can return a
// dangling pointer. Nulling the pointer makes a second call delete nothing, which matters when a
// test calls this itself and then fails.
void TestNinePointsCorrection::cleanup()
{
    ServiceManage::Delete("ConfigSettings");
    delete m_settings;
    m_settings = nullptr;
}

void TestNinePointsCorrection::matrixTextForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("roundTrips");
    QTest::newRow("identity") << "1,0,0;0,1,0;0,0,1" << 3 << 3 << true;
    // Numbers are written with six significant digits, so texts in exactly that form survive the
    // round trip unchanged.
    QTest::newRow("six digits, exponents") << "2.71828,1.23457e+06,1.5e-07;0,1,0;0,0,1" << 3 << 3 << true;
    QTest::newRow("2x2") << "1,2;3,4" << 2 << 2 << true;
    QTest::newRow("1x1") << "5" << 1 << 1 << true;
    // Empty text and empty matrix stand for each other; this is how the absence of a correction is
    // stored.
    QTest::newRow("empty") << "" << 0 << 0 << true;
    // One short row, word or NaN discards the whole matrix instead of leaving a partly filled one.
    QTest::newRow("ragged rows") << "1,2,3;4,5" << 0 << 0 << false;
    QTest::newRow("a word") << "1,x,0;0,1,0;0,0,1" << 0 << 0 << false;
    QTest::newRow("NaN") << "nan,0,0;0,1,0;0,0,1" << 0 << 0 << false;
}

void TestNinePointsCorrection::matrixTextForms()
{
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(bool, roundTrips);
    const cv::Mat m = NinePointsCorrection::qStringToMat(text);
    QCOMPARE(m.rows, rows);
    QCOMPARE(m.cols, cols);
    if (roundTrips)
        QCOMPARE(NinePointsCorrection::matToQString(m), text);
    // Writing loses precision: 1234567 becomes 1.23457e+06. A matrix read back from the file is
    // therefore only close to the one saved.
    const cv::Mat exact = (cv::Mat_<double>(1, 3) << 2.7182818, 1234567.0, 0.00000015);
    QCOMPARE(NinePointsCorrection::matToQString(exact), QString("2.71828,1.23457e+06,1.5e-07"));
}

void TestNinePointsCorrection::rectangleTextForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("rect");
    QTest::newRow("plain") << "10.5,20,300,300" << QRectF(10.5, 20, 300, 300);
    QTest::newRow("three parts") << "10,20,30" << QRectF();
    QTest::newRow("five parts") << "1,2,3,4,5" << QRectF();
    // Unlike in a matrix, a word counts as 0 here and the other three parts are kept, whereas NaN,
    // infinity or a wrong number of parts gives the zero rectangle.
    QTest::newRow("a word reads 0") << "a,2,3,4" << QRectF(0, 2, 3, 4);
    QTest::newRow("an infinite part makes it zero") << "1,2,inf,4" << QRectF();
    QTest::newRow("a NaN part makes it zero") << "nan,2,3,4" << QRectF();
}

void TestNinePointsCorrection::rectangleTextForms()
{
    QFETCH(QString, text);
    QFETCH(QRectF, rect);
    const cv::Rect2d r = NinePointsCorrection::qStringToRect(text);
    QCOMPARE(QRectF(r.x, r.y, r.width, r.height), rect);
    if (text == "10.5,20,300,300")
        QCOMPARE(NinePointsCorrection::rectToQString(r), text);
}

void TestNinePointsCorrection::firstStartStoresAnEmptyCorrection()
{
    // Has to come before the engine, whose constructor already logs and stores the empty
    // correction.
    LogCapture capture;
    NinePointsCorrection engine;
    QVERIFY(!g_lines.filter("Hu或者RF_Hu是空的").isEmpty());
    const auto stored = storedTexts();
    // The fallback text tells a key that was never written from one stored with an empty value.
    QCOMPARE(unquoted(stored.value("rotationMatrix", "missing")), QString());
    QCOMPARE(unquoted(stored.value("m_roiRect")), QString("0,0,0,0"));
    QVERIFY(engine.getRotatedMat().empty());
    QCOMPARE(engine.getRect().area(), 0.0);
}

void TestNinePointsCorrection::missingSettingsAreReportedOnceAndTheEngineWorksInMemory()
{
    // Unregisters the settings, so that everything up to openSettings() runs on the engine's own
    // members.
    cleanup();
    LogCapture capture;
    NinePointsCorrection engine;
    engine.rotationMatrix = cv::Mat::eye(3, 3, CV_64F);
    engine.m_roiRect = cv::Rect2d(1, 2, 3, 4);
    QVERIFY(engine.ReadCorrectResult());
    // An offset of 1 mm at 1 px per mm moves the region from (1, 2) to (2, 3), without any file.
    engine.applyOffset(1, 1, 1);
    QCOMPARE(engine.getRect(), cv::Rect2d(2, 3, 3, 4));
    engine.RestartCorrection();
    QVERIFY(engine.getRotatedMat().empty());
    // Construction, reading, offset and restart all ran without the service, yet only one line may
    // mention it.
    QCOMPARE(g_lines.filter("ConfigSettings").size(), 1);
    QVERIFY(!QFile::exists(iniPath()));
    openSettings();
}

void TestNinePointsCorrection::storedTextsThatAreNoMatrixMeanNoCorrection_data()
{
    QTest::addColumn<QByteArray>("matrix");
    QTest::addColumn<QByteArray>("rect");
    QTest::addColumn<bool>("present");
    QTest::newRow("valid, quoted") << QByteArray("\"1,0,5;0,1,6;0,0,1\"") << QByteArray("\"1,2,30,40\"") << true;
    // Hand-edited files without quotes come back from the INI reader as lists.
    QTest::newRow("region unquoted") << QByteArray("\"1,0,5;0,1,6;0,0,1\"") << QByteArray("1,2,30,40") << true;
    QTest::newRow("ragged") << QByteArray("\"1,0;0,1,6;0,0,1\"") << QByteArray("\"1,2,30,40\"") << false;
    QTest::newRow("words") << QByteArray("hello") << QByteArray("\"1,2,30,40\"") << false;
    QTest::newRow("NaN") << QByteArray("\"1,0,nan;0,1,6;0,0,1\"") << QByteArray("\"1,2,30,40\"") << false;
    // A well-formed matrix that is not 3 × 3 is no correction either.
    QTest::newRow("2x2") << QByteArray("\"1,0;0,1\"") << QByteArray("\"1,2,30,40\"") << false;
    // The matrix is valid here, but a region without area is enough to make the stored correction
    // count as absent.
    QTest::newRow("region of width 0") << QByteArray("\"1,0,5;0,1,6;0,0,1\"") << QByteArray("\"1,2,0,40\"") << false;
    QTest::newRow("region with NaN") << QByteArray("\"1,0,5;0,1,6;0,0,1\"") << QByteArray("\"1,2,nan,40\"") << false;
}

void TestNinePointsCorrection::storedTextsThatAreNoMatrixMeanNoCorrection()
{
    QFETCH(QByteArray, matrix);
    QFETCH(QByteArray, rect);
    QFETCH(bool, present);
    // The old settings object goes before the file is rewritten, and a new one is opened
    // afterwards so that the engine meets the row's text.
    cleanup();
    writeIni("[VisionCorrection]\nrotationMatrix=" + matrix + "\nm_roiRect=" + rect + "\n");
    openSettings();
    NinePointsCorrection engine;
    QCOMPARE(engine.ReadCorrectResult(), present);
    if (present) {
        QCOMPARE(NinePointsCorrection::matToQString(engine.getRotatedMat()), QString("1,0,5;0,1,6;0,0,1"));
        QCOMPARE(engine.getRect(), cv::Rect2d(1, 2, 30, 40));
    } else {
        QVERIFY(engine.getRotatedMat().empty() || engine.getRect().area() == 0);
    }
    // In these rows the matrix itself is at fault, so it must be empty, not just the region. The
    // pattern 1,0;0 matches the ragged and the 2x2 row but not the valid text 1,0,5;0.
    if (matrix == "hello" || matrix.contains("nan") || matrix.contains("1,0;0"))
        QVERIFY(engine.getRotatedMat().empty());
}

void TestNinePointsCorrection::offsetShiftsTheCameraImageAndClampsTheRegion()
{
    NinePointsCorrection engine;
    const cv::Mat H = (cv::Mat_<double>(3, 3) << 1.1, 0.02, 3, -0.01, 0.95, 7, 1e-5, 2e-5, 1);
    // cv::Mat assignment shares pixels; the clone keeps H unchanged for the expected product
    // below.
    engine.rotationMatrix = H.clone();
    engine.m_roiRect = cv::Rect2d(5, 30, 100, 80);
    LogCapture capture;
    engine.applyOffset(1, 2, 10);
    // 1 mm and 2 mm at 10 px per mm are 10 and 20 px. The shift stands on the right of H, so it
    // acts on camera points before the correction; on the left it would move the corrected image
    // instead, and the perspective terms in H make the two differ.
    const cv::Mat expected = H * (cv::Mat_<double>(3, 3) << 1, 0, -10, 0, 1, -20, 0, 0, 1);
    QVERIFY(cv::norm(engine.rotationMatrix, expected, cv::NORM_INF) < 1e-12);
    QCOMPARE(engine.getRect(), cv::Rect2d(15, 50, 100, 80));
    QVERIFY(!g_lines.filter("已应用偏移: (1 mm, 2 mm) → (10 px, 20 px)").isEmpty());
    QCOMPARE(unquoted(storedTexts().value("m_roiRect")), QString("15,50,100,80"));

    // -30 + 10 and -30 + 20 are still negative, so the corner is set to 0 while the size stays 50
    // × 50 and is not cut down.
    engine.m_roiRect = cv::Rect2d(-30, -30, 50, 50);
    engine.applyOffset(1, 2, 10);
    QCOMPARE(engine.getRect(), cv::Rect2d(0, 0, 50, 50));
}

void TestNinePointsCorrection::offsetWithoutCorrectionChangesNothing()
{
    NinePointsCorrection engine;
    engine.m_roiRect = cv::Rect2d(5, 30, 100, 80);
    // Read after construction, which writes to the file itself, so that the comparison covers
    // applyOffset alone.
    const QByteArray before = fileBytes(iniPath());
    LogCapture capture;
    engine.applyOffset(1, 2, 10);
    QVERIFY(!g_lines.filter("标定矩阵为空，无法应用偏移").isEmpty());
    QCOMPARE(engine.m_roiRect, cv::Rect2d(5, 30, 100, 80));
    QCOMPARE(fileBytes(iniPath()), before);
}

void TestNinePointsCorrection::restartKeepsTheOtherScales()
{
    NinePointsCorrection engine;
    engine.rotationMatrix = cv::Mat::eye(3, 3, CV_64F);
    engine.m_roiRect = cv::Rect2d(1, 2, 3, 4);
    Redcorrect_scale = 0.25;
    Redcorrect_scaleY = 0.5;
    RedMesure_Scale = 4;
    QVERIFY(engine.saveCorrectResult());
    engine.RestartCorrection();
    const auto stored = storedTexts();
    QCOMPARE(unquoted(stored.value("rotationMatrix")), QString());
    QCOMPARE(unquoted(stored.value("m_roiRect")), QString("0,0,0,0"));
    // A restart drops the measuring scale in the file and in the global, but leaves both
    // correction scales as saved.
    QCOMPARE(stored.value("RedMesure_Scale"), QString("0"));
    QCOMPARE(stored.value("Redcorrect_scale"), QString("0.25"));
    QCOMPARE(stored.value("Redcorrect_scaleY"), QString("0.5"));
    QCOMPARE(stored.value("ImageWidth"), QString("5000"));
    QCOMPARE(RedMesure_Scale, 0.0);
    QVERIFY(!engine.ReadCorrectResult());
}

void TestNinePointsCorrection::cropAndDisplaySizes()
{
    NinePointsCorrection engine;
    const cv::Mat image(40, 50, CV_8UC1, cv::Scalar(7));
    engine.m_roiRect = cv::Rect2d(-10, -10, 100, 100);
    const cv::Mat inside = engine.cropToROI(image);
    QCOMPARE(inside.size(), cv::Size(50, 40));
    // The region covers the whole picture after clipping, and the result must still be a copy with
    // its own pixels.
    QVERIFY(inside.data != image.data);
    engine.m_roiRect = cv::Rect2d(60, 0, 10, 10);
    LogCapture capture;
    // A region starting at x = 60 misses the 50 wide picture; the input comes back uncopied and a
    // message is logged.
    QVERIFY(engine.cropToROI(image).data == image.data);
    QVERIFY(!g_lines.filter("ROI超出图像范围").isEmpty());

    // The factor is the smaller of 800 / width and 600 / height, capped at 1. For 1000 × 400 that
    // is 0.8, giving 800 × 320, and 640 × 480 is not enlarged.
    const QList<std::pair<cv::Size, cv::Size>> cases {{{1600, 1200}, {800, 600}},
                                                       {{1000, 400}, {800, 320}},
                                                       {{640, 480}, {640, 480}}};
    for (const auto &[from, to] : cases)
        QCOMPARE(NinePointsCorrection::resizeForDisplay(cv::Mat(from, CV_8UC3), 800, 600).size(), to);
    QVERIFY(NinePointsCorrection::resizeForDisplay(cv::Mat(), 800, 600).empty());
}

void TestNinePointsCorrection::qimageOwnsItsPixels()
{
    for (int type : {CV_8UC1, CV_8UC3, CV_8UC4}) {
        cv::Mat image(8, 10, type, cv::Scalar(10, 20, 30, 255));
        const QImage converted = NinePointsCorrection::cvMatToQImage(image);
        const QRgb before = converted.pixel(3, 3);
        // Overwriting and then releasing the source would show in the QImage if it merely wrapped
        // the matrix memory.
        image.setTo(cv::Scalar::all(200));
        image.release();
        QCOMPARE(converted.pixel(3, 3), before);
        // OpenCV stores blue first, so the fill 10, 20, 30 must arrive as red 30, green 20, blue
        // 10.
        if (type == CV_8UC3)
            QCOMPARE(before, qRgb(30, 20, 10));
    }
    QVERIFY(NinePointsCorrection::cvMatToQImage(cv::Mat(4, 4, CV_32FC1)).isNull());
}

void TestNinePointsCorrection::pickedAndDetectedNinePointCalibrationsAgree()
{
    const gridtarget::Frame frame = nineMarkFrame();
    NinePointsCorrection engine;
    engine.SetFieldMirrorSize(110);
    QVERIFY(engine.autoCalibration(frame.image, 1));
    const cv::Mat automatic = engine.getRotatedMat();
    // Kept aside because the second calibration overwrites the global.
    const double autoScale = Redcorrect_scale;
    // Detected centres carry the error of the search, hence half a pixel here against 0.05 for the
    // exact centres further down.
    QVERIFY2(latticeDeviation(automatic, frame.centres, 3) <= 0.5,
             qPrintable(QString::number(latticeDeviation(automatic, frame.centres, 3))));
    QCOMPARE(engine.m_circles.size(), size_t(9));

    QList<QPointF> picked = toQt(frame.centres);
    std::mt19937 rng(4);
    // The order in which an operator picks the marks must not influence the result.
    std::shuffle(picked.begin(), picked.end(), rng);
    QVERIFY(engine.calibration(frame.image, 1, picked));
    const cv::Mat exact = engine.getRotatedMat();
    QVERIFY2(latticeDeviation(exact, frame.centres, 3) <= 0.05,
             qPrintable(QString::number(latticeDeviation(exact, frame.centres, 3))));
    QCOMPARE(engine.PhysicalLength, 33.0);

    // Same marks, same correction: points land within half a pixel, scales within half a percent.
    std::vector<cv::Point2f> a, b;
    cv::perspectiveTransform(toCv(frame.centres), a, automatic);
    cv::perspectiveTransform(toCv(frame.centres), b, exact);
    for (size_t i = 0; i < a.size(); ++i)
        QVERIFY(cv::norm(a[i] - b[i]) <= 0.5);
    QVERIFY(std::abs(autoScale / Redcorrect_scale - 1) < 0.005);
    QVERIFY(RedMesure_Scale > 0);

    // The file holds what the engine holds.
    const auto stored = storedTexts();
    QCOMPARE(unquoted(stored.value("rotationMatrix")), NinePointsCorrection::matToQString(exact));
    QCOMPARE(unquoted(stored.value("m_roiRect")), NinePointsCorrection::rectToQString(engine.getRect()));
    NinePointsCorrection reader;
    QVERIFY(reader.ReadCorrectResult());
    // The tolerance is relative because the file holds only six significant digits.
    QVERIFY(cv::norm(reader.getRotatedMat(), exact, cv::NORM_INF) < 1e-3 * cv::norm(exact, cv::NORM_INF));
}

void TestNinePointsCorrection::blueLightWritesOnlyBlueScales()
{
    const gridtarget::Frame frame = nineMarkFrame();
    NinePointsCorrection engine;
    // A marker value: any write to this red scale would replace it, and the other red scales start
    // at 0 from openSettings().
    Redcorrect_scaleY = 0.75;
    // The second argument selects the light: 0 here, like 2 in the plate test, fills the blue
    // scales, and 1 the red ones.
    QVERIFY(engine.calibration(frame.image, 0, toQt(frame.centres)));
    QVERIFY(Bluecorrect_scale > 0);
    QVERIFY(BlueMesure_Scale > 0);
    QCOMPARE(Redcorrect_scale, 0.0);
    QCOMPARE(Redcorrect_scaleY, 0.75);
    QCOMPARE(RedMesure_Scale, 0.0);
}

void TestNinePointsCorrection::degeneratePointsFailWithoutSaving_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QList<QPointF> collinear, coincident, withNan, eight;
    for (int i = 0; i < 9; ++i) {
        collinear.append(QPointF(100 + 50 * i, 200 + 50 * i));
        coincident.append(QPointF(300, 300));
    }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            withNan.append(QPointF(100 + 200 * c, 100 + 200 * r));
    // Taken before the NaN goes in, so this row fails on its count alone.
    eight = withNan.mid(0, 8);
    // Index 4 is the middle mark of the 3 × 3 grid, (300, 300); only its x is spoiled.
    withNan[4] = QPointF(std::numeric_limits<double>::quiet_NaN(), 300);
    QTest::newRow("collinear") << collinear;
    QTest::newRow("coincident") << coincident;
    QTest::newRow("NaN") << withNan;
    QTest::newRow("eight") << eight;
}

void TestNinePointsCorrection::degeneratePointsFailWithoutSaving()
{
    QFETCH(QList<QPointF>, points);
    NinePointsCorrection engine;
    engine.rotationMatrix = cv::Mat::eye(3, 3, CV_64F);
    engine.m_roiRect = cv::Rect2d(1, 2, 3, 4);
    // Stores a usable correction first, so that a failed calibration has something to damage in
    // memory and on disk.
    QVERIFY(engine.saveCorrectResult());
    const QByteArray before = fileBytes(iniPath());
    const cv::Mat image(600, 800, CV_8UC3, cv::Scalar::all(200));
    QVERIFY(!engine.calibration(image, 1, points));
    QVERIFY(!engine.plateCalibration(image, 1, points + points.mid(0, 25 - points.size())));
    QCOMPARE(fileBytes(iniPath()), before);
    QCOMPARE(NinePointsCorrection::matToQString(engine.rotationMatrix), QString("1,0,0;0,1,0;0,0,1"));
    QVERIFY(!engine.PrespectiveMoreCorrection(points, 3));
    // With nine points either answer is accepted; the row with eight must be refused.
    QVERIFY(!engine.refineHomographyWithPoints(points) || points.size() == 9);
    engine.m_circles = engine.convertPointsToCircles(points, 5);
    // Returns no result, so failure shows only in the unchanged matrix, the empty corrected
    // picture and the unchanged file.
    engine.PerspectiveCorrection();
    QCOMPARE(NinePointsCorrection::matToQString(engine.rotationMatrix), QString("1,0,0;0,1,0;0,0,1"));
    QVERIFY(engine.m_correctedMat.empty());
    QCOMPARE(fileBytes(iniPath()), before);
}

void TestNinePointsCorrection::calibrationRunsOnAPoolThread()
{
    const gridtarget::Frame frame = nineMarkFrame();
    NinePointsCorrection engine;
    QFuture<bool> done = QtConcurrent::run([&] { return engine.autoCalibration(frame.image, 1); });
    // result() blocks until the pool thread has finished, so the objects captured by reference
    // outlive the call.
    QVERIFY(done.result());
    QVERIFY(engine.ReadCorrectResult());
    // Without an image the search prompts, from the pool thread too.
    QFuture<bool> empty = QtConcurrent::run([&] { return engine.autoCalibration(cv::Mat(), 1); });
    QVERIFY(!empty.result());
    QCOMPARE(m_prompts, QStringList {"还未加载标定图像"});
}

void TestNinePointsCorrection::unwritableSettingsMakeTheCalibrationFail()
{
    cleanup();
    const QString folder = TestEnvironment::root() + "/blocked.ini";
    QDir().mkpath(folder); // a folder where the file should be: nothing can be written
    m_settings = new ConfigSettings(folder);
    ServiceManage::Register(m_settings, "ConfigSettings");
    const gridtarget::Frame frame = nineMarkFrame();
    NinePointsCorrection engine;
    LogCapture capture;
    // The marks are good and calibrate in other tests, so failing here means that the save decides
    // the return value. The log must also name the file concerned.
    QVERIFY(!engine.calibration(frame.image, 1, toQt(frame.centres)));
    QVERIFY(!g_lines.filter("blocked.ini").isEmpty());
}

void TestNinePointsCorrection::plateExampleGivesTheExpectedScalesAndRegion()
{
    NinePointsCorrection engine;
    engine.SetFieldMirrorSize(110);
    const cv::Mat image(480, 640, CV_8UC3, cv::Scalar::all(128));
    QVERIFY(engine.plateCalibration(image, 1, plateGrid(40, {320, 240})));
    // The outer marks lie 4 × 40 = 160 px apart and stand for a length of 100, so the scale is 100
    // / 160 = 0.625.
    QVERIFY(std::abs(Redcorrect_scale - 0.625) < 1e-6);
    QVERIFY(std::abs(Redcorrect_scaleY - 0.625) < 1e-6);
    // The region reaches 8 px beyond the outer marks: 240 - 8 = 232 and 400 + 8 = 408. Both end
    // pixels count, so the width is 408 - 232 + 1 = 177.
    QCOMPARE(engine.getRect(), cv::Rect2d(232, 152, 177, 177));
    QCOMPARE(engine.m_roiCorners.front(), cv::Point2f(232, 152));
    QCOMPARE(engine.m_roiCorners[2], cv::Point2f(408, 328));
    // The points already form a straight, even grid, so the correction has to be the identity.
    QVERIFY(cv::norm(engine.rotationMatrix, cv::Mat::eye(3, 3, CV_64F), cv::NORM_INF) < 1e-6);
    QCOMPARE(engine.PhysicalLength, 100.0);
    QCOMPARE(unquoted(storedTexts().value("m_roiRect")), QString("232,152,177,177"));

    // A marker again: the run with blue light must leave it alone.
    Redcorrect_scale = 0.1;
    QVERIFY(engine.plateCalibration(image, 2, plateGrid(40, {320, 240})));
    QVERIFY(std::abs(Bluecorrect_scale - 0.625) < 1e-6);
    QCOMPARE(Redcorrect_scale, 0.1);
}

void TestNinePointsCorrection::plateCalibrationRefusesBadPointSets()
{
    NinePointsCorrection engine;
    const cv::Mat image(480, 640, CV_8UC3, cv::Scalar::all(128));
    QVERIFY(!engine.plateCalibration(image, 1, plateGrid(40, {320, 240}).mid(0, 24)));
    // The count is checked before the engine takes over the picture, so a refusal leaves no trace
    // of it.
    QVERIFY(engine.m_searchMat.empty());
    QVERIFY(!engine.plateCalibration(cv::Mat(), 1, plateGrid(40, {320, 240})));
    LogCapture capture;
    // 25 equal points pass the count check but have no spacing, so the failure comes later, at the
    // pitch estimate.
    QVERIFY(!engine.plateCalibration(image, 1, QList<QPointF>(25, QPointF(5, 5))));
    QVERIFY(!g_lines.filter("无法估计像素间距，标定失败").isEmpty());
}

void TestNinePointsCorrection::eightByEightCorrectionFlattensTheGrid()
{
    gridtarget::Target t;
    t.size = cv::Size(1100, 1000);
    t.planeCentres = gridtarget::gridCentres(8, 110, {150, 130});
    t.radius = 10;
    t.homography = gridtarget::mildPerspective(2.0, 1.0, {20, 10}, 1e-5);
    const gridtarget::Frame frame = gridtarget::render(t);
    NinePointsCorrection engine;
    QList<QPointF> points = engine.autoCalibrationCircles(frame.image, 8);
    QCOMPARE(points.size(), 64);
    // Puts the points into grid order, which the correction needs to pair each one with its place
    // in the target.
    engine.sortNxNGrid(points, 8);
    QVERIFY(engine.PrespectiveMoreCorrection(points, 8));
    // The target spans the points' bounding box, so the two pitches may differ.
    const double deviation = latticeDeviation(engine.rotationMatrix, frame.centres, 8, false);
    QVERIFY2(deviation <= 0.5, qPrintable(QString::number(deviation)));
    QVERIFY(engine.m_searchMat.cols <= 800 && engine.m_searchMat.rows <= 600);
    QCOMPARE(engine.PhysicalLength, 15.0);
    // The scale is the physical length divided by the length in pixels, so multiplying back must
    // give 15.
    QVERIFY(std::abs(Redcorrect_scale * engine.PixelLength - 15) < 1e-9);
    // Succeeds only if the correction was kept as well as computed.
    QVERIFY(engine.ReadCorrectResult());

    LogCapture capture;
    QVERIFY(!engine.PrespectiveMoreCorrection(points.mid(0, 63), 8));
    QVERIFY(!g_lines.filter("错误：需要得到64个点，实际得到").isEmpty());
}

void TestNinePointsCorrection::searchesReportShortCounts()
{
    gridtarget::Target t;
    t.size = cv::Size(700, 500);
    t.planeCentres = gridtarget::gridCentres(3, 100, {150, 150});
    t.planeCentres.push_back({450, 300}); // ten marks, all with two neighbours
    t.radius = 10;
    NinePointsCorrection engine;
    engine.SetSearchMat(gridtarget::render(t).image);
    // A refusal is expected although ten marks are drawn; the number in the prompt is 3 × 3.
    QVERIFY(!engine.FastFindMoreCircles(3));
    QCOMPARE(m_prompts, QStringList {"识别不足9个圆"});

    // Drops pictures of earlier searches, so the one looked up below must come from this search.
    DebugView::clear();
    // Cutting the picture off at column 700 loses marks, so the search comes up short. The debug
    // picture is then looked up by the count actually found.
    engine.SetSearchMat(nineMarkFrame().image(cv::Rect(0, 0, 700, 960)).clone());
    QVERIFY(!engine.FastFindCircle());
    QVERIFY(!DebugView::lastPicture(QString("circles found %1").arg(engine.m_circles.size())).isNull());

    engine.m_rotatedCircles.clear();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            engine.m_rotatedCircles.push_back({5, cv::Point2f(100 + 60 * c, 50 + 60 * r)});
    // The list runs backwards, yet the length must come out positive and the same. It is the span
    // between the outer marks, 2 × 60 = 120, not the pitch of 60.
    std::reverse(engine.m_rotatedCircles.begin(), engine.m_rotatedCircles.end());
    engine.measureCenterDistance();
    QCOMPARE(engine.PixelLength, 120.0);
}

VARNEX_TEST_MAIN(TestNinePointsCorrection)
#include "tst_ninepointscorrection.moc"
