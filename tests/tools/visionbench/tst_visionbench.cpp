/*
 * Runs the visionbench program as a child process and checks what a caller can see: the exit code,
 * the JSON object on the last output line, the messages on the error stream and the files written.
 * Test pictures are drawn with known positions or taken from shared renderers, saved under the
 * test root, and passed by path, so the expected numbers come from the drawing and not from an
 * earlier run. initTestCase makes the template and the frames that the matching tests share, and
 * the other tests create their own input. Within a test the order of runs matters where one run
 * reads what an earlier one stored, either in a settings folder or in a saved template or
 * parameter file.
 */
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <opencv2/imgcodecs.hpp>

#include "CharucoViewRenderer.h"
#include "GridTargetRenderer.h"
#include "MatchSceneFixture.h"
#include "TestEnvironment.h"

namespace {

// What one finished run left behind. The tests read results from out and diagnostics from err, so
// the two streams are kept apart.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Blocks until the program ends or two minutes have passed. The arguments go to the program as a
// list without a shell, so paths with spaces need no quoting.
Run visionbench(const QStringList &arguments)
{
    QProcess process;
    process.start(VISIONBENCH_EXE, arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Trimming comes first because the output ends in a line break, and splitting it untrimmed would
// give an empty last element. Empty or unparsable output yields an empty object, whose lookups
// then read as false, 0 or an empty array.
QJsonObject lastLine(const Run &run)
{
    return QJsonDocument::fromJson(run.out.trimmed().split('\n').last()).object();
}

// Saves the points as a JSON list of [x, y] pairs and returns the path for the command line. A
// second call with the same name replaces the first file. The local QFile closes on return, so the
// content is on disk before the program is started.
QString writePoints(const QString &name, const std::vector<cv::Point2d> &points)
{
    QJsonArray list;
    for (const cv::Point2d &p : points)
        list.append(QJsonArray {p.x, p.y});
    const QString path = TestEnvironment::root() + "/" + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(list).toJson());
    return path;
}

// A value that is not an array gives an empty vector, and an element that is not a number becomes
// 0. Callers check for nine entries before they pass the result to evaluatePair.
std::vector<double> numbers(const QJsonValue &list)
{
    std::vector<double> out;
    for (const QJsonValue &v : list.toArray())
        out.push_back(v.toDouble());
    return out;
}

// A coefficient pair in term order (1, x, y, xy, x², y², x²y, xy², x²y²) at q, galvo units.
cv::Point2d evaluatePair(const std::vector<double> &bx, const std::vector<double> &by, cv::Point2d q)
{
    // The order of these terms is the contract with the b_x and b_y lists: entry 3 belongs to xy
    // and entry 4 to x². Both vectors need at least nine entries, since the loop below indexes
    // them unchecked.
    const double t[9] = {1, q.x, q.y, q.x * q.y, q.x * q.x, q.y * q.y, q.x * q.x * q.y, q.x * q.y * q.y,
                         q.x * q.x * q.y * q.y};
    cv::Point2d out;
    for (int i = 0; i < 9; ++i) {
        out.x += bx[size_t(i)] * t[i];
        out.y += by[size_t(i)] * t[i];
    }
    return out;
}

// Turns a saved parameter file back into text so that its section names can be searched. XOR with
// the same repeating key undoes itself. A file that cannot be opened gives an empty string, which
// fails the section checks of the caller.
QString unscrambled(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    const QByteArray key("VxGc7k"); // the file format's key
    // The key starts over when it runs out: with six key bytes, byte 6 of the file meets key byte
    // 0 again.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ key[i % key.size()]);
    return QString::fromUtf8(bytes);
}

} // namespace

// Holds the shared pictures and the positions drawn into them. Tests only read these members after
// initTestCase has filled them; other files under the test root carry a name per purpose so that
// tests do not overwrite each other's input.
class TestVisionbench : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before the other slots, and a failure here stops them from running. A slot
    // ending in _data supplies the rows for the slot of the same name without that ending.
    void initTestCase();
    void matchPrintsEveryPartOnTheLastLine_data();
    void matchPrintsEveryPartOnTheLastLine();
    void regionTemplateTrainsAndSavesAsTheWindowDoes();
    void templateFileValuesApplyUnlessAFlagIsGiven_data();
    void templateFileValuesApplyUnlessAFlagIsGiven();
    void badInputsExitWithAMessage_data();
    void badInputsExitWithAMessage();
    void correctionCommandsStoreAndReportTheCorrection();
    void correctionCommandsTellUsageFromFailure_data();
    void correctionCommandsTellUsageFromFailure();
    void wizardStepsFromTheCommandLine();
    void galvofitFirstAndResidualPasses();
    void galvofitRefusesUnusableInput_data();
    void galvofitRefusesUnusableInput();

private:
    QString m_template, m_frame, m_colourFrame;
    // Centre in pixels and angle in degrees of the two parts in the frame. initTestCase draws from
    // this list and the match tests compare against it, so adding a part changes the expected hit
    // counts too, including the fixed 2 in the flags row.
    std::vector<matchscene::Placement> m_placements {{{160.4, 140.7}, 33.0}, {{470.2, 330.5}, -120.0}};
};

