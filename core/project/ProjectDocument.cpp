#include "project/ProjectDocument.h"

#include "drawobj/GraphicsItem.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/SceneStructure.h"
#include "drawImgObj/ImageElementXml.h"
#include "services/PoolWork.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace {
QString decimal(double value)
{
    return QString::number(value, 'g', 6);
}

const QRectF kEverywhere(-1e12, -1e12, 2e12, 2e12);

// Whether a region query over everything takes a top-level item in by its box, as Qt tests it:
// a box without width or height is widened a little first.
bool boxInPlane(const QGraphicsItem *item, bool sceneIsTranslation)
{
    QRectF box = item->boundingRect();
    if (!box.width())
        box.adjust(-0.00001, 0, 0.00001, 0);
    if (!box.height())
        box.adjust(0, -0.00001, 0, 0.00001);
    const QRectF placed = sceneIsTranslation ? box.translated(item->pos()) : item->sceneTransform().mapRect(box);
    return kEverywhere.intersects(placed);
}

// Whether an item is placed by its position alone, told from its own fields: its scene transform
// is then a translation by that position, read without Qt bringing a cached one up to date.
bool placedByPositionAlone(const QGraphicsItem *item)
{
    return !item->parentItem() && !(item->flags() & QGraphicsItem::ItemIgnoresTransformations)
           && item->transform().isIdentity() && item->rotation() == 0 && item->scale() == 1
           && item->transformations().isEmpty();
}

// The top-level items a region query over the whole scene lists, bottom first, from the scene's
// kept stacking order: what the query reads of each item (shown, not wholly transparent, a box in
// the plane) is read here, shared with the free pool threads, with no sort and no walk of the
// members. Nothing when the order is not kept, does not hold every item without a parent, or an
// item inside another would be written at the top level too (a shape that is a child of a shape).
std::optional<QList<QGraphicsItem *>> keptTopLevel(QGraphicsScene *scene)
{
    if (!scene || !SceneStructure::isKept(scene))
        return std::nullopt;
    const QList<QGraphicsItem *> order = SceneStructure::topLevelItems(scene);
    const QList<QGraphicsItem *> all = scene->items(Qt::SortOrder(-1));
    std::atomic<qsizetype> parentless{0};
    std::atomic<bool> nested{false};
    PoolWork::forChunks(all.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
        qsizetype part = 0;
        for (qsizetype i = from; i < to && !nested.load(std::memory_order_relaxed); ++i) {
            GraphicsItem::prefetchAhead(all, i);
            const QGraphicsItem *item = all.at(i);
            if (!item->parentItem())
                ++part;
            else if (ProjectDocument::isTopLevel(item))
                nested = true;
        }
        parentless += part;
    });
    if (nested || parentless != order.size())
        return std::nullopt;
    // 0: left out, 1: listed, 2: its box is read on this thread (it may fill a cache of the item).
    const qsizetype count = order.size();
    std::vector<char> listed(static_cast<size_t>(count), 0);
    PoolWork::forChunks(count, PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            GraphicsItem::prefetchAhead(order, i);
            const QGraphicsItem *item = order.at(i);
            if (!ProjectDocument::isTopLevel(item) || !item->isVisible() || item->opacity() < 0.001)
                continue;
            const int type = item->type();
            const bool fieldsOnly = type == GraphicsItem::Type
                                        ? static_cast<const GraphicsItem *>(item)->boxReadsFieldsOnly()
                                        : type == GraphicsItemGroup::Type;
            listed[size_t(i)] = fieldsOnly && placedByPositionAlone(item) ? char(boxInPlane(item, true)) : 2;
        }
    });
    QList<QGraphicsItem *> items;
    items.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const char state = listed[size_t(i)];
        if (state == 1 || (state == 2 && boxInPlane(order.at(i), false)))
            items.append(order.at(i));
    }
    return items;
}
} // namespace

bool ProjectDocument::isTopLevel(const QGraphicsItem *item)
{
    if (!item || item->type() == QGraphicsRectItem::Type)
        return false;
    const QGraphicsItem *parent = item->parentItem();
    return !parent || !dynamic_cast<const QGraphicsItemGroup *>(parent);
}

