/*
 * Reads and changes the parameters of text items and places new texts. A setter reports the item
 * to d->edited before touching it, looks the text up through textOf, writes into its parameter
 * block in place and calls genItemByParam to rebuild the item from it. An item that is no text
 * passes through without a change.
 */
#include "Gravcore.h"

#include "drawTextObj/GraphicsTextItem.h"
#include "drawtool/TextTool.h"
#include "facade/GravcorePrivate.h"
#include "services/CommonApi.h"

#include <QDir>
#include <QFontDatabase>

namespace {

// Null when the resolved shape is of another kind, so callers test the result before use.
GraphicsTextItem *textOf(QGraphicsItem *item)
{
    return dynamic_cast<GraphicsTextItem *>(GravcorePrivate::shapeOf(item));
}

// The TrueType font a new text starts with: the first one the application named, else the first
// in the program's font folder, else the first family of the system.
QString firstTrueTypeFont()
{
    if (!CommonApi::GlobalTTFPath.isEmpty())
        return CommonApi::GlobalTTFPath.first();
    const QDir folder(GraphicsTextItem::fontsFolder() + QStringLiteral("/ttffont"));
    const QStringList files = folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.TTF")}, QDir::Files, QDir::Name);
    if (!files.isEmpty())
        return folder.filePath(files.first());
    // value(0) gives an empty string when the system lists no family, where first() would need a
    // non-empty list.
    return QFontDatabase::families().value(0);
}

} // namespace

s_textParam Gravcore::getTextParam(QGraphicsItem *item) const
{
    if (GraphicsTextItem *text = textOf(item))
        return *text->getPTextParam();
    // For anything but a text the caller gets default parameters, which can't be told apart from a
    // real text's by the return value alone.
    return s_textParam();
}

void Gravcore::setTextParam(QGraphicsItem *item, const s_textParam &param)
{
    d->edited(item);
    if (GraphicsTextItem *text = textOf(item))
        text->setPTextParam(&param);
}

void Gravcore::setTextNomal(QGraphicsItem *item)
{
    d->edited(item);
    if (GraphicsTextItem *text = textOf(item)) {
        s_textParam *param = text->editPTextParam();
        param->bItalic = false;
        param->bBold = false;
        text->genItemByParam();
    }
}

void Gravcore::setTextRowMargin(QGraphicsItem *item, double value)
{
    d->edited(item);
    if (GraphicsTextItem *text = textOf(item)) {
        text->editPTextParam()->row_margin = CommonApi::metricToDraw(value);
        text->genItemByParam();
    }
}

void Gravcore::setTextColMargin(QGraphicsItem *item, double value)
{
    d->edited(item);
    if (GraphicsTextItem *text = textOf(item)) {
        text->editPTextParam()->col_margin = CommonApi::metricToDraw(value);
        text->genItemByParam();
    }
}

void Gravcore::setTextMulAlign(QGraphicsItem *item, int alignment)
{
    d->edited(item);
    if (GraphicsTextItem *text = textOf(item)) {
        text->editPTextParam()->direction = alignment;
        text->genItemByParam();
    }
}

void Gravcore::setVarText(QGraphicsItem *item, bool on)
{
    d->edited(item);
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item)) {
        shape->setVarText(on);
        // This works on the base shape, so it isn't limited to text items. The rule is applied
        // before genItemByParam, so the item is rebuilt after it has taken effect.
        shape->updateByTextRule();
        shape->genItemByParam();
    }
}

void Gravcore::addTextToScene(const QString &text)
{
    auto *tool = static_cast<TextTool *>(DrawTool::findTool(DrawShape::text));
    if (!tool)
        return;
    s_textParam param;
    param.text = text;
    param.type = 1;
    param.fontpath = firstTrueTypeFont();
    // The tool needs its parameters before placeWithTool sends the press and release that create
    // the item.
    tool->setTextParams({param});
    placeWithTool(int(DrawShape::text));
}
