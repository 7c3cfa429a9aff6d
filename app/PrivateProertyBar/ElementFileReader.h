#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

// Reads the files a file-read element of variable text prints from: the lines of a text file, or
// the cells of a CSV file (GBK) or a workbook's first sheet. Content is only ever kept as text;
// files over MaxBytes or sheets over MaxCells cells are refused with a reason.
class ElementFileReader
{
    Q_DECLARE_TR_FUNCTIONS(ElementFileReader)
public:
    static constexpr qint64 MaxBytes = 64LL * 1024 * 1024;
    static constexpr qint64 MaxCells = 1000000;

    struct Content
    {
        QString kind; // "txt", "excel", or empty when the name gives no kind
        QStringList lines;
        QMap<int, QMap<int, QString>> cells;
        QString error; // empty after a successful read
        bool ok() const { return error.isEmpty(); }
    };

    // "txt" when the lower-case suffix contains "txt", "excel" when it contains "xlsx" or "csv".
    static QString kindOf(const QString &path);
    // Reads the file as its lower-case name says: workbook, CSV or plain text.
    static Content read(const QString &path);

    static bool readText(const QString &path, QStringList *lines, QString *error);
    static bool readCsv(const QString &path, QMap<int, QMap<int, QString>> *cells, QString *error);
    // The used range of the first sheet, keyed from 0 at its first row and column. Cells missing
    // inside the range read as empty; only wholly empty trailing rows are dropped.
    static bool readWorkbook(const QString &path, QMap<int, QMap<int, QString>> *cells, QString *error);
};

// Content read per path, read again when the file's size or modification time changed.
class ElementFileCache
{
public:
    // The content for path, from the cache when the file is unchanged. fromCache tells which.
    ElementFileReader::Content get(const QString &path, bool *fromCache = nullptr);
    bool contains(const QString &path) const { return m_entries.contains(path); }

private:
    struct Entry
    {
        qint64 size = -1;
        QDateTime modified;
        ElementFileReader::Content content;
    };
    QMap<QString, Entry> m_entries;
};
