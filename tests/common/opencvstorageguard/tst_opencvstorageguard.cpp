/*
 * Runs OpenCvStorageGuard on small YAML and JSON texts built in memory and compares the results
 * with fixed expectations or with OpenCV's own reading. For readMatrix, matrixText fills a matrix
 * template, storage opens the text as a cv::FileStorage and a node of it is handed over. plainText
 * gets the raw bytes instead, with no storage opened.
 */
#include "OpenCvStorageGuard.h"

#include <QTest>

namespace {

// With MEMORY set, the string is the text to parse and not the name of a file.
cv::FileStorage storage(const QByteArray &text)
{
    return cv::FileStorage(text.toStdString(), cv::FileStorage::READ | cv::FileStorage::MEMORY);
}

// The arguments go in as they stand, so a row can put a word where a number belongs, and has to
// bring its own quotes for a dt that needs them.
QByteArray matrixText(const QByteArray &rows, const QByteArray &cols, const QByteArray &dt, const QByteArray &data)
{
    return "%YAML:1.0\n---\nm: !!opencv-matrix\n   rows: " + rows + "\n   cols: " + cols + "\n   dt: " + dt
           + "\n   data: [ " + data + " ]\n";
}

// What OpenCV's own writer makes of matrices, nested maps, sequences and texts with marks in them.
QByteArray writtenByOpenCv()
{
    // In memory mode the name just selects the format by its extension; no file is written.
    cv::FileStorage fs(".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
    fs << "camera_matrix" << cv::Mat(cv::Matx33d(1000.5, 0, 320, 0, 1000.5, 240, 0, 0, 1));
    fs << "dist_coeffs" << cv::Mat(cv::Mat::ones(1, 12, CV_64F) * -0.125);
    // The colon and brackets belong to the value here and must not be taken for structure.
    fs << "name" << "lens: [12] {a}";
    fs << "sizes" << "[" << 1 << 2.5 << "x: y" << "]";
    fs << "nested" << "{" << "inner" << "{" << "a" << 1 << "b" << "[" << "{" << "k" << 3 << "}" << "]" << "}" << "}";
    return QByteArray::fromStdString(fs.releaseAndGetString());
}

} // namespace

class TestOpenCvStorageGuard : public QObject
{
    Q_OBJECT

private slots:
    // What OpenCV's own reader makes of sound matrices, this one makes too.
    void soundMatricesReadAsOpenCvReadsThem_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The codes d, f and i stand for 64-bit floats, 32-bit floats and 32-bit integers, so the
        // type comparison is made for three element types.
        QTest::newRow("3 x 3 doubles") << matrixText("3", "3", "d", "1., 0., 320.5, 0., 1., 240., 0., 0., 1.");
        QTest::newRow("1 x 5 floats") << matrixText("1", "5", "f", "-0.1, 0.02, 0.001, -0.002, 0.0003");
        QTest::newRow("2 x 2 ints") << matrixText("2", "2", "i", "1, -2, 3, 4");
    }

    void soundMatricesReadAsOpenCvReadsThem()
    {
        QFETCH(QByteArray, text);
        cv::FileStorage fs = storage(text);
        cv::Mat expected;
        fs["m"] >> expected;
        const cv::Mat read = OpenCvStorageGuard::readMatrix(fs["m"], 64);
        // Type and size come first: QCOMPARE leaves the test on a mismatch, and cv::norm throws on
        // matrices that differ in either.
        QCOMPARE(read.type(), expected.type());
        QCOMPARE(read.size(), expected.size());
        QCOMPARE(cv::norm(read, expected, cv::NORM_INF), 0.0);
    }

    void unsoundMatricesAreEmpty_data()
    {
        QTest::addColumn<QByteArray>("text");
        // 245 bytes announcing a huge matrix asked for 80 GB of OpenCV's reader.
        QTest::newRow("announced far beyond its data") << matrixText("100000000", "100", "d", "1, 2, 3");
        // 9 x 9 announces 81 values and 81 are present, so the limit of 64 is what refuses this
        // one.
        QTest::newRow("more than the caller takes") << matrixText("9", "9", "d", QByteArray("0, ").repeated(80) + "0");
        QTest::newRow("rows not a number") << matrixText("z", "5", "d", "1, 2, 3, 4, 5");
        QTest::newRow("fewer values than announced") << matrixText("3", "3", "d", "1, 2, 3");
        QTest::newRow("text among the values") << matrixText("1", "2", "d", "1, \"x\"");
        // One element of three doubles fits its three values; the channel count alone makes it
        // unsound.
        QTest::newRow("three channels") << matrixText("1", "1", "\"3d\"", "1, 2, 3");
        QTest::newRow("no matrix") << QByteArray("%YAML:1.0\n---\nm: 3\n");
    }

    void unsoundMatricesAreEmpty()
    {
        QFETCH(QByteArray, text);
        cv::FileStorage fs = storage(text);
        QVERIFY(OpenCvStorageGuard::readMatrix(fs["m"], 64).empty());
        // A missing key yields an empty node, which has to give an empty matrix as well.
        QVERIFY(OpenCvStorageGuard::readMatrix(fs["absent"], 64).empty());
    }

    void onlyPlainTextOfBoundedSizeIsHandedOn_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("plain");
        QTest::newRow("yaml") << matrixText("1", "1", "d", "1") << true;
        QTest::newRow("tabs and returns") << QByteArray("a:\t1\r\n") << true;
        // The length is passed because a plain C string would end at the NUL: 8 bytes with the
        // line break.
        QTest::newRow("NUL") << QByteArray("a: 1\0 2\n", 8) << false;
        QTest::newRow("other control byte") << QByteArray("a: \x02\n") << false;
        // One byte more than the 1024 the test passes as limit.
        QTest::newRow("over the size") << QByteArray(1025, ' ') << false;
        QTest::newRow("written by OpenCV") << writtenByOpenCv() << true;
        QTest::newRow("json") << QByteArray("{ \"a\": [1, 2] }") << true;
        // The reader looped for ever on these 40 bytes.
        QTest::newRow("stray line under a key-less indent") << QByteArray("%YAML:1.0\n   rows: z\ncv]-matrix\n   r: 3\n") << false;
        QTest::newRow("line of no key") << QByteArray("%YAML:1.0\na: 1\nb\n") << false;
        // 201 bytes the reader looped on: text after the document marker, keys no writer makes.
        QTest::newRow("text after the marker") << QByteArray("%YAML:1.0\n--- GG-matrix\na: 1\n") << false;
        QTest::newRow("key of other marks") << QByteArray("%YAML:1.0\n---- G+coeffs: 1\n") << false;
        QTest::newRow("key of a digit first") << QByteArray("%YAML:1.0\n1a: 1\n") << false;
        QTest::newRow("bracket never closed") << QByteArray("%YAML:1.0\na: [1, 2\n") << false;
        QTest::newRow("bracket closed twice") << QByteArray("%YAML:1.0\na: [1] ]\n") << false;
    }

    void onlyPlainTextOfBoundedSizeIsHandedOn()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, plain);
        QCOMPARE(OpenCvStorageGuard::plainText(text, 1024), plain);
    }
};

QTEST_GUILESS_MAIN(TestOpenCvStorageGuard)
#include "tst_opencvstorageguard.moc"
