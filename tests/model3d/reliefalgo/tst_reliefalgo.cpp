/*
 * Checks relief reconstruction at two levels. The ReliefAlgo functions are called one by one on
 * small matrices whose results can be worked out by hand or by a second implementation in the
 * test. ReliefReconstructPipeline is then run as a whole: run() starts the work, results arrive
 * through signals recorded by spies, and waitForRuns() has to come before the final counts are
 * read. Cancelling goes through the global g_stop_signal, whose state the last tests check as
 * well.
 */
#include "TestEnvironment.h"

#include "Voxtra.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstring>
#include <random>

Q_DECLARE_METATYPE(ReliefReconstructParams)

namespace {

// Bayer index matrix by its recursive definition: M(2n) = [[4M, 4M+2], [4M+3, 4M+1]].
cv::Mat recursiveBayer(int n)
{
    if (n == 1)
        return cv::Mat::zeros(1, 1, CV_32S);
    // n has to be a power of two, so that halving reaches 1 and the quadrants cover the matrix.
    // For n = 2 the block is 0 and the result is [[0, 2], [3, 1]].
    const cv::Mat m = recursiveBayer(n / 2) * 4;
    cv::Mat out(n, n, CV_32S);
    const int h = n / 2;
    m.copyTo(out(cv::Rect(0, 0, h, h)));
    // Rect takes x before y, so (h, 0) is the upper right quadrant. The sum is turned into a real
    // matrix first, and copyTo then writes through the view into out.
    cv::Mat(m + 2).copyTo(out(cv::Rect(h, 0, h, h)));
    cv::Mat(m + 3).copyTo(out(cv::Rect(0, h, h, h)));
    cv::Mat(m + 1).copyTo(out(cv::Rect(h, h, h, h)));
    return out;
}

// A small binary glTF reader of our own: header, JSON chunk, binary chunk, then the positions
// of the first primitive.
struct Glb
{
    // Stays false on every early return, so a caller must check it before relying on the other
    // fields.
    bool ok = false;
    int mode = -1;
    QList<QVector3D> positions;
};

Glb readGlb(const QString &path)
{
    Glb g;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return g;
    const QByteArray b = f.readAll();
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    // The size comes first because the reads after it rely on it: 12 bytes of file header and 8 of
    // chunk header make 20. The stored total length must also equal the real size, which exposes a
    // truncated file.
    if (b.size() < 20 || b.left(4) != "glTF" || u32(4) != 2 || u32(8) != quint32(b.size()))
        return g;
    const quint32 jsonLength = u32(12);
    // The glTF tag of the first chunk: its bytes spell JSON when stored little-endian.
    if (u32(16) != 0x4E4F534A)
        return g;
    const QJsonObject json = QJsonDocument::fromJson(b.mid(20, jsonLength)).object();
    // The binary chunk follows directly and starts with its own 8 bytes, length before type.
    const qsizetype binAt = 20 + jsonLength;
    if (b.size() < binAt + 8 || u32(binAt + 4) != 0x004E4942)
        return g;
    const QByteArray bin = b.mid(binAt + 8, u32(binAt));
    const QJsonObject prim = json["meshes"][0]["primitives"][0].toObject();
    // glTF takes a missing mode as 4, triangles. Using the same default keeps a file without the
    // field from passing as a point cloud, which is mode 0.
    g.mode = prim.value("mode").toInt(4);
    const QJsonObject acc = json["accessors"][prim["attributes"]["POSITION"].toInt()].toObject();
    const QJsonObject view = json["bufferViews"][acc["bufferView"].toInt()].toObject();
    // 5126 is the glTF code for 32-bit floats; the copy below is valid for three of them per
    // element and nothing else.
    if (acc["componentType"].toInt() != 5126 || acc["type"].toString() != "VEC3")
        return g;
    const qsizetype offset = view["byteOffset"].toInt() + acc["byteOffset"].toInt();
    // Without a stride the elements are tightly packed, three floats of 4 bytes each.
    const int stride = view.contains("byteStride") ? view["byteStride"].toInt() : 12;
    for (int i = 0; i < acc["count"].toInt(); ++i) {
        float xyz[3];
        // Copying the bytes avoids reading floats through a pointer that may not be aligned for
        // them.
        std::memcpy(xyz, bin.constData() + offset + i * stride, 12);
        g.positions << QVector3D(xyz[0], xyz[1], xyz[2]);
    }
    g.ok = true;
    return g;
}

QByteArray png(const cv::Mat &m)
{
    std::vector<uchar> buf;
    cv::imencode(".png", m, buf);
    return QByteArray(reinterpret_cast<const char *>(buf.data()), qsizetype(buf.size()));
}

// A valid set of parameters that other tests copy and alter. It must stay acceptable to the
// pipeline, or the refusal tests would no longer show which change was refused.
ReliefReconstructParams reliefParams()
{
    cv::Mat colour(32, 32, CV_8UC3, cv::Scalar(255, 255, 255));
    cv::Mat depth(32, 32, CV_8UC1);
    // The depth rises along the columns from 20 to 20 + 7 * 31 = 237, which still fits a byte, so
    // the relief is a plain slope without wrap-around.
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c)
            depth.at<uchar>(r, c) = uchar(20 + 7 * c);
    ReliefReconstructParams p;
    p.colorImage = png(colour);
    p.depthImage = png(depth);
    p.width = 8;
    p.height = 8;
    p.heightScale = 2;
    p.samplesPerUnit = 2;
    p.layerCount = 2;
    p.layerStep = 0.25f;
    return p;
}

