#pragma once

#include <QList>
#include <QPolygonF>
#include <QString>
#include <QStringList>

// Reader of HPGL plot text: pen up/down and absolute/relative plotting with every coordinate pair
// of a command, decimal coordinates allowed. Plotter units are kept as they are, y pointing up.
class HpglReader
{
public:
    // False, with errorString(), when the file cannot be opened.
    bool readFile(const QString &path);
    void parse(const QString &text);

    // The text cut at every ";", each piece trimmed; empty pieces are kept.
    QStringList commands() const { return m_commands; }
    // Drawn polylines, each of at least two points, in file order.
    QList<QPolygonF> polylines() const { return m_polylines; }
    QString errorString() const { return m_error; }

private:
    void runCommand(QStringView mnemonic, QStringView params);
    void plot(const QPointF &target);
    void finishPolyline();

    QStringList m_commands;
    QList<QPolygonF> m_polylines;
    QPolygonF m_current;
    QPointF m_pen;
    bool m_penDown = false;
    bool m_relative = false;
    QString m_error;
};
