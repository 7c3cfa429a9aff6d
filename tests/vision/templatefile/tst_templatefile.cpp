/*
 * Checks the sectioned text format in which TemplateFile keeps match settings, a region and two
 * Base64 PNG pictures. The writer is judged by a separate Python reader, the parser by a table of
 * hand-made byte strings, and both together by a round trip. Further tests cover the limit on
 * picture sides and a save that fails, which must leave the earlier file as it was. The tests that
 * write use different file names under TestEnvironment::root(), so they don't depend on each
 * other's order.
 */
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "TestEnvironment.h"
#include "window/TemplateFile.h"

namespace {

// Random pixels make a swapped channel, a shifted row or a lossy step visible when pictures are
// compared. The upper bound of randu is exclusive, so values run from 0 to 254.
cv::Mat colourPicture(int rows, int cols)
{
    cv::Mat m(rows, cols, CV_8UC3);
    cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(255));
    return m;
}

// A complete content: both pictures are present, which write() needs to answer Ok. The tests below
// repeat these numbers, so a change here has to be carried over to them.
TemplateFile::Content sampleContent()
{
    TemplateFile::Content c;
    c.matchMethod = 1;
    c.matchNumber = 17;
    c.matchScore = 0.85;
    c.iouThreshold = 0.2;
    c.maxDefectRatio = 0.05;
    c.channel = 3;
    c.thresholdValue = 99;
    c.graySymbol = false;
    c.roiType = 2;
    // The height has more digits than the file keeps: 1234.5678 is written as 1234.57.
    c.roi = QRectF(10, 12.5, 100, 1234.5678);
    c.sourceImage = colourPicture(48, 64);
    // The cut covers columns 10 to 39 and rows 12 to 31, inside the 64x48 source, and gives a
    // 30x20 picture with one channel. It is independent of the region set above.
    cv::cvtColor(c.sourceImage(cv::Rect(10, 12, 30, 20)), c.templateImage, cv::COLOR_BGR2GRAY);
    return c;
}

