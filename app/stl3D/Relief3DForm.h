/*
 * Declares a holder of bare widget pointers that setupUi fills and retranslateUi captions. Forward
 * declarations are enough because only pointers are stored; a source that calls into a widget has
 * to include that widget's own Qt header. The object does not own the widgets: they belong to the
 * parent tree of the widget given to setupUi and go with it, after which the pointers here dangle.
 */
#pragma once

class QCheckBox;
class QComboBox;
class QFrame;
class QGraphicsView;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QStackedWidget;
class QWidget;

// The relief page's form, built in code: the 3D view or the image view on the left, a scrolled
// column with the project and source rows, object properties, border and marking parameters.
class Ui_Relief3D
{
public:
    // Builds the form inside the given widget, which must not have a layout yet, and sets the
    // pointers below. It calls retranslateUi itself.
    void setupUi(QWidget *page);
    // Needs the pointers from setupUi; before that they are null and are dereferenced without a
    // check.
    void retranslateUi(QWidget *page);

    QGridLayout *gridLayout_7 = nullptr;
    // stackedWidget switches between page and page_2 on the left, stackedWidget_2 between page_3
    // and page_4 in the column.
    QStackedWidget *stackedWidget = nullptr, *stackedWidget_2 = nullptr;
    QWidget *page = nullptr, *page_2 = nullptr, *page_3 = nullptr, *page_4 = nullptr;
    QHBoxLayout *viewLayout_2 = nullptr;
    QGraphicsView *graphicsView = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;

    QLabel *label_14 = nullptr, *label_36 = nullptr, *label_37 = nullptr;
    QLineEdit *lineEdit_RefileProj = nullptr, *lineEdit_ReliefFile_2 = nullptr, *lineEdit_textureImage_2 = nullptr,
              *lineEdit_ZaxisHeight_2 = nullptr;
    QPushButton *openProjBtn = nullptr, *saveProjBtn = nullptr, *SaveAsProjBtn = nullptr, *openReliefFileBtn_2 = nullptr,
                *upwardBtn_2 = nullptr, *downwardBtn_2 = nullptr;
    QCheckBox *checkBox_textureImage_2 = nullptr;

    QGroupBox *groupBox = nullptr, *groupBox_2 = nullptr;
    QLabel *label_4 = nullptr, *label_16 = nullptr, *label_3 = nullptr, *label_8 = nullptr;
    QComboBox *comboBox_LayserSource = nullptr, *ImgModeComboBox = nullptr, *comboBox_layeringCount = nullptr,
              *comboBox_fill = nullptr;
    QLabel *label_12 = nullptr, *label_13 = nullptr, *label_5 = nullptr, *label_6 = nullptr, *label_7 = nullptr;
    QLineEdit *lineEdit_width = nullptr, *lineEdit_height = nullptr, *lineEdit_StepNumber = nullptr,
              *lineEdit_LaMination_Times = nullptr, *lineEdit_StepAngle = nullptr;
    QLabel *label_9 = nullptr, *label_10 = nullptr;
    QLineEdit *lineEdit_TopBottomMargins = nullptr, *lineEdit_LeftRightMargins = nullptr;

    QLabel *label_34 = nullptr;
    QFrame *line_7 = nullptr;
    // Declared in row order, the same order as the sliders and editors below.
    QLabel *label_55 = nullptr, *label_53 = nullptr, *label_54 = nullptr, *label_11 = nullptr, *label_2 = nullptr,
           *label = nullptr;
    QSlider *frequency_Slider_2 = nullptr, *power_Slider_2 = nullptr, *speed_Slider_2 = nullptr,
            *pulse_Slider_2 = nullptr, *DPI_Slider_2 = nullptr, *ModelSize_Slider_2 = nullptr;
    QLineEdit *lineEdit_frequency_2 = nullptr, *lineEdit_power_2 = nullptr, *lineEdit_speed_2 = nullptr,
              *lineEdit_pulse_2 = nullptr, *lineEdit_DPI = nullptr, *lineEdit_ModelSize = nullptr;
    QPushButton *previewBtn_2 = nullptr, *markBtn_2 = nullptr, *stopBtn_2 = nullptr, *focusBtn_2 = nullptr;
};
