/*
 * Packs, unpacks and names project containers in one temporary directory and checks the results
 * from outside. A helper script writes containers from a JSON spec and reads packed ones back, so
 * a mistake made alike in packing and unpacking still shows. The layout, as the byte rows build
 * it, is a big-endian 32-bit entry count, then for each entry a name length, the name, a data
 * length and the data. Table rows drive the refusal, naming and message tests, and a shared serial
 * number keeps the files of different rows apart.
 */
#include "TestEnvironment.h"

#include "project/ProjectContainer.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

// The container is checked against an independent Python reader/writer of the byte layout.
class TestPtyContainer : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase first and then the private slots in declared order. A slot ending
    // in _data is not a test: it fills the table that the slot of the same name then runs through,
    // row by row.
    void initTestCase();
    void packedContainerParsesWithOracle();
    void handMadeContainers_data();
    void handMadeContainers();
    void linkInFolderIsReplacedNotFollowed();
    void packingKeepsSourcePermissions();
    void failedPackKeepsEarlierContainer();
    void sameBareNamesGetDistinctEntries_data();
    void sameBareNamesGetDistinctEntries();
    void documentNameIgnoresSuffixCase();
    void containerIsKnownByItsContentNotItsName_data();
    void containerIsKnownByItsContentNotItsName();
    void damagedContainerSaysWhatAndWhere_data();
    void damagedContainerSaysWhatAndWhere();
    void projectFoldersAreSeparateAndRemoved();

private:
    // Runs the script and tells whether it succeeded. Once the process has finished, out gets its
    // standard output even if the exit code is bad; after a timeout out is left as it was.
    bool oracle(const QStringList &args, QByteArray *out = nullptr);
    // Gives the full path of the written file, or an empty string when opening or writing fails.
    QString write(const QString &name, const QByteArray &content);
    QString makeContainer(const QJsonObject &spec);
    static QString sha(const QByteArray &data)
    {
        return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
    }
    QTemporaryDir m_dir;
    // Raised before each use that needs fresh file names, then read again to name the matching
    // output folder. Reading it before the raise would pair a container with the folder of the row
    // before.
    int m_serial = 0;
};

void TestPtyContainer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A skip here skips the whole test class, including the tests that never run the script.
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        QSKIP("python3 is needed for the container oracle");
}

bool TestPtyContainer::oracle(const QStringList &args, QByteArray *out)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{TestEnvironment::sourcePath(QStringLiteral("core/ptycontainer/pty_oracle.py"))} + args);
    // False covers both a script still running after 30 seconds and an interpreter that did not
    // start.
    if (!p.waitForFinished(30000))
        return false;
    if (out)
        *out = p.readAllStandardOutput();
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString TestPtyContainer::write(const QString &name, const QByteArray &content)
{
    const QString path = m_dir.filePath(name);
    // Lets callers pass names with folders in them, such as "one/logo.png".
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // The file closes, and so flushes, when this function returns, so callers can hand the path
    // straight to another process.
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        return QString();
    return path;
}

QString TestPtyContainer::makeContainer(const QJsonObject &spec)
{
    // The number goes up once here and is reused for the container name below, so spec5.json gives
    // made5.pty.
    const QString specPath = write(QStringLiteral("spec%1.json").arg(++m_serial), QJsonDocument(spec).toJson());
    const QString out = m_dir.filePath(QStringLiteral("made%1.pty").arg(m_serial));
    return oracle({QStringLiteral("write"), out, specPath}) ? out : QString();
}

