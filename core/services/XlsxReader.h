#pragma once

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

// Reads the cells of an .xlsx workbook's first sheet as text: shared strings, inline strings,
// numbers, booleans and cached formula results. Rows and columns are counted from 1.
class XlsxReader
{
public:
    bool load(const QString &path);
    QString errorString() const { return m_error; }

    // The sheet's used range ("dimension"), or the bounding box of its cells when it declares none.
    QRect dimension() const { return m_dimension; }
    bool hasCell(int row, int column) const;
    QString cellText(int row, int column) const;

    // "B12" -> row 12, column 2; false for anything that is not a cell reference.
    static bool parseReference(const QString &ref, int *row, int *column);

private:
    bool fail(const QString &message);
    static quint64 key(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }

    QString m_error;
    QRect m_dimension;
    QHash<quint64, QString> m_cells;
};
