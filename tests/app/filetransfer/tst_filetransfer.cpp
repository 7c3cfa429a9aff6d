/*
 * Drives FileTransfer with no real link behind it: signal spies collect the frames it emits
 * through sendData, and the tests play the other end by passing hand-made bytes to onReadData. The
 * helpers build expected frames and both checksums independently, so a mistake in the class cannot
 * hide in the expected values. A transfer moves one chunk per "Ok\n" acknowledgement, so a test
 * has to feed answers in step with the frames it has seen. The cases cover chunking, checksums,
 * parsing of broken input, resends, and the return to idle after finish, abort, stop or
 * disconnect.
 */
#include "Device/FileTransfer.h"
#include "TestEnvironment.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

namespace {

// Frames are built here byte by byte, independently of the code under test.
void putLe32(QByteArray &out, quint32 v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
    out.append(char((v >> 16) & 0xFF));
    out.append(char((v >> 24) & 0xFF));
}

// The cast matters because plain char may be signed: byte 0xF0 has to add 240 here, not -16. The
// total wraps modulo 2^32.
quint32 sumUnsigned(const QByteArray &bytes)
{
    quint32 s = 0;
    for (char c : bytes)
        s += quint32(static_cast<unsigned char>(c));
    return s;
}

// Bytes above 127 count as negative, so 0xF0 adds -16. The sum is kept in 64 bits and cut to its
// low 32 at the end; a lone 0xFF therefore gives 0xFFFFFFFF.
quint32 sumSigned(const QByteArray &bytes)
{
    qint64 s = 0;
    for (char c : bytes)
        s += static_cast<signed char>(c);
    return quint32(s & 0xFFFFFFFF);
}

// Layout by offset: marker 0, total 4, type 8, index 12, length 16, checksum 20, payload 24, then
// a four-byte tail. The length field counts the whole frame, so "Ok\n" gives 3 + 28 = 31. Passing
// a non-zero length writes a false one; 0 means "work it out", so a length field of 0 cannot be
// requested.
QByteArray handFrame(quint32 total, quint32 type, quint32 index, const QByteArray &payload, quint32 checksum,
                     quint32 length = 0)
{
    QByteArray f("\x54\x70\x28\xFA", 4);
    putLe32(f, total);
    putLe32(f, type);
    putLe32(f, index);
    putLe32(f, length ? length : quint32(payload.size() + 28));
    putLe32(f, checksum);
    f.append(payload);
    f.append("\x5A\x02\x89\xBD", 4);
    return f;
}

// An acknowledgement is a frame whose type is 0x80000000, with total and index 0 and the text as
// payload. It carries the signed sum, unlike outgoing data frames.
QByteArray ack(const QByteArray &text)
{
    return handFrame(0, 0x80000000u, 0, text, sumSigned(text));
}

// Because 7 and 256 share no factor, the sequence runs through all 256 byte values before
// repeating: 3, 10, 17 and so on, first passing 127 at i = 18 with 129.
QByteArray pattern(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + 3) & 0xFF);  // plenty of bytes above 127
    return b;
}

// Each byte goes through unsigned char before the shift, otherwise a byte above 127 could
// sign-extend over the higher ones. The array must hold at least offset + 4 bytes.
quint32 le32(const QByteArray &f, int offset)
{
    return quint32(static_cast<unsigned char>(f[offset])) | quint32(static_cast<unsigned char>(f[offset + 1])) << 8
           | quint32(static_cast<unsigned char>(f[offset + 2])) << 16
           | quint32(static_cast<unsigned char>(f[offset + 3])) << 24;
}

// Acknowledgement texts among the frames the transfer layer sent.
QStringList ackTexts(const QSignalSpy &spy)
{
    QStringList out;
    for (const auto &args : spy) {
        const QByteArray f = args.at(0).toByteArray();
        // Offset 8 is the type field. The text starts at 24, and its length is the frame size less
        // the 28 bytes of framing.
        if (le32(f, 8) == 0x80000000u)
            out << QString::fromLatin1(f.mid(24, f.size() - 28));
    }
    return out;
}

