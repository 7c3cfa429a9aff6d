/*
 * Moves the values of the dialog's controls to and from four storage forms: presets, an in-memory
 * snapshot, a parameter map and a layer file. Presets and snapshot share one path: positionValue
 * reads a control, positionForm repairs a stored value and apply writes it back, with key tables
 * indexed by Field. These two store a source as its position in the list, while map and layer file
 * store the material source as a code that is looked up again on loading. The scope differs as
 * well: presets and snapshot cover all three sets, the map load covers material and word, and the
 * layer file covers the material set alone.
 */
#include "LaserTool/MaterialTest/CuttingSettingsFields.h"
#include "DecimalInput.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidgetForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>

namespace {
// The values are column numbers in the key and default tables, and their order also sets the
// limits: the edge set stops after IncisionOffset (8 fields), presets and snapshot stop after
// OutLine (15 of 16). A new field must go into the same place in every table, and one put before
// IncisionOffset also joins the edge set.
enum Field {
    Source,
    Frequence,
    Speed,
    Power,
    Pulse,
    Mode,
    LinePassTimes,
    IncisionOffset,
    EnableFill,
    FillType,
    FillSpace,
    Indentation,
    FillMode,
    FillPassTimes,
    OutLine,
    FillAngle,
    FieldCount
};

// The edge set is line-only: its storage ends after the offset.
constexpr int kEdgeFields = IncisionOffset + 1;
// Neither the preset form nor the snapshot carries the fill angle.
constexpr int kStateFields = OutLine + 1;

// The edge row names only 8 keys and its other columns are null pointers, so loops must stop at
// setCount. These names are what existing presets are stored under: after a rename the old value
// is no longer found and the default is loaded instead.
const char *const kPresetKeys[3][kStateFields] = {
    {"CuttingSettings/MaterialSource", "CuttingSettings/Frequence", "CuttingSettings/Speed", "CuttingSettings/Power",
     "CuttingSettings/Pulse", "CuttingSettings/Mode", "CuttingSettings/Line/PassTimes",
     "CuttingSettings/Line/IncisionOffset", "CuttingSettings/EnableFill", "CuttingSettings/Fill/Type",
     "CuttingSettings/Fill/Space", "CuttingSettings/Fill/Indentation", "CuttingSettings/Fill/FillMode",
     "CuttingSettings/Fill/PassTimes", "CuttingSettings/OutLine"},
    {"CuttingSettings/WordSource", "CuttingSettings/wordFrequence", "CuttingSettings/wordSpeed",
     "CuttingSettings/wordPower", "CuttingSettings/wordPulse", "CuttingSettings/wordMode",
     "CuttingSettings/Line/wordPassTimes", "CuttingSettings/Line/wordIncisionOffset",
     "CuttingSettings/EnableFill_word", "CuttingSettings/Fill/wordType", "CuttingSettings/Fill/wordSpace",
     "CuttingSettings/Fill/wordIndentation", "CuttingSettings/Fill/wordFillMode", "CuttingSettings/Fill/wordPassTimes",
     "CuttingSettings/OutLine_word"},
    {"CuttingSettings/EdgeSource", "CuttingSettings/edgeFrequence", "CuttingSettings/EdgeSpeed",
     "CuttingSettings/EdgePower", "CuttingSettings/edgePulse", "CuttingSettings/EdgeMode",
     "CuttingSettings/Line/EdgePassTimes", "CuttingSettings/Line/EdgeIncisionOffset"},
};

// Used for the snapshot in memory, where saving and restoring both go through this table. The
// names only have to differ from each other, since all three sets share one map.
const char *const kStateKeys[3][kStateFields] = {
    {"MaterialSource", "Frequence", "Speed", "Power", "Pulse", "Mode", "LinePass", "LineOffset", "EnableFill",
     "FillType", "FillSpace", "FillIndent", "FillMode", "FillPass", "OutLine"},
    {"WordSource", "wordFrequence", "wordSpeed", "wordPower", "wordPulse", "wordMode", "wordLinePass",
     "wordLineOffset", "wordEnableFill", "wordFillType", "wordFillSpace", "wordFillIndent", "wordFillMode",
     "wordFillPass", "OutLine_word"},
    {"EdgeSource", "edgeFrequence", "EdgeSpeed", "EdgePower", "edgePulse", "EdgeMode", "EdgeLinePass",
     "EdgeLineOffset"},
};

// Two rows, as the map form has no edge set. The first row must match the literal keys in
// saveToVariantMap, which does not use this table.
const char *const kMapKeys[2][FieldCount] = {
    {"MaterialSource", "Frequence", "Speed", "Power", "Pulse", "Mode", "LinePassTimes", "IncisionOffset",
     "EnableFill", "FillType", "FillSpace", "Indentation", "FillMode", "FillPassTimes", "OutLine", "FillAngle"},
    {"WordSource", "wordFrequence", "wordSpeed", "wordPower", "wordPulse", "wordMode", "wordLinePassTimes",
     "wordIncisionOffset", "EnableFill_word", "wordFillType", "wordFillSpace", "wordIndentation", "wordFillMode",
     "wordFillPassTimes", "OutLine_word", "wordFillAngle"},
};

// Defaults of the preset form when a key is missing or unreadable.
const QVariant kPresetDefaults[kStateFields] = {0, 30, 1.0, 1.0, 200, 0, 1, 0.0, true, 0, 0.0, 0.0, 0, 1, false};

// The fields shown in a line edit. The map keeps them as text, presets and snapshot as numbers.
bool isText(int f)
{
    return f == FillSpace || f == Indentation || f == FillAngle;
}

bool isBool(int f)
{
    return f == EnableFill || f == OutLine;
}

// Combo box positions and pass counts. Fields that are in none of the three groups are decimal
// numbers.
bool isWhole(int f)
{
    return f == Source || f == Mode || f == FillType || f == FillMode || f == LinePassTimes || f == FillPassTimes;
}

// A control's value; sources as list positions, text fields as numbers.
QVariant positionValue(const CuttingSetForm &s, int f)
{
    using namespace CuttingSettingsFields;
    // A combo box without a selection gives -1 here, and that is stored like any other position.
    switch (f) {
    case Source: return s.source->currentIndex();
    case Frequence: return s.frequence->value();
    case Speed: return s.speed->value();
    case Power: return s.power->value();
    case Pulse: return s.pulse->value();
    case Mode: return s.mode->currentIndex();
    case LinePassTimes: return s.linePassTimes->value();
    case IncisionOffset: return s.incisionOffset->value();
    case EnableFill: return s.enableFill->isChecked();
    case FillType: return s.fillType->currentIndex();
    case FillSpace: return numberFromText(s.fillSpace->text());
    case Indentation: return numberFromText(s.indentation->text());
    case FillMode: return s.fillMode->currentIndex();
    case FillPassTimes: return s.fillPassTimes->value();
    case OutLine: return s.outLine->isChecked();
    case FillAngle: return numberFromText(s.fillAngle->text());
    }
    // Reached only with a value outside the fields, such as FieldCount; the result is then an
    // invalid QVariant.
    return {};
}

int entryOfCode(const QComboBox *box, int code)
{
    // Compares the code with the data attached to each entry, not with its position or text. If
    // the entry at position 2 carries code 7, then 7 gives 2; a code that no entry carries gives
    // -1, which each caller has to handle.
    return box->findData(code);
}

// Applies a value already converted to its field's kind (sources as list positions).
void apply(CuttingSetForm &s, int f, const QVariant &v)
{
    using namespace CuttingSettingsFields;
    // The controls apply their own limits: a spin box pulls a value into its range, and a combo
    // box given a position outside its list ends up with no selection.
    switch (f) {
    case Source: s.source->setCurrentIndex(v.toInt()); break;
    case Frequence: s.frequence->setValue(v.toDouble()); break;
    case Speed: s.speed->setValue(v.toDouble()); break;
    case Power: s.power->setValue(v.toDouble()); break;
    // Pulse is set to a whole number whichever form it comes from: 199.6 becomes 200.
    case Pulse: s.pulse->setValue(std::round(v.toDouble())); break;
    case Mode: s.mode->setCurrentIndex(v.toInt()); break;
    case LinePassTimes: s.linePassTimes->setValue(v.toInt()); break;
    case IncisionOffset: s.incisionOffset->setValue(v.toDouble()); break;
    case EnableFill: s.enableFill->setChecked(v.toBool()); break;
    case FillType: s.fillType->setCurrentIndex(v.toInt()); break;
    // The text arrives with a decimal point and is converted for display here, so callers pass the
    // plain form and must not convert it first.
    case FillSpace: s.fillSpace->setText(DecimalInput::fromPlain(v.toString())); break;
    case Indentation: s.indentation->setText(DecimalInput::fromPlain(v.toString())); break;
    case FillMode: s.fillMode->setCurrentIndex(v.toInt()); break;
    case FillPassTimes: s.fillPassTimes->setValue(v.toInt()); break;
    case OutLine: s.outLine->setChecked(v.toBool()); break;
    case FillAngle: s.fillAngle->setText(DecimalInput::fromPlain(v.toString())); break;
    }
}

// A stored value of the position forms (preset, snapshot) in its field's kind: numbers and flags that
// do not read take the default, text fields get the short text of their number.
QVariant positionForm(int f, const QVariant &stored, const QVariant &fallback)
{
    using namespace CuttingSettingsFields;
    // Flags leave early, because the steps below treat the value as a number.
    if (isBool(f))
        return toBool(stored).value_or(fallback.toBool());
    const double d = toNumber(stored).value_or(fallback.toDouble());
    if (isText(f))
        return shortText(d);
    // Frequence counts as whole in these two forms although its control is a decimal box. The map
    // and layer loads pass it on without this step.
    if (isWhole(f) || f == Frequence)
        return toWhole(d);
    return d;
}

// A field's number as the library keeps it, with the point; text that is no number as it stands.
QString plainText(const QString &shown)
{
    // An empty result means that the text is no number; the text itself is then returned, so what
    // the user typed is not lost.
    const QString plain = DecimalInput::plain(shown);
    return plain.isEmpty() ? shown : plain;
}

int setCount(int set)
{
    // Gives 8 for the edge set and 15 for the others. Every loop over the preset or snapshot keys
    // must use it, as the edge rows hold no names beyond that.
    return set == 2 ? kEdgeFields : kStateFields;
}

QString layerText(const QSettings &settings, const char *key, double fallback)
{
    using namespace CuttingSettingsFields;
    // A missing or unreadable key takes the fallback first, so the fallback goes through the same
    // formatting as a stored value.
    return threeDecimals(toNumber(settings.value(QLatin1String(key))).value_or(fallback));
}
} // namespace

