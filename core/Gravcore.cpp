#include "Gravcore.h"

#include "commands/AddShapeCommand.h"
#include "drawdelayobj/GraphicsDelayShape.h"
#include "drawobj/GraphicsBaseShape.h"
#include "drawobj/GraphicsItemGroup.h"
#include <QGraphicsRectItem>
#include "drawscene/DrawScene.h"
#include "drawview/DrawView.h"
#include "editing/DrawSceneModule.h"
#include "editing/ItemState.h"
#include "facade/GravcorePrivate.h"
#include "services/CommonApi.h"

#include <QDebug>
#include <QPainter>
#include <QScrollBar>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
const char *kSource = "core.cpp/Gravcore.cpp";

// Default layer colours: distinct hues for the ordinary layers, then red and blue for the
// red-light (258) and blue-light (259) layers.
QList<QColor> defaultLayerColors()
{
    QList<QColor> colors;
    colors.reserve(259);
    colors.append(Qt::black);
    for (int i = 1; i < 257; ++i)
        colors.append(QColor::fromHsv((i * 137) % 360, 230, 200));
    colors.append(Qt::red);
    colors.append(Qt::blue);
    return colors;
}

// Board values as the device link delivers them: a number that is not finite or does not fit the
// 32-bit fields it is read into is dropped, so no reader converts it; a "$130" (the field, mm) below
// 1 is dropped (the default field applies) and one above 1000 is held to 1000.
QMap<QString, QVariant> usableDeviceParams(const QMap<QString, QVariant> &params)
{
    QMap<QString, QVariant> usable;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        bool numeric = false;
        const double v = it.value().toString().trimmed().toDouble(&numeric);
        if (numeric && !(std::isfinite(v) && std::abs(v) <= double(std::numeric_limits<qint32>::max()))) {
            qWarning() << kSource << "setGlobaDevParam: dropped" << it.key() << "=" << it.value().toString()
                       << "(not a usable number)";
            continue;
        }
        if (numeric && it.key() == QLatin1String("$130") && (v < 1 || v > 1000)) {
            qWarning() << kSource << "setGlobaDevParam: field size" << v << "mm"
                       << (v < 1 ? "dropped" : "held to 1000 mm");
            if (v > 1000)
                usable.insert(it.key(), 1000.0);
            continue;
        }
        usable.insert(it.key(), it.value());
    }
    return usable;
}

// Millimetres with 6 significant digits at single precision, as the records carry them.
// Records carry millimetres to six significant digits (rounded half away from zero), as a float.
double slowRecordValue(double mm)
{
    return QString::number(mm, 'g', 6).toFloat();
}

// Same result as slowRecordValue, about three times faster (called per shape on every selection
// and job): the digits come from one exact conversion, and only values that sit on a half-way
// point at the seventh digit take the slow way.
double recordValue(double sceneUnits)
{
    const double mm = CommonApi::drawToMetric(sceneUnits);
    if (!std::isfinite(mm) || mm == 0)
        return slowRecordValue(mm);
    char digits[64];  // "d.<24 digits>e-XXX"
    const char *end = std::to_chars(digits, digits + sizeof digits, std::fabs(mm), std::chars_format::scientific, 24).ptr;
    bool tailZero = true, tailNine = true;
    for (int i = 8; i <= 25; ++i) {
        tailZero = tailZero && digits[i] == '0';
        tailNine = tailNine && digits[i] == '9';
    }
    if ((digits[7] == '5' && tailZero) || (digits[7] == '4' && tailNine))
        return slowRecordValue(mm);
    long long mantissa = digits[0] - '0';
    for (int i = 2; i <= 6; ++i)
        mantissa = mantissa * 10 + (digits[i] - '0');
    if (digits[7] >= '5')
        ++mantissa;
    const char *e = static_cast<const char *>(std::memchr(digits, 'e', size_t(end - digits))) + 1;
    if (*e == '+')
        ++e;
    int exponent = 0;
    std::from_chars(e, end, exponent);
    char text[32];
    char *p = std::to_chars(text, text + 24, mm < 0 ? -mantissa : mantissa).ptr;
    *p++ = 'e';
    p = std::to_chars(p, text + sizeof text, exponent - 5).ptr;
    double rounded = 0;
    std::from_chars(text, p, rounded);
    // QString::toFloat's narrowing: overflow to infinity, underflow to zero
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    if (std::fabs(rounded) > kFloatMax)
        return rounded < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return float(rounded) == 0 ? 0.0 : double(float(rounded));
}
} // namespace

