#include "XlsxReader.h"

#include <QBuffer>
#include <QtNumeric>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <memory>

namespace {

// Parts larger than this are refused; the sheet and its strings are read as they unpack.
constexpr qint64 kMaxPartSize = 256 * 1024 * 1024;
// A cell holds at most this many characters (as in the spreadsheet programs), all shared strings
// together at most kMaxSharedChars.
constexpr qsizetype kMaxCellChars = 32767;
constexpr qint64 kMaxSharedChars = 64ll * 1024 * 1024;

// Whether there is more to read. A part whose unpacking fails leaves the reader at a premature
// end without reaching the end of its device: it would ask for more forever.
bool more(const QXmlStreamReader &xml)
{
    return !xml.atEnd() && !xml.hasError();
}

bool readEntry(QuaZip &zip, const QString &name, QByteArray *out)
{
    if (!zip.setCurrentFile(name, QuaZip::csInsensitive))
        return false;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.usize() > kMaxPartSize)
        return false;
    *out = file.readAll();
    file.close();
    return file.getZipError() == UNZ_OK;
}

// An archive entry opened for reading as it unpacks; null when absent or past kMaxPartSize.
std::unique_ptr<QuaZipFile> openEntry(QuaZip &zip, const QString &name)
{
    if (!zip.setCurrentFile(name, QuaZip::csInsensitive))
        return nullptr;
    auto file = std::make_unique<QuaZipFile>(&zip);
    if (!file->open(QIODevice::ReadOnly) || file->usize() > kMaxPartSize)
        return nullptr;
    return file;
}

// Whether no text between two tags of the entry is longer than a cell may hold (with room for
// entities and multi-byte characters). Looked at before the XML reader, which gathers such a run
// whole however long it is.
bool textRunsFit(QuaZip &zip, const QString &name)
{
    constexpr qint64 kMaxRunBytes = qint64(kMaxCellChars) * 8;
    const auto file = openEntry(zip, name);
    if (!file)
        return true; // absent: the reader says so
    qint64 run = 0;
    char buffer[65536];
    for (;;) {
        const qint64 n = file->read(buffer, sizeof buffer);
        if (n <= 0)
            return true;
        for (qint64 i = 0; i < n; ++i) {
            run = buffer[i] == '<' ? 0 : run + 1;
            if (run > kMaxRunBytes)
                return false;
        }
    }
}

// Text of a <si> or <is> element: all <t> runs, without phonetic hints (<rPh>). Empty with
// *tooLong set once the text passes kMaxCellChars.
QString readRichText(QXmlStreamReader &xml, bool *tooLong)
{
    const QString end = xml.name().toString();
    QString text;
    int phonetic = 0;
    int inText = 0;
    while (more(xml)) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                ++inText;
        } else if (xml.isCharacters()) {
            if (inText > 0) {
                text += xml.text();
                if (text.size() > kMaxCellChars) {
                    *tooLong = true;
                    return QString();
                }
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0 && inText > 0)
                --inText;
            else if (xml.name() == end)
                break;
        }
    }
    return text;
}

// Text of a plain element (<v>), read piece by piece: empty with *tooLong set past kMaxCellChars.
QString readPlainText(QXmlStreamReader &xml, bool *tooLong)
{
    QString text;
    int depth = 1;
    while (depth > 0 && more(xml)) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
        } else if (xml.isEndElement()) {
            --depth;
        } else if (xml.isCharacters() && depth == 1) {
            text += xml.text();
            if (text.size() > kMaxCellChars) {
                *tooLong = true;
                return QString();
            }
        }
    }
    return text;
}

QString resolveTarget(const QString &target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

} // namespace

bool XlsxReader::fail(const QString &message)
{
    m_error = message;
    m_rows.clear();
    m_dimension = QRect();
    return false;
}

bool XlsxReader::parseReference(const QString &ref, int *row, int *column)
{
    int i = 0;
    qint64 col = 0;
    while (i < ref.size() && ref.at(i).isLetter()) {
        const char16_t ch = ref.at(i).toUpper().unicode();
        if (ch < u'A' || ch > u'Z')
            return false;
        col = col * 26 + (ch - u'A' + 1);
        if (col > 16384)
            return false;
        ++i;
    }
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (i == 0 || !ok || r < 1 || r > 1048576)
        return false;
    *row = r;
    *column = int(col);
    return true;
}

bool XlsxReader::hasCell(int row, int column) const
{
    const auto it = m_rows.constFind(row);
    return it != m_rows.cend() && it->contains(column);
}

QString XlsxReader::cellText(int row, int column) const
{
    return m_rows.value(row).value(column);
}