void TestVisionbench::initTestCase()
{
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(110, 80));
    const cv::Mat frame = matchscene::scene(cv::Size(640, 480), templ, m_placements);
    m_template = TestEnvironment::root() + "/template.png";
    m_frame = TestEnvironment::root() + "/frame.png";
    m_colourFrame = TestEnvironment::root() + "/frame.jpg";
    QVERIFY(cv::imwrite(m_template.toStdString(), templ));
    QVERIFY(cv::imwrite(m_frame.toStdString(), frame));
    cv::Mat colour;
    // Three equal channels make a colour file with grey content. JPEG also alters the pixels
    // slightly, so this picture tests both the conversion to grey and some tolerance to
    // compression.
    cv::merge(std::vector<cv::Mat> {frame, frame, frame}, colour);
    QVERIFY(cv::imwrite(m_colourFrame.toStdString(), colour, {cv::IMWRITE_JPEG_QUALITY, 95}));
}

void TestVisionbench::matchPrintsEveryPartOnTheLastLine_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("colour");
    // Largest distance in pixels between a drawn centre and its hit. The edge method is held to
    // half a pixel, ncc to one.
    QTest::addColumn<double>("tolerance");
    QTest::newRow("ncc") << "ncc" << false << 1.0;
    QTest::newRow("ncc, colour picture") << "ncc" << true << 1.0;
    QTest::newRow("edge") << "edge" << false << 0.5;
}

