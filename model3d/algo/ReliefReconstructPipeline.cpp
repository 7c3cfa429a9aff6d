/*
 * Runs the reconstruction of a relief on a worker thread, from two encoded pictures to the
 * finished stacks. A run decodes and checks its input, builds the point cloud with ReliefAlgo,
 * passes it through job4 and ContourProcessor, and reports results and progress by signals. The
 * runs share only the tracker m_runs, which holds their threads and stop tokens and lets the owner
 * stop and wait for them.
 */
#include "Voxtra.h"
#include "PictureFileCheck.h"

#include "RunControl.h"

#include <QDebug>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {

const char *const kSource = "algo.cpp/ReliefReconstructPipeline.cpp";

// Turns each kind of failure into an empty image, so the caller has one case to test. The pixels
// keep their stored depth and channels, which lets 16-bit heights and an alpha channel through.
cv::Mat decode(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return cv::Mat();
    if (!PictureFileCheck::problem(bytes).isEmpty())
        return cv::Mat();
    // This header points into bytes without copying, so bytes must outlive it. The cast only
    // satisfies the constructor; imdecode reads the buffer.
    const cv::Mat buffer(1, int(bytes.size()), CV_8UC1, const_cast<char *>(bytes.constData()));
    try {
        return cv::imdecode(buffer, cv::IMREAD_UNCHANGED);
    } catch (const cv::Exception &) {
        return cv::Mat();
    }
}

// Why the parameters cannot make a relief, or an empty text when they can.
QString refusal(const ReliefReconstructParams &p, const cv::Mat &colour, const cv::Mat &depth)
{
    // Written as negated comparisons so that NaN is refused too. The upper bound keeps the later
    // conversions to unsigned and int within range.
    if (!(p.samplesPerUnit >= 1) || !(p.samplesPerUnit < 65536))
        return QStringLiteral("samplesPerUnit %1 is below 1 or too large").arg(p.samplesPerUnit);
    if (!(p.width >= 1) || !(p.width < 65536))
        return QStringLiteral("width %1 is below 1 or too large").arg(p.width);
    if (!(p.layerStep > 0) || !std::isfinite(p.layerStep))
        return QStringLiteral("layerStep %1 is not positive").arg(p.layerStep);
    if (p.layerCount > 1024)
        return QStringLiteral("layerCount %1 is above 1024").arg(p.layerCount);
    if (!std::isfinite(p.height) || !std::isfinite(p.heightScale))
        return QStringLiteral("height or heightScale is not finite");
    if (colour.depth() != CV_8U || (colour.channels() != 3 && colour.channels() != 4))
        return QStringLiteral("colour image has %1 channels of depth %2").arg(colour.channels()).arg(colour.depth());
    if (depth.channels() != 1 && depth.channels() != 3 && depth.channels() != 4)
        return QStringLiteral("height image has %1 channels").arg(depth.channels());
    // With 10 samples per unit, a width of 200 and a height picture of 2000 by 1500 pixels, the
    // grid has 2000 by 1500 = 3 million samples. Then 21 layers make 63 million and pass, while 22
    // make 66 million and are refused.
    const double columns = double(unsigned(p.samplesPerUnit)) * double(int(p.width));
    const double rows = double(depth.rows) / double(depth.cols) * columns;
    if (columns * std::floor(rows) > 6.4e7)
        return QStringLiteral("a grid of %1 × %2 samples is too large").arg(columns).arg(std::floor(rows));
    // Every layer may keep every sample: the layers together stay within the one-grid bound.
    if (columns * std::floor(rows) * std::max(p.layerCount, 1) > 6.4e7)
        return QStringLiteral("%1 layers of %2 × %3 samples are too many").arg(p.layerCount).arg(columns).arg(std::floor(rows));
    return QString();
}

} // namespace

ReliefReconstructPipeline::ReliefReconstructPipeline()
    : m_runs(std::make_unique<RunTracker>())
{
}

// The worker uses this object, so its thread has to end before the members go. Stopping comes
// first; otherwise the join would wait for the full length of each run.
ReliefReconstructPipeline::~ReliefReconstructPipeline()
{
    m_runs->stopAll();
    m_runs->joinAll();
}

void ReliefReconstructPipeline::stopRuns()
{
    m_runs->stopAll();
}

// Only waits and requests no stop: without an earlier stopRuns, it blocks until the runs finish by
// themselves.
void ReliefReconstructPipeline::waitForRuns()
{
    m_runs->joinAll();
}