Gravcore::Gravcore(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<GravcorePrivate>(this))
{
    CommonApi::GlobalItemColor = defaultLayerColors();
    CommonApi::GlobalFontsRootPath.clear();
}

Gravcore::~Gravcore()
{
    // A running generation posts to this object; stop it and wait before the members go.
    d->latestRequest.fetch_add(1);
    d->hasPending = false;
    d->task.waitForFinished();
    if (d->view && !d->view->parentWidget())
        delete d->view.data();
}

QGraphicsView *Gravcore::CreateGraphicsView()
{
    if (d->view)
        return d->view;
    const int side = CommonApi::max_scene_area_width;
    d->scene = new DrawScene(this);
    d->scene->setSceneRect(QRectF(0, 0, side, side));
    d->scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    auto *view = new DrawView(d->scene);
    view->setRenderHint(QPainter::Antialiasing);
    view->setCacheMode(QGraphicsView::CacheBackground);
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view->setProperty("DragMode", QStringLiteral("Rubber"));
    view->setDragMode(QGraphicsView::RubberBandDrag);
    // Callers learn the outcome of opens and saves from projectOpened and projectSaved.
    view->setWarnOnFailure(false);
    d->scene->setView(view);
    d->view = view;
    view->setUndoStack(d->undoStack);
    d->fieldSize = CommonApi::max_area_size;

    connect(d->scene, &DrawScene::itemAdded, this, &Gravcore::onSceneItemAdded);
    d->editing = new DrawSceneModule(d->scene, this);
    d->editing->setUndoStack(d->undoStack);
    connect(d->editing, &DrawSceneModule::selectionChanged, this, &Gravcore::itemSelected);
    connect(d->editing, &DrawSceneModule::arrayItemSelectd, this, &Gravcore::arrayItemSelectd);
    connect(d->scene, &DrawScene::mouseRelease, this, &Gravcore::itemSelected);
    return view;
}

void Gravcore::setUndoStack(QUndoStack *stack)
{
    d->undoStack = stack;
    if (d->editing)
        d->editing->setUndoStack(stack);
    if (d->view)
        d->view->setUndoStack(stack);
}

void Gravcore::onSceneItemAdded(QGraphicsItem *item)
{
    if (!item || !d->scene)
        return;
    if (item->type() != GraphicsItem::Type && item->type() != GraphicsItemGroup::Type)
        return;
    if (d->undoStack)
        d->undoStack->push(new AddShapeCommand(item, d->scene));
    else if (item->scene() != d->scene)
        d->scene->addItem(item);
    emit itemAdded(item);
}

void Gravcore::sceneZoom(bool zoomIn)
{
    if (!d->view)
        return;
    if (zoomIn)
        d->view->zoomIn();
    else
        d->view->zoomOut();
}

void Gravcore::sceneOriginal()
{
    if (d->view)
        d->view->Original();
}

void Gravcore::setGrid(bool on)
{
    if (d->scene)
        d->scene->setBGrid(on);
}

void Gravcore::setCrosshair(bool on)
{
    if (d->scene)
        d->scene->setCrosshair(on);
}

void Gravcore::setViewDragMode(Gravcore::DragMode mode)
{
    if (!d->scene || !d->view)
        return;
    d->scene->clearSelection();
    const bool scroll = mode != DragRubber;
    d->view->setProperty("DragMode", scroll ? QStringLiteral("Scroll") : QStringLiteral("Rubber"));
    d->view->setDragMode(scroll ? QGraphicsView::ScrollHandDrag : QGraphicsView::RubberBandDrag);
    emit itemSelected();
}

QImage Gravcore::sceneBackground() const
{
    return d->scene ? d->scene->getBackground() : QImage();
}

void Gravcore::setSceneBackground(const QImage &image, double opacity)
{
    if (!d->scene)
        return;
    if (image.isNull()) {
        d->scene->setBackground(QImage());
        return;
    }
    QImage faded(image.size(), QImage::Format_ARGB32_Premultiplied);
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, image);
    painter.end();
    d->scene->setBackground(faded);
}

