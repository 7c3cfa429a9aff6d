/*
 * These tests drive the `MaterialLibrary` functions: writing, reading, model conversion, merging
 * and name checks. Files are built in one temporary directory, either through
 * `MaterialLibrary::write` and `writeMerged` or as raw INI text, and then read by
 * `MaterialLibrary::read` or by the separate walker `readBack`. The walker repeats the key layout
 * on its own, so an error shared by the writer and the reader still shows. Data-driven tests reuse
 * one file name for all their rows, so each row has to overwrite or remove what the previous one
 * left.
 */
#include "FileSizeLimit.h"
#include "GeneralWidget/MaterialDepot/MaterialLibrary.h"
#include "TestEnvironment.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads a library file through the documented setting paths only, independently of the reader.
struct ReadBack
{
    QStringList lines; // "material | group | description" per leaf, "material | group" and "material" for empty levels
    // One map per leaf, in leaf order. Levels without leaves add a line but no map, so the two
    // lists can differ in length and must not be indexed together: the round-trip test below gets
    // 5 lines and 3 maps.
    QList<QVariantMap> params;
};

// Walks Root/Count, then Child1Count, then Child2Count, and builds each key from the indices. A
// missing key yields an empty string or 0, so a missing file gives an empty result instead of an
// error. A change of the key layout in the writer has to be repeated here.
ReadBack readBack(const QString &path)
{
    ReadBack out;
    QSettings s(path, QSettings::IniFormat);
    const int materials = s.value(QStringLiteral("Root/Count")).toInt();
    for (int i = 0; i < materials; ++i) {
        const QString m = QStringLiteral("Root/Item%1").arg(i);
        const QString mName = s.value(m + QStringLiteral("/Name")).toString();
        const int groups = s.value(m + QStringLiteral("/Child1Count")).toInt();
        // Without this line a material that has no groups would vanish from the result, and a test
        // could not tell it from one that was not written.
        if (groups == 0)
            out.lines << mName;
        for (int j = 0; j < groups; ++j) {
            const QString g = m + QStringLiteral("/Child1_%1").arg(j);
            const QString gName = s.value(g + QStringLiteral("/Name")).toString();
            const int leaves = s.value(g + QStringLiteral("/Child2Count")).toInt();
            if (leaves == 0)
                out.lines << mName + QStringLiteral(" | ") + gName;
            for (int k = 0; k < leaves; ++k) {
                const QString e = g + QStringLiteral("/Child2_%1").arg(k);
                out.lines << mName + QStringLiteral(" | ") + gName + QStringLiteral(" | ")
                        + s.value(e + QStringLiteral("/Name")).toString();
                out.params << s.value(e + QStringLiteral("/Params")).toMap();
            }
        }
    }
    return out;
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison of two
// results means something only if the file is known to exist.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncation matters because data rows write to the same path: a short row after a long one would
// otherwise keep the old tail. The result is false if the file does not open or `write` takes
// fewer bytes than given.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Holds one value each of type int, double, bool and string, so that one round trip can check the
// stored type of all four. FillSpace is a text on purpose of that check, although it looks like a
// number.
CuttingParams params(int mode, double speed)
{
    CuttingParams p;
    p.insert(QStringLiteral("Mode"), mode);
    p.insert(QStringLiteral("Speed"), speed);
    p.insert(QStringLiteral("EnableFill"), true);
    p.insert(QStringLiteral("FillSpace"), QStringLiteral("0.04"));
    return p;
}

// Joins display name and status into one text, for example "Glass > x > y#1", so a single list
// comparison covers names, statuses and order together.
QStringList names(const QList<MergeItem> &items)
{
    QStringList out;
    for (const MergeItem &item : items)
        out << item.displayName + QLatin1Char('#') + QString::number(item.status);
    return out;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once per row
// of the slot with the same name plus `_data`. The tests share only the directory, and the history
// path that the library itself supplies.
class TestMaterialLibrary : public QObject
{
    Q_OBJECT
private slots:
    void writtenLibraryReadsBackWithTextsOrderAndTypes();
    void shortFilesReadAsFarAsTheyGo_data();
    void shortFilesReadAsFarAsTheyGo();
    void damagedFilesAreRefusedUntouched_data();
    void damagedFilesAreRefusedUntouched();
    void onlyPlainParameterValuesAreKept();
    void failedWriteKeepsTheOldFile();
    void thicknessTextsAndIcons();
    void historyFileOverOneMebibyteIsDropped_data();
    void historyFileOverOneMebibyteIsDropped();
    void mergePolicies_data();
    void mergePolicies();
    void mergedFileIsGroupedAndSorted();
    void renameNames_data();
    void renameNames();

private:
    // Lives as long as the test object, so files stay between test functions and are deleted at
    // the end. The test functions therefore use different file names.
    QTemporaryDir m_dir;
    QString file(const QString &name) const { return m_dir.filePath(name); }
};

// Checks the same tree three ways: through the independent walker, through
// `MaterialLibrary::read`, and through the item model and back. At the end it overwrites the file
// with an empty tree.
void TestMaterialLibrary::writtenLibraryReadsBackWithTextsOrderAndTypes()
{
    MaterialLibrary::Tree tree;
    // The tree collects awkward cases: two leaves with the same name, a group without leaves, a
    // second "Wood" without groups, and names containing "%1". A name with "%1" would be altered
    // if it were put into a text with `arg()` and another `arg()` followed.
    tree.append({QStringLiteral("Wood"),
                 {{QStringLiteral("3.00 mm"),
                   {{QStringLiteral("cut"), params(1, 120.5)}, {QStringLiteral("cut"), params(0, 80)}}},
                  {QStringLiteral("Sign"), {}}}});
    tree.append({QStringLiteral("Wood"), {}});
    tree.append({QStringLiteral("Acryl 100%1"), {{QStringLiteral("2.50 MM"), {{QStringLiteral("%1 x"), {}}}}}});
    const QString path = file(QStringLiteral("round.cot"));
    QVERIFY(MaterialLibrary::write(path, tree));

    const ReadBack back = readBack(path);
    QCOMPARE(back.lines, (QStringList{QStringLiteral("Wood | 3.00 mm | cut"), QStringLiteral("Wood | 3.00 mm | cut"),
                                      QStringLiteral("Wood | Sign"), QStringLiteral("Wood"),
                                      QStringLiteral("Acryl 100%1 | 2.50 MM | %1 x")}));
    // Only "cut", "cut" and "%1 x" are leaves; "Wood | Sign" and the second "Wood" are levels
    // without any.
    QCOMPARE(back.params.size(), 3);
    QCOMPARE(back.params.at(0).value(QStringLiteral("Mode")).metaType().id(), QMetaType::Int);
    QCOMPARE(back.params.at(0).value(QStringLiteral("Speed")).metaType().id(), QMetaType::Double);
    QCOMPARE(back.params.at(0).value(QStringLiteral("Speed")).toDouble(), 120.5);
    QCOMPARE(back.params.at(0).value(QStringLiteral("EnableFill")).metaType().id(), QMetaType::Bool);
    QCOMPARE(back.params.at(0).value(QStringLiteral("FillSpace")).metaType().id(), QMetaType::QString);
    QVERIFY(back.params.at(2).isEmpty());

    const MaterialLibrary::ReadResult read = MaterialLibrary::read(path);
    QVERIFY(read.ok);
    QCOMPARE(read.tree.size(), 3);
    // Entry 1 is the second "cut". Its own values (mode 0, speed 80) show that equal names are
    // neither joined nor overwritten by the first one.
    QCOMPARE(read.tree.at(0).groups.at(0).entries.at(1).params, params(0, 80));

    // Through the window's model and back: same tree.
    QStandardItemModel model;
    MaterialLibrary::toModel(read.tree, model);
    // The model must hold the parameters under their own type name. A plain variant map in that
    // role would fail here even with equal contents.
    QCOMPARE(model.item(0)->child(0)->child(0)->data(MaterialLibrary::kParamsRole).typeName(), "CuttingParams");
    const MaterialLibrary::Tree again = MaterialLibrary::fromModel(model);
    // The merge list has one item per leaf, so the 5 lines of this library give 3 items. The empty
    // levels are checked on the tree itself in the next lines.
    QCOMPARE(MaterialLibrary::toMergeList(again).size(), 3);
    QCOMPARE(again.at(1).name, QStringLiteral("Wood"));
    QVERIFY(again.at(1).groups.isEmpty());
    QVERIFY(again.at(0).groups.at(1).entries.isEmpty());

    // An empty library is a file holding only Root/Count = 0.
    QVERIFY(MaterialLibrary::write(path, {}));
    QSettings empty(path, QSettings::IniFormat);
    // The path held the full tree a moment ago. Comparing all keys, not just the count, shows that
    // no Item0 keys of the old content were left behind.
    QCOMPARE(empty.allKeys(), QStringList{QStringLiteral("Root/Count")});
    QCOMPARE(empty.value(QStringLiteral("Root/Count")).toInt(), 0);
}

// The double backslash in these literals is a single one in the file, and QSettings reads it as
// the key separator: Item0\Name under [Root] is the key Root/Item0/Name.
void TestMaterialLibrary::shortFilesReadAsFarAsTheyGo_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines"); // "material/group/leaf" texts of the read tree

    QTest::newRow("count above the materials present")
        << QByteArray("[Root]\nCount=3\nItem0\\Name=A\nItem1\\Name=B\n") << QStringList{"A", "B", ""};
    // Child2Count says 2 but only Child2_0 exists. The count decides the number of entries, so the
    // second one is read with an empty name and appears as "A/T/".
    QTest::newRow("count above the descriptions present")
        << QByteArray("[Root]\nCount=1\nItem0\\Name=A\nItem0\\Child1Count=1\nItem0\\Child1_0\\Name=T\n"
                      "Item0\\Child1_0\\Child2Count=2\nItem0\\Child1_0\\Child2_0\\Name=d\n")
        << QStringList{"A/T/d", "A/T/"};
    // A count that is no number, a negative one and a missing one all give an empty tree, and the
    // read still succeeds. Too large counts are refused instead; the next test covers them.
    QTest::newRow("count not a number") << QByteArray("[Root]\nCount=many\nItem0\\Name=A\n") << QStringList{};
    QTest::newRow("negative count") << QByteArray("[Root]\nCount=-4\n") << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

// Flattens the tree that was read into paths and compares them with the row. A group without
// entries adds no line here, so a row with such a group could not state it in its expected list.
void TestMaterialLibrary::shortFilesReadAsFarAsTheyGo()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    const QString path = file(QStringLiteral("short.cot"));
    QVERIFY(writeBytes(path, content));
    const MaterialLibrary::ReadResult read = MaterialLibrary::read(path);
    QVERIFY(read.ok);
    QStringList got;
    for (const auto &m : read.tree) {
        if (m.groups.isEmpty())
            got << m.name;
        for (const auto &g : m.groups)
            for (const auto &e : g.entries)
                got << m.name + QLatin1Char('/') + g.name + QLatin1Char('/') + e.name;
    }
    QCOMPARE(got, lines);
}

void TestMaterialLibrary::damagedFilesAreRefusedUntouched_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("sparseSize"); // grow the file to this size without writing it

    QTest::newRow("unparsable section") << QByteArray("[Root\nCount=1\n") << qint64(0);
    QTest::newRow("not a library") << QByteArray("[General]\nfoo=1\n") << qint64(0);
    QTest::newRow("huge material count") << QByteArray("[Root]\nCount=2000000000\n") << qint64(0);
    // The material and group counts are harmless here, so the refusal has to come from checking
    // the innermost count as well.
    QTest::newRow("huge count deeper down")
        << QByteArray("[Root]\nCount=1\nItem0\\Child1Count=1\nItem0\\Child1_0\\Child2Count=100001\n") << qint64(0);
    // Each of the 11 materials announces 100000 groups, a number below the 100001 of the previous
    // row. Together they announce 1100000, so this row needs a running total over the whole file.
    QByteArray many("[Root]\nCount=11\n");
    for (int i = 0; i < 11; ++i)
        many += QStringLiteral("Item%1\\Child1Count=100000\n").arg(i).toLatin1();
    QTest::newRow("over a million items in all") << many << qint64(0);
    // The text itself is a valid empty library. Only the size, one byte above `kMaxFileBytes`, can
    // cause the refusal.
    QTest::newRow("over 64 MiB") << QByteArray("[Root]\nCount=0\n") << MaterialLibrary::kMaxFileBytes + 1;
}

