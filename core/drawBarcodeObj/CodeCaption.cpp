/*
 * Turns caption text into outlines and places them centred under a code's box. The record's type
 * and the kind of code select one of three layouts: TrueType, SHX strokes or dot matrix;
 * ready-made EAN digits bypass them for barcodes. The layouts work in their own units and
 * orientation, so build scales or flips their result where needed, moves it into place, flattens
 * it to polygons and writes the measured size back into the record. An empty path means that there
 * is no caption to draw.
 */
#include "drawBarcodeObj/CodeCaption.h"

#include "drawTextObj/Char2Mat.h"
#include "drawTextObj/GraphicsTextItem.h"
#include "services/CommonApi.h"
#include "shxcode/CRegBigFontShxParser.h"
#include "shxcode/WidthGlyphCallback.h"
#include "shxcode/vietnamShxMapTab.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QTextCodec>

#include <cmath>

namespace CodeCaption {
namespace {

// Scene units per module for the ready-made EAN digits: at a width ratio of 1, a digit 5 modules
// wide becomes 80 units wide.
constexpr double kBarcodeScale = 16;
// Gap between a 2-D code and its caption, scene units.
constexpr double kTwoDGap = 10;

// Scales about the origin, so positions change along with sizes, and a negative factor mirrors:
// with factors 2 and -1, the point (3, 4) becomes (6, -4). Callers therefore position the path
// after scaling it.
QPainterPath scaled(const QPainterPath &path, double sx, double sy)
{
    return QTransform::fromScale(sx, sy).map(path);
}

// Puts the middle of the bounding box on the origin, so that a following translation names the
// caption's centre directly.
QPainterPath centred(const QPainterPath &path)
{
    const QPointF c = path.boundingRect().center();
    return path.translated(-c);
}

// A missing or unloadable font does not stop this layout. It falls back to DejaVu Sans and still
// returns the text, so a filled why does not by itself mean that the caption is absent.
QPainterPath trueType(const s_textAdditional &p, const QString &text, QString *why)
{
    QFont font;
    // QFont accepts only point sizes above zero, hence the lower bound of 1.
    font.setPointSize(qMax(1, p.size));
    font.setLetterSpacing(QFont::AbsoluteSpacing, p.col_margin);
    const QString family = p.fontpath.isEmpty() || !QFileInfo::exists(p.fontpath)
                               ? QString() : CommonApi::loadFontFamilyFromFiles(p.fontpath);
    if (family.isEmpty()) {
        font.setFamily(QStringLiteral("DejaVu Sans"));
        if (why)
            *why = QCoreApplication::translate("CodeCaption", "The caption font %1 cannot be loaded: DejaVu Sans is used").arg(p.fontpath);
    } else {
        font.setFamily(family);
    }
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

QPainterPath shx(const s_textAdditional &p, const QString &text, const QString &bigFont, QString *why)
{
    // A path without a file name, such as one ending in a slash, is passed on as empty text, so
    // that a folder is never handed over as a font.
    const auto fontFile = [](const QString &path) {
        return QFileInfo(path).fileName().isEmpty() ? QByteArray() : path.toUtf8();
    };
    QTextCodec *codec = nullptr;
    const int language = CommonApi::ParseLanguage(text, &codec, p.fontpath, bigFont);
    CRegBigFontShxParser parser;
    // The byte arrays behind these pointers live only until the end of this statement.
    parser.Init(fontFile(p.fontpath).constData(), fontFile(bigFont).constData());
    // One readable font is enough; the layout gives up only when both are unknown.
    if (parser.m_RegFontShx.m_Type == UNKNOWN && parser.m_BigFontShx.m_Type == UNKNOWN) {
        if (why)
            *why = QCoreApplication::translate("CodeCaption", "The caption SHX font %1 cannot be read: no caption").arg(p.fontpath.isEmpty() ? QCoreApplication::translate("CodeCaption", "(none)") : p.fontpath);
        return QPainterPath();
    }
    const double height = std::abs(double(p.size));
    // Both fonts get the same height, so that glyphs taken from either match within a line.
    parser.m_RegFontShx.m_TextHeight = height;
    parser.m_BigFontShx.m_TextHeight = height;
    parser.setLayout(HORIZONTAL);
    parser.setHKerning(p.col_margin);
    WidthGlyphCallback cb;
    if (language == 6) {
        // The Vietnamese font keeps its letters at its own codes, as the text shape draws them.
        parser.DrawText(&cb, vietnamShxMapTab::mapTable(text).toLatin1().constData(), 30, 30, 6);
    } else if (language == 7) {
        parser.DrawText(&cb, text, 30, 30);
    } else {
        // The local 8-bit encoding stands in when no codec was chosen. The bytes are kept in a
        // named variable because DrawText reads them through a bare pointer.
        const QByteArray bytes = codec ? codec->fromUnicode(text) : text.toLocal8Bit();
        parser.DrawText(&cb, bytes.constData(), 30, 30, language);
    }
    return cb.getPath();
}

// Draws each character as its own glyph from one shared open file. The pen moves right within a
// line and lineY moves down between lines; the result is unscaled, and build brings it to the
// caption's size.
QPainterPath dotMatrix(const s_textAdditional &p, const QString &text, QString *why)
{
    // The kind is read from the file name, as the text shape does: a folder named "...32..."
    // must not make a font transposed.
    const QString name = QFileInfo(p.fontpath).fileName();
    int hzk = 0, ascRows = 0, ascCols = 0;
    enum class Kind { Hzk, Asc, Dot57, None } kind = Kind::None;
    if (name.contains(QLatin1String("HZK"))) {
        kind = Kind::Hzk;
        // The two characters after the marker give the cell size: "HZK16" yields 16.
        hzk = name.mid(name.indexOf(QLatin1String("HZK")) + 3, 2).toInt();
    } else if (name.contains(QLatin1String("ASC"))) {
        kind = Kind::Asc;
        // The rest of the name must be two parts joined by one underscore: "ASC16_8" yields 16
        // rows and 8 columns.
        const QStringList parts = name.mid(name.indexOf(QLatin1String("ASC")) + 3).split(QLatin1Char('_'));
        if (parts.size() != 2)
            return QPainterPath();
        ascRows = parts.at(0).toInt();
        ascCols = parts.at(1).toInt();
    } else if (name.contains(QLatin1String("57DOT"))) {
        kind = Kind::Dot57;
    }
    if (kind == Kind::None || !QFileInfo::exists(p.fontpath)) {
        if (why)
            *why = QCoreApplication::translate("CodeCaption", "The caption dot-matrix font %1 cannot be read: no caption").arg(p.fontpath);
        return QPainterPath();
    }
    // A 24-dot font counts as transposed only with one of these four letters after the number,
    // whereas "32" anywhere in the file name is enough.
    const bool transposed = name.contains(QLatin1String("24F")) || name.contains(QLatin1String("24H"))
                            || name.contains(QLatin1String("24K")) || name.contains(QLatin1String("24S"))
                            || name.contains(QLatin1String("32"));
    QFile file(p.fontpath);
    if (!file.open(QIODevice::ReadOnly))
        return QPainterPath();
    QPainterPath out;
    double lineY = 0;
    // Empty lines are passed over before lineY moves, so they take up no height.
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.isEmpty())
            continue;
        double pen = 0;
        double cellHeight = 0;
        for (const QChar c : line) {
            Char2Mat glyph = kind == Kind::Hzk ? Char2Mat(hzk, QString(c))
                             : kind == Kind::Asc ? Char2Mat(ascRows, ascCols, QString(c))
                                                 : Char2Mat(7, 5, QString(c));
            glyph.setFontPath(p.fontpath);
            glyph.setFontDevice(&file);
            glyph.getMat();
            int w = 0, h = 0;
            glyph.getWidthHeight(w, h);
            // Dots stand 20 units apart: a line is its font's rows high (columns when transposed).
            const int rows = kind == Kind::Hzk ? hzk : kind == Kind::Asc ? ascRows : 7;
            // The tallest cell sets the line's step: a 16-row font that is not transposed gives 16
            // * 20 = 320 units.
            cellHeight = qMax(cellHeight, transposed ? double(w) : rows * 20.0);
            QPainterPath g;
            if (transposed) {
                const QPainterPath raw = glyph.getPath(0);
                // The axes are swapped and the new y is shifted up by half the width: with w = 40,
                // the point (30, 50) becomes (50, 10).
                const int half = w / 2;
                for (const QPolygonF &poly : raw.toSubpathPolygons()) {
                    QPolygonF t;
                    for (const QPointF &pt : poly)
                        t << QPointF(pt.y(), pt.x() - half);
                    g.addPolygon(t);
                }
            } else {
                g = kind == Kind::Hzk ? glyph.getPath(0)
                    : kind == Kind::Asc ? glyph.getPathASC(0)
                                        : scaled(glyph.getPath57Dot(0), 1, -1);
                g.translate(-glyph.getCoodMin(), 0);
            }
            out.addPath(g.translated(pen, lineY));
            // The advance follows the drawn outline, not the cell, and is cut to whole units
            // twice: a width of 95.7 with a margin of 2.5 gives 95 + 2.5, then 97. A blank glyph
            // advances by the margin alone.
            pen += std::trunc(std::trunc(g.isEmpty() ? 0.0 : g.boundingRect().width()) + p.col_margin);
        }
        // Each further line steps down by its cell.
        lineY += cellHeight > 0 ? cellHeight : 20;
    }
    return out;
}

} // namespace

