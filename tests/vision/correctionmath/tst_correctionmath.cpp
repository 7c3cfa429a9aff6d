/*
 * Checks the field correction mathematics against a simulated galvo head and against small cases
 * with known answers. The closed loop marks a grid through the simulator, fits reverse
 * coefficients from where the points landed, marks a finer grid with them and refines them from
 * the remaining error. Points are in millimetres at the simulator and in galvo units inside the
 * polynomials, and a factor k converts between the two. The remaining tests take the building
 * blocks one by one: model fitting, Newton inversion, evaluation, coefficient storage,
 * interpolation and ideal grids. Log lines are part of the checks, since several functions report
 * a fallback only there.
 */
#include <QtTest>

#include <cmath>

#include "GalvoSimulator.h"
#include "viscorrection/CorrectionMath.h"

using namespace CorrectionMath;

namespace {

// Global because a Qt message handler is a plain function and cannot carry an object.
QStringList g_lines;
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_lines.append(message);
}

// Collects log lines for as long as it lives. The destructor puts the previous handler back even
// when a failed check returns early from the test. The list is shared, so a second capture made
// while one is alive clears the lines of the first.
struct LogCapture
{
    LogCapture()
    {
        g_lines.clear();
        previous = qInstallMessageHandler(captureMessages);
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
    bool has(const QString &part) const
    {
        return std::any_of(g_lines.begin(), g_lines.end(), [&](const QString &l) { return l.contains(part); });
    }
    QtMessageHandler previous;
};

// The nine terms are ordered 1, x, y, xy, x², y², x²y, xy², x²y². Identity therefore has its 1 in
// slot 1 for x and in slot 2 for y.
const std::vector<double> kIdentityX = {0, 1, 0, 0, 0, 0, 0, 0, 0};
const std::vector<double> kIdentityY = {0, 0, 1, 0, 0, 0, 0, 0, 0};

struct ErrorStats
{
    double mean = 0;
    double worst = 0;
};

// Row by row with x running fastest, from minus to plus half the field. A field of 110 with n = 21
// gives steps of 5.5 from -55 to 55. At least two points per side are needed, because the step
// divides by n - 1.
std::vector<cv::Point2f> squareGrid(double field, int n)
{
    std::vector<cv::Point2f> out;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            out.emplace_back(float(-field / 2 + field * j / (n - 1)), float(-field / 2 + field * i / (n - 1)));
    return out;
}

// Landed error in millimetres of the 21×21 check grid marked through a galvo-unit pair.
ErrorStats landedError(const GalvoSimulator &sim, double k, const std::vector<double> &bx,
                       const std::vector<double> &by)
{
    ErrorStats s;
    const std::vector<cv::Point2f> check = squareGrid(sim.field, 21);
    for (const cv::Point2f &t : check) {
        cv::Point2d command(t.x, t.y);
        // Empty coefficients mean no correction: the target itself is the command, which measures
        // the bare distortion.
        if (!bx.empty()) {
            // The polynomial works in galvo units, so the target is multiplied by k before the
            // evaluation and the result divided by k again for the simulator.
            const cv::Point2f c = getDistortionPointFromT(t * float(k), bx, by, 2);
            command = cv::Point2d(c.x / k, c.y / k);
        }
        const cv::Point2d l = sim.land(command);
        const double e = std::hypot(l.x - t.x, l.y - t.y);
        s.mean += e;
        s.worst = std::max(s.worst, e);
    }
    s.mean /= double(check.size());
    return s;
}

// The model's limit: the nine-term reverse polynomial fitted by least squares to the exact inverse
// on a dense grid, solved here in unit coordinates and without the code under test.
void bestReversePair(const GalvoSimulator &sim, double k, std::vector<double> &bx, std::vector<double> &by)
{
    // 61 by 61 points give 3721 equations for nine unknowns, so the fit averages over the whole
    // field instead of passing through a few points.
    const std::vector<cv::Point2f> dense = squareGrid(sim.field, 61);
    const double h = sim.field / 2;
    cv::Mat A(int(dense.size()), 9, CV_64F), rx(int(dense.size()), 1, CV_64F), ry(int(dense.size()), 1, CV_64F);
    for (int i = 0; i < int(dense.size()); ++i) {
        // Dividing by half the field brings both coordinates into -1 to 1, so no column of the
        // matrix dwarfs another and the solver keeps all nine directions.
        const double u = dense[i].x / h, v = dense[i].y / h;
        const double row[9] = {1, u, v, u * v, u * u, v * v, u * u * v, u * v * v, u * u * v * v};
        std::copy(row, row + 9, A.ptr<double>(i));
        const cv::Point2d inv = sim.inverse(cv::Point2d(dense[i].x, dense[i].y));
        // The right side is already in galvo units, so only the input scale has to be undone after
        // solving.
        rx.at<double>(i) = inv.x * k;
        ry.at<double>(i) = inv.y * k;
    }
    cv::Mat sx, sy;
    cv::solve(A, rx, sx, cv::DECOMP_SVD);
    cv::solve(A, ry, sy, cv::DECOMP_SVD);
    // The total degree of each term, in the same order as the row above.
    const int degree[9] = {0, 1, 1, 2, 2, 2, 3, 3, 4};
    // Half the field in galvo units, for example 55 · 595.77 = 32767.5 for a field of 110 mm at
    // scale 1.
    const double g = h * k;
    bx.resize(9);
    by.resize(9);
    for (int i = 0; i < 9; ++i) {
        // Since u = X / g, a term of degree d takes its coefficient divided by g to the power d.
        // The constant stays as it is, and the x²y² term is divided by g⁴, about 1.15e18 in that
        // example.
        bx[i] = sx.at<double>(i) / std::pow(g, degree[i]);
        by[i] = sy.at<double>(i) / std::pow(g, degree[i]);
    }
}

std::vector<cv::Point2f> markThrough(const GalvoSimulator &sim, double k, const std::vector<cv::Point2f> &points,
                                     const std::vector<double> &bx, const std::vector<double> &by)
{
    // The simulator asks for one command per target. The conversion must match landedError, or the
    // fit would be measured under another correction than the one it was marked with.
    return sim.mark(points, [&](cv::Point2f t) {
        if (bx.empty())
            return cv::Point2d(t.x, t.y);
        const cv::Point2f c = getDistortionPointFromT(t * float(k), bx, by, 2);
        return cv::Point2d(c.x / k, c.y / k);
    });
}

} // namespace