// A refused file must give an error text and an empty tree, and its bytes must stay as they were.
void TestMaterialLibrary::damagedFilesAreRefusedUntouched()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, sparseSize);
    const QString path = file(QStringLiteral("damaged.cot"));
    QVERIFY(writeBytes(path, content));
    // `resize` lengthens the file without passing tens of megabytes through a buffer. For the same
    // reason the byte comparison is left out for this row.
    if (sparseSize > 0) {
        QFile f(path);
        QVERIFY(f.resize(sparseSize));
    }
    const QByteArray before = sparseSize > 0 ? QByteArray() : bytesOf(path);
    // A reader that built the announced items would not finish here (the test's own time limit).
    const MaterialLibrary::ReadResult read = MaterialLibrary::read(path);
    QVERIFY(!read.ok);
    QVERIFY(!read.error.isEmpty());
    QVERIFY(read.tree.isEmpty());
    if (sparseSize == 0)
        QCOMPARE(bytesOf(path), before);
    // Removes the enlarged file, so that it does not occupy the temporary directory for the rest
    // of the run.
    QFile::remove(path);
}

void TestMaterialLibrary::onlyPlainParameterValuesAreKept()
{
    const QString path = file(QStringLiteral("types.cot"));
    {
        // The inner block ends the life of the settings object, which writes the file. Reading
        // before that could find no content yet.
        QSettings s(path, QSettings::IniFormat);
        s.setValue(QStringLiteral("Root/Count"), 1);
        s.setValue(QStringLiteral("Root/Item0/Child1Count"), 1);
        s.setValue(QStringLiteral("Root/Item0/Child1_0/Child2Count"), 1);
        QVariantMap p{{QStringLiteral("Speed"), 10.5},        {QStringLiteral("Mode"), QStringLiteral("1")},
                      {QStringLiteral("OutLine"), false},    {QStringLiteral("Color"), QColor(Qt::red)},
                      {QStringLiteral("Blob"), QByteArray("x")}, {QStringLiteral("Where"), QPoint(1, 2)}};
        s.setValue(QStringLiteral("Root/Item0/Child1_0/Child2_0/Params"), p);
    }
    const MaterialLibrary::ReadResult read = MaterialLibrary::read(path);
    QVERIFY(read.ok);
    const CuttingParams got = read.tree.at(0).groups.at(0).entries.at(0).params;
    // Six values go in and three come back: text, bool and double stay, while the colour, the byte
    // array and the point are dropped without making the read fail.
    QCOMPARE(got.keys(), (QStringList{QStringLiteral("Mode"), QStringLiteral("OutLine"), QStringLiteral("Speed")}));
    QVERIFY(MaterialLibrary::isFillMode(got)); // "Mode" as the text "1"
}

