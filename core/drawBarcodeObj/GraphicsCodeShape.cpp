#include "drawBarcodeObj/GraphicsCodeShape.h"

#include "drawBarcodeObj/CodeCaption.h"
#include "drawBarcodeObj/CodeShapeSupport.h"
#include "drawTextObj/TextRuleEngine.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

QString GraphicsCodeShape::evaluateRule(s_textRule &rule, QString &text)
{
    TextRuleEngine::Context context;
    context.scanQueue = &m_scanStrList;
    context.serialAlwaysAdvance = m_bserialAdd;
    text = TextRuleEngine::evaluate(rule, context, ruleOptions());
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
    const QString old = codeText();
    if (evaluateRule(codeRule(), codeText()) != old)
        genItemByParam();
}

void GraphicsCodeShape::updateByTextRule()
{
    if (!bVarText)
        return;
    codeText() = TextRuleEngine::join(codeRule());
}

void GraphicsCodeShape::updateTimeOnly()
{
    if (!bVarText)
        return;
    codeText() = TextRuleEngine::updateDates(codeRule(), ruleOptions());
    genItemByParam();
}

void GraphicsCodeShape::serialCurtimeClear(int mode)
{
    TextRuleEngine::serialCurtimeClear(codeRule(), mode);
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
    m_netCounts = 0;
    readMarkAttributes(xml);
    readPlacementAttributes(xml);
    setRotation(real(xml, "rotate"));
    setZValue(real(xml, "z"));
    loadTransAttributes(xml);
    if (m_fillParams.isEmpty())
        m_fillParams = threeFillEntries();
    while (xml->readNextStartElement()) {
        const QStringView name = xml->name();
        if (name == QLatin1String("property")) {
            readPropertyAttributes(xml, true);
            xml->skipCurrentElement();
        } else if (name == QLatin1String("fill")) {
            readFillBlock(xml, FillForm::Full);
        } else if (name == QLatin1String("array")) {
            readArrayBlock(xml);
        } else if (name == QLatin1String("param")) {
            readParam(xml);
        } else {
            xml->skipCurrentElement();
        }
    }
    return buildLoadedGeometry([this] { setFilePTextParam(); });
}

bool GraphicsCodeShape::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(elementName());
    writePlacementAttributes(xml);
    writeMarkAttributes(xml, false);
    saveTransAttributes(xml);
    xml->writeStartElement(QStringLiteral("property"));
    writePropertyAttributes(xml, true);
    xml->writeAttribute(QStringLiteral("m_netCounts"), QString::number(m_netCounts));
    xml->writeEndElement();
    writeArrayBlock(xml);
    xml->writeStartElement(QStringLiteral("param"));
    writeParam(xml);
    xml->writeEndElement();
    writeFillBlock(xml, FillForm::Full);
    xml->writeEndElement();
    return true;
}

void GraphicsCodeShape::adoptLoaded(double width, double height, s_textAdditional &caption)
{
    m_width = width;
    m_height = height;
    CodeCaption::resolveFontPaths(caption);
    genItemByParam();
}
