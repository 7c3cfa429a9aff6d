#pragma once

#include "drawobj/AbstractShapeType.h"

#include <QGraphicsItemGroup>
#include <QObject>

class QStyleOptionGraphicsItem;
class QXmlStreamAttributes;

// Shapes (and nested groups) bound into one unit. It has no geometry of its own: its box is the
// union of the members' boxes, kept until a member is added, removed or edited through the group, so
// that building, painting and selecting a deep nest of groups stays linear in its size.
class GraphicsItemGroup : public QObject, public AbstractShapeType<QGraphicsItemGroup>
{
    Q_OBJECT
    // Whether the group is the operator's own (saved as one) rather than a selection's wrapper: a
    // declared property, so that setting it by name is a change the canvas's work is told of.
    Q_PROPERTY(bool keep READ keep WRITE setKeep)
public:
    enum { Type = QGraphicsItem::UserType + 2 };

    explicit GraphicsItemGroup(QGraphicsItem *parent = nullptr);
    ~GraphicsItemGroup() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QString displayName() const override;
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    // saveToXml in parts, for a writer that spreads a large group over time: the open element
    // with its placement, then each member (shapes and groups; others are skipped), then
    // writeEndElement.
    void saveStartToXml(QXmlStreamWriter *xml);
    static void saveMemberToXml(QGraphicsItem *member, QXmlStreamWriter *xml);
    QGraphicsItem *duplicate() const override;
    void control(int dir, const QPointF &delta) override;
    void stretch(int handle, double sx, double sy, const QPointF &origin) override;
    void updateCoordinate(bool force = false) override;
    int collidesWithHandle(const QPointF &point, QGraphicsView *view = nullptr) const override;
    void updatehandles() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Placement of a saved group (the "x", "y", "rotate" and "keep" of its element), applied once its
    // members are gathered; false when a value is unusable. Rotation turns about the box centre, as
    // saveToXml writes it.
    bool loadPlacement(const QXmlStreamAttributes &attributes);
    bool keep() const { return m_keep; }
    void setKeep(bool on);

    // addToGroup without re-measuring the member's subtree: the member keeps where it is shown.
    void addMember(QGraphicsItem *item);
    // addMember for each item in turn, deselected first when asked: the group's own placement is
    // checked once, and the group repainted once.
    void addMembers(const QList<QGraphicsItem *> &items, bool deselect);
    // removeFromGroup likewise: the member goes to this group's parent and stays where it is shown.
    void removeMember(QGraphicsItem *item);
    // What selecting a group reads of its members, read of items of a parent placed as the scene
    // (before they join one), one item at a time: whether any of them has something to do as a
    // member, else their box. Only reads: the pool shares it.
    struct MemberReading
    {
        bool anyDue = false;
        double left = 0, top = 0, right = 0, bottom = 0; // the box's edges, when any
        bool any = false;
    };
    static void readMember(MemberReading &reading, QGraphicsItem *item);
    static void include(MemberReading &into, const MemberReading &part);
    // For a group placed as the scene whose members were all read so as they joined, selected at
    // once: its next unforced updateCoordinate takes the box read and reads no member again.
    void presetReading(const MemberReading &reading);
    // Call after editing a member other than through the group: the boxes of this group and of the
    // groups around it are measured again when next asked for.
    void invalidateBox();
    // Changes of a member's placement after which the boxes above it are measured anew.
    static bool movesMember(GraphicsItemChange change)
    {
        return change == ItemPositionHasChanged || change == ItemTransformHasChanged || change == ItemRotationHasChanged
               || change == ItemScaleHasChanged;
    }

    // The children in Qt's stacking order, bottom first, as childItems() lists them. Qt sorts a
    // group's children when they are next asked for after one joined, a pass of cache misses per
    // level of the sort with tens of thousands of members: the order they joined in is kept
    // instead while none is restacked, dies, or joins or leaves a scene.
    QList<QGraphicsItem *> stackedChildren() const;
    // stackedChildren of a group, Qt's childItems of any other item.
    static QList<QGraphicsItem *> childrenOf(const QGraphicsItem *item);
    // Takes a member of a top-level group that is placed by its position alone onto the top
    // level, where it is, when its own placement is its position too; false, and nothing done,
    // otherwise.
    static bool leaveByPosition(QGraphicsItem *item);
    // stackedChildren without the handles, told apart by address: no member's memory is read.
    QList<QGraphicsItem *> membersAndNested() const;
    // What a temporary group (one whose "keep" is false), placed by a move only as a selection's
    // group always is, adds to its members' own positions; none for any other parent. Files
    // record the members with it and the group without it.
    static QPointF temporaryOffset(const QGraphicsItem *parent);
    // A temporary group whose own placement is its position alone.
    bool movedOnly() const;
    // The item's position as a file records it.
    static QPointF filedPos(const QGraphicsItem *item) { return item->pos() + temporaryOffset(item->parentItem()); }
    // For a group built with its members joining it off the scene or before it joined one: their
    // joining the scene took none of them away.
    void keepStackedOrder();
    // Whether a child's change may move it among its siblings without Qt telling the parent.
    static bool restacksChild(GraphicsItemChange change, const QVariant &value);
    // A child's place among its siblings may have changed (its Z value, or Qt's stackBefore).
    static void childRestacked(QGraphicsItem *child);

    // The nine size handles are child items made when first needed (the group selected, a
    // handle asked for): a group nested in another, never selected itself, carries none, which
    // keeps deep nests of groups light. initHandles makes them anew at once.
    void initHandles();
    int handleCount() const override;
    QPointF handlePos(int handle) const override;
    // For a group that is dissolved and deleted: handles made before its members joined are its
    // first children, and each member leaving from behind them shifts every later member in Qt's
    // child list. Without them members leaving in the group's order leave from its front.
    void dropHandles();
    QList<QGraphicsItem *> duplicateItems() const;
    static GraphicsItemGroup *createGroup(const QList<QGraphicsItem *> &items);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void addMemberBoxes(const QGraphicsItem *group, QPainterPath &path) const;
    // At the scene's origin, unturned and unscaled, with no parent.
    bool placedAsScene() const;
    QRectF measureBox() const;
    // The union of boxes, kept as its edges.
    struct Extent
    {
        double left = 0, top = 0, right = 0, bottom = 0;
        bool any = false;
        void include(const QRectF &r);
        void include(const Extent &other);
        QRectF rect() const;
    };
    // The box of children [from, to), in this group's coordinates.
    static Extent measured(const QList<QGraphicsItem *> &children, qsizetype from, qsizetype to);
    static void includeMember(Extent &extent, QGraphicsItem *item);

    void childJoined(QGraphicsItem *child);
    void childLeft(QGraphicsItem *child);

    void ensureHandles() const;

    bool m_handlesMade = false;
    bool m_keep = false;
    mutable QList<QGraphicsItem *> m_stacked;
    mutable quint64 m_stackedAt = 0;
    mutable bool m_stackedKnown = true; // no children yet: the empty order
    mutable QRectF m_box;
    mutable bool m_boxValid = false;
    mutable bool m_boxHasMembers = false;
    bool m_preset = false;
    QRectF m_presetBox;
    bool m_presetAny = false;
};
