/*
 * Turns a code record into a grid of dark and light modules and then into outlines, dots or hatch
 * lines. genItemByParam drives this: encode makes the grid, the module style decides how a path of
 * one unit per module is built, and that path is scaled, centred, given a caption and placed by
 * the frame matrix. One combination of style and fill takes a separate route through
 * buildColumnStrips. When encoding fails or nothing is drawn, the geometry is cleared and a reason
 * reported. The polygon lists keep the code's own outlines ahead of the caption's, and painting
 * relies on that order.
 */
#include "drawQRcodeObj/GraphicsQRcode.h"

#include "drawBarcodeObj/CodeCaption.h"
#include "drawBarcodeObj/CodeShapeSupport.h"
#include "drawobj/SceneStructure.h"
#include "drawTextObj/TextRuleEngine.h"
#include "fill/FillPolygonDry.h"
#include "records/DrawShape.h"
#include "services/CommonApi.h"
#include "zint/QZint.h"

#include <QDebug>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>

#include <qrencode.h>
#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
const char *kSource = "drawQRcodeObj.cpp/GraphicsQRcode.cpp";

TextRuleOptions codeRuleOptions()
{
    TextRuleOptions options;
    options.kinds = {SerialNumber, Date, FileRead, ScanCode};
    options.weekDigits = 1;
    return options;
}

QPolygonF square(double x, double y, double w, double h)
{
    // The first corner is repeated so that the polygon is closed when it becomes part of a path.
    return QPolygonF() << QPointF(x, y) << QPointF(x + w, y) << QPointF(x + w, y + h) << QPointF(x, y + h)
                       << QPointF(x, y);
}
} // namespace

GraphicsQRcode::GraphicsQRcode(qrCodeParam param, QGraphicsItem *parent)
    : GraphicsCodeShape(DrawShape::qrcode, "qrcode", kSource, parent)
{
    // Set before the early return, so an item created with empty text still has a record that can
    // be edited.
    m_pParam = &m_codeParam;
    if (param.text.isEmpty())
        return;
    m_codeParam = std::move(param);
    startCode(true);
}

GraphicsQRcode::~GraphicsQRcode() = default;

void GraphicsQRcode::clearGeometry()
{
    clearCodeLists();
    m_displayPath = QPainterPath();
    m_qrcodeLen = 0;
    m_drawnVersion = 0;
    update();
}

void GraphicsQRcode::setPCodeParam(const qrCodeParam *param)
{
    if (!param)
        return;
    SceneStructure::beforeChange();
    // The caller may have edited this very record in place and hand it back, in which case there
    // is nothing to copy.
    if (param != &m_codeParam)
        m_codeParam = *param;
    setFilePTextParam();
}

QString GraphicsQRcode::gs1Bracketed(const QString &text)
{
    // Accepts one or more groups of two to four digits in parentheses, each followed by a value:
    // "(01)123(10)AB" becomes "[01]123[10]AB", while "(01)" alone is refused. Values cannot
    // contain parentheses, so the replacement below touches nothing but the group brackets.
    static const QRegularExpression form(QStringLiteral("^(\\(\\d{2,4}\\)[^()]+)+$"));
    if (!form.match(text).hasMatch())
        return QString();
    QString out = text;
    out.replace(QLatin1Char('('), QLatin1Char('['));
    out.replace(QLatin1Char(')'), QLatin1Char(']'));
    return out;
}

