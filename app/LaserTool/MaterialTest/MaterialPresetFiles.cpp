/*
 * Presets move between INI files in a folder, the PresetValues struct and a JSON array for
 * exchange. The KeyMap tables pair each JSON key with its INI key and a Kind, and fromJson,
 * fromIni and toIni apply the same rules in both directions, so a malformed value becomes a
 * default and does not stop the transfer. Import reads with readExchangeFile and parseExchange,
 * then importPresets picks a free file name for each element and calls writePresetFromJson; export
 * uses presetToJson and writeExchangeFile. The functions share no mutable state: the folder on
 * disk tells which names are taken.
 */
#include "LaserTool/MaterialTest/MaterialPresetFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <limits>

namespace MaterialPresetFiles {
namespace {

// How a value is read and what replaces it when it is missing or of the wrong type: 0 for Int and
// Real, false for Bool, true for BoolTrue.
enum class Kind { Int, Real, Bool, BoolTrue };

// One row of the conversion tables. Both names are written out because neither follows from the
// other: "WordEnableFill" in JSON is "CuttingSettings/EnableFill_word" in the INI file. After
// renaming either one, existing files read as the default for that key.
struct KeyMap
{
    const char *json;
    const char *ini;
    Kind kind;
};

// The cutting keys an exchange file carries; the two outline switches stay behind.
const KeyMap kCuttingKeys[] = {
    {"MaterialSource", "CuttingSettings/MaterialSource", Kind::Int},
    {"Frequence", "CuttingSettings/Frequence", Kind::Real},
    {"Speed", "CuttingSettings/Speed", Kind::Real},
    {"Power", "CuttingSettings/Power", Kind::Real},
    {"Pulse", "CuttingSettings/Pulse", Kind::Real},
    {"Mode", "CuttingSettings/Mode", Kind::Int},
    {"LinePassTimes", "CuttingSettings/Line/PassTimes", Kind::Int},
    {"LineIncisionOffset", "CuttingSettings/Line/IncisionOffset", Kind::Real},
    {"EnableFill", "CuttingSettings/EnableFill", Kind::BoolTrue},
    {"FillType", "CuttingSettings/Fill/Type", Kind::Int},
    {"FillSpace", "CuttingSettings/Fill/Space", Kind::Real},
    {"FillIndentation", "CuttingSettings/Fill/Indentation", Kind::Real},
    {"FillFillMode", "CuttingSettings/Fill/FillMode", Kind::Int},
    {"FillPassTimes", "CuttingSettings/Fill/PassTimes", Kind::Int},
    {"WordSource", "CuttingSettings/WordSource", Kind::Int},
    {"wordFrequence", "CuttingSettings/wordFrequence", Kind::Real},
    {"wordSpeed", "CuttingSettings/wordSpeed", Kind::Real},
    {"wordPower", "CuttingSettings/wordPower", Kind::Real},
    {"wordPulse", "CuttingSettings/wordPulse", Kind::Real},
    {"wordMode", "CuttingSettings/wordMode", Kind::Int},
    {"wordLinePassTimes", "CuttingSettings/Line/wordPassTimes", Kind::Int},
    {"wordLineIncisionOffset", "CuttingSettings/Line/wordIncisionOffset", Kind::Real},
    {"WordEnableFill", "CuttingSettings/EnableFill_word", Kind::BoolTrue},
    {"wordFillType", "CuttingSettings/Fill/wordType", Kind::Int},
    {"wordFillSpace", "CuttingSettings/Fill/wordSpace", Kind::Real},
    {"wordFillIndentation", "CuttingSettings/Fill/wordIndentation", Kind::Real},
    {"wordFillFillMode", "CuttingSettings/Fill/wordFillMode", Kind::Int},
    {"wordFillPassTimes", "CuttingSettings/Fill/wordPassTimes", Kind::Int},
    {"EdgeSource", "CuttingSettings/EdgeSource", Kind::Int},
    {"edgeFrequence", "CuttingSettings/edgeFrequence", Kind::Real},
    {"EdgeSpeed", "CuttingSettings/EdgeSpeed", Kind::Real},
    {"EdgePower", "CuttingSettings/EdgePower", Kind::Real},
    {"edgePulse", "CuttingSettings/edgePulse", Kind::Real},
    {"EdgeMode", "CuttingSettings/EdgeMode", Kind::Int},
    {"EdgeLinePassTimes", "CuttingSettings/Line/EdgePassTimes", Kind::Int},
    {"EdgeLineIncisionOffset", "CuttingSettings/Line/EdgeIncisionOffset", Kind::Real},
};

// These INI names are also spelled out in writeWindowKeys and readWindowKeys, so a change here has
// to be made there too. "Num" occurs in this table and the next; the JSON objects "vertical" and
// "horizontal" keep them apart.
const KeyMap kVerticalKeys[] = {
    {"Num", "Vertical/Num", Kind::Int},           {"ParameterIndex", "Vertical/ParameterIndex", Kind::Int},
    {"MinValue", "Vertical/MinValue", Kind::Real}, {"MaxValue", "Vertical/MaxValue", Kind::Real},
    {"Height", "Vertical/Height", Kind::Real},     {"YCenter", "Vertical/YCenter", Kind::Real},
};

const KeyMap kHorizontalKeys[] = {
    {"Num", "Horizontal/Num", Kind::Int},           {"ParameterIndex", "Horizontal/ParameterIndex", Kind::Int},
    {"MinValue", "Horizontal/MinValue", Kind::Real}, {"MaxValue", "Horizontal/MaxValue", Kind::Real},
    {"Width", "Horizontal/Width", Kind::Real},       {"XCenter", "Horizontal/XCenter", Kind::Real},
};

const KeyMap kSwitchKeys[] = {
    {"enableText", "EnableText", Kind::Bool},
    {"enableEdge", "EnableEdge", Kind::Bool},
};

// A whole number inside 32 bits, else 0.
int wholeOr0(double d)
{
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined. 12.0 gives 12, while 12.5, 3000000000 and NaN give 0; nothing is rounded or
    // clamped.
    if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<qint32>::min()
        || d > std::numeric_limits<qint32>::max())
        return 0;
    return int(d);
}

// Types are not coerced: the JSON string "12" read as Int gives 0, and the number 1 read as Bool
// gives false. An absent key arrives as an undefined value and takes the same default path.
QJsonValue fromJson(const QJsonValue &v, Kind kind)
{
    switch (kind) {
    case Kind::Int: return v.isDouble() ? wholeOr0(v.toDouble()) : 0;
    case Kind::Real: return v.isDouble() && std::isfinite(v.toDouble()) ? v.toDouble() : 0.0;
    case Kind::Bool: return v.isBool() ? v.toBool() : false;
    case Kind::BoolTrue: return v.isBool() ? v.toBool() : true;
    }
    return {};
}

// An INI value (text once read back) by the same rules.
QJsonValue fromIni(const QVariant &v, Kind kind)
{
    const bool isText = v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
    if (kind == Kind::Bool || kind == Kind::BoolTrue) {
        const bool fallback = kind == Kind::BoolTrue;
        if (v.typeId() == QMetaType::Bool)
            return v.toBool();
        if (!isText)
            return fallback;
        const QString t = v.toString().trimmed();
        if (t == QLatin1String("true"))
            return true;
        if (t == QLatin1String("false"))
            return false;
        // Text other than exactly "true" or "false", such as "1" or "True", counts as malformed
        // and takes the fallback.
        return fallback;
    }
    bool ok = false;
    double d = 0;
    if (isText)
        d = v.toString().trimmed().toDouble(&ok);
    else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong)
        d = v.toDouble(&ok);
    // ok is still false for a value of another type, such as that of an absent key, so this case
    // also ends here with the numeric default.
    if (!ok || !std::isfinite(d))
        return kind == Kind::Int ? QJsonValue(0) : QJsonValue(0.0);
    return kind == Kind::Int ? QJsonValue(wholeOr0(d)) : QJsonValue(d);
}

