/*
 * Lays the single copy of a shape out into a grid of copies and measures the box that the grid
 * fills. The place of a copy comes from one function, margins plus a per-copy extra, which the
 * measuring functions and both layouts share, so they agree on where a copy sits. The layouts
 * replace the outline and hatch lists and the array path, while the measuring functions only read.
 * The order in which copies are visited also numbers the hatch points, so labels keyed by point
 * count depend on it.
 */
#include "drawobj/GraphicsBaseShape.h"

#include "services/CommonApi.h"

#include <algorithm>

// Extra offset of the copy at column position k, row position r. A table that is smaller than the
// grid (columns or rows changed without rebuilding it) reads as zero instead of out of range.
QPointF GraphicsBaseShape::arrayOffset(int k, int row) const
{
    // With a column margin of 15 and an extra x of 0.5 stored for it, copy (2, 0) lies at x =
    // 30.5. The two tables are checked apart because their sizes may differ.
    double x = 0, y = 0;
    if (k >= 0 && k < m_array_x_offset.size() && row >= 0 && row < m_array_x_offset[k].size())
        x = m_array_x_offset[k][row];
    if (k >= 0 && k < m_array_y_offset.size() && row >= 0 && row < m_array_y_offset[k].size())
        y = m_array_y_offset[k][row];
    return QPointF(k * m_array_col_margin + x, row * m_array_row_margin + y);
}

QRectF GraphicsBaseShape::copiesRect() const
{
    const QRectF cell = rect();
    if (m_array_cols <= 1 && m_array_rows <= 1)
        return cell;
    // Every copy, the first one too, sits at its offset from the single copy.
    const QPointF first = arrayOffset(0, 0);
    // The extra offsets can make a middle copy the outermost one, so all copies are compared and
    // not just the corners of the grid.
    double minX = first.x(), maxX = first.x(), minY = first.y(), maxY = first.y();
    for (int k = 0; k < m_array_cols; ++k) {
        for (int r = 0; r < m_array_rows; ++r) {
            const QPointF off = arrayOffset(k, r);
            minX = std::min(minX, off.x());
            maxX = std::max(maxX, off.x());
            minY = std::min(minY, off.y());
            maxY = std::max(maxY, off.y());
        }
    }
    // A cell 10 wide in 3 columns with margin 15 gives offsets 0 to 30 and a width of 10 + 30 - 0
    // = 40. With margin -15 the offsets run from -30 to 0: the left edge moves by -30 and the
    // width is 40 again.
    return QRectF(cell.left() + minX, cell.top() + minY, cell.width() + maxX - minX, cell.height() + maxY - minY);
}

QPointF GraphicsBaseShape::copiesScenePos() const
{
    if (m_array_cols <= 1 && m_array_rows <= 1)
        return scenePos();
    // Only the shift between the two centres is mapped, so the cell's own centre stands for the
    // item's position. In the 3-column example the centres are 20 and 5 from the cell's left edge,
    // a local shift of 15, which mapToScene turns with the item.
    return mapToScene(copiesRect().center() - rect().center());
}

QSizeF GraphicsBaseShape::copiesSize() const
{
    if (m_array_cols <= 1 && m_array_rows <= 1)
        return QSizeF(m_width, m_height);
    const QRectF cell = rect();
    const QRectF all = copiesRect();
    // Adds only the growth of the box to the nominal size, so a nominal size that differs from
    // rect() keeps that difference.
    return QSizeF(m_width + all.width() - cell.width(), m_height + all.height() - cell.height());
}

namespace {
// Visits the copies column by column, down the even columns and up the odd ones.
template<typename Fn>
void forEachCopy(int cols, int rows, int mode, Fn fn)
{
    // The direction of a column follows the visit count c and not the column k. For 2 columns and
    // 3 rows, mode 0 visits (0,0) (0,1) (0,2) (1,2) (1,1) (1,0); any other mode starts with column
    // 1, again downwards.
    for (int c = 0; c < cols; ++c) {
        const int k = mode == 0 ? c : cols - 1 - c;
        for (int r = 0; r < rows; ++r) {
            const int rr = (c % 2 == 0) ? r : rows - 1 - r;
            fn(k, rr);
        }
    }
}
}

