#pragma once

#include "drawBarcodeObj/CodeShapeSupport.h"
#include "drawobj/GraphicsBaseShape.h"
#include "records/DrawShape.h"

struct TextRuleOptions;
struct s_textAdditional;
struct s_textRule;

// What the barcode and the QR code shapes share beside the base shape: their text made from the
// rule lists, the reading of their element and the state a copy takes over.
class GraphicsCodeShape : public GraphicsBaseShape
{
    Q_OBJECT
public:
    // element: the name of the shape's project element; source: where its log lines come from.
    GraphicsCodeShape(DrawShape kind, const char *element, const char *source, QGraphicsItem *parent);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // The code with its caption, which lies outside the code's outline.
    QRectF boundingRect() const override;
    bool boxReadsFieldsOnly() const override { return m_captionPath.isEmpty() && GraphicsBaseShape::boxReadsFieldsOnly(); }
    void updateArrayList() override { genItemByParam(); }
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QPainterPath captionPath() const { return m_captionPath; }
    // Why the last generation drew nothing; empty when the symbol was encoded.
    QString sourceError() const { return m_statusText; }
    // After a load: takes the stored size, resolves the caption fonts for this installation and
    // regenerates.
    void setFilePTextParam();
    void updateText() override;
    void updateByTextRule() override;
    void updateTimeOnly() override;
    void serialCurtimeClear(int mode) override;
    // A fill entry that a panel gives this code, made fit for it: the first entry keeps the code's
    // own `type` (a 2-D code's module style, which no panel offers) and its hatch stays on, since
    // the modules or bars are read by their hatch. The outline and the hatch settings are the
    // panel's.
    fillParam readableFill(int index, fillParam entry) const;
    fillParam panelFill(int index, const fillParam &entry) const override { return readableFill(index, entry); }

protected:
    // The fields every code record has: its shown text, its rule lists, its caption and its size.
    struct RecordFields
    {
        QString &text;
        s_textRule &rule;
        s_textAdditional &caption;
        double &width;
        double &height;
    };
    template <class Record>
    static RecordFields fieldsOf(Record &record)
    {
        return {record.text, record.textRule, record.textParam, record.width, record.height};
    }
    // The shape's own record, and the rule kinds it knows.
    virtual RecordFields codeRecord() = 0;
    virtual TextRuleOptions ruleOptions() const = 0;
    // The attributes and children of the element's "param" from and into the record.
    virtual void writeParam(QXmlStreamWriter *xml) const = 0;
    virtual void readParam(QXmlStreamReader *xml) = 0;
    // A new code with content: its first fill entry hatches at 0.1 mm, no entry outlines, and the
    // caption is SHX; then it generates. A 2-D code's entries take module style 1; a barcode's keep
    // their style and start at pattern 0.
    void startCode(bool twoD);
    // What paint hands the shared painter; after it, what a shape draws in place of its symbol.
    virtual CodeShapeSupport::PaintData paintData() const = 0;
    virtual void paintPlaceholder(QPainter *painter) const { Q_UNUSED(painter); }
    // Keeps why the last generation failed (empty once it drew), logged once per new reason.
    void report(const QString &text);
    // The symbol, its lists and its caption are gone; the frame and the size are the caller's.
    void clearCodeLists();
    // The code's outline with the placed caption becomes what the shape shows and its box.
    void showWithCaption(const QList<QPolygonF> &captionPolys);
    // The record takes the shape's size, the lists of one copy become the single copy's, and the
    // array is laid out from them.
    void finishGeneration();
    // Fill, shape state, layer and position into copy, which then regenerates from its record.
    QGraphicsItem *finishDuplicate(GraphicsCodeShape *copy) const;

    // Evaluates rule (serials, file lines, scans) into text and returns it.
    QString evaluateRule(s_textRule &rule, QString &text);
    // Fill, shape state, layer and position; the record and the regeneration are the caller's.
    void copyCodeStateTo(GraphicsCodeShape *copy) const;

    QPainterPath m_captionPath;
    QString m_statusText;

private:
    const char *m_element;
    const char *m_source;
};
