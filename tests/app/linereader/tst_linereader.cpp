/*
 * Feeds byte streams to a LineReader in pieces of many sizes and checks that the cuts change
 * neither the lines handed on nor the count of dropped lines. The table gives a stream, a bound
 * and the expected outcome; feed() does the cutting and notes the largest amount held back. Two
 * further tests cover a line that does not end and the forgetting of a half line.
 */
#include "Device/LineReader.h"
#include "TestEnvironment.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// Feeds the stream in pieces of the given sizes (cycled) and collects every line handed on.
QList<QByteArray> feed(LineReader &reader, const QByteArray &stream, const QList<int> &pieces,
                       qsizetype *maxPending = nullptr)
{
    QList<QByteArray> lines;
    qsizetype at = 0;
    // Sizes repeat once used up and mid() shortens the last piece: six bytes cut by {3, 1} arrive
    // as 3, 1 and 2. The sizes must add up to more than zero or the loop would not end.
    for (int i = 0; at < stream.size(); ++i) {
        const int n = pieces.at(i % pieces.size());
        lines += reader.append(stream.mid(at, n));
        at += n;
        if (maxPending)
            *maxPending = std::max(*maxPending, reader.pending());
    }
    return lines;
}

} // namespace

class TestLineReader : public QObject
{
    Q_OBJECT
private slots:
    void linesAreTheSameHoweverTheStreamIsCut_data();
    void linesAreTheSameHoweverTheStreamIsCut();
    void endlessLineStaysWithinTheBoundAndLaterLinesArrive();
    void clearForgetsAHalfLine();
};

void TestLineReader::linesAreTheSameHoweverTheStreamIsCut_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("maxLine");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<int>("dropped");

    QTest::newRow("two replies") << QByteArray("<Idle|WPos:1,2,3>\nok\r\n<Run>\r\n") << 64
                                 << QList<QByteArray>{"<Idle|WPos:1,2,3>\nok\r\n", "<Run>\r\n"} << 0;
    // Only a CR directly followed by LF ends a line, so the lone LF and the first of the two CRs
    // are content.
    QTest::newRow("bare CR and LF stay inside") << QByteArray("a\rb\nc\r\r\n") << 64
                                                << QList<QByteArray>{"a\rb\nc\r\r\n"} << 0;
    QTest::newRow("unfinished tail held back") << QByteArray("x\r\nhalf\r") << 64 << QList<QByteArray>{"x\r\n"} << 0;
    QTest::newRow("empty lines") << QByteArray("\r\n\r\n") << 64 << QList<QByteArray>{"\r\n", "\r\n"} << 0;
    // The bound counts the CR LF too: 8 + 2 = 10 still fits, while the next row's 9 + 2 = 11 does
    // not.
    QTest::newRow("exactly the bound") << QByteArray("12345678\r\nz\r\n") << 10
                                       << QList<QByteArray>{"12345678\r\n", "z\r\n"} << 0;
    QTest::newRow("one byte over the bound") << QByteArray("123456789\r\nz\r\n") << 10
                                             << QList<QByteArray>{"z\r\n"} << 1;
    QTest::newRow("over the bound only by its CR LF") << QByteArray("1234567890\r\nz\r\n") << 10
                                                      << QList<QByteArray>{"z\r\n"} << 1;
    // The second long line consists of CRs, so while skipping it the reader must still spot the
    // one CR that LF follows.
    QTest::newRow("two long lines around a short one")
        << QByteArray(30, 'a') + "\r\nmid\r\n" + QByteArray(25, '\r') + "\r\nend\r\n" << 10
        << QList<QByteArray>{"mid\r\n", "end\r\n"} << 2;
}

void TestLineReader::linesAreTheSameHoweverTheStreamIsCut()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, maxLine);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(int, dropped);

    QList<QList<int>> cuts{{int(stream.size())}, {1}, {2}, {3, 1}, {7}};
    // The fixed seed repeats the same cuts on each run; bounded() excludes its upper end, so the
    // first size is 1 to 5.
    QRandomGenerator rng(17);
    for (int i = 0; i < 20; ++i)
        cuts.append({rng.bounded(1, 6), rng.bounded(1, 12), rng.bounded(1, 4)});
    for (const QList<int> &cut : std::as_const(cuts)) {
        LineReader reader(maxLine);
        qsizetype maxPending = 0;
        QCOMPARE(feed(reader, stream, cut, &maxPending), lines);
        QCOMPARE(reader.droppedLines(), qsizetype(dropped));
        QVERIFY(maxPending <= maxLine);
    }
}

void TestLineReader::endlessLineStaysWithinTheBoundAndLaterLinesArrive()
{
    LineReader reader;
    QCOMPARE(reader.maxLine(), qsizetype(64 * 1024));
    const QByteArray block(1 << 20, 'x');
    qsizetype maxPending = 0;
    // 64 blocks of 1 MiB are 1024 times the default bound, all without a line end.
    for (int i = 0; i < 64; ++i) {
        QVERIFY(reader.append(block).isEmpty());
        maxPending = std::max(maxPending, reader.pending());
    }
    QVERIFY(maxPending <= reader.maxLine());
    QCOMPARE(reader.droppedLines(), qsizetype(1));  // one line, however long, is one drop
    // "tail" still belongs to the endless line; its CR LF ends the skipping, and "ok" is the first
    // line to arrive.
    QCOMPARE(reader.append("tail\r\nok\r\n"), QList<QByteArray>{"ok\r\n"});
    QCOMPARE(reader.pending(), qsizetype(0));
}

void TestLineReader::clearForgetsAHalfLine()
{
    LineReader reader;
    // The trailing CR may be half of a line end. Were it kept over clear(), the LF sent next would
    // complete the old line; forgotten, that LF is plain content of the new one.
    reader.append("<Idle|WP\r");
    reader.clear();
    QCOMPARE(reader.append("\nok\r\n"), QList<QByteArray>{"\nok\r\n"});
}

VARNEX_TEST_MAIN(TestLineReader)
#include "tst_linereader.moc"
