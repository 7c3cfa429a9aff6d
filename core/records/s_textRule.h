#pragma once

#include "records/s_datetime.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Kinds of variable-text elements: the key of each textList entry.
enum TextSelectMode {
    FixText = 0,
    SerialNumber = 1,
    Date = 2,
    FileRead = 3,
    RandCode = 4,
    Sys = 5,
    Time = 6,
    Console = 7,
    ScanCode = 8,
    NetTcp = 9,
    CustomFile = 10,
    Url = 11,
};

// A serial-number element. The value shown is current; cur_time counts evaluations.
struct s_serialNumber
{
    qint32 start = 0;
    qint32 end = 0;
    qint32 current = 0;
    qint32 step = 0;
    qint32 bits = 0;
    qint32 pre_c = 0; // fill character is Latin-1 (pre_c + 48) mod 256
    qint32 time = 1;  // evaluations per value
    qint32 cur_time = 1;
    qint32 system = 10; // number base; 0 stands for 10
    bool cycle = false;
    bool remove = false; // digits without fill
    bool bcut = false;
    qint32 cutInterval = 5;
    qint32 cutOffset = 0;
    bool bstartReset = false;
};

// A file-row or custom-input element: rows of a text file (lines) or of a sheet (rows).
struct s_fileRead
{
    QString fileType = QStringLiteral("txt"); // "txt" or "excel"; anything else is not evaluated
    qint32 current = 0; // row used last; -1 before the first
    qint32 colomn = 0;
    QStringList lines;
    QMap<int, QMap<int, QString>> rows;
    QString splitsp = QStringLiteral(",");
    qint32 splitno = 0;
    bool splitb = false;
    QString filePath;
    bool cycle = false;
};

// A network element: stored and copied, evaluated elsewhere.
struct s_netRead
{
    qint32 current = 0;
    QString var;
    QStringList value;
};

// A time-hop element: period start times ("hh:mm:ss") and the text of each period.
struct s_timeHopp
{
    QStringList times;
    QStringList contents;
};

// The variable-text rule set of a text, barcode or 2-D code. Every map is keyed by the position of
// its element in textList.
struct s_textRule
{
    QList<QMap<int, QString>> textList; // one single-entry map per element: kind -> current text
    QMap<int, s_serialNumber> serialList;
    QMap<int, QString> randList;
    QMap<int, s_datetime> dateList;
    QMap<int, s_fileRead> fileread;
    QMap<int, s_fileRead> customfile;
    QMap<int, s_netRead> netlist;
    QMap<int, s_timeHopp> timeHoppList; // in memory only, not saved
};
