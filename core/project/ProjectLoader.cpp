#include "project/ProjectLoader.h"

#include "drawLineObj/GraphicsLineItem.h"
#include "drawdelayobj/GraphicsDelayShape.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/LongTagTable.h"
#include "drawscene/DrawScene.h"
#include "records/DrawShape.h"
#include "services/ConfigSettings.h"
#include "vector/GraphicsPLTShape.h"

#include <QThread>
#include <QXmlStreamReader>

#include <cmath>

namespace {

constexpr int DefaultGroupDepth = 64;
constexpr int LargestGroupDepth = 1000;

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

// Text that is no number reads as 0, as it always has; a number that is not finite is refused.
bool toReal(QStringView text, double *value)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    *value = ok ? v : 0.0;
    return std::isfinite(*value);
}

void handOverShape(QGraphicsItem *item, QThread *target)
{
    if (auto *object = dynamic_cast<QObject *>(item)) {
        if (object->thread() != target)
            object->moveToThread(target);
    }
}

} // namespace

ProjectLoader::Result::Result(Result &&other) noexcept
{
    *this = std::move(other);
}

ProjectLoader::Result &ProjectLoader::Result::operator=(Result &&other) noexcept
{
    if (this != &other) {
        discard();
        ok = other.ok;
        error = std::move(other.error);
        sceneRect = other.sceneRect;
        planeType = other.planeType;
        plate = other.plate;
        plateDiam = other.plateDiam;
        nodes = std::exchange(other.nodes, {});
        items = std::exchange(other.items, {});
    }
    return *this;
}

ProjectLoader::Result::~Result()
{
    discard();
}

void ProjectLoader::Result::discard()
{
    deleteNodes(nodes);
    qDeleteAll(items);
    items.clear();
}

ProjectLoader::ProjectLoader(Options options)
    : m_options(std::move(options))
{
}

int ProjectLoader::configuredMaxGroupDepth()
{
    const ConfigSettings settings(QStringLiteral("project.ini"));
    bool ok = false;
    const int depth = settings.Get(QStringLiteral("load"), QStringLiteral("maxGroupDepth"), DefaultGroupDepth).toInt(&ok);
    return ok ? qBound(1, depth, LargestGroupDepth) : DefaultGroupDepth;
}

void ProjectLoader::deleteNodes(QList<Node> &nodes)
{
    for (Node &node : nodes) {
        delete node.shape;
        deleteNodes(node.members);
    }
    nodes.clear();
}

bool ProjectLoader::stopped()
{
    if (m_options.stop && m_options.stop->load()) {
        m_error = QStringLiteral("The load was stopped.");
        return true;
    }
    return false;
}