void TestPtyContainer::packedContainerParsesWithOracle()
{
    // 70000 is 0x00011170, a length that does not fit in two bytes, so a wrong byte order or a
    // 16-bit length would show.
    const QByteArray img(70000, '\x7f');
    const QString a = write(QStringLiteral("one/logo.png"), img);
    const QString b = write(QStringLiteral("two/logo.png"), QByteArrayLiteral("other"));
    // Both files have the bare name logo.png; the second has to become logo_1.png, or the two
    // would share one file when unpacked.
    const QStringList names = ProjectContainer::uniqueEntryNames({a, b});
    QList<ProjectContainer::Entry> entries;
    // A file entry gives a source path and no bytes. The document entry below gives its bytes and
    // no path, and its last field marks it as the document.
    entries.append({names[0], a, {}, false});
    entries.append({names[1], b, {}, false});
    entries.append({QStringLiteral("job.prj"), {}, QByteArrayLiteral("<canvas/>"), true});
    const QString pty = m_dir.filePath(QStringLiteral("job.pty"));
    QVERIFY(ProjectContainer::pack(entries, pty));

    QByteArray json;
    QVERIFY(oracle({QStringLiteral("read"), pty}, &json));
    const QJsonArray parsed = QJsonDocument::fromJson(json).object().value(QStringLiteral("entries")).toArray();
    // Output that is not valid JSON gives an empty array, so this check also guards the indexing
    // in the loop.
    QCOMPARE(parsed.size(), 3);
    const QStringList wantNames{QStringLiteral("logo.png"), QStringLiteral("logo_1.png"), QStringLiteral("job.prj")};
    const QStringList wantSha{sha(img), sha("other"), sha("<canvas/>")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(parsed[i].toObject().value(QStringLiteral("name")).toString(), wantNames[i]);
        QCOMPARE(parsed[i].toObject().value(QStringLiteral("sha256")).toString(), wantSha[i]);
    }

    // And the project reads back what it wrote, each file under its own name.
    const QString folder = m_dir.filePath(QStringLiteral("unpacked"));
    QVERIFY(ProjectContainer::unpack(pty, folder, QStringLiteral("job.prj")));
    QFile first(folder + QStringLiteral("/logo.png"));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), img);
    QFile second(folder + QStringLiteral("/logo_1.png"));
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), QByteArrayLiteral("other"));
}

