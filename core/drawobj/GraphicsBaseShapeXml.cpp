#include "drawobj/GraphicsBaseShape.h"

#include <QDebug>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
// A grid beyond this many copies cannot come from the array dialog; reading it would exhaust memory.
constexpr qint64 kMaxArrayCopies = 1000000;

// A table smaller than the grid (columns or rows changed without rebuilding it) reads as zero.
double tableValue(const QList<QList<double>> &table, int c, int r)
{
    if (c < 0 || c >= table.size() || r < 0 || r >= table.at(c).size())
        return 0.0;
    return table.at(c).at(r);
}

QString numbered(const char *name, int i)
{
    return QLatin1String(name) + QString::number(i);
}
}

QString GraphicsBaseShape::xmlReal(double value)
{
    return QString::number(value, 'g', 6);
}

QString GraphicsBaseShape::xmlFlag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

double GraphicsBaseShape::xmlToReal(const QXmlStreamAttributes &attrs, const QString &name)
{
    bool ok = false;
    const double v = attrs.value(name).toDouble(&ok);
    return ok ? v : 0.0;
}

int GraphicsBaseShape::xmlToInt(const QXmlStreamAttributes &attrs, const QString &name)
{
    bool ok = false;
    const int v = attrs.value(name).toInt(&ok);
    return ok ? v : 0;
}

bool GraphicsBaseShape::xmlToFlag(const QXmlStreamAttributes &attrs, const QString &name)
{
    return xmlToInt(attrs, name) != 0;
}

void GraphicsBaseShape::writePlacementAttributes(QXmlStreamWriter *xml) const
{
    xml->writeAttribute(QStringLiteral("rotate"), xmlReal(rotation()));
    xml->writeAttribute(QStringLiteral("x"), xmlReal(pos().x()));
    xml->writeAttribute(QStringLiteral("y"), xmlReal(pos().y()));
    xml->writeAttribute(QStringLiteral("z"), xmlReal(zValue()));
}

void GraphicsBaseShape::readPlacementAttributes(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes a = xml->attributes();
    setPos(xmlToReal(a, QStringLiteral("x")), xmlToReal(a, QStringLiteral("y")));
}

void GraphicsBaseShape::writeMarkAttributes(QXmlStreamWriter *xml, bool pulseBeforeFreq) const
{
    xml->writeAttribute(QStringLiteral("DPI"), xmlReal(m_param.dpi));
    xml->writeAttribute(QStringLiteral("SPEED"), xmlReal(m_param.speed));
    xml->writeAttribute(QStringLiteral("DDELAY"), xmlReal(m_param.ddelay));
    xml->writeAttribute(QStringLiteral("REPEAT"), xmlReal(m_param.repeat));
    xml->writeAttribute(QStringLiteral("POWER_MAX"), xmlReal(m_param.powerMax));
    xml->writeAttribute(QStringLiteral("POWER_MIN"), xmlReal(m_param.powerMin));
    if (pulseBeforeFreq) {
        xml->writeAttribute(QStringLiteral("PLUSE"), xmlReal(m_param.pluse));
        xml->writeAttribute(QStringLiteral("FREQ"), xmlReal(m_param.freq));
        xml->writeAttribute(QStringLiteral("BLUE_LIGHT"), QString::number(m_param.light));
    } else {
        xml->writeAttribute(QStringLiteral("FREQ"), xmlReal(m_param.freq));
        xml->writeAttribute(QStringLiteral("BLUE_LIGHT"), QString::number(m_param.light));
        xml->writeAttribute(QStringLiteral("PLUSE"), xmlReal(m_param.pluse));
    }
    xml->writeAttribute(QStringLiteral("MSPEED"), xmlReal(m_param.mspeed));
}

