#include "drawview/WorkFence.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWindow>

#include <memory>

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
// Kept input not yet sent on, in every fence.
int g_waiting = 0;

// Where a kept key goes once the fence is off: its receiver, unless a modal window opened since
// blocks it; then that window's focus (or the window).
QObject *keyTarget(QObject *receiver)
{
    QWidget *modal = QApplication::activeModalWidget();
    QWidget *window = windowOf(receiver);
    if (!modal || !window || window == modal || modal->isAncestorOf(window))
        return receiver;
    if (QWidget *focus = modal->focusWidget())
        return focus;
    return modal;
}

bool isKey(const QEvent *event)
{
    return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
           || event->type() == QEvent::InputMethod;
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
    const bool gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (before == Mode::Hold && gui)
        QGuiApplication::restoreOverrideCursor();
    if (before == Mode::Off)
        QCoreApplication::instance()->installEventFilter(this);
    else if (mode == Mode::Off)
        QCoreApplication::instance()->removeEventFilter(this);
    if (mode == Mode::Hold && gui)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    if (before == Mode::Queue)
        release();
}

bool WorkFence::inputWaits()
{
    return g_waiting > 0;
}

void WorkFence::release()
{
    if (m_kept.empty())
        return;
    std::vector<Kept> kept = std::exchange(m_kept, {});
    auto shared = std::make_shared<std::vector<Kept>>(std::move(kept));
    auto next = std::make_shared<size_t>(0);
    QCoreApplication *app = QCoreApplication::instance();
    for (size_t i = 0; i < shared->size(); ++i) {
        // Each in a turn of its own, in order, after what is already posted.
        QMetaObject::invokeMethod(
            app,
            [shared, next] {
                Kept &k = shared->at((*next)++);
                const bool last = *next == shared->size();
                if (k.receiver) {
                    QObject *to = isKey(k.event.get()) ? keyTarget(k.receiver) : k.receiver.data();
                    QCoreApplication::sendEvent(to, k.event.get());
                }
                k.event.reset();
                --g_waiting;
                if (last && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
                    QGuiApplication::restoreOverrideCursor();
            },
            Qt::QueuedConnection);
    }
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
    if (m_mode == Mode::Queue) {
        // What began the work (a key's release, whose press came before) goes on, unless input
        // already waits: nothing overtakes what came before it. A shortcut's override is only a
        // question to the focus widget; the shortcut itself waits.
        if (event->type() == QEvent::ShortcutOverride || (event->type() == QEvent::KeyRelease && m_kept.empty()))
            return QObject::eventFilter(watched, event);
        if (qobject_cast<QMessageBox *>(windowOf(watched)))
            return QObject::eventFilter(watched, event);
        if (m_kept.empty() && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        m_kept.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
        ++g_waiting;
        event->accept();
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
