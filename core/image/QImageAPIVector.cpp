// Vectorising of dark parts and colour regions, and resampling by a Qt transform.
#include "QImageAPI.h"

#include "ImageApiPrivate.h"
#include "ImageDecodeLimit.h"
#include "PictureFileCheck.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Applied by imageToPolygons alone: exactly 5000 contours still make a path, one more gives an
// empty path.
constexpr int kMaxContours = 5000;

// Traces the outlines of the parts at or below the threshold, those of holes included. The
// hierarchy is dropped, so callers get a flat list.
std::vector<std::vector<cv::Point>> traceDark(const cv::Mat &grey, int threshold)
{
    std::vector<std::vector<cv::Point>> contours;
    cv::Mat two;
    // findContours follows non-zero pixels, so the inverted cut turns dark into 255. With
    // threshold 128 a level of 128 is traced and 129 is background.
    cv::threshold(grey, two, threshold, 255, cv::THRESH_BINARY_INV);
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(two.clone(), contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
    return contours;
}

// Holes become subpaths like outer outlines. Under QPainterPath's default odd-even fill they stay
// open when the path is filled.
QPainterPath toPath(const std::vector<std::vector<cv::Point>> &contours)
{
    QPainterPath path;
    for (const auto &contour : contours) {
        QPolygonF polygon;
        polygon.reserve(qsizetype(contour.size()));
        for (const cv::Point &p : contour)
            polygon << QPointF(p.x, p.y);
        path.addPolygon(polygon);
        // addPolygon leaves the subpath open; without this a stroked outline would lack its last
        // edge.
        path.closeSubpath();
    }
    return path;
}

// 16-bit pictures are brought to 8 bits so that thresholds mean grey levels; other depths are
// not traced.
cv::Mat to8Bit(const cv::Mat &mat)
{
    if (mat.depth() == CV_8U)
        return mat;
    if (mat.depth() == CV_16U) {
        cv::Mat out;
        // 65535 / 257 is exactly 255, so the full 16-bit range maps onto the full 8-bit range;
        // 32896 becomes 128.
        mat.convertTo(out, CV_8U, 1.0 / 257.0);
        return out;
    }
    return cv::Mat();
}

} // namespace

