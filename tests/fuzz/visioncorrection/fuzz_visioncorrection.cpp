// Stored camera correction ("VisionSeting.ini", group "VisionCorrection") as the grid correction
// engine reads it: the matrix is empty or 3×3 finite, the region zero or finite and positive, and
// cropping to it stays inside the image. The text forms on the raw input keep the same promises.
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>

#include <cmath>

#include "ConfigSettings.h"
#include "ServiceManage.h"
#include "gridcorrection/NinePointsCorrection.h"

namespace {

void requireUsable(NinePointsCorrection &engine)
{
    const cv::Mat H = engine.getRotatedMat();
    fuzz::require(H.empty() || (H.rows == 3 && H.cols == 3 && H.type() == CV_64F && cv::checkRange(H)),
                  "a loaded matrix is empty or 3x3 finite");
    const cv::Rect2d r = engine.getRect();
    fuzz::require(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height),
                  "the region is finite");
    fuzz::require((r.width > 0 && r.height > 0) || r.area() == 0, "the region is zero or of positive size");
    const cv::Mat image(40, 50, CV_8UC1, cv::Scalar(1));
    const cv::Mat crop = engine.cropToROI(image);
    fuzz::require(crop.cols <= 50 && crop.rows <= 40 && !crop.empty(), "cropping stays inside the image");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray input = fuzz::bytes(data, size);
    const QString path = QDir::tempPath() + "/VisionSeting.ini";
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(input);
    }
    {
        ConfigSettings settings(path);
        ServiceManage::Register(&settings, "ConfigSettings");
        NinePointsCorrection engine;
        requireUsable(engine);
        engine.ReadCorrectResult();
        requireUsable(engine);
        ServiceManage::Delete("ConfigSettings");
    }
    const QString text = QString::fromUtf8(input);
    const cv::Mat m = NinePointsCorrection::qStringToMat(text);
    fuzz::require(m.empty() || (m.type() == CV_64F && cv::checkRange(m)), "a parsed matrix is finite");
    const cv::Rect2d r = NinePointsCorrection::qStringToRect(text);
    fuzz::require(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height),
                  "a parsed rectangle is finite");
    return 0;
}
