#pragma once

#include <QByteArray>
#include <QString>

// The one builder of "$KEY=value\n" assignments for the device pages. A key is "$" followed by
// letters and digits; a value is a plain number (sign, digits, one point, optional exponent), and
// "$RS" takes three of them separated by commas. Anything else would let a stored or typed text
// smuggle a second command onto the line, so it is refused. A value outside its key's range is
// refused too, here and on the link itself (ComNetwork::sendTelnet).
namespace DeviceParamCommand {

bool isKey(const QString &key);
bool isNumber(const QString &text);
bool isValue(const QString &key, const QString &value);
// Why the value may not be sent under the key: out of the key's range (records/DeviceLimits.h),
// naming the field and the range; empty when it may.
QString refusal(const QString &key, const QString &value);
// The first refusal of the "$KEY=value" lines of a command text; empty when every line may go.
// key receives the refused line's key.
QString linesRefusal(const QByteArray &text, QString *key = nullptr);
// A value as the board takes it: the point, and the shortest text that reads back as the value, so
// that a typed 12345.67 goes out as typed (never rounded to six digits, never in the language's form).
QString number(double value);
// The command line, or an empty array when the key or value is refused.
QByteArray build(const QString &key, const QString &value);
// The line as it may appear in a log: a login token is masked.
QString forLog(const QByteArray &command);

} // namespace DeviceParamCommand
