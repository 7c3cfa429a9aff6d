/*
 * Scans the raw bytes of an XML document and builds a copy in which long start tags carry a table
 * index instead of their point attributes. The lifted attributes of each rewritten tag form one
 * entry of m_tags, found by that index. A Scope then publishes the table to its thread, and
 * pointAttributes follows the index in the reader's current tag back to the entry. So prepare has
 * to run before the reader gets the document, and the table must outlive the Scope, which holds
 * only a plain pointer to it.
 */
#include "drawobj/LongTagTable.h"

#include <QSet>
#include <QXmlStreamReader>

#include <cstring>

namespace {

// One pointer per thread, so documents parsed at the same time on different threads do not see
// each other's tables.
thread_local const LongTagTable *t_table = nullptr;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// "x" or "y" followed by decimal digits: the names of point tables.
bool isPointName(const char *name, qsizetype size)
{
    // A bare "x" is no point name, "x12" is. Accepted names are pure ASCII, so prepare can convert
    // them as Latin-1 without loss.
    if (size < 2 || (name[0] != 'x' && name[0] != 'y'))
        return false;
    for (qsizetype i = 1; i < size; ++i) {
        if (name[i] < '0' || name[i] > '9')
            return false;
    }
    return true;
}

// Counts from the start of the document on every call, which is affordable because only a failure
// asks for it.
int lineAt(const QByteArray &document, qsizetype pos)
{
    return 1 + int(QByteArrayView(document.constData(), pos).count('\n'));
}

// An attribute value as the XML reader would give it: the predefined entities and character
// references decoded; anything else is left as written (it then reads as no number).
QString decodedValue(QByteArrayView raw)
{
    if (!raw.contains('&'))
        return QString::fromUtf8(raw);
    QString out;
    const QString text = QString::fromUtf8(raw);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype end = text.at(i) == u'&' ? text.indexOf(u';', i) : -1;
        if (end < 0) {
            out += text.at(i);
            continue;
        }
        const QStringView ref = QStringView(text).mid(i + 1, end - i - 1);
        static const struct { const char16_t *name; char16_t ch; } named[] = {
            {u"lt", u'<'}, {u"gt", u'>'}, {u"amp", u'&'}, {u"quot", u'"'}, {u"apos", u'\''}};
        bool decoded = false;
        for (const auto &n : named) {
            if (ref == QStringView(n.name)) {
                out += QChar(n.ch);
                decoded = true;
            }
        }
        if (!decoded && ref.startsWith(u'#')) {
            bool ok = false;
            // Both "#x41" and "#65" give 65, the letter A; ref holds neither the '&' nor the ';'.
            const uint code = ref.startsWith(u"#x") ? ref.mid(2).toUInt(&ok, 16) : ref.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF) {
                const char32_t c = code;
                out += QString::fromUcs4(&c, 1);
                decoded = true;
            }
        }
        // Only the '&' is copied and the scan goes on right behind it, so a reference inside the
        // span is still found: "&a&lt;" becomes "&a<".
        if (!decoded) {
            out += text.at(i);
            continue;
        }
        i = end;
    }
    return out;
}

struct Attribute
{
    // Byte offsets into the document, each end exclusive; valueEnd is the position of the closing
    // quote.
    qsizetype nameBegin, nameEnd, valueBegin, valueEnd; // the value without its quotes
};

} // namespace

