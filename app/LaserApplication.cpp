/*
 * Receives the system's requests to open a file and hands the path to the main window from the
 * event loop. event stores the path, and openPendingFile delivers it once setWidget has supplied a
 * window.
 */
#include "LaserApplication.h"
#include "WindowPlacement.h"

#include "StelvinWidget.h"

#include <QDebug>
#include <QFileOpenEvent>
#include <QTimer>

LaserApplication::LaserApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    installEventFilter(new WindowPlacement(this));
    qDebug() << "[LaserApplication] ctor, pid =" << QCoreApplication::applicationPid();
}

void LaserApplication::setWidget(StelvinWidget *widget)
{
    qDebug() << "[LaserApplication] setWidget called, w =" << widget;
    m_widget = widget;
}

bool LaserApplication::event(QEvent *event)
{
    if (event->type() != QEvent::FileOpen)
        return QApplication::event(event);

    const QString path = static_cast<QFileOpenEvent *>(event)->file();
    if (path.isEmpty())
        return true;
    // One path is held, so a second request before delivery replaces the first.
    m_pendingFile = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    qDebug() << "[LaserApplication] QFileOpenEvent:" << m_pendingFile;
    // The window may not exist yet: open once the event loop runs.
    QTimer::singleShot(0, this, &LaserApplication::openPendingFile);
    return true;
}

void LaserApplication::openPendingFile()
{
    qDebug() << "[LaserApplication] openPendingFile called." << "m_widget =" << m_widget.data()
             << "m_pendingFile =" << m_pendingFile;
    if (m_pendingFile.isEmpty()) {
        qDebug() << "[LaserApplication] pending file is EMPTY, abort.";
        return;
    }
    // The path is kept here, so a later openPendingFile call can still deliver it.
    if (!m_widget) {
        qDebug() << "[LaserApplication] m_widget is NULL, abort.";
        return;
    }
    qDebug() << "[LaserApplication] Calling DoubleClickedPrj:" << m_pendingFile;
    const QString path = m_pendingFile;
    // Cleared before the call, so a further openPendingFile, even one made during
    // DoubleClickedPrj, does not open the same project twice.
    m_pendingFile.clear();
    m_widget->DoubleClickedPrj(path);
}
