/*
 * Keeps one drawing function per picture name and turns it into an image when a window or
 * lastPicture needs it. show stores the function, draws in the calling thread and passes the
 * finished QImage to the GUI thread, directly or through a queued call. The mutex guards the
 * functions, while the window table is left to the GUI thread.
 */
#include "DebugView.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QMutex>
#include <QPixmap>
#include <QPointer>
#include <QThread>

#include <utility>

#include "matcher/MatchConversion.h"

namespace {

QMutex g_mutex;
QHash<QString, std::function<cv::Mat()>> g_pictures; // drawn only when asked for: most runs have no window
QHash<QString, QPointer<QLabel>> g_windows; // GUI thread only

// The windows have no parent: they go as the application ends, while widgets may still be deleted.
void closeWindows()
{
    const QHash<QString, QPointer<QLabel>> windows = std::exchange(g_windows, {});
    for (const QPointer<QLabel> &window : windows)
        delete window.data();
}

void showOnGuiThread(const QString &name, const QImage &picture, QSize size)
{
    // Entries are not removed before closeWindows empties the table, so the routine is registered
    // with the first window.
    if (g_windows.isEmpty())
        qAddPostRoutine(closeWindows);
    QPointer<QLabel> &window = g_windows[name];
    if (!window) {
        window = new QLabel;
        window->setWindowTitle(name);
        window->setScaledContents(true);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    window->setPixmap(QPixmap::fromImage(picture));
    window->resize(size);
    window->show();
}

} // namespace

namespace DebugView {

void show(const QString &name, const cv::Mat &image, QSize windowSize)
{
    if (image.empty() || image.depth() != CV_8U)
        return;
    // The lambda holds a Mat header that shares the pixels, which stay allocated until the name is
    // replaced or clear is called.
    show(name, [image] { return image; }, windowSize);
}

void show(const QString &name, std::function<cv::Mat()> draw, QSize windowSize)
{
    {
        QMutexLocker lock(&g_mutex);
        g_pictures.insert(name, draw);
    }
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    const QImage picture = MatToQImageCopy(draw());
    if (picture.isNull())
        return;
    if (QThread::currentThread() == app->thread())
        showOnGuiThread(name, picture, windowSize);
    else
        QMetaObject::invokeMethod(app, [name, picture, windowSize] { showOnGuiThread(name, picture, windowSize); },
                                  Qt::QueuedConnection);
}

QImage lastPicture(const QString &name)
{
    std::function<cv::Mat()> draw;
    {
        QMutexLocker lock(&g_mutex);
        // Copied out so that draw runs without the lock; the mutex is not recursive, and a draw
        // that calls show would otherwise deadlock.
        draw = g_pictures.value(name);
    }
    if (!draw)
        return QImage();
    const cv::Mat image = draw();
    return image.empty() ? QImage() : MatToQImageCopy(image);
}

void clear()
{
    QMutexLocker lock(&g_mutex);
    g_pictures.clear();
}

} // namespace DebugView
