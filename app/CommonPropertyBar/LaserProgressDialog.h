#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// Small modal window shown while a job is generated or sent: a fixed message, a busy bar, a
// percentage and an optional cancel button. A close request or Escape never hides it: the owner
// decides on cancelRequested.
class LaserProgressDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LaserProgressDialog(QWidget *parent = nullptr);

    void showDialog(const QString &title, bool cancelVisible);
    void hideDialog();
    void setProgressTitle(const QString &title);
    // The text beside the cancel button, in place of the fixed one.
    void setMessage(const QString &text);
    void setProgressText(const QString &text);
    // The bar follows percent (0 to 100) from then on, the percentage beside it.
    void setPercent(int percent);
    void setCancelButtonVisible(bool visible);

    QString progressText() const;
    QPushButton *cancelButton() const { return m_cancelBtn; }
    QProgressBar *progressBar() const { return m_progressBar; }

signals:
    void cancelRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

private:
    QLabel *m_messageLabel = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_percentLabel = nullptr;
};
