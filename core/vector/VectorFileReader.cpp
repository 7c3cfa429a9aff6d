/*
 * Turns the bytes of an SVG or Illustrator file into one painter path in scene units with y
 * pointing up. read() fetches the bytes and hands them to readData(), where the name's suffix
 * alone picks the branch: SVG goes through SVGModel, anything else through AiPathLoader. Both
 * branches test outlines in source coordinates, count those they refuse, and scale and mirror the
 * rest. A failure comes back as a fresh result with just a status and a message, so a dropped
 * count or language list gathered before it is lost.
 */
#include "vector/VectorFileReader.h"

#include "vector/AiPathLoader.h"
#include "vector/SVGModel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTransform>

#include <cmath>
#include <limits>

namespace {
const char *kSource = "vector.cpp/VectorFileReader.cpp";

// Just the part after the last dot counts: "Plan.SVG" gives "svg", "a.svg.bak" gives "bak".
QString suffixOf(const QString &name)
{
    return QFileInfo(name.toLower()).suffix();
}

VectorFileResult failed(VectorSourceStatus status, const QString &error)
{
    VectorFileResult r;
    r.status = status;
    r.error = error;
    return r;
}
} // namespace

bool VectorFileReader::isSvgFile(const QString &name)
{
    return suffixOf(name).contains(QLatin1String("svg"));
}

bool VectorFileReader::isVectorFile(const QString &name)
{
    const QString suffix = suffixOf(name);
    return suffix.contains(QLatin1String("svg")) || suffix.contains(QLatin1String("ai"));
}

bool VectorFileReader::isUsableOutline(const QPainterPath &path)
{
    return path.elementCount() > 0 && isUsableOutline(path.boundingRect());
}

bool VectorFileReader::isUsableOutline(const QRectF &r)
{
    const double edges[] = {r.left(), r.top(), r.right(), r.bottom()};
    // An edge at exactly 1e6 still passes; infinity and NaN do not.
    for (const double e : edges) {
        if (!std::isfinite(e) || std::fabs(e) > kMaxSourceCoordinate)
            return false;
    }
    return r.width() > 0 || r.height() > 0;
}

QStringList VectorFileReader::interfaceLanguages()
{
    QStringList tags = QLocale().uiLanguages();
    for (QString &tag : tags)
        tag = tag.toLower();
    return tags;
}

