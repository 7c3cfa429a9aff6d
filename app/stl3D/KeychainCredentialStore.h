#pragma once

#include "stl3D/ReliefCredentialStore.h"

#include <memory>

namespace QKeychain {
class Job;
}

// The system's password store (the Secret Service on Linux) through QtKeychain. Each call waits for
// its job, at most waitMs; there is no plain-text fallback. A store that answers that it has no
// back-end, or does not answer in time, counts as unavailable from then on: nothing is remembered.
class KeychainCredentialStore : public ReliefCredentialStore
{
public:
    explicit KeychainCredentialStore(const QString &service, int waitMs = 5000);
    bool isAvailable() const override { return m_available; }
    std::optional<QString> readPassword(const QString &account) override;
    bool writePassword(const QString &account, const QString &password) override;
    bool removePassword(const QString &account) override;

private:
    struct Outcome
    {
        bool done = false;
        int error = 0; // QKeychain::Error
        QString text;
    };
    // Starts the job (which deletes itself) and waits for it; a job still running when the wait
    // ends reports into the shared outcome and is then ignored.
    std::shared_ptr<Outcome> run(QKeychain::Job *job);
    bool succeeded(const Outcome &outcome, bool notFoundIsFine);

    QString m_service;
    int m_waitMs;
    bool m_available = true;
};