void TestPtyContainer::handMadeContainers_data()
{
    QTest::addColumn<QByteArray>("spec");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QStringList>("files"); // names in the folder after a successful unpack

    auto entry = [](const char *name, const char *data) {
        return QJsonObject{{QStringLiteral("name"), QString::fromUtf8(name)}, {QStringLiteral("data"), QString::fromUtf8(data)}};
    };
    // Starts from the extra keys, such as a false count or a cut, and adds the entries to them, so
    // one spec can describe a container that contradicts itself.
    auto spec = [](const QJsonArray &entries, const QJsonObject &extra = {}) {
        QJsonObject o = extra;
        o.insert(QStringLiteral("entries"), entries);
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    const QJsonObject doc = entry("old.prj", "<canvas/>");
    const QJsonObject img = entry("pic.png", "PNGDATA");

    QTest::newRow("good, document renamed to the container's stem")
        << spec({img, doc}) << true << QStringList{QStringLiteral("doc.prj"), QStringLiteral("pic.png")};
    // A repeated name is no error. The folder list shows one pic.png either way, so the test
    // itself looks at this row's file content.
    QTest::newRow("later entry of a name wins")
        << spec({img, entry("pic.png", "NEWER"), doc}) << true
        << QStringList{QStringLiteral("doc.prj"), QStringLiteral("pic.png")};
    QTest::newRow("no document") << spec({img}) << false << QStringList();
    QTest::newRow("two documents") << spec({doc, img, entry("other.prj", "<canvas/>")}) << false << QStringList();
    QTest::newRow("empty container") << spec({}) << false << QStringList();
    QTest::newRow("data cut short") << spec({img, doc}, {{QStringLiteral("truncate"), 3}}) << false << QStringList();
    // The last entry takes 4 + 7 + 4 + 9 = 24 bytes. Cutting 19 from the end leaves 5: the name
    // length and one letter of the name.
    QTest::newRow("name cut short") << spec({img, doc}, {{QStringLiteral("truncate"), 19}}) << false << QStringList();
    QTest::newRow("more entries announced") << spec({img, doc}, {{QStringLiteral("count"), 3}}) << false << QStringList();
    QTest::newRow("negative count") << spec({img, doc}, {{QStringLiteral("count"), -1}}) << false << QStringList();
    QJsonObject longData = img;
    // 1 << 30 is still positive as a signed 32-bit number, so a check for negative lengths does
    // not catch it; the length has to be held against what is left of the file.
    longData.insert(QStringLiteral("data_len"), 1 << 30);
    QTest::newRow("data length past the end") << spec({longData, doc}) << false << QStringList();
    QJsonObject negData = img;
    negData.insert(QStringLiteral("data_len"), -5);
    QTest::newRow("negative data length") << spec({negData, doc}) << false << QStringList();
    QJsonObject negName = img;
    negName.insert(QStringLiteral("name_len"), -1);
    QTest::newRow("negative name length") << spec({negName, doc}) << false << QStringList();
    // Names with a backslash or a drive letter are refused too, although a Unix file system would
    // take them as plain file names.
    for (const char *bad : {"", ".", "..", "../evil.png", "sub/evil.png", "/abs.png", "a\\b.png", "C:evil.png"})
        QTest::newRow(qPrintable(QStringLiteral("hostile name \"%1\"").arg(QString::fromUtf8(bad))))
            << spec({entry(bad, "x"), doc}) << false << QStringList();
    // 256 bytes is too long, while a length of 200 is within range: the damaged rows report that
    // one as running past the end instead.
    QTest::newRow("over-long name") << spec({entry(QByteArray(256, 'a').constData(), "x"), doc}) << false << QStringList();
    // The name travels as hex digits because a JSON string holds text and could not carry bytes
    // that are not valid UTF-8.
    QTest::newRow("name that is no UTF-8")
        << spec({QJsonObject{{QStringLiteral("name_hex"), QStringLiteral("ff fe 2e 70 6e 67").remove(' ')},
                             {QStringLiteral("data"), QStringLiteral("x")}},
                 doc})
        << false << QStringList();
}

void TestPtyContainer::handMadeContainers()
{
    QFETCH(QByteArray, spec);
    QFETCH(bool, loads);
    QFETCH(QStringList, files);
    const QString pty = makeContainer(QJsonDocument::fromJson(spec).object());
    QVERIFY(!pty.isEmpty());
    // Has to follow makeContainer, which raises the serial number.
    const QString folder = m_dir.filePath(QStringLiteral("out%1").arg(m_serial));
    QCOMPARE(ProjectContainer::unpack(pty, folder, QStringLiteral("doc.prj")), loads);
    // Hidden and System bring in dot files and broken links, so leftovers of those kinds count as
    // well. A folder that was never made lists as empty, which suits the refused rows. Sorting by
    // name is why the expected lists are alphabetical and not in entry order.
    const QStringList present = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // A refused container writes nothing at all.
    QCOMPARE(present, loads ? files : QStringList());
    // From the output folder, "../evil.png" would land here, beside the containers and outside the
    // folder that was listed.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("evil.png"))));
    // The QByteArray makes this a comparison of text; two plain character pointers would be
    // compared by address.
    if (QTest::currentDataTag() == QByteArray("later entry of a name wins")) {
        QFile f(folder + QStringLiteral("/pic.png"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArrayLiteral("NEWER"));
    }
}

void TestPtyContainer::linkInFolderIsReplacedNotFollowed()
{
    const QString outside = write(QStringLiteral("precious.txt"), QByteArrayLiteral("keep me"));
    const QString folder = m_dir.filePath(QStringLiteral("linked"));
    QVERIFY(QDir().mkpath(folder));
    // Opening pic.png for writing would follow this link and overwrite the file outside the
    // folder, so unpacking has to put a new file in the link's place.
    QVERIFY(QFile::link(outside, folder + QStringLiteral("/pic.png")));
    const QString pty = makeContainer(QJsonObject{
        {QStringLiteral("entries"),
         QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("pic.png")}, {QStringLiteral("data"), QStringLiteral("new")}},
                    QJsonObject{{QStringLiteral("name"), QStringLiteral("a.prj")}, {QStringLiteral("data"), QStringLiteral("<canvas/>")}}}}});
    QVERIFY(ProjectContainer::unpack(pty, folder, QStringLiteral("a.prj")));
    QFile kept(outside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArrayLiteral("keep me"));
    const QFileInfo target(folder + QStringLiteral("/pic.png"));
    // QFileInfo::size follows links, so the size below speaks for the file in the folder only once
    // this check has passed.
    QVERIFY(!target.isSymLink());
    QCOMPARE(target.size(), 3);
}