void Gravcore::setRotateSceneSize(double size, int orientation)
{
    if (!d->scene)
        return;
    d->scene->setRotateSceneSize(size, orientation == 1 || orientation == 2 ? orientation : 0);
    d->scene->update();
}

void Gravcore::setSceneSize(int fieldSize)
{
    // The scene is 50,000 units (1000 mm) wide; a larger field overflows the work-area width.
    if (fieldSize < 1 || fieldSize > 1000) {
        const int clamped = qBound(1, fieldSize, 1000);
        qWarning() << kSource << "setSceneSize: field size" << fieldSize << "mm clamped to" << clamped;
        fieldSize = clamped;
    }
    if (fieldSize == d->fieldSize)
        return;
    d->fieldSize = fieldSize;
    d->writeLibraryValues([this, fieldSize] { d->applyFieldSize(fieldSize); });
}

void GravcorePrivate::applyFieldSize(int size)
{
    CommonApi::max_area_size = size;
    CommonApi::scene_area_width = size * 50;
    if (!scene)
        return;
    const int side = CommonApi::max_scene_area_width;
    scene->setSceneRect(QRectF(0, 0, side, side));
    scene->update();
    if (view)
        view->Original();
}

void Gravcore::setGlobaDevParam(const QMap<QString, QVariant> &values)
{
    const QMap<QString, QVariant> params = usableDeviceParams(values);
    d->devParam = params;
    // Written at once: a running job reads the copy it took with its request.
    CommonApi::GlobaDevParam = params;
    // Held to 1..1000 mm already; an unknown or unusable field is the default 110 mm.
    const double field = params.value(QStringLiteral("$130")).toDouble();
    setSceneSize(field >= 1 ? int(field) : 110);
}

QList<int> Gravcore::getLaserSources() const
{
    if (d->devParam.isEmpty())
        return {1, 0};
    const int mask = d->devParam.value(QStringLiteral("$LATY")).toInt();
    static const int bits[][2] = {{0x1, 1}, {0x100, 0}, {0x2, 2}, {0x200, 3}, {0x4, 4}, {0x400, 5}, {0x800, 7}};
    QList<int> codes;
    for (const auto &bit : bits) {
        if (mask & bit[0])
            codes.append(bit[1]);
    }
    return codes;
}

void Gravcore::setSource1PM(QMap<int, double> table)
{
    if (table.size() <= 10)
        return;
    CommonApi::GlobalSource1PM = table; // jobs read their own copies, as for setGlobaDevParam
}

void Gravcore::setSource2PM(QMap<int, double> table)
{
    if (table.size() <= 10)
        return;
    CommonApi::GlobalSource2PM = table;
}

void Gravcore::setLayerColor(QList<QColor> colors)
{
    d->writeLibraryValues([this, colors] {
        CommonApi::GlobalItemColor = colors;
        if (d->scene)
            d->scene->update();
    });
}

void Gravcore::setDateTimeMaps(QMap<QString, QVariant> year, QMap<QString, QVariant> month,
                               QMap<QString, QVariant> day, QMap<QString, QVariant> weekday,
                               QMap<QString, QVariant> hour, QMap<QString, QVariant> minute,
                               QMap<QString, QVariant> second)
{
    d->writeLibraryValues([=] {
        CommonApi::GlobalyearMap = year;
        CommonApi::GlobalmonMap = month;
        CommonApi::GlobaldayMap = day;
        CommonApi::GlobalweekMap = weekday;
        CommonApi::GlobalhourMap = hour;
        CommonApi::GlobalminMap = minute;
        CommonApi::GlobalsecMap = second;
    });
}

void Gravcore::setFontsRootPath(const QString &path)
{
    d->writeLibraryValues([path] { CommonApi::GlobalFontsRootPath = path; });
}

void Gravcore::setSHXSmallFonts(QList<QString> paths)
{
    d->writeLibraryValues([paths] { CommonApi::GlobalSHX1Path = paths; });
}

void Gravcore::setSHXBigFonts(QList<QString> paths)
{
    d->writeLibraryValues([paths] { CommonApi::GlobalSHX2Path = paths; });
}

void Gravcore::setTTFFonts(QList<QString> paths)
{
    d->writeLibraryValues([paths] { CommonApi::GlobalTTFPath = paths; });
}

