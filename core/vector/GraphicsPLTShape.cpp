/*
 * Turns a plot file, a vector file or a ready-made path into one y-up outline, draws it, and saves
 * and reloads it. Every source ends in setOutlineFromYUp, and report records how the build went.
 * Loading takes two steps: readParam only fills the stored fields, then setFilePTextParam makes
 * the outline from them. A stored file path takes precedence there over the stored polygons. The
 * writing and reading methods must keep the same element order, because the reader walks through
 * the elements by position.
 */
#include "vector/GraphicsPLTShape.h"

#include "services/CommonApi.h"
#include "vector/HpglReader.h"
#include "vector/VectorFileReader.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QStandardPaths>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <limits>

static_assert(HpglReader::kMaxCoordinate == GraphicsItem::kMaxFileCoordinate,
              "a plot file read must stay loadable once saved in a project");

namespace {
const char *kSource = "vector.cpp/GraphicsPLTShape.cpp";

// Gives the element name of the i-th polygon, "data0", "data1" and so on. The second polygon thus
// shares its name with the enclosing "data1"; only the nesting depth tells them apart.
QString numbered(const char *name, qsizetype i)
{
    return QLatin1String(name) + QString::number(i);
}
}

GraphicsPLTShape::GraphicsPLTShape(const QString &name, bool build, const QPainterPath &path, QGraphicsItem *parent)
    : GraphicsImportedShape(14, parent)
{
    if (build)
        buildFromSource(name, path);
}

GraphicsPLTShape::~GraphicsPLTShape() = default;

// Kinds outside 3 to 8 are all written as "plt".
QString GraphicsPLTShape::elementName(int kind)
{
    switch (kind) {
    case 3: return QStringLiteral("rect");
    case 4: return QStringLiteral("roundrect");
    case 5: return QStringLiteral("ellipse");
    case 6: return QStringLiteral("bezier");
    case 7: return QStringLiteral("polygon");
    case 8: return QStringLiteral("polyline");
    default: return QStringLiteral("plt");
    }
}

// Empty is logged no more than Ok is, since a shape that has no source yet is a normal state.
void GraphicsPLTShape::report(SourceStatus status, const QString &text)
{
    m_status = status;
    m_statusText = text;
    if (status != SourceStatus::Ok && status != SourceStatus::Empty)
        qWarning() << kSource << "GraphicsPLTShape:" << text;
}

// The name decides first and the path counts only when the name is empty. The suffix is lowercased
// and need only contain "plt", so "A.PLT" is read as a plot file.
void GraphicsPLTShape::buildFromSource(const QString &name, const QPainterPath &path)
{
    const QString suffix = QFileInfo(name.toLower()).suffix();
    if (suffix.contains(QLatin1String("plt"))) {
        HpglReader reader;
        if (!reader.readFile(name)) {
            m_commandList.clear();
            m_polygonList.clear();
            m_filePath.clear();
            // readFile fails both for a file it cannot open and for one that parse refuses, so the
            // file's existence separates a missing file from an unreadable one.
            report(QFileInfo::exists(name) ? SourceStatus::FileUnreadable : SourceStatus::FileMissing,
                   tr("Cannot read the plot file %1: %2").arg(name, reader.errorString()));
            return;
        }
        m_commandList = reader.commands();
        m_polygonList = reader.polylines();
        // A plot file is not remembered by path: its polygons are saved with the element, and an
        // empty path sends setFilePTextParam to them after a load.
        m_filePath.clear();
        QPainterPath yUp;
        for (const QPolygonF &poly : std::as_const(m_polygonList))
            yUp.addPolygon(poly);
        // A plot that only moves the raised pen parses without error but gives no polylines.
        if (m_polygonList.isEmpty()) {
            report(SourceStatus::FileUnreadable, tr("The plot file %1 draws nothing").arg(name));
            return;
        }
        setOutlineFromYUp(yUp);
        report(SourceStatus::Ok, QString());
        return;
    }
    if (VectorFileReader::isVectorFile(name)) {
        // Stored before the read, so that the shape still names its file when reading fails.
        m_filePath = name;
        setFromVectorFile(VectorFileReader::read(name));
        return;
    }
    if (!name.isEmpty()) {
        report(SourceStatus::UnknownType, tr("Unknown vector file type: %1").arg(name));
        return;
    }
    if (path.elementCount() == 0)
        return; // an empty shape for a loader or a copy to fill
    // The path comes in scene direction, y down, and is mirrored to match the stored list: (10,
    // 20) becomes (10, -20). toSubpathPolygons then flattens curves into line segments.
    const QPainterPath yUp = QTransform::fromScale(1, -1).map(path);
    m_polygonList = yUp.toSubpathPolygons();
    setOutlineFromYUp(yUp);
    report(SourceStatus::Ok, QString());
}

QString GraphicsPLTShape::getFilePath() const
{
    return m_missingFromProject ? QString() : m_filePath;
}

