/*
 * Puts small windows with one known fault, or none, before the inspectors and compares the
 * findings they return. Most tests follow one path: build the widgets, show the window, wait until
 * it is exposed so that sizes and fonts are settled, inspect, then compare the finding's widget
 * and text. Findings are often filtered by kind first, so that a remark of another sort about the
 * same window does not upset the count. The leftover tests need no window: they fill a rule with
 * translated words and ask it about single texts. The twin test installs its translators before it
 * makes its labels, because the sources are noted while texts are translated.
 */
#include "LayoutInspector.h"
#include "TestEnvironment.h"
#include "TextInspector.h"
#include "TwinTexts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabBar>
#include <QToolButton>
#include <QTranslator>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {
// A panel of the program's own: its controls follow its mode, its texts come from its context.
class ModePanel : public QWidget
{
    Q_OBJECT
};

// Translations of the context "ModePanel" as a language file would give them.
class PanelLanguage : public QTranslator
{
public:
    using QTranslator::QTranslator;
    // A null string tells Qt that this translator has no answer, and Qt goes on to the next one or
    // shows the source. Two sources give "Schriftart" on purpose: they are the twins that
    // twinTextsOnOnePanel looks for.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "ModePanel") != 0)
            return QString();
        const QString text = QString::fromUtf8(source);
        if (text == QStringLiteral("字体") || text == QStringLiteral("字体类型"))
            return QStringLiteral("Schriftart");
        if (text == QStringLiteral("毫米"))
            return QStringLiteral("mm");
        return QString();
    }
    // QTranslator counts as empty until a file is loaded into it. None is loaded here, so the
    // override has to say that there are texts.
    bool isEmpty() const override { return false; }
};

QList<TextInspector::Finding> ofKind(const QList<TextInspector::Finding> &all, TextInspector::Finding::Kind kind)
{
    // Works on a copy, so the caller's list keeps its findings of other kinds.
    QList<TextInspector::Finding> found = all;
    found.removeIf([kind](const TextInspector::Finding &f) { return f.kind != kind; });
    return found;
}
} // namespace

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
    void coveredTexts_data();
    void coveredTexts();
    void tabBarScrolledAwayIsCovered();
    void controlsOutsideTheirMode();
    void picturesShownAlone();
    void twinTextsOnOnePanel();
    void windowPastTheScreensEdge_data();
    void windowPastTheScreensEdge();