class tst_CorrectionMath : public QObject
{
    Q_OBJECT
private slots:
    void closedLoopCorrectionApproachesTheModelLimit();
    void undistortedFieldGivesIdentityCorrection();
    void inversionLandsOnTheTarget();
    void newtonStepsAreClampedAndDamped();
    void singularJacobianFallsBackToDampedSteps();
    void badInputLeavesOutputsUnchanged();
    void fitsFallBackToOrderTwoAndUnderdeterminedSolutions();
    void evaluationChoosesTheBasisBySize_data();
    void evaluationChoosesTheBasisBySize();
    void recordKeepsBothLayouts();
    void normalisationMovesCentroidAndScales();
    void bilinearParametersInvertTheCellMap_data();
    void bilinearParametersInvertTheCellMap();
    void rectilinearInterpolation_data();
    void rectilinearInterpolation();
    void residualPredictionInsideAndOutsideTheGrid();
    void residualModelTakesTheLargestSquareGrid();
    void triangleTestCountsEdgesInEitherOrientation();
    void idealGridsSpanTheField_data();
    void idealGridsSpanTheField();
    void yListsLeaveInExchangedOrder();
    void galvoFactorMustBeFiniteAndPositive_data();
    void galvoFactorMustBeFiniteAndPositive();
};

// Fits solved in raw galvo units dropped directions: the 9×9 residual pass left the field worse.
void tst_CorrectionMath::closedLoopCorrectionApproachesTheModelLimit()
{
    LogCapture log;
    const GalvoSimulator sim;
    const double k = galvoFactor(sim.field, 1.0);
    const ErrorStats injected = landedError(sim, k, {}, {});
    // Makes sure that the simulator really distorts, by between 2.2 and 2.6 mm at worst. Without
    // an error to remove, the later comparisons would prove nothing.
    QVERIFY2(injected.worst > 2.2 && injected.worst < 2.6, qPrintable(QString::number(injected.worst)));

    std::vector<double> lx, ly;
    // The reference comes from the simulator's exact inverse, so it tells how well any nine-term
    // pair can be expected to do.
    bestReversePair(sim, k, lx, ly);
    const ErrorStats limit = landedError(sim, k, lx, ly);

    const std::vector<cv::Point2f> nine = theoreticalPoints(int(sim.field));
    std::vector<double> bx, by;
    // The first marking is uncorrected, and its nine landed points give the starting pair.
    QVERIFY(CorrectionExecution(k, nine, markThrough(sim, k, nine, {}, {}), bx, by));
    ErrorStats previous = landedError(sim, k, bx, by);
    // Nine points interpolate the inverse; the limit is a least-squares fit, so only the worst
    // error is comparable.
    QVERIFY2(previous.worst <= 1.5 * limit.worst,
             qPrintable(QString("first %1/%2 limit %3/%4").arg(previous.mean).arg(previous.worst)
                            .arg(limit.mean).arg(limit.worst)));

    // Each pass works on a finer grid marked with the pair of the pass before, so it sees only the
    // error that is left.
    for (int a = 1; a <= 3; ++a) {
        const std::vector<cv::Point2f> grid = theoreticalMovePoints(int(sim.field), a);
        ResidualResult result;
        QVERIFY(residualCorrection(k, grid, markThrough(sim, k, grid, bx, by), bx, by, result));
        const ErrorStats now = landedError(sim, k, result.b_x, result.b_y);
        // Two conditions per pass: the mean error has to fall strictly, and the worst error may
        // exceed that of the least-squares reference by a fifth at most.
        QVERIFY2(now.mean < previous.mean && now.worst <= 1.2 * limit.worst,
                 qPrintable(QString("pass %1: %2/%3 before %4 limit %5").arg(a).arg(now.mean)
                                .arg(now.worst).arg(previous.mean).arg(limit.worst)));
        previous = now;
        // The pair is replaced after the comparison, and the next marking uses the new one.
        bx = result.b_x;
        by = result.b_y;
    }
}

