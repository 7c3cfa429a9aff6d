/*
 * Builds a small frameless popup with three labels and a sign-out button, fills it from the
 * account data and places it on the screen next to a given point. The click on the button is only
 * passed on as a signal; the popup itself neither signs out nor hides in response.
 */
#include "stl3D/UserInfoPopup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

UserInfoPopup::UserInfoPopup(QWidget *parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // The frame and white background belong to the inner widget named popup, so its object name
    // must match this selector.
    setStyleSheet(QStringLiteral("QWidget#popup { background: white; border: 1px solid #cccccc; border-radius: 6px; }"
                                 "QLabel { color: #333333; font-size: 13px; }"
                                 "QPushButton { background: #f0f0f0; border: 1px solid #d0d0d0; border-radius: 3px; padding: 4px 8px; }"
                                 "QPushButton:hover { background: #e0e0e0; }"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("popup"));
    outer->addWidget(inner);
    auto *layout = new QVBoxLayout(inner);
    layout->setSpacing(8);
    layout->setContentsMargins(12, 12, 12, 12);
    m_accountLabel = new QLabel(tr("账户："), inner);
    m_nicknameLabel = new QLabel(tr("昵称："), inner);
    m_emailLabel = new QLabel(tr("邮箱："), inner);
    m_accountLabel->setObjectName(QStringLiteral("accountLabel"));
    m_nicknameLabel->setObjectName(QStringLiteral("nicknameLabel"));
    m_emailLabel->setObjectName(QStringLiteral("emailLabel"));
    m_logoutButton = new QPushButton(tr("退出登录"), inner);
    m_logoutButton->setObjectName(QStringLiteral("logoutButton"));
    m_logoutButton->setMouseTracking(true);
    m_logoutButton->setFocusPolicy(Qt::StrongFocus);
    for (QWidget *w : std::initializer_list<QWidget *>{m_accountLabel, m_nicknameLabel, m_emailLabel, m_logoutButton})
        layout->addWidget(w);
    connect(m_logoutButton, &QPushButton::clicked, this, &UserInfoPopup::logoutClicked);
    // The width is fixed first, so adjustSize only has the height left to settle.
    setFixedWidth(220);
    adjustSize();
}

// An empty nickname falls back to the account, and an empty e-mail shows a placeholder text.
void UserInfoPopup::setUserInfo(const QString &account, const QString &nickname, const QString &email)
{
    m_accountLabel->setText(tr("账户：%1").arg(account));
    m_nicknameLabel->setText(tr("昵称：%1").arg(nickname.isEmpty() ? account : nickname));
    m_emailLabel->setText(tr("邮箱：%1").arg(email.isEmpty() ? tr("未设置") : email));
    adjustSize();
}

QPoint UserInfoPopup::placement(const QPoint &globalPos, const QSize &size)
{
    QPoint pos(globalPos.x(), globalPos.y() + 1);
    QScreen *screen = QGuiApplication::screenAt(pos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // On a screen 1080 high bottom() is 1079: a popup 150 high asked for at y 1000 would start at
    // 1001 and end too low, so it moves up to 1001 - 150 + 5 = 856.
    if (pos.y() + size.height() > area.bottom())
        pos.setY(pos.y() - size.height() + 5);
    if (pos.x() + size.width() > area.right())
        pos.setX(area.right() - size.width());
    return pos;
}

void UserInfoPopup::showAt(const QPoint &globalPos)
{
    // Uses the current size, so the texts should be set before this call.
    move(placement(globalPos, size()));
    show();
}

void UserInfoPopup::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
}

void UserInfoPopup::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}
