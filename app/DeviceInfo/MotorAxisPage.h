#pragma once

#include "DeviceInfo/DeviceParamPage.h"

#include <optional>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;

// What the motor-axis pages (roller, gripper, width extension) share: their "$M<axis>nn" fields in
// two columns, the direction check box and the orientation combo box on bits 0 and 1 of
// "$M<axis>01", and for the rotary axes the whole form.
class MotorAxisPage : public DeviceParamPage
{
    Q_OBJECT
public:
    MotorAxisPage(const DeviceParamPageOptions &options, int axis, QWidget *parent = nullptr);
    ~MotorAxisPage() override;

protected:
    struct Field
    {
        QString label;
        const char *stem;  // with the number, the object name "stem_M<axis>nn"
        int number;
        QString unit;
        bool hidden;
    };
    // What tells the two rotary axis forms apart.
    struct RotaryForm
    {
        const char *delayStem;
        bool leadsShown;
        int unitWidth;
        bool fixedUnitWidth;
        bool diameterEdit;           // the workpiece diameter beside the test move
        const char *markMode;        // the marking mode whose canvas follows the orientation
        const double *perimeterOf;   // the diameter that mode marks around
    };

    QString wordKey() const;  // "$M<axis>01"
    QString fieldName(const char *stem, int number) const;
    QLineEdit *fieldEdit(const Field &field);
    // The speed rows every axis page shows at the top of its right column.
    QList<Field> speedFields() const;
    // A text of the shared form in the user's language.
    QString axisText(const char *source) const;

    // The page's stylesheet: white page, line edits of that minimum width, the given rules, tick boxes.
    void applyStyle(int editWidth, const QString &rules);
    // Both grids, one per column, so that a hidden row closes up within its own column.
    void startColumns(int unitWidth);
    // A row of label, control and what follows it (a unit, a button, a tip); hidden rows are hidden
    // whole. Appends when row < 0. Gives the row's widgets.
    QList<QWidget *> addRow(int column, int row, const QString &label, QWidget *control, QWidget *after,
                            bool hidden);
    QHBoxLayout *finishColumns();
    // The direction box and the orientation box with its two choices, on bits 0 and 1 of the word.
    void makeDirectionBox();
    void makeOrientationBox(const QStringList &orientations);
    // Both boxes from the stored word; sends nothing.
    void showWord();
    void buildRotaryForm(const RotaryForm &form);

    QCheckBox *m_direction = nullptr;
    QComboBox *m_towards = nullptr;
    QLineEdit *m_diameter = nullptr;
    QList<QWidget *> m_pulsesRow;

private slots:
    void onDirectionClicked(bool checked);
    void onTowardsChanged(int index);

private:
    int m_axis;
    std::optional<RotaryForm> m_rotary;
    QGridLayout *m_columns[2] = {nullptr, nullptr};
};
