/*
 * Clusters a picture's pixels by colour and traces each cluster that is not white into outlines
 * with their holes. extractColorContours runs the k-means method with set values; that method may
 * crop the picture first, then labels the pixels, drops white clusters through isWhiteCluster,
 * smooths the remaining masks and collects their contours. The cluster-count estimate, the random
 * colour change, the HSV lookup and the watershed run stand apart from this path. Most failures
 * are logged and end in an empty or default result instead of an exception.
 */
#include "ExtractOutlineFromColor.h"
#include "PictureFileCheck.h"

#include "QImageAPI.h"

#include "BlackBorderCrop.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QThread>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Fixed seed of the clustering: one picture, one set of groups in one order.
constexpr uint64 kClusterSeed = 0x5eedc0105ULL;

const char *const kSource = "image.cpp/ExtractOutlineFromColor.cpp";

// Shows a picture in a small window of our own when a display is there; otherwise logs and skips.
void showPicture(const cv::Mat &picture, const QString &title)
{
    // Widgets need a QApplication and its own thread. The cast comes first because it gives null
    // when there is no application object, and the thread test, which uses that object, is then
    // not reached.
    const bool display = qobject_cast<QApplication *>(QCoreApplication::instance())
                         && QThread::currentThread() == QCoreApplication::instance()->thread()
                         && QGuiApplication::platformName() != QLatin1String("offscreen")
                         && QGuiApplication::platformName() != QLatin1String("minimal");
    if (!display) {
        qDebug().noquote() << kSource << "no display, window" << title << "not shown";
        return;
    }
    cv::Mat shown = picture;
    // Other depths are converted without scaling: values are rounded and limited to 0..255, so a
    // 0..1 picture would look black.
    if (picture.depth() != CV_8U)
        picture.convertTo(shown, CV_8U);
    // The label has no parent; WA_DeleteOnClose frees it when the user closes the window.
    auto *label = new QLabel;
    label->setAttribute(Qt::WA_DeleteOnClose);
    label->setWindowTitle(title);
    label->setPixmap(QPixmap::fromImage(QImageAPI::Mat2QImage(shown)));
    label->show();
}

} // namespace

ExtractOutlineFromColor::Groups ExtractOutlineFromColor::extractColorContours(const QImage &picture)
{
    return extractColorContoursWithKMeans(picture, 9, 100.0);
}