// Counts the frames that are not acknowledgements; each comparison adds 0 or 1.
int dataFrames(const QSignalSpy &spy)
{
    int n = 0;
    for (const auto &args : spy)
        n += le32(args.at(0).toByteArray(), 8) != 0x80000000u;
    return n;
}

} // namespace

// Qt Test runs the private slots in declaration order and pairs a test with the slot of the same
// name plus _data, which supplies its rows. As the Q_OBJECT class lives in a .cpp file, the moc
// output has to be included at the end.
class TestFileTransfer : public QObject
{
    Q_OBJECT
private slots:
    void chunksFramesAndProgressFollowTheLayout();
    void fileSourceIsChunkedLikeBytes();
    void acknowledgementUsesSignedByteSum();
    void checksumsMatchTheByteLoop_data();
    void checksumsMatchTheByteLoop();
    void parserHandlesSplitsGarbageAndBadFrames_data();
    void parserHandlesSplitsGarbageAndBadFrames();
    void damagedFramesAreToldOnceARead();
    void checksumErrorsResendSameChunkThenAbort();
    void unexpectedAcknowledgementAborts();
    void newTransferStartsOnlyWhenIdle();
    void sendTimeoutResendsThenAborts();
    void endOfTransferIgnoresLateAcknowledgements_data();
    void endOfTransferIgnoresLateAcknowledgements();
};

void TestFileTransfer::chunksFramesAndProgressFollowTheLayout()
{
    FileTransfer ft;
    QSignalSpy frames(&ft, &FileTransfer::sendData);
    QSignalSpy progress(&ft, &FileTransfer::updateProgress);
    QSignalSpy finished(&ft, &FileTransfer::sendFinish);
    // Two full chunks and a remainder of 100 bytes; with 28 bytes of framing the frames measure
    // 65564, 65564 and 128.
    const int total = 2 * 65536 + 100;
    const QByteArray bytes = pattern(total);

    QVERIFY(ft.SendFile(FilePacketType::MarkDiy, bytes));
    const int sizes[] = {65564, 65564, 128};
    for (int i = 0; i < 3; ++i) {
        // Checked before the acknowledgement goes in: the first frame leaves inside SendFile, and
        // each later one inside the onReadData call that acknowledges its predecessor.
        QCOMPARE(frames.size(), i + 1);
        const QByteArray chunk = bytes.mid(i * 65536, 65536);
        const QByteArray frame = frames.at(i).at(0).toByteArray();
        QCOMPARE(frame.size(), sizes[i]);
        QCOMPARE(frame, handFrame(total, 2, quint32(i), chunk, sumUnsigned(chunk)));
        QVERIFY(sumUnsigned(chunk) != sumSigned(chunk));  // the data sum really is the unsigned one
        QCOMPARE(finished.size(), 0);
        ft.onReadData(0, ack("Ok\n"));
    }
    QCOMPARE(frames.size(), 3);
    QCOMPARE(finished.size(), 1);
    // The signal carries 2, the same number as in the type field of the frames.
    QCOMPARE(finished.at(0).at(0).value<uint32_t>(), 2u);
    QList<int> percents;
    for (const auto &args : progress)
        percents << args.at(0).toInt();
    // Percentages are cut, not rounded: 65536 of 131172 is 49.96 and gives 49, 131072 is 99.92 and
    // gives 99.
    QCOMPARE(percents, (QList<int>{49, 99, 100}));
    QVERIFY(ft.isIdle());

    // A repeated acknowledgement after the end neither sends nor finishes again.
    ft.onReadData(0, ack("Ok\n"));
    QCOMPARE(frames.size(), 3);
    QCOMPARE(finished.size(), 1);
}

void TestFileTransfer::fileSourceIsChunkedLikeBytes()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    const QByteArray bytes = pattern(70000);
    file.write(bytes);
    // The class opens the file by name, so buffered bytes must reach the disk first.
    file.flush();

    FileTransfer ft;
    QSignalSpy frames(&ft, &FileTransfer::sendData);
    QSignalSpy finished(&ft, &FileTransfer::sendFinish);
    QVERIFY(ft.SendFile(FilePacketType::Firmware, file.fileName()));
    ft.onReadData(0, ack("Ok\n"));
    ft.onReadData(0, ack("Ok\n"));
    QCOMPARE(frames.size(), 2);
    // 70000 - 65536 leaves 4464 bytes for the second frame, which has index 1 but still states the
    // full 70000 as total.
    QCOMPARE(frames.at(1).at(0).toByteArray(),
             handFrame(70000, 5, 1, bytes.mid(65536), sumUnsigned(bytes.mid(65536))));
    QCOMPARE(finished.size(), 1);
    // The transfer above has finished, so this refusal comes from the missing file and not from a
    // busy object.
    QVERIFY(!ft.SendFile(FilePacketType::Firmware, QStringLiteral("/nonexistent/image.zz")));
}

