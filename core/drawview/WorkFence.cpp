#include "drawview/WorkFence.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWindow>

namespace {
// The window a receiver of input belongs to: input reaches a window's handle before its widgets.
QWidget *windowOf(QObject *receiver)
{
    if (auto *widget = qobject_cast<QWidget *>(receiver))
        return widget->window();
    if (auto *window = qobject_cast<QWindow *>(receiver)) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() == window)
                return top;
        }
    }
    return nullptr;
}
} // namespace

WorkFence::WorkFence(std::function<void()> settle, QObject *parent) : QObject(parent), m_settle(std::move(settle))
{
}

WorkFence::~WorkFence()
{
    setMode(Mode::Off);
}

void WorkFence::setMode(Mode mode)
{
    if (mode == m_mode)
        return;
    const Mode before = std::exchange(m_mode, mode);
    if (before == Mode::Hold && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
    if (before == Mode::Off)
        QCoreApplication::instance()->installEventFilter(this);
    else if (mode == Mode::Off)
        QCoreApplication::instance()->removeEventFilter(this);
    if (mode == Mode::Hold && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

bool WorkFence::isOperatorInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
        return true;
    case QEvent::MouseMove:
        // A drag begun before the work started goes on with moves that carry a button.
        return static_cast<const QMouseEvent *>(event)->buttons() != Qt::NoButton;
    default:
        return false;
    }
}

bool WorkFence::eventFilter(QObject *watched, QEvent *event)
{
    if (m_mode == Mode::Off || !isOperatorInput(event))
        return QObject::eventFilter(watched, event);
    if (m_mode == Mode::Hold) {
        // A message shown meanwhile (a refused job, a link error) can be read and answered: a
        // message box changes nothing on the canvas. Nor does a window that says so (the open's
        // progress window with its Cancel) or the window let through.
        QWidget *window = windowOf(watched);
        if (qobject_cast<QMessageBox *>(window)
            || (window && (window == m_through || window->property(kPassedWindow).toBool())))
            return QObject::eventFilter(watched, event);
        event->ignore();
        return true;
    }
    // A key's release changes nothing by itself, and its press came before the work (a press since
    // would have settled it): the keys that began the work are let go without settling it.
    if (event->type() == QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    // Settling ends the work, which turns this fence off; the input then goes on as usual.
    if (m_settle)
        m_settle();
    return QObject::eventFilter(watched, event);
}
