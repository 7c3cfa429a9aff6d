#include "drawobj/ItemName.h"

#include "drawobj/GraphicsItem.h"
#include "drawobj/GraphicsItemGroup.h"
#include "project/StoredText.h"

#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

namespace {
constexpr char kItemNameProperty[] = "listName";
// Longer texts are cut on reading: a name is a label, not a store.
constexpr qsizetype kLongestItemName = 1024;

// The name cut to its first kLongestItemName UTF-16 units, one fewer where that would split a
// surrogate pair: half a character cannot be stored.
QString cutName(const QString &name)
{
    if (name.size() <= kLongestItemName)
        return name;
    qsizetype end = kLongestItemName;
    if (name.at(end - 1).isHighSurrogate() && name.at(end).isLowSurrogate())
        --end;
    return name.left(end);
}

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

bool ItemName::set(QGraphicsItem *item, const QString &name)
{
    auto *object = const_cast<QObject *>(nameHolderOf(item));
    if (!object)
        return false;
    const QString kept = cutName(name);
    object->setProperty(kItemNameProperty, kept.isEmpty() ? QVariant() : QVariant(kept));
    return kept.size() < name.size();
}

void ItemName::write(QXmlStreamWriter *xml, const QObject *object)
{
    if (!object)
        return;
    const QString name = object->property(kItemNameProperty).toString();
    if (!name.isEmpty())
        StoredText::write(xml, QStringLiteral("name"), name);
}

void ItemName::read(QObject *object, const QXmlStreamAttributes &attributes)
{
    if (!object)
        return;
    const QString name = cutName(StoredText::read(attributes, QStringLiteral("name")));
    object->setProperty(kItemNameProperty, name.isEmpty() ? QVariant() : QVariant(name));
}
