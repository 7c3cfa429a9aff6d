#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class GraphicsItemGroup;
class QGraphicsItem;
class QGraphicsScene;
class QXmlStreamWriter;

// Writing side of the ".prj" document: which items are written, in which order, which files they
// draw on, and the XML text itself.
class ProjectDocument
{
public:
    struct Canvas
    {
        QRectF sceneRect;
        int planeType = 0;
        int plate = 0;
        double plateDiam = 10.0;
    };

    // Top-level items to write. Without a result list: the scene's, bottom first so that a load
    // stacks them as they were. With one: only its top-level items, in the list's order.
    static QList<QGraphicsItem *> itemsToWrite(QGraphicsScene *scene, const QList<QGraphicsItem *> &resultItems);
    // Not the hover rectangle or a handle, and not a member of a group.
    static bool isTopLevel(const QGraphicsItem *item);
    // Appends the non-empty file paths of a shape, or of a group's shapes in child order.
    static void collectFiles(QGraphicsItem *item, QStringList &files);
    static QByteArray write(const QList<QGraphicsItem *> &items, const Canvas &canvas);

    // A long contour whose packed text the writer left out: it goes at byte at of the document.
    struct LaterPack
    {
        qsizetype at = 0;
        QList<QPointF> points; // a value copy, safe to read on any thread
    };
    using LaterPacks = std::vector<LaterPack>;

    // The same document written one item at a time, so that a long one can be taken in slices
    // between which the event loop runs. Reads live items: GUI thread only.
    class Writer
    {
    public:
        explicit Writer(const Canvas &canvas);
        ~Writer();
        Writer(const Writer &) = delete;
        Writer &operator=(const Writer &) = delete;

        void add(QGraphicsItem *item);
        // A group written member by member: add writes what beginGroup, a member for each of its
        // children and endGroup write.
        void beginGroup(GraphicsItemGroup *group);
        void addMember(QGraphicsItem *member);
        void endGroup();
        // Closes the document and hands its text over; the writer is spent then. Nothing, with
        // the reason in error, when the writer could not write all of it (a text it cannot hold).
        // itemEnds, when given, gets the length the text had after each top-level item. Long
        // contours are packed here, unless later is given: the text then lacks them and later
        // gets them for fillPacks (the heavy part of a large 3D model, left to a pool thread).
        QByteArray finish(QString *error = nullptr, std::vector<qsizetype> *itemEnds = nullptr,
                          LaterPacks *later = nullptr);

    private:
        class Device;
        void noteFault();

        QByteArray m_out;
        std::unique_ptr<Device> m_device;        // writes into m_out, takes the contours packed later
        std::unique_ptr<QXmlStreamWriter> m_xml; // writes into m_device
        qsizetype m_items = 0;   // top-level items added so far
        qsizetype m_faultAt = 0; // the first item whose writing failed, counted from 1
        std::vector<qsizetype> m_itemEnds;
        LaterPacks m_later;
    };
    // Packs the contours a writer left out, on this thread and the free pool threads, and puts
    // their texts into its document where they belong; itemEnds, when given, are moved past them.
    static void fillPacks(QByteArray &xml, const LaterPacks &later, std::vector<qsizetype> *itemEnds = nullptr);
    // Whether a written document reads back whole as XML; the reader's reason otherwise. Given
    // the ends of its top-level items (Writer::finish), a large one is read in stretches of whole
    // items at once on the free pool threads.
    static bool readsBack(const QByteArray &xml, const std::vector<qsizetype> &itemEnds, QString *error);
    // Replaces attribute values equal to a key of renamed (a full path) by its value. Reading the
    // document whole, it tells whether it reads back: nothing, with the reason in error, if not.
    static QByteArray renamePaths(const QByteArray &xml, const QHash<QString, QString> &renamed, QString *error = nullptr);
};
