/*
 * Saves a correction state to a scrambled text file, loads it back, and gives the loader malformed
 * files, checking both the stored text and the resulting state. fullState supplies the reference
 * state, readSections decodes a saved file on its own so that a mistake shared by writer and
 * reader can't hide, and writeScrambled puts hand-made text on disk in the stored form. LogCapture
 * collects Qt messages, because some outcomes are checked through a logged warning. The files
 * written go under TestEnvironment::root() with names that differ from test to test, so no test
 * relies on another's output.
 */
#include <QApplication>
#include <QtTest>

#include <cmath>

#include "ConfigSettings.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "viscorrection/CorrectionParamFile.h"

using namespace CorrectionParamFile;

namespace {

// Global because a Qt message handler is a plain function pointer and can't carry a reference to
// the LogCapture that wants the lines.
QStringList g_lines;
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_lines.append(message);
}

struct LogCapture
{
    LogCapture()
    {
        // The list is shared, so lines from an earlier test are dropped here; otherwise has()
        // could find a warning that this test never caused. Captures must not be nested, since the
        // inner one would clear the outer one's lines.
        g_lines.clear();
        previous = qInstallMessageHandler(captureMessages);
    }
    // Also runs when a failed QVERIFY returns early from the test, so the earlier handler comes
    // back in that case too. While the capture lives, messages are recorded but not passed on.
    ~LogCapture() { qInstallMessageHandler(previous); }
    bool has(const QString &part) const
    {
        return std::any_of(g_lines.begin(), g_lines.end(), [&](const QString &l) { return l.contains(part); });
    }
    QtMessageHandler previous;
};

// The file read without the code under test: XOR with the format's key, then sections of lines.
QMap<QString, QStringList> readSections(const QString &path, QString *plain = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    const QByteArray key = "VxGc7k";
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ key[i % key.size()]);
    const QString text = QString::fromUtf8(bytes);
    // Handed out separately for checks on the comment lines, which the section map leaves out.
    if (plain)
        *plain = text;
    QMap<QString, QStringList> sections;
    QString current;
    for (const QString &line : text.split('\n')) {
        // The header keeps its brackets as the map key, hence lookups such as "[b_x1]". Text ahead
        // of the first header belongs to no section and is dropped.
        if (line.startsWith('['))
            current = line;
        else if (!current.isEmpty() && !line.isEmpty() && !line.startsWith('#'))
            sections[current].append(line);
    }
    return sections;
}

void writeScrambled(const QString &path, const QByteArray &plain, const QByteArray &key)
{
    QFile f(path);
    // A failed QVERIFY returns from this helper only; the calling test carries on and meets a
    // missing or stale file.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(xorEncryptDecrypt(plain, key));
}

CorrectionParamState fullState()
{
    CorrectionParamState s;
    // The values stress the number format: 1e-7 needs an exponent, 1.0 / 3 never ends, and the
    // last one has 16 digits where the file keeps 15. The y lists below hold distinct values, so a
    // wrong exchange of positions can't pass unnoticed.
    s.b_x1 = {1e-7, 1.0 / 3, -2, 3, 4, 5, 6, 7, 1.234567890123456e10};
    s.b_y1 = {10, 11, 12, 13, 14, 15, 16, 17, -1.0 / 7};
    s.b_x2 = {20, 21, 22, 23, 24, 25, 26, 27, 28};
    s.b_y2 = {30, 31, 32, 33, 34, 35, 36, 37, 38};
    s.first_actualPoints = {{0.1f, -55.25f}, {1e-3f, 3.75f}};
    s.second_actualPoints = {{-1.5f, 2.5f}};
    std::vector<double> fx = {0, 1.0000001, 2e-5, 0, 0, 0, 0, 0, 0}, fy = {0, 3e-6, 0.9999998, 0, 0, 0, 0, 0, 1e-12};
    // The nine x coefficients end up in fixedCoeffs[0..8] and the nine y coefficients in
    // fixedCoeffs[9..17]; the round-trip test relies on that layout.
    s.m_distortionParams.loadCoefficients(fx, fy);
    return s;
}

bool sameState(const CorrectionParamState &a, const CorrectionParamState &b)
{
    // Exact comparison without tolerance: it serves states that a refused load must leave
    // untouched, not values that went through text.
    return a.b_x1 == b.b_x1 && a.b_y1 == b.b_y1 && a.b_x2 == b.b_x2 && a.b_y2 == b.b_y2
           && a.first_actualPoints == b.first_actualPoints && a.second_actualPoints == b.second_actualPoints
           && a.m_distortionParams.fixedCoeffs == b.m_distortionParams.fixedCoeffs;
}

