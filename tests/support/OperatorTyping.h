#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

// Types into a field as an operator does: the field takes the focus, its text is replaced key by
// key, Return ends the edit and the focus moves on to next (a field left ends its edit once more).
// False when the window never became active or the focus did not move.
inline bool typeAndLeave(QLineEdit *field, QWidget *next, const QString &keys)
{
    QWidget *window = field->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 30000))
        return false;
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClicks(field, keys);
    QTest::keyClick(field, Qt::Key_Return);
    next->setFocus(Qt::TabFocusReason);
    return QApplication::focusWidget() == next;
}
