#pragma once

#include "Gravcore.h"
#include "IResizable.h"

#include <QMap>
#include <QPointF>
#include <QWidget>

class ConfigSettings;
class QCheckBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QShowEvent;
class QUndoStack;

// Position, size, ratio lock and rotation of the selected object. X and Y refer to one of nine
// anchor points of its bounding box (setting "azimuth"); all lengths are millimetres.
class ObjectPropertyWidget : public QWidget, public IResizable
{
    Q_OBJECT
public:
    explicit ObjectPropertyWidget(QWidget *parent = nullptr);
    ~ObjectPropertyWidget() override;

    void EnableControl();
    void updateObjPointF();
    void InitLineEdit();
    void applyScale(double factor) override;
    void updateAdaptiveStyle();
    // Shows the selection's real values again whenever the stack undoes or redoes a step.
    void followUndoStack(QUndoStack *stack);

    static QPointF getOffsetByType(int anchor, double w, double h);
    static QMap<int, QPointF> getOffsetMap(double w, double h);
    static QPointF calculateNewPosition(int anchor, QPointF pos, double w, double h);

signals:
    void changedStrideSignal(float stride);

public slots:
    void updateObjPostion();
    void updateObjproperties(QMap<QGraphicsItem *, s_itemPropety> map);
    void on_XpLineEdit_textChanged(const QString &text);
    void on_YpLineEdit_textChanged(const QString &text);
    void on_WidthlineEdit_editingFinished();
    void on_HeightLineEdit_editingFinished();
    void on_LockCheckBox_stateChanged(int state);
    void on_radioButton_1_clicked();
    void on_radioButton_2_clicked();
    void on_radioButton_3_clicked();
    void on_radioButton_4_clicked();
    void on_radioButton_5_clicked();
    void on_radioButton_6_clicked();
    void on_radioButton_7_clicked();
    void on_radioButton_8_clicked();
    void on_radioButton_9_clicked();
    void on_AngleDoubleSpinBox_textChanged(const QString &text);
    void on_lineEdit_stride_textChanged(const QString &text);
    void on_AngleSpinBoxTextEdited(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void onSelection();
    void finishFieldEdit();
    void chooseAnchor(int anchor);
    void moveAxis(bool x, const QString &text);
    void resize(bool byWidth);
    void rotate(const QString &text);
    QList<QWidget *> editors() const;

    Gravcore *m_lib = nullptr;
    ConfigSettings *m_settings = nullptr;
    int m_azimuth = 5;
    bool m_isUpdating = false;
    bool m_applying = false; // the strip's own edit is being pushed: no refresh under the typing
    QPointF m_shownPos{0, 0};

    QLineEdit *m_x = nullptr;
    QLineEdit *m_y = nullptr;
    QLineEdit *m_width = nullptr;
    QLineEdit *m_height = nullptr;
    QCheckBox *m_lock = nullptr;
    QDoubleSpinBox *m_angle = nullptr;
    QGridLayout *m_anchorGrid = nullptr;
    QRadioButton *m_anchors[9] = {};
    QLabel *m_strideLabel = nullptr;
    QLineEdit *m_stride = nullptr;
};
