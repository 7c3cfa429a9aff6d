/*
 * Answers a layout's size questions from the page on show, and from the base class while the stack
 * holds no page.
 */
#include "PrivateProertyBar/ShownPageStack.h"

#include <algorithm>

ShownPageStack::ShownPageStack(QWidget *parent)
    : QStackedWidget(parent)
{
    // A page switch changes all the hints below, so the parent layout has to be told to ask again;
    // without this the previous page's room would stay reserved.
    connect(this, &QStackedWidget::currentChanged, this, [this] { updateGeometry(); });
}

QSize ShownPageStack::sizeHint() const
{
    const QWidget *page = currentWidget();
    return page ? page->sizeHint() : QStackedWidget::sizeHint();
}

QSize ShownPageStack::minimumSizeHint() const
{
    const QWidget *page = currentWidget();
    return page ? page->minimumSizeHint() : QStackedWidget::minimumSizeHint();
}

bool ShownPageStack::hasHeightForWidth() const
{
    const QWidget *page = currentWidget();
    return page ? page->hasHeightForWidth() : QStackedWidget::hasHeightForWidth();
}

int ShownPageStack::heightForWidth(int width) const
{
    // The stack's own layout would answer for its tallest page.
    const QWidget *page = currentWidget();
    if (!page)
        return QStackedWidget::heightForWidth(width);
    return std::max(page->hasHeightForWidth() ? page->heightForWidth(width) : -1, page->minimumSizeHint().height());
}
