#include "drawBarcodeObj/GraphicsBarcode.h"

#include "drawobj/ShapeEditState.h"
#include "drawobj/SceneStructure.h"

#include "drawBarcodeObj/CodeCaption.h"
#include "drawBarcodeObj/CodeShapeSupport.h"
#include "drawTextObj/TextRuleEngine.h"
#include "records/DrawShape.h"
#include "services/CommonApi.h"
#include "zint/BarCode.h"

#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {
const char *kSource = "drawBarcodeObj.cpp/GraphicsBarcode.cpp";
constexpr double kSceneUnitsPerModule = 16;

TextRuleOptions barcodeRuleOptions()
{
    TextRuleOptions options;
    options.kinds = {SerialNumber, FileRead, ScanCode};
    options.weekDigits = 2;
    return options;
}

// Of two overlapping bars the narrower goes; identical bars leave one copy. Bars are sorted by
// top and left: within one row (equal tops) only bars starting left of a bar's right edge can
// overlap it, so a stacked symbol costs about one comparison per bar.
// True when the bars come row by row, left to right, each row below all bars before it and each
// bar right of the one before it in its row: then no two of them overlap.
bool disjointRows(const QList<QRectF> &bars)
{
    double rowTop = 0, above = -std::numeric_limits<double>::infinity(), rowBottom = above, lastRight = 0;
    for (qsizetype i = 0; i < bars.size(); ++i) {
        const QRectF &b = bars.at(i);
        if (!(b.width() >= 0 && b.height() >= 0))
            return false;
        if (i == 0 || b.top() != rowTop) {
            above = std::max(above, rowBottom);
            if (!(b.top() >= above))
                return false;
            rowTop = b.top();
            rowBottom = b.bottom();
        } else if (!(b.left() >= lastRight)) {
            return false;
        }
        rowBottom = std::max(rowBottom, b.bottom());
        lastRight = b.right();
    }
    return true;
}

QList<QRectF> thinOverlaps(QList<QRectF> bars)
{
    // What the renderer gives for the thinned symbologies: nothing to thin.
    if (disjointRows(bars))
        return bars;
    const auto before = [](const QRectF &a, const QRectF &b) {
        return a.top() < b.top() || (a.top() == b.top() && a.left() < b.left());
    };
    // The renderer gives them in this order already.
    if (!std::is_sorted(bars.cbegin(), bars.cend(), before))
        std::stable_sort(bars.begin(), bars.end(), before);
    const QRectF *bar = bars.constData();
    const qsizetype n = bars.size();
    // rowEnd[i]: the first bar after i with another top.
    std::vector<qsizetype> rowEnd(static_cast<size_t>(n));
    for (qsizetype i = n - 1; i >= 0; --i)
        rowEnd[size_t(i)] = (i + 1 < n && bar[i + 1].top() == bar[i].top()) ? rowEnd[size_t(i) + 1] : i + 1;
    std::vector<bool> gone(static_cast<size_t>(n), false);
    bool anyGone = false;
    for (qsizetype i = 0; i < n; ++i) {
        if (gone[size_t(i)])
            continue;
        const QRectF &a = bar[i];
        bool iGone = false;
        const auto test = [&](qsizetype j) {
            if (gone[size_t(j)])
                return;
            const QRectF common = a.intersected(bar[j]);
            if (common.width() <= 0 || common.height() <= 0)
                return;
            anyGone = true;
            if (a.width() > bar[j].width()) {
                gone[size_t(j)] = true;
            } else {
                gone[size_t(i)] = true;
                iGone = true;
            }
        };
        for (qsizetype j = i + 1; j < rowEnd[size_t(i)] && bar[j].left() < a.right() && !iGone; ++j)
            test(j);
        for (qsizetype j = rowEnd[size_t(i)]; j < n && bar[j].top() < a.bottom() && !iGone; ++j)
            test(j);
    }
    if (!anyGone)
        return bars;
    QList<QRectF> kept;
    kept.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        if (!gone[size_t(i)])
            kept << bar[i];
    }
    return kept;
}

} // namespace

GraphicsBarcode::GraphicsBarcode(s_barCodeParam param, QGraphicsItem *parent)
    : GraphicsCodeShape(DrawShape::barcode, "barcode", kSource, parent)
{
    m_pParam = &m_barParam;
    if (param.text.isEmpty())
        return;
    m_barParam = std::move(param);
    startCode(false);
}

GraphicsBarcode::~GraphicsBarcode() = default;

QPainterPath GraphicsBarcode::makeEllipsePath(const QPainterPath &first, const QPainterPath &second, Qt::FillRule rule)
{
    return CodeShapeSupport::combined(first, second, rule);
}

