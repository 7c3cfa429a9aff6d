#pragma once

#include "drawBarcodeObj/GraphicsCodeShape.h"
#include "records/s_barCodeParam.h"

#include <QList>
#include <QPolygonF>

// A one-dimensional or stacked barcode on the canvas: zint's bars merged into hatch-filled
// outlines at 16 scene units per module, optionally reversed inside a frame, with a caption.
class GraphicsBarcode : public GraphicsCodeShape
{
    Q_OBJECT
public:
    explicit GraphicsBarcode(s_barCodeParam param, QGraphicsItem *parent = nullptr);
    ~GraphicsBarcode() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // The code with its caption, which lies outside the code's outline.
    QRectF boundingRect() const override;
    bool boxReadsFieldsOnly() const override { return m_captionPath.isEmpty() && GraphicsBaseShape::boxReadsFieldsOnly(); }
    QGraphicsItem *duplicate() const override;
    void setFilePTextParam() override;
    void genItemByParam() override;
    void updateArrayList() override { genItemByParam(); }

    s_barCodeParam *pBarParam() const { return m_pParam; }
    // Takes every field of param (which may be this shape's own record) and regenerates.
    void setPBarParam(s_barCodeParam *param);
    int getBarcodeLen() const { return m_barcodeLen; }
    QList<QPolygonF> getLp_allList() const { return m_lp_allList; }
    QPainterPath captionPath() const { return m_captionPath; }
    static QPainterPath makeEllipsePath(const QPainterPath &first, const QPainterPath &second, Qt::FillRule rule);
    void setString(const QString &text) { m_string = text; }
    QString genTextStringByRule(s_barCodeParam *param) { return evaluateRule(param->textRule, param->text); }
    // Why the last generation drew nothing; empty when the symbol was encoded.
    QString sourceError() const { return m_statusText; }
    void saveEditState(ShapeEditState &state) const override;
    void restoreEditState(const ShapeEditState &state) override;

protected:
    QString &codeText() override { return m_barParam.text; }
    s_textRule &codeRule() override { return m_barParam.textRule; }
    TextRuleOptions ruleOptions() const override;
    QString elementName() const override;
    void writeParam(QXmlStreamWriter *xml) const override;
    void readParam(QXmlStreamReader *xml) override;

private:
    // Nothing is marked; the shape keeps a frame of its size, painted as a placeholder, so that it
    // stays visible, selectable and editable.
    void clearGeometry();
    void report(const QString &text);

    QString m_string;
    QPainterPath m_captionPath;
    s_barCodeParam *m_pParam = nullptr;
    s_barCodeParam m_barParam;
    int m_barcodeLen = -1;
    QList<QPolygonF> m_lp_allList;
    QString m_statusText;
    QSizeF m_drawnSize; // of the last symbol drawn
};
