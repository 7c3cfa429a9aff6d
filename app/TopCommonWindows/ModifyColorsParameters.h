#pragma once

#include <QWidget>

#include "records/MARK_PARAM.h"
#include "records/fillParam.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// Edits the marking (page 0) or hatch-fill (page 1) parameters of one colour-number entry and hands
// the edited record back with its key; it never touches the table file. Fields the page does not
// show pass through unchanged.
class ModifyColorsParameters : public QWidget
{
    Q_OBJECT
public:
    explicit ModifyColorsParameters(QWidget *parent = nullptr);

    void DisplayRelativeParameters(int page, int key, const MARK_PARAM &mark, const fillParam &fill);
    void getMarkParam();
    void getFillParam();
    // Six significant digits, exponent form from one million and below 0.0001.
    static QString formatNumber(double value);

signals:
    void modifyMarkParam(MARK_PARAM param, int currentIndex);
    void modifyFillParam(fillParam param, int currentIndex);

public slots:
    void on_OKBtn_clicked();
    void on_CancleBtn_clicked();

private:
    void buildForm();

    MARK_PARAM m_markParam;
    fillParam m_fillParam = fillParam::newShapeDefault();
    int m_currentIndex = -1;

    QStackedWidget *stackedWidget = nullptr;
    QLineEdit *lineEdit_frequence = nullptr;
    QLineEdit *lineEdit_power = nullptr;
    QLineEdit *lineEdit_speed = nullptr;
    QLineEdit *lineEdit_pluse = nullptr;
    QLineEdit *lineEdit_markTimes = nullptr;
    QCheckBox *EnableFillCheckBox = nullptr;
    QCheckBox *OutLineCheckBox = nullptr;
    QComboBox *FillTyoeComboBox = nullptr;
    QLineEdit *FillSpaceLineEdit = nullptr;
    QLineEdit *AngleLineEdit = nullptr;
    QLineEdit *IndentationLineEdit = nullptr;
    QComboBox *FillModeComboBox = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancleBtn = nullptr;
};
