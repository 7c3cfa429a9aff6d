/*
 * Turns a DXF file into the outline of a shape, and paints, copies and saves that shape. A read
 * ends in a Drawing, which holds either an outline or a status with its reason, and setDrawing
 * puts it into the shape. On loading, readParam takes only size, path and reading;
 * setFilePTextParam must follow, as it settles the folder and reads the file. The parse stays in
 * m_reader between readings until sourceSettled releases it.
 */
#include "dxf/GraphicsDXFShape.h"

#include "dxf/dx_iface.h"
#include "services/CommonApi.h"

#include <QDebug>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const char *kSource = "dxf.cpp/GraphicsDXFShape.cpp";

} // namespace

namespace {

// The outcome of a read of path that gave yUp.
GraphicsDXFShape::Drawing drawingRead(const QString &path, const dx_iface &reader, bool read, QPainterPath yUp)
{
    using SourceStatus = GraphicsDXFShape::SourceStatus;
    GraphicsDXFShape::Drawing drawing;
    if (!read) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        // The suffix decides first: a missing "a.DXF" gives FileMissing, one that is there but
        // fails gives FileUnreadable, and "a.dwg" gives NotSupported whether it exists or not.
        drawing.status = suffix == QLatin1String("dxf") && !QFileInfo::exists(path) ? SourceStatus::FileMissing
                         : suffix == QLatin1String("dxf")                               ? SourceStatus::FileUnreadable
                                                                                        : SourceStatus::NotSupported;
        drawing.reason = reader.errorString();
        return drawing;
    }
    // The read succeeded but left nothing to draw; a path holding a single move counts as empty
    // too.
    if (yUp.isEmpty()) {
        drawing.status = SourceStatus::Empty;
        drawing.reason = reader.warningString().isEmpty() ? dx_iface::tr("图纸中没有可绘制的图形: %1").arg(path)
                                                          : reader.warningString();
        return drawing;
    }
    drawing.yUp = std::move(yUp);
    // A warning beside a usable outline means that part of the drawing was left out; the outline
    // is still kept.
    drawing.status = reader.warningString().isEmpty() ? SourceStatus::Ok : SourceStatus::Truncated;
    drawing.reason = reader.warningString();
    return drawing;
}

} // namespace

GraphicsDXFShape::Drawing GraphicsDXFShape::readDrawing(const QString &path, dx_iface *reader)
{
    // A reader passed in outlives the call, so its parse can be converted again; this one goes
    // with the call.
    std::unique_ptr<dx_iface> own;
    if (!reader) {
        own = std::make_unique<dx_iface>();
        reader = own.get();
    }
    const QByteArray name = path.toUtf8();
    QPainterPath yUp;
    const bool read = reader->printText(name.toStdString(), nullptr, yUp, name.toStdString());
    return drawingRead(path, *reader, read, std::move(yUp));
}

GraphicsDXFShape::GraphicsDXFShape(const QString &path, bool read, QGraphicsItem *parent)
    : GraphicsImportedShape(13, parent), m_reader(std::make_unique<dx_iface>())
{
    // Makes Qt fill exposedRect with the area really exposed, which paint needs to skip polylines
    // outside it.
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
    const QString path = QString::fromUtf8(m_fileName);
    const int reading = m_reading;
    // A reading that settles an element without one converts the parse of the reading before it
    // again: the file is parsed once.
    const auto read = [this, path, reading](qint64 limit) {
        // Set before either route, so that the limit holds for a repeated conversion as well as
        // for a fresh read.
        m_reader->setPointLimit(limit);
        QPainterPath yUp;
        // When the reader cannot convert its parse again, the file is read afresh below.
        if (m_parsedPath == path && m_reader->convertAgain(reading, yUp))
            return drawingRead(path, *m_reader, true, std::move(yUp));
        m_reader->setReading(reading);
        m_parsedPath = path;
        return readDrawing(path, m_reader.get());
    };
    LoadBudget *budget = LoadBudget::current();
    if (!budget) {
        setDrawing(m_filePath, read(dx_iface::kMaxPoints));
        return;
    }
    // The shapes of one open that name one drawing share one read of it, held to what the open's
    // budget had left when it was read: a drawing that does not fit is kept without content.
    const auto drawing = readOnce<Drawing>(QStringLiteral("dxf\n%1\n%2").arg(reading).arg(path), [this, read, budget] {
        const qint64 limit = qMin(dx_iface::kMaxPoints, budget->left(LoadBudget::Outlines));
        Drawing drawn = read(limit);
        // Only a cut made by the budget counts. With 500 points left and a higher kMaxPoints, a
        // drawing cut at 500 is past the budget and loses its outline; one cut at kMaxPoints
        // itself keeps what was read.
        drawn.pastBudget = m_reader->cutShort() && limit < dx_iface::kMaxPoints;
        if (drawn.pastBudget)
            drawn.yUp = QPainterPath();
        return drawn;
    });
    if (drawing->pastBudget) {
        // Returns before setDrawing, so size, names and status stay as they were.
        m_pastBudget = true;
        return;
    }
    setDrawing(m_filePath, *drawing);
}