bool LongTagTable::prepare(QByteArray &document, QString *error)
{
    m_tags.clear();
    // d stays valid through the whole scan because document is assigned only after it, which also
    // leaves the document untouched on failure.
    const char *d = document.constData();
    const qsizetype n = document.size();
    // Only byte-oriented encodings are scanned; the reader refuses or reads the others itself.
    if (n >= 2 && ((uchar(d[0]) == 0xFE && uchar(d[1]) == 0xFF) || (uchar(d[0]) == 0xFF && uchar(d[1]) == 0xFE)))
        return true;
    // A zero byte this early means UTF-16 or UTF-32 without a byte order mark.
    if (std::memchr(d, 0, size_t(qMin<qsizetype>(n, 4))))
        return true;

    const qsizetype markerSize = qsizetype(std::strlen(kMarker));
    const auto startsWith = [&](qsizetype at, const char *text) {
        const qsizetype len = qsizetype(std::strlen(text));
        return at + len <= n && std::memcmp(d + at, text, size_t(len)) == 0;
    };
    const auto fail = [&](qsizetype at, const QString &why) {
        if (error)
            *error = QStringLiteral("Line %1: %2").arg(lineAt(document, at)).arg(why);
        m_tags.clear();
        return false;
    };

    QByteArray out;
    qsizetype copied = 0; // bytes of the document already in out
    QList<Attribute> attributes;
    qsizetype i = 0;
    while (i < n) {
        const void *lt = std::memchr(d + i, '<', size_t(n - i));
        if (!lt)
            break;
        i = static_cast<const char *>(lt) - d;
        qsizetype skipTo = -1;
        bool skipped = true;
        // Comments and CDATA sections must be tested before the general "<!" case, which would
        // match them too. A skipTo of -1 stands for a missing end.
        if (startsWith(i, "<!--")) {
            skipTo = document.indexOf("-->", i + 4);
            skipTo = skipTo < 0 ? -1 : skipTo + 3;
        } else if (startsWith(i, "<![CDATA[")) {
            skipTo = document.indexOf("]]>", i + 9);
            skipTo = skipTo < 0 ? -1 : skipTo + 3;
        } else if (startsWith(i, "<?")) {
            skipTo = document.indexOf("?>", i + 2);
            skipTo = skipTo < 0 ? -1 : skipTo + 2;
        } else if (startsWith(i, "<!")) {
            // A document type declaration: quoted texts and an internal subset may hold '>'.
            int depth = 0;
            // In <!DOCTYPE a [<!ENTITY b ">">]> the first '>' is jumped over with its quotes, the
            // second is ignored at depth 1, and the last one ends the declaration.
            for (qsizetype k = i + 2; k < n && skipTo < 0; ++k) {
                const char c = d[k];
                if (c == '"' || c == '\'') {
                    const void *q = std::memchr(d + k + 1, c, size_t(n - k - 1));
                    if (!q)
                        break;
                    k = static_cast<const char *>(q) - d;
                } else if (c == '[') {
                    ++depth;
                } else if (c == ']') {
                    --depth;
                } else if (c == '>' && depth <= 0) {
                    skipTo = k + 1;
                }
            }
        } else if (startsWith(i, "</")) {
            skipTo = document.indexOf('>', i + 2);
            skipTo = skipTo < 0 ? -1 : skipTo + 1;
        } else {
            skipped = false;
        }
        if (skipped) {
            if (skipTo < 0)
                break; // unterminated: the reader reports it
            i = skipTo;
            continue;
        }

        // A start tag: its name, then name="value" pairs up to '>' or "/>".
        qsizetype k = i + 1;
        while (k < n && !isSpace(d[k]) && d[k] != '>' && d[k] != '/')
            ++k;
        const qsizetype nameEnd = k;
        attributes.clear();
        qsizetype tagEnd = -1;
        while (k < n) {
            while (k < n && isSpace(d[k]))
                ++k;
            if (k >= n)
                break;
            // tagEnd may be the '/' of "/>", so an empty element keeps its form when the text from
            // tagEnd on is copied.
            if (d[k] == '>' || d[k] == '/') {
                tagEnd = k;
                break;
            }
            Attribute a;
            a.nameBegin = k;
            while (k < n && !isSpace(d[k]) && d[k] != '=' && d[k] != '>' && d[k] != '/')
                ++k;
            a.nameEnd = k;
            while (k < n && isSpace(d[k]))
                ++k;
            if (a.nameEnd == a.nameBegin || k >= n || d[k] != '=')
                break;
            ++k;
            while (k < n && isSpace(d[k]))
                ++k;
            if (k >= n || (d[k] != '"' && d[k] != '\''))
                break;
            // Only the same kind of quote ends the value; the other kind, '>' and '/' may stand
            // inside it.
            const void *q = std::memchr(d + k + 1, d[k], size_t(n - k - 1));
            if (!q)
                break;
            a.valueBegin = k + 1;
            a.valueEnd = static_cast<const char *>(q) - d;
            k = a.valueEnd + 1;
            // Checked in short tags too: a marker written by the document itself would be taken
            // for a table index later.
            if (a.nameEnd - a.nameBegin == markerSize && std::memcmp(d + a.nameBegin, kMarker, size_t(markerSize)) == 0)
                return fail(a.nameBegin, QStringLiteral("the attribute \"%1\" is reserved.").arg(QLatin1String(kMarker)));
            attributes.append(a);
        }
        if (tagEnd < 0)
            break; // damaged tag: the reader stops there with its own message

        if (attributes.size() > kLongTag) {
            QSet<QByteArrayView> names;
            names.reserve(attributes.size());
            QXmlStreamAttributes points;
            QList<const Attribute *> kept;
            // The reader never sees the lifted attributes, so repeats have to be found here; the
            // hash set keeps this linear in the number of attributes.
            for (const Attribute &a : std::as_const(attributes)) {
                const QByteArrayView name(d + a.nameBegin, a.nameEnd - a.nameBegin);
                if (names.contains(name))
                    return fail(a.nameBegin, QStringLiteral("the attribute \"%1\" is repeated in one element.")
                                                 .arg(QString::fromUtf8(name.first(qMin<qsizetype>(name.size(), 40)))));
                names.insert(name);
                if (isPointName(name.data(), name.size()))
                    points.append(QString::fromLatin1(name), decodedValue(QByteArrayView(d + a.valueBegin, a.valueEnd - a.valueBegin)));
                else
                    kept.append(&a);
            }
            // With 257 attributes, one of them a point, 256 stay and the tag passes; without any
            // point all 257 would stay and it is refused.
            if (kept.size() > kLongTag)
                return fail(i, QStringLiteral("an element has %1 attributes that are not point coordinates.").arg(kept.size()));
            if (out.isEmpty())
                out.reserve(n);
            // Copies all that lies between the previous rewritten tag and the end of this tag's
            // name; the attributes are then written anew.
            out.append(d + copied, nameEnd - copied);
            // Newlines lost by the rewrite: if the attribute part held five and one lies inside a
            // kept attribute, four are added after the marker, where they are mere white space.
            qsizetype lines = QByteArrayView(d + nameEnd, tagEnd - nameEnd).count('\n');
            for (const Attribute *a : std::as_const(kept)) {
                const QByteArrayView raw(d + a->nameBegin, a->valueEnd + 1 - a->nameBegin);
                out.append(' ').append(raw);
                lines -= raw.count('\n');
            }
            // The size before the append below is the index of the new entry: 0 for the first
            // rewritten tag, 1 for the second.
            out.append(' ').append(kMarker).append("=\"").append(QByteArray::number(m_tags.size())).append('"');
            // Line numbers of later messages stay those of the file.
            out.append(QByteArray(lines, '\n'));
            // The closing '>' or "/>" is not copied yet; it goes out with the next stretch or the
            // tail.
            copied = tagEnd;
            m_tags.append(points);
        }
        i = tagEnd + 1;
    }
    // Without a rewritten tag the document is not touched. Otherwise the rest follows unchanged,
    // including everything after a damaged tag that stopped the scan.
    if (!m_tags.isEmpty()) {
        out.append(d + copied, n - copied);
        document = out;
    }
    return true;
}

// The table in force before is remembered, so scopes can be nested if they end in reverse order; a
// null table hides the outer one.
LongTagTable::Scope::Scope(const LongTagTable *table)
    : m_previous(t_table)
{
    t_table = table;
}

LongTagTable::Scope::~Scope()
{
    t_table = m_previous;
}

// The result points into the table itself and is valid until that table is prepared again or
// destroyed.
const QXmlStreamAttributes *LongTagTable::pointAttributes(const QXmlStreamReader *xml)
{
    if (!t_table || t_table->m_tags.isEmpty())
        return nullptr;
    const QStringView index = xml->attributes().value(QLatin1String(kMarker));
    if (index.isEmpty())
        return nullptr;
    bool ok = false;
    const qsizetype at = index.toLongLong(&ok);
    // An index that is no number or lies outside this table counts as no lifted attributes.
    if (!ok || at < 0 || at >= t_table->m_tags.size())
        return nullptr;
    return &t_table->m_tags.at(at);
}
