#pragma once

#include <QSpinBox>

// A spin box of whole numbers that takes digits, and a typed decimal rounded when the box is left
// ("30,5" is 31): Qt's own box drops the separator, so that "0,5" becomes 5 without a word.
class WholeSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit WholeSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;
    int valueFromText(const QString &text) const override;
    QString textFromValue(int value) const override;
};
