#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QShowEvent;

// Which buttons the message box shows; any other value behaves as MSG_CONFIRM.
enum MSG_TYPE : int { MSG_CONFIRM = 0, MSG_CONFIRM_CANCEL = 1 };

// Which icon the message box loads; any other value loads no icon.
enum MSG_TIP_TYPE : int { MSG_TIP_SUCCESS = 0, MSG_TIP_FAILURE = 1, MSG_TIP_WARNING = 2, MSG_TIP_INFO = 3 };

// Application-modal message box: exec() gives 1 for confirm, 2 for cancel, 0 when rejected otherwise.
class MessageboxDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MessageboxDialog(QWidget *parent = nullptr, MSG_TYPE type = MSG_CONFIRM_CANCEL,
                              MSG_TIP_TYPE tipType = MSG_TIP_INFO);
    ~MessageboxDialog() override;

    void setIcon();
    void setTips(const QString &text);
    void InitTitleWidget();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_ConfirmBtn_clicked();
    void on_CloseBtn_clicked();

private:
    struct Form;
    Form *ui;
    int m_type;
    int m_tipType;
};
