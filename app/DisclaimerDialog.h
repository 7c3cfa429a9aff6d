#pragma once

#include <QDialog>

class QScrollArea;

// Disclaimer with refuse (the default button) and agree.
class DisclaimerDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DisclaimerDialog(QWidget *parent = nullptr);

    // True only when the user agreed; refusing, Return and closing all give false.
    static bool askUser(QWidget *parent = nullptr);

private:
    void setupUi();

    QScrollArea *m_scrollArea = nullptr;
};
