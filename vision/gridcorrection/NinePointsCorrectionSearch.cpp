// Circle searches of the grid correction engine's working images.
#include "NinePointsCorrection.h"

#include <QCoreApplication>
#include <QDebug>

#include <opencv2/imgproc.hpp>

#include "debugview/DebugView.h"
#include "widgets/VisionPrompt.h"

namespace {

// Grey input is turned into BGR so that the dots can be red. Each branch gives shown its own
// pixels, so drawing never reaches the caller's image. The radius is 2 px, but a thickness of 10
// swells the dot to about 14 px across.
cv::Mat withDots(const cv::Mat &image, const std::vector<Circle> &circles, int thickness)
{
    cv::Mat shown;
    if (image.channels() == 1)
        cv::cvtColor(image, shown, cv::COLOR_GRAY2BGR);
    else if (image.channels() == 4)
        cv::cvtColor(image, shown, cv::COLOR_BGRA2BGR);
    else
        shown = image.clone();
    for (const Circle &c : circles)
        cv::circle(shown, cv::Point(cvRound(c.center.x), cvRound(c.center.y)), 2, cv::Scalar(0, 0, 255), thickness,
                   cv::LINE_8);
    return shown;
}

} // namespace

// Succeeds on exactly nine circles. m_circles is replaced before the count is checked, so after a
// failed count it holds whatever was found.
bool NinePointsCorrection::FastFindCircle()
{
    const cv::Mat image = m_searchMat.clone();
    if (image.empty()) {
        VisionPrompt::show(tr("还未加载标定图像"));
        return false;
    }
    m_circles = m_detector.detectCircles(image, 20, 10, 0.7f);
    qDebug() << "圆的个数" << m_circles.size();
    if (m_circles.size() != 9) {
        // withDots gets 8-bit images here, so for other depths the debug window is left out.
        if (image.depth() == CV_8U)
            DebugView::show(QString("circles found %1").arg(m_circles.size()), withDots(image, m_circles, 10),
                            QSize(640, 480));
        return false;
    }
    return true;
}

bool NinePointsCorrection::FastFind81Circle()
{
    const cv::Mat image = m_searchMat.clone();
    if (image.empty()) {
        VisionPrompt::show("还未加载标定图像");
        return false;
    }
    // Centres count as one circle only within 5 px, against 20 px in the 3×3 search, so tightly
    // packed circles stay apart.
    m_circles = m_detector.detectCircles(image, 5, 5, 0.7f);
    if (image.depth() == CV_8U)
        DebugView::show("fast to find circles", withDots(image, m_circles, cv::FILLED), QSize(image.cols, image.rows));
    if (m_circles.size() < 81)
        VisionPrompt::show(QCoreApplication::translate("NinePointsCorrection", "识别不足81个圆"));
    return false;
}

// Looks for an n by n grid of circles of about 10 px radius. The 50 lands in a parameter the
// detector ignores.
bool NinePointsCorrection::FastFindMoreCircles(int n)
{
    const cv::Mat image = m_searchMat.clone();
    if (image.empty()) {
        VisionPrompt::show("还未加载标定图像");
        return false;
    }
    m_circles = m_detector.detectMoreCircles(image, 50, 10, 0.5f, n);
    qDebug() << "快速圆检测，识别到的圆数量：" << m_circles.size();
    // The square is taken in 64 bits so that a large n cannot overflow. The sign test matters
    // because -3 squared would match nine circles.
    if (n >= 0 && qint64(m_circles.size()) == qint64(n) * n)
        return true;
    VisionPrompt::show(QCoreApplication::translate("NinePointsCorrection", "识别不足%1个圆").arg(qint64(n) * n));
    return false;
}

// The result says that there was an image to search, not that circles were found: m_circles may be
// empty after true. The second argument is ignored.
bool NinePointsCorrection::MeasureCalibrateScale(cv::Mat image, double)
{
    if (image.empty()) {
        qDebug() << "原图像为空";
        return false;
    }
    m_circles = m_detector.detectCircles(image, 0.5f, 0.1f, 0.7f);
    return true;
}

// Searches the rotated image again, with a stricter circularity (0.8) than the first search, and
// measures the spacing when exactly nine circles turn up. An empty image is logged and still goes
// through the detector, which returns no circles, so the user gets the prompt.
void NinePointsCorrection::RestartFindCircle()
{
    if (m_correctedMat.empty())
        qWarning() << "获取旋转后的原图像失败";
    m_rotatedCircles = m_detector.detectCircles(m_correctedMat, 20, 10, 0.8f);
    if (m_rotatedCircles.size() == 9) {
        measureCenterDistance();
        return;
    }
    VisionPrompt::show(tr("不是9个圆"));
    if (!m_correctedMat.empty() && m_correctedMat.depth() == CV_8U)
        DebugView::show(QString("rotated_circles found %1").arg(m_rotatedCircles.size()),
                        withDots(m_correctedMat, m_rotatedCircles, 10), QSize(640, 480));
}

void NinePointsCorrection::measureCenterDistance()
{
    // The detector returns circles in contour order, so they must be sorted before indices 0 and 2
    // can stand for the two ends of the first row.
    sort3x3GridCircles(m_rotatedCircles);
    if (m_rotatedCircles.size() < 3) {
        qWarning() << "Error: Not enough circles to compute distance";
        return;
    }
    const cv::Point2f a = m_rotatedCircles[0].center, b = m_rotatedCircles[2].center;
    const float dx = a.x - b.x, dy = a.y - b.y;
    // This spans two grid steps: centres at (100, 100) and (300, 100) give 200. With fewer than
    // three circles PixelLength keeps its earlier value.
    PixelLength = std::sqrt(double(dx) * dx + double(dy) * dy);
    qDebug() << "Distance between first and third circle in row 1: " << PixelLength << " pixels";
}

// Computes and logs the rectangle around m_circles without drawing it. With no circles, or when
// OpenCV throws, m_minAreaRect keeps its previous value.
void NinePointsCorrection::drawMinAreaRect()
{
    if (m_circles.empty())
        return;
    try {
        // Factor 1 keeps the angle in degrees as computed; step 5 samples each outline at 72
        // points.
        m_minAreaRect = m_detector.minBoundingRectangle(m_circles, 1, 5);
    } catch (const cv::Exception &e) {
        qWarning() << "OpenCV Error: " << e.what();
        return;
    }
    qDebug() << "Min Bounding Rectangle:";
    qDebug() << "Center: " << m_minAreaRect.center.x << m_minAreaRect.center.y;
    qDebug() << "Size: " << m_minAreaRect.size.width << " " << m_minAreaRect.size.height;
    qDebug() << "Angle: " << m_minAreaRect.angle;
}

// Works on the circles of the latest search, so one must have filled m_circles first.
void NinePointsCorrection::RectifyingImages()
{
    drawMinAreaRect();
}
