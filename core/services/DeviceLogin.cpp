#include "services/DeviceLogin.h"

#include "services/ConfigSettings.h"

namespace DeviceLogin {

QByteArray handshakeKey()
{
    const ConfigSettings settings(QStringLiteral("device.ini"));
    const QByteArray hex = settings.Get(QStringLiteral("login"), QStringLiteral("handshake")).toString().toLatin1();
    const QByteArray key = QByteArray::fromHex(hex);
    if (hex.size() == 2 * kBlockSize && key.size() == kBlockSize)
        return key;
    return defaultHandshakeKey();
}

} // namespace DeviceLogin