void GraphicsBaseShape::readMarkAttributes(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes a = xml->attributes();
    MARK_PARAM p; // the power slot is not stored and keeps the record's default
    p.dpi = xmlToReal(a, QStringLiteral("DPI"));
    p.speed = xmlToReal(a, QStringLiteral("SPEED"));
    p.ddelay = xmlToReal(a, QStringLiteral("DDELAY"));
    p.repeat = xmlToReal(a, QStringLiteral("REPEAT"));
    p.powerMax = xmlToReal(a, QStringLiteral("POWER_MAX"));
    p.powerMin = xmlToReal(a, QStringLiteral("POWER_MIN"));
    p.freq = xmlToReal(a, QStringLiteral("FREQ"));
    p.light = xmlToInt(a, QStringLiteral("BLUE_LIGHT"));
    p.pluse = xmlToReal(a, QStringLiteral("PLUSE"));
    p.mspeed = xmlToReal(a, QStringLiteral("MSPEED"));
    setBaseParam(p);
}

void GraphicsBaseShape::writePropertyAttributes(QXmlStreamWriter *xml, bool withInterval) const
{
    xml->writeAttribute(QStringLiteral("m_rotate"), xmlReal(m_rotate));
    xml->writeAttribute(QStringLiteral("m_shear"), xmlReal(m_shear));
    xml->writeAttribute(QStringLiteral("m_bVmirror"), xmlFlag(m_bVmirror));
    xml->writeAttribute(QStringLiteral("m_bHmirror"), xmlFlag(m_bHmirror));
    xml->writeAttribute(QStringLiteral("m_bPrint"), xmlFlag(m_bPrint));
    if (withInterval) {
        xml->writeAttribute(QStringLiteral("m_bInterval"), xmlFlag(m_bInterval));
        xml->writeAttribute(QStringLiteral("m_iInterval"), QString::number(m_iInterval));
    }
    xml->writeAttribute(QStringLiteral("m_indexlayer"), m_indexlayer);
    xml->writeAttribute(QStringLiteral("m_dx"), xmlReal(m_dx));
    xml->writeAttribute(QStringLiteral("m_dy"), xmlReal(m_dy));
}

void GraphicsBaseShape::readPropertyAttributes(QXmlStreamReader *xml, bool withInterval)
{
    const QXmlStreamAttributes a = xml->attributes();
    m_rotate = xmlToReal(a, QStringLiteral("m_rotate"));
    m_shear = xmlToReal(a, QStringLiteral("m_shear"));
    m_bVmirror = xmlToFlag(a, QStringLiteral("m_bVmirror"));
    m_bHmirror = xmlToFlag(a, QStringLiteral("m_bHmirror"));
    m_bPrint = xmlToFlag(a, QStringLiteral("m_bPrint"));
    if (withInterval) {
        m_bInterval = xmlToFlag(a, QStringLiteral("m_bInterval"));
        m_iInterval = xmlToInt(a, QStringLiteral("m_iInterval"));
    }
    const QString layer = a.value(QLatin1String("m_indexlayer")).toString();
    m_indexlayer = (layer.isEmpty() || layer == QLatin1String("0")) ? QStringLiteral("1") : layer;
    m_dx = xmlToReal(a, QStringLiteral("m_dx"));
    m_dy = xmlToReal(a, QStringLiteral("m_dy"));
}

