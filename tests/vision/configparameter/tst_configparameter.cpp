/*
 * Drives ConfigParameter through its life on disk: creating the folders and files, starting again
 * over existing ones, exporting them to one file, importing that file and releasing the settings
 * object. The tests share one data folder, which is emptied once at the start, and QtTest runs the
 * slots in declared order; the second start therefore relies on the files the first one made. Log
 * lines are collected by a message handler installed around the call under test, and they tell
 * which refusal or creation took place.
 */
#include <QtTest>

#include <QDataStream>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>

#include "ConfigSettings.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "config/ConfigParameter.h"

namespace {

QString base()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// The order matters: fileList() is compared with it, the export stores its entries in it, and the
// tests pick files by these indexes.
QStringList expectedFiles()
{
    return {base() + "/USB_camera_info/camera_params.yml", base() + "/MarkConfig/VisionSeting.ini",
            base() + "/MarkConfig/fieldFile.ini"};
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// WriteOnly truncates, so the old content is gone even when the new bytes are shorter. A failed
// QVERIFY marks the test as failed but leaves only this helper, not the test that called it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Qt takes a plain function as message handler, so the lines go to a global. Each test clears it
// before installing the handler.
QStringList capturedLines;
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLines.append(message);
}

// An export of the current files with one field changed by the caller.
QByteArray exportWith(const std::function<void(QDataStream &, int)> &entry, qint32 count = 3)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << count;
    // Three entries are written whatever the count says, so a caller can make the header disagree
    // with the body.
    for (int i = 0; i < 3; ++i)
        entry(stream, i);
    return bytes;
}

} // namespace

class TestConfigParameter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstStartMakesFoldersAndEmptyFiles();
    void secondStartTouchesNothing();
    void exportThenImportRestoresEveryByte();
    void badExportChangesNoFile_data();
    void badExportChangesNoFile();
    void exportFailsWhenAListedFileIsGone();
    void settingsGoWithTheirOwner();
};

void TestConfigParameter::initTestCase()
{
    // Leftovers of an earlier run would make the first start look like a second one and log no
    // creation lines.
    QDir(base()).removeRecursively();
}

void TestConfigParameter::firstStartMakesFoldersAndEmptyFiles()
{
    capturedLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    ConfigParameter config;
    qInstallMessageHandler(previous);

    // The first six lines are compared in order, because each folder has to exist before the file
    // inside it is made. Later lines are left open.
    QCOMPARE(capturedLines.mid(0, 6), (QStringList {"矫正参数文件目录创建成功", "创建相机畸变参数目录成功", "创建标定畸变文件成功",
                                                   "创建相机矫正参数目录成功", "创建相机矫正参数文件成功",
                                                   "创建场镜矫正参数文件成功"}));
    QVERIFY(!capturedLines.contains("文件不足3个"));
    QVERIFY(QDir(base() + "/correct").exists());
    QCOMPARE(QStringList(config.fileList()), expectedFiles());
    for (const QString &file : expectedFiles())
        QCOMPARE(QFileInfo(file).size(), qint64(0));
    // The settings are open for the rest of the library.
    QCOMPARE(ServiceManage::Get("ConfigSettings"), static_cast<void *>(config.settings()));
}

void TestConfigParameter::secondStartTouchesNothing()
{
    writeFile(expectedFiles()[1], "[VisionCorrection]\nImageWidth=2592\n");
    const QDateTime before = QFileInfo(expectedFiles()[1]).lastModified();
    capturedLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    ConfigParameter config;
    qInstallMessageHandler(previous);
    // Any line here would mean that something was created again or reported missing, although all
    // files exist.
    QVERIFY2(capturedLines.isEmpty(), qPrintable(capturedLines.join('\n')));
    QCOMPARE(QStringList(config.fileList()), expectedFiles());
    QCOMPARE(contentOf(expectedFiles()[1]), QByteArray("[VisionCorrection]\nImageWidth=2592\n"));
    QCOMPARE(QFileInfo(expectedFiles()[1]).lastModified(), before);
}

