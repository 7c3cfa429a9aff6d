/*
 * Reports one finding per shown text that holds a number written with a point, unless the
 * separator in force is the point itself.
 */
#include "ShownNumbers.h"

#include "DecimalInput.h"

#include <QRegularExpression>
#include <QWidget>

QStringList ShownNumbers::withPoint(const QString &text)
{
    // The look-arounds reject matches touching a longer token: "1.2.3" fails because ".3" follows
    // "1.2", and "12.5mm" because a letter follows, while "12.50 mm" yields "12.50".
    static const QRegularExpression number(QStringLiteral("(?<![\\w.,:/-])-?[0-9]+\\.[0-9]+(?![\\w.,:/]*[0-9])(?![\\w])"));
    QStringList found;
    for (auto it = number.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

QList<TextInspector::Finding> ShownNumbers::inspect(QWidget *root)
{
    QList<TextInspector::Finding> found;
    if (!root || DecimalInput::separator() == QLatin1Char('.'))
        return found;
    for (QWidget *w : TextInspector::shownWidgets(root))
        for (const QString &text : TextInspector::shownTextsOf(w))
            if (const QStringList numbers = withPoint(text); !numbers.isEmpty()) {
                TextInspector::Finding f;
                f.kind = TextInspector::Finding::Point;
                f.where = TextInspector::placeOf(w);
                f.text = text;
                found << f;
            }
    return found;
}