ProjectLoader::Result ProjectLoader::load(const QByteArray &source)
{
    Result result;
    m_documentSize = source.size();
    QByteArray document = source;
    LongTagTable longTags;
    if (!longTags.prepare(document, &result.error))
        return result;
    const LongTagTable::Scope longTagScope(&longTags);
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
    double width = 0, height = 0;
    const bool finite = toReal(a.value(QLatin1String("width")), &width)
                        && toReal(a.value(QLatin1String("height")), &height)
                        && toReal(a.value(QLatin1String("plateDiam")), &result.plateDiam);
    if (!finite) {
        result.error = QStringLiteral("The canvas element has a size or plate diameter that is not a finite number.");
        return result;
    }
    result.sceneRect = QRectF(0, 0, width, height);
    result.planeType = toInt(a.value(QLatin1String("planeType")));
    result.plate = toInt(a.value(QLatin1String("plate")));

    QList<Node> nodes = loadCanvas(&xml);
    // Reading to the end also catches damage after the canvas element.
    while (m_error.isEmpty() && !xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (m_error.isEmpty() && xml.hasError())
        m_error = QStringLiteral("Line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    if (m_error.isEmpty())
        stopped();
    if (!m_error.isEmpty()) {
        deleteNodes(nodes);
        result.error = m_error;
        return result;
    }
    handOver(nodes);
    result.nodes = std::move(nodes);
    result.ok = true;
    return result;
}

QList<ProjectLoader::Node> ProjectLoader::loadCanvas(QXmlStreamReader *xml)
{
    m_error.clear();
    QList<Node> nodes;
    while (m_error.isEmpty() && !stopped() && xml->readNextStartElement()) {
        Node node;
        if (loadElement(xml, 0, &node))
            nodes.append(std::move(node));
        if (m_options.progress && m_documentSize > 0) {
            const int percent = int(100 * xml->characterOffset() / m_documentSize);
            if (percent != m_lastPercent) {
                m_lastPercent = percent;
                m_options.progress(qBound(0, percent, 100));
            }
        }
    }
    if (m_error.isEmpty() && xml->hasError())
        m_error = QStringLiteral("Line %1: %2").arg(xml->lineNumber()).arg(xml->errorString());
    if (!m_error.isEmpty())
        deleteNodes(nodes);
    return nodes;
}

bool ProjectLoader::loadGroupFromXML(QXmlStreamReader *xml, Node *group)
{
    m_error.clear();
    return loadElement(xml, 0, group) && !group->shape;
}

// Fills node from the element on which the reader stands; false when the element gave nothing
// (an empty group) or was refused (m_error says why).
bool ProjectLoader::loadElement(QXmlStreamReader *xml, int depth, Node *node)
{
    const QString name = xml->name().toString();
    node->line = xml->lineNumber();
    const bool inGroup = depth > 0;
    if (name == QLatin1String("group")) {
        if (depth >= m_options.maxGroupDepth) {
            m_error = QStringLiteral("Line %1: groups are nested deeper than the limit of %2 levels.")
                          .arg(node->line)
                          .arg(m_options.maxGroupDepth);
            return false;
        }
        node->placement = xml->attributes();
        while (m_error.isEmpty() && !stopped() && xml->readNextStartElement()) {
            Node member;
            if (loadElement(xml, depth + 1, &member))
                node->members.append(std::move(member));
        }
        if (!m_error.isEmpty()) {
            deleteNodes(node->members);
            return false;
        }
        // A group without members carries nothing that could be lost.
        return !node->members.isEmpty();
    }
    if (unavailable(name)) {
        m_error = QStringLiteral("Line %1: the project holds a \"%2\" element, a kind of shape this version cannot load.")
                      .arg(node->line)
                      .arg(name);
        return false;
    }
    if (inGroup && name == QLatin1String("delay")) {
        m_error = QStringLiteral("Line %1: a \"delay\" element cannot be a member of a group.").arg(node->line);
        return false;
    }
    const QXmlStreamAttributes attributes = xml->attributes();
    if (!toReal(attributes.value(QLatin1String("z")), &node->z)) {
        m_error = QStringLiteral("Line %1: the \"%2\" element's stacking value is not a finite number.")
                      .arg(node->line)
                      .arg(name);
        return false;
    }
    GraphicsItem *shape = nullptr;
    const int kind = pathKind(name);
    if (kind >= 0) {
        auto *plt = new GraphicsPLTShape(QString(), false, QPainterPath(), nullptr);
        if (kind > 0)
            plt->setKind(kind);
        plt->setSourceFolder(m_options.sourceFolder);
        // Kept inside groups too: dropping it there would lose the corner radius setting.
        if (kind == int(DrawShape::rectRound)) {
            double round = 0;
            if (!toReal(attributes.value(QLatin1String("round")), &round)) {
                delete plt;
                m_error = QStringLiteral("Line %1: the \"roundrect\" element's corner ratio is not a finite number.")
                              .arg(node->line);
                return false;
            }
            node->round = round;
        }
        shape = plt;
    } else if (name == QLatin1String("line")) {
        shape = new GraphicsLineItem(nullptr);
        shape->setKind(int(DrawShape::line));
    } else if (name == QLatin1String("delay")) {
        shape = new GraphicsDelayShape(0, true, nullptr);
    } else {
        m_error = QStringLiteral("Line %1: the project holds an unknown \"%2\" element.").arg(node->line).arg(name);
        return false;
    }
    if (!shape->loadFromXml(xml)) {
        const QString why = shape->loadError();
        m_error = QStringLiteral("Line %1: the \"%2\" element could not be read%3")
                      .arg(node->line)
                      .arg(name, why.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + why);
        delete shape;
        return false;
    }
    node->shape = shape;
    return true;
}

void ProjectLoader::handOver(const QList<Node> &nodes)
{
    if (!m_options.target)
        return;
    for (const Node &node : nodes) {
        if (node.shape)
            handOverShape(node.shape, m_options.target);
        handOver(node.members);
    }
}

QGraphicsItem *ProjectLoader::assembleNode(Node &node, DrawScene *scene, QString *error)
{
    if (QGraphicsItem *shape = std::exchange(node.shape, nullptr)) {
        shape->setZValue(node.z);
        if (node.round)
            dynamic_cast<QObject *>(shape)->setProperty("round", *node.round);
        return shape;
    }
    QList<QGraphicsItem *> members;
    for (Node &member : node.members) {
        QGraphicsItem *item = error->isEmpty() ? assembleNode(member, scene, error) : nullptr;
        if (item)
            members.append(item);
    }
    deleteNodes(node.members); // those after a refused member
    if (!error->isEmpty() || members.isEmpty()) {
        qDeleteAll(members);
        return nullptr;
    }
    GraphicsItemGroup *group = scene->createGroup(members, false);
    if (!group->loadPlacement(node.placement)) {
        *error = QStringLiteral("Line %1: the group's placement is not usable.").arg(node.line);
        delete group;
        return nullptr;
    }
    return group;
}

bool ProjectLoader::assemble(Result &result, DrawScene *scene)
{
    QString error;
    QList<QGraphicsItem *> items;
    for (Node &node : result.nodes) {
        if (!error.isEmpty())
            break;
        if (QGraphicsItem *item = assembleNode(node, scene, &error))
            items.append(item);
    }
    result.discard(); // members of a refused group, and whatever came after it
    if (!error.isEmpty()) {
        qDeleteAll(items);
        result.ok = false;
        result.error = error;
        return false;
    }
    result.items = items;
    return true;
}
