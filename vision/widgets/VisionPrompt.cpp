/*
 * Routes a notice to an installed handler, else to a modal dialog on the GUI thread, else to the
 * log.
 */
#include "VisionPrompt.h"

#include <QApplication>
#include <QDebug>
#include <QMutex>
#include <QThread>

#include "MessageDialog.h"

namespace {

QMutex g_mutex;
VisionPrompt::Handler g_handler;

void runDialog(const QString &text)
{
    MessageDialog dialog(nullptr, false, text);
    dialog.exec();
}

} // namespace

namespace VisionPrompt {

void show(const QString &text)
{
    Handler handler;
    {
        // Copied under the lock but called outside it, so a handler may itself call show() or
        // setHandler() without deadlocking.
        QMutexLocker lock(&g_mutex);
        handler = g_handler;
    }
    if (handler) {
        handler(text);
        return;
    }
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app) {
        qWarning() << "widgets/VisionPrompt.cpp" << text;
        return;
    }
    // A blocking queued call to the current thread would deadlock; other threads wait until the
    // dialog closes.
    if (QThread::currentThread() == app->thread())
        runDialog(text);
    else
        QMetaObject::invokeMethod(app, [text] { runDialog(text); }, Qt::BlockingQueuedConnection);
}

// An empty handler brings the dialog back.
void setHandler(Handler handler)
{
    QMutexLocker lock(&g_mutex);
    g_handler = std::move(handler);
}

} // namespace VisionPrompt
