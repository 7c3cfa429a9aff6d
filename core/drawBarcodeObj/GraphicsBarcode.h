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

    // A code that drew nothing keeps the box of its frame.
    QRectF boundingRect() const override;
    QGraphicsItem *duplicate() const override;
    void genItemByParam() override;

    const s_barCodeParam *pBarParam() const { return m_pParam; }
    // The record to change in place (genItemByParam draws it): work taking the canvas over several
    // turns finishes first.
    s_barCodeParam *editBarParam()
    {
        SceneStructure::beforeChange();
        return m_pParam;
    }
    // Takes every field of param (which may be this shape's own record) and regenerates; work
    // taking the canvas over several turns (a save) finishes first.
    void setPBarParam(const s_barCodeParam *param);
    int getBarcodeLen() const { return m_barcodeLen; }
    QList<QPolygonF> getLp_allList() const { return m_lp_allList; }
    static QPainterPath makeEllipsePath(const QPainterPath &first, const QPainterPath &second, Qt::FillRule rule);
    void setString(const QString &text)
    {
        SceneStructure::beforeChange();
        m_string = text;
    }
    QString genTextStringByRule(s_barCodeParam *param) { return evaluateRule(param->textRule, param->text); }
    void saveEditState(ShapeEditState &state) const override;
    void restoreEditState(const ShapeEditState &state) override;

protected:
    RecordFields codeRecord() override { return fieldsOf(m_barParam); }
    TextRuleOptions ruleOptions() const override;
    void writeParam(QXmlStreamWriter *xml) const override;
    void readParam(QXmlStreamReader *xml) override;
    CodeShapeSupport::PaintData paintData() const override;
    void paintPlaceholder(QPainter *painter) const override;

private:
    // Nothing is marked; the shape keeps a frame of its size, painted as a placeholder, so that it
    // stays visible, selectable and editable.
    void clearGeometry();

    QString m_string;
    s_barCodeParam *m_pParam = nullptr;
    s_barCodeParam m_barParam;
    int m_barcodeLen = -1;
    QList<QPolygonF> m_lp_allList;
    QSizeF m_drawnSize; // of the last symbol drawn
};
