/*
 * Turns a text and its TrueType font into outline polygons, in straight, cell-spaced or arc
 * layout. The text is cut, shaped, split into lines and then characters, and every line is placed
 * before any is aligned, because alignment needs the widest and tallest line box. The placed
 * glyphs pass through m_frameTransform, are flattened once and are centred on the box they had
 * before alignment. Each character then goes through fillPolygon() by way of m_listPolygon, and
 * whole-text lists replace that scratch content before handles and array copies are made.
 */
#include "drawTextObj/GraphicsTextItem.h"

#include "drawTextObj/ShapingEngine.h"
#include "services/CommonApi.h"
#include "services/LoadBudget.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QTextCodec>

#include <cmath>

namespace {

constexpr double kPiTrueType = 3.14159265358979323846;
// Point sizes beyond this come from damaged records; the font engine is not asked for them.
constexpr int kMaxPointSize = 100000;

// Characters of a line, surrogate pairs kept together.
QStringList characters(const QString &line)
{
    QStringList out;
    out.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        // A lone surrogate, also one that ends the line, becomes an entry of its own, so no code
        // unit is dropped. "a", a surrogate pair and "b" give 3 entries from 4 code units.
        if (line.at(i).isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) {
            out.append(line.mid(i, 2));
            ++i;
        } else {
            out.append(QString(line.at(i)));
        }
    }
    return out;
}

} // namespace