QStringList texts(const QSignalSpy &spy)
{
    QStringList out;
    for (const auto &args : spy)
        out << QStringLiteral("%1 %2").arg(args[0].toString()).arg(args[1].toInt());
    return out;
}

} // namespace

class TestReliefAlgo : public QObject
{
    Q_OBJECT

private slots:
    void bayerMatrixIsTheRecursiveOne();
    void collisionLiftsAboveDilatedLayer();
    void backgroundBelowMaskThresholdTurnsTransparent();
    void heightIsNormalised();
    void ditheringFollowsGreyAndAlpha_data();
    void ditheringFollowsGreyAndAlpha();
    void oddLayersShiftByHalfACell();
    void exportedPointsReadBack();
    void runReportsStagesAndOneResult();
    void undecodableImagesEndSilently();
    void unusableParametersAreRefused_data();
    void unusableParametersAreRefused();
    void staleStopDoesNotCancelNewRun();
    void stopCancelsRunningRelief();
};

void TestReliefAlgo::bayerMatrixIsTheRecursiveOne()
{
    const cv::Mat ours = ReliefAlgo::getBayer8x8();
    const cv::Mat expected = recursiveBayer(8);
    QCOMPARE(ours.type(), CV_8UC1);
    // Compares entry by entry as integers, since the two matrices have different element types.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            QCOMPARE(int(ours.at<uchar>(r, c)), expected.at<int>(r, c));
}

void TestReliefAlgo::collisionLiftsAboveDilatedLayer()
{
    std::mt19937 gen(8);
    std::uniform_real_distribution<float> d(-3, 6);
    // Height and width differ, so swapped rows and columns would not go unnoticed.
    cv::Mat below(17, 23, CV_32F), layer(17, 23, CV_32F);
    for (int r = 0; r < 17; ++r)
        for (int c = 0; c < 23; ++c) {
            below.at<float>(r, c) = d(gen);
            layer.at<float>(r, c) = d(gen);
        }
    const double step = 0.7;
    const cv::Mat out = ReliefAlgo::resolveCollision(below, layer, step);
    cv::Mat L(below.size(), CV_32F), D;
    for (int r = 0; r < 17; ++r)
        for (int c = 0; c < 23; ++c)
            L.at<float>(r, c) = float(std::floor(below.at<float>(r, c) / step));
    // Takes the highest quantised level among a cell and its eight neighbours. The border is minus
    // infinity so that places outside the matrix can't win, even against negative levels.
    cv::dilate(L, D, cv::Mat::ones(3, 3, CV_8U), cv::Point(-1, -1), 1, cv::BORDER_CONSTANT,
               cv::Scalar(-std::numeric_limits<float>::infinity()));
    for (int r = 0; r < 17; ++r)
        for (int c = 0; c < 23; ++c) {
            // With step 0.7, a layer value of 1.0 has level 1. Over a neighbourhood at level 2 it
            // is lifted to 3 * 0.7 = 2.1; over level 0 it stays at 0.7. Equal levels lift too, so
            // two layers can't occupy the same one.
            const double q = std::floor(layer.at<float>(r, c) / step);
            const double dd = D.at<float>(r, c);
            const float expected = float(q <= dd ? (dd + 1) * step : q * step);
            QCOMPARE(out.at<float>(r, c), expected);
        }
}

