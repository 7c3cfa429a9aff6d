#pragma once

#include "records/s_textRule.h"

#include <QDateTime>
#include <QQueue>
#include <QSet>
#include <QString>

#include <functional>

class QXmlStreamReader;
class QXmlStreamWriter;

struct TextRuleOptions
{
    QSet<int> kinds{SerialNumber, Date, FileRead, Time, ScanCode};
    int weekDigits = 2; // the week number of "W", zero-padded to this width
};

struct TextRuleContext
{
    QQueue<QString> *scanQueue = nullptr; // consumed by scanned-string elements
    bool serialAlwaysAdvance = false;
    // Outputs: set when an element of that kind was evaluated; the last one decides.
    bool cutSignalSet = false;
    bool cutSignal = false;
    bool fileFinishedSet = false;
    bool fileFinished = false;
};

// Evaluation of variable-text rules, shared by the text, barcode and 2-D code shapes. What differs
// between those shapes (the kinds they evaluate, the week padding) is passed in Options; what the
// evaluation reads of and reports to the shape travels in Context.
class TextRuleEngine
{
public:
    using Options = TextRuleOptions;
    using Context = TextRuleContext;

    // Evaluates the kinds of options in element order, stores each element's text and returns
    // the joined text.
    static QString evaluate(s_textRule &rule, Context &context, const Options &options = Options());
    // Refreshes the date elements only; returns the joined text.
    static QString updateDates(s_textRule &rule, const Options &options = Options());
    // Moves every custom-input element to its next line; returns the joined text.
    static QString updateCustomIN(s_textRule &rule);
    // Mode 1 restarts every serial counter, mode 0 those with bstartReset.
    static void serialCurtimeClear(s_textRule &rule, int mode);
    static QString join(const s_textRule &rule);

    static QString serialText(s_serialNumber &serial, bool alwaysAdvance, bool *cut);
    static QString dateText(const s_datetime &element, const QDateTime &now, int weekDigits = 2);
    static QString fileRowText(s_fileRead &file, bool *finished);
    static QString getDateTimeContent(const s_timeHopp &hop, const QTime &now);

    // Reads a variable-text source: only regular files under kMaxSourceBytes; anything else
    // leaves the element without rows and logs why.
    static bool loadSource(s_fileRead &file);
    static constexpr qint64 kMaxSourceBytes = 64ll * 1024 * 1024;

    // Folder that custom-input names are relative to: the data folder followed by "/txts".
    static QString customFolder();
    // The name of a custom-input file below customFolder() (starting with "/"), or empty when the
    // path leaves that folder.
    static QString customName(const QString &path);
    // The full path of a stored custom-input name; empty (refused, logged) when it leaves the folder.
    static QString customPath(const QString &name);

    // Project-file lists: the seven children of "param" in their order, and the reader of one of
    // them (the reader on its start tag, left on its end tag). netCount grows by "len" of a
    // "netlist". The code shapes store a subset: lists names those written.
    static void writeLists(QXmlStreamWriter *xml, const s_textRule &rule, const QStringList &lists = allLists());
    static bool readList(QXmlStreamReader *xml, s_textRule &rule, int *netCount);
    static QStringList allLists();

    // The clock of every evaluation; tests put a fixed one in.
    static void setClock(std::function<QDateTime()> clock);
    static QDateTime now();
};