// Returns the JSON object that the script prints. A script that can't start, runs longer than 30
// seconds, exits with an error or prints something else gives an empty object, which the caller
// has to check for.
QJsonObject readWithPython(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {TestEnvironment::sourcePath(QStringLiteral("support/lmt_reader.py")), path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning() << p.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Encodes the picture as one unbroken Base64 line. PNG is lossless, so the decoded pixels can be
// compared exactly.
QByteArray pngBase64(const cv::Mat &image)
{
    std::vector<uchar> buf;
    cv::imencode(".png", image, buf);
    return QByteArray(reinterpret_cast<const char *>(buf.data()), qsizetype(buf.size())).toBase64();
}

// Size and type are compared first because cv::norm throws when they differ; the && keeps it from
// being reached then.
bool sameImage(const cv::Mat &a, const cv::Mat &b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

} // namespace

class TestTemplateFile : public QObject
{
    Q_OBJECT

private slots:
    void writtenFileReadsWithIndependentReader();
    void readerTable_data();
    void readerTable();
    void oversizedPicturesCountAsMissing();
    void writeThenReadKeepsEverything();
    void incompleteSaveLeavesPreviousFile();
};

void TestTemplateFile::writtenFileReadsWithIndependentReader()
{
    // Without the interpreter the test is skipped, not failed.
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        QSKIP("python3 reads the written file");
    const TemplateFile::Content c = sampleContent();
    const QString path = TestEnvironment::root() + QStringLiteral("/written.lmt");
    QCOMPARE(TemplateFile::write(path, c), TemplateFile::WriteStatus::Ok);
    const QJsonObject r = readWithPython(path);
    QVERIFY(!r.isEmpty());
    QCOMPARE(r.value("errors").toArray().size(), 0);

    // Kept as a list because Format, Size and Data occur once per picture, which a JSON object
    // could not show. The comparison covers order and repeats, section headers included.
    const QStringList expectedKeys = {"[Parameters]", "MatchMethod", "MatchNumber", "MatchScore", "IOUThreshold",
                                      "maxDefectRatio", "Channel", "ThresholdValue", "GraySymbol", "[ROI]", "Type",
                                      "X", "Y", "Width", "Height", "[SourceImage]", "Format", "Size", "Data",
                                      "[TemplateImage]", "Format", "Size", "Data"};
    QStringList keys;
    for (const QJsonValue &v : r.value("keys").toArray())
        keys << v.toString();
    QCOMPARE(keys, expectedKeys);

    const QJsonObject values = r.value("values").toObject();
    // The score is stored in percent, so 0.85 becomes 85, while the two ratios below are written
    // as they are.
    QCOMPARE(values.value("Parameters/MatchScore").toString(), QString("85"));
    QCOMPARE(values.value("Parameters/IOUThreshold").toString(), QString("0.2"));
    QCOMPARE(values.value("Parameters/maxDefectRatio").toString(), QString("0.05"));
    QCOMPARE(values.value("Parameters/GraySymbol").toString(), QString("0"));
    QCOMPARE(values.value("ROI/Y").toString(), QString("12.5"));
    QCOMPARE(values.value("ROI/Height").toString(), QString("1234.57"));

    const QJsonObject images = r.value("images").toObject();
    const QJsonObject src = images.value("SourceImage").toObject();
    const QJsonObject tpl = images.value("TemplateImage").toObject();
    QCOMPARE(src.value("Format").toString(), QString("PNG"));
    // Size states the number of PNG bytes after Base64 decoding, not the length of the text.
    QCOMPARE(src.value("Size").toString().toInt(), src.value("decoded").toInt());
    QCOMPARE(tpl.value("Size").toString().toInt(), tpl.value("decoded").toInt());
    QCOMPARE(src.value("width").toInt(), 64);
    QCOMPARE(src.value("height").toInt(), 48);
    QCOMPARE(src.value("colour").toInt(), 2); // RGB: the picture stays colour
    QCOMPARE(tpl.value("width").toInt(), 30);
    QCOMPARE(tpl.value("height").toInt(), 20);
    QCOMPARE(tpl.value("colour").toInt(), 0); // grey stays grey
}

// Each row gives the raw bytes of a file and what parse() must make of them. A roiType of -1
// stands for no region, and an invalid QVariant for a setting that the file doesn't supply.
void TestTemplateFile::readerTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("roiType");
    QTest::addColumn<QRectF>("roi");
    QTest::addColumn<bool>("hasSource");
    QTest::addColumn<QVariant>("score");     // invalid: left unset
    QTest::addColumn<QVariant>("threshold"); // invalid: left unset
    QTest::addColumn<QVariant>("grey");      // invalid: left unset

    const cv::Mat source = colourPicture(20, 30);
    const QByteArray b64 = pngBase64(source);
    // Three conversions are packed in here: 85 percent reads as 0.85, 127.9 is cut to 127 and not
    // rounded to 128, and a GraySymbol of 2 counts as true because it isn't 0.
    const QByteArray head = "[Parameters]\nMatchScore=85\nThresholdValue=127.9\nGraySymbol=2\n"
                            "[ROI]\nType=0\nX=1\nY=2\nWidth=10\nHeight=8\n";
    const QByteArray block = "[SourceImage]\nFormat=PNG\nSize=" + QByteArray::number(QByteArray::fromBase64(b64).size())
                             + "\nData=" + b64 + "\n\n";
    const QByteArray plain = head + block;

    QTest::newRow("as written") << plain << true << 0 << QRectF(1, 2, 10, 8) << true << QVariant(0.85)
                                << QVariant(127) << QVariant(true);
    QByteArray crlf = plain;
    crlf.replace("\n", "\r\n");
    QTest::newRow("CRLF line ends") << crlf << true << 0 << QRectF(1, 2, 10, 8) << true << QVariant(0.85)
                                    << QVariant(127) << QVariant(true);
    // Size=1 is far from the real byte count, yet the picture must still be read. The text is cut
    // into lines of 76 characters, the last one shorter, and an empty line ends it.
    QByteArray wrapped = head + "[SourceImage]\nFormat=PNG\nSize=1\nData=";
    for (qsizetype i = 0; i < b64.size(); i += 76)
        wrapped += b64.mid(i, 76) + "\n";
    wrapped += "\n";
    QTest::newRow("Base64 over lines") << wrapped << true << 0 << QRectF(1, 2, 10, 8) << true << QVariant(0.85)
                                       << QVariant(127) << QVariant(true);
    // Section names are case-sensitive too: [roi] is passed over, so its Type=0 never arrives. The
    // file is still accepted because [Parameters] is spelled as expected.
    QTest::newRow("keys in other case ignored")
        << QByteArray("[Parameters]\nmatchscore=50\nthresholdvalue=3\ngraysymbol=0\n[roi]\nType=0\nWidth=5\nHeight=5\n")
        << true << -1 << QRectF() << false << QVariant() << QVariant() << QVariant();
    // The rectangle is read even though the type says that there is no region.
    QTest::newRow("type -1 restores no region")
        << QByteArray("[Parameters]\n[ROI]\nType=-1\nX=1\nY=1\nWidth=5\nHeight=5\n") + block << true << -1
        << QRectF(1, 1, 5, 5) << true << QVariant() << QVariant() << QVariant();
    QTest::newRow("no region section") << QByteArray("[Parameters]\nMatchMethod=1\n") + block << true << -1 << QRectF()
                                       << true << QVariant() << QVariant() << QVariant();
    // The same kind of value is treated differently by section: inf and nan leave a setting unset,
    // but an X of nan becomes 0 and the rest of the region is kept. The absent Y is 0 as well.
    QTest::newRow("reals not finite leave settings") << QByteArray("[Parameters]\nMatchScore=inf\nThresholdValue=nan\n"
                                                                   "[ROI]\nType=0\nX=nan\nWidth=4\nHeight=4\n")
                                                     << true << 0 << QRectF(0, 0, 4, 4) << false << QVariant()
                                                     << QVariant() << QVariant();
    // Text that isn't a number sets the score to 0.0, whereas inf in the row above leaves it
    // unset.
    QTest::newRow("unreadable real reads 0") << QByteArray("[Parameters]\nMatchScore=abc\n") << true << -1 << QRectF()
                                             << false << QVariant(0.0) << QVariant() << QVariant();
    QTest::newRow("empty file refused") << QByteArray() << false << -1 << QRectF() << false << QVariant()
                                        << QVariant() << QVariant();
    // Region and picture are both valid, so the absent [Parameters] alone causes the refusal.
    QTest::newRow("no parameters section refused") << QByteArray("[ROI]\nType=0\nWidth=4\nHeight=4\n") + block << false
                                                   << -1 << QRectF() << false << QVariant() << QVariant() << QVariant();
    // The data is a good picture; the zero in Size is enough to drop it.
    QTest::newRow("size 0 means no picture") << QByteArray("[Parameters]\n[SourceImage]\nSize=0\nData=") + b64 + "\n"
                                             << true << -1 << QRectF() << false << QVariant() << QVariant()
                                             << QVariant();
    // The character @ isn't part of the Base64 alphabet. A bad picture costs only that picture,
    // not the file.
    QTest::newRow("garbage Base64 gives no picture") << QByteArray("[Parameters]\n[SourceImage]\nSize=9\nData=@@@@\n")
                                                     << true << -1 << QRectF() << false << QVariant() << QVariant()
                                                     << QVariant();
}

// Refused rows end early, since their other columns have no meaning beyond the untouched output.
void TestTemplateFile::readerTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QFETCH(int, roiType);
    QFETCH(QRectF, roi);
    QFETCH(bool, hasSource);
    QFETCH(QVariant, score);
    QFETCH(QVariant, threshold);
    QFETCH(QVariant, grey);

    TemplateFile::Content c;
    // No row expects 77, so an overwritten value can't pass by chance.
    c.roiType = 77; // a refused file must leave the output alone
    const auto status = TemplateFile::parse(bytes, c);
    if (!accepted) {
        QCOMPARE(status, TemplateFile::ReadStatus::NoParameters);
        QCOMPARE(c.roiType, 77);
        return;
    }
    QCOMPARE(status, TemplateFile::ReadStatus::Ok);
    QCOMPARE(c.roiType, roiType);
    QCOMPARE(c.roi, roi);
    QCOMPARE(!c.sourceImage.empty(), hasSource);
    if (hasSource) {
        // The source was made with 20 rows and 30 columns, so swapped sides would be noticed.
        QCOMPARE(c.sourceImage.cols, 30);
        QCOMPARE(c.sourceImage.type(), CV_8UC3);
    }
    // QCOMPARE returns from the test on a mismatch, so the optional is dereferenced only when it
    // holds a value. The two settings below follow the same pattern.
    QCOMPARE(c.matchScore.has_value(), score.isValid());
    if (score.isValid())
        QCOMPARE(*c.matchScore, score.toDouble());
    QCOMPARE(c.thresholdValue.has_value(), threshold.isValid());
    if (threshold.isValid())
        QCOMPARE(*c.thresholdValue, threshold.toInt());
    QCOMPARE(c.graySymbol.has_value(), grey.isValid());
    if (grey.isValid())
        QCOMPARE(*c.graySymbol, grey.toBool());
}

