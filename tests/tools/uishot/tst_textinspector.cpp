#include "TestEnvironment.h"
#include "TextInspector.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

class TestTextInspector : public QObject
{
    Q_OBJECT
private slots:
    void lineEdits_data();
    void lineEdits();
    void comboBoxes();
    void leftovers_data();
    void leftovers();
    void translationsRead();
    void catalogRead();

private:
    static QList<TextInspector::Finding> clipped(QWidget *root)
    {
        QList<TextInspector::Finding> found = TextInspector::inspect(root, TextInspector::Leftovers());
        found.removeIf([](const TextInspector::Finding &f) { return f.kind != TextInspector::Finding::Clipped; });
        return found;
    }
};

void TestTextInspector::lineEdits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("pathField"); // read-only, its end shown, the whole text its tool tip
    QTest::addColumn<QString>("cut"); // the text reported, empty when it fits
    const QString path = QStringLiteral("/home/user/Pictures/vase.png");
    QTest::newRow("word fits") << "Zone" << "" << 200 << false << "";
    QTest::newRow("word cut") << "Distance focale du galvanomètre" << "" << 90 << false << "Distance focale du galvanomètre";
    QTest::newRow("number cut") << "-48.679" << "" << 30 << false << "-48.679";
    QTest::newRow("placeholder cut") << "" << "Numéro de téléphone (facultatif)" << 90 << false << "Numéro de téléphone (facultatif)";
    QTest::newRow("text shown, not placeholder") << "12" << "Numéro de téléphone (facultatif)" << 90 << false << "";
    QTest::newRow("path showing its end") << path << "" << 90 << true << "";
    QTest::newRow("path cut, no tool tip") << path << "" << 90 << false << path;
}

// What an edit shows is measured whatever it is, and its placeholder while it is empty.
void TestTextInspector::lineEdits()
{
    QFETCH(QString, text);
    QFETCH(QString, placeholder);
    QFETCH(int, width);
    QFETCH(bool, pathField);
    QFETCH(QString, cut);
    QWidget window;
    auto *edit = new QLineEdit(text, &window);
    edit->setObjectName(QStringLiteral("edit"));
    edit->setPlaceholderText(placeholder);
    if (pathField) {
        edit->setReadOnly(true);
        edit->setToolTip(text);
        edit->setCursorPosition(int(text.size()));
    }
    edit->setGeometry(10, 10, width, 28);
    window.resize(400, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<TextInspector::Finding> found = clipped(&window);
    if (cut.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(found.value(0).describe()));
    } else {
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].text, cut);
        QCOMPARE(found[0].where, QStringLiteral("QLineEdit#edit"));
        QVERIFY(found[0].need > found[0].room);
    }
}

// The current item must fit the field and each listed item the open list. A list opens as wide as
// its longest item in the box's font: one drawn in a larger font cuts its long items.
void TestTextInspector::comboBoxes()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *narrow = new QComboBox;
    narrow->setObjectName(QStringLiteral("narrow"));
    narrow->addItems({QStringLiteral("Hachurage unidirectionnel"), QStringLiteral("Zone")});
    narrow->setFixedWidth(80);
    auto *big = new QComboBox;
    big->setObjectName(QStringLiteral("big"));
    big->addItems({QStringLiteral("Zone"), QStringLiteral("Correspondance de modèle NCC")});
    QFont large = big->font();
    large.setPixelSize(large.pixelSize() > 0 ? large.pixelSize() * 2 : 26);
    big->view()->setFont(large);
    auto *fine = new QComboBox;
    fine->setObjectName(QStringLiteral("fine"));
    fine->addItems({QStringLiteral("USB"), QStringLiteral("Réseau")});
    layout->addWidget(narrow);
    layout->addWidget(big);
    layout->addWidget(fine);
    layout->addStretch();
    window.resize(400, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList seen;
    for (const TextInspector::Finding &f : clipped(&window))
        seen << f.where + QLatin1Char('|') + f.text;
    seen.sort();
    QCOMPARE(seen, QStringList({QStringLiteral("QComboBox#big list|Correspondance de modèle NCC"),
                                QStringLiteral("QComboBox#narrow|Hachurage unidirectionnel")}));
    // Each list is closed again once measured.
    for (QComboBox *box : {narrow, big, fine})
        QVERIFY(!box->view()->isVisible());
}