GraphicsQRcode::Grid GraphicsQRcode::encode(const qrCodeParam &p, QString *why)
{
    Grid grid;
    const QByteArray data = p.text.toUtf8();
    // Failure is an empty grid; callers recognise it by cols being 0.
    const auto fail = [&](const QString &text) {
        if (why)
            *why = text;
        return Grid();
    };
    if (p.type == 0 || p.type == 2) {
        // Must come before the level is cast to the library's enum and used as an index into the
        // four letters of the error text.
        if (p.level < 0 || p.level > 3)
            return fail(QObject::tr("Error-correction level %1 does not exist").arg(p.level));
        if (p.type == 0 && (p.version < 0 || p.version > 40))
            return fail(QObject::tr("QR version %1 does not exist").arg(p.version));
        // Version 0 lets the library choose the size, and a QR version too small for the data is
        // raised. The result is null on failure, and the pointer releases it with the library's
        // own function on each return path.
        std::unique_ptr<QRcode, void (*)(QRcode *)> code(
            p.type == 0 ? QRcode_encodeString(data.constData(), p.version, QRecLevel(p.level), QR_MODE_8, 1)
                        : QRcode_encodeStringMQR(data.constData(), 0, QRecLevel(p.level), QR_MODE_8, 1),
            QRcode_free);
        if (!code)
            return fail(QObject::tr("The data does not fit a %1 code at level %2")
                            .arg(p.type == 0 ? QStringLiteral("QR") : QStringLiteral("Micro QR"))
                            .arg(QString(QLatin1Char("LMQH"[p.level]))));
        grid.cols = grid.rows = code->width;
        grid.version = code->version;
        grid.dark.resize(qsizetype(code->width) * code->width);
        // The lowest bit of each byte tells dark from light; the other bits describe the module's
        // role and must be masked off.
        for (qsizetype i = 0; i < grid.dark.size(); ++i)
            grid.dark[i] = code->data[i] & 1;
        return grid;
    }
    if (p.type == 1) {
        Zint::QZint zint;
        zint.setSymbol(BARCODE_DATAMATRIX);
        zint.setHideText(true);
        QString text = p.text;
        // Either setting asks for GS1, and the text then has to be in bracket form before zint
        // sees it.
        if (p.bGS1 || p.level == 1) {
            text = gs1Bracketed(p.text);
            if (text.isEmpty())
                return fail(QObject::tr("GS1 data must be written as (AI)value: \"%1\"").arg(p.text));
            zint.setInputMode(GS1_MODE);
        }
        // Version 1 leaves the size to zint but restricts it to squares; other values select a
        // fixed size, so 2 becomes size number 25.
        if (p.version == 1)
            zint.setOption3(DM_SQUARE);
        else
            zint.setWidth(p.version + 23);
        zint.setText(text);
        if (!zint.encode())
            return fail(QObject::tr("Data Matrix: %1").arg(zint.lastError()));
        grid.cols = zint.columns();
        grid.rows = zint.rows();
        grid.dark.resize(qsizetype(grid.cols) * grid.rows);
        // The symbol may be rectangular, so columns and rows are kept apart; module_set takes the
        // row first.
        for (int y = 0; y < grid.rows; ++y)
            for (int x = 0; x < grid.cols; ++x)
                grid.dark[qsizetype(y) * grid.cols + x] = zint.module_set(y, x);
        return grid;
    }
    // An unknown kind yields one light module rather than a failure. Drawn normally that leaves
    // nothing to draw; in reverse it becomes a 3 by 3 block.
    grid.cols = grid.rows = 1;
    grid.dark = {false};
    return grid;
}

