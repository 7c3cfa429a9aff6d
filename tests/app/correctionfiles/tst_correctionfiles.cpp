/*
 * Checks two text formats and the file writer used with them. Control states turn a page's named
 * widgets into lines such as EDIT:name=value and back; global parameters go out as JSON and come
 * back as sorted key=value lines. Round trips use a second page or a real file under the test
 * root, while table rows pin what the parsers refuse. One test hands the JSON to python3, which
 * must be installed, so that an independent reader judges it.
 */
#include "DeviceInfo/CorrectionFiles.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace CorrectionFiles;

namespace {

// A page in miniature: named fields (one numeric), boxes, radios, and an unnamed field.
std::unique_ptr<QWidget> makePage()
{
    auto page = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(page.get());
    // Adding to the layout makes the page the widget's parent, so the returned unique_ptr frees
    // the whole tree.
    auto add = [&](QWidget *w, const char *name) {
        w->setObjectName(QString::fromLatin1(name));
        layout->addWidget(w);
    };
    auto *cf01 = new QLineEdit;
    // Allows one to four digits and up to six decimals: 0.500000 fits, 1e309 does not.
    cf01->setValidator(new QRegularExpressionValidator(QRegularExpression("^-?\\d{1,4}(\\.\\d{1,6})?$"), cf01));
    add(cf01, "line_CF01");
    // The path field sits one level deeper, so the export has to descend into child widgets to
    // find it.
    auto *inner = new QWidget;
    auto *innerLayout = new QVBoxLayout(inner);
    auto *path = new QLineEdit;
    path->setObjectName("filePathLD");
    innerLayout->addWidget(path);
    add(inner, "group");
    layout->addWidget(new QLineEdit);  // no name: not exported
    add(new QCheckBox, "cb_CF00");
    add(new QCheckBox, "cb_XReverse");
    // Radio buttons under one parent exclude each other, so ticking rdScanMirror1 leaves
    // rdScanMirror0 off in the export.
    add(new QRadioButton, "rdScanMirror0");
    add(new QRadioButton, "rdScanMirror1");
    return page;
}

QString runPython(const QString &script, const QByteArray &input)
{
    QProcess py;
    py.start("python3", {"-c", script});
    py.write(input);
    // json.load reads to the end of input, so the script would wait until the timeout if this
    // channel stayed open.
    py.closeWriteChannel();
    // Errors come back as text, so the caller's comparison fails and shows Python's own message.
    if (!py.waitForFinished(10000) || py.exitCode() != 0)
        return QStringLiteral("python failed: ") + QString::fromUtf8(py.readAllStandardError());
    return QString::fromUtf8(py.readAllStandardOutput()).trimmed();
}

QByteArray membersJson(int count, const QString &extra = QString())
{
    QStringList members;
    // Zero padding makes text order equal number order, $K000 to $K079 for 80 members. The import
    // test relies on $K000 sorting first.
    for (int i = 0; i < count; ++i)
        members << QStringLiteral("\"$K%1\": \"%2\"").arg(i, 3, 10, QChar('0')).arg(i);
    if (!extra.isEmpty())
        members << extra;
    return ("{" + members.join(",") + "}").toUtf8();
}

} // namespace

class TestCorrectionFiles : public QObject
{
    Q_OBJECT
private slots:
    void controlStatesRoundTrip();
    void controlStateGrammar_data();
    void controlStateGrammar();
    void refusedFieldValuesAreListedNotApplied();
    void globalExportIsReadByAnotherReader();
    void globalImportAcceptsOnlyPlainMembers_data();
    void globalImportAcceptsOnlyPlainMembers();
    void fileIsWrittenWhole();
};