void TestTextInspector::leftovers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("leftover");
    const int none = TextInspector::Leftovers::None, any = TextInspector::Leftovers::AnyCjk,
              jp = TextInspector::Leftovers::Japanese;
    QTest::newRow("Chinese window") << none << "选择" << false;
    QTest::newRow("French window, Chinese") << any << "选择" << true;
    QTest::newRow("French window, mixed") << any << "Ouvrir 文件" << true;
    QTest::newRow("French window, French") << any << "Ouvrir" << false;
    QTest::newRow("French window, bracket glyph") << any << QStringLiteral("「") << false;
    QTest::newRow("Japanese, kanji that is a translation") << jp << "停止" << false;
    QTest::newRow("Japanese, Chinese source left") << jp << "选择" << true;
    QTest::newRow("Japanese, kanji no translation gives") << jp << "日语" << true;
    QTest::newRow("Japanese, with kana") << jp << "ファイルを開く" << false;
    QTest::newRow("Japanese, argument filled in") << jp << "光源5" << false;
    QTest::newRow("Japanese, caption and value") << jp << "日付:2026/12/28" << false;
    QTest::newRow("Japanese, one word unknown") << jp << "光源 选择" << true;
    QTest::newRow("Japanese, Latin") << jp << "USB" << false;
}

// In Japanese, kanji are no sign of a leftover; a kanji word is one when no translation holds it.
void TestTextInspector::leftovers()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(bool, leftover);
    TextInspector::Leftovers rule;
    rule.mode = TextInspector::Leftovers::Mode(mode);
    for (const char *translation : {"停止", "光源%1", "日付:"})
        rule.addWords(QString::fromUtf8(translation));
    QCOMPARE(rule.isLeftover(text), leftover);
}

// Finished translations count, numerus forms each; unfinished and vanished ones do not (they show
// the source).
void TestTextInspector::translationsRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Language_jp.ts"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context><name>A</name>
<message><source>停止</source><translation>停止</translation></message>
<message><source>选择</source><translation type="unfinished">選択</translation></message>
<message><source>旧</source><translation type="vanished">舊</translation></message>
<message><source>光源%1</source><translation>光源%1番</translation></message>
<message numerus="yes"><source>%n 个</source><translation><numerusform>%n 個</numerusform></translation></message>
</context>
</TS>
)");
    file.close();
    TextInspector::Leftovers rule;
    rule.mode = TextInspector::Leftovers::Japanese;
    QVERIFY(!rule.readTranslations({dir.filePath(QStringLiteral("missing.ts"))}));
    QVERIFY(rule.readTranslations({path}));
    QStringList words(rule.words.cbegin(), rule.words.cend());
    words.sort();
    QStringList expected{QStringLiteral("停止"), QStringLiteral("光源"), QStringLiteral("番"), QStringLiteral("個")};
    expected.sort();
    QCOMPARE(words, expected);
    QVERIFY(!rule.isLeftover(QStringLiteral("停止")));
    QVERIFY(rule.isLeftover(QStringLiteral("選択")));
    QVERIFY(rule.isLeftover(QStringLiteral("舊")));
    QVERIFY(!rule.isLeftover(QStringLiteral("光源5番")));
    QVERIFY(!rule.isLeftover(QStringLiteral("3 個")));
}

// Qt's own dialogs speak through Qt's catalog: its kanji words are translations too.
void TestTextInspector::catalogRead()
{
    const QString catalog = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
    if (!QFile::exists(catalog))
        QSKIP("Qt's Japanese catalog is not installed");
    TextInspector::Leftovers rule;
    rule.mode = TextInspector::Leftovers::Japanese;
    QVERIFY(!rule.readCatalog(QStringLiteral(__FILE__)));
    QVERIFY(rule.isLeftover(QStringLiteral("彩度(&S):")));
    QVERIFY(rule.readCatalog(catalog));
    QVERIFY(!rule.isLeftover(QStringLiteral("彩度(&S):")));
    QVERIFY(rule.isLeftover(QStringLiteral("选择")));
}

VARNEX_TEST_MAIN(TestTextInspector)
#include "tst_textinspector.moc"
