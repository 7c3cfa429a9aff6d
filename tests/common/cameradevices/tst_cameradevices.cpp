/*
 * Checks how cameras declared in text are parsed and how they join the machine's real video inputs
 * in one listing. The declarations come from an environment variable, which holds either the
 * entries themselves or "@" and the path of a file. The tests that list cameras set this variable
 * and clear it at the end, because it belongs to the whole process. Real inputs come first in the
 * list, so positions are counted from their number.
 */
#include <QtTest>

#include <QMediaDevices>
#include <QCameraDevice>
#include <QTemporaryDir>
#include <QtConcurrent>

#include "CameraDevices.h"
#include "TestEnvironment.h"

Q_DECLARE_METATYPE(QList<QSize>)

class TestCameraDevices : public QObject
{
    Q_OBJECT

private slots:
    void declarationsParse_data();
    void declarationsParse();
    void camerasFileIsReadAtEveryListing();
    void listingWorksOffTheGuiThread();
};

void TestCameraDevices::declarationsParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<double>("fps");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<QList<QSize>>("sizes");
    // An entry reads id|name|source, with an optional rate and size list after it; left out, they
    // give 30 frames per second, looping and no sizes.
    QTest::newRow("minimal") << "a|Cam A|/x.png" << QStringList{"a"} << 30.0 << true << QList<QSize>{};
    QTest::newRow("rate and sizes") << "a|Cam A|/x.avi|15|1920x1080, 640x480" << QStringList{"a"} << 15.0 << true
                                    << QList<QSize>{{1920, 1080}, {640, 480}};
    // The "once:" prefix turns looping off and is cut from the source.
    QTest::newRow("ending source") << "a|A|once:/dir" << QStringList{"a"} << 30.0 << false << QList<QSize>{};
    // A rate that is no number falls back to 30. Of the sizes, 0x5 has no width and axb no digits,
    // so only 800x600 remains.
    QTest::newRow("bad rate and size ignored") << "a|A|/x|fast|0x5,axb,800x600" << QStringList{"a"} << 30.0 << true
                                               << QList<QSize>{{800, 600}};
    // Both ";" and a line break separate entries. The blank one, b without a source, the one
    // without an id and the # line are dropped, and parsing goes on after each.
    QTest::newRow("several, malformed skipped") << "a|A|/x; ;b|B;|C|/y;c|C|/z\n# note\nd|D|/w" << QStringList{"a", "c", "d"}
                                                << 30.0 << true << QList<QSize>{};
    QTest::newRow("empty") << "" << QStringList{} << 30.0 << true << QList<QSize>{};
}

void TestCameraDevices::declarationsParse()
{
    QFETCH(QString, text);
    QFETCH(QStringList, ids);
    QFETCH(double, fps);
    QFETCH(bool, loop);
    QFETCH(QList<QSize>, sizes);
    const QList<SyntheticCameraInfo> cameras = parseSyntheticCameras(text);
    QStringList found;
    for (const SyntheticCameraInfo &c : cameras)
        found << c.uniqueId;
    QCOMPARE(found, ids);
    // Rate, looping and sizes are compared for the first camera only; a row that yields none
    // checks just the ids.
    if (!cameras.isEmpty()) {
        QCOMPARE(cameras.first().fps, fps);
        QCOMPARE(cameras.first().loop, loop);
        QCOMPARE(cameras.first().sizes, sizes);
        QVERIFY(!cameras.first().source.startsWith(QStringLiteral("once:")));
    }
}

void TestCameraDevices::camerasFileIsReadAtEveryListing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cameras.txt"));
    qputenv("VARNEX_TEST_CAMERAS", "@" + path.toUtf8());
    // Taken as the baseline so that the test also passes on a machine with cameras attached.
    const int real = int(QMediaDevices::videoInputs().size());
    QCOMPARE(enumAllCameras().size(), real); // no file: nothing plugged in
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("one|First|/a.png\ntwo|Second|/b.png\n");
    file.close();
    const QList<CameraDeviceInfo> cameras = enumAllCameras();
    QCOMPARE(cameras.size(), real + 2);
    QCOMPARE(cameras.at(real).uniqueId, QStringLiteral("one"));
    QCOMPARE(cameras.at(real + 1).name, QStringLiteral("Second"));
    // The index carries on after the real inputs and equals the position in the list.
    QCOMPARE(cameras.at(real + 1).cvIndex, real + 1);
    SyntheticCameraInfo info;
    QVERIFY(findSyntheticCamera(QStringLiteral("two"), &info));
    QCOMPARE(info.source, QStringLiteral("/b.png"));
    // Ids are matched by case, and a null result pointer is allowed when only existence matters.
    QVERIFY(!findSyntheticCamera(QStringLiteral("TWO"), nullptr));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("two|Second|/b.png\n");
    file.close();
    // One entry fewer without any reset call, so the file contents are not kept between listings.
    QCOMPARE(enumAllCameras().size(), real + 1);
    qunsetenv("VARNEX_TEST_CAMERAS");
}

void TestCameraDevices::listingWorksOffTheGuiThread()
{
    qputenv("VARNEX_TEST_CAMERAS", "s|Synthetic|/a.png");
    const QList<CameraDeviceInfo> here = enumAllCameras();
    // result() blocks this thread until the worker is done, so a listing that had to wait for the
    // GUI thread would hang here.
    const QList<CameraDeviceInfo> there = QtConcurrent::run([] { return enumAllCameras(); }).result();
    QCOMPARE(there.size(), here.size());
    QCOMPARE(there.last().uniqueId, QStringLiteral("s"));
    QVERIFY(videoInputSizes(QStringLiteral("s")).isEmpty()); // not a real input
    qunsetenv("VARNEX_TEST_CAMERAS");
}

VARNEX_TEST_MAIN(TestCameraDevices)
#include "tst_cameradevices.moc"
