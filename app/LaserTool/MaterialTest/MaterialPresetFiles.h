#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class QSettings;

// Material test presets on disk: one INI file per preset in "MaterialPreset", and the ".otmt" JSON
// exchange form that carries any number of them. No widgets here; the test window and the exchange
// dialog call these.
namespace MaterialPresetFiles {

// Exchange files larger than this are refused before they are read.
constexpr qint64 kMaxExchangeBytes = 16 * 1024 * 1024;

QString dataFolder();   // the application-local data folder
QString presetFolder(); // "MaterialPreset" inside it
bool ensurePresetFolder();

// The four built-in presets, never translated.
QStringList builtinNames();

// One plain file name for a preset name: "/", "\", control characters and a leading "." become "-"
// (a name can neither leave the folder nor hide itself); saving from the window also turns ":" into
// "-". Cut to 200 bytes of UTF-8, so that the file name fits the file system. Empty when the name
// is empty after trimming.
QString fileBase(const QString &name, bool replaceColon);

// The name shown for a preset file: "General/DisplayName", or the base name with a trailing time
// suffix given back its ":".
QString displayName(const QString &path);
QString derivedDisplayName(const QString &fileName);

// Plain "*.ini" files of the folder, absolute paths. byBaseName: ascending by base name in UTF-16
// order (the list of the window); otherwise by file name ignoring case (lookups and export).
QStringList presetFiles(const QString &folder, bool byBaseName);

// The file a list entry came from: the first file whose "General/DisplayName" equals the name, else
// the first file without that key whose derived name equals it. Empty when there is none.
QString findPresetFile(const QString &folder, const QString &name);

// Writes the window's fifteen own keys. The cutting keys are the cutting dialog's to add.
struct AxisSettings
{
    int num = 10;
    int parameterIndex = 0;
    double minValue = 0;
    double maxValue = 0;
    double size = 5;   // height of the vertical axis, width of the horizontal one
    double centre = 0; // Y centre, X centre
};
struct PresetValues
{
    QString displayName;
    AxisSettings vertical;
    AxisSettings horizontal;
    bool enableText = false;
    bool enableEdge = false;
};
void writeWindowKeys(QSettings &settings, const PresetValues &values);
PresetValues readWindowKeys(QSettings &settings);

// ".otmt" reading. error is empty on success, else the text to show.
struct ExchangeRead
{
    QJsonArray presets;
    QString error;
};
ExchangeRead readExchangeFile(const QString &path);
ExchangeRead parseExchange(const QByteArray &bytes);

// One JSON element from a preset file, converting by the exchange reading rules.
QJsonObject presetToJson(const QString &path);
// A preset file from one JSON element, under the given display name; false when the file could
// not be written.
bool writePresetFromJson(const QString &path, const QJsonObject &element, const QString &displayName);

// Imports elements into the folder. A name already taken gets the time suffix of now, then " 2",
// " 3" ... until the file is free. Returns the display names written, in order; names whose file
// could not be written go to failed.
QStringList importPresets(const QString &folder, const QList<QJsonObject> &elements, const QDateTime &now,
                          QStringList *failed = nullptr);
QString timeSuffix(const QDateTime &now);

// Writes the array as indented JSON; false when the target cannot be written.
bool writeExchangeFile(const QString &path, const QJsonArray &presets);

} // namespace MaterialPresetFiles