void GraphicsDXFShape::sourceSettled()
{
    m_reader->release();
    // With the parse released, the path must go too: the next readFile then reads the file instead
    // of asking the reader for a parse it no longer has.
    m_parsedPath.clear();
}

void GraphicsDXFShape::setDrawing(const QString &path, const Drawing &drawing)
{
    // The names are set even when the drawing gives no outline, so that the path is still there to
    // be saved.
    m_filePath = path;
    m_fileName = path.toUtf8();
    m_openName = m_fileName;
    if (drawing.yUp.isEmpty()) {
        // An unreadable drawing keeps the size it was saved with, so that it saves back unchanged.
        report(drawing.status, drawing.reason);
        return;
    }
    // Past the open's budget the shape keeps the size it was saved with.
    if (setOutlineFromYUp(drawing.yUp))
        report(drawing.status, drawing.reason);
}

QGraphicsItem *GraphicsDXFShape::duplicate() const
{
    // Built without reading: the content comes from the copied state, so a copy needs no file. Its
    // reader is its own and holds no parse yet.
    auto *copy = new GraphicsDXFShape(QString(), false);
    copyImportedStateTo(copy);
    // A copy marks exactly as its source does: a do-not-mark shape stays so.
    copy->m_bPrint = m_bPrint;
    copy->m_bInterval = m_bInterval;
    copy->m_iInterval = m_iInterval;
    copy->m_fileName = m_fileName;
    copy->m_openName = m_openName;
    copy->m_sourceFolder = m_sourceFolder;
    copy->m_status = m_status;
    return finishDuplicate(copy);
}

void GraphicsDXFShape::rebuildPaintCache() const
{
    m_hatchRuns.rebuild(m_listPoints, m_pointsMap, m_fillParams, m_indexlayer);
    m_polygonBounds.clear();
    m_polygonBounds.reserve(m_listPolygon.size());
    // A run from (0,0) to (10,0) has bounds of height 0, which QRectF never reports as
    // intersecting; padded, they reach from -0.01 to 0.01.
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
    // Width 0 makes the pen cosmetic: lines stay one pixel wide at every zoom.
    QPen pen(QBrush(layerColor(m_indexlayer)), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    if (m_fill.enableOutline) {
        const QRectF exposed = option ? option->exposedRect : QRectF();
        // Culling needs one bound for each polyline. Without an option, with an invalid rectangle
        // or with differing counts, every polyline is drawn.
        const bool cull = exposed.isValid() && m_polygonBounds.size() == m_listPolygon.size();
        for (qsizetype i = 0; i < m_listPolygon.size(); ++i) {
            if (!cull || m_polygonBounds.at(i).intersects(exposed))
                painter->drawPolyline(m_listPolygon.at(i));
        }
    }
    // Outside the outline switch: hatching shows with the outline off.
    paintHatchRuns(painter, pen);
    painter->restore();
    paintPreview(painter, option);
}

void GraphicsDXFShape::writeParam(QXmlStreamWriter *xml) const
{
    xml->writeAttribute(QStringLiteral("width"), xmlReal(m_width));
    xml->writeAttribute(QStringLiteral("height"), xmlReal(m_height));
    xml->writeAttribute(QStringLiteral("dxfPath"), m_filePath);
    // The outline itself is not written; after loading it comes from the file at dxfPath again.
    writeReading(xml);
}

void GraphicsDXFShape::readParam(QXmlStreamReader *xml)
{
    m_width = readReal(xml, QStringLiteral("width"), 0, kMaxFileCoordinate);
    m_height = readReal(xml, QStringLiteral("height"), 0, kMaxFileCoordinate);
    m_filePath = xml->attributes().value(QLatin1String("dxfPath")).toString();
    readReading(xml);
    // Comes last, since it moves the reader past the start element, whose attributes are read
    // above.
    xml->skipCurrentElement();
}

void GraphicsDXFShape::setFilePTextParam()
{
    // Without a path there is nothing to read; the shape keeps the size from readParam.
    if (m_filePath.isEmpty()) {
        report(SourceStatus::Empty, QString());
        return;
    }
    const QString folder = !m_sourceFolder.isEmpty()
                               ? m_sourceFolder
                               : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/temp");
    // Only the file name survives: "D:/jobs/part.dxf" with the source folder "C:/open" becomes
    // "C:/open/part.dxf". All three names must follow, because readFile opens m_fileName but hands
    // m_filePath to setDrawing.
    m_filePath = folder + QLatin1Char('/') + QFileInfo(m_filePath).fileName();
    m_fileName = m_filePath.toUtf8();
    m_openName = m_fileName;
    readFile();
}