void GraphicsBaseShape::genArray()
{
    // The source is the kept single copy and not the current lists, so laying out again after a
    // change of the grid does not multiply copies already made.
    const QPainterPath keptPath = m_path;
    const QList<QPolygonF> single = m_singlePolygons;
    const QList<QPointF> singlePoints = m_singlePoints;
    const QMap<int, QString> singleTexts = m_singlePointsMap;
    m_listPolygon = single;
    m_listPoints = singlePoints;

    // A count of zero or less makes no copies; the lists then stay at the single copy and the
    // array path falls back to the shape's own path.
    const int cols = qMax(0, m_array_cols);
    const int rows = qMax(0, m_array_rows);
    QList<QPolygonF> polys;
    QList<QPointF> points;
    polys.reserve(qsizetype(single.size()) * cols * rows);
    points.reserve(qsizetype(singlePoints.size()) * cols * rows);
    QPainterPath arrayPath;
    // One path of the single copy, appended whole per copy: much cheaper than polygon by polygon.
    QPainterPath singlePath;
    // Modes other than 0 also reverse the polygons inside a copy. The hatch points keep their
    // order, as their labels refer to positions in the list.
    const qsizetype n = single.size();
    for (qsizetype i = 0; i < n; ++i)
        singlePath.addPolygon(single.at(m_array_mode == 0 ? i : n - 1 - i));

    forEachCopy(cols, rows, m_array_mode, [&](int k, int r) {
        const QPointF off = arrayOffset(k, r);
        for (qsizetype i = 0; i < n; ++i)
            polys.append(single.at(m_array_mode == 0 ? i : n - 1 - i).translated(off));
        arrayPath.addPath(singlePath.translated(off));
        for (const QPointF &p : singlePoints)
            points.append(p + off);
    });

    if (!polys.isEmpty()) {
        m_listPolygon = polys;
        const QRectF r = arrayPath.boundingRect();
        m_arrayWidth = r.width();
        m_arrayHeight = r.height();
    } else if (!points.isEmpty()) {
        // With hatch points but no polygons, the path becomes the box around the points. Its
        // corners are the ends of the two sorted lists, which relies on both comparators sorting
        // upwards.
        QList<QPointF> byX = points;
        QList<QPointF> byY = points;
        std::sort(byX.begin(), byX.end(), CommonApi::compareBarDataX);
        std::sort(byY.begin(), byY.end(), CommonApi::compareBarDataY);
        arrayPath.addRect(QRectF(QPointF(byX.first().x(), byY.first().y()), QPointF(byX.last().x(), byY.last().y())));
        const QRectF r = arrayPath.boundingRect();
        m_arrayWidth = r.width();
        m_arrayHeight = r.height();
    } else {
        arrayPath = keptPath;
        m_arrayWidth = m_width;
        m_arrayHeight = m_height;
    }
    // Qt wants prepareGeometryChange before an item's bounds change, so this has to stay ahead of
    // the new path.
    geometryWillChange();
    m_arrayPath = arrayPath;

    if (!points.isEmpty()) {
        m_listPoints = points;
        if (!singleTexts.isEmpty()) {
            // The keys are point counts within one copy, so copy i adds i * n. With 10 points and
            // keys 4 and 10, the second copy gets 14 and 20.
            const int n = int(singlePoints.size());
            // Keys arrive ascending (copy by copy, each copy's labels in order), so each entry is
            // appended at the end instead of searched for: one label per copy stays linear.
            QMap<int, QString> texts;
            for (int i = 0; i < cols * rows; ++i) {
                for (auto it = singleTexts.cbegin(); it != singleTexts.cend(); ++it)
                    texts.insert(texts.cend(), i * n + it.key(), it.value());
            }
            m_pointsMap = texts;
        }
    }
}

// Here the single copy comes in through the arguments, which are overwritten with all the copies.
// Passing the result in again would multiply it, so the caller has to supply a fresh single copy
// each time.
void GraphicsBaseShape::genArray(QList<QList<QPolygonF>> &groups, QList<QList<QPointF>> &pointGroups,
                                 QList<QMap<int, QString>> &maps)
{
    const QPainterPath keptPath = m_path;
    const QList<QList<QPolygonF>> inGroups = groups;
    const QList<QList<QPointF>> inPoints = pointGroups;
    const QList<QMap<int, QString>> inMaps = maps;
    groups.clear();
    pointGroups.clear();

    const int cols = qMax(0, m_array_cols);
    const int rows = qMax(0, m_array_rows);
    QList<QPolygonF> polys;
    QList<QPointF> points;
    QPainterPath arrayPath;

    forEachCopy(cols, rows, m_array_mode, [&](int k, int r) {
        const QPointF off = arrayOffset(k, r);
        const qsizetype n = inGroups.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QList<QPolygonF> &src = inGroups.at(m_array_mode == 0 ? i : n - 1 - i);
            QList<QPolygonF> group;
            group.reserve(src.size());
            for (const QPolygonF &p : src) {
                QPolygonF moved = p.translated(off);
                // The flat list and the path take the polygon before it is moved into its group.
                polys.append(moved);
                arrayPath.addPolygon(moved);
                group.append(std::move(moved));
            }
            groups.append(std::move(group));
        }
        for (const QList<QPointF> &src : inPoints) {
            QList<QPointF> moved;
            moved.reserve(src.size());
            for (const QPointF &p : src) {
                moved.append(p + off);
                points.append(p + off);
            }
            pointGroups.append(std::move(moved));
        }
    });

    if (!polys.isEmpty()) {
        m_listPolygon = polys;
        const QRectF r = arrayPath.boundingRect();
        m_arrayWidth = r.width();
        m_arrayHeight = r.height();
    } else {
        arrayPath = keptPath;
        m_arrayWidth = m_width;
        m_arrayHeight = m_height;
    }
    geometryWillChange();
    m_arrayPath = arrayPath;

    if (!points.isEmpty())
        m_listPoints = points;

    // When either list is empty the maps stay as they were passed in; unlike the groups, they are
    // not cleared beforehand.
    if (!inPoints.isEmpty() && !inMaps.isEmpty()) {
        maps.clear();
        const int n = int(inPoints.first().size());
        for (int i = 0; i < cols * rows; ++i) {
            for (const QMap<int, QString> &src : inMaps) {
                QMap<int, QString> m;
                for (auto it = src.cbegin(); it != src.cend(); ++it)
                    m.insert(i * n + it.key(), it.value());
                maps.append(m);
            }
        }
    }
}