bool close15(double a, double b)
{
    return std::abs(a - b) <= 1e-14 * std::max(std::abs(a), std::abs(b));
}

QString plainFile(const QStringList &lines)
{
    return lines.join('\n') + '\n';
}

QStringList nineLines(double first)
{
    // Nine is the count a parameter section must have; nineLines(10) gives "10" to "18".
    QStringList l;
    for (int i = 0; i < 9; ++i)
        l << QString::number(first + i);
    return l;
}

} // namespace

// QtTest runs the private slots in declaration order. A slot ending in _data is no test itself but
// fills the row table for the slot it is named after.
class tst_CorrectionParamFile : public QObject
{
    Q_OBJECT
private slots:
    void savedStateReadsBackTo15Digits();
    void stateWithoutRepeatPassWritesNoRepeatSections();
    void hostileFilesChangeNothing_data();
    void hostileFilesChangeNothing();
    void badRepeatSetOrModelIsDroppedButLoadSucceeds();
    void warningsCountEveryLine();
    void pointLinesSplitAtSpaces();
    void scramblingTwiceRestores();
    void unwritableFileIsRefused();
    void scramblingKeyIsAFormatConstant();
};

void tst_CorrectionParamFile::savedStateReadsBackTo15Digits()
{
    LogCapture log;
    const QString path = TestEnvironment::root() + "/params.txt";
    const CorrectionParamState saved = fullState();
    QVERIFY(saveBxByToFile(path, saved));

    QString plain;
    const QMap<QString, QStringList> sections = readSections(path, &plain);
    QVERIFY(plain.startsWith(QStringLiteral("# 振镜校正参数文件\n# 生成时间: ")));
    QVERIFY(plain.contains(QStringLiteral("已交换1-2,6-7位置")));
    // The last line in the file is the second pass's only point, "-1.5 2.5", so this also shows
    // that nothing is written after it.
    QVERIFY(plain.endsWith(QStringLiteral("2.5\n")));
    QCOMPARE(sections.value("[b_x1]").value(0), QString("1e-07"));
    // Points are floats: 0.1f widened to double is 0.10000000149011612, which 15 digits cut to
    // this text.
    QCOMPARE(sections.value("[first_actualPoints]").value(0), QString("0.100000001490116 -55.25"));
    const int exchanged[9] = {0, 2, 1, 3, 4, 5, 7, 6, 8};
    for (int i = 0; i < 9; ++i) {
        QVERIFY(close15(sections.value("[b_x1]").value(i).toDouble(), saved.b_x1[i]));
        QVERIFY(close15(sections.value("[b_y1]").value(i).toDouble(), saved.b_y1[exchanged[i]]));
        QVERIFY(close15(sections.value("[b_y2]").value(i).toDouble(), saved.b_y2[exchanged[i]]));
        QVERIFY(close15(sections.value("[first_params_x]").value(i).toDouble(), saved.m_distortionParams.fixedCoeffs[i]));
        QVERIFY(close15(sections.value("[first_params_y]").value(i).toDouble(), saved.m_distortionParams.fixedCoeffs[9 + i]));
    }

    CorrectionParamState loaded;
    QVERIFY(loadBxByFromFile(path, loaded));
    // Points may be compared exactly, since 15 decimal digits are more than enough to restore a
    // float.
    QCOMPARE(loaded.first_actualPoints, saved.first_actualPoints);
    QCOMPARE(loaded.second_actualPoints, saved.second_actualPoints);
    for (int i = 0; i < 9; ++i) {
        QVERIFY(close15(loaded.b_x1[i], saved.b_x1[i]));
        QVERIFY(close15(loaded.b_y1[i], saved.b_y1[i]));
        QVERIFY(close15(loaded.b_x2[i], saved.b_x2[i]));
        QVERIFY(close15(loaded.b_y2[i], saved.b_y2[i]));
    }
    for (int i = 0; i < 18; ++i)
        QVERIFY(close15(loaded.m_distortionParams.fixedCoeffs[i], saved.m_distortionParams.fixedCoeffs[i]));
}