void GraphicsBaseShape::writeArrayBlock(QXmlStreamWriter *xml) const
{
    xml->writeStartElement(QStringLiteral("array"));
    xml->writeAttribute(QStringLiteral("m_array_cols"), QString::number(m_array_cols));
    xml->writeAttribute(QStringLiteral("m_array_rows"), QString::number(m_array_rows));
    xml->writeAttribute(QStringLiteral("m_array_col_margin"), xmlReal(m_array_col_margin));
    xml->writeAttribute(QStringLiteral("m_array_row_margin"), xmlReal(m_array_row_margin));
    xml->writeAttribute(QStringLiteral("m_array_mode"), QString::number(m_array_mode));
    xml->writeStartElement(QStringLiteral("array_offset"));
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
    const QXmlStreamAttributes a = xml->attributes();
    int cols = xmlToInt(a, QStringLiteral("m_array_cols"));
    int rows = xmlToInt(a, QStringLiteral("m_array_rows"));
    bool sane = true;
    if (cols < 1 || rows < 1 || qint64(cols) * rows > kMaxArrayCopies) {
        qWarning() << "drawobj.cpp/GraphicsBaseShapeXml.cpp GraphicsBaseShape::readArrayBlock: array of"
                   << cols << "x" << rows << "copies refused, kept a single copy";
        cols = 1;
        rows = 1;
        sane = false;
    }
    m_array_cols = cols;
    m_array_rows = rows;
    m_array_col_margin = xmlToReal(a, QStringLiteral("m_array_col_margin"));
    m_array_row_margin = xmlToReal(a, QStringLiteral("m_array_row_margin"));
    m_array_mode = xmlToInt(a, QStringLiteral("m_array_mode"));

    // Every read below stays inside "array": readNextStartElement stops at its end tag.
    if (!xml->readNextStartElement())
        return sane;
    if (xml->name() == QLatin1String("array_offset")) {
        resetArrayOffsets();
        bool open = true;
        for (int c = 0; c < m_array_cols; ++c) {
            if (!xml->readNextStartElement()) {
                open = false; // "array_offset" ended early: its end tag is the current token
                break;
            }
            if (xml->name() == numbered("data", c)) {
                const QXmlStreamAttributes d = xml->attributes();
                for (int r = 0; r < m_array_rows; ++r) {
                    m_array_x_offset[c][r] = xmlToReal(d, numbered("x", r));
                    m_array_y_offset[c][r] = xmlToReal(d, numbered("y", r));
                }
            }
            xml->skipCurrentElement();
        }
        if (open)
            xml->skipCurrentElement();
    } else {
        xml->skipCurrentElement();
    }
    xml->skipCurrentElement(); // the rest of "array"
    return sane;
}

void GraphicsBaseShape::writeFillBlock(QXmlStreamWriter *xml, FillForm form) const
{
    xml->writeStartElement(QStringLiteral("fill"));
    const QList<fillParam> entries = threeFillEntries();
    if (form != FillForm::Single) {
        for (int i = 0; i < 3; ++i) {
            const fillParam &f = entries.at(i);
            xml->writeAttribute(numbered("dist", i), xmlReal(f.dist));
            xml->writeAttribute(numbered("type", i), QString::number(f.type));
            xml->writeAttribute(numbered("angle", i), xmlReal(f.angle));
            xml->writeAttribute(numbered("enableFill", i), xmlFlag(f.enableFill));
            xml->writeAttribute(numbered("enableOutline", i), xmlFlag(f.enableOutline));
            xml->writeAttribute(numbered("indent", i), xmlReal(f.indent));
            xml->writeAttribute(numbered("index", i), QString::number(f.index));
            xml->writeAttribute(numbered("useCustom", i), xmlFlag(f.useCustom));
            if (form == FillForm::Full) {
                xml->writeAttribute(numbered("speed", i), xmlReal(f.speed));
                xml->writeAttribute(numbered("power", i), xmlReal(f.power));
                xml->writeAttribute(numbered("freq", i), xmlReal(f.freq));
                xml->writeAttribute(numbered("pulse", i), xmlReal(f.pulse));
                xml->writeAttribute(numbered("enbaleindentOutline", i), xmlFlag(f.enbaleindentOutline));
                xml->writeAttribute(numbered("fillLayer", i), f.fillLayer);
            }
        }
    }
    const fillParam &f = entries.at(0);
    xml->writeAttribute(QStringLiteral("dist"), xmlReal(f.dist));
    xml->writeAttribute(QStringLiteral("type"), QString::number(f.type));
    xml->writeAttribute(QStringLiteral("angle"), xmlReal(f.angle));
    xml->writeAttribute(QStringLiteral("enableFill"), xmlFlag(f.enableFill));
    xml->writeAttribute(QStringLiteral("enableOutline"), xmlFlag(f.enableOutline));
    xml->writeAttribute(QStringLiteral("indent"), xmlReal(f.indent));
    xml->writeAttribute(QStringLiteral("index"), QString::number(f.index));
    xml->writeEndElement();
}

