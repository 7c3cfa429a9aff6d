#pragma once

#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpacerItem;
class QStackedWidget;
class QTabWidget;
class QWidget;

// The controls of the field correction page. Object names are fixed: device keys, validators,
// the control-state file and the connect-by-name slots all find the controls by them.
class Ui_AreaMirrorCorrect
{
public:
    void setupUi(QWidget *page);
    // Captions, so a language change can re-run them.
    void retranslateUi(QWidget *page);

    QLabel *label_15 = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QRadioButton *rdScanMirror0 = nullptr;
    QRadioButton *rdScanMirror1 = nullptr;
    QList<QSpacerItem *> lensSpacers;
    QCheckBox *useFileCheckBox = nullptr;
    QLineEdit *filePathLD = nullptr;
    QPushButton *useFileBtn1 = nullptr;
    QPushButton *useFileBtn2 = nullptr;
    QLabel *label_20 = nullptr;
    QCheckBox *checkBox_VisualCorrection = nullptr;
    QLabel *label_VisualCorTip = nullptr;
    QCheckBox *cb_CF00 = nullptr;
    QCheckBox *cb_XReverse = nullptr;
    QCheckBox *cb_YReverse = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QTabWidget *tabWidget = nullptr;
    QTabWidget *tabWidget_3 = nullptr;

    QLabel *label_5 = nullptr;
    QScrollArea *scrollArea = nullptr;
    QLabel *label_22 = nullptr;
    QLineEdit *line_pluse = nullptr;
    QLabel *label_34 = nullptr;
    QLabel *label_33 = nullptr;
    QLineEdit *line_frequence = nullptr;
    QLabel *label_35 = nullptr;
    QLineEdit *line_power = nullptr;
    QLineEdit *line_speed = nullptr;
    QLineEdit *line_size = nullptr;
    QLineEdit *lineEdit_ExposureTime = nullptr;
    QPushButton *btnSend0Text = nullptr;
    QPushButton *btnSend0Rect = nullptr;
    QPushButton *CircleBtn = nullptr;
    QPushButton *btnSend0Dot = nullptr;
    QPushButton *btnStop = nullptr;
    QPushButton *MirrorCorrectionBtn = nullptr;
    QLabel *label_17 = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QPushButton *NinePointsBtn = nullptr;
    QPushButton *WriteCameraParamBtn = nullptr;
    QPushButton *ReadCameraParamBtn = nullptr;
    QLabel *label_18 = nullptr;
    QGroupBox *groupBox_4 = nullptr;
    QPushButton *exportGlobalBtn = nullptr;
    QPushButton *importGlobalBtn = nullptr;
};