void GraphicsPLTShape::setFromVectorFile(const VectorFileResult &result)
{
    SceneStructure::beforeChange();
    // A failed read returns before the outline or the languages are touched, so the shape keeps
    // what it had and only its status changes.
    if (result.status != SourceStatus::Ok) {
        report(result.status, result.error);
        return;
    }
    // An empty list must not erase the stored tags, which a later read of the same file needs to
    // choose the same children.
    if (!result.languages.isEmpty())
        m_languages = result.languages;
    if (setOutlineFromYUp(result.yUp))
        report(SourceStatus::Ok, QString());
}

QGraphicsItem *GraphicsPLTShape::duplicate() const
{
    // An empty name with an empty path makes buildFromSource return at once, leaving a blank shape
    // to fill below.
    auto *copy = new GraphicsPLTShape(QString(), true, QPainterPath());
    copyImportedStateTo(copy);
    copy->m_kind = m_kind;
    copy->m_commandList = m_commandList;
    copy->m_missingFromProject = m_missingFromProject;
    copy->m_languages = m_languages;
    copy->m_polygonList = m_polygonList;
    copy->m_status = m_status;
    copy->setProperty("round", property("round"));
    return finishDuplicate(copy);
}

void GraphicsPLTShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    // The hatch is kept between paints and rebuilt only when the cache is no longer current for
    // this layer.
    if (!m_hatchRuns.isCurrent(m_indexlayer))
        m_hatchRuns.rebuild(m_listPoints, m_pointsMap, m_fillParams, m_indexlayer);

    const HatchRunCache::Runs &runs = m_hatchRuns.runs();
    // The shortcuts below draw one shape without repeats, so an array takes the full path, as does
    // a shape being resized or rotated.
    const bool single = m_array_cols <= 1 && m_array_rows <= 1;
    if (single && !m_isResizing && !m_bRotating && (m_fill.enableOutline || !runs.isEmpty())) {
        // Zoomed out far enough, the outline and hatch cover every pixel of the shape: filling it
        // looks the same and costs one call instead of one a line.
        // An open outline stays a line, however small.
        const bool closed = !runs.isEmpty() || std::all_of(m_listPolygon.cbegin(), m_listPolygon.cend(), [](const QPolygonF &p) {
                                return p.size() > 2 && p.isClosed();
                            });
        // The outline's layer gives the colour when the outline is on; a shape with hatch alone
        // takes the colour of its first run.
        const QString &layer = m_fill.enableOutline || runs.isEmpty() ? m_indexlayer : runs.front().layer;
        bool drawn = closed && paintTiny(painter, rect(), layerColor(layer));
        // One colour can stand for the hatch only if there is a single run, and a single polygon
        // bounds the area. The painter's transform is passed because whether the lines merge
        // depends on the zoom.
        if (!drawn && runs.size() == 1 && m_listPolygon.size() == 1 && runs.front().looksSolid(painter->worldTransform())) {
            paintSolid(painter, m_listPolygon.first(), layerColor(runs.front().layer),
                       m_fill.enableOutline ? layerColor(m_indexlayer) : QColor());
            drawn = true;
        }
        if (drawn) {
            // The early return skips paintPreview, so the selection has to be marked here.
            if (option && (option->state & QStyle::State_Selected))
                graphicsItem_highlightSelected(this, painter, option);
            return;
        }
    }

    painter->save();
    // Width 0 makes the pen cosmetic: the line stays one pixel wide at any zoom.
    QPen pen(QBrush(layerColor(m_indexlayer)), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    if (m_fill.enableOutline) {
        // drawPolyline adds no closing edge, so an open outline remains open.
        for (const QPolygonF &poly : std::as_const(m_listPolygon))
            painter->drawPolyline(poly);
    }
    paintHatchRuns(painter, pen);
    painter->restore();
    paintPreview(painter, option);
}

QString GraphicsPLTShape::elementName() const
{
    return elementName(m_kind);
}

void GraphicsPLTShape::writeOwnAttributes(QXmlStreamWriter *xml) const
{
    if (m_kind == 4) {
        // The shortest form that reads back as the same double: 0.1 is written as "0.1", without
        // loss.
        xml->writeAttribute(QStringLiteral("round"),
                            QString::number(property("round").toDouble(), 'g', QLocale::FloatingPointShortest));
    }
}

void GraphicsPLTShape::readOwnAttributes(QXmlStreamReader *xml)
{
    if (xml->attributes().hasAttribute(QLatin1String("round"))) {
        // Read by the project loader for the rounded rectangle; checked here with the element.
        readReal(xml, QStringLiteral("round"), -kMaxFileCoordinate, kMaxFileCoordinate);
    }
}

