/*
 * Builds RSA keys from hexadecimal texts through OpenSSL's parameter interface and uses them to
 * encrypt or decrypt data of any length block by block. Both directions first call
 * createPKeyFromHex(), then set up a context with PKCS#1 v1.5 padding and loop over the input,
 * appending each block's output. A failure at any step gives an empty array, and blocks already
 * processed are dropped.
 */
#include "RSAUtil.h"

#include <QDebug>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <memory>

namespace {

// OpenSSL's queue goes to the log rather than to a standard stream; its texts hold no key material.
void logOpenSslErrors()
{
    unsigned long err = 0;
    char buffer[256];
    // ERR_get_error() removes the entry it returns, so the loop ends with this thread's queue
    // empty and a later failure does not report old errors.
    while ((err = ERR_get_error()) != 0) {
        ERR_error_string_n(err, buffer, sizeof buffer);
        qWarning().noquote() << "webclient.cpp/RSAUtil.cpp OpenSSL:" << buffer;
    }
}

// Clears the number's memory before releasing it, since the same type also holds the private
// exponent.
struct BnDeleter {
    void operator()(BIGNUM *bn) const { BN_clear_free(bn); }
};
struct BldDeleter {
    void operator()(OSSL_PARAM_BLD *bld) const { OSSL_PARAM_BLD_free(bld); }
};
struct ParamDeleter {
    void operator()(OSSL_PARAM *params) const { OSSL_PARAM_free(params); }
};

// Null for empty text or text that does not start as a hexadecimal number; "10001" gives 65537.
std::unique_ptr<BIGNUM, BnDeleter> hexToBn(const QString &text)
{
    BIGNUM *bn = nullptr;
    // Kept in a named variable so that the pointer from constData() stays valid during the
    // conversion.
    const QByteArray latin = text.toLatin1();
    if (latin.isEmpty() || BN_hex2bn(&bn, latin.constData()) == 0) {
        BN_free(bn);
        return nullptr;
    }
    return std::unique_ptr<BIGNUM, BnDeleter>(bn);
}

using KeyPtr = std::unique_ptr<EVP_PKEY, RSAUtil::EvpPkeyDeleter>;
using CtxPtr = std::unique_ptr<EVP_PKEY_CTX, RSAUtil::EvpPkeyCtxDeleter>;

} // namespace

// Defined here because the header only forward-declares the OpenSSL types.
void RSAUtil::EvpPkeyDeleter::operator()(EVP_PKEY *key) const
{
    EVP_PKEY_free(key);
}

void RSAUtil::EvpPkeyCtxDeleter::operator()(EVP_PKEY_CTX *ctx) const
{
    EVP_PKEY_CTX_free(ctx);
}

// The else-if chain stops at the first failing step, whose text is logged below. Modulus and
// exponent are pushed as N and E for a public key; for a private key the exponent goes in as D and
// publicExponent as E.
EVP_PKEY *RSAUtil::createPKeyFromHex(const QString &modulus, const QString &exponent, bool isPrivate,
                                     const QString &publicExponent)
{
    const char *failure = nullptr;
    EVP_PKEY *key = nullptr;
    // The builder refers to the pushed numbers until OSSL_PARAM_BLD_to_param() copies them, so n,
    // e and pub must live at least that long. Owning pointers declared ahead of the chain ensure
    // this and free everything on each way out.
    std::unique_ptr<OSSL_PARAM_BLD, BldDeleter> bld(OSSL_PARAM_BLD_new());
    std::unique_ptr<BIGNUM, BnDeleter> n;
    // Holds the private exponent when isPrivate is set, otherwise the public one.
    std::unique_ptr<BIGNUM, BnDeleter> e;
    std::unique_ptr<BIGNUM, BnDeleter> pub;
    std::unique_ptr<OSSL_PARAM, ParamDeleter> params;
    CtxPtr ctx;
    if (!bld)
        failure = "Create builder failed";
    else if (!(n = hexToBn(modulus)))
        failure = "Invalid Modulus";
    else if (!(e = hexToBn(exponent)))
        failure = "Invalid Exponent";
    else if (!OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, n.get()))
        failure = "Build param n failed";
    else if (!OSSL_PARAM_BLD_push_BN(bld.get(), isPrivate ? OSSL_PKEY_PARAM_RSA_D : OSSL_PKEY_PARAM_RSA_E,
                                     e.get()))
        failure = isPrivate ? "Build param d failed" : "Build param e failed";
    else if (isPrivate && (!(pub = hexToBn(publicExponent)) || !OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, pub.get())))
        failure = "Build param e failed";
    else if (!(params.reset(OSSL_PARAM_BLD_to_param(bld.get())), params))
        failure = "Create params failed";
    else if (!(ctx.reset(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr)), ctx))
        failure = "Create ctx failed";
    else if (EVP_PKEY_fromdata_init(ctx.get()) < 1)
        failure = "Init fromdata failed";
    else if (EVP_PKEY_fromdata(ctx.get(), &key, isPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY,
                               params.get()) <= 0) {
        failure = "Key generation failed";
        key = nullptr;
    }
    if (failure) {
        qWarning().noquote() << "webclient.cpp/RSAUtil.cpp createPKeyFromHex RSA Create Key Error:" << failure;
        logOpenSslErrors();
        return nullptr;
    }
    return key;
}

