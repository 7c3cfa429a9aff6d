#pragma once

#include <QSpinBox>

// A spin box of whole numbers that takes digits only: Qt's own box drops a group separator, so
// that "0,5" (or "0.5" where "." groups thousands) becomes 5 without a word.
class WholeSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit WholeSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
    int valueFromText(const QString &text) const override;
    QString textFromValue(int value) const override;
};
