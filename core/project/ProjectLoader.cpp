#include "project/ProjectLoader.h"

#include "drawLineObj/GraphicsLineItem.h"
#include "drawdelayobj/GraphicsDelayShape.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawscene/DrawScene.h"
#include "records/DrawShape.h"
#include "vector/GraphicsPLTShape.h"

#include <QDebug>
#include <QThread>
#include <QXmlStreamReader>

namespace {

int pathKind(QStringView name)
{
    if (name == u"rect")
        return int(DrawShape::rect);
    if (name == u"roundrect")
        return int(DrawShape::rectRound);
    if (name == u"ellipse")
        return int(DrawShape::ellipse);
    if (name == u"bezier")
        return int(DrawShape::bezier);
    if (name == u"polygon")
        return int(DrawShape::polygon);
    if (name == u"polyline")
        return int(DrawShape::polyline);
    if (name == u"plt")
        return 0;
    return -1;
}

// Elements of shape kinds whose classes this build does not have.
bool unavailable(QStringView name)
{
    return name == u"text" || name == u"qrcode" || name == u"barcode" || name == u"dxf" || name == u"img"
           || name == u"ColorImg" || name == u"model3D";
}

int toInt(QStringView text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : 0;
}

double toReal(QStringView text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : 0.0;
}

void deleteAll(QList<QGraphicsItem *> &items)
{
    qDeleteAll(items);
    items.clear();
}

} // namespace

ProjectLoader::ProjectLoader(DrawScene *scene, QThread *target)
    : m_scene(scene)
    , m_target(target)
{
}

ProjectLoader::Result ProjectLoader::load(const QByteArray &document)
{
    Result result;
    QXmlStreamReader xml(document);
    while (!xml.atEnd() && !xml.isStartElement()) {
        xml.readNext();
        // Entities are never expanded: a document that declares any is refused.
        if (xml.isDTD() && !xml.entityDeclarations().isEmpty()) {
            result.error = QStringLiteral("The project document declares entities.");
            return result;
        }
    }
    if (xml.hasError() || !xml.isStartElement() || xml.name() != u"canvas") {
        result.error = xml.hasError() ? xml.errorString() : QStringLiteral("The project document has no canvas.");
        return result;
    }
    const QXmlStreamAttributes a = xml.attributes();
    result.sceneRect = QRectF(0, 0, toReal(a.value(QLatin1String("width"))), toReal(a.value(QLatin1String("height"))));
    result.planeType = toInt(a.value(QLatin1String("planeType")));
    result.plate = toInt(a.value(QLatin1String("plate")));
    result.plateDiam = toReal(a.value(QLatin1String("plateDiam")));

    QList<QGraphicsItem *> items = loadCanvas(&xml);
    // Reading to the end also catches damage after the canvas element.
    while (m_error.isEmpty() && !xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (m_error.isEmpty() && xml.hasError())
        m_error = QStringLiteral("Line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    if (!m_error.isEmpty()) {
        deleteAll(items);
        result.error = m_error;
        return result;
    }
    handOver(items);
    result.items = items;
    result.ok = true;
    return result;
}

QList<QGraphicsItem *> ProjectLoader::loadCanvas(QXmlStreamReader *xml)
{
    m_error.clear();
    QList<QGraphicsItem *> items;
    while (m_error.isEmpty() && xml->readNextStartElement()) {
        if (QGraphicsItem *item = loadElement(xml, false))
            items.append(item);
    }
    if (!m_error.isEmpty())
        deleteAll(items);
    return items;
}

GraphicsItemGroup *ProjectLoader::loadGroupFromXML(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes placement = xml->attributes();
    QList<QGraphicsItem *> members;
    while (m_error.isEmpty() && xml->readNextStartElement()) {
        if (QGraphicsItem *item = loadElement(xml, true))
            members.append(item);
    }
    if (!m_error.isEmpty()) {
        deleteAll(members);
        return nullptr;
    }
    if (members.isEmpty())
        return nullptr;
    GraphicsItemGroup *group = m_scene->createGroup(members, false);
    group->loadPlacement(placement);
    return group;
}

QGraphicsItem *ProjectLoader::loadElement(QXmlStreamReader *xml, bool inGroup)
{
    const QString name = xml->name().toString();
    // Kinds that are never members of a group.
    if (inGroup && (name == QLatin1String("delay") || name == QLatin1String("ColorImg") || name == QLatin1String("model3D"))) {
        qDebug() << "project.cpp/ProjectLoader.cpp ProjectLoader::loadElement: skipped a" << name << "inside a group";
        xml->skipCurrentElement();
        return nullptr;
    }
    if (name == QLatin1String("group")) {
        GraphicsItemGroup *group = loadGroupFromXML(xml);
        if (group)
            group->loadFromXml(xml);
        return group;
    }
    if (unavailable(name)) {
        m_error = QStringLiteral("The project holds a \"%1\" element, a kind of shape this version cannot load.")
                      .arg(name);
        return nullptr;
    }
    const QXmlStreamAttributes attributes = xml->attributes();
    GraphicsItem *shape = nullptr;
    const int kind = pathKind(name);
    if (kind >= 0) {
        auto *plt = new GraphicsPLTShape(QString(), false, QPainterPath(), nullptr);
        if (kind > 0)
            plt->setKind(kind);
        // Kept inside groups too: dropping it there would lose the corner radius setting.
        if (kind == int(DrawShape::rectRound))
            plt->setProperty("round", toReal(attributes.value(QLatin1String("round"))));
        shape = plt;
    } else if (name == QLatin1String("line")) {
        shape = new GraphicsLineItem(nullptr);
        shape->setKind(int(DrawShape::line));
    } else if (name == QLatin1String("delay")) {
        shape = new GraphicsDelayShape(0, true, nullptr);
    } else {
        xml->skipCurrentElement();
        return nullptr;
    }
    if (!shape->loadFromXml(xml)) {
        qDebug() << "project.cpp/ProjectLoader.cpp ProjectLoader::loadElement: dropped a" << name << "that did not load";
        delete shape;
        return nullptr;
    }
    shape->setZValue(toReal(attributes.value(QLatin1String("z"))));
    return shape;
}

void ProjectLoader::handOver(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items)
        handOverItem(item);
}

// Shapes are QObjects: they must live on the thread of the scene they join.
void ProjectLoader::handOverItem(QGraphicsItem *item)
{
    if (!m_target)
        return;
    if (auto *object = dynamic_cast<QObject *>(item)) {
        if (object->thread() != m_target)
            object->moveToThread(m_target);
    }
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        handOverItem(child);
}