void GravcorePrivate::writeLibraryValues(std::function<void()> write)
{
    if (libraryValuesInUse())
        deferredWrites.append(std::move(write));
    else
        write();
}

void GravcorePrivate::flushLibraryValues()
{
    if (libraryValuesInUse())
        return;
    const QList<std::function<void()>> writes = std::exchange(deferredWrites, {});
    for (const auto &write : writes)
        write();
}

s_genDataParam Gravcore::getDataParam() const
{
    s_genDataParam p;
    if (!d->view)
        return p;
    p.planeType = d->view->getPlaneType();
    p.plateDiam = d->view->getBPlateDiam();
    if (p.plateDiam == 0)
        p.plateDiam = 14;
    p.bPlate = qMax(1, d->view->getBPlate());
    return p;
}

void Gravcore::setDataParam(s_genDataParam param)
{
    if (!d->view)
        return;
    d->view->setPlaneType(param.planeType);
    d->view->setBPlateDiam(param.plateDiam);
    d->view->setBPlate(param.bPlate);
}

// ---- items and records ----------------------------------------------------------------------

namespace {
// An item whose type is GraphicsItem's: only GraphicsItem reports that type, and it tells a shape
// from a bare rectangle itself (a parameter edit asks this for every leaf of a group).
GraphicsBaseShape *shapeOfGraphicsItem(QGraphicsItem *item)
{
    return static_cast<GraphicsItem *>(item)->baseShape();
}
} // namespace

GraphicsBaseShape *GravcorePrivate::shapeOf(QGraphicsItem *item)
{
    if (!item || item->type() != GraphicsItem::Type)
        return nullptr;
    return shapeOfGraphicsItem(item);
}

bool GravcorePrivate::isGroup(const QGraphicsItem *item)
{
    return item && item->type() == GraphicsItemGroup::Type;
}

template<typename Visit>
void GravcorePrivate::forEachLeafShape(const QList<QGraphicsItem *> &items, Visit &&visit)
{
    // A parameter edit walks every leaf of a large group: the walk waits on memory, so the items a
    // few places ahead are fetched while one is looked at, and each type is asked once.
    constexpr qsizetype kAhead = 8;
    const qsizetype count = items.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (i + kAhead < count)
            __builtin_prefetch(items.at(i + kAhead));
        QGraphicsItem *item = items.at(i);
        if (!item)
            continue;
        const int type = item->type();
        if (type == GraphicsItemGroup::Type) {
            forEachLeafShape(item->childItems(), visit);
        } else if (type == GraphicsItem::Type) {
            if (GraphicsBaseShape *shape = shapeOfGraphicsItem(item))
                visit(item, shape);
        }
    }
}

QList<QGraphicsItem *> GravcorePrivate::leafShapes(const QList<QGraphicsItem *> &items)
{
    QList<QGraphicsItem *> out;
    out.reserve(items.size());
    forEachLeafShape(items, [&out](QGraphicsItem *item, GraphicsBaseShape *) { out.append(item); });
    return out;
}

GraphicsBaseShape *GravcorePrivate::firstLeafShape(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items) {
        if (!item)
            continue;
        if (isGroup(item)) {
            if (GraphicsBaseShape *shape = firstLeafShape(item->childItems()))
                return shape;
        } else if (GraphicsBaseShape *shape = shapeOf(item)) {
            return shape;
        }
    }
    return nullptr;
}

QList<QGraphicsItem *> GravcorePrivate::topLevelItems() const
{
    QList<QGraphicsItem *> out;
    if (!scene)
        return out;
    const QList<QGraphicsItem *> items = ItemState::stackingOrder(scene);
    for (QGraphicsItem *item : items) {
        if (item->parentItem())
            continue;
        if (item->type() == GraphicsItem::Type || item->type() == GraphicsItemGroup::Type)
            out.append(item);
    }
    return out;
}

QPointF GravcorePrivate::workAreaCentre() const
{
    if (scene)
        return scene->workAreaRect().center();
    const double half = CommonApi::max_scene_area_width / 2.0;
    return QPointF(half, half);
}

