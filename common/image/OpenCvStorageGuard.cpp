#include "OpenCvStorageGuard.h"

#include <QXmlStreamReader>

#include <cctype>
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

// Whether every line of a YAML document is a directive, a document marker, a comment, a "key:"
// line, a sequence item or the rest of a bracketed value, and the brackets close. OpenCV's reader
// loops for ever on some stray lines (an indented key before any, then a line of no key holding a
// bracket); the documents it writes and reads have only these shapes.
bool yamlShaped(const QByteArray &text)
{
    int depth = 0;       // open [ and { of flow values
    char quote = 0;      // inside a quoted scalar of a flow value
    bool content = false;
    const auto scan = [&depth, &quote](const QByteArray &part) {
        for (const char c : part) {
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '#' && depth == 0) {
                return true;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if (c == ']' || c == '}') {
                if (--depth < 0)
                    return false;
            }
        }
        // A quoted scalar ends on its line unless it sits in brackets.
        if (quote && depth == 0)
            return false;
        return true;
    };
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (depth > 0) {
            if (!scan(line))
                return false;
            continue;
        }
        QByteArray body = line.trimmed();
        if (body.isEmpty() || body.startsWith('#'))
            continue;
        const bool indented = line.at(0) == ' ' || line.at(0) == '\t';
        if (body.startsWith('%') && !indented && !content)
            continue;
        if (body == "---" || body == "...")
            continue;
        // An indented line needs a key or item above it to belong to.
        if (indented && !content)
            return false;
        content = true;
        bool item = false;
        while (body == "-" || body.startsWith("- ")) {
            body = body.mid(1).trimmed();
            item = true;
        }
        if (body.isEmpty())
            continue;
        if (body.startsWith('[') || body.startsWith('{') || body.startsWith('"') || body.startsWith('\'')) {
            if (!scan(body))
                return false;
            continue;
        }
        int colon = -1;
        for (int i = 0; i < body.size(); ++i) {
            const char c = body.at(i);
            if (c == ':' && (i + 1 == body.size() || body.at(i + 1) == ' ' || body.at(i + 1) == '\t')) {
                colon = i;
                break;
            }
            if (c == '[' || c == ']' || c == '{' || c == '}' || c == '#' || c == ',')
                return false;
        }
        if (colon < 0 && item)
            continue; // a plain scalar item
        // Names as OpenCV's writer allows them: a letter or "_", then letters, digits, "_" and "-".
        if (colon <= 0 || !(std::isalpha(static_cast<unsigned char>(body.at(0))) || body.at(0) == '_'))
            return false;
        for (int i = 1; i < colon; ++i) {
            const auto c = static_cast<unsigned char>(body.at(i));
            if (!std::isalnum(c) && c != '_' && c != '-')
                return false;
        }
        if (!scan(body.mid(colon + 1)))
            return false;
    }
    return depth == 0 && !quote;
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
    const QByteArray start = text.trimmed().left(1);
    if (start == "<") {
        QXmlStreamReader xml(text);
        while (!xml.atEnd() && !xml.hasError())
            xml.readNext();
        if (xml.hasError())
            return false;
    } else if (start != "{" && !yamlShaped(text)) {
        return false; // JSON goes to its own reader; anything else is read as YAML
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
