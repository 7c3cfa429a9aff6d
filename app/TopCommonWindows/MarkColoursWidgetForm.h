/*
 * Gives the nested Form struct its full definition, a plain bundle of widget pointers that
 * MarkColoursWidget reaches through its ui pointer. The dialog's main header declares Form without
 * defining it, so code that includes that header does not depend on the controls or recompile when
 * one is added.
 */
#pragma once

#include "TopCommonWindows/MarkColoursWidget.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGraphicsView;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
// Forward declarations are enough because the struct holds pointers; code that calls into a
// control needs that control's own header.
class CustomComboBox;

// The colour-marking dialog's controls, built in code with the object names its slots are bound by.
struct MarkColoursWidget::Form
{
    // Each pointer starts null, so a control must be created and assigned before a slot uses it.
    QGridLayout *gridLayout_2 = nullptr;
    QGraphicsView *originalGraphicsView = nullptr;
    QGraphicsView *selectedGraphicsView = nullptr;
    QWidget *widget = nullptr; // the control column
    QGridLayout *gridLayout_3 = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label = nullptr;
    QComboBox *contourComboBox = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_currentColourName = nullptr;
    QCheckBox *checkBox_setColorNumber = nullptr;
    QPushButton *AdvanceBtn = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_6 = nullptr;
    QLabel *label_5 = nullptr;
    QComboBox *comboBox_colourNum = nullptr;
    CustomComboBox *widget_colourNum = nullptr;
    QLabel *label_colorName = nullptr;
    QPushButton *ClearColourBtn = nullptr;
    QPushButton *RecoloringBtn = nullptr;
    QCheckBox *checkBox_deleteContour = nullptr;
    QPushButton *deleteCounterBtn = nullptr;
    QCheckBox *checkBox_showLabel = nullptr;
    QCheckBox *checkBox_showCurrentLabel = nullptr;
    QPushButton *SetNumberingColorBtn = nullptr;
    QCheckBox *checkBox_showOnlySelected = nullptr;
    QPushButton *btn_highlightColor = nullptr;
    QLabel *label_4 = nullptr;
    QDoubleSpinBox *doubleSpinBox_highlightWidth = nullptr;
    QPushButton *btn_ok = nullptr;
};
