#pragma once

// Bounds of the marking values, the one home of the file readers and the job gate (JobGate).
// Speeds in mm/s, powers in percent, frequencies in kHz, pulse widths in ns, delays in
// microseconds, repeats and passes a count.
namespace MarkLimits {

// What a project file or parameter table may hold. Each is far past what a source or a
// galvanometer does: a value beyond is a damaged file, refused where it is read.
inline constexpr double kFileMaxSpeed = 1e6;
inline constexpr double kFileMaxFreq = 1e5;
inline constexpr double kFileMaxPulse = 1e6;
inline constexpr double kMaxDpi = 1e5;
// Light-source selector: the boards' source codes run to 7; room is left for codes to come.
inline constexpr int kLastLightSource = 255;

// Bounds of files and jobs alike.
inline constexpr double kMaxPower = 100;
inline constexpr double kMaxDelay = 1e7;
// A delay shape's wait in milliseconds (a day); the board takes it in several words.
inline constexpr int kMaxDelayShape = 86400000;
// Passes of a shape and of a whole job: the top of the mark-count editors.
inline constexpr double kMaxRepeat = 1e6;
// Passes of each grey layer of a layered bitmap: each pass is a copy of the layer's words.
inline constexpr int kMaxLaminationTimes = 1000;

// What a job may send to the board: no more than the widest of the program's own editors offers.
// Mark speed: the cutting settings' speed (the mark panel and the layer table stop at 10000).
inline constexpr double kMaxMarkSpeed = 900000;
// Frequency: the most a row of a MOPA source's pulse-width table can state (1023 steps of 10 kHz),
// which the mark panel then offers (the cutting settings and the material test stop at 5000); the
// lowest is the one the board's 17-bit pulse period (10 ns counts, DeviceWords::kMaxPeriodCount)
// still encodes.
inline constexpr double kMaxFreq = 10230;
inline constexpr double kMinFreq = 100000.0 / 131071;
// Pulse width: the mark panel's pulse-width slider (the cutting settings stop at 1000).
inline constexpr double kMaxPulse = 10000;
// Rotary axis speed when the board states no maximum: the top of the layer editor's axis speed.
inline constexpr double kDefaultMaxAxisSpeed = 100;

} // namespace MarkLimits