// Writes 15 values each for material and word and 8 for edge. Sources go in as list positions, so
// a preset depends on the order of the source list at the time of loading.
void CuttingSettingsWidget::saveToSettings(QSettings &settings)
{
    for (int set = 0; set < 3; ++set) {
        for (int f = 0; f < setCount(set); ++f)
            settings.setValue(QLatin1String(kPresetKeys[set][f]), positionValue(ui->sets[set], f));
    }
}

// Reads the values of a set in full, then writes them to the controls in a fixed order: source and
// laser values, mode, line values, fill values. Unlike the other loads it leaves the dialog's
// signals on.
void CuttingSettingsWidget::loadFromSettings(QSettings &settings)
{
    static const char *const modeLog[3] = {"mode:", "wordmode:", "Edgemode:"};
    for (int set = 0; set < 3; ++set) {
        CuttingSetForm &s = ui->sets[set];
        // For the edge set the entries from EnableFill on stay invalid, so they must not be
        // applied.
        QVariant values[kStateFields];
        for (int f = 0; f < setCount(set); ++f)
            values[f] = positionForm(f, settings.value(QLatin1String(kPresetKeys[set][f])), kPresetDefaults[f]);
        for (int f : {Source, Frequence, Speed, Power, Pulse})
            apply(s, f, values[f]);
        apply(s, Mode, values[Mode]);
        qDebug() << "LaserTool/MaterialTest/CuttingSettingsWidgetStorage.cpp loadFromSettings" << modeLog[set]
                 << values[Mode].toInt();
        apply(s, LinePassTimes, values[LinePassTimes]);
        apply(s, IncisionOffset, values[IncisionOffset]);
        // Set 2 is the last one, so this ends the loop. Going on would write the unfilled values
        // into the edge fill controls, clearing both check boxes, for example.
        if (set == 2)
            break;
        // Relies on the enum order, from EnableFill to OutLine. FillAngle comes after that, so its
        // field keeps the text it had before the load.
        for (int f = EnableFill; f <= OutLine; ++f)
            apply(s, f, values[f]);
    }
}

