#pragma once

// Alignment and distribution of a selection, shared by the scene and the editing commands.
enum AlignType : int {
    AlignTop = 0,
    AlignBottom = 1,
    AlignLeft = 2,
    AlignRight = 3,
    AlignCenter = 4,
    AlignHorizon = 5,
    AlignVertical = 6,
    DistributeHorizontalGaps = 7,
    DistributeVerticalGaps = 8,
    DistributeHorizontalCenters = 9,
    DistributeVerticalCenters = 10,
};
