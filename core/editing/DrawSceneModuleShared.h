#pragma once

// What the parts of DrawSceneModule share: the helpers of its edits, the records of its work over
// turns and its edit template. Only the module's own sources include it.

#include "editing/DrawSceneModule.h"

#include "commands/CropImageCommand.h"
#include "drawImgObj/GraphicsImgShape.h"
#include "commands/FieldEditCommand.h"
#include "drawBarcodeObj/GraphicsCodeShape.h"
#include "commands/ItemStateCommand.h"
#include "commands/MoveShapeCommand.h"
#include "commands/SetItemArrayParamCommand.h"
#include "drawobj/GraphicsBaseShape.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/ItemName.h"
#include "drawobj/ShapeEditState.h"
#include "drawobj/SceneStructure.h"
#include "drawobj/ShapeMimeData.h"
#include "drawscene/DrawScene.h"
#include "drawview/SlicedWork.h"
#include "editing/ArrayEditor.h"
#include "editing/ItemState.h"
#include "services/CommonApi.h"
#include "services/PoolWork.h"
#include "vector/GraphicsPLTShape.h"
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDebug>
#include <QGuiApplication>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMutex>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>
#include <QTimer>
#include <QUndoStack>
#include <QtMath>
#include <polyclipping/clipper.hpp>
#include <algorithm>
#include <limits>
#include <atomic>
#include <utility>
#include <vector>

namespace DrawSceneEdits {
// The position bar field an edit comes from.
enum Field { kFieldX = 1, kFieldY, kFieldXY, kFieldWidth, kFieldHeight, kFieldSize, kFieldAngle };

constexpr double kPasteGap = 20;       // scene units between copied items and their paste
constexpr double kClipperScale = 1000; // Clipper works on integers: 1/1000 scene unit
constexpr qsizetype kFewSelected = 16; // selected items looked up one by one

inline GraphicsBaseShape *asShape(QGraphicsItem *item)
{
    return item && item->type() == GraphicsItem::Type ? dynamic_cast<GraphicsBaseShape *>(item) : nullptr;
}

inline GraphicsItemGroup *asGroup(QGraphicsItem *item)
{
    return item && item->type() == GraphicsItemGroup::Type ? static_cast<GraphicsItemGroup *>(item) : nullptr;
}

// Whether the point is on a handle of the only selected item, as the selection tool finds it.
inline bool onHandle(const QList<QGraphicsItem *> &selected, const QPointF &scenePoint)
{
    if (selected.size() != 1)
        return false;
    QGraphicsItem *item = selected.first();
    if (auto *shape = item->type() == GraphicsItem::Type ? dynamic_cast<GraphicsItem *>(item) : nullptr)
        return shape->collidesWithHandle(scenePoint) != 0;
    if (auto *group = asGroup(item))
        return group->collidesWithHandle(scenePoint) != 0;
    return false;
}

inline bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

inline QList<GraphicsBaseShape *> leafShapes(const QList<QGraphicsItem *> &items)
{
    QList<GraphicsBaseShape *> out;
    for (QGraphicsItem *item : items) {
        if (GraphicsBaseShape *shape = asShape(item))
            out.append(shape);
        else if (asGroup(item))
            out += leafShapes(ItemState::members(item));
    }
    return out;
}

// Pixel-free kinds that a combination leaves beside its result: bitmap, delay, 3D, colour image.
inline bool staysBesideCombination(int kind)
{
    return kind == 12 || kind == 15 || kind == 19 || kind == 20;
}

inline void copyMarking(const GraphicsBaseShape *from, GraphicsBaseShape *to)
{
    to->setBaseParam(from->getBaseParam());
    to->setIndexlayer(from->getIndexlayer());
    to->setFillParams(from->getFillParams());
    to->setProperty("useLayer", from->property("useLayer"));
    to->setPrint(from->isPrint());
}

// A vector shape of a scene-coordinate path, centred on the path.
inline GraphicsPLTShape *pathShape(const QPainterPath &scenePath)
{
    const QPointF centre = scenePath.boundingRect().center();
    auto *shape = new GraphicsPLTShape(QString(), true, scenePath.translated(-centre));
    shape->setPos(centre);
    return shape;
}

// -1 keeps the dimension; any other value must be a finite length above zero.
inline bool sizeValue(double v, bool &keep)
{
    keep = v == -1;
    return keep || (qIsFinite(v) && v > 0);
}

inline bool usableValue(double v)
{
    return qIsFinite(v);
}
} // namespace DrawSceneEdits

// A selection of the whole top level gathered over several turns: first its items are read (as
// gatherWholeLevel reads them), then the group is made and its members join it, bottom first. They
// are the bottom of the top level in that order, so each leaves Qt's top-level list from its front.
struct DrawSceneModule::Gathering
{
    // Reading.
    QList<QGraphicsItem *> items; // as the caller gave them
    std::vector<char> keep;
    GatherReading read;
    qsizetype readTo = 0;
    bool temporary = false; // a temporary group among them: gathered the general way
    bool begun = false;     // a turn has come
    // Joining, once the group is made.
    QPointer<GraphicsItemGroup> group;
    QList<QGraphicsItem *> members;
    qsizetype joined = 0;
    GraphicsItemGroup::MemberReading reading; // of every member, read before the first joined
    bool untouched = true;                    // no other change of the structure came between the turns
    // The structure's changes and deaths when the last turn ended.
    quint64 changes = 0;
    quint64 deaths = 0;
};

// Many items are copied over several turns, a share a turn, as copySelected copies them at once;
// the clipboard takes the copies once all are made. The copying reads the items: any change of
// them, input and a paste let it finish first. An item deleted outright meanwhile is left out.
struct DrawSceneModule::Copying
{
    QList<QGraphicsItem *> targets;
    std::unique_ptr<ShapeMimeData> data;
    qsizetype made = 0;
    qsizetype stated = 0;
    quint64 deaths = 0;
};


template<typename Change>
void DrawSceneModule::edit(const QString &text, const QList<QGraphicsItem *> &items, Change change,
                           bool onlyMoves)
{
    if (items.isEmpty())
        return;
    QList<ItemState> before = ItemState::captureTree(items);
    m_busy = true;
    change();
    m_busy = false;
    // Moves can be told from no change at all; other edits are pushed as asked for. Undoing a
    // move puts back positions only, whatever was set on the items since.
    if (m_field != 0) {
        auto *command = new FieldEditCommand(text, m_field, m_fieldSession, std::move(before), ItemState::captureTree(items));
        if (onlyMoves)
            command->setMovesOnly();
        push(command);
    } else if (onlyMoves)
        pushStates(text, std::move(before), ItemState::captureTree(items), true);
    else
        push(new ItemStateCommand(text, std::move(before), ItemState::captureTree(items)));
    m_scene->update();
}