void GraphicsBarcode::clearGeometry()
{
    clearCodeLists();
    m_knownPathBounds.reset();
    m_barcodeLen = 0;
    // The last size drawn, the record's, or a new code's: 20 x 10 mm. The record keeps it, so that
    // the code reopens in its place at its size.
    const auto usable = [](double v) { return std::isfinite(v) && v > 1; };
    const double w = usable(m_drawnSize.width()) ? m_drawnSize.width()
                     : usable(m_width)            ? m_width
                                                  : CommonApi::metricToDraw(20);
    const double h = usable(m_drawnSize.height()) ? m_drawnSize.height()
                     : usable(m_height)            ? m_height
                                                   : CommonApi::metricToDraw(10);
    m_width = m_barParam.width = w;
    m_height = m_barParam.height = h;
    const QRectF frame(-w / 2, -h / 2, w, h);
    m_displayPath = QPainterPath();
    m_displayPath.addRect(frame);
    m_localRect = frame;
    m_sourceWidth = w;
    m_sourceHeight = h;
    updatehandles();
    update();
}

namespace {
// What a barcode keeps besides the base shape's state.
struct BarcodeEditState
{
    s_barCodeParam record;
    QPainterPath caption;
    int barcodeLen = -1;
    QString status;
};
} // namespace
Q_DECLARE_METATYPE(BarcodeEditState)

void GraphicsBarcode::saveEditState(ShapeEditState &state) const
{
    GraphicsCodeShape::saveEditState(state);
    state.kindState = QVariant::fromValue(BarcodeEditState{m_barParam, m_captionPath, m_barcodeLen, m_statusText});
}

void GraphicsBarcode::restoreEditState(const ShapeEditState &state)
{
    GraphicsCodeShape::restoreEditState(state);
    if (!state.kindState.canConvert<BarcodeEditState>())
        return;
    const auto kept = state.kindState.value<BarcodeEditState>();
    m_barParam = kept.record;
    m_pParam = &m_barParam;
    m_captionPath = kept.caption;
    m_barcodeLen = kept.barcodeLen;
    m_statusText = kept.status;
}

void GraphicsBarcode::setPBarParam(const s_barCodeParam *param)
{
    if (!param)
        return;
    SceneStructure::beforeChange();
    if (param != &m_barParam)
        m_barParam = *param;
    setFilePTextParam();
}

