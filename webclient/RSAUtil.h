#pragma once

#include <QByteArray>
#include <QString>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct evp_pkey_ctx_st EVP_PKEY_CTX;

// RSA with PKCS#1 v1.5 padding on keys given as hexadecimal modulus and exponent texts, as the
// relief service hands out its public key. The peer decrypts with that padding, so it stays.
class RSAUtil
{
public:
    struct EvpPkeyDeleter {
        void operator()(EVP_PKEY *key) const;
    };
    struct EvpPkeyCtxDeleter {
        void operator()(EVP_PKEY_CTX *ctx) const;
    };

    // A new key owned by the caller, or null. With isPrivate the second text is the private exponent.
    // OpenSSL 3 imports no private key without its public exponent, hence the last argument
    // (65537, the usual one, unless given).
    static EVP_PKEY *createPKeyFromHex(const QString &modulus, const QString &exponent, bool isPrivate,
                                       const QString &publicExponent = QStringLiteral("10001"));
    // Ciphertext blocks of the key's size, one per 117-byte input block; empty on failure.
    static QByteArray encryptByPublicKey(const QByteArray &data, const QString &modulus,
                                         const QString &publicExponent);
    static QByteArray decryptByPrivateKey(const QByteArray &data, const QString &modulus,
                                          const QString &privateExponent,
                                          const QString &publicExponent = QStringLiteral("10001"));
};
