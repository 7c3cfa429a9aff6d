// The edge matcher's pyramid and gradients: the template's levels and features, the search levels.

#include "EdgeMatchStages.h"
#include "PictureFileCheck.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QPainter>
#include <cstring>
#include <limits>

#include <opencv2/imgcodecs.hpp>

namespace edgematch {

// Position and gradient direction turn by the same angle, so a turned feature still agrees with
// the edge it was picked from. With y pointing down, 90 degrees takes the offset (1, 0) to (0, 1),
// clockwise on the screen. The output keeps the order of the input.
std::vector<TurnedFeature> turnFeatures(const QList<EdgeFeature> &features, float angle)
{
    const float radian = angle * kPi / 180.0f;
    const float c = std::cos(radian);
    const float s = std::sin(radian);
    const size_t n = static_cast<size_t>(features.size());
    std::vector<TurnedFeature> out(n);
    const EdgeFeature *in = features.constData();
    TurnedFeature *turned = out.data();
    for (size_t i = 0; i < n; ++i) {
        const EdgeFeature &f = in[i];
        turned[i] = {f.x * c - f.y * s, f.x * s + f.y * c, f.dx * c - f.dy * s, f.dx * s + f.dy * c};
    }
    return out;
}

// A number of its own for each parallel stage of a search, by which a thread knows what it has already
// prepared for the stage.
uint64_t nextStage()
{
    // Counting up before returning makes the first number 1, which leaves 0 free as the "nothing
    // warmed yet" mark in warmLevel. The counter is atomic because stages may be started from
    // several threads.
    static std::atomic<uint64_t> stages {0};
    return ++stages;
}

// Half the size (integer division) as the mean of each 2 x 2 block: the pyramid of the template, of
// the search image and of a compared patch. An odd last row or column is left out, so that every
// pixel of a level lies exactly under its four of the level below.
cv::Mat halved(const cv::Mat &image)
{
    // A 7 x 5 image gives 3 x 2 from its first 6 x 4 pixels. A side of one pixel halves to 0: the
    // result is then empty and the resize, which rejects empty images, is skipped.
    const int w = image.cols / 2, h = image.rows / 2;
    cv::Mat out(h, w, CV_8UC1);
    if (w > 0 && h > 0)
        cv::resize(image(cv::Rect(0, 0, 2 * w, 2 * h)), out, out.size(), 0, 0, cv::INTER_AREA);
    return out;
}

// A small level's gradients fetched into this thread's cache once, on its first task of a stage:
// the stage's reads at the features of its poses then find them there, where another thread wrote
// them. Larger levels are read near each candidate only.
void warmLevel(const LevelView &level, uint64_t stage)
{
    thread_local uint64_t warmedFor = 0;
    const size_t count = static_cast<size_t>(level.width) * static_cast<size_t>(std::max(0, level.height));
    // A level that is too large returns before the stage is marked, so a small level of the same
    // stage can still be warmed by this thread.
    if (warmedFor == stage || count > kWarmPixels)
        return;
    warmedFor = stage;
    // One prefetch per 64-byte cache line is enough, so the loop steps over 16 floats at a time.
    constexpr size_t kLine = 64 / sizeof(float);
    for (const float *values : {level.gx, level.gy, level.magnitude})
        for (size_t i = 0; i < count; i += kLine)
            __builtin_prefetch(values + i, 0, 3);
}

// Wraps the matrix without copying, so the matrix must outlive the image or the caller must take a
// copy. Passing the step keeps rows right where they are padded or part of a larger matrix.
QImage imageOf(const cv::Mat &grey)
{
    return QImage(grey.data, grey.cols, grey.rows, static_cast<qsizetype>(grey.step), QImage::Format_Grayscale8);
}

// The reverse of imageOf, also without a copy: the image must be Grayscale8 and outlive the
// matrix. The const_cast only satisfies the cv::Mat constructor; writing through the result would
// change pixels that other QImage copies may share.
cv::Mat grayMatOf(const QImage &gray)
{
    return cv::Mat(gray.height(), gray.width(), CV_8UC1, const_cast<uchar *>(gray.constBits()),
                   static_cast<size_t>(gray.bytesPerLine()));
}

} // namespace edgematch

using namespace edgematch;