void TestTemplateFile::oversizedPicturesCountAsMissing()
{
    // 10001 x 1 grey is a small file but a picture past the side limit; 10000 x 1 is accepted.
    for (int cols : {10000, 10001}) {
        const cv::Mat wide(1, cols, CV_8UC1, cv::Scalar(7));
        const QByteArray b64 = pngBase64(wide);
        const QByteArray bytes = "[Parameters]\n[TemplateImage]\nSize=5\nData=" + b64 + "\n";
        TemplateFile::Content c;
        // A picture past the limit leaves templateImage empty, but the file as a whole is still
        // accepted.
        QCOMPARE(TemplateFile::parse(bytes, c), TemplateFile::ReadStatus::Ok);
        QCOMPARE(c.templateImage.empty(), cols > TemplateFile::kMaxImageSide);
    }
    // Bytes that are no picture give an empty matrix, not an exception.
    QVERIFY(TemplateFile::decodePicture(QByteArray("not a png at all, definitely not")).empty());
}

// Sends every field of the sample through write() and read().
void TestTemplateFile::writeThenReadKeepsEverything()
{
    const TemplateFile::Content c = sampleContent();
    const QString path = TestEnvironment::root() + QStringLiteral("/roundtrip.lmt");
    QCOMPARE(TemplateFile::write(path, c), TemplateFile::WriteStatus::Ok);
    TemplateFile::Content r;
    QCOMPARE(TemplateFile::read(path, r), TemplateFile::ReadStatus::Ok);
    QCOMPARE(r.matchMethod, c.matchMethod);
    QCOMPARE(r.matchNumber, c.matchNumber);
    // Scaling to percent and back can cost the last bits of the score, so it gets a tolerance. The
    // other settings are compared for equality.
    QVERIFY(qAbs(*r.matchScore - 0.85) < 1e-12);
    QCOMPARE(r.iouThreshold, c.iouThreshold);
    QCOMPARE(r.maxDefectRatio, c.maxDefectRatio);
    QCOMPARE(r.channel, c.channel);
    QCOMPARE(r.thresholdValue, c.thresholdValue);
    QCOMPARE(r.graySymbol, c.graySymbol);
    QCOMPARE(r.roiType, 2);
    QCOMPARE(r.roi, QRectF(10, 12.5, 100, 1234.57)); // six significant digits
    QVERIFY(sameImage(r.sourceImage, c.sourceImage));
    QVERIFY(sameImage(r.templateImage, c.templateImage));
    // A path that doesn't exist must be told apart from a file with bad content, which parse()
    // reports as NoParameters.
    TemplateFile::Content missing;
    QCOMPARE(TemplateFile::read(path + ".absent", missing), TemplateFile::ReadStatus::CannotOpen);
}

