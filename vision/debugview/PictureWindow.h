#pragma once

#include <QString>

#include <opencv2/core.hpp>

// Diagnostic picture window of the vision library (OpenCV's own window module is built on another Qt).
namespace PictureWindow {

// Whether a picture can be shown and waited on: a GUI application with a real display, called on
// its thread.
bool canShow();
// Shows the picture (8-bit grey, BGR or BGRA) in a window titled `title` and waits for a key press or
// for the window to close. Returns false at once, showing nothing, when canShow() is false.
bool showAndWait(const QString &title, const cv::Mat &image);

} // namespace PictureWindow