bool XlsxReader::load(const QString &path)
{
    m_error.clear();
    m_rows.clear();
    m_dimension = QRect();

    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return fail(QStringLiteral("not a workbook: %1").arg(path));

    // First sheet: the first <sheet> of the workbook, resolved through the workbook's relations.
    QByteArray data;
    if (!readEntry(zip, QStringLiteral("xl/workbook.xml"), &data))
        return fail(QStringLiteral("workbook part missing"));
    QString sheetRel;
    {
        QXmlStreamReader xml(data);
        while (more(xml)) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet")) {
                for (const QXmlStreamAttribute &a : xml.attributes()) {
                    if (a.name() == QLatin1String("id") && a.prefix() == QLatin1String("r"))
                        sheetRel = a.value().toString();
                }
                break;
            }
        }
    }
    QString sheetPart = QStringLiteral("xl/worksheets/sheet1.xml");
    if (!sheetRel.isEmpty() && readEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), &data)) {
        QXmlStreamReader xml(data);
        while (more(xml)) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")
                && xml.attributes().value(QLatin1String("Id")) == sheetRel) {
                sheetPart = resolveTarget(xml.attributes().value(QLatin1String("Target")).toString());
                break;
            }
        }
    }

    const auto tooLongCell = [this] {
        return fail(QStringLiteral("a cell holds more than %1 characters, the most a cell may hold").arg(kMaxCellChars));
    };
    // Cells a sheet may name, a cell named again included, and rows: the work of a read is bounded
    // by the cells a workbook may hold, not by what its few packed bytes unpack to.
    const qint64 maxElements = m_maxCells;
    const qint64 maxRows = qMax<qint64>(m_maxCells, 1048576);
    if (!textRunsFit(zip, QStringLiteral("xl/sharedStrings.xml")) || !textRunsFit(zip, sheetPart))
        return tooLongCell();
    QStringList shared;
    if (const auto file = openEntry(zip, QStringLiteral("xl/sharedStrings.xml"))) {
        QXmlStreamReader xml(file.get());
        qint64 chars = 0;
        bool tooLong = false;
        while (more(xml)) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
                shared.append(readRichText(xml, &tooLong));
                if (tooLong)
                    return tooLongCell();
                chars += shared.constLast().size();
                if (chars > kMaxSharedChars || shared.size() > 4 * maxElements)
                    return fail(QStringLiteral("shared strings hold more than %1 characters or %2 strings")
                                    .arg(kMaxSharedChars)
                                    .arg(4 * maxElements));
            }
        }
        if (xml.hasError())
            return fail(QStringLiteral("shared strings unreadable: %1").arg(xml.errorString()));
    }

    const auto sheet = openEntry(zip, sheetPart);
    if (!sheet)
        return fail(QStringLiteral("sheet part missing: %1").arg(sheetPart));

    QXmlStreamReader xml(sheet.get());
    QRect seen;
    qint64 cellCount = 0;
    qint64 named = 0, rowsNamed = 0;
    int currentRow = 0;
    int lastColumn = 0;
    while (more(xml)) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("c") && ++named > maxElements)
            return fail(QStringLiteral("sheet names more than %1 cells (some more than once)").arg(maxElements));
        if (xml.name() == QLatin1String("row") && ++rowsNamed > maxRows)
            return fail(QStringLiteral("sheet names more than %1 rows").arg(maxRows));
        if (xml.name() == QLatin1String("row")) {
            // A row or cell without its reference follows the one before it.
            bool ok = false;
            const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
            currentRow = ok ? r : currentRow + 1;
            lastColumn = 0;
        } else if (xml.name() == QLatin1String("c")) {
            const QXmlStreamAttributes attrs = xml.attributes();
            int row = currentRow, col = lastColumn + 1;
            const QStringView ref = attrs.value(QLatin1String("r"));
            if (!ref.isEmpty() ? !parseReference(ref.toString(), &row, &col)
                               : (row < 1 || row > 1048576 || col > 16384)) {
                xml.skipCurrentElement();
                continue;
            }
            lastColumn = col;
            const QString type = attrs.value(QLatin1String("t")).toString();
            QString value;
            QString inlineText;
            while (more(xml)) {
                xml.readNext();
                if (xml.isStartElement()) {
                    if (xml.name() == QLatin1String("v")) {
                        bool tooLong = false;
                        value = readPlainText(xml, &tooLong);
                        if (tooLong)
                            return tooLongCell();
                    } else if (xml.name() == QLatin1String("is")) {
                        bool tooLong = false;
                        inlineText = readRichText(xml, &tooLong);
                        if (tooLong)
                            return tooLongCell();
                    }
                } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
                    break;
                }
            }
            QString text;
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = value.toInt(&ok);
                text = ok && index >= 0 && index < shared.size() ? shared.at(index) : QString();
            } else if (type == QLatin1String("inlineStr")) {
                text = inlineText;
            } else if (type == QLatin1String("b")) {
                text = value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                text = value;
            } else {
                bool ok = false;
                const double number = value.toDouble(&ok);
                text = ok && qIsFinite(number) ? QString::number(number, 'g', 15) : value;
            }
            QMap<int, QString> &cells = m_rows[row];
            if (!cells.contains(col) && ++cellCount > m_maxCells)
                return fail(QStringLiteral("sheet holds more than %1 cells, the most a workbook may hold")
                                .arg(m_maxCells));
            cells.insert(col, text);
            seen = seen.isNull() ? QRect(col, row, 1, 1) : seen.united(QRect(col, row, 1, 1));
        }
    }
    if (xml.hasError())
        return fail(QStringLiteral("sheet unreadable: %1").arg(xml.errorString()));

    m_dimension = seen;
    return true;
}