void TestFileTransfer::acknowledgementUsesSignedByteSum()
{
    FileTransfer ft;
    QSignalSpy frames(&ft, &FileTransfer::sendData);
    // The two leading bytes separate the sums: signed they give -61 - 87 and a total of 125,
    // unsigned 195 + 169 and a total of 637.
    const QByteArray text("\xC3\xA9-ok\n");
    ft.SendAck(text.constData());
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.at(0).at(0).toByteArray(), handFrame(0, 0x80000000u, 0, text, sumSigned(text)));
}

void TestFileTransfer::checksumsMatchTheByteLoop_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("shorter than a word") << QByteArray("\x80\x01\xff\x7f\x00\x90\x10", 7);
    QTest::newRow("one word") << QByteArray("\xff\xfe\x80\x7f\x01\x00\x81\xc0", 8);
    // Long runs of the largest byte fill the partial sums to the brim of each block of words.
    QTest::newRow("1024 times 0xff") << QByteArray(1024, '\xff');
    // 1037 is 129 words of eight bytes and 5 bytes left over, so the tail after the last whole
    // word is summed too.
    QTest::newRow("1037 times 0xff") << QByteArray(1037, '\xff');
    QTest::newRow("70001 times 0x80") << QByteArray(70001, '\x80');
    QTest::newRow("pattern") << pattern(65536 + 13);
}

void TestFileTransfer::checksumsMatchTheByteLoop()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(FileTransfer::unsignedSum(bytes.constData(), bytes.size()), sumUnsigned(bytes));
    QCOMPARE(FileTransfer::signedSum(bytes.constData(), bytes.size()), sumSigned(bytes));
    // Any start address, not only an aligned one.
    if (bytes.size() > 3) {
        // The reference sums run over a copy, while the class reads in place from three bytes into
        // the original buffer.
        const QByteArray tail = bytes.mid(3);
        QCOMPARE(FileTransfer::unsignedSum(bytes.constData() + 3, tail.size()), sumUnsigned(tail));
        QCOMPARE(FileTransfer::signedSum(bytes.constData() + 3, tail.size()), sumSigned(tail));
    }
}

void TestFileTransfer::parserHandlesSplitsGarbageAndBadFrames_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("piece");  // delivered in reads of this many bytes (0: one read)
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("chunksAdvanced");

    const QByteArray ok = ack("Ok\n");
    QByteArray badAck = ok;
    // Offset 20 is the lowest checksum byte. "Ok\n" sums to 196 (0xC4), so it becomes 0xC5 without
    // a carry.
    badAck[20] = char(badAck[20] + 1);
    // 0xF0 makes the sums differ, 278 signed and 534 unsigned. The index rows below expect answers
    // other than ChecksumError, so incoming data is held to the signed sum.
    const QByteArray payload("abc\xF0", 4);

    // The 31 bytes arrive as 11, 11 and 9, cutting first through the type field and then through
    // the checksum.
    QTest::newRow("ack split over three reads") << ok << 11 << QStringList() << 1;
    QTest::newRow("two acks in one read") << ok + ok << 0 << QStringList() << 2;
    // The garbage contains the first three marker bytes, so the parser has to recover from a match
    // that breaks off at the fourth.
    QTest::newRow("garbage before an ack") << QByteArray("xyz\x54\x70\x28junk", 10) + ok << 0 << QStringList() << 1;
    // 27 is one below the smallest possible frame, 28 bytes with no payload. The good
    // acknowledgement behind it must still be found.
    QTest::newRow("length 27 rejected")
        << handFrame(0, 0x80000000u, 0, "Ok\n", sumSigned("Ok\n"), 27) + ok << 0 << QStringList() << 1;
    QTest::newRow("length 0x100001 rejected")
        << handFrame(0, 0x80000000u, 0, "Ok\n", sumSigned("Ok\n"), 0x100001) + ok << 0 << QStringList() << 1;
    QTest::newRow("ack with wrong checksum dropped silently") << badAck << 0 << QStringList() << 0;
    QTest::newRow("data frame with wrong checksum")
        << handFrame(4, 2, 0, payload, sumSigned(payload) + 1) << 0 << QStringList{"ChecksumError\n"} << 0;
    QTest::newRow("incoming data index 0") << handFrame(4, 2, 0, payload, sumSigned(payload)) << 0
                                           << QStringList{"TypeError\n"} << 0;
    QTest::newRow("incoming data index 5") << handFrame(4, 2, 5, payload, sumSigned(payload)) << 0
                                           << QStringList{"IndexError\n"} << 0;
}

