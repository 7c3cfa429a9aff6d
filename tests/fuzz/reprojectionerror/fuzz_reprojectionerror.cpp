// The calibration file as the camera wizard reads its reprojection error back: a shown error is
// finite and not negative, anything else leaves -1; nothing thrown.
#include "FuzzSupport.h"

#include <QTemporaryDir>

#include <cmath>

#include "camerawizard/CameraMirrorCorrection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir folder;
    const QString path = folder.filePath("camera_params.yml");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(fuzz::bytes(data, size));
    }
    double error = -1.0;
    const CameraMirrorCorrection::ErrorRead read = CameraMirrorCorrection::readReprojectionError(path, error);
    if (read == CameraMirrorCorrection::ErrorRead::Read)
        fuzz::require(std::isfinite(error) && error >= 0, "a read error is finite and not negative");
    else
        fuzz::require(error == -1.0, "an unread error stays -1");
    return 0;
}
