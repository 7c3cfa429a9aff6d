#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;

// Theory and measured size of a marked test pattern; their ratio scales a field's correction
// ratio. Shown as an application-modal window; signalClose() when two usable values are confirmed.
class CalMirrorRotia : public QWidget
{
    Q_OBJECT
public:
    explicit CalMirrorRotia(const QString &theory, QWidget *parent = nullptr);

    void SetWindowsTitle(const QString &title);
    double getRatio() const { return m_ratio; }

    // A field's text scaled by the ratio: 6 decimals, then at most 6 significant digits.
    static QString scaledText(const QString &fieldText, double ratio);

signals:
    void signalClose();

public slots:
    void on_line_theory_textChanged(const QString &);
    void on_line_actual_textChanged(const QString &);
    void on_pushButton_accept_clicked();
    void on_pushButton_reject_clicked();

private:
    // Both values usable: above 0 (a negative ratio would reach the board).
    bool readValues(double &theory, double &actual) const;

    QLineEdit *m_theory = nullptr;
    QLineEdit *m_actual = nullptr;
    double m_ratio = 1.0;
};