void tst_CorrectionParamFile::stateWithoutRepeatPassWritesNoRepeatSections()
{
    LogCapture log;
    const QString path = TestEnvironment::root() + "/first-only.txt";
    CorrectionParamState s = fullState();
    s.b_x2.clear();
    s.b_y2.clear();
    s.second_actualPoints.clear();
    QVERIFY(saveBxByToFile(path, s));
    const QMap<QString, QStringList> sections = readSections(path);
    QVERIFY(!sections.contains("[b_x2]") && !sections.contains("[b_y2]") && !sections.contains("[second_actualPoints]"));
    // Starts out with a filled repeat pass, so the load has to empty those lists; leaving out the
    // sections must not keep old values alive.
    CorrectionParamState loaded = fullState();
    QVERIFY(loadBxByFromFile(path, loaded));
    QVERIFY(loaded.b_x2.empty() && loaded.b_y2.empty() && loaded.second_actualPoints.empty());
}

void tst_CorrectionParamFile::hostileFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("key");
    const QByteArray good = plainFile(QStringList{"[b_x1]"} + nineLines(1) + QStringList{"[b_y1]"} + nineLines(10)).toUtf8();
    const QByteArray key = obfuscationKey();
    QTest::newRow("other key") << good << QByteArray("abcdef");
    // The last six bytes are "17\n18\n", so [b_y1] is left with seven values.
    QTest::newRow("truncated") << good.left(good.size() - 6) << key;
    QTest::newRow("eight values") << plainFile(QStringList{"[b_x1]"} + nineLines(1).mid(1) + QStringList{"[b_y1]"} + nineLines(10)).toUtf8() << key;
    QStringList withNan = nineLines(1);
    withNan[4] = "nan";
    QTest::newRow("nan") << plainFile(QStringList{"[b_x1]"} + withNan + QStringList{"[b_y1]"} + nineLines(10)).toUtf8() << key;
    withNan[4] = "-inf";
    QTest::newRow("infinite") << plainFile(QStringList{"[b_x1]"} + withNan + QStringList{"[b_y1]"} + nineLines(10)).toUtf8() << key;
    // Nine lines again, but the ninth exceeds the range of a double, so the count alone doesn't
    // reveal the problem.
    QTest::newRow("overflow") << plainFile(QStringList{"[b_x1]"} + nineLines(1).mid(1) + QStringList{"1e999", "[b_y1]"} + nineLines(10)).toUtf8() << key;
    QByteArray junk(3 << 20, 'x');
    for (int i = 0; i < junk.size(); i += 97)
        junk[i] = '\n';
    QTest::newRow("megabytes of junk") << junk << key;
    QTest::newRow("good file after megabytes") << junk + good << key;
    QTest::newRow("empty") << QByteArray() << key;
}

void tst_CorrectionParamFile::hostileFilesChangeNothing()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, key);
    const QString path = TestEnvironment::root() + "/hostile.txt";
    writeScrambled(path, plain, key);
    LogCapture log;
    const CorrectionParamState before = fullState();
    CorrectionParamState state = before;
    // A refused load must be all or nothing: the state is compared with a copy taken beforehand,
    // so a partly filled result would show. A file that doesn't exist has to behave the same way.
    QVERIFY(!loadBxByFromFile(path, state));
    QVERIFY(sameState(state, before));
    QVERIFY(!loadBxByFromFile(TestEnvironment::root() + "/missing.txt", state));
    QVERIFY(sameState(state, before));
}

void tst_CorrectionParamFile::badRepeatSetOrModelIsDroppedButLoadSucceeds()
{
    LogCapture log;
    const QString path = TestEnvironment::root() + "/bad-repeat.txt";
    writeScrambled(path,
                   plainFile(QStringList{"[b_x1]"} + nineLines(1) + QStringList{"[b_y1]"} + nineLines(10)
                             + QStringList{"[b_x2]", "1", "2", "3", "4", "5", "[b_y2]"} + nineLines(30))
                       .toUtf8(),
                   obfuscationKey());
    // Filled beforehand, so the empty lists and default model checked below must come from the
    // load itself.
    CorrectionParamState state = fullState();
    QVERIFY(loadBxByFromFile(path, state));
    QVERIFY(state.b_x2.empty());
    // Each repeat list is judged by itself: five values empty b_x2, while the complete b_y2 stays.
    QCOMPARE(state.b_y2.size(), size_t(9));
    QCOMPARE(state.b_y1[1], 12.0); // exchange undone
    QCOMPARE(state.b_y1[6], 17.0);
    QVERIFY(log.has(QStringLiteral("警告: b_x2参数数量不正确:5")));
    QVERIFY(log.has(QStringLiteral("first_params系数未找到或数量不正确")));
    QCOMPARE(state.m_distortionParams.fixedCoeffs, DistortionParams().fixedCoeffs);
    QVERIFY(state.first_actualPoints.empty());
}