void TestVisionbench::matchPrintsEveryPartOnTheLastLine()
{
    QFETCH(QString, method);
    QFETCH(bool, colour);
    QFETCH(double, tolerance);
    // The matching is repeated twice, yet the result must still list two hits and not four.
    const Run run = visionbench({"match", "--template", m_template, "--frame", colour ? m_colourFrame : m_frame,
                                 "--method", method, "--defect", method == "edge" ? "0" : "0.05", "--repeat", "2"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    const QJsonObject result = QJsonDocument::fromJson(lines.last()).object();
    QVERIFY(result.value("ms").toDouble() > 0);
    const QJsonArray hits = result.value("hits").toArray();
    // The exact count comes first: a duplicate or a false hit would otherwise go unnoticed,
    // because the loop below only looks for the expected parts.
    QCOMPARE(hits.size(), qsizetype(m_placements.size()));
    for (const matchscene::Placement &p : m_placements) {
        // Hits are looked up by position, so the test does not depend on the order in which the
        // program lists them.
        const auto hit = std::find_if(hits.begin(), hits.end(), [&](const QJsonValue &v) {
            return std::hypot(v.toObject()["x"].toDouble() - p.center.x, v.toObject()["y"].toDouble() - p.center.y) <= tolerance;
        });
        QVERIFY2(hit != hits.end(), lines.last().constData());
        // Counter-clockwise positive for both methods.
        QVERIFY2(matchscene::angleDistance(hit->toObject()["angle"].toDouble(), p.angle) < 1.2, lines.last().constData());
        QVERIFY(hit->toObject()["score"].toDouble() > 0.7);
    }
}

void TestVisionbench::regionTemplateTrainsAndSavesAsTheWindowDoes()
{
    // A picture with one upright part: the region around it is the template.
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(110, 80));
    const cv::Mat picture = matchscene::scene(cv::Size(400, 300), templ, {{{200.0, 150.0}, 0.0}}, 2.0, 5);
    const QString source = TestEnvironment::root() + "/source.png";
    QVERIFY(cv::imwrite(source.toStdString(), picture));
    const QString saved = TestEnvironment::root() + "/region.lmt";
    const QStringList common {"--frame", m_frame, "--defect", "0.05"};
    // The region is x, y, width, height and fits the part exactly: centre (200, 150) less half of
    // 110 × 80 gives the corner (145, 110).
    const Run fromSource = visionbench(QStringList {"match", "--source", source, "--roi", "145,110,110,80",
                                                    "--save-lmt", saved} + common);
    QVERIFY2(fromSource.exitCode == 0, fromSource.err.constData());
    // Reads the file the run before it saved, so the order of the two runs is fixed.
    const Run fromFile = visionbench(QStringList {"match", "--lmt", saved} + common);
    QVERIFY2(fromFile.exitCode == 0, fromFile.err.constData());
    // Training from the picture and loading the saved file must both find the same parts, which
    // shows that saving loses nothing the matcher needs.
    for (const Run *run : {&fromSource, &fromFile}) {
        const QJsonArray hits = lastLine(*run).value("hits").toArray();
        QCOMPARE(hits.size(), qsizetype(m_placements.size()));
        for (const matchscene::Placement &p : m_placements) {
            const bool found = std::any_of(hits.begin(), hits.end(), [&](const QJsonValue &v) {
                return std::hypot(v.toObject()["x"].toDouble() - p.center.x, v.toObject()["y"].toDouble() - p.center.y)
                       <= 1.5;
            });
            QVERIFY2(found, run->out.constData());
        }
    }
    // The file keeps the region as given.
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The file is read without text translation, so this compares the exact bytes: key order,
    // plain line breaks, and the image section directly after the region.
    QVERIFY(text.contains("\n[ROI]\nType=0\nX=145\nY=110\nWidth=110\nHeight=80\n[SourceImage]\n"));
}

void TestVisionbench::templateFileValuesApplyUnlessAFlagIsGiven_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<int>("hits");
    QTest::addColumn<bool>("edge");
    QTest::addColumn<QByteArray>("parameters"); // as the saved file must hold them
    // These values differ from the flags in the second row, so a value from the wrong source shows
    // up. The count of 1 limits the result to one hit although the frame holds two parts.
    const QByteArray file = "MatchMethod=1\nMatchNumber=1\nMatchScore=60\nIOUThreshold=0.3\nmaxDefectRatio=0\n"
                            "Channel=2\nThresholdValue=77\nGraySymbol=0\n";
    QTest::newRow("the file's values") << QStringList {} << 1 << true << file;
    // Five hits are allowed but only two parts exist, so two are expected. The score flag is a
    // fraction and the file holds percent, so 0.7 is saved as 70. The last three keys have no flag
    // in this row and must come through with the file's values.
    QTest::newRow("flags win")
        << QStringList {"--method", "ncc", "--count", "5", "--score", "0.7", "--iou", "0.25", "--defect", "0.04"} << 2
        << false
        << QByteArray("MatchMethod=0\nMatchNumber=5\nMatchScore=70\nIOUThreshold=0.25\nmaxDefectRatio=0.04\n"
                      "Channel=2\nThresholdValue=77\nGraySymbol=0\n");
}

