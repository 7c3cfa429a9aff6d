#include "CommonApi.h"

#include "services/ConfigSettings.h"
#include "services/XlsxReader.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QScreen>
#include <QTextCodec>
#include <QTextStream>

namespace gravcore {

int CommonApi::max_area_size = 100;
int CommonApi::scene_area_width = CommonApi::max_area_size * 50;
int CommonApi::max_scene_area_width = CommonApi::max_area_size * 500;
double CommonApi::scene_width_rotia = 1.0;
QString CommonApi::globalUnit = QStringLiteral("mm");
QMap<QString, QVariant> CommonApi::GlobaDevParam;
QMap<int, double> CommonApi::GlobalSource1PM;
QMap<int, double> CommonApi::GlobalSource2PM;
QMap<QString, QVariant> CommonApi::GlobalyearMap;
QMap<QString, QVariant> CommonApi::GlobalmonMap;
QMap<QString, QVariant> CommonApi::GlobaldayMap;
QMap<QString, QVariant> CommonApi::GlobalweekMap;
QMap<QString, QVariant> CommonApi::GlobalhourMap;
QMap<QString, QVariant> CommonApi::GlobalminMap;
QMap<QString, QVariant> CommonApi::GlobalsecMap;
QList<QColor> CommonApi::GlobalItemColor;
QStringList CommonApi::GlobalTTFPath;
QStringList CommonApi::GlobalSHX1Path;
QStringList CommonApi::GlobalSHX2Path;
QString CommonApi::GlobalFontsRootPath;
CommonApi *CommonApi::self = nullptr;

CommonApi::CommonApi()
{
    for (int p = 0; p <= 100; p += 10) {
        GlobalSource1PM.insert(p, p);
        GlobalSource2PM.insert(p, p);
    }
}

CommonApi *CommonApi::instance()
{
    if (!self)
        self = new CommonApi;
    return self;
}

double CommonApi::drawToMetric(double value)
{
    return value / 50.0;
}

double CommonApi::metricToDraw(double value)
{
    return value * 50.0;
}

double CommonApi::DPIToDraw(double dpi)
{
    return 25.4 / dpi * 50.0;
}

double CommonApi::dp2px(double value)
{
    return value;
}

QSize CommonApi::availableGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

bool CommonApi::compareBarDataX(const QPointF &a, const QPointF &b)
{
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
}

bool CommonApi::compareBarDataY(const QPointF &a, const QPointF &b)
{
    return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
}

QString CommonApi::loadFontFamilyFromFiles(const QString &fontPath)
{
    static QHash<QString, QString> cache;
    static QMutex cacheMutex;
    QMutexLocker lock(&cacheMutex);
    const auto it = cache.constFind(fontPath);
    if (it != cache.constEnd())
        return it.value();

    QString family = fontPath;
    const int id = QFontDatabase::addApplicationFont(fontPath);
    if (id >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            family = families.first();
    }
    cache.insert(fontPath, family);
    return family;
}

int CommonApi::ParseLanguage(const QString &text, QTextCodec **codec, const QString &shxPath,
                             const QString &bigShxPath)
{
    auto result = [codec](const char *name, int code) {
        if (codec)
            *codec = QTextCodec::codecForName(name);
        return code;
    };
    auto matches = [&text](const char *pattern) {
        const QRegularExpression re(QRegularExpression::anchoredPattern(QLatin1String(pattern)));
        return re.match(text).hasMatch();
    };

    if (text.isEmpty())
        return result("gbk", 0);
    if (bigShxPath.contains(QStringLiteral("繁体中文")))
        return result("BIG5", 0);
    if (bigShxPath.contains(QLatin1String("unicode-")))
        return result("UTF-16BE", 7);
    if (shxPath.contains(QLatin1String("turkish")))
        return result("ISO-8859-9", 1);
    if (shxPath.contains(QLatin1String("greek")))
        return result("ISO-8859-7", 1);
    if (shxPath.contains(QLatin1String("vietnam")))
        return result("UTF-8", 6);
    if (matches("([\\x{0000}-\\x{007F}\\x{4e00}-\\x{9fff}]+)"))
        return result("gbk", 0);
    if (matches("([\\x{0000}-\\x{007F}\\x{0400}-\\x{052f}]+)"))
        return result("CP1251", 1);
    if (matches("([\\x{0000}-\\x{007F}\\x{ac00}-\\x{d7ff}]+)"))
        return result("EUC-KR", 2);
    if (matches("([\\x{0000}-\\x{00FF}]+)"))
        return result("ISO-8859-1", 3);
    if (matches("([\\x{0000}-\\x{007F}\\x{0e00}-\\x{0e7f}]+)"))
        return result("CP874", 4);
    if (matches("([\\x{0000}-\\x{007F}\\x{0600}-\\x{06ff}]+)"))
        return result("iso-8859-6", 5);
    return result("gbk", 0);
}

// ISO 8601 week number: it never goes backwards within a week-year, unlike a count of 7-day
// blocks from 1 January.
int CommonApi::getWeek(const QDateTime &dateTime)
{
    return dateTime.date().weekNumber();
}

QString CommonApi::dateTimeMap(const QDateTime &dateTime, const s_datetime &element)
{
    const QString &pattern = element.value;
    QStringList tokens;
    for (const QChar c : pattern) {
        QString *last = tokens.isEmpty() ? nullptr : &tokens.last();
        const bool extends = last && last->back() == c
                             && !(c == QLatin1Char('d') && last->size() >= 3);
        if (extends)
            last->append(c);
        else
            tokens.append(QString(c));
    }

    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    auto lookup = [](const QMap<QString, QVariant> &map, int value) {
        return map.value(QString::number(value)).toString();
    };

    QString out;
    for (const QString &token : std::as_const(tokens)) {
        if (token.contains(QLatin1String("yyyy")))
            out += lookup(GlobalyearMap, date.year());
        else if (token.contains(QLatin1String("MM")))
            out += lookup(GlobalmonMap, date.month());
        else if (token.contains(QLatin1String("ddd")))
            out += lookup(GlobalweekMap, date.dayOfWeek());
        else if (token.contains(QLatin1String("dd")))
            out += lookup(GlobaldayMap, date.day());
        else if (token.contains(QLatin1Char('W')))
            out += QStringLiteral("%1").arg(getWeek(dateTime), 2, 10, QLatin1Char('0'));
        else if (token.contains(QLatin1Char('D')))
            out += QStringLiteral("%1").arg(date.dayOfYear(), 3, 10, QLatin1Char('0'));
        else if (token.contains(QLatin1String("hh")))
            out += lookup(GlobalhourMap, time.hour());
        else if (token.contains(QLatin1String("mm")))
            out += lookup(GlobalminMap, time.minute());
        else if (token.contains(QLatin1String("ss")))
            out += lookup(GlobalsecMap, time.second());
        else
            out += token;
    }
    return out;
}

bool CommonApi::copyFileToNewPath(const QString &source, QString target, bool overwrite)
{
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (source == target)
        return true;
    if (!QFile::exists(source))
        return false;
    if (overwrite && QFile::exists(target))
        QFile::remove(target);
    return QFile::copy(source, target);
}

bool CommonApi::loadFilePointer(const QString &path, QStringList &lines, QString &kind,
                                QMap<int, QMap<int, QString>> &table, QString *error)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.contains(QLatin1String("txt")))
        kind = QStringLiteral("txt");
    else if (suffix.contains(QLatin1String("xlsx")) || suffix.contains(QLatin1String("csv")))
        kind = QStringLiteral("excel");
    else
        kind.clear();

    if (!QFile::exists(path)) {
        if (error)
            *error = QStringLiteral("file not found: %1").arg(path);
        return false;
    }

    const QString lower = path.toLower();
    if (lower.contains(QLatin1String(".xlsx")) || lower.contains(QLatin1String(".csv"))) {
        return lower.contains(QLatin1String("xlsx")) ? readWorkbook(path, table, error)
                                                     : readCsv(path, table);
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        QString line = in.readLine();
        line.remove(QLatin1Char('\n'));
        if (!line.isEmpty())
            lines.append(line);
    }
    return true;
}

