#pragma once

#include <QDateTime>
#include <QDir>
#include <QHash>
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

    // Warnings written from one place of the code within one second; further ones are counted and
    // told in one line once that second is over.
    static constexpr int kWarningsPerSecond = 20;
    // A day's file is moved aside to "<name>.1.txt" (replacing an earlier one) when it passes this.
    static constexpr qint64 kMaxFileBytes = qint64(16) << 20;
    // The name today's file is moved to when it is full.
    static QString fullFileName();

private:
    struct Site
    {
        qint64 second = -1; // the second the count is of
        int written = 0;
        qint64 held = 0;    // not written in that second
    };
    // Under logMutex: the line into the file (moving a full one aside first).
    static void writeLine(const QString &line);
    // Under logMutex: tells the warnings held back in seconds before now.
    static void tellHeld(qint64 now);
    static QString sourceOf(const QMessageLogContext &context);

    static QHash<QPair<const void *, int>, Site> s_sites;
    static qint64 s_fileBytes;

    QDir m_logDir;
    QString m_logPath;
    QTimer m_flushTimer;
};