// With --lmt the file's method, count and score were ignored and --save-lmt wrote the defaults back.
void TestVisionbench::templateFileValuesApplyUnlessAFlagIsGiven()
{
    QFETCH(QStringList, flags);
    QFETCH(int, hits);
    QFETCH(bool, edge);
    QFETCH(QByteArray, parameters);
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(110, 80));
    const QString source = TestEnvironment::root() + "/lmtsource.png";
    QVERIFY(cv::imwrite(source.toStdString(),
                        matchscene::scene(cv::Size(400, 300), templ, {{{200.0, 150.0}, 0.0}}, 2.0, 5)));
    const QString plain = TestEnvironment::root() + "/plain.lmt";
    // Makes a real template file first, so that the region and image sections are genuine and only
    // the parameters need replacing.
    const Run made = visionbench({"match", "--source", source, "--roi", "145,110,110,80", "--frame", m_frame,
                                  "--save-lmt", plain});
    QVERIFY2(made.exitCode == 0, made.err.constData());
    // The same file with other parameters, as the window might have saved it.
    QFile file(plain);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // The header with its line break is 13 bytes long, so from points at the first parameter. If
    // the header is not found, indexOf gives -1 and from becomes 12, which the check on the next
    // line rejects.
    const qsizetype from = bytes.indexOf("[Parameters]\n") + 13, to = bytes.indexOf("[ROI]\n");
    QVERIFY(from >= 13 && to > from);
    bytes.replace(from, to - from, "MatchMethod=1\nMatchNumber=1\nMatchScore=60\nIOUThreshold=0.3\nmaxDefectRatio=0\n"
                                   "Channel=2\nThresholdValue=77\nGraySymbol=0\n");
    const QString given = TestEnvironment::root() + "/given.lmt";
    QFile out(given);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
    // Closing flushes the file before the child process opens it.
    out.close();

    const QString saved = TestEnvironment::root() + "/resaved.lmt";
    // Removes a leftover from an earlier row, so the file read below can only come from this run.
    QFile::remove(saved);
    const Run run = visionbench(QStringList {"match", "--lmt", given, "--frame", m_frame, "--verbose", "--save-lmt", saved}
                                + flags);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(lastLine(run).value("hits").toArray().size(), qsizetype(hits));
    // Only the edge matcher writes these lines; its score threshold is the file's 60 %.
    QCOMPARE(run.err.contains("=== [match] 开始匹配 ==="), edge);
    if (edge)
        QVERIFY2(run.err.contains("最小分数阈值: 0.6\n"), run.err.constData());
    QFile result(saved);
    QVERIFY(result.open(QIODevice::ReadOnly));
    const QByteArray text = result.readAll();
    // The next section header is part of the comparison, so a missing, extra or reordered
    // parameter line fails as well.
    QVERIFY2(text.startsWith("[Parameters]\n" + parameters + "[ROI]\n"), text.left(300).constData());
}

void TestVisionbench::badInputsExitWithAMessage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unreadable frame") << QStringList {"match", "--template", "T", "--frame", "/no/such.png"} << "cannot read";
    // Swapping the two pictures gives a 640 × 480 template for a 110 × 80 frame, which cannot fit.
    QTest::newRow("template larger than the frame")
        << QStringList {"match", "--template", "FRAME", "--frame", "TEMPLATE"} << "refused (-3)";
    QTest::newRow("unknown method") << QStringList {"match", "--template", "T", "--frame", "F", "--method", "sift"}
                                    << "ncc or edge";
    QTest::newRow("no command") << QStringList {} << "usage";
}

void TestVisionbench::badInputsExitWithAMessage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // Short words in the rows stand for the shared pictures and are replaced here by their paths.
    // Everything else, such as the unreadable path, passes through unchanged.
    for (QString &a : arguments) {
        if (a == "T" || a == "TEMPLATE")
            a = m_template;
        else if (a == "F" || a == "FRAME")
            a = m_frame;
    }
    const Run run = visionbench(arguments);
    QVERIFY(run.exitCode != 0);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    // Results belong on the output stream alone, so a refused call must leave nothing there that a
    // caller could parse.
    QVERIFY(run.out.isEmpty());
}