void GraphicsQRcode::genItemByParam()
{
    qrCodeParam &p = m_codeParam;
    // A matrix that has collapsed, for instance with a scale of 0, falls back to identity.
    if (!m_frameTransform.isInvertible())
        m_frameTransform.reset();
    m_listPolygon.clear();
    m_listPoints.clear();
    m_workText = p.text;
    if (m_workText.isEmpty()) {
        clearGeometry();
        report(tr("The code has no content"));
        return;
    }
    QString why;
    const Grid grid = encode(p, &why);
    if (grid.cols == 0) {
        // Keeping the previous symbol would mark the previous content again.
        clearGeometry();
        report(why);
        return;
    }
    p.width = m_width;
    p.height = m_height;
    // The record keeps the version the operator chose; content that needs more gets a larger
    // symbol for as long as it needs it.
    m_drawnVersion = p.type == 0 ? grid.version : 0;

    const int style = m_fill.type;
    // Reverse draws the light modules and adds a ring one module wide around the grid. Grid::at
    // returns false outside the grid, so the ring counts as light: 21 modules become 23 across.
    const int r = p.reverse ? 1 : 0;
    if (style == 1 && m_fill.index == 5) {
        report(QString());
        buildColumnStrips(grid, r);
        return;
    }
    QPainterPath M;
    const int gw = grid.cols + 2 * r, gh = grid.rows + 2 * r;
    QList<bool> cells(style == 1 ? qsizetype(gw) * gh : 0, false);
    // M is built one unit per module; indent and spacing are scene lengths.
    const double unit = CommonApi::metricToDraw(20) / 21;
    // A module is 1000 / 21, about 47.6 scene units, so an indent of 5 is about 0.105 of a module.
    const double indent = m_fill.indent / unit;
    const double dist = m_fill.dist / unit;
    for (int x = -r; x <= grid.cols - 1 + r; ++x) {
        for (int k = -r; k <= grid.rows - 1 + r; ++k) {
            // Odd columns run from the bottom up, so consecutive modules stay close together in
            // the path. Column -1 of the ring counts as odd as well.
            const int y = (x & 1) ? grid.rows - 1 - k : k;
            const bool dark = grid.at(x, y);
            if (dark == bool(r))
                continue;
            switch (style) {
            case 1:
                // Adding r moves ring column and row -1 to index 0 of the flag array.
                cells[qsizetype(y + r) * gw + (x + r)] = true;
                break;
            case 0:
            case 3:
                M.addPolygon(square(x, y, 1, 1));
                break;
            case 2: {
                const QPolygonF hexagon = QPolygonF() << QPointF(0, 0) << QPointF(30, -50) << QPointF(83, -50)
                                                      << QPointF(113, 0) << QPointF(83, 50) << QPointF(30, 50)
                                                      << QPointF(0, 0);
                // Without a positive spacing the hexagons would never shrink: one per module.
                for (int n = 0; n < (dist > 0 ? 1000 : 1); ++n) {
                    // Each further hexagon is smaller by four spacings: with spacing 2 and no
                    // indent the sizes are 1, 0.83, 0.66 and so on, and the seventh falls below
                    // zero, leaving six nested ones.
                    const double sx = 1 - 2 * indent - double(float(4 * m_fill.dist * n)) / unit, sy = sx;
                    if (sx <= 0 || sy <= 0)
                        break;
                    // Applied to the hexagon from the last call up: its centre (56.5, 0) moves to
                    // the origin, its width of 113 shrinks to sx, and it lands in the middle of
                    // the module.
                    QTransform t;
                    t.translate(x + 0.5, y + 0.5);
                    t.scale(float(sx / 113), float(sy / 113));
                    t.translate(-56.5, 0);
                    M.addPolygon(t.map(hexagon));
                }
                break;
            }
            case 4: {
                const double m = CommonApi::drawToMetric(m_fill.indent);
                // An indent of 0.1 gives 0.8, so the 0.7 wide glyph becomes 0.56 wide, shrinking
                // towards the module's corner. From 0.5 up the factor would be zero or negative,
                // so the full size is used.
                const double f = 2 * m < 1 ? 1 - 2 * m : 1;
                QPolygonF glyph = QPolygonF() << QPointF(0.35, 0.35) << QPointF(0.7, 0.35) << QPointF(0.7, 0)
                                              << QPointF(0, 0) << QPointF(0, 0.7) << QPointF(0.7, 0.7);
                M.addPolygon(QTransform::fromScale(f, f).map(glyph).translated(x, y));
                break;
            }
            case 5:
                // Four full-size squares, each a quarter module off centre, overlap to cover one
                // and a half modules, reaching into the neighbours.
                for (const QPointF &d : {QPointF(-0.25, -0.25), QPointF(-0.25, 0.25), QPointF(0.25, -0.25),
                                         QPointF(0.25, 0.25)})
                    M.addPolygon(square(x + d.x(), y + d.y(), 1, 1));
                break;
            case 6: {
                // An indent above half a module would turn the square inside out; this value
                // leaves a side of 0.2 scene units instead.
                const double e = 1 < 2 * indent ? 0.5 - 0.1 / unit : indent;
                M.addPolygon(square(x + e, y + e, 1 - 2 * e, 1 - 2 * e));
                break;
            }
            default:
                break;
            }
        }
    }
    // The offsets of -r undo the shift used when the cells were flagged.
    if (style == 1)
        M = CodeShapeSupport::traceCells(cells, gw, gh, -r, -r);
    // Reached when no module qualifies or the style is not one of the cases above.
    if (M.isEmpty()) {
        clearGeometry();
        report(tr("The code has no modules to draw"));
        return;
    }
    // Comes before the caption is built, so that a caption problem reported later is not replaced
    // by this empty message.
    report(QString());
    const QRectF box = M.boundingRect();
    // The centring is applied first, then the scale: for 21 modules, x 0 becomes -10.5 and then
    // -500.
    QTransform toScene;
    toScene.scale(unit, unit);
    toScene.translate(-box.center().x(), -box.center().y());
    const QPainterPath P = toScene.map(M);
    // Counted before a caption is added, so it marks where the code's outlines end in the polygon
    // list.
    m_qrcodeLen = int(P.toSubpathPolygons().size());
    const QRectF codeBox = P.boundingRect();
    m_sourceWidth = codeBox.width();
    m_sourceHeight = codeBox.height();

    m_captionPath = QPainterPath();
    if (p.textParam.enableText) {
        QString captionWhy;
        m_captionPath = CodeCaption::build(CodeCaption::Shape::TwoD, p.textParam, p.text, QPainterPath(), codeBox,
                                           &captionWhy);
        if (!captionWhy.isEmpty())
            report(captionWhy);
    }

    if (style == 1 || style == 0 || style == 2 || style == 3) {
        m_sourcePath = P;
        setBaseFrame(QPolygonF() << codeBox.topLeft() << codeBox.topRight() << codeBox.bottomRight()
                                  << codeBox.bottomLeft());
        m_curFrame = m_frameTransform.map(m_baseFrame);
        // The shift centres the code alone. The caption goes through the same placement and so
        // keeps its position relative to the code.
        const QPointF shift = -m_frameTransform.map(P).boundingRect().center();
        const QTransform place = m_frameTransform * QTransform::fromTranslate(shift.x(), shift.y());
        const QList<QPolygonF> captionPolys = m_captionPath.toSubpathPolygons(place);
        const bool dots = style != 1;
        if (!dots && p.textParam.type == 1 && !m_captionPath.isEmpty()) {
            // Code and caption are transformed, listed and hatched together.
            QPainterPath both = P;
            both.addPath(m_captionPath);
            m_sourcePath = both;
            refreshItem();
            // refreshItem centres code and caption together; the caption takes the code's place.
        } else {
            refreshItem();
            if (dots) {
                // Dots are marked by their outlines, whatever the caption kind: without the outline
                // switch a TrueType-captioned dot code would mark its caption alone.
                m_listPoints.clear();
                m_pointsMap.clear();
                m_fill.enableOutline = true;
            }
            if (!captionPolys.isEmpty()) {
                // With outlines switched off, the caption replaces the code's polygons in the
                // list, and the code is then shown by its hatch lines alone.
                const bool keepCode = dots || (!m_fillParams.isEmpty() && m_fillParams.first().enableOutline);
                if (dots && p.textParam.type == 1) {
                    // The TrueType caption is hatched on its own; the dots stay outlines.
                    const QList<QPolygonF> codePolys = m_listPolygon;
                    // fillPolygon works on m_listPolygon, so the caption is swapped in for the
                    // call and the code's polygons are put back afterwards.
                    m_listPolygon = captionPolys;
                    fillPolygon();
                    m_listPolygon = codePolys + captionPolys;
                } else if (keepCode) {
                    m_listPolygon += captionPolys;
                } else {
                    m_listPolygon = captionPolys;
                }
                showWithCaption(captionPolys);
            }
        }
    } else {
        m_sourcePath = P;
        m_path = P;
    }
    updatehandles();
    finishGeneration();
}

