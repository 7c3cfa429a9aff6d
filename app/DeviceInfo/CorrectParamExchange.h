#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// The camera calibration and camera-to-galvo correction as the board keeps them per field lens
// ("$VC" keys), and their local copies: group "VisionCorrection" of "VisionSeting.ini" and the
// camera file "camera_params.yml". Lens 0 uses the keys from "VC001", any other lens those from
// "VC101". Keys here carry no "$"; the board's map and commands do.
namespace CorrectParamExchange {

using ParamList = QList<QPair<QString, double>>;

QString markerKey(int lens);
// "VC002".."VC015", "VC031", "VC032" (lens 2: plus 100).
QStringList correctKeys(int lens);
// "VC017".."VC030" (lens 2: plus 100).
QStringList cameraKeys(int lens);

// Seventeen digits after the point, never an exponent (non-finite values are sent as 0).
QString commandNumber(double value);
// Six significant digits, exponent only below 1e-4 or from 1e6 on ("0.123457", "1.5e-05").
QString textNumber(double value);

// The 16 correction values from the settings file, paired with the lens's keys, then the marker
// with 1. Missing or malformed values read as 0 (logged), so the list is always 17 long.
ParamList loadCorrectParameters(const QString &settingsPath, int lens);
// The 14 camera values from a camera file (3 x 3 matrix, five distortion coefficients), or an
// empty list with a log line when the file is missing or not of that shape.
ParamList loadCameraParameters(const QString &cameraPath, int lens);
// The same from the file's bytes.
ParamList parseCameraParameters(const QByteArray &yaml, int lens);

// "$KEY=value\n" lines in order.
QStringList commandLines(const ParamList &params);

// One value per key from the board's map ("$" + key): absent or non-numeric read as 0 (logged).
QList<double> extractParameters(const QMap<QString, QVariant> &deviceParams, const QStringList &keys);
// The lens's marker is set on the board ("$VC001"/"$VC101" not 0).
bool isCorrected(const QMap<QString, QVariant> &deviceParams, int lens);

// Board to settings file: false (file untouched) when the lens was never corrected or the file
// could not be written. Other keys of the file are kept.
bool writeCorrectSettings(const QString &settingsPath, int lens, const QMap<QString, QVariant> &deviceParams);
// Board to camera file, written whole through a temporary file; false (file untouched) when the
// lens was never corrected or the file could not be written.
bool writeCameraFile(const QString &cameraPath, int lens, const QMap<QString, QVariant> &deviceParams);

// The matrix and ROI texts of the settings file.
QString matrixText(const QList<double> &nine);
QString roiText(const QList<double> &four);

} // namespace CorrectParamExchange
