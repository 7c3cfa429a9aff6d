#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class Domain;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The bar's form: 13 buttons in one row, six of them hidden by the bar.
class Ui_Quick3DOperationBar
{
public:
    void setupUi(QWidget *bar);
    void retranslateUi(QWidget *bar);

    QGridLayout *gridLayout = nullptr;
    QPushButton *SaveBtn = nullptr, *SaveAsBtn = nullptr, *Render3DBtn = nullptr, *FrameItemBtn = nullptr;
    QPushButton *PointCloudBtn = nullptr, *View3DBackBtn = nullptr, *View3DFontBtn = nullptr;
    QPushButton *View3DLeftBtn = nullptr, *View3DRightBtn = nullptr, *View3DTopBtn = nullptr;
    QPushButton *View3DBottomBtn = nullptr, *View3DGridBtn = nullptr, *View3DMoveBtn = nullptr;
    QList<QPushButton *> buttons; // in column order
};

// The small bar floating over the 3D view of both 3D pages: six view directions, and a move
// popup that shifts or turns the model. It keeps the view direction and the summed move offsets;
// the pages apply the moves to their view.
class Quick3DOperationBar : public QWidget
{
    Q_OBJECT
public:
    explicit Quick3DOperationBar(QWidget *parent = nullptr);
    ~Quick3DOperationBar() override;

    void setDomainWidget(Domain *domain) { m_domain = domain; }

    int ReturnDirection() const { return m_direction; }
    int ReturnDirectionValue() const { return m_directionValue; }
    QList<int> ReturnMovePos() const { return {m_moveX, m_moveY, m_moveZ}; }
    static QString getNormalButtonStyle();
    static QString getSelectedButtonStyle();

    void setViewDirection(int value);
    void setTopViewButtonChecked();
    void restartButtonStyle();
    void resetDirection();
    void resetMoveState();
    void setMoveWidgetVisible(bool visible);
    void updateMoveWidgetPos();

    bool isMoveMode() const { return m_moveMode; }
    QWidget *moveWidget() const { return m_moveWidget; }
    Ui_Quick3DOperationBar *form() const { return ui; }

signals:
    void sendChangeView();
    void sendmoveView(double offsetX, double offsetY, double offsetZ);
    void sendrotateView(int direction, int angle);

protected:
    void changeEvent(QEvent *event) override;

private:
    void initMoveWidget();
    void setButtonStyle();
    void initButtonGroup();
    void onButtonGroupClicked(QAbstractButton *button);
    void applyView(int value);
    void onMoveClicked();
    void onRotateClicked();
    void on_View3DMoveBtn_clicked();
    QPushButton *viewButton(int value) const;

    Ui_Quick3DOperationBar *ui = nullptr;
    Domain *m_domain = nullptr;
    QButtonGroup *m_buttonGroup = nullptr;
    int m_direction = 3;
    int m_directionValue = 5;
    int m_moveX = 0, m_moveY = 0, m_moveZ = 0;
    bool m_moveMode = false;
    QWidget *m_moveWidget = nullptr;
    QGroupBox *m_moveGroup = nullptr;
    QGroupBox *m_rotateGroup = nullptr;
    QRadioButton *m_moveAxis[3] = {};
    QRadioButton *m_rotateAxis[3] = {};
    QLineEdit *m_moveStep = nullptr;
    QComboBox *m_angle = nullptr;
};
