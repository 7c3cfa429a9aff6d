#include "drawobj/GraphicsImportedShape.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

GraphicsImportedShape::GraphicsImportedShape(int kind, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(-200, -200, 400, 400))
{
    m_kind = kind;
}

qint64 GraphicsImportedShape::outlineCost(const QPainterPath &path)
{
    qint64 cost = path.elementCount();
    for (int i = 0; i < path.elementCount(); ++i)
        cost += path.elementAt(i).isMoveTo() ? LoadBudget::kSubpathPoints : 0;
    return cost;
}

bool GraphicsImportedShape::setOutlineFromYUp(const QPainterPath &path)
{
    if (LoadBudget *budget = LoadBudget::current()) {
        budget->giveBack(LoadBudget::Outlines, std::exchange(m_chargedPoints, 0));
        const qint64 cost = outlineCost(path);
        if (!budget->take(LoadBudget::Outlines, cost, false)) {
            m_pastBudget = true;
            return false;
        }
        m_chargedPoints = cost;
    }
    m_pastBudget = false;
    m_withoutContent = false;
    const QRectF r = path.boundingRect();
    m_width = r.width();
    m_height = r.height();
    createItem(QTransform::fromScale(1, -1).map(path));
    refreshItem();
    updateArrayList();
    return true;
}

void GraphicsImportedShape::refreshItem()
{
    GraphicsBaseShape::refreshItem();
    m_hatchRuns.invalidate();
}

void GraphicsImportedShape::updateArrayList()
{
    m_singlePolygons = m_listPolygon;
    m_singlePoints = m_listPoints;
    m_singlePointsMap = m_pointsMap;
    if (m_array_cols > 1 || m_array_rows > 1)
        genArray();
    m_hatchRuns.invalidate();
    updatehandles();
}

void GraphicsImportedShape::genItemByParam()
{
    refreshItem();
    updateArrayList();
}

void GraphicsImportedShape::writeReading(QXmlStreamWriter *xml) const
{
    // An element whose reading could not be told (its file missing) is written as it came.
    if (m_readingStated)
        xml->writeAttribute(QStringLiteral("reading"), QString::number(m_reading));
}

void GraphicsImportedShape::readReading(QXmlStreamReader *xml)
{
    const QStringView text = xml->attributes().value(QLatin1String("reading"));
    bool ok = false;
    const int reading = text.toInt(&ok);
    // Without one, the unitless reading comes first; readings of later builds are read as the
    // newest this one knows.
    m_readingStated = ok;
    m_reading = ok ? std::clamp(reading, SourceReading::kUnitless, SourceReading::kCurrent) : SourceReading::kUnitless;
}

void GraphicsImportedShape::copyImportedStateTo(GraphicsImportedShape *copy) const
{
    copy->m_reading = m_reading;
    copy->m_readingStated = m_readingStated;
    // A copy marks like its source when it does not follow the layer's parameters.
    copyImportedGeometryTo(copy);
    copy->m_fillParams = m_fillParams;
    copy->m_pointsMap = m_pointsMap;
    copy->m_singlePointsMap = m_singlePointsMap;
    copy->m_filePath = m_filePath;
    copy->m_statusText = m_statusText;
}

QGraphicsItem *GraphicsImportedShape::finishDuplicate(GraphicsImportedShape *copy) const
{
    copy->genItemByParam();
    copy->setPos(pos());
    return copy;
}

void GraphicsImportedShape::paintHatchRuns(QPainter *painter, QPen &pen) const
{
    for (const HatchRunCache::Run &run : m_hatchRuns.runs()) {
        pen.setColor(layerColor(run.layer));
        painter->setPen(pen);
        drawHatchLines(painter, m_hatchRuns.lines(run), run.count);
    }
}

void GraphicsImportedShape::paintPreview(QPainter *painter, const QStyleOptionGraphicsItem *option)
{
    if (m_isResizing || m_bRotating) {
        painter->save();
        painter->setPen(QPen(QBrush(QColor(255, 0, 255)), 0));
        painter->drawPath(m_isResizing ? m_displayPath : m_rotatePreviewPath);
        painter->restore();
    } else if (option && (option->state & QStyle::State_Selected)) {
        graphicsItem_highlightSelected(this, painter, option);
    }
}

bool GraphicsImportedShape::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(elementName());
    writeOwnAttributes(xml);
    writePlacementAttributes(xml);
    writeMarkAttributes(xml, pulseBeforeFreq());
    saveTransAttributes(xml);
    writeChildBlocks(xml, [&] { writeParam(xml); });
    xml->writeEndElement();
    return true;
}

bool GraphicsImportedShape::loadFromXml(QXmlStreamReader *xml)
{
    beginLoad(xml);
    readOwnAttributes(xml);
    readMarkAttributes(xml);
    readPlacementAttributes(xml);
    loadTransAttributes(xml);
    readChildBlocks(xml, [&] {
        readParam(xml);
        return true;
    });
    const QSizeF saved(m_width, m_height);
    // Settling a reading reads the file under more than one reading, and may come back to the
    // first: each is read once, inside an open or not.
    std::optional<LoadBudget> reads;
    std::optional<LoadBudget::Scope> readsScope;
    if (!m_readingStated && !LoadBudget::current()) {
        LoadBudget::Limits unbounded;
        unbounded.fill(std::numeric_limits<qint64>::max());
        reads.emplace(unbounded);
        readsScope.emplace(&*reads);
    }
    if (!buildLoadedGeometry([this, saved] {
            setFilePTextParam();
            // A shape of stored polylines reads no file.
            if (!m_readingStated && !m_filePath.isEmpty())
                settleReading(saved);
            sourceSettled();
        }))
        return false;
    updatehandles();
    return true;
}

namespace {
// How far a size is from the saved one, relatively; the saved one has 6 significant digits.
double sizeError(const QSizeF &size, const QSizeF &saved)
{
    const auto error = [](double v, double s) { return std::abs(v - s) / std::max({std::abs(s), std::abs(v), 1e-9}); };
    return std::max(error(size.width(), saved.width()), error(size.height(), saved.height()));
}
} // namespace

void GraphicsImportedShape::settleReading(const QSizeF &saved)
{
    // An element saved before readings were recorded was read without the units its file states
    // (builds before that) or with them (the builds that first honoured them): the reading under
    // which the file gives the saved size is the one it was saved under.
    // Without its file, or without a stored size, the reading cannot be told.
    if (m_sourcePath.elementCount() == 0 || (saved.width() <= 0 && saved.height() <= 0))
        return;
    m_readingStated = true;
    constexpr double kSameSize = 1e-4;
    const double unitless = sizeError(QSizeF(m_width, m_height), saved);
    if (unitless <= kSameSize || m_width <= 0)
        return;
    m_reading = SourceReading::kStatedUnits;
    setFilePTextParam();
    if (sizeError(QSizeF(m_width, m_height), saved) < unitless)
        return;
    m_reading = SourceReading::kUnitless;
    setFilePTextParam();
}
