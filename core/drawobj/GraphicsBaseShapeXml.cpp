/*
 * Writes the element blocks that the shape kinds share in the project file, reads them back, and
 * builds the geometry of a loaded element. Readers pass each value with its bounds to helpers that
 * can refuse the whole element; the refusal is remembered, so reading goes on and later steps ask
 * loadRefused(). Once the blocks are read, buildLoadedGeometry makes the single copy, charges it
 * to the open's budget and lays out the array, or keeps the element with its settings alone. The
 * fill setters at the end keep the current fill in step with the three entries.
 */
#include "drawobj/GraphicsBaseShape.h"

#include "services/LoadBudget.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/ItemName.h"
#include "drawobj/LongTagTable.h"

#include "records/MarkLimits.h"
#include "services/ConfigSettings.h"

#include <QDebug>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>
#include <vector>

namespace {
constexpr double kMaxCoord = GraphicsItem::kMaxFileCoordinate;
constexpr double kMaxAngle = GraphicsItem::kMaxFileAngle;
constexpr int kMaxInterval = 1000000;
constexpr int kLastFillPattern = 5; // 0 one way ... 5 contour rings

// A table smaller than the grid (columns or rows changed without rebuilding it) reads as zero.
double tableValue(const QList<QList<double>> &table, int c, int r)
{
    if (c < 0 || c >= table.size() || r < 0 || r >= table.at(c).size())
        return 0.0;
    return table.at(c).at(r);
}

// numbered("dist", 2) gives "dist2"; the block writers and readers share it so that their names
// match.
QString numbered(const char *name, int i)
{
    return QLatin1String(name) + QString::number(i);
}
}

QString GraphicsBaseShape::xmlReal(double value)
{
    // Six significant digits, not six decimals: 1234.5678 becomes "1234.57" and 1234567 becomes
    // "1.23457e+06".
    return QString::number(value, 'g', 6);
}

QString GraphicsBaseShape::fileReal(double value) const
{
    // The shortest form is the fewest digits that read back as the same double.
    return writesExactNumbers() ? QString::number(value, 'g', QLocale::FloatingPointShortest) : xmlReal(value);
}

QString GraphicsBaseShape::xmlFlag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

