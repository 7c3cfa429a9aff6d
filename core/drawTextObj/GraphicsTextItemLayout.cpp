/*
 * Turns text parameters into outlines for marking. genItemByParam empties the earlier results and
 * picks the layout by font type. The SHX and dot-matrix layouts build one path per line, stack the
 * lines with alignLines and hand the polylines to finishPolylines, which centres them on the
 * origin, sets the frame and stores the single copy before any array is made. Both charge the
 * current LoadBudget if there is one; when it runs out the text is kept and the outline is cut or
 * left out.
 */
#include "drawTextObj/GraphicsTextItem.h"

#include "services/LoadBudget.h"

#include "drawTextObj/Char2Mat.h"
#include "services/CommonApi.h"
#include "shxcode/WidthGlyphCallback.h"
#include "shxcode/vietnamShxMapTab.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The tolerance is relative, one part in 10^12 of the smaller value: near 1000 a difference of
// 5e-10 still matches and 2e-9 does not. Beside a zero a relative bound would shrink to nothing,
// so an absolute one is used.
bool sameCoordinate(double a, double b)
{
    if (a == 0 || b == 0)
        return std::abs(a - b) <= 1e-12;
    return std::abs(a - b) * 1e12 <= qMin(std::abs(a), std::abs(b));
}

bool samePoint(const QPointF &a, const QPointF &b)
{
    return sameCoordinate(a.x(), b.x()) && sameCoordinate(a.y(), b.y());
}

// Joins the strokes of one character that meet end to end, so the pen does not lift between them.
// A stroke joined into another is left empty, not removed: removing it would move every stroke of
// the text after it, for each join. The caller drops the empty ones once.
void joinCharacter(QList<QPolygonF> &lines, qsizetype start, int count)
{
    // Each join gives a stroke new ends that may meet one already passed over, so the search
    // starts again from the first pair. It ends because every join empties one stroke.
    bool merged = true;
    while (merged) {
        merged = false;
        for (qsizetype a = start; a < start + count && !merged; ++a) {
            for (qsizetype b = a + 1; b < start + count && !merged; ++b) {
                QPolygonF &A = lines[a];
                const QPolygonF &B = lines[b];
                if (A.isEmpty() || B.isEmpty())
                    continue;
                // Only the first shared point found counts. If it lies inside either stroke the
                // pair is left apart, as at a crossing or a T.
                qsizetype ia = -1, ib = -1;
                for (qsizetype j = 0; j < B.size() && ib < 0; ++j) {
                    for (qsizetype i = 0; i < A.size(); ++i) {
                        if (samePoint(A.at(i), B.at(j))) {
                            ia = i;
                            ib = j;
                            break;
                        }
                    }
                }
                if (ib < 0)
                    continue;
                const bool aFirst = ia == 0;
                const bool aLast = ia == A.size() - 1;
                const bool bFirst = ib == 0;
                const bool bLast = ib == B.size() - 1;
                if ((!aFirst && !aLast) || (!bFirst && !bLast))
                    continue;
                // Built apart because A and B are still being read. The shared point Q is kept
                // once: P-Q with Q-R, or with R-Q read backwards, gives P-Q-R. When A starts at
                // the shared point, B goes in front instead, so Q-P with R-Q gives R-Q-P.
                QPolygonF joined;
                if (aLast && bFirst) {
                    joined = A;
                    for (qsizetype j = 1; j < B.size(); ++j)
                        joined.append(B.at(j));
                } else if (aLast && bLast) {
                    joined = A;
                    for (qsizetype j = B.size() - 2; j >= 0; --j)
                        joined.append(B.at(j));
                } else if (aFirst && bFirst) {
                    for (qsizetype j = B.size() - 1; j >= 1; --j)
                        joined.append(B.at(j));
                    joined += A;
                } else {
                    for (qsizetype j = 0; j + 1 < B.size(); ++j)
                        joined.append(B.at(j));
                    joined += A;
                }
                A = joined;
                lines[b].clear();
                merged = true;
            }
        }
    }
}

