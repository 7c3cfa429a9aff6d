/*
 * Holds pointers to the widgets and layouts of the vision window's form, with the two methods that
 * build it and fill in its texts. setupUi has to run before a pointer is used, since they start
 * out null, and it calls retranslateUi itself. From then on the window's slots reach the widgets
 * through this object, read their values and change their state directly.
 */
#pragma once

// Forward declarations are enough for pointers, so a source file that calls a widget's methods has
// to include that widget's header itself.
class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QVBoxLayout;
class QWidget;
class MyLabel;
class ROIGraphicsView;

// Form of the vision window (object names as the slots connected by name expect).
class Ui_MainWindow
{
public:
    // The objects are owned through Qt's parent chain, which ends at the window, and go with it;
    // this class deletes nothing.
    QAction *actionCamera = nullptr;
    QAction *actioncalibration = nullptr;
    QAction *actionLoad = nullptr;
    QWidget *centralwidget = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page = nullptr;
    MyLabel *label = nullptr;
    QWidget *page_2 = nullptr;
    ROIGraphicsView *graphicsView = nullptr;
    QLabel *ModelLabel = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLabel *label_7 = nullptr;
    QComboBox *comboROIType = nullptr;
    QPushButton *clearRoiBtn = nullptr;
    QGroupBox *groupBox = nullptr;
    QGridLayout *gridLayout_6 = nullptr;
    QLabel *label_3 = nullptr;
    QLineEdit *lineEdit_Num = nullptr;
    QLabel *label_matchNum = nullptr;
    QLabel *label_4 = nullptr;
    QLineEdit *lineEdit_Score = nullptr;
    QLabel *label_matchScore = nullptr;
    QLabel *label_5 = nullptr;
    QLineEdit *lineEdit_iouThreshold = nullptr;
    QLabel *label_OverlapRatio = nullptr;
    QLabel *label_6 = nullptr;
    QLineEdit *lineEdit_defectRatio = nullptr;
    QLabel *label_DifferenceRatio = nullptr;
    QLabel *label_9 = nullptr;
    // Its index is stored as the match method: 0 for NCC, 1 for edge features.
    QComboBox *comboBox_matchingMethod = nullptr;
    QCheckBox *checkBox = nullptr;
    QPushButton *AdvancedBtn = nullptr;
    QCheckBox *checkBox_AutomaticMasking = nullptr;
    QPushButton *ManualCorMaskBtn = nullptr;
    QGridLayout *gridLayout = nullptr;
    QPushButton *getImageBtn = nullptr;
    QPushButton *drawRoi = nullptr;
    QPushButton *SaveModel = nullptr;
    QPushButton *ReadModelBtn = nullptr;
    QPushButton *trainModel = nullptr;
    QPushButton *Execute = nullptr;
    QPushButton *saveSourceAndMode = nullptr;
    QPushButton *EdgeMatchBtn = nullptr;
    QPushButton *ViewBestEdgePointsBtn = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QLabel *label_8 = nullptr;
    QComboBox *matchingMethodCB = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *label_2 = nullptr;
    QPushButton *pushButton = nullptr;
    QPlainTextEdit *LogTextEdit = nullptr;
    QMenuBar *menubar = nullptr;
    QStatusBar *statusbar = nullptr;

    void setupUi(QMainWindow *window);
    // Also writes the default parameter values, so a second call replaces what was typed into
    // those edits.
    void retranslateUi(QMainWindow *window);
};