// Saves a good file, then tries to replace it with content that lacks a picture, and expects the
// bytes on disk to stay the same.
void TestTemplateFile::incompleteSaveLeavesPreviousFile()
{
    const QString path = TestEnvironment::root() + QStringLiteral("/atomic.lmt");
    QCOMPARE(TemplateFile::write(path, sampleContent()), TemplateFile::WriteStatus::Ok);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    TemplateFile::Content broken = sampleContent();
    broken.templateImage = cv::Mat();
    // Starts as true, so the check passes only if serialize() really sets it to false.
    bool complete = true;
    TemplateFile::serialize(broken, &complete);
    QVERIFY(!complete);
    QCOMPARE(TemplateFile::write(path, broken), TemplateFile::WriteStatus::Incomplete);
    // Opened again by name, so this reads whatever now lies at the path, even if the file had been
    // replaced.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    // The pattern would also match a temporary file named after the target, so a count of 1 shows
    // that none was left behind.
    QCOMPARE(QDir(TestEnvironment::root()).entryList({"atomic*"}, QDir::Files).size(), 1);

    // The writer doesn't create folders; a path into a missing one is reported as CannotOpen, not
    // as Incomplete.
    QCOMPARE(TemplateFile::write(TestEnvironment::root() + "/no/such/folder/x.lmt", sampleContent()),
             TemplateFile::WriteStatus::CannotOpen);
}

// Q_OBJECT is used in a .cpp file here, so the moc output has to be included below the class.
VARNEX_TEST_MAIN(TestTemplateFile)
#include "tst_templatefile.moc"
