/*
 * Extraction requests are answered by background runs that sample points over the mesh surface,
 * let job3 cut them into layers and emit the resulting stacks. Untextured meshes are sampled at
 * one spacing and then thickened, while textured ones get a density that varies with each
 * triangle's colour. Both paths estimate the sample count before starting and refuse above
 * m_sampleLimit. The runs capture this and report through its signals, so they must have ended
 * before the object goes away.
 */
#include "Voxtra.h"

#include "RunControl.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace {

const char *const kSource = "algo.cpp/ModelAlgoManager.cpp";

// Per-triangle values kept at the triangle's own index. Triangles too small to sample keep black
// as their colour, so the area test must precede any use of it.
struct TriCache
{
    float area = 0;
    float r = 0, g = 0, b = 0;
};

double totalArea(const QList<Triangle> &triangles)
{
    double sum = 0;
    for (const Triangle &t : triangles)
        sum += ModelAttributesCalculator::ComputeTriangleArea3D(t.p0, t.p1, t.p2);
    return sum;
}

float meanSpacing(const QList<float> &spacings)
{
    if (spacings.isEmpty())
        return 0.0f;
    double sum = 0;
    for (float s : spacings)
        sum += s;
    return float(sum / double(spacings.size()));
}

// Scales a 32-bit draw to the range 0 to 1; rounding to float makes 1 itself possible.
inline float uniform(std::mt19937 &gen)
{
    return float(gen()) * 2.3283064365386963e-10f;
}

// Expects s between 0 and 1; it fixes 0, 0.5 and 1 and pushes other values toward the nearer end.
float smoothstep(float s)
{
    return s * s * (3.0f - 2.0f * s);
}

} // namespace

ModelAlgoManager::ModelAlgoManager()
    : m_runs(std::make_unique<RunTracker>())
{
    // Registration lets these types be carried by queued signal connections and stored in
    // variants.
    qRegisterMetaType<extractionParams>();
    qRegisterMetaType<ModelAlgoManager *>();
}

ModelAlgoManager::~ModelAlgoManager()
{
    // Stopping comes before joining, so the wait lasts only until the runs notice the request, not
    // until they finish their work.
    m_runs->stopAll();
    m_runs->joinAll();
}

// The limit is read when an extraction is requested, so a change does not affect runs already
// started.
void ModelAlgoManager::setSampleLimit(double limit)
{
    m_sampleLimit = limit;
}

double ModelAlgoManager::sampleLimit() const
{
    return m_sampleLimit;
}

void ModelAlgoManager::stopRuns()
{
    m_runs->stopAll();
}

void ModelAlgoManager::waitForRuns()
{
    m_runs->joinAll();
}

// Ends a request without a result: progress goes to 100 and an empty contour set follows, so a
// receiver waiting for either signal gets one.
void ModelAlgoManager::answerEmpty(const QString &reason)
{
    emit sendAlgoProgress(reason, 100);
    emit sendAllContours({}, 0.0f, {});
}

void ModelAlgoManager::extractModelContours(const extractionParams &param)
{
    if (param.modelType == PointCloudModel)
        processPointCloudWithTexture();
    else if (param.textured)
        extractContoursWithTexture(param);
    else
        extractContoursWithoutTexture(param);
}

void ModelAlgoManager::processPointCloudWithTexture()
{
    auto token = std::make_shared<RunToken>();
    // The refusal is sent from within a run, as the results of the other paths are, and directly
    // only if no run could be started.
    if (!m_runs->start(token, [this] { answerEmpty(tr("点云模型不支持轮廓提取")); }))
        answerEmpty(tr("内存不足"));
}

