#pragma once

#include "drawBarcodeObj/GraphicsCodeShape.h"
#include "records/qrCodeParam.h"

#include <QList>
#include <QPolygonF>

// A QR, Micro QR or Data Matrix code on the canvas: the drawn modules merged into hatch-filled
// outlines (or dots and other module styles), 1000/21 scene units per module, with a caption.
class GraphicsQRcode : public GraphicsCodeShape
{
    Q_OBJECT
public:
    explicit GraphicsQRcode(qrCodeParam param, QGraphicsItem *parent = nullptr);
    ~GraphicsQRcode() override;

    QGraphicsItem *duplicate() const override;
    void genItemByParam() override;

    const qrCodeParam *pCodeParam() const { return m_pParam; }
    // The record to change in place (genItemByParam draws it): work taking the canvas over several
    // turns finishes first.
    qrCodeParam *editCodeParam()
    {
        SceneStructure::beforeChange();
        return m_pParam;
    }
    // Work taking the canvas over several turns (a save) finishes first.
    void setPCodeParam(const qrCodeParam *param);
    int qrcodeLen() const { return m_qrcodeLen; }
    QString genTextStringByRule(qrCodeParam *param) { return evaluateRule(param->textRule, param->text); }
    // QR: the version of the symbol drawn, at least the record's; 0 for the other kinds.
    int drawnVersion() const { return m_drawnVersion; }

    // The module grid of a record: cols × rows, row-major, true for dark. Empty with why set when
    // the data cannot be encoded.
    struct Grid
    {
        int cols = 0;
        int rows = 0;
        int version = 0; // QR: the version drawn, at least the one asked for
        QList<bool> dark;
        bool at(int x, int y) const
        {
            return x >= 0 && y >= 0 && x < cols && y < rows && dark.at(qsizetype(y) * cols + x);
        }
    };
    static Grid encode(const qrCodeParam &param, QString *why);
    // "(AI)value(AI)value" as zint's GS1 input "[AI]value[AI]value"; empty when text is not in
    // that form.
    static QString gs1Bracketed(const QString &text);

protected:
    RecordFields codeRecord() override { return fieldsOf(m_codeParam); }
    TextRuleOptions ruleOptions() const override;
    void writeParam(QXmlStreamWriter *xml) const override;
    void readParam(QXmlStreamReader *xml) override;
    CodeShapeSupport::PaintData paintData() const override;

private:
    void clearGeometry();
    // Module style 1 with fill manner 5: each column's runs of drawn modules become strips,
    // narrowed so that neighbouring columns never touch, each hatched on its own.
    void buildColumnStrips(const Grid &grid, int ring);

    QString m_workText;
    qrCodeParam *m_pParam = nullptr;
    qrCodeParam m_codeParam;
    int m_qrcodeLen = -1;
    int m_drawnVersion = 0;
};
