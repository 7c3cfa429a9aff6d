#pragma once

#include <QByteArray>
#include <QString>

// The one builder of "$KEY=value\n" assignments for the device pages. A key is "$" followed by
// letters and digits; a value is a plain number (sign, digits, one point, optional exponent), and
// "$RS" takes three of them separated by commas. Anything else would let a stored or typed text
// smuggle a second command onto the line, so it is refused.
namespace DeviceParamCommand {

bool isKey(const QString &key);
bool isNumber(const QString &text);
bool isValue(const QString &key, const QString &value);
// The command line, or an empty array when the key or value is refused.
QByteArray build(const QString &key, const QString &value);
// The line as it may appear in a log: a login token is masked.
QString forLog(const QByteArray &command);

} // namespace DeviceParamCommand
