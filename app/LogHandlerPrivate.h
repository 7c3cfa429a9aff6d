#pragma once

#include <QDateTime>
#include <QDir>
#include <QMutex>
#include <QObject>
#include <QTimer>

#include <atomic>

class QFile;
class QTextStream;
class QWidget;

// The writer behind LogHandler: owns the day's file and the one-second flush timer.
class LogHandlerPrivate : public QObject
{
    Q_OBJECT
public:
    LogHandlerPrivate();
    ~LogHandlerPrivate() override;

    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);

    void openAndBackupLogFile();
    // Deletes dated ".txt" files of the log folder that are more than 30 days old.
    void autoDeleteLog();
    // The date after the first "__" of a log file name, at local midnight; invalid when none.
    static QDateTime getDateFromFileName(const QString &fileName);
    // Asks where to save a copy of today's log; a failure is shown to the operator and returned.
    static bool exportTodayLog(QWidget *parent);
    // Copies today's log to target; on failure error says why.
    static bool exportTodayLogTo(const QString &target, QString *error);

    static QString logFolder();
    static QString todayFileName();
    // The edition name that every log file carries.
    static const QString prefix;

    static QMutex logMutex;
    static QFile *logFile;
    static QTextStream *logOut;
    static std::atomic<bool> echoToStdout;

private:
    QDir m_logDir;
    QString m_logPath;
    QTimer m_flushTimer;
};
