/*
 * Carries text through XML attributes in both directions. Writing first scans the value and
 * escapes it only if some UTF-16 unit needs it, marking the element with a second attribute.
 * Reading looks at that mark alone, never at the text, to decide whether to undo escapes. No state
 * is kept between calls.
 */
#include "project/StoredText.h"

#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

namespace {
// A UTF-16 unit that XML 1.0 cannot hold as it stands; a surrogate counts when it is not half of
// a pair at i.
bool unstorableAt(QStringView value, qsizetype i)
{
    const char16_t c = value.at(i).unicode();
    if (c < 0x20)
        return c != u'\t' && c != u'\n' && c != u'\r';
    if (c == 0xFFFE || c == 0xFFFF)
        return true;
    if (QChar::isHighSurrogate(c))
        return i + 1 >= value.size() || !value.at(i + 1).isLowSurrogate();
    // The mirror of the test above: both halves of a whole pair pass, so a character beyond U+FFFF
    // is copied unit by unit and stays intact.
    if (QChar::isLowSurrogate(c))
        return i == 0 || !value.at(i - 1).isHighSurrogate();
    return false;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}
} // namespace

bool StoredText::isPlain(QStringView value)
{
    for (qsizetype i = 0; i < value.size(); ++i)
        if (unstorableAt(value, i))
            return false;
    return true;
}

QString StoredText::escaped(QStringView value)
{
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (unstorableAt(value, i))
            out += QLatin1String("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString StoredText::unescaped(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            if (value.at(i + 1) == QLatin1Char('\\')) {
                out += c;
                ++i;
                continue;
            }
            // The four digits sit at i+2 to i+5, so a sequence cut off by the end of the text is
            // kept literally.
            if (value.at(i + 1) == QLatin1Char('u') && i + 5 < value.size()) {
                int code = 0;
                bool ok = true;
                for (qsizetype k = i + 2; k < i + 6 && ok; ++k) {
                    const int d = hexDigit(value.at(k));
                    // A bad digit makes code meaningless, but ok then ends the loop and the
                    // backslash is copied as text.
                    ok = d >= 0;
                    code = code * 16 + d;
                }
                if (ok) {
                    out += QChar(char16_t(code));
                    // With the loop's own step this passes all six units.
                    i += 5;
                    continue;
                }
            }
        }
        out += c; // a stray backslash stays as it is
    }
    return out;
}

QString StoredText::flagName(const QString &name)
{
    return name + QLatin1String("_esc");
}

void StoredText::write(QXmlStreamWriter *xml, const QString &name, const QString &value)
{
    if (isPlain(value)) {
        xml->writeAttribute(name, value);
        return;
    }
    xml->writeAttribute(name, escaped(value));
    xml->writeAttribute(flagName(name), QStringLiteral("1"));
}

QString StoredText::read(const QXmlStreamAttributes &attributes, const QString &name)
{
    // A missing attribute gives an empty view, so the caller gets an empty string for it as for an
    // empty value.
    const QStringView value = attributes.value(name);
    if (attributes.value(flagName(name)) == QLatin1String("1"))
        return unescaped(value);
    return value.toString();
}
