/*
 * Turns template settings and two pictures into the bytes of a file and back. Reading goes from
 * `read` to `parse`, which gathers text line by line, then hands each picture's Base64 to
 * `decodePicture`. Writing goes from `write` to `serialize`, which fills unset parameters with
 * defaults and adds the pictures through `encodePng`. The functions share no mutable state, so
 * failures travel only through return values, `ok` and `complete` flags, and empty images. The key
 * and section names in `parse` and `serialize` must stay identical, case included.
 */
#include "TemplateFile.h"
#include "PictureFileCheck.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QtEndian>

#include <cmath>
#include <vector>

#include <opencv2/imgcodecs.hpp>

namespace {

const char kLog[] = "window/TemplateFile.cpp";

// Rounds, so a value may not survive a round trip exactly: 1234.5678 is written as 1234.57, and
// 1234567 as 1.23457e+06, which `finiteReal` can read again.
QString real(double v)
{
    // The text stream's default form: at most six significant digits, shorter notation.
    return QString::number(v, 'g', 6);
}

// An empty image, a refusal by the encoder and an OpenCV exception all end the same way: empty
// bytes with `*ok` false.
QByteArray encodePng(const cv::Mat &image, bool *ok)
{
    *ok = false;
    if (image.empty())
        return {};
    std::vector<uchar> buffer;
    try {
        if (!cv::imencode(".png", image, buffer))
            return {};
    } catch (const cv::Exception &e) {
        qWarning() << kLog << "encodePng" << e.what();
        return {};
    }
    *ok = true;
    return QByteArray(reinterpret_cast<const char *>(buffer.data()), qsizetype(buffer.size()));
}

// Only ever clears `*complete`, so one flag can be passed through several calls and remembers any
// failure. The caller must set it to true first.
void appendBlock(QByteArray &out, const char *name, const cv::Mat &image, bool *complete)
{
    bool ok = false;
    const QByteArray png = encodePng(image, &ok);
    // Encoding comes before any output, so a failed picture leaves no half-written section header
    // in `out`.
    if (!ok) {
        *complete = false;
        return;
    }
    out += '[';
    out += name;
    out += "]\nFormat=PNG\nSize=";
    // Counts the PNG bytes, not the longer Base64 text that follows.
    out += QByteArray::number(png.size());
    out += "\nData=";
    out += png.toBase64();
    // The blank line ends the data block; `parse` would otherwise take following lines as more
    // Base64.
    out += "\n\n";
}

// Separates unreadable from non-finite: "abc" gives 0, and so does "1e999", whose overflow clears
// `ok`, while "inf" and "nan" parse successfully and give nullopt.
std::optional<double> finiteReal(const QString &text)
{
    bool ok = false;
    double v = text.toDouble(&ok);
    if (!ok)
        v = 0.0; // an unreadable number reads as 0
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

// Accepts whole numbers only: "3.5", "abc" and values beyond the int range all become 0, so a
// named integer key is set even when its text is unusable.
int integer(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : 0;
}

} // namespace

cv::Mat TemplateFile::decodePicture(const QByteArray &bytes)
{
    // The length 8 is passed explicitly below to leave out the literal's terminating zero. With 4
    // length bytes and 4 type bytes after it, width starts at byte 16 and height at 20, hence the
    // minimum of 24.
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    // Signature, chunk length, "IHDR", width, height: the size is known before anything is decoded.
    if (bytes.size() < 24 || !bytes.startsWith(QByteArray(signature, 8)) || bytes.mid(12, 4) != "IHDR")
        return {};
    const quint32 width = qFromBigEndian<quint32>(bytes.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(bytes.constData() + 20);
    // Compared as unsigned: converted to int first, a width of 4294967295 would become -1 and pass
    // the upper limit. A side of exactly 10000 is accepted.
    if (width == 0 || height == 0 || width > quint32(kMaxImageSide) || height > quint32(kMaxImageSide)) {
        qWarning() << kLog << "decodePicture" << "图像尺寸超出范围" << width << height;
        return {};
    }
    try {
        if (!PictureFileCheck::problem(bytes).isEmpty())
            return {};
        // A one-row matrix that borrows the bytes without copying, so `bytes` must outlive it. The
        // const_cast is there because the constructor wants a mutable pointer; decoding only
        // reads.
        const cv::Mat raw(1, int(bytes.size()), CV_8UC1, const_cast<char *>(bytes.constData()));
        cv::Mat image = cv::imdecode(raw, cv::IMREAD_UNCHANGED);
        // Checks the decoded dimensions too, instead of relying on the header alone.
        if (image.cols > kMaxImageSide || image.rows > kMaxImageSide)
            return {};
        return image;
    } catch (const cv::Exception &e) {
        qWarning() << kLog << "decodePicture" << e.what();
        return {};
    }
}

// Works on a local `Content` and assigns `out` only at the end, so NoParameters leaves the
// caller's object untouched. Unknown sections and keys are skipped, and a repeated key overrides
// the earlier one.
TemplateFile::ReadStatus TemplateFile::parse(const QByteArray &bytes, Content &out)
{
    Content c;
    QString section;
    // True from a "Data" key until a blank line or a section header; lines in between belong to
    // that picture.
    bool continuation = false;
    bool sawParameters = false;
    QByteArray sourceData, templateData;
    bool sourceTooLong = false, templateTooLong = false;
    qint64 sourceSize = 0, templateSize = 0;
    double roiX = 0, roiY = 0, roiW = 0, roiH = 0;

    // Once the limit is passed, the collected text is dropped and later lines are ignored, so the
    // block ends up as no picture instead of a truncated one.
    auto appendData = [&](QByteArray &data, bool &tooLong, const QByteArray &more) {
        if (tooLong)
            return;
        if (data.size() + more.size() > kMaxBase64Bytes) {
            tooLong = true;
            data.clear();
            return;
        }
        data += more;
    };

    qsizetype pos = 0;
    const qsizetype n = bytes.size();
    while (pos < n) {
        qsizetype end = bytes.indexOf('\n', pos);
        if (end < 0)
            end = n;
        // Trimming also removes the '\r' of Windows line ends.
        const QByteArray rawLine = bytes.mid(pos, end - pos).trimmed();
        pos = end + 1;

        if (rawLine.isEmpty()) {
            continuation = false;
            continue;
        }
        if (rawLine.startsWith('[') && rawLine.endsWith(']')) {
            section = QString::fromUtf8(rawLine.mid(1, rawLine.size() - 2));
            if (section == QLatin1String("Parameters"))
                sawParameters = true;
            continuation = false;
            continue;
        }
        // Must come before the split at '=': a continued Base64 line may end in padding, or
        // contain no '=' at all.
        if (continuation) {
            if (section == QLatin1String("SourceImage"))
                appendData(sourceData, sourceTooLong, rawLine);
            else if (section == QLatin1String("TemplateImage"))
                appendData(templateData, templateTooLong, rawLine);
            continue;
        }
        const QList<QByteArray> parts = rawLine.split('=');
        if (parts.size() < 2) {
            continuation = false;
            continue;
        }
        const QString key = QString::fromUtf8(parts.at(0).trimmed());
        // Only the text between the first and second '=' counts. For "Data=QUI=" this drops the
        // padding, which `fromBase64` does not need: "QUI" still decodes to "AB".
        const QByteArray valueBytes = parts.at(1).trimmed();
        const QString value = QString::fromUtf8(valueBytes);
        continuation = false;

        if (section == QLatin1String("Parameters")) {
            if (key == QLatin1String("MatchMethod"))
                c.matchMethod = integer(value);
            else if (key == QLatin1String("MatchNumber"))
                c.matchNumber = integer(value);
            else if (key == QLatin1String("Channel"))
                c.channel = integer(value);
            else if (key == QLatin1String("MatchScore")) {
                // Stored as a percentage: "85" becomes 0.85, and `serialize` multiplies it back.
                if (auto v = finiteReal(value))
                    c.matchScore = *v / 100.0;
            } else if (key == QLatin1String("IOUThreshold")) {
                if (auto v = finiteReal(value))
                    c.iouThreshold = *v;
            } else if (key == QLatin1String("maxDefectRatio")) {
                if (auto v = finiteReal(value))
                    c.maxDefectRatio = *v;
            } else if (key == QLatin1String("ThresholdValue")) {
                // Truncated toward zero; values past the int range would be undefined to convert.
                if (auto v = finiteReal(value); v && std::abs(*v) < 2147483647.0)
                    c.thresholdValue = int(std::trunc(*v));
            } else if (key == QLatin1String("GraySymbol")) {
                c.graySymbol = integer(value) != 0;
            }
        } else if (section == QLatin1String("ROI")) {
            if (key == QLatin1String("Type")) {
                c.roiType = integer(value);
            } else if (key == QLatin1String("X") || key == QLatin1String("Y") || key == QLatin1String("Width")
                       || key == QLatin1String("Height")) {
                const auto v = finiteReal(value);
                if (!v)
                    continue;
                if (key == QLatin1String("X"))
                    roiX = *v;
                else if (key == QLatin1String("Y"))
                    roiY = *v;
                else if (key == QLatin1String("Width"))
                    roiW = *v;
                else
                    roiH = *v;
            }
        } else if (section == QLatin1String("SourceImage") || section == QLatin1String("TemplateImage")) {
            const bool source = section == QLatin1String("SourceImage");
            if (key == QLatin1String("Size")) {
                bool ok = false;
                const qint64 s = value.toLongLong(&ok);
                (source ? sourceSize : templateSize) = ok ? s : 0;
            } else if (key == QLatin1String("Data")) {
                QByteArray &data = source ? sourceData : templateData;
                bool &tooLong = source ? sourceTooLong : templateTooLong;
                // A second "Data" key starts over, replacing the earlier block and clearing its
                // too-long mark.
                data.clear();
                tooLong = false;
                appendData(data, tooLong, valueBytes);
                continuation = true;
            }
        }
    }

    if (!sawParameters)
        return ReadStatus::NoParameters;
    c.roi = QRectF(roiX, roiY, roiW, roiH);

    auto decodeBlock = [](qint64 size, const QByteArray &data, bool tooLong) -> cv::Mat {
        // The size serves only as a presence test: zero, negative, unreadable or absent means no
        // picture, but a positive value is not compared with the data's length.
        if (size <= 0 || data.isEmpty() || tooLong)
            return {};
        return decodePicture(QByteArray::fromBase64(data));
    };
    c.sourceImage = decodeBlock(sourceSize, sourceData, sourceTooLong);
    c.templateImage = decodeBlock(templateSize, templateData, templateTooLong);
    out = c;
    return ReadStatus::Ok;
}

TemplateFile::ReadStatus TemplateFile::read(const QString &path, Content &out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadStatus::CannotOpen;
    return parse(file.readAll(), out);
}

// Unset parameters are written as the defaults below, so reading the result back yields every
// parameter set. `complete` may be null.
QByteArray TemplateFile::serialize(const Content &c, bool *complete)
{
    QString head;
    head += QStringLiteral("[Parameters]\n");
    head += QStringLiteral("MatchMethod=%1\n").arg(c.matchMethod.value_or(0));
    head += QStringLiteral("MatchNumber=%1\n").arg(c.matchNumber.value_or(20));
    head += QStringLiteral("MatchScore=%1\n").arg(real(c.matchScore.value_or(0.85) * 100.0));
    head += QStringLiteral("IOUThreshold=%1\n").arg(real(c.iouThreshold.value_or(0.2)));
    head += QStringLiteral("maxDefectRatio=%1\n").arg(real(c.maxDefectRatio.value_or(0.05)));
    head += QStringLiteral("Channel=%1\n").arg(c.channel.value_or(0));
    head += QStringLiteral("ThresholdValue=%1\n").arg(c.thresholdValue.value_or(128));
    head += QStringLiteral("GraySymbol=%1\n").arg(c.graySymbol.value_or(true) ? 1 : 0);
    head += QStringLiteral("[ROI]\n");
    head += QStringLiteral("Type=%1\n").arg(c.roiType);
    head += QStringLiteral("X=%1\n").arg(real(c.roi.x()));
    head += QStringLiteral("Y=%1\n").arg(real(c.roi.y()));
    head += QStringLiteral("Width=%1\n").arg(real(c.roi.width()));
    head += QStringLiteral("Height=%1\n").arg(real(c.roi.height()));

    QByteArray out = head.toUtf8();
    bool done = true;
    appendBlock(out, "SourceImage", c.sourceImage, &done);
    appendBlock(out, "TemplateImage", c.templateImage, &done);
    if (complete)
        *complete = done;
    return out;
}

TemplateFile::WriteStatus TemplateFile::write(const QString &path, const Content &content)
{
    bool complete = false;
    // Serialized before the target is opened, so a missing picture is reported without touching
    // the disk.
    const QByteArray bytes = serialize(content, &complete);
    if (!complete)
        return WriteStatus::Incomplete;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteStatus::CannotOpen;
    // A short write skips `commit`, and QSaveFile then discards its temporary file. CannotOpen
    // therefore also stands for failures in writing and committing.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return WriteStatus::CannotOpen;
    return WriteStatus::Ok;
}