// The glyph drawn with the language's byte form (or the wide form for big fonts indexed by
// Unicode), always from (30, 30).
void drawShx(CRegBigFontShxParser &parser, IGlyphCallback *cb, const QString &text, int language, QTextCodec *codec)
{
    // Language 6 expects text already passed through the Vietnamese table, as layoutShx does, so
    // that Latin-1 can carry it. The temporary byte array lives until the call returns, which
    // keeps the pointer valid.
    if (language == 6) {
        parser.DrawText(cb, text.toLatin1().constData(), 30, 30, 6);
    } else if (language == 7) {
        parser.DrawText(cb, text, 30, 30);
    } else {
        const QByteArray bytes = codec ? codec->fromUnicode(text) : text.toLocal8Bit();
        parser.DrawText(cb, bytes.constData(), 30, 30, language);
    }
}

int subpathCount(const QPainterPath &path)
{
    // Each moveTo starts a new stroke, so this tells how many strokes of a line belong to one
    // character.
    int n = 0;
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).isMoveTo())
            ++n;
    }
    return n;
}

// Lines placed under each other and aligned; flip turns y-up SHX lines into scene orientation.
QPainterPath alignLines(const QList<QPainterPath> &lines, double W, double H, int direction, double rowMargin, bool flip)
{
    // A direction outside 0 to 2 gives an empty path, and with it no outline at all.
    QPainterPath total;
    if (direction < 0 || direction > 2)
        return total;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double w = lines.at(i).boundingRect().width();
        const double dx = direction == 0 ? 0 : direction == 1 ? (W - w) * 0.5 : W - w;
        const double dy = double(i) * (rowMargin + H);
        QPainterPath line = lines.at(i).translated(dx, flip ? -dy : dy);
        if (flip)
            line = QTransform::fromScale(1, -1).map(line);
        total.addPath(line);
    }
    return total;
}

// Two thirds of the text size, cut to a whole number: size 100 gives 66.
int fixedCell(int size)
{
    return int(float(2 * size) / 3.0f);
}

} // namespace

void GraphicsTextItem::genItemByParam()
{
    s_textParam &p = *m_pTextParam;
    // The item's size wins over the one in the parameters, so code that brings in new parameters
    // must set m_width and m_height before it calls this.
    p.width = m_width;
    p.height = m_height;
    // Cleared before the type is looked at, so an unknown type or a layout that gives up early
    // leaves no polygons of the previous text behind.
    m_listPolygon.clear();
    m_listPoints.clear();
    m_singlePolygons.clear();
    m_singlePoints.clear();
    m_textPosList.clear();
    m_pointsMapText.clear();
    m_points_text.clear();
    m_listPolygon_text.clear();
    // A zero matrix (an element without transform attributes) would fold the text into a point.
    if (!m_frameTransform.isInvertible())
        m_frameTransform.reset();
    switch (p.type) {
    case 0:
        layoutShx();
        break;
    case 1:
        layoutTrueType();
        break;
    case 2:
        layoutDotMatrix();
        break;
    default:
        break;
    }
}

