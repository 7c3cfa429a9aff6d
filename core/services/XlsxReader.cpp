#include "XlsxReader.h"

#include <QBuffer>
#include <QtNumeric>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// Parts larger than this are refused rather than read into memory.
constexpr qint64 kMaxPartSize = 256 * 1024 * 1024;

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

// Text of a <si> or <is> element: all <t> runs, without phonetic hints (<rPh>).
QString readRichText(QXmlStreamReader &xml)
{
    const QString end = xml.name().toString();
    QString text;
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                text += xml.readElementText();
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == end)
                break;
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
        while (!xml.atEnd()) {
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
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")
                && xml.attributes().value(QLatin1String("Id")) == sheetRel) {
                sheetPart = resolveTarget(xml.attributes().value(QLatin1String("Target")).toString());
                break;
            }
        }
    }

    QStringList shared;
    if (readEntry(zip, QStringLiteral("xl/sharedStrings.xml"), &data)) {
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si"))
                shared.append(readRichText(xml));
        }
        if (xml.hasError())
            return fail(QStringLiteral("shared strings unreadable: %1").arg(xml.errorString()));
    }

    if (!readEntry(zip, sheetPart, &data))
        return fail(QStringLiteral("sheet part missing: %1").arg(sheetPart));

    QXmlStreamReader xml(data);
    QRect seen;
    qint64 cellCount = 0;
    int currentRow = 0;
    int lastColumn = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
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
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement()) {
                    if (xml.name() == QLatin1String("v"))
                        value = xml.readElementText();
                    else if (xml.name() == QLatin1String("is"))
                        inlineText = readRichText(xml);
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
