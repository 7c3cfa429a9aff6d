#pragma once

#include "EmbosaTypes.h"
#include "stl3D/ReliefCredentialStore.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class ConfigSettings;
class EmbosaWrapper;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class QTimer;
class UserInfoPopup;


// The relief service's account side of the inner-engraving window's service page: sign-in,
// registration and sign-out, the remembered account, and the log of every service call.
class ReliefAccountPanel : public QWidget
{
    Q_OBJECT
public:
    // Without a facade the process's instance is used; without a store, the system's.
    explicit ReliefAccountPanel(EmbosaWrapper *facade = nullptr,
                                std::unique_ptr<ReliefCredentialStore> store = nullptr, QWidget *parent = nullptr);
    ~ReliefAccountPanel() override;

    static constexpr int kMaxLogLines = 5000;
    static constexpr int kMaxServiceText = 500;

    bool isSignedIn() const { return m_signedIn; }
    UserInfoPopup *userInfoPopup() const { return m_userInfoPopup.get(); }
    void appendLog(const QString &text, bool isError = false);
    // How a message reaches the operator (modal box by default; tests record them).
    void setMessageSink(std::function<void(const QString &)> sink) { m_messageSink = std::move(sink); }

public slots:
    void onApiResult(const ApiResult &result);

signals:
    void signedInChanged(bool signedIn);
    // Results the account side does not handle (orders, payment code, downloads), for the order pages.
    void orderResult(const ApiResult &result);

private slots:
    void on_m_loginBtn_clicked();
    void on_m_regBtn_clicked();
    void on_m_logoutBtn_clicked();
    void on_userRegistrationBtn_clicked();
    void on_BackToLoginBtn_clicked();
    void on_checkBox_rememberPassWord_stateChanged(int state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initUserInfoBtn();
    void onUserButtonToggled();
    void onUserInfoPopupLogout();
    QPoint popupAnchor() const;
    void buildForm();
    void moveLegacyPassword();
    void loadRememberedAccount();
    void applySignedIn(bool signedIn);
    void showMessage(const QString &text);
    ConfigSettings *systemSettings();

    EmbosaWrapper *m_facade;
    std::unique_ptr<ReliefCredentialStore> m_store;
    std::unique_ptr<ConfigSettings> m_accountFile;
    std::unique_ptr<ConfigSettings> m_ownSystemSettings;
    std::function<void(const QString &)> m_messageSink;
    bool m_isRememberAP = false;
    bool m_signedIn = false;
    // What a sign-in sent, remembered when its answer comes (the fields may change meanwhile).
    QString m_sentAccount;
    QString m_sentPassword;
    // A top-level window of its own, kept for the panel's life.
    std::unique_ptr<UserInfoPopup> m_userInfoPopup;
    QTimer *m_userInfoTimer = nullptr;

    QGroupBox *groupBox_loginGroup = nullptr;
    QStackedWidget *stackedWidget_2 = nullptr;
    QLineEdit *m_accountEdit = nullptr;
    QLineEdit *m_pwdEdit = nullptr;
    QCheckBox *checkBox_rememberPassWord = nullptr;
    QPushButton *m_loginBtn = nullptr;
    QPushButton *userRegistrationBtn = nullptr;
    QPushButton *m_logoutBtn = nullptr;
    QPushButton *ForgetPasswordBtn = nullptr;
    QLineEdit *m_regAccountEdit = nullptr;
    QLineEdit *m_regPwdEdit = nullptr;
    QLineEdit *m_regConfirmPwdEdit = nullptr;
    QLineEdit *m_regNicknameEdit = nullptr;
    QLineEdit *m_regPhoneEdit = nullptr;
    QPushButton *m_regBtn = nullptr;
    QPushButton *BackToLoginBtn = nullptr;
    QPushButton *userInfoBtn = nullptr;
    QGroupBox *logGroup = nullptr;
    QTextEdit *m_logTextEdit = nullptr;
};