s_itemPropety Gravcore::getItemPropety(QGraphicsItem *item) const
{
    s_itemPropety p;
    if (!item)
        return p;
    const QPointF centre = d->workAreaCentre();
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item)) {
        const QPointF pos = shape->scenePos() - centre;
        p.objType = shape->kind();
        p.layer = shape->getIndexlayer();
        p.x = recordValue(pos.x());
        p.y = recordValue(pos.y());
        p.width = recordValue(shape->width());
        p.height = recordValue(shape->height());
        p.rotate = shape->getRotate();
        p.lock = shape->lockWH();
        p.bPrint = shape->isPrint();
        p.useLayer = shape->property("useLayer").toBool();
        p.bVarText = shape->isVarText();
        p.fill = shape->getFillParams().value(0, fillParam::newShapeDefault());
        p.markParam = shape->getBaseParam();
        return p;
    }
    if (auto *group = GravcorePrivate::isGroup(item) ? dynamic_cast<GraphicsItemGroup *>(item) : nullptr) {
        const QRectF box = group->sceneBoundingRect();
        p.objType = 18;
        p.keep = group->property("keep").toBool();
        p.x = recordValue(box.center().x() - centre.x());
        p.y = recordValue(box.center().y() - centre.y());
        p.width = recordValue(box.width());
        p.height = recordValue(box.height());
        // The first leaf's values stand for the group; a large group is not walked for them.
        if (GraphicsBaseShape *first = GravcorePrivate::firstLeafShape(item->childItems())) {
            p.layer = first->getIndexlayer();
            p.lock = first->lockWH();
            p.fill = first->getFillParams().value(0, fillParam::newShapeDefault());
            p.markParam = first->getBaseParam();
        }
    }
    return p;
}

int Gravcore::itemKind(QGraphicsItem *item) const
{
    if (!item)
        return s_itemPropety().objType;
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
        return shape->kind();
    if (GravcorePrivate::isGroup(item) && dynamic_cast<GraphicsItemGroup *>(item))
        return 18;
    return s_itemPropety().objType;
}

QMap<QGraphicsItem *, s_itemPropety> Gravcore::selectedItems() const
{
    QMap<QGraphicsItem *, s_itemPropety> out;
    if (!d->scene)
        return out;
    const QList<QGraphicsItem *> selected = d->scene->selectedItems();
    if (selected.isEmpty())
        return out;
    QGraphicsItem *first = selected.first();
    const bool topShape = GravcorePrivate::shapeOf(first) && !GravcorePrivate::isGroup(first->parentItem());
    if (topShape || GravcorePrivate::isGroup(first))
        out.insert(first, getItemPropety(first));
    return out;
}

QList<QMap<QGraphicsItem *, s_itemPropety>> Gravcore::allGraphicsItems() const
{
    QList<QMap<QGraphicsItem *, s_itemPropety>> out;
    const QList<QGraphicsItem *> items = d->topLevelItems();
    for (QGraphicsItem *item : items) {
        QMap<QGraphicsItem *, s_itemPropety> entry;
        entry.insert(item, getItemPropety(item));
        out.append(entry);
    }
    return out;
}

QList<QGraphicsItem *> Gravcore::getGraphicsItems() const
{
    return GravcorePrivate::leafShapes(d->topLevelItems());
}

QList<QGraphicsItem *> Gravcore::getGroupItems(QGraphicsItem *item) const
{
    QList<QGraphicsItem *> out;
    if (!GravcorePrivate::isGroup(item))
        return out;
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children) {
        if (child->type() != QGraphicsRectItem::Type)
            out.append(child);
    }
    return out;
}

QList<QGraphicsItem *> Gravcore::getGroupSingleItems(QGraphicsItem *item) const
{
    if (!GravcorePrivate::isGroup(item))
        return {};
    return GravcorePrivate::leafShapes(item->childItems());
}

void Gravcore::editGroupBaseParams(QGraphicsItem *item, const std::function<void(MARK_PARAM &)> &edit)
{
    if (!GravcorePrivate::isGroup(item) || !edit)
        return;
    GravcorePrivate::forEachLeafShape(item->childItems(), [&edit](QGraphicsItem *, GraphicsBaseShape *shape) {
        MARK_PARAM p = shape->getBaseParam();
        edit(p);
        shape->setBaseParam(p);
    });
}

void Gravcore::setSelected(QGraphicsItem *item, bool selected)
{
    if (d->scene) {
        const QList<QGraphicsItem *> current = d->scene->selectedItems();
        for (QGraphicsItem *other : current)
            other->setSelected(false);
    }
    if (item)
        item->setSelected(selected);
    emit itemSelected();
}