void ModelAlgoManager::extractContoursWithoutTexture(const extractionParams &param)
{
    // A missing or tiny coefficient counts as 1, in line with job3, which leaves positions
    // unscaled for such values.
    const float scale = param.uniformScaleCoefficient < 0.000001f ? 1.0f : param.uniformScaleCoefficient;
    // Density applies to the scaled model, and area grows with the square of the scale: area 200,
    // density 5 and scale 2 give 200 * 5 * 4 = 4000 samples.
    const double expected = totalArea(param.triangles) * double(param.untexturedDensity) * double(scale) * scale;
    if (std::isfinite(expected) && expected > m_sampleLimit) {
        qWarning() << kSource << "extractContoursWithoutTexture: about" << expected << "samples expected, limit"
                   << m_sampleLimit;
        answerEmpty(tr("采样点数超出上限"));
        return;
    }
    auto token = std::make_shared<RunToken>();
    // param is captured by value, since the run can outlast the caller's reference.
    const bool started = m_runs->start(token, [this, param, scale] {
        try {
            emit sendAlgoProgress(tr("开始提取: 1 / 4"), 5);
            // Sampling happens before job3 scales the points, so the spacing is divided by the
            // scale in advance. Density 5 and scale 2 give about 0.224, which becomes 0.447 after
            // scaling.
            const float spacing = float(std::sqrt(1.0 / double(param.untexturedDensity)) / double(scale));
            QList<Vertex> samples;
            samplePointsOnMesh(param.triangles, spacing, samples);
            emit sendAlgoProgress(tr("提取进度: 2 / 4"), 40);
            QList<Vertex> thick = incrassationKD_noEigen(samples, 12, param.untexturedThickeningLayers);
            // Releases the raw samples early, so they are not held in memory through the layering.
            samples = QList<Vertex>();
            emit sendAlgoProgress(tr("提取进度: 3 / 4"), 80);
            Layers layers{QList<QList<Vertex>>{thick}};
            // The lists share their data until one is written; dropping this reference lets job3
            // scale the points in place instead of copying them first.
            thick = QList<Vertex>();
            emit sendAlgoProgress(tr("提取进度: 4 / 4"), 90);
            QList<float> spacings;
            job3(layers, param.viewDirection, spacings, param.rightAxis, param.upAxis, param.uniformScaleCoefficient,
                 param.mergeCoefficient);
            // job3 returns nothing and may have left the points ungrouped after a stop, so this
            // test must come before the conversion.
            if (stopRequested()) {
                emit sendAlgoProgress(tr("任务已取消"), 100);
                return;
            }
            const Stacks stacks =
                ContourProcessing::ContourProcessor::convertToStacksFormation(layers, param.rightAxis, param.upAxis);
            emit sendAllContours(stacks, meanSpacing(spacings), spacings);
            emit sendAlgoProgress(QStringLiteral("完成"), 100);
        } catch (const std::bad_alloc &) {
            qWarning() << kSource << "extractContoursWithoutTexture: out of memory";
            answerEmpty(tr("内存不足"));
        }
    });
    if (!started)
        answerEmpty(tr("内存不足"));
}

