/*
 * Turns a picture, drawing or machine file into a small preview image. createThumbnail picks a
 * branch by file suffix: raster files are decoded and scaled, coloured SVGs are drawn as they are,
 * and the vector formats are read into a QPainterPath that renderPathToThumb fits to the wanted
 * size and draws in one colour. A reader that cannot go on returns an empty or partial path, or a
 * null image, and createThumbnail answers empty results with a placeholder tile. The DXF, PDF and
 * PostScript readers negate y while reading, because their y axis points up and QPainter's points
 * down. Element, byte and inflate limits bound the work on large input, and no state is carried
 * from one call to the next.
 */
#include "TopCommonWindows/LibraryThumbnails.h"
#include "PictureFileCheck.h"

#include "TopCommonWindows/GCodeReader.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <zlib.h>

namespace LibraryThumbnails {
namespace {

// Pixels kept free at each edge; the fits below use the size less twice this value, so a 100-pixel
// thumbnail has 92 pixels for the drawing.
constexpr int kMargin = 4;
// Farthest distance, 1 MiB, that collectStreams looks back from a "stream" keyword for its
// dictionary.
constexpr qsizetype kDictionaryLookBack = 1 << 20;

QImage transparentImage(const QSize &size)
{
    // QImage leaves the pixels of a new image uninitialised, so the fill must come before painting
    // or random pixels would show through.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

bool tooLarge(const QPainterPath &path)
{
    // Readers test this before adding a piece, so an outline can pass the limit by its last piece.
    // outlineThumb then shows the placeholder instead of a cut-off drawing.
    return path.elementCount() > kMaxOutlineElements;
}

QImage outlineThumb(const QPainterPath &outline, const QString &suffix, const QSize &size)
{
    if (outline.isEmpty() || tooLarge(outline))
        return makePlaceholderThumb(suffix, size);
    return renderPathToThumb(outline, size, kOutlineBlue);
}

// Tells whether the SVG shows real colour once rendered. The image is handed out through out just
// when the answer is true; invalid files and black, white or grey drawings return false, and the
// caller goes on to the outline reader.
bool svgRenderIsColoured(const QString &path, const QSize &size, QImage *out)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return false;
    QImage image = transparentImage(size);
    {
        // The block ends the painter before the image is read below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    }
    // Premultiplied channels shrink with alpha and would hide colour: at alpha 51 a channel spread
    // of 60 is stored as about 12, under the threshold of 15. The plain ARGB copy holds the full
    // spread.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int counted = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb px = row[x];
            // Nearly transparent pixels are left out, since turning their tiny premultiplied
            // values back into full colours magnifies rounding errors.
            if (qAlpha(px) < 20)
                continue;
            const int hi = std::max({qRed(px), qGreen(px), qBlue(px)});
            const int lo = std::min({qRed(px), qGreen(px), qBlue(px)});
            // The spread is tested first, so the counter moves for coloured pixels alone and the
            // sixth one ends the scan. A pixel of (200, 190, 186) has a spread of 14 and does not
            // count.
            if (hi - lo >= 15 && ++counted == 6) {
                *out = image;
                return true;
            }
        }
    }
    return false;
}

// ---- SVG ------------------------------------------------------------------------------------

double number(const QString &text)
{
    bool ok = false;
    // Malformed, infinite and NaN text becomes 0, so coordinates taken from a file stay finite
    // when they enter a path.
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

} // namespace

// Folds an SVG transform attribute into one matrix. Unknown names and items with too few values
// are passed over, and empty text gives the identity. For "translate(10) scale(2)" the point (1,
// 0) is first scaled to (2, 0) and then moved to (12, 0).
QTransform svgTransformList(const QString &text)
{
    static const QRegularExpression item(QStringLiteral("([a-zA-Z]+)\\s*\\(([^)]*)\\)"));
    static const QRegularExpression split(QStringLiteral("[\\s,]+"));
    QTransform own;
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1).toLower();
        QList<double> v;
        for (const QString &part : m.captured(2).split(split, Qt::SkipEmptyParts))
            v.append(number(part));
        QTransform t;
        if (name == QLatin1String("translate")) {
            // value() yields 0 for a missing entry, so "translate(5)" moves along x alone.
            t = QTransform::fromTranslate(v.value(0), v.value(1));
        } else if (name == QLatin1String("scale")) {
            // One factor serves both axes, and an empty list keeps the scale at 1 instead of
            // collapsing the shape to a point.
            const double sx = v.isEmpty() ? 1.0 : v.at(0);
            t = QTransform::fromScale(sx, v.size() > 1 ? v.at(1) : sx);
        } else if (name == QLatin1String("rotate")) {
            const double a = v.value(0);
            // With a centre given, the point is moved to the origin, turned and moved back; in a
            // Qt matrix product the left factor acts first. "rotate(90, 10, 0)" therefore leaves
            // (10, 0) where it is.
            if (v.size() >= 3)
                t = QTransform::fromTranslate(-v.at(1), -v.at(2)) * QTransform().rotate(a)
                    * QTransform::fromTranslate(v.at(1), v.at(2));
            else
                t.rotate(a);
        } else if (name == QLatin1String("matrix")) {
            if (v.size() < 6)
                continue;
            // Qt takes the six values in the same order as SVG's a to f, so they pass straight
            // through.
            t = QTransform(v.at(0), v.at(1), v.at(2), v.at(3), v.at(4), v.at(5));
        } else if (name == QLatin1String("skewx")) {
            if (v.isEmpty())
                continue;
            // The tangent stands in the cell that adds a share of y to x: at 45 degrees (0, 10)
            // becomes (10, 10). For skewY it moves to the cell that adds x to y.
            t = QTransform(1, 0, std::tan(qDegreesToRadians(v.at(0))), 1, 0, 0);
        } else if (name == QLatin1String("skewy")) {
            if (v.isEmpty())
                continue;
            t = QTransform(1, std::tan(qDegreesToRadians(v.at(0))), 0, 1, 0, 0);
        } else {
            continue;
        }
        // Later items apply to the coordinates first.
        own = t * own;
    }
    return own;
}