void TestVisionbench::correctionCommandsStoreAndReportTheCorrection()
{
    gridtarget::Target t;
    t.size = cv::Size(1280, 960);
    // Nine marks, three by three, 250 apart, starting at (390, 230). The mild perspective keeps
    // the picture from being an ideal square grid.
    t.planeCentres = gridtarget::gridCentres(3, 250, {390, 230});
    t.radius = 30;
    t.homography = gridtarget::mildPerspective(3.0, 1.0, {20, 10}, 2e-5);
    const gridtarget::Frame frame = gridtarget::render(t);
    const QString image = TestEnvironment::root() + "/nine.png";
    QVERIFY(cv::imwrite(image.toStdString(), frame.image));
    const QString points = writePoints("nine.json", frame.centres);
    const QString settings = TestEnvironment::root() + "/bench-settings";

    // All commands of this test share one settings folder, because the state command below has to
    // report what an earlier one stored.
    const Run detected = visionbench({"nine", image, "--settings", settings});
    QVERIFY2(detected.exitCode == 0, detected.err.constData());
    const QJsonObject automatic = lastLine(detected);
    QVERIFY(automatic["ok"].toBool());
    QCOMPARE(automatic["circles"].toArray().size(), 9);
    QCOMPARE(automatic["rotationMatrix"].toArray().size(), 3);

    const Run picked = visionbench({"nine", image, "--points", points, "--settings", settings});
    QVERIFY2(picked.exitCode == 0, picked.err.constData());
    const QJsonObject exact = lastLine(picked);
    // Detected circles and the renderer's exact centres must lead to the same scale within half a
    // percent.
    QVERIFY(std::abs(exact["Redcorrect_scale"].toDouble() / automatic["Redcorrect_scale"].toDouble() - 1) < 0.005);

    // Asked before the plate command runs, so the stored scale must be the one from the picked
    // points, the latest correction up to here.
    const Run state = visionbench({"state", "--settings", settings});
    QCOMPARE(state.exitCode, 0);
    const QJsonObject stored = lastLine(state);
    QVERIFY(stored["ReadCorrectResult"].toBool());
    QCOMPARE(stored["roi"].toArray().size(), 4);
    QCOMPARE(stored["Redcorrect_scale"].toDouble(), exact["Redcorrect_scale"].toDouble());

    // The plate example: pitch 40 around (320, 240), field 110.
    std::vector<cv::Point2d> plate;
    for (int r = -2; r <= 2; ++r)
        for (int c = -2; c <= 2; ++c)
            plate.emplace_back(320 + 40 * c, 240 + 40 * r);
    const Run plated = visionbench({"plate", image, "--points", writePoints("plate.json", plate), "--settings", settings});
    QCOMPARE(plated.exitCode, 0);
    // The points lie 40 pixels apart and the scale is 0.625, which is 25 field units per step. The
    // field of 110 then spans 110 / 0.625 = 176 pixels, 88 to each side of (320, 240), so the
    // corner is (232, 152). The expected sides are 177, one more than the span.
    QCOMPARE(lastLine(plated)["roi"].toArray(), (QJsonArray {232, 152, 177, 177}));
    QCOMPARE(lastLine(plated)["Redcorrect_scale"].toDouble(), 0.625);
}

void TestVisionbench::correctionCommandsTellUsageFromFailure_data()
{
    QTest::addColumn<QStringList>("arguments");
    // 2 means the command line itself was unusable; 1 means the command was understood but could
    // not produce a correction.
    QTest::addColumn<int>("exitCode");
    QTest::newRow("nine without an image") << QStringList {"nine"} << 2;
    QTest::newRow("grid without n") << QStringList {"grid", "IMAGE"} << 2;
    QTest::newRow("detect without radius") << QStringList {"detect", "IMAGE"} << 2;
    QTest::newRow("plate without points") << QStringList {"plate", "IMAGE"} << 2;
    QTest::newRow("bad field") << QStringList {"nine", "IMAGE", "--field", "x"} << 2;
    // The command gets a readable list, but nine points are not enough for a plate, so this counts
    // as a failure and not as wrong usage.
    QTest::newRow("plate with nine points") << QStringList {"plate", "IMAGE", "--points", "NINE"} << 1;
    QTest::newRow("no marks to find") << QStringList {"nine", "IMAGE"} << 1;
}

