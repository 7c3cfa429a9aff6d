#pragma once

#include "drawobj/GraphicsBaseShape.h"
#include "drawTextObj/TextRuleEngine.h"
#include "records/s_textParam.h"
#include "shxcode/CRegBigFontShxParser.h"

#include <QList>
#include <QMap>
#include <QPolygonF>

#include <memory>

class WidthGlyphCallback;

// Text on the canvas as marking outlines, laid out in TrueType (glyph by glyph, each with its own
// hatch), SHX strokes or dot-matrix squares, in rows, fixed cells or along an arc. Variable text
// is evaluated from the rule set of its parameters before each mark.
class GraphicsTextItem : public GraphicsBaseShape
{
    Q_OBJECT
public:
    explicit GraphicsTextItem(s_textParam param, QGraphicsItem *parent = nullptr);
    ~GraphicsTextItem() override;

    // Replaces the parameters, resolves the font paths into the font folders and lays out. Work
    // taking the canvas over several turns (a save) finishes first.
    void setPTextParam(const s_textParam *param);
    const s_textParam *getPTextParam() const { return m_pTextParam; }
    // The parameters to change in place (genItemByParam lays them out): work taking the canvas
    // over several turns finishes first.
    s_textParam *editPTextParam()
    {
        SceneStructure::beforeChange();
        return m_pTextParam;
    }

    QList<QList<QPolygonF>> getListPolygon_text() const { return m_listPolygon_text; }
    QList<QList<QPointF>> getPoints_text() const { return m_points_text; }
    QList<QMap<int, QString>> getPointsMapText() const { return m_pointsMapText; }
    QList<double> getTextPosList() const { return m_textPosList; }

    void setRotiaWidth(double width);
    void setRotiaHeight(double height);
    void setRotiaWH(double width, double height);

    QGraphicsItem *duplicate() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void genItemByParam() override;
    void updateArrayList() override;

    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    void writeBaseAttributes(QXmlStreamWriter *xml);
    void readBaseAttributes(QXmlStreamReader *xml);
    // After a load: resolves the stored font paths for this installation and lays out.
    void setFilePTextParam();

    void updateText() override;
    void updateByTextRule() override;
    void updateTimeOnly() override;
    void updateCustomIN() override;
    void serialCurtimeClear(int mode) override;
    QString genTextStringByRule(s_textParam *param);

    bool autoRegen() const { return m_bAutoRegen; }
    void setAutoRegen(bool on) { m_bAutoRegen = on; }
    // UTF-16 units of a text a TrueType layout draws; the rest is kept but not drawn.
    static constexpr qsizetype kMaxTextLength = 10000;
    // Why the last layout drew nothing or fell back (a missing font file); empty otherwise.
    QString sourceError() const { return m_statusText; }

    // The file name part of a stored font path rewritten into the installation's font folders.
    static QString resolvedFontPath(const QString &path, bool fromProject);
    static QString resolvedBigFontPath(const QString &path);
    // The folder font folders hang below: the program's "fonts" folder or the fonts root.
    static QString fontsFolder();

protected:
    void relabelHatchRuns(const QString &from, const QString &to) override;

private:
    void layoutShx();
    void layoutDotMatrix();
    void layoutTrueType();
    void finishPolylines(const QList<QPolygonF> &polylines);
    void report(const QString &text);
    void readParam(QXmlStreamReader *xml);

    QList<QList<QPointF>> m_points_text;
    QList<QList<QPolygonF>> m_listPolygon_text;
    s_textParam *m_pTextParam = nullptr;
    s_textParam m_textParam;
    bool m_bAutoRegen = true;
    CRegBigFontShxParser m_shxParser;
    std::unique_ptr<WidthGlyphCallback> m_glyphCallback;
    QList<double> m_textPosList;
    QList<QMap<int, QString>> m_pointsMapText;
    QString m_statusText;
};
