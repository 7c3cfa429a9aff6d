#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

#include <opencv2/core.hpp>

// Named diagnostic pictures of the vision library: one top-level window per name (title = name),
// reused by later pictures of the same name. Callable from any thread; the window itself lives on
// the GUI thread and exists only in a widget application.
namespace DebugView {

// Keeps a reference to the pixels: callers hand over pictures they no longer change.
void show(const QString &name, const cv::Mat &image, QSize windowSize);
// The same, drawn by `draw` only when a window shows it or lastPicture asks for it, so that runs
// without a display pay nothing for their diagnostics.
void show(const QString &name, std::function<cv::Mat()> draw, QSize windowSize);
// Copy of the last picture shown under the name (null when there was none).
QImage lastPicture(const QString &name);
void clear();

} // namespace DebugView