// Going through fromJson first gives the INI file a plain int, double or bool even when the JSON
// value is missing or mistyped.
QVariant toIni(const QJsonValue &v, Kind kind)
{
    const QJsonValue c = fromJson(v, kind);
    if (kind == Kind::Int)
        return c.toInt();
    if (kind == Kind::Real)
        return c.toDouble();
    return c.toBool();
}

QJsonObject objectOf(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isObject() ? v.toObject() : QJsonObject();
}

// setValue returns no result; a failed write shows only in status() after sync() has pushed the
// changes to disk.
bool sync(QSettings &settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString presetFolder()
{
    return dataFolder() + QStringLiteral("/MaterialPreset");
}

bool ensurePresetFolder()
{
    return QDir().mkpath(presetFolder());
}

QStringList builtinNames()
{
    return {QStringLiteral("CO₂ - Cut test"), QStringLiteral("CO₂ - Engrave test"),
            QStringLiteral("Diode - Cut test"), QStringLiteral("Diode - Engrave test")};
}

QString fileBase(const QString &name, bool replaceColon)
{
    if (name.trimmed().isEmpty())
        return QString();
    QString base = name;
    for (QChar &c : base) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
            || (replaceColon && c == QLatin1Char(':')))
            c = QLatin1Char('-');
    }
    // Runs after the separator pass, so "../x" has already become "..-x" and ends as "-.-x".
    if (base.startsWith(QLatin1Char('.')))
        base[0] = QLatin1Char('-');
    // A file name holds at most 255 bytes: the base leaves room for a clash suffix and ".ini" (the
    // full name stays in the file).
    constexpr qsizetype kMaxBaseBytes = 200;
    // A surrogate pair goes as one, so the cut never leaves half a character. With the 19 bytes of
    // a suffix such as " (Jan 25, 10-20-30)" and 4 for ".ini", a full base makes 223 bytes, which
    // leaves 32 for a counter.
    while (base.toUtf8().size() > kMaxBaseBytes)
        base.chop(base.size() >= 2 && base.at(base.size() - 1).isLowSurrogate() ? 2 : 1);
    return base;
}

