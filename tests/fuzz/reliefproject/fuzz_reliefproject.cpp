// Relief project file (".reliefproj", `ReliefJob::parseProject`): a refusal says why and hands back
// the defaults; accepted values are finite and inside their controls' ranges; a project written
// back reads the same.
#include "FuzzSupport.h"

#include "stl3D/ReliefJob.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <cmath>

namespace {

// Both ends count, so a power of 0 or 100 passes. NaN and the infinities fail.
bool inside(double v, double lo, double hi)
{
    return std::isfinite(v) && v >= lo && v <= hi;
}

// Exact comparison of floating-point values is meant: writing and reading back must not lose a
// digit. NaN would not even equal itself, which is one reason the range checks come first.
bool sameParameters(const ReliefJob::Parameters &a, const ReliefJob::Parameters &b)
{
    return a.laserSource == b.laserSource && a.frequency == b.frequency && a.power == b.power
        && a.speed == b.speed && a.pulse == b.pulse && a.dpi == b.dpi && a.modelScale == b.modelScale
        && a.topBottomMargin == b.topBottomMargin && a.leftRightMargin == b.leftRightMargin
        && a.imgMode == b.imgMode && a.laminationSize == b.laminationSize && a.stepDeep == b.stepDeep
        && a.laminationTimes == b.laminationTimes && a.stepAngle == b.stepAngle && a.fillMode == b.fillMode;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    // The input goes straight to the parser as bytes; readProject() is exercised further down, on
    // the file that writeProject() makes.
    const ReliefJob::ProjectRead r = ReliefJob::parseProject(fuzz::bytes(data, size));
    if (!r.ok) {
        fuzz::require(!r.error.isEmpty(), "a refusal says why");
        // An empty path and type 0 stand for the defaults, so a half-read project can't leak out
        // with a refusal.
        fuzz::require(r.project.reliefFilePath.isEmpty() && r.project.reliefType == 0, "a refusal hands back nothing");
        return 0;
    }
    const ReliefJob::Parameters &p = r.project.parameters;
    fuzz::require(r.project.reliefType == 0 || r.project.reliefType == 1, "relief type 0 or 1");
    fuzz::require(inside(p.frequency, 1, 2000) && inside(p.power, 0, 100) && inside(p.speed, 0, 5000)
                      && inside(p.pulse, 0, 10000) && inside(p.dpi, 0, 1270) && inside(p.modelScale, 0.01, 100),
                  "marking values inside their sliders' ranges");
    // The object's width and height have a wider limit, 1e6, than the margins and the step depth
    // with 10000.
    fuzz::require(inside(p.topBottomMargin, 0, 10000) && inside(p.leftRightMargin, 0, 10000)
                      && inside(p.stepDeep, 0, 10000) && inside(p.objWidth, 0, 1e6) && inside(p.objHeight, 0, 1e6),
                  "sizes finite and not negative");
    // Both mode indices must be exactly 0, while the two counts have no upper limit here.
    fuzz::require(p.laminationTimes >= 0 && p.stepAngle >= 0 && p.imgMode == 0 && p.fillMode == 0,
                  "counts and indices valid");
    // The path is the same for each input, so the file is removed as soon as it has been read
    // back, before the check that may fail.
    const QString path = QDir::tempPath() + QStringLiteral("/reliefproject-fuzz.reliefproj");
    QString error;
    fuzz::require(ReliefJob::writeProject(path, r.project, &error), "an accepted project writes");
    const ReliefJob::ProjectRead back = ReliefJob::readProject(path);
    QFile::remove(path);
    // A path with a lone surrogate half has no valid UTF-8 form and can't survive the file, so its
    // comparison is waived. The relief type and the parameters must still match.
    fuzz::require(back.ok && back.project.reliefType == r.project.reliefType
                      && (back.project.reliefFilePath == r.project.reliefFilePath
                          || !r.project.reliefFilePath.isValidUtf16())
                      && sameParameters(back.project.parameters, p),
                  "a written project reads back the same");
    return 0;
}