namespace {

bool isSvgSeparator(QChar c)
{
    return c.isSpace() || c == QLatin1Char(',') || c == QChar(0x85) || c == QChar(0xA0);
}

// ---- Illustrator / PostScript / PDF -----------------------------------------------------------

bool isPsSpace(char c)
{
    // NUL counts as white space here, as it does in PDF.
    return c == 0 || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool isDelimiter(char c)
{
    return c == '%' || c == '(' || c == ')' || c == '/' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{'
           || c == '}';
}

// A number at pos per the PostScript/PDF grammar; end is set past it. False when there is none.
bool readNumberToken(const QByteArray &b, qsizetype pos, qsizetype end, qsizetype *after, double *value)
{
    // after and value are written just on success, so a failed try leaves the caller's position as
    // it was. Digits may stand on either side of the point: "5." and ".5" are numbers, while "-"
    // and "." are not.
    qsizetype q = pos;
    if (q < end && (b[q] == '+' || b[q] == '-'))
        ++q;
    qsizetype digits = 0;
    while (q < end && b[q] >= '0' && b[q] <= '9') {
        ++q;
        ++digits;
    }
    if (q < end && b[q] == '.') {
        ++q;
        while (q < end && b[q] >= '0' && b[q] <= '9') {
            ++q;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (q < end && (b[q] == 'e' || b[q] == 'E')) {
        // The exponent is looked at ahead of q and taken over once a digit follows. For "1e", q
        // stays on the "e", the separator test below refuses the token, and the caller reads it as
        // an operator.
        qsizetype e = q + 1;
        if (e < end && (b[e] == '+' || b[e] == '-'))
            ++e;
        qsizetype ed = 0;
        while (e < end && b[e] >= '0' && b[e] <= '9') {
            ++e;
            ++ed;
        }
        if (ed > 0)
            q = e;
    }
    // A number must end at a separator or delimiter; "10abc" is an operator.
    if (q < end && !isPsSpace(b[q]) && !isDelimiter(b[q]))
        return false;
    bool ok = false;
    // fromRawData wraps the bytes without copying them, which holds because b outlives this
    // expression.
    const double v = QByteArray::fromRawData(b.constData() + pos, q - pos).toDouble(&ok);
    *value = ok && std::isfinite(v) ? v : 0.0;
    *after = q;
    return true;
}

// Steps over a PostScript or PDF string. Nested parentheses are counted, so "(a(b)c)" goes through
// depths 1, 2, 1, 0 and ends at the last one. An unterminated string returns the buffer's size,
// which ends the caller's loop.
qsizetype skipString(const QByteArray &b, qsizetype pos)
{
    // pos is at "("; returns the offset after the balancing ")".
    int depth = 0;
    const qsizetype n = b.size();
    for (qsizetype i = pos; i < n; ++i) {
        const char c = b[i];
        // The character after a backslash is skipped, so an escaped parenthesis does not change
        // the depth.
        if (c == '\\') {
            ++i;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth == 0)
                return i + 1;
        }
    }
    return n;
}

// Stops on the line end without taking it; the calling loop then passes over it as white space.
qsizetype skipComment(const QByteArray &b, qsizetype pos)
{
    const qsizetype n = b.size();
    while (pos < n && b[pos] != '\n' && b[pos] != '\r')
        ++pos;
    return pos;
}

// Gathers the path under construction for both the PDF and the PostScript reader until an operator
// ends it. Points arrive already mapped to y-down coordinates. Nothing reaches the outline before
// flush.
struct PathBuilder {
    QPainterPath path;
    // True once the path has a point to draw from. Without this check, QPainterPath would begin a
    // line or curve at (0, 0) when the data has no move in front.
    bool current = false;
    QPointF start;

    void moveTo(const QPointF &p)
    {
        path.moveTo(p);
        current = true;
        start = p;
    }
    void lineTo(const QPointF &p)
    {
        if (current)
            path.lineTo(p);
        else
            moveTo(p);
    }
    // Without a current point the control points are dropped and the curve's end becomes the start
    // of a new path.
    void cubicTo(const QPointF &c1, const QPointF &c2, const QPointF &e)
    {
        if (current)
            path.cubicTo(c1, c2, e);
        else
            moveTo(e);
    }
    // current stays true, because QPainterPath carries on from the subpath's start after closing.
    void close()
    {
        if (current)
            path.closeSubpath();
    }
    // Hands the gathered path to the outline unless that is already too large. The path is emptied
    // in either case, so the next one starts without leftovers.
    void flush(QPainterPath &outline)
    {
        if (current && !path.isEmpty() && !tooLarge(outline))
            outline.addPath(path);
        path = QPainterPath();
        current = false;
    }
};

// Finds the PDF streams by scanning for their keywords instead of following the file's object
// tables. Returns pairs of dictionary text and raw data, in file order; the dictionary is empty
// when none was found.
QList<std::pair<QByteArray, QByteArray>> collectStreams(const QByteArray &bytes)
{
    QList<std::pair<QByteArray, QByteArray>> streams;
    qsizetype from = 0;
    qsizetype previousEnd = 0;
    while (true) {
        const qsizetype i = bytes.indexOf("stream", from);
        if (i < 0)
            break;
        // This hit is the tail of an "endstream", not the start of a stream; the scan moves 6
        // bytes on, past the word.
        if (i > 2 && bytes.mid(i - 3, 3) == "end") {
            from = i + 6;
            continue;
        }
        // One line end, CR LF or a single CR or LF, separates the keyword from the data. It must
        // be stepped over, or inflate would start on the wrong byte.
        qsizetype dataStart = i + 6;
        if (dataStart < bytes.size() && bytes[dataStart] == '\r')
            ++dataStart;
        if (dataStart < bytes.size() && bytes[dataStart] == '\n')
            ++dataStart;
        const qsizetype endStream = bytes.indexOf("endstream", dataStart);
        // With no end mark the scan stops, and the streams collected so far are still returned.
        if (endStream < 0)
            break;
        // At most one line end before "endstream" is taken off, since bytes further in may belong
        // to the data.
        qsizetype dataEnd = endStream;
        if (dataEnd > dataStart && bytes[dataEnd - 1] == '\n')
            --dataEnd;
        if (dataEnd > dataStart && bytes[dataEnd - 1] == '\r')
            --dataEnd;
        QByteArray dict;
        // The dictionary sits between the previous stream and this one: looking no further back keeps
        // the whole collection one pass over the file.
        const qsizetype lo = std::max<qsizetype>(previousEnd, i - kDictionaryLookBack);
        const QByteArrayView window(bytes.constData() + lo, i - lo);
        qsizetype lt = window.lastIndexOf(QByteArrayView("<<"));
        qsizetype gt = window.lastIndexOf(QByteArrayView(">>"));
        // Offsets within the window become offsets in the file, with -1 kept for "not found".
        lt = lt < 0 ? -1 : lt + lo;
        gt = gt < 0 ? -1 : gt + lo;
        // Both marks must be there and in order. Otherwise dict stays empty, and
        // readAiOutlineBytes takes the data as uncompressed.
        if (lt >= 0 && lt < gt && gt < i)
            dict = bytes.mid(lt, gt + 2 - lt);
        streams.append({dict, bytes.mid(dataStart, dataEnd - dataStart)});
        // Moves past the 9 letters of "endstream"; this is also the earliest place where the next
        // stream's dictionary is looked for.
        from = endStream + 9;
        previousEnd = from;
    }
    return streams;
}

} // namespace

// ---- thumbnails ---------------------------------------------------------------------------------

QImage makePlaceholderThumb(const QString &suffix, const QSize &size)
{
    QImage image = transparentImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset keeps the antialiased rounded edge inside the image.
    const QRectF tile = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPlaceholderFill);
    painter.drawRoundedRect(tile, 6, 6);
    QFont font = painter.font();
    font.setWeight(QFont::Bold);
    font.setPointSize(11);
    painter.setFont(font);
    painter.setPen(kOutlineBlue);
    painter.drawText(tile, Qt::AlignCenter, suffix.toUpper());
    return image;
}

// A branch that produces no image falls through to the placeholder at the end, as an unknown
// suffix does. The suffix is compared in lower case, so "A.DXF" and "a.dxf" take the same way.
QImage createThumbnail(const QString &path, const QSize &size)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    // Missing files, directories and oversized files are turned away before a reader opens them.
    if (!info.isFile() || info.size() > kMaxFileBytes)
        return makePlaceholderThumb(suffix, size);

    static const QStringList rasters{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                     QStringLiteral("bmp"), QStringLiteral("gif"),  QStringLiteral("webp")};
    if (rasters.contains(suffix)) {
        // problem() returns text when the picture should not be decoded; an empty string lets it
        // through.
        if (!PictureFileCheck::problem(path).isEmpty())
            return makePlaceholderThumb(suffix, size);
        QImageReader reader(path);
        // The content decides the format, so a PNG named ".jpg" still loads.
        reader.setDecideFormatFromContent(true);
        // Decoding at the target size lets JPEG skip most of its work.
        const QSize full = reader.size();
        // Decoding at twice the target leaves the smooth scaling below some detail to average. For
        // a 100 x 100 thumbnail, a 4000 x 3000 picture is read at 200 x 150 and then reduced to
        // 100 x 75. When the reader cannot tell the size beforehand, the picture is decoded in
        // full.
        if (full.isValid() && (full.width() > 4 * size.width() || full.height() > 4 * size.height()))
            reader.setScaledSize(full.scaled(size * 2, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        if (!image.isNull())
            return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } else if (suffix == QLatin1String("svg")) {
        QImage rendered;
        // An SVG with visible colour keeps its own look; the others are redrawn as outlines in the
        // common colour.
        if (svgRenderIsColoured(path, size, &rendered))
            return rendered;
        return outlineThumb(readSvgShapes(path), suffix, size);
    } else if (suffix == QLatin1String("nc")) {
        const QImage image = renderGCodeThumb(path, size);
        if (!image.isNull())
            return image;
    } else if (suffix == QLatin1String("dxf")) {
        return outlineThumb(readDxfOutline(path), suffix, size);
    } else if (suffix == QLatin1String("ai")) {
        return outlineThumb(readAiOutline(path), suffix, size);
    }
    return makePlaceholderThumb(suffix, size);
}

// Fits the path into the margins, starting at the top left corner without centring it. An empty
// path, or one whose bounds are flat in one direction, gives a transparent image.
QImage renderPathToThumb(const QPainterPath &path, const QSize &size, const QColor &colour)
{
    QImage image = transparentImage(size);
    if (path.isEmpty())
        return image;
    const QRectF r = robustPathBounds(path);
    qDebug() << "TopCommonWindows.cpp/LibraryThumbnails.cpp renderPathToThumb robust:" << r
             << "raw:" << path.boundingRect();
    // Written as a negated comparison so that NaN is refused too.
    if (!(r.width() > 0) || !(r.height() > 0))
        return image;
    // The smaller ratio keeps the proportions and fits both sides. With a 100 x 100 thumbnail and
    // bounds of 200 x 50, the ratios are 0.46 and 1.84, so k is 0.46 and the drawing covers 92 x
    // 23 pixels.
    const double k = std::min((size.width() - 2.0 * kMargin) / r.width(), (size.height() - 2.0 * kMargin) / r.height());
    // A thumbnail no larger than its margins would give a zero or negative scale.
    if (!(k > 0) || !std::isfinite(k))
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter applies the last call to the points first: the bounds' corner goes to the
    // origin, then the scale acts, then the margin is added. Another order would scale the margin
    // as well.
    painter.translate(kMargin, kMargin);
    painter.scale(k, k);
    painter.translate(-r.x(), -r.y());
    if (path.elementCount() < kStrokerElementLimit) {
        QPainterPathStroker stroker;
        // The width is in path units and is scaled with the path, so 1 / k comes out as one pixel;
        // at k = 0.46 it is about 2.17 units.
        stroker.setWidth(1.0 / k);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(stroker.createStroke(path));
    } else {
        // Building a stroke outline costs too much for very long paths, so these are drawn
        // directly. A cosmetic pen ignores the painter's scale and stays one pixel wide.
        QPen pen(colour, 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    return image;
}

// Bounds that leave out stray pieces lying far from the drawing, which would otherwise shrink the
// main part to a speck. Starting from the piece with the largest area, it takes in the others as
// long as their centres lie near the box grown so far. Left-out pieces are still in the path; they
// merely do not affect the scale.
QRectF robustPathBounds(const QPainterPath &path)
{
    const QList<QPolygonF> subpaths = path.toSubpathPolygons();
    if (subpaths.size() < 2)
        return path.boundingRect();
    QList<QRectF> kept;
    for (const QPolygonF &poly : subpaths) {
        if (poly.size() <= 1)
            continue;
        const QRectF r = poly.boundingRect();
        // Needs extent in one direction at least, so horizontal and vertical lines count while
        // single points do not.
        if (r.width() > 0 || r.height() > 0)
            kept.append(r);
    }
    if (kept.isEmpty())
        return path.boundingRect();
    if (kept.size() == 1)
        return kept.front();
    // Large pieces come first because the box starts from the first one. The stable sort keeps
    // pieces of equal area in path order, which makes the result repeatable.
    std::stable_sort(kept.begin(), kept.end(), [](const QRectF &a, const QRectF &b) {
        return a.width() * a.height() > b.width() * b.height();
    });
    QRectF u = kept.front();
    for (qsizetype i = 1; i < kept.size(); ++i) {
        const QRectF &r = kept.at(i);
        const QPointF d = r.center() - u.center();
        // The reach is two diagonals of the current box and widens as pieces join. A box of 100 x
        // 100 has a diagonal of about 141, so a piece centred 280 away joins and one 300 away does
        // not.
        const double diagonal = std::hypot(u.width(), u.height());
        if (std::hypot(d.x(), d.y()) <= 2.0 * diagonal)
            u = u.united(r);
    }
    return u;
}

// ---- SVG ------------------------------------------------------------------------------------------

bool isWhiteFill(const QString &fill)
{
    // readSvgShapes uses this to leave out white background rectangles, which would show as a
    // frame once drawn as outlines. A missing fill arrives as empty text and is not white.
    const QString f = fill.trimmed().toLower();
    return f == QLatin1String("#ffffff") || f == QLatin1String("#fff") || f == QLatin1String("white")
           || f == QLatin1String("rgb(255,255,255)");
}

// Reads an SVG path's d attribute. A bad number or unknown command ends the reading, and what was
// built up to there is returned. c is the current point, s the subpath's start, and the last
// control points serve the smooth commands S and T.
QPainterPath svgPathFromData(const QString &d)
{
    QPainterPath path;
    const qsizetype n = d.size();
    qsizetype p = 0;
    QChar cmd;
    bool haveCommand = false;
    QChar previous;
    QPointF c;
    QPointF s;
    QPointF lastCubic;
    QPointF lastQuad;

    auto skip = [&] {
        while (p < n && isSvgSeparator(d[p]))
            ++p;
    };
    // Moves p just on success. Numbers need no separator where the grammar makes the break clear:
    // "10-5" reads as 10 and -5, and "1.5.5" as 1.5 and .5.
    auto readNumber = [&](double *out) -> bool {
        skip();
        qsizetype q = p;
        QString text;
        if (q < n && (d[q] == QLatin1Char('+') || d[q] == QLatin1Char('-')))
            text += d[q++];
        int digits = 0;
        while (q < n && d[q].isDigit()) {
            // isDigit also accepts digits of other scripts; digitValue turns them into ASCII so
            // that number() can parse them.
            text += QChar(u'0' + d[q++].digitValue());
            ++digits;
        }
        if (q < n && d[q] == QLatin1Char('.')) {
            QString fraction(QLatin1Char('.'));
            qsizetype r = q + 1;
            int fd = 0;
            while (r < n && d[r].isDigit()) {
                fraction += QChar(u'0' + d[r++].digitValue());
                ++fd;
            }
            if (fd > 0 || digits > 0) {
                text += fraction;
                q = r;
                digits += fd;
            }
        }
        if (digits == 0)
            return false;
        // No path command is named "e", so the letter can be taken as an exponent without looking
        // ahead.
        if (q < n && (d[q] == QLatin1Char('e') || d[q] == QLatin1Char('E'))) {
            text += QLatin1Char('e');
            ++q;
            if (q < n && (d[q] == QLatin1Char('+') || d[q] == QLatin1Char('-')))
                text += d[q++];
            while (q < n && d[q].isDigit())
                text += QChar(u'0' + d[q++].digitValue());
        }
        p = q;
        *out = number(text);
        return true;
    };
    auto readPoint = [&](bool relative, QPointF *out) -> bool {
        double x = 0;
        double y = 0;
        if (!readNumber(&x) || !readNumber(&y))
            return false;
        *out = relative ? c + QPointF(x, y) : QPointF(x, y);
        return true;
    };

    while (true) {
        skip();
        if (p >= n)
            break;
        bool fresh = false;
        // A letter sets a new command; otherwise the last one repeats with the next numbers, so "L
        // 1 1 2 2" draws two lines. Data that starts with a number ends the loop at once.
        if (d[p].isLetter()) {
            cmd = d[p++];
            haveCommand = true;
            fresh = true;
        } else if (!haveCommand) {
            break;
        }
        // Letters beyond ASCII would be cut down by the char conversion below and could pass for a
        // valid command.
        if (cmd.unicode() > 127)
            break;
        const bool rel = cmd.isLower();
        const char kind = char(cmd.toUpper().unicode());
        QPointF a;
        QPointF b;
        QPointF e;
        switch (kind) {
        case 'M':
            if (!readPoint(rel, &e))
                return path;
            path.moveTo(e);
            c = s = lastCubic = lastQuad = e;
            // Further pairs after a move are lines, relative or absolute like the move itself, so
            // the command to repeat is changed here.
            cmd = rel ? QLatin1Char('l') : QLatin1Char('L');
            previous = QLatin1Char('M');
            continue;
        case 'L':
            if (!readPoint(rel, &e))
                return path;
            path.lineTo(e);
            break;
        case 'H': {
            double x = 0;
            if (!readNumber(&x))
                return path;
            e = QPointF(rel ? c.x() + x : x, c.y());
            path.lineTo(e);
            break;
        }
        case 'V': {
            double y = 0;
            if (!readNumber(&y))
                return path;
            e = QPointF(c.x(), rel ? c.y() + y : y);
            path.lineTo(e);
            break;
        }
        case 'C':
            if (!readPoint(rel, &a) || !readPoint(rel, &b) || !readPoint(rel, &e))
                return path;
            path.cubicTo(a, b, e);
            lastCubic = b;
            break;
        case 'S':
            // The first control point mirrors the previous curve's second one about the current
            // point: with c = (10, 0) and lastCubic = (8, 4) it is (12, -4). After any command
            // other than C or S it is the current point itself.
            a = (previous == QLatin1Char('C') || previous == QLatin1Char('S')) ? 2 * c - lastCubic : c;
            if (!readPoint(rel, &b) || !readPoint(rel, &e))
                return path;
            path.cubicTo(a, b, e);
            lastCubic = b;
            break;
        case 'Q':
            if (!readPoint(rel, &a) || !readPoint(rel, &e))
                return path;
            path.quadTo(a, e);
            lastQuad = a;
            break;
        case 'T':
            a = (previous == QLatin1Char('Q') || previous == QLatin1Char('T')) ? 2 * c - lastQuad : c;
            if (!readPoint(rel, &e))
                return path;
            path.quadTo(a, e);
            // The mirrored point is stored too, so a chain of T commands mirrors the control point
            // just used.
            lastQuad = a;
            break;
        case 'A': {
            double ignored = 0;
            // The radii, rotation and flags are read just to step past them; the arc is drawn as a
            // straight line to its end point.
            for (int i = 0; i < 5; ++i) {
                if (!readNumber(&ignored))
                    return path;
            }
            if (!readPoint(rel, &e))
                return path;
            path.lineTo(e);
            break;
        }
        case 'Z':
            // Z takes no numbers, so repeating it would not move p and the loop would not end.
            // Stray numbers after it stop the reading instead.
            if (!fresh)
                return path;
            path.closeSubpath();
            // Later relative commands start from the subpath's beginning, and continue skips the
            // shared update below, where e holds no end point.
            c = s;
            previous = QLatin1Char('Z');
            continue;
        default:
            return path;
        }
        c = e;
        previous = QLatin1Char(kind);
    }
    return path;
}

// Walks the XML once and adds the basic shapes as one path in root coordinates. A file that cannot
// be opened gives an empty path; broken XML ends the loop, and the shapes read before it are kept.
QPainterPath readSvgShapes(const QString &path)
{
    QPainterPath outline;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return outline;
    QXmlStreamReader xml(&file);
    // One combined transform per open g or svg element, above an identity base. Just these two
    // elements push and pop, so the last entry belongs to the innermost open group.
    QList<QTransform> stack{QTransform()};
    auto add = [&](const QPainterPath &shape, const QTransform &t) {
        if (!tooLarge(outline))
            outline.addPath(t.map(shape));
    };
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            const QString name = xml.name().toString().toLower();
            // The size check keeps the base entry, which stack.last() below relies on.
            if ((name == QLatin1String("g") || name == QLatin1String("svg")) && stack.size() > 1)
                stack.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString().toLower();
        const QXmlStreamAttributes attrs = xml.attributes();
        auto num = [&](const char *key) { return number(attrs.value(QLatin1String(key)).toString()); };
        // The element's own transform stands on the left and so acts before those of its parents.
        const QTransform t = svgTransformList(attrs.value(QLatin1String("transform")).toString()) * stack.last();
        if (name == QLatin1String("g") || name == QLatin1String("svg")) {
            stack.append(t);
        } else if (name == QLatin1String("defs") || name == QLatin1String("style") || name == QLatin1String("metadata")
                   || name == QLatin1String("title") || name == QLatin1String("desc")
                   || name == QLatin1String("clippath")) {
            // Takes the element up to its end tag, so definitions, clip shapes and text inside are
            // not drawn. Names were put in lower case, hence "clippath".
            xml.skipCurrentElement();
        } else if (name == QLatin1String("rect")) {
            const double w = num("width");
            const double h = num("height");
            // number() turns a missing or percentage value such as "100%" into 0, so such
            // rectangles are left out here.
            if (w > 0 && h > 0 && !isWhiteFill(attrs.value(QLatin1String("fill")).toString())) {
                QPainterPath shape;
                shape.addRect(num("x"), num("y"), w, h);
                add(shape, t);
            }
        } else if (name == QLatin1String("polygon") || name == QLatin1String("polyline")) {
            static const QRegularExpression pair(QStringLiteral(
                "(-?\\d+(?:\\.\\d+)?(?:[eE][-+]?\\d+)?)[\\s,]+(-?\\d+(?:\\.\\d+)?(?:[eE][-+]?\\d+)?)"));
            QPolygonF poly;
            const QString points = attrs.value(QLatin1String("points")).toString();
            // Takes the numbers two by two; a single one left at the end forms no point.
            for (auto it = pair.globalMatch(points); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                poly.append(QPointF(number(m.captured(1)), number(m.captured(2))));
            }
            if (poly.size() >= 2) {
                QPainterPath shape;
                shape.addPolygon(poly);
                // addPolygon leaves the shape open, so a polygon needs its last side added; a
                // polyline stays open.
                if (name == QLatin1String("polygon"))
                    shape.closeSubpath();
                add(shape, t);
            }
        } else if (name == QLatin1String("line")) {
            QPainterPath shape;
            shape.moveTo(num("x1"), num("y1"));
            shape.lineTo(num("x2"), num("y2"));
            add(shape, t);
        } else if (name == QLatin1String("circle")) {
            const double r = num("r");
            if (r > 0) {
                QPainterPath shape;
                shape.addEllipse(QRectF(num("cx") - r, num("cy") - r, 2 * r, 2 * r));
                add(shape, t);
            }
        } else if (name == QLatin1String("ellipse")) {
            const double rx = num("rx");
            const double ry = num("ry");
            if (rx > 0 && ry > 0) {
                QPainterPath shape;
                shape.addEllipse(QPointF(num("cx"), num("cy")), rx, ry);
                add(shape, t);
            }
        } else if (name == QLatin1String("path")) {
            const QString d = attrs.value(QLatin1String("d")).toString();
            if (!d.isEmpty()) {
                const QPainterPath shape = svgPathFromData(d);
                if (!shape.isEmpty())
                    add(shape, t);
            }
        }
    }
    return outline;
}

// ---- DXF ------------------------------------------------------------------------------------------

void bulgeArcTo(QPainterPath &path, const QPointF &p0, const QPointF &p1, double bulge)
{
    if (std::abs(bulge) < 1e-12) {
        path.lineTo(p1);
        return;
    }
    const double theta = 4.0 * std::atan(bulge);
    const QPointF v = p1 - p0;
    const double d = std::hypot(v.x(), v.y());
    // Equal end points give no direction, and the division by d below would fail.
    if (d < 1e-12) {
        path.lineTo(p1);
        return;
    }
    const double s = std::sin(-theta / 2);
    const double t = std::tan(-theta / 2);
    // Close to a zero or full turn the radius or centre offset would be divided by almost nothing,
    // so a straight line is used.
    if (std::abs(s) < 1e-9 || std::abs(t) < 1e-9) {
        path.lineTo(p1);
        return;
    }
    const double r = d / (2 * std::abs(s));
    const double h = d / (2 * t);
    // The centre lies on the perpendicular through the chord's middle; h is signed and picks the
    // side. For (0, 0) to (2, 0) with a bulge of about 0.414, h is -1 and the centre is (1, -1).
    const QPointF centre = (p0 + p1) / 2 + h * QPointF(-v.y(), v.x()) / d;
    const double a0 = std::atan2(p0.y() - centre.y(), p0.x() - centre.x());
    // About 16 lines per radian: a half circle gets 50, small arcs at least 6, and near-full turns
    // at most 96. The last step lands on p1.
    const int steps = std::clamp(int(16 * std::abs(theta)), 6, 96);
    for (int k = 1; k <= steps; ++k) {
        const double a = a0 - theta * k / steps;
        path.lineTo(centre + r * QPointF(std::cos(a), std::sin(a)));
    }
}

QPainterPath readDxfOutline(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return readDxfOutlineText(file.readAll());
}

// Reads DXF as pairs of lines, a group code and its value. Code 0 starts an entity; the codes
// after it fill the variables below, and flush draws them when the next entity begins. Curves
// other than circles and arcs become straight pieces.
QPainterPath readDxfOutlineText(const QByteArray &text)
{
    struct Vertex {
        QPointF p;
        double bulge = 0;
    };
    QPainterPath outline;
    QList<QByteArray> lines = text.split('\n');
    // Group codes are often padded with blanks, and lines may still end in CR.
    for (QByteArray &l : lines)
        l = l.trimmed();

    QString type;
    QPointF lineStart;
    QPointF lineEnd;
    QPointF centre;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;
    QList<Vertex> lw;
    bool lwClosed = false;
    // Unlike the other collections, these outlive a change of type, because an old-style polyline
    // is spread over a POLYLINE, its VERTEX entities and a SEQEND.
    QList<Vertex> poly;
    bool polyClosed = false;
    QList<QPointF> control;
    QList<QPointF> fit;
    double pendingVertexX = 0;
    double pendingControlX = 0;
    double pendingFitX = 0;
    // The entity is drawn by no import: paper space (group 67 = 1) or a mesh.
    bool skip = false;

    // A vertex's bulge belongs to the segment that starts there, so the closing segment uses the
    // last vertex's bulge. Fewer than two vertices draw nothing.
    auto polyline = [&](const QList<Vertex> &vs, bool closed) {
        if (vs.size() < 2)
            return;
        QPainterPath p;
        p.moveTo(vs.front().p);
        for (qsizetype i = 0; i + 1 < vs.size(); ++i)
            bulgeArcTo(p, vs.at(i).p, vs.at(i + 1).p, vs.at(i).bulge);
        if (closed) {
            bulgeArcTo(p, vs.back().p, vs.front().p, vs.back().bulge);
            p.closeSubpath();
        }
        outline.addPath(p);
    };
    // Draws the collected entity, then resets the shared variables. Without the reset, an entity
    // lacking a code would take over its predecessor's value.
    auto flush = [&] {
        if (tooLarge(outline) || skip)
            type.clear();
        skip = false;
        if (type == QLatin1String("LINE")) {
            QPainterPath p;
            p.moveTo(lineStart);
            p.lineTo(lineEnd);
            outline.addPath(p);
        } else if (type == QLatin1String("CIRCLE")) {
            outline.addEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
        } else if (type == QLatin1String("ARC")) {
            // The angles need no change of sign: DXF counts them counterclockwise with y up, and
            // Qt counts them counterclockwise as seen on screen. Negating the centre's y is
            // enough.
            const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
            double sweep = endAngle - startAngle;
            // An arc may cross the zero angle: from 350 to 10 the difference is -340, and adding
            // 360 gives the 20 degrees meant.
            if (endAngle < startAngle)
                sweep += 360.0;
            QPainterPath p;
            p.arcMoveTo(box, startAngle);
            p.arcTo(box, startAngle, sweep);
            outline.addPath(p);
        } else if (type == QLatin1String("LWPOLYLINE")) {
            polyline(lw, lwClosed);
        } else if (type == QLatin1String("SPLINE")) {
            // Fit points lie on the curve and are preferred; the control points stand in when
            // fewer than two are given. Either list is joined by straight lines.
            const QList<QPointF> &pts = fit.size() >= 2 ? fit : control;
            if (pts.size() >= 2)
                outline.addPolygon(QPolygonF(pts));
        } else if (type == QLatin1String("POLYLINE")) {
            polyline(poly, polyClosed);
            poly.clear();
            polyClosed = false;
        }
        lineStart = lineEnd = centre = QPointF();
        radius = startAngle = endAngle = 0;
        lw.clear();
        lwClosed = false;
        control.clear();
        fit.clear();
        pendingControlX = pendingFitX = 0;
    };

    // Steps by whole pairs even when a code is unreadable, so codes and values do not change
    // places. An odd last line is ignored.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        bool ok = false;
        const int code = lines.at(i).toInt(&ok);
        if (!ok)
            continue;
        const QByteArray &value = lines.at(i + 1);
        if (code == 0) {
            const QString entity = QString::fromLatin1(value).toUpper();
            // No flush here: the polyline is still being collected, and its closed and skip flags
            // must last until SEQEND.
            if (entity == QLatin1String("VERTEX")) {
                type = entity;
            } else if (entity == QLatin1String("SEQEND")) {
                // The type reads VERTEX by now, so it is set back for flush to draw the polyline.
                // Clearing it afterwards keeps the pairs that follow from being taken for polyline
                // data.
                type = QStringLiteral("POLYLINE");
                flush();
                type.clear();
            } else {
                // Must run before type changes, since flush draws by the old type.
                flush();
                type = entity;
                if (type == QLatin1String("POLYLINE")) {
                    poly.clear();
                    polyClosed = false;
                } else if (type == QLatin1String("LWPOLYLINE")) {
                    lwClosed = false;
                }
            }
            continue;
        }
        bool numeric = false;
        // Values that are text, such as layer names, become 0 here; the branches below read
        // numeric codes.
        double v = value.toDouble(&numeric);
        if (!numeric || !std::isfinite(v))
            v = 0;
        if (code == 67 && v == 1 && type != QLatin1String("VERTEX"))
            skip = true;
        // Turns y downward once for the entity types below, before the value is stored.
        const bool isY = code == 20 || code == 21;
        if (isY)
            v = -v;
        if (type == QLatin1String("LINE")) {
            if (code == 10)
                lineStart.setX(v);
            else if (code == 20)
                lineStart.setY(v);
            else if (code == 11)
                lineEnd.setX(v);
            else if (code == 21)
                lineEnd.setY(v);
        } else if (type == QLatin1String("CIRCLE") || type == QLatin1String("ARC")) {
            if (code == 10)
                centre.setX(v);
            else if (code == 20)
                centre.setY(v);
            else if (code == 40)
                radius = v;
            else if (code == 50)
                startAngle = v;
            else if (code == 51)
                endAngle = v;
        } else if (type == QLatin1String("LWPOLYLINE")) {
            // Code 10 opens a vertex, and the y and bulge after it go to the last one. Values that
            // come before the first vertex are dropped.
            if (code == 10)
                lw.append({QPointF(v, 0), 0});
            else if (code == 20 && !lw.isEmpty())
                lw.last().p.setY(v);
            else if (code == 42 && !lw.isEmpty())
                lw.last().bulge = v;
            else if (code == 70)
                lwClosed = (int(v) & 1) != 0;
        } else if (type == QLatin1String("SPLINE")) {
            // x waits in a pending variable until its y arrives and completes the point.
            if (code == 10)
                pendingControlX = v;
            else if (code == 20)
                control.append(QPointF(pendingControlX, v));
            else if (code == 11)
                pendingFitX = v;
            else if (code == 21)
                fit.append(QPointF(pendingFitX, v));
        } else if (type == QLatin1String("POLYLINE")) {
            if (code == 70) {
                polyClosed = (int(v) & 1) != 0;
                // Bits 16 and 64 mark polygon and polyface meshes. The flag stays set through the
                // vertices and makes the flush at SEQEND draw nothing.
                skip = skip || (int(v) & (16 | 64)) != 0;
            }
        } else if (type == QLatin1String("VERTEX")) {
            if (code == 10)
                pendingVertexX = v;
            else if (code == 20)
                poly.append({QPointF(pendingVertexX, v), 0});
            else if (code == 42 && !poly.isEmpty())
                poly.last().bulge = v;
        }
    }
    // No further code 0 need follow the last entity, so it is drawn here.
    flush();
    return outline;
}

// ---- G-code ---------------------------------------------------------------------------------------

QImage renderGCodeThumb(const QString &path, const QSize &size)
{
    bool opened = false;
    const QList<QPointF> points = GCodeReader::readFile(path, &opened);
    if (!opened || points.size() < 2)
        return {};
    QPainterPath p;
    p.moveTo(points.front());
    for (qsizetype i = 1; i < points.size(); ++i)
        p.lineTo(points.at(i));
    const QRectF b = p.boundingRect();
    if (!(b.width() > 0) || !(b.height() > 0))
        return {};
    QImage image = transparentImage(size);
    const double k = std::min((size.width() - 2.0 * kMargin) / b.width(), (size.height() - 2.0 * kMargin) / b.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Margin and offset are joined in one move, made in pixels before the scale. With b.x() = 10
    // and k = 2 the shift is 4 - 20 = -16, so x = 10 lands on 20 - 16 = 4, the margin.
    painter.translate(kMargin - k * b.x(), kMargin - k * b.y());
    painter.scale(k, k);
    // Divided by the scale so that the line is one pixel wide in the thumbnail.
    QPen pen(kOutlineBlue, 1.0 / k, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(p);
    return image;
}

// ---- Illustrator --------------------------------------------------------------------------------

QByteArray inflateBounded(const QByteArray &data, qint64 limit)
{
    QByteArray out;
    if (data.isEmpty() || limit <= 0)
        return out;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return out;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    // zlib counts input in a uInt, so larger data is clamped instead of wrapping to a small
    // number.
    zs.avail_in = uInt(std::min<qsizetype>(data.size(), std::numeric_limits<uInt>::max()));
    constexpr qsizetype kChunk = 64 * 1024;
    while (out.size() < limit) {
        // The last piece shrinks to what is left: a limit of 100000 gives 65536 bytes and then
        // 34464.
        const qsizetype room = std::min<qint64>(kChunk, limit - out.size());
        const qsizetype before = out.size();
        out.resize(before + room);
        zs.next_out = reinterpret_cast<Bytef *>(out.data() + before);
        zs.avail_out = uInt(room);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        // Cuts off the part of the piece that inflate did not fill; out.size() must be exact for
        // the loop's limit and for the caller.
        out.resize(before + room - zs.avail_out);
        if (rc == Z_STREAM_END || rc != Z_OK)
            break;
        if (zs.avail_out != 0 && zs.avail_in == 0)
            break; // input ran out before the stream's end
    }
    // Frees zlib's state. The loop leaves by break instead of return so that this is reached.
    inflateEnd(&zs);
    return out;
}

QPainterPath readAiOutline(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) {
        qDebug() << "TopCommonWindows.cpp/LibraryThumbnails.cpp readAiOutline AI path elementCount:" << 0
                 << "bounding:" << QRectF();
        return {};
    }
    return readAiOutlineBytes(file.readAll());
}

// An Illustrator file holds PostScript or PDF, and the mark that comes first decides which reader
// runs. PostScript is read from the last layer mark on, or as a whole when there is none. With
// neither mark the outline stays empty.
QPainterPath readAiOutlineBytes(const QByteArray &bytes)
{
    QPainterPath outline;
    const qsizetype pdf = bytes.indexOf("%PDF");
    const qsizetype ps = bytes.indexOf("%!PS");
    if (ps >= 0 && (pdf < 0 || ps < pdf)) {
        const qsizetype layer = bytes.lastIndexOf("%AI5_BeginLayer");
        readPsOutline(layer >= 0 ? bytes.mid(layer) : bytes, outline);
    } else if (pdf >= 0) {
        // Shared by the compressed streams of one file. Each may use the smaller of its own limit
        // and what is left; once it is spent, compressed streams are passed over while plain ones
        // are still read.
        qint64 budget = kMaxInflatedPerFile;
        for (const auto &[dict, data] : collectStreams(bytes)) {
            if (tooLarge(outline))
                break;
            QByteArray content;
            if (dict.contains("/FlateDecode")) {
                if (budget <= 0)
                    continue;
                content = inflateBounded(data, std::min(kMaxStreamBytes, budget));
                budget -= content.size();
            } else {
                content = data;
            }
            // Metadata and font streams hold no drawing, and their bytes could be mistaken for
            // path operators.
            if (content.isEmpty() || content.startsWith("<?xml") || content.contains("FontFile"))
                continue;
            readPdfContent(content, outline);
        }
    }
    qDebug() << "TopCommonWindows.cpp/LibraryThumbnails.cpp readAiOutline AI path elementCount:"
             << outline.elementCount() << "bounding:" << outline.boundingRect();
    return outline;
}

// Runs the path operators of one content stream. Numbers collect on a stack, an operator takes the
// last ones it needs, and the stack is then cleared. The matrix starts as the identity in each
// call. Operators with too few operands are ignored.
void readPdfContent(const QByteArray &b, QPainterPath &outline)
{
    QList<double> stack;
    QTransform ctm;
    QList<QTransform> saved;
    PathBuilder builder;
    const qsizetype n = b.size();
    // y is negated after the matrix, since the matrix itself works in PDF's y-up coordinates.
    auto map = [&](double x, double y) {
        const QPointF p = ctm.map(QPointF(x, y));
        return QPointF(p.x(), -p.y());
    };
    // Gives operand k of the last count ones, so extra numbers in front do no harm: with 9 1 2 on
    // the stack, arg(0, 2) is 1. The caller must have checked that count operands exist.
    auto arg = [&](int k, int count) { return stack.at(stack.size() - count + k); };
    qsizetype i = 0;
    while (i < n) {
        const char c = b[i];
        if (isPsSpace(c)) {
            ++i;
        } else if (c == '%') {
            i = skipComment(b, i);
        } else if (c == '(') {
            // Text inside a string could look like operators, so it is stepped over whole.
            i = skipString(b, i);
        } else if (c == '/') {
            ++i;
            while (i < n && !isPsSpace(b[i]) && !isDelimiter(b[i]))
                ++i;
        } else if (c == '<' && i + 1 < n && b[i + 1] == '<') {
            int depth = 0;
            while (i < n) {
                if (i + 1 < n && b[i] == '<' && b[i + 1] == '<') {
                    ++depth;
                    i += 2;
                } else if (i + 1 < n && b[i] == '>' && b[i + 1] == '>') {
                    i += 2;
                    if (--depth == 0)
                        break;
                } else {
                    ++i;
                }
            }
        } else if (c == '<') {
            const qsizetype close = b.indexOf('>', i);
            i = close < 0 ? n : close + 1;
        } else if (c == '[' || c == ']') {
            // Numbers inside brackets, such as a dash pattern, are not operands of a path operator
            // and are dropped.
            stack.clear();
            ++i;
        } else if (isDelimiter(c)) {
            // A stray closing delimiter is passed by one byte; otherwise the loop would stand
            // still.
            ++i;
        } else {
            double v = 0;
            qsizetype after = i;
            if (readNumberToken(b, i, n, &after, &v)) {
                stack.append(v);
                i = after;
                continue;
            }
            qsizetype e = i;
            while (e < n && !isPsSpace(b[e]) && !isDelimiter(b[e]))
                ++e;
            const QByteArray op = b.mid(i, e - i);
            i = e;
            const int have = int(stack.size());
            if (op == "cm" && have >= 6) {
                const QTransform m(arg(0, 6), arg(1, 6), arg(2, 6), arg(3, 6), arg(4, 6), arg(5, 6));
                // The new matrix acts before the old ones. After a shift by 10 and then a scale by
                // 2, x = 3 becomes 6 and then 16.
                ctm = m * ctm;
            } else if (op == "q") {
                saved.append(ctm);
            } else if (op == "Q") {
                // A Q without a matching q is ignored and keeps the matrix.
                if (!saved.isEmpty())
                    ctm = saved.takeLast();
            } else if (op == "m" && have >= 2) {
                builder.moveTo(map(arg(0, 2), arg(1, 2)));
            } else if (op == "l" && have >= 2) {
                builder.lineTo(map(arg(0, 2), arg(1, 2)));
            } else if (op == "c" && have >= 6) {
                builder.cubicTo(map(arg(0, 6), arg(1, 6)), map(arg(2, 6), arg(3, 6)), map(arg(4, 6), arg(5, 6)));
            } else if (op == "v" && have >= 4) {
                // The first control point is the current point, which the builder holds already
                // mapped; mapping it again would misplace it.
                const QPointF current = builder.path.currentPosition();
                builder.cubicTo(current, map(arg(0, 4), arg(1, 4)), map(arg(2, 4), arg(3, 4)));
            } else if (op == "y" && have >= 4) {
                const QPointF end = map(arg(2, 4), arg(3, 4));
                builder.cubicTo(map(arg(0, 4), arg(1, 4)), end, end);
            } else if (op == "re" && have >= 4) {
                const double x = arg(0, 4), y = arg(1, 4), w = arg(2, 4), h = arg(3, 4);
                // The corners are mapped one by one, because the matrix may turn or skew the
                // rectangle.
                QPolygonF r{map(x, y), map(x + w, y), map(x + w, y + h), map(x, y + h)};
                r.append(r.front());
                builder.path.addPolygon(r);
                builder.path.closeSubpath();
                // The rectangle went in without moveTo, and flush would drop it if this stayed
                // false.
                builder.current = true;
            } else if (op == "h") {
                builder.close();
            } else if (op == "S" || op == "s" || op == "f" || op == "F" || op == "f*" || op == "B" || op == "B*"
                       || op == "b" || op == "b*" || op == "n") {
                // "n" ends a path without painting it in PDF, yet it is added to the outline here
                // like the painted ones.
                builder.flush(outline);
            }
            // Done after unknown operators too, so their operands do not reach the next one.
            stack.clear();
            if (tooLarge(outline))
                return;
        }
    }
    // A path still open at the end of the data is added as well.
    builder.flush(outline);
}

// Works like readPdfContent on the PostScript operators and Illustrator's one-letter forms, but
// keeps no matrix: coordinates are taken as written, with y negated.
void readPsOutline(const QByteArray &b, QPainterPath &outline)
{
    QList<double> stack;
    PathBuilder builder;
    const qsizetype n = b.size();
    auto pt = [](double x, double y) { return QPointF(x, -y); };
    auto arg = [&](int k, int count) { return stack.at(stack.size() - count + k); };
    qsizetype i = 0;
    while (i < n) {
        const char c = b[i];
        if (isPsSpace(c)) {
            ++i;
        } else if (c == '%') {
            i = skipComment(b, i);
        } else if (c == '(') {
            i = skipString(b, i);
        } else if (c == '/') {
            ++i;
            while (i < n && !isPsSpace(b[i]) && b[i] != '(' && b[i] != ')')
                ++i;
        } else if (c == '<') {
            const qsizetype close = b.indexOf('>', i);
            i = close < 0 ? n : close + 1;
        } else if (c == '[' || c == ']' || c == '{' || c == '}') {
            // Braces drop the operands and nothing more; the body of a procedure is read like the
            // text around it.
            stack.clear();
            ++i;
        } else if (c == ')' || c == '>') {
            ++i;
        } else {
            double v = 0;
            qsizetype after = i;
            if (readNumberToken(b, i, n, &after, &v)) {
                stack.append(v);
                i = after;
                continue;
            }
            qsizetype e = i;
            while (e < n && !isPsSpace(b[e]) && !isDelimiter(b[e]))
                ++e;
            if (e == i)
                e = i + 1; // a lone "%" cannot reach here; guard the walk anyway
            const QByteArray op = b.mid(i, e - i);
            i = e;
            const int have = int(stack.size());
            if ((op == "m" || op == "moveto") && have >= 2) {
                builder.moveTo(pt(arg(0, 2), arg(1, 2)));
            } else if ((op == "l" || op == "L" || op == "lineto") && have >= 2) {
                builder.lineTo(pt(arg(0, 2), arg(1, 2)));
            } else if ((op == "c" || op == "C" || op == "curveto") && have >= 6) {
                builder.cubicTo(pt(arg(0, 6), arg(1, 6)), pt(arg(2, 6), arg(3, 6)), pt(arg(4, 6), arg(5, 6)));
            } else if ((op == "v" || op == "V") && have >= 4) {
                const QPointF current = builder.path.currentPosition();
                builder.cubicTo(current, pt(arg(0, 4), arg(1, 4)), pt(arg(2, 4), arg(3, 4)));
            } else if ((op == "y" || op == "Y") && have >= 4) {
                const QPointF end = pt(arg(2, 4), arg(3, 4));
                builder.cubicTo(pt(arg(0, 4), arg(1, 4)), end, end);
            } else if (op == "closepath" || op == "h") {
                builder.close();
            } else if (op == "newpath" || op == "n" || op == "N") {
                // Unlike the PDF reader, this drops the path gathered so far, so paths that were
                // not painted leave no trace.
                builder.path = QPainterPath();
                builder.current = false;
            } else if (op == "stroke" || op == "S" || op == "s" || op == "fill" || op == "f" || op == "F"
                       || op == "eofill" || op == "strokepath" || op == "fillpath" || op == "B" || op == "b") {
                // These lower-case forms close the path before painting; the other operators in
                // this branch leave it open.
                if (op == "s" || op == "f" || op == "b")
                    builder.close();
                builder.flush(outline);
            }
            stack.clear();
            if (tooLarge(outline))
                return;
        }
    }
    builder.flush(outline);
}

} // namespace LibraryThumbnails
