#include "TestEnvironment.h"

#include "RSAUtil.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {

QString hexParam(EVP_PKEY *key, const char *name)
{
    BIGNUM *bn = nullptr;
    EVP_PKEY_get_bn_param(key, name, &bn);
    char *hex = BN_bn2hex(bn);
    const QString text = QString::fromLatin1(hex);
    OPENSSL_free(hex);
    BN_free(bn);
    return text;
}

struct KeyFixture
{
    QString modulus, publicExponent, privateExponent, pemPath;
};

// A key pair of the given size, its private half written as PEM for the openssl command.
KeyFixture makeKey(const QTemporaryDir &dir, unsigned bits)
{
    KeyFixture fixture;
    EVP_PKEY *key = EVP_RSA_gen(bits);
    fixture.modulus = hexParam(key, OSSL_PKEY_PARAM_RSA_N);
    fixture.publicExponent = hexParam(key, OSSL_PKEY_PARAM_RSA_E);
    fixture.privateExponent = hexParam(key, OSSL_PKEY_PARAM_RSA_D);
    fixture.pemPath = dir.filePath(QStringLiteral("key%1.pem").arg(bits));
    FILE *file = fopen(fixture.pemPath.toLocal8Bit().constData(), "w");
    PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    fclose(file);
    EVP_PKEY_free(key);
    return fixture;
}

// Decrypts one ciphertext block with the openssl command, PKCS#1 v1.5 padding.
QByteArray opensslDecrypt(const QString &pemPath, const QByteArray &block)
{
    QProcess process;
    process.start(QStringLiteral("openssl"), {QStringLiteral("pkeyutl"), QStringLiteral("-decrypt"), QStringLiteral("-inkey"),
                                              pemPath, QStringLiteral("-pkeyopt"), QStringLiteral("rsa_padding_mode:pkcs1")});
    process.write(block);
    process.closeWriteChannel();
    process.waitForFinished(20000);
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

} // namespace

class TestRsaUtil : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    KeyFixture m_key;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_key = makeKey(m_dir, 1024);
    }

    void ciphertextIsOneKeySizedBlockPer117Bytes_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("cipherLength");
        QTest::newRow("one byte") << 1 << 128;
        QTest::newRow("116") << 116 << 128;
        QTest::newRow("117") << 117 << 128;
        QTest::newRow("118") << 118 << 256;
        QTest::newRow("three blocks") << 300 << 384;
    }

    // Each block decrypts with the openssl command to its slice of the input.
    void ciphertextIsOneKeySizedBlockPer117Bytes()
    {
        QFETCH(int, length);
        QFETCH(int, cipherLength);
        QByteArray plain(length, '\0');
        for (int i = 0; i < length; ++i)
            plain[i] = char('a' + i % 26);
        const QByteArray cipher = RSAUtil::encryptByPublicKey(plain, m_key.modulus, m_key.publicExponent);
        QCOMPARE(cipher.size(), cipherLength);
        QByteArray decrypted;
        for (int pos = 0; pos < cipher.size(); pos += 128)
            decrypted += opensslDecrypt(m_key.pemPath, cipher.mid(pos, 128));
        QCOMPARE(decrypted, plain);
        QCOMPARE(RSAUtil::decryptByPrivateKey(cipher, m_key.modulus, m_key.privateExponent, m_key.publicExponent), plain);
    }

    void paddingMakesEveryRunDifferent()
    {
        const QByteArray plain = "密码 secret";
        const QByteArray first = RSAUtil::encryptByPublicKey(plain, m_key.modulus, m_key.publicExponent);
        const QByteArray second = RSAUtil::encryptByPublicKey(plain, m_key.modulus, m_key.publicExponent);
        QVERIFY(!first.isEmpty());
        QVERIFY(first != second);
        QCOMPARE(RSAUtil::decryptByPrivateKey(first, m_key.modulus, m_key.privateExponent, m_key.publicExponent), plain);
        QCOMPARE(RSAUtil::decryptByPrivateKey(second, m_key.modulus, m_key.privateExponent, m_key.publicExponent), plain);
    }

    void lowerCaseKeyTextsWork()
    {
        const QByteArray cipher = RSAUtil::encryptByPublicKey("x", m_key.modulus.toLower(), m_key.publicExponent.toLower());
        QCOMPARE(opensslDecrypt(m_key.pemPath, cipher), QByteArray("x"));
    }

    void unusableKeysGiveNothing_data()
    {
        QTest::addColumn<QString>("modulus");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<QString>("logged");
        QTest::newRow("empty modulus") << QString() << QStringLiteral("10001") << QStringLiteral("Invalid Modulus");
        QTest::newRow("empty exponent") << QStringLiteral("C0FFEE") << QString() << QStringLiteral("Invalid Exponent");
        QTest::newRow("not hex") << QStringLiteral("xyz") << QStringLiteral("10001") << QStringLiteral("Invalid Modulus");
    }

    void unusableKeysGiveNothing()
    {
        QFETCH(QString, modulus);
        QFETCH(QString, exponent);
        QFETCH(QString, logged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(logged)));
        QVERIFY(RSAUtil::encryptByPublicKey("data", modulus, exponent).isEmpty());
    }

    void emptyInputEncryptsToNothing()
    {
        QVERIFY(RSAUtil::encryptByPublicKey(QByteArray(), m_key.modulus, m_key.publicExponent).isEmpty());
    }

    // A 512-bit key has room for 53 bytes a block: a full 117-byte block must fail, a short one not.
    void shortKeyRefusesFullBlocks()
    {
        const KeyFixture small = makeKey(m_dir, 512);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("RSA Encrypt")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("OpenSSL")));
        QVERIFY(RSAUtil::encryptByPublicKey(QByteArray(117, 'a'), small.modulus, small.publicExponent).isEmpty());
        QCOMPARE(RSAUtil::encryptByPublicKey(QByteArray(20, 'a'), small.modulus, small.publicExponent).size(), 64);
    }
};

VARNEX_TEST_MAIN(TestRsaUtil)
#include "tst_rsautil.moc"