// The file is read once, and the check, the header reader and the decoder work on the same bytes.
// Each failure is answered with an empty path, so callers cannot tell it from a picture without
// dark parts.
QPainterPath QImageAPI::imageToPolygons(const QString &path, int threshold)
try {
    using namespace imageapi;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "image.cpp/QImageAPIVector.cpp imageToPolygons: 文件打开失败：" << path;
        return QPainterPath();
    }
    QByteArray bytes = file.readAll();
    file.close();
    if (const QString problem = PictureFileCheck::problem(bytes); !problem.isEmpty()) {
        qWarning().noquote() << "image.cpp/QImageAPIVector.cpp imageToPolygons:" << problem << path;
        return QPainterPath();
    }

    // The announced size is checked before anything is decoded.
    QSize announced;
    {
        // The buffer points at bytes, so it and the reader live in this block and are gone before
        // bytes is cleared.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // size() asks for the dimensions without decoding the pixels and is invalid when the
        // format cannot supply them.
        const QSize size = reader.size();
        announced = size;
        if (!size.isValid()) {
            qDebug().noquote() << "image.cpp/QImageAPIVector.cpp imageToPolygons: no readable image header in"
                               << path;
            return QPainterPath();
        }
        // Charged as the canvas import charges a picture: the decode, its grey form, the masks and
        // the contour search each hold the picture once more.
        if (!ImageDecodeLimit::allows(size, ImageDecodeLimit::kWorkingBytesPerPixel)) {
            qWarning().noquote() << "image.cpp/QImageAPIVector.cpp imageToPolygons: image of"
                                 << size.width() << "x" << size.height() << "exceeds the decode limit of"
                                 << ImageDecodeLimit::bytes() << "bytes:" << path;
            return QPainterPath();
        }
    }

    // Declared outside the inner try, which turns OpenCV errors into an empty path, so that the
    // count check and toPath can use it afterwards.
    std::vector<std::vector<cv::Point>> contours;
    try {
        // This matrix wraps the memory of bytes without copying it, so bytes must stay unchanged
        // until imdecode has returned. Clearing it afterwards frees the file's data before tracing
        // starts.
        const cv::Mat raw(1, int(bytes.size()), CV_8UC1, bytes.data());
        // IMREAD_UNCHANGED keeps 16-bit depth and alpha, which is why to8Bit follows. It also
        // ignores the EXIF orientation, so rows and columns can be compared with the header's
        // size.
        cv::Mat decoded = cv::imdecode(raw, cv::IMREAD_UNCHANGED);
        bytes.clear();
        // imdecode reports undecodable data with an empty matrix, not with an exception.
        if (decoded.rows == 0 || decoded.cols == 0)
            return QPainterPath();
        // A decoder that saw another picture than the header announced is not trusted.
        if (decoded.cols != announced.width() || decoded.rows != announced.height()) {
            qWarning().noquote() << "image.cpp/QImageAPIVector.cpp imageToPolygons: decoded size"
                                 << decoded.cols << "x" << decoded.rows << "differs from the header's"
                                 << announced.width() << "x" << announced.height() << "in" << path;
            return QPainterPath();
        }
        const cv::Mat grey = greyForTracing(to8Bit(decoded));
        if (grey.empty()) {
            qDebug() << "image.cpp/QImageAPIVector.cpp imageToPolygons: no grey form for"
                     << decoded.channels() << "channels";
            return QPainterPath();
        }
        contours = traceDark(grey, threshold);
    } catch (const cv::Exception &e) {
        qWarning() << "image.cpp/QImageAPIVector.cpp imageToPolygons:" << e.what();
        return QPainterPath();
    }
    qDebug() << "image.cpp/QImageAPIVector.cpp imageToPolygons: image contours size" << contours.size();
    if (contours.size() > size_t(kMaxContours)) {
        qDebug() << "image.cpp/QImageAPIVector.cpp imageToPolygons: image contours too big";
        return QPainterPath();
    }
    return toPath(contours);
} catch (const std::exception &e) {
    imageapi::logFailure("imageToPolygons", e);
    return QPainterPath();
}

// The same tracing for a picture in memory, with a fixed threshold of 128 and no limit on the
// number of contours.
QPainterPath QImageAPI::createPolygons(const QImage &image)
try {
    using namespace imageapi;
    const cv::Mat mat = QImageToMat(image);
    if (mat.empty())
        return QPainterPath();
    const cv::Mat grey = greyForTracing(mat);
    if (grey.empty())
        return QPainterPath();
    return toPath(traceDark(grey, 128));
} catch (const std::exception &e) {
    imageapi::logFailure("createPolygons", e);
    return QPainterPath();
}

