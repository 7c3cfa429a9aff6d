// Galvo correction parameter file, scrambled on disk (the input as the file's bytes) and as plain
// text: a refused file changes nothing; an accepted one holds a nine-value first pair, a repeat
// pair of nine values or none, and only finite numbers.
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>

#include <cmath>

#include "viscorrection/CorrectionParamFile.h"

namespace {

// An empty list passes, so an absent repeat set needs no special case in check().
bool finite(const std::vector<double> &values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Every call builds the same starting state, and its odd sizes are deliberate. b_x1 holds three
// values and b_x2 one, neither of which check() takes from an accepted file, so a reader that
// reports success without replacing them is caught.
CorrectionParamState before()
{
    CorrectionParamState s;
    s.b_x1 = {1, 2, 3};
    s.b_x2 = {4};
    s.first_actualPoints = {{5, 6}};
    s.m_distortionParams.fixedCoeffs[31] = 7;
    return s;
}

void check(bool loaded, const CorrectionParamState &s)
{
    if (!loaded) {
        // The expected state is built anew instead of being copied before the load. before() puts
        // nothing in second_actualPoints, so that list is tested for emptiness rather than
        // compared.
        const CorrectionParamState b = before();
        fuzz::require(s.b_x1 == b.b_x1 && s.b_y1 == b.b_y1 && s.b_x2 == b.b_x2 && s.b_y2 == b.b_y2
                          && s.first_actualPoints == b.first_actualPoints && s.second_actualPoints.empty()
                          && s.m_distortionParams.fixedCoeffs == b.m_distortionParams.fixedCoeffs,
                      "a refused file changes nothing");
        return;
    }
    fuzz::require(s.b_x1.size() == 9 && s.b_y1.size() == 9, "the first pair has nine values each");
    // The single value before() leaves in b_x2 is neither none nor nine, so an accepted file
    // without a repeat set must still clear it.
    fuzz::require((s.b_x2.empty() || s.b_x2.size() == 9) && (s.b_y2.empty() || s.b_y2.size() == 9),
                  "a repeat set has nine values or none");
    fuzz::require(finite(s.b_x1) && finite(s.b_y1) && finite(s.b_x2) && finite(s.b_y2), "coefficients finite");
    for (const auto *points : {&s.first_actualPoints, &s.second_actualPoints})
        for (const cv::Point2f &p : *points)
            fuzz::require(std::isfinite(p.x) && std::isfinite(p.y), "points finite");
    for (double v : s.m_distortionParams.fixedCoeffs)
        fuzz::require(std::isfinite(v), "model finite");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray input = fuzz::bytes(data, size);
    const QString path = QDir::tempPath() + "/correction_fuzz.txt";
    {
        // The block closes the file, which flushes the bytes to disk before the loader opens the
        // path.
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(input);
    }
    CorrectionParamState fromFile = before();
    check(CorrectionParamFile::loadBxByFromFile(path, fromFile), fromFile);
    // The second reader gets its own starting state, so nothing the first one stored can hide or
    // cause a failure here.
    CorrectionParamState fromText = before();
    check(CorrectionParamFile::parseText(QString::fromUtf8(input), fromText), fromText);
    QFile::remove(path);
    return 0;
}