// Replaces the previous snapshot. The three sets give 38 entries (15 + 15 + 8), so an empty
// m_savedState means that none has been taken yet.
void CuttingSettingsWidget::saveState()
{
    m_savedState.clear();
    for (int set = 0; set < 3; ++set) {
        for (int f = 0; f < setCount(set); ++f)
            m_savedState.insert(QLatin1String(kStateKeys[set][f]), positionValue(ui->sets[set], f));
    }
}

// Puts the controls back to the last snapshot and keeps it, so it can be restored more than once.
// The fill angle is not part of it and stays as it is.
void CuttingSettingsWidget::restoreState()
{
    if (m_savedState.isEmpty())
        return;
    // Holds back signals that the dialog itself emits, such as materialSourceUpdated. The controls
    // are separate objects and still emit theirs. The former state is put back at the end, so a
    // caller that had already blocked the signals keeps them blocked.
    const bool wasBlocked = blockSignals(true);
    for (int set = 0; set < 3; ++set) {
        for (int f = 0; f < setCount(set); ++f) {
            // The values pass through the same conversion as presets. A spacing typed as 0.040 is
            // held as the number 0.04 and comes back as the short text of that number.
            const QVariant stored = m_savedState.value(QLatin1String(kStateKeys[set][f]));
            apply(ui->sets[set], f, positionForm(f, stored, kPresetDefaults[f]));
        }
    }
    blockSignals(wasBlocked);
}

