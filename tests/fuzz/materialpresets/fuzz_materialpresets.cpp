// Material test exchange file (".otmt"): a refusal says why and hands back nothing; the presets of an
// accepted file import as plain preset files inside the preset folder only, one per element, and
// every file exports back with its 36 cutting values of the right JSON kind.
#include "FuzzSupport.h"

#include "LaserTool/MaterialTest/MaterialPresetFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray bytes = fuzz::bytes(data, size);
    const MaterialPresetFiles::ExchangeRead read = MaterialPresetFiles::parseExchange(bytes);
    if (!read.error.isEmpty()) {
        fuzz::require(read.presets.isEmpty(), "a refusal hands back nothing");
        return 0;
    }
    const QString root = QDir::tempPath() + QStringLiteral("/materialpresets-fuzz");
    const QString folder = root + QStringLiteral("/MaterialPreset");
    QDir(root).removeRecursively();
    QDir().mkpath(folder);
    // The operator checks entries one by one; a handful stands for any choice.
    QList<QJsonObject> elements;
    for (qsizetype i = 0; i < read.presets.size() && i < 8; ++i)
        elements << read.presets.at(i).toObject();
    const QStringList written =
        MaterialPresetFiles::importPresets(folder, elements, QDateTime(QDate(2026, 1, 5), QTime(9, 7, 30)));
    fuzz::require(written.size() == elements.size(), "one preset written per element");
    fuzz::require(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                      == QStringList{QStringLiteral("MaterialPreset")},
                  "nothing written beside the preset folder");
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    fuzz::require(files.size() == elements.size(), "one file per element");
    for (const QFileInfo &info : files) {
        fuzz::require(info.isFile() && info.suffix() == QLatin1String("ini") && !info.fileName().startsWith('.'),
                      "plain visible INI files only");
        const QJsonObject back = MaterialPresetFiles::presetToJson(info.absoluteFilePath());
        fuzz::require(written.contains(back.value(QStringLiteral("name")).toString()), "the file carries its name");
        const QJsonObject cutting = back.value(QStringLiteral("cutting")).toObject();
        fuzz::require(cutting.size() == 36, "36 cutting values");
        for (auto it = cutting.begin(); it != cutting.end(); ++it)
            fuzz::require(it.value().isDouble() || it.value().isBool(), "cutting values are numbers or switches");
    }
    QDir(root).removeRecursively();
    return 0;
}
