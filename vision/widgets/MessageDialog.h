#pragma once

#include <QDialog>
#include <QString>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// Form of the prompt dialog.
class Ui_MessageDialog
{
public:
    QGridLayout *gridLayout = nullptr;
    QWidget *widget = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLabel *tipLabel = nullptr;
    QWidget *widget_2 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *confirmBtn = nullptr;
    QPushButton *closeBtn = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

// The library's modal notice: one centred message, "确认" and optionally "取消". Both buttons close
// the dialog (exec() then returns Rejected); only the signal tells "确认" apart.
class MessageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MessageDialog(QWidget *parent = nullptr, bool showClose = false, const QString &text = QString());
    ~MessageDialog() override;

    void setCloseBtnVisible(bool visible);
    void setTipText(QString text);

    Ui_MessageDialog *form() const { return ui; }

signals:
    void confirmBtnClicked();

private:
    Ui_MessageDialog *ui;
};