void TestPtyContainer::packingKeepsSourcePermissions()
{
    const QString src = write(QStringLiteral("ro/logo.png"), QByteArrayLiteral("pixels"));
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(src, readOnly));
    const QString pty = m_dir.filePath(QStringLiteral("perm.pty"));
    QVERIFY(ProjectContainer::pack({{QStringLiteral("logo.png"), src, {}, false},
                                    {QStringLiteral("perm.prj"), {}, QByteArrayLiteral("<canvas/>"), true}},
                                   pty));
    // The "user" bits describe the test process, not the file.
    QCOMPARE(QFile::permissions(src) & 0x7077, readOnly);

    // A read-only copy left in the folder by an earlier load is replaced.
    const QString folder = m_dir.filePath(QStringLiteral("permout"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(src, folder + QStringLiteral("/logo.png")));
    // Sets the mode outright, so the case does not depend on what the copy took over from its
    // source.
    QVERIFY(QFile::setPermissions(folder + QStringLiteral("/logo.png"), readOnly));
    QVERIFY(ProjectContainer::unpack(pty, folder, QStringLiteral("perm.prj")));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/perm.prj")));
}

void TestPtyContainer::failedPackKeepsEarlierContainer()
{
    const QString pty = m_dir.filePath(QStringLiteral("keep.pty"));
    // This first pack has to succeed, since its bytes are what the failed one is compared with.
    QVERIFY(ProjectContainer::pack({{QStringLiteral("keep.prj"), {}, QByteArrayLiteral("<canvas/>"), true}}, pty));
    QFile before(pty);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();

    QString error;
    // The missing file comes first and the document differs from the earlier one, so a container
    // that was emptied, half written or replaced would not match the old bytes.
    QVERIFY(!ProjectContainer::pack({{QStringLiteral("gone.png"), m_dir.filePath(QStringLiteral("missing.png")), {}, false},
                                     {QStringLiteral("keep.prj"), {}, QByteArrayLiteral("<canvas><rect/></canvas>"), true}},
                                    pty, &error));
    QVERIFY(error.contains(QStringLiteral("Failed to open input file:")));
    QFile after(pty);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), old);
    // The pattern also matches names that merely begin with keep.pty, so a temporary file left
    // beside the container under such a name makes the count 2.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("keep.pty*")}, QDir::Files | QDir::Hidden).size(), 1);
}

void TestPtyContainer::sameBareNamesGetDistinctEntries_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("distinct") << QStringList{"/a/x.png", "/b/y.png"} << QStringList{"x.png", "y.png"};
    QTest::newRow("same name, two folders")
        << QStringList{"/a/x.png", "/b/x.png", "/c/x.png"} << QStringList{"x.png", "x_1.png", "x_2.png"};
    // Names are told apart by path: the same path twice is one file and shares one entry name.
    QTest::newRow("same file twice") << QStringList{"/a/x.png", "/a/x.png"} << QStringList{"x.png", "x.png"};
    // The third file cannot be x.png, and x_1.png belongs to a real file, so the counter moves on
    // to 2.
    QTest::newRow("renamed name already used")
        << QStringList{"/a/x.png", "/b/x_1.png", "/b/x.png"} << QStringList{"x.png", "x_1.png", "x_2.png"};
    QTest::newRow("no suffix") << QStringList{"/a/data", "/b/data"} << QStringList{"data", "data_1"};
    // The number normally goes before the suffix, as in x_1.png. Here it goes after it, so that
    // the name no longer ends in .prj in either case and cannot pass for the document.
    QTest::newRow("referenced .prj never reads as the document")
        << QStringList{"/a/old.PRJ"} << QStringList{"old.PRJ_1"};
}

void TestPtyContainer::sameBareNamesGetDistinctEntries()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, names);
    QCOMPARE(ProjectContainer::uniqueEntryNames(paths), names);
}

