#include "generation/ShapeSnapshot.h"

#include "draw3DObj/Graphics3DShape.h"
#include "drawQRcodeObj/GraphicsQRcode.h"
#include "drawdelayobj/GraphicsDelayShape.h"
#include "drawImgObj/GraphicsImgShape.h"
#include "drawobj/GraphicsBaseShape.h"
#include "drawobj/GraphicsItem.h"
#include "drawscene/DrawScene.h"
#include "drawTextObj/GraphicsTextItem.h"
#include "records/DrawShape.h"
#include "services/CommonApi.h"
#include "services/PoolWork.h"

#include <QPainterPath>

#include <atomic>
#include <typeindex>
#include <typeinfo>

namespace {

QList<QPolygonF> subPathPolygons(const QPainterPath &path)
{
    QList<QPolygonF> out;
    const QList<QPolygonF> polys = path.toSubpathPolygons(QTransform());
    for (const QPolygonF &p : polys)
        out.append(p);
    return out;
}

void mapAll(const QTransform &t, QList<QPolygonF> &polygons)
{
    for (QPolygonF &p : polygons)
        p = t.map(p);
}

void mapAll(const QTransform &t, QList<QPointF> &points)
{
    for (QPointF &p : points)
        p = t.map(p);
}

// Turns (or mirrors, or scales) the geometry by what the item and the groups around it add to a
// plain move, so that pos + point is where the point is shown.
void place(ShapeSnapshot &s, const QTransform &local)
{
    mapAll(local, s.polygons);
    mapAll(local, s.fillPoints);
    mapAll(local, s.outlinePathPolygons);
    mapAll(local, s.cropOutline);
    for (QList<QPolygonF> &g : s.glyphPolygons)
        mapAll(local, g);
    for (QList<QPointF> &g : s.glyphPoints)
        mapAll(local, g);
    s.frame = local.map(s.frame);
    s.arrayBounds = local.mapRect(s.arrayBounds);
    const QRectF box = local.mapRect(QRectF(-s.width / 2, -s.height / 2, s.width, s.height));
    s.width = box.width();
    s.height = box.height();
}

// The classes whose shapes carry fields of their own in a snapshot.
enum Extra : unsigned { ImageExtra = 1, ModelExtra = 2, DelayExtra = 4, QrExtra = 8, TextExtra = 16 };

// Which of them a shape is, known per class: a failed dynamic_cast walks the whole class tree, and
// five of them for every shape were a quarter of a large job's copy.
unsigned extrasOf(const GraphicsBaseShape *shape)
{
    thread_local QList<std::pair<std::type_index, unsigned>> known;
    const std::type_index type(typeid(*shape));
    for (const auto &[seen, extras] : std::as_const(known)) {
        if (seen == type)
            return extras;
    }
    unsigned extras = 0;
    if (dynamic_cast<const GraphicsImgShape *>(shape))
        extras |= ImageExtra;
    if (dynamic_cast<const Graphics3DShape *>(shape))
        extras |= ModelExtra;
    if (dynamic_cast<const GraphicsDelayShape *>(shape))
        extras |= DelayExtra;
    if (dynamic_cast<const GraphicsQRcode *>(shape))
        extras |= QrExtra;
    if (dynamic_cast<const GraphicsTextItem *>(shape))
        extras |= TextExtra;
    known.append({type, extras});
    return extras;
}

// Fills a default snapshot in place: the large record is neither moved nor copied.
void take(ShapeSnapshot &s, const QGraphicsItem *item)
{
    if (!item || item->type() != GraphicsItem::Type)
        return;
    // Only GraphicsItem reports its type, and it tells a shape from a bare rectangle itself.
    const GraphicsBaseShape *shape = const_cast<GraphicsItem *>(static_cast<const GraphicsItem *>(item))->baseShape();
    if (!shape)
        return;
    const unsigned extras = extrasOf(shape);

    s.isShape = true;
    s.kind = shape->kind();
    s.print = shape->isPrint();
    // Where the shape is shown: a member of a moved or turned group is placed by its groups too.
    const QTransform scene = shape->sceneTransform();
    s.pos = scene.map(QPointF(0, 0));
    // As the position fields show it: the middle of all copies, from the work area's centre.
    const QPointF shown = shape->copiesScenePos() - DrawScene::workAreaCentre(shape->scene());
    s.shownPos = QPointF(CommonApi::drawToMetric(shown.x()), CommonApi::drawToMetric(shown.y()));
    s.width = shape->width();
    s.height = shape->height();
    s.param = shape->getBaseParam();
    s.fill = shape->getFill();
    s.fills = shape->getFillParams();
    s.layer = shape->getIndexlayer();
    s.polygons = shape->getListPolygon();
    s.fillPoints = shape->fillPoints();
    s.pointTexts = shape->getPointsMap();
    s.fillError = shape->fillError();
    s.arrayCols = shape->arrayCols();
    s.arrayRows = shape->arrayRows();
    // Read for arrays only: the box of another shape's path is worked out (and kept) when first asked.
    if (s.arrayCols >= 2 || s.arrayRows >= 2)
        s.arrayBounds = shape->arrayPath().boundingRect();
    if (s.kind == int(DrawShape::barcode))
        s.outlinePathPolygons = subPathPolygons(shape->outlinePath());
    if (s.kind == int(DrawShape::img)) {
        s.frame = shape->currentFrame();
        if (!s.frame.isEmpty() && !s.frame.isClosed())
            s.frame.append(s.frame.first());
    }
    if (const auto *img = extras & ImageExtra ? static_cast<const GraphicsImgShape *>(shape) : nullptr) {
        s.image = img->image();
        s.loadedImage = img->loadedImage();
        s.imageFrame = img->frameTransform();
        s.cropPath = img->cropPath();
        s.imgParam = img->getImgParam();
    }
    if (const auto *model = extras & ModelExtra ? static_cast<const Graphics3DShape *>(shape) : nullptr) {
        s.layers3D = model->done_contours();
        s.spaces3D = model->spaces();
        s.param3D = model->getM_3DParam();
    }
    if (const auto *delay = extras & DelayExtra ? static_cast<const GraphicsDelayShape *>(shape) : nullptr) {
        s.delayTime = delay->delayTime();
        s.delayType = delay->getType();
    }
    if (const auto *code = extras & QrExtra ? static_cast<const GraphicsQRcode *>(shape) : nullptr) {
        const s_textAdditional &caption = code->pCodeParam()->textParam;
        s.qrcodeLen = code->qrcodeLen();
        s.qrCaptionOutline = (caption.type == 0 || caption.type == 2) && caption.enableText;
    }
    if (const auto *text = extras & TextExtra ? static_cast<const GraphicsTextItem *>(shape) : nullptr) {
        const s_textParam *p = text->getPTextParam();
        s.glyphwise = p->type == 1;
        s.arcText = p->arcenable;
        if (s.glyphwise) {
            s.glyphPolygons = text->getListPolygon_text();
            s.glyphPoints = text->getPoints_text();
            s.glyphTexts = text->getPointsMapText();
        }
    }
    if (scene.type() > QTransform::TxTranslate) {
        const QTransform local = scene * QTransform::fromTranslate(-s.pos.x(), -s.pos.y());
        place(s, local);
        // The job image is the picture seen through this frame: it turns with its groups too.
        s.imageFrame = s.imageFrame * local;
    }
}

} // namespace