void TestVisionbench::correctionCommandsTellUsageFromFailure()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const QString blank = TestEnvironment::root() + "/blank.png";
    // An even grey picture has no marks, so detection has nothing to find while the file itself
    // stays readable.
    QVERIFY(cv::imwrite(blank.toStdString(), cv::Mat(300, 400, CV_8UC3, cv::Scalar::all(200))));
    const QString nine = writePoints("nine9.json", gridtarget::gridCentres(3, 50, {50, 50}));
    for (QString &a : arguments)
        a = a == "IMAGE" ? blank : a == "NINE" ? nine : a;
    // The settings option is appended to each row, which keeps these failing runs away from the
    // folder the successful corrections use.
    const Run run = visionbench(arguments << "--settings" << TestEnvironment::root() + "/failing");
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 1)
        QVERIFY(!lastLine(run)["ok"].toBool());
}


void TestVisionbench::wizardStepsFromTheCommandLine()
{
    const QString settings = TestEnvironment::root() + "/wizard-settings";
    // A level board at 120 px per square on a white sheet.
    cv::Mat drawn;
    charucoview::board()->draw(cv::Size(600, 900), drawn, 0, 1);
    cv::Mat sheet(1500, 1400, CV_8UC1, cv::Scalar(255)), scaled;
    // 720 × 1080 pixels at 120 per square is a board of 6 × 9 squares, which has 5 × 8 = 40 inner
    // corners, the count checked below. The offset (340, 210) centres it on the sheet.
    cv::resize(drawn, scaled, cv::Size(720, 1080), 0, 0, cv::INTER_AREA);
    scaled.copyTo(sheet(cv::Rect(340, 210, 720, 1080)));
    const QString board = TestEnvironment::root() + "/board.png";
    QVERIFY(cv::imwrite(board.toStdString(), sheet));

    const Run area = visionbench({"workarea", board, "--settings", settings});
    QVERIFY2(area.exitCode == 0, area.err.constData());
    const QJsonObject stored = lastLine(area);
    QVERIFY(stored["ok"].toBool());
    QCOMPARE(stored["corners"].toArray().size(), 40);
    QCOMPARE(stored["points"].toArray().size(), 25);
    QCOMPARE(stored["angle"].toDouble(), 0.0);
    // A square is 25 units wide and 120 pixels in the picture, so the scale should be about 25 /
    // 120 = 0.208; 1.5 percent of deviation is allowed.
    QVERIFY(std::abs(stored["Redcorrect_scale"].toDouble() * 120 / 25 - 1) < 0.015);
    QCOMPARE(stored["rotationMatrix"].toArray().size(), 3);

    QStringList shots;
    const std::vector<cv::Mat> views = charucoview::views(charucoview::Camera());
    // Each view goes to its own file because the calibration command takes a list of picture
    // paths.
    for (size_t i = 0; i < views.size(); ++i) {
        shots << TestEnvironment::root() + QString("/view%1.png").arg(i);
        QVERIFY(cv::imwrite(shots.last().toStdString(), views[i]));
    }
    const QString out = TestEnvironment::root() + "/camera_params.yml";
    const Run calibration = visionbench(QStringList {"camcal"} << shots << "--out" << out << "--settings" << settings);
    QVERIFY2(calibration.exitCode == 0, calibration.err.constData());
    const QJsonObject result = lastLine(calibration);
    QCOMPARE(result["views"].toInt(), 12);
    const double error = result["reprojection_error"].toDouble();
    QVERIFY(error > 0 && error < 1);
    // The first matrix entry is the horizontal focal length in pixels. The views are rendered with
    // a known camera, so it must come back as 1100 within one percent.
    QVERIFY(std::abs(result["camera_matrix"].toArray()[0].toArray()[0].toDouble() / 1100 - 1) < 0.01);
    QVERIFY(QFile::exists(out));

    // A missing picture is a failure with exit code 1, not wrong usage. This run names the same
    // output file, so it has to come after the check that the file exists.
    const Run none = visionbench({"camcal", board + ".missing", "--out", out, "--settings", settings});
    QCOMPARE(none.exitCode, 1);
}