void tst_CorrectionMath::undistortedFieldGivesIdentityCorrection()
{
    LogCapture log;
    const GalvoSimulator sim = GalvoSimulator::identity(110);
    const double k = galvoFactor(sim.field, 1.0);
    const std::vector<cv::Point2f> nine = theoreticalPoints(110);
    std::vector<double> bx, by;
    // Targets and measured points are the same list, as on a field without distortion.
    QVERIFY(CorrectionExecution(k, nine, nine, bx, by));
    for (int i = 0; i < 9; ++i) {
        QVERIFY2(std::abs(bx[i] - kIdentityX[i]) < 1e-9, qPrintable(QString::number(bx[i])));
        QVERIFY2(std::abs(by[i] - kIdentityY[i]) < 1e-9, qPrintable(QString::number(by[i])));
    }
    // Commands are single precision: exact up to the rounding of a galvo unit.
    QVERIFY(landedError(sim, k, bx, by).worst < 1e-5);

    const std::vector<cv::Point2f> grid = theoreticalMovePoints(110, 3);
    ResidualResult result;
    // The measured points equal the targets again, so there is no residual and the identity pair
    // must come back unchanged.
    QVERIFY(residualCorrection(k, grid, grid, bx, by, result));
    for (int i = 0; i < 9; ++i) {
        QVERIFY(std::abs(result.b_x[i] - kIdentityX[i]) < 1e-9);
        QVERIFY(std::abs(result.b_y[i] - kIdentityY[i]) < 1e-9);
    }
}

void tst_CorrectionMath::inversionLandsOnTheTarget()
{
    // A smooth forward model in unit coordinates, order 2 and order 3.
    for (int order : {2, 3}) {
        std::vector<cv::Point2f> src, dst;
        // A 7 by 7 grid over -1 to 1 gives 49 points, enough for the nine terms of order 2 and the
        // sixteen of order 3.
        for (const cv::Point2f &p : squareGrid(2.0, 7)) {
            src.push_back(p);
            // The y part contains x³, which order 2 cannot represent. The round trip below must
            // still close, because the inversion is checked against the fitted model and not
            // against these formulas.
            dst.emplace_back(float(p.x + 0.02 * p.x * p.y * p.y + 0.01 * p.y),
                             float(p.y + 0.02 * p.x * p.x * p.y - 0.01 * p.x * p.x * p.x));
        }
        LogCapture log;
        const DistortionParams model = fitPositiveModel(src, dst, order);
        QCOMPARE(model.polynomialOrder, order);
        for (const cv::Point2f &t : {cv::Point2f(0.3f, -0.7f), cv::Point2f(-0.95f, 0.9f), cv::Point2f(0, 0)}) {
            // The first call looks for the point that the model maps onto t; the second sends that
            // point through the model and should arrive at t again.
            const cv::Point2f p = findDistortionPoint(t, model);
            const cv::Point2f f = getDistortionPointFromT(p, model.coeffs_x, model.coeffs_y, order);
            QVERIFY2(std::hypot(f.x - t.x, f.y - t.y) < 1e-6, qPrintable(QString::number(std::hypot(f.x - t.x, f.y - t.y))));
        }
        QVERIFY(!log.has("未完全收敛"));
    }
}