void TestMaterialLibrary::failedWriteKeepsTheOldFile()
{
    // A write cut short just past the old size used to be reported as saved, with a truncated file.
    const QString path = file(QStringLiteral("full.cot"));
    // The old file is kept small, since both limits below are derived from its size.
    MaterialLibrary::Tree small{{QStringLiteral("Steel"), {}}};
    QVERIFY(MaterialLibrary::write(path, small));
    const QByteArray before = bytesOf(path);

    MaterialLibrary::Tree big;
    for (int i = 0; i < 200; ++i)
        big.append({QStringLiteral("Material %1").arg(i), {{QStringLiteral("1.00 mm"), {{QStringLiteral("d"), params(1, i)}}}}});
    QString error;
    {
        // 64 bytes above the old size is far too little for 200 materials, so the write must fail
        // midway. Each limit sits in its own block and is gone before the next one is made and
        // before the final checks read the file.
        FileSizeLimit limit(before.size() + 64);
        QVERIFY(limit.active());
        QVERIFY(!MaterialLibrary::write(path, big, &error));
        QVERIFY(!MaterialLibrary::writeMerged(path, MaterialLibrary::toMergeList(big)));
    }
    {
        // Also when the new content is only a little longer than the limit.
        FileSizeLimit limit(before.size() + 1);
        MaterialLibrary::Tree little = small;
        little.append({QStringLiteral("Iron"), {}});
        QVERIFY(!MaterialLibrary::write(path, little));
    }
    // The pattern also matches names that merely begin with "full.cot", so a temporary file left
    // beside the library by a failed write is found too.
    QVERIFY(QDir(m_dir.path()).entryList({QStringLiteral("full.cot*")}, QDir::Files) == QStringList{"full.cot"});
    QVERIFY(!error.isEmpty());
    QCOMPARE(bytesOf(path), before);
}

