/*
 * Turns QtKeychain's asynchronous jobs into blocking calls. Each public method returns early when
 * the store is marked unavailable or the account is empty; otherwise it creates a job, lets run()
 * wait for it in a local event loop and has succeeded() judge the outcome. They share m_available,
 * which succeeded() clears and nothing here sets again, so one timeout stops later calls from
 * waiting too.
 */
#include "stl3D/KeychainCredentialStore.h"

#include <QDebug>
#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {
const char *const kLog = "stl3D/KeychainCredentialStore.cpp";
}

KeychainCredentialStore::KeychainCredentialStore(const QString &service, int waitMs)
    : m_service(service), m_waitMs(waitMs)
{
}

std::shared_ptr<KeychainCredentialStore::Outcome> KeychainCredentialStore::run(QKeychain::Job *job)
{
    auto outcome = std::make_shared<Outcome>();
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, job, [outcome, &loop](QKeychain::Job *finished) {
        outcome->done = true;
        outcome->error = int(finished->error());
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(finished))
            outcome->text = read->textData();
        loop.quit();
    });
    // The loop is the timer's context object, so a timer still pending when run() returns dies
    // with the loop.
    QTimer::singleShot(m_waitMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start(). Its quit() would then come before exec() and have no
    // effect, and the call would sit out the whole wait. User input is held back meanwhile, so a
    // click cannot start a second call from within this one.
    if (!outcome->done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A late answer must not reach the loop that is gone by then.
    QObject::disconnect(job, &QKeychain::Job::finished, job, nullptr);
    return outcome;
}

bool KeychainCredentialStore::succeeded(const Outcome &outcome, bool notFoundIsFine)
{
    if (!outcome.done) {
        qWarning() << kLog << "the password store did not answer in time: nothing is remembered";
        m_available = false;
        return false;
    }
    const auto error = QKeychain::Error(outcome.error);
    if (error == QKeychain::NoError || (notFoundIsFine && error == QKeychain::EntryNotFound))
        return true;
    if (error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented) {
        qWarning() << kLog << "no password store: nothing is remembered";
        m_available = false;
    }
    // Other errors fail this call alone; the store stays available for the next one.
    return false;
}

std::optional<QString> KeychainCredentialStore::readPassword(const QString &account)
{
    if (!m_available || account.isEmpty())
        return std::nullopt;
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(account);
    const std::shared_ptr<Outcome> outcome = run(job);
    if (!succeeded(*outcome, true) || QKeychain::Error(outcome->error) == QKeychain::EntryNotFound)
        return std::nullopt;
    return outcome->text;
}

bool KeychainCredentialStore::writePassword(const QString &account, const QString &password)
{
    if (!m_available || account.isEmpty())
        return false;
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(account);
    job->setTextData(password);
    return succeeded(*run(job), false);
}

bool KeychainCredentialStore::removePassword(const QString &account)
{
    if (!m_available || account.isEmpty())
        return false;
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(account);
    // Removing an entry that does not exist counts as success.
    return succeeded(*run(job), true);
}
