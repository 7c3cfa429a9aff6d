#pragma once

#include "drawobj/SceneStructure.h"
#include "drawscene/AlignType.h"

#include <QGraphicsItem> // signals carry QGraphicsItem*: its metatype must be declared here
#include <QGraphicsScene>
#include <QImage>
#include <QMap>
#include <QPointF>
#include <QSizeF>
#include <functional>
#include <vector>

class GraphicsItemGroup;
class GridTool;
class QGraphicsView;

// The canvas: every shape lives here. Paints the work area behind the shapes, hands mouse input
// to the drawing tool of the active kind, moves the selection with the arrow keys, groups and
// aligns, and announces edits through signals that become undo commands.
class DrawScene : public QGraphicsScene
{
    Q_OBJECT
public:
    // Receives every mouse press, move, release and double click (told apart by the event type)
    // once the drawing tools have installed it; without it the scene handles the mouse itself.
    using ToolDispatch = std::function<void(QGraphicsSceneMouseEvent *event, DrawScene *scene)>;
    static void setToolDispatch(ToolDispatch dispatch);

    explicit DrawScene(QObject *parent = nullptr);
    ~DrawScene() override;

    QGraphicsView *view() const { return m_view; }
    void setView(QGraphicsView *view) { m_view = view; }
    // Clears the selection as it stands once the work regrouping it over turns (a large edit, a
    // gathering) has ended: the work does not select what it gathers after it. A group no longer
    // selected may go on dissolving.
    void clearSelection()
    {
        SceneStructure::beforeSelectedRead();
        QGraphicsScene::clearSelection();
    }

    void align(AlignType alignType);
    // The scene's own mouse handling, for the selection tool's rubber band and item drags. A move
    // without a button only hovers: Qt finds what is under the pointer by a pass over every item,
    // and only the selection's handles answer hovering, so it is handed on only near one of them
    // (and once more as the pointer leaves, for the handles to hear of it). A press where no
    // item's box lies, or on what Qt's hit test would meet (CanvasHitTest), is handled as Qt
    // handles it, without that pass.
    void mouseEvent(QGraphicsSceneMouseEvent *mouseEvent);
    // Items from which a press is first looked up so (and a resting pointer's tooltip, below);
    // with fewer, Qt's own pass is as quick.
    static inline qsizetype pressQueryFrom = 4096;
    // Members of equal size keep the order given; top-level items given bottom first leave the
    // top level cheaply. topLevel, when the caller has it, is the scene's top level bottom first
    // (ItemState::topLevelStacking): with it, the bottom-most top-level items can join without
    // leaving the scene. refresh false leaves the members and the box as they joined, for a
    // caller that selects the group at once: selecting a group brings them up to date.
    // What createGroup reads of each member to order them: images first, then larger boxes.
    // memberRank only reads (the pool may share it); a box it cannot read from the item's own
    // fields is left NaN, to be measured on this thread. ranks, when the caller has read them so,
    // are those of items in their order. joinLater, when given, is set when the items are the
    // bottom of the top level in their order and no member has joined yet: the caller joins them
    // in that order (GraphicsItemGroup::addMembers, over several calls if it likes).
    struct MemberRank
    {
        bool image = false;
        double area = 0;
    };
    static MemberRank memberRank(QGraphicsItem *item);
    // The items in the order createGroup gives them in the group (ranks as there).
    static QList<QGraphicsItem *> memberOrder(const QList<QGraphicsItem *> &items,
                                              const std::vector<MemberRank> *ranks = nullptr);
    GraphicsItemGroup *createGroup(const QList<QGraphicsItem *> &items, bool isAdd = true,
                                   const QList<QGraphicsItem *> &topLevel = {}, bool refresh = true,
                                   const std::vector<MemberRank> *ranks = nullptr, bool *joinLater = nullptr);
    static constexpr qsizetype kBulkGather = 64;
    void destroyGroup(QGraphicsItemGroup *group);
    void destroyGroup(QGraphicsItemGroup *group, bool unused);
    void removeAddItems(GraphicsItemGroup *group, QList<QGraphicsItem *> items);

    bool bGrid() const { return m_bGrid; }
    void setBGrid(bool on);
    QSizeF GridSize() const { return m_gridSize; }
    // Millimetres.
    void setGridSize(const QSizeF &size);
    void setCrosshair(bool on);
    QImage getBackground() const { return m_background; }
    void setBackground(const QImage &image);
    // Length of the unrolled rotary surface in millimetres; mode 1 along x, 2 along y.
    void setRotateSceneSize(double length, int mode);
    bool bCanMoved() const { return m_bCanMoved; }
    void setCanMoved(bool on) { m_bCanMoved = on; }

    // The work area drawn behind the shapes, in scene units.
    QRectF workAreaRect() const;
    // Its centre, the origin of the positions the panels show; the middle of the largest area when
    // the scene is none.
    static QPointF workAreaCentre(const QGraphicsScene *scene);
    QSize gridSpace() const;

signals:
    void itemMoved(QGraphicsItem *item, const QPointF &oldPosition);
    void itemRotate(QGraphicsItem *item, double oldAngle);
    void itemAdded(QGraphicsItem *item);
    void itemResize(QGraphicsItem *item, int handle, double w, double h);
    void itemResize(QGraphicsItem *item, int handle, const QPointF &scale);
    void itemControl(QGraphicsItem *item, int handle, const QPointF &newPos, const QPointF &lastPos_);
    void itemEditor(int ed);
    void mouseRelease();
    void itemTapAndHold();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *mouseEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *mouseEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *mouseEvent) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *mouseEvent) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    // Each time the pointer rests, Qt looks for an item with a tooltip under it by a pass over
    // every item: with none in the scene, the answer (no tooltip) is given without it.
    void helpEvent(QGraphicsSceneHelpEvent *helpEvent) override;

private:
    void refreshBackground();
    bool hoverMatters(const QGraphicsSceneMouseEvent *mouseEvent);
    // A press handled as Qt's press handling handles it, on what its hit test would meet
    // (CanvasHitTest), without its pass over every item; false, and nothing done, where that is
    // not found so.
    bool pressHere(QGraphicsSceneMouseEvent *mouseEvent);
    // Qt's delivery to its mouse grabber, for the item such a press made grab the mouse.
    void sendToGrabber(QGraphicsSceneMouseEvent *mouseEvent);
    // Delivers a mouse event of such a grab; false when there is none.
    bool toPressGrabber(QGraphicsSceneMouseEvent *mouseEvent);

    QGraphicsView *m_view = nullptr;
    QPointF m_moved;
    bool m_bMoved = false;
    bool m_hoverNearSelection = false; // the last hovering move was near the selection
    QGraphicsItem *m_pressGrabber = nullptr; // the grabber of a press handled here, while it grabs
    struct ButtonDown
    {
        QPointF pos;
        QPointF scenePos;
        QPoint screenPos;
    };
    QMap<Qt::MouseButton, ButtonDown> m_buttonDown; // where each button last went down on a grabber
    GridTool *m_grid = nullptr;
    bool m_bCanMoved = true;
    QImage m_background;
    bool m_bGrid = false;
    QSizeF m_gridSize = QSizeF(250, 250);
    bool m_bCrosshair = false;
    double m_rotateLength = 0;
    int m_rotateMode = 0;

    static ToolDispatch s_toolDispatch;
};