void TestCorrectionFiles::controlStatesRoundTrip()
{
    auto page = makePage();
    page->findChild<QLineEdit *>("line_CF01")->setText("0.500000");
    page->findChild<QLineEdit *>("filePathLD")->setText("/tmp/a b.ini");
    page->findChild<QCheckBox *>("cb_CF00")->setChecked(true);
    page->findChild<QRadioButton *>("rdScanMirror1")->setChecked(true);
    const QByteArray text = controlStatesText(page.get());
    QCOMPARE(text,
             QByteArray("# Control States Export\n"
                        "EDIT:line_CF01=0.500000\n"
                        "EDIT:filePathLD=/tmp/a b.ini\n"
                        "CHECK:cb_CF00=1\n"
                        "CHECK:cb_XReverse=0\n"
                        "RADIO:rdScanMirror0=0\n"
                        "RADIO:rdScanMirror1=1\n"));

    auto fresh = makePage();
    // setText alone does not emit editingFinished, so the one signal counted below shows that
    // applying a value emits it too, and slots connected to it run as after typing.
    QSignalSpy finished(fresh->findChild<QLineEdit *>("line_CF01"), &QLineEdit::editingFinished);
    QVERIFY(applyControlStates(parseControlStates(text), fresh.get()).isEmpty());
    QCOMPARE(fresh->findChild<QLineEdit *>("line_CF01")->text(), QStringLiteral("0.500000"));
    QCOMPARE(fresh->findChild<QLineEdit *>("filePathLD")->text(), QStringLiteral("/tmp/a b.ini"));
    QVERIFY(fresh->findChild<QCheckBox *>("cb_CF00")->isChecked());
    QCOMPARE(finished.size(), 1);
    // Radio lines are read but not applied: the lens is chosen on the board separately.
    QVERIFY(!fresh->findChild<QRadioButton *>("rdScanMirror1")->isChecked());
}

void TestCorrectionFiles::controlStateGrammar_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");      // empty: nothing read
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("checked");
    QTest::newRow("edit") << QByteArray("EDIT:line_CF01=0.25") << "line_CF01" << "0.25" << false;
    QTest::newRow("surrounding blanks") << QByteArray("  EDIT:line_CF01=0.25 \r") << "line_CF01" << "0.25" << false;
    // A second separator drops the whole line instead of becoming part of the value or the name.
    QTest::newRow("two equals") << QByteArray("EDIT:line_CF01=1=2") << "" << "" << false;
    QTest::newRow("two colons") << QByteArray("EDIT:a:b=1") << "" << "" << false;
    QTest::newRow("wrong case") << QByteArray("Edit:line_CF01=1") << "" << "" << false;
    QTest::newRow("comment") << QByteArray("#EDIT:line_CF01=1") << "" << "" << false;
    QTest::newRow("check true is not ticked") << QByteArray("CHECK:cb_CF00=true") << "cb_CF00" << "" << false;
    QTest::newRow("check 1") << QByteArray("CHECK:cb_CF00=1") << "cb_CF00" << "" << true;
    QTest::newRow("later wins") << QByteArray("EDIT:x=1\nEDIT:x=2") << "x" << "2" << false;
    // Trimming touches only the ends of the line: the name keeps both its blanks and the value its
    // leading one.
    QTest::newRow("inner spaces stay") << QByteArray("EDIT: x = 1") << " x " << " 1" << false;
}

void TestCorrectionFiles::controlStateGrammar()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, checked);
    const QMap<QString, ControlState> states = parseControlStates(text);
    if (name.isEmpty()) {
        QVERIFY(states.isEmpty());
        return;
    }
    QCOMPARE(states.size(), 1);
    QVERIFY(states.contains(name));
    QCOMPARE(states.value(name).text, value);
    QCOMPARE(states.value(name).checked, checked);
}

void TestCorrectionFiles::refusedFieldValuesAreListedNotApplied()
{
    auto page = makePage();
    auto *cf01 = page->findChild<QLineEdit *>("line_CF01");
    cf01->setText("1.5");
    QSignalSpy finished(cf01, &QLineEdit::editingFinished);
    // Three outcomes in one text: 1e309 does not match the field's pattern and is reported, ok.ini
    // is applied despite the refusal before it, and the unknown name is passed over without a
    // report.
    const QStringList refused = applyControlStates(
        parseControlStates("EDIT:line_CF01=1e309\nEDIT:filePathLD=ok.ini\nEDIT:unknown=3\n"), page.get());
    QCOMPARE(refused, QStringList{"line_CF01"});
    QCOMPARE(cf01->text(), QStringLiteral("1.5"));
    QCOMPARE(finished.size(), 0);
    QCOMPARE(page->findChild<QLineEdit *>("filePathLD")->text(), QStringLiteral("ok.ini"));
}

