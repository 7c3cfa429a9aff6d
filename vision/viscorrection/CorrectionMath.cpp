/*
 * Computes polynomial corrections that turn a wanted position into the command that reaches it. A
 * first pass fits how commands land, inverts that fit by Newton iteration at each ideal point, and
 * fits a second polynomial from ideal points to the commands found. A second pass takes a new
 * measurement, subtracts the remaining error from the first pass's commands and fits again. Fits
 * work in raw units, that is positions multiplied by the factor k. Point lists are paired by
 * index, and grids run row by row with x changing fastest.
 */
#include "CorrectionMath.h"

#include <QDebug>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

namespace CorrectionMath {

namespace {

// Exponents of x and y of the sixteen basis terms, in term order.
constexpr int kPowX[16] = {0, 1, 0, 1, 2, 0, 2, 1, 2, 3, 0, 3, 1, 3, 2, 3};
// Read together with kPowX: term 6 is x²y and term 7 is xy². The first nine terms are exactly
// those with both powers up to 2, so a second-order polynomial uses a prefix of the same table.
// Stored coefficient lists depend on this order.
constexpr int kPowY[16] = {0, 0, 1, 1, 0, 2, 1, 2, 2, 0, 3, 1, 3, 2, 3, 3};

// Fills the first m terms, so out needs room for m values and m must not exceed 16.
void basisTerms(double x, double y, int m, double *out)
{
    const double xp[4] = {1.0, x, x * x, x * x * x};
    const double yp[4] = {1.0, y, y * y, y * y * y};
    for (int i = 0; i < m; ++i)
        out[i] = xp[kPowX[i]] * yp[kPowY[i]];
}

QString num(double v)
{
    return QString::number(v, 'g', 10);
}

// Each axis has order + 1 powers, giving 3·3 = 9 or 4·4 = 16 terms. An unsupported order is
// rewritten to 2 in the caller's variable, so that order and term count stay in agreement.
int termCountFor(int &order)
{
    if (order == 3)
        return 16;
    if (order != 2) {
        qDebug() << "错误：不支持的多项式阶数，默认使用二次";
        order = 2;
    }
    return 9;
}

// Least squares in scaled coordinates: raw galvo powers up to x³y³ span many orders of magnitude and
// the SVD back-substitution would drop directions. The coefficients are scaled back to raw units.
bool solveScaled(const std::vector<cv::Point2f> &source, const std::vector<cv::Point2f> &target, int m,
                 std::vector<double> &cx, std::vector<double> &cy)
{
    const int n = int(source.size());
    double scale = 0.0;
    for (const cv::Point2f &p : source)
        scale = std::max({scale, std::abs(double(p.x)), std::abs(double(p.y))});
    // With every point at the origin the scale would be 0 and the divisions below would yield NaN;
    // 1 leaves the coordinates as they are.
    if (!(scale > 0.0) || !std::isfinite(scale))
        scale = 1.0;
    // Fewer points than terms: zero rows keep the minimum-norm solution and let the SVD solver run.
    const int rows = std::max(n, m);
    cv::Mat A = cv::Mat::zeros(rows, m, CV_64F), bx = cv::Mat::zeros(rows, 1, CV_64F),
            by = cv::Mat::zeros(rows, 1, CV_64F);
    for (int i = 0; i < n; ++i) {
        basisTerms(source[i].x / scale, source[i].y / scale, m, A.ptr<double>(i));
        bx.at<double>(i) = target[i].x;
        by.at<double>(i) = target[i].y;
    }
    cv::Mat sx, sy;
    try {
        cv::solve(A, bx, sx, cv::DECOMP_SVD);
        cv::solve(A, by, sy, cv::DECOMP_SVD);
    } catch (const cv::Exception &e) {
        qWarning() << "VisualCorrection 多项式拟合失败:" << e.what();
        return false;
    }
    cx.assign(m, 0.0);
    cy.assign(m, 0.0);
    for (int i = 0; i < m; ++i) {
        // A term of total power p was fitted on coordinates divided by scale, so its coefficient
        // is divided by scale to the p. With scale 1000, a fitted 2 for xy becomes 2/1000² =
        // 0.000002 in raw units.
        const double f = std::pow(scale, kPowX[i] + kPowY[i]);
        cx[i] = sx.at<double>(i) / f;
        cy[i] = sy.at<double>(i) / f;
    }
    // cv::solve can finish and still leave NaN or infinity, for instance from non-finite input, so
    // success also depends on the values.
    return allFinite(cx) && allFinite(cy);
}

// Sets m and may correct order, so callers must use both only after this returns true. Too few
// points only cause a warning, because solveScaled can still give the minimum-norm solution.
bool checkPairs(const std::vector<cv::Point2f> &source, const std::vector<cv::Point2f> &target,
                int &order, int &m, const char *where)
{
    if (source.empty()) {
        qDebug() << "错误：输入点集为空";
        return false;
    }
    if (source.size() != target.size()) {
        qWarning() << where << "点数不一致:" << source.size() << target.size();
        return false;
    }
    m = termCountFor(order);
    if (int(source.size()) < m)
        qDebug().noquote() << QStringLiteral("警告：点数(%1)少于参数数量(%2)，可能无法稳定求解")
                                  .arg(source.size()).arg(m);
    return true;
}

} // namespace

// Raw units per unit of field length: a field of 110 with hand scale 1 gives about 595.8. A zero
// field or a negative or non-finite result becomes 0, which the correction functions reject as a
// factor.
double galvoFactor(double fieldSize, double handScale)
{
    const double k = handScale * 65535.0 / fieldSize;
    return std::isfinite(k) && k > 0.0 ? k : 0.0;
}

// In the term order above this trades x with y and x²y with xy²; x² and y² keep their places.
// Applying it twice restores the list, and lists shorter than eight entries come back unchanged.
std::vector<double> exchangeYOrder(std::vector<double> list)
{
    if (list.size() >= 8) {
        std::swap(list[1], list[2]);
        std::swap(list[6], list[7]);
    }
    return list;
}

bool allFinite(const std::vector<double> &values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Fits target as a polynomial of source. Any failure returns a default-constructed
// DistortionParams instead of an error code.
DistortionParams fitPositiveModel(std::vector<cv::Point2f> source, std::vector<cv::Point2f> target,
                                  int order)
{
    DistortionParams params;
    int m = 0;
    if (!checkPairs(source, target, order, m, "VisualCorrection::fitPositiveModel"))
        return params;
    params.setPolynomialOrder(order);
    std::vector<double> cx, cy;
    if (!solveScaled(source, target, m, cx, cy))
        return DistortionParams();
    params.loadCoefficients(cx, cy);
    qDebug() << "=== 正向模型拟合完成 ===";
    qDebug() << "多项式阶数: " << params.polynomialOrder;
    qDebug() << "参数数量: " << m;
    qDebug() << "数据点数: " << source.size();
    qDebug() << "\n=== X方向正向多项式参数 ===";
    for (int j = 0; j < m; ++j)
        qDebug().noquote() << QStringLiteral("  coeffs_x[%1] = %2").arg(j).arg(num(cx[j]));
    qDebug() << "\n=== Y方向正向多项式参数 ===";
    for (int j = 0; j < m; ++j)
        qDebug().noquote() << QStringLiteral("  coeffs_y[%1] = %2").arg(j).arg(num(cy[j]));
    return params;
}

// The outputs are assigned only after a successful solve. Callers that need to notice a failure
// pass in empty vectors and check their size afterwards, as CorrectionExecution does.
void SolveReverseDirCoefficient(const std::vector<cv::Point2f> &source,
                                const std::vector<cv::Point2f> &target, std::vector<double> &b_x,
                                std::vector<double> &b_y, int order)
{
    int m = 0;
    if (!checkPairs(source, target, order, m, "VisualCorrection::SolveReverseDirCoefficient"))
        return;
    std::vector<double> cx, cy;
    if (!solveScaled(source, target, m, cx, cy))
        return;
    b_x = cx;
    b_y = cy;
    qDebug() << "=== 逆向多项式模型拟合完成 ===";
    qDebug() << "多项式阶数: " << order;
    qDebug() << "参数数量: " << m;
    qDebug() << "数据点数: " << source.size();
    qDebug() << "\n=== 逆向X方向多项式参数 ===";
    for (int j = 0; j < m; ++j)
        qDebug().noquote() << QStringLiteral("  b_x[%1] = %2").arg(j).arg(num(b_x[j]));
    qDebug() << "\n=== 逆向Y方向多项式参数 ===";
    for (int j = 0; j < m; ++j)
        qDebug().noquote() << QStringLiteral("  b_y[%1] = %2").arg(j).arg(num(b_y[j]));
}

// Solves F(P) = target for P, where F is the fitted polynomial pair, starting from the target
// itself. Coefficients that don't fit the order return the target unchanged, meaning no
// correction. If the iteration doesn't converge, the last point is still returned, with a warning
// in the log.
cv::Point2f findDistortionPoint(cv::Point2f target, DistortionParams params)
{
    const int order = params.polynomialOrder;
    const size_t need = order == 3 ? 16 : 9;
    if (params.coeffs_x.size() < need || params.coeffs_y.size() < need) {
        qDebug() << "错误：系数数量与多项式阶数不匹配";
        qDebug() << "多项式阶数: " << order;
        qDebug() << "X系数数量: " << params.coeffs_x.size();
        qDebug() << "Y系数数量: " << params.coeffs_y.size();
        return target;
    }
    if (order != 2 && order != 3) {
        qDebug() << "错误：不支持的多项式阶数: " << order;
        return target;
    }
    const int m = order == 3 ? 16 : 9;
    const double *cx = params.coeffs_x.data();
    const double *cy = params.coeffs_y.data();
    const double tx = target.x, ty = target.y;
    double px = tx, py = ty;
    double e = std::numeric_limits<double>::infinity();
    for (int iter = 0; iter < 30; ++iter) {
        const double xp[4] = {1.0, px, px * px, px * px * px};
        const double yp[4] = {1.0, py, py * py, py * py * py};
        double fx = 0, fy = 0, fxx = 0, fxy = 0, fyx = 0, fyy = 0;
        for (int i = 0; i < m; ++i) {
            const int a = kPowX[i], b = kPowY[i];
            const double t = xp[a] * yp[b];
            // The guards on the exponents keep the index a - 1 or b - 1 from going below zero; the
            // derivative of a constant factor is 0.
            const double dx = a > 0 ? a * xp[a - 1] * yp[b] : 0.0;
            const double dy = b > 0 ? b * xp[a] * yp[b - 1] : 0.0;
            fx += cx[i] * t;
            fy += cy[i] * t;
            fxx += cx[i] * dx;
            fxy += cx[i] * dy;
            fyx += cy[i] * dx;
            fyy += cy[i] * dy;
        }
        const double rx = fx - tx, ry = fy - ty;
        e = std::sqrt(rx * rx + ry * ry);
        const double det = fxx * fyy - fxy * fyx;
        // With a nearly singular Jacobian the Newton step would blow up, so the point moves by a
        // small fraction of the residual instead, and by a smaller one the larger the error.
        if (std::abs(det) < 1e-12) {
            const double f = e > 1000 ? 0.001 : (e > 100 ? 0.005 : 0.01);
            px -= f * rx;
            py -= f * ry;
        } else {
            // This is minus the inverse Jacobian times the residual. For F = (2x, y) and target
            // (10, 0) the start gives rx = 10 and det = 2, so dx = -5 and x becomes 5, the exact
            // answer.
            double dx = -(fyy * rx - fxy * ry) / det;
            double dy = -(-fyx * rx + fxx * ry) / det;
            dx = std::clamp(dx, -1000.0, 1000.0);
            dy = std::clamp(dy, -1000.0, 1000.0);
            // Far from the solution half steps limit overshoot. Together with the clamp, a point
            // moves at most 500 per axis while the error is above 100, and at most 1000 otherwise.
            const double w = e > 100 ? 0.5 : 1.0;
            px += w * dx;
            py += w * dy;
        }
        // e was measured before the step just taken, so the returned point has had one more
        // refinement than the error tested here.
        if (e <= 1e-6)
            break;
    }
    // Written as a negated comparison so that a NaN error is reported too.
    if (!(e <= 1e-6)) {
        qDebug() << "警告：牛顿迭代未完全收敛，最终误差: " << e;
        qDebug().nospace() << "目标点T=(" << target.x << "," << target.y << ")";
        qDebug().nospace() << "最终点P=(" << px << "," << py << ")";
    }
    return cv::Point2f(float(px), float(py));
}

// Evaluates the reverse polynomial directly, without iterating. Order 0 picks the term count from
// the list sizes: 16 when both lists hold 16, otherwise 9. Failures return (0, 0), which can't be
// told apart from a real result at the centre.
cv::Point2f getDistortionPointFromT(cv::Point2f t, const std::vector<double> &b_x,
                                    const std::vector<double> &b_y, int order)
{
    int m = 9;
    if (order == 0) {
        if (b_x.size() == 16 && b_y.size() == 16)
            m = 16;
        else if (!(b_x.size() == 9 && b_y.size() == 9))
            qDebug() << "警告：系数数量异常，使用二次多项式";
    } else if (order == 3) {
        m = 16;
    } else if (order != 2) {
        qDebug() << "错误：不支持的多项式阶数";
        return {0.0f, 0.0f};
    }
    if (b_x.size() < size_t(m) || b_y.size() < size_t(m)) {
        qDebug() << (m == 9 ? "错误：二次多项式系数不足" : "错误：三次多项式系数不足");
        return {0.0f, 0.0f};
    }
    double terms[16];
    basisTerms(t.x, t.y, m, terms);
    double x = 0, y = 0;
    for (int i = 0; i < m; ++i) {
        x += b_x[i] * terms[i];
        y += b_y[i] * terms[i];
    }
    return cv::Point2f(float(x), float(y));
}

// Uses the second-order terms only; fixedCoeffs holds nine x coefficients followed by nine y
// coefficients.
cv::Point2f forwardDistortion(cv::Point2f p, const DistortionParams &params)
{
    double terms[9];
    basisTerms(p.x, p.y, 9, terms);
    double x = 0, y = 0;
    for (int i = 0; i < 9; ++i) {
        x += params.fixedCoeffs[i] * terms[i];
        y += params.fixedCoeffs[9 + i] * terms[i];
    }
    return cv::Point2f(float(x), float(y));
}

// Scales each point to raw units, corrects it with the second-order model, scales back and
// multiplies by 50. With coefficients that change nothing, an input of 10 comes out as 500.
std::vector<cv::Point2f> applyCorrectionAndTransform(const std::vector<cv::Point2f> &pointsMm,
                                                     const std::vector<double> &b_x,
                                                     const std::vector<double> &b_y, float fieldSize)
{
    std::vector<cv::Point2f> out;
    out.reserve(pointsMm.size());
    for (const cv::Point2f &p : pointsMm) {
        const cv::Point2f q = p * (65535.0f / fieldSize);
        const cv::Point2f c = getDistortionPointFromT(q, b_x, b_y, 2);
        out.emplace_back(float(double(c.x) * fieldSize / 65535.0 * 50.0),
                         float(double(c.y) * fieldSize / 65535.0 * 50.0));
    }
    return out;
}

namespace {
std::vector<cv::Point2f> scaled(const std::vector<cv::Point2f> &points, double k)
{
    std::vector<cv::Point2f> out;
    out.reserve(points.size());
    for (const cv::Point2f &p : points)
        out.emplace_back(float(p.x * k), float(p.y * k));
    return out;
}
} // namespace

// b_x and b_y are written only on success, so earlier coefficients survive a failed run. As an
// example, if points land at twice their ideal position, the forward fit is 2x, the command for
// 100 becomes 50 and the reverse fit gets an x coefficient of 0.5.
bool CorrectionExecution(double k, std::vector<cv::Point2f> theoreticalPoints,
                         std::vector<cv::Point2f> actualPoints, std::vector<double> &b_x,
                         std::vector<double> &b_y)
{
    if (!(k > 0.0) || !std::isfinite(k)) {
        qWarning() << "VisualCorrection::CorrectionExecution 缩放比例无效:" << k;
        return false;
    }
    if (theoreticalPoints.empty() || theoreticalPoints.size() != actualPoints.size()) {
        qWarning() << "VisualCorrection::CorrectionExecution 点数不一致或为空:"
                   << theoreticalPoints.size() << actualPoints.size();
        return false;
    }
    qDebug() << "MIRROR_RANGE / size : " << k;
    const std::vector<cv::Point2f> t = scaled(theoreticalPoints, k);
    const std::vector<cv::Point2f> a = scaled(actualPoints, k);
    // The fit goes from ideal to measured positions: the ideal points were the commands of this
    // run, and the measured ones show where they landed.
    const DistortionParams forward = fitPositiveModel(t, a, 2);
    std::vector<cv::Point2f> commands;
    commands.reserve(t.size());
    for (const cv::Point2f &p : t)
        commands.push_back(findDistortionPoint(p, forward));
    std::vector<double> bx, by;
    SolveReverseDirCoefficient(t, commands, bx, by, 2);
    if (bx.size() != 9 || !allFinite(bx) || !allFinite(by)) {
        qWarning() << "VisualCorrection::CorrectionExecution 拟合结果无效";
        return false;
    }
    b_x = bx;
    b_y = by;
    return true;
}

// Moves the centroid to the origin and scales so that the mean distance from it is √2. The matrix
// applies the same mapping to homogeneous points. For (0,0) and (2,0) the centroid is (1,0), the
// distances sum to 2 and s = √2·2/2 = √2, giving (-√2,0) and (√2,0).
void normalizePoints(const std::vector<cv::Point2f> &points, std::vector<cv::Point2f> &output,
                     cv::Mat &transform)
{
    const size_t n = points.size();
    cv::Point2f c(0.0f, 0.0f);
    for (const cv::Point2f &p : points)
        c += p;
    if (n > 0)
        c *= 1.0f / float(n);
    double d = 0.0;
    for (const cv::Point2f &p : points)
        d += std::sqrt(double(p.x - c.x) * (p.x - c.x) + double(p.y - c.y) * (p.y - c.y));
    // Coincident or no points: no scaling rather than an infinite one.
    const double s = d > 0.0 ? std::sqrt(2.0) * double(n) / d : 1.0;
    transform = (cv::Mat_<double>(3, 3) << s, 0, -s * c.x, 0, s, -s * c.y, 0, 0, 1);
    output.resize(n);
    for (size_t i = 0; i < n; ++i)
        output[i] = (points[i] - c) * float(s);
}

// Expects a square grid listed row by row; in a 3 by 3 grid, row 1 column 2 is index 5. The side
// is the truncated square root, so from ten nodes the grid takes nine. A mismatch returns a model
// whose grid was never filled.
ResidualErrorModel fitResidualErrorModel(const std::vector<cv::Point2f> &nodes,
                                         const std::vector<cv::Point2f> &errors)
{
    ResidualErrorModel model;
    if (nodes.empty() || nodes.size() != errors.size()) {
        qDebug() << "错误：理论点和误差数量不匹配或为空";
        return model;
    }
    const int n = int(std::sqrt(double(nodes.size())));
    model.gridSize = n;
    model.gridPoints.assign(n, std::vector<cv::Point2f>(n));
    model.errorX.assign(n, std::vector<double>(n));
    model.errorY.assign(n, std::vector<double>(n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            model.gridPoints[i][j] = nodes[i * n + j];
            model.errorX[i][j] = errors[i * n + j].x;
            model.errorY[i][j] = errors[i * n + j].y;
        }
    qDebug().noquote() << QStringLiteral("剩余误差模型拟合完成，网格大小：%1x%1").arg(n);
    if (model.interpolationMethod == 1) {
        model.polyCoeffsX = fitPolynomialToErrors(nodes, errors, model.polyOrder, true);
        model.polyCoeffsY = fitPolynomialToErrors(nodes, errors, model.polyOrder, false);
    }
    return model;
}

// Tests on which side of each edge p lies. Accepting all signs non-negative or all non-positive
// makes it work for either winding, and points on an edge count as inside.
bool pointInTriangle(cv::Point2f p, cv::Point2f a, cv::Point2f b, cv::Point2f c)
{
    auto side = [&p](cv::Point2f u, cv::Point2f v) -> float {
        return (u.y - v.y) * (p.x - v.x) - (u.x - v.x) * (p.y - v.y);
    };
    const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
    return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

// Inverts the bilinear map of a four-sided cell by Newton iteration from its centre. The corners
// p1 to p4 stand for (u,v) = (0,0), (1,0), (1,1) and (0,1), so they must be passed in order around
// the cell. In a parallelogram the map is linear and the first step already reaches the solution,
// up to rounding.
bool computeBilinearParams(cv::Point2f p, cv::Point2f p1, cv::Point2f p2, cv::Point2f p3,
                           cv::Point2f p4, double &u, double &v)
{
    u = 0.5;
    v = 0.5;
    for (int iter = 0; iter < 20; ++iter) {
        const float fu = float(u), fv = float(v);
        const cv::Point2f q = p1 * ((1 - fu) * (1 - fv)) + p2 * (fu * (1 - fv)) + p3 * (fu * fv)
                              + p4 * ((1 - fu) * fv);
        const cv::Point2f qu = (p2 - p1) * (1 - fv) + (p3 - p4) * fv;
        const cv::Point2f qv = (p4 - p1) * (1 - fu) + (p3 - p2) * fu;
        const double det = double(qu.x) * qv.y - double(qu.y) * qv.x;
        if (std::abs(det) < 1e-12)
            break;
        const cv::Point2f e = p - q;
        const double du = (double(qv.y) * e.x - double(qv.x) * e.y) / det;
        const double dv = (double(qu.x) * e.y - double(qu.y) * e.x) / det;
        // Clamping keeps the blend weights between 0 and 1, so an interpolated error can't exceed
        // the values at the corners.
        u = std::clamp(u + du, 0.0, 1.0);
        v = std::clamp(v + dv, 0.0, 1.0);
        if (std::abs(du) < 1e-6 && std::abs(dv) < 1e-6)
            break;
    }
    return true;
}

// Method 0 interpolates in the grid, method 1 evaluates the fitted polynomials, and the others
// predict no error.
cv::Point2f predictResidualError(cv::Point2f p, const ResidualErrorModel &model)
{
    if (model.gridSize == 0) {
        qDebug() << "警告：误差模型未初始化";
        return {0.0f, 0.0f};
    }
    switch (model.interpolationMethod) {
    case 0:
        break;
    case 1:
        if (model.polyCoeffsX.empty() || model.polyCoeffsY.empty())
            return {0.0f, 0.0f};
        return cv::Point2f(float(evaluatePolynomial(p.x, p.y, model.polyCoeffsX, model.polyOrder)),
                           float(evaluatePolynomial(p.x, p.y, model.polyCoeffsY, model.polyOrder)));
    case 2:
        return {0.0f, 0.0f};
    default:
        qDebug() << "未知的插值方法";
        return {0.0f, 0.0f};
    }
    const int n = model.gridSize;
    const auto &g = model.gridPoints;
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = 0; j + 1 < n; ++j) {
            // The corners go around the cell, matching p1 to p4 of computeBilinearParams. The
            // diagonal from b to d splits the cell into the two triangles tested here. On an edge
            // shared by two cells the first one found is used.
            const cv::Point2f a = g[i][j], b = g[i][j + 1], c = g[i + 1][j + 1], d = g[i + 1][j];
            if (!pointInTriangle(p, a, b, d) && !pointInTriangle(p, b, c, d))
                continue;
            double u = 0, v = 0;
            computeBilinearParams(p, a, b, c, d, u, v);
            auto blend = [&](const std::vector<std::vector<double>> &e) {
                return (1 - u) * (1 - v) * e[i][j] + u * (1 - v) * e[i][j + 1] + u * v * e[i + 1][j + 1]
                       + (1 - u) * v * e[i + 1][j];
            };
            return cv::Point2f(float(blend(model.errorX)), float(blend(model.errorY)));
        }
    }
    // Outside the grid the error of the closest node is used as it is, so the prediction stays
    // bounded instead of being extrapolated.
    qDebug().nospace() << "点 (" << p.x << "," << p.y << ") 在网格外，使用最近邻";
    double best = std::numeric_limits<double>::infinity();
    int bi = 0, bj = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const float dx = p.x - g[i][j].x, dy = p.y - g[i][j].y;
            const double dist = std::sqrt(double(dx) * dx + double(dy) * dy);
            if (dist < best) {
                best = dist;
                bi = i;
                bj = j;
            }
        }
    return cv::Point2f(float(model.errorX[bi][bj]), float(model.errorY[bi][bj]));
}

namespace {
// Terms are sorted by total degree, so the first 1, 3, 6 or 10 form a complete polynomial of order
// 0 to 3. This order differs from basisTerms, so the two kinds of coefficient list can't be
// exchanged.
void errorBasis(double x, double y, int m, double *out)
{
    const double all[10] = {1, x, y, x * x, x * y, y * y, x * x * x, x * x * y, x * y * y, y * y * y};
    for (int i = 0; i < m; ++i)
        out[i] = all[i];
}
} // namespace

// Fits one component of the error per call. Invalid orders, unmatched lists and solver exceptions
// return an empty list, which evaluatePolynomial treats as 0 everywhere.
std::vector<double> fitPolynomialToErrors(const std::vector<cv::Point2f> &points,
                                          const std::vector<cv::Point2f> &errors, int order,
                                          bool xComponent)
{
    if (points.empty() || points.size() != errors.size() || order < 0 || order > 3)
        return {};
    const int m = (order + 1) * (order + 2) / 2;
    const int n = int(points.size());
    cv::Mat A(n, m, CV_64F), rhs(n, 1, CV_64F);
    for (int i = 0; i < n; ++i) {
        errorBasis(points[i].x, points[i].y, m, A.ptr<double>(i));
        rhs.at<double>(i) = xComponent ? errors[i].x : errors[i].y;
    }
    cv::Mat sol;
    try {
        cv::solve(A, rhs, sol, cv::DECOMP_SVD | cv::DECOMP_NORMAL);
    } catch (const cv::Exception &e) {
        qWarning() << "VisualCorrection::fitPolynomialToErrors 求解失败:" << e.what();
        return {};
    }
    std::vector<double> out(m);
    for (int i = 0; i < m; ++i)
        out[i] = sol.at<double>(i);
    return out;
}

double evaluatePolynomial(double x, double y, const std::vector<double> &coeffs, int order)
{
    if (coeffs.empty())
        return 0.0;
    // Limiting the count to the list's length lets a short list count as having zeros for its
    // missing terms. Clamping the order to 3 keeps the index within the ten terms.
    const int m = std::min<int>((std::clamp(order, 0, 3) + 1) * (std::clamp(order, 0, 3) + 2) / 2,
                                int(coeffs.size()));
    double terms[10];
    errorBasis(x, y, 10, terms);
    double sum = 0.0;
    for (int i = 0; i < m; ++i)
        sum += coeffs[i] * terms[i];
    return sum;
}

// values is indexed by row and then column, with ys for rows and xs for columns. Both axes must
// ascend and hold at least n entries.
double bilinearInterpolation(double x, double y, const std::vector<std::vector<double>> &values,
                             const std::vector<double> &xs, const std::vector<double> &ys, int n)
{
    if (xs.empty() || ys.empty() || n < 1)
        return 0.0;
    // A one-entry table has no cell: its single value holds everywhere.
    if (n == 1)
        return values.empty() || values[0].empty() ? 0.0 : values[0][0];
    auto cell = [n](const std::vector<double> &axis, double t) {
        for (int i = 0; i + 1 < n; ++i)
            if (axis[i] <= t && t <= axis[i + 1])
                return i;
        // Outside the axis the border cell is used and its slope continues: with xs of 0 and 10, x
        // = 12 gives tx = 1.2, so the result is extrapolated.
        return t <= axis[0] ? 0 : n - 2;
    };
    const int c = cell(xs, x), r = cell(ys, y);
    // Two equal neighbouring axis entries would mean dividing by zero, so the cell's first corner
    // is returned.
    if (std::abs(xs[c + 1] - xs[c]) < 1e-10 || std::abs(ys[r + 1] - ys[r]) < 1e-10)
        return values[r][c];
    const double tx = (x - xs[c]) / (xs[c + 1] - xs[c]);
    const double ty = (y - ys[r]) / (ys[r + 1] - ys[r]);
    return (1 - tx) * (1 - ty) * values[r][c] + tx * (1 - ty) * values[r][c + 1]
           + (1 - tx) * ty * values[r + 1][c] + tx * ty * values[r + 1][c + 1];
}

// Here actualPoints are measured with the first correction b_x1 and b_y1 applied, so their offset
// from the ideal points is what that correction left over. At least nine points are needed to
// determine the nine terms. result is written only when the new fit is valid.
bool residualCorrection(double k, const std::vector<cv::Point2f> &theoreticalPoints,
                        const std::vector<cv::Point2f> &actualPoints, const std::vector<double> &b_x1,
                        const std::vector<double> &b_y1, ResidualResult &result)
{
    if (!(k > 0.0) || !std::isfinite(k)) {
        qWarning() << "VisualCorrection::s_CorrectionExecution_WithResidualModel 缩放比例无效:" << k;
        return false;
    }
    if (theoreticalPoints.size() != actualPoints.size() || theoreticalPoints.size() < 9) {
        qWarning() << "VisualCorrection::s_CorrectionExecution_WithResidualModel 点数不一致或不足:"
                   << theoreticalPoints.size() << actualPoints.size();
        return false;
    }
    if (b_x1.size() < 9 || b_y1.size() < 9 || !allFinite(b_x1) || !allFinite(b_y1)) {
        qWarning() << "VisualCorrection::s_CorrectionExecution_WithResidualModel 初次校正参数无效";
        return false;
    }
    const size_t count = theoreticalPoints.size();
    const int n = int(std::sqrt(double(count)));
    qDebug() << "=== 二次校正开始 ===";
    qDebug().noquote() << QStringLiteral("网格大小: %1x%1").arg(n);
    qDebug() << "缩放比例: " << k;
    const std::vector<cv::Point2f> t = scaled(theoreticalPoints, k);
    const std::vector<cv::Point2f> a = scaled(actualPoints, k);

    qDebug() << "\n1. 使用第一次校正模型进行初步补偿...";
    std::vector<cv::Point2f> p1;
    p1.reserve(count);
    for (const cv::Point2f &p : t)
        p1.push_back(getDistortionPointFromT(p, b_x1, b_y1, 2));

    qDebug() << "\n2. 计算剩余误差...";
    std::vector<cv::Point2f> r(count);
    double sum = 0.0;
    for (size_t i = 0; i < count; ++i) {
        r[i] = a[i] - t[i];
        const double len = std::sqrt(double(r[i].x) * r[i].x + double(r[i].y) * r[i].y);
        sum += len;
        qDebug().noquote() << QStringLiteral("  点%1: 剩余误差(%2, %3), 大小: %4")
                                  .arg(i).arg(r[i].x).arg(r[i].y).arg(len);
    }
    qDebug() << "平均剩余误差: " << sum / double(count);

    qDebug() << "\n3. 拟合剩余误差模型...";
    ResidualErrorModel model = fitResidualErrorModel(t, r);
    // Set after the fit so that the prediction below interpolates in the grid whatever method the
    // model started with.
    model.interpolationMethod = 0;

    qDebug() << "\n4. 应用剩余误差补偿...";
    std::vector<cv::Point2f> p2(count);
    // An error in position is taken off the command one for one. If the ideal is 100, the first
    // command 98 and the measured position 103, the remaining error is 3 and the new command 95.
    for (size_t i = 0; i < count; ++i)
        p2[i] = p1[i] - predictResidualError(t[i], model);

    qDebug() << "\n5. 拟合最终的反向模型...";
    std::vector<double> bx, by;
    SolveReverseDirCoefficient(t, p2, bx, by, 2);
    if (bx.size() != 9 || !allFinite(bx) || !allFinite(by)) {
        qWarning() << "VisualCorrection::s_CorrectionExecution_WithResidualModel 拟合结果无效";
        return false;
    }

    qDebug() << "\n6. 验证新模型...";
    // Only logs how far the new polynomial misses each wanted command; the outcome doesn't affect
    // the return value.
    for (size_t i = 0; i < count; ++i) {
        const cv::Point2f v = getDistortionPointFromT(t[i], bx, by, 2);
        const double dx = double(v.x) - p2[i].x, dy = double(v.y) - p2[i].y;
        qDebug().noquote() << QStringLiteral("  点%1: 模型预测(%2,%3) 期望值(%4,%5) 模型误差: %6")
                                  .arg(i).arg(v.x).arg(v.y).arg(p2[i].x).arg(p2[i].y)
                                  .arg(std::sqrt(dx * dx + dy * dy));
    }
    qDebug() << "\n7. 保存结果并可视化...";
    result.b_x = bx;
    result.b_y = by;
    result.commands = p2;
    qDebug() << "\n=== 二次校正完成 ===";
    return true;
}

// Nine points centred on the origin, from -h to h. A field of 110 starts with (-55,-55), (0,-55),
// (55,-55), and index 4 is the centre.
std::vector<cv::Point2f> theoreticalPoints(int fieldSize)
{
    const float h = float(fieldSize) * 0.5f;
    std::vector<cv::Point2f> out;
    for (float y : {-h, 0.0f, h})
        for (float x : {-h, 0.0f, h})
            out.emplace_back(x, y);
    return out;
}

// Gives 5, 7 or 9 points per side for a = 1, 2 or 3, and an empty list for other values. A field
// of 120 with a = 1 has a step of 120/4 = 30, so coordinates run from -60 to 60. The row order is
// the one fitResidualErrorModel expects.
std::vector<cv::Point2f> theoreticalMovePoints(int fieldSize, int a)
{
    if (a < 1 || a > 3)
        return {};
    const int m = 2 * a + 3;
    const double step = double(fieldSize) / (2 * a + 2);
    const double start = double(fieldSize) * -0.5;
    std::vector<cv::Point2f> out;
    out.reserve(m * m);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j)
            out.emplace_back(float(start + j * step), float(start + i * step));
    return out;
}

// Signs of x and y for the points of theoreticalPoints, in the same order: index 2 gives (1, -1).
// An index out of range gives (0, 0), the same as the centre at index 4.
std::pair<int, int> originalSigns(int index)
{
    static constexpr int sx[9] = {-1, 0, 1, -1, 0, 1, -1, 0, 1};
    static constexpr int sy[9] = {-1, -1, -1, 0, 0, 0, 1, 1, 1};
    if (index < 0 || index > 8)
        return {0, 0};
    return {sx[index], sy[index]};
}

} // namespace CorrectionMath
