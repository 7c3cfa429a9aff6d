#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

// The two files of the field correction page: the control-state file (every line edit, check box
// and radio button of the page by object name) and the global parameter file (the device
// parameter map as a JSON object). Both are written whole through a temporary file.
namespace CorrectionFiles {

struct ControlState
{
    QString text;
    bool checked = false;
    bool isCheckBox = false;
    bool isRadio = false;
};

// "# Control States Export", then the EDIT, CHECK and RADIO lines of the controls under root.
QByteArray controlStatesText(QWidget *root);
bool exportControlStates(const QString &path, QWidget *root);
// Lines that break the grammar are skipped; a later line of a name replaces an earlier one.
QMap<QString, ControlState> parseControlStates(const QByteArray &text);
// Ticks check boxes and fills line edits (emitting editingFinished) in name order. A text the
// field's validator does not find Acceptable is not applied; the names of those are returned.
QStringList applyControlStates(const QMap<QString, ControlState> &states, QWidget *root);

// Fewest members a global parameter file holds.
constexpr int MinGlobalMembers = 80;

// The map as an indented JSON object; doubles with 17 significant digits.
QByteArray globalJson(const QMap<QString, QVariant> &params);
QString globalValueText(const QVariant &value);

struct GlobalImport
{
    QMap<QString, QVariant> params;  // accepted members, values as text
    QStringList lines;               // "$KEY=value\n" in key order
    QString error;                   // empty when accepted
};
// Accepts an object of at least MinGlobalMembers members whose names are "$" and letters or
// digits and whose values are strings or numbers without control characters; null members are
// skipped. Anything else refuses the whole file.
GlobalImport parseGlobal(const QByteArray &json);

// Whole-file write through a temporary file; error text on failure.
bool writeWhole(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace CorrectionFiles