// Groups the colours by k-means, turns the groups into HSV ranges and traces the connected areas
// within them. Each blob is a list of contours. Empty input or a failed clustering leaves blobs as
// it was; a later failure keeps the blobs found so far.
void QImageAPI::extractAndShowPureBlobs(const cv::Mat &bgr, BlobList &blobs)
try {
    using namespace imageapi;
    if (bgr.empty())
        return;
    constexpr int kClusters = 10;
    cv::Mat hsv;
    cv::Mat labels, centres;
    try {
        cv::Mat blurred;
        // Blurring evens out single noisy pixels before the colours are grouped.
        cv::GaussianBlur(bgr, blurred, cv::Size(5, 5), 0);
        cv::cvtColor(blurred, hsv, cv::COLOR_BGR2HSV);
        cv::Mat samples;
        // kmeans wants one float row per sample, so a 640 × 480 picture becomes 307200 rows of
        // three columns.
        hsv.reshape(1, int(hsv.total())).convertTo(samples, CV_32F);
        // Runs three times and keeps the most compact grouping. Fewer pixels than clusters raise
        // an exception, caught below.
        cv::kmeans(samples, kClusters, labels,
                   cv::TermCriteria(cv::TermCriteria::MAX_ITER + cv::TermCriteria::EPS, 100, 0.1), 3,
                   cv::KMEANS_PP_CENTERS, centres);
        centres.convertTo(centres, CV_8U);
    } catch (const cv::Exception &e) {
        qWarning() << "image.cpp/QImageAPIVector.cpp extractAndShowPureBlobs:" << e.what();
        return;
    }
    // The labels come back as one column in pixel order. Bringing them back to the picture's rows
    // lets labels == c serve as a mask for hsv.
    labels = labels.reshape(1, hsv.rows);

    std::vector<cv::Scalar> lower(kClusters, cv::Scalar(0, 0, 0)), upper(kClusters, cv::Scalar(0, 0, 0));
    for (int c = 0; c < kClusters; ++c) {
        const uchar H = centres.at<uchar>(c, 0), S = centres.at<uchar>(c, 1), V = centres.at<uchar>(c, 2);
        // Pale, bright centres get no range computed: saturation 20 with value 240 is passed over,
        // saturation 20 with value 150 is not.
        if (!(H <= 179 && (S > 59 || V <= 200)))
            continue;
        const cv::Mat member = labels == c;
        if (cv::countNonZero(member) == 0)
            continue;
        cv::Scalar mean, dev;
        cv::meanStdDev(hsv, mean, dev, member);
        // OpenCV stores 8-bit hue in half degrees, so it ends at 179 while saturation and value
        // reach 255.
        const double limit[3] = {179, 255, 255};
        for (int i = 0; i < 3; ++i) {
            // The range is the mean plus and minus 1.5 standard deviations, cut to the channel's
            // limits. A mean hue of 10 with deviation 8 gives 0 to 22, as -2 is raised to 0.
            lower[c][i] = std::max(mean[i] - 1.5 * dev[i], 0.0);
            upper[c][i] = std::min(mean[i] + 1.5 * dev[i], limit[i]);
        }
    }

    // Cleared after the clustering has succeeded, so the early returns keep the caller's old list.
    blobs.clear();
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(5, 5));
    for (int c = 0; c < kClusters; ++c) {
        cv::Mat mask;
        // The range is tested on the whole picture, not just on the cluster's members, so ranges
        // may overlap and a pixel can end up in more than one blob.
        cv::inRange(hsv, lower[c], upper[c], mask);
        // Closing before opening fills small gaps first, so that thin links are joined before the
        // opening removes specks.
        cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, kernel);
        cv::morphologyEx(mask, mask, cv::MORPH_OPEN, kernel);
        std::vector<std::vector<cv::Point>> contours;
        std::vector<cv::Vec4i> hierarchy;
        cv::findContours(mask, contours, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
        for (size_t i = 0; i < contours.size(); ++i) {
            // A parent index of 0 or more marks a hole, which is handled with its outer contour
            // below. Areas under 100 square pixels are dropped.
            if (hierarchy[i][3] >= 0 || cv::contourArea(contours[i]) < 100.0)
                continue;
            cv::Mat blob = cv::Mat::zeros(bgr.size(), CV_8UC1);
            cv::drawContours(blob, contours, int(i), cv::Scalar(255), cv::FILLED);
            // Walks the holes of this contour: entry 2 is the first child, entry 0 the next
            // sibling. They are painted black over the filled shape.
            for (int h = hierarchy[i][2]; h >= 0; h = hierarchy[h][0])
                cv::drawContours(blob, contours, h, cv::Scalar(0), cv::FILLED);
            std::vector<std::vector<cv::Point>> parts;
            std::vector<cv::Vec4i> partHierarchy;
            // Tracing the single shape again collects its outline and its holes in one list, apart
            // from the other areas of the mask.
            cv::findContours(blob, parts, partHierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
            blobs.push_back(std::move(parts));
        }
    }
} catch (const std::exception &e) {
    imageapi::logFailure("extractAndShowPureBlobs", e);
    return;
}

