#pragma once

#include "Gravcore.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

// Hatch-fill dialog: edits the first fill entry of the selected shape. Lengths are shown in
// millimetres and stored in scene units.
class FillWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FillWidget(QWidget *parent = nullptr);

    void updateComboBox();
    void RemoveFrame();
    void saveFillParam();
    void InitLineEdit();
    void InitTitleBar();

public slots:
    void updateFillParam();
    void on_OKBtn_clicked();
    void on_CancleBtn_clicked();
    void on_EnableFillCheckBox_stateChanged(int state);
    void on_OutLineCheckBox_stateChanged(int state);
    void on_FillTyoeComboBox_currentIndexChanged(int index);
    void on_FillModeComboBox_currentIndexChanged(int index);
    void on_FillSpaceLineEdit_textEdited(const QString &text);
    void on_AngleLineEdit_textEdited(const QString &text);
    void on_AngleLineEdit_textChanged(const QString &text);
    void on_IndentationLineEdit_textEdited(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Escape cancels, as it does in every other dialog.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildForm();
    // The selected item and its first fill entry; false when there is none.
    bool firstEntry(QGraphicsItem **item, s_itemPropety *prop, fillParam *entry) const;

    Gravcore *m_lib = nullptr;
    bool m_enableFill = true;
    bool m_enableOutline = false;
    int m_type = 0;
    float m_dist = 5.0f;
    double m_angle = 0;
    double m_indent = 10.0;
    int m_index = 0;

    QCheckBox *m_fillBox = nullptr;
    QCheckBox *m_outlineBox = nullptr;
    QComboBox *m_typeCombo = nullptr;
    QComboBox *m_modeCombo = nullptr;
    QLineEdit *m_spaceEdit = nullptr;
    QLineEdit *m_angleEdit = nullptr;
    QLineEdit *m_indentEdit = nullptr;
};
