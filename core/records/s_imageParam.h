#pragma once

#include <QtGlobal>

// Processing settings of a bitmap shape; passed by value across the facade.
struct s_imageParam
{
    bool bReversal = false;     // invert the colours
    qint32 brightness = 0;      // offset added to every colour channel
    double constrast = 1.0;     // gain applied before the offset
    qint32 grayMin = 0;         // darker pixels become black
    qint32 grayMax = 255;       // brighter pixels become white
    qint32 imgMode = 1;         // 0 grey, 1 Atkinson, 2 black and white, 3 Floyd-Steinberg, 4 Stucki, 5 Jarvis
    bool bPartition = false;    // generate the job image in square tiles
    double partitionSize = 500.0; // tile edge in job-image pixels
    bool bLamination = false;   // layered grey marking (grey mode only)
    qint32 laminationSize = 256; // number of grey layers
    bool bBorder = false;
    double borderSize = 100.0;  // border width in image pixels
    bool borderType = false;    // false rectangular, true circular
    qint32 stepDeep = 0;        // Z step between layers, device units
    qint32 stepAngle = 0;       // hatch angle step between layers, degrees
    qint32 laminationTimes = 1; // passes of every layer
    bool bKeepTransparency = true; // false composites the picture on white

    bool operator==(const s_imageParam &) const = default;
};