void TestReliefAlgo::backgroundBelowMaskThresholdTurnsTransparent()
{
    cv::Mat rgba(2, 2, CV_8UC4, cv::Scalar(9, 9, 9, 255));
    // The values fill the mask row by row, with 10 and 11 on either side of the threshold. A mask
    // equal to the threshold still counts as background.
    cv::Mat mask = (cv::Mat_<uchar>(2, 2) << 0, 10, 11, 200);
    ReliefAlgo::removeBackground(rgba, mask, 10);
    QCOMPARE(int(rgba.at<cv::Vec4b>(0, 0)[3]), 0);
    QCOMPARE(int(rgba.at<cv::Vec4b>(0, 1)[3]), 0);
    QCOMPARE(int(rgba.at<cv::Vec4b>(1, 0)[3]), 255);
    QCOMPARE(int(rgba.at<cv::Vec4b>(1, 0)[0]), 9);
    // A mask of the wrong type or size must leave the picture as it is.
    cv::Mat floatMask(2, 2, CV_32F, cv::Scalar(0));
    cv::Mat untouched(2, 2, CV_8UC4, cv::Scalar(1, 1, 1, 255));
    ReliefAlgo::removeBackground(untouched, floatMask, 10);
    ReliefAlgo::removeBackground(untouched, cv::Mat(3, 3, CV_8U, cv::Scalar(0)), 10);
    // Seen as one channel, the picture has 16 values, of which just the four alphas are 255. All
    // four still being there shows that no pixel was cleared.
    QCOMPARE(cv::countNonZero(cv::Mat(untouched.reshape(1)) == 255), 4);
}

void TestReliefAlgo::heightIsNormalised()
{
    // A flat depth has no range to divide by, so the result must be zero throughout.
    const cv::Mat flat(4, 4, CV_8U, cv::Scalar(77));
    QCOMPARE(cv::countNonZero(ReliefAlgo::processReliefHeight(flat)), 0);
    // Sixteen-bit depth is accepted as well. The middle value becomes (300 - 100) / (500 - 100) =
    // 0.5.
    const cv::Mat ramp = (cv::Mat_<ushort>(1, 3) << 100, 300, 500);
    const cv::Mat h = ReliefAlgo::processReliefHeight(ramp);
    QVERIFY(std::abs(h.at<float>(0, 1) - 0.5f) < 1e-6f);
    QVERIFY(std::abs(h.at<float>(0, 2) - 1.0f) < 1e-6f);
}

void TestReliefAlgo::ditheringFollowsGreyAndAlpha_data()
{
    QTest::addColumn<int>("grey");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("perTile");
    // The counts agree with a point being set where grey / 255 * 64 exceeds the matrix entry. 252
    // gives 63.2 and passes all 64 entries, 128 gives 32.1 and passes 0 to 32, which makes 33, and
    // 0 passes none. The last row shows that a transparent pixel yields nothing however bright it
    // is.
    QTest::newRow("black") << 0 << 255 << 0;
    QTest::newRow("252") << 252 << 255 << 64;
    QTest::newRow("128") << 128 << 255 << 33;
    QTest::newRow("transparent") << 255 << 0 << 0;
}

void TestReliefAlgo::ditheringFollowsGreyAndAlpha()
{
    QFETCH(int, grey);
    QFETCH(int, alpha);
    QFETCH(int, perTile);
    const cv::Mat rgba(16, 16, CV_8UC4, cv::Scalar(grey, grey, grey, alpha));
    const cv::Mat height(16, 16, CV_32F, cv::Scalar(0));
    const QList<ReliefAlgo::Vertex> points =
        ReliefAlgo::generatePointCloud(height, rgba, 1, QSize(16, 16), 1.0f, 0.5f, 1, 1.0, 0);
    // The 16x16 picture holds four tiles of the 8x8 matrix.
    QCOMPARE(points.size(), 4 * perTile);
}

