#pragma once

#include <QDoubleSpinBox>

// A spin box of decimals that takes "." and the language's decimal separator alike (DecimalInput)
// and no group separators: Qt's own box would read "1,5" as 15 where "," groups thousands, and
// "1.5" as 15 where "." does. It shows its value with the language's separator. With no decimals a
// typed decimal is rounded when the box is left ("30,5" is 31), never read as 305.
class DecimalSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit DecimalSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;
};
