/*
 * Reads a text, CSV or XLSX file into lines or a grid of strings indexed by row and column from 0,
 * and caches good results by path. A cache request compares the file's size and time with the
 * stored entry and calls the reader only when they differ. The reader picks one of three routes by
 * path, each of which enforces the byte limit, the two table routes a cell limit as well. A
 * failure comes back as an error text with no data.
 */
#include "PrivateProertyBar/ElementFileReader.h"

#include "services/XlsxReader.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include <algorithm>

namespace {
const char *const kSource = "PrivateProertyBar/ElementFileReader.cpp";

// A file that does not exist passes here; the later open or load reports it.
bool sizeAllowed(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (info.exists() && info.size() > ElementFileReader::MaxBytes) {
        *error = ElementFileReader::tr("文件大于64 MiB，未读取");
        return false;
    }
    return true;
}

bool readAll(const QString &path, QByteArray *bytes, QString *error)
{
    if (!sizeAllowed(path, error))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << kSource << "Can't open the file!" << path;
        *error = ElementFileReader::tr("无法打开文件");
        return false;
    }
    *bytes = file.read(ElementFileReader::MaxBytes + 1);
    // One byte more than the limit was requested, so a file that grew after the size check is
    // still noticed, without reading all of it.
    if (bytes->size() > ElementFileReader::MaxBytes) {
        *error = ElementFileReader::tr("文件大于64 MiB，未读取");
        return false;
    }
    return true;
}

// Lines without their ends ("\n", "\r\n" or a lone "\r").
QStringList splitLines(const QString &text)
{
    QString unified = text;
    // Pairs are replaced before lone "\r"; the other way round "a\r\nb" would become three lines
    // with an empty one between.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = unified.split(QLatin1Char('\n'));
    // A final line end leaves one empty string after it, which is no line. Just one is removed:
    // "a\n" gives one line, "a\n\n" gives "a" and an empty line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

QString ElementFileReader::kindOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.contains(QLatin1String("txt")))
        return QStringLiteral("txt");
    if (suffix.contains(QLatin1String("xlsx")) || suffix.contains(QLatin1String("csv")))
        return QStringLiteral("excel");
    return QString();
}

ElementFileReader::Content ElementFileReader::read(const QString &path)
{
    Content content;
    content.kind = kindOf(path);
    const QString lower = path.toLower();
    bool ok = false;
    if (lower.contains(QLatin1String(".xlsx")) || lower.contains(QLatin1String(".csv"))) {
        ok = lower.contains(QLatin1String("xlsx")) ? readWorkbook(path, &content.cells, &content.error)
                                                   : readCsv(path, &content.cells, &content.error);
    } else {
        // Whatever is neither a workbook nor CSV is read as text, even if its kind is empty.
        ok = readText(path, &content.lines, &content.error);
    }
    if (!ok) {
        // No partial data is returned with an error, and a failed read always carries some
        // message.
        content.lines.clear();
        content.cells.clear();
        if (content.error.isEmpty())
            content.error = tr("无法读取文件");
    }
    return content;
}

// Decodes as UTF-8 and drops empty lines, so list positions count only the lines that hold text.
bool ElementFileReader::readText(const QString &path, QStringList *lines, QString *error)
{
    QByteArray bytes;
    if (!readAll(path, &bytes, error))
        return false;
    lines->clear();
    for (const QString &line : splitLines(QString::fromUtf8(bytes))) {
        if (!line.isEmpty())
            lines->append(line);
    }
    return true;
}

bool ElementFileReader::readCsv(const QString &path, QMap<int, QMap<int, QString>> *cells, QString *error)
{
    QByteArray bytes;
    if (!readAll(path, &bytes, error))
        return false;
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    if (!codec) {
        qDebug() << kSource << "Unsupported codec: GBK";
        *error = tr("不支持的编码：GBK");
        return false;
    }
    QMap<int, QMap<int, QString>> content;
    qint64 count = 0;
    int row = 0;
    for (const QString &line : splitLines(codec->toUnicode(bytes))) {
        if (!line.isEmpty()) {
            const QStringList fields = line.split(QLatin1Char(','));
            count += fields.size();
            if (count > MaxCells) {
                *error = tr("文件超过一百万个单元格，未读取");
                return false;
            }
            QMap<int, QString> &cellsOfRow = content[row];
            for (int k = 0; k < fields.size(); ++k)
                cellsOfRow.insert(k, fields.at(k));
        }
        // Blank lines store no cells but still count, so row numbers match the lines of the file:
        // "a,b", a blank line and "c" give rows 0 and 2.
        ++row;
    }
    *cells = content;
    return true;
}

bool ElementFileReader::readWorkbook(const QString &path, QMap<int, QMap<int, QString>> *cells, QString *error)
{
    if (!sizeAllowed(path, error))
        return false;
    XlsxReader reader;
    reader.setMaxCells(MaxCells);
    // The word "cells" in the reader's message tells its cell limit from other failures, so the
    // check below depends on that wording.
    if (!reader.load(path)) {
        qDebug() << kSource << "Can't open the file!" << reader.errorString();
        *error = reader.errorString().contains(QLatin1String("cells"))
                     ? tr("文件超过一百万个单元格，未读取")
                     : tr("无法读取表格：%1").arg(reader.errorString());
        return false;
    }
    const QRect range = reader.dimension();
    QMap<int, QMap<int, QString>> content;
    // A sheet with no used range is a success with an empty table.
    if (range.isNull()) {
        *cells = content;
        return true;
    }
    // The used range may be sparse: a few far-apart cells must not expand into a huge table.
    if (qint64(range.width()) * range.height() > MaxCells) {
        *error = tr("文件超过一百万个单元格，未读取");
        return false;
    }
    qDebug() << kSource << "rowLen :" << range.height() << "   columnLen :" << range.width();
    const QMap<int, QMap<int, QString>> &rows = reader.rows();
    // Shifts the used range to start at row 0, column 0 and fills gaps with empty strings, so each
    // row gets the full width. With top 5 and left 3, the sheet's row 5, column 3 lands at 0, 0.
    for (int i = 0; i < range.height(); ++i) {
        const QMap<int, QString> sheetRow = rows.value(range.top() + i);
        QMap<int, QString> &out = content[i];
        for (int j = 0; j < range.width(); ++j)
            out.insert(j, sheetRow.value(range.left() + j));
    }
    // Drops rows with only empty cells from the end; such rows in between stay, so the numbers of
    // later rows hold.
    while (!content.isEmpty()) {
        const QMap<int, QString> &last = content.last();
        if (!std::all_of(last.cbegin(), last.cend(), [](const QString &s) { return s.isEmpty(); }))
            break;
        content.erase(std::prev(content.end()));
    }
    *cells = content;
    return true;
}

// Size and time are taken before reading, so if a change during the read alters either, the next
// call reads again. The fromCache pointer may be null.
ElementFileReader::Content ElementFileCache::get(const QString &path, bool *fromCache)
{
    const QFileInfo info(path);
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    const auto it = m_entries.constFind(path);
    if (it != m_entries.cend() && it->size == size && it->modified == modified && it->content.ok()) {
        if (fromCache)
            *fromCache = true;
        return it->content;
    }
    if (fromCache)
        *fromCache = false;
    Entry entry;
    entry.size = size;
    entry.modified = modified;
    entry.content = ElementFileReader::read(path);
    // Failures are not stored and remove an older entry, so the next call tries the file again.
    if (entry.content.ok())
        m_entries.insert(path, entry);
    else
        m_entries.remove(path);
    return entry.content;
}
