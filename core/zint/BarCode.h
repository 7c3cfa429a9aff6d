#pragma once

#include "records/s_textAdditional.h"

#include <QDataStream>
#include <QList>
#include <QObject>
#include <QPair>
#include <QRectF>
#include <QString>

#include <memory>

class QPaintEvent;
class QPainter;
class QPainterPath;
class QWidget;

namespace Zint {
class QZint;
}

// One barcode: value, symbology, frame and caption settings, drawn through its zint wrapper into a
// bar path and a caption path in module units.
class BarCode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString value READ getValue WRITE setValue)
public:
    // zint's symbology numbers, passed to zint unchanged.
    enum BarcodeTypes {
        CODE11 = 1, C25MATRIX = 2, C25INTER = 3, C25IATA = 4, C25LOGIC = 6, C25IND = 7, CODE39 = 8,
        EXCODE39 = 9, EANX = 13, EAN128 = 16, CODABAR = 18, CODE128 = 20, DPLEIT = 21, DPIDENT = 22,
        CODE16K = 23, CODE93 = 25, FLAT = 28, RSS14 = 29, RSS_LTD = 30, RSS_EXP = 31,
        TELEPEN = 32, UPCA = 34, UPCE = 37, POSTNET = 40, MSI_PLESSEY = 47, FIM = 49, LOGMARS = 50,
        PHARMA = 51, PZN = 52, PHARMA_TWO = 53, PDF417 = 55, PDF417TRUNC = 56, MAXICODE = 57,
        QRCODE = 58, CODE128B = 60, AUSPOST = 63, AUSREPLY = 66, AUSROUTE = 67, AUSREDIRECT = 68,
        ISBNX = 69, RM4SCC = 70, DATAMATRIX = 71, ITF14 = 89,
        CODABLOCKF = 74, NVE18 = 75, KOREAPOST = 77, RSS14STACK = 79, RSS14STACK_OMNI = 80,
        RSS_EXPSTACK = 81, PLANET = 82, MICROPDF417 = 84, ONECODE = 85, PLESSEY = 86, KIX = 90,
        AZTEC = 92, DAFT = 93, ITALYPOST = 94, DPD = 96, MICROQR = 97, TELEPEN_NUM = 87, CODE32 = 129,
        EANX_CC = 130, EAN128_CC = 131, RSS14_CC = 132, RSS_LTD_CC = 133, RSS_EXP_CC = 134,
        UPCA_CC = 135, UPCE_CC = 136, RSS14STACK_CC = 137, RSS14_OMNI_CC = 138, RSS_EXPSTACK_CC = 139
    };
    Q_ENUM(BarcodeTypes)
    enum FrameTypes { NO_BORDER = 0, BIND = 2, BOX = 4 };
    Q_ENUM(FrameTypes)

    explicit BarCode(QWidget *parent = nullptr);
    ~BarCode() override;

    void paintEvent(QPaintEvent *event);
    void setBarcodeType(BarcodeTypes type);
    BarcodeTypes barcodeType() const { return m_barcodeType; }
    void setFrameType(FrameTypes type);
    FrameTypes frameType() const { return m_frameType; }
    QString getValue() const { return m_value; }
    s_textAdditional getTextParam() const { return m_textParam; }
    void setTextParam(const s_textAdditional &param) { m_textParam = param; }
    void setBothWidth(double width) { m_bothWidth = width; }

    // Draws into the two paths (and paints, given a painter); false, with lastError(), when the
    // symbol cannot be encoded.
    bool drawBarcode(QPainter *painter, QPainterPath &barPath, QPainterPath &textPath, double x, double y,
                     double width, double height, QString &caption, bool reverse);
    // The symbol module by module, for symbologies drawn without bar-width compensation and
    // without caption bars (PDF417, Data Matrix, Aztec): dark holds rows x columns modules row by
    // row, rowHeights each row's height in modules. False, with lastError(), when the symbol cannot
    // be encoded.
    bool drawModules(int &columns, QList<double> &rowHeights, QList<bool> &dark);
    // drawBarcode's bar rectangles (barRects()) and text path without the bar path.
    bool drawBars(QPainterPath &textPath, double width, QString &caption, bool reverse);
    QString lastError() const;
    // The bar path's rectangles of the last draw, in module units.
    QList<QRectF> barRects() const;

    static QList<QPair<int, QString>> getTypeList();
    static QList<QString> getTypeNameList();
    static QString getTypeName(BarcodeTypes type);
    static QList<QPair<int, QString>> getFrameTypeList();
    static QString getFrameTypeName(FrameTypes type);

    void setProperties();
    void setParamFromProperties();

public slots:
    void setValue(const QString &value) { m_value = value; }

private:
    void configure(double width, bool reverse);

    std::unique_ptr<Zint::QZint> m_zint;
    QString m_value = QStringLiteral("12345678");
    BarcodeTypes m_barcodeType = CODE128;
    FrameTypes m_frameType = NO_BORDER;
    s_textAdditional m_textParam;
    double m_bothWidth = 0;
};

QDataStream &operator<<(QDataStream &out, const BarCode &code);
QDataStream &operator>>(QDataStream &in, BarCode &code);
