/*
 * Builds s_textRule values by hand, passes them to TextRuleEngine and compares the texts that come
 * back. A rule's textList fixes the order of its elements, and the data of an element sits in a
 * list of its kind (serialList, fileread, dateList and so on) under the element's position in
 * textList. Evaluation changes the rule itself, because counters, rows and scanned texts are kept
 * there, so the sequence tests evaluate one rule repeatedly. Later tests cover source files,
 * folder limits and the XML round trip of the lists.
 */
#include "TestEnvironment.h"

#include "drawTextObj/TextRuleEngine.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

namespace {

// Gives a rule with one element and an empty stored text. Its position is 0, which is why the
// callers insert the element's data under key 0.
s_textRule ruleOf(int kind)
{
    s_textRule rule;
    rule.textList.append(QMap<int, QString>{{kind, QString()}});
    return rule;
}

// Evaluates the same rule several times and collects the texts. The rule is taken by reference so
// that each run continues from the state left by the last one. Without a caller's context, one
// local context serves all the runs.
QStringList run(s_textRule &rule, int times, TextRuleContext *context = nullptr)
{
    QStringList out;
    TextRuleContext local;
    for (int i = 0; i < times; ++i)
        out.append(TextRuleEngine::evaluate(rule, context ? *context : local));
    return out;
}

// Fills the counter with current and cur_time at 0; fields not set here keep what s_serialNumber
// gives them, and the tests set the ones they depend on.
s_serialNumber serial(int start, int end, int step, bool cycle)
{
    s_serialNumber s;
    s.start = start;
    s.end = end;
    s.step = step;
    s.cycle = cycle;
    s.current = 0;
    s.cur_time = 0;
    return s;
}

} // namespace

