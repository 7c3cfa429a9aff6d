#include "LogHandlerPrivate.h"
#include "FileSuffix.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>

const QString LogHandlerPrivate::prefix = QStringLiteral("PellixMark");
QMutex LogHandlerPrivate::logMutex;
QFile *LogHandlerPrivate::logFile = nullptr;
QTextStream *LogHandlerPrivate::logOut = nullptr;
std::atomic<bool> LogHandlerPrivate::echoToStdout{false};

QString LogHandlerPrivate::logFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/logs");
}

QString LogHandlerPrivate::todayFileName()
{
    return prefix + QStringLiteral("__") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
           + QStringLiteral(".txt");
}

// Runs inside installMessageHandler, which holds logMutex.
LogHandlerPrivate::LogHandlerPrivate()
{
    m_logPath = logFolder();
    m_logDir.setPath(m_logPath);
    if (!m_logDir.exists())
        m_logDir.mkpath(m_logPath);
    openAndBackupLogFile();

    m_flushTimer.setInterval(1000);
    connect(&m_flushTimer, &QTimer::timeout, this, [] {
        QMutexLocker lock(&logMutex);
        if (logOut) {
            logOut->flush();
            logFile->flush();
        }
    });
    m_flushTimer.start();
}

// Runs inside uninstallMessageHandler, which holds logMutex.
LogHandlerPrivate::~LogHandlerPrivate()
{
    m_flushTimer.stop();
    if (logOut)
        logOut->flush();
    if (logFile) {
        logFile->flush();
        logFile->close();
    }
    delete logOut;
    delete logFile;
    logOut = nullptr;
    logFile = nullptr;
}

void LogHandlerPrivate::openAndBackupLogFile()
{
    const QString path = m_logDir.absoluteFilePath(todayFileName());
    if (!logFile) {
        logFile = new QFile(path);
        if (logFile->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            logOut = new QTextStream(logFile);
    }
    autoDeleteLog();
}

void LogHandlerPrivate::autoDeleteLog()
{
    const QFileInfoList files = m_logDir.entryInfoList(QStringList{QStringLiteral("*.txt")},
                                                       QDir::Files, QDir::Unsorted);
    const QDate today = QDate::currentDate();
    for (const QFileInfo &info : files) {
        const QDateTime fileDate = getDateFromFileName(info.fileName());
        if (fileDate.isValid() && fileDate.date().daysTo(today) > 30)
            QFile::remove(info.absoluteFilePath());
    }
}

QDateTime LogHandlerPrivate::getDateFromFileName(const QString &fileName)
{
    const int at = fileName.indexOf(QLatin1String("__"));
    if (at < 0)
        return QDateTime();
    const QDate date = QDate::fromString(fileName.mid(at + 2, 10), QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? date.startOfDay() : QDateTime();
}

void LogHandlerPrivate::messageHandler(QtMsgType type, const QMessageLogContext &context,
                                       const QString &msg)
{
    QMutexLocker lock(&logMutex);
    const char *level = "DEBUG";
    switch (type) {
    case QtDebugMsg: level = "DEBUG"; break;
    case QtWarningMsg: level = "WARN "; break;
    case QtCriticalMsg: level = "ERROR"; break;
    case QtFatalMsg: level = "FATAL"; break;
    case QtInfoMsg: level = "INFO "; break;
    }

    if (echoToStdout.load()) {
        std::fputs(msg.toLocal8Bit().constData(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    if (!logOut)
        return;
    QString file = context.file ? QString::fromUtf8(context.file) : QString();
    file = file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
    const QString source = QStringLiteral("[%1: %2]").arg(file).arg(context.file ? context.line : 0);
    *logOut << QStringLiteral("[%1] [%2] %3 %4\n")
                   .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                        QLatin1String(level), source, msg);
    // A fatal message aborts the process right after the handler: it and the last errors before
    // it must reach the disk now, not at the next timer tick.
    if (type == QtFatalMsg || type == QtCriticalMsg) {
        logOut->flush();
        logFile->flush();
    }
}

bool LogHandlerPrivate::exportTodayLog(QWidget *parent)
{
    const QString proposal = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                             + QLatin1Char('/') + prefix + QStringLiteral("_Log_")
                             + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                             + QStringLiteral(".txt");
    const QString target = FileSuffix::ensure(
        QFileDialog::getSaveFileName(parent, tr("导出当天日志"), proposal, tr("文本文件 (*.txt)")), QStringLiteral("txt"));
    if (target.isEmpty())
        return false;
    QString error;
    if (exportTodayLogTo(target, &error))
        return true;
    QMessageBox::warning(parent, tr("导出当天日志"), tr("日志导出失败：%1").arg(error));
    return false;
}

bool LogHandlerPrivate::exportTodayLogTo(const QString &target, QString *error)
{
    auto failed = [error](const QString &why) {
        qWarning().noquote() << "[exportTodayLog]" << why;
        if (error)
            *error = why;
        return false;
    };
    {
        QMutexLocker lock(&logMutex);
        if (logOut) {
            logOut->flush();
            logFile->flush();
        }
    }
    const QString source = logFolder() + QLatin1Char('/') + todayFileName();
    QFile in(source);
    if (!in.exists())
        return failed(tr("当天日志文件不存在：%1").arg(source));
    if (!in.open(QIODevice::ReadOnly))
        return failed(tr("无法读取源日志 %1：%2").arg(source, in.errorString()));
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return failed(tr("无法读取源日志 %1：%2").arg(source, in.errorString()));

    // Written beside the target and renamed over it only when complete: a failed export leaves no
    // truncated copy behind. The rename would replace a device or pipe, so only files are targets.
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && !targetInfo.isFile())
        return failed(tr("目标不是普通文件：%1").arg(target));
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return failed(tr("无法创建目标文件 %1：%2").arg(target, out.errorString()));
    // The write may only fill a buffer: the flush is where a full disk shows.
    const qint64 written = out.write(bytes);
    if (written != bytes.size() || !out.flush()) {
        const QString why = tr("写入目标文件 %1 失败（%2/%3 字节）：%4")
                                .arg(target)
                                .arg(qMax<qint64>(written, 0))
                                .arg(bytes.size())
                                .arg(out.errorString());
        out.cancelWriting();
        return failed(why);
    }
    if (!out.commit())
        return failed(tr("无法保存目标文件 %1：%2").arg(target, out.errorString()));
    qInfo().noquote() << "[exportTodayLog] exported to" << target;
    return true;
}