void Gravcore::removeSceneItem(QGraphicsItem *item)
{
    if (!item || !d->scene || item->scene() != d->scene)
        return;
    d->scene->removeItem(item);
    d->scene->update();
}

MARK_PARAM Gravcore::getBaseParam(QGraphicsItem *item) const
{
    if (!item)
        return MARK_PARAM();
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
        return shape->getBaseParam();
    qDebug() << kSource << "getBaseParam error";
    return MARK_PARAM();
}

void Gravcore::setBaseParam(QGraphicsItem *item, MARK_PARAM param)
{
    if (!item)
        return;
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
        shape->setBaseParam(param);
    else
        qDebug() << kSource << "setBaseParam error";
}

void Gravcore::setBaseParam(MARK_PARAM param)
{
    if (!d->scene)
        return;
    const QList<QGraphicsItem *> selected = d->scene->selectedItems();
    for (QGraphicsItem *item : selected)
        setBaseParam(item, param);
}

QList<fillParam> Gravcore::getFillParam() const
{
    if (!d->scene)
        return {};
    const QList<QGraphicsItem *> selected = d->scene->selectedItems();
    for (QGraphicsItem *item : selected) {
        if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
            return shape->getFillParams();
    }
    return {};
}

void Gravcore::setFillParam(QGraphicsItem *item, fillParam param, bool refresh, int layer)
{
    GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item);
    if (!shape)
        return;
    if (layer >= 1 && layer <= 3) {
        QList<fillParam> fills = shape->getFillParams();
        while (fills.size() < 3)
            fills.append(fillParam::newShapeDefault());
        fills[layer - 1] = param;
        shape->setFillParams(fills);
    }
    if (refresh)
        shape->genItemByParam();
    shape->update();
}

void Gravcore::setIndexLayer(QGraphicsItem *item, int layer)
{
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
        shape->setIndexlayer(QString::number(layer));
}

void Gravcore::setIndexLayer(int layer)
{
    if (!d->scene)
        return;
    const QList<QGraphicsItem *> selected = d->scene->selectedItems();
    for (QGraphicsItem *item : selected)
        setIndexLayer(item, layer);
}

void Gravcore::setUseLayer(QGraphicsItem *item, bool on)
{
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
        shape->setProperty("useLayer", on);
}

void Gravcore::setPrint(QGraphicsItem *item, bool on)
{
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item)) {
        shape->setPrint(on);
        shape->update();
    }
}

void Gravcore::setItemWHLock(QGraphicsItem *item, bool on)
{
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
        shape->setLockWH(on);
}

double Gravcore::getRectRoundRatio(QGraphicsItem *item) const
{
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
        return shape->property("round").toDouble();
    return 0;
}

quint32 Gravcore::getDelay(QGraphicsItem *item) const
{
    if (auto *delay = dynamic_cast<GraphicsDelayShape *>(GravcorePrivate::shapeOf(item)))
        return quint32(delay->delayTime());
    return 0;
}

void Gravcore::setDelay(QGraphicsItem *item, unsigned int milliseconds)
{
    if (auto *delay = dynamic_cast<GraphicsDelayShape *>(GravcorePrivate::shapeOf(item)))
        delay->setDelayTime(int(milliseconds));
}

void Gravcore::genItemByParam(QGraphicsItem *item)
{
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item)) {
        shape->genItemByParam();
        shape->update();
    }
}

namespace {
template<typename F>
void forEachShape(const QList<QGraphicsItem *> &items, F f)
{
    for (QGraphicsItem *item : items) {
        if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
            f(shape);
    }
}

void refreshGroups(DrawScene *scene, QGraphicsView *view)
{
    if (!scene)
        return;
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        if (auto *group = dynamic_cast<GraphicsItemGroup *>(item))
            group->updateCoordinate(true);
    }
    scene->update();
    if (view)
        view->viewport()->update();
}
} // namespace

void Gravcore::updateAllItems()
{
    forEachShape(getGraphicsItems(), [](GraphicsBaseShape *shape) { shape->updateText(); });
    refreshGroups(d->scene, d->view);
}

void Gravcore::updateTimeItems()
{
    forEachShape(getGraphicsItems(), [](GraphicsBaseShape *shape) { shape->updateTimeOnly(); });
    refreshGroups(d->scene, d->view);
}
