#pragma once

#include <QString>
#include <QValidator>

// What the decimal and whole spin boxes share in reading their text.
namespace SpinBoxText {

// The number part of a spin box's text: prefix and suffix taken off, blanks trimmed.
QString bare(const QString &text, const QString &prefix, const QString &suffix);
// The verdict on a typed number of the right shape: inside the range it is acceptable; past a
// bound on its own side of zero more digits only take it further out, so it is refused.
QValidator::State inRange(double value, double minimum, double maximum);

} // namespace SpinBoxText