void TestPtyContainer::documentNameIgnoresSuffixCase()
{
    QCOMPARE(ProjectContainer::documentName(QStringLiteral("/x/job.PTY")), QStringLiteral("job.prj"));
    QCOMPARE(ProjectContainer::documentName(QStringLiteral("/x/job.pty")), QStringLiteral("job.prj"));
    QCOMPARE(ProjectContainer::documentName(QStringLiteral("/x/job")), QStringLiteral("job.prj"));
    const QString upper = m_dir.filePath(QStringLiteral("JOB.PTY"));
    QVERIFY(ProjectContainer::pack({{QStringLiteral("JOB.prj"), {}, QByteArrayLiteral("<canvas/>"), true}}, upper));
    QVERIFY(ProjectContainer::unpack(upper, m_dir.filePath(QStringLiteral("upper")), QStringLiteral("JOB.prj")));
    // No job.zip was ever written, so this is the refusal of a file that does not exist.
    QVERIFY(!ProjectContainer::unpack(m_dir.filePath(QStringLiteral("job.zip")), m_dir.filePath(QStringLiteral("upper")),
                                      QStringLiteral("JOB.prj")));
}

void TestPtyContainer::containerIsKnownByItsContentNotItsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("container");
    QTest::newRow("no suffix") << "job" << true;
    QTest::newRow("another suffix") << "job.bak" << true;
    QTest::newRow("suffix in capitals") << "JOB.PTY" << true;
    QTest::newRow("text named as a project") << "notes.pty" << false;
    QTest::newRow("text without suffix") << "notes" << false;
}

// A project saved under a name typed without ".pty" was refused as "Not a project file".
void TestPtyContainer::containerIsKnownByItsContentNotItsName()
{
    QFETCH(QString, name);
    QFETCH(bool, container);
    // Each row gets a directory of its own, so names that differ only in case or suffix cannot
    // meet.
    const QString path = m_dir.filePath(QStringLiteral("byname%1/").arg(++m_serial) + name);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (container) {
        QVERIFY(ProjectContainer::pack({{QStringLiteral("x.prj"), {}, QByteArrayLiteral("<canvas/>"), true}}, path));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Read as a count, the first four characters "a pl" are 0x6120706c, about 1.6 billion
        // entries. The number is positive, so the text has to be refused for more than a bad sign.
        f.write("a plain text file, long enough to announce entries\n");
    }
    const QString folder = m_dir.filePath(QStringLiteral("bynameout%1").arg(m_serial));
    QString error;
    // The stored document is called x.prj, but it comes out under the name passed here.
    QCOMPARE(ProjectContainer::unpack(path, folder, ProjectContainer::documentName(path), &error), container);
    if (container)
        QVERIFY(QFile::exists(folder + QLatin1Char('/') + ProjectContainer::documentName(path)));
    else
        QVERIFY2(error.contains(QLatin1String("not a project file")), qPrintable(error));
}

namespace {
// Four bytes, highest first. Going through the unsigned type keeps the bits of a negative number:
// -7 becomes ff ff ff f9.
QByteArray be32(qint32 v)
{
    const quint32 u = quint32(v);
    const char bytes[4] = {char(u >> 24), char(u >> 16), char(u >> 8), char(u)};
    return QByteArray(bytes, 4);
}

// One entry as it stands in the file: each length directly before what it measures, with no
// padding or terminator. The offsets in the rows below are sums of these parts.
QByteArray entryBytes(const QByteArray &name, const QByteArray &data)
{
    return be32(qint32(name.size())) + name + be32(qint32(data.size())) + data;
}
} // namespace