void GraphicsBarcode::genItemByParam()
{
    s_barCodeParam &p = m_barParam;
    if (!m_frameTransform.isInvertible())
        m_frameTransform.reset();
    p.height = m_height;
    p.width = m_width;
    if (p.text.isEmpty()) {
        clearGeometry();
        report(tr("The barcode has no content"));
        return;
    }

    BarCode code;
    code.setBarcodeType(BarCode::BarcodeTypes(p.bartype));
    code.setValue(p.text);
    code.setTextParam(p.textParam);
    code.setBothWidth(p.bothWhite);
    QPainterPath textPath;
    QString humanText;
    QList<QPolygonF> outlines;
    const auto cannotEncode = [&](bool encoded) {
        // Keeping the previous symbol would mark the previous content again.
        clearGeometry();
        report(tr("The barcode cannot encode \"%1\" (%2): %3")
                   .arg(p.text, BarCode::getTypeName(BarCode::BarcodeTypes(p.bartype)))
                   .arg(encoded ? tr("no bars") : code.lastError()));
    };
    const bool matrix = p.bartype == BarCode::PDF417 || p.bartype == BarCode::DATAMATRIX || p.bartype == BarCode::AZTEC;
    // Nothing keeps the bars' polygons without a hatch, a reversed frame or bar outlines marked as
    // lines, and where the frame transform leaves the source path as it is: the outline path is
    // then traced without them.
    const bool hatched = std::any_of(m_fillParams.cbegin(), m_fillParams.cend(),
                                     [](const fillParam &entry) { return entry.enableFill; });
    bool bare = !hatched && !p.reverse && m_frameTransform.type() == QTransform::TxNone
                && !(p.textParam.type == 1 && !p.textParam.enableText);
    QPainterPath symbol;
    // The bare symbol's bounding rect as the module grid gives it, so that no pass over the path
    // is made for it; null where the grid could not give it.
    QRectF bareBounds;
    int columns = 0;
    QList<double> rowHeights;
    QList<bool> modules;
    const auto plainRows = [&] {
        return std::all_of(rowHeights.cbegin(), rowHeights.cend(), [](double h) { return std::isfinite(h) && h >= 0; });
    };
    if (matrix && code.drawModules(columns, rowHeights, modules) && plainRows()) {
        // Square modules in rows that do not overlap: the module grid is the grid of the bars'
        // union, with no rectangles and nothing to thin.
        if (bare) {
            qsizetype loops = 0;
            symbol = CodeShapeSupport::modulePath(modules, columns, rowHeights, kSceneUnitsPerModule, true, &loops,
                                                  &bareBounds);
            if (loops == 0) {
                cannotEncode(true);
                return;
            }
            m_barcodeLen = int(loops);
        } else {
            outlines = CodeShapeSupport::moduleLoops(modules, columns, rowHeights, kSceneUnitsPerModule, true);
            if (outlines.isEmpty()) {
                cannotEncode(true);
                return;
            }
        }
    } else {
        bare = false;
        const bool encoded = code.drawBars(textPath, 10, humanText, p.reverse);
        QList<QRectF> bars = encoded ? code.barRects() : QList<QRectF>();
        if (bars.isEmpty()) {
            cannotEncode(encoded);
            return;
        }
        if (matrix)
            bars = thinOverlaps(bars);
        // Merged, centred and scaled into scene units in one pass; the outlines are kept as
        // polygons too, so that the refresh need not read them back from the path.
        outlines = CodeShapeSupport::unionLoops(bars, kSceneUnitsPerModule, true);
        if (outlines.isEmpty()) {
            clearGeometry();
            report(tr("The barcode has no bars"));
            return;
        }
    }
    if (!bare) {
        symbol = CodeShapeSupport::pathOf(outlines);
        m_barcodeLen = int(outlines.size());
    }
    if (p.reverse) {
        const QRectF b = symbol.boundingRect();
        QPainterPath frame;
        frame.addRect(b.adjusted(-p.LRWidth, -p.TBWidth, p.LRWidth, p.TBWidth));
        symbol = makeEllipsePath(symbol, frame, Qt::OddEvenFill);
        outlines += frame.toSubpathPolygons();
    }
    report(QString());

    // The caption hangs below the symbol in the same source frame, so the frame transform carries
    // both and both take the same centring.
    m_captionPath = QPainterPath();
    const bool caption = p.textParam.enableText;
    const bool knownBounds = bare && !bareBounds.isNull();
    const QRectF sourceBox = knownBounds ? bareBounds : symbol.boundingRect();
    if (caption) {
        QString why;
        const QPainterPath digits = p.bartype == BarCode::EANX ? textPath : QPainterPath();
        m_captionPath = CodeCaption::build(CodeCaption::Shape::Barcode, p.textParam, p.text, digits, sourceBox, &why);
        if (!why.isEmpty())
            report(why);
    }
    m_sourcePath = symbol;
    m_sourceWidth = sourceBox.width();
    m_sourceHeight = sourceBox.height();
    setBaseFrame(QPolygonF() << sourceBox.topLeft() << sourceBox.topRight() << sourceBox.bottomRight()
                              << sourceBox.bottomLeft());
    m_curFrame = m_frameTransform.map(m_baseFrame);
    // The caption takes the centring shift refreshItem gives the code.
    const QPointF shift =
        m_captionPath.isEmpty() ? QPointF() : -m_frameTransform.map(symbol).boundingRect().center();
    const int kind = p.textParam.type;
    if (bare)
        refreshWithoutPolygons(knownBounds ? &sourceBox : nullptr);
    else
        refreshFromPolygons(outlines);
    if (!m_captionPath.isEmpty()) {
        const QTransform place = m_frameTransform * QTransform::fromTranslate(shift.x(), shift.y());
        const QList<QPolygonF> captionPolys = m_captionPath.toSubpathPolygons(place);
        if (kind == 1) {
            const QList<QPointF> barLines = m_listPoints;
            m_listPolygon = captionPolys;
            fillPolygon();
            m_listPoints = barLines + m_listPoints;
        } else {
            m_listPolygon = captionPolys;
        }
        showWithCaption(captionPolys);
    } else if (kind != 1) {
        // Bars are marked by their hatch; the outline list carries only what is marked as lines.
        m_listPolygon.clear();
    }
    updatehandles();
    m_drawnSize = m_localRect.size();
    finishGeneration();
}

QRectF GraphicsBarcode::boundingRect() const
{
    if (m_path.isEmpty() && m_array_cols <= 1 && m_array_rows <= 1)
        return m_localRect.adjusted(-10, -10, 10, 10);
    return GraphicsCodeShape::boundingRect();
}

CodeShapeSupport::PaintData GraphicsBarcode::paintData() const
{
    CodeShapeSupport::PaintData data;
    data.polygons = &m_listPolygon;
    data.points = &m_listPoints;
    data.pointsMap = &m_pointsMap;
    data.fills = &m_fillParams;
    data.layer = m_indexlayer;
    return data;
}

void GraphicsBarcode::paintPlaceholder(QPainter *painter) const
{
    if (m_statusText.isEmpty() || !m_listPolygon.isEmpty() || !m_listPoints.isEmpty())
        return;
    // A code that cannot be drawn: its frame, crossed, in a colour no layer uses.
    painter->setPen(QPen(QColor(220, 0, 0), 0, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(m_localRect);
    painter->drawLine(m_localRect.topLeft(), m_localRect.bottomRight());
    painter->drawLine(m_localRect.topRight(), m_localRect.bottomLeft());
}

QGraphicsItem *GraphicsBarcode::duplicate() const
{
    auto *copy = new GraphicsBarcode(s_barCodeParam(), nullptr);
    copy->m_barParam = m_barParam;
    return finishDuplicate(copy);
}

TextRuleOptions GraphicsBarcode::ruleOptions() const
{
    return barcodeRuleOptions();
}
