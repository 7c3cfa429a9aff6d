#include "generation/ShapeSnapshot.h"

#include "drawdelayobj/GraphicsDelayShape.h"
#include "drawobj/GraphicsBaseShape.h"
#include "records/DrawShape.h"

#include <QPainterPath>

namespace {

QList<QPolygonF> subPathPolygons(const QPainterPath &path)
{
    QList<QPolygonF> out;
    const QList<QPolygonF> polys = path.toSubpathPolygons(QTransform());
    for (const QPolygonF &p : polys)
        out.append(p);
    return out;
}

} // namespace

ShapeSnapshot ShapeSnapshot::fromItem(const QGraphicsItem *item)
{
    ShapeSnapshot s;
    if (!item || item->type() != QGraphicsItem::UserType + 1)
        return s;
    const auto *shape = dynamic_cast<const GraphicsBaseShape *>(item);
    if (!shape)
        return s;

    s.isShape = true;
    s.kind = shape->kind();
    s.print = shape->isPrint();
    s.pos = shape->pos();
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
    s.arrayBounds = shape->arrayPath().boundingRect();
    if (s.kind == int(DrawShape::barcode))
        s.outlinePathPolygons = subPathPolygons(shape->outlinePath());
    if (s.kind == int(DrawShape::img)) {
        s.frame = shape->currentFrame();
        if (!s.frame.isEmpty() && !s.frame.isClosed())
            s.frame.append(s.frame.first());
    }
    if (const auto *delay = dynamic_cast<const GraphicsDelayShape *>(shape)) {
        s.delayTime = delay->delayTime();
        s.delayType = delay->getType();
    }
    return s;
}

QList<ShapeSnapshot> ShapeSnapshot::fromItems(const QList<QGraphicsItem *> &items)
{
    QList<ShapeSnapshot> out;
    out.reserve(items.size());
    for (const QGraphicsItem *item : items)
        out.append(fromItem(item));
    return out;
}