// Describes the material set only, under the keys in the first row of kMapKeys. The result is a
// separate map; m_savedState and the controls do not change.
QVariantMap CuttingSettingsWidget::saveToVariantMap()
{
    const CuttingSetForm &s = ui->sets[0];
    QVariantMap map;
    // Goes in as a source code, not as a list position, because loadFromVariantMap searches the
    // entries for this number.
    map.insert(QStringLiteral("MaterialSource"), getUsedSource(0));
    map.insert(QStringLiteral("Frequence"), s.frequence->value());
    map.insert(QStringLiteral("Speed"), s.speed->value());
    map.insert(QStringLiteral("Power"), s.power->value());
    map.insert(QStringLiteral("Pulse"), s.pulse->value());
    map.insert(QStringLiteral("Mode"), s.mode->currentIndex());
    map.insert(QStringLiteral("LinePassTimes"), s.linePassTimes->value());
    map.insert(QStringLiteral("IncisionOffset"), s.incisionOffset->value());
    map.insert(QStringLiteral("EnableFill"), s.enableFill->isChecked());
    map.insert(QStringLiteral("FillType"), s.fillType->currentIndex());
    // The three text fields stay strings, so the digits are kept as typed, and the load takes
    // strings over without converting them to a number.
    map.insert(QStringLiteral("FillSpace"), plainText(s.fillSpace->text()));
    map.insert(QStringLiteral("Indentation"), plainText(s.indentation->text()));
    map.insert(QStringLiteral("FillMode"), s.fillMode->currentIndex());
    map.insert(QStringLiteral("FillPassTimes"), s.fillPassTimes->value());
    map.insert(QStringLiteral("OutLine"), s.outLine->isChecked());
    map.insert(QStringLiteral("FillAngle"), plainText(s.fillAngle->text()));
    qDebug() << "LaserTool/MaterialTest/CuttingSettingsWidgetStorage.cpp saveToVariantMap ------保存的参数-------";
    // QVariantMap is sorted by key, so the log lists the values alphabetically and not in the
    // order of the inserts.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        qDebug() << it.key() << ":" << it.value();
    qDebug() << "------------------------";
    return map;
}