void tst_CorrectionMath::newtonStepsAreClampedAndDamped()
{
    // Identity shifted by 50000: each step is cut to 1000 and halved while far off.
    DistortionParams shifted;
    std::vector<double> x = kIdentityX, y = kIdentityY;
    x[0] = 50000;
    shifted.loadCoefficients(x, y);
    LogCapture log;
    const cv::Point2f p = findDistortionPoint(cv::Point2f(0, 0), shifted);
    // Each step moves 1000 · 0.5 = 500, and thirty steps end at -15000, still far from the
    // solution at -50000. The result is the last iterate, and the warning tells that it did not
    // converge.
    QCOMPARE(p.x, -15000.0f);
    QCOMPARE(p.y, 0.0f);
    QVERIFY(log.has("警告：牛顿迭代未完全收敛"));
}

void tst_CorrectionMath::singularJacobianFallsBackToDampedSteps()
{
    DistortionParams constant;
    // With all other coefficients at 0 the model is constant, so its Jacobian is zero and no
    // Newton step can be computed.
    std::vector<double> x(9, 0.0), y(9, 0.0);
    x[0] = 50; // residual 50 at T = 0: factor 0.01 on every step
    constant.loadCoefficients(x, y);
    LogCapture log;
    const cv::Point2f p = findDistortionPoint(cv::Point2f(0, 0), constant);
    // The residual stays at 50 wherever the point moves, so each step is 50 · 0.01 = 0.5 and
    // thirty of them reach -15. Adding 0.01 steps is inexact, hence the tolerance.
    QVERIFY(std::abs(p.x - -15.0f) < 1e-4);
    QVERIFY(log.has("警告：牛顿迭代未完全收敛"));

    DistortionParams tooShort;
    // Five coefficients do not fit the nine of order 2, so the target is returned unchanged and an
    // error is logged.
    tooShort.coeffs_x.resize(5);
    const cv::Point2f same = findDistortionPoint(cv::Point2f(3, 4), tooShort);
    QCOMPARE(same, cv::Point2f(3, 4));
    QVERIFY(log.has("错误：系数数量与多项式阶数不匹配"));
}

void tst_CorrectionMath::badInputLeavesOutputsUnchanged()
{
    LogCapture log;
    // One-element lists serve as markers: a function that resized or filled its outputs before
    // checking its input would destroy them.
    const std::vector<double> keepX = {7}, keepY = {8};
    std::vector<double> bx = keepX, by = keepY;
    const std::vector<cv::Point2f> nine = theoreticalPoints(100);
    std::vector<cv::Point2f> eight(nine.begin(), nine.end() - 1);

    SolveReverseDirCoefficient({}, {}, bx, by, 2);
    QVERIFY(log.has("错误：输入点集为空"));
    // This function returns nothing, so a refusal shows only in the log and in the untouched
    // outputs compared below.
    SolveReverseDirCoefficient(nine, eight, bx, by, 2);
    QVERIFY(!CorrectionExecution(galvoFactor(100, 1), nine, eight, bx, by));
    // Zero is also what galvoFactor returns for an unusable field or scale, so that failure is
    // stopped here.
    QVERIFY(!CorrectionExecution(0.0, nine, nine, bx, by));
    QVERIFY(!CorrectionExecution(std::nan(""), nine, nine, bx, by));
    QVERIFY(!CorrectionExecution(galvoFactor(100, 1), {}, {}, bx, by));
    QCOMPARE(bx, keepX);
    QCOMPARE(by, keepY);

    const DistortionParams empty = fitPositiveModel({}, {}, 2);
    // An empty fit gives nine zeros rather than an empty list, so the size still matches order 2.
    QCOMPARE(empty.coeffs_x, std::vector<double>(9, 0.0));

    ResidualResult result;
    result.b_x = keepX;
    const double k = galvoFactor(100, 1);
    QVERIFY(!residualCorrection(k, nine, eight, kIdentityX, kIdentityY, result));
    // Lists of equal length are refused as well when they hold only eight points.
    QVERIFY(!residualCorrection(k, eight, eight, kIdentityX, kIdentityY, result));
    QVERIFY(!residualCorrection(k, nine, nine, {}, {}, result));
    std::vector<double> nanX = kIdentityX;
    // A single NaN among the coefficients is enough to refuse the pass.
    nanX[3] = std::nan("");
    QVERIFY(!residualCorrection(k, nine, nine, nanX, kIdentityY, result));
    QVERIFY(!residualCorrection(-k, nine, nine, kIdentityX, kIdentityY, result));
    QCOMPARE(result.b_x, keepX);
}