// "data" must come before "data1", since readParam expects them in that order. The path is written
// even when the project lacked the file, so saving again does not lose the name.
void GraphicsPLTShape::writeParam(QXmlStreamWriter *xml) const
{
    xml->writeAttribute(QStringLiteral("width"), xmlReal(m_width));
    xml->writeAttribute(QStringLiteral("height"), xmlReal(m_height));
    xml->writeAttribute(QStringLiteral("svgPath"), m_filePath);
    if (!m_filePath.isEmpty())
        writeReading(xml);
    if (!m_languages.isEmpty() && VectorFileReader::isSvgFile(m_filePath))
        xml->writeAttribute(QStringLiteral("languages"), m_languages.join(QLatin1Char(',')));
    xml->writeStartElement(QStringLiteral("data"));
    xml->writeAttribute(QStringLiteral("path"), m_commandList.join(QLatin1Char('@')));
    xml->writeEndElement();
    xml->writeStartElement(QStringLiteral("data1"));
    xml->writeAttribute(QStringLiteral("len"), QString::number(m_polygonList.size()));
    writePolygonTables(xml, m_polygonList);
    xml->writeEndElement();
}

// Polygons are appended to the list, so the shape must start with none.
void GraphicsPLTShape::readParam(QXmlStreamReader *xml)
{
    const double c = kMaxFileCoordinate;
    m_width = readReal(xml, QStringLiteral("width"), 0, c);
    m_height = readReal(xml, QStringLiteral("height"), 0, c);
    m_filePath = xml->attributes().value(QLatin1String("svgPath")).toString();
    readReading(xml);
    m_languages = xml->attributes().value(QLatin1String("languages")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);

    // Every step stays inside "param": readNextStartElement stops at its end tag.
    if (!xml->readNextStartElement())
        return;
    if (xml->name() == QLatin1String("data"))
        m_commandList = xml->attributes().value(QLatin1String("path")).toString().split(QLatin1Char('@'));
    // Moves past the end of the first child, so that the next call finds its sibling and not
    // something inside it.
    xml->skipCurrentElement();
    if (!xml->readNextStartElement())
        return;
    // Another element in this place counts as zero polygons and is skipped whole.
    const int len = xml->name() == QLatin1String("data1")
                        ? readInt(xml, QStringLiteral("len"), 0, std::numeric_limits<int>::max()) : 0;
    if (len >= 1) {
        // Tracks whether the end tag of "data1" is still ahead. With len 3 and two children, the
        // third call consumes that tag and returns false; skipping once more would then run to the
        // end of "param", and the last skip would leave it.
        bool open = true;
        for (int i = 0; i < len; ++i) {
            if (!xml->readNextStartElement()) {
                open = false; // fewer polygons than announced: "data1" has ended
                break;
            }
            // A child with another name is skipped but still uses up its index, so the one after
            // it must carry the next number.
            if (xml->name() == numbered("data", i)) {
                // A point count beyond the attributes present cannot be real data.
                const int count = readInt(xml, QStringLiteral("len"), 0, std::numeric_limits<int>::max());
                m_polygonList.append(QPolygonF(readPointTable(xml, count)));
            }
            xml->skipCurrentElement();
        }
        if (open)
            xml->skipCurrentElement();
    } else {
        xml->skipCurrentElement();
    }
    xml->skipCurrentElement(); // the rest of "param"
}

void GraphicsPLTShape::setFilePTextParam()
{
    if (VectorFileReader::isVectorFile(m_filePath)) {
        // Projects carry their vector files by name; loading unpacks them into the project's folder.
        // A file that is not there leaves the stored path as it was, to be written back unchanged.
        if (!m_sourceFolder.isEmpty() && !m_filePath.startsWith(QLatin1Char(':'))) {
            // Only the file name survives: "a/b/logo.svg" is looked up as "logo.svg" directly in
            // the folder.
            const QString unpacked = m_sourceFolder + QLatin1Char('/') + QFileInfo(m_filePath).fileName();
            if (!QFileInfo::exists(unpacked)) {
                m_missingFromProject = true;
                report(SourceStatus::FileMissing, tr("The vector file %1 is missing from the project").arg(m_filePath));
                return;
            }
            m_filePath = unpacked;
        }
        // The shapes of one open that name one file share one read of it.
        const QString path = m_filePath;
        const int reading = m_reading;
        const QStringList languages = m_languages;
        // The key holds everything the result depends on, so two shapes naming one file with
        // different languages do not share a read. The path is filled in last, so that a "%1"
        // within it is not taken for a placeholder. The lambda captures copies and does not depend
        // on this shape.
        setFromVectorFile(*readOnce<VectorFileResult>(
            QStringLiteral("vector\n%1\n%2\n%3").arg(reading).arg(languages.join(QLatin1Char(','))).arg(path),
            [path, reading, languages] { return VectorFileReader::read(path, {}, reading, languages); }));
        return;
    }
    // A path of unknown type ends the build here, even if polygons were stored beside it.
    if (!m_filePath.isEmpty()) {
        report(SourceStatus::UnknownType, tr("Unknown vector file type: %1").arg(m_filePath));
        return;
    }
    if (m_polygonList.isEmpty()) {
        report(SourceStatus::Empty, QString());
        return;
    }
    QPainterPath yUp;
    for (const QPolygonF &poly : std::as_const(m_polygonList))
        yUp.addPolygon(poly);
    setOutlineFromYUp(yUp);
    report(SourceStatus::Ok, QString());
}
