/*
 * Works out the current text of a label made of several elements, and saves and restores the rule
 * behind it as XML. Each textList entry maps an element's kind to its last text, while settings
 * and counters sit in separate maps keyed by the element's position. evaluate advances the kinds
 * it is asked for, stores their new text and returns the joined whole; updateDates and
 * updateCustomIN do this for one kind. Counters move during evaluation, so a call has effects even
 * if its result is dropped. readList rebuilds what writeLists wrote and loads the data files
 * again.
 */
#include "drawTextObj/TextRuleEngine.h"

#include "project/StoredText.h"
#include "services/CommonApi.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <limits>

namespace {

const char *kSource = "drawTextObj.cpp/TextRuleEngine.cpp";
// Shown by a file element that has no row to give: the source is empty, or its end is reached
// without cycle.
const QString kSixSpaces = QStringLiteral("      ");
const QString kTwoSpaces = QStringLiteral("  ");
// Wider fields than this come from damaged records, not from a label.
constexpr int kMaxFieldWidth = 1024;

// Empty until setClock fills it, which is why now() tests the function before calling it.
std::function<QDateTime()> &ruleClock()
{
    static std::function<QDateTime()> c;
    return c;
}

// firstKey() needs a non-empty map, so an empty element gets -1 instead.
int kindOf(const QMap<int, QString> &element)
{
    return element.isEmpty() ? -1 : element.firstKey();
}

// Replaces the text under kind, so the element keeps its key. i must be a valid index of textList.
void store(s_textRule &rule, int i, int kind, const QString &text)
{
    QMap<int, QString> element = rule.textList.at(i);
    element.insert(kind, text);
    rule.textList[i] = element;
}

qint32 clampTo(qint64 v)
{
    return qint32(qBound<qint64>(qint64(std::numeric_limits<qint32>::min()), v, qint64(std::numeric_limits<qint32>::max())));
}

// A split row's part, or nothing when the row has too few parts (or the part number is negative).
bool splitPart(const QString &row, const s_fileRead &f, QString &out)
{
    if (!f.splitb) {
        out = row;
        return true;
    }
    // Empty parts count: splitting "a,,c" at "," makes part 1 an empty string and part 2 "c". On
    // failure out is left alone, which updateCustomIN relies on to keep the previous text.
    const QStringList parts = row.split(f.splitsp, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (f.splitno < 0 || f.splitno >= parts.size())
        return false;
    out = parts.at(f.splitno);
    return true;
}

// Attributes of one list element looked up by name in one pass.
class Attributes
{
public:
    explicit Attributes(const QXmlStreamReader *xml)
    {
        const QXmlStreamAttributes a = xml->attributes();
        m_values.reserve(a.size());
        for (const QXmlStreamAttribute &attr : a)
            m_values.insert(attr.name().toString(), attr.value().toString());
        m_count = a.size();
    }
    qsizetype count() const { return m_count; }
    QString text(const QString &name) const
    {
        // A companion attribute, named by flagName, holds "1" when the value has to be unescaped.
        // A missing attribute gives an empty string.
        const QString value = m_values.value(name);
        return m_values.value(StoredText::flagName(name)) == QLatin1String("1") ? StoredText::unescaped(value) : value;
    }
    qint32 integer(const QString &name) const
    {
        // Missing, malformed and out-of-range numbers all read as 0, so a caller cannot tell them
        // from a stored 0.
        bool ok = false;
        const int v = m_values.value(name).toInt(&ok);
        return ok ? v : 0;
    }
    // The date field needs the unsigned range: 3000000000 does not fit toInt and would come back
    // as 0 from integer().
    quint32 unsignedInteger(const QString &name) const
    {
        bool ok = false;
        const uint v = m_values.value(name).toUInt(&ok);
        return ok ? v : 0;
    }
    bool flag(const QString &name) const { return integer(name) != 0; }

private:
    QHash<QString, QString> m_values;
    qsizetype m_count = 0;
};

// Builds "start2" from "start" and 2. The writer and the reader share it, so their attribute names
// match.
QString numbered(const char *name, int i)
{
    return QLatin1String(name) + QString::number(i);
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// Passing an empty function brings back the system time.
void TextRuleEngine::setClock(std::function<QDateTime()> c)
{
    ruleClock() = std::move(c);
}

QDateTime TextRuleEngine::now()
{
    return ruleClock() ? ruleClock()() : QDateTime::currentDateTime();
}

QString TextRuleEngine::join(const s_textRule &rule)
{
    QString text;
    for (const QMap<int, QString> &element : rule.textList) {
        for (const QString &value : element)
            text += value;
    }
    return text;
}

// cur_time counts the calls, and time says how many calls a number is held. With start 1, end 5,
// step 1, time 2, current 3 and cur_time 2 the result is 4, since 2 % 2 is 0; the next call sees 3
// and stays at 4, and the one after gives 5. alwaysAdvance skips the holding.
QString TextRuleEngine::serialText(s_serialNumber &s, bool alwaysAdvance, bool *cut)
{
    const qint32 c = s.cur_time;
    const qint32 time = s.time <= 0 ? 1 : s.time;
    // The sum is 64-bit so that stepping near the 32-bit limits cannot overflow. start is the
    // lower bound and end the upper one in both directions, so a negative step is checked against
    // start.
    const qint64 next = qint64(s.current) + s.step;
    const bool within = (s.step >= 0 && next <= s.end) || (s.step < 0 && next >= s.start);
    qint64 value = 0;
    const auto clampRange = [&s](qint64 v) { return qMin<qint64>(qMax<qint64>(v, s.start), s.end); };
    if (within) {
        value = clampRange((c % time == 0 || alwaysAdvance) ? next : s.current);
    } else if (!s.cycle) {
        // Without cycle the counter stays at the last value that fits: 1 to 10 with step 4 gives
        // 1, 5, 9 and then 9 again.
        value = clampRange(s.current);
    } else {
        // Counting up restarts at the lower bound, counting down at end: with 1 to 5 and step -1,
        // 1 is followed by 5.
        value = s.step > 0 ? qMin(s.start, s.end) : s.end;
    }

    bool signal = false;
    // Fires once per cutInterval calls. With interval 10, offset 3 fires at counts 13, 23 and so
    // on, as the second test drops 3 itself; offset -2 fires at 8, 18 and so on. The sum condition
    // keeps a negative offset within one interval.
    if (s.bcut && s.cutInterval > 0 && qint64(s.cutInterval) + s.cutOffset > 0) {
        if (s.cutOffset >= 0)
            signal = c % s.cutInterval == s.cutOffset && c >= s.cutInterval;
        else
            signal = c % s.cutInterval == s.cutInterval + s.cutOffset;
    }
    if (cut)
        *cut = signal;

    // Zero stands for decimal, and a base outside 2 to 36, the range QString::number takes, falls
    // back to it too. The base actually used is written back to the rule below.
    int base = s.system == 0 ? 10 : s.system;
    if (base < 2 || base > 36)
        base = 10;
    s.current = clampTo(value);
    // The count stops at the maximum, because one more increment would overflow a signed integer.
    s.cur_time = c == std::numeric_limits<qint32>::max() ? c : c + 1;
    s.system = base;

    const QString digits = QString::number(qint64(s.current), base).toUpper();
    if (s.remove)
        return digits;
    // pre_c is an offset from the character '0': 0 pads with zeros, -16 with spaces. With bits 5
    // and zeros, 42 becomes "00042"; a number longer than the width is kept whole.
    const int width = qBound(0, s.bits, kMaxFieldWidth);
    const QChar fill = QChar(char16_t(quint8(s.pre_c + 48)));
    return digits.size() >= width ? digits : QString(width - digits.size(), fill) + digits;
}

QString TextRuleEngine::dateText(const s_datetime &d, const QDateTime &now, int weekDigits)
{
    // bNow selects the stored date; when it is off, the moment passed in by the caller is used.
    QDateTime moment = d.bNow ? QDateTime::fromSecsSinceEpoch(qint64(d.date)) : now;
    // Months are added before days, and the order matters because addMonths shortens to the end of
    // the month. In a common year 30 January plus one month and one day is 1 March, while days
    // first would give 28 February.
    if (d.offsetYear)
        moment = moment.addYears(d.offsetYear);
    if (d.offsetMon)
        moment = moment.addMonths(d.offsetMon);
    if (d.offsetDay)
        moment = moment.addDays(d.offsetDay);
    // Widened before multiplying, since 600000 hours already exceed a signed 32-bit count of
    // seconds.
    if (d.offsetHour)
        moment = moment.addSecs(qint64(d.offsetHour) * 3600);
    if (d.offsetMin)
        moment = moment.addSecs(qint64(d.offsetMin) * 60);
    if (d.offsetSec)
        moment = moment.addSecs(d.offsetSec);
    if (d.bSpecial)
        return CommonApi::dateTimeMap(moment, d);
    // toString has no codes for week number and day of year, so W and D are turned into digits
    // first, which toString copies unchanged. Week 7 with weekDigits 2 becomes "07", and day 45
    // becomes "045".
    QString format = d.value;
    if (format.contains(QLatin1Char('W')))
        format.replace(QLatin1Char('W'), QStringLiteral("%1").arg(CommonApi::getWeek(moment), weekDigits, 10, QLatin1Char('0')));
    if (format.contains(QLatin1Char('D')))
        format.replace(QLatin1Char('D'), QStringLiteral("%1").arg(moment.date().dayOfYear(), 3, 10, QLatin1Char('0')));
    return moment.toString(format);
}

// current is the row given last, with -1 before the first, so it moves on before reading. With
// three rows the first three calls give rows 0 to 2 and report unfinished. Only the fourth meets
// the end, and then wraps to row 0 or sets finished. finished must not be null.
QString TextRuleEngine::fileRowText(s_fileRead &f, bool *finished)
{
    if (f.current < -1)
        f.current = -1;
    if (f.current < std::numeric_limits<qint32>::max())
        ++f.current;
    const qint32 r = f.current;
    const bool txt = f.fileType == QLatin1String("txt");
    const qsizetype count = txt ? f.lines.size() : f.rows.size();
    // value() yields an empty string when the row has no such column, where at() would fail.
    const auto row = [&](int at) {
        return txt ? f.lines.value(at) : f.rows.value(at).value(f.colomn);
    };
    QString source;
    if (r < count) {
        source = row(r);
        *finished = false;
    } else if (f.cycle) {
        // Row 0 is given by this call, so the next one moves on to row 1.
        f.current = 0;
        if (count == 0) {
            *finished = true;
            return kSixSpaces;
        }
        source = row(0);
        *finished = false;
    } else {
        *finished = true;
        return kSixSpaces;
    }
    QString text;
    // A row without the requested part still counts as given: the label shows an error text and
    // finished stays false.
    if (!splitPart(source, f, text))
        return QStringLiteral("error %1").arg(r);
    return text;
}

// Picks the content whose time slot holds now. With 08:00:00 A, 12:00:00 B and 18:00:00 C, 13:00
// gives B and 20:00 gives C. Nothing wraps over from the previous day, so 07:00 gives A, the first
// entry.
QString TextRuleEngine::getDateTimeContent(const s_timeHopp &hop, const QTime &now)
{
    if (hop.times.size() != hop.contents.size() || hop.times.isEmpty())
        return kTwoSpaces;
    // A time that does not parse sorts before every valid one.
    const auto key = [](const QString &t) {
        const QTime parsed = QTime::fromString(t, QStringLiteral("hh:mm:ss"));
        return parsed.isValid() ? parsed.msecsSinceStartOfDay() : -1;
    };
    QList<int> times;
    for (const QString &t : hop.times)
        times.append(key(t));
    QStringList contents = hop.contents;
    // Swapping both lists together keeps each content with its time, and the strict comparison
    // leaves equal times in their given order.
    for (qsizetype pass = 0; pass < times.size(); ++pass) {
        for (qsizetype i = 0; i + 1 < times.size(); ++i) {
            if (times.at(i + 1) < times.at(i)) {
                times.swapItemsAt(i, i + 1);
                contents.swapItemsAt(i, i + 1);
            }
        }
    }
    if (times.size() == 1)
        return contents.first();
    const int t = now.msecsSinceStartOfDay();
    if (t <= times.first())
        return contents.first();
    if (t >= times.last())
        return contents.last();
    // Neighbouring slots share their end point and the first match wins, so at exactly an inner
    // time the earlier content is still returned.
    for (qsizetype k = 0; k + 1 < times.size(); ++k) {
        if (times.at(k) <= t && t <= times.at(k + 1))
            return contents.at(k);
    }
    return kTwoSpaces;
}

// Kinds left out of options.kinds keep their last text and still appear in the joined result.
QString TextRuleEngine::evaluate(s_textRule &rule, Context &context, const Options &options)
{
    // Read once, so that all date and time elements of one pass agree on the moment.
    const QDateTime moment = now();
    for (int i = 0; i < rule.textList.size(); ++i) {
        const int kind = kindOf(rule.textList.at(i));
        if (!options.kinds.contains(kind))
            continue;
        switch (kind) {
        case SerialNumber: {
            bool cut = false;
            const QString text = serialText(rule.serialList[i], context.serialAlwaysAdvance, &cut);
            // The flag tells the caller that this pass held a serial number at all. With several
            // of them, the signal of the last one remains.
            context.cutSignalSet = true;
            context.cutSignal = cut;
            store(rule, i, kind, text);
            break;
        }
        case Date:
            store(rule, i, kind, dateText(rule.dateList[i], moment, options.weekDigits));
            break;
        case FileRead: {
            s_fileRead &f = rule.fileread[i];
            // For a source of another type only the row counter moves; the previous text and the
            // context stay as they are.
            if (f.fileType != QLatin1String("txt") && f.fileType != QLatin1String("excel")) {
                if (f.current < -1)
                    f.current = -1;
                if (f.current < std::numeric_limits<qint32>::max())
                    ++f.current;
                break;
            }
            bool finished = false;
            const QString text = fileRowText(f, &finished);
            context.fileFinishedSet = true;
            context.fileFinished = finished;
            store(rule, i, kind, text);
            break;
        }
        case Time:
            store(rule, i, kind, getDateTimeContent(rule.timeHoppList[i], moment.time()));
            break;
        case ScanCode:
            // Takes the oldest code and drops the rest, so one scan feeds one element. A second
            // ScanCode element in the same pass finds the queue empty and keeps its text, just as
            // when nothing was scanned.
            if (context.scanQueue && !context.scanQueue->isEmpty()) {
                store(rule, i, kind, context.scanQueue->head());
                context.scanQueue->clear();
            }
            break;
        default:
            break;
        }
    }
    return join(rule);
}

// Refreshes dates without using up a serial number or a file row. options.kinds is not consulted
// here, only weekDigits.
QString TextRuleEngine::updateDates(s_textRule &rule, const Options &options)
{
    const QDateTime moment = now();
    for (int i = 0; i < rule.textList.size(); ++i) {
        if (kindOf(rule.textList.at(i)) == Date)
            store(rule, i, Date, dateText(rule.dateList[i], moment, options.weekDigits));
    }
    return join(rule);
}

// evaluate has no case for CustomFile, so these elements advance only here. Rows are counted as in
// fileRowText, but taken from lines alone.
QString TextRuleEngine::updateCustomIN(s_textRule &rule)
{
    for (int i = 0; i < rule.textList.size(); ++i) {
        if (kindOf(rule.textList.at(i)) != CustomFile)
            continue;
        s_fileRead &f = rule.customfile[i];
        if (f.current < -1)
            f.current = -1;
        if (f.current < std::numeric_limits<qint32>::max())
            ++f.current;
        const qint32 r = f.current;
        // Starts as the previous text, because the result of splitPart is not checked below: a
        // line without the requested part leaves the label unchanged.
        QString text = rule.textList.at(i).value(CustomFile);
        if (r < f.lines.size()) {
            splitPart(f.lines.at(r), f, text);
        } else if (f.cycle) {
            f.current = 0;
            if (f.lines.isEmpty())
                text = kSixSpaces;
            else
                splitPart(f.lines.first(), f, text);
        } else {
            text = kSixSpaces;
        }
        store(rule, i, CustomFile, text);
    }
    return join(rule);
}

// Mode 1 restarts the call count of all serial elements, mode 0 just of those with bstartReset;
// other modes do nothing. The number itself is untouched. Counting from 1, a time of 3 holds it
// for two calls and advances it on the third.
void TextRuleEngine::serialCurtimeClear(s_textRule &rule, int mode)
{
    if (mode != 0 && mode != 1)
        return;
    for (int i = 0; i < rule.textList.size(); ++i) {
        if (kindOf(rule.textList.at(i)) != SerialNumber)
            continue;
        s_serialNumber &s = rule.serialList[i];
        if (mode == 1 || s.bstartReset)
            s.cur_time = 1;
    }
}

// Old data is cleared first, so the early exits leave the element without rows instead of with
// stale ones. fileType is not part of the stored XML; it is set here, even when reading fails.
bool TextRuleEngine::loadSource(s_fileRead &f)
{
    f.lines.clear();
    f.rows.clear();
    if (f.filePath.isEmpty())
        return false;
    const QFileInfo info(f.filePath);
    if (!info.exists()) {
        qWarning().noquote() << kSource << "loadSource: the data file" << f.filePath << "does not exist";
        return false;
    }
    if (!info.isFile()) {
        qWarning().noquote() << kSource << "loadSource: the data file" << f.filePath << "is not a regular file";
        return false;
    }
    // Checked before the content is read, so an oversized file is not pulled into memory. A file
    // of exactly the limit is refused too.
    if (info.size() >= kMaxSourceBytes) {
        qWarning().noquote() << kSource << "loadSource: the data file" << f.filePath << "holds" << info.size()
                             << "bytes, more than the" << kMaxSourceBytes << "a variable text reads";
        return false;
    }
    QString kind;
    QString error;
    if (!CommonApi::loadFilePointer(f.filePath, f.lines, kind, f.rows, &error)) {
        qWarning().noquote() << kSource << "loadSource: cannot read" << f.filePath << error;
        f.fileType = kind;
        return false;
    }
    f.fileType = kind;
    return true;
}

QString TextRuleEngine::customFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/txts");
}

// The folder has no trailing slash, so the name keeps its leading one: a.txt directly in the
// folder gives "/a.txt". An empty result means the folder does not occur in the path.
QString TextRuleEngine::customName(const QString &path)
{
    const QString folder = customFolder();
    const qsizetype at = path.indexOf(folder);
    if (at < 0)
        return QString();
    return path.mid(at + folder.size());
}

// Maps a stored name to a path below customFolder, or to an empty string, which readList takes as
// having no file. The leading slash left by customName does no harm, since cleanPath merges
// doubled slashes.
QString TextRuleEngine::customPath(const QString &name)
{
    if (name.isEmpty())
        return QString();
    const QString folder = QDir::cleanPath(customFolder());
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    // Backslashes are unified first, so that "..\x" falls into the same parts as "../x".
    const QString unified = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Whole parts are compared: "a..b.txt" passes, while "a/../b.txt" is refused even though it
    // would resolve inside the folder.
    const bool parent = unified.split(QLatin1Char('/')).contains(QStringLiteral(".."));
    const QString full = QDir::cleanPath(folder + QLatin1Char('/') + unified);
    // The slash added to the prefix rules out a sibling such as "txts2" and also the folder
    // itself, which is what the name "/" resolves to.
    if (parent || drive.match(unified).hasMatch() || unified.startsWith(QLatin1String("//"))
        || !full.startsWith(folder + QLatin1Char('/'))) {
        qWarning().noquote() << kSource << "customPath: the custom input" << name << "leaves" << folder
                             << "and is not read";
        return QString();
    }
    return full;
}

// The names serve as XML element names and select the branches in writeLists and readList, so a
// new list has to be added in all three places.
QStringList TextRuleEngine::allLists()
{
    return {QStringLiteral("textList"), QStringLiteral("serialList"), QStringLiteral("randList"),
            QStringLiteral("dateList"), QStringLiteral("fileread"), QStringLiteral("netlist"),
            QStringLiteral("customfile")};
}

// Each list becomes one element whose attributes end in a running number, with the map key stored
// as "index": serial entries at positions 2 and 5 are written as index0="2" and index1="5". In
// textList "index" holds the kind instead, because the order of the entries already gives the
// position.
void TextRuleEngine::writeLists(QXmlStreamWriter *xml, const s_textRule &rule, const QStringList &lists)
{
    const auto open = [xml](const QString &name, qsizetype len) {
        xml->writeStartElement(name);
        xml->writeAttribute(QStringLiteral("len"), QString::number(len));
    };
    const auto attr = [xml](const char *name, int i, const QString &value) {
        StoredText::write(xml, numbered(name, i), value);
    };
    const auto num = [](qint64 v) { return QString::number(v); };
    // The rows themselves are not written; readList takes them from the file again.
    const auto writeFile = [&](const s_fileRead &f, int i, bool custom) {
        attr("current", i, num(f.current));
        attr("splitb", i, flag(f.splitb));
        attr("splitno", i, num(f.splitno));
        attr("splitsp", i, f.splitsp);
        attr("cycle", i, flag(f.cycle));
        if (custom) {
            // Stored relative to the folder, because AppDataLocation depends on the user account.
            QString name = customName(f.filePath);
            // A file outside the folder is kept by its name, looked up in the folder when loaded.
            if (name.isEmpty() && !f.filePath.isEmpty())
                name = QLatin1Char('/') + QFileInfo(f.filePath).fileName();
            attr("filePath", i, name);
        } else {
            attr("colomn", i, num(f.colomn));
            attr("filePath", i, f.filePath);
        }
    };

    for (const QString &list : lists) {
        int i = 0;
        if (list == QLatin1String("textList")) {
            open(list, rule.textList.size());
            for (const QMap<int, QString> &element : rule.textList) {
                // An empty element is still written, as kind 0 with empty text. Leaving it out
                // would shift the later positions, which the other lists use as keys.
                attr("index", i, num(kindOf(element) < 0 ? 0 : kindOf(element)));
                attr("value", i, element.isEmpty() ? QString() : element.first());
                ++i;
            }
        } else if (list == QLatin1String("serialList")) {
            open(list, rule.serialList.size());
            for (auto it = rule.serialList.cbegin(); it != rule.serialList.cend(); ++it, ++i) {
                const s_serialNumber &s = it.value();
                attr("index", i, num(it.key()));
                attr("start", i, num(s.start));
                attr("end", i, num(s.end));
                attr("current", i, num(s.current));
                attr("step", i, num(s.step));
                attr("bits", i, num(s.bits));
                attr("pre_c", i, num(s.pre_c));
                attr("cycle", i, flag(s.cycle));
                attr("remove", i, flag(s.remove));
                attr("time", i, num(s.time));
                attr("cur_time", i, num(s.cur_time));
                attr("system", i, num(s.system));
                attr("bcut", i, flag(s.bcut));
                attr("cutOffset", i, num(s.cutOffset));
                attr("cutInterval", i, num(s.cutInterval));
                attr("bstartReset", i, flag(s.bstartReset));
            }
        } else if (list == QLatin1String("randList")) {
            open(list, rule.randList.size());
            for (auto it = rule.randList.cbegin(); it != rule.randList.cend(); ++it, ++i) {
                attr("index", i, num(it.key()));
                attr("value", i, it.value());
            }
        } else if (list == QLatin1String("dateList")) {
            open(list, rule.dateList.size());
            for (auto it = rule.dateList.cbegin(); it != rule.dateList.cend(); ++it, ++i) {
                const s_datetime &d = it.value();
                attr("index", i, num(it.key()));
                attr("value", i, d.value);
                attr("type", i, num(d.type));
                attr("offsetYear", i, num(d.offsetYear));
                attr("offsetMon", i, num(d.offsetMon));
                attr("offsetDay", i, num(d.offsetDay));
                attr("offsetHour", i, num(d.offsetHour));
                attr("offsetMin", i, num(d.offsetMin));
                attr("offsetSec", i, num(d.offsetSec));
                attr("bSpecial", i, flag(d.bSpecial));
                attr("bNow", i, flag(d.bNow));
                attr("date", i, num(d.date));
            }
        } else if (list == QLatin1String("fileread")) {
            open(list, rule.fileread.size());
            for (auto it = rule.fileread.cbegin(); it != rule.fileread.cend(); ++it, ++i) {
                attr("index", i, num(it.key()));
                writeFile(it.value(), i, false);
            }
        } else if (list == QLatin1String("netlist")) {
            open(list, rule.netlist.size());
            for (auto it = rule.netlist.cbegin(); it != rule.netlist.cend(); ++it, ++i) {
                attr("index", i, num(it.key()));
                // The comma has to match the one readList splits at.
                attr("value", i, it.value().value.join(QLatin1Char(',')));
                attr("current", i, num(it.value().current));
                attr("var", i, it.value().var);
            }
        } else if (list == QLatin1String("customfile")) {
            open(list, rule.customfile.size());
            for (auto it = rule.customfile.cbegin(); it != rule.customfile.cend(); ++it, ++i) {
                attr("index", i, num(it.key()));
                writeFile(it.value(), i, true);
            }
        } else {
            // No start element was opened for an unknown name, so writeEndElement must not be
            // reached.
            continue;
        }
        xml->writeEndElement();
    }
}

// Expects xml on the start element of a list and leaves it on the matching end, for unknown names
// too, so the caller can read on; false reports the unknown name. The rule is added to, not
// cleared: textList grows, and in the maps a repeated key replaces the earlier entry.
bool TextRuleEngine::readList(QXmlStreamReader *xml, s_textRule &rule, int *netCount)
{
    const QString list = xml->name().toString();
    const Attributes a(xml);
    // Entries beyond the attributes present cannot hold anything: a huge "len" is not walked.
    const int len = int(qMin<qint64>(a.integer(QStringLiteral("len")), a.count()));
    const auto key = [&a](int i) { return a.integer(numbered("index", i)); };
    const auto readFile = [&a](s_fileRead &f, int i) {
        f.current = a.integer(numbered("current", i));
        f.splitb = a.flag(numbered("splitb", i));
        f.splitno = a.integer(numbered("splitno", i));
        f.splitsp = a.text(numbered("splitsp", i));
        f.cycle = a.flag(numbered("cycle", i));
    };
    bool known = true;
    if (list == QLatin1String("textList")) {
        for (int i = 0; i < len; ++i)
            rule.textList.append(QMap<int, QString>{{key(i), a.text(numbered("value", i))}});
    } else if (list == QLatin1String("serialList")) {
        for (int i = 0; i < len; ++i) {
            // Absent attributes become 0. For time and system that still works, as serialText
            // takes 0 as 1 and as base 10.
            s_serialNumber s;
            s.start = a.integer(numbered("start", i));
            s.end = a.integer(numbered("end", i));
            s.current = a.integer(numbered("current", i));
            s.step = a.integer(numbered("step", i));
            s.bits = a.integer(numbered("bits", i));
            s.pre_c = a.integer(numbered("pre_c", i));
            s.cycle = a.flag(numbered("cycle", i));
            s.remove = a.flag(numbered("remove", i));
            s.time = a.integer(numbered("time", i));
            s.cur_time = a.integer(numbered("cur_time", i));
            s.system = a.integer(numbered("system", i));
            s.bcut = a.flag(numbered("bcut", i));
            s.cutOffset = a.integer(numbered("cutOffset", i));
            s.cutInterval = a.integer(numbered("cutInterval", i));
            s.bstartReset = a.flag(numbered("bstartReset", i));
            rule.serialList.insert(key(i), s);
        }
    } else if (list == QLatin1String("randList")) {
        for (int i = 0; i < len; ++i)
            rule.randList.insert(key(i), a.text(numbered("value", i)));
    } else if (list == QLatin1String("dateList")) {
        for (int i = 0; i < len; ++i) {
            s_datetime d;
            d.value = a.text(numbered("value", i));
            d.type = a.integer(numbered("type", i));
            d.offsetYear = a.integer(numbered("offsetYear", i));
            d.offsetMon = a.integer(numbered("offsetMon", i));
            d.offsetDay = a.integer(numbered("offsetDay", i));
            d.offsetHour = a.integer(numbered("offsetHour", i));
            d.offsetMin = a.integer(numbered("offsetMin", i));
            d.offsetSec = a.integer(numbered("offsetSec", i));
            d.bSpecial = a.flag(numbered("bSpecial", i));
            d.bNow = a.flag(numbered("bNow", i));
            d.date = a.unsignedInteger(numbered("date", i));
            rule.dateList.insert(key(i), d);
        }
    } else if (list == QLatin1String("fileread")) {
        for (int i = 0; i < len; ++i) {
            s_fileRead f;
            readFile(f, i);
            f.colomn = a.integer(numbered("colomn", i));
            f.filePath = a.text(numbered("filePath", i));
            // The result is not checked, so a rule whose file is gone still loads, just without
            // its rows. The saved current is kept, and the next evaluation goes on with the row
            // after it.
            loadSource(f);
            rule.fileread.insert(key(i), f);
        }
    } else if (list == QLatin1String("netlist")) {
        // The entries actually read: a huge "len" must not claim that many network variables.
        if (netCount)
            *netCount += qMax(0, len);
        for (int i = 0; i < len; ++i) {
            s_netRead n;
            n.current = a.integer(numbered("current", i));
            n.var = a.text(numbered("var", i));
            n.value = a.text(numbered("value", i)).split(QLatin1Char(','));
            rule.netlist.insert(key(i), n);
        }
    } else if (list == QLatin1String("customfile")) {
        for (int i = 0; i < len; ++i) {
            s_fileRead f;
            // These lines are the fallback for when the file cannot be read. An absent value
            // splits into one empty line, not into an empty list.
            f.lines = a.text(numbered("value", i)).split(QLatin1Char('\n'));
            readFile(f, i);
            f.filePath = customPath(a.text(numbered("filePath", i)));
            // The lines are not stored with the element: they come from the file again.
            if (!f.filePath.isEmpty() && QFileInfo::exists(f.filePath)) {
                // Loads into a copy because loadSource clears the lines even when it fails, which
                // would lose the fallback in f.
                s_fileRead source = f;
                if (loadSource(source))
                    f.lines = source.lines;
            }
            rule.customfile.insert(key(i), f);
        }
    } else {
        known = false;
    }
    xml->skipCurrentElement();
    return known;
}
