/*
 * Keeps four integer sizes editable through paired sliders and line edits and hands them over
 * together in one signal. A plain form class holds the widget pointers, and the dialog reaches
 * them through ui. Slider moves and text edits have separate slots for each size, while shared
 * helpers take the controls, the value and the limits as arguments.
 */
#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpacerItem;
class QVBoxLayout;

// Form of the circle-detection parameter dialog.
class Ui_VisCorAdvanceParamWidget
{
public:
    QGridLayout *gridLayout_3 = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_4 = nullptr;
    QSlider *BlurSize_Slider = nullptr;
    QLineEdit *lineEdit_BlurSize = nullptr;
    QSlider *BlockSize_Slider = nullptr;
    QLineEdit *lineEdit_BlockSize = nullptr;
    QSlider *morph_open_Slider = nullptr;
    QLineEdit *lineEdit_morph_open = nullptr;
    QSlider *morph_close_Slider = nullptr;
    QLineEdit *lineEdit_morph_close = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QPushButton *OKBtn = nullptr;

    void setupUi(QWidget *widget);
    void retranslateUi(QWidget *widget);
};

// Modal dialog "高级参数设置": the circle detector's four preprocessing sizes, each odd and within
// its range. OK sends them and hides the dialog; closing it otherwise sends nothing.
class VisCorAdvanceParamWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VisCorAdvanceParamWidget(QWidget *parent = nullptr);
    ~VisCorAdvanceParamWidget() override;

    static int ensureOdd(int value, int min, int max);
    // Returns the live form, not a copy, so a caller that changes a control through it changes the
    // dialog itself.
    Ui_VisCorAdvanceParamWidget *form() const { return ui; }

signals:
    // The four arguments share one type, so a receiver that swaps two still compiles. Block size
    // comes before blur size here, while the form lists blur first.
    void sendParam(int BlockSize, int BlurSize, int morph_open, int morph_close);

private slots:
    void onBlockSizeSliderChanged(int value);
    void onBlurSizeSliderChanged(int value);
    void onMorphOpenSliderChanged(int value);
    void onMorphCloseSliderChanged(int value);
    void onBlockSizeTextEdited();
    void onBlurSizeTextEdited();
    void onMorphOpenTextEdited();
    void onMorphCloseTextEdited();
    void on_OKBtn_clicked();

private:
    void initUI();
    void initConnections();
    void updateSliderFromLineEdit(QSlider *slider, QLineEdit *edit, int min, int max);
    void updateLineEditFromSlider(QLineEdit *edit, int value);
    int sliderChanged(QSlider *slider, QLineEdit *edit, int value, int max);

    Ui_VisCorAdvanceParamWidget *ui;

public:
    // Starting values have to be odd like later ones; 19, 11, 21 and 3 are.
    int m_blockSize = 19;
    int m_blurSize = 11;
    int m_openSize = 21;
    int m_closeSize = 3;
};
