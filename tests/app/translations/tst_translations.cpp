#include "CommonPropertyBar/MarkModes.h"
#include "ServiceManage.h"
#include "ConfigSettings.h"
#include "TestEnvironment.h"
#include "Translations.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QXmlStreamReader>
#include <QTranslator>
#include <QSet>
#include <QtTest>

namespace {
// (context, source) -> translation of the finished messages of the Japanese translation sources.
QHash<QPair<QString, QString>, QString> japaneseSources()
{
    QHash<QPair<QString, QString>, QString> found;
    const QDir dir(qEnvironmentVariable("VARNEX_SOURCE_DIR") + QStringLiteral("/resources/translations"));
    for (const char *name : {"Language_jp.ts", "vLanguage_jp.ts", "DLanguage_jp.ts"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString context, source;
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation") && xml.attributes().value(QLatin1String("type")).isEmpty())
                found.insert({context, source}, xml.readElementText(QXmlStreamReader::IncludeChildElements));
            else if (xml.name() != QLatin1String("TS") && xml.name() != QLatin1String("context")
                     && xml.name() != QLatin1String("message"))
                xml.skipCurrentElement();
        }
    }
    return found;
}
} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void pathTables_data();
    void pathTables();
    void storedLanguageIsLoaded_data();
    void storedLanguageIsLoaded();
    void markingModesKeepTheirKeysInEveryLanguage_data();
    void markingModesKeepTheirKeysInEveryLanguage();
    void everyFamilyIsCompiledIn();
    void textsComeOutTranslated_data();
    void textsComeOutTranslated();
    void englishSourcesComeOutTranslated_data();
    void englishSourcesComeOutTranslated();
};

void TestTranslations::pathTables_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("files"); // qtbase, main, vision, further
    QTest::newRow("0") << 0 << QStringList{"qtbase_zh_CN.qm", "", "", ""};
    QTest::newRow("2") << 2 << QStringList{"qtbase_pt_BR.qm", "Language_pt.qm", "vLanguage_pt.qm", "DLanguage_pt.qm"};
    QTest::newRow("3") << 3 << QStringList{"qtbase_es.qm", "Language_es.qm", "vLanguage_spa.qm", "DLanguage_es.qm"};
    QTest::newRow("4") << 4 << QStringList{"qtbase_fr.qm", "Language_fr.qm", "vLanguage_fra.qm", "DLanguage_fr.qm"};
    QTest::newRow("5") << 5 << QStringList{"qtbase_ja.qm", "Language_jp.qm", "vLanguage_jp.qm", "DLanguage_jp.qm"};
    QTest::newRow("8") << 8 << QStringList{"", "", "", ""};
    QTest::newRow("-1") << -1 << QStringList{"", "", "", ""};
}

void TestTranslations::pathTables()
{
    QFETCH(int, language);
    QFETCH(QStringList, files);
    const QStringList got{qtbaseTranslationFilePath(language), translationFilePath(language),
                          vTranslationFilePath(language), dTranslationFilePath(language)};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(got.at(i), files.at(i).isEmpty() ? QString() : ":/image/Language/" + files.at(i));
}

void TestTranslations::storedLanguageIsLoaded_data()
{
    QTest::addColumn<QVariant>("stored");  // invalid: no key; "": present but empty
    QTest::addColumn<QString>("executable");
    QTest::addColumn<int>("language");     // what the file holds afterwards
    QTest::addColumn<QString>("qtCancel"); // Qt's own "Cancel" after loading
    QTest::addColumn<QString>("fileMenu"); // the main window's "文件" after loading (Chinese or English only)

    QTest::newRow("fresh, other name") << QVariant() << "Varnex" << 0 << "取消" << "文件";
    QTest::newRow("fresh, edition name") << QVariant() << "PellixMark" << 1 << "Cancel" << "File";
    QTest::newRow("edition name in any case") << QVariant(QString()) << "pellixMARK" << 1 << "Cancel" << "File";
    QTest::newRow("stored 0") << QVariant(0) << "PellixMark" << 0 << "取消" << "文件";
    QTest::newRow("stored 1") << QVariant(1) << "Varnex" << 1 << "Cancel" << "File";
    QTest::newRow("stored 6") << QVariant(6) << "Varnex" << 6 << "Abbrechen" << "Datei";
    QTest::newRow("stored 7") << QVariant(7) << "Varnex" << 7 << "Annulla" << "File";
    QTest::newRow("stored 9") << QVariant(9) << "PellixMark" << 9 << "Cancel" << "文件";
}

void TestTranslations::storedLanguageIsLoaded()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, executable);
    QFETCH(int, language);
    QFETCH(QString, qtCancel);
    QFETCH(QString, fileMenu);
    QFile::remove(systemSettingsPath());
    if (stored.isValid()) {
        QSettings s(systemSettingsPath(), QSettings::IniFormat);
        s.setValue("System/currentLanguage", stored);
    }
    QVERIFY(applyTranslation(qApp, executable));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    QCOMPARE(QCoreApplication::translate("StelvinWidget", "文件"), fileMenu);
    ConfigSettings s(systemSettingsPath());
    QCOMPARE(s.Get("System", "currentLanguage").toInt(), language);
}

void TestTranslations::markingModesKeepTheirKeysInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    const char *const names[] = {"Chinese", "English", "Portuguese", "Spanish", "French", "Japanese", "German", "Italian"};
    for (int language = 0; language < 8; ++language)
        QTest::newRow(names[language]) << language;
}

