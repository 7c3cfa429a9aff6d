/*
 * Runs a panel for signing in, registering and signing out, with a log of service calls. Button
 * slots check the input and pass a request to the facade; the outcome comes back through its
 * apiResult signal to onApiResult, which updates the form through applySignedIn, or forwards
 * results of other calls as orderResult. Three places hold what is remembered: the system settings
 * the flag, IDPassword.ini the account name, and the credential store the password. Slots are tied
 * to widgets by object name, so a widget's name and the name of its slot must change together.
 */
#include "stl3D/ReliefAccountPanel.h"

#include "ApiConsts.h"
#include "EmbosaWrapper.h"
#include "MessageboxDialog.h"
#include "ServiceManage.h"
#include "Translations.h"
#include "ConfigSettings.h"
#include "stl3D/ReliefCredentialStore.h"
#include "stl3D/UserInfoPopup.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDebug>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QCursor>
#include <QEvent>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char *const kLog = "stl3D.cpp/ReliefAccountPanel.cpp";
// Group and key names as written in the settings files; after a rename, values saved earlier are
// no longer found. kLogin is the group used in IDPassword.ini.
const QString kSystemGroup = QStringLiteral("System");
const QString kRememberKey = QStringLiteral("m_isrememberAP");
const QString kLogin = QStringLiteral("Login");

// The name is the object name that connectSlotsByName and findChild look for, not a visible text.
QLineEdit *lineEdit(const char *name, const QString &placeholder, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setPlaceholderText(placeholder);
    return edit;
}

// The name decides which slot a click reaches: "m_loginBtn" leads to on_m_loginBtn_clicked.
QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

// A null facade or store falls back on the shared instance or the system store, so both can be
// replaced by passing others in. The order in the body matters: the widgets come first, then the
// old password is moved, then the account file is opened, and the remembered account is loaded
// once the flag is known.
ReliefAccountPanel::ReliefAccountPanel(EmbosaWrapper *facade, std::unique_ptr<ReliefCredentialStore> store,
                                       QWidget *parent)
    : QWidget(parent), m_facade(facade ? facade : EmbosaWrapper::instance()),
      m_store(store ? std::move(store) : ReliefCredentialStore::createSystemStore())
{
    buildForm();
    // Runs before the same file is opened as m_accountFile, so that object starts from a file that
    // no longer holds a password.
    moveLegacyPassword();
    m_accountFile = std::make_unique<ConfigSettings>(markConfigPath(QStringLiteral("IDPassword.ini")));
    ConfigSettings *system = systemSettings();
    // Writes the default of false on a first start, so the key exists in the file from then on.
    if (!system->hasKey(kSystemGroup, kRememberKey)) {
        system->Set(kSystemGroup, kRememberKey, false);
        system->sync();
    }
    m_isRememberAP = system->Get(kSystemGroup, kRememberKey).toBool();
    // The checkbox is already connected to its slot by buildForm, so without the block, restoring
    // a set flag would write the same value straight back to the settings.
    checkBox_rememberPassWord->blockSignals(true);
    checkBox_rememberPassWord->setChecked(m_isRememberAP);
    checkBox_rememberPassWord->blockSignals(false);
    loadRememberedAccount();
    // Messages go through a replaceable function. This default opens a modal box, and exec returns
    // only after it is closed, while other events keep being handled in the meantime.
    m_messageSink = [this](const QString &text) {
        MessageboxDialog box(this, MSG_CONFIRM, MSG_TIP_INFO);
        box.setTips(text);
        box.exec();
    };
    initUserInfoBtn();
    connect(m_facade, &EmbosaWrapper::apiResult, this, &ReliefAccountPanel::onApiResult);
    // Puts the form in its signed-out state. The signal it emits comes during construction, so
    // whoever connects afterwards does not get it and has to start from signed out.
    applySignedIn(false);
    if (m_facade->sendsInTheClear())
        appendLog(tr("警告：浮雕服务的连接未加密（http），应用密钥和访问令牌以明文传输"), true);
}

