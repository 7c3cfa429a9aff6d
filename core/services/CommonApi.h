#pragma once

#include "records/s_datetime.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QSize>
#include <QStringList>
#include <QVariant>

class QTextCodec;

// The core library keeps its own CommonApi under its own namespace: the application has another
// class of that name, and one program holding both must fail to build, not mix their layouts.
namespace gravcore {

// Library-wide values and small services of the core library. Everything is static; the globals
// carry no lock: the facade writes them on the GUI thread only between generations, and readers
// copy the (implicitly shared) containers before use.
class CommonApi
{
public:
    static CommonApi *instance();

    // Scene units are 1/50 mm.
    static double drawToMetric(double value);
    static double metricToDraw(double value);
    static double DPIToDraw(double dpi);
    static double dp2px(double value);
    static QSize availableGeometry();

    static bool compareBarDataX(const QPointF &a, const QPointF &b);
    static bool compareBarDataY(const QPointF &a, const QPointF &b);

    static QString loadFontFamilyFromFiles(const QString &fontPath);
    // Script code 0..7 and the codec used to encode the text for SHX glyph lookup.
    static int ParseLanguage(const QString &text, QTextCodec **codec, const QString &shxPath,
                             const QString &bigShxPath);
    static int getWeek(const QDateTime &dateTime);
    static QString dateTimeMap(const QDateTime &dateTime, const s_datetime &element);
    static bool copyFileToNewPath(const QString &source, QString target, bool overwrite);
    // Reads a variable-text data file: "txt" lines, or "excel" rows (csv or xlsx) into table. A
    // workbook may hold at most "maxCells" cells (group "workbook" of the core library's
    // "import.ini"); error, when given, says why a file was refused.
    static bool loadFilePointer(const QString &path, QStringList &lines, QString &kind,
                                QMap<int, QMap<int, QString>> &table, QString *error = nullptr);

    static int max_area_size;
    static int scene_area_width;
    static int max_scene_area_width;
    static double scene_width_rotia;
    static QString globalUnit;
    static QMap<QString, QVariant> GlobaDevParam;
    static QMap<int, double> GlobalSource1PM;
    static QMap<int, double> GlobalSource2PM;
    static QMap<QString, QVariant> GlobalyearMap;
    static QMap<QString, QVariant> GlobalmonMap;
    static QMap<QString, QVariant> GlobaldayMap;
    static QMap<QString, QVariant> GlobalweekMap;
    static QMap<QString, QVariant> GlobalhourMap;
    static QMap<QString, QVariant> GlobalminMap;
    static QMap<QString, QVariant> GlobalsecMap;
    static QList<QColor> GlobalItemColor;
    static QStringList GlobalTTFPath;
    static QStringList GlobalSHX1Path;
    static QStringList GlobalSHX2Path;
    static QString GlobalFontsRootPath;

private:
    CommonApi();
    static bool readCsv(const QString &path, QMap<int, QMap<int, QString>> &table);
    static bool readWorkbook(const QString &path, QMap<int, QMap<int, QString>> &table, QString *error);

    static CommonApi *self;
};

} // namespace gravcore

using gravcore::CommonApi;