void TestFileTransfer::parserHandlesSplitsGarbageAndBadFrames()
{
    QFETCH(QByteArray, input);
    QFETCH(int, piece);
    QFETCH(QStringList, answers);
    QFETCH(int, chunksAdvanced);

    FileTransfer ft;
    // 50 bytes in chunks of 10 make five frames, enough for both acknowledgements of the two-ack
    // row to release another.
    QVERIFY(ft.SendFile(FilePacketType::MarkDiy, pattern(50), 10));
    // Created after SendFile so that the first chunk is not counted; the data frames seen here are
    // the ones the input released.
    QSignalSpy frames(&ft, &FileTransfer::sendData);
    if (piece == 0) {
        ft.onReadData(0, input);
    } else {
        for (int i = 0; i < input.size(); i += piece)
            ft.onReadData(0, input.mid(i, piece));
    }
    QCOMPARE(ackTexts(frames), answers);
    QCOMPARE(dataFrames(frames), chunksAdvanced);
}

// A board sending damaged frames made one warning per frame: 3.36 million in 20 s.
void TestFileTransfer::damagedFramesAreToldOnceARead()
{
    // Static because a message handler is a plain function pointer, so the lambda may not capture
    // anything. It keeps its content between calls, hence the clear.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type == QtWarningMsg)
            warnings.append(msg);
    });
    FileTransfer ft;
    QVERIFY(ft.SendFile(FilePacketType::MarkDiy, pattern(50), 10));
    const QByteArray payload("abc", 3);
    const QByteArray badLength = handFrame(4, 2, 0, payload, sumSigned(payload), 27);
    QByteArray badTail = handFrame(4, 2, 0, payload, sumSigned(payload));
    badTail[badTail.size() - 1] = 0;
    const QByteArray badSum = handFrame(4, 0x80000000u, 0, payload, sumSigned(payload) + 1);
    for (int read = 0; read < 3; ++read)
        ft.onReadData(0, (badLength + badTail + badSum).repeated(1000));
    // Put back before the comparisons, since a failing one returns from the function at once.
    qInstallMessageHandler(previous);
    // Each read holds 3000 damaged frames of three kinds, yet warns once per kind: three reads
    // times three kinds makes 9.
    QCOMPARE(warnings.size(), 3 * 3);
    QVERIFY2(warnings.first().contains(QStringLiteral("size error: 27 (")), qPrintable(warnings.first()));
}

void TestFileTransfer::checksumErrorsResendSameChunkThenAbort()
{
    FileTransfer ft;
    QSignalSpy frames(&ft, &FileTransfer::sendData);
    QSignalSpy aborted(&ft, &FileTransfer::abort);
    // Chunks of 40, 40 and 20 bytes; the "Ok\n" moves on to index 1, so a resend that restarted at
    // index 0 would show.
    QVERIFY(ft.SendFile(FilePacketType::MarkStatic, pattern(100), 40));
    ft.onReadData(0, ack("Ok\n"));
    QCOMPARE(frames.size(), 2);
    const QByteArray second = frames.at(1).at(0).toByteArray();
    for (int i = 0; i < 3; ++i)
        ft.onReadData(0, ack("ChecksumError\n"));
    QCOMPARE(frames.size(), 5);
    for (int i = 2; i < 5; ++i)
        QCOMPARE(frames.at(i).at(0).toByteArray(), second);  // same chunk, same index 1
    QCOMPARE(aborted.size(), 0);

    // The limit is three resends of a chunk; the fourth error sends nothing and aborts.
    ft.onReadData(0, ack("ChecksumError\n"));
    QCOMPARE(frames.size(), 5);
    QCOMPARE(aborted.size(), 1);
    QVERIFY(ft.isIdle());
    QVERIFY(ft.lastError().contains("ChecksumError"));
}