void TestReliefAlgo::oddLayersShiftByHalfACell()
{
    const cv::Mat rgba(10, 10, CV_8UC4, cv::Scalar(255, 255, 255, 255));
    const cv::Mat height(10, 10, CV_32F, cv::Scalar(0));
    // n = 1, width 10: ten columns, cell 1.
    const QList<ReliefAlgo::Vertex> points =
        ReliefAlgo::generatePointCloud(height, rgba, 1, QSize(10, 10), 1.0f, 0.0f, 2, 0.5, 0);
    // Two layers of 10 * 10 white pixels, stored layer after layer, so index 100 is the first
    // point of layer 1.
    QCOMPARE(points.size(), 200);
    QCOMPARE(points[0].x, 0.0f);
    QCOMPARE(points[9].x, 9.0f);
    // The same corner point lies at x = 0 in layer 0. Half a cell of 1 moves it to 0.5 in x and to
    // -0.5 in z, since z runs downwards from the first row.
    QCOMPARE(points[100].x, 0.5f);
    QCOMPARE(points[100].z, -0.5f);
    // Layer 0 sits at 0 (quantised), layer 1 one step above it.
    QCOMPARE(points[0].y, 0.0f);
    QCOMPARE(points[100].y, 0.5f);
}

void TestReliefAlgo::exportedPointsReadBack()
{
    QTemporaryDir dir;
    QList<ReliefAlgo::Vertex> points;
    for (int i = 0; i < 50; ++i)
        points << ReliefAlgo::Vertex{float(i), float(i) * 0.5f, -float(i), 1, 2, 3, 4};
    // The name holds non-ASCII characters, so the path must survive its way through the exporter's
    // file handling.
    const QString path = dir.filePath("点云.glb");
    QVERIFY(ReliefAlgo::exportGLB(points, path));
    const Glb g = readGlb(path);
    QVERIFY(g.ok);
    QCOMPARE(g.mode, 0);
    QCOMPARE(g.positions.size(), points.size());
    for (int i = 0; i < 50; ++i)
        QCOMPARE(g.positions[i], QVector3D(points[i].x, points[i].y, points[i].z));
    // An empty cloud is refused and must not leave a file behind.
    QVERIFY(!ReliefAlgo::exportGLB({}, dir.filePath("empty.glb")));
    QVERIFY(!QFile::exists(dir.filePath("empty.glb")));
}

void TestReliefAlgo::runReportsStagesAndOneResult()
{
    ReliefReconstructPipeline pipeline;
    QSignalSpy progress(&pipeline, &ReliefReconstructPipeline::sendAlgoProgress);
    QSignalSpy data(&pipeline, &ReliefReconstructPipeline::sendReliefData);
    QSignalSpy processed(&pipeline, &ReliefReconstructPipeline::sendProcessedContours);
    pipeline.run(reliefParams());
    // Waits up to 20 seconds while events are handled; waitForRuns() afterwards makes sure the run
    // has really ended before the data is read.
    QTRY_COMPARE_WITH_TIMEOUT(progress.size(), 2, 20000);
    pipeline.waitForRuns();
    QCOMPARE(texts(progress), (QStringList{"路径生成进度 86", "生成完毕 100"}));
    QCOMPARE(data.size(), 1);
    QCOMPARE(processed.size(), 1);
    const auto layers = data[0][0].value<QList<QList<QList<QPointF>>>>();
    const auto spaces = data[0][2].value<QList<float>>();
    QVERIFY(layers.size() > 1);
    // A spacing lies between two neighbouring layers, so there is one fewer than there are layers.
    // The check above rules out a single layer, whose mean would divide by zero.
    QCOMPARE(spaces.size(), layers.size() - 1);
    double mean = 0;
    for (float s : spaces)
        mean += s;
    QVERIFY(std::abs(data[0][1].toFloat() - mean / spaces.size()) < 1e-5);
    // The two signals describe the same points, once grouped by layer and once as a single list,
    // so the totals must agree.
    qsizetype total = 0;
    for (const auto &layer : layers)
        total += layer[0].size();
    QCOMPARE(processed[0][0].value<QList<QList<Vertex>>>()[0].size(), total);
}

void TestReliefAlgo::undecodableImagesEndSilently()
{
    ReliefReconstructPipeline pipeline;
    QSignalSpy progress(&pipeline, &ReliefReconstructPipeline::sendAlgoProgress);
    ReliefReconstructParams p = reliefParams();
    // Bad image data ends the run with a log line and no progress report, not even the cancel
    // report that refused parameters get. A listener can't learn from the signals that this run is
    // over.
    p.depthImage = "not an image";
    QTest::ignoreMessage(QtDebugMsg, "Error: Could not decode images from QByteArray");
    pipeline.run(p);
    pipeline.waitForRuns();
    // Delivers whatever may still be queued, so that a count of zero really means that nothing was
    // sent.
    QCoreApplication::processEvents();
    QCOMPARE(progress.size(), 0);
}