void ReliefReconstructPipeline::run(const ReliefReconstructParams &params)
{
    auto token = std::make_shared<RunToken>();
    // The parameters are captured by value because the worker goes on after this call has
    // returned.
    const bool started = m_runs->start(token, [this, params] {
        try {
            cv::Mat depthImage = decode(params.depthImage);
            cv::Mat colourImage = decode(params.colorImage);
            if (depthImage.empty() || colourImage.empty()) {
                qDebug() << "Error: Could not decode images from QByteArray";
                return;
            }
            // Must come before the conversions below: they rely on the channel counts and number
            // ranges tested there.
            const QString why = refusal(params, colourImage, depthImage);
            if (!why.isEmpty()) {
                qWarning() << kSource << "run: refused:" << why;
                emit sendAlgoProgress(tr("任务已取消"), 0);
                return;
            }
            cv::Mat rgba;
            cv::cvtColor(colourImage, rgba, colourImage.channels() == 3 ? cv::COLOR_BGR2RGBA : cv::COLOR_BGRA2RGBA);
            colourImage.release();
            cv::Mat grey;
            if (depthImage.channels() > 1)
                cv::cvtColor(depthImage, grey, depthImage.channels() == 3 ? cv::COLOR_BGR2GRAY : cv::COLOR_BGRA2GRAY);
            else
                grey = depthImage;
            // The mask and the colours are matched pixel by pixel, and removeBackground does
            // nothing when the sizes differ.
            if (grey.size() != rgba.size())
                cv::resize(grey, grey, rgba.size(), 0, 0, cv::INTER_LANCZOS4);
            // Has to precede the conversion to float, since removeBackground acts only on 8-bit
            // and 16-bit unsigned masks.
            ReliefAlgo::removeBackground(rgba, grey, 10);
            cv::Mat heightF;
            grey.convertTo(heightF, CV_32F, 1.0, 0.0);
            const cv::Mat heightMap = ReliefAlgo::processReliefHeight(heightF);
            const unsigned int n = unsigned(params.samplesPerUnit);
            const int w = int(params.width);
            const QSize size(w, int(params.width * float(heightMap.rows) / float(heightMap.cols)));
            // The gap shrinks with finer sampling but stays above 0.2: 10 samples per unit give
            // about 0.087 + 0.2 = 0.287.
            const float layerOffset = float(std::sqrt(3.0) / (2.0 * n) + 0.2);
            QList<ReliefAlgo::Vertex> points =
                ReliefAlgo::generatePointCloud(heightMap, rgba, n, size, params.heightScale, layerOffset,
                                               params.layerCount, params.layerStep, params.alphaThreshold);
            QList<Vertex> vertices;
            vertices.reserve(points.size());
            for (const ReliefAlgo::Vertex &p : points) {
                Vertex v;
                // Lays the relief into the XY plane with its height along Z and moves the origin
                // from the corner towards the middle. With width 100 and height 80, the first
                // sample lands at x = -50, y = 40.
                v.position = QVector3D(p.x - params.width / 2, p.z + params.height / 2, p.y);
                v.normal = QVector3D(0, 0, 1);
                // The sample colours end here; the tone lives on in which points the dithering
                // kept.
                v.color = QVector4D(0, 0, 0, 1);
                vertices.append(std::move(v));
            }
            points = QList<ReliefAlgo::Vertex>();
            Layers layers{QList<QList<Vertex>>{vertices}};
            // Drops the second reference to the shared list. While it is held, a write through
            // layers would copy all the points.
            vertices = QList<Vertex>();
            QList<float> spacings;
            job4(layers, QVector3D(0, 0, 1), spacings, QVector3D(1, 0, 0), QVector3D(0, 1, 0), params.layerStep);
            emit sendAlgoProgress(tr("路径生成进度"), 86);
            // The one stop check in this body: a stop given while the cloud is built takes effect
            // here, before any result is sent.
            if (stopRequested()) {
                emit sendAlgoProgress(tr("任务已取消"), 0);
                return;
            }
            const Stacks stacks = ContourProcessing::ContourProcessor::convertToStacksFormation(
                layers, QVector3D(1, 0, 0), QVector3D(0, 1, 0));
            double sum = 0;
            for (float s : spacings)
                sum += s;
            // An empty list of spacings reports an average of 0 instead of dividing by zero.
            emit sendReliefData(stacks, spacings.isEmpty() ? 0.0f : float(sum / double(spacings.size())), spacings);
            const auto flat = ContourProcessing::ContourProcessor::convertToFlatVertices(layers);
            emit sendProcessedContours(QList<QList<Vertex>>{flat.vertices});
            // Sent last, after both results. Exceptions other than the two kinds caught below end
            // in RunTracker::start, which logs them without a progress signal.
            emit sendAlgoProgress(tr("生成完毕"), 100);
        } catch (const std::bad_alloc &) {
            qWarning() << kSource << "run: out of memory";
            emit sendAlgoProgress(tr("内存不足"), 100);
        } catch (const cv::Exception &e) {
            qWarning() << kSource << "run: image step failed:" << e.what();
            emit sendAlgoProgress(tr("任务已取消"), 0);
        }
    });
    if (!started)
        emit sendAlgoProgress(tr("内存不足"), 100);
}
