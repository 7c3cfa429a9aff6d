/*
 * Looks up the permitted range of a board parameter by its key and words the refusal of a value
 * outside it. of() is the base of the rest: it splits a key into family and number, and the last
 * two digits pick a row in the family's table. The text form of fault() parses the value and hands
 * it to the numeric form, which compares and builds the message with fieldName(). A key without a
 * row has no range and passes unchecked. Nothing is stored between calls.
 */
#include "records/DeviceLimits.h"

#include "DecimalInput.h"

#include "records/MarkLimits.h"

#include <cmath>

namespace {

using Range = DeviceLimits::Range;

constexpr double kMaxCoordinate = 1e6;    // mm, either side of the axis' zero
constexpr double kMaxLead = 1e4;          // mm a turn
constexpr double kMaxPulsesPerTurn = 1e7;
constexpr double kMaxReduction = 1e4;
constexpr double kMaxAxisAcceleration = 1e7; // mm/s²
constexpr double kMaxFieldSize = 2000;    // mm, the side of a lens' working field
constexpr double kMaxHomingTimeout = 3600; // s
constexpr double kMaxClampDiameter = 10000; // mm, as wide as the widest lead a turn

// Both ends are accepted. Only the pointer to the name is kept, so it must outlive the Range, as
// the string literals passed here do; the text is translated later, in fieldName().
constexpr Range within(double lo, double hi, const char *name)
{
    return {lo, hi, false, name};
}
// Zero itself is refused while hi is accepted: a lead of 0 faults, one of 10000 mm passes.
constexpr Range aboveZero(double hi, const char *name)
{
    return {0, hi, true, name};
}

// The default values of the sources and the guide light ("$L1xx", "$L2xx", "$L3xx").
std::optional<Range> sourceRange(int item)
{
    // The hundreds digit is already gone, so "$L101", "$L201" and "$L301" share case 1. A number
    // without a case, such as 7, yields no range, which means unchecked, not refused.
    switch (item) {
    case 0: return within(0, 10000, QT_TRANSLATE_NOOP("DeviceLimits", "喷码速度(mm/s)"));
    case 1: return within(0, MarkLimits::kMaxMarkSpeed, QT_TRANSLATE_NOOP("DeviceLimits", "跳转速度(mm/s)"));
    case 2: return within(0, MarkLimits::kMaxPower, QT_TRANSLATE_NOOP("DeviceLimits", "功率(%)"));
    case 3: return within(0, MarkLimits::kMaxFreq, QT_TRANSLATE_NOOP("DeviceLimits", "频率(kHz)"));
    case 4: return within(0, MarkLimits::kMaxPulse, QT_TRANSLATE_NOOP("DeviceLimits", "脉宽(ns)"));
    case 5: return within(0, MarkLimits::kMaxDelay, QT_TRANSLATE_NOOP("DeviceLimits", "跳转延时(μs)"));
    case 6: return within(0, MarkLimits::kMaxDelay, QT_TRANSLATE_NOOP("DeviceLimits", "打点延时(μs)"));
    case 8: return within(0, MarkLimits::kMaxDelay, QT_TRANSLATE_NOOP("DeviceLimits", "拐点延时(μs)"));
    // Only a negative laser-on delay counts (as its magnitude): it takes a sign.
    case 9: return within(-MarkLimits::kMaxDelay, MarkLimits::kMaxDelay, QT_TRANSLATE_NOOP("DeviceLimits", "开光延时(μs)"));
    case 10: return within(0, MarkLimits::kMaxDelay, QT_TRANSLATE_NOOP("DeviceLimits", "关光延时(μs)"));
    default: return std::nullopt;
    }
}

// The roller, gripper and width-extension axes ("$M3xx", "$M4xx", "$M5xx").
std::optional<Range> rotaryRange(int item)
{
    constexpr double speed = DeviceLimits::kMaxAxisSpeed;
    // One table serves three axes: "$M309", "$M409" and "$M509" all arrive as item 9. Changing a
    // row changes it for each of them.
    switch (item) {
    case 2: return aboveZero(kMaxPulsesPerTurn, QT_TRANSLATE_NOOP("DeviceLimits", "每转脉冲数"));
    case 3: return aboveZero(kMaxLead, QT_TRANSLATE_NOOP("DeviceLimits", "导程(mm)"));
    case 4: return aboveZero(kMaxReduction, QT_TRANSLATE_NOOP("DeviceLimits", "减速比"));
    case 5: return within(-kMaxCoordinate, kMaxCoordinate, QT_TRANSLATE_NOOP("DeviceLimits", "最小坐标(mm)"));
    case 6: return within(-kMaxCoordinate, kMaxCoordinate, QT_TRANSLATE_NOOP("DeviceLimits", "最大坐标(mm)"));
    case 7: return within(0, speed, QT_TRANSLATE_NOOP("DeviceLimits", "电机启动速度(mm/s)"));
    case 8: return within(0, speed, QT_TRANSLATE_NOOP("DeviceLimits", "电机默认速度(mm/s)"));
    case 9: return within(0, speed, QT_TRANSLATE_NOOP("DeviceLimits", "电机最大速度(mm/s)"));
    case 10: return within(0, kMaxAxisAcceleration, QT_TRANSLATE_NOOP("DeviceLimits", "电机加速度(mm/s²)"));
    case 11: return within(0, MarkLimits::kMaxMarkSpeed, QT_TRANSLATE_NOOP("DeviceLimits", "振镜默认速度(mm/s)"));
    case 12: return within(0, MarkLimits::kMaxMarkSpeed, QT_TRANSLATE_NOOP("DeviceLimits", "振镜最大速度(mm/s)"));
    case 13: return within(0, kMaxAxisAcceleration, QT_TRANSLATE_NOOP("DeviceLimits", "振镜加速度(mm/s²)"));
    case 14: return within(0, 100, QT_TRANSLATE_NOOP("DeviceLimits", "运行电流(%)"));
    case 15: return within(0, 100, QT_TRANSLATE_NOOP("DeviceLimits", "闲置电流(%)"));
    case 16: return within(0, MarkLimits::kMaxDelay, QT_TRANSLATE_NOOP("DeviceLimits", "电机运行延时(μs)"));
    default: return std::nullopt;
    }
}

// The Z axis ("$M2xx").
std::optional<Range> zRange(int item)
{
    constexpr double speed = DeviceLimits::kMaxAxisSpeed;
    // The numbering is the Z axis' own and must not be merged with the rotary table: item 7 is
    // pulses per turn here but a starting speed there, and item 9 is the reduction here but the
    // maximum speed there. The gaps, such as 8 and 14 to 21, are keys without a range.
    switch (item) {
    case 1: return aboveZero(kMaxLead, QT_TRANSLATE_NOOP("DeviceLimits", "导程(mm)"));
    case 2: return within(-kMaxCoordinate, kMaxCoordinate, QT_TRANSLATE_NOOP("DeviceLimits", "次原点（零点偏移）(mm)"));
    case 3: return within(0, speed, QT_TRANSLATE_NOOP("DeviceLimits", "回零速度(mm/s)"));
    case 4: return within(0, speed, QT_TRANSLATE_NOOP("DeviceLimits", "自动调节位置速度(mm/s)"));
    case 5: return within(0, speed, QT_TRANSLATE_NOOP("DeviceLimits", "手动调节位置速度(mm/s)"));
    case 6: return within(-kMaxCoordinate, kMaxCoordinate, QT_TRANSLATE_NOOP("DeviceLimits", "位置(mm)"));
    case 7: return aboveZero(kMaxPulsesPerTurn, QT_TRANSLATE_NOOP("DeviceLimits", "每转脉冲数"));
    case 9: return aboveZero(kMaxReduction, QT_TRANSLATE_NOOP("DeviceLimits", "减速比"));
    case 10: return within(-kMaxCoordinate, kMaxCoordinate, QT_TRANSLATE_NOOP("DeviceLimits", "最小坐标(mm)"));
    case 11: return within(-kMaxCoordinate, kMaxCoordinate, QT_TRANSLATE_NOOP("DeviceLimits", "最大坐标(mm)"));
    case 12: return within(0, speed, QT_TRANSLATE_NOOP("DeviceLimits", "启动速度(mm/s)"));
    case 13: return within(0, kMaxAxisAcceleration, QT_TRANSLATE_NOOP("DeviceLimits", "加速度(mm/s²)"));
    case 22: return within(0, speed, QT_TRANSLATE_NOOP("DeviceLimits", "回零启动速度(mm/s)"));
    case 23: return within(0, kMaxAxisAcceleration, QT_TRANSLATE_NOOP("DeviceLimits", "回零加速度(mm/s²)"));
    case 24: return within(0, kMaxHomingTimeout, QT_TRANSLATE_NOOP("DeviceLimits", "回零超时(s)"));
    case 25: return within(0, 100, QT_TRANSLATE_NOOP("DeviceLimits", "运行电流(%)"));
    case 27: return within(-kMaxCoordinate, kMaxCoordinate, QT_TRANSLATE_NOOP("DeviceLimits", "位置偏移(mm)"));
    default: return std::nullopt;
    }
}

// "$" + letters + exactly `digits` digits: the number, or -1.
int numberAfter(const QString &key, QLatin1String head, int digits)
{
    // The exact length keeps longer keys out: "$L101" has 1 + 1 + 3 characters and matches,
    // "$L1010" does not. The head is compared with case, so the key must come in upper case.
    if (key.size() != 1 + head.size() + digits || !key.startsWith(QLatin1Char('$')) || !key.mid(1).startsWith(head))
        return -1;
    int n = 0;
    for (qsizetype i = 1 + head.size(); i < key.size(); ++i) {
        const QChar c = key.at(i);
        // isDigit() also accepts digits of other scripts, whose codes lie above '9'; subtracting
        // '0' from those would give a wrong number.
        if (!c.isDigit() || c.unicode() > '9')
            return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

// Expects a key already in upper case; both callers convert it first.
bool isClampCommand(const QString &upperKey)
{
    return upperKey == QLatin1String("$SF") || upperKey == QLatin1String("$SM");
}

// Shown to the operator: the language's decimal separator.
QString number(double v)
{
    // Ten significant digits print the largest limits in full: 1e7 appears as 10000000, where the
    // default of six would give 1e+07.
    return DecimalInput::fromPlain(QString::number(v, 'g', 10));
}

} // namespace

std::optional<DeviceLimits::Range> DeviceLimits::of(const QString &typedKey)
{
    // A key in other letters' case names the same parameter: it keeps its range.
    const QString key = typedKey.toUpper();
    // A key of another shape gives -1, fails the bounds and falls through to the next family. A
    // key that matches returns at once, even when its table has no row. "$L101" gives 101, and 101
    // % 100 selects item 1.
    if (const int l = numberAfter(key, QLatin1String("L"), 3); l >= 100 && l < 400)
        return sourceRange(l % 100);
    // The 200s go to the Z table and 300 to 599 to the rotary one: "$m309" becomes "$M309", then
    // rotary item 9, with a range of 0 to 10000.
    if (const int m = numberAfter(key, QLatin1String("M"), 3); m >= 200 && m < 600)
        return m < 300 ? zRange(m % 100) : rotaryRange(m % 100);
    // Only these four numbers have a range; "$FM03" parses as 3 and ends without one.
    if (const int fm = numberAfter(key, QLatin1String("FM"), 2); fm == 1 || fm == 2 || fm == 11 || fm == 12)
        return aboveZero(kMaxFieldSize, QT_TRANSLATE_NOOP("DeviceLimits", "工作范围(mm)"));
    // The focus height and a move of it from the mark panel (the Z axis' coordinates).
    if (key == QLatin1String("$FS"))
        return within(-kMaxCoordinate, kMaxCoordinate, QT_TRANSLATE_NOOP("DeviceLimits", "厚度(mm)"));
    if (key == QLatin1String("$FS2"))
        return within(-kMaxCoordinate, kMaxCoordinate, QT_TRANSLATE_NOOP("DeviceLimits", "Z轴移动(mm)"));
    // The gripper's diameter the preview and mark starts carry ("$SF=mode,diameter"); 0 is no clamp.
    if (isClampCommand(key))
        return within(0, kMaxClampDiameter, QT_TRANSLATE_NOOP("DeviceLimits", "夹具直径(mm)"));
    // This key is in milliseconds while kMaxDelay is in microseconds: 1e7 / 1000 gives a top of
    // 10000 ms.
    if (key == QLatin1String("$FLP0"))
        return within(0, MarkLimits::kMaxDelay / 1000, QT_TRANSLATE_NOOP("DeviceLimits", "Mo延时时间(ms)"));
    if (key == QLatin1String("$FLP1"))
        return within(0, MarkLimits::kMaxDelay, QT_TRANSLATE_NOOP("DeviceLimits", "功率锁存延时时间(μs)"));
    if (key == QLatin1String("$BLP1"))
        return within(0, MarkLimits::kMaxFreq, QT_TRANSLATE_NOOP("DeviceLimits", "预电离频率"));
    if (key == QLatin1String("$BLP2"))
        return within(0, MarkLimits::kMaxPower, QT_TRANSLATE_NOOP("DeviceLimits", "预电离功率"));
    return std::nullopt;
}

QString DeviceLimits::fieldName(const QString &key)
{
    // Without a range there is no label, so the key stands for itself, in the letters it was
    // given.
    const std::optional<Range> range = of(key);
    if (!range)
        return key;
    // The name is looked up in this class's translation context, the one its QT_TRANSLATE_NOOP
    // marks name. The key is shown as typed, not in upper case.
    return tr("%1（%2）").arg(tr(range->name), key);
}

QString DeviceLimits::fault(const QString &key, double value)
{
    const std::optional<Range> range = of(key);
    if (!range)
        return QString();
    // Written as what fits, so NaN, for which every comparison is false, counts as a fault, and
    // infinity fails the upper test. For "$L102", 100 passes and 100.5 faults.
    const bool fits = range->aboveLo ? value > range->lo && value <= range->hi : value >= range->lo && value <= range->hi;
    if (fits)
        return QString();
    // Needs its own wording because the lower bound is not itself a permitted value here.
    if (range->aboveLo)
        return tr("%1为 %2，须大于 %3 且不超过 %4").arg(fieldName(key), number(value), number(range->lo), number(range->hi));
    return tr("%1为 %2，超出允许范围 %3 至 %4").arg(fieldName(key), number(value), number(range->lo), number(range->hi));
}

QString DeviceLimits::fault(const QString &key, const QString &value)
{
    // Must come before parsing: keys without a range may carry text that is no number, and it
    // would otherwise be refused as such.
    if (!of(key))
        return QString();
    QString text = value.trimmed();
    // A start's mode comes first; its range is the diameter's, after the comma.
    if (isClampCommand(key.toUpper())) {
        // "1,50" is judged as 50 mm. Without a comma there is no diameter to check and the value
        // passes; with nothing after the comma the empty text fails as a number below.
        const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
        if (comma < 0)
            return QString();
        text = text.mid(comma + 1).trimmed();
    }
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return tr("%1为“%2”，不是数值").arg(fieldName(key), value);
    return fault(key, v);
}
