#pragma once

#include <opencv2/core.hpp>

namespace ColourOutline {

// The picture reduced to its main region on white: everything connected to a corner within a
// colour step of 5 (the border a rotation or a scan leaves) and every region but the largest that
// survives a 9 x 9 opening turns white; size and type are kept. Takes 8-bit pictures of one or three
// channels; any other gives an empty matrix and a warning. A picture without such a region (a
// uniform one) comes back unchanged, sharing its pixels, with a warning.
cv::Mat cropImageWithoutBlackBorder(const cv::Mat &picture);

} // namespace ColourOutline