// The windows tell the marking mode by its key, never by its shown name: the mode list shows each
// mode under a name of its own in every language, and the key survives any translation.
void TestTranslations::markingModesKeepTheirKeysInEveryLanguage()
{
    QFETCH(int, language);
    {
        QSettings s(systemSettingsPath(), QSettings::IniFormat);
        s.setValue("System/currentLanguage", language);
    }
    QVERIFY(applyTranslation(qApp, QStringLiteral("Varnex")));
    QSet<QString> shown;
    for (int m = 0; m < MarkModes::Count; ++m) {
        const QString label = MarkModes::label(m);
        QVERIFY(!label.isEmpty());
        shown.insert(label);
        MarkModes::setCurrent(m);
        QCOMPARE(MarkModes::current(), m);
        QCOMPARE(mode, QString::fromUtf8(MarkModes::key(m)));
    }
    QCOMPARE(shown.size(), MarkModes::Count);
    MarkModes::setCurrent(MarkModes::Flat);
}

// Start-up tolerates a missing family; the build must not ship without one (a family not yet
// translated compiles to an empty file, which still loads).
void TestTranslations::everyFamilyIsCompiledIn()
{
    for (int language = 1; language <= 7; ++language) {
        for (const QString &path : {translationFilePath(language), vTranslationFilePath(language),
                                    dTranslationFilePath(language)}) {
            QTranslator translator;
            QVERIFY2(translator.load(path), qPrintable(path));
        }
    }
}

void TestTranslations::textsComeOutTranslated_data()
{
    QTest::addColumn<int>("language");
    const char *const names[] = {"", "en", "pt", "es", "fr", "jp", "de", "it"};
    for (int language = 1; language <= 7; ++language)
        QTest::newRow(names[language]) << language;
}

// Texts from each family and several windows, loaded through start-up as a user of that language gets them.
void TestTranslations::textsComeOutTranslated()
{
    QFETCH(int, language);
    {
        QSettings s(systemSettingsPath(), QSettings::IniFormat);
        s.setValue("System/currentLanguage", language);
    }
    QVERIFY(applyTranslation(qApp, QStringLiteral("Varnex")));
    static const char *const texts[][2] = {
        {"StelvinWidget", "文件"},                           // program: menu bar
        {"stl3DModelWidget", "点云"},                        // program: inner engraving panel
        {"MaterialDepotWidget", "<无库>"},                   // program: material library
        {"MaterialMatrixProcessWidget", "毫米/秒"},          // program: material test
        {"ReliefOrderPanel", "待支付"},                      // program: service order state
        {"MainWindow", "坐标:"},                             // vision window
        {"VisualCorrection", "九点校验成功"},                // vision correction prompt
        {"CameraMirrorCorrection", "矫正失败"},              // vision wizard hint
        {"Domain", "当前文件: %1"},                          // 3D library
        {"ModelRTSTranformationDialog", "模型刚体变换"},     // 3D library dialog
        {"Embosa", "请求超时"},                              // service library
        {"dx_iface", "无法读取DXF文件 %1: %2"},              // core library
    };
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}\\x{3000}-\\x{303f}\\x{ff00}-\\x{ffef}]"));
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    // Japanese writes kanji, so its script tells no leftover: its texts are compared with its sources.
    const auto japanese = language == 5 ? japaneseSources() : QHash<QPair<QString, QString>, QString>();
    QVERIFY(language != 5 || !japanese.isEmpty());
    for (const auto &text : texts) {
        const QString source = QString::fromUtf8(text[1]);
        const QString shown = QCoreApplication::translate(text[0], text[1]);
        const QString where = QStringLiteral("%1 / %2: %3").arg(QLatin1String(text[0]), source, shown);
        QVERIFY2(!shown.isEmpty() && shown != source, qPrintable(where));
        if (language == 5)
            QVERIFY2(shown == japanese.value({QLatin1String(text[0]), source}), qPrintable(where));
        else
            QVERIFY2(!chinese.match(shown).hasMatch(), qPrintable(where));
        QStringList want, got;
        for (auto it = placeholder.globalMatch(source); it.hasNext();)
            want << it.next().captured();
        for (auto it = placeholder.globalMatch(shown); it.hasNext();)
            got << it.next().captured();
        want.sort();
        got.sort();
        QVERIFY2(want == got, qPrintable(where));
    }
}

void TestTranslations::englishSourcesComeOutTranslated_data()
{
    QTest::addColumn<int>("language");
    const char *const names[] = {"", "en", "pt", "es", "fr", "jp", "de", "it"};
    for (int language = 2; language <= 7; ++language)
        QTest::newRow(names[language]) << language;
}

// Texts whose source is English were shown in English in every language.
void TestTranslations::englishSourcesComeOutTranslated()
{
    QFETCH(int, language);
    {
        QSettings s(systemSettingsPath(), QSettings::IniFormat);
        s.setValue("System/currentLanguage", language);
    }
    QVERIFY(applyTranslation(qApp, QStringLiteral("Varnex")));
    static const char *const texts[][2] = {
        {"MainWindow", "Source Image Size"},               // vision window before its first picture
        {"DrawToolBar", "3DMark"},                         // left bar
        {"MaterialDepotWidget", "Material Library (*.cot)"}, // library file dialogs
        {"MergeDepotWidget", "Material Library (*.cot)"},
    };
    for (const auto &text : texts) {
        const QString shown = QCoreApplication::translate(text[0], text[1]);
        QVERIFY2(!shown.isEmpty() && shown != QLatin1String(text[1]), qPrintable(QLatin1String(text[0]) + QStringLiteral(": ") + shown));
    }
    // The filter's pattern stays what the dialog matches files with.
    QVERIFY(QCoreApplication::translate("MaterialDepotWidget", "Material Library (*.cot)").endsWith(QLatin1String("(*.cot)")));
}

VARNEX_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