void ModelAlgoManager::extractContoursWithTexture(const extractionParams &param)
{
    const float scale = param.uniformScaleCoefficient < 0.000001f ? 1.0f : param.uniformScaleCoefficient;
    // The density used for a triangle is a blend of these two, so the larger one bounds it.
    const double densest = std::max(double(param.texturedDensity), double(param.texturedSparseness));
    const double expected = totalArea(param.triangles) * densest * double(scale) * scale;
    if (std::isfinite(expected) && expected > m_sampleLimit) {
        qWarning() << kSource << "extractContoursWithTexture: about" << expected << "samples expected, limit"
                   << m_sampleLimit;
        answerEmpty(tr("采样点数超出上限"));
        return;
    }
    const double sparse = param.texturedSparseness;
    const double dense = param.texturedDensity;
    auto token = std::make_shared<RunToken>();
    const bool started = m_runs->start(token, [this, param, scale, sparse, dense] {
        try {
            const qsizetype n = param.triangles.size();
            if (n == 0)
                return;
            emit sendAlgoProgress(tr("分析模型色彩主成分..."), 0);
            std::vector<TriCache> cache(n);
            std::vector<qsizetype> valid;
            double mean[3] = {0, 0, 0};
            for (qsizetype i = 0; i < n; ++i) {
                if (stopRequested())
                    return;
                const Triangle &t = param.triangles[i];
                TriCache &c = cache[i];
                c.area = 0.5f * QVector3D::crossProduct(t.p1 - t.p0, t.p2 - t.p0).length();
                // Negated so that a NaN area is skipped too. The sampling loop repeats the same
                // test, which keeps both passes on the same triangles.
                if (!(double(c.area) > 1e-12))
                    continue;
                c.r = (t.c0.x() + t.c1.x() + t.c2.x()) / 3.0f;
                c.g = (t.c0.y() + t.c1.y() + t.c2.y()) / 3.0f;
                c.b = (t.c0.z() + t.c1.z() + t.c2.z()) / 3.0f;
                // Each triangle counts once whatever its area, so many small triangles weigh more
                // than one large one.
                mean[0] += c.r;
                mean[1] += c.g;
                mean[2] += c.b;
                valid.push_back(i);
            }
            QVector3D axis(0, 0, 1);
            float low = 0, high = 1;
            if (!valid.empty()) {
                for (double &m : mean)
                    m /= double(valid.size());
                // Summed colour covariance. It is not divided by the count, because only its
                // direction matters and every round below normalises.
                double C[3][3] = {};
                for (qsizetype i : valid) {
                    const double d[3] = {cache[i].r - mean[0], cache[i].g - mean[1], cache[i].b - mean[2]};
                    for (int r = 0; r < 3; ++r)
                        for (int s = 0; s < 3; ++s)
                            C[r][s] += d[r] * d[s];
                }
                double v[3] = {1.0, 0.3, 0.7};
                // Repeated multiplication and normalising turns v toward the direction in which
                // the colours vary most.
                for (int it = 0; it < 15; ++it) {
                    double w[3] = {};
                    for (int r = 0; r < 3; ++r)
                        for (int s = 0; s < 3; ++s)
                            w[r] += C[r][s] * v[s];
                    const double len = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
                    // With identical colours the matrix is zero and v keeps its start value; the
                    // range is then zero as well, and sampling falls back to a brightness test.
                    if (!(len >= 1e-12))
                        break;
                    for (int r = 0; r < 3; ++r)
                        v[r] = w[r] / len;
                }
                axis = QVector3D(float(v[0]), float(v[1]), float(v[2]));
                // The sign of such an axis is arbitrary. Flipping it makes white project no lower
                // than black, so lighter colours lean toward the dense end.
                if (axis.x() + axis.y() + axis.z() < 0)
                    axis = -axis;
                std::vector<float> proj;
                proj.reserve(valid.size());
                for (qsizetype i : valid)
                    proj.push_back(QVector3D::dotProduct(QVector3D(cache[i].r, cache[i].g, cache[i].b), axis));
                const size_t N = proj.size();
                // The 5% and 95% ranks keep a few extreme colours from stretching the range: 200
                // triangles give ranks 10 and 190. Projections outside are clamped later.
                size_t lowRank = size_t(std::floor(0.05 * double(N)));
                size_t highRank = size_t(std::floor(0.95 * double(N)));
                lowRank = std::min(lowRank, N - 1);
                highRank = std::min(highRank, N - 1);
                std::nth_element(proj.begin(), proj.begin() + lowRank, proj.end());
                // Must be read before the second nth_element, which reorders the vector again.
                low = proj[lowRank];
                std::nth_element(proj.begin(), proj.begin() + highRank, proj.end());
                high = proj[highRank];
            }
            const float range = high - low;
            emit sendAlgoProgress(tr("自适应采样..."), 5);
            std::random_device device;
            // Seeded afresh for each run, so the same model gives different sample points each
            // time.
            std::mt19937 gen(device());
            QList<Vertex> samples;
            // Only an initial capacity, capped so that a huge mesh does not reserve an enormous
            // block up front.
            samples.reserve(std::min<qsizetype>(8 * n, qsizetype(1) << 26));
            for (qsizetype i = 0; i < n; ++i) {
                if (stopRequested())
                    return;
                if ((i + 1) % 1000 == 0)
                    emit sendAlgoProgress(tr("提取进度"), int(float(i + 1) * 35.0f / float(n) + 5.0f));
                const TriCache &c = cache[i];
                if (!(double(c.area) > 1e-12))
                    continue;
                const Triangle &t = param.triangles[i];
                float tc;
                // With almost no colour variation, dividing by range would be meaningless, so the
                // triangle is fully dense or fully sparse by brightness: a grey of 0.6 sums to 1.8
                // and is dense.
                if (range < 0.00001f)
                    tc = c.r + c.g + c.b > 1.5f ? 1.0f : 0.0f;
                else
                    tc = std::clamp((QVector3D::dotProduct(QVector3D(c.r, c.g, c.b), axis) - low) / range, 0.0f, 1.0f);
                float L = tc;
                // Four passes sharpen the contrast between sparse and dense: 0.4 drops to about
                // 0.10 and 0.6 rises to about 0.90.
                for (int s = 0; s < 4; ++s)
                    L = smoothstep(L);
                const float u = uniform(gen);
                const double density = (1.0 - L) * sparse + L * dense;
                const double spacing = std::sqrt(1.0 / density) / double(scale);
                const double expected = double(c.area) / (spacing * spacing);
                int k = 0;
                // A NaN or a value too large for int leaves k at 0 instead of reaching an
                // undefined conversion.
                if (expected >= 0 && expected < 2147483647.0) {
                    k = int(expected);
                    // Rounds at random in proportion to the fraction, so 2.3 gives 2 points, or 3
                    // in about 30% of cases. Plain truncation would lose nearly all points on
                    // finely divided meshes.
                    if (expected - k > u)
                        ++k;
                }
                // On the dense half, a triangle that drew no point still gets one unless its area
                // is tiny, so small details survive; on the sparse half it is skipped.
                if (L >= 0.5f && k == 0) {
                    if (c.area > 0.000001f)
                        k = 1;
                    else
                        continue;
                } else if (k < 1) {
                    continue;
                }
                for (int s = 0; s < k; ++s) {
                    if (stopRequested())
                        return;
                    const float u1 = uniform(gen);
                    const float u2 = uniform(gen);
                    // The square root spreads points evenly over the area; without it they would
                    // crowd toward p0. With u1 = 0.25 and u2 = 0.5 the weights are 0.5, 0.25 and
                    // 0.25, and they sum to 1.
                    const float r = std::sqrt(u1);
                    const float w0 = 1.0f - r, w1 = r * (1.0f - u2), w2 = r * u2;
                    Vertex v;
                    v.position = w0 * t.p0 + w1 * t.p1 + w2 * t.p2;
                    v.normal = t.normal;
                    v.color = w0 * t.c0 + w1 * t.c1 + w2 * t.c2;
                    samples.append(std::move(v));
                }
            }
            // All samples enter as one contour of one layer; job3 does the actual splitting by
            // projection.
            Layers layers{QList<QList<Vertex>>{samples}};
            samples = QList<Vertex>();
            QList<float> spacings;
            job3(layers, param.viewDirection, spacings, param.rightAxis, param.upAxis, param.uniformScaleCoefficient,
                 param.mergeCoefficient);
            emit sendAlgoProgress(tr("路径生成进度"), 86);
            if (stopRequested()) {
                emit sendAlgoProgress(tr("任务已取消"), 0);
                return;
            }
            const Stacks stacks =
                ContourProcessing::ContourProcessor::convertToStacksFormation(layers, param.rightAxis, param.upAxis);
            emit sendAllContours(stacks, meanSpacing(spacings), spacings);
            emit sendAlgoProgress(QStringLiteral("完成"), 100);
        } catch (const std::bad_alloc &) {
            qWarning() << kSource << "extractContoursWithTexture: out of memory";
            answerEmpty(tr("内存不足"));
        }
    });
    if (!started)
        answerEmpty(tr("内存不足"));
}
