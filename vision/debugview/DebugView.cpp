#include "DebugView.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QMutex>
#include <QPixmap>
#include <QPointer>
#include <QThread>

#include "matcher/MatchConversion.h"

namespace {

QMutex g_mutex;
QHash<QString, QImage> g_pictures;
QHash<QString, QPointer<QLabel>> g_windows; // GUI thread only

void showOnGuiThread(const QString &name, const QImage &picture, QSize size)
{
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
    if (image.empty())
        return;
    const QImage picture = MatToQImageCopy(image);
    if (picture.isNull())
        return;
    {
        QMutexLocker lock(&g_mutex);
        g_pictures.insert(name, picture);
    }
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    if (QThread::currentThread() == app->thread())
        showOnGuiThread(name, picture, windowSize);
    else
        QMetaObject::invokeMethod(app, [name, picture, windowSize] { showOnGuiThread(name, picture, windowSize); },
                                  Qt::QueuedConnection);
}

QImage lastPicture(const QString &name)
{
    QMutexLocker lock(&g_mutex);
    return g_pictures.value(name);
}

void clear()
{
    QMutexLocker lock(&g_mutex);
    g_pictures.clear();
}

} // namespace DebugView
