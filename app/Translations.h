#pragma once

#include <QString>

class QApplication;

// Resource paths of the four translation families for a language index 0..7; empty outside that
// range, and for the program's own families at index 0 (Chinese is the texts of the code).
QString qtbaseTranslationFilePath(int language);
QString translationFilePath(int language);
QString vTranslationFilePath(int language);
QString dTranslationFilePath(int language);

// Language used when "currentLanguage" is missing: English for the branded edition's executable.
int defaultLanguage(const QString &executableBaseName);

// Installs the translators of the stored language (the default one is stored first when none is).
// Always true: a missing file leaves its family untranslated.
bool applyTranslation(QApplication *app);
// As above with the executable's base name given, so the edition rule can be exercised.
bool applyTranslation(QApplication *app, const QString &executableBaseName);

// "SystemSeting.ini" in "MarkConfig" of the application-local data folder.
QString systemSettingsPath();
// A file in "MarkConfig" of the application-local data folder.
QString markConfigPath(const QString &fileName);