void GraphicsQRcode::buildColumnStrips(const Grid &grid, int ring)
{
    // The strips are cut at the shape's current size: the gap between columns is a quarter of the
    // line spacing on each side in scene units, whatever the scale of the frame.
    const int gw = grid.cols + 2 * ring, gh = grid.rows + 2 * ring;
    const double unit = CommonApi::metricToDraw(20) / 21;
    // Centred on the origin and including the ring, so strip positions add ring to the grid index.
    const QRectF gridBox(-gw * unit / 2, -gh * unit / 2, gw * unit, gh * unit);
    const QTransform &frame = m_frameTransform;
    // Measured as the length of a mapped unit vector, so a rotated frame still gives the true
    // column scale.
    const double xScale = QLineF(frame.map(QPointF(0, 0)), frame.map(QPointF(1, 0))).length();
    const double dist = m_fill.dist;
    // Divided by the scale because the frame multiplies it again: with spacing 2 and scale 2 the
    // inset is 0.25, drawn as 0.5.
    double inset = xScale > 0 && dist > 0 ? dist / 4 / xScale : 0;
    // Keeps a strip a little wider than zero when the spacing is larger than the column.
    inset = qMin(inset, unit / 2 * 0.999);

    // Strips in serpentine column order: even columns top to bottom, odd ones bottom to top.
    QList<QRectF> strips;
    for (int x = -ring; x <= grid.cols - 1 + ring; ++x) {
        const bool up = x & 1;
        QList<QRectF> column;
        // The ring row above the grid is -1: a run's start needs its own "open" flag.
        int start = 0;
        bool open = false;
        // Goes one row past the end, where nothing counts as drawn, so a run reaching the last row
        // is still closed.
        for (int y = -ring; y <= grid.rows + ring; ++y) {
            const bool drawn = y <= grid.rows - 1 + ring && grid.at(x, y) != bool(ring);
            if (drawn && !open) {
                start = y;
                open = true;
            } else if (!drawn && open) {
                // y is the first row after the run: rows 3 to 5 close at y = 6 and give a height
                // of three modules.
                column << QRectF(gridBox.left() + (x + ring) * unit + inset, gridBox.top() + (start + ring) * unit,
                                 unit - 2 * inset, (y - start) * unit);
                open = false;
            }
        }
        if (up)
            std::reverse(column.begin(), column.end());
        strips += column;
    }

    QPainterPath source;
    for (const QRectF &strip : strips)
        source.addPolygon(square(strip.x(), strip.y(), strip.width(), strip.height()));
    // Centres the transformed strips themselves, which may not fill the grid box evenly.
    const QPointF centre = frame.map(source).boundingRect().center();
    const QTransform place = frame * QTransform::fromTranslate(-centre.x(), -centre.y());

    prepareGeometryChange();
    m_listPoints.clear();
    m_pointsMap.clear();
    m_listFillPolygon.clear();
    m_captionPath = QPainterPath();
    // Whole degrees toward zero; a stored angle that is not a number hatches at 0.
    const int angle = std::isfinite(m_fill.angle) ? int(std::fmod(m_fill.angle, 360.0)) : 0;
    QPainterPath outline;
    for (const QRectF &strip : strips) {
        const QPolygonF poly = place.map(square(strip.x(), strip.y(), strip.width(), strip.height()));
        outline.addPolygon(poly);
        if (m_fill.enableFill) {
            // Hatching strip by strip keeps lines from crossing the gaps; the points of each strip
            // are passed the same shared list.
            FillPolygonDry filler;
            filler.listScanLineGetPointsQR({poly}, m_listPoints, m_fill.dist, angle, m_fill.index,
                                           m_fill.enableOutline);
        }
    }
    if (m_fill.enableFill) {
        const bool custom = !m_fillParams.isEmpty() && m_fillParams.first().useCustom;
        // The key is the total number of points, so this entry has to wait until the last strip
        // has been hatched.
        m_pointsMap.insert(int(m_listPoints.size()), custom ? QStringLiteral("100009") : m_indexlayer);
    }

    m_sourcePath = source;
    // The frame follows the full grid rather than the strips, so a change of spacing does not
    // alter the source size.
    m_sourceWidth = gridBox.width();
    m_sourceHeight = gridBox.height();
    setBaseFrame(QPolygonF() << gridBox.topLeft() << gridBox.topRight() << gridBox.bottomRight()
                              << gridBox.bottomLeft());
    m_curFrame = place.map(m_baseFrame);
    m_path = outline;
    m_displayPath = outline;
    m_listPolygon = outline.toSubpathPolygons();
    m_qrcodeLen = int(m_listPolygon.size());
    m_localRect = outline.boundingRect();
    m_width = m_localRect.width();
    m_height = m_localRect.height();
    storeMatrix(frame);
    updatehandles();
    finishGeneration();
    update();
}

