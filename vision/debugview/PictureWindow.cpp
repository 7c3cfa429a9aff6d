/*
 * Shows a picture in a stack-allocated label and blocks the caller in a local event loop until a
 * key press or closing the window ends that loop.
 */
#include "PictureWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QThread>

#include "matcher/MatchConversion.h"

namespace {

class KeyWaitLabel : public QLabel
{
public:
    explicit KeyWaitLabel(QEventLoop *loop)
        : m_loop(loop)
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        event->accept();
        m_loop->quit();
    }
    void closeEvent(QCloseEvent *event) override
    {
        QLabel::closeEvent(event);
        m_loop->quit();
    }

private:
    QEventLoop *m_loop;
};

} // namespace

namespace PictureWindow {

bool canShow()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return false;
    const QString platform = QGuiApplication::platformName();
    // These platforms have no screen or keyboard, so nobody could end the wait.
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

bool showAndWait(const QString &title, const cv::Mat &image)
{
    if (!canShow() || image.empty())
        return false;
    const QImage picture = MatToQImageCopy(image);
    if (picture.isNull())
        return false;
    // Declared before the label so that it outlives the label's pointer to it. Other events of the
    // application are still handled while it runs, so slots and timers can fire before showAndWait
    // returns.
    QEventLoop loop;
    KeyWaitLabel label(&loop);
    label.setWindowTitle(title);
    label.setPixmap(QPixmap::fromImage(picture));
    label.show();
    label.raise();
    label.activateWindow();
    loop.exec();
    return true;
}

} // namespace PictureWindow