QList<QGraphicsItem *> ProjectDocument::itemsToWrite(QGraphicsScene *scene, const QList<QGraphicsItem *> &resultItems)
{
    QList<QGraphicsItem *> items;
    if (resultItems.isEmpty()) {
        if (std::optional<QList<QGraphicsItem *>> kept = keptTopLevel(scene))
            return *std::move(kept);
        // A region query sorts by stacking; the plain list of an unindexed scene loses that order as
        // soon as an item leaves the scene.
        const QList<QGraphicsItem *> stacked = scene ? scene->items(kEverywhere, Qt::IntersectsItemBoundingRect,
                                                                    Qt::AscendingOrder)
                                                     : QList<QGraphicsItem *>();
        // A large scene no longer sits in the cache after the query: each item is fetched a few
        // items ahead of its test. On a large scene the free pool threads help with the tests while
        // this thread takes its share, so that nothing changes the items meanwhile.
        constexpr qsizetype ahead = 8;
        constexpr qsizetype stretch = 8192;
        const qsizetype count = stacked.size();
        std::vector<char> topLevel(static_cast<size_t>(count));
        const auto test = [&stacked, &topLevel](qsizetype begin, qsizetype end) {
            for (qsizetype i = begin; i < end; ++i) {
                if (i + ahead < end)
                    __builtin_prefetch(stacked.at(i + ahead));
                topLevel[size_t(i)] = isTopLevel(stacked.at(i));
            }
        };
        if (count >= 4 * stretch)
            PoolWork::forChunks(count, stretch, test);
        else
            test(0, count);
        items.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            if (topLevel[size_t(i)])
                items.append(stacked.at(i));
        return items;
    }
    // The caller's order is the job's order (the object list's rows): it is kept as given. Lists
    // without repeats (the object list's) need no set to drop them.
    std::vector<QGraphicsItem *> sorted(resultItems.cbegin(), resultItems.cend());
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.cbegin(), sorted.cend()) == sorted.cend()) {
        items.reserve(resultItems.size());
        for (qsizetype i = 0; i < resultItems.size(); ++i) {
            GraphicsItem::prefetchAhead(resultItems, i);
            if (isTopLevel(resultItems.at(i)))
                items.append(resultItems.at(i));
        }
        return items;
    }
    QSet<QGraphicsItem *> placed;
    for (QGraphicsItem *item : resultItems) {
        if (!placed.contains(item) && isTopLevel(item)) {
            items.append(item);
            placed.insert(item);
        }
    }
    return items;
}

void ProjectDocument::collectFiles(QGraphicsItem *item, QStringList &files)
{
    if (!item)
        return;
    if (item->type() == GraphicsItemGroup::Type) {
        const QList<QGraphicsItem *> children = GraphicsItemGroup::childrenOf(item);
        for (QGraphicsItem *child : children)
            collectFiles(child, files);
    } else if (item->type() == GraphicsItem::Type) {
        if (auto *shape = dynamic_cast<GraphicsItem *>(item)) {
            const QString path = shape->getFilePath();
            if (!path.isEmpty())
                files.append(path);
        }
    }
}

class ProjectDocument::Writer::Device : public QBuffer, public ImageElementXml::PackingLater
{
public:
    Device(QByteArray *out, LaterPacks *later) : QBuffer(out), m_later(later) { open(QIODevice::WriteOnly); }
    void packLater(const QList<QPointF> &points) override { m_later->push_back({size(), points}); }

private:
    LaterPacks *m_later;
};

ProjectDocument::Writer::Writer(const Canvas &canvas)
    : m_device(std::make_unique<Device>(&m_out, &m_later)), m_xml(std::make_unique<QXmlStreamWriter>(m_device.get()))
{
    QXmlStreamWriter &xml = *m_xml;
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE Laser>"));
    xml.writeStartElement(QStringLiteral("canvas"));
    xml.writeAttribute(QStringLiteral("width"), decimal(canvas.sceneRect.width()));
    xml.writeAttribute(QStringLiteral("height"), decimal(canvas.sceneRect.height()));
    xml.writeAttribute(QStringLiteral("planeType"), QString::number(canvas.planeType));
    xml.writeAttribute(QStringLiteral("plate"), QString::number(canvas.plate));
    xml.writeAttribute(QStringLiteral("plateDiam"), decimal(canvas.plateDiam));
}

ProjectDocument::Writer::~Writer() = default;

void ProjectDocument::Writer::noteFault()
{
    if (!m_faultAt && m_xml->hasError())
        m_faultAt = std::max<qsizetype>(1, m_items);
}

void ProjectDocument::Writer::add(QGraphicsItem *item)
{
    if (!item || !m_xml)
        return;
    ++m_items;
    if (item->type() == GraphicsItemGroup::Type) {
        if (auto *group = dynamic_cast<GraphicsItemGroup *>(item))
            group->saveToXml(m_xml.get());
    } else if (item->type() == GraphicsItem::Type) {
        if (auto *shape = dynamic_cast<GraphicsItem *>(item))
            shape->saveToXml(m_xml.get());
    }
    noteFault();
    m_itemEnds.push_back(m_out.size());
}

void ProjectDocument::Writer::beginGroup(GraphicsItemGroup *group)
{
    if (!group || !m_xml)
        return;
    ++m_items;
    group->saveStartToXml(m_xml.get());
    noteFault();
}

void ProjectDocument::Writer::addMember(QGraphicsItem *member)
{
    if (!member || !m_xml)
        return;
    GraphicsItemGroup::saveMemberToXml(member, m_xml.get());
    noteFault();
}

void ProjectDocument::Writer::endGroup()
{
    if (!m_xml)
        return;
    m_xml->writeEndElement();
    m_itemEnds.push_back(m_out.size());
}