QImage EdgeTemplateMatcher::buildPyramid(const QImage &image, int)
{
    return image.scaled(image.width() / 2, image.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void EdgeTemplateMatcher::showImageScaled(const QString &, const cv::Mat &, int, int)
{
}

// Fills three row-major maps of width * height values, with pixel (x, y) at y * width + x, the
// layout pickFeatures reads.
void EdgeTemplateMatcher::computeGradients(const QImage &image, QList<float> &gx, QList<float> &gy,
                                           QList<float> &magnitude)
{
    const QImage gray = image.format() == QImage::Format_Grayscale8 ? image
                                                                    : image.convertToFormat(QImage::Format_Grayscale8);
    const int width = gray.width();
    const int height = gray.height();
    const qsizetype count = static_cast<qsizetype>(width) * height;
    gx.resize(count);
    gy.resize(count);
    magnitude.resize(count);
    // data() detaches a list that shares its storage, so the pointers are taken once, after the
    // resize and before the threads start writing.
    float *outX = gx.data();
    float *outY = gy.data();
    float *outM = magnitude.data();
    // Below 3 x 3 no pixel has a full neighbourhood, so the maps are all 0. An empty image also
    // ends here, with empty maps.
    if (width < 3 || height < 3) {
        std::fill_n(outX, count, 0.0f);
        std::fill_n(outY, count, 0.0f);
        std::fill_n(outM, count, 0.0f);
        return;
    }
    // Stripes of rows side by side: a filter on a stripe reads its neighbour rows from the whole
    // image, so the maps are those of one pass and do not depend on the thread count.
    const cv::Mat src = grayMatOf(gray);
    // These headers lie over the lists' own memory. Their size and type already match what the
    // filters produce, so OpenCV writes in place; another output type would make it allocate
    // elsewhere and leave the lists unfilled.
    cv::Mat mx(height, width, CV_32F, outX);
    cv::Mat my(height, width, CV_32F, outY);
    cv::Mat mm(height, width, CV_32F, outM);
    // The last argument asks for about one stripe per 64 rows, and at least one: 640 rows suggest
    // 10 stripes.
    cv::parallel_for_(cv::Range(0, height), [&](const cv::Range &range) {
        const cv::Mat stripe = src.rowRange(range.start, range.end);
        cv::Mat sx = mx.rowRange(range.start, range.end);
        cv::Mat sy = my.rowRange(range.start, range.end);
        cv::Mat sm = mm.rowRange(range.start, range.end);
        cv::Sobel(stripe, sx, CV_32F, 1, 0, 3);
        cv::Sobel(stripe, sy, CV_32F, 0, 1, 3);
        // Border pixels have no full neighbourhood: they stay 0.
        for (cv::Mat *m : {&sx, &sy}) {
            m->col(0).setTo(0);
            m->col(width - 1).setTo(0);
        }
        // Only the stripe holding the image's first or last row clears it. Clearing the edge rows
        // of every stripe would cut zero lines through the middle of the maps.
        if (range.start == 0) {
            sx.row(0).setTo(0);
            sy.row(0).setTo(0);
        }
        if (range.end == height) {
            sx.row(sx.rows - 1).setTo(0);
            sy.row(sy.rows - 1).setTo(0);
        }
        // Taken after the borders are cleared, so the magnitude is 0 there as well and no border
        // pixel passes the feature threshold.
        cv::magnitude(sx, sy, sm);
    }, std::max(1.0, height / 64.0));
}

namespace {

// The neighbourhood a feature keeps clear of others, and the weakest edge picked on a level.
int featureRadius(int width, int height)
{
    // The result is 1, or 0 where the shorter side is under 4 pixels; at 0 a feature blocks only
    // its own pixel.
    return std::min(1, std::min(width, height) / 4);
}

// A share of the strongest edge, held between a floor and a ceiling. On level 0 a maximum of 300
// gives 75, 1000 gives 120 and 100 gives 60. A level whose strongest edge lies under the floor
// yields no features.
float featureThreshold(int level, float maxMagnitude)
{
    const float factor = level == 0 ? 0.25f : 0.2f;
    const float low = level == 0 ? 60.0f : 40.0f;
    const float high = level == 0 ? 120.0f : 100.0f;
    return std::max(low, std::min(high, maxMagnitude * factor));
}

} // namespace

// Adds the log lines around pickFeatures, which does the work silently and is called directly for
// the blurred templates.
QList<EdgeFeature> EdgeTemplateMatcher::selectBestFeatures(const QList<float> &gx, const QList<float> &gy,
                                                           const QList<float> &magnitude, int width, int height,
                                                           float gamma, const QPointF &center, int level,
                                                           float maxMagnitude)
{
    qDebug() << "使用的领域半径：" << featureRadius(width, height);
    qDebug() << "第" << level << "层 最大幅值:" << maxMagnitude << "动态阈值:" << featureThreshold(level, maxMagnitude);
    int cap = 0;
    const QList<EdgeFeature> features =
        pickFeatures(gx, gy, magnitude, width, height, gamma, center, level, maxMagnitude, &cap);
    qDebug() << "第" << level << "层 最终特征点数:" << features.size() << "(上限" << cap << ")";
    return features;
}

// Scores every pixel above the threshold, then takes them from the best down, each blocking its
// neighbourhood. Features are stored as offsets from the centre with a unit gradient direction,
// ready for turnFeatures.
QList<EdgeFeature> EdgeTemplateMatcher::pickFeatures(const QList<float> &gx, const QList<float> &gy,
                                                     const QList<float> &magnitude, int width, int height, float gamma,
                                                     const QPointF &center, int level, float maxMagnitude, int *cap)
{
    const int radius = featureRadius(width, height);
    const float threshold = featureThreshold(level, maxMagnitude);

    struct ScorePoint
    {
        int x;
        int y;
        float score;
    };
    const float cx = static_cast<float>(center.x());
    const float cy = static_cast<float>(center.y());
    // The distance from the centre to the corner (0, 0), at least 1 so that the division below
    // holds for a tiny image.
    const float farthest = std::max(1.0f, std::sqrt(cx * cx + cy * cy));
    std::vector<ScorePoint> candidates;
    // Staying a radius away from the border keeps the neighbourhood reads inside the map.
    for (int y = radius; y < height - radius; ++y) {
        for (int x = radius; x < width - radius; ++x) {
            const float m = magnitude[y * width + x];
            if (m < threshold)
                continue;
            float neighbours = 0.0f;
            for (int ny = y - radius; ny <= y + radius; ++ny)
                for (int nx = x - radius; nx <= x + radius; ++nx) {
                    if (nx == x && ny == y)
                        continue;
                    const float other = magnitude[ny * width + nx];
                    // Weak neighbours raise the score more than strong ones: a magnitude of 2 adds
                    // 0.5, one of 100 adds 0.01. Zeros are skipped, as they would divide by zero.
                    if (other > 0.0f)
                        neighbours += 1.0f / other;
                }
            const float distance = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
            // Distance from the centre adds up to 15 percent at the corner: a sum of 100 scores
            // 100 in the centre and 115 there. Outer features fix the angle better.
            candidates.push_back({x, y, (1.0f + 0.15f * distance / farthest) * (m + neighbours)});
        }
    }
    // Equal scores keep their row order, so the same template gives the same features each time.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ScorePoint &a, const ScorePoint &b) { return a.score > b.score; });
    const int levelCap = level == 0 ? 1500 : (level == 1 ? 800 : 400);
    // Gamma is the share of candidates given up: with 0.5, 1000 candidates allow 500 features,
    // while 4000 allow 2000, cut to 1500 on level 0. Blocking can leave fewer than this limit.
    const int most = std::min(levelCap, static_cast<int>((1.0f - gamma) * static_cast<float>(candidates.size())));
    if (cap)
        *cap = most;

    QList<EdgeFeature> features;
    std::vector<uchar> used(static_cast<size_t>(std::max(0, width * height)), 0);
    for (const ScorePoint &p : candidates) {
        if (features.size() >= most)
            break;
        if (used[static_cast<size_t>(p.y * width + p.x)])
            continue;
        const int index = p.y * width + p.x;
        const float n = std::sqrt(gx[index] * gx[index] + gy[index] * gy[index]);
        EdgeFeature f;
        f.x = p.x - cx;
        f.y = p.y - cy;
        f.dx = n > 0 ? gx[index] / n : gx[index];
        f.dy = n > 0 ? gy[index] / n : gy[index];
        f.magnitude = magnitude[index];
        features.append(f);
        // With radius 1 this blocks a 3 x 3 square, so two kept features lie at least two pixels
        // apart in x or in y.
        for (int ny = std::max(0, p.y - radius); ny <= std::min(height - 1, p.y + radius); ++ny)
            for (int nx = std::max(0, p.x - radius); nx <= std::min(width - 1, p.x + radius); ++nx)
                used[static_cast<size_t>(ny * width + nx)] = 1;
    }
    return features;
}

// Built on the first call and kept until createTemplate clears it, one list per blur in the order
// of kSoftBlurs. The first call writes the member, so it must not run beside another one.
const std::vector<QList<EdgeFeature>> &EdgeTemplateMatcher::outOfFocusFeatures()
{
    if (softFeatures.empty() && !templateFullGray.empty() && !templatePyramid.isEmpty()) {
        float sharpest = 0.0f;
        for (const EdgeFeature &f : std::as_const(templatePyramid.first().features))
            sharpest = std::max(sharpest, f.magnitude);
        for (const double sigma : kSoftBlurs) {
            cv::Mat blurred;
            // The zero size lets OpenCV derive the kernel from sigma. Replicated borders keep a
            // dark frame from bleeding in and making edges of its own.
            cv::GaussianBlur(templateFullGray, blurred, cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE);
            const QImage image = imageOf(blurred);
            QList<float> gx, gy, magnitude;
            computeGradients(image, gx, gy, magnitude);
            float maxMagnitude = 0.0f;
            for (const float m : std::as_const(magnitude))
                maxMagnitude = std::max(maxMagnitude, m);
            // Brought to the sharp template's strongest edge: the blur weakens every edge, and the
            // picking's floor would leave a blurred faint print a handful of features.
            if (maxMagnitude > 0.0f && sharpest > maxMagnitude) {
                // For a strongest edge of 200 blurred down to 50, the floor of 60 would reject
                // everything. The gain of 4 brings it back to 200, and pixels from 15 upwards
                // pass. Both gradients take the same factor, so directions stay as they are.
                const float gain = sharpest / maxMagnitude;
                for (QList<float> *map : {&gx, &gy, &magnitude})
                    for (float &v : *map)
                        v *= gain;
                maxMagnitude = sharpest;
            }
            softFeatures.push_back(pickFeatures(gx, gy, magnitude, blurred.cols, blurred.rows, templateGamma,
                                                templateCenter, 0, maxMagnitude));
        }
    }
    return softFeatures;
}

bool EdgeTemplateMatcher::createTemplate(const QImage &templateImage, float gamma)
{
    // Everything derived from the former template goes first. The blurred features and references
    // are rebuilt only when found empty, so leaving them would match the new template against the
    // old one's.
    templatePyramid.clear();
    softFeatures.clear();
    softReferences.clear();
    templateGamma = gamma;
    coarsePlan.reset();
    greyFits.reset();
    turnedLevels.reset();
    QImage gray = templateImage.convertToFormat(QImage::Format_Grayscale8);
    templateCenter = QPointF(gray.width() * 0.5, gray.height() * 0.5);
    // Cloned because grayMatOf only borrows the pixels and gray is replaced level by level below.
    templateFullGray = grayMatOf(gray).clone();

    const int area = gray.width() * gray.height();
    int raw = 1;
    if (area > 1024) {
        int k = 1;
        // Finds the first level whose area is at most 4099 pixels and adds one more. A 200 x 200
        // template has 40000, 10000, then 2500 pixels: k is 3 and raw is 4. Templates up to 1024
        // pixels keep raw at 1 and are lifted to 3 by the clamp.
        while ((area >> (2 * (k - 1))) > 4099)
            ++k;
        raw = k + 1;
    }
    numLevels = std::clamp(raw, 3, 6);
    qDebug() << "动态计算金字塔层数:" << numLevels;
    qDebug() << "=== [createTemplate] 开始 ===";
    qDebug() << "原始模板尺寸:" << gray.width() << "x" << gray.height();
    qDebug() << "模板中心:" << templateCenter;
    qDebug() << "金字塔层数:" << numLevels;
    qDebug() << "稀疏因子 gamma:" << gamma;

    // Kept in step with templatePyramid, so that dropping a level below can bring back the image
    // of the one before it.
    QList<QImage> levelImages;
    for (int j = 0; j < numLevels; ++j) {
        qDebug() << "\n--- 金字塔第" << j << "层 ---";
        qDebug() << "当前层尺寸:" << gray.width() << "x" << gray.height();
        QList<float> gx, gy, magnitude;
        computeGradients(gray, gx, gy, magnitude);
        int nonZero = 0;
        float maxMagnitude = 0.0f;
        for (float m : std::as_const(magnitude)) {
            if (m > 0)
                ++nonZero;
            maxMagnitude = std::max(maxMagnitude, m);
        }
        qDebug() << "非零梯度点数:" << nonZero << "最大梯度幅值:" << maxMagnitude;
        // Each level's centre comes from its own size, since halving drops odd rows and columns
        // and the full-size centre divided by two would drift.
        const QPointF center(gray.width() * 0.5, gray.height() * 0.5);
        TemplateLevel level;
        level.features = selectBestFeatures(gx, gy, magnitude, gray.width(), gray.height(), gamma, center, j,
                                            maxMagnitude);
        level.width = gray.width();
        level.height = gray.height();
        // A level without features ends the pyramid, except level 0, which is kept even when empty
        // so that first() and last() stay valid.
        if (level.features.isEmpty() && j > 0) {
            numLevels = j;
            break;
        }
        templatePyramid.append(level);
        levelImages.append(gray);
        // The halved matrix is a temporary that imageOf merely wraps, so the copy must be made
        // before the statement ends.
        if (j < numLevels - 1)
            gray = imageOf(halved(grayMatOf(gray))).copy();
    }
    // A coarsest level with only a few features scores thousands of chance poses near 1 and keeps a
    // random 200 of them: such levels are dropped, even below the usual level count.
    while (templatePyramid.size() > 1 && templatePyramid.last().features.size() < kMinCoarseFeatures) {
        templatePyramid.removeLast();
        levelImages.removeLast();
        gray = levelImages.last();
    }
    // Follows the levels really kept, because the searches use numLevels - 1 as the index of the
    // coarsest one.
    numLevels = static_cast<int>(templatePyramid.size());
    templateGray = gray.isNull() ? cv::Mat() : grayMatOf(gray).clone();
    // The defect check works at this reduced size; defectPatch brings each hit's patch down to it.
    // It is null for an empty template, which prepareSoftReferences and outOfFocus test for.
    defectReference = templateGray.empty() ? nullptr : std::make_unique<DefectReference>(templateGray);
    qDebug() << "\n=== [createTemplate] 完成 ===";
    for (int i = 0; i < templatePyramid.size(); ++i)
        qDebug() << "第" << i << "层: 尺寸" << templatePyramid[i].width << "x" << templatePyramid[i].height << "特征点"
                 << templatePyramid[i].features.size() << "个";
    return true;
}

QImage EdgeTemplateMatcher::visualizeFeatures(const QImage &image)
{
    if (templatePyramid.isEmpty())
        return image.copy();
    QImage canvas = image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 2));
    // Feature offsets are added to the full-size template centre, so the circles fit an image with
    // the template's size and position.
    for (const EdgeFeature &f : templatePyramid.first().features)
        painter.drawEllipse(QRectF(templateCenter.x() + f.x - 3, templateCenter.y() + f.y - 3, 6, 6));
    // Painting ends before the canvas is returned, as the painter would otherwise still be active
    // on it.
    painter.end();
    return canvas;
}

// The points are offsets from the template centre, not pixel positions, so about half of them are
// normally negative.
std::vector<cv::Point2f> EdgeTemplateMatcher::getTemplatePoints() const
{
    std::vector<cv::Point2f> points;
    if (templatePyramid.isEmpty()) {
        qDebug() << "[getTemplatePoints] 警告：模板金字塔为空！";
        return points;
    }
    for (const EdgeFeature &f : templatePyramid.first().features)
        points.emplace_back(f.x, f.y);
    qDebug() << "[getTemplatePoints] 返回特征点数量:" << points.size();
    return points;
}

// Works out the gradients at the size given: scaling down to a pyramid level is up to the caller.
EdgeTemplateMatcher::SearchLevel EdgeTemplateMatcher::searchLevelOf(const QImage &image)
{
    SearchLevel level;
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    computeGradients(gray, level.gx, level.gy, level.magnitude);
    level.width = gray.width();
    level.height = gray.height();
    return level;
}
