#include "WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
const char kPlaced[] = "varnexPlacedOnce";
// Placed here and not painted yet: a size it takes as it shows (a message box fitting its text)
// centres it again.
const char kSettling[] = "varnexPlacementSettling";
} // namespace

WindowPlacement::WindowPlacement(QObject *parent)
    : QObject(parent)
{
}

QRect WindowPlacement::centredOn(const QRect &owner, const QSize &size, const QRect &screen, const QMargins &frame)
{
    QRect r(QPoint(), size.grownBy(frame));
    r.moveCenter(owner.center());
    if (screen.isValid()) {
        r.moveLeft(std::max(screen.left(), std::min(r.left(), screen.right() - r.width() + 1)));
        r.moveTop(std::max(screen.top(), std::min(r.top(), screen.bottom() - r.height() + 1)));
    }
    return r;
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    // Show reaches a window before its native window appears: moving it then is not seen.
    if (event->type() == QEvent::Show && watched->isWidgetType())
        place(static_cast<QWidget *>(watched));
    else if (event->type() == QEvent::Resize && watched->isWidgetType() && watched->property(kSettling).toBool())
        centre(static_cast<QWidget *>(watched));
    else if (event->type() == QEvent::Paint && watched->isWidgetType() && watched->property(kSettling).toBool())
        watched->setProperty(kSettling, QVariant());
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::place(QWidget *window)
{
    if (!window->isWindow() || !window->parentWidget() || window->property(kPlaced).toBool())
        return;
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool && type != Qt::Sheet)
        return;
    if (window->testAttribute(Qt::WA_Moved) || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        window->setProperty(kPlaced, true);
        return;
    }
    if (!centre(window))
        return;
    window->setProperty(kPlaced, true);
    window->setProperty(kSettling, true);
}

bool WindowPlacement::centre(QWidget *window)
{
    // The nearest window up the chain that is on screen; none yet: wait for a later show.
    QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    while (owner && !owner->isVisible())
        owner = owner->parentWidget() ? owner->parentWidget()->window() : nullptr;
    if (!owner)
        return false;
    const QScreen *screen = owner->screen();
    // The window's frame is not known before its first show: the owner's stands in for it, so that
    // a tall window's title bar and bottom edge stay on the screen too.
    const QRect outer = owner->frameGeometry();
    const QRect inner = owner->geometry();
    const QMargins frame(std::max(0, inner.left() - outer.left()), std::max(0, inner.top() - outer.top()),
                         std::max(0, outer.right() - inner.right()), std::max(0, outer.bottom() - inner.bottom()));
    const QRect target = centredOn(outer, window->size(), screen ? screen->availableGeometry() : QRect(), frame);
    // A top-level window's position is its frame's.
    window->move(target.topLeft());
    return true;
}
