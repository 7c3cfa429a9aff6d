// The .prj document: a loaded project has only finite coordinates; a refused one says why and
// hands back nothing.
#include "FuzzSupport.h"

#include "drawobj/GraphicsBaseShape.h"
#include "drawobj/GraphicsItem.h"
#include "drawscene/DrawScene.h"
#include "project/ProjectLoader.h"

#include <QGraphicsItem>

#include <utility>

namespace {

// The item, its placement and, for shapes, their outline, fill points and frame; then its children.
bool itemIsFinite(const QGraphicsItem *item)
{
    // sceneTransform() multiplies in the placements of the item's ancestors, so finite values at
    // several levels that overflow together are caught as well.
    if (!fuzz::isFinite(item->pos()) || !fuzz::isFinite(item->sceneTransform()) || !fuzz::isFinite(item->zValue())
        || !fuzz::isFinite(item->rotation()) || !fuzz::isFinite(item->scale()))
        return false;
    // The two casts are tried one after the other and do not exclude each other; an item of
    // neither type goes straight on to its children.
    if (auto *shape = dynamic_cast<const GraphicsItem *>(item)) {
        if (!fuzz::isFinite(shape->width()) || !fuzz::isFinite(shape->height()) || !fuzz::isFinite(shape->outlinePath())
            || !fuzz::isFinite(shape->currentFrame()) || !fuzz::isFinite(shape->frameTransform()))
            return false;
        for (const QPointF &p : shape->fillPoints()) {
            if (!fuzz::isFinite(p))
                return false;
        }
    }
    if (auto *shape = dynamic_cast<const GraphicsBaseShape *>(item)) {
        for (const QPolygonF &polygon : shape->getListPolygon()) {
            if (!fuzz::isFinite(polygon))
                return false;
        }
    }
    for (const QGraphicsItem *child : item->childItems()) {
        if (!itemIsFinite(child))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    // One scene serves all inputs of the process, so a run that left an item behind would disturb
    // the next ones.
    static DrawScene *scene = new DrawScene;
    // Taken once, right after the scene is made and before the first load, as the count to which
    // later runs are held.
    static const qsizetype sceneItems = scene->items().size(); // its own hover rectangle
    ProjectLoader::Result result = ProjectLoader().load(fuzz::bytes(data, size));
    // assemble() can turn ok to false, so ok is tested again below instead of using an else here.
    if (result.ok)
        ProjectLoader::assemble(result, scene); // a refused placement clears ok and says why
    if (result.ok) {
#if VARNEX_FUZZ_CHECK_FINITE
        fuzz::require(fuzz::isFinite(result.sceneRect.topLeft()) && fuzz::isFinite(result.sceneRect.bottomRight())
                          && fuzz::isFinite(result.plateDiam),
                      "canvas values are finite");
        for (const QGraphicsItem *item : std::as_const(result.items))
            fuzz::require(itemIsFinite(item), "every coordinate of every loaded shape is finite");
#endif
        // An item with a parent in the same list would be deleted twice, by its parent and by the
        // list.
        for (const QGraphicsItem *item : std::as_const(result.items))
            fuzz::require(item && !item->scene() && !item->parentItem(), "loaded items are top-level and outside the scene");
        // The exchange empties the list before the items die, so the result keeps no dangling
        // pointers. Children go with their parents.
        qDeleteAll(std::exchange(result.items, {}));
    } else {
        fuzz::require(!result.error.trimmed().isEmpty(), "a refused document says why");
        fuzz::require(result.items.isEmpty(), "a refused document hands back nothing");
    }
    fuzz::require(scene->items().size() == sceneItems, "loading leaves the scene alone");
    return 0;
}