void GraphicsTextItem::layoutShx()
{
    s_textParam &p = *m_pTextParam;
    QTextCodec *codec = nullptr;
    const int language = CommonApi::ParseLanguage(p.text, &codec, p.fontpath, p.fontzhpath);

    // SHX text consists of single strokes with no area to hatch, so this layout forces outline on
    // and fill off, in m_fill and in the first fill entry. The list is filled beforehand because
    // entry 0 must exist.
    m_fill.enableFill = false;
    m_fill.enableOutline = true;
    if (m_fillParams.isEmpty())
        m_fillParams = threeFillEntries();
    m_fillParams[0].enableFill = false;
    m_fillParams[0].enableOutline = true;

    // A path without a file name (a resolved empty name is the bare folder) names no font.
    const auto fontFile = [](const QString &path) {
        return QFileInfo(path).fileName().isEmpty() ? QByteArray() : path.toUtf8();
    };
    m_shxParser.Init(fontFile(p.fontpath).constData(), fontFile(p.fontzhpath).constData());
    // Every drawing of the text below, glyph by glyph and line by line, shares one bound, and an
    // open's budget lends it at most what it has left.
    LoadBudget *budget = LoadBudget::current();
    constexpr auto kTextWork = qint64(CRegBigFontShxParser::kMaxTextWork);
    const qint64 allowance = budget ? budget->reserve(LoadBudget::Strokes, kTextWork) : kTextWork;
    m_shxParser.setTextBudget(std::size_t(allowance));
    // Checked after Init has loaded the fonts. One usable font is enough; the text counts as
    // having no font only when both are unknown.
    const bool noFont = m_shxParser.m_RegFontShx.m_Type == UNKNOWN && m_shxParser.m_BigFontShx.m_Type == UNKNOWN;
    const double height = std::abs(double(p.size));
    m_shxParser.m_RegFontShx.m_TextHeight = height;
    m_shxParser.m_BigFontShx.m_TextHeight = height;
    m_shxParser.setLayout(HORIZONTAL);
    m_shxParser.setHKerning(p.col_margin);
    m_shxParser.setVKerning(p.row_margin);

    const QString text = language == 6 ? vietnamShxMapTab::mapTable(p.text) : p.text;
    // Once the budget is spent a text is kept without its outline: drawing its glyphs into
    // nothing would still cost their walk.
    const bool spent = budget && allowance == 0 && !text.isEmpty();
    // A single empty line stands in for the text, so the code below runs its usual course down to
    // the report without drawing a glyph.
    const QStringList lines = spent ? QStringList{QString()} : text.split(QLatin1Char('\n'));
    // Only plain rows count strokes by character, and so only they have strokes joined further
    // down.
    const bool plain = !p.arcenable && !p.bTBAlign;
    QList<int> counts;
    QList<QPainterPath> linePaths;
    double W = 0, H = 0;
    WidthGlyphCallback &cb = *m_glyphCallback;
    const int cell = fixedCell(p.size);

    for (const QString &line : lines) {
        QPainterPath linePath;
        if (!p.arcenable && !p.bTBAlign) {
            // Counting strokes glyph by glyph measures what the line then draws: only the line is charged.
            const std::size_t budget = m_shxParser.textBudgetLeft();
            // The callback collects everything drawn into it, so it is cleared after each
            // character; otherwise each count would include the characters before it.
            for (const QChar ch : line) {
                drawShx(m_shxParser, &cb, QString(ch), language, codec);
                counts.append(subpathCount(cb.getPath()));
                cb.clear();
            }
            // Puts the parser back to its allowance from before the counting. Inside this block
            // budget is that number and hides the LoadBudget pointer of the same name.
            m_shxParser.setTextBudget(budget);
            drawShx(m_shxParser, &cb, line, language, codec);
            linePath = cb.getPath();
            cb.clear();
        } else if (!p.arcenable) {
            // Each glyph is centred in its own cell whatever its width. With cell 66, margin 4 and
            // a glyph 40 wide starting at x = 30, character 2 shifts by 13 + 140 - 30 = 123, so
            // its left edge lands at 153: the cell start at 140 plus half the free space.
            for (qsizetype i = 0; i < line.size(); ++i) {
                WidthGlyphCallback one;
                drawShx(m_shxParser, &one, QString(line.at(i)), language, codec);
                const QPainterPath glyph = one.getPath();
                const QRectF box = glyph.boundingRect();
                linePath.addPath(glyph.translated((cell - box.width()) * 0.5 + (p.col_margin + cell) * double(i) - box.left(), 0));
            }
        } else {
            const qsizetype n = line.size();
            const double s = p.arcreverse ? 1.0 : -1.0;
            const double R = p.arcradius;
            for (qsizetype i = 0; i < n; ++i) {
                drawShx(m_shxParser, &cb, QString(line.at(i)), language, codec);
                const QPainterPath glyph = cb.getPath();
                const QRectF box = glyph.boundingRect();
                double minX = 10000, minY = 10000;
                bool any = false;
                for (const QList<QPointF> &stroke : cb.polylines()) {
                    for (const QPointF &pt : stroke) {
                        minX = qMin(minX, pt.x());
                        minY = qMin(minY, pt.y());
                        any = true;
                    }
                }
                // A character without strokes, such as a space, would otherwise keep the large
                // starting values as its corner.
                if (!any)
                    minX = minY = 0;
                // The range is divided by the number of characters, not by the gaps between them,
                // so the last one stops a step before the end: 4 characters over 180 degrees from
                // 0 stand at 0, 45, 90 and 135.
                const double theta = double(i) * ((p.arcrange * kPi / 180.0) / double(n)) + p.arcstart * kPi / 180.0;
                // QTransform applies these calls in reverse: the glyph is first centred on the
                // origin, then turned, then moved onto the arc. In another order it would swing
                // around the wrong point. At 90 degrees the turn is zero and the glyph stands
                // upright.
                QTransform t;
                t.translate(R - R * std::cos(theta), -s * R * std::sin(theta));
                t.rotate((theta * 180.0 / kPi - 90.0) * s);
                t.translate(-0.5 * box.width() - minX, -0.5 * box.height() - minY);
                linePath.addPath(t.map(glyph));
                cb.clear();
            }
        }
        const QRectF box = linePath.boundingRect();
        W = qMax(W, box.width());
        H = qMax(H, box.height());
        linePaths.append(linePath);
    }

    // Only the line drawings are charged; what they left is given back.
    const bool cutByBudget = spent || (budget && allowance < kTextWork && m_shxParser.textCut());
    if (budget) {
        budget->giveBack(LoadBudget::Strokes, qint64(m_shxParser.textBudgetLeft()));
        if (cutByBudget)
            budget->leftOut(LoadBudget::Strokes);
    }
    // The causes are tested from the strongest down, since only one message is kept. The last
    // branch clears a message left by an earlier layout.
    if (noFont)
        report(tr("The SHX font %1 cannot be read: the text draws nothing").arg(p.fontpath.isEmpty() ? tr("(none)") : p.fontpath));
    else if (cutByBudget)
        report(tr("本次打开的 SHX 笔画数已达上限：此文字只绘出了一部分"));
    else if (m_shxParser.textCut())
        report(tr("The text needs more strokes than a text may hold in this font: the characters past the limit are not drawn"));
    else
        report(QString());
    const QPainterPath total = alignLines(linePaths, W, H, p.direction, p.row_margin, true);
    // The polygons come in the order the glyphs were added, line by line and character by
    // character, which is what lets counts be matched against them.
    QList<QPolygonF> polylines = total.toSubpathPolygons();
    if (plain) {
        qsizetype start = 0;
        for (int &c : counts) {
            // Counts that disagree with the strokes drawn (a damaged font) join nothing.
            if (start + c > polylines.size())
                break;
            if (c > 0)
                joinCharacter(polylines, start, c);
            start += c;
        }
        // Only now can the emptied strokes go: removing them inside the loop would shift the
        // positions that start and the remaining counts refer to.
        polylines.removeIf([](const QPolygonF &stroke) { return stroke.isEmpty(); });
    }
    finishPolylines(polylines);
}