// Covers the text form with two decimals, the reading of a unit in capitals, and the choice
// between fill and line. A text that is no thickness, such as "Sign", is reported through `ok`;
// the returned number is not looked at in that case.
void TestMaterialLibrary::thicknessTextsAndIcons()
{
    QCOMPARE(MaterialLibrary::thicknessText(2.5), QStringLiteral("2.50 mm"));
    QCOMPARE(MaterialLibrary::thicknessText(3), QStringLiteral("3.00 mm"));
    bool ok = false;
    QCOMPARE(MaterialLibrary::parseThickness(QStringLiteral("2.50 MM"), &ok), 2.5);
    QVERIFY(ok);
    MaterialLibrary::parseThickness(QStringLiteral("Sign"), &ok);
    QVERIFY(!ok);

    QVERIFY(!MaterialLibrary::isFillMode({}));
    QVERIFY(!MaterialLibrary::isFillMode(params(0, 1)));
    QVERIFY(MaterialLibrary::isFillMode(params(1, 1)));
    QVERIFY(MaterialLibrary::isFillMode(CuttingParams({{QStringLiteral("Mode"), QStringLiteral("1")}})));

    QStandardItem leaf;
    // The same item gets both icons in turn, so the second call has to replace the first icon. The
    // images are compared by pixels, which needs different drawings, not just different icon
    // objects.
    MaterialLibrary::updateIcon(&leaf, params(1, 1));
    const QImage fill = leaf.icon().pixmap(16, 16).toImage();
    MaterialLibrary::updateIcon(&leaf, params(0, 1));
    const QImage line = leaf.icon().pixmap(16, 16).toImage();
    QVERIFY(!fill.isNull() && !line.isNull());
    QVERIFY(fill != line);
}

