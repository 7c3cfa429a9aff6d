/*
 * Declares one interface and five shapes behind it, so that code holding a ROIDrawer pointer can
 * draw, drag and test an outline without knowing its kind. Shapes hold plain geometry with no link
 * to a picture; draw receives one each time. resize takes the pointer's position rather than a
 * size, and what it changes differs by shape. A shape with no rectangle to offer returns an empty
 * one from getROI.
 */
#pragma once

#include <vector>

#include <opencv2/core.hpp>

// A region outline drawn into a picture (image pixels): draws itself, follows the pointer while it
// is drawn, moves, tests a point and tells the rectangle to cut for a template.
class ROIDrawer
{
public:
    // Virtual so that deleting through a base pointer destroys the derived shape.
    virtual ~ROIDrawer() = default;
    virtual void draw(cv::Mat &image) const = 0;
    virtual void move(const cv::Point &offset) = 0;
    virtual void resize(const cv::Point &point) = 0;
    virtual bool contains(const cv::Point &point) const = 0;
    virtual cv::Rect getROI() const = 0;
};

class RectangleShape : public ROIDrawer
{
public:
    RectangleShape(cv::Point start, cv::Point end) : m_start(start), m_end(end) {}
    void draw(cv::Mat &image) const override;
    void move(const cv::Point &offset) override;
    void resize(const cv::Point &point) override;
    bool contains(const cv::Point &point) const override;
    cv::Rect getROI() const override;

private:
    cv::Point m_start;
    cv::Point m_end;
};

class RotatedRectangleShape : public ROIDrawer
{
public:
    explicit RotatedRectangleShape(cv::RotatedRect rect) : m_rect(rect) {}
    void draw(cv::Mat &image) const override;
    void move(const cv::Point &offset) override;
    void resize(const cv::Point &point) override;
    bool contains(const cv::Point &point) const override;
    // Empty for a tilted shape, so a caller has to test for zero size before cutting.
    cv::Rect getROI() const override { return {}; }
    const cv::RotatedRect &rect() const { return m_rect; }

private:
    cv::RotatedRect m_rect;
};

class CircleShape : public ROIDrawer
{
public:
    CircleShape(cv::Point center, int radius) : m_center(center), m_radius(radius) {}
    void draw(cv::Mat &image) const override;
    void move(const cv::Point &offset) override;
    void resize(const cv::Point &point) override;
    bool contains(const cv::Point &point) const override;
    cv::Rect getROI() const override;
    cv::Point center() const { return m_center; }
    int radius() const { return m_radius; }

private:
    cv::Point m_center;
    int m_radius;
};

// Width and height are the semi-axes of the drawn ellipse.
class EllipseShape : public ROIDrawer
{
public:
    explicit EllipseShape(cv::RotatedRect rect) : m_rect(rect) {}
    void draw(cv::Mat &image) const override;
    void move(const cv::Point &offset) override;
    void resize(const cv::Point &point) override;
    bool contains(const cv::Point &point) const override;
    cv::Rect getROI() const override;
    const cv::RotatedRect &rect() const { return m_rect; }

private:
    cv::RotatedRect m_rect;
};

class FreehandShape : public ROIDrawer
{
public:
    void draw(cv::Mat &image) const override;
    void move(const cv::Point &offset) override;
    // A pointer position does not reshape the line; it grows through addPoint alone.
    void resize(const cv::Point &) override {}
    bool contains(const cv::Point &point) const override;
    cv::Rect getROI() const override { return {}; }
    void addPoint(const cv::Point2f &point) { m_points.push_back(point); }
    // Refers to the live points; a later addPoint may reallocate them and invalidate iterators
    // taken from here.
    const std::vector<cv::Point2f> &points() const { return m_points; }

private:
    std::vector<cv::Point2f> m_points;
};