// Returns one Group for each outer contour, its outline first and its holes after it. Points are
// pixel positions in the picture actually clustered, so after a crop they count from the cropped
// corner. An empty result can mean a failure as well as nothing to trace, and an exception midway
// also discards the groups already found.
ExtractOutlineFromColor::Groups
ExtractOutlineFromColor::extractColorContoursWithKMeans(const QImage &picture, int clusterCount, double minArea)
try {
    Groups result;
    const QImage rgb32 = picture.format() == QImage::Format_RGB32 ? picture
                                                                  : picture.convertToFormat(QImage::Format_RGB32);
    cv::Mat mat;
    if (!rgb32.isNull()) {
        // This Mat borrows rgb32's pixels without copying, so it is used only while rgb32 lives.
        // The row stride is passed because QImage may pad its lines. cvtColor then writes to
        // memory that mat owns.
        const cv::Mat wrapped(rgb32.height(), rgb32.width(), CV_8UC4, const_cast<uchar *>(rgb32.constBits()),
                              size_t(rgb32.bytesPerLine()));
        cv::cvtColor(wrapped, mat, cv::COLOR_BGRA2RGB);
    }
    if (mat.empty()) {
        qWarning() << kSource << "extractColorContoursWithKMeans: Failed to convert QImage to OpenCV Mat";
        return result;
    }

    cv::Mat work = mat;
    // Only an angle off the quarter turns, such as 30, leads to a crop; 0, 90 and 180 keep the
    // full picture. If the crop comes back empty, the uncropped picture is used.
    if (m_angle != 0.0 && std::fmod(m_angle, 90.0) != 0.0) {
        work = cropImageWithoutBlackBorder(mat);
        if (work.empty()) {
            qWarning() << kSource << "extractColorContoursWithKMeans: Image cropping failed, using original image";
            work = mat;
        }
    }
    const cv::Mat original = work.clone();

    cv::Mat labels;
    try {
        cv::Mat lab, samples;
        cv::cvtColor(work, lab, cv::COLOR_BGR2Lab);
        lab.convertTo(samples, CV_32F);
        // kmeans takes one sample per row, so a 40 × 20 picture becomes 800 rows of three floats.
        samples = samples.reshape(1, int(work.total()));
        cv::Mat centres;
        // kmeans draws its starting centres from this generator. Without the reset, cluster
        // numbers, and with them the order of the groups, could change from one call to the next.
        cv::theRNG() = cv::RNG(kClusterSeed);
        // Five attempts are made and the most compact is kept; each stops after 10 rounds or once
        // the centres move by no more than 1. A picture with fewer pixels than clusterCount makes
        // OpenCV throw, which ends in the catch below.
        cv::kmeans(samples, clusterCount, labels,
                   cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 10, 1.0), 5,
                   cv::KMEANS_PP_CENTERS, centres);
    } catch (const cv::Exception &e) {
        qWarning() << kSource << "extractColorContoursWithKMeans: K-Means clustering failed:" << e.what();
        return result;
    }
    cv::Mat labels8;
    // The labels come as one column in pixel order; this folds them back into the picture's rows.
    // Eight bits hold cluster numbers up to 255, which limits clusterCount to 256.
    labels.reshape(1, work.rows).convertTo(labels8, CV_8U);

    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(5, 5));
    for (int c = 0; c < clusterCount; ++c) {
        cv::Mat mask = labels8 == c;
        // Tested before the mask is smoothed, so that the mean covers exactly the cluster's own
        // pixels.
        if (isWhiteCluster(original, mask)) {
            qDebug().noquote() << kSource << "跳过白色聚类:" << c;
            continue;
        }
        // Closing fills small gaps and opening then removes small specks. The order matters:
        // opening first would wipe out thin broken strokes before closing could join them.
        cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, kernel);
        cv::morphologyEx(mask, mask, cv::MORPH_OPEN, kernel);
        // findContours treats every non-zero pixel as set, so the soft edge left here moves
        // outlines outwards by about a pixel: next to a straight edge the blur gives 255 / 4,
        // about 64.
        cv::GaussianBlur(mask, mask, cv::Size(3, 3), 0, 0);
        std::vector<std::vector<cv::Point>> contours;
        std::vector<cv::Vec4i> hierarchy;
        // RETR_CCOMP gives two levels, outer contours and their holes; an island inside a hole
        // counts as an outer contour again. Each hierarchy entry holds next, previous, first child
        // and parent, with -1 for none.
        cv::findContours(mask, contours, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
        const auto polygon = [&contours](int i) {
            Polygon p;
            p.reserve(contours[i].size());
            for (const cv::Point &pt : contours[i])
                p.emplace_back(pt.x, pt.y);
            return p;
        };
        for (int i = 0; i < int(contours.size()); ++i) {
            // A contour with a parent is a hole and is added with its outer contour below. Area is
            // measured through pixel centres, so a square 11 pixels wide has 10 × 10 = 100 and
            // just passes a minArea of 100. An outline that is too small takes its holes with it.
            if (hierarchy[i][3] >= 0 || cv::contourArea(contours[i]) < minArea)
                continue;
            Group group{polygon(i)};
            // Starts at the first hole and follows the next links until -1.
            for (int h = hierarchy[i][2]; h >= 0; h = hierarchy[h][0])
                if (cv::contourArea(contours[h]) >= minArea)
                    group.push_back(polygon(h));
            result.push_back(std::move(group));
        }
    }
    qDebug().noquote() << kSource << "轮廓点提取完成，裁剪后图像尺寸:"
                       << QStringLiteral("%1x%2").arg(work.cols).arg(work.rows);
    return result;
} catch (const std::exception &e) {
    qWarning() << kSource << "extractColorContoursWithKMeans:" << e.what();
    return Groups();
}

// Accepts a cluster as white by either of two tests: all channel means above 200 and less than 30
// apart, or low saturation with high brightness. A uniform colour of 215, 215, 199 fails the first
// because of 199, but passes the second with saturation about 19 and value 215. An empty mask or
// an error counts as not white, so the cluster is kept.
bool ExtractOutlineFromColor::isWhiteCluster(const cv::Mat &picture, const cv::Mat &mask) const
try {
    if (picture.empty() || mask.empty() || cv::countNonZero(mask) == 0)
        return false;
    const cv::Scalar m = cv::mean(picture, mask);
    const double spread = std::max({std::fabs(m[0] - m[1]), std::fabs(m[1] - m[2]), std::fabs(m[0] - m[2])});
    if (m[0] > 200 && m[1] > 200 && m[2] > 200 && spread < 30)
        return true;
    cv::Mat hsv;
    cv::cvtColor(picture, hsv, cv::COLOR_BGR2HSV);
    const cv::Scalar h = cv::mean(hsv, mask);
    return h[1] < 30 && h[2] > 200;
} catch (const std::exception &e) {
    qWarning() << kSource << "isWhiteCluster:" << e.what();
    return false;
}

