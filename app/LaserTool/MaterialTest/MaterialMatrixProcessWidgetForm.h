/*
 * Gathers the pointers to the controls that the widget's methods read and write through ui. The
 * struct owns nothing: every pointer starts as null, so those methods can run only once the
 * controls have been created. Members starting with v describe the rows of the test grid, and
 * those starting with h its columns.
 */
#pragma once

#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// The test window's controls, built in code with the object names the slots are bound by.
struct MaterialMatrixProcessWidget::Form
{
    // Keeps a fixed order: an empty entry, the built-in names, then the user presets, with a
    // separator row before each of the two groups.
    QComboBox *comboBox_preinstall = nullptr;
    QPushButton *SavePreinstallBtn = nullptr;
    QPushButton *DeletePresetBtn = nullptr;
    QPushButton *ImportPresetBtn = nullptr;
    QPushButton *ExportPresetBtn = nullptr;
    QLineEdit *lineEdit_headLine = nullptr;
    QGroupBox *groupBox = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QSpinBox *spinBox_vNum = nullptr;
    QComboBox *comboBox_vParameter = nullptr;
    QDoubleSpinBox *doubleSpinBox_vMinValue = nullptr;
    QDoubleSpinBox *doubleSpinBox_vMaxValue = nullptr;
    // Height of one cell, not of the whole grid.
    QDoubleSpinBox *doubleSpinBox_vHeight = nullptr;
    QDoubleSpinBox *doubleSpinBox_vYCenter = nullptr;
    QSpinBox *spinBox_hNum = nullptr;
    QComboBox *comboBox_hParameter = nullptr;
    QDoubleSpinBox *doubleSpinBox_hMinValue = nullptr;
    QDoubleSpinBox *doubleSpinBox_hMaxValue = nullptr;
    QDoubleSpinBox *doubleSpinBox_hWidth = nullptr;
    QDoubleSpinBox *doubleSpinBox_hXCenter = nullptr;
    QPushButton *PreviewBtn = nullptr;
    QPushButton *BorderBtn = nullptr;
    QPushButton *StartBtn = nullptr;
    QPushButton *PauseBtn = nullptr;
    QPushButton *StopBtn = nullptr;
    QPushButton *EditMaterialSettingBtn = nullptr;
    QPushButton *EditorialTextSettingBtn = nullptr;
    QPushButton *EditingEdgeSettingBtn = nullptr;
    QCheckBox *checkBox_EnableText = nullptr;
    QCheckBox *checkBox_EnableEdge = nullptr;
    QLabel *label_18 = nullptr;
    QLabel *label_OutputSize = nullptr;
    QPushButton *CloseBtn = nullptr;
};