void tst_CorrectionMath::fitsFallBackToOrderTwoAndUnderdeterminedSolutions()
{
    LogCapture log;
    const std::vector<cv::Point2f> nine = theoreticalPoints(100);
    std::vector<double> bx, by;
    // Order 4 is not supported. The nine coefficients show that the fit went on with order 2
    // instead of giving up.
    SolveReverseDirCoefficient(nine, nine, bx, by, 4);
    QVERIFY(log.has("错误：不支持的多项式阶数，默认使用二次"));
    QCOMPARE(bx.size(), size_t(9));
    QCOMPARE(fitPositiveModel(nine, nine, 4).coeffs_x.size(), size_t(9));

    // Five points give five equations per axis for nine unknowns, so many solutions exist.
    const std::vector<cv::Point2f> five(nine.begin(), nine.begin() + 5);
    SolveReverseDirCoefficient(five, five, bx, by, 2);
    QVERIFY(log.has("警告：点数(5)少于参数数量(9)"));
    QCOMPARE(bx.size(), size_t(9));
    for (const cv::Point2f &p : five) // the minimum-norm solution still passes through the points
        QVERIFY(cv::norm(getDistortionPointFromT(p, bx, by, 2) - p) < 1e-3);
}

void tst_CorrectionMath::evaluationChoosesTheBasisBySize_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("xSize");
    QTest::addColumn<int>("ySize");
    QTest::addColumn<QPointF>("expected");
    QTest::addColumn<QString>("message");
    // b = identity plus 1 in the x³ slot when there is one; T = (2, 3).
    QTest::newRow("nine by size") << 0 << 9 << 9 << QPointF(2, 3) << QString();
    QTest::newRow("sixteen by size") << 0 << 16 << 16 << QPointF(10, 3) << QString();
    // Unequal sizes fall back to the nine-term basis with a warning, so extra y coefficients are
    // not used.
    QTest::newRow("mixed sizes") << 0 << 9 << 16 << QPointF(2, 3) << QString("警告：系数数量异常");
    // A basis asked for by number is not replaced by a smaller one: with too few coefficients the
    // result is (0, 0).
    QTest::newRow("cubic asked, nine given") << 3 << 9 << 9 << QPointF(0, 0) << QString("错误：三次多项式系数不足");
    QTest::newRow("quadratic, too short") << 2 << 8 << 9 << QPointF(0, 0) << QString("错误：二次多项式系数不足");
    QTest::newRow("order 5") << 5 << 9 << 9 << QPointF(0, 0) << QString("错误：不支持的多项式阶数");
}

void tst_CorrectionMath::evaluationChoosesTheBasisBySize()
{
    QFETCH(int, order);
    QFETCH(int, xSize);
    QFETCH(int, ySize);
    QFETCH(QPointF, expected);
    QFETCH(QString, message);
    std::vector<double> bx(xSize, 0.0), by(ySize, 0.0);
    // The guards keep short lists within bounds; slot 9 exists only in the sixteen-term lists.
    if (xSize > 1)
        bx[1] = 1;
    if (ySize > 2)
        by[2] = 1;
    if (xSize > 9)
        bx[9] = 1;
    LogCapture log;
    const cv::Point2f p = getDistortionPointFromT(cv::Point2f(2, 3), bx, by, order);
    QCOMPARE(QPointF(p.x, p.y), expected);
    // Rows without a message leave the log unchecked.
    if (!message.isEmpty())
        QVERIFY(log.has(message));
}