class TestTextRules : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this after each data row, so a clock injected by one test cannot reach the next.
    void cleanup() { TextRuleEngine::setClock({}); }

    void serialSequences_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("time");
        QTest::addColumn<bool>("cycle");
        QTest::addColumn<bool>("always");
        QTest::addColumn<QStringList>("texts");
        // The counter steps before its text is written: current 0 plus step 1 gives "1" on the
        // first run. After "3" the next step would pass the end, so a cycling counter goes back to
        // start.
        QTest::newRow("wraps") << 1 << 3 << 1 << 0 << 1 << true << false << QStringList{"1", "2", "3", "1"};
        QTest::newRow("stops") << 1 << 3 << 1 << 0 << 1 << false << false << QStringList{"1", "2", "3", "3"};
        // A time of 2 holds each value for two runs, so five runs give 1, 1, 2, 2, 3. The next row
        // has the same time, but serialAlwaysAdvance makes every run step.
        QTest::newRow("every second") << 1 << 9 << 1 << 0 << 2 << false << false << QStringList{"1", "1", "2", "2", "3"};
        QTest::newRow("always advances") << 1 << 9 << 1 << 0 << 2 << false << true << QStringList{"1", "2", "3"};
        // Current 1 minus 1 is 0, below the start of 1, so the counter wraps to the end and prints
        // 5, then 4.
        QTest::newRow("down wraps to end") << 1 << 5 << -1 << 1 << 1 << true << false << QStringList{"5", "4"};
        // A time below 1 must not stop the counter or hold it back; this row and the next expect a
        // step on each run.
        QTest::newRow("time 0 counts as 1") << 1 << 9 << 1 << 0 << 0 << false << false << QStringList{"1", "2", "3"};
        QTest::newRow("time -3 counts as 1") << 1 << 9 << 1 << 0 << -3 << false << false << QStringList{"1", "2"};
    }
    void serialSequences()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, step);
        QFETCH(int, current);
        QFETCH(int, time);
        QFETCH(bool, cycle);
        QFETCH(bool, always);
        QFETCH(QStringList, texts);
        s_textRule rule = ruleOf(SerialNumber);
        s_serialNumber s = serial(start, end, step, cycle);
        s.current = current;
        s.time = time;
        rule.serialList.insert(0, s);
        TextRuleContext context;
        context.serialAlwaysAdvance = always;
        QCOMPARE(run(rule, int(texts.size()), &context), texts);
    }

    void serialText_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("base");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("text");
        // Five places pad 42 to "00042"; remove leaves the leading zeros out, as the next row
        // shows. A value longer than the field is written in full, not cut.
        QTest::newRow("padded") << 42 << 5 << 10 << false << "00042";
        QTest::newRow("plain") << 42 << 5 << 10 << true << "42";
        QTest::newRow("hex upper") << 255 << 5 << 16 << true << "FF";
        QTest::newRow("longer than field") << 123456 << 3 << 10 << false << "123456";
        QTest::newRow("base out of range is 10") << 42 << 0 << 40 << true << "42";
        QTest::newRow("base 0 is 10") << 42 << 0 << 0 << true << "42";
    }
    void serialText()
    {
        QFETCH(int, value);
        QFETCH(int, bits);
        QFETCH(int, base);
        QFETCH(bool, remove);
        QFETCH(QString, text);
        // Step 0 keeps the counter at the value under test, although serialText also advances it.
        // The range up to 1000000 holds every value in the table.
        s_serialNumber s = serial(0, 1000000, 0, false);
        s.current = value;
        s.bits = bits;
        s.system = base;
        s.remove = remove;
        QCOMPARE(TextRuleEngine::serialText(s, false, nullptr), text);
        // serialText writes a corrected base back into the counter, so 0 and 40 are both found as
        // 10 afterwards, while 16 stays within 2 to 36.
        QVERIFY(s.system >= 2 && s.system <= 36);
        if (base == 0 || base == 40)
            QCOMPARE(s.system, 10);
    }

    void cutSignalFollowsTheCounter_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QList<int>>("raisedAt");
        // The offset moves the signal along the count: with interval 10 and offset -1 it comes at
        // 9, 19 and 29. Counter 0 raises nothing, and interval 0 raises nothing whatever the
        // offset.
        QTest::newRow("every 10") << 10 << 0 << QList<int>{10, 20, 30};
        QTest::newRow("one earlier") << 10 << -1 << QList<int>{9, 19, 29};
        QTest::newRow("interval 0 never") << 0 << 3 << QList<int>{};
    }
    void cutSignalFollowsTheCounter()
    {
        QFETCH(int, interval);
        QFETCH(int, offset);
        QFETCH(QList<int>, raisedAt);
        s_serialNumber s = serial(0, 1000, 1, false);
        s.bcut = true;
        s.cutInterval = interval;
        s.cutOffset = offset;
        QList<int> raised;
        // 31 calls cover the counts 0 to 30, just enough for the third signal at 30.
        for (int i = 0; i < 31; ++i) {
            // Read before the call, because serialText moves cur_time on and the expected numbers
            // are the counts before that.
            const int counter = s.cur_time;
            bool cut = false;
            TextRuleEngine::serialText(s, false, &cut);
            if (cut)
                raised.append(counter);
        }
        QCOMPARE(raised, raisedAt);
    }

    void fileRowsAdvanceAndEnd_data()
    {
        QTest::addColumn<bool>("cycle");
        QTest::addColumn<bool>("split");
        QTest::addColumn<int>("part");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("finished");
        // The end is reported by the run after the last row: two rows and three runs give the six
        // spaces and finished true. The rows below that read only two lines still expect false.
        QTest::newRow("stops with six spaces") << false << false << 0 << QStringList{"a,b,c", "d,e,f", "      "} << true;
        QTest::newRow("wraps") << true << false << 0 << QStringList{"a,b,c", "d,e,f", "a,b,c"} << false;
        QTest::newRow("middle part") << false << true << 1 << QStringList{"b", "e"} << false;
        // When a line has no part of the wanted number, the text is "error" and the row index, and
        // reading goes on to the next row. A negative part number is treated the same way.
        QTest::newRow("too few parts") << false << true << 3 << QStringList{"error 0", "error 1"} << false;
        QTest::newRow("negative part") << false << true << -1 << QStringList{"error 0"} << false;
    }
    void fileRowsAdvanceAndEnd()
    {
        QFETCH(bool, cycle);
        QFETCH(bool, split);
        QFETCH(int, part);
        QFETCH(QStringList, texts);
        QFETCH(bool, finished);
        s_textRule rule = ruleOf(FileRead);
        s_fileRead f;
        // -1 stands before the first row; the first evaluation moves to row 0.
        f.current = -1;
        f.lines = {"a,b,c", "d,e,f"};
        f.cycle = cycle;
        f.splitb = split;
        f.splitno = part;
        rule.fileread.insert(0, f);
        TextRuleContext context;
        QCOMPARE(run(rule, int(texts.size()), &context), texts);
        QVERIFY(context.fileFinishedSet);
        QCOMPARE(context.fileFinished, finished);
    }

    void sheetCellsAndUnknownKinds()
    {
        s_textRule rule;
        // Keys 1 and 2 below are positions in this list. The stored texts "x" and "kept" show
        // which elements were replaced: the sheet overwrites its text, while the unknown file type
        // leaves it alone.
        rule.textList = {{{FixText, "N:"}}, {{FileRead, "x"}}, {{FileRead, "kept"}}};
        s_fileRead sheet;
        sheet.fileType = "excel";
        sheet.current = -5; // counts as -1
        sheet.colomn = 1;
        // Rows map a row number to its cells by column. Row 1 has no cell in column 1, so the
        // second run puts nothing between "N:" and "kept".
        sheet.rows = {{0, {{0, "r0c0"}, {1, "r0c1"}}}, {1, {{0, "r1c0"}}}};
        rule.fileread.insert(1, sheet);
        s_fileRead other;
        other.fileType = "pdf";
        rule.fileread.insert(2, other);
        QCOMPARE(run(rule, 2), (QStringList{"N:r0c1kept", "N:kept"}));
    }

    void datesUseInjectedClock_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("offsetDay");
        QTest::addColumn<QString>("text");
        // 5 January 2024 lies in ISO week 1 and is day 5 of the year; W is padded to two digits
        // and D to three.
        QTest::newRow("week and day of year") << "yyyy-W-D" << 0 << "2024-01-005";
        QTest::newRow("offset days") << "yyyy-MM-dd" << 30 << "2024-02-04";
        // Day 5 plus 361 is day 366, the last day of the leap year 2024.
        QTest::newRow("ISO week at year end") << "W" << 361 << "01"; // 2024-12-31 lies in week 1 of 2025
    }
    void datesUseInjectedClock()
    {
        QFETCH(QString, format);
        QFETCH(int, offsetDay);
        QFETCH(QString, text);
        TextRuleEngine::setClock([] { return QDateTime(QDate(2024, 1, 5), QTime(10, 0)); });
        s_textRule rule = ruleOf(Date);
        s_datetime d;
        d.value = format;
        d.offsetDay = offsetDay;
        rule.dateList.insert(0, d);
        QCOMPARE(run(rule, 1), QStringList{text});
        // Refreshing the dates alone must give the same text as a full evaluation.
        QCOMPARE(TextRuleEngine::updateDates(rule), text);
    }

    void timeHopsChooseThePeriod_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("text");
        // Before 08:00 the earliest period applies, not the night one from the evening before. At
        // exactly 17:00 the later period has already begun.
        QTest::newRow("before the first") << QTime(7, 0) << "day";
        QTest::newRow("between") << QTime(12, 0) << "day";
        QTest::newRow("from the last on") << QTime(17, 0) << "night";
    }
    void timeHopsChooseThePeriod()
    {
        QFETCH(QTime, now);
        QFETCH(QString, text);
        TextRuleEngine::setClock([now] { return QDateTime(QDate(2024, 1, 5), now); });
        s_textRule rule = ruleOf(Time);
        // Given out of order: they are sorted by time first.
        rule.timeHoppList.insert(0, s_timeHopp{{"17:00:00", "08:00:00"}, {"night", "day"}});
        QCOMPARE(run(rule, 1), QStringList{text});
        // One time with two texts does not pair up, and the result is two spaces instead of either
        // text.
        QCOMPARE(TextRuleEngine::getDateTimeContent(s_timeHopp{{"08:00:00"}, {"a", "b"}}, now), QStringLiteral("  "));
    }

    void scannedStringsAreTakenOnce()
    {
        s_textRule rule = ruleOf(ScanCode);
        QQueue<QString> queue;
        queue << "first" << "second";
        TextRuleContext context;
        context.scanQueue = &queue;
        // The newest scan is not chosen: "first" is used and the whole queue is emptied, so
        // "second" is dropped. With nothing queued, the next evaluation repeats the text kept in
        // the rule.
        QCOMPARE(TextRuleEngine::evaluate(rule, context), QStringLiteral("first"));
        QVERIFY(queue.isEmpty());
        QCOMPARE(TextRuleEngine::evaluate(rule, context), QStringLiteral("first"));
    }

    void serialCounterRestart()
    {
        s_textRule rule;
        rule.textList = {{{SerialNumber, ""}}, {{SerialNumber, ""}}};
        s_serialNumber a = serial(0, 9, 1, false);
        a.cur_time = 7;
        a.bstartReset = true;
        s_serialNumber b = a;
        b.bstartReset = false;
        rule.serialList = {{0, a}, {1, b}};
        // Passing 0 restarts a, whose bstartReset is set, and leaves b at 7. The later call with 1
        // restarts b although its flag is off. A restarted cur_time is 1, not 0.
        TextRuleEngine::serialCurtimeClear(rule, 0);
        QCOMPARE(rule.serialList[0].cur_time, 1);
        QCOMPARE(rule.serialList[1].cur_time, 7);
        TextRuleEngine::serialCurtimeClear(rule, 1);
        QCOMPARE(rule.serialList[1].cur_time, 1);
    }

    void customInputLinesAndFolder()
    {
        s_textRule rule = ruleOf(CustomFile);
        s_fileRead f;
        f.current = -1;
        f.lines = {"x;y", "z"};
        f.splitb = true;
        f.splitsp = ";";
        f.splitno = 1;
        rule.customfile.insert(0, f);
        // The second line has too few parts: the element keeps its previous text.
        QCOMPARE(TextRuleEngine::updateCustomIN(rule), QStringLiteral("y"));
        QCOMPARE(TextRuleEngine::updateCustomIN(rule), QStringLiteral("y"));
        // The third call is past the last line, which gives six spaces instead of the kept text.
        QCOMPARE(TextRuleEngine::updateCustomIN(rule), QStringLiteral("      "));

        const QString folder = TextRuleEngine::customFolder();
        QCOMPARE(TextRuleEngine::customPath("/a.txt"), QDir::cleanPath(folder) + "/a.txt");
        // These leave the folder by climbing, by a drive letter, by a network path, and by
        // climbing after a subfolder: "/x/../../a.txt" cleans to "/../a.txt". Each must come back
        // as an empty path.
        for (const QString &bad : {QStringLiteral("/../a.txt"), QStringLiteral("C:/a.txt"), QStringLiteral("//host/a.txt"),
                                   QStringLiteral("/x/../../a.txt")}) {
            // Has to be registered before the call that warns; QtTest fails the test if the
            // expected warning does not come.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("leaves"));
            QVERIFY2(TextRuleEngine::customPath(bad).isEmpty(), qPrintable(bad));
        }
    }

    void sourcesAreReadOnlyWhenRegular()
    {
        s_fileRead f;
        f.filePath = QDir::temp().filePath("rows.txt");
        QFile out(f.filePath);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("one\ntwo\n");
        // Closing writes the buffered bytes out, so that loadSource finds both lines.
        out.close();
        QVERIFY(TextRuleEngine::loadSource(f));
        QCOMPARE(f.lines, (QStringList{"one", "two"}));
        s_fileRead folder;
        // A folder exists and has a path but is no regular file, so existence alone must not be
        // enough. The refusal leaves lines empty.
        folder.filePath = QDir::tempPath();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a regular file"));
        QVERIFY(!TextRuleEngine::loadSource(folder));
        QVERIFY(folder.lines.isEmpty());
    }

    void listsSurviveWriteAndRead()
    {
        s_textRule rule;
        rule.textList = {{{FixText, "固定"}}, {{SerialNumber, "007"}}, {{Date, "d"}}, {{RandCode, "r"}}, {{Console, "n"}}};
        s_serialNumber s = serial(1, 99, 2, true);
        s.bits = 3;
        s.bcut = true;
        s.cutOffset = -2;
        s.bstartReset = true;
        rule.serialList.insert(1, s);
        s_datetime d;
        d.value = "yyyy";
        d.offsetSec = -5;
        // Larger than 2147483647, so the value survives only if it is written and read as
        // unsigned.
        d.date = 4000000000u;
        d.bNow = true;
        rule.dateList.insert(2, d);
        rule.randList.insert(3, "abc");
        // The empty middle string must keep its place; dropping it would shift "b" to index 1.
        rule.netlist.insert(4, s_netRead{3, "v", {"a", "", "b"}});
        QByteArray xmlBytes;
        QXmlStreamWriter w(&xmlBytes);
        w.writeStartElement("param");
        TextRuleEngine::writeLists(&w, rule);
        w.writeEndElement();
        QXmlStreamReader r(xmlBytes);
        r.readNextStartElement();
        s_textRule back;
        int net = 0;
        // readList handles one list element per call, and the loop ends at the closing tag of
        // param. The single netlist entry leaves net at 1.
        while (r.readNextStartElement())
            TextRuleEngine::readList(&r, back, &net);
        QCOMPARE(back.textList, rule.textList);
        QCOMPARE(back.serialList.size(), 1);
        QCOMPARE(back.serialList[1].step, 2);
        QCOMPARE(back.serialList[1].cutOffset, -2);
        QVERIFY(back.serialList[1].bstartReset && back.serialList[1].bcut && back.serialList[1].cycle);
        QCOMPARE(back.dateList[2].date, 4000000000u);
        QCOMPARE(back.dateList[2].offsetSec, -5);
        QCOMPARE(back.randList, rule.randList);
        QCOMPARE(back.netlist[4].value, (QStringList{"a", "", "b"}));
        QCOMPARE(net, 1);
    }

    // A "len" of two thousand million was walked entry by entry.
    void hugeLenReadsOnlyWhatIsThere()
    {
        // The length claims two thousand million entries, but attributes exist for index 0 only.
        // Reading has to stop at the first entry that is absent, which still leaves a default
        // entry under key 0.
        QXmlStreamReader r(QByteArrayLiteral("<serialList len=\"2000000000\" index0=\"3\" start0=\"5\"/>"));
        r.readNextStartElement();
        s_textRule back;
        TextRuleEngine::readList(&r, back, nullptr);
        QCOMPARE(back.serialList.size(), 2); // key 3 and key 0 from the absent second entry
        QCOMPARE(back.serialList[3].start, 5);
    }
};

VARNEX_TEST_MAIN(TestTextRules)
#include "tst_textrules.moc"
