#pragma once

#include <QColor>
#include <QMap>
#include <QString>

#include "records/MARK_PARAM.h"
#include "records/fillParam.h"

// One colour number: the parameters its regions are marked with, a display name and a swatch.
struct colourParam
{
    MARK_PARAM markParam;
    ::fillParam fillParam = tableFillDefault();
    QString colorName;
    QColor color; // invalid until a valid "rgb" has been read or a colour set

    static ::fillParam tableFillDefault()
    {
        ::fillParam p;
        p.enableOutline = false;
        p.type = 0;
        p.dist = 0;
        p.angle = 0;
        p.indent = 0;
        return p;
    }
};

using ColourTableMap = QMap<int, colourParam>;

// The colour-number table file "ColourParamList.ini". Keys are stable: projects store them, so a
// deleted entry leaves a gap and a new entry takes the key after the highest ever used
// (group "Table", key "NextKey").
namespace ColourTable {

// "MarkConfig/ColourParamList.ini" in the application-local data folder.
QString userTablePath();
// Copies the table carried in the resources to path when no file is there (owner read/write).
void deployDefaultColourTable(const QString &path);
// Reads the whole file; never writes it back. A missing file gives an empty table.
ColourTableMap loadColourTable(const QString &path);
// Built-in names of keys 0 to 9 in the current language (context "MarkColoursWidget").
void translateColorNames(ColourTableMap &table);

// Single writes; false when the file could not be written.
bool saveMarkParam(const QString &path, int key, const MARK_PARAM &param);
bool saveFillParam(const QString &path, int key, const ::fillParam &param);
bool saveColor(const QString &path, int key, const QColor &color);
bool saveColorName(const QString &path, int key, const QString &name);
bool saveEntry(const QString &path, int key, const colourParam &entry);
bool deleteEntry(const QString &path, int key);
// The key a new entry gets (and records it as used); -1 when the file cannot be written.
int allocateKey(const QString &path);

// Whole-file transfer through a temporary file renamed into place. On failure the target is left
// byte-identical and error says why.
constexpr qint64 kMaxImportBytes = 16 * 1024 * 1024;
bool importTable(const QString &source, const QString &target, QString *error);
bool exportTable(const QString &source, const QString &target, QString *error);

} // namespace ColourTable
