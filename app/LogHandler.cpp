/*
 * Installs and removes LogHandlerPrivate as the receiver of Qt's messages under logMutex; a
 * non-null d marks it as installed, so a second install changes nothing.
 */
#include "LogHandler.h"

#include "LogHandlerPrivate.h"

LogHandler &LogHandler::Get()
{
    static LogHandler m_logHandler;
    return m_logHandler;
}

void LogHandler::installMessageHandler()
{
    QMutexLocker lock(&LogHandlerPrivate::logMutex);
    if (d)
        return;
    d = new LogHandlerPrivate;
    qInstallMessageHandler(LogHandlerPrivate::messageHandler);
}

void LogHandler::uninstallMessageHandler()
{
    QMutexLocker lock(&LogHandlerPrivate::logMutex);
    // Detached before the delete, so messages raised during destruction do not enter
    // messageHandler.
    qInstallMessageHandler(nullptr);
    delete d;
    d = nullptr;
}

void LogHandler::setEchoToStdout(bool on)
{
    LogHandlerPrivate::echoToStdout.store(on);
}

bool LogHandler::echoToStdout() const
{
    return LogHandlerPrivate::echoToStdout.load();
}