void GraphicsBaseShape::readFillBlock(QXmlStreamReader *xml, FillForm form)
{
    const QXmlStreamAttributes a = xml->attributes();
    QList<fillParam> entries = threeFillEntries();
    for (int i = 0; i < 3; ++i) {
        fillParam &f = entries[i];
        f.dist = float(xmlToReal(a, numbered("dist", i)));
        f.type = xmlToInt(a, numbered("type", i));
        f.angle = xmlToReal(a, numbered("angle", i));
        f.enableFill = xmlToFlag(a, numbered("enableFill", i));
        f.enableOutline = xmlToFlag(a, numbered("enableOutline", i));
        f.indent = xmlToReal(a, numbered("indent", i));
        f.index = xmlToInt(a, numbered("index", i));
        f.useCustom = xmlToFlag(a, numbered("useCustom", i));
        if (form == FillForm::Full) {
            f.speed = xmlToReal(a, numbered("speed", i));
            f.power = xmlToReal(a, numbered("power", i));
            f.freq = xmlToReal(a, numbered("freq", i));
            f.pulse = xmlToReal(a, numbered("pulse", i));
            f.enbaleindentOutline = xmlToFlag(a, numbered("enbaleindentOutline", i));
            f.fillLayer = a.value(numbered("fillLayer", i)).toString();
        }
    }
    // The one-entry layout of older files has no numbered attributes at all; a real spacing of 0
    // in entry 0 of the current layout must not wipe entries 1 and 2.
    if (!a.hasAttribute(QLatin1String("dist0"))) {
        fillParam &f = entries[0];
        f.dist = float(xmlToReal(a, QStringLiteral("dist")));
        f.type = xmlToInt(a, QStringLiteral("type"));
        f.angle = xmlToReal(a, QStringLiteral("angle"));
        f.enableFill = xmlToFlag(a, QStringLiteral("enableFill"));
        f.enableOutline = xmlToFlag(a, QStringLiteral("enableOutline"));
        f.indent = xmlToReal(a, QStringLiteral("indent"));
        f.index = xmlToInt(a, QStringLiteral("index"));
        f.useCustom = xmlToFlag(a, QStringLiteral("useCustom"));
        entries[1] = f;
        entries[2] = f;
        entries[1].enableFill = false;
        entries[2].enableFill = false;
    }
    m_fillParams = entries;
    m_fill = entries.at(0);
    m_fill.enableFill = entries.at(0).enableFill || entries.at(1).enableFill || entries.at(2).enableFill;
    m_fill.enableOutline = entries.at(0).enableOutline || entries.at(1).enableOutline
                           || entries.at(2).enableOutline;
    xml->skipCurrentElement();
}

QList<fillParam> GraphicsBaseShape::threeFillEntries() const
{
    QList<fillParam> entries = m_fillParams.mid(0, 3);
    while (entries.size() < 3)
        entries.append(fillParam::newShapeDefault());
    return entries;
}

void GraphicsBaseShape::setFillParams(const QList<fillParam> &entries)
{
    m_fillParams = entries.mid(0, 3);
    while (m_fillParams.size() < 3)
        m_fillParams.append(fillParam::newShapeDefault());
    m_fill = m_fillParams.at(0);
    m_fill.enableFill = m_fillParams.at(0).enableFill || m_fillParams.at(1).enableFill
                        || m_fillParams.at(2).enableFill;
    m_fill.enableOutline = m_fillParams.at(0).enableOutline || m_fillParams.at(1).enableOutline
                           || m_fillParams.at(2).enableOutline;
}
