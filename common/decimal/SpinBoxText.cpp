#include "SpinBoxText.h"

namespace SpinBoxText {

QString bare(const QString &text, const QString &prefix, const QString &suffix)
{
    QString t = text;
    if (!prefix.isEmpty() && t.startsWith(prefix))
        t.remove(0, prefix.size());
    if (!suffix.isEmpty() && t.endsWith(suffix))
        t.chop(suffix.size());
    return t.trimmed();
}

QValidator::State inRange(double value, double minimum, double maximum)
{
    if (value >= minimum && value <= maximum)
        return QValidator::Acceptable;
    // In a range of 10 to 50, 60 is refused, but 5 stays intermediate because another digit can
    // make it 50 or more. The mirror case, -5 in -50 to -10, is intermediate too.
    if ((value > maximum && maximum >= 0) || (value < minimum && minimum <= 0))
        return QValidator::Invalid;
    return QValidator::Intermediate;
}

} // namespace SpinBoxText
