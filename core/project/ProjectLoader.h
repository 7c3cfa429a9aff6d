#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

class DrawScene;
class GraphicsItemGroup;
class QGraphicsItem;
class QThread;
class QXmlStreamReader;

// Reading side of the ".prj" document: builds the items of the "canvas" element without touching
// any scene. Runs on a worker thread; the built items are handed to the given thread at the end.
class ProjectLoader
{
public:
    struct Result
    {
        bool ok = false;
        QString error;              // why nothing was loaded
        QRectF sceneRect;
        int planeType = 0;
        int plate = 0;
        double plateDiam = 0;
        QList<QGraphicsItem *> items; // owned by the caller when ok, empty otherwise
    };

    // scene: groups are built with its createGroup and never added to it.
    ProjectLoader(DrawScene *scene, QThread *target);

    // All or nothing: an XML error, an entity declaration, a root other than "canvas" or an
    // element whose shape kind is not available deletes what was built and reports why.
    Result load(const QByteArray &document);

    // The items of the "canvas" element on which the reader stands.
    QList<QGraphicsItem *> loadCanvas(QXmlStreamReader *xml);
    // A group from the "group" element on which the reader stands; null when no member loaded.
    GraphicsItemGroup *loadGroupFromXML(QXmlStreamReader *xml);
    // Why the last loadCanvas or loadGroupFromXML gave up, or empty.
    QString error() const { return m_error; }
    // Moves the items (shapes are QObjects) and their members to the target thread; must run on
    // the thread that built them.
    void handOver(const QList<QGraphicsItem *> &items);

private:
    QGraphicsItem *loadElement(QXmlStreamReader *xml, bool inGroup);
    void handOverItem(QGraphicsItem *item);

    DrawScene *m_scene;
    QThread *m_target;
    QString m_error;
};