private:
    // Passes a default leftover rule and drops all other kinds, so the language of a text or the
    // place of the window does not matter to the tests that count cut texts.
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
    // The placeholder is the one cut at this same width in the row above; with "12" in the field
    // it is not on screen and must not be measured.
    QTest::newRow("text shown, not placeholder") << "12" << "Numéro de téléphone (facultatif)" << 90 << false << "";
    // Same path and width as the next row. Only the read-only state, the cursor at the end and the
    // tool tip make the difference between no finding and one.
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
    // A line edit scrolls to keep its cursor in view, so the cursor at the end brings the end of
    // the path on screen, and the tool tip holds the part that is cut off.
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
        // value(0) gives a default finding when the list is empty, where found[0] would be out of
        // range.
        QVERIFY2(found.isEmpty(), qPrintable(found.value(0).describe()));
    } else {
        // The size is compared first because a failed QCOMPARE leaves the function, so found[0] is
        // reached only when it exists.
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
    // At 80 px the current item, the first one added, is cut in the field. Its open list is wide
    // enough, so this box gives one finding and not two.
    narrow->setFixedWidth(80);
    auto *big = new QComboBox;
    big->setObjectName(QStringLiteral("big"));
    big->addItems({QStringLiteral("Zone"), QStringLiteral("Correspondance de modèle NCC")});
    QFont large = big->font();
    // pixelSize() is -1 for a font set in points; 26 then stands in for the doubled size.
    large.setPixelSize(large.pixelSize() > 0 ? large.pixelSize() * 2 : 26);
    // Only the list gets the large font. The field keeps its own and shows "Zone", which fits, so
    // the finding can come from the list alone.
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
    // A finding about an open list carries " list" after the widget's name, which keeps it apart
    // from one about the field. Sorting below takes the order of the boxes out of the compare.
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
    // With None even pure Chinese passes, since it is the language of the window.
    QTest::newRow("Chinese window") << none << "选择" << false;
    QTest::newRow("French window, Chinese") << any << "选择" << true;
    // One Chinese word within a translated text is enough. The bracket two rows on is not: a lone
    // glyph of that sort is no word.
    QTest::newRow("French window, mixed") << any << "Ouvrir 文件" << true;
    QTest::newRow("French window, French") << any << "Ouvrir" << false;
    QTest::newRow("French window, bracket glyph") << any << QStringLiteral("「") << false;
    QTest::newRow("Japanese, kanji that is a translation") << jp << "停止" << false;
    QTest::newRow("Japanese, Chinese source left") << jp << "选择" << true;
    QTest::newRow("Japanese, kanji no translation gives") << jp << "日语" << true;
    // Kana settle it: the text passes although none of the translations given to the rule holds
    // its kanji.
    QTest::newRow("Japanese, with kana") << jp << "ファイルを開く" << false;
    // The rule knows "光源%1"; the placeholder is no part of the word, so 光源 is known and the 5
    // filled in does not count.
    QTest::newRow("Japanese, argument filled in") << jp << "光源5" << false;
    QTest::newRow("Japanese, caption and value") << jp << "日付:2026/12/28" << false;
    // Each kanji word is looked up by itself: 光源 is known, 选择 is not, and one unknown word makes
    // the whole text a leftover.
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
    // The words are given in place of a translation file, so this test covers the decision alone;
    // translationsRead covers the reading.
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
    // The XML declaration has to be the very first thing in the file, so the raw string starts
    // with it and not with a line break.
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
    // Closing writes out what is still buffered; readTranslations opens the file by its path and
    // could otherwise find it incomplete.
    file.close();
    TextInspector::Leftovers rule;
    rule.mode = TextInspector::Leftovers::Japanese;
    // A file that cannot be read gives false, and the same rule can still be filled by the next
    // call.
    QVERIFY(!rule.readTranslations({dir.filePath(QStringLiteral("missing.ts"))}));
    QVERIFY(rule.readTranslations({path}));
    QStringList words(rule.words.cbegin(), rule.words.cend());
    words.sort();
    // Texts are split where an argument stands: "光源%1番" gives 光源 and 番, and "%n 個" gives 個. The
    // unfinished 選択 and the vanished 舊 are missing, so both are leftovers below.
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
    // A source file is no catalog, so reading it must fail, and it must add no words: the next
    // line still finds 彩度 unknown.
    QVERIFY(!rule.readCatalog(QStringLiteral(__FILE__)));
    QVERIFY(rule.isLeftover(QStringLiteral("彩度(&S):")));
    QVERIFY(rule.readCatalog(catalog));
    // The same text before and after reading, so only the catalog can have changed the answer. The
    // mnemonic "(&S)" and the colon do not get in the way of the word.
    QVERIFY(!rule.isLeftover(QStringLiteral("彩度(&S):")));
    QVERIFY(rule.isLeftover(QStringLiteral("选择")));
}

void TestTextInspector::coveredTexts_data()
{
    QTest::addColumn<QString>("sheet"); // the other widget's style sheet, empty: it paints nothing
    QTest::addColumn<bool>("above");
    QTest::addColumn<int>("x"); // where the other widget stands over the label's text
    QTest::addColumn<bool>("covered");
    QTest::newRow("grey band across the text") << "background: rgb(240,240,240);" << true << 30 << true;
    // At 150 the band still stands over the label, which reaches from 10 to 210, but right of its
    // short text. What counts is the text painted over, not the label's rectangle.
    QTest::newRow("band beside the text") << "background: rgb(240,240,240);" << true << 150 << false;
    QTest::newRow("band beneath the label") << "background: rgb(240,240,240);" << false << 30 << false;
    // Without a background the widget lies above the text and paints nothing, so the text stays
    // readable.
    QTest::newRow("see-through holder") << "" << true << 30 << false;
}

