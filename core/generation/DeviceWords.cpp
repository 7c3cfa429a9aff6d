/*
 * Encodes coordinates, powers, speeds, periods and delays into the fields of 64-bit device words.
 * The field functions clamp or mask a value to its width, and the word functions shift the results
 * into place under a kind.
 */
#include "generation/DeviceWords.h"

#include "records/MarkLimits.h"

#include "services/CommonApi.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace DeviceWords {

namespace {
// NaN becomes 0 and the rest is clamped to 32 bits, because converting an out-of-range double to
// an integer is undefined. Negative values keep their low 23 bits, so -1 gives 0x7FFFFF.
quint64 clampedField(double v)
{
    if (std::isnan(v))
        v = 0;
    v = qBound(double(std::numeric_limits<qint32>::min()), v, double(std::numeric_limits<qint32>::max()));
    return quint64(quint32(qint32(v))) & kFieldMask;
}
}

quint64 coordinateField(double v)
{
    return clampedField(v >= 0 ? v + 0.5 : v - 0.5);
}

quint64 truncatedField(double v)
{
    return clampedField(v);
}

quint64 powerField(double power)
{
    if (!(power > 0))
        return 0;
    return quint64(qMin(power, double(kPowerMask))) & kPowerMask;
}

quint64 levelField(double percent)
{
    if (!(percent > 0))
        return 0;
    // Truncated, so 50 % gives 127 and not 128.
    return quint64(qMin(percent, 100.0) * 255.0 / 100.0);
}

quint64 pointWord(quint64 kind, double x, double y, double power)
{
    return (kind << 56) | (powerField(power) << 46) | (coordinateField(y) << 23) | coordinateField(x);
}

quint64 truncatedPointWord(quint64 kind, double x, double y)
{
    return (kind << 56) | (truncatedField(y) << 23) | truncatedField(x);
}

quint64 speedCount(double mmPerSecond, double widthRatio)
{
    const double k = widthRatio * 65535.0 / CommonApi::max_area_size / 1000000.0;
    const double count = k * double(float(mmPerSecond)) * 10485760.0;
    // Catches NaN as well as zero and negative speeds.
    if (!(count > 0))
        return 0;
    // The payload's top is no double: it rounds up to 2^59, which the mask would turn into 0.
    if (count >= double(kPayloadMask))
        return kPayloadMask;
    return quint64(count);
}

quint64 speedWord(quint64 kind, double mmPerSecond, double widthRatio)
{
    return word(kind, speedCount(mmPerSecond, widthRatio));
}

int periodCount(double freqKHz)
{
    if (!(freqKHz > 0))
        return 100000;
    const double period = 100000.0 / freqKHz;
    if (period > kMaxPeriodCount) {
        qDebug() << "generation.cpp/DeviceWords.cpp periodCount: frequency" << freqKHz
                 << "kHz is below the lowest the board can encode, using" << 100000.0 / kMaxPeriodCount;
        return kMaxPeriodCount;
    }
    // Counts are truncated (the frequency rounds up), except where that would pass the highest
    // frequency a job may send: 10230 kHz is 9.78 counts, and 9 would be 11111 kHz.
    const int count = int(period);
    if (count < 1 || 100000.0 / count > MarkLimits::kMaxFreq)
        return int(std::ceil(period));
    return count;
}

quint64 periodWord(double freqKHz)
{
    const int period = periodCount(freqKHz);
    // The word holds the period minus one: 20 kHz is 5000 counts, sent as 4999.
    return word(PulsePeriod, quint64(qMax(0, period - 1)));
}

int prescalerCode(int period, int &shifted)
{
    shifted = period;
    if (period < 1024)
        return 0;
    int shift = 1;
    // Finds the smallest shift that brings the period under 1024: 5000 needs 3, giving 625 with
    // code 3 << 10 = 3072.
    while (shift < 7 && period >= (1024 << shift))
        ++shift;
    // Beyond the largest prescaler the count is held at the duty field's top.
    shifted = qMin(period >> shift, kDutyMask);
    return shift << 10;
}

quint64 pwmField(int period, double percent)
{
    int shifted = 0;
    const int code = prescalerCode(period, shifted);
    // For a period of 5000 at 50 %, 312.5 is cut to 312 and the field is 3072 | 312 = 3384.
    const double duty = percent * shifted / 100.0;
    const int count = duty > 0 ? int(qMin(duty, double(shifted))) : 0;
    return quint64(code) | quint64(count);
}

quint64 delayWord(quint64 type, quint64 count)
{
    // The type sits above a 31-bit count; type 0 with count 19999 equals kWait10ms.
    return word(Delay, (type << 31) | (count & 0x7FFFFFFF));
}

} // namespace DeviceWords
