#pragma once

#include <QValidator>

// Whole numbers within a range, as typed: digits without a leading zero, a "-" where the range
// goes below zero, and a decimal ("30,5" or "30.5") taken as intermediate and rounded when the
// field is left (fixup), so that a typed separator never runs the digits on each side together.
class WholeValidator : public QValidator
{
    Q_OBJECT
public:
    WholeValidator(int bottom, int top, QObject *parent = nullptr);

    State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;

    // The verdict on a typed text against a range, shared with the whole-number spin boxes.
    static State state(const QString &text, double bottom, double top);
    // A typed decimal rounded to its whole number as digits; text is left alone when it is none.
    static void round(QString &text);

private:
    int m_bottom;
    int m_top;
};
