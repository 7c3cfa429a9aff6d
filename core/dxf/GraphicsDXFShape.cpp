#include "dxf/GraphicsDXFShape.h"
#include "drawobj/GraphicsItemGroup.h"

#include "dxf/dx_iface.h"
#include "services/CommonApi.h"

#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QStandardPaths>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const char *kSource = "dxf.cpp/GraphicsDXFShape.cpp";

// Reals that must read back exactly.
QString exact(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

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
} // namespace

GraphicsDXFShape::Drawing GraphicsDXFShape::readDrawing(const QString &path, dx_iface *reader)
{
    Drawing drawing;
    std::unique_ptr<dx_iface> own;
    if (!reader) {
        own = std::make_unique<dx_iface>();
        reader = own.get();
    }
    const QByteArray name = path.toUtf8();
    if (!reader->printText(name.toStdString(), nullptr, drawing.yUp, name.toStdString())) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        drawing.status = suffix == QLatin1String("dxf") && !QFileInfo::exists(path) ? SourceStatus::FileMissing
                         : suffix == QLatin1String("dxf")                               ? SourceStatus::FileUnreadable
                                                                                        : SourceStatus::NotSupported;
        drawing.reason = reader->errorString();
        return drawing;
    }
    if (drawing.yUp.isEmpty()) {
        drawing.status = SourceStatus::Empty;
        drawing.reason = reader->warningString().isEmpty()
                             ? dx_iface::tr("图纸中没有可绘制的图形: %1").arg(path)
                             : reader->warningString();
        return drawing;
    }
    drawing.status = reader->warningString().isEmpty() ? SourceStatus::Ok : SourceStatus::Truncated;
    drawing.reason = reader->warningString();
    return drawing;
}

GraphicsDXFShape::GraphicsDXFShape(const QString &path, bool read, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(-200, -200, 400, 400)), m_reader(std::make_unique<dx_iface>())
{
    m_kind = 13;
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    if (!read)
        return;
    m_filePath = path;
    m_fileName = path.toUtf8();
    m_openName = m_fileName;
    readFile();
}

GraphicsDXFShape::~GraphicsDXFShape() = default;

void GraphicsDXFShape::report(SourceStatus status, const QString &text)
{
    m_status = status;
    m_statusText = text;
    if (status != SourceStatus::Ok)
        qWarning().noquote() << kSource << "GraphicsDXFShape:" << text;
}

void GraphicsDXFShape::readFile()
{
    setDrawing(m_filePath, readDrawing(QString::fromUtf8(m_fileName), m_reader.get()));
}

void GraphicsDXFShape::setDrawing(const QString &path, const Drawing &drawing)
{
    m_filePath = path;
    m_fileName = path.toUtf8();
    m_openName = m_fileName;
    if (drawing.yUp.isEmpty()) {
        // An unreadable drawing keeps the size it was saved with, so that it saves back unchanged.
        report(drawing.status, drawing.reason);
        return;
    }
    const QRectF r = drawing.yUp.boundingRect();
    m_width = r.width();
    m_height = r.height();
    createItem(QTransform::fromScale(1, -1).map(drawing.yUp));
    refreshItem();
    updateArrayList();
    report(drawing.status, drawing.reason);
}

void GraphicsDXFShape::refreshItem()
{
    GraphicsBaseShape::refreshItem();
    m_hatchRuns.invalidate();
}

void GraphicsDXFShape::updateArrayList()
{
    m_singlePolygons = m_listPolygon;
    m_singlePoints = m_listPoints;
    m_singlePointsMap = m_pointsMap;
    if (m_array_cols > 1 || m_array_rows > 1)
        genArray();
    m_hatchRuns.invalidate();
    updatehandles();
}

void GraphicsDXFShape::genItemByParam()
{
    refreshItem();
    updateArrayList();
}

QGraphicsItem *GraphicsDXFShape::duplicate() const
{
    auto *copy = new GraphicsDXFShape(QString(), false);
    copy->m_fill = m_fill;
    copy->m_fillParams = m_fillParams;
    copy->m_pointsMap = m_pointsMap;
    copy->m_singlePointsMap = m_singlePointsMap;
    copyImportedGeometryTo(copy);
    copy->m_param = m_param;
    copy->m_indexlayer = m_indexlayer;
    // A copy marks exactly as its source does: a do-not-mark shape stays so.
    copy->m_bPrint = m_bPrint;
    copy->m_bInterval = m_bInterval;
    copy->m_iInterval = m_iInterval;
    copy->m_filePath = m_filePath;
    copy->m_fileName = m_fileName;
    copy->m_openName = m_openName;
    copy->m_sourceFolder = m_sourceFolder;
    copy->m_status = m_status;
    copy->m_statusText = m_statusText;
    copy->setProperty("useLayer", property("useLayer").toBool());
    copy->genItemByParam();
    copy->setPos(pos());
    return copy;
}