// With a 1024-bit key, 250 bytes are cut into 117, 117 and 16 and come out as three blocks of 128,
// 384 bytes in all. Empty data also returns an empty array, so that result alone does not tell it
// from a failure. The padding is random, so equal input gives different ciphertext each time.
QByteArray RSAUtil::encryptByPublicKey(const QByteArray &data, const QString &modulus,
                                       const QString &publicExponent)
{
    KeyPtr key(createPKeyFromHex(modulus, publicExponent, false));
    if (!key)
        return {};
    CtxPtr ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0)
        return {};
    // 128 - 11: the PKCS#1 v1.5 limit of the service's 1024-bit key.
    constexpr qsizetype kBlock = 117;
    QByteArray result;
    for (qsizetype pos = 0; pos < data.size(); pos += kBlock) {
        const auto *in = reinterpret_cast<const unsigned char *>(data.constData() + pos);
        const size_t inLen = size_t(qMin(kBlock, data.size() - pos));
        // The first call, without an output buffer, only asks for the size needed; the second
        // takes outLen as the buffer's capacity and replaces it with the length written.
        size_t outLen = 0;
        if (EVP_PKEY_encrypt(ctx.get(), nullptr, &outLen, in, inLen) <= 0) {
            qWarning() << "webclient.cpp/RSAUtil.cpp encryptByPublicKey RSA Encrypt Size Check Failed";
            return {};
        }
        QByteArray out(qsizetype(outLen), '\0');
        if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &outLen, in, inLen) <= 0) {
            qWarning() << "webclient.cpp/RSAUtil.cpp encryptByPublicKey RSA Encrypt Failed";
            logOpenSslErrors();
            return {};
        }
        result.append(out.constData(), qsizetype(outLen));
    }
    return result;
}

// Reverses encryptByPublicKey(): 384 bytes are read as three blocks of 128, and their plaintexts
// of 117, 117 and 16 bytes are joined to 250.
QByteArray RSAUtil::decryptByPrivateKey(const QByteArray &data, const QString &modulus,
                                        const QString &privateExponent, const QString &publicExponent)
{
    KeyPtr key(createPKeyFromHex(modulus, privateExponent, true, publicExponent));
    if (!key)
        return {};
    CtxPtr ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0)
        return {};
    // One ciphertext block of a 1024-bit key, 1024 / 8 bytes. It has to match the key size, as
    // does the input block size used for encryption.
    constexpr qsizetype kBlock = 128;
    QByteArray result;
    for (qsizetype pos = 0; pos < data.size(); pos += kBlock) {
        const auto *in = reinterpret_cast<const unsigned char *>(data.constData() + pos);
        const size_t inLen = size_t(qMin(kBlock, data.size() - pos));
        size_t outLen = 0;
        if (EVP_PKEY_decrypt(ctx.get(), nullptr, &outLen, in, inLen) <= 0) {
            qWarning() << "webclient.cpp/RSAUtil.cpp decryptByPrivateKey RSA Decrypt Size Check Failed";
            logOpenSslErrors();
            return {};
        }
        // The size query gives an upper bound, so the buffer is usually larger than the plaintext.
        QByteArray out(qsizetype(outLen), '\0');
        if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &outLen, in, inLen) <= 0) {
            qWarning() << "webclient.cpp/RSAUtil.cpp decryptByPrivateKey RSA Decrypt Failed";
            logOpenSslErrors();
            return {};
        }
        // outLen now holds the real plaintext length; appending the whole buffer would put zero
        // bytes between the blocks.
        result.append(out.constData(), qsizetype(outLen));
    }
    return result;
}
