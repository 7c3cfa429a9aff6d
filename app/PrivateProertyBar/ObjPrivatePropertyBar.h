#pragma once

#include "IResizable.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class ComNetwork;
class Gravcore;
class QGraphicsItem;
struct s_textAdditional;
struct s_textParam;
class QRegularExpressionValidator;
class QScrollArea;
class QTextEdit;
class VariableTextWidget;

namespace Ui {
class ObjPrivatePropertyBar;
}

// The 71 symbology names in the order of the barcode symbology enumeration.
QStringList barcodeTypeNames();
// The same list under the name the other panels use.
QList<QString> barcodeNameList();
// (symbology number, name) for every symbology, in enumeration order.
QList<QPair<int, QString>> barcodeTypeList();

// Image mode last chosen on the bitmap page.
extern int img_mode;

// Per-object property pages beside the canvas: text, 2-D code and barcode, rounded rectangle,
// bitmap, colour image and delay. Filling a page never writes to the object; only edits do.
class ObjPrivatePropertyBar : public QWidget, public IResizable
{
    Q_OBJECT
public:
    explicit ObjPrivatePropertyBar(QWidget *parent = nullptr);
    ~ObjPrivatePropertyBar() override;

    bool getObjTypeToShow(int kind);
    int getObjPrivateBarWidth() const;
    void updateObjPrivateBarWidth(int width);
    // Widens the bar (up to half its canvas) until the shown page's combo boxes hold their items.
    void fitPageWidth();
    // The bar's height with its pages collapsed.
    int collapsedHeight() const;

    void EnableControl();
    void InitComboboxStyle();
    void showArcShapedText(bool on);
    void applyScale(double factor) override;
    void applyImageParams();
    void setImgParams();

    // Page filling.
    void showItemText();
    void updateTextEdit();
    void updateTextContentBoxHeight();
    void updateCodeTextCB();
    void showCodeText();
    void showImgText();
    void showRoundRectText();

    double scale() const { return m_scale; }
    VariableTextWidget *textVariableList() const { return m_textVarWidget; }
    VariableTextWidget *codeVariableList() const { return m_codeVarWidget; }
    // Debug trace of the selected text's composed content.
    void LookTextContent();

signals:
    void sendModeChanged(bool symbol);
    void sendTextContent(const QString &content);
    // A code edit changed the selected shape's size (its symbol grew or shrank).
    void sendUpdatePosition();

public slots:
    void onManuaUpdateList();
    void onHideImgFrame();
    void onUpdateImgMode();

private slots:
    // Text page.
    void on_TextStylesComboBox_currentIndexChanged(int index);
    void on_TextSpacingLineEdit_textEdited(const QString &text);
    void on_TextRowSpacingLineEdit_textEdited(const QString &text);
    void on_FontSizeComboBox_currentTextChanged(const QString &text);
    void on_AlignmentComboBox_currentTextChanged(const QString &text);
    void on_lineEdit_ArcRadius_textChanged(const QString &text);
    void on_StartAngleLineEdit_textEdited(const QString &text);
    void on_AngleRangeLineEdit_textEdited(const QString &text);
    void on_textEdit_textChanged();
    void on_EnableTextCheckBox_stateChanged(int state);
    void on_ConstantWidthCheckBox_stateChanged(int state);
    void on_CircularTextCheckBox_stateChanged(int state);
    void on_reverseTextCB_stateChanged(int state);
    void on_FontTypeComboBox_currentIndexChanged(int index);

    // Code page.
    void on_CodeTypeCB_currentIndexChanged(int index);
    void on_CodeVersionCB_currentIndexChanged(int index);
    void on_CodeLevelCB_currentIndexChanged(int index);
    void on_FontTypeCB_currentIndexChanged(int index);
    void on_ColorReverseCB_stateChanged(int state);
    void on_ShowTextCB_stateChanged(int state);
    void on_LeftRightLE_textEdited(const QString &text);
    void on_TopBottomLE_textEdited(const QString &text);
    void on_FontHeightLE_textEdited(const QString &text);
    void on_ColSpaceLE_textEdited(const QString &text);
    void on_XOffsetLE_textEdited(const QString &text);
    void on_YOffsetLE_textEdited(const QString &text);
    void on_CodeTextEdit_textChanged();
    void on_EnableTextCheckBox2_stateChanged(int state);

