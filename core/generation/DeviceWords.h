#pragma once

#include <QtGlobal>

// The 64-bit device word format shared by every generator: bits 59..63 hold the kind (given here as
// the value of the top byte), the payload sits in the low bits. Point words carry X in bits 0..22,
// Y in bits 23..45 and the power in bits 46..58.
namespace DeviceWords {

enum Kind : quint64 {
    Jump = 0x08,
    Mark = 0x10,
    End = 0x18,
    Delay = 0x20,
    LightSecond = 0x28,
    Dot = 0x30,
    MarkSpeed = 0x38,
    PulsePeriod = 0x40,
    LightSource = 0x48,
    DotDelay = 0x50,
    PulseWidth = 0x58,
    AxisSpeed = 0x60,
    ZStep = 0x68,
    CornerDelay = 0x70,
};

// The fixed 10 ms wait that follows every pulse-width word.
constexpr quint64 kWait10ms = 0x2000000000004E1FULL;
constexpr quint64 kPayloadMask = (quint64(1) << 59) - 1;
constexpr quint64 kFieldMask = 0x7FFFFF;
constexpr quint64 kPowerMask = 0x1FFF;
// Largest pulse period (10 ns counts) whose prescaler code still fits the 13-bit power field.
constexpr int kMaxPeriodCount = 131071;

inline quint64 word(quint64 kind, quint64 payload)
{
    return (kind << 56) | (payload & kPayloadMask);
}

// Rounded half away from zero, clamped to 32 bits, kept to the low 23 bits.
quint64 coordinateField(double v);
// Truncated toward zero instead of rounded.
quint64 truncatedField(double v);
// Power truncated to an integer; negative or oversized values cannot spill into the kind bits.
quint64 powerField(double power);
// 8-bit power level of a percentage, held to 0..255 (a power table may map past 100 %).
quint64 levelField(double percent);

quint64 pointWord(quint64 kind, double x, double y, double power = 0);
quint64 truncatedPointWord(quint64 kind, double x, double y);

// Device units per microsecond at 1 mm/s times the speed, scaled by 10 * 2^20, held to the payload.
// widthRatio is the field scale of the job ($CF07 of a mark job); generation passes its own copy,
// never a global.
quint64 speedCount(double mmPerSecond, double widthRatio = 1.0);
quint64 speedWord(quint64 kind, double mmPerSecond, double widthRatio = 1.0);

// Pulse period in 10 ns counts for a frequency in kHz: 0 kHz gives 100000; periods that would
// need the 0x2000 prescaler are clamped to kMaxPeriodCount.
int periodCount(double freqKHz);
quint64 periodWord(double freqKHz);
// Prescaler code OR the period shifted down to ten bits; 'shifted' receives the shifted count,
// never more than kDutyMask.
int prescalerCode(int period, int &shifted);
constexpr int kDutyMask = 0x3FF;
// Prescaler code with a duty of percent of the shifted period. The duty is held to the shifted
// period, so full power (or a power table above 100 %) cannot spill into the prescaler bits.
quint64 pwmField(int period, double percent);

// Delay count of type 0: a time in half microseconds minus one.
quint64 delayWord(quint64 type, quint64 count);

} // namespace DeviceWords
