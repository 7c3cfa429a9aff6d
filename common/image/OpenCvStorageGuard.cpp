#include "OpenCvStorageGuard.h"

#include <QXmlStreamReader>

#include <string>

namespace {

int depthOf(const std::string &dt)
{
    if (dt.size() != 1)
        return -1; // several channels, or a form this reader does not take
    switch (dt[0]) {
    case 'u': return CV_8U;
    case 'c': return CV_8S;
    case 'w': return CV_16U;
    case 's': return CV_16S;
    case 'i': return CV_32S;
    case 'f': return CV_32F;
    case 'd': return CV_64F;
    default: return -1;
    }
}

} // namespace

bool OpenCvStorageGuard::plainText(const QByteArray &text, qint64 maxBytes)
{
    if (text.size() > maxBytes)
        return false;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
            return false;
    }
    // Its XML reader follows null pointers on a broken declaration or tag: XML must be well formed.
    if (text.trimmed().startsWith('<')) {
        QXmlStreamReader xml(text);
        while (!xml.atEnd() && !xml.hasError())
            xml.readNext();
        if (xml.hasError())
            return false;
    }
    return true;
}

cv::Mat OpenCvStorageGuard::readMatrix(const cv::FileNode &node, int maxElements)
{
    if (node.empty() || !node.isMap())
        return cv::Mat();
    const cv::FileNode rows = node["rows"], cols = node["cols"], dt = node["dt"], data = node["data"];
    if (!rows.isInt() || !cols.isInt() || !dt.isString() || !data.isSeq())
        return cv::Mat();
    const int r = int(rows), c = int(cols);
    const int depth = depthOf(std::string(dt));
    if (depth < 0 || r <= 0 || c <= 0 || r > maxElements || c > maxElements / r || data.size() != size_t(r) * c)
        return cv::Mat();
    cv::Mat values(r, c, CV_64F);
    int i = 0;
    for (auto it = data.begin(); it != data.end(); ++it, ++i) {
        const cv::FileNode v = *it;
        if (!v.isInt() && !v.isReal())
            return cv::Mat();
        values.at<double>(i / c, i % c) = double(v);
    }
    cv::Mat out;
    values.convertTo(out, depth);
    return out;
}
