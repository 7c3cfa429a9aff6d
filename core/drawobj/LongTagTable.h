#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QXmlStreamAttributes>

class QXmlStreamReader;

// Qt's XML reader checks every attribute of a start tag against all earlier ones, so a tag with
// n attributes costs n² — a 40,000-point outline written as "x0" … "y39999" took seconds. A
// document is prepared once before parsing: in each start tag with very many attributes the point
// attributes ("x" or "y" and a decimal index) are lifted out into this table and the tag carries
// only the table index; the point-table reader asks here first. Everything else is left as it is.
class LongTagTable
{
public:
    // Tags with more attributes than this are rewritten; at most this many other attributes stay.
    static constexpr int kLongTag = 256;
    // The attribute a rewritten tag carries; a document that uses it itself is refused.
    static constexpr const char *kMarker = "_pointTable";

    // Rewrites the long tags of a UTF-8 document in one linear pass; false with the reason (and
    // the document as it was) when a long tag repeats an attribute, keeps too many, or the marker
    // is used. Damage that the XML reader reports by itself is left for it to find.
    bool prepare(QByteArray &document, QString *error);

    // While a scope lives, point-table readers on this thread look up lifted attributes here.
    class Scope
    {
    public:
        explicit Scope(const LongTagTable *table);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        const LongTagTable *m_previous;
    };

    // The lifted point attributes of the start tag on which the reader stands; null when it has
    // none (no scope, or a tag that was not rewritten).
    static const QXmlStreamAttributes *pointAttributes(const QXmlStreamReader *xml);

    qsizetype size() const { return m_tags.size(); }

private:
    QList<QXmlStreamAttributes> m_tags;
};
