#pragma once

#include "DeviceInfo/PulseFreqData.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Adds a row to the pulse-width table or changes one; stores and sends nothing itself.
class PluseFreqSetDialog : public QDialog
{
    Q_OBJECT
public:
    // Widest values the board's packed row holds.
    static constexpr int MaxPulseWidth = 1023;
    static constexpr int MaxCurrentFreq = 4095;
    static constexpr int MaxMaxFreq = 10239;

    explicit PluseFreqSetDialog(bool isModify, QWidget *parent = nullptr);

    void setEditData(const PulseFreqData &data);
    PulseFreqData getInputData() const;
    // The refusal the OK button would show, or empty when the row is accepted.
    QString check() const;

    static void popupTipDialog(QWidget *parent, const QString &text);

private slots:
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();

private:
    void setRegularLineEdit();

    QLabel *m_labelTitle = nullptr;
    QLabel *m_labelNumber = nullptr;
    QLineEdit *m_pulse = nullptr;
    QLineEdit *m_curFreq = nullptr;
    QLineEdit *m_maxFreq = nullptr;
    bool m_isModify = false;
};