cv::Mat ExtractOutlineFromColor::cropImageWithoutBlackBorder(const cv::Mat &picture) const
{
    return ColourOutline::cropImageWithoutBlackBorder(picture);
}

int ExtractOutlineFromColor::calculateOptimalClusterCount(const cv::Mat &picture) const
try {
    if (picture.empty() || picture.channels() != 3)
        return 4;
    cv::Scalar mean, dev;
    cv::meanStdDev(picture, mean, dev);
    cv::Mat grey, hist;
    cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
    const int bins = 256;
    const float range[] = {0, 256};
    const float *ranges[] = {range};
    const int channels[] = {0};
    cv::calcHist(&grey, 1, channels, cv::Mat(), hist, 1, &bins, ranges);
    // Turns counts into shares that add up to 1, as the entropy sum needs.
    hist /= double(grey.total());
    double entropy = 0.0;
    for (int i = 0; i < bins; ++i) {
        const float p = hist.at<float>(i);
        // Empty bins are skipped because 0 times log(0) would make the sum NaN.
        if (p > 0)
            entropy -= double(p * std::log(p));
    }
    // Wider colour spread and a more varied grey histogram both raise the count. A mean deviation
    // of 60 and an entropy of 5 give (3 + 2.5) * 0.5 = 2.75, cut to 2, so 6 clusters.
    int k = int(((dev[0] + dev[1] + dev[2]) / 3.0 / 20.0 + entropy / 2.0) * 0.5);
    k = std::clamp(k, 0, 8);
    return k + 4;
} catch (const std::exception &e) {
    qWarning() << kSource << "calculateOptimalClusterCount:" << e.what();
    return 4;
}

cv::Mat ExtractOutlineFromColor::augmentHSV(const cv::Mat &picture, float hueRange, float saturationRange,
                                            float valueRange)
try {
    if (picture.empty() || picture.channels() != 3) {
        qWarning() << kSource << "augmentHSV: Input image is empty!";
        return cv::Mat();
    }
    // Each thread has its own generator, so parallel calls share no state. Its seed comes from
    // random_device, so results are not repeatable.
    static thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    // Each factor lies around 1: a range of 0.2 gives a scale between 0.8 and 1.2 for the whole
    // channel.
    const float factors[3] = {1.0f + uniform(generator) * hueRange, 1.0f + uniform(generator) * saturationRange,
                              1.0f + uniform(generator) * valueRange};
    cv::Mat hsv;
    cv::cvtColor(picture, hsv, cv::COLOR_BGR2HSV);
    std::vector<cv::Mat> planes;
    cv::split(hsv, planes);
    for (int c = 0; c < 3; ++c) {
        cv::Mat table(1, 256, CV_8U);
        for (int j = 0; j < 256; ++j) {
            const double rounded = std::nearbyint(double(factors[c]) * j);
            int v = int(std::clamp(rounded, 0.0, 255.0));
            // 8-bit hue runs from 0 to 179 and is circular, so larger results wrap: 170 scaled by
            // 1.2 is 204 and becomes 24. Saturation and value stop at 255 instead.
            if (c == 0 && rounded >= 180)
                v -= 180;
            table.at<uchar>(j) = uchar(v);
        }
        cv::LUT(planes[c], table, planes[c]);
    }
    cv::Mat merged, result;
    cv::merge(planes, merged);
    cv::cvtColor(merged, result, cv::COLOR_HSV2BGR);
    showPicture(result, QStringLiteral("result"));
    return result;
} catch (const std::exception &e) {
    qWarning() << kSource << "augmentHSV:" << e.what();
    return cv::Mat();
}

