#pragma once

#include "LaserTool/MaterialTest/CuttingSettingsWidget.h" // myFillParams

#include <QList>
#include <QPointF>
#include <QTransform>
#include <QWidget>

class Gravcore;
class QCheckBox;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QPushButton;
class QWheelEvent;

// Everything the layout of one test matrix needs; sizes, centres, gap and offsets in mm.
struct MatrixLayoutData
{
    int rows = 10;
    int columns = 10;
    double cellWidth = 5;
    double cellHeight = 5;
    double xCentre = 0;
    double yCentre = 0;
    double gap = 1.5;
    double offset0 = 0; // incision offsets of the material, text and edge sets
    double offset1 = 0;
    double offset2 = 0;
    QString vCaption;
    double vMin = 0;
    double vMax = 0;
    QString hCaption;
    double hMin = 0;
    double hMax = 0;
    int passes = 1;
    double speed = 0;
    double power = 0;
    double frequency = 0;
    double pulse = 0;
    QString title;
    bool textOn = false;
    bool edgeOn = false;
    bool materialFill = false;
    bool textFill = false;
    // The axes' parameters by number (speed, power, interval, passes, frequency, pulse width);
    // -1: read from the caption.
    int vParameter = -1;
    int hParameter = -1;
};

// Lays out a test matrix as shapes of the core library on a scene of its own and shows it. A hidden
// instance builds the shapes that Frame and Start hand to the board.
class MarerialCutPreviewWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MarerialCutPreviewWindow(QWidget *parent = nullptr);
    ~MarerialCutPreviewWindow() override;

    void setData(int rows, int columns, double cellWidth, double cellHeight, double xCentre, double yCentre,
                 double gap, double offset0, double offset1, double offset2, const QString &vCaption, double vMin,
                 double vMax, const QString &hCaption, double hMin, double hMax, int passes, double speed,
                 double power, double frequency, double pulse, QString title, bool textOn, bool edgeOn,
                 bool materialFill, bool textFill);
    void setData(const MatrixLayoutData &data);
    void buildScene(const MatrixLayoutData &data);
    void setMaterialsFill(const myFillParams &params) { m_materialFill = params; }
    void setTextFill(const myFillParams &params) { m_textFill = params; }
    void setGraphicsItemFill(myFillParams params, QGraphicsItem *item);
    void adjustView();
    void createMirrorRangeRectangle();
    void applyReversal();
    void resetZoom();
    // Deletes every shape of the scene (cells, texts, edge, cross, lens square).
    void clearShapes();

    enum Parameter { Speed = 0, Power, Interval, Passes, Frequency, PulseWidth };
    // Decimals of the value labels of an axis showing this parameter.
    static int decimalsForParameter(int parameter);
    // The parameter an axis caption names (the material test's own names); -1 for none.
    static int parameterOfCaption(const QString &caption);

    QGraphicsScene *scene() const { return m_scene; }
    QGraphicsView *view() const { return m_view; }
    QCheckBox *reversalBox() const { return m_reversal; }
    QGraphicsItem *crossItem() const { return m_crossItem; }
    QGraphicsItem *lensRangeItem() const { return m_lensRangeItem; }
    QTransform homeTransform() const { return m_homeTransform; }

    QList<QGraphicsItem *> m_cellItems;
    QList<QGraphicsItem *> m_textItems;
    QGraphicsItem *m_edgeItem = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_OKBtn_clicked();
    void on_checkBox_reversal_stateChanged(int state);

private:
    void zoomIn(QWheelEvent *event);
    void zoomOut(QWheelEvent *event);
    void zoomAbout(QWheelEvent *event, double factor);
    QGraphicsItem *addText(const QString &text, const QFont &font, bool turned);

    Gravcore *m_lib = nullptr;
    QGraphicsScene *m_scene = nullptr;
    QGraphicsView *m_view = nullptr;
    QCheckBox *m_reversal = nullptr;
    QPushButton *m_ok = nullptr;
    myFillParams m_materialFill;
    myFillParams m_textFill;
    bool m_textFillOn = false;
    double m_unitsPerMm = 50;
    QTransform m_homeTransform;
    QPointF m_homeCentre;
    QGraphicsItem *m_lensRangeItem = nullptr;
    QGraphicsItem *m_crossItem = nullptr;
};
