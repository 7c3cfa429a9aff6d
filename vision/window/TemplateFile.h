#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <optional>

#include <opencv2/core.hpp>

// The template file ".lmt": UTF-8 key=value lines in the sections "Parameters" and "ROI", then the
// training picture and the template as PNG in Base64 ("SourceImage", "TemplateImage").
class TemplateFile
{
public:
    // What a file carries. Parameters a file does not name (or names with an unusable real) stay
    // unset, so that reading leaves the window's setting as it was.
    struct Content
    {
        std::optional<int> matchMethod;
        std::optional<int> matchNumber;
        std::optional<double> matchScore; // fraction (the file holds the score x 100)
        std::optional<double> iouThreshold;
        std::optional<double> maxDefectRatio;
        std::optional<int> channel;
        std::optional<int> thresholdValue;
        std::optional<bool> graySymbol;

        int roiType = -1;
        QRectF roi;

        cv::Mat sourceImage;
        cv::Mat templateImage;
    };

    enum class ReadStatus { Ok, CannotOpen, NoParameters };
    enum class WriteStatus { Ok, CannotOpen, Incomplete };

    // Pictures larger than this in either direction, and Base64 blocks longer than this, count as
    // missing: a file cannot make the reader allocate without bound.
    static constexpr int kMaxImageSide = 10000;
    static constexpr qint64 kMaxBase64Bytes = 512LL * 1024 * 1024;

    // Parses the bytes of a file; NoParameters when the section "Parameters" never occurs.
    static ReadStatus parse(const QByteArray &bytes, Content &out);
    static ReadStatus read(const QString &path, Content &out);

    // The whole file as written; complete is false when a picture is empty or cannot be encoded
    // (its block is then left out).
    static QByteArray serialize(const Content &content, bool *complete);
    // Writes through a temporary file renamed over the target: an incomplete file never replaces
    // the previous one.
    static WriteStatus write(const QString &path, const Content &content);

    // Decodes a PNG, keeping channels and depth; empty for other data, for pictures over the size
    // limit, or for undecodable bytes.
    static cv::Mat decodePicture(const QByteArray &bytes);
};
