#pragma once

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTextEdit;
class QWidget;

// The inner-engraving page's form, built in code: the 3D view's place on the left and a scrolled
// column of two stacked pages on the right (the 3D controls, and the relief-service page).
class Ui_stl3DModelWidget
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QGridLayout *gridLayout_9 = nullptr;
    QHBoxLayout *viewLayout = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QStackedWidget *stackedWidget = nullptr, *stackedWidget_2 = nullptr;
    QWidget *page = nullptr, *page_2 = nullptr, *page_3 = nullptr, *page_4 = nullptr;

    // Page 0.
    QLabel *label = nullptr, *label_37 = nullptr, *label_2 = nullptr, *label_44 = nullptr;
    QLineEdit *lineEdit_ReliefFile = nullptr, *lineEdit_textureImage = nullptr, *lineEdit_ZaxisHeight = nullptr;
    QPushButton *openReliefFileBtn = nullptr, *upwardBtn = nullptr, *downwardBtn = nullptr, *ImgToRefileBtn = nullptr;
    QComboBox *comboBox_LayserSource = nullptr;
    QCheckBox *checkBox_textureImage = nullptr, *checkBox_ReturnOldPos = nullptr, *checkBox_hideCrystal = nullptr;
    QLabel *label_18 = nullptr, *label_19 = nullptr, *label_20 = nullptr, *label_21 = nullptr;
    QDoubleSpinBox *doubleSpinBox_spinX = nullptr, *doubleSpinBox_spinY = nullptr, *doubleSpinBox_spinZ = nullptr;
    QDoubleSpinBox *doubleSpinBox_skewX = nullptr, *doubleSpinBox_skewY = nullptr, *doubleSpinBox_skewZ = nullptr;
    QDoubleSpinBox *doubleSpinBox_ScaleModel = nullptr;
    QDoubleSpinBox *doubleSpinBox_ModelXSize = nullptr, *doubleSpinBox_ModelYSize = nullptr,
                   *doubleSpinBox_ModelZSize = nullptr;
    QLabel *label_12 = nullptr, *label_7 = nullptr, *label_6 = nullptr, *label_5 = nullptr;
    QFrame *line_4 = nullptr, *line_3 = nullptr, *line_2 = nullptr, *line = nullptr;
    QLabel *label_13 = nullptr, *label_14 = nullptr, *label_15 = nullptr, *label_16 = nullptr, *label_17 = nullptr;
    QDoubleSpinBox *doubleSpinBox_XYSpacing = nullptr, *doubleSpinBox_XYMaxSpacing = nullptr,
                   *doubleSpinBox_ZSpacing = nullptr;
    QSpinBox *spinBox_plieNumber = nullptr, *spinBox_markNumber = nullptr;
    QLabel *label_10 = nullptr, *label_24 = nullptr, *label_23 = nullptr, *label_25 = nullptr;
    QLabel *label_26 = nullptr, *label_27 = nullptr, *label_28 = nullptr, *label_29 = nullptr;
    QDoubleSpinBox *doubleSpinBox_stride = nullptr, *doubleSpinBox_ditherCoefficient = nullptr,
                   *doubleSpinBox_refractiveIndex = nullptr, *doubleSpinBox_mergeCoefficient = nullptr;
    QDoubleSpinBox *doubleSpinBox_stlDensity = nullptr, *doubleSpinBox_objDensity = nullptr,
                   *doubleSpinBox_objSparse = nullptr;
    QSpinBox *spinBox_stlLayer = nullptr;
    QLabel *label_11 = nullptr;
    QDoubleSpinBox *doubleSpinBox_CrystalXSize = nullptr, *doubleSpinBox_CrystalYSize = nullptr,
                   *doubleSpinBox_CrystalZSize = nullptr;
    QLabel *label_3 = nullptr, *label_4 = nullptr;
    QDoubleSpinBox *doubleSpinBox_axisDepth = nullptr, *doubleSpinBox_correctDepth = nullptr;
    QLabel *label_9 = nullptr, *label_8 = nullptr, *label_22 = nullptr;
    QSlider *frequency_Slider = nullptr, *power_Slider = nullptr, *dotDelay_Slider = nullptr;
    QLineEdit *lineEdit_frequency = nullptr, *lineEdit_power = nullptr, *lineEdit_dotDelay = nullptr;
    QPushButton *previewBtn = nullptr, *markBtn = nullptr, *stopBtn = nullptr, *focusBtn = nullptr;

    // Page 1.
    QWidget *widget = nullptr;
    QLabel *label_45 = nullptr;
    QPushButton *userInfoBtn = nullptr;
    QGroupBox *groupBox_loginGroup = nullptr, *orderGroup = nullptr, *payDownloadGroup = nullptr, *logGroup = nullptr;
    QLabel *label_30 = nullptr, *label_31 = nullptr;
    QLineEdit *m_accountEdit = nullptr, *m_pwdEdit = nullptr;
    QCheckBox *checkBox_rememberPassWord = nullptr;
    QPushButton *ForgetPasswordBtn = nullptr, *m_loginBtn = nullptr, *m_logoutBtn = nullptr,
                *userRegistrationBtn = nullptr;
    QLabel *label_32 = nullptr, *label_33 = nullptr, *label_34 = nullptr, *label_35 = nullptr, *label_36 = nullptr;
    QLineEdit *m_regAccountEdit = nullptr, *m_regPwdEdit = nullptr, *m_regConfirmPwdEdit = nullptr,
              *m_regNicknameEdit = nullptr, *m_regPhoneEdit = nullptr;
    QPushButton *m_regBtn = nullptr, *BackToLoginBtn = nullptr;
    QLineEdit *lineEdit_imgPath = nullptr, *m_orderIdEdit = nullptr;
    QPushButton *m_selectImgBtn = nullptr, *m_createOrderBtn = nullptr, *m_getOrderListBtn = nullptr,
                *m_getWechatPayCodeBtn = nullptr, *Engraving3DBtn = nullptr;
    QLabel *m_progressLabel = nullptr, *label_42 = nullptr, *m_qrCodeLabel = nullptr;
    QProgressBar *m_uploadProgressBar = nullptr;
    QTextEdit *m_logTextEdit = nullptr;
};
