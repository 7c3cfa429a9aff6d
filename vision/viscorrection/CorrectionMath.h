#pragma once

#include <utility>
#include <vector>

#include <opencv2/core.hpp>

#include "DistortionParams.h"
#include "ResidualErrorModel.h"

// The galvo field correction without a window: fits, inversion, residual model and ideal grids.
// VisualCorrection's members of the same names call these; tests and benchmarks use them directly.
// Everything is in galvo units unless a name says millimetres.
namespace CorrectionMath {

// Galvo units per millimetre, k = scale × 65535 / field; 0 when the result is not finite and positive.
double galvoFactor(double fieldSize, double handScale);

// Positions 1,2 and 6,7 change places (lists of at least 8 values); applying it twice restores.
std::vector<double> exchangeYOrder(std::vector<double> list);
bool allFinite(const std::vector<double> &values);

DistortionParams fitPositiveModel(std::vector<cv::Point2f> source, std::vector<cv::Point2f> target,
                                  int order);
void SolveReverseDirCoefficient(const std::vector<cv::Point2f> &source,
                                const std::vector<cv::Point2f> &target, std::vector<double> &b_x,
                                std::vector<double> &b_y, int order);
cv::Point2f findDistortionPoint(cv::Point2f target, DistortionParams params);
cv::Point2f getDistortionPointFromT(cv::Point2f t, const std::vector<double> &b_x,
                                    const std::vector<double> &b_y, int order);
cv::Point2f forwardDistortion(cv::Point2f p, const DistortionParams &params);
std::vector<cv::Point2f> applyCorrectionAndTransform(const std::vector<cv::Point2f> &pointsMm,
                                                     const std::vector<double> &b_x,
                                                     const std::vector<double> &b_y, float fieldSize);
// First correction from millimetre points; k from galvoFactor. False (outputs unchanged) for unequal
// or empty lists or a k that is not positive.
bool CorrectionExecution(double k, std::vector<cv::Point2f> theoreticalPoints,
                         std::vector<cv::Point2f> actualPoints, std::vector<double> &b_x,
                         std::vector<double> &b_y);
void normalizePoints(const std::vector<cv::Point2f> &points, std::vector<cv::Point2f> &output,
                     cv::Mat &transform);

ResidualErrorModel fitResidualErrorModel(const std::vector<cv::Point2f> &nodes,
                                         const std::vector<cv::Point2f> &errors);
cv::Point2f predictResidualError(cv::Point2f p, const ResidualErrorModel &model);
bool pointInTriangle(cv::Point2f p, cv::Point2f a, cv::Point2f b, cv::Point2f c);
bool computeBilinearParams(cv::Point2f p, cv::Point2f p1, cv::Point2f p2, cv::Point2f p3,
                           cv::Point2f p4, double &u, double &v);
std::vector<double> fitPolynomialToErrors(const std::vector<cv::Point2f> &points,
                                          const std::vector<cv::Point2f> &errors, int order,
                                          bool xComponent);
double evaluatePolynomial(double x, double y, const std::vector<double> &coeffs, int order);
double bilinearInterpolation(double x, double y, const std::vector<std::vector<double>> &values,
                             const std::vector<double> &xs, const std::vector<double> &ys, int n);

struct ResidualResult
{
    std::vector<double> b_x;
    std::vector<double> b_y;
    std::vector<cv::Point2f> commands; // the shifted first-pass commands, galvo units
};
// Second correction from millimetre points measured through the pair (b_x1, b_y1). False with a log
// line for unequal lists, fewer than nine points, a missing first pair or a k that is not positive.
bool residualCorrection(double k, const std::vector<cv::Point2f> &theoreticalPoints,
                        const std::vector<cv::Point2f> &actualPoints, const std::vector<double> &b_x1,
                        const std::vector<double> &b_y1, ResidualResult &result);

// Ideal points in millimetres around the field centre, row by row from the top.
std::vector<cv::Point2f> theoreticalPoints(int fieldSize);
// (2a+3)² points for a = 1..3, empty otherwise.
std::vector<cv::Point2f> theoreticalMovePoints(int fieldSize, int a);
std::pair<int, int> originalSigns(int index);

} // namespace CorrectionMath
