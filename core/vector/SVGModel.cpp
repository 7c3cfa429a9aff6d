/*
 * Loads SVG text into a parsed image and samples its curves into polygons. Loading by file passes
 * the bytes to loadText, which rewrites them first if they hold nested svg elements or CDATA, then
 * parses them. extractContours works on the image of the last successful load and gives nothing
 * without one. The model owns that image and frees it before each new load and on destruction.
 */
#include "vector/SVGModel.h"

#include "vector/SvgParser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QStack>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace {
const char *kSource = "vector.cpp/SVGModel.cpp";

// A length of a nested svg in pixels at 96 dpi; a percentage refers to the enclosing viewport.
// Text that is no length gives 0.
double nestedLength(QString text, double reference)
{
    text = text.trimmed();
    // The whole text must match, so "12.", ".5" and "1e2mm" are lengths, while an unlisted unit
    // such as "em" gives 0.
    static const QRegularExpression re(QStringLiteral("^([-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?)\\s*(px|pt|pc|mm|cm|in|%)?$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return 0;
    const double v = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    if (unit.isEmpty() || unit == QLatin1String("px"))
        return v;
    // Units go through the inch: 72pt, 6pc, 25.4mm and 2.54cm each come to 96 pixels.
    if (unit == QLatin1String("pt"))
        return v / 72.0 * 96.0;
    if (unit == QLatin1String("pc"))
        return v / 6.0 * 96.0;
    if (unit == QLatin1String("mm"))
        return v / 25.4 * 96.0;
    if (unit == QLatin1String("cm"))
        return v / 2.54 * 96.0;
    if (unit == QLatin1String("in"))
        return v * 96.0;
    // Only the percentage is left: 50% of a reference of 200 is 100.
    return v / 100.0 * reference;
}

// Size of the outermost viewport, for percentages of nested ones.
QSizeF viewportOf(const QXmlStreamAttributes &a)
{
    const QStringList box = a.value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The third and fourth numbers are width and height. Without them the size comes from the
    // attributes, where a percentage gives 0 as nothing encloses this viewport.
    if (box.size() >= 4)
        return QSizeF(box.at(2).toDouble(), box.at(3).toDouble());
    return QSizeF(nestedLength(a.value(QLatin1String("width")).toString(), 0),
                  nestedLength(a.value(QLatin1String("height")).toString(), 0));
}
// More than one svg element (prefixed ones included), or a CDATA section.
bool needsFlattening(const QByteArray &text)
{
    if (text.contains("<![CDATA["))
        return true;
    // A plain byte search, which also matches prefixed tags such as "<svg:path". A match too many
    // costs only a rewrite, which drops the prefixes.
    const qsizetype first = text.indexOf("<svg");
    return first >= 0 && text.indexOf("<svg", first + 4) >= 0;
}
} // namespace

SVGModel::SVGModel(QObject *parent)
    : QObject(parent)
{
}

SVGModel::~SVGModel()
{
    svgImageFree(m_image);
}

// Copies the document, keeping the first svg element and turning each later one into a g with a
// scale. Names are written without their prefix, CDATA becomes ordinary escaped text, and comments
// are dropped.
QString SVGModel::flattenNestedSVGs(const QString &text)
{
    QXmlStreamReader reader(text);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    bool seenSvg = false;
    QSizeF viewport;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement: {
            const QXmlStreamAttributes attrs = reader.attributes();
            if (reader.name() != QLatin1String("svg") || !seenSvg) {
                if (reader.name() == QLatin1String("svg")) {
                    seenSvg = true;
                    // Set once, so percentages at any depth refer to the outermost viewport and
                    // not to the nearest svg.
                    viewport = viewportOf(attrs);
                }
                writer.writeStartElement(reader.name().toString());
                for (const QXmlStreamAttribute &attr : attrs)
                    writer.writeAttribute(attr.name().toString(), attr.value().toString());
                break;
            }
            const QString viewBox = attrs.value(QLatin1String("viewBox")).toString();
            const QString width = attrs.value(QLatin1String("width")).toString();
            const QString height = attrs.value(QLatin1String("height")).toString();
            // The scale stays 1 unless viewBox, width and height are all present. With viewBox "0
            // 0 100 50", width 200 and height 100, it becomes scale(2,2).
            double sx = 1, sy = 1;
            if (!viewBox.isEmpty() && !width.isEmpty() && !height.isEmpty()) {
                const QStringList parts = viewBox.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (parts.size() >= 4) {
                    const double vbw = parts.at(2).toDouble();
                    const double vbh = parts.at(3).toDouble();
                    // Lengths with a unit or a percentage are converted rather than read as 0.
                    const double w = nestedLength(width, viewport.width());
                    const double h = nestedLength(height, viewport.height());
                    if (vbw > 0 && vbh > 0) {
                        sx = w / vbw;
                        sy = h / vbh;
                    }
                }
            }
            writer.writeStartElement(QStringLiteral("g"));
            writer.writeAttribute(QStringLiteral("transform"),
                                  QStringLiteral("scale(%1,%2)").arg(QString::number(sx), QString::number(sy)));
            for (const QXmlStreamAttribute &attr : attrs) {
                const QStringView name = attr.name();
                // These three are already expressed by the scale; the other attributes move to the
                // g.
                if (name == QLatin1String("width") || name == QLatin1String("height") || name == QLatin1String("viewBox"))
                    continue;
                writer.writeAttribute(name.toString(), attr.value().toString());
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            // The writer keeps its own stack of open elements, so this closes a g where the source
            // closes a nested svg.
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            writer.writeCharacters(reader.text().toString());
            break;
        default:
            break;
        }
    }
    // An XML error also ends the loop; what was written up to then is still returned.
    if (reader.hasError())
        qWarning().noquote() << kSource << "flattenNestedSVGs XML error:" << reader.errorString();
    return QString::fromUtf8(out);
}

bool SVGModel::loadFile4Rendering(const QString &path)
{
    // Freed before the file is opened, so a failed load leaves no image instead of the previous
    // one. The pointer is cleared because loadText frees it again.
    svgImageFree(m_image);
    m_image = nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug().noquote() << kSource << "Failed to open SVG file:" << path;
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (!loadText(bytes)) {
        qDebug().noquote() << kSource << "Failed to load SVG file:" << path;
        return false;
    }
    return true;
}

bool SVGModel::statesPhysicalSize() const
{
    return m_image && m_image->physicalSize;
}

bool SVGModel::isDocument() const
{
    return m_image && m_image->document;
}

bool SVGModel::loadText(const QByteArray &utf8)
{
    svgImageFree(m_image);
    m_image = nullptr;
    // Rewriting through the XML reader costs as much as the parse; it is needed only for nested
    // svg elements and for style text in CDATA sections.
    QByteArray buffer = needsFlattening(utf8) ? flattenNestedSVGs(QString::fromUtf8(utf8)).toUtf8() : utf8;
    // Kept in a named variable because the parser receives a pointer into it, which must stay
    // valid during the call. An empty list is passed as null, not as an empty string.
    const QByteArray languages = m_languages.join(QLatin1Char(',')).toUtf8();
    // data() on the non-const buffer detaches it, so the parser gets its own bytes and the
    // caller's array cannot be changed through the pointer.
    m_image = svgParseContent(buffer.data(), "px", 96.0f, m_unusedContent, m_languages.isEmpty() ? nullptr : languages.constData());
    return m_image != nullptr;
}

namespace {
// Bernstein weights of the 31 sample points, t = k / 30, in single precision.
struct Weights
{
    float b[31][4];
    Weights()
    {
        for (int k = 0; k <= 30; ++k) {
            const float t = float(k) / 30.0f;
            const float it = 1.0f - t;
            // At k = 0 only the first weight is nonzero and at k = 30 only the last, so the
            // samples hit both ends of a curve exactly.
            b[k][0] = it * it * it;
            b[k][1] = 3.0f * it * it * t;
            b[k][2] = 3.0f * it * t * t;
            b[k][3] = t * t * t;
        }
    }
};
} // namespace

QList<QPolygonF> SVGModel::extractContours() const
{
    QList<QPolygonF> result;
    // Cleared on each call: an empty result with an error text means too many points, and without
    // one that there was nothing to extract.
    m_errorString.clear();
    if (!m_image)
        return result;
    qsizetype total = 0;
    static const Weights w;
    // Points closer than the float 0.01 to the last kept one are merged.
    constexpr double kThreshold = double(0.01f);
    constexpr double kThreshold2 = kThreshold * kThreshold;
    for (const SvgShape *shape = m_image->shapes; shape; shape = shape->next) {
        if (!(shape->flags & SvgVisible))
            continue;
        for (const SvgPath *path = shape->paths; path; path = path->next) {
            // A single cubic curve needs four points.
            if (path->npts < 4)
                continue;
            QPolygonF poly;
            // Each curve adds at most 30 new points, plus one for the start and one for closing:
            // four path points reserve 32. The cap keeps a huge path from reserving more than
            // could be accepted.
            poly.reserve(qMin(qsizetype((path->npts - 1) / 3) * 30 + 2, kMaxPoints - total + 1));
            bool finite = true;
            double lx = 0, ly = 0;
            // Neighbouring curves share an end point, hence the step of 3. The repeated sample at
            // a joint is merged by the distance test.
            for (int i = 0; i + 3 < path->npts && finite; i += 3) {
                const float *p = &path->pts[i * 2];
                for (int k = 0; k <= 30; ++k) {
                    const float *b = w.b[k];
                    const float x = b[0] * p[0] + b[1] * p[2] + b[2] * p[4] + b[3] * p[6];
                    const float y = b[0] * p[1] + b[1] * p[3] + b[2] * p[5] + b[3] * p[7];
                    if (!std::isfinite(x) || !std::isfinite(y)) {
                        // One infinite or NaN sample discards the whole contour; the others are
                        // kept.
                        finite = false;
                        break;
                    }
                    const double dx = x - lx, dy = y - ly;
                    // The distance is measured from the last kept point, so many tiny steps still
                    // add up to a new one. The first point is taken without the test, since lx and
                    // ly start at 0 and a start near the origin would be lost.
                    if (poly.isEmpty() || dx * dx + dy * dy > kThreshold2) {
                        poly.append(QPointF(x, y));
                        lx = x;
                        ly = y;
                    }
                }
                // Checked after each curve, so an oversized drawing stops early. Contours already
                // finished are discarded as well.
                if (total + poly.size() > kMaxPoints) {
                    m_errorString = QCoreApplication::translate("SVGModel", "点数过多: 超过 %1 个点").arg(kMaxPoints);
                    qWarning().noquote() << kSource << "extractContours:" << m_errorString;
                    return {};
                }
            }
            if (!finite || poly.isEmpty())
                continue;
            if (path->closed) {
                // The first point is repeated only if the end lies more than 0.01 away; a closer
                // end already counts as closed.
                const QPointF d = poly.constLast() - poly.constFirst();
                if (d.x() * d.x() + d.y() * d.y() > kThreshold2)
                    poly.append(poly.constFirst());
            }
            total += poly.size();
            result.append(poly);
        }
    }
    return result;
}
