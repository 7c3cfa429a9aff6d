/*
 * Redirects wheel events from value controls to the scroll area around them. The constructor
 * installs an application-wide event filter and adjusts the focus policy of widgets that already
 * exist, while the filter adjusts later ones when they are polished. For each wheel event
 * passesOver decides whether the control gives it up, and a copy then goes to the panel's
 * viewport.
 */
#include "GeneralWidget/WheelGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QWheelEvent>

namespace {
// The scrolled panel whose page holds the control: scroll bars and the area's own frame are not
// in a page.
QAbstractScrollArea *panelOf(const QWidget *control)
{
    for (QWidget *up = control->parentWidget(); up; up = up->parentWidget()) {
        auto *area = qobject_cast<QAbstractScrollArea *>(up);
        if (area && area->viewport() && area->viewport()->isAncestorOf(control))
            return area;
        // A window ends the search, so a control in a dialog is not tied to a panel around the
        // dialog's parent.
        if (up->isWindow())
            break;
    }
    return nullptr;
}
} // namespace

WheelGuard::WheelGuard(QObject *parent)
    : QObject(parent)
{
    if (qApp) {
        qApp->installEventFilter(this);
        // These widgets may have had their Polish event already, so the filter alone could miss
        // them.
        for (QWidget *w : QApplication::allWidgets())
            if (isGuardedKind(w))
                keepFocusFromWheel(w);
    }
}

WheelGuard::~WheelGuard()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool WheelGuard::isGuardedKind(const QObject *object)
{
    return qobject_cast<const QComboBox *>(object) || qobject_cast<const QAbstractSpinBox *>(object)
        || qobject_cast<const QSlider *>(object) || qobject_cast<const QTabBar *>(object);
}

void WheelGuard::keepFocusFromWheel(QWidget *control)
{
    // The application hands the focus to a wheel-focus widget before any filter sees the event.
    const auto strong = [](QWidget *w) {
        // Qt::WheelFocus is StrongFocus plus a wheel bit, so the full mask is compared; weaker
        // policies such as NoFocus stay unchanged.
        if ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            w->setFocusPolicy(Qt::StrongFocus);
    };
    strong(control);
    for (QLineEdit *edit : control->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
        strong(edit);
}

bool WheelGuard::passesOver(const QWidget *control)
{
    return control && isGuardedKind(control) && !control->hasFocus() && panelOf(control);
}

bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish && isGuardedKind(watched)) {
        keepFocusFromWheel(static_cast<QWidget *>(watched));
        return false;
    }
    if (event->type() != QEvent::Wheel || !isGuardedKind(watched))
        return false;
    auto *control = static_cast<QWidget *>(watched);
    if (!passesOver(control))
        return false;
    QAbstractScrollArea *panel = panelOf(control);
    auto *wheel = static_cast<QWheelEvent *>(event);
    QWidget *viewport = panel->viewport();
    // mapTo needs the viewport to be an ancestor of the control, which panelOf has checked.
    const QPointF at = control->mapTo(viewport, wheel->position());
    QWheelEvent scroll(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                       wheel->modifiers(), wheel->phase(), wheel->inverted());
    QCoreApplication::sendEvent(viewport, &scroll);
    // The control never sees the original event, even if the viewport ignores the copy.
    return true;
}