void tst_CorrectionParamFile::warningsCountEveryLine()
{
    LogCapture log;
    QStringList lines;
    for (int i = 0; i < 15; ++i)
        lines << (i % 2 ? QString() : QString("# comment"));
    lines << "[b_x1]" << "1" << "2" << "3" << "abc"; // line 20
    lines << nineLines(4).mid(0, 6) << "[b_y1]" << nineLines(10);
    CorrectionParamState state;
    QVERIFY(parseText(plainFile(lines), state));
    QVERIFY(log.has(QStringLiteral("警告: 第20行无法解析为数字:")));
    QCOMPARE(state.b_x1.size(), size_t(9));
}

void tst_CorrectionParamFile::pointLinesSplitAtSpaces()
{
    LogCapture log;
    const QStringList lines = QStringList{"[b_x1]"} + nineLines(1) + QStringList{"[b_y1]"} + nineLines(10)
                              + QStringList{"[second_actualPoints]", "1.5", "1.5  2.5", "1.5 2.5 9", "1.5\t2.5",
                                            "x 2", "1 nan"};
    CorrectionParamState state;
    QVERIFY(parseText(plainFile(lines), state));
    // Just two of the six lines yield a point. A lone "1.5" has no y, "x 2" fails on x, and "1
    // nan" fails on y even though its text names a floating-point value.
    QCOMPARE(state.second_actualPoints, (std::vector<cv::Point2f>{{1.5f, 2.5f}, {1.5f, 2.5f}}));
    QVERIFY(log.has(QStringLiteral("行点格式不正确")));
    QVERIFY(log.has(QStringLiteral("行x坐标解析失败")));
    QVERIFY(log.has(QStringLiteral("行y坐标解析失败")));
}

void tst_CorrectionParamFile::scramblingTwiceRestores()
{
    const QByteArray text = QStringLiteral("[b_x1]\n1.5\n振镜").toUtf8();
    // An empty key leaves the text as it is, and empty text stays empty.
    QCOMPARE(xorEncryptDecrypt(text, {}), text);
    QCOMPARE(xorEncryptDecrypt({}, obfuscationKey()), QByteArray());
    QVERIFY(xorEncryptDecrypt(text, obfuscationKey()) != text);
    QCOMPARE(xorEncryptDecrypt(xorEncryptDecrypt(text, obfuscationKey()), obfuscationKey()), text);
    QCOMPARE(obfuscationKey().size(), 6);
}

void tst_CorrectionParamFile::scramblingKeyIsAFormatConstant()
{
    // A settings entry named like a key must not change how files are scrambled.
    ConfigSettings settings(TestEnvironment::root() + "/keysetting.ini");
    ServiceManage::Register(&settings, QStringLiteral("ConfigSettings"));
    // The guard is declared after settings and so runs before settings is destroyed, which keeps
    // the registry from holding a dangling pointer. It also covers an early return from a failed
    // check.
    const auto unregister = qScopeGuard([] { ServiceManage::Delete(QStringLiteral("ConfigSettings")); });
    settings.Set(QStringLiteral("VisualCorrection"), QStringLiteral("ParamFileKey"), QStringLiteral("site-key"));
    QCOMPARE(obfuscationKey(), QByteArray("VxGc7k"));
    const QString path = TestEnvironment::root() + "/keyed.txt";
    QVERIFY(saveBxByToFile(path, fullState()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(xorEncryptDecrypt(file.readAll(), "VxGc7k")).contains(QStringLiteral("[b_x1]\n")));
}

void tst_CorrectionParamFile::unwritableFileIsRefused()
{
    LogCapture log;
    // The parent folders don't exist, so opening fails; the save has to report false and log it
    // rather than create them.
    QVERIFY(!saveBxByToFile(TestEnvironment::root() + "/no/such/folder/p.txt", fullState()));
    QVERIFY(log.has(QStringLiteral("无法打开文件用于写入:")));
}

VARNEX_TEST_MAIN(tst_CorrectionParamFile)
#include "tst_correctionparamfile.moc"
