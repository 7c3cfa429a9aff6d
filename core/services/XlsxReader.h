#pragma once

#include "GravcoreExport.h"

#include <QMap>
#include <QRect>
#include <QString>

// Reads the cells of an .xlsx workbook's first sheet as text: shared strings, inline strings,
// numbers, booleans and cached formula results. Rows and columns are counted from 1. Only the
// cells the sheet holds are read, by their references; the range a sheet declares is not trusted.
// Exported: the application reads variable-text workbooks with it too.
class GRAVCORE_EXPORT XlsxReader
{
public:
    static constexpr qint64 DefaultMaxCells = 1000000;

    // A sheet holding more cells than this is refused.
    void setMaxCells(qint64 cells) { m_maxCells = cells; }
    qint64 maxCells() const { return m_maxCells; }

    bool load(const QString &path);
    QString errorString() const { return m_error; }

    // Row -> column -> text of every cell present, in order.
    const QMap<int, QMap<int, QString>> &rows() const { return m_rows; }
    // Bounding box of the cells present (null for an empty sheet).
    QRect dimension() const { return m_dimension; }
    bool hasCell(int row, int column) const;
    QString cellText(int row, int column) const;

    // "B12" -> row 12, column 2; false for anything that is not a cell reference.
    static bool parseReference(const QString &ref, int *row, int *column);

private:
    bool fail(const QString &message);

    qint64 m_maxCells = DefaultMaxCells;
    QString m_error;
    QRect m_dimension;
    QMap<int, QMap<int, QString>> m_rows;
};
