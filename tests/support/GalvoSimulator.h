#pragma once

#include <cmath>
#include <vector>

#include <opencv2/core.hpp>

// A galvo field with a known smooth distortion: a command (millimetres of the ideal field) lands at
// D(command). Pincushion (x·y², x²·y), trapezoid, a small rotation and a little radial error, all
// relative to the half field so that the corner error scales with the field.
struct GalvoSimulator
{
    double field = 110.0;
    double pincushion = 0.015;
    double trapezoid = 0.006;
    double rotation = 0.003;
    double radial = 0.005;

    static GalvoSimulator identity(double field)
    {
        GalvoSimulator s;
        s.field = field;
        s.pincushion = s.trapezoid = s.rotation = s.radial = 0.0;
        return s;
    }

    cv::Point2d land(cv::Point2d command) const
    {
        const double h = field / 2.0;
        const double u = command.x / h, v = command.y / h;
        const double r2 = u * u + v * v;
        const double dx = pincushion * u * v * v + trapezoid * u * v - rotation * v + radial * u * r2;
        const double dy = pincushion * u * u * v + trapezoid * u * u + rotation * u + radial * v * r2;
        return {command.x + h * dx, command.y + h * dy};
    }

    // The command that lands on `target`, by Newton's method with a numeric Jacobian.
    cv::Point2d inverse(cv::Point2d target) const
    {
        cv::Point2d p = target;
        for (int i = 0; i < 50; ++i) {
            const cv::Point2d f = land(p) - target;
            if (std::hypot(f.x, f.y) < 1e-13 * field)
                break;
            const double d = 1e-6 * field;
            const cv::Point2d fx = (land(p + cv::Point2d(d, 0)) - land(p - cv::Point2d(d, 0))) / (2 * d);
            const cv::Point2d fy = (land(p + cv::Point2d(0, d)) - land(p - cv::Point2d(0, d))) / (2 * d);
            const double det = fx.x * fy.y - fy.x * fx.y;
            p.x -= (fy.y * f.x - fy.x * f.y) / det;
            p.y -= (-fx.y * f.x + fx.x * f.y) / det;
        }
        return p;
    }

    // Where the millimetre points `desired` land when each is sent as commandOf(point).
    template <typename Eval>
    std::vector<cv::Point2f> mark(const std::vector<cv::Point2f> &desired, Eval commandOf) const
    {
        std::vector<cv::Point2f> out;
        out.reserve(desired.size());
        for (const cv::Point2f &t : desired) {
            const cv::Point2d l = land(commandOf(t));
            out.emplace_back(float(l.x), float(l.y));
        }
        return out;
    }
};