QByteArray ProjectDocument::Writer::finish(QString *error, std::vector<qsizetype> *itemEnds, LaterPacks *later)
{
    if (!m_xml)
        return {};
    m_xml->writeEndElement();
    m_xml->writeEndDocument();
    const bool failed = m_xml->hasError();
    m_xml.reset();
    m_device.reset();
    QByteArray out = std::exchange(m_out, QByteArray());
    std::vector<qsizetype> ends = std::exchange(m_itemEnds, {});
    LaterPacks packs = std::exchange(m_later, {});
    if (!failed) {
        if (later)
            *later = std::move(packs);
        else
            fillPacks(out, packs, &ends);
    }
    if (itemEnds)
        *itemEnds = std::move(ends);
    if (!failed)
        return out;
    const QString reason = m_faultAt
                               ? QStringLiteral("object %1 on the canvas holds text that a project file cannot store").arg(m_faultAt)
                               : QStringLiteral("the canvas holds text that a project file cannot store");
    if (error)
        *error = QStringLiteral("The project document could not be written: %1.").arg(reason);
    return {};
}

namespace {
QString unreadable(const QXmlStreamReader &in)
{
    return QStringLiteral("The written project document does not read back (%1); nothing was written.")
        .arg(in.errorString());
}

// One stretch of the document read as XML of its own: the first keeps the prolog and opens the
// canvas, the last closes it, those between hold whole items.
bool stretchReadsBack(const QByteArray &xml, qsizetype from, qsizetype to, QString *error)
{
    QXmlStreamReader in;
    if (from > 0)
        in.addData(QByteArrayLiteral("<canvas>"));
    in.addData(QByteArray::fromRawData(xml.constData() + from, to - from));
    if (to < xml.size())
        in.addData(QByteArrayLiteral("</canvas>"));
    while (!in.atEnd())
        in.readNext();
    if (in.hasError() && error)
        *error = unreadable(in);
    return !in.hasError();
}
} // namespace

bool ProjectDocument::readsBack(const QByteArray &xml, const std::vector<qsizetype> &itemEnds, QString *error)
{
    // Stretches of about this many bytes, cut after whole top-level items.
    constexpr qsizetype stretch = 4 << 20;
    std::vector<qsizetype> cuts{0};
    for (const qsizetype end : itemEnds)
        if (end - cuts.back() >= stretch && end < xml.size())
            cuts.push_back(end);
    cuts.push_back(xml.size());
    const qsizetype count = qsizetype(cuts.size()) - 1;
    std::atomic<bool> failed{false};
    QString reason;
    std::mutex lock;
    PoolWork::forChunks(count, 1, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to && !failed; ++i) {
            QString why;
            if (!stretchReadsBack(xml, cuts[size_t(i)], cuts[size_t(i + 1)], &why)) {
                const std::lock_guard<std::mutex> guard(lock);
                if (!failed.exchange(true))
                    reason = why;
            }
        }
    });
    if (failed && error)
        *error = reason;
    return !failed;
}

void ProjectDocument::fillPacks(QByteArray &xml, const LaterPacks &later, std::vector<qsizetype> *itemEnds)
{
    if (later.empty())
        return;
    std::vector<QByteArray> texts(later.size());
    PoolWork::forChunks(qsizetype(later.size()), 1, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            texts[size_t(i)] = ImageElementXml::packedText(later[size_t(i)].points);
    });
    qsizetype added = 0;
    for (const QByteArray &text : texts)
        added += text.size();
    QByteArray out;
    out.reserve(xml.size() + added);
    qsizetype from = 0;
    for (size_t i = 0; i < later.size(); ++i) {
        out.append(xml.constData() + from, later[i].at - from);
        out.append(texts[i]);
        from = later[i].at;
    }
    out.append(xml.constData() + from, xml.size() - from);
    xml = std::move(out);
    if (!itemEnds)
        return;
    // Each item ends past the contours written before its end.
    size_t next = 0;
    qsizetype shift = 0;
    for (qsizetype &end : *itemEnds) {
        while (next < later.size() && later[next].at < end)
            shift += texts[next++].size();
        end += shift;
    }
}

QByteArray ProjectDocument::write(const QList<QGraphicsItem *> &items, const Canvas &canvas)
{
    Writer writer(canvas);
    for (QGraphicsItem *item : items)
        writer.add(item);
    return writer.finish();
}

QByteArray ProjectDocument::renamePaths(const QByteArray &xml, const QHash<QString, QString> &renamed, QString *error)
{
    if (renamed.isEmpty())
        return xml;
    QXmlStreamReader in(xml);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement()) {
            writer.writeStartElement(in.qualifiedName().toString());
            const QXmlStreamAttributes attributes = in.attributes();
            for (const QXmlStreamAttribute &a : attributes) {
                const QString value = a.value().toString();
                writer.writeAttribute(a.qualifiedName().toString(), renamed.value(value, value));
            }
        } else if (in.isWhitespace()) {
            continue; // the writer indents again
        } else if (!in.hasError()) {
            writer.writeCurrentToken(in);
        }
    }
    if (!in.hasError() && !writer.hasError())
        return out;
    if (error)
        *error = in.hasError() ? unreadable(in) : QStringLiteral("The project document could not be written again with its files' names.");
    return {};
}
