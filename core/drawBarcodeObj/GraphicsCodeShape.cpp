/*
 * Turns the rules held in a code's record into its text and keeps symbol, fill, XML element and
 * display in step with that record. The derived shape hands the record out through codeRecord() as
 * references, so text and size written here land in the record itself. Methods that need a new
 * symbol first bring the state up to date and then call genItemByParam(). Loading takes the size
 * from the record; finishGeneration() later writes the generated size back.
 */
#include "drawBarcodeObj/GraphicsCodeShape.h"

#include "drawBarcodeObj/CodeCaption.h"
#include "drawBarcodeObj/CodeShapeSupport.h"
#include "drawTextObj/TextRuleEngine.h"
#include "services/CommonApi.h"

#include <QDebug>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

GraphicsCodeShape::GraphicsCodeShape(DrawShape kind, const char *element, const char *source, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(-200, -200, 401, 401)), m_element(element), m_source(source)
{
    m_kind = int(kind);
}

QString GraphicsCodeShape::evaluateRule(s_textRule &rule, QString &text)
{
    TextRuleEngine::Context context;
    context.scanQueue = &m_scanStrList;
    context.serialAlwaysAdvance = m_bserialAdd;
    text = TextRuleEngine::evaluate(rule, context, ruleOptions());
    // Each flag is taken over only when this evaluation set it; otherwise the shape keeps the
    // value from an earlier one.
    if (context.cutSignalSet)
        m_bSerialCutSingal = context.cutSignal;
    if (context.fileFinishedSet)
        m_bTXTReadFinish = context.fileFinished;
    return text;
}

void GraphicsCodeShape::updateText()
{
    if (!bVarText)
        return;
    SceneStructure::beforeChange();
    const RecordFields record = codeRecord();
    // A copy, taken before the evaluation overwrites record.text through the reference; a second
    // reference would compare equal to the new text. A serial going from 0001 to 0002 regenerates
    // the symbol, an unchanged text does not.
    const QString old = record.text;
    if (evaluateRule(record.rule, record.text) != old)
        genItemByParam();
}

void GraphicsCodeShape::updateByTextRule()
{
    if (!bVarText)
        return;
    SceneStructure::beforeChange();
    const RecordFields record = codeRecord();
    // Only the record's text changes here; the symbol stays as drawn until genItemByParam() runs.
    record.text = TextRuleEngine::join(record.rule);
}

void GraphicsCodeShape::updateTimeOnly()
{
    if (!bVarText)
        return;
    SceneStructure::beforeChange();
    const RecordFields record = codeRecord();
    record.text = TextRuleEngine::updateDates(record.rule, ruleOptions());
    genItemByParam();
}

void GraphicsCodeShape::serialCurtimeClear(int mode)
{
    SceneStructure::beforeChange();
    TextRuleEngine::serialCurtimeClear(codeRecord().rule, mode);
}

fillParam GraphicsCodeShape::readableFill(int index, fillParam entry) const
{
    if (index != 0)
        return entry;
    entry.type = m_fillParams.isEmpty() ? m_fill.type : m_fillParams.first().type;
    entry.enableFill = true;
    return entry;
}

void GraphicsCodeShape::copyCodeStateTo(GraphicsCodeShape *copy) const
{
    copyShapeStateTo(copy);
    // The fill list is the shape's own; the first fill record only mirrors its first entry.
    copy->m_fillParams = m_fillParams.isEmpty() ? threeFillEntries() : m_fillParams;
    copy->m_indexlayer = m_indexlayer;
    copy->setProperty("useLayer", property("useLayer").toBool());
    copy->setPos(pos());
}

bool GraphicsCodeShape::loadFromXml(QXmlStreamReader *xml)
{
    using namespace CodeShapeSupport;
    beginLoad(xml);
    // Zeroed before readParam(), since the barcode's version hands this counter on by pointer
    // while its rules are read.
    m_netCounts = 0;
    // The element's own attributes have to be read before readChildBlocks() moves the reader on to
    // the children.
    readMarkAttributes(xml);
    readPlacementAttributes(xml);
    setRotation(real(xml, "rotate"));
    setZValue(real(xml, "z"));
    loadTransAttributes(xml);
    if (m_fillParams.isEmpty())
        m_fillParams = threeFillEntries();
    readChildBlocks(xml, [&] {
        readParam(xml);
        return true;
    });
    // Generation waits until the record is filled, because setFilePTextParam() starts from the
    // size and caption stored there.
    return buildLoadedGeometry([this] { setFilePTextParam(); });
}