double GraphicsBaseShape::xmlToReal(const QXmlStreamAttributes &attrs, const QString &name)
{
    bool ok = false;
    const double v = attrs.value(name).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

int GraphicsBaseShape::xmlToInt(const QXmlStreamAttributes &attrs, const QString &name)
{
    bool ok = false;
    const int v = attrs.value(name).toInt(&ok);
    // Text with a decimal point, such as "2.5", is no integer to toInt and gives 0.
    return ok ? v : 0;
}

bool GraphicsBaseShape::xmlToFlag(const QXmlStreamAttributes &attrs, const QString &name)
{
    // Any number but 0 counts as on. A word such as "true" does not convert and reads as off.
    return xmlToInt(attrs, name) != 0;
}

void GraphicsBaseShape::writePlacementAttributes(QXmlStreamWriter *xml) const
{
    // This is the rotation of the graphics item itself; the angle of the frame, m_rotate, goes
    // into the property block.
    xml->writeAttribute(QStringLiteral("rotate"), fileReal(rotation()));
    const QPointF at = GraphicsItemGroup::filedPos(this);
    xml->writeAttribute(QStringLiteral("x"), fileReal(at.x()));
    xml->writeAttribute(QStringLiteral("y"), fileReal(at.y()));
    xml->writeAttribute(QStringLiteral("z"), fileReal(zValue()));
    ItemName::write(xml, this);
}

void GraphicsBaseShape::readPlacementAttributes(QXmlStreamReader *xml)
{
    // All four values are read before the position is set, so a refused element leaves the shape
    // where it was.
    const double x = readReal(xml, QStringLiteral("x"), -kMaxCoord, kMaxCoord);
    const double y = readReal(xml, QStringLiteral("y"), -kMaxCoord, kMaxCoord);
    // Not used by the shape, but by whoever places it: checked with the rest of the element.
    readReal(xml, QStringLiteral("z"), -kMaxCoord, kMaxCoord);
    readReal(xml, QStringLiteral("rotate"), -kMaxAngle, kMaxAngle);
    if (!loadRefused())
        setPos(x, y);
}

// The flag changes only the order of the attributes. readMarkAttributes asks for them by name, so
// both orders load alike.
void GraphicsBaseShape::writeMarkAttributes(QXmlStreamWriter *xml, bool pulseBeforeFreq) const
{
    xml->writeAttribute(QStringLiteral("DPI"), fileReal(m_param.dpi));
    xml->writeAttribute(QStringLiteral("SPEED"), fileReal(m_param.speed));
    xml->writeAttribute(QStringLiteral("DDELAY"), fileReal(m_param.ddelay));
    xml->writeAttribute(QStringLiteral("REPEAT"), fileReal(m_param.repeat));
    xml->writeAttribute(QStringLiteral("POWER_MAX"), fileReal(m_param.powerMax));
    xml->writeAttribute(QStringLiteral("POWER_MIN"), fileReal(m_param.powerMin));
    if (pulseBeforeFreq) {
        xml->writeAttribute(QStringLiteral("PLUSE"), fileReal(m_param.pluse));
        xml->writeAttribute(QStringLiteral("FREQ"), fileReal(m_param.freq));
        xml->writeAttribute(QStringLiteral("BLUE_LIGHT"), QString::number(m_param.light));
    } else {
        xml->writeAttribute(QStringLiteral("FREQ"), fileReal(m_param.freq));
        xml->writeAttribute(QStringLiteral("BLUE_LIGHT"), QString::number(m_param.light));
        xml->writeAttribute(QStringLiteral("PLUSE"), fileReal(m_param.pluse));
    }
    xml->writeAttribute(QStringLiteral("MSPEED"), fileReal(m_param.mspeed));
}

void GraphicsBaseShape::readMarkAttributes(QXmlStreamReader *xml, bool lenient)
{
    // Each real here has 0 as its lower bound; only the upper bound differs from field to field.
    const auto real = [&](const char *name, double hi) {
        const QString field = QLatin1String(name);
        return lenient ? readLenientReal(xml, field, 0, hi) : readReal(xml, field, 0, hi);
    };
    MARK_PARAM p; // the power slot is not stored and keeps the record's default
    p.dpi = real("DPI", MarkLimits::kMaxDpi);
    p.speed = real("SPEED", MarkLimits::kFileMaxSpeed);
    p.ddelay = real("DDELAY", MarkLimits::kMaxDelay);
    p.repeat = real("REPEAT", MarkLimits::kMaxRepeat);
    p.powerMax = real("POWER_MAX", MarkLimits::kMaxPower);
    p.powerMin = real("POWER_MIN", MarkLimits::kMaxPower);
    p.freq = real("FREQ", MarkLimits::kFileMaxFreq);
    const QString light = QStringLiteral("BLUE_LIGHT");
    p.light = lenient ? readLenientInt(xml, light, 0, MarkLimits::kLastLightSource)
                      : readInt(xml, light, 0, MarkLimits::kLastLightSource);
    p.pluse = real("PLUSE", MarkLimits::kFileMaxPulse);
    p.mspeed = real("MSPEED", MarkLimits::kFileMaxSpeed);
    // The record is filled aside and stored as a whole, so a refusal, even one from an earlier
    // block, leaves the present parameters untouched.
    if (!loadRefused())
        setBaseParam(p);
}

void GraphicsBaseShape::writePropertyAttributes(QXmlStreamWriter *xml, bool withInterval) const
{
    xml->writeAttribute(QStringLiteral("m_rotate"), fileReal(m_rotate));
    xml->writeAttribute(QStringLiteral("m_shear"), fileReal(m_shear));
    xml->writeAttribute(QStringLiteral("m_bVmirror"), xmlFlag(m_bVmirror));
    xml->writeAttribute(QStringLiteral("m_bHmirror"), xmlFlag(m_bHmirror));
    xml->writeAttribute(QStringLiteral("m_bPrint"), xmlFlag(m_bPrint));
    if (withInterval) {
        xml->writeAttribute(QStringLiteral("m_bInterval"), xmlFlag(m_bInterval));
        xml->writeAttribute(QStringLiteral("m_iInterval"), QString::number(m_iInterval));
    }
    xml->writeAttribute(QStringLiteral("m_indexlayer"), m_indexlayer);
    xml->writeAttribute(QStringLiteral("m_dx"), fileReal(m_dx));
    xml->writeAttribute(QStringLiteral("m_dy"), fileReal(m_dy));
}

// The fields are stored as they are read, even when one of them is refused. That has no effect on
// the outline, because buildLoadedGeometry builds nothing for a refused element.
void GraphicsBaseShape::readPropertyAttributes(QXmlStreamReader *xml, bool withInterval)
{
    // The shear is bounded like an angle: far past any slant an edit makes.
    m_rotate = readReal(xml, QStringLiteral("m_rotate"), -kMaxAngle, kMaxAngle);
    m_shear = readReal(xml, QStringLiteral("m_shear"), -kMaxAngle, kMaxAngle);
    m_bVmirror = readFlag(xml, QStringLiteral("m_bVmirror"));
    m_bHmirror = readFlag(xml, QStringLiteral("m_bHmirror"));
    m_bPrint = readFlag(xml, QStringLiteral("m_bPrint"));
    if (withInterval) {
        m_bInterval = readFlag(xml, QStringLiteral("m_bInterval"));
        m_iInterval = readInt(xml, QStringLiteral("m_iInterval"), 0, kMaxInterval);
    }
    const QString layer = readLayer(xml, QStringLiteral("m_indexlayer"));
    // A layer that reads as empty or "0" becomes "1", so the shape does not end up without a layer
    // name.
    m_indexlayer = (layer.isEmpty() || layer == QLatin1String("0")) ? QStringLiteral("1") : layer;
    m_dx = readReal(xml, QStringLiteral("m_dx"), -kMaxCoord, kMaxCoord);
    m_dy = readReal(xml, QStringLiteral("m_dy"), -kMaxCoord, kMaxCoord);
}

void GraphicsBaseShape::writeArrayBlock(QXmlStreamWriter *xml) const
{
    xml->writeStartElement(QStringLiteral("array"));
    xml->writeAttribute(QStringLiteral("m_array_cols"), QString::number(m_array_cols));
    xml->writeAttribute(QStringLiteral("m_array_rows"), QString::number(m_array_rows));
    xml->writeAttribute(QStringLiteral("m_array_col_margin"), fileReal(m_array_col_margin));
    xml->writeAttribute(QStringLiteral("m_array_row_margin"), fileReal(m_array_row_margin));
    xml->writeAttribute(QStringLiteral("m_array_mode"), QString::number(m_array_mode));
    xml->writeStartElement(QStringLiteral("array_offset"));
    // One child per column, with a pair per row: a grid of 2 columns and 3 rows gives data0 and
    // data1, each with x0 y0 to x2 y2. Table gaps are written as zeros, so the grid is complete in
    // the file.
    for (int c = 0; c < m_array_cols; ++c) {
        xml->writeStartElement(numbered("data", c));
        for (int r = 0; r < m_array_rows; ++r) {
            xml->writeAttribute(numbered("x", r), xmlReal(tableValue(m_array_x_offset, c, r)));
            xml->writeAttribute(numbered("y", r), xmlReal(tableValue(m_array_y_offset, c, r)));
        }
        xml->writeEndElement();
    }
    xml->writeEndElement();
    xml->writeEndElement();
}

bool GraphicsBaseShape::readArrayBlock(QXmlStreamReader *xml)
{
    // A missing or non-numeric count reads as 0 and keeps a single copy, as it always has.
    int cols = readInt(xml, QStringLiteral("m_array_cols"), 1, std::numeric_limits<int>::max());
    int rows = readInt(xml, QStringLiteral("m_array_rows"), 1, std::numeric_limits<int>::max());
    // The product is taken in 64 bits, since 100000 x 100000 would overflow an int. A refusal does
    // not return here: the rest of the block is still read, so the reader ends on its end tag.
    if (qint64(cols) * rows > kMaxArrayCopies) {
        refuseLoad(tr("The %1 element cannot be loaded: its array asks for %2 x %3 copies, more than %4.")
                       .arg(m_loadElement)
                       .arg(cols)
                       .arg(rows)
                       .arg(kMaxArrayCopies));
    }
    m_array_col_margin = readReal(xml, QStringLiteral("m_array_col_margin"), -kMaxCoord, kMaxCoord);
    m_array_row_margin = readReal(xml, QStringLiteral("m_array_row_margin"), -kMaxCoord, kMaxCoord);
    // Copies laid out past the coordinate bound are as far off the field as a far position.
    const auto span = [](int copies, double margin) { return double(qMax(0, copies - 1)) * std::abs(margin); };
    // The span counts gaps and ignores direction: 4 columns with margin -10 span 30.
    if (span(cols, m_array_col_margin) > kMaxCoord)
        refuseField(xml, QStringLiteral("m_array_col_margin"), tr("lays %1 columns out past %2").arg(cols).arg(kMaxCoord));
    if (span(rows, m_array_row_margin) > kMaxCoord)
        refuseField(xml, QStringLiteral("m_array_row_margin"), tr("lays %1 rows out past %2").arg(rows).arg(kMaxCoord));
    // One bad count resets both. A refused element also drops to a single copy here, so the offset
    // reading below does not run over a huge grid.
    if (loadRefused() || cols < 1 || rows < 1) {
        cols = 1;
        rows = 1;
    }
    m_array_cols = cols;
    m_array_rows = rows;
    // Any integer is let through, as the layout only tells 0 from other values.
    m_array_mode = readInt(xml, QStringLiteral("m_array_mode"), std::numeric_limits<int>::min(),
                           std::numeric_limits<int>::max());

    // Every read below stays inside "array": readNextStartElement stops at its end tag.
    if (!xml->readNextStartElement())
        return !loadRefused();
    if (xml->name() == QLatin1String("array_offset")) {
        // The loop below writes to the tables by index, so this has to come after both counts are
        // set and must leave a cell for each column and row.
        resetArrayOffsets();
        bool open = true;
        for (int c = 0; c < m_array_cols; ++c) {
            if (!xml->readNextStartElement()) {
                open = false; // "array_offset" ended early: its end tag is the current token
                break;
            }
            // A child with another name still uses up its column, whose offsets then stay as they
            // were reset.
            if (xml->name() == numbered("data", c)) {
                // The table holds at most m_array_rows points, which keeps r in range. Rows it
                // does not cover keep their reset value.
                const QList<QPointF> offsets = readPointTable(xml, m_array_rows);
                for (qsizetype r = 0; r < offsets.size(); ++r) {
                    m_array_x_offset[c][r] = offsets.at(r).x();
                    m_array_y_offset[c][r] = offsets.at(r).y();
                }
            }
            xml->skipCurrentElement();
        }
        // After a full run of columns the reader is still inside "array_offset" and has to be
        // taken to its end. If the element ended early it is there already, and one more skip
        // would use up the rest of "array".
        if (open)
            xml->skipCurrentElement();
    } else {
        xml->skipCurrentElement();
    }
    xml->skipCurrentElement(); // the rest of "array"
    return !loadRefused();
}

void GraphicsBaseShape::writePolygonTables(QXmlStreamWriter *xml, const QList<QPolygonF> &polygons)
{
    // An empty polygon still gets its element, with len 0, so the number in the name equals the
    // index in the list.
    for (qsizetype i = 0; i < polygons.size(); ++i) {
        const QPolygonF &poly = polygons.at(i);
        xml->writeStartElement(QLatin1String("data") + QString::number(i));
        xml->writeAttribute(QStringLiteral("len"), QString::number(poly.size()));
        for (qsizetype j = 0; j < poly.size(); ++j) {
            xml->writeAttribute(QLatin1String("x") + QString::number(j), xmlReal(poly.at(j).x()));
            xml->writeAttribute(QLatin1String("y") + QString::number(j), xmlReal(poly.at(j).y()));
        }
        xml->writeEndElement();
    }
}

QList<QPointF> GraphicsBaseShape::readPointTable(const QXmlStreamReader *xml, qsizetype count)
{
    // Without a lifted table the attributes come from the reader as usual.
    const QXmlStreamAttributes *lifted = LongTagTable::pointAttributes(xml);
    const QXmlStreamAttributes a = lifted ? *lifted : xml->attributes();
    // The wanted count can be far larger than what the element holds, so the allocation is tied to
    // its attributes: with 8 of them, a count of 1000000 makes 8 points.
    count = qBound<qsizetype>(0, count, a.size());
    QList<QPointF> points(count, QPointF(0, 0));
    // Two marks per point, x at 2 * index and y right after it: y3 uses mark 7.
    std::vector<char> seen(size_t(2 * count), 0);
    for (const QXmlStreamAttribute &attr : a) {
        const QStringView name = attr.name();
        // At most 18 digits follow the letter, so the index stays below 10^18 and cannot overflow
        // 64 bits.
        if (name.size() < 2 || name.size() > 19 || (name[0] != QLatin1Char('x') && name[0] != QLatin1Char('y')))
            continue;
        // Only the names the writer makes: "x" or "y" and a decimal index without leading zeros.
        if (name[1] == QLatin1Char('0') && name.size() > 2)
            continue;
        qsizetype index = 0;
        bool digits = true;
        for (qsizetype i = 1; i < name.size() && digits; ++i) {
            const char16_t ch = name[i].unicode();
            digits = ch >= u'0' && ch <= u'9';
            index = index * 10 + (ch - u'0');
        }
        // The index is tested before it is used for the marks or the points, so names beyond the
        // count are passed over.
        if (!digits || index >= count)
            continue;
        const bool isY = name[0] == QLatin1Char('y');
        char &done = seen[size_t(2 * index + (isY ? 1 : 0))];
        if (done)
            continue; // the first of repeated names counts, as a lookup by name would find it
        // Marked before the value is converted, so a malformed first value stays 0 and a repeat of
        // the name does not replace it.
        done = 1;
        bool ok = false;
        const double v = attr.value().toDouble(&ok);
        if (!ok)
            continue;
        if (!std::isfinite(v) || v < -kMaxCoord || v > kMaxCoord) {
            // The message quotes at most 24 characters, since the value comes from the file and
            // may be of any length. The coordinate itself stays 0.
            refuseField(xml, name.toString(),
                        std::isfinite(v) ? tr("is %1, outside %2 to %3").arg(attr.value().left(24)).arg(-kMaxCoord).arg(kMaxCoord)
                                         : tr("is \"%1\", not a finite number").arg(attr.value().left(24)));
            continue;
        }
        if (isY)
            points[index].setY(v);
        else
            points[index].setX(v);
    }
    return points;
}

qint64 GraphicsBaseShape::maxArrayPoints()
{
    const ConfigSettings settings(QStringLiteral("limits.ini"));
    bool ok = false;
    const qint64 v = settings.Get(QStringLiteral("load"), QStringLiteral("maxArrayPoints"), kDefaultMaxArrayPoints)
                         .toLongLong(&ok);
    // A value that is not a number, or is zero or negative, falls back to the default, so the
    // caller gets a positive limit.
    return ok && v > 0 ? v : kDefaultMaxArrayPoints;
}

bool GraphicsBaseShape::buildLoadedGeometry(const std::function<void()> &buildSingleCopy)
{
    if (loadRefused())
        return false;
    // The grid read from the file is set aside and the shape made 1 x 1 while the builder runs, so
    // the single copy is built, checked and charged before any array exists.
    const int cols = m_array_cols;
    const int rows = m_array_rows;
    m_array_cols = 1;
    m_array_rows = 1;
    buildSingleCopy();
    // A stored frame transform can send the outline to infinity (a projective matrix whose
    // weight vanishes on it, or one read with attributes missing): nothing of it could be drawn or marked.
    for (const QPolygonF &poly : std::as_const(m_listPolygon)) {
        for (const QPointF &pt : poly) {
            if (!std::isfinite(pt.x()) || !std::isfinite(pt.y())) {
                refuseLoad(tr("The %1 element cannot be loaded: its frame transform maps the outline to "
                              "coordinates that are not finite.")
                               .arg(m_loadElement));
                return false;
            }
        }
    }
    // A builder that did not ask the open's budget for its share is charged for what the single
    // copy holds, so that no kind of element escapes it.
    if (LoadBudget *budget = LoadBudget::current(); budget && !m_pastBudget && LoadBudget::asksOnThisThread() == m_budgetAsksAtLoad) {
        // Hatch points count singly, and each polygon adds its points plus a fixed share. With 100
        // hatch points and two polygons of 5 points that is 110 plus twice kSubpathPoints.
        qint64 held = m_listPoints.size();
        for (const QPolygonF &p : std::as_const(m_listPolygon))
            held += p.size() + LoadBudget::kSubpathPoints;
        // A budget that does not cover this sets the same flag a builder sets, so both cases end
        // in the branch below.
        m_pastBudget = !budget->take(LoadBudget::Outlines, held, false);
    }
    // The grid from the file is put back before the content is dropped, as the element has to be
    // saved with the counts it was read with.
    if (m_pastBudget) {
        // The single copy was already past the open's budget.
        m_array_cols = cols;
        m_array_rows = rows;
        keepWithoutContent();
        return true;
    }
    if (cols <= 1 && rows <= 1)
        return true;

    // Counts the kept single copy, which is what genArray repeats: its hatch points and the points
    // of its polygons.
    qint64 points = m_singlePoints.size();
    for (const QPolygonF &p : std::as_const(m_singlePolygons))
        points += p.size();
    const qint64 copies = qint64(cols) * rows;
    // The limit is divided instead of multiplying points by copies, which could overflow. With a
    // limit of 50000000 and 300 points, 166666 copies pass and 166667 do not. A copy without
    // points skips the test, which also avoids dividing by zero.
    const qint64 limit = maxArrayPoints();
    m_array_cols = cols;
    m_array_rows = rows;
    // Whatever the array panel lets an operator make opens again: copies past the bound of one
    // element, or past what the open's budget has left, keep the element without content.
    if (points > 0 && copies > limit / points) {
        qWarning().noquote() << "drawobj.cpp/GraphicsBaseShapeXml.cpp: the" << m_loadElement << "element's array of"
                             << cols << "x" << rows << "copies of" << points << "points is past the" << limit
                             << "points one element may hold: kept without content";
        keepWithoutContent();
        return true;
    }
    // The first copy was accounted for with the single copy, so only the others are charged: 300
    // points in a 10 x 10 grid ask for 300 * 99 = 29700.
    if (LoadBudget *budget = LoadBudget::current(); budget && !budget->take(LoadBudget::Outlines, points * (copies - 1), false)) {
        keepWithoutContent();
        return true;
    }
    // genArray reads the counts from the members, so they had to be restored before this call.
    genArray();
    return true;
}

// Grid, fill entries and marking parameters are left alone; only what was built from them goes.
// The flag is what keptWithoutContent() reports afterwards.
void GraphicsBaseShape::keepWithoutContent()
{
    if (LoadBudget *budget = LoadBudget::current())
        budget->leftOut(LoadBudget::Outlines);
    m_withoutContent = true;
    clearOutlineLists();
    m_displayPath = QPainterPath();
    m_arrayPath = QPainterPath();
}

void GraphicsBaseShape::clearOutlineLists()
{
    m_listPolygon.clear();
    m_listPoints.clear();
    m_pointsMap.clear();
    // The single copy has to go as well, or a later genArray would bring the outline back from it.
    m_singlePolygons.clear();
    m_singlePoints.clear();
    m_singlePointsMap.clear();
    m_path = QPainterPath();
}

void GraphicsBaseShape::writeFillBlock(QXmlStreamWriter *xml, FillForm form) const
{
    xml->writeStartElement(QStringLiteral("fill"));
    // The padded list has three entries even when the shape holds fewer, so the indexing below
    // stays in range.
    const QList<fillParam> entries = threeFillEntries();
    if (form != FillForm::Single) {
        for (int i = 0; i < 3; ++i) {
            const fillParam &f = entries.at(i);
            xml->writeAttribute(numbered("dist", i), fileReal(f.dist));
            xml->writeAttribute(numbered("type", i), QString::number(f.type));
            xml->writeAttribute(numbered("angle", i), fileReal(f.angle));
            xml->writeAttribute(numbered("enableFill", i), xmlFlag(f.enableFill));
            xml->writeAttribute(numbered("enableOutline", i), xmlFlag(f.enableOutline));
            xml->writeAttribute(numbered("indent", i), fileReal(f.indent));
            xml->writeAttribute(numbered("index", i), QString::number(f.index));
            xml->writeAttribute(numbered("useCustom", i), xmlFlag(f.useCustom));
            if (form == FillForm::Full) {
                xml->writeAttribute(numbered("speed", i), fileReal(f.speed));
                xml->writeAttribute(numbered("power", i), fileReal(f.power));
                xml->writeAttribute(numbered("freq", i), fileReal(f.freq));
                xml->writeAttribute(numbered("pulse", i), fileReal(f.pulse));
                xml->writeAttribute(numbered("enbaleindentOutline", i), xmlFlag(f.enbaleindentOutline));
                xml->writeAttribute(numbered("fillLayer", i), f.fillLayer);
            }
        }
    }
    // Entry 0 is written once more without a number in all three forms; for Single it is the whole
    // block.
    const fillParam &f = entries.at(0);
    xml->writeAttribute(QStringLiteral("dist"), fileReal(f.dist));
    xml->writeAttribute(QStringLiteral("type"), QString::number(f.type));
    xml->writeAttribute(QStringLiteral("angle"), fileReal(f.angle));
    xml->writeAttribute(QStringLiteral("enableFill"), xmlFlag(f.enableFill));
    xml->writeAttribute(QStringLiteral("enableOutline"), xmlFlag(f.enableOutline));
    xml->writeAttribute(QStringLiteral("indent"), fileReal(f.indent));
    xml->writeAttribute(QStringLiteral("index"), QString::number(f.index));
    xml->writeEndElement();
}

void GraphicsBaseShape::writeChildBlocks(QXmlStreamWriter *xml, const std::function<void()> &writeParam,
                                         bool withNetCounts) const
{
    // readChildBlocks goes by the names of the children, so the order written here is not needed
    // for reading them back.
    xml->writeStartElement(QStringLiteral("property"));
    writePropertyAttributes(xml, true);
    if (withNetCounts)
        xml->writeAttribute(QStringLiteral("m_netCounts"), QString::number(m_netCounts));
    xml->writeEndElement();
    writeArrayBlock(xml);
    xml->writeStartElement(QStringLiteral("param"));
    // Runs while "param" is open, so it has to close any element it opens itself; the next call
    // ends "param".
    writeParam();
    xml->writeEndElement();
    writeFillBlock(xml, FillForm::Full);
}

bool GraphicsBaseShape::readChildBlocks(QXmlStreamReader *xml, const std::function<bool()> &readParam,
                                        FillForm form, bool withInterval)
{
    while (xml->readNextStartElement()) {
        const QStringView name = xml->name();
        if (name == QLatin1String("property")) {
            readPropertyAttributes(xml, withInterval);
            // The property reader only looks at attributes, so the element is closed here. The
            // fill and array readers move to their own end tags.
            xml->skipCurrentElement();
        } else if (name == QLatin1String("fill")) {
            readFillBlock(xml, form);
        } else if (name == QLatin1String("array")) {
            // The result is not needed here, because a refusal stays on record and
            // buildLoadedGeometry asks for it. A true from this function therefore does not mean
            // that the element was accepted.
            readArrayBlock(xml);
        } else if (name == QLatin1String("param")) {
            // Stops where readParam left the reader, so the remaining children are not read.
            if (!readParam())
                return false;
        } else {
            xml->skipCurrentElement();
        }
    }
    return true;
}

void GraphicsBaseShape::readFillBlock(QXmlStreamReader *xml, FillForm form)
{
    const QXmlStreamAttributes a = xml->attributes();
    // The suffix picks the layout: "1" reads dist1, type1 and so on, and an empty one reads the
    // unnumbered names.
    const auto readEntry = [&](fillParam &f, const QString &suffix) {
        const auto field = [&suffix](const char *name) { return QLatin1String(name) + suffix; };
        // The spacing is kept in single precision: the bound keeps it finite there too.
        f.dist = float(readReal(xml, field("dist"), 0, kMaxCoord));
        f.type = readInt(xml, field("type"), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        f.angle = readReal(xml, field("angle"), -kMaxAngle, kMaxAngle);
        f.enableFill = readFlag(xml, field("enableFill"));
        f.enableOutline = readFlag(xml, field("enableOutline"));
        f.indent = readReal(xml, field("indent"), -kMaxCoord, kMaxCoord);
        f.index = readInt(xml, field("index"), 0, kLastFillPattern);
        f.useCustom = readFlag(xml, field("useCustom"));
    };
    // Starts from the present entries, so fields the form does not carry, such as speed and power
    // in the short form, keep their values.
    QList<fillParam> entries = threeFillEntries();
    for (int i = 0; i < 3; ++i) {
        fillParam &f = entries[i];
        const QString suffix = QString::number(i);
        readEntry(f, suffix);
        if (form == FillForm::Full) {
            f.speed = readReal(xml, numbered("speed", i), 0, MarkLimits::kFileMaxSpeed);
            f.power = readReal(xml, numbered("power", i), 0, MarkLimits::kMaxPower);
            f.freq = readReal(xml, numbered("freq", i), 0, MarkLimits::kFileMaxFreq);
            f.pulse = readReal(xml, numbered("pulse", i), 0, MarkLimits::kFileMaxPulse);
            f.enbaleindentOutline = readFlag(xml, numbered("enbaleindentOutline", i));
            f.fillLayer = readLayer(xml, numbered("fillLayer", i));
        }
    }
    // The one-entry layout of older files has no numbered attributes at all; a real spacing of 0
    // in entry 0 of the current layout must not wipe entries 1 and 2.
    if (!a.hasAttribute(QLatin1String("dist0"))) {
        // All three entries take the one set of values, but only the first may stay enabled;
        // otherwise the single fill of such a file would be hatched three times.
        fillParam &f = entries[0];
        readEntry(f, QString());
        entries[1] = f;
        entries[2] = f;
        entries[1].enableFill = false;
        entries[2].enableFill = false;
    } else {
        // The unnumbered copy of entry 0 is written with the numbered ones; it must be sound too.
        fillParam unused = entries[0];
        readEntry(unused, QString());
    }
    xml->skipCurrentElement();
    // Nothing has been stored up to here, so a refused element leaves the present fill as it was.
    if (loadRefused())
        return;
    m_fillParams = entries;
    m_fill = entries.at(0);
    // With entry 0 off and entry 1 on, the current fill has the spacing and angle of entry 0 but
    // reads as enabled, so it tells whether anything is filled at all.
    m_fill.enableFill = entries.at(0).enableFill || entries.at(1).enableFill || entries.at(2).enableFill;
    m_fill.enableOutline = entries.at(0).enableOutline || entries.at(1).enableOutline
                           || entries.at(2).enableOutline;
}

QList<fillParam> GraphicsBaseShape::threeFillEntries() const
{
    // Works on a copy: entries past the third are cut and missing ones filled with defaults, while
    // the shape's own list stays as it is.
    QList<fillParam> entries = m_fillParams.mid(0, 3);
    while (entries.size() < 3)
        entries.append(fillParam::newShapeDefault());
    return entries;
}

void GraphicsBaseShape::setFillParams(const QList<fillParam> &entries)
{
    SceneStructure::beforeChange();
    // The list ends up with exactly three entries whatever was passed in, which lets the lines
    // below and setFillEntry use fixed indices.
    m_fillParams = entries.mid(0, 3);
    while (m_fillParams.size() < 3)
        m_fillParams.append(fillParam::newShapeDefault());
    m_fill = m_fillParams.at(0);
    m_fill.enableFill = m_fillParams.at(0).enableFill || m_fillParams.at(1).enableFill
                        || m_fillParams.at(2).enableFill;
    m_fill.enableOutline = m_fillParams.at(0).enableOutline || m_fillParams.at(1).enableOutline
                           || m_fillParams.at(2).enableOutline;
}

void GraphicsBaseShape::setFillEntry(int index, const fillParam &entry)
{
    if (index < 0 || index > 2)
        return;
    SceneStructure::beforeChange();
    // A list of another length goes through setFillParams, which brings it to three. Padding here
    // only has to reach the index being set.
    if (m_fillParams.size() != 3) {
        QList<fillParam> entries = m_fillParams;
        while (entries.size() <= index)
            entries.append(fillParam::newShapeDefault());
        entries[index] = entry;
        setFillParams(entries);
        return;
    }
    // Changes the one entry in place, then derives the current fill by the same rule as
    // setFillParams; a change to that rule has to be made in both, and in readFillBlock.
    m_fillParams[index] = entry;
    const bool fill = m_fillParams.at(0).enableFill || m_fillParams.at(1).enableFill || m_fillParams.at(2).enableFill;
    const bool outline = m_fillParams.at(0).enableOutline || m_fillParams.at(1).enableOutline
                         || m_fillParams.at(2).enableOutline;
    m_fill = m_fillParams.at(0);
    m_fill.enableFill = fill;
    m_fill.enableOutline = outline;
}
