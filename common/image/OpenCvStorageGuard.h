#pragma once

#include <QByteArray>

#include <opencv2/core.hpp>

// What is handed to OpenCV's storage reader, and what is taken from it, for the small parameter
// documents of the program. The reader spins for minutes on control bytes (a NUL inside a line),
// and reserves rows x cols of an "!!opencv-matrix" before it looks at the data, so a few bytes
// announcing a huge matrix ask for gigabytes.
class OpenCvStorageGuard
{
public:
    // Text the reader may have: at most maxBytes, no control bytes but tab, line feed and return;
    // XML only when well formed, YAML only when each line has a shape the reader takes.
    static bool plainText(const QByteArray &text, qint64 maxBytes);
    // The matrix of the node ("!!opencv-matrix": rows, cols, dt, data), sized from the values
    // present; empty when it is absent, not a one-channel matrix of at most maxElements numbers,
    // or its data does not hold rows x cols numbers.
    static cv::Mat readMatrix(const cv::FileNode &node, int maxElements);
};