void TestMaterialLibrary::historyFileOverOneMebibyteIsDropped_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("kept");
    QTest::newRow("exactly 1 MiB") << qint64(1048576) << true;
    QTest::newRow("one byte more") << qint64(1048577) << false;
}

void TestMaterialLibrary::historyFileOverOneMebibyteIsDropped()
{
    QFETCH(qint64, size);
    QFETCH(bool, kept);
    const QString path = MaterialLibrary::historyPath();
    // The trailing ";" starts an INI comment line, so the padding changes the size but not the
    // settings. The header has 28 bytes; for 1048576 bytes that leaves 1048547 times "x" and the
    // final newline.
    QByteArray content("[Library]\nPaths=/lib/a.cot\n;");
    content += QByteArray(size - content.size() - 1, 'x') + '\n';
    QCOMPARE(qint64(content.size()), size);
    QVERIFY(writeBytes(path, content));
    const QStringList list = MaterialLibrary::readLibraryList();
    QCOMPARE(list, kept ? QStringList{QStringLiteral("/lib/a.cot")} : QStringList{});
    // Dropping means more than returning an empty list: the oversized file itself is deleted.
    QCOMPARE(QFile::exists(path), kept);
    QFile::remove(path);
}

// In the expected texts "Pct" exists only in the current library and has status 0, "Glass" only in
// the other one and has status 1, and "Wood" is in both and has status 2. With a rename policy the
// copy under the plain name goes back to 0 and the renamed copy carries the 2.
void TestMaterialLibrary::mergePolicies_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<QStringList>("expected"); // display name # status, in the merged order
    QTest::addColumn<double>("woodSpeed");     // speed of the first "Wood > 3.00 mm > cut" in the result

    QTest::newRow("use new") << int(MaterialLibrary::Policy::UseNew)
                             << QStringList{"Glass > x > y#1", "Pct %1 > 1 > %2#0", "Wood > 3.00 mm > cut#2",
                                            "Wood > 3.00 mm > cut#2"}
                             << 200.0;
    QTest::newRow("use current") << int(MaterialLibrary::Policy::UseCurrent)
                                 << QStringList{"Glass > x > y#1", "Pct %1 > 1 > %2#0", "Wood > 3.00 mm > cut#2",
                                                "Wood > 3.00 mm > cut#2"}
                                 << 110.0;
    // Renaming keeps both sides, so the two "Wood" items become four. The plain name belongs to
    // the current library here (speed 110) and to the other library in the next row (speed 200).
    QTest::newRow("rename new") << int(MaterialLibrary::Policy::RenameNew)
                                << QStringList{"Glass > x > y#1", "Pct %1 > 1 > %2#0", "Wood > 3.00 mm > cut#0",
                                               "Wood > 3.00 mm > cut#0", "Wood_New > 3.00 mm > cut#2",
                                               "Wood_New > 3.00 mm > cut#2"}
                                << 110.0;
    QTest::newRow("rename current") << int(MaterialLibrary::Policy::RenameCurrent)
                                    << QStringList{"Glass > x > y#1", "Pct %1 > 1 > %2#0", "Wood > 3.00 mm > cut#0",
                                                   "Wood > 3.00 mm > cut#0", "Wood_Orig > 3.00 mm > cut#2",
                                                   "Wood_Orig > 3.00 mm > cut#2"}
                                    << 200.0;
}

