#include "GeneralWidget/ComboWidth.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {
// What the field leaves of the box: frame, arrow and the style's padding (a style sheet's too),
// plus the field's own text inset on both sides.
int chromeOf(const QComboBox *box)
{
    box->ensurePolished();
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.frame = box->hasFrame();
    opt.subControls = QStyle::SC_All;
    opt.rect.setWidth(std::max(box->width(), 200));
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
    return opt.rect.width() - field.width() + 4;
}
} // namespace

int ComboWidth::forText(const QComboBox *box, const QString &text)
{
    return chromeOf(box) + box->fontMetrics().horizontalAdvance(text);
}

int ComboWidth::forItems(const QComboBox *box)
{
    const int chrome = chromeOf(box);
    const QFontMetrics metrics = box->fontMetrics();
    int widest = 0;
    for (int i = 0; i < box->count(); ++i) {
        int w = metrics.horizontalAdvance(box->itemText(i));
        if (!box->itemIcon(i).isNull())
            w += box->iconSize().width() + 4;
        widest = std::max(widest, w);
    }
    return widest + chrome;
}

void ComboWidth::fitItems(QComboBox *box)
{
    box->setMinimumWidth(std::max(box->minimumWidth(), forItems(box)));
}
