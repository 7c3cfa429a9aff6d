#include "stl3D/ReliefCredentialStore.h"

#include "stl3D/KeychainCredentialStore.h"

#include <QtGlobal>

namespace {

// Stands in where no password service exists: remembers nothing.
class NoCredentialStore : public ReliefCredentialStore
{
public:
    bool isAvailable() const override { return false; }
    std::optional<QString> readPassword(const QString &) override { return std::nullopt; }
    bool writePassword(const QString &, const QString &) override { return false; }
    bool removePassword(const QString &) override { return false; }
};

} // namespace

std::unique_ptr<ReliefCredentialStore> ReliefCredentialStore::createSystemStore()
{
    // The password service is reached over the session bus; without one there is none to ask (and
    // none is started on the program's behalf).
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return std::make_unique<NoCredentialStore>();
    return std::make_unique<KeychainCredentialStore>(QStringLiteral("Varnex relief service"));
}

std::optional<QString> MemoryCredentialStore::readPassword(const QString &account)
{
    if (!m_available || !m_entries.contains(account))
        return std::nullopt;
    return m_entries.value(account);
}

bool MemoryCredentialStore::writePassword(const QString &account, const QString &password)
{
    if (!m_available)
        return false;
    m_entries.insert(account, password);
    return true;
}

bool MemoryCredentialStore::removePassword(const QString &account)
{
    return m_available && m_entries.remove(account) > 0;
}