// A label whose text another widget of the window paints over, as the drag handle of the
// property bar stood over its labels.
void TestTextInspector::coveredTexts()
{
    QFETCH(QString, sheet);
    QFETCH(bool, above);
    QFETCH(int, x);
    QFETCH(bool, covered);
    QWidget window;
    auto *label = new QLabel(QStringLiteral("Fonte do texto"), &window);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(10, 10, 200, 24);
    auto *band = new QWidget(&window);
    band->setObjectName(QStringLiteral("band"));
    // Makes the style draw the background given in the sheet; with an empty sheet there is nothing
    // to draw.
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(sheet);
    band->setGeometry(x, 0, 4, 60);
    // A child made later lies above its siblings, so the band covers the label unless it is
    // lowered.
    if (!above)
        band->lower();
    window.resize(300, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<TextInspector::Finding> found = ofKind(LayoutInspector::covered(&window), TextInspector::Finding::Covered);
    QCOMPARE(found.size(), covered ? 1 : 0);
    if (covered) {
        QCOMPARE(found[0].where, QStringLiteral("QLabel#label"));
        // The finding is about the label, but its text must also name the widget that covers it,
        // so that a reader knows which one to move.
        QVERIFY2(found[0].text.contains(QStringLiteral("QWidget#band")), qPrintable(found[0].describe()));
    }
}

// Tabs pushed out of their scroll area's view by the rows above them cannot be reached: they count
// as covered, all or half; rows scrolled away are not.
void TestTextInspector::tabBarScrolledAwayIsCovered()
{
    QWidget window;
    auto *area = new QScrollArea(&window);
    area->setGeometry(0, 0, 300, 200);
    auto *content = new QWidget;
    // A scroll area leaves its widget at this size unless it is told to resize it. 230 px of
    // content in a view of at most 200 px leaves something to scroll.
    content->resize(280, 230);
    auto *row = new QLabel(QStringLiteral("Kamera öffnen"), content);
    row->setGeometry(10, 10, 200, 24);
    auto *tabs = new QTabBar(content);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(QStringLiteral("Markierung"));
    tabs->addTab(QStringLiteral("Objekte"));
    // The tabs reach from 190 to 226, so at most 10 of their 36 px show at first: they are partly
    // in view and still count as covered.
    tabs->setGeometry(0, 190, 280, 36);
    area->setWidget(content);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<TextInspector::Finding> found = ofKind(LayoutInspector::covered(&window), TextInspector::Finding::Covered);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].where, QStringLiteral("QTabBar#tabs"));
    QVERIFY2(found[0].text.contains(QStringLiteral("Markierung / Objekte")), qPrintable(found[0].describe()));
    // Scrolled down: the tabs are whole, the row above them scrolled away is no finding.
    area->ensureWidgetVisible(tabs, 0, 0);
    QVERIFY(ofKind(LayoutInspector::covered(&window), TextInspector::Finding::Covered).isEmpty());
}

void TestTextInspector::controlsOutsideTheirMode()
{
    ModePanel panel;
    auto *modes = new QComboBox(&panel);
    modes->setObjectName(QStringLiteral("modes"));
    modes->addItems({QStringLiteral("Flach"), QStringLiteral("Walze"), QStringLiteral("Greifer")});
    auto *diameter = new QLabel(QStringLiteral("Durchmesser"), &panel);
    diameter->setObjectName(QStringLiteral("diameter"));
    diameter->move(0, 40);
    // A panel of another class inside keeps its own controls of the same name.
    auto *inner = new ModePanel;
    inner->setParent(&panel);
    inner->setObjectName(QStringLiteral("inner"));
    inner->move(150, 0);
    (new QLabel(QStringLiteral("Durchmesser"), inner))->setObjectName(QStringLiteral("diameterOfInner"));
    panel.resize(300, 100);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // A rule names the panel's class, a function that reads its present mode, and groups of
    // controls with the modes they belong to. Here "diameter" belongs to 1 and 2, so it is out of
    // place while "Flach", index 0, is chosen.
    const QList<LayoutInspector::ModeRule> rules{
        {QStringLiteral("ModePanel"),
         [](QWidget *p) {
             // A ModePanel without such a box, as inner is, gives -1, which is in no list of
             // modes.
             auto *box = qobject_cast<QComboBox *>(LayoutInspector::ownedChild(p, QStringLiteral("modes")));
             return box ? box->currentIndex() : -1;
         },
         {{{QStringLiteral("diameter")}, {1, 2}}}}};
    QCOMPARE(LayoutInspector::ownedChild(&panel, QStringLiteral("diameter")), diameter);
    // The label is a descendant of panel, but it belongs to the inner ModePanel; ownedChild must
    // not reach into a nested panel.
    QVERIFY(!LayoutInspector::ownedChild(&panel, QStringLiteral("diameterOfInner")));
    QList<TextInspector::Finding> found = LayoutInspector::outOfMode(&panel, rules);
    QCOMPARE(found.size(), 1); // the inner panel holds no control of that name
    QCOMPARE(found[0].kind, TextInspector::Finding::OutOfMode);
    QCOMPARE(found[0].where, QStringLiteral("QLabel#diameter"));
    // The rule reads the combo box anew at each call, so the same rules now see mode 2, where the
    // label belongs.
    modes->setCurrentIndex(2);
    QVERIFY(LayoutInspector::outOfMode(&panel, rules).isEmpty());
    modes->setCurrentIndex(0);
    // Back in mode 0 the label would be a finding again, but a hidden control is in its proper
    // state there.
    diameter->hide();
    QVERIFY(LayoutInspector::outOfMode(&panel, rules).isEmpty());
}

