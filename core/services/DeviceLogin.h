#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QString>

// The board login token of "$LI=<token>\n". The 30-byte block is the first 30 bytes of
// HMAC-SHA256 keyed with the 30-byte handshake constant over the UTF-8 identity text; the token is
// its Base64 form (40 characters). Header-only so that the simulated board checks logins with the
// same derivation. Neither the constant nor a token may be written to a log.
namespace DeviceLogin {

constexpr int kBlockSize = 30;

// Our own handshake constant, used unless the setting "handshake" (group "login" of the core
// library's "device.ini", 60 hexadecimal digits) holds another.
inline QByteArray defaultHandshakeKey()
{
    return QByteArray::fromHex("c1326970896773b32d57c4ea00f10ada75d3fedca4011e08570aaafac0f9");
}

inline QByteArray token(const QString &identity, const QByteArray &key)
{
    const QByteArray mac = QMessageAuthenticationCode::hash(identity.toUtf8(), key, QCryptographicHash::Sha256);
    return mac.left(kBlockSize).toBase64();
}

// The handshake constant in force: the setting when it is well formed, else the default.
QByteArray handshakeKey();

} // namespace DeviceLogin
