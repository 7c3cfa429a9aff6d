#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The signed-in operator's popup under the user button: account, nickname, e-mail and sign-out.
class UserInfoPopup : public QWidget
{
    Q_OBJECT
public:
    explicit UserInfoPopup(QWidget *parent = nullptr);

    void setUserInfo(const QString &account, const QString &nickname, const QString &email);
    // Shows the popup below the point, or above it where the screen ends; never past its right edge.
    void showAt(const QPoint &globalPos);
    // Where showAt puts a popup of this size for the point.
    static QPoint placement(const QPoint &globalPos, const QSize &size);

signals:
    void logoutClicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QLabel *m_accountLabel;
    QLabel *m_nicknameLabel;
    QLabel *m_emailLabel;
    QPushButton *m_logoutButton;
};
