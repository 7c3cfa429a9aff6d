#include "drawobj/ItemName.h"

#include "drawobj/GraphicsItem.h"
#include "drawobj/GraphicsItemGroup.h"

#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

namespace {
constexpr char kItemNameProperty[] = "listName";
// Longer texts are cut on reading: a name is a label, not a store.
constexpr qsizetype kLongestItemName = 1024;

const QObject *nameHolderOf(const QGraphicsItem *item)
{
    if (!item)
        return nullptr;
    if (item->type() == GraphicsItem::Type)
        return static_cast<const GraphicsItem *>(item);
    if (item->type() == GraphicsItemGroup::Type)
        return static_cast<const GraphicsItemGroup *>(item);
    return nullptr;
}
} // namespace

QString ItemName::of(const QGraphicsItem *item)
{
    const QObject *object = nameHolderOf(item);
    return object ? object->property(kItemNameProperty).toString() : QString();
}

void ItemName::set(QGraphicsItem *item, const QString &name)
{
    if (auto *object = const_cast<QObject *>(nameHolderOf(item)))
        object->setProperty(kItemNameProperty, name.isEmpty() ? QVariant() : QVariant(name.left(kLongestItemName)));
}

void ItemName::write(QXmlStreamWriter *xml, const QObject *object)
{
    if (!object)
        return;
    const QString name = object->property(kItemNameProperty).toString();
    if (!name.isEmpty())
        xml->writeAttribute(QStringLiteral("name"), name);
}

void ItemName::read(QObject *object, const QXmlStreamAttributes &attributes)
{
    if (!object)
        return;
    const QString name = attributes.value(QLatin1String("name")).toString().left(kLongestItemName);
    object->setProperty(kItemNameProperty, name.isEmpty() ? QVariant() : QVariant(name));
}