void TestPtyContainer::damagedContainerSaysWhatAndWhere_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("said"); // every part must be in the message

    const QByteArray pic = entryBytes("pic.png", "PNGDATA");          // 22 bytes
    const QByteArray doc = entryBytes("a.prj", "<canvas/>");          // 22 bytes
    const QByteArray good = be32(2) + pic + doc;                      // 48 bytes
    QByteArray noise(4096, Qt::Uninitialized);
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    QRandomGenerator random(20261217);
    for (char &c : noise)
        c = char(random.bounded(256));
    noise[0] = '\x7f'; // a huge positive count, whatever the seed gives

    QTest::newRow("empty file") << QByteArray() << QStringList{"empty", "not a project file"};
    // The size is given because the literal starts with a zero byte and would otherwise be taken
    // as empty. Three bytes cannot hold even the count.
    QTest::newRow("three bytes") << QByteArray("\0\0\0", 3) << QStringList{"not a project file", "3 bytes"};
    QTest::newRow("random bytes") << noise << QStringList{"not a project file", "4096 bytes"};
    QTest::newRow("negative count") << be32(-1) + pic << QStringList{"not a project file", "-1 entries"};
    // The two real entries end at 4 + 22 + 22 = 48, just where the length of the announced third
    // should start. Entries are numbered from 1 in the messages.
    QTest::newRow("cut before an announced entry")
        << be32(3) + pic + doc << QStringList{"cut short at byte 48", "entry 3 of 3"};
    // The count and the first entry take 26 bytes, so two bytes of the second name length remain.
    // The message gives the end of the file, 28, and not the start of the broken field.
    QTest::newRow("cut in a length")
        << (be32(2) + pic + doc).left(22 + 4 + 2) << QStringList{"cut short at byte 28", "entry 2 of 2"};
    // The data starts at byte 39 and needs 9 bytes, up to 48, but the file ends at 45. The name
    // was read whole, so the message can include it.
    QTest::newRow("data runs past the end")
        << good.left(good.size() - 3) << QStringList{"entry 2 (a.prj)", "runs past the end at byte 45"};
    // The name starts at byte 8 and would end at 208; the file ends at 4 + 4 + 10 = 18.
    QTest::newRow("name length runs past the end")
        << be32(1) + be32(200) + QByteArray(10, 'n') << QStringList{"entry 1's name", "runs past the end at byte 18"};
    // A length that is itself wrong is reported at its own first byte, here 4, right after the
    // count, and not at the end of the file.
    QTest::newRow("name length out of range")
        << be32(1) + be32(0) + QByteArray(10, 'n') << QStringList{"entry 1", "length of 0 bytes at byte 4"};
    // The second entry starts at 26; its name length and the five letters of its name put the data
    // length at 35.
    QTest::newRow("negative data length")
        << be32(2) + pic + be32(5) + "a.prj" + be32(-7) << QStringList{"entry 2 (a.prj)", "negative length (-7) at byte 35"};
    QTest::newRow("name that is a path")
        << be32(2) + entryBytes("../x.png", "x") + doc << QStringList{"entry 1's name at byte 8", "not a plain file name"};
    QTest::newRow("two documents")
        << be32(3) + doc + pic + entryBytes("b.prj", "<canvas/>") << QStringList{"two project documents", "entries 1 and 3"};
    QTest::newRow("no document") << be32(1) + pic << QStringList{"no project document"};
}

// Every damaged container was reported as "Failed to read file name data".
void TestPtyContainer::damagedContainerSaysWhatAndWhere()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, said);
    // Writing no bytes counts as success, so the empty row gets a real file of size zero.
    const QString pty = write(QStringLiteral("damaged%1.pty").arg(++m_serial), bytes);
    QVERIFY(!pty.isEmpty());
    const QString folder = m_dir.filePath(QStringLiteral("damagedout%1").arg(m_serial));
    QString error;
    QVERIFY(!ProjectContainer::unpack(pty, folder, QStringLiteral("doc.prj"), &error));
    QVERIFY(error.contains(pty));
    for (const QString &part : said)
        QVERIFY2(error.contains(part), qPrintable(error));
    // Stricter than an empty folder: the folder must not exist, so the whole container has to be
    // checked before anything is created.
    QVERIFY(!QFileInfo::exists(folder));
}

void TestPtyContainer::projectFoldersAreSeparateAndRemoved()
{
    QString path;
    {
        const std::unique_ptr<QTemporaryDir> a = ProjectContainer::createProjectFolder();
        const std::unique_ptr<QTemporaryDir> b = ProjectContainer::createProjectFolder();
        QVERIFY(a && b);
        QVERIFY(a->path() != b->path());
        QVERIFY(a->path().startsWith(ProjectContainer::workingFolder()));
        // Copied out because both folder objects are destroyed at the closing brace, and it is
        // their destruction that has to remove the folder from disk.
        path = a->path();
        QVERIFY(QFileInfo(path).isDir());
    }
    QVERIFY(!QFileInfo::exists(path));
}

VARNEX_TEST_MAIN(TestPtyContainer)
#include "tst_ptycontainer.moc"