void TestCorrectionFiles::globalExportIsReadByAnotherReader()
{
    QMap<QString, QVariant> map;
    map["$L300"] = 50.0;
    map["$CF07"] = 0.1;
    map["$FUN0"] = 72;
    map["$VC002"] = QStringLiteral("0.12345670000000000");
    map["$FLAG"] = true;
    // Python would print the number 0.1 as 0.1, so the 17 digits expected below show that doubles
    // are exported as strings. Sorting the keys gives the order $CF07, $FLAG, $FUN0, $L300,
    // $VC002.
    const QString out = runPython("import json,sys\n"
                                  "d=json.load(sys.stdin)\n"
                                  "print('|'.join(str(d[k]) for k in sorted(d)))\n",
                                  globalJson(map));
    QCOMPARE(out, QStringLiteral("0.10000000000000001|True|72|50|0.12345670000000000"));
}

void TestCorrectionFiles::globalImportAcceptsOnlyPlainMembers_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("lines");
    // The limit lies between 79 and 80 members, so the object rows below start from 80 good ones
    // and are refused only for the extra one.
    QTest::newRow("79 members") << membersJson(79) << false << 0;
    QTest::newRow("80 members") << membersJson(80) << true << 80;
    QTest::newRow("null member skipped") << membersJson(80, "\"$ZZ\": null") << true << 80;
    QTest::newRow("number member") << membersJson(80, "\"$ZZ\": 0.1") << true << 81;
    // JSON decodes the escape to a real line break. Imported lines end in one, so this value would
    // carry $FUN0=255 along as a line of its own.
    QTest::newRow("second command in a value") << membersJson(80, "\"$ZZ\": \"1\\n$FUN0=255\"") << false << 0;
    QTest::newRow("control character") << membersJson(80, "\"$ZZ\": \"1\\u0018\"") << false << 0;
    QTest::newRow("key with equals") << membersJson(80, "\"$A=1\": \"2\"") << false << 0;
    QTest::newRow("key without dollar") << membersJson(80, "\"FUN0\": \"2\"") << false << 0;
    QTest::newRow("object member") << membersJson(80, "\"$ZZ\": {}") << false << 0;
    QTest::newRow("flag member") << membersJson(80, "\"$ZZ\": true") << false << 0;
    QTest::newRow("array") << QByteArray("[1,2]") << false << 0;
    QTest::newRow("not json") << QByteArray("$FUN0=1") << false << 0;
}

void TestCorrectionFiles::globalImportAcceptsOnlyPlainMembers()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, accepted);
    QFETCH(int, lines);
    const GlobalImport in = parseGlobal(json);
    QCOMPARE(in.error.isEmpty(), accepted);
    // Refusal is all or nothing: one bad member among 81 leaves both lines and params empty.
    QCOMPARE(in.lines.size(), lines);
    QCOMPARE(in.params.size(), lines);
    if (!accepted)
        return;
    QStringList sorted = in.lines;
    sorted.sort();
    QCOMPARE(in.lines, sorted);
    QCOMPARE(in.lines.first(), QStringLiteral("$K000=0\n"));
    // The JSON number 0.1 arrives as text with 17 significant digits, the same form the export
    // gives.
    if (in.params.contains("$ZZ"))
        QCOMPARE(in.params.value("$ZZ").toString(), QStringLiteral("0.10000000000000001"));
}

void TestCorrectionFiles::fileIsWrittenWhole()
{
    const QString path = TestEnvironment::root() + "/global.cfg";
    QMap<QString, QVariant> map;
    // 80 entries, because parseGlobal refuses fewer. $K1 holds 1/3, which has no finite decimal
    // form, so reading it back tests the digits kept in the text.
    for (int i = 0; i < 80; ++i)
        map[QStringLiteral("$K%1").arg(i)] = double(i) / 3;
    QVERIFY(writeWhole(path, globalJson(map)));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const GlobalImport back = parseGlobal(f.readAll());
    QVERIFY(back.error.isEmpty());
    QCOMPARE(back.params.value("$K1").toString().toDouble(), 1.0 / 3);
    QString error;
    // Missing folders are not created on the way: the write fails and the reason goes to the
    // optional error string.
    QVERIFY(!writeWhole(TestEnvironment::root() + "/no/such/folder/x.cfg", "x", &error));
    QVERIFY(!error.isEmpty());
}

VARNEX_TEST_MAIN(TestCorrectionFiles)
#include "tst_correctionfiles.moc"
