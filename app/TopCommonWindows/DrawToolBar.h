#pragma once

#include "IResizable.h"

#include <QList>
#include <QPainterPath>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <optional>

class Gravcore;
class QAction;
class QFrame;
class QGraphicsItem;
class QMenu;
class QToolButton;

// The narrow vertical toolbar at the left edge of the main window: creates shapes through the
// facade, switches between selecting and hand scrolling, imports files, and finishes every item the
// scene reports as added (font, relief image mode, motor speed, light source, default layer) before
// the object list receives it. Buttons that do not fit move into an overflow menu at the bottom.
class DrawToolBar : public QWidget, public IResizable
{
    Q_OBJECT
public:
    // Outline-font key that new text, barcode and QR-code objects get; the text shape resolves it.
    static const QString kDefaultOutlineFont;

    explicit DrawToolBar(QWidget *parent = nullptr);
    ~DrawToolBar() override;

    static bool isSupportedSuffix(const QString &suffix);
    static QString fileDialogFilter();
    // True only when the file became an item on the canvas; only then is its folder remembered.
    bool addFileToScene(const QString &path);

    void applyScale(double factor) override;
    // Width of the bar: the scaled design width, or what the widest button text needs.
    int fittedWidth() const;
    void updateOverflow();
    void setFeatureVisible(QWidget *widget, bool visible);

    static QPainterPath parseSvgPathData(const QString &d);
    static QPainterPath parsePolylinePoints(const QString &points);

    // Folder of the outside converters ("gs", "pdf2svg"); the program's "tools" folder unless set.
    static QString toolsDirectory();
    static void setToolsDirectory(const QString &dir);

    int lightValue() const { return m_lightFlag; }
    bool reliefImageFlag() const { return m_reliefImage; }
    float stride() const { return m_stride; }
    QMenu *overflowMenu() const { return m_overflowMenu; }
    QToolButton *overflowButton() const { return m_overflowBtn; }
    QMenu *drawMenu() const { return m_drawMenu; }
    QMenu *reliefMenu() const { return m_reliefMenu; }
    QList<QWidget *> barWidgets() const { return m_barWidgets; }
    bool isFeatureHidden(QWidget *widget) const { return m_hiddenFeatures.contains(widget); }

signals:
    void addObjSignal(int Type, const QString &itemName, int SourceLineValue, QGraphicsItem *item);
    void addTemporaray();
    void open3DMarkWidget();
    void showResLibrary();
    void hideResLibrary();
    // A conversion started from the interface has finished (ok: a path was added).
    void conversionFinished(bool ok, const QString &message);

public slots:
    void selectionMode();
    void dragdropMode();
    void printText();
    void printBarCode();
    void printTdCode();
    void printDelay();
    void printLine();
    void printfoldLine();
    void printbezierCurve();
    void printrectangleAct();
    void printroundRectang();
    void printCircle();
    void printPentagon();
    void printHexagon();
    void printImgRefile();
    void print3DRefile();
    void openThreeDWidget();
    void openColourImgWidget();
    // Places the chosen picture as a colour-image shape; true only when one arrived.
    bool addColourImageToScene(const QString &file);
    void onAddDrawSingleItem(QGraphicsItem *item);
    void ReleatedAction(QAction *action);

    void printBitmap();
    void printpBitmap(const QString &path);
    void newAddAiToSvg(const QString &path);
    bool convertAiToSvgSync(const QString &aiPath, QString *errorMsg = nullptr);
    // The same conversion on a worker thread with a busy indicator; conversionFinished follows.
    void convertAiToSvg(const QString &aiPath);
    bool convertAiToPng(const QString &path, int dpi);
    QPainterPath parse(const QString &filePath);
    void addNcG(const QString &filePath);

    void DetermineIsHave3DMark();
    void DetermineIsHaveColours();
    void DetermineIsHaveDelay();
    void updateSourceLight(QList<int> sources);
    void receivestride(float stride);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void InitWidget();
    void CreateDrawSelectionList();
    void CreateReliefSelectionList();
    void InitButtonStyle();
    QToolButton *makeButton(const QString &text);
    void setCapability(QWidget *button, int bit);
    // Runs add and reports whether the facade announced a new item meanwhile.
    template<typename Add>
    bool addsItem(Add &&add);

    Gravcore *m_gravcore = nullptr;
    QToolButton *m_selectBtn = nullptr;
    QToolButton *m_grabBtn = nullptr;
    QFrame *m_line = nullptr;
    QToolButton *m_textBtn = nullptr;
    QToolButton *m_drawBtn = nullptr;
    QToolButton *m_pictureBtn = nullptr;
    QToolButton *m_reliefBtn = nullptr;
    QToolButton *m_barcodeBtn = nullptr;
    QToolButton *m_qrBtn = nullptr;
    QToolButton *m_libraryBtn = nullptr;
    QToolButton *m_delayBtn = nullptr;
    QToolButton *m_threeDBtn = nullptr;
    QToolButton *m_colourBtn = nullptr;
    QWidget *m_container = nullptr;
    QList<QWidget *> m_barWidgets;
    QSet<QWidget *> m_hiddenFeatures;
    QToolButton *m_overflowBtn = nullptr;
    QMenu *m_overflowMenu = nullptr;
    QMenu *m_drawMenu = nullptr;
    QMenu *m_reliefMenu = nullptr;
    bool m_menuOpen = false;
    int m_lightFlag = 1;
    bool m_reliefImage = false;
    float m_stride = 0;
    std::optional<double> m_scale;
    int m_itemsAdded = 0;
    bool m_converting = false;
};
