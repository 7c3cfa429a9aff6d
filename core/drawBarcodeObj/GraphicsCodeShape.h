#pragma once

#include "drawobj/GraphicsBaseShape.h"

struct TextRuleOptions;
struct s_textAdditional;
struct s_textRule;

// What the barcode and the QR code shapes share beside the base shape: their text made from the
// rule lists, the reading of their element and the state a copy takes over.
class GraphicsCodeShape : public GraphicsBaseShape
{
    Q_OBJECT
public:
    using GraphicsBaseShape::GraphicsBaseShape;

    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    // After a load: takes the stored size, resolves the caption fonts for this installation and
    // regenerates.
    virtual void setFilePTextParam() = 0;
    void updateText() override;
    void updateByTextRule() override;
    void updateTimeOnly() override;
    void serialCurtimeClear(int mode) override;
    // A fill entry that a panel gives this code, made fit for it: the first entry keeps the code's
    // own `type` (a 2-D code's module style, which no panel offers) and its hatch stays on, since
    // the modules or bars are read by their hatch. The outline and the hatch settings are the
    // panel's.
    fillParam readableFill(int index, fillParam entry) const;

protected:
    // The shape's own record: its shown text, its rule lists and the rule kinds it knows.
    virtual QString &codeText() = 0;
    virtual s_textRule &codeRule() = 0;
    virtual TextRuleOptions ruleOptions() const = 0;
    // The element's name, and the attributes and children of its "param" from and into the record.
    virtual QString elementName() const = 0;
    virtual void writeParam(QXmlStreamWriter *xml) const = 0;
    virtual void readParam(QXmlStreamReader *xml) = 0;
    // After a load: the record's size, its caption fonts resolved for this installation; regenerates.
    void adoptLoaded(double width, double height, s_textAdditional &caption);

    // Evaluates rule (serials, file lines, scans) into text and returns it.
    QString evaluateRule(s_textRule &rule, QString &text);
    // Fill, shape state, layer and position; the record and the regeneration are the caller's.
    void copyCodeStateTo(GraphicsCodeShape *copy) const;
};