void GraphicsTextItem::layoutDotMatrix()
{
    s_textParam &p = *m_pTextParam;
    const QString name = QFileInfo(p.fontpath).fileName();
    int hzkSize = 0;
    int ascRows = 0, ascCols = 0;
    enum class Kind { Hzk, Asc, Dot57, None } kind = Kind::None;
    if (name.contains(QLatin1String("HZK"))) {
        kind = Kind::Hzk;
        bool ok = false;
        // The two characters after HZK are the size: "HZK16" gives 16. Anything that is not a
        // number becomes 0, for which Char2Mat::getPath returns an empty path.
        hzkSize = name.mid(name.indexOf(QLatin1String("HZK")) + 3, 2).toInt(&ok);
        if (!ok)
            hzkSize = 0;
    } else if (name.contains(QLatin1String("ASC"))) {
        kind = Kind::Asc;
        // "ASC16_8" gives 16 rows and 8 columns. A part that is not a number counts as 0, and the
        // glyphs then have no dots.
        const QStringList parts = name.mid(name.indexOf(QLatin1String("ASC")) + 3).split(QLatin1Char('_'));
        if (parts.size() != 2)
            return;
        bool ok = false;
        ascRows = parts.at(0).toInt(&ok);
        if (!ok)
            ascRows = 0;
        ascCols = parts.at(1).toInt(&ok);
        if (!ok)
            ascCols = 0;
    } else if (name.contains(QLatin1String("57DOT"))) {
        kind = Kind::Dot57;
    }
    if (kind == Kind::None) {
        report(tr("The dot-matrix font %1 names no known kind (HZK, ASC, 57DOT): the text draws nothing").arg(p.fontpath));
        return;
    }
    // Fonts whose file name carries one of these marks have their glyphs turned below by
    // exchanging x and y. The folder plays no part in the test.
    const bool transposed = name.contains(QLatin1String("24F")) || name.contains(QLatin1String("24H"))
                            || name.contains(QLatin1String("24K")) || name.contains(QLatin1String("24S"))
                            || name.contains(QLatin1String("32"));

    // The font file is opened once for the whole text.
    QFile file(p.fontpath);
    const bool readable = QFileInfo(p.fontpath).isFile() && file.open(QIODevice::ReadOnly);
    if (!readable && kind != Kind::Dot57)
        report(tr("The dot-matrix font %1 cannot be read: the text draws nothing").arg(p.fontpath));
    else
        report(QString());

    const int cell = fixedCell(p.size);
    QList<QPainterPath> linePaths;
    double W = 0, H = 0;
    // An open's budget is charged for the outline points of the whole text, array copies too; the
    // glyphs stop once they would pass what is left, and the text is then kept without an outline.
    LoadBudget *budget = LoadBudget::current();
    // Widened to 64 bits before the multiplication, so that large column and row counts do not
    // overflow an int.
    const qint64 copies = qint64(qMax(1, m_array_cols)) * qMax(1, m_array_rows);
    qint64 points = 0;
    bool spent = false;
    for (const QString &line : p.text.split(QLatin1Char('\n'))) {
        QPainterPath linePath;
        QRectF lineBox; // of linePath, grown glyph by glyph: asking the path each time is quadratic
        int cursor = 0;
        for (qsizetype i = 0; i < line.size() && readable && !spent; ++i) {
            const QString ch(line.at(i));
            std::unique_ptr<Char2Mat> reader;
            if (kind == Kind::Hzk)
                reader = std::make_unique<Char2Mat>(hzkSize, ch);
            else if (kind == Kind::Asc)
                reader = std::make_unique<Char2Mat>(ascRows, ascCols, ch);
            else
                reader = std::make_unique<Char2Mat>(7, 5, ch);
            reader->setFontPath(p.fontpath);
            // The reader only borrows the file, which outlives it here. The path set above is
            // still needed, because getMat takes the font kind from its name.
            reader->setFontDevice(&file);
            reader->getMat();
            QPainterPath glyph;
            if (transposed) {
                glyph = reader->getPath(0);
                int w = 0, h = 0;
                reader->getWidthHeight(w, h);
                QPainterPath turned;
                for (const QPolygonF &poly : glyph.toSubpathPolygons()) {
                    QPolygonF t;
                    // Swaps the axes and centres the former x range on zero: with 24 dots w is
                    // 480, so a point at (100, 60) becomes (60, -140).
                    for (const QPointF &pt : poly)
                        t.append(QPointF(pt.y(), pt.x() - w / 2));
                    turned.addPolygon(t);
                }
                glyph = turned;
            } else {
                if (kind == Kind::Hzk)
                    glyph = reader->getPath(0);
                else if (kind == Kind::Asc)
                    glyph = reader->getPathASC(0);
                else
                    glyph = QTransform::fromScale(1, -1).map(reader->getPath57Dot(0));
                // getCoodMin reports the leftmost dot recorded by the path call just made, so it
                // cannot be asked earlier. This takes away the empty space to the left of the ink.
                glyph.translate(-reader->getCoodMin(), 0);
            }
            // A dot is a closed square of 5 path elements, so 100 dots in a 3 x 2 array count as
            // 3000 points. Checking before the glyph is added keeps the path within what is left.
            points += qint64(glyph.elementCount()) * copies;
            if (budget && points > budget->left(LoadBudget::Points)) {
                spent = true;
                break;
            }
            const QRectF box = glyph.boundingRect();
            const double dx = p.bTBAlign ? (cell - box.width()) * 0.5 + (p.col_margin + cell) * double(i) - box.left() : cursor;
            linePath.addPath(glyph.translated(dx, 0));
            // Blank glyphs have a null box and leave the line's extent as it is.
            if (!box.isNull())
                lineBox = lineBox.isNull() ? box.translated(dx, 0) : lineBox.united(box.translated(dx, 0));
            // The cursor moves in whole units: a width of 300.7 with margin 2.5 advances by 302. A
            // blank character has no width here and advances by the margin alone.
            if (!p.bTBAlign)
                cursor += int(std::trunc(std::trunc(box.width()) + p.col_margin));
            W = qMax(W, lineBox.width());
            H = qMax(H, lineBox.height());
        }
        linePaths.append(linePath);
    }
    // The points are taken in one go after all lines are done, and not at all when the loop
    // already stopped. The empty list makes finishPolylines return at once, so the lists cleared
    // by genItemByParam stay empty.
    if (budget && (spent || !budget->take(LoadBudget::Points, points))) {
        if (spent)
            budget->leftOut(LoadBudget::Points);
        report(tr("本次打开的文字轮廓点数已达上限：此文字已保留，但未绘出"));
        finishPolylines({});
        return;
    }
    // No flip here: Char2Mat already counts rows downwards, as the scene does.
    const QPainterPath total = alignLines(linePaths, W, H, p.direction, p.row_margin, false);
    finishPolylines(total.toSubpathPolygons());
}