// Converts through a one-pixel picture so that the result has OpenCV's 8-bit scale, with hue in
// half degrees: pure blue gives 120, 255, 255. Inputs outside 0..255 are clamped first.
cv::Vec3b ExtractOutlineFromColor::rgbToHsv(int red, int green, int blue) const
{
    const cv::Mat bgr(1, 1, CV_8UC3, cv::Scalar(std::clamp(blue, 0, 255), std::clamp(green, 0, 255),
                                                 std::clamp(red, 0, 255)));
    cv::Mat hsv;
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    const cv::Vec3b v = hsv.at<cv::Vec3b>(0, 0);
    qDebug().noquote() << kSource << "H:" << v[0] << "S:" << v[1] << "V:" << v[2];
    return v;
}

void ExtractOutlineFromColor::watershedAlgorithm(const QImage &)
try {
    const QString file = QStringLiteral("123.jpg");
    if (!QFileInfo::exists(file)) {
        qWarning() << kSource << "watershedAlgorithm: 123.jpg not found in the working folder";
        return;
    }
    // A file that PictureFileCheck objects to is not decoded; it yields an empty Mat and so takes
    // the same exit as an unreadable one.
    const cv::Mat src =
        PictureFileCheck::problem(file).isEmpty() ? cv::imread(file.toStdString(), cv::IMREAD_COLOR) : cv::Mat();
    if (src.empty()) {
        qWarning() << kSource << "watershedAlgorithm: 123.jpg could not be read";
        return;
    }
    cv::Mat grey, binary;
    cv::cvtColor(src, grey, cv::COLOR_BGR2GRAY);
    // THRESH_OTSU picks the threshold from the histogram, so the 0 passed here is not used.
    cv::threshold(grey, binary, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    qDebug().noquote() << kSource << "binary....";
    showPicture(binary, QStringLiteral("binary"));
    cv::Mat dist;
    cv::distanceTransform(binary, dist, cv::DIST_L2, 3, CV_32F);
    qDebug().noquote() << kSource << "distanceTransform....";
    cv::normalize(dist, dist, 0, 1, cv::NORM_MINMAX);
    qDebug().noquote() << kSource << "normalize....";
    // Keeps only pixels deeper than a tenth of the greatest depth, which parts shapes that touch
    // at a narrow neck. With a deepest point 40 pixels from the dark area, those more than 4
    // pixels in remain as seeds.
    cv::threshold(dist, dist, 0.1, 1.0, cv::THRESH_BINARY);
    qDebug().noquote() << kSource << "threshold....";
    // The seeds are 1.0 at this point; scaling them to 255 gives a full-range 8-bit mask for
    // findContours.
    cv::normalize(dist, dist, 0, 255, cv::NORM_MINMAX);
    qDebug().noquote() << kSource << "normalize....";
    cv::Mat dist8;
    dist.convertTo(dist8, CV_8U);
    qDebug().noquote() << kSource << "convertTo....";
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(dist8, contours, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
    qDebug().noquote() << kSource << "findContours....";
    cv::Mat markers = cv::Mat::zeros(dist8.size(), CV_32S);
    // watershed reads 0 as undecided, so labels start at 1. It also requires the 32-bit signed
    // markers made above.
    for (int i = 0; i < int(contours.size()); ++i)
        cv::drawContours(markers, contours, i, cv::Scalar(i + 1), cv::FILLED, cv::LINE_8);
    cv::circle(markers, cv::Point(5, 5), 3, cv::Scalar(255), cv::FILLED);
    qDebug().noquote() << kSource << "drawContours...." << contours.size();
    cv::watershed(src, markers);
    qDebug().noquote() << kSource << "watershed....";
    std::vector<cv::Vec3b> colours;
    for (size_t i = 0; i < contours.size(); ++i)
        colours.emplace_back(uchar(cv::theRNG().next() % 255), uchar(cv::theRNG().next() % 255),
                             uchar(cv::theRNG().next() % 255));
    cv::Mat result(markers.size(), CV_8UC3);
    for (int y = 0; y < markers.rows; ++y)
        for (int x = 0; x < markers.cols; ++x) {
            // watershed writes -1 on the borders between regions. These fall outside the contour
            // labels and are drawn white, as is the region grown from the 255 seed while there are
            // fewer than 255 contours.
            const int m = markers.at<int>(y, x);
            result.at<cv::Vec3b>(y, x) = (m >= 1 && m <= int(contours.size())) ? colours[size_t(m - 1)]
                                                                                : cv::Vec3b(255, 255, 255);
        }
    showPicture(result, QStringLiteral("finalResult"));
    qDebug().noquote() << kSource << "imshow(marker,marker);....";
} catch (const std::exception &e) {
    qWarning() << kSource << "watershedAlgorithm:" << e.what();
    return;
}