void TestVisionbench::galvofitFirstAndResidualPasses()
{
    // An affine galvo error lies inside the nine-term model, so the first pass must map every desired
    // position (on the grid or between its points) to the command that lands there:
    // landed = A·command + shift, so command = A⁻¹·(desired − shift).
    const double k = 65535.0 / 110;
    const cv::Matx22d A(1.01, 0.004, -0.003, 0.995);
    const cv::Vec2d shift(0.2, -0.15);
    std::vector<cv::Point2d> ideal, landed;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            ideal.emplace_back(-50 + 50 * j, -50 + 50 * i);
            // Where the mark lands when the uncorrected position is commanded. For (50, -50) that
            // is x = 50.5 - 0.2 + 0.2 = 50.5 and y = -0.15 - 49.75 - 0.15 = -50.05.
            const cv::Vec2d l = A * cv::Vec2d(ideal.back().x, ideal.back().y) + shift;
            landed.emplace_back(l[0], l[1]);
        }
    const QString params = TestEnvironment::root() + "/galvofit_first.txt";
    const Run first = visionbench({"galvofit", "--field", "110", "--theoretical", writePoints("fit_t.json", ideal),
                                   "--actual", writePoints("fit_a.json", landed), "--save-params", params});
    QVERIFY2(first.exitCode == 0, first.err.constData());
    const QJsonObject pair = lastLine(first);
    QVERIFY(pair["ok"].toBool());
    const std::vector<double> bx = numbers(pair["b_x"]), by = numbers(pair["b_y"]);
    // Both sizes are checked before evaluatePair indexes the lists.
    QCOMPARE(bx.size(), size_t(9));
    QCOMPARE(by.size(), size_t(9));
    for (const cv::Point2d desired : {cv::Point2d(0, 0), cv::Point2d(50, -50), cv::Point2d(20, -35), cv::Point2d(-42, 13)}) {
        // Scaled to galvo units for the polynomial and back afterwards, so the comparison is in
        // field units. For the desired centre (0, 0) the command must be about (-0.199, 0.150),
        // which cancels the shift.
        const cv::Point2d command = evaluatePair(bx, by, desired * k) / k;
        const cv::Vec2d want = A.inv() * (cv::Vec2d(desired.x, desired.y) - shift);
        QVERIFY2(std::hypot(command.x - want[0], command.y - want[1]) < 1e-3,
                 qPrintable(QString("(%1, %2): %3, %4").arg(desired.x).arg(desired.y).arg(command.x).arg(command.y)));
    }
    const QString firstText = unscrambled(params);
    for (const char *section : {"[b_x1]", "[b_y1]", "[first_params_x]", "[first_params_y]", "[first_actualPoints]"})
        QVERIFY2(firstText.contains(section), section);
    QVERIFY(firstText.contains(QStringLiteral("# 点数: 9")));
    // A first pass must not write second-pass sections; the residual run further down has to write
    // them next to the first ones.
    QVERIFY(!firstText.contains("[b_x2]"));

    // Marked through an exact first pair, a 5×5 grid lands where it should: no residual error, so
    // the residual pass gives the first pair back.
    QJsonObject firstPair;
    // Only the two coefficient lists are passed on, in the same form in which the first run
    // printed them.
    firstPair["b_x"] = pair["b_x"];
    firstPair["b_y"] = pair["b_y"];
    const QString firstFile = TestEnvironment::root() + "/first_pair.json";
    QFile file(firstFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(firstPair).toJson());
    file.close();
    std::vector<cv::Point2d> grid;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            grid.emplace_back(-50 + 25 * j, -50 + 25 * i);
    const QString residualParams = TestEnvironment::root() + "/galvofit_residual.txt";
    const QString gridFile = writePoints("fit_grid.json", grid);
    // The same file serves as desired and landed positions, which makes the residual error exactly
    // zero at all 25 points.
    const Run residual = visionbench({"galvofit", "--field", "110", "--theoretical", gridFile, "--actual", gridFile,
                                      "--first", firstFile, "--save-params", residualParams});
    QVERIFY2(residual.exitCode == 0, residual.err.constData());
    const QJsonObject second = lastLine(residual);
    const std::vector<double> bx2 = numbers(second["b_x"]), by2 = numbers(second["b_y"]);
    QCOMPARE(bx2.size(), size_t(9));
    for (const cv::Point2d desired : {cv::Point2d(0, 0), cv::Point2d(50, 50), cv::Point2d(-12.5, 37.5)}) {
        // The pairs are compared by the positions they produce and not coefficient by coefficient,
        // because the terms differ greatly in size. (-12.5, 37.5) lies midway between grid points,
        // so behaviour off the grid is covered too.
        const cv::Point2d a = evaluatePair(bx, by, desired * k) / k, b = evaluatePair(bx2, by2, desired * k) / k;
        QVERIFY(std::hypot(a.x - b.x, a.y - b.y) < 1e-3);
    }
    const QString secondText = unscrambled(residualParams);
    for (const char *section : {"[b_x1]", "[b_y1]", "[b_x2]", "[b_y2]", "[second_actualPoints]"})
        QVERIFY2(secondText.contains(section), section);
    QVERIFY(secondText.contains(QStringLiteral("# 点数: 25")));
}

