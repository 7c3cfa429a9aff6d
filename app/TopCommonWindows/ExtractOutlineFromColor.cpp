#include "TopCommonWindows/ExtractOutlineFromColor.h"

#include "BlackBorderCrop.h"

namespace TopCommonWindows {

cv::Mat ExtractOutlineFromColor::cropImageWithoutBlackBorder(const cv::Mat &picture, cv::Rect &region) const
{
    Q_UNUSED(region)
    return ColourOutline::cropImageWithoutBlackBorder(picture);
}

} // namespace TopCommonWindows
