/*
 * Turns one stored language index into a set of installed Qt translators. The path functions look
 * the index up in fixed tables, and applyTranslation reads or initialises the setting, drops the
 * translators of an earlier call, passes the index to DecimalInput and loads the files. A file
 * that fails to load is only logged, so the remaining ones are still tried.
 */
#include "Translations.h"

#include "ConfigSettings.h"
#include "DecimalInput.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTranslator>

namespace {
const QString kLanguageFolder = QStringLiteral(":/image/Language/");
const QString kEdition = QStringLiteral("PellixMark");

// Taking the array by reference fixes its size at 8, which keeps the 0..7 check in step with the
// tables. An empty entry gives a null string instead of the bare folder path, so callers can test
// with isEmpty().
QString pick(int language, const char *const (&names)[8])
{
    if (language < 0 || language > 7 || !names[language][0])
        return QString();
    return kLanguageFolder + QLatin1String(names[language]);
}

// Loads one file into a new translator owned by the application; false when it cannot be loaded.
bool install(QApplication *app, const QString &path, QTranslator *translator = nullptr)
{
    if (!translator)
        translator = new QTranslator(app);
    if (!translator->load(path)) {
        // On failure the translator is deleted even when the caller supplied it, so that pointer
        // must not be used after a false result.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
} // namespace

QString qtbaseTranslationFilePath(int language)
{
    // One index selects from all four tables, so their language order must stay the same. Here
    // index 0 has a file too, as Qt's own texts need translating into Chinese.
    static const char *const names[8] = {"qtbase_zh_CN.qm", "qtbase_en.qm", "qtbase_pt_BR.qm",
                                         "qtbase_es.qm",    "qtbase_fr.qm", "qtbase_ja.qm",
                                         "qtbase_de.qm",    "qtbase_it.qm"};
    return pick(language, names);
}

QString translationFilePath(int language)
{
    static const char *const names[8] = {"",
                                         "Language_en.qm",
                                         "Language_pt.qm",
                                         "Language_es.qm",
                                         "Language_fr.qm",
                                         "Language_jp.qm",
                                         "Language_de.qm",
                                         "Language_it.qm"};
    return pick(language, names);
}

QString vTranslationFilePath(int language)
{
    // The suffixes differ between families (spa and fra here, es and fr in the main one), so a
    // name cannot be derived from another table.
    static const char *const names[8] = {"",
                                         "vLanguage_en.qm",
                                         "vLanguage_pt.qm",
                                         "vLanguage_spa.qm",
                                         "vLanguage_fra.qm",
                                         "vLanguage_jp.qm",
                                         "vLanguage_de.qm",
                                         "vLanguage_it.qm"};
    return pick(language, names);
}

QString dTranslationFilePath(int language)
{
    static const char *const names[8] = {"",
                                         "DLanguage_en.qm",
                                         "DLanguage_pt.qm",
                                         "DLanguage_es.qm",
                                         "DLanguage_fr.qm",
                                         "DLanguage_jp.qm",
                                         "DLanguage_de.qm",
                                         "DLanguage_it.qm"};
    return pick(language, names);
}

int defaultLanguage(const QString &executableBaseName)
{
    // The whole base name must match, ignoring case; a name with anything appended gives 0.
    return executableBaseName.compare(kEdition, Qt::CaseInsensitive) == 0 ? 1 : 0;
}

QString markConfigPath(const QString &fileName)
{
    // AppLocalDataLocation depends on the organisation and application names, so set those before
    // asking for a path. The folder is not created here.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/MarkConfig/") + fileName;
}

QString systemSettingsPath()
{
    return markConfigPath(QStringLiteral("SystemSeting.ini"));
}

bool applyTranslation(QApplication *app)
{
    // baseName() stops at the first dot: "tool.v2.exe" is compared as "tool".
    return applyTranslation(app, QFileInfo(QCoreApplication::applicationFilePath()).baseName());
}

bool applyTranslation(QApplication *app, const QString &executableBaseName)
{
    ConfigSettings settings(systemSettingsPath());

    // Every translator is a child of the application, so a second call replaces them all.
    for (QTranslator *old : app->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }

    const QVariant stored = settings.Get(QStringLiteral("System"), QStringLiteral("currentLanguage"));
    int language = 0;
    if (!stored.isValid() || stored.toString().isEmpty()) {
        language = defaultLanguage(executableBaseName);
        // Once stored, the default wins over the executable's name, so renaming the program later
        // does not change the language.
        settings.Set(QStringLiteral("System"), QStringLiteral("currentLanguage"), language);
        settings.sync();
    } else {
        // Text that is not a number becomes 0. An index such as 9 gets empty paths below, so
        // nothing is installed and the result is still true.
        language = stored.toInt();
    }
    qDebug() << "保存的lang：" << language;
    DecimalInput::setLanguage(language);

    const QString qtbase = qtbaseTranslationFilePath(language);
    if (!qtbase.isEmpty()) {
        if (install(app, qtbase))
            qDebug() << "qtbase翻译加载成功:" << qtbase;
        else
            qDebug() << "qtbase翻译加载失败:" << qtbase;
    }
    // Index 0 needs only the qtbase file, because the program's own texts are already in that
    // language.
    if (language == 0)
        return true;

    const QString main = translationFilePath(language);
    if (!main.isEmpty()) {
        if (!install(app, main))
            qDebug() << "加载翻译文件失败";
        // Qt searches the most recently installed translator first, so these two take precedence
        // over the main file where they translate the same text.
        for (const QString &extra : {vTranslationFilePath(language), dTranslationFilePath(language)}) {
            if (!install(app, extra))
                qDebug() << "加载扩展翻译文件失败:" << extra;
        }
    }
    return true;
}
