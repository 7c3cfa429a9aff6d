/*
 * Qt's messages are stamped with time, level and source and appended to a dated text file, while
 * floods of warnings are held back and reported as a count. A message enters through
 * messageHandler, passes the per-place limit if it is a warning, and reaches the file through
 * writeLine, which starts a fresh file at the size limit. A timer flushes once a second and
 * reports held counts through tellHeld. The file, stream, byte count and table of places are
 * static and guarded by logMutex; writeLine and tellHeld expect the caller to hold it.
 */
#include "LogHandlerPrivate.h"
#include "FileSuffix.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>
#include <limits>

const QString LogHandlerPrivate::prefix = QStringLiteral("PellixMark");
QMutex LogHandlerPrivate::logMutex;
QFile *LogHandlerPrivate::logFile = nullptr;
QTextStream *LogHandlerPrivate::logOut = nullptr;
// Atomic because LogHandler sets and reads it without taking logMutex.
std::atomic<bool> LogHandlerPrivate::echoToStdout{false};
// Keyed by the address of the file name and the line, so repeated warnings from one statement
// share an entry without comparing text.
QHash<QPair<const void *, int>, LogHandlerPrivate::Site> LogHandlerPrivate::s_sites;
qint64 LogHandlerPrivate::s_fileBytes = 0;

namespace {

// Places a flood of warnings is told apart by; past this many they are forgotten and start afresh.
constexpr qsizetype kMaxSites = 4096;

// Counts from the first call on a monotonic clock, so a change of the system time does not disturb
// the warning limit. 1999 ms is still second 1.
qint64 currentSecond()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed() / 1000;
}

// Bytes the line takes in UTF-8, without converting it.
qint64 utf8Bytes(const QString &line)
{
    // Starts at one byte per UTF-16 unit and adds the rest: for "aé中" that is 3 + 0 + 1 + 2 = 6.
    qint64 n = line.size();
    for (const QChar c : line)
        n += c.unicode() >= 0x800 ? 2 : c.unicode() >= 0x80 ? 1 : 0;
    return n;
}

QString stamped(const char *level, const QString &source, const QString &msg)
{
    return QStringLiteral("[%1] [%2] %3 %4\n")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), QLatin1String(level), source, msg);
}

} // namespace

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

// The date stays directly behind "__", so getDateFromFileName can read it and autoDeleteLog covers
// this file as well.
QString LogHandlerPrivate::fullFileName()
{
    return prefix + QStringLiteral("__") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
           + QStringLiteral(".1.txt");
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
        tellHeld(currentSecond());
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
    // The maximum makes every held count old enough to be reported; this must happen before the
    // table is cleared and while the stream is open.
    tellHeld(std::numeric_limits<qint64>::max());
    s_sites.clear();
    if (logOut)
        logOut->flush();
    if (logFile) {
        logFile->flush();
        logFile->close();
    }
    delete logOut;
    delete logFile;
    // These are static and outlive the object: null pointers make later writes return early and
    // let a new installation open the file again.
    logOut = nullptr;
    logFile = nullptr;
}

void LogHandlerPrivate::openAndBackupLogFile()
{
    const QString path = m_logDir.absoluteFilePath(todayFileName());
    if (!logFile) {
        logFile = new QFile(path);
        // When the file cannot be opened, logOut stays null, and that is what the other functions
        // test before writing.
        if (logFile->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            logOut = new QTextStream(logFile);
        // Append mode keeps what an earlier run wrote that day, so the count starts from the size
        // on disk.
        s_fileBytes = logFile->size();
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
        // A file dated 30 days ago stays and one of 31 days goes; names without a readable date
        // are left alone.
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

QString LogHandlerPrivate::sourceOf(const QMessageLogContext &context)
{
    QString file = context.file ? QString::fromUtf8(context.file) : QString();
    file = file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
    return QStringLiteral("[%1: %2]").arg(file).arg(context.file ? context.line : 0);
}

void LogHandlerPrivate::writeLine(const QString &line)
{
    if (!logOut)
        return;
    const qint64 bytes = utf8Bytes(line);
    // An empty file is not rolled over, so a single line longer than the limit is written whole. A
    // line that brings the total to exactly kMaxFileBytes still fits.
    if (s_fileBytes > 0 && s_fileBytes + bytes > kMaxFileBytes) {
        // Full: the day goes on in a fresh file; the full one is kept beside it, the one before is gone.
        logOut->flush();
        const QString path = logFile->fileName();
        const QString full = QFileInfo(path).dir().absoluteFilePath(fullFileName());
        logFile->close();
        // QFile::rename does not overwrite, so the earlier full file has to go first.
        QFile::remove(full);
        QFile::rename(path, full);
        delete logOut;
        logOut = nullptr;
        s_fileBytes = 0;
        if (!logFile->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            return;
        logOut = new QTextStream(logFile);
    }
    *logOut << line;
    s_fileBytes += bytes;
}

// Reports places whose held count belongs to a second before now, then resets the count so that it
// is told once. It uses writeLine and not qWarning because logMutex is already held and
// messageHandler takes it too.
void LogHandlerPrivate::tellHeld(qint64 now)
{
    for (auto it = s_sites.begin(); it != s_sites.end(); ++it) {
        Site &site = it.value();
        if (site.held > 0 && site.second < now) {
            const QString text = QStringLiteral("%1 more warnings from here in that second were not written").arg(site.held);
            if (echoToStdout.load()) {
                std::fputs(text.toLocal8Bit().constData(), stdout);
                std::fputc('\n', stdout);
                std::fflush(stdout);
            }
            const auto *file = static_cast<const char *>(it.key().first);
            const QMessageLogContext context(file, file ? it.key().second : 0, nullptr, nullptr);
            writeLine(stamped("WARN ", sourceOf(context), text));
            site.held = 0;
        }
    }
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

    if (type == QtWarningMsg) {
        // A message without a place (Qt's own) is told apart by its text.
        const QPair<const void *, int> key(context.file, context.file ? context.line : int(qHash(msg)));
        const qint64 now = currentSecond();
        // Counts still held are written out before the table is emptied, so none is lost; a place
        // already known does not trigger this.
        if (!s_sites.contains(key) && s_sites.size() >= kMaxSites) {
            tellHeld(std::numeric_limits<qint64>::max());
            s_sites.clear();
        }
        Site &site = s_sites[key];
        if (site.second != now) {
            // The summary of the earlier second is written before the new warning. tellHeld
            // changes values but neither adds nor removes entries, so the reference site stays
            // valid.
            if (site.held > 0)
                tellHeld(now);
            site.second = now;
            site.written = 0;
        }
        // Held warnings reach neither the log nor standard output; only their count does.
        if (site.written >= kWarningsPerSecond) {
            ++site.held;
            return;
        }
        ++site.written;
    }

    if (echoToStdout.load()) {
        std::fputs(msg.toLocal8Bit().constData(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    if (!logOut)
        return;
    writeLine(stamped(level, sourceOf(context), msg));
    // A fatal message aborts the process right after the handler: it and the last errors before
    // it must reach the disk now, not at the next timer tick.
    if (logOut && (type == QtFatalMsg || type == QtCriticalMsg)) {
        // logOut was tested again because writeLine leaves it null when a fresh file cannot be
        // opened.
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
        // The block releases logMutex before the code below can call qWarning or qInfo, which lead
        // back to messageHandler and its lock on the same non-recursive mutex. Flushing the stream
        // and then the file makes the latest lines visible to the second QFile that reads them.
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
    // readAll has no failure value of its own: a read that broke off shows only in error().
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
        // write returns -1 on failure, which the message shows as 0 bytes.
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