void GraphicsTextItem::layoutTrueType()
{
    s_textParam &p = *m_pTextParam;
    QString text = p.text;
    // The limit counts UTF-16 units of a local copy; p.text stays whole. If the last unit kept is
    // a high surrogate the cut falls one unit earlier, as its low half would be lost.
    const bool cut = text.size() > kMaxTextLength;
    if (cut)
        text.truncate(text.at(kMaxTextLength - 1).isHighSurrogate() ? kMaxTextLength - 1 : kMaxTextLength);
    // Shaping comes after the cut and before the split, so the engine gets the whole text with its
    // line breaks, and the limit applies to the text as typed rather than to the shaped result.
    if (CommonApi::ParseLanguage(text, nullptr, QString(), QString()) == 5) {
        const QList<uint> ucs4 = text.toUcs4();
        const std::string shaped = ShapingEngine::render(std::u32string(ucs4.cbegin(), ucs4.cend()), true);
        text = QString::fromUtf8(shaped.data(), qsizetype(shaped.size()));
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Only this local value is bounded: with p.size 0 the fonts work at 1 point, while p.size
    // itself is unchanged.
    const int size = qBound(1, p.size, kMaxPointSize);

    // Without a file, the last part of the path is tried as a family name, and QFont substitutes
    // another when none matches. Of the messages below only one is reported, an unreadable font
    // ahead of a cut text.
    const bool readable = QFileInfo(p.fontpath).isFile();
    const QString family = readable ? CommonApi::loadFontFamilyFromFiles(p.fontpath) : QFileInfo(p.fontpath).fileName();
    if (!readable)
        report(tr("The TrueType font %1 cannot be read: the default family is used").arg(p.fontpath));
    else if (cut)
        report(tr("The text is longer than %1 characters: only its first %1 are drawn").arg(kMaxTextLength));
    else
        report(QString());
    QFont lineFont(family);
    lineFont.setPointSize(size);
    lineFont.setLetterSpacing(QFont::AbsoluteSpacing, p.col_margin);
    lineFont.setWeight(p.bBold ? QFont::Bold : QFont::Normal);
    lineFont.setItalic(p.bItalic);
    QFont glyphFont(family);
    glyphFont.setWeight(p.bBold ? QFont::Bold : QFont::Normal);
    glyphFont.setItalic(p.bItalic);
    // An application font set in pixels has no point size: glyphs are then made at 12 points.
    if (glyphFont.pointSizeF() <= 0)
        glyphFont.setPointSize(12);
    // Outlines are made at the glyph font's own size and then scaled: size 30 over 12 points gives
    // q = 2.5. Advances come from lineFont, which already has the final size, and are not scaled.
    const double q = double(size) / glyphFont.pointSizeF();
    const QFontMetricsF metrics(lineFont);

    // One outline (and its box) per distinct character and font: texts repeat their letters.
    struct Glyph
    {
        QPainterPath path;
        QRectF box;
    };
    QHash<QString, Glyph> scaledGlyphs;
    // The reference points into the hash, and a later insertion may move the entry. Use or copy
    // the glyph before calling this again with another character.
    const auto glyphOf = [&](const QString &ch) -> const Glyph & {
        auto it = scaledGlyphs.find(ch);
        if (it == scaledGlyphs.end()) {
            QPainterPath path;
            path.addText(0, 0, glyphFont, ch);
            path = QTransform::fromScale(q, q).map(path);
            it = scaledGlyphs.insert(ch, Glyph{path, path.boundingRect()});
        }
        return it.value();
    };

    // An open's budget is charged for every outline point the text will hold, array copies too,
    // before one is laid out; a text it no longer covers is kept, without its outline.
    QStringList laidOut = lines;
    // With no current budget nothing is counted and the text is laid out in full.
    if (LoadBudget *budget = LoadBudget::current()) {
        const QTransform &f = m_frameTransform;
        // Scale and shear decide how finely curves are flattened, while a shift does not change
        // the number of points, so the translation is left out.
        const QTransform linear(f.m11(), f.m12(), f.m21(), f.m22(), 0, 0);
        QHash<QString, qint64> pointsOf;
        qint64 points = 0;
        for (const QString &line : lines) {
            for (const QString &ch : characters(line)) {
                auto it = pointsOf.constFind(ch);
                if (it == pointsOf.constEnd()) {
                    QPainterPath outline;
                    // Cell-spaced text is built straight from lineFont further down, so its points
                    // are counted on that same outline instead of the scaled one.
                    if (p.bTBAlign && !p.arcenable)
                        outline.addText(0, 0, lineFont, ch);
                    else
                        outline = glyphOf(ch).path;
                    qint64 n = 0;
                    for (const QPolygonF &poly : outline.toSubpathPolygons(linear))
                        n += poly.size();
                    it = pointsOf.insert(ch, n);
                }
                points += it.value();
            }
        }
        // An array count below 1 stands for one copy, and the product is made in 64 bits. 500
        // points in 3 columns and 4 rows ask for 6000.
        const qint64 copies = qint64(qMax(1, m_array_cols)) * qMax(1, m_array_rows);
        if (!budget->take(LoadBudget::Points, points * copies)) {
            report(tr("本次打开的文字轮廓点数已达上限：此文字已保留，但未绘出"));
            // One empty line, not an empty list, keeps N at 1. The rest of the method still runs
            // and replaces the previous outline with an empty one.
            laidOut = QStringList{QString()};
        }
    }

    QHash<QString, double> advanceOf;
    // Cell width is two thirds of the size, cut to an integer: size 30 gives 20.
    const int cell = int(float(2 * p.size) / 3.0f);
    QList<QList<Glyph>> charPaths;
    QList<QRectF> lineBoxes;
    double W = 0, H = 0;
    for (const QString &line : std::as_const(laidOut)) {
        const QStringList chars = characters(line);
        const qsizetype n = chars.size();
        QList<Glyph> paths;
        paths.reserve(n);
        QRectF lineBox;
        // Pen position of each character: the steps before it, each rounded toward zero as it is
        // added, the nearest one first.
        QList<double> starts;
        if (!p.arcenable && !p.bTBAlign) {
            QList<double> steps;
            steps.reserve(n);
            bool forward = false, backward = false;
            for (const QString &ch : chars) {
                auto it = advanceOf.constFind(ch);
                if (it == advanceOf.constEnd())
                    it = advanceOf.insert(ch, metrics.horizontalAdvance(ch));
                steps.append(it.value() + p.col_margin + 4);
                (steps.last() < 0 ? backward : forward) = true;
            }
            starts.resize(n);
            // Steps 10.7 and 8.2 put the third character at 10 + 8 = 18.
            if (!(forward && backward)) {
                // Steps of one sign: rounding each toward zero is rounding the sum, in any order.
                double x = 0;
                for (qsizetype i = 0; i < n; ++i) {
                    starts[i] = x;
                    x += std::trunc(steps.at(i));
                }
            } else {
                // With mixed signs the order matters, so each sum is made anew from the nearest
                // step back. Steps 5.6 and -8.3 give -8, then trunc(-2.4) = -2, whereas rounding
                // each step alone would give 5 - 8 = -3. The cost grows with the square of the
                // line length.
                for (qsizetype i = 0; i < n; ++i) {
                    double x = 0;
                    for (qsizetype j = i - 1; j >= 0; --j)
                        x = std::trunc(x + steps.at(j));
                    starts[i] = x;
                }
            }
        }
        for (qsizetype i = 0; i < n; ++i) {
            Glyph glyph;
            if (!p.arcenable && !p.bTBAlign) {
                const double x = starts.at(i);
                const Glyph &g = glyphOf(chars.at(i));
                glyph = Glyph{g.path.translated(x, 0), g.box.translated(x, 0)};
            } else if (!p.arcenable) {
                glyph.path.addText(0, 0, lineFont, chars.at(i));
                const QRectF box = glyph.path.boundingRect();
                // Centres the box in its cell and cancels its left bearing. With cell 20, margin
                // 2, i = 1, box width 12 and left 1, dx is 4 + 22 - 1 = 25, so the box spans 26 to
                // 38 in the cell from 22 to 42.
                const double dx = (cell - box.width()) * 0.5 + (p.col_margin + cell) * double(i) - box.left();
                glyph = Glyph{glyph.path.translated(dx, 0), box.translated(dx, 0)};
            } else {
                // The arc takes precedence over bTBAlign when both are set.
                const Glyph &g = glyphOf(chars.at(i));
                const QRectF box = g.box;
                const double R = p.arcradius;
                const double s = p.arcreverse ? -1.0 : 1.0;
                // A glyph wider than the arc's diameter sits at the widest angle asin allows.
                const double alpha = R != 0 ? std::asin(qBound(-1.0, 0.5 * box.width() / R, 1.0)) : 0.0;
                // The range is divided by n, not n - 1, so a full circle does not put the last
                // character on the first: 4 characters over 360 degrees stand 90 apart. Alpha
                // turns each one back by half its own width.
                const float theta = float(p.arcstart * kPiTrueType / 180.0 + (p.arcrange * double(i) * kPiTrueType / 180.0) / double(n) - alpha);
                QTransform t;
                // QTransform applies the last call first: the glyph is rotated about its outline's
                // origin, then shifted by half its unrotated box, then moved onto the arc.
                // Reordering these calls changes the result.
                t.translate(float(R - R * std::cos(theta)), float(-s * R * std::sin(theta)));
                t.translate(-0.5 * box.width(), -0.5 * box.height());
                t.rotate((double(i) * p.arcrange / double(n) - 90.0 + p.arcstart) * s);
                glyph.path = t.map(g.path);
                glyph.box = glyph.path.boundingRect();
            }
            // An empty outline (a space) takes its place but no room in the line's box.
            if (!glyph.path.isEmpty())
                lineBox = lineBox.isNull() ? glyph.box : lineBox.united(glyph.box);
            paths.append(glyph);
        }
        W = qMax(W, lineBox.width());
        H = qMax(H, lineBox.height());
        charPaths.append(paths);
        lineBoxes.append(lineBox);
    }

    const qsizetype N = laidOut.size();
    // Spreads the lines evenly about zero. Two lines with H = 10 and row_margin = 2 get -6 and 6,
    // one line pitch of 12 apart.
    const auto lineOffset = [&](qsizetype li) {
        if (N == 1)
            return 0.0;
        return H * 0.5 - ((p.row_margin * double(N - 1) + double(N) * H) * 0.5 - (p.row_margin + H) * double(li));
    };

    // Every character before alignment, through the item's transform: flattened once, its box
    // gives the centre reference and the alignment shift is added afterwards.
    QList<QList<QList<QPolygonF>>> flattened;
    QRectF reference;
    for (qsizetype li = 0; li < N; ++li) {
        // The left operand applies first, so the text is centred in its own coordinates before the
        // item's transform acts.
        const QTransform place = QTransform::fromTranslate(-W * 0.5, H * 0.5 + lineOffset(li)) * m_frameTransform;
        QList<QList<QPolygonF>> line;
        for (const Glyph &glyph : std::as_const(charPaths.at(li))) {
            const QList<QPolygonF> polys = glyph.path.toSubpathPolygons(place);
            for (const QPolygonF &poly : polys) {
                const QRectF r = poly.boundingRect();
                reference = reference.isNull() ? r : reference.united(r);
            }
            line.append(polys);
        }
        flattened.append(line);
    }
    const double cx = reference.center().x();
    const double cy = reference.center().y();

    QPainterPath U;
    QPainterPath T;
    QList<QPolygonF> allPolygons;
    QList<QPointF> allPoints;
    QMap<int, QString> allMap;
    const int direction = p.direction;
    // Any other direction places no glyph and leaves the outline empty.
    if (direction >= 0 && direction <= 2) {
        for (qsizetype li = 0; li < N; ++li) {
            const double w = lineBoxes.at(li).width();
            // With W = 100 and w = 60 the shift is 0, 20 or 40 for direction 0, 1 or 2.
            const double dx = direction == 0 ? 0 : direction == 1 ? (W - w) * 0.5 : W - w;
            const double v = lineOffset(li);
            // Subtracting the mapped origin drops the translation, which the flattened points
            // already contain. Only the turned and scaled alignment shift remains.
            const QPointF shift = m_frameTransform.map(QPointF(dx, 0)) - m_frameTransform.map(QPointF(0, 0)) - QPointF(cx, cy);
            for (qsizetype c = 0; c < charPaths.at(li).size(); ++c) {
                U.addPath(charPaths.at(li).at(c).path.translated(dx - W * 0.5, H * 0.5 + v));
                QList<QPolygonF> polys = flattened.at(li).at(c);
                QRectF box;
                for (QPolygonF &poly : polys) {
                    poly.translate(shift);
                    T.addPolygon(poly);
                    box = box.isNull() ? poly.boundingRect() : box.united(poly.boundingRect());
                }
                // fillPolygon() works on the members, so they hold one character at a time here. A
                // space also adds an entry, which keeps the per-character lists in step with the
                // characters.
                m_listPolygon = polys;
                fillPolygon();
                m_points_text.append(m_listPoints);
                m_listPolygon_text.append(m_listPolygon);
                m_pointsMapText.append(m_pointsMap);
                // The whole text's label map continues each glyph's counts after those before it.
                const int base = int(allPoints.size());
                for (auto it = m_pointsMap.cbegin(); it != m_pointsMap.cend(); ++it)
                    allMap.insert(base + it.key(), it.value());
                allPolygons += m_listPolygon;
                allPoints += m_listPoints;
                m_textPosList.append(box.left() + box.width() / 2);
            }
        }
    }

    const QRectF u = U.boundingRect();
    setBaseFrame(QPolygonF() << u.topLeft() << QPointF(u.right(), u.top()) << u.bottomRight()
                              << QPointF(u.left(), u.bottom()));
    m_curFrame = m_frameTransform.map(m_baseFrame).translated(-cx, -cy);
    // Qt wants this call before an item's bounding rectangle changes, so it precedes the new path
    // and its rectangle.
    prepareGeometryChange();
    m_path = T;
    m_displayPath = T;
    m_localRect = T.boundingRect();
    m_width = m_localRect.width();
    m_height = m_localRect.height();
    m_sourcePath = U;
    m_sourceWidth = u.width();
    m_sourceHeight = u.height();
    // Replaces what the loop left behind from its last character with the lists of the whole text.
    m_listPolygon = allPolygons;
    m_singlePolygons = allPolygons;
    m_listPoints = allPoints;
    m_singlePoints = allPoints;
    m_pointsMap = allMap;
    m_singlePointsMap = allMap;
    updatehandles();
    // Needs the per-character lists complete, since the copies are made from them.
    if (m_array_cols > 1 || m_array_rows > 1)
        genArray(m_listPolygon_text, m_points_text, m_pointsMapText);
    update();
    storeMatrix(m_frameTransform);
}