// Changes the record in place. build uses the paths as they stand, so stored names have to be
// resolved before it is called.
void resolveFontPaths(s_textAdditional &param)
{
    // An empty name names no font: it stays empty, so that saving gives back what was loaded.
    if (!param.fontpath.isEmpty())
        param.fontpath = GraphicsTextItem::resolvedFontPath(param.fontpath, false);
    if (!param.fontzhpath.isEmpty())
        param.fontzhpath = GraphicsTextItem::resolvedBigFontPath(param.fontzhpath);
}

QPainterPath build(Shape shape, s_textAdditional &p, const QString &text, const QPainterPath &eanDigits,
                   const QRectF &code, QString *why)
{
    QPainterPath c;
    if (shape == Shape::Barcode) {
        if (!eanDigits.isEmpty()) {
            // Types 1 and 2 keep the digits' orientation; any other type turns them over
            // vertically.
            const double s = (p.type == 1 || p.type == 2) ? 1 : -1;
            // The digits are laid out in module units below the bars: keep their place under them.
            c = scaled(eanDigits, kBarcodeScale * p.width_ratio, s * kBarcodeScale);
        } else if (p.type == 1) {
            c = trueType(p, text, why);
            // The outline is stretched to exactly p.size in height, while its width follows
            // width_ratio alone: for size 40 and a measured height of 25, the vertical factor is
            // 1.6. Without height there is nothing to divide by, and the caption is dropped.
            const double h = c.boundingRect().height();
            c = h > 0 ? scaled(c, p.width_ratio, p.size / h) : QPainterPath();
        } else if (p.type == 0) {
            c = shx(p, text, p.fontpath, why);
            const double h = c.boundingRect().height();
            // The negative factor also turns the SHX outline over vertically.
            c = h > 0 ? scaled(c, p.width_ratio, -p.size / h) : QPainterPath();
        } else if (p.type == 2) {
            c = dotMatrix(p, text, why);
            const double h = c.boundingRect().height();
            c = h > 0 ? scaled(c, p.width_ratio, p.size / h) : QPainterPath();
        }
        if (c.isEmpty())
            return QPainterPath();
        const double H = c.boundingRect().height();
        // Adding half the height puts the caption's top edge, not its centre, at the code's
        // bottom: with a bottom of 100, H = 40 and y_offset = 5, the centre lies at 125 and the
        // top at 105.
        c = centred(c).translated(code.center().x() + p.x_offset, code.bottom() + H / 2 + p.y_offset);
    } else {
        if (p.type == 1) {
            c = trueType(p, text, why);
        } else if (p.type == 0 || p.type == 2) {
            c = shx(p, text, p.fontzhpath, why);
            const double h = c.boundingRect().height();
            // Unlike for a barcode, the width is scaled by p.size / h as well, so a width ratio of
            // 1 keeps the glyphs' proportions.
            c = h > 0 ? scaled(c, p.width_ratio * p.size / h, -p.size / h) : QPainterPath();
        }
        if (c.isEmpty()) {
            // The size is cleared so that the record does not keep the measurements of an earlier
            // caption.
            p.width = 0;
            p.height = 0;
            return QPainterPath();
        }
        const double H = c.boundingRect().height();
        c = centred(c).translated(code.center().x() + p.x_offset, code.bottom() + H / 2 + p.y_offset + kTwoDGap);
    }
    // Curves become straight segments here, and the recorded size is measured on this final
    // outline, after all scaling.
    QPainterPath q;
    for (const QPolygonF &poly : c.toSubpathPolygons())
        q.addPolygon(poly);
    p.width = q.boundingRect().width();
    p.height = q.boundingRect().height();
    return q;
}

} // namespace CodeCaption
