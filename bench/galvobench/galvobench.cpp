// galvobench: the galvo field correction in a closed loop against a simulated distorted field.
//   galvobench [--field MM] [--scale F]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cmath>
#include <cstdio>

#include "GalvoSimulator.h"
#include "viscorrection/CorrectionMath.h"

namespace {

// Marks points through a simulated distorted field, feeds the marks to the correction code and
// reports the position error left after each pass. The coefficient vectors bx and by carry the
// state: empty means no correction, the 3x3 pass fills them, and each residual pass marks with the
// current pair before replacing it. Both marking and scoring go through command(), so a printed
// error belongs to the pair the next marks would use. limitPair() fits the simulator's own inverse
// and gives the yardstick for the "x limit" column.
void silent(QtMsgType, const QMessageLogContext &, const QString &) {}

struct Landed
{
    double mean = 0;
    double worst = 0;
};

// Row by row, centred on zero and reaching both field edges: field 100 with n = 21 steps by 5 from
// -50 to 50. n must be at least 2 because of the division by n - 1.
std::vector<cv::Point2f> grid(double field, int n)
{
    std::vector<cv::Point2f> out;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            out.emplace_back(float(-field / 2 + field * j / (n - 1)), float(-field / 2 + field * i / (n - 1)));
    return out;
}

// Takes and returns millimetres; the polynomial itself works on coordinates multiplied by k, so k
// must not be zero.
cv::Point2d command(cv::Point2f t, double k, const std::vector<double> &bx, const std::vector<double> &by)
{
    if (bx.empty())
        return {t.x, t.y};
    const cv::Point2f c = CorrectionMath::getDistortionPointFromT(t * float(k), bx, by, 2);
    return {c.x / k, c.y / k};
}

Landed landed(const GalvoSimulator &sim, double k, const std::vector<double> &bx, const std::vector<double> &by)
{
    Landed s;
    const std::vector<cv::Point2f> check = grid(sim.field, 21);
    for (const cv::Point2f &t : check) {
        const cv::Point2d l = sim.land(command(t, k, bx, by));
        const double e = std::hypot(l.x - t.x, l.y - t.y);
        s.mean += e;
        s.worst = std::max(s.worst, e);
    }
    s.mean /= double(check.size());
    return s;
}

std::vector<cv::Point2f> mark(const GalvoSimulator &sim, double k, const std::vector<cv::Point2f> &points,
                              const std::vector<double> &bx, const std::vector<double> &by)
{
    return sim.mark(points, [&](cv::Point2f t) { return command(t, k, bx, by); });
}

void limitPair(const GalvoSimulator &sim, double k, std::vector<double> &bx, std::vector<double> &by)
{
    const std::vector<cv::Point2f> dense = grid(sim.field, 61);
    const double h = sim.field / 2;
    const int n = int(dense.size());
    cv::Mat A(n, 9, CV_64F), rx(n, 1, CV_64F), ry(n, 1, CV_64F);
    for (int i = 0; i < n; ++i) {
        // Scaling to -1..1 keeps the columns of A comparable in size, which the higher powers
        // would otherwise upset.
        const double u = dense[i].x / h, v = dense[i].y / h;
        const double row[9] = {1, u, v, u * v, u * u, v * v, u * u * v, u * v * v, u * u * v * v};
        std::copy(row, row + 9, A.ptr<double>(i));
        const cv::Point2d inv = sim.inverse(cv::Point2d(dense[i].x, dense[i].y));
        rx.at<double>(i) = inv.x * k;
        ry.at<double>(i) = inv.y * k;
    }
    cv::Mat sx, sy;
    // 3721 equations for 9 unknowns: SVD gives the least-squares solution, where a plain LU solve
    // needs a square matrix.
    cv::solve(A, rx, sx, cv::DECOMP_SVD);
    cv::solve(A, ry, sy, cv::DECOMP_SVD);
    // Total degree of each term, in the order of row above; the two lists must change together.
    const int degree[9] = {0, 1, 1, 2, 2, 2, 3, 3, 4};
    bx.assign(9, 0);
    by.assign(9, 0);
    for (int i = 0; i < 9; ++i) {
        // Undoes the scaling, since the pair is applied to millimetres times k. With h = 50 and k
        // = 2, the u * v coefficient is divided by 100 squared, or 10000.
        bx[i] = sx.at<double>(i) / std::pow(h * k, degree[i]);
        by[i] = sy.at<double>(i) / std::pow(h * k, degree[i]);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(silent);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    GalvoSimulator sim;
    double scale = 1.0;
    // Options are read in pairs, so a last option without a value is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--field")
            sim.field = args[i + 1].toDouble();
        else if (args[i] == "--scale")
            scale = args[i + 1].toDouble();
    }
    sim.pincushion *= scale;
    sim.trapezoid *= scale;
    sim.rotation *= scale;
    sim.radial *= scale;
    const double k = CorrectionMath::galvoFactor(sim.field, 1.0);
    if (k <= 0) {
        fprintf(stderr, "galvobench: --field must be positive\n");
        return 2;
    }

    const Landed injected = landed(sim, k, {}, {});
    std::vector<double> lx, ly;
    limitPair(sim, k, lx, ly);
    const Landed limit = landed(sim, k, lx, ly);

    printf("field %.0f mm, check grid 21x21\n", sim.field);
    printf("%-16s %10s %10s %9s %9s %8s\n", "pass", "mean mm", "worst mm", "% inj", "x limit", "ms");
    auto row = [&](const char *name, const Landed &l, double ms) {
        printf("%-16s %10.4f %10.4f %8.2f%% %9.2f %8.3f\n", name, l.mean, l.worst, 100 * l.worst / injected.worst,
               l.worst / limit.worst, ms);
    };
    row("injected", injected, 0);

    QElapsedTimer timer;
    const std::vector<cv::Point2f> nine = CorrectionMath::theoreticalPoints(int(std::lround(sim.field)));
    std::vector<double> bx, by;
    timer.start();
    // mark() runs as an argument of the call, so the measured time includes the simulated marking.
    const bool firstOk = CorrectionMath::CorrectionExecution(k, nine, mark(sim, k, nine, {}, {}), bx, by);
    const double firstMs = timer.nsecsElapsed() / 1e6;
    if (!firstOk) {
        fprintf(stderr, "galvobench: the first pass failed\n");
        return 1;
    }
    const Landed first = landed(sim, k, bx, by);
    row("first 3x3", first, firstMs);
    Landed last = first;
    for (int a = 1; a <= 3; ++a) {
        const std::vector<cv::Point2f> g = CorrectionMath::theoreticalMovePoints(int(std::lround(sim.field)), a);
        CorrectionMath::ResidualResult result;
        timer.restart();
        // The output goes to a separate result, so the current pair stays readable as input and is
        // replaced after success.
        if (!CorrectionMath::residualCorrection(k, g, mark(sim, k, g, bx, by), bx, by, result)) {
            fprintf(stderr, "galvobench: the residual pass failed\n");
            return 1;
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        bx = result.b_x;
        by = result.b_y;
        last = landed(sim, k, bx, by);
        const QByteArray name = QString("residual %1x%1").arg(2 * a + 3).toLatin1();
        row(name.constData(), last, ms);
    }
    row("model limit", limit, 0);

    // With 2 mm injected, the limits are 0.14 mm here and 0.10 mm after the 9x9 pass.
    const bool firstMet = first.worst <= 0.07 * injected.worst;
    const bool lastMet = last.worst <= 0.05 * injected.worst;
    printf("goal first pass <= 7%%: %s; goal 9x9 pass <= 5%%: %s\n", firstMet ? "met" : "MISSED",
           lastMet ? "met" : "MISSED");
    return firstMet && lastMet ? 0 : 1;
}
