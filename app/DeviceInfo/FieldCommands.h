#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

class ComNetwork;

// Command lines of the field correction page's fields, boxes, stop button and lens choice. The
// assignments go through ConfirmedCommandQueue; confirmed() of the queue goes to recordConfirmed.
namespace FieldCommands {

// "$KEY=text\n" for a field named "line_KEY"; a lens's working range ("FM01", "FM11") goes out
// under its twin key ("FM02", "FM12") first. Empty for a name that is not "prefix_KEY".
QStringList fieldLines(const QString &objectName, const QString &text);
// "$CF00" with bit 0 set to the XY swap, the other bits kept (the stored value truncated).
QString swapLine(const QVariant &currentCF00, bool swapOn);
// "$3=" with bit 0 the X reversal and bit 1 the Y reversal.
QString reverseLine(bool xReversed, bool yReversed);
// The stop byte, no line end.
QByteArray stopByte();

// Extra bookkeeping of a confirmed assignment: a working range also sizes the field ("$130").
void recordConfirmed(const QString &key, const QString &value);

// Selects lens t (0 or 1) on the board: "$FM=t\n" then "?\n"; "fm" and "$HW05" become t. False,
// with nothing changed, when the link is down.
bool switchLens(ComNetwork *link, int lens);

} // namespace FieldCommands