void tst_CorrectionMath::recordKeepsBothLayouts()
{
    DistortionParams d;
    std::vector<double> x(16), y(9);
    for (int i = 0; i < 16; ++i)
        x[i] = i + 1;
    for (int i = 0; i < 9; ++i)
        y[i] = 100 + i;
    d.loadCoefficients(x, y);
    // Sixteen x coefficients but nine for y: both axes must be long enough for order 3, so the
    // record stays at order 2.
    QCOMPARE(d.polynomialOrder, 2);
    QCOMPARE(d.fixedCoeffs[8], 9.0);
    // In the order-2 layout x fills slots 0 to 8 and y slots 9 to 17; the slots after that are
    // zero.
    QCOMPARE(d.fixedCoeffs[9], 100.0);
    QCOMPARE(d.fixedCoeffs[17], 108.0);
    QCOMPARE(d.fixedCoeffs[18], 0.0);
    // forwardDistortion reads the order-2 layout.
    const cv::Point2f f = forwardDistortion(cv::Point2f(0, 0), d);
    // At the origin only the constant terms remain, 1 for x and 100 for y. The y value would be
    // wrong if its start were taken from the order-3 layout.
    QCOMPARE(f, cv::Point2f(1, 100));

    DistortionParams nine;
    nine.coeffs_x[4] = 5;
    // Raising the order lengthens the lists from nine to sixteen, keeps the values already there
    // and fills the rest with zeros.
    nine.setPolynomialOrder(3);
    QCOMPARE(nine.coeffs_x.size(), size_t(16));
    QCOMPARE(nine.coeffs_x[4], 5.0);
    QCOMPARE(nine.coeffs_x[15], 0.0);
    y.resize(16, 1.0);
    nine.loadCoefficients(x, y);
    QCOMPARE(nine.polynomialOrder, 3);
    // In the order-3 layout y begins at slot 16 instead of 9 and ends at 31, where the 1.0 added
    // by the resize is found.
    QCOMPARE(nine.fixedCoeffs[16], 100.0);
    QCOMPARE(nine.fixedCoeffs[31], 1.0);

    // The identity set scales the drawn pattern by 50.
    const std::vector<cv::Point2f> drawn = applyCorrectionAndTransform({cv::Point2f(10, -20)}, kIdentityX, kIdentityY, 110);
    QVERIFY(cv::norm(drawn[0] - cv::Point2f(500, -1000)) < 1e-3);
}

void tst_CorrectionMath::normalisationMovesCentroidAndScales()
{
    std::vector<cv::Point2f> out;
    cv::Mat t;
    normalizePoints({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, out, t);
    // The centroid is (1, 1) and each corner lies √2 from it. The scale comes out as 1, so the
    // transform is a plain shift by -1 on both axes.
    const std::vector<cv::Point2f> expected = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i)
        QVERIFY(cv::norm(out[i] - expected[i]) < 1e-6);
    QVERIFY(std::abs(t.at<double>(0, 0) - 1) < 1e-12);
    QVERIFY(std::abs(t.at<double>(0, 2) + 1) < 1e-12);
    QVERIFY(std::abs(t.at<double>(1, 2) + 1) < 1e-12);
}

void tst_CorrectionMath::bilinearParametersInvertTheCellMap_data()
{
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<QPointF>("uv");
    QTest::newRow("inside") << QPointF(0.25, 0.75) << QPointF(0.25, 0.75);
    QTest::newRow("corner") << QPointF(1, 1) << QPointF(1, 1);
    // A point outside the cell still counts as solved, with its parameter cut to the range 0 to 1:
    // u goes from 1.5 to 1 and v stays at 0.5.
    QTest::newRow("beyond, clamped") << QPointF(1.5, 0.5) << QPointF(1, 0.5);
}

void tst_CorrectionMath::bilinearParametersInvertTheCellMap()
{
    QFETCH(QPointF, p);
    QFETCH(QPointF, uv);
    // Starting at -1, outside the possible results, shows up an output that was never written.
    double u = -1, v = -1;
    // The corners go round the unit square, (0,0), (1,0), (1,1), (0,1), so u equals x and v equals
    // y. Passing them row by row would twist the cell.
    QVERIFY(computeBilinearParams(cv::Point2f(p.x(), p.y()), {0, 0}, {1, 0}, {1, 1}, {0, 1}, u, v));
    QVERIFY(std::abs(u - uv.x()) < 1e-6);
    QVERIFY(std::abs(v - uv.y()) < 1e-6);
}

void tst_CorrectionMath::rectilinearInterpolation_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("x1");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("expected");
    QTest::newRow("centre") << 0.5 << 0.5 << 1.0 << 2 << 1.5;
    // Outside the table the plane is continued: one axis adds 1 per unit and the other 2, so (1.5,
    // 1.5) gives 1.5 + 3 = 4.5.
    QTest::newRow("extrapolated") << 1.5 << 1.5 << 1.0 << 2 << 4.5;
    // Nodes 1e-12 apart count as the same place, and the result is 0 instead of a division by
    // almost nothing.
    QTest::newRow("coincident axis") << 0.5 << 0.5 << 1e-12 << 2 << 0.0;
    QTest::newRow("one entry") << 0.5 << 0.5 << 1.0 << 1 << 0.0;
    QTest::newRow("no table") << 0.5 << 0.5 << 1.0 << 0 << 0.0;
}

void tst_CorrectionMath::rectilinearInterpolation()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, x1);
    QFETCH(int, n);
    QFETCH(double, expected);
    const std::vector<std::vector<double>> values = {{0, 1}, {2, 3}};
    QCOMPARE(bilinearInterpolation(x, y, values, {0, x1}, {0, 1}, n), expected);
}