// Puts Qt's coefficients into the 2 × 3 layout of warpAffine. The projective terms m13, m23 and
// m33 are not carried over, and the size argument is not used.
cv::Mat createOpenCVTransform(const QTransform &transform, const QSize &)
{
    // Qt maps (x, y) to (m11 x + m21 y + m31, m12 x + m22 y + m32).
    cv::Mat m(2, 3, CV_64F);
    m.at<double>(0, 0) = transform.m11();
    m.at<double>(0, 1) = transform.m21();
    m.at<double>(0, 2) = transform.m31();
    m.at<double>(1, 0) = transform.m12();
    m.at<double>(1, 1) = transform.m22();
    m.at<double>(1, 2) = transform.m32();
    return m;
}

cv::Mat qTransformToCvAffineCentered(const QTransform &transform, int sourceWidth, int sourceHeight,
                                     int targetWidth, int targetHeight)
{
    // The linear part as Qt applies it, about the centres: the source centre lands on the target
    // centre whatever the transform's translation.
    const double a = transform.m11(), b = transform.m21(), c = transform.m12(), d = transform.m22();
    const double sx = sourceWidth * 0.5, sy = sourceHeight * 0.5;
    cv::Mat m(2, 3, CV_64F);
    m.at<double>(0, 0) = a;
    m.at<double>(0, 1) = b;
    // Moves the transformed source centre onto the target centre. Scaling a width of 100 by 2 into
    // 200 gives 100 - 2 × 50 = 0; without scaling the shift is 100 - 50 = 50.
    m.at<double>(0, 2) = targetWidth * 0.5 - (a * sx + b * sy);
    m.at<double>(1, 0) = c;
    m.at<double>(1, 1) = d;
    m.at<double>(1, 2) = targetHeight * 0.5 - (c * sx + d * sy);
    return m;
}

// Replaces the image with its transformed form in the given target size. An image that yields no
// matrix is left unchanged.
void QImageAPI::ResizeQImage(QImage &image, QTransform transform, int targetWidth, int targetHeight)
{
    using namespace imageapi;
    const cv::Mat src = QImageToMat(image);
    if (src.empty())
        return;
    try {
        const cv::Mat affine =
            qTransformToCvAffineCentered(transform, image.width(), image.height(), targetWidth, targetHeight);
        // UMat lets OpenCV run the warp on an OpenCL device where there is one, and on the CPU
        // otherwise.
        cv::UMat in, out;
        src.copyTo(in);
        // The matrix maps source to target; warpAffine inverts it itself because WARP_INVERSE_MAP
        // is not set. Nearest-neighbour sampling creates no blended colours, and uncovered pixels
        // become white with zero alpha.
        cv::warpAffine(in, out, affine, cv::Size(targetWidth, targetHeight), cv::INTER_NEAREST,
                       cv::BORDER_CONSTANT, cv::Scalar(255, 255, 255, 0));
        const QImage result = Mat2QImage(out.getMat(cv::ACCESS_READ));
        // Thrown so that an empty result takes the same fallback as an OpenCV error. The image has
        // not been replaced yet, so the fallback starts from the original pixels.
        if (result.isNull())
            throw cv::Exception(cv::Error::StsError, "empty warp result", "ResizeQImage", __FILE__, __LINE__);
        image = result;
    } catch (const cv::Exception &e) {
        qWarning() << "image.cpp/QImageAPIVector.cpp ResizeQImage: OpenCV GPU变换失败:" << e.what();
        // Qt sizes this result by the bounds of the transformed picture, not by targetWidth and
        // targetHeight, so callers should read the size from the image.
        image = image.transformed(transform, Qt::FastTransformation);
    }
}
