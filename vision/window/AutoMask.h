#pragma once

#include <opencv2/core.hpp>

class QLabel;

// Template masks made from the template picture: 255 on the part, 0 around it.
namespace AutoMask {

// One channel: the grey method; three or four: the best of seven single-channel candidates (R, G,
// B, grey, H, S, V); two: the first channel read as grey. Other depths are scaled to 8 bits first.
cv::Mat autoMask(const cv::Mat &image);
cv::Mat adaptiveMaskFromGray(const cv::Mat &gray);
// Score of one binarised candidate: 1 for a half-filled picture falling to 0.1 at 5 % and 95 %, x 0.8
// with six contours or more; negative when its area share is outside 5 % to 95 %.
double candidateScore(const cv::Mat &binary);
// The same 5 x 5 elliptic closing that training and the preview apply to an automatic mask.
cv::Mat closedAutoMask(const cv::Mat &image);
// Shows a one- or three-channel 8-bit picture scaled into the label; anything else leaves it.
void showImageOnLabel(const cv::Mat &image, QLabel *label);

} // namespace AutoMask
