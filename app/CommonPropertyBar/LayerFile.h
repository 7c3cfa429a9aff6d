#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// One layer (pen) parameter file: "<name>.ini" directly in <AppLocalData>/LayerConfig, group
// "Parameter", holding "SerialNumber" (0..255). Every reader and writer of layer files goes through
// here, so that all of them agree on which files are layers and no name reaches outside the folder.
//
// Reading: each reader passes its own default. A key that is missing, not a number, not finite or
// out of the reader's range reads as that default (with a log line), never as 0. Integers are read as
// reals and rounded ("2.5" passes give 3).
class LayerFile
{
public:
    static constexpr int kMaxNameLength = 100;
    static constexpr int kMaxSerialNumber = 255;
    // Smallest hatch spacing a file may ask for, in millimetres.
    static constexpr double kMinFillSpace = 0.001;

    // <AppLocalData>/LayerConfig (not created).
    static QString folder();
    static bool ensureFolder();

    // The name check shared by every caller that names a layer: after trimming, not empty, not "."
    // or "..", no leading ".", none of \ / : * ? " < > |, no control character, at most 100 characters.
    static bool isValidName(const QString &name);
    // The file of a name: folder + "/" + trimmed name + ".ini"; empty when the name fails the check.
    static QString filePath(const QString &name);
    // The layer name of a file name ("wood.ini" -> "wood"); empty when the file name is no layer file name.
    static QString nameOfFile(const QString &fileName);

    // Layer names of the folder: regular files "<name>.ini" with a valid name and a "SerialNumber"
    // of 0..255, sorted by name ignoring case. Foreign files (AdvParam.ini, notes.txt, Glass.INI) are not layers.
    static QStringList names();
    // The same layers, opened: one read of each file. With `keys`, only those keys of group
    // "Parameter" are taken (and "SerialNumber"); a listing that shows a few keys skips the rest.
    static QList<LayerFile> layers(const QStringList &keys = {});
    // The name of the layer whose "SerialNumber" is the given table row; empty when none.
    static QString nameOfRow(int row);

    // Opens the layer of that name; nothing when the name fails the check, the file is missing or
    // foreign, or it has no valid "SerialNumber".
    static std::optional<LayerFile> open(const QString &name);

    // Writes the keys into group "Parameter" (other keys the file holds stay); the file is replaced
    // whole, so a failed write leaves it as it was. Refused (false, log line) when the name fails the
    // check or the target would not be a regular file directly in the folder (a link, a folder, a path
    // leading elsewhere).
    static bool write(const QString &name, const QList<QPair<QString, QVariant>> &values);
    // Replaces the whole file with exactly these keys (with their groups, "Parameter/Color"); the same
    // checks as write, and a failed write leaves the old file as it was.
    // `synced` false skips the flush to disk of each file (a whole configuration is written at once,
    // with its backup beside it); the replace by rename stays.
    static bool replace(const QString &name, const QList<QPair<QString, QVariant>> &values, bool synced = true);
    // Deletes a layer file; the same checks as write.
    static bool remove(const QString &name);
    // Renames a layer file; refused when either name fails, the source is no layer file, or the
    // target exists.
    static bool rename(const QString &oldName, const QString &newName);

    QString name() const { return m_name; }
    QString path() const { return m_path; }
    int serialNumber() const { return m_serial; }
    bool contains(const QString &key) const { return m_values.contains(key); }

    double real(const QString &key, double fallback, double min = -1e300, double max = 1e300) const;
    int integer(const QString &key, int fallback, int min = -1000000000, int max = 1000000000) const;
    bool boolean(const QString &key, bool fallback) const;
    QString text(const QString &key, const QString &fallback = QString()) const;
    // "FillSpace": ≤ 0 reads as the fallback; below kMinFillSpace is raised to it.
    double fillSpace(double fallback) const;

    // A value as a finite number, or nothing ("abc", "nan", "1e400", empty, missing).
    static std::optional<double> toNumber(const QVariant &value);

private:
    LayerFile() = default;
    static bool targetInsideFolder(const QString &path);
    static std::optional<LayerFile> read(const QString &name, const QString &path, const QStringList &keys = {});
    static bool writeWhole(const QString &path, const QList<QPair<QString, QVariant>> &values, bool synced);

    QString m_name;
    QString m_path;
    int m_serial = 0;
    QMap<QString, QVariant> m_values; // bare keys of group "Parameter"
};