// Connects the user button with its popup in two ways: a click toggles it, and hovering opens it
// through eventFilter, which also starts the timer that closes it again.
void ReliefAccountPanel::initUserInfoBtn()
{
    userInfoBtn->installEventFilter(this);
    userInfoBtn->setMouseTracking(true);
    connect(userInfoBtn, &QPushButton::clicked, this, &ReliefAccountPanel::onUserButtonToggled);
    // The popup has no parent, so it is a window of its own, owned by this pointer and not by the
    // widget tree.
    m_userInfoPopup = std::make_unique<UserInfoPopup>();
    m_userInfoPopup->installEventFilter(this);
    m_userInfoTimer = new QTimer(this);
    // The cursor is checked five times a second while the timer runs, so the popup closes up to
    // 200 ms after the cursor leaves.
    m_userInfoTimer->setInterval(200);
    // A popup opened by hovering closes once the cursor has left both the button and the popup.
    connect(m_userInfoTimer, &QTimer::timeout, this, [this] {
        // The position is global. The button's rect is local, hence mapFromGlobal, while the
        // geometry of a parentless popup is already in screen coordinates.
        const QPoint cursor = QCursor::pos();
        if (userInfoBtn->rect().contains(userInfoBtn->mapFromGlobal(cursor)) || m_userInfoPopup->geometry().contains(cursor))
            return;
        m_userInfoPopup->hide();
        m_userInfoTimer->stop();
    });
    connect(m_userInfoPopup.get(), &UserInfoPopup::logoutClicked, this, &ReliefAccountPanel::onUserInfoPopupLogout);
}

// The lower left corner of the button in screen coordinates: for a button 24 high whose top left
// corner is at (300, 100), this gives (300, 124).
QPoint ReliefAccountPanel::popupAnchor() const
{
    return userInfoBtn->mapToGlobal(QPoint(0, userInfoBtn->height()));
}

// Decides by whether the popup is visible, not by the button's checked state, because hovering
// opens the popup without checking the button.
void ReliefAccountPanel::onUserButtonToggled()
{
    if (m_userInfoPopup->isVisible())
        m_userInfoPopup->hide();
    else
        m_userInfoPopup->showAt(popupAnchor());
}

// Clears the user details at once and sends the request; the sign-in form comes back only when a
// successful logout result reaches onApiResult.
void ReliefAccountPanel::onUserInfoPopupLogout()
{
    m_userInfoPopup->hide();
    m_facade->logout();
    userInfoBtn->setText(tr("未登录"));
    m_userInfoPopup->setUserInfo(QString(), QString(), QString());
}

// Watches the button for the cursor entering and the popup for being hidden. Events are passed on
// to the base class and not swallowed, so both widgets keep their normal behaviour.
bool ReliefAccountPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The popup is tested for null because the filter is installed on the button before the popup
    // is created. If it is already visible, it is neither moved nor is the timer started.
    if (watched == userInfoBtn && event->type() == QEvent::Enter && m_userInfoPopup && !m_userInfoPopup->isVisible()) {
        m_userInfoPopup->showAt(popupAnchor());
        m_userInfoTimer->start();
    } else if (watched == m_userInfoPopup.get() && event->type() == QEvent::Hide) {
        // A click leaves the checkable button pressed in; this releases it however the popup was
        // closed, by click, timer or logout.
        userInfoBtn->setChecked(false);
    }
    return QWidget::eventFilter(watched, event);
}

// The popup is a member and is destroyed after this body. With the filter still in place, an event
// sent during its destruction could call eventFilter on a panel that is being taken apart.
ReliefAccountPanel::~ReliefAccountPanel()
{
    if (m_userInfoPopup)
        m_userInfoPopup->removeEventFilter(this);
}