QString derivedDisplayName(const QString &fileName)
{
    QString base = QFileInfo(fileName).fileName();
    base = base.left(base.indexOf(QLatin1Char('.')) < 0 ? base.size() : base.indexOf(QLatin1Char('.')));
    // Has to match what timeSuffix produces once importPresets has changed its colons to dashes.
    // The anchor at the end limits the change to the suffix: "A-B (Jan 5, 10-20-30)" becomes "A-B
    // (Jan 5, 10:20:30)", and the dash in "A-B" stays.
    static const QRegularExpression suffix(QStringLiteral(" \\(\\w{3} \\d{1,2}, \\d{2}-\\d{2}-\\d{2}\\)$"));
    const QRegularExpressionMatch m = suffix.match(base);
    if (m.hasMatch()) {
        QString part = m.captured(0);
        part.replace(QLatin1Char('-'), QLatin1Char(':'));
        base = base.left(m.capturedStart(0)) + part;
    }
    return base;
}

QString displayName(const QString &path)
{
    QSettings s(path, QSettings::IniFormat);
    // A stored name wins even when it is empty; only an absent key leads to the derived name.
    // QSettings keeps this group in the section [%General], because it reads a plain [General]
    // section as keys without a group.
    if (s.contains(QStringLiteral("General/DisplayName")))
        return s.value(QStringLiteral("General/DisplayName")).toString();
    return derivedDisplayName(path);
}

QStringList presetFiles(const QString &folder, bool byBaseName)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    const QFileInfoList infos = dir.entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::NoSort);
    QList<QFileInfo> list(infos.begin(), infos.end());
    if (byBaseName) {
        std::stable_sort(list.begin(), list.end(), [](const QFileInfo &a, const QFileInfo &b) {
            return QString::compare(a.baseName(), b.baseName(), Qt::CaseSensitive) < 0;
        });
    } else {
        std::stable_sort(list.begin(), list.end(), [](const QFileInfo &a, const QFileInfo &b) {
            // Names equal apart from case are ordered by exact comparison, so the order, and with
            // it the first match in findPresetFile, does not depend on how the directory lists
            // them.
            const int c = QString::compare(a.fileName(), b.fileName(), Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a.fileName() < b.fileName();
        });
    }
    QStringList out;
    for (const QFileInfo &info : list)
        out << info.absoluteFilePath();
    return out;
}

// One pass in file-name order: the earliest match wins, whether its name was stored or derived.
// Display names need not be unique, and later files with the same name are not reached.
QString findPresetFile(const QString &folder, const QString &name)
{
    for (const QString &path : presetFiles(folder, false)) {
        QSettings s(path, QSettings::IniFormat);
        const bool hasKey = s.contains(QStringLiteral("General/DisplayName"));
        const QString shown = hasKey ? s.value(QStringLiteral("General/DisplayName")).toString()
                                     : derivedDisplayName(path);
        if (shown == name)
            return path;
    }
    return QString();
}

