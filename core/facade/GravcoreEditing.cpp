/*
 * Forwards the facade's editing calls to the scene's editing module, d->editing. Calls without an
 * item work on the selection, while those with an item work on that item whatever is selected.
 * Without a module, commands do nothing to the scene and queries return null, an empty list or a
 * default record. Some calls first run a SceneStructure hook or d->edited, and they do so before
 * the module is tested, so these steps happen even when there is no module.
 */
#include "Gravcore.h"

#include "drawobj/SceneStructure.h"
#include "drawscene/DrawScene.h"
#include "editing/DrawSceneModule.h"
#include "facade/GravcorePrivate.h"

// Editing calls: each hands over to the scene's editing module. Before the view exists there is
// no scene to edit, only items the caller owns.

void Gravcore::sceneItemDel()
{
    if (d->editing)
        d->editing->deleteSelected();
}

void Gravcore::sceneItemToGroup(bool keep)
{
    // With nothing selected, what is dissolving since the selection was cleared goes on.
    SceneStructure::beforeSelectedRead();
    // The second hook is skipped only when keep is false and nothing is selected. With keep true
    // it runs even on an empty selection, and d->scene is tested because the canvas may not exist
    // yet.
    if (keep || (d->scene && !d->scene->selectedItems().isEmpty()))
        SceneStructure::beforeSelectionRead();
    if (d->editing)
        d->editing->groupSelected(keep);
}

void Gravcore::sceneItemUnGroup()
{
    if (d->editing)
        d->editing->ungroupSelected();
}

void Gravcore::selectedUnGroup()
{
    // This comes before the module reads the selection, as in setItemXY, setItemRotate and
    // itemPaste.
    SceneStructure::beforeSelectionRead();
    if (d->editing)
        d->editing->dissolveSelectedTemporaryGroups();
}

void Gravcore::sceneItemToComile()
{
    if (d->editing)
        d->editing->combineSelected();
}

void Gravcore::sceneItemUnCombile()
{
    if (d->editing)
        d->editing->splitSelected();
}

void Gravcore::setItemAlign(int code)
{
    if (d->editing)
        d->editing->alignSelected(code);
}

// A one-shot command, not a stored state: true mirrors the selection and false does nothing, so
// passing false does not take a mirror back.
void Gravcore::setHMirror(bool on)
{
    if (d->editing && on)
        d->editing->mirrorSelected(true);
}

void Gravcore::setVMirror(bool on)
{
    if (d->editing && on)
        d->editing->mirrorSelected(false);
}

// itemSelected is emitted after the centring, so directly connected listeners read the new
// position. Without a module the method returns early and no signal is sent.
void Gravcore::setItemCenter()
{
    if (!d->editing)
        return;
    d->editing->centreSelected();
    emit itemSelected();
}

// Both coordinates are passed together with a flag for each, so the module can tell an entered
// value from one that merely came along.
void Gravcore::setItemXY(double x, double y, bool xChanged, bool yChanged)
{
    SceneStructure::beforeSelectionRead();
    if (d->editing)
        d->editing->setSelectedXY(x, y, xChanged, yChanged);
}

void Gravcore::setItemWH(double width, double height)
{
    if (d->editing)
        d->editing->setSelectedWH(width, height);
}

void Gravcore::setItemRotate(double angle)
{
    SceneStructure::beforeSelectionRead();
    if (d->editing)
        d->editing->setSelectedRotate(angle);
}

void Gravcore::finishFieldEdit()
{
    if (d->editing)
        d->editing->finishFieldEdit();
}

void Gravcore::itemCopy()
{
    if (d->editing)
        d->editing->copySelected();
}

void Gravcore::itemPaste(QGraphicsItem *group)
{
    SceneStructure::beforeSelectionRead();
    if (d->editing)
        d->editing->paste(group);
}

// This overload names its item, so it leaves out the selection hook that the version without an
// item calls.
void Gravcore::setItemXY(QGraphicsItem *item, double x, double y, bool xChanged, bool yChanged, double angle)
{
    if (d->editing)
        d->editing->setItemXY(item, x, y, xChanged, yChanged, angle);
}

void Gravcore::setItemWH(QGraphicsItem *item, double width, double height)
{
    if (d->editing)
        d->editing->setItemWH(item, width, height);
}

// Null when there is no editing module, so callers must test the result before using it. The same
// holds for setItemOffset and CreateItemArray.
QGraphicsItem *Gravcore::itemCopy(QGraphicsItem *item)
{
    return d->editing ? d->editing->duplicate(item) : nullptr;
}

QGraphicsItem *Gravcore::setItemOffset(QGraphicsItem *item, QGraphicsItem *previous, double distance, int corner,
                                       int direction, double spacing)
{
    return d->editing ? d->editing->offsetItem(item, previous, distance, corner, direction, spacing) : nullptr;
}

void Gravcore::setFillParams(QGraphicsItem *item, QList<fillParam> params)
{
    // Runs before the module changes the fill, and also when there is no module. The list is a
    // by-value parameter, so moving it on leaves the caller's own list untouched.
    d->edited(item);
    if (d->editing)
        d->editing->setFillParams(item, std::move(params));
}

s_arrayParam Gravcore::getItemArrayParam(QGraphicsItem *item) const
{
    return d->editing ? d->editing->arrayParam(item) : s_arrayParam();
}

void Gravcore::setItemArrayParam(QGraphicsItem *item, s_arrayParam param)
{
    if (d->editing)
        d->editing->setArrayParam(item, param);
}

QGraphicsView *Gravcore::CreateItemArray(QGraphicsItem *item)
{
    return d->editing ? d->editing->createArrayEditor(item) : nullptr;
}

void Gravcore::DeleteItemArray(QGraphicsItem *item)
{
    if (d->editing)
        d->editing->deleteArrayEditor(item);
}

QList<QList<QGraphicsItem *>> Gravcore::getArrayItems(QGraphicsItem *item)
{
    return d->editing ? d->editing->arrayItems(item) : QList<QList<QGraphicsItem *>>();
}

void Gravcore::setItemArrayCols(QGraphicsItem *item, int n)
{
    // The array setters from here to the end share one order: d->edited first, then the change.
    // Keep that order when adding another, since edited is told of the item while its old values
    // still stand.
    d->edited(item);
    if (d->editing)
        d->editing->setArrayCols(item, n);
}

void Gravcore::setItemArrayRows(QGraphicsItem *item, int n)
{
    d->edited(item);
    if (d->editing)
        d->editing->setArrayRows(item, n);
}

void Gravcore::setItemArrayColMagin(QGraphicsItem *item, double spacing)
{
    d->edited(item);
    if (d->editing)
        d->editing->setArrayColMargin(item, spacing);
}

void Gravcore::setItemArrayRowMagin(QGraphicsItem *item, double spacing)
{
    d->edited(item);
    if (d->editing)
        d->editing->setArrayRowMargin(item, spacing);
}

void Gravcore::setItemArrayCMOffset(QGraphicsItem *item, double offset)
{
    d->edited(item);
    if (d->editing)
        d->editing->setArrayColOffset(item, offset);
}

void Gravcore::setItemArrayRMOffset(QGraphicsItem *item, double offset)
{
    d->edited(item);
    if (d->editing)
        d->editing->setArrayRowOffset(item, offset);
}
