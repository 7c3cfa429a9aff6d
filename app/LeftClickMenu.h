#pragma once

#include <QMenu>
#include <QMouseEvent>

// A menu whose entries fire on a left click only, so the right-button release that opened it
// picks nothing.
class LeftClickMenu : public QMenu
{
    Q_OBJECT
public:
    using QMenu::QMenu;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            QMenu::mouseReleaseEvent(event);
    }
};