void GraphicsDXFShape::rebuildPaintCache() const
{
    m_hatchRuns.rebuild(m_listPoints, m_pointsMap, m_fillParams, m_indexlayer);
    m_polygonBounds.clear();
    m_polygonBounds.reserve(m_listPolygon.size());
    for (const QPolygonF &poly : std::as_const(m_listPolygon)) {
        // Padded so that a straight horizontal or vertical run still meets the exposed area.
        m_polygonBounds.append(poly.boundingRect().adjusted(-0.01, -0.01, 0.01, 0.01));
    }
}

void GraphicsDXFShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    if (!m_hatchRuns.isCurrent(m_indexlayer))
        rebuildPaintCache();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPen pen(QBrush(layerColor(m_indexlayer)), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    if (m_fill.enableOutline) {
        const QRectF exposed = option ? option->exposedRect : QRectF();
        const bool cull = exposed.isValid() && m_polygonBounds.size() == m_listPolygon.size();
        for (qsizetype i = 0; i < m_listPolygon.size(); ++i) {
            if (!cull || m_polygonBounds.at(i).intersects(exposed))
                painter->drawPolyline(m_listPolygon.at(i));
        }
    }
    for (const HatchRunCache::Run &run : m_hatchRuns.runs()) {
        pen.setColor(layerColor(run.layer));
        painter->setPen(pen);
        drawHatchLines(painter, m_hatchRuns.lines(run), run.count);
    }
    painter->restore();

    const QPen preview(QBrush(QColor(255, 0, 255)), 0);
    if (m_isResizing || m_bRotating) {
        painter->save();
        painter->setPen(preview);
        painter->drawPath(m_isResizing ? m_displayPath : m_rotatePreviewPath);
        painter->restore();
    }
    if (option && (option->state & QStyle::State_Selected) && !m_isResizing && !m_bRotating)
        graphicsItem_highlightSelected(this, painter, option);
}

void GraphicsDXFShape::writeBaseAttributes(QXmlStreamWriter *xml)
{
    xml->writeAttribute(QStringLiteral("rotate"), exact(rotation()));
    const QPointF at = GraphicsItemGroup::filedPos(this);
    xml->writeAttribute(QStringLiteral("x"), exact(at.x()));
    xml->writeAttribute(QStringLiteral("y"), exact(at.y()));
    xml->writeAttribute(QStringLiteral("z"), exact(zValue()));
    xml->writeAttribute(QStringLiteral("DPI"), exact(m_param.dpi));
    xml->writeAttribute(QStringLiteral("SPEED"), exact(m_param.speed));
    xml->writeAttribute(QStringLiteral("DDELAY"), exact(m_param.ddelay));
    xml->writeAttribute(QStringLiteral("REPEAT"), exact(m_param.repeat));
    xml->writeAttribute(QStringLiteral("POWER_MAX"), exact(m_param.powerMax));
    xml->writeAttribute(QStringLiteral("POWER_MIN"), exact(m_param.powerMin));
    xml->writeAttribute(QStringLiteral("FREQ"), exact(m_param.freq));
    xml->writeAttribute(QStringLiteral("BLUE_LIGHT"), QString::number(m_param.light));
    xml->writeAttribute(QStringLiteral("PLUSE"), exact(m_param.pluse));
    xml->writeAttribute(QStringLiteral("MSPEED"), exact(m_param.mspeed));
}

void GraphicsDXFShape::readBaseAttributes(QXmlStreamReader *xml)
{
    readMarkAttributes(xml);
    readPlacementAttributes(xml);
}

