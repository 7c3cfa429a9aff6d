// Layer parameter files: whatever a file holds, an opened layer has a serial number of 0..255, every
// number read is finite and within the reader's range or is the reader's default, the hatch spacing is
// never below the floor, and the folder listing only names files that open as layers.
#include "FuzzSupport.h"

#include "CommonPropertyBar/LayerFile.h"

#include <QDir>
#include <QFile>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static const bool folder = LayerFile::ensureFolder();
    fuzz::require(folder, "the layer folder can be made");
    {
        QFile file(LayerFile::filePath(QStringLiteral("fuzz")));
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(fuzz::bytes(data, size)) == qint64(size),
                      "the input can be written");
    }
    if (const auto layer = LayerFile::open(QStringLiteral("fuzz"))) {
        fuzz::require(layer->serialNumber() >= 0 && layer->serialNumber() <= LayerFile::kMaxSerialNumber,
                      "an opened layer has a serial number of 0..255");
        for (const char *key : {"CodingSpeed", "PowerSpeed", "Frequence", "PulseWidth", "FillAngle", "Indentation"}) {
            const double v = layer->real(QLatin1String(key), 7.5, 0, 1000);
            fuzz::require(std::isfinite(v) && ((v >= 0 && v <= 1000) || v == 7.5), "a real is in range or the default");
        }
        for (const char *key : {"Type", "Source", "NumberMachining", "FillType"}) {
            const int v = layer->integer(QLatin1String(key), -5, 0, 255);
            fuzz::require((v >= 0 && v <= 255) || v == -5, "an integer is in range or the default");
        }
        const double space = layer->fillSpace(0.04);
        fuzz::require(std::isfinite(space) && space >= LayerFile::kMinFillSpace, "the hatch spacing is never below the floor");
        layer->boolean(QStringLiteral("EnableFill"), true);
    }
    for (const QString &name : LayerFile::names())
        fuzz::require(LayerFile::open(name).has_value(), "a listed layer opens");
    return 0;
}