void GraphicsTextItem::finishPolylines(const QList<QPolygonF> &polylines)
{
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    for (const QPolygonF &poly : polylines) {
        for (const QPointF &pt : poly) {
            // The first point sets all four bounds; starting from zero would pull the origin into
            // the extent of a text that lies away from it.
            if (!any) {
                minX = maxX = pt.x();
                minY = maxY = pt.y();
                any = true;
            }
            minX = qMin(minX, pt.x());
            maxX = qMax(maxX, pt.x());
            minY = qMin(minY, pt.y());
            maxY = qMax(maxY, pt.y());
        }
    }
    // Without points the source path and frames keep their earlier values, while the polygon lists
    // stay as genItemByParam cleared them.
    if (!any)
        return;
    // Moves the middle of the extent to the origin: x from 100 to 300 gives a shift of -100 - 100
    // = -200, and so -100 to 100.
    const QPointF shift(-(maxX - minX) * 0.5 - minX, -(maxY - minY) * 0.5 - minY);
    QPainterPath path;
    for (const QPolygonF &poly : polylines)
        path.addPolygon(poly.translated(shift));
    const QRectF box = path.boundingRect();
    m_sourcePath = path;
    m_sourceWidth = box.width();
    m_sourceHeight = box.height();
    setBaseFrame(QPolygonF() << box.topLeft() << QPointF(box.right(), box.top()) << box.bottomRight()
                              << QPointF(box.left(), box.bottom()));
    // The base frame follows the new outline, and the unchanged transform carries the item's scale
    // and rotation over to it, so editing the text does not undo them.
    m_curFrame = m_frameTransform.map(m_baseFrame);
    refreshItem();
    // Kept before genArray, so that these lists describe one copy of the text.
    m_singlePolygons = m_listPolygon;
    m_singlePoints = m_listPoints;
    m_singlePointsMap = m_pointsMap;
    if (m_array_cols > 1 || m_array_rows > 1)
        genArray();
}
