#pragma once

#include <QList>
#include <QObject>
#include <QPolygonF>
#include <QString>
#include <QStringList>

struct SvgImage;

// Loads an SVG file for the vector-file shape and hands back every visible path as a polygon,
// in pixels at 96 dots per inch, y down. Nested svg elements are first turned into scaled groups,
// since the reader understands only the outermost one.
class SVGModel : public QObject
{
    Q_OBJECT
public:
    explicit SVGModel(QObject *parent = nullptr);
    ~SVGModel() override;

    // False when the file cannot be opened or memory runs out; a file without shapes loads.
    bool loadFile4Rendering(const QString &path);
    // The same from text already read.
    bool loadText(const QByteArray &utf8);
    // Each visible path sampled at 31 points per cubic segment, points closer than 0.01 merged;
    // paths with coordinates that are not finite are left out. A drawing of more than kMaxPoints
    // points gives nothing, with errorString saying so.
    QList<QPolygonF> extractContours() const;
    QString errorString() const { return m_errorString; }
    // Whether the document gives its size in a physical unit (width="60mm"): its pixels are then
    // true 96ths of an inch.
    bool statesPhysicalSize() const;
    // Whether an svg element was read.
    bool isDocument() const;
    // Whether the content of symbols and every child of a switch are drawn where they stand (the
    // unitless reading), for texts loaded after it is set.
    void setUnusedContentDrawn(bool on) { m_unusedContent = on; }
    // The language tags a switch chooses its child by, for texts loaded after it is set; empty:
    // the interface's.
    void setLanguages(const QStringList &languages) { m_languages = languages; }

    // Sampled points one file may give: a few megabytes of path text sample to gigabytes.
    static constexpr qsizetype kMaxPoints = 8000000;

    static QString flattenNestedSVGs(const QString &text);

private:
    SvgImage *m_image = nullptr;
    bool m_unusedContent = false;
    QStringList m_languages;
    mutable QString m_errorString;
};