void tst_CorrectionMath::residualPredictionInsideAndOutsideTheGrid()
{
    // 3×3 nodes 10 apart, error x = node index, y = −index.
    std::vector<cv::Point2f> nodes, errors;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            nodes.emplace_back(j * 10.0f, i * 10.0f);
            errors.emplace_back(float(i * 3 + j), -float(i * 3 + j));
        }
    LogCapture log;
    // The node order fixes the grid: x runs fastest, and the row length is taken from the number
    // of points.
    const ResidualErrorModel model = fitResidualErrorModel(nodes, errors);
    QCOMPARE(model.gridSize, 3);
    QCOMPARE(predictResidualError({10, 10}, model), cv::Point2f(4, -4)); // on a node
    QVERIFY(cv::norm(predictResidualError({5, 5}, model) - cv::Point2f(2, -2)) < 1e-5); // mean of 0,1,3,4
    // Halfway between the nodes with errors 1 and 2 on the first row. A point on the border still
    // belongs to the grid, as the missing log line confirms.
    QVERIFY(cv::norm(predictResidualError({15, 0}, model) - cv::Point2f(1.5f, -1.5f)) < 1e-5); // edge
    QVERIFY(!log.has("在网格外"));
    // Outside the grid the nearest node's error is used. The two candidates here have errors 0 and
    // 3, and on a tie the first one wins.
    QCOMPARE(predictResidualError({-5, 5}, model), cv::Point2f(0, 0)); // equally near (0,0) and (0,10)
    QVERIFY(log.has("在网格外"));
    // The nearest node is the far corner (20, 20), whose error is 8.
    QCOMPARE(predictResidualError({40, 40}, model), cv::Point2f(8, -8));

    ResidualErrorModel off = model;
    off.interpolationMethod = 2;
    QCOMPARE(predictResidualError({10, 10}, off), cv::Point2f(0, 0));
    // An unknown method gives no correction, as method 2 does, but is logged.
    off.interpolationMethod = 7;
    QCOMPARE(predictResidualError({10, 10}, off), cv::Point2f(0, 0));
    QVERIFY(log.has("未知的插值方法"));
    ResidualErrorModel poly = model;
    poly.interpolationMethod = 1;
    poly.polyCoeffsX = fitPolynomialToErrors(nodes, errors, 2, true);
    poly.polyCoeffsY = fitPolynomialToErrors(nodes, errors, 2, false);
    // the errors are linear in the nodes: x/10 + 3y/10
    QVERIFY(std::abs(predictResidualError({5, 5}, poly).x - 2.0f) < 1e-4);
    QCOMPARE(evaluatePolynomial(2, 3, {1, 1, 1}, 0), 1.0);
    // With x = 2 and y = 3 the six terms add up to 25. With all coefficients at 1 the sum does not
    // depend on the order of the terms.
    QCOMPARE(evaluatePolynomial(2, 3, {1, 1, 1, 1, 1, 1}, 2), 1.0 + 2 + 3 + 4 + 6 + 9);

    QCOMPARE(predictResidualError({1, 1}, ResidualErrorModel()), cv::Point2f(0, 0));
    QVERIFY(log.has("警告：误差模型未初始化"));
}

void tst_CorrectionMath::residualModelTakesTheLargestSquareGrid()
{
    LogCapture log;
    std::vector<cv::Point2f> p(80), e(80);
    for (int i = 0; i < 80; ++i) {
        // Rows of eight, so the first 64 points form an 8 by 8 grid and the last 16 are left over.
        p[i] = cv::Point2f(float(i % 8), float(i / 8));
        e[i] = cv::Point2f(float(i), 0);
    }
    const ResidualErrorModel m = fitResidualErrorModel(p, e);
    QCOMPARE(m.gridSize, 8);
    // The last cell holds the error of point 63, the end of the largest square that fits into 80
    // points.
    QCOMPARE(m.errorX[7][7], 63.0);
    // Two points allow a 1 by 1 grid only: the second is dropped, and the first error applies
    // everywhere.
    const ResidualErrorModel one = fitResidualErrorModel({cv::Point2f(5, 5), {6, 6}}, {cv::Point2f(1, 2), {3, 4}});
    QCOMPARE(one.gridSize, 1);
    QCOMPARE(predictResidualError({100, -3}, one), cv::Point2f(1, 2));
    QCOMPARE(fitResidualErrorModel(p, {}).gridSize, 0);
    QVERIFY(log.has("错误：理论点和误差数量不匹配或为空"));
}

