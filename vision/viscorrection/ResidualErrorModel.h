#pragma once

#include <vector>

#include <opencv2/core.hpp>

// The error left after the first correction at the nodes of an n×n grid (row-major), interpolated
// over the field. interpolationMethod: 0 grid cells, 1 error polynomial, 2 off.
struct ResidualErrorModel
{
    std::vector<std::vector<cv::Point2f>> gridPoints;
    std::vector<std::vector<double>> errorX;
    std::vector<std::vector<double>> errorY;
    int gridSize = 0;
    std::vector<double> polyCoeffsX;
    std::vector<double> polyCoeffsY;
    int polyOrder = 2;
    int interpolationMethod = 0;
};