VectorFileResult VectorFileReader::read(const QString &path, const std::function<void(int)> &progress, int reading,
                                        const QStringList &languages)
{
    // Checked ahead of open() so that a missing file gets its own status, apart from one that
    // exists but cannot be opened.
    if (!QFileInfo::exists(path))
        return failed(VectorSourceStatus::FileMissing, QCoreApplication::translate("GraphicsPLTShape", "The vector file %1 does not exist").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (isSvgFile(path))
            qDebug().noquote() << kSource << "Failed to open SVG file:" << path;
        return failed(VectorSourceStatus::FileUnreadable,
                      QCoreApplication::translate("GraphicsPLTShape", "Cannot read the vector file %1: %2").arg(path, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (progress)
        progress(20);
    return readData(path, bytes, progress, reading, languages);
}

VectorFileResult VectorFileReader::readData(const QString &name, const QByteArray &bytes,
                                            const std::function<void(int)> &progress, int reading,
                                            const QStringList &languages)
{
    VectorFileResult result;
    QPainterPath source;
    if (isSvgFile(name)) {
        SVGModel model;
        model.setUnusedContentDrawn(reading < SourceReading::kBoundedTexts);
        // The list the model gets is also kept in the result. Passing it back on a later read
        // gives the switches the same languages, even if the interface language has changed.
        result.languages = languages.isEmpty() ? interfaceLanguages() : languages;
        model.setLanguages(result.languages);
        // Line ends as a text-mode read would give them.
        QByteArray text = bytes;
        // Replaces pairs only, so a lone carriage return stays. The edit detaches the local copy
        // and leaves the caller's bytes alone.
        text.replace("\r\n", "\n");
        if (!model.loadText(text)) {
            qDebug().noquote() << kSource << "Failed to load SVG file:" << name;
            return failed(VectorSourceStatus::FileUnreadable, QStringLiteral("Failed to load SVG file: %1").arg(name));
        }
        if (progress)
            progress(50);
        const QList<QPolygonF> contours = model.extractContours();
        // Extraction can report an error after a successful load, so the error string is read once
        // the contours are out.
        if (!model.errorString().isEmpty())
            return failed(VectorSourceStatus::FileUnreadable, model.errorString() + QStringLiteral(": ") + name);
        if (progress)
            progress(80);
        qsizetype points = 0;
        for (const QPolygonF &poly : contours)
            points += poly.size();
        // Scaled and mirrored polygon by polygon: mapping a finished path would copy it. A
        // document that states its physical size keeps it; the others keep the scale they always had.
        const double s = model.statesPhysicalSize() && reading >= SourceReading::kStatedUnits ? kSceneUnitsPerPhysicalPixel
                                                                                                : kSceneUnitsPerSourceUnit;
        QPainterPath yUp;
        // One point becomes at most one path element, so the point total is enough room. The clamp
        // keeps the qsizetype total within the int that reserve() takes.
        yUp.reserve(int(qMin<qsizetype>(points, std::numeric_limits<int>::max())));
        // Taken by value because the points are rewritten below; contours itself is const.
        for (QPolygonF poly : contours) {
            // Polygons of one point or none bypass the test and are not counted as dropped.
            if (poly.size() > 1 && !isUsableOutline(poly.boundingRect())) {
                ++result.dropped;
                continue;
            }
            // At 40 units per pixel the point (2, 3) becomes (80, -120). At the physical factor,
            // about 13.23, 96 pixels come to 1270 units, which is one inch.
            for (QPointF &pt : poly)
                pt = QPointF(pt.x() * s, -pt.y() * s);
            yUp.addPolygon(poly);
        }
        if (yUp.elementCount() == 0 && !model.isDocument())
            return failed(VectorSourceStatus::FileUnreadable, QStringLiteral("not a vector file: %1").arg(name));
        // A document of texts alone, or of outlines all left out: texts are not read.
        if (yUp.elementCount() == 0)
            return failed(VectorSourceStatus::FileUnreadable,
                          QCoreApplication::translate("GraphicsPLTShape", "文件中没有可绘制的图形: %1").arg(name));
        result.status = VectorSourceStatus::Ok;
        result.yUp = yUp;
        return result;
    } else {
        // Reached by names of other suffixes too, since the suffix is not checked again here. A
        // caller that wants those turned away asks isVectorFile() first.
        AiPathLoader loader;
        const QList<ParsedPath> paths = loader.loadData(bytes);
        if (progress)
            progress(80);
        if (paths.isEmpty())
            return failed(VectorSourceStatus::FileUnreadable, loader.errorString() + QStringLiteral(": ") + name);
        for (const ParsedPath &p : paths) {
            // Empty paths are passed over silently; dropped counts just those that had elements
            // and failed the test.
            if (p.path.elementCount() == 0)
                continue;
            if (!isUsableOutline(p.path)) {
                qWarning().noquote() << kSource << "Skipping invalid polygon";
                ++result.dropped;
                continue;
            }
            source.addPath(p.path);
        }
    }
    if (source.elementCount() == 0)
        return failed(VectorSourceStatus::FileUnreadable, QStringLiteral("not a vector file: %1").arg(name));
    result.status = VectorSourceStatus::Ok;
    // Scaling comes last, so the coordinate bound above was applied in source units. The negative
    // y factor mirrors the drawing.
    result.yUp = QTransform::fromScale(kSceneUnitsPerSourceUnit, -kSceneUnitsPerSourceUnit).map(source);
    return result;
}