bool CommonApi::readCsv(const QString &path, QMap<int, QMap<int, QString>> &table)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QMap<int, QMap<int, QString>> rows;
    int lineNo = 0;
    while (!in.atEnd()) {
        QString line = in.readLine();
        // A doubled quote stands for one quote; any other quote is dropped.
        line.replace(QLatin1String("\"\""), QChar(0xE000));
        line.remove(QLatin1Char('"'));
        line.replace(QChar(0xE000), QLatin1Char('"'));
        line.remove(QLatin1Char('\n'));
        if (!line.isEmpty()) {
            const QStringList fields = line.split(QLatin1Char(','));
            QMap<int, QString> &row = rows[lineNo];
            for (int i = 0; i < fields.size(); ++i)
                row.insert(i, fields.at(i));
        }
        ++lineNo;
    }
    table = rows;
    return true;
}

// Reads every row of the first sheet that holds cells, keyed from 0 by its place in the sheet. An
// empty cell is kept as an empty entry and does not end the reading; only trailing rows with
// nothing but empty cells are dropped.
bool CommonApi::readWorkbook(const QString &path, QMap<int, QMap<int, QString>> &table, QString *error)
{
    XlsxReader reader;
    const qint64 limit = ConfigSettings(QStringLiteral("import.ini"))
                             .Get(QStringLiteral("workbook"), QStringLiteral("maxCells"), XlsxReader::DefaultMaxCells)
                             .toLongLong();
    reader.setMaxCells(limit > 0 ? limit : XlsxReader::DefaultMaxCells);
    if (!reader.load(path)) {
        qWarning().noquote() << "services/CommonApi.cpp" << "loadFilePointer:" << reader.errorString();
        if (error)
            *error = reader.errorString();
        return false;
    }
    QMap<int, QMap<int, QString>> rows;
    for (auto row = reader.rows().cbegin(); row != reader.rows().cend(); ++row) {
        QMap<int, QString> &out = rows[row.key() - 1];
        for (auto cell = row->cbegin(); cell != row->cend(); ++cell)
            out.insert(cell.key() - 1, cell.value());
    }
    while (!rows.isEmpty()) {
        const QMap<int, QString> &last = rows.last();
        const bool blank = std::all_of(last.cbegin(), last.cend(),
                                       [](const QString &s) { return s.isEmpty(); });
        if (!blank)
            break;
        rows.erase(std::prev(rows.end()));
    }
    table = rows;
    return true;
}

} // namespace gravcore