void TestFileTransfer::unexpectedAcknowledgementAborts()
{
    FileTransfer ft;
    QSignalSpy aborted(&ft, &FileTransfer::abort);
    QSignalSpy finished(&ft, &FileTransfer::sendFinish);
    QVERIFY(ft.SendFile(FilePacketType::MarkDiy, pattern(100)));
    // Must be set before the message appears; the test also fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("FileTransfer abort: IndexError"));
    ft.onReadData(0, ack("IndexError\n"));
    QCOMPARE(aborted.size(), 1);
    QCOMPARE(finished.size(), 0);
    QVERIFY(ft.isIdle());
    QVERIFY(ft.lastError().contains("IndexError"));
}

void TestFileTransfer::newTransferStartsOnlyWhenIdle()
{
    FileTransfer ft;
    QSignalSpy frames(&ft, &FileTransfer::sendData);
    // Empty data is refused and emits no frame.
    QVERIFY(!ft.SendFile(FilePacketType::MarkDiy, QByteArray()));
    QCOMPARE(frames.size(), 0);
    QVERIFY(ft.SendFile(FilePacketType::MarkDiy, pattern(100)));  // one chunk, already on its way
    QVERIFY(!ft.SendFile(FilePacketType::PreviewDiy, pattern(10)));
    QCOMPARE(frames.size(), 1);
    ft.onReadData(0, ack("Ok\n"));
    QVERIFY(ft.SendFile(FilePacketType::PreviewDiy, pattern(10)));
    QCOMPARE(le32(frames.last().at(0).toByteArray(), 8), 7u);
}

void TestFileTransfer::sendTimeoutResendsThenAborts()
{
    FileTransfer ft;
    ft.setTimeouts(60000, 20);
    QSignalSpy frames(&ft, &FileTransfer::sendData);
    QSignalSpy aborted(&ft, &FileTransfer::abort);
    QVERIFY(ft.SendFile(FilePacketType::MarkDiy, pattern(100)));
    // No answer is fed in, so the timer alone drives the resends. The macro runs the event loop
    // and returns as soon as abort arrives; 30000 ms is just the ceiling.
    QTRY_COMPARE_WITH_TIMEOUT(aborted.size(), 1, 30000);
    QCOMPARE(frames.size(), 4);  // first send and three resends
    QVERIFY(ft.isIdle());
    QVERIFY(!ft.lastError().isEmpty());
}

void TestFileTransfer::endOfTransferIgnoresLateAcknowledgements_data()
{
    QTest::addColumn<bool>("disconnect");
    QTest::newRow("stop") << false;
    QTest::newRow("disconnect") << true;
}

void TestFileTransfer::endOfTransferIgnoresLateAcknowledgements()
{
    QFETCH(bool, disconnect);
    FileTransfer ft;
    QSignalSpy frames(&ft, &FileTransfer::sendData);
    QSignalSpy aborted(&ft, &FileTransfer::abort);
    QSignalSpy finished(&ft, &FileTransfer::sendFinish);
    // Three chunks, so a late "Ok\n" would have a next one to send if the transfer were still
    // active.
    QVERIFY(ft.SendFile(FilePacketType::MarkDiy, pattern(100), 40));
    if (disconnect)
        ft.onDisconnect();
    else
        ft.stop();
    QCOMPARE(aborted.size(), 1);
    QVERIFY(ft.isIdle());
    ft.onReadData(0, ack("Ok\n"));
    ft.onReadData(0, ack("ChecksumError\n"));
    // Neither late answer may send, finish or abort a second time.
    QCOMPARE(frames.size(), 1);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(aborted.size(), 1);
}

VARNEX_TEST_MAIN(TestFileTransfer)
#include "tst_filetransfer.moc"