void tst_CorrectionMath::triangleTestCountsEdgesInEitherOrientation()
{
    const cv::Point2f a(0, 0), b(4, 0), c(0, 4);
    QVERIFY(pointInTriangle({1, 1}, a, b, c));
    // The same triangle with two corners exchanged runs the other way round, which flips the signs
    // of the edge tests.
    QVERIFY(pointInTriangle({1, 1}, a, c, b));
    QVERIFY(pointInTriangle({2, 2}, a, b, c)); // on the hypotenuse
    QVERIFY(pointInTriangle({0, 0}, a, b, c));
    QVERIFY(!pointInTriangle({3, 3}, a, b, c));
}

void tst_CorrectionMath::idealGridsSpanTheField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("count");
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<QPointF>("last");
    QTest::newRow("3x3, 100") << 100 << 0 << 9 << QPointF(0, -50) << QPointF(50, 50);
    QTest::newRow("5x5, 100") << 100 << 1 << 25 << QPointF(-25, -50) << QPointF(50, 50);
    // Nine points over 110 are 13.75 apart, so the second one lies at -55 + 13.75 = -41.25.
    QTest::newRow("9x9, 110") << 110 << 3 << 81 << QPointF(-41.25, -55) << QPointF(55, 55);
    // A value of 4 for a has no grid and gives an empty list.
    QTest::newRow("a = 4") << 100 << 4 << 0 << QPointF() << QPointF();
}

void tst_CorrectionMath::idealGridsSpanTheField()
{
    QFETCH(int, field);
    QFETCH(int, a);
    QFETCH(int, count);
    QFETCH(QPointF, second);
    QFETCH(QPointF, last);
    const std::vector<cv::Point2f> g = a == 0 ? theoreticalPoints(field) : theoreticalMovePoints(field, a);
    QCOMPARE(int(g.size()), count);
    // The lines below read the second and last points, which an empty list does not have.
    if (count == 0)
        return;
    QCOMPARE(QPointF(g[1].x, g[1].y), second);
    QCOMPARE(QPointF(g.back().x, g.back().y), last);
    // With an odd number of points per side the middle of the list is the centre of the field:
    // index 4 of 9, 12 of 25, 40 of 81.
    QCOMPARE(g[(count - 1) / 2], cv::Point2f(0, 0));
    // Index 2 is the third of the nine points, at positive x and negative y. Index 9 is past the
    // end and gives zeros.
    QCOMPARE(originalSigns(2), std::make_pair(1, -1));
    QCOMPARE(originalSigns(9), std::make_pair(0, 0));
}

void tst_CorrectionMath::yListsLeaveInExchangedOrder()
{
    const std::vector<double> y = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Slots 1 and 2 change places, and so do 6 and 7; the others stay. Doing it twice restores the
    // list, so the same function serves both directions.
    QCOMPARE(exchangeYOrder(y), (std::vector<double>{0, 2, 1, 3, 4, 5, 7, 6, 8}));
    QCOMPARE(exchangeYOrder(exchangeYOrder(y)), y);
    const std::vector<double> seven = {0, 1, 2, 3, 4, 5, 6};
    // A list of another length is returned as it came.
    QCOMPARE(exchangeYOrder(seven), seven);
}

void tst_CorrectionMath::galvoFactorMustBeFiniteAndPositive_data()
{
    QTest::addColumn<double>("field");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("k");
    QTest::newRow("110 mm") << 110.0 << 1.0 << 65535.0 / 110;
    // The factor is 65535 · scale / field, here 65535 · 0.5 / 100 = 327.675 galvo units per
    // millimetre.
    QTest::newRow("scaled") << 100.0 << 0.5 << 65535.0 / 200;
    QTest::newRow("zero field") << 0.0 << 1.0 << 0.0;
    QTest::newRow("negative field") << -10.0 << 1.0 << 0.0;
    QTest::newRow("negative scale") << 100.0 << -1.0 << 0.0;
    // NaN fails every ordinary comparison, so a test such as "not below zero" would let it
    // through. It must give 0 like the other unusable values.
    QTest::newRow("nan scale") << 100.0 << std::nan("") << 0.0;
}

void tst_CorrectionMath::galvoFactorMustBeFiniteAndPositive()
{
    QFETCH(double, field);
    QFETCH(double, scale);
    QFETCH(double, k);
    QCOMPARE(galvoFactor(field, scale), k);
}

// Nothing here draws or opens a window, so the test runs with a plain QCoreApplication and needs
// no display.
QTEST_GUILESS_MAIN(tst_CorrectionMath)
#include "tst_correctionmath.moc"
