#pragma once

#include <QMap>
#include <QString>

#include <memory>
#include <optional>

// Where the remembered relief-service password lives: the platform's password store, never a file.
class ReliefCredentialStore
{
public:
    virtual ~ReliefCredentialStore() = default;
    virtual bool isAvailable() const = 0;
    virtual std::optional<QString> readPassword(const QString &account) = 0;
    virtual bool writePassword(const QString &account, const QString &password) = 0;
    virtual bool removePassword(const QString &account) = 0;

    // The system's store. Without a password service (no back-end built in, or none running)
    // nothing is remembered, and nothing falls back to plain text.
    static std::unique_ptr<ReliefCredentialStore> createSystemStore();
};

// Keeps passwords in memory only: tests, and a session on a machine without a password service.
class MemoryCredentialStore : public ReliefCredentialStore
{
public:
    explicit MemoryCredentialStore(bool available = true) : m_available(available) {}
    bool isAvailable() const override { return m_available; }
    std::optional<QString> readPassword(const QString &account) override;
    bool writePassword(const QString &account, const QString &password) override;
    bool removePassword(const QString &account) override;
    QMap<QString, QString> entries() const { return m_entries; }

private:
    bool m_available;
    QMap<QString, QString> m_entries;
};
