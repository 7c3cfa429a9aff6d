#pragma once

#include <QList>
#include <QWidget>

class Gravcore;
class QGraphicsItem;
class QLineEdit;
class QRadioButton;
class QPushButton;

// Offset-outline dialog: distance, corners, direction and double-line spacing, with a live preview
// outline in the scene. OK hands the four values to its owner, which creates the real outline.
class OutlineParamWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OutlineParamWidget(QWidget *parent = nullptr);
    ~OutlineParamWidget() override;

    void initWidget();
    void setOutLineColor();
    QGraphicsItem *previewItem() const { return m_previewItem; }

signals:
    // offset (mm), corner code, direction code, spacing (mm)
    void sendOutLineParam(QList<double> list);

public slots:
    void on_AngleSquareRB_clicked();
    void on_RoundedAngleRB_clicked();
    void on_RightAngleRB_clicked();
    void on_TurnInRB_clicked();
    void on_TurnOutRB_clicked();
    void on_InnerDoubleRB_clicked();
    void on_ExternalDoubleRB_2_clicked();
    void on_IOBorderLineEdit_textChanged(const QString &text);
    void on_OffsetLineEdit_textEdited(const QString &text);
    void on_OKBtn_clicked();
    void on_CancelBtn_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void setRBtnExclusive();
    void initLineEdit();
    void rebuildPreview();
    void removePreview();

    Gravcore *m_lib = nullptr;
    QList<double> m_paramList;
    double m_offset = 1.0;
    int m_cornerType = 0;
    int m_direction = 0;
    double m_spacing = 0.0;
    QGraphicsItem *m_previewItem = nullptr;

    QRadioButton *m_squareRB = nullptr;
    QRadioButton *m_roundRB = nullptr;
    QRadioButton *m_rightRB = nullptr;
    QRadioButton *m_inRB = nullptr;
    QRadioButton *m_outRB = nullptr;
    QRadioButton *m_outerDoubleRB = nullptr;
    QRadioButton *m_innerDoubleRB = nullptr;
    QLineEdit *m_distanceEdit = nullptr;
    QLineEdit *m_spacingEdit = nullptr;
};