void TestReliefAlgo::unusableParametersAreRefused_data()
{
    QTest::addColumn<ReliefReconstructParams>("params");
    // Starts from the accepted parameters for each row and applies just the given change, so a
    // refusal can be traced to it.
    auto with = [](auto change) {
        ReliefReconstructParams p = reliefParams();
        change(p);
        return p;
    };
    QTest::newRow("samplesPerUnit 0.5") << with([](auto &p) { p.samplesPerUnit = 0.5f; });
    QTest::newRow("width 0") << with([](auto &p) { p.width = 0; });
    QTest::newRow("layerStep 0") << with([](auto &p) { p.layerStep = 0; });
    // NaN fails every ordered comparison, so a plain test for values at or below zero would let it
    // through.
    QTest::newRow("layerStep NaN") << with([](auto &p) { p.layerStep = std::nanf(""); });
    QTest::newRow("layerCount 1025") << with([](auto &p) { p.layerCount = 1025; });
    QTest::newRow("layers too many for the grid") << with([](auto &p) { p.samplesPerUnit = 1000; p.width = 100; p.layerCount = 20; });
    QTest::newRow("grid too large") << with([](auto &p) { p.samplesPerUnit = 9000; p.width = 9000; });
    QTest::newRow("16-bit colour") << with([](auto &p) { p.colorImage = png(cv::Mat(8, 8, CV_16UC3, cv::Scalar(1, 2, 3))); });
}

void TestReliefAlgo::unusableParametersAreRefused()
{
    QFETCH(ReliefReconstructParams, params);
    ReliefReconstructPipeline pipeline;
    QSignalSpy progress(&pipeline, &ReliefReconstructPipeline::sendAlgoProgress);
    QSignalSpy data(&pipeline, &ReliefReconstructPipeline::sendReliefData);
    // The test also fails if no warning containing this word is logged, so refusals must keep it
    // in their text.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
    pipeline.run(params);
    pipeline.waitForRuns();
    QCOMPARE(texts(progress), QStringList{"任务已取消 0"});
    QCOMPARE(data.size(), 0);
}

void TestReliefAlgo::staleStopDoesNotCancelNewRun()
{
    // A stop given while nothing ran used to cancel the next relief run.
    g_stop_signal = true;
    // The flag is global and outlives any pipeline. It is already up before this one exists, so
    // run() has to clear it for the result below to arrive.
    ReliefReconstructPipeline pipeline;
    QSignalSpy data(&pipeline, &ReliefReconstructPipeline::sendReliefData);
    pipeline.run(reliefParams());
    pipeline.waitForRuns();
    QCOMPARE(data.size(), 1);
    QVERIFY(!g_stop_signal.load());
}

void TestReliefAlgo::stopCancelsRunningRelief()
{
    ReliefReconstructPipeline pipeline;
    QSignalSpy progress(&pipeline, &ReliefReconstructPipeline::sendAlgoProgress);
    QSignalSpy data(&pipeline, &ReliefReconstructPipeline::sendReliefData);
    ReliefReconstructParams p = reliefParams();
    // More layers leave work to do after the first report, which is where the stop takes effect.
    p.layerCount = 40;
    // The stop lands while the run is under way, after its first report, whatever the scheduling
    // (set after run() returned, a starved core could let the whole run end first).
    connect(&pipeline, &ReliefReconstructPipeline::sendAlgoProgress, &pipeline, [] { g_stop_signal = true; },
            Qt::DirectConnection);
    // The connection is made before the run starts, so the first report can't slip past. Being
    // direct, it raises the flag inside the emit, before the worker goes on; a queued call would
    // depend on the test thread handling events in time.
    pipeline.run(p);
    pipeline.waitForRuns();
    QCOMPARE(texts(progress), (QStringList{"路径生成进度 86", "任务已取消 0"}));
    QCOMPARE(data.size(), 0);
    // The handler also answers the cancel report and raises the flag again, so the pipeline must
    // lower it after sending that last signal.
    QVERIFY(!g_stop_signal.load()); // back to false once no run is active
}

VARNEX_TEST_MAIN(TestReliefAlgo)
#include "tst_reliefalgo.moc"