// Sets only these keys and clears nothing, so other keys already in settings stay. It does not
// sync; a caller that must know whether the file was written has to do that and check the status.
void writeWindowKeys(QSettings &settings, const PresetValues &v)
{
    settings.setValue(QStringLiteral("General/DisplayName"), v.displayName);
    settings.setValue(QStringLiteral("Vertical/Num"), v.vertical.num);
    settings.setValue(QStringLiteral("Vertical/ParameterIndex"), v.vertical.parameterIndex);
    settings.setValue(QStringLiteral("Vertical/MinValue"), v.vertical.minValue);
    settings.setValue(QStringLiteral("Vertical/MaxValue"), v.vertical.maxValue);
    settings.setValue(QStringLiteral("Vertical/Height"), v.vertical.size);
    settings.setValue(QStringLiteral("Vertical/YCenter"), v.vertical.centre);
    settings.setValue(QStringLiteral("Horizontal/Num"), v.horizontal.num);
    settings.setValue(QStringLiteral("Horizontal/ParameterIndex"), v.horizontal.parameterIndex);
    settings.setValue(QStringLiteral("Horizontal/MinValue"), v.horizontal.minValue);
    settings.setValue(QStringLiteral("Horizontal/MaxValue"), v.horizontal.maxValue);
    settings.setValue(QStringLiteral("Horizontal/Width"), v.horizontal.size);
    settings.setValue(QStringLiteral("Horizontal/XCenter"), v.horizontal.centre);
    settings.setValue(QStringLiteral("EnableText"), v.enableText);
    settings.setValue(QStringLiteral("EnableEdge"), v.enableEdge);
}

// Missing or malformed numbers come back as 0, not as the defaults of AxisSettings: without
// "Vertical/Num", num is 0 and not 10.
PresetValues readWindowKeys(QSettings &s)
{
    auto number = [&s](const char *key) { return fromIni(s.value(QLatin1String(key)), Kind::Real).toDouble(); };
    auto whole = [&s](const char *key) { return fromIni(s.value(QLatin1String(key)), Kind::Int).toInt(); };
    auto flag = [&s](const char *key) { return fromIni(s.value(QLatin1String(key)), Kind::Bool).toBool(); };
    PresetValues v;
    v.displayName = s.value(QStringLiteral("General/DisplayName")).toString();
    // The braces fill AxisSettings by position, so the order here must follow its declaration.
    v.vertical = {whole("Vertical/Num"), whole("Vertical/ParameterIndex"), number("Vertical/MinValue"),
                  number("Vertical/MaxValue"), number("Vertical/Height"), number("Vertical/YCenter")};
    v.horizontal = {whole("Horizontal/Num"), whole("Horizontal/ParameterIndex"), number("Horizontal/MinValue"),
                    number("Horizontal/MaxValue"), number("Horizontal/Width"), number("Horizontal/XCenter")};
    v.enableText = flag("EnableText");
    v.enableEdge = flag("EnableEdge");
    return v;
}

ExchangeRead parseExchange(const QByteArray &bytes)
{
    ExchangeRead r;
    // Exactly 16777216 bytes pass and one more is refused, which readExchangeFile relies on when
    // it reads one byte past the limit.
    if (bytes.size() > kMaxExchangeBytes) {
        r.error = QCoreApplication::translate("MaterialMatrixProcessWidget", "文件格式不正确");
        return r;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // An empty array is a success with no presets. Whether each element is an object is not
    // checked here.
    if (error.error != QJsonParseError::NoError || !doc.isArray()) {
        r.error = QCoreApplication::translate("MaterialMatrixProcessWidget", "文件格式不正确");
        return r;
    }
    r.presets = doc.array();
    return r;
}

ExchangeRead readExchangeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "LaserTool/MaterialTest/MaterialPresetFiles.cpp readExchangeFile: cannot open" << path;
        return {{}, QCoreApplication::translate("MaterialMatrixProcessWidget", "无法打开文件")};
    }
    if (file.size() > kMaxExchangeBytes) {
        qWarning() << "LaserTool/MaterialTest/MaterialPresetFiles.cpp readExchangeFile: too large" << file.size();
        return {{}, QCoreApplication::translate("MaterialMatrixProcessWidget", "文件格式不正确")};
    }
    // The size check above can be outrun by a growing file: read one byte past the limit at most.
    return parseExchange(file.read(kMaxExchangeBytes + 1));
}

QJsonObject presetToJson(const QString &path)
{
    QSettings s(path, QSettings::IniFormat);
    QJsonObject o;
    QString name = s.value(QStringLiteral("General/DisplayName")).toString();
    if (name.isEmpty())
        name = QFileInfo(path).baseName();
    o.insert(QStringLiteral("name"), name);
    // Emits every key of the table, with the default for those the INI file lacks, so exported
    // presets have the same shape. A missing "EnableFill" is exported as true.
    auto group = [&s](const KeyMap *begin, const KeyMap *end) {
        QJsonObject g;
        for (const KeyMap *k = begin; k != end; ++k)
            g.insert(QLatin1String(k->json), fromIni(s.value(QLatin1String(k->ini)), k->kind));
        return g;
    };
    o.insert(QStringLiteral("vertical"), group(std::begin(kVerticalKeys), std::end(kVerticalKeys)));
    o.insert(QStringLiteral("horizontal"), group(std::begin(kHorizontalKeys), std::end(kHorizontalKeys)));
    o.insert(QStringLiteral("cutting"), group(std::begin(kCuttingKeys), std::end(kCuttingKeys)));
    for (const KeyMap &k : kSwitchKeys)
        o.insert(QLatin1String(k.json), fromIni(s.value(QLatin1String(k.ini)), k.kind));
    return o;
}