void TestVisionbench::galvofitRefusesUnusableInput_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("handScale");
    QTest::addColumn<int>("actualCount");
    // Only this row shortens the actual list. The others keep nine points on both sides, so the
    // field or the hand scale named in the row is the sole reason for the refusal.
    QTest::newRow("unequal lists") << "110" << "1" << 8;
    QTest::newRow("field 0") << "0" << "1" << 9;
    QTest::newRow("negative field") << "-110" << "1" << 9;
    QTest::newRow("field nan") << "nan" << "1" << 9;
    QTest::newRow("hand scale -1") << "110" << "-1" << 9;
    QTest::newRow("hand scale inf") << "110" << "inf" << 9;
}

void TestVisionbench::galvofitRefusesUnusableInput()
{
    QFETCH(QString, field);
    QFETCH(QString, handScale);
    QFETCH(int, actualCount);
    std::vector<cv::Point2d> ideal;
    for (int i = 0; i < 9; ++i)
        ideal.emplace_back(-50 + 50 * (i % 3), -50 + 50 * (i / 3));
    // Takes the first actualCount points, which must not exceed nine. With equal counts, desired
    // and landed positions are identical and would be a valid input.
    const std::vector<cv::Point2d> actual(ideal.begin(), ideal.begin() + actualCount);
    const QString params = TestEnvironment::root() + "/refused_params.txt";
    // Every row uses the same path, so a file left by an earlier one would spoil the check at the
    // end that a refused fit writes nothing.
    QFile::remove(params);
    const Run run = visionbench({"galvofit", "--field", field, "--hand-scale", handScale, "--theoretical",
                                 writePoints("refused_t.json", ideal), "--actual",
                                 writePoints("refused_a.json", actual), "--save-params", params});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!lastLine(run)["ok"].toBool());
    QVERIFY(!QFile::exists(params));
}

// The moc include after this is needed because the class with Q_OBJECT is defined in a source file
// and not in a header.
VARNEX_TEST_MAIN(TestVisionbench)
#include "tst_visionbench.moc"
