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
    // Largest coordinate a plot may reach, in plotter units (2.5 km): past it a file is damaged.
    static constexpr double kMaxCoordinate = 1e8;

    // False, with errorString(), when the file cannot be opened or parse() refuses it.
    bool readFile(const QString &path);
    // Reads plot text in one pass. False, with errorString() naming the command, when a
    // coordinate is beyond kMaxCoordinate (or no number at all); polylines() is then empty.
    bool parse(const QString &text);

    // The text cut at every ";", each piece trimmed; empty pieces are kept.
    QStringList commands() const { return m_commands; }
    // Drawn polylines, each of at least two points, in file order.
    QList<QPolygonF> polylines() const { return m_polylines; }
    QString errorString() const { return m_error; }

private:
    bool runCommand(QStringView mnemonic, QStringView params);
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