bool GraphicsDXFShape::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(QStringLiteral("dxf"));
    writeBaseAttributes(xml);
    saveTransAttributes(xml);

    xml->writeStartElement(QStringLiteral("property"));
    xml->writeAttribute(QStringLiteral("m_rotate"), exact(m_rotate));
    xml->writeAttribute(QStringLiteral("m_shear"), exact(m_shear));
    xml->writeAttribute(QStringLiteral("m_bVmirror"), flag(m_bVmirror));
    xml->writeAttribute(QStringLiteral("m_bHmirror"), flag(m_bHmirror));
    xml->writeAttribute(QStringLiteral("m_bPrint"), flag(m_bPrint));
    xml->writeAttribute(QStringLiteral("m_bInterval"), flag(m_bInterval));
    xml->writeAttribute(QStringLiteral("m_iInterval"), QString::number(m_iInterval));
    xml->writeAttribute(QStringLiteral("m_indexlayer"), m_indexlayer);
    xml->writeAttribute(QStringLiteral("m_dx"), exact(m_dx));
    xml->writeAttribute(QStringLiteral("m_dy"), exact(m_dy));
    xml->writeEndElement();

    xml->writeStartElement(QStringLiteral("array"));
    xml->writeAttribute(QStringLiteral("m_array_cols"), QString::number(m_array_cols));
    xml->writeAttribute(QStringLiteral("m_array_rows"), QString::number(m_array_rows));
    xml->writeAttribute(QStringLiteral("m_array_col_margin"), exact(m_array_col_margin));
    xml->writeAttribute(QStringLiteral("m_array_row_margin"), exact(m_array_row_margin));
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

    xml->writeStartElement(QStringLiteral("param"));
    xml->writeAttribute(QStringLiteral("width"), xmlReal(m_width));
    xml->writeAttribute(QStringLiteral("height"), xmlReal(m_height));
    xml->writeAttribute(QStringLiteral("dxfPath"), m_filePath);
    xml->writeEndElement();

    xml->writeStartElement(QStringLiteral("fill"));
    const QList<fillParam> entries = threeFillEntries();
    for (int i = 0; i < 3; ++i) {
        const fillParam &f = entries.at(i);
        xml->writeAttribute(numbered("dist", i), exact(double(f.dist)));
        xml->writeAttribute(numbered("type", i), QString::number(f.type));
        xml->writeAttribute(numbered("angle", i), exact(f.angle));
        xml->writeAttribute(numbered("enableFill", i), flag(f.enableFill));
        xml->writeAttribute(numbered("enableOutline", i), flag(f.enableOutline));
        xml->writeAttribute(numbered("indent", i), exact(f.indent));
        xml->writeAttribute(numbered("index", i), QString::number(f.index));
        xml->writeAttribute(numbered("useCustom", i), flag(f.useCustom));
        xml->writeAttribute(numbered("speed", i), exact(f.speed));
        xml->writeAttribute(numbered("power", i), exact(f.power));
        xml->writeAttribute(numbered("freq", i), exact(f.freq));
        xml->writeAttribute(numbered("pulse", i), exact(f.pulse));
        xml->writeAttribute(numbered("enbaleindentOutline", i), flag(f.enbaleindentOutline));
        xml->writeAttribute(numbered("fillLayer", i), f.fillLayer);
    }
    const fillParam &f = entries.at(0);
    xml->writeAttribute(QStringLiteral("dist"), exact(double(f.dist)));
    xml->writeAttribute(QStringLiteral("type"), QString::number(f.type));
    xml->writeAttribute(QStringLiteral("angle"), exact(f.angle));
    xml->writeAttribute(QStringLiteral("enableFill"), flag(f.enableFill));
    xml->writeAttribute(QStringLiteral("enableOutline"), flag(f.enableOutline));
    xml->writeAttribute(QStringLiteral("indent"), exact(f.indent));
    xml->writeAttribute(QStringLiteral("index"), QString::number(f.index));
    xml->writeEndElement();

    xml->writeEndElement();
    return true;
}

bool GraphicsDXFShape::loadFromXml(QXmlStreamReader *xml)
{
    beginLoad(xml);
    readBaseAttributes(xml);
    loadTransAttributes(xml);
    readChildBlocks(xml, [&] {
        m_width = readReal(xml, QStringLiteral("width"), 0, kMaxFileCoordinate);
        m_height = readReal(xml, QStringLiteral("height"), 0, kMaxFileCoordinate);
        m_filePath = xml->attributes().value(QLatin1String("dxfPath")).toString();
        xml->skipCurrentElement();
        return true;
    });
    if (!buildLoadedGeometry([this] { setFilePTextParam(); }))
        return false;
    updatehandles();
    return true;
}

void GraphicsDXFShape::setFilePTextParam()
{
    if (m_filePath.isEmpty()) {
        report(SourceStatus::Empty, QString());
        return;
    }
    const QString folder = !m_sourceFolder.isEmpty()
                               ? m_sourceFolder
                               : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/temp");
    m_filePath = folder + QLatin1Char('/') + QFileInfo(m_filePath).fileName();
    m_fileName = m_filePath.toUtf8();
    m_openName = m_fileName;
    readFile();
}
