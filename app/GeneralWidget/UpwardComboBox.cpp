/*
 * Lets the base class open the list, then moves the list's window above the box.
 */
#include "GeneralWidget/UpwardComboBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListView>
#include <QScreen>

QPoint UpwardComboBox::popupPosition(const QPoint &topLeft, int popupHeight)
{
    // A box at (100, 500) with a list 200 high puts the list at (70, 295), leaving a gap of 5.
    return {topLeft.x() - 30, topLeft.y() - popupHeight - 5};
}

void UpwardComboBox::showPopup()
{
    // The slide-in animation would start at the standard place and jump: open without it.
    const bool animated = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QComboBox::showPopup();
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, animated);

    auto *list = findChild<QListView *>();
    QWidget *holder = list ? list->parentWidget() : nullptr;
    if (!holder)
        return;
    const QPoint p = mapToGlobal(QPoint(0, 0));
    // With the box's corner on no screen, the list stays where the base class put it.
    if (!QGuiApplication::screenAt(p))
        return;
    holder->move(popupPosition(p, holder->height()));
}