void TestConfigParameter::exportThenImportRestoresEveryByte()
{
    ConfigParameter config;
    QByteArray binary;
    // All 256 byte values, with zero, carriage return and line feed among them, show up any text
    // conversion or any stop at a zero byte. The empty third file covers size 0.
    for (int i = 0; i < 256; ++i)
        binary.append(char(i));
    const QList<QByteArray> originals {"%YAML:1.0\ncamera_matrix: !!opencv-matrix\n", binary, QByteArray()};
    for (int i = 0; i < 3; ++i)
        writeFile(expectedFiles()[i], originals[i]);
    const QString exported = TestEnvironment::root() + "/vision.export";
    QVERIFY(config.Save(0, exported));
    // Overwriting the files first makes sure that matching contents can come only from the import.
    for (const QString &file : expectedFiles())
        writeFile(file, "changed");
    QVERIFY(config.Load(exported));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(contentOf(expectedFiles()[i]), originals[i]);
    // The layout: a big-endian count, then path, size and bytes per file.
    QByteArray expected;
    QDataStream stream(&expected, QIODevice::WriteOnly);
    stream << qint32(3);
    for (int i = 0; i < 3; ++i) {
        stream << expectedFiles()[i] << qint32(originals[i].size());
        // Raw bytes without a length of their own: streaming the QByteArray would put a second
        // size in front of the data.
        stream.writeRawData(originals[i].constData(), int(originals[i].size()));
    }
    QCOMPARE(contentOf(exported), expected);
}

void TestConfigParameter::badExportChangesNoFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");

    const QStringList files = expectedFiles();
    // The number supplies the four data bytes that the size 4 announces, so an entry built this
    // way is valid.
    auto good = [files](QDataStream &s, int i) { s << files[i] << qint32(4) << qint32(0x41424344); };
    QTest::newRow("count 2") << exportWith(good, 2) << "文件数量不匹配";
    QTest::newRow("another user's folder") << exportWith([files](QDataStream &s, int i) {
        s << "/home/other" + files[i] << qint32(0);
    }) << "文件路径不匹配";
    // The first two entries are intact and the third has two of its four bytes. No file may be
    // written before the last entry has been checked.
    QTest::newRow("last entry short") << exportWith(good).chopped(2) << "文件大小不一致";
    // The first two entries have size 0 and would empty their files if entries were applied as
    // they are read.
    QTest::newRow("size beyond the file") << exportWith([files](QDataStream &s, int i) {
        s << files[i] << qint32(i == 2 ? 0x7fffffff : 0);
    }) << "文件大小不一致";
    QTest::newRow("negative size") << exportWith([files](QDataStream &s, int i) { s << files[i] << qint32(-5); })
                                   << "文件大小不一致";
    // A count of 3, then a path length of 4294967280 bytes with nothing behind it: reading the
    // path must fail without changing any file.
    QTest::newRow("huge path length") << QByteArray::fromHex("00000003fffffff0") << "文件路径不匹配";
    // Reading from an empty stream leaves the count at 0, which is not 3.
    QTest::newRow("empty") << QByteArray() << "文件数量不匹配";
}

void TestConfigParameter::badExportChangesNoFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);
    ConfigParameter config;
    // Each file gets its own digit, so contents swapped between files would show as well.
    for (int i = 0; i < 3; ++i)
        writeFile(expectedFiles()[i], QByteArray("kept ") + char('0' + i));
    const QString exported = TestEnvironment::root() + "/bad.export";
    writeFile(exported, bytes);
    capturedLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    const bool loaded = config.Load(exported);
    qInstallMessageHandler(previous);
    QVERIFY(!loaded);
    QVERIFY2(capturedLines.contains(line), qPrintable(capturedLines.join('\n')));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(contentOf(expectedFiles()[i]), QByteArray("kept ") + char('0' + i));
    QVERIFY(!config.Load(TestEnvironment::root() + "/no such export"));
}

// A count the export would not honour makes it unreadable: the export is refused instead.
void TestConfigParameter::exportFailsWhenAListedFileIsGone()
{
    ConfigParameter config;
    // Removed after the constructor has run, since a start creates missing files.
    QFile::remove(expectedFiles()[2]);
    const QString exported = TestEnvironment::root() + "/partial.export";
    capturedLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    QVERIFY(!config.Save(0, exported));
    qInstallMessageHandler(previous);
    QVERIFY(capturedLines.contains("导出矫正文件失败"));
    QVERIFY(!QFile::exists(exported));
    // Puts the listed file back for the test that follows.
    writeFile(expectedFiles()[2], QByteArray());
}

void TestConfigParameter::settingsGoWithTheirOwner()
{
    // Regression: the settings were made without an owner and outlived it, still registered.
    QPointer<ConfigSettings> settings;
    {
        ConfigParameter config;
        // QPointer turns null when the object is destroyed, so it can be asked after the block
        // without touching freed memory.
        settings = config.settings();
        QCOMPARE(ServiceManage::Get("ConfigSettings"), static_cast<void *>(settings.data()));
    }
    QVERIFY(settings.isNull());
    QCOMPARE(ServiceManage::Get("ConfigSettings"), nullptr);
}

VARNEX_TEST_MAIN(TestConfigParameter)
#include "tst_configparameter.moc"