bool GraphicsCodeShape::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(QString::fromLatin1(m_element));
    writePlacementAttributes(xml);
    writeMarkAttributes(xml, false);
    saveTransAttributes(xml);
    writeChildBlocks(xml, [&] { writeParam(xml); }, true);
    xml->writeEndElement();
    return true;
}

void GraphicsCodeShape::setFilePTextParam()
{
    SceneStructure::beforeChange();
    const RecordFields record = codeRecord();
    m_width = record.width;
    m_height = record.height;
    CodeCaption::resolveFontPaths(record.caption);
    genItemByParam();
}

void GraphicsCodeShape::startCode(bool twoD)
{
    m_fill.enableFill = true;
    m_fill.enableOutline = false;
    if (!twoD)
        m_fill.index = 0;
    m_fill.type = 1;
    m_fillParams = threeFillEntries();
    for (int i = 0; i < m_fillParams.size(); ++i) {
        m_fillParams[i].enableFill = i == 0;
        m_fillParams[i].enableOutline = false;
        if (twoD)
            m_fillParams[i].type = 1;
        else
            m_fillParams[i].index = 0;
    }
    m_fill.dist = float(CommonApi::metricToDraw(0.1));
    codeRecord().caption.type = 0;
    genItemByParam();
}

void GraphicsCodeShape::report(const QString &text)
{
    // Logs a reason only when it differs from the last one. The same failure twice in a row gives
    // one line; with a success between them, which stores an empty text, it is logged again.
    if (!text.isEmpty() && text != m_statusText)
        qWarning().noquote() << m_source << "genItemByParam:" << text;
    m_statusText = text;
}

void GraphicsCodeShape::clearCodeLists()
{
    // m_captionPath takes part in boundingRect(), so Qt must hear of the change before the path is
    // emptied.
    prepareGeometryChange();
    clearOutlineLists();
    m_sourcePath = QPainterPath();
    m_captionPath = QPainterPath();
}

void GraphicsCodeShape::showWithCaption(const QList<QPolygonF> &captionPolys)
{
    // The caption joins a copy: m_path stays the bare code outline.
    QPainterPath all = m_path;
    for (const QPolygonF &poly : captionPolys)
        all.addPolygon(poly);
    prepareGeometryChange();
    m_localRect = all.boundingRect();
    m_displayPath = all;
}

void GraphicsCodeShape::finishGeneration()
{
    // The record holds the size shown, so that the saved element, a duplicate and the reopened
    // code read the size the canvas has.
    const RecordFields record = codeRecord();
    record.width = m_width;
    record.height = m_height;
    // The single-copy lists are saved before genArray() lays the array out from them; a 1 x 1
    // array skips that step.
    m_singlePolygons = m_listPolygon;
    m_singlePoints = m_listPoints;
    m_singlePointsMap = m_pointsMap;
    if (m_array_cols > 1 || m_array_rows > 1)
        genArray();
}

QGraphicsItem *GraphicsCodeShape::finishDuplicate(GraphicsCodeShape *copy) const
{
    // The caller must have filled the copy's record by now, as the regeneration reads it.
    copyCodeStateTo(copy);
    copy->genItemByParam();
    return copy;
}

QRectF GraphicsCodeShape::boundingRect() const
{
    const QRectF base = GraphicsBaseShape::boundingRect();
    if (m_captionPath.isEmpty() || m_array_cols > 1 || m_array_rows > 1)
        return base;
    // The margin of 10 on each side widens a display box of 0 to 100 to -10 to 110.
    return base.united(m_displayPath.boundingRect().adjusted(-10, -10, 10, 10));
}

void GraphicsCodeShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    painter->save();
    const QPen preview(QBrush(QColor(255, 0, 255)), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (m_isResizing) {
        painter->setPen(preview);
        painter->drawPath(m_displayPath);
    }
    if (m_bRotating) {
        painter->setPen(preview);
        painter->drawPath(m_rotatePreviewPath);
    }
    CodeShapeSupport::paint(painter, paintData());
    paintPlaceholder(painter);
    painter->restore();
    if (option && (option->state & QStyle::State_Selected))
        graphicsItem_highlightSelected(this, painter, option);
}