void TestTextInspector::picturesShownAlone()
{
    QWidget window;
    QPixmap picture(16, 16);
    picture.fill(Qt::blue);
    auto *alone = new QToolButton(&window);
    alone->setObjectName(QStringLiteral("alone"));
    // The button has a text, but the icon-only style keeps it off the screen. The check must go by
    // what is shown and not by whether a text is set.
    alone->setText(QStringLiteral("Preenchimento"));
    alone->setIcon(QIcon(picture));
    alone->setToolButtonStyle(Qt::ToolButtonIconOnly);
    auto *captioned = new QToolButton(&window);
    captioned->setText(QStringLiteral("Matriz"));
    captioned->setIcon(QIcon(picture));
    captioned->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    captioned->move(60, 0);
    window.resize(200, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<TextInspector::Finding> found = LayoutInspector::picturesAlone(&window);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].where, QStringLiteral("QToolButton#alone"));
}

// Two labels of one panel whose different sources the language translates alike cannot be told
// apart; one source shown twice can.
void TestTextInspector::twinTextsOnOnePanel()
{
    auto *language = new PanelLanguage(qApp);
    QCoreApplication::installTranslator(language);
    // Comes after the language on purpose: Qt asks the translator installed last first.
    TwinTexts *twins = TwinTexts::install(qApp);
    QVERIFY(twins);
    // A failed QCOMPARE returns early, and the guard then still takes both translators out, so
    // later tests see untranslated texts. They are removed before they are deleted, since Qt keeps
    // plain pointers to them. The panel is declared later and so is gone before the guard runs.
    const auto cleanup = qScopeGuard([&] {
        QCoreApplication::removeTranslator(twins);
        QCoreApplication::removeTranslator(language);
        delete twins;
        delete language;
    });
    ModePanel panel;
    // Translates at run time in the panel's context, so the source passes through the installed
    // translators; a label given the finished text would leave no trace of its source.
    const auto label = [&panel](const char *name, const char *source, int y) {
        auto *l = new QLabel(QCoreApplication::translate("ModePanel", source), &panel);
        l->setObjectName(QLatin1String(name));
        l->move(0, y);
        return l;
    };
    QLabel *kind = label("kind", "字体类型", 0);
    QLabel *font = label("font", "字体", 30);
    label("unitA", "毫米", 60);
    label("unitB", "毫米", 90);
    panel.resize(200, 120);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(kind->text(), font->text());
    QList<TextInspector::Finding> found = twins->inspect(&panel);
    // One finding for the pair, not one for each label. The two "mm" labels share one source and
    // add none.
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].kind, TextInspector::Finding::Twin);
    // The finding lists the sources, not the common translation, and "字体" comes first although its
    // label was made second.
    QVERIFY2(found[0].text.contains(QStringLiteral("\"字体\", \"字体类型\"")), qPrintable(found[0].describe()));
    // "mm" three times from one source: no twins.
    font->setText(QCoreApplication::translate("ModePanel", "毫米"));
    QVERIFY(twins->inspect(&panel).isEmpty());
}

void TestTextInspector::windowPastTheScreensEdge_data()
{
    QTest::addColumn<QPoint>("from"); // the offset from the screen area's bottom-right corner
    QTest::addColumn<bool>("past");
    // The window is 200 by 100, so its far edges lie at -250 + 200 = -50 and -150 + 100 = -50: 50
    // px inside, with room for a frame.
    QTest::newRow("inside") << QPoint(-250, -150) << false;
    // -93 + 100 = 7 px below the area, while the right edge stays 50 px inside, so only one side
    // is at fault. In the next row -180 + 200 = 20 px stick out on the right.
    QTest::newRow("past the bottom") << QPoint(-250, -93) << true;
    QTest::newRow("past the right") << QPoint(-180, -150) << true;
}

// The laser window ran 7 px past the bottom of the screen and nothing said so.
void TestTextInspector::windowPastTheScreensEdge()
{
    QFETCH(QPoint, from);
    QFETCH(bool, past);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.resize(200, 100);
    // QRect::bottomRight() is the last pixel inside the area, not the edge: an area 1000 px wide
    // from 0 gives 999. Adding 1 makes the offsets count from the edge itself.
    window.move(area.bottomRight() + QPoint(1, 1) + from);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<TextInspector::Finding> found = TextInspector::inspect(&window, TextInspector::Leftovers());
    // Other findings may be present, so only this kind with this wording is looked for. The words
    // "screen's edge" are thus part of what the inspector has to keep.
    const bool reported = std::any_of(found.cbegin(), found.cend(), [](const TextInspector::Finding &f) {
        return f.kind == TextInspector::Finding::Misplaced && f.text.contains(QStringLiteral("screen's edge"));
    });
    QCOMPARE(reported, past);
}

VARNEX_TEST_MAIN(TestTextInspector)
#include "tst_textinspector.moc"