bool writePresetFromJson(const QString &path, const QJsonObject &element, const QString &shownName)
{
    QSettings s(path, QSettings::IniFormat);
    // Existing keys go first, so nothing from an earlier preset at this path survives, including
    // keys the tables do not list.
    s.clear();
    s.setValue(QStringLiteral("General/DisplayName"), shownName);
    auto group = [&s](const QJsonObject &g, const KeyMap *begin, const KeyMap *end) {
        for (const KeyMap *k = begin; k != end; ++k)
            s.setValue(QLatin1String(k->ini), toIni(g.value(QLatin1String(k->json)), k->kind));
    };
    group(objectOf(element, "vertical"), std::begin(kVerticalKeys), std::end(kVerticalKeys));
    group(objectOf(element, "horizontal"), std::begin(kHorizontalKeys), std::end(kHorizontalKeys));
    group(element, std::begin(kSwitchKeys), std::end(kSwitchKeys));
    group(objectOf(element, "cutting"), std::begin(kCuttingKeys), std::end(kCuttingKeys));
    return sync(s);
}

// The English locale keeps the month in the form that the pattern in derivedDisplayName expects,
// whatever the user's language. January 5 at 10:20:30 gives " (Jan 5, 10:20:30)", with its leading
// space.
QString timeSuffix(const QDateTime &now)
{
    return QStringLiteral(" (") + QLocale(QLocale::English).toString(now, QStringLiteral("MMM d, hh:mm:ss"))
           + QStringLiteral(")");
}

// Each file is written before the next name is tested, so duplicates within one import are caught
// too. Three elements named "Oak" in an empty folder at 10:20:30 on January 5 become "Oak.ini",
// "Oak (Jan 5, 10-20-30).ini" and "Oak (Jan 5, 10-20-30) 2.ini".
QStringList importPresets(const QString &folder, const QList<QJsonObject> &elements, const QDateTime &now,
                          QStringList *failed)
{
    QStringList written;
    QDir dir(folder);
    // A failure here is only logged; the loop still runs, and each element's own write decides
    // whether it is listed as written or failed.
    if (!dir.mkpath(QStringLiteral(".")))
        qWarning() << "LaserTool/MaterialTest/MaterialPresetFiles.cpp importPresets: cannot create" << folder;
    for (const QJsonObject &element : elements) {
        const QJsonValue nameValue = element.value(QStringLiteral("name"));
        QString name = nameValue.isString() ? nameValue.toString() : QString();
        if (name.trimmed().isEmpty())
            name = QCoreApplication::translate("MaterialMatrixProcessWidget", "未命名");
        const QString base = fileBase(name, false);
        QString shown = name;
        QString fileName = base + QStringLiteral(".ini");
        if (dir.exists(fileName)) {
            const QString suffix = timeSuffix(now);
            QString fileSuffix = suffix;
            // The file name takes dashes for the colons of the time, while the display name stored
            // in the file keeps them.
            fileSuffix.replace(QLatin1Char(':'), QLatin1Char('-'));
            shown = name + suffix;
            fileName = base + fileSuffix + QStringLiteral(".ini");
            for (int n = 2; dir.exists(fileName); ++n) {
                shown = name + suffix + QLatin1Char(' ') + QString::number(n);
                fileName = base + fileSuffix + QLatin1Char(' ') + QString::number(n) + QStringLiteral(".ini");
            }
        }
        if (writePresetFromJson(dir.filePath(fileName), element, shown)) {
            written << shown;
        } else {
            qWarning() << "LaserTool/MaterialTest/MaterialPresetFiles.cpp importPresets: cannot write"
                       << dir.filePath(fileName);
            // Removes what a failed write may have left. The name was free when it was chosen, so
            // no earlier preset is deleted.
            QFile::remove(dir.filePath(fileName));
            if (failed)
                *failed << shown;
        }
    }
    return written;
}

bool writeExchangeFile(const QString &path, const QJsonArray &presets)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result of write needs no check here: QSaveFile remembers a write error and commit() then
    // returns false. Until commit succeeds, an existing file at the path keeps its old content.
    file.write(QJsonDocument(presets).toJson(QJsonDocument::Indented));
    return file.commit();
}

} // namespace MaterialPresetFiles