// Fills the material and word sets from one map and leaves the edge set alone. A map without the
// word keys sets the word controls to their defaults.
void CuttingSettingsWidget::loadFromVariantMap(const QVariantMap &map)
{
    using namespace CuttingSettingsFields;
    // An empty map changes nothing. This differs from a map that lacks some keys, where each
    // missing one is reset to its default.
    if (map.isEmpty())
        return;
    // Runs before the loop, because the loop looks up the material source among the entries of the
    // list.
    updateSourceShow();
    const bool wasBlocked = blockSignals(true);
    // Missing keys take the defaults; present values of the wrong type read as 0 (or false).
    static const QVariant defaults[2][FieldCount] = {
        {1, 30.0, 1000.0, 25.0, 200.0, 0, 1, 0.0, true, 0, QStringLiteral("0.04"), QStringLiteral("0"), 0, 1, false,
         QStringLiteral("0")},
        {0, 30.0, 1000.0, 25.0, 200.0, 0, 1, 0.0, true, 0, QStringLiteral("0.04"), QStringLiteral("0"), 0, 1, false,
         QStringLiteral("0")},
    };
    for (int set = 0; set < 2; ++set) {
        CuttingSetForm &s = ui->sets[set];
        for (int f = 0; f < FieldCount; ++f) {
            const QString key = QLatin1String(kMapKeys[set][f]);
            // The presence check separates two cases that value() alone would merge. Without the
            // key, Speed becomes 1000; with a value that is no number, 0 is passed to the box,
            // which then applies its range.
            const bool present = map.contains(key);
            const QVariant v = map.value(key);
            if (isText(f)) {
                QString text = defaults[set][f].toString();
                if (present) {
                    // A string is taken as it is, without a check that it is a number. Any other
                    // type is turned into the shortest digits that give the same number, so a
                    // double 0.04 becomes "0.04".
                    if (v.typeId() == QMetaType::QString)
                        text = v.toString();
                    else
                        text = QString::number(toNumber(v).value_or(0.0), 'g', QLocale::FloatingPointShortest);
                }
                apply(s, f, text);
            } else if (isBool(f)) {
                apply(s, f, present ? toBool(v).value_or(false) : defaults[set][f].toBool());
            } else {
                const double d = present ? toNumber(v).value_or(0.0) : defaults[set][f].toDouble();
                // Only the material source is a code here, and its default 1 is a code too. The
                // word source takes the branch below and is used as a list position.
                if (set == 0 && f == Source) {
                    const int entry = entryOfCode(s.source, toWhole(d));
                    // An unknown code selects the first entry, so the source does not depend on
                    // what was selected before.
                    s.source->setCurrentIndex(entry >= 0 ? entry : 0);
                } else {
                    apply(s, f, isWhole(f) ? QVariant(toWhole(d)) : QVariant(d));
                }
            }
        }
    }
    blockSignals(wasBlocked);
}

