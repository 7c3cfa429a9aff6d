/*
 * Lets one program at a time work on a data folder and lets a later start call up the running one.
 * claim takes a lock file in the folder and, once it holds it, listens on a local socket named
 * after the folder. A start that was refused can use handOver to send a request there; answer
 * replies and emits showRequested. bringForward then restores the windows. The lock alone decides
 * who runs; the socket carries requests and helps to judge a lock whose holder is unclear.
 */
#include "SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {
// The closing newline lets both sides use canReadLine to tell a whole message from a partial one.
const QByteArray kShowRequest = QByteArrayLiteral("show\n");
const QByteArray kShowAnswer = QByteArrayLiteral("ok\n");
}

SingleInstance::SingleInstance(const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_folder(QDir(dataFolder).absolutePath())
{
    // Socket names are short: the folder stands in them as a digest.
    const QByteArray digest = QCryptographicHash::hash(m_folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    m_serverName = QStringLiteral("Varnex-") + QString::fromLatin1(digest);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::runningText()
{
    return tr("程序已在运行，请使用已打开的窗口。");
}

QString SingleInstance::refusalText() const
{
    // Meaningful after claim has failed; any other state falls back to the running text.
    if (m_refusal == Refusal::FolderNotWritable)
        return tr("无法写入数据文件夹“%1”，程序无法启动。请检查该文件夹的权限和剩余空间。")
            .arg(QDir::toNativeSeparators(m_folder));
    return runningText();
}

bool SingleInstance::takeLock()
{
    // The lock object stays in place on failure too, because claim reads its error to choose the
    // refusal.
    m_lock = std::make_unique<QLockFile>(m_folder + QStringLiteral("/Varnex.lock"));
    // Only a holder that is gone makes the lock stale, however long ago it was taken.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    if (m_lock->error() == QLockFile::LockFailedError && !someoneAnswers()) {
        // Empty, damaged or written on another host: Qt cannot tell its holder is gone. Removing
        // it fails while a live program on this host holds it (it keeps the file locked).
        qWarning().noquote() << "SingleInstance.cpp SingleInstance::takeLock: no program answers for the lock in"
                             << m_folder << ", taking it over";
        if (m_lock->removeStaleLockFile() && m_lock->tryLock(0))
            return true;
    }
    return false;
}

bool SingleInstance::someoneAnswers() const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    const bool answers = socket.waitForConnected(1000);
    socket.abort();
    return answers;
}

bool SingleInstance::claim()
{
    // A repeated call while the lock is held changes nothing, so no second server is created.
    if (m_lock && m_lock->isLocked())
        return true;
    m_refusal = Refusal::None;
    QDir().mkpath(m_folder);
    if (!takeLock()) {
        const QLockFile::LockError error = m_lock->error();
        const QFileInfo folder(m_folder);
        // A failed lock counts as a running program only if the folder exists and is writable. If
        // mkpath could not create the folder, isDir is false and the refusal is FolderNotWritable.
        m_refusal = (error == QLockFile::LockFailedError && folder.isDir() && folder.isWritable())
                        ? Refusal::Running
                        : Refusal::FolderNotWritable;
        qWarning().noquote() << "SingleInstance.cpp SingleInstance::claim: the data folder" << m_folder
                             << (m_refusal == Refusal::Running ? "is in use by another running program"
                                                               : "cannot be written");
        m_lock.reset();
        return false;
    }
    // The lock is ours: a socket left by a program that died can go.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    // Access options take effect when listening starts, so they are set before listen; they limit
    // connections to the same user.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A failure here is only logged and claim still succeeds: the folder stays protected by the
    // lock, but later starts cannot hand over.
    if (!m_server->listen(m_serverName))
        qWarning().noquote() << "SingleInstance.cpp SingleInstance::claim: cannot listen on" << m_serverName << ":"
                             << m_server->errorString();
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
    // The window the operator worked in last, which a later start brings back.
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::focusWindowChanged, this, [this] {
            QWidget *now = QApplication::activeWindow();
            // activeWindow is null when the focus goes to another program, so the last window is
            // kept; popups and tooltips are too short-lived to return to.
            if (now && now->windowType() != Qt::Popup && now->windowType() != Qt::ToolTip)
                m_lastActive = now;
        });
    return true;
}

void SingleInstance::bringForward(QWidget *mainWindow)
{
    const auto restore = [](QWidget *window) {
        // Clearing only the minimized flag lets a maximized window come back maximized.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
    };
    restore(mainWindow);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        // Minimized windows still count as visible and are restored, while windows the program has
        // hidden stay hidden.
        if (window != mainWindow && window->isVisible() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool))
            restore(window);
    }
    // A modal dialog blocks input to the other windows, so it goes in front of the last active
    // one.
    QWidget *front = QApplication::activeModalWidget();
    if (!front)
        front = (m_lastActive && m_lastActive->isVisible()) ? m_lastActive.data() : mainWindow;
    front->raise();
    front->activateWindow();
}

void SingleInstance::answer()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A later start that only looked whether anyone answers is gone already.
        if (socket->state() == QLocalSocket::UnconnectedState) {
            // This socket may have disconnected before the connection above was made, so it is
            // deleted directly.
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Only the one request is understood; anything else closes the connection.
            if (!socket->canReadLine()) {
                // Without a newline, more than the request's 5 bytes can no longer become a valid
                // request; fewer may be a part still arriving, so it waits.
                if (socket->bytesAvailable() > kShowRequest.size())
                    socket->disconnectFromServer();
                return;
            }
            const QByteArray line = socket->readLine(kShowRequest.size() + 1);
            if (line == kShowRequest) {
                socket->write(kShowAnswer);
                // The reply is flushed before the signal, so the waiting start does not depend on
                // how long the connected slots take.
                socket->flush();
                emit showRequested();
            }
            socket->disconnectFromServer();
        });
    }
}

bool SingleInstance::handOver(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    // The timeout applies to each wait separately, so with 500 ms the connecting, writing and
    // reading steps together may take 1.5 s or more.
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The reply may arrive in pieces; a wait that times out or a closed connection ends the loop
    // with false.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine() == kShowAnswer;
}
