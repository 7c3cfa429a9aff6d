/*
 * Implements the outlines' geometry in image pixels: painting them with OpenCV, shifting them,
 * fitting them to the pointer and testing points against them. A shape keeps only its geometry,
 * and draw paints over the picture it is given, so showing a changed outline needs a fresh copy of
 * the picture. Shapes held in floating point are rounded just for painting. getROI does not clip
 * to the picture, so its caller has to do that before cutting.
 */
#include "ROIDrawer.h"

#include <cmath>

#include <opencv2/imgproc.hpp>

namespace {

const cv::Scalar kColour(0, 0, 255);
constexpr int kThickness = 2;

cv::Point rounded(const cv::Point2f &p)
{
    return cv::Point(cvRound(p.x), cvRound(p.y));
}

} // namespace

void RectangleShape::draw(cv::Mat &image) const
{
    cv::rectangle(image, m_start, m_end, kColour, kThickness, cv::LINE_8);
}

void RectangleShape::move(const cv::Point &offset)
{
    m_start += offset;
    m_end += offset;
}

void RectangleShape::resize(const cv::Point &point)
{
    // Only the end corner follows the pointer; it may lie left of or above the start.
    m_end = point;
}

bool RectangleShape::contains(const cv::Point &p) const
{
    // The corners as stored: a rectangle drawn backwards contains nothing.
    return m_start.x <= p.x && p.x <= m_end.x && m_start.y <= p.y && p.y <= m_end.y;
}

cv::Rect RectangleShape::getROI() const
{
    // Orders the corners: start (30, 25) and end (10, 5) give x 10, y 5, width 20, height 20.
    return cv::Rect(std::min(m_start.x, m_end.x), std::min(m_start.y, m_end.y), std::abs(m_end.x - m_start.x),
                    std::abs(m_end.y - m_start.y));
}

void RotatedRectangleShape::draw(cv::Mat &image) const
{
    cv::Point2f corners[4];
    m_rect.points(corners);
    // The modulo joins corner 3 back to corner 0 and closes the outline.
    for (int i = 0; i < 4; ++i)
        cv::line(image, rounded(corners[i]), rounded(corners[(i + 1) % 4]), kColour, kThickness, cv::LINE_8);
}

void RotatedRectangleShape::move(const cv::Point &offset)
{
    m_rect.center += cv::Point2f(float(offset.x), float(offset.y));
}

void RotatedRectangleShape::resize(const cv::Point &point)
{
    const float dx = float(point.x) - m_rect.center.x, dy = float(point.y) - m_rect.center.y;
    // The centre stays put and the shape becomes a square: centre (100, 100) with the pointer at
    // (130, 140) gives side 50 at about 53 degrees.
    const float side = std::sqrt(dx * dx + dy * dy);
    m_rect.size = cv::Size2f(side, side);
    m_rect.angle = float(std::atan2(dy, dx) * 180.0 / CV_PI);
}

bool RotatedRectangleShape::contains(const cv::Point &point) const
{
    cv::Point2f corners[4];
    m_rect.points(corners);
    const std::vector<cv::Point2f> polygon(corners, corners + 4);
    // Without distance measuring the test returns 1, 0 or -1, so >= 0 counts the edge as inside.
    return cv::pointPolygonTest(polygon, cv::Point2f(float(point.x), float(point.y)), false) >= 0;
}

void CircleShape::draw(cv::Mat &image) const
{
    cv::circle(image, m_center, m_radius, kColour, kThickness, cv::LINE_8);
}

void CircleShape::move(const cv::Point &offset)
{
    m_center += offset;
}

void CircleShape::resize(const cv::Point &point)
{
    const double dx = point.x - m_center.x, dy = point.y - m_center.y;
    // Truncates: a pointer 3 right and 3 down is 4.24 away and gives radius 4.
    m_radius = int(std::sqrt(dx * dx + dy * dy));
}

bool CircleShape::contains(const cv::Point &point) const
{
    const double dx = point.x - m_center.x, dy = point.y - m_center.y;
    return std::sqrt(dx * dx + dy * dy) <= m_radius;
}

cv::Rect CircleShape::getROI() const
{
    return cv::Rect(m_center.x - m_radius, m_center.y - m_radius, 2 * m_radius, 2 * m_radius);
}

void EllipseShape::draw(cv::Mat &image) const
{
    cv::ellipse(image, rounded(m_rect.center), cv::Size(cvRound(m_rect.size.width), cvRound(m_rect.size.height)),
                m_rect.angle, 0, 360, kColour, kThickness, cv::LINE_8);
}

void EllipseShape::move(const cv::Point &offset)
{
    m_rect.center += cv::Point2f(float(offset.x), float(offset.y));
}

void EllipseShape::resize(const cv::Point &point)
{
    const float dx = float(point.x) - m_rect.center.x, dy = float(point.y) - m_rect.center.y;
    m_rect.size.width = std::sqrt(dx * dx + dy * dy) * 0.5f;
    m_rect.angle = float(std::atan2(dy, dx) * 180.0 / CV_PI);
}

bool EllipseShape::contains(const cv::Point &point) const
{
    const double a = m_rect.angle * CV_PI / 180.0;
    const double dx = point.x - m_rect.center.x, dy = point.y - m_rect.center.y;
    // Turns the offset back by the shape's angle so that its axes line up with x and y. With
    // semi-axes 20 and 10 at 90 degrees, a point 15 straight below the centre gives x = 15, y = 0
    // and 225 / 400 = 0.56, which is inside.
    const double x = std::cos(a) * dx + std::sin(a) * dy;
    const double y = -std::sin(a) * dx + std::cos(a) * dy;
    const double w = m_rect.size.width, h = m_rect.size.height;
    return x * x / (w * w) + y * y / (h * h) <= 1.0;
}

cv::Rect EllipseShape::getROI() const
{
    return cv::RotatedRect(m_rect.center, m_rect.size, m_rect.angle).boundingRect();
}

void FreehandShape::draw(cv::Mat &image) const
{
    for (size_t i = 1; i < m_points.size(); ++i)
        cv::line(image, rounded(m_points[i - 1]), rounded(m_points[i]), kColour, kThickness, cv::LINE_8);
}

void FreehandShape::move(const cv::Point &offset)
{
    for (cv::Point2f &p : m_points)
        p += cv::Point2f(float(offset.x), float(offset.y));
}

bool FreehandShape::contains(const cv::Point &point) const
{
    if (m_points.size() < 2)
        return false;
    const cv::Point2f p(float(point.x), float(point.y));
    for (size_t i = 1; i < m_points.size(); ++i) {
        // Distance to the segment itself, not to its straight extension.
        const cv::Point2f a = m_points[i - 1], v = m_points[i] - a;
        const float len2 = v.dot(v);
        // Two equal neighbouring points give len2 = 0, and t = 0 then avoids the division. Example
        // for the clamp: segment (0, 0) to (10, 0) and point (14, 3) give t = 1.4, cut to 1, so
        // the distance is 5 and not 3.
        float t = len2 > 0 ? (p - a).dot(v) / len2 : 0.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        const cv::Point2f d = p - (a + t * v);
        if (std::sqrt(d.dot(d)) <= 5.0f)
            return true;
    }
    return false;
}