// Prefers the settings object registered with ServiceManage and looks it up anew on each call, so
// one registered later is picked up. Otherwise it creates its own on first use and keeps it. The
// cast is unchecked: whatever is registered under that name has to be a ConfigSettings.
ConfigSettings *ReliefAccountPanel::systemSettings()
{
    if (auto *shared = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings"))))
        return shared;
    if (!m_ownSystemSettings)
        m_ownSystemSettings = std::make_unique<ConfigSettings>(systemSettingsPath());
    return m_ownSystemSettings.get();
}

// Creates the widgets and connects the slots named after them. Page 0 of the stack is the sign-in
// form and page 1 the registration form, and the slots that switch pages use these indexes.
void ReliefAccountPanel::buildForm()
{
    setObjectName(QStringLiteral("ReliefAccountPanel"));
    auto *layout = new QVBoxLayout(this);

    groupBox_loginGroup = new QGroupBox(tr("用户登录"), this);
    groupBox_loginGroup->setObjectName(QStringLiteral("groupBox_loginGroup"));
    auto *groupLayout = new QVBoxLayout(groupBox_loginGroup);
    stackedWidget_2 = new QStackedWidget(groupBox_loginGroup);
    stackedWidget_2->setObjectName(QStringLiteral("stackedWidget_2"));
    groupLayout->addWidget(stackedWidget_2);

    auto *signIn = new QWidget(stackedWidget_2);
    auto *signInForm = new QFormLayout(signIn);
    m_accountEdit = lineEdit("m_accountEdit", tr("请输入登录账号"), signIn);
    m_pwdEdit = lineEdit("m_pwdEdit", tr("请输入登录密码"), signIn);
    m_pwdEdit->setEchoMode(QLineEdit::Password);
    signInForm->addRow(tr("账号"), m_accountEdit);
    signInForm->addRow(tr("密码"), m_pwdEdit);
    checkBox_rememberPassWord = new QCheckBox(tr("记住我"), signIn);
    checkBox_rememberPassWord->setObjectName(QStringLiteral("checkBox_rememberPassWord"));
    ForgetPasswordBtn = button("ForgetPasswordBtn", tr("忘记密码"), signIn);
    ForgetPasswordBtn->setFlat(true);
    auto *rememberRow = new QHBoxLayout;
    rememberRow->addWidget(checkBox_rememberPassWord);
    rememberRow->addStretch();
    rememberRow->addWidget(ForgetPasswordBtn);
    signInForm->addRow(rememberRow);
    m_loginBtn = button("m_loginBtn", tr("登录"), signIn);
    userRegistrationBtn = button("userRegistrationBtn", tr("用户注册"), signIn);
    m_logoutBtn = button("m_logoutBtn", tr("退出登录"), signIn);
    m_logoutBtn->hide();
    auto *signInButtons = new QHBoxLayout;
    signInButtons->addWidget(m_loginBtn);
    signInButtons->addWidget(userRegistrationBtn);
    signInButtons->addWidget(m_logoutBtn);
    signInForm->addRow(signInButtons);
    stackedWidget_2->addWidget(signIn);

    auto *registration = new QWidget(stackedWidget_2);
    auto *regForm = new QFormLayout(registration);
    m_regAccountEdit = lineEdit("m_regAccountEdit", tr("请输入注册账号（唯一）"), registration);
    m_regPwdEdit = lineEdit("m_regPwdEdit", tr("请输入注册密码"), registration);
    m_regConfirmPwdEdit = lineEdit("m_regConfirmPwdEdit", tr("请确认注册密码"), registration);
    m_regPwdEdit->setEchoMode(QLineEdit::Password);
    m_regConfirmPwdEdit->setEchoMode(QLineEdit::Password);
    m_regNicknameEdit = lineEdit("m_regNicknameEdit", tr("请输入昵称（可选）"), registration);
    m_regPhoneEdit = lineEdit("m_regPhoneEdit", tr("请输入手机号（可选）"), registration);
    regForm->addRow(tr("账号"), m_regAccountEdit);
    regForm->addRow(tr("密码"), m_regPwdEdit);
    regForm->addRow(tr("确认密码"), m_regConfirmPwdEdit);
    regForm->addRow(tr("昵称"), m_regNicknameEdit);
    regForm->addRow(tr("手机号"), m_regPhoneEdit);
    m_regBtn = button("m_regBtn", tr("完成注册"), registration);
    BackToLoginBtn = button("BackToLoginBtn", tr("已有账号，登录"), registration);
    auto *regButtons = new QHBoxLayout;
    regButtons->addWidget(m_regBtn);
    regButtons->addWidget(BackToLoginBtn);
    regForm->addRow(regButtons);
    stackedWidget_2->addWidget(registration);
    // The group takes the height of the page shown, not of the taller registration page.
    auto fitPage = [this](int current) {
        // A stacked widget asks for the size of its largest page. A page whose vertical policy is
        // Ignored counts as height 0, so just the current page decides the height.
        for (int i = 0; i < stackedWidget_2->count(); ++i)
            stackedWidget_2->widget(i)->setSizePolicy(QSizePolicy::Preferred,
                                                      i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        stackedWidget_2->updateGeometry();
    };
    connect(stackedWidget_2, &QStackedWidget::currentChanged, this, fitPage);
    // Called once by hand, because page 0 became current when it was added, before the signal was
    // connected.
    fitPage(0);
    layout->addWidget(groupBox_loginGroup);

    userInfoBtn = button("userInfoBtn", QString(), this);
    userInfoBtn->setIcon(QIcon(QStringLiteral(":/image/user.png")));
    userInfoBtn->setCheckable(true);
    userInfoBtn->hide();
    layout->addWidget(userInfoBtn, 0, Qt::AlignRight);

    logGroup = new QGroupBox(tr("接口调用日志"), this);
    logGroup->setObjectName(QStringLiteral("logGroup"));
    auto *logLayout = new QVBoxLayout(logGroup);
    m_logTextEdit = new QTextEdit(logGroup);
    m_logTextEdit->setObjectName(QStringLiteral("m_logTextEdit"));
    m_logTextEdit->setReadOnly(true);
    // Once the limit is reached, the oldest entries are dropped as new ones arrive, so a long
    // session does not grow the log without end.
    m_logTextEdit->document()->setMaximumBlockCount(kMaxLogLines);
    logLayout->addWidget(m_logTextEdit);
    layout->addWidget(logGroup, 1);

    // Has to come after the widgets are created and named: it searches the children that exist now
    // and connects the slots named on_<object name>_<signal>.
    QMetaObject::connectSlotsByName(this);
}

void ReliefAccountPanel::moveLegacyPassword()
{
    // A password an older version left in the file moves to the store, and leaves the file in any case.
    QSettings file(markConfigPath(QStringLiteral("IDPassword.ini")), QSettings::IniFormat);
    const QString key = kLogin + QStringLiteral("/Password");
    // The usual case after the first run: the key is gone and the file is left untouched.
    if (!file.contains(key))
        return;
    const QString account = file.value(kLogin + QStringLiteral("/Account")).toString();
    const QString legacy = file.value(key).toString();
    // The store is asked only when both values are present. If it refuses, a warning is logged and
    // the removal below still happens, so the user has to type the password again.
    if (!account.isEmpty() && !legacy.isEmpty() && !m_store->writePassword(account, legacy))
        qWarning() << kLog << "moveLegacyPassword: no credential store, the old password is dropped";
    file.remove(key);
    // Writes the removal to disk now, before the constructor opens the file a second time.
    file.sync();
}

// The account name is filled in whether or not the flag is set; the store is read only when it is.
// A password that is not found leaves the field empty.
void ReliefAccountPanel::loadRememberedAccount()
{
    const QString account = m_accountFile->Get(kLogin, QStringLiteral("Account")).toString();
    m_accountEdit->setText(account);
    if (m_isRememberAP && !account.isEmpty())
        m_pwdEdit->setText(m_store->readPassword(account).value_or(QString()));
}

// The one place that changes m_signedIn, so the form, the user button and listeners stay in step.
// The signal goes out on each call, even when the state is the same as before.
void ReliefAccountPanel::applySignedIn(bool signedIn)
{
    m_signedIn = signedIn;
    groupBox_loginGroup->setVisible(!signedIn);
    m_loginBtn->setEnabled(!signedIn);
    userRegistrationBtn->setEnabled(!signedIn);
    m_logoutBtn->setEnabled(signedIn);
    userInfoBtn->setVisible(signedIn);
    emit signedInChanged(signedIn);
}

void ReliefAccountPanel::showMessage(const QString &text)
{
    if (m_messageSink)
        m_messageSink(text);
}

void ReliefAccountPanel::appendLog(const QString &text, bool isError)
{
    // Service texts are shown, never interpreted.
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("[yyyy-MM-dd hh:mm:ss] "))
                         + text.toHtmlEscaped();
    // Ordinary lines get a span so that the editor takes them as HTML too and turns the escaped
    // characters back into what they stand for.
    m_logTextEdit->append(isError ? QStringLiteral("<font color='red'>%1</font>").arg(line)
                                  : QStringLiteral("<span>%1</span>").arg(line));
}

// Rejects empty input before any request is made. The outer spaces of the password are cut off
// here and in on_m_regBtn_clicked alike, so a password registered with them still matches at
// sign-in.
void ReliefAccountPanel::on_m_loginBtn_clicked()
{
    const QString account = m_accountEdit->text().trimmed();
    const QString password = m_pwdEdit->text().trimmed();
    if (account.isEmpty() || password.isEmpty()) {
        showMessage(tr("账号、密码不能为空!"));
        return;
    }
    // Kept until the result arrives, because the fields can be edited while the request is under
    // way; onApiResult stores these values and not what the fields then show.
    m_sentAccount = account;
    m_sentPassword = password;
    appendLog(tr("发起请求：登录，账号：%1").arg(account));
    m_facade->login(account, password);
}

// Nickname and phone number are optional and go out as empty strings when left blank. The
// comparison uses the trimmed texts, so a trailing space in one password field is no mismatch.
void ReliefAccountPanel::on_m_regBtn_clicked()
{
    const QString account = m_regAccountEdit->text().trimmed();
    const QString password = m_regPwdEdit->text().trimmed();
    const QString confirmation = m_regConfirmPwdEdit->text().trimmed();
    if (account.isEmpty() || password.isEmpty()) {
        showMessage(tr("账号、密码不能为空!"));
        return;
    }
    if (password != confirmation) {
        showMessage(tr("两次输入的密码不一致!"));
        return;
    }
    appendLog(tr("发起请求：注册，账号：%1").arg(account));
    m_facade->registerUser(account, password, m_regNicknameEdit->text().trimmed(), m_regPhoneEdit->text().trimmed());
}

void ReliefAccountPanel::on_m_logoutBtn_clicked()
{
    m_facade->logout();
}

void ReliefAccountPanel::on_userRegistrationBtn_clicked()
{
    groupBox_loginGroup->setTitle(tr("用户注册"));
    // Changing the page emits currentChanged, which refits the group's height to the registration
    // form.
    stackedWidget_2->setCurrentIndex(1);
}

void ReliefAccountPanel::on_BackToLoginBtn_clicked()
{
    groupBox_loginGroup->setTitle(tr("用户登录"));
    stackedWidget_2->setCurrentIndex(0);
}

// A half-checked state would count as off. The flag is saved right away, but a password is stored
// only at the next successful sign-in.
void ReliefAccountPanel::on_checkBox_rememberPassWord_stateChanged(int state)
{
    m_isRememberAP = state == Qt::Checked;
    ConfigSettings *system = systemSettings();
    system->Set(kSystemGroup, kRememberKey, m_isRememberAP);
    system->sync();
}

// Receives the results of all calls made through the facade, including those this panel did not
// start. A failure is logged and goes no further; a success is handled by the name of the call.
void ReliefAccountPanel::onApiResult(const ApiResult &result)
{
    if (!result.success) {
        // The service library's own messages are Chinese; they are shown translated.
        QString message = QCoreApplication::translate("ApiConsts", result.message.toUtf8().constData());
        if (message.size() > kMaxServiceText)
            message = message.left(kMaxServiceText) + QStringLiteral("…");
        // Both values are filled in by a single arg call, so a "%1" or "%2" inside the service's
        // message is left as it is.
        appendLog(tr("接口 [%1] 调用失败：%2").arg(result.apiName, message), true);
        if (result.apiName == ApiConsts::API_LOGIN) {
            // The values of a failed attempt must not be stored by a later login result.
            m_sentAccount.clear();
            m_sentPassword.clear();
        }
        return;
    }
    if (result.apiName == ApiConsts::API_LOGIN) {
        appendLog(tr("=== 登录成功 ==="));
        // Copied and cleared before showMessage, whose box keeps handling events: another login or
        // result may come in while it is open, and this one has to finish with its own account and
        // password.
        const QString account = m_sentAccount;
        const QString password = m_sentPassword;
        m_sentAccount.clear();
        m_sentPassword.clear();
        showMessage(tr("登录成功!"));
        applySignedIn(true);
        userInfoBtn->setText(account);
        m_userInfoPopup->setUserInfo(account, QString(), QString());
        // The account is empty when the login was not started by this panel's button. The panel
        // then shows as signed in, but nothing is saved.
        if (!account.isEmpty()) {
            m_accountFile->Set(kLogin, QStringLiteral("Account"), account);
            m_accountFile->sync();
            // The account name was saved above regardless of the flag; the password is written
            // only while it is set. If writing fails, the sign-in still stands.
            if (m_isRememberAP && !m_store->writePassword(account, password))
                qWarning() << kLog << "onApiResult: password not remembered (no credential store)";
        }
    } else if (result.apiName == ApiConsts::API_LOGOUT) {
        appendLog(tr("=== 登出成功 ==="));
        // A token renewal while nobody is signed in is no sign-out the operator has to confirm.
        if (!m_signedIn)
            return;
        showMessage(tr("登出成功!"));
        applySignedIn(false);
        m_userInfoPopup->hide();
        // With the flag set, the password stays in the field, ready for the next sign-in.
        if (!m_isRememberAP)
            m_pwdEdit->clear();
    } else if (result.apiName == ApiConsts::API_REGISTER) {
        appendLog(tr("=== 注册成功!可使用新账号登录 ==="));
        showMessage(tr("注册成功!请使用新账号登录~"));
    } else if (result.apiName == ApiConsts::API_GET_RSA_KEY || result.apiName == ApiConsts::API_DOWNLOAD_FILE) {
        // These two succeed without a log line or a signal; their failures were already logged
        // above.
        return;
    } else {
        // Any other successful call is handed on unchanged to whoever listens to orderResult.
        emit orderResult(result);
    }
}