    // Bitmap page.
    void on_checkBox_stateChanged(int state);
    void on_checkBox_bKeepTransparency_stateChanged(int state);
    void on_EnableLayeringCheckBox_stateChanged(int state);
    void on_comboBox_layeringCount_currentTextChanged(const QString &text);
    void on_DPILineEdit_textEdited(const QString &text);
    void on_ImgModeComboBox_currentIndexChanged(int index);
    void on_lineEdit_StepNumber_editingFinished();
    void on_lineEdit_StepAngle_textChanged(const QString &text);
    void on_lineEdit_LaMination_Times_textChanged(const QString &text);
    void on_AngleComboBox_currentIndexChanged(int index);
    void on_FillModeComboBox_currentIndexChanged(int index);
    void on_pushButton_clicked();
    void on_configurationBtn_clicked();

    // Rounded rectangle, delay, panel.
    void on_TLSpinBox_valueChanged(int value);
    void on_DelayTimeLineEdit_textEdited(const QString &text);
    void on_HideBtn_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The delay field shows the delay in force, signals blocked.
    void showDelay();
    // The version list set to the QR symbol drawn, signals blocked.
    void showDrawnVersion(QGraphicsItem *item);
    // Why the selected code cannot be drawn, under its content; hidden while it is drawn.
    void showCodeError(QGraphicsItem *item);
    void onItemSelected();
    void setWidgetShape();
    void InitVariableTextWidget();
    void initFontSizeComboBox();
    void InitFontLibrary();
    void InitCodeFontLibrary();
    void addFontToComboBox();
    void InitLineEdit();
    void InitQrCodeVersion();
    void InitQrCodeLevel();
    void InitHideBtn();
    void applyTextParam(QGraphicsItem *item, const s_textParam &param);
    void InitSlider();
    void fillImgModes();
    void fillFillModes();
    void setCodeKindLists(int kind);

    void onTextFontChosen(const QString &name);
    void onShx1Chosen(const QString &name);
    void onShx2Chosen(const QString &name);
    void onCodeFontChosen(int which, const QString &name);

    // The first selected item when it is one of kinds, else null.
    QGraphicsItem *selectedOf(std::initializer_list<int> kinds, int *kind = nullptr) const;
    // The selected text's record through edit, then applied; false when no text is selected.
    bool editSelectedText(const std::function<void(s_textParam &)> &edit);
    // The fields a barcode and a 2-D code record share.
    struct CodeFields
    {
        QString &text;
        bool &reverse;
        double &leftRight; // frame margins of a reversed code
        double &topBottom;
        s_textAdditional &caption;
    };
    // The selected barcode's or 2-D code's record through edit, then applied (its error is the
    // caller's to show); the code edited (its kind in kind), or null when none is selected.
    QGraphicsItem *editSelectedCode(const std::function<void(CodeFields &)> &edit, int *kind = nullptr);
    // A switch's label: on or off.
    static QString switchText(bool on);
    bool selectionVarText() const;
    // A text or code shape's switch between its plain text edit and its list of text elements.
    void switchVarText(bool on, QTextEdit *edit, VariableTextWidget *list);
    double stepFactor() const;
    void showPage(int index, const char *labelName, const QString &title);

    Ui::ObjPrivatePropertyBar *ui = nullptr;
    QScrollArea *m_pageScroll = nullptr;
    Gravcore *m_lib = nullptr;
    ComNetwork *m_comNetwork = nullptr;
    QGraphicsItem *m_curItem = nullptr;
    VariableTextWidget *m_textVarWidget = nullptr;
    VariableTextWidget *m_codeVarWidget = nullptr;
    QRegularExpressionValidator *m_unsignedValidator = nullptr;
    QRegularExpressionValidator *m_signedValidator = nullptr;
    QStringList m_qrVersionList;
    QStringList m_dmSizeList;
    QStringList m_qrLevelList;
    QStringList m_codeModeList;
    double m_scale = 1.0;
    void fitPageWidthLater();

    int m_barWidth = 0;
    int m_designWidth = 0;
    int m_fitWidth = 0;
    bool m_barWidthSet = false;
    bool m_alphaPressed = false;
    bool m_deltaPressed = false;
};