CodeShapeSupport::PaintData GraphicsQRcode::paintData() const
{
    CodeShapeSupport::PaintData data;
    // The lists are handed over by address, so the result is valid only while this item exists and
    // must be fetched again after it is gone or replaced.
    data.polygons = &m_listPolygon;
    const s_textAdditional &t = m_codeParam.textParam;
    // A caption of type 0 or 2 exists as polygons, so they are drawn even with outlines switched
    // off.
    data.drawPolygons = m_fill.enableOutline || ((t.type == 0 || t.type == 2) && t.enableText);
    // Limits the count to the code's own outlines, which come first in the list, leaving out any
    // caption behind them.
    data.widePolygons = (m_fill.type == 0 || m_fill.type == 3) ? m_qrcodeLen : 0;
    data.points = &m_listPoints;
    data.pointsMap = &m_pointsMap;
    data.fills = &m_fillParams;
    data.layer = m_indexlayer;
    return data;
}

QGraphicsItem *GraphicsQRcode::duplicate() const
{
    qrCodeParam empty;
    empty.text.clear();
    // Empty text makes the constructor return early, so nothing is encoded before the real record
    // is in place.
    auto *copy = new GraphicsQRcode(empty, nullptr);
    // Copies the record by value; the copy's m_pParam already points at its own record and must
    // not be taken from this item.
    copy->m_codeParam = m_codeParam;
    return finishDuplicate(copy);
}

TextRuleOptions GraphicsQRcode::ruleOptions() const
{
    return codeRuleOptions();
}
