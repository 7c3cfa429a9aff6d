#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// One-line input window: OK or Return closes it and then emits the text as typed.
class GeneralSettingWidget : public QWidget
{
    Q_OBJECT
public:
    GeneralSettingWidget(const QString &title, const QString &labelText, QWidget *parent = nullptr);
    ~GeneralSettingWidget() override;

    void InitWidget();
    void SetPorertyName(const QString &text);
    void SetLineEditContent(const QString &text);

    QLineEdit *lineEdit() const;

signals:
    void sendContent(const QString &content);

private slots:
    void on_OKBtn_clicked();
    void on_CancelBtn_clicked();

private:
    struct Form;
    Form *ui;
};