// The speeds tell the sources apart: 100 and 110 are the two current "Wood" items, 200 is the
// other library's. An expected 110 therefore also proves that the later duplicate won over the
// earlier one.
void TestMaterialLibrary::mergePolicies()
{
    QFETCH(int, policy);
    QFETCH(QStringList, expected);
    QFETCH(double, woodSpeed);
    // The current library holds Wood twice (the last one counts), the other library twice as well.
    const QList<MergeItem> current{
        MergeItem::make("Wood", "3.00 mm", "cut", params(0, 100)),
        MergeItem::make("Pct %1", "1", "%2", params(0, 1)),
        MergeItem::make("Wood", "3.00 mm", "cut", params(0, 110)),
    };
    const QList<MergeItem> other{
        MergeItem::make("Wood", "3.00 mm", "cut", params(1, 200)),
        MergeItem::make("Glass", "x", "y", params(0, 5)),
        MergeItem::make("Wood", "3.00 mm", "cut", params(1, 200)),
    };
    QCOMPARE(current.at(1).displayName, QStringLiteral("Pct %1 > 1 > %2"));
    const QList<MergeItem> merged = MaterialLibrary::merge(current, other, MaterialLibrary::Policy(policy));
    QCOMPARE(names(merged), expected);
    // Looks at the first matching item and stops. The comparison of names above has already made
    // sure that there is one, so the loop cannot pass by finding nothing.
    for (const MergeItem &item : merged)
        if (item.displayName == QStringLiteral("Wood > 3.00 mm > cut")) {
            QCOMPARE(item.params.value(QStringLiteral("Speed")).toDouble(), woodSpeed);
            break;
        }
}

// The input is unsorted on purpose: "Wood" comes before "Acryl" and 3.00 mm before 1.00 mm. The
// file must group the items by material and thickness and put each level in order.
void TestMaterialLibrary::mergedFileIsGroupedAndSorted()
{
    const QList<MergeItem> merged = MaterialLibrary::merge(
        {MergeItem::make("Wood", "3.00 mm", "b", params(0, 1)), MergeItem::make("Wood", "1.00 mm", "a", params(0, 2)),
         MergeItem::make("Acryl", "T", "z", params(1, 3))},
        {MergeItem::make("Wood", "3.00 mm", "b", params(1, 4))}, MaterialLibrary::Policy::RenameNew);
    const QString path = file(QStringLiteral("merged.cot"));
    QVERIFY(MaterialLibrary::writeMerged(path, merged));
    const ReadBack back = readBack(path);
    QCOMPARE(back.lines, (QStringList{"Acryl | T | z", "Wood | 1.00 mm | a", "Wood | 3.00 mm | b",
                                      "Wood_New | 3.00 mm | b"}));
    // Each of the four lines is a leaf, so index 3 is "Wood_New | 3.00 mm | b", which must carry
    // the speed 4 of the added library.
    QCOMPARE(back.params.at(3).value(QStringLiteral("Speed")).toDouble(), 4.0);
    QVERIFY(MaterialLibrary::read(path).ok);

    QVERIFY(MaterialLibrary::writeMerged(path, {}));
    QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Root/Count")).toInt(), 0);
}

// An empty second column means that the name is refused. Accepted names come back trimmed but with
// their letter case unchanged.
void TestMaterialLibrary::renameNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("accepted");
    QTest::newRow("plain, trimmed") << QStringLiteral("  Holz  ") << QStringLiteral("Holz");
    QTest::newRow("case only") << QStringLiteral("holz") << QStringLiteral("holz");
    QTest::newRow("parent path") << QStringLiteral("../x") << QString();
    QTest::newRow("sub folder") << QStringLiteral("a/b") << QString();
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QString();
    QTest::newRow("dot") << QStringLiteral(".") << QString();
    QTest::newRow("dot dot") << QStringLiteral("..") << QString();
    QTest::newRow("empty") << QStringLiteral("   ") << QString();
    QTest::newRow("no library") << QStringLiteral("<无库>") << QString();
    QTest::newRow("control character") << QStringLiteral("a\tb") << QString();
}

void TestMaterialLibrary::renameNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, accepted);
    QCOMPARE(MaterialLibrary::acceptableLibraryName(typed), accepted);
}

VARNEX_TEST_MAIN(TestMaterialLibrary)
#include "tst_materiallibrary.moc"