// Reads one layer into the material set; word and edge stay as they are. Missing or unreadable
// keys take the fallback given at each call.
void CuttingSettingsWidget::loadParamsFromLayerFile(QSettings &settings)
{
    using namespace CuttingSettingsFields;
    const bool wasBlocked = blockSignals(true);
    CuttingSetForm &s = ui->sets[0];
    auto number = [&settings](const char *key, double fallback) {
        return toNumber(settings.value(QLatin1String(key))).value_or(fallback);
    };
    auto flag = [&settings](const char *key, bool fallback) {
        return toBool(settings.value(QLatin1String(key))).value_or(fallback);
    };
    // Without the key, code 1 is looked up. A code that is not in the list leaves the current
    // selection, whereas the map load goes to the first entry.
    const int entry = entryOfCode(s.source, toWhole(number("Source", 1)));
    if (entry >= 0)
        s.source->setCurrentIndex(entry);
    // The file has its own key names: CodingSpeed goes to the speed, PowerSpeed to the power and
    // PulseWidth to the pulse control. They must match those in saveParamsToLayerFile.
    apply(s, Speed, number("CodingSpeed", 3600));
    apply(s, Power, number("PowerSpeed", 25));
    apply(s, Frequence, number("Frequence", 30));
    apply(s, Pulse, number("PulseWidth", 200));
    const int mode = toWhole(number("Type", 0));
    apply(s, Mode, mode);
    // Shows the page for the mode directly. With two pages only 0 and 1 pass the check; any other
    // number leaves the page as it is.
    if (mode >= 0 && mode < s.innerStack->count())
        s.innerStack->setCurrentIndex(mode);
    // The file keeps a single pass count, so it goes into both the line and the fill box. A stored
    // 3 shows as 3 in either mode.
    const int passes = toWhole(number("NumberMachining", 1));
    apply(s, LinePassTimes, passes);
    apply(s, IncisionOffset, number("IncisionOffset", 0));
    apply(s, EnableFill, flag("EnableFill", true));
    apply(s, FillType, toWhole(number("FillType", 0)));
    // A spacing of 0 or less would never advance the hatch.
    const double space = number("FillSpace", 0.04);
    // A stored 0 or -0.1 is thus replaced by 0.04, the same value as for a missing key.
    apply(s, FillSpace, threeDecimals(space > 0 ? space : 0.04));
    apply(s, Indentation, layerText(settings, "Indentation", 0));
    apply(s, FillMode, toWhole(number("FillMode", 0)));
    apply(s, FillPassTimes, passes);
    // A layer without this key turns the outline off, although the form starts with the box
    // checked.
    apply(s, OutLine, flag("OutLine", false));
    apply(s, FillAngle, layerText(settings, "FillAngle", 0));
    updateSourceShow();
    blockSignals(wasBlocked);
}

// Writes the material set under the keys that loadParamsFromLayerFile reads. The caller must have
// opened the group, since the keys carry no prefix.
void CuttingSettingsWidget::saveParamsToLayerFile(QSettings &settings)
{
    using namespace CuttingSettingsFields;
    const CuttingSetForm &s = ui->sets[0];
    const int mode = s.mode->currentIndex();
    // Stored as a source code, which the load searches for in the list, so the file does not
    // depend on the order of the entries.
    settings.setValue(QStringLiteral("Source"), getUsedSource(0));
    settings.setValue(QStringLiteral("CodingSpeed"), s.speed->value());
    settings.setValue(QStringLiteral("PowerSpeed"), s.power->value());
    settings.setValue(QStringLiteral("Frequence"), s.frequence->value());
    settings.setValue(QStringLiteral("PulseWidth"), s.pulse->value());
    settings.setValue(QStringLiteral("Type"), mode);
    // Only the count of the active mode is kept. With 2 line passes and 5 fill passes, mode 1
    // writes 5, and after loading both boxes show 5. Any mode other than 0, including -1 for no
    // selection, takes the fill count.
    settings.setValue(QStringLiteral("NumberMachining"),
                      mode == 0 ? s.linePassTimes->value() : s.fillPassTimes->value());
    settings.setValue(QStringLiteral("EnableFill"), s.enableFill->isChecked());
    settings.setValue(QStringLiteral("IncisionOffset"), s.incisionOffset->value());
    settings.setValue(QStringLiteral("FillType"), s.fillType->currentIndex());
    // The text fields are written as numbers here, while the map form keeps their text. The load
    // formats them again through threeDecimals.
    settings.setValue(QStringLiteral("FillSpace"), numberFromText(s.fillSpace->text()));
    settings.setValue(QStringLiteral("Indentation"), numberFromText(s.indentation->text()));
    settings.setValue(QStringLiteral("FillMode"), s.fillMode->currentIndex());
    settings.setValue(QStringLiteral("OutLine"), s.outLine->isChecked());
    // The layer file carries the fill angle, which presets and snapshot leave out.
    settings.setValue(QStringLiteral("FillAngle"), numberFromText(s.fillAngle->text()));
}
