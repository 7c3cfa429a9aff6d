/*
 * Holds the pointers through which the dialog's code reaches its controls: one CuttingSetForm for
 * each parameter set, plus the stack and the buttons they share. All pointers are null until
 * setupUi has run; after that the Qt parents own the widgets, so nothing is deleted through this
 * form.
 */
#pragma once

#include <array>

class QCheckBox;
class QComboBox;
class QDialog;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QWidget;

// The controls of one parameter set (one page of the set stack).
struct CuttingSetForm
{
    QWidget *page = nullptr;
    QGridLayout *pageGrid = nullptr;
    QLabel *sourceLabel = nullptr;
    QComboBox *source = nullptr;
    QLabel *frequenceLabel = nullptr;
    // Typed as the Qt base class; the object that setupUi creates is a DecimalSpinBox.
    QDoubleSpinBox *frequence = nullptr;
    QLabel *speedLabel = nullptr;
    QDoubleSpinBox *speed = nullptr;
    QLabel *powerLabel = nullptr;
    QDoubleSpinBox *power = nullptr;
    QLabel *pulseLabel = nullptr;
    QDoubleSpinBox *pulse = nullptr;
    QHBoxLayout *modeRow = nullptr;
    QLabel *modeLabel = nullptr;
    QComboBox *mode = nullptr;
    QGroupBox *group = nullptr;
    QGridLayout *groupGrid = nullptr;
    // Page 0 holds the line controls, page 1 the fill controls, matching the index of mode.
    QStackedWidget *innerStack = nullptr;
    QWidget *linePage = nullptr;
    QGridLayout *lineGrid = nullptr;
    QLabel *linePassLabel = nullptr;
    QSpinBox *linePassTimes = nullptr;
    QLabel *offsetLabel = nullptr;
    QDoubleSpinBox *incisionOffset = nullptr;
    QLabel *offsetDirection = nullptr;
    QWidget *fillPage = nullptr;
    QGridLayout *fillGrid = nullptr;
    QCheckBox *enableFill = nullptr;
    QCheckBox *outLine = nullptr;
    QLabel *fillTypeLabel = nullptr;
    QComboBox *fillType = nullptr;
    QLabel *fillSpaceLabel = nullptr;
    QLineEdit *fillSpace = nullptr;
    QLabel *fillAngleLabel = nullptr;
    QLineEdit *fillAngle = nullptr;
    QLabel *indentationLabel = nullptr;
    QLineEdit *indentation = nullptr;
    QLabel *fillModeLabel = nullptr;
    QComboBox *fillMode = nullptr;
    QLabel *fillPassLabel = nullptr;
    QSpinBox *fillPassTimes = nullptr;
};

// The dialog's form, built in code: three set pages (material, word, edge) and OK/Cancel.
class Ui_CuttingSettingsWidget
{
public:
    QGridLayout *gridLayout_13 = nullptr;
    QStackedWidget *stackedWidget_2 = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancleBtn = nullptr;
    // Indexed by set number, which is also the page index in stackedWidget_2.
    std::array<CuttingSetForm, 3> sets;

    // Must run before any other member is used, retranslateUi included.
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