ShapeSnapshot ShapeSnapshot::fromItem(const QGraphicsItem *item)
{
    ShapeSnapshot s;
    take(s, item);
    return s;
}

QList<ShapeSnapshot> ShapeSnapshot::fromItems(const QList<QGraphicsItem *> &items)
{
    QList<ShapeSnapshot> out(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        take(out[i], items.at(i));
    return out;
}

void ShapeSnapshot::updateGroupsOf(const QGraphicsItem *item, const QGraphicsItem *&checked)
{
    // A shape's scene transform is worked out from its groups', which Qt brings up to date (and
    // with them every child's flag) when a child asks: that is done here, once a group.
    const QGraphicsItem *parent = item ? item->parentItem() : nullptr;
    if (!parent || parent == checked)
        return;
    for (const QGraphicsItem *group = parent; group; group = group->parentItem())
        group->sceneTransform();
    checked = parent;
}

QList<QList<ShapeSnapshot>> ShapeSnapshot::partsFromItems(const QList<QGraphicsItem *> &items, bool groupsUpdated)
{
    const qsizetype count = items.size();
    QList<QList<ShapeSnapshot>> parts((count + kPartItems - 1) / kPartItems);
    if (!groupsUpdated) {
        const QGraphicsItem *checked = nullptr;
        for (const QGraphicsItem *item : items)
            updateGroupsOf(item, checked);
    }
    takePartsUntil(items, 0, parts, QDeadlineTimer(QDeadlineTimer::Forever));
    return parts;
}

qsizetype ShapeSnapshot::takePartsUntil(const QList<QGraphicsItem *> &items, qsizetype from,
                                        QList<QList<ShapeSnapshot>> &parts, const QDeadlineTimer &deadline)
{
    // The workers build their parts' memory themselves, in parallel. Every part taken from the
    // counter is made, so the parts made are those below where the counter ends.
    const qsizetype count = items.size();
    Q_ASSERT(from % kPartItems == 0 && parts.size() >= (count + kPartItems - 1) / kPartItems);
    QList<ShapeSnapshot> *out = parts.data();
    std::atomic<qsizetype> next{from};
    std::atomic<bool> stop{false};
    PoolWork::alongside(PoolWork::helpersFor(count - from, kPartItems), [&] {
        while (!stop.load(std::memory_order_relaxed)) {
            const qsizetype begin = next.fetch_add(kPartItems);
            if (begin >= count)
                return;
            const qsizetype end = std::min(begin + kPartItems, count);
            QList<ShapeSnapshot> part(end - begin);
            for (qsizetype i = begin; i < end; ++i)
                take(part[i - begin], items.at(i));
            out[begin / kPartItems] = std::move(part);
            if (deadline.hasExpired())
                stop = true;
        }
    });
    return std::min(next.load(), count);
}

QList<ShapeSnapshot> ShapeSnapshot::joined(QList<QList<ShapeSnapshot>> &parts)
{
    qsizetype count = 0;
    for (const QList<ShapeSnapshot> &part : std::as_const(parts))
        count += part.size();
    QList<ShapeSnapshot> out;
    out.reserve(count);
    for (QList<ShapeSnapshot> &part : parts) {
        for (ShapeSnapshot &s : part)
            out.append(std::move(s));
        part = {};
    }
    parts.clear();
    return out;
}
