#include "ImageBytes.h"
#include "PictureFileCheck.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

namespace {

QByteArray chunk(const QByteArray &type, const QByteArray &data, qint64 announced = -1)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(announced < 0 ? data.size() : announced), out.data());
    const QByteArray body = type + data;
    out += body;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))),
                          crc.data());
    return out + crc;
}

QByteArray encoded(const char *format)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    return imageBytes(image, format);
}

// A PNG from Qt with one more chunk placed before its end.
QByteArray pngWith(const QByteArray &extra)
{
    const QByteArray png = encoded("PNG");
    return png.left(png.size() - 12) + extra + png.right(12);
}

QByteArray packed(const QByteArray &plain)
{
    uLongf size = compressBound(uLong(plain.size()));
    QByteArray out(qsizetype(size), '\0');
    compress(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(plain.constData()),
             uLong(plain.size()));
    out.resize(qsizetype(size));
    return out;
}

// An icon (type 1) or cursor (type 2) of one entry whose image is the given PNG.
QByteArray iconOf(const QByteArray &png, quint16 type = 1)
{
    QByteArray out(22, '\0');
    qToLittleEndian<quint16>(type, out.data() + 2);
    qToLittleEndian<quint16>(1, out.data() + 4);
    out[6] = 8;
    out[7] = 8;
    qToLittleEndian<quint16>(1, out.data() + 10);
    qToLittleEndian<quint16>(32, out.data() + 12);
    qToLittleEndian<quint32>(quint32(png.size()), out.data() + 14);
    qToLittleEndian<quint32>(22, out.data() + 18);
    return out + png;
}

} // namespace

class TestPictureFileCheck : public QObject
{
    Q_OBJECT

private slots:
    void containersAreJudgedBeforeDecoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem"); // the start of the reason; empty: accepted
        const qint64 cap = PictureFileCheck::kMaxAncillaryBytes;
        QTest::newRow("plain PNG") << encoded("PNG") << QString();
        QTest::newRow("JPEG is not looked at") << encoded("JPEG") << QString();
        QTest::newRow("small text chunk") << pngWith(chunk("tEXt", "Comment\0made here")) << QString();
        QTest::newRow("small packed text") << pngWith(chunk("zTXt", QByteArray("Comment\0\0", 9) + packed("hello")))
                                           << QString();
        // A 273-byte file announcing a 1.6 GiB text chunk held every decoder for up to a minute.
        QTest::newRow("chunk past the end") << pngWith(chunk("tEXt", "abc", 1728053285)) << QStringLiteral("损坏");
        QTest::newRow("text chunk over the cap")
            << pngWith(chunk("tEXt", QByteArray("Comment\0", 8) + QByteArray(cap, 'x'))) << QStringLiteral("过大");
        QTest::newRow("packed text inflating past the cap")
            << pngWith(chunk("zTXt", QByteArray("Comment\0\0", 9) + packed(QByteArray(cap + 1, 'x'))))
            << QStringLiteral("过大");
        QTest::newRow("packed international text")
            << pngWith(chunk("iTXt", QByteArray("Comment\0\1\0en\0\0", 14) + packed(QByteArray(cap + 1, 'x'))))
            << QStringLiteral("过大");
        QTest::newRow("uncompressed international text")
            << pngWith(chunk("iTXt", QByteArray("Comment\0\0\0en\0\0", 14) + "plain")) << QString();
        // Each chunk under the cap, together 200 times over it: a minute of checking, then decoding.
        const QByteArray manyPacked = chunk("zTXt", QByteArray("Comment\0\0", 9) + packed(QByteArray(cap / 4, 'x')));
        QTest::newRow("packed text chunks over the cap together") << pngWith(manyPacked.repeated(5)) << QStringLiteral("过大");
        const QByteArray manyPlain = chunk("tEXt", QByteArray("Comment\0", 8) + QByteArray(cap / 4, 'x'));
        QTest::newRow("text chunks over the cap together") << pngWith(manyPlain.repeated(5)) << QStringLiteral("过大");
        QTest::newRow("text chunks under the cap together") << pngWith(manyPlain.repeated(3)) << QString();
        // Icons and cursors hand an embedded PNG to the same decoder: 1.7 GB and seconds for 295 bytes.
        const QByteArray announcing = pngWith(chunk("tEXt", "abc", 1728053285));
        QTest::newRow("icon holding a plain PNG") << iconOf(encoded("PNG")) << QString();
        QTest::newRow("icon holding a chunk past the end") << iconOf(announcing) << QStringLiteral("损坏");
        QTest::newRow("cursor holding a chunk past the end") << iconOf(announcing, 2) << QStringLiteral("损坏");
        QTest::newRow("icon holding a text chunk over the cap")
            << iconOf(pngWith(chunk("tEXt", QByteArray("Comment\0", 8) + QByteArray(cap, 'x')))) << QStringLiteral("过大");
        // The file is searched in blocks; a signature across their border is found.
        QTest::newRow("embedded PNG across a block border") << QByteArray((1 << 20) - 3, 'x') + announcing
                                                             << QStringLiteral("损坏");
        QTest::newRow("large image data is the picture's own")
            << pngWith(chunk("IDAT", QByteArray(cap + 1, '\0'))) << QString();
    }

    void containersAreJudgedBeforeDecoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const QString why = PictureFileCheck::problem(bytes);
        QVERIFY2(problem.isEmpty() ? why.isEmpty() : why.startsWith(problem), qPrintable(why));
    }

    // The premise of the rows above: Qt's reader decodes the PNG an icon holds.
    void iconsHandTheirPngToTheDecoder()
    {
        QImage image(5, 3, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        const QByteArray png = imageBytes(image);
        const QImage decoded = QImage::fromData(iconOf(png));
        QCOMPARE(decoded.size(), QSize(5, 3));
    }

    // A reader made from a file name opens its file only when it first reads: the check used to pass
    // such a closed device whatever it held.
    void closedDeviceIsOpenedForTheCheck()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("announced.png");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(pngWith(chunk("tEXt", "abc", 1728053285)));
        out.close();
        QImageReader reader(path);
        QVERIFY(!reader.device()->isOpen());
        QVERIFY(PictureFileCheck::problem(reader.device()).startsWith(QStringLiteral("损坏")));
        QVERIFY(!reader.device()->isOpen());
    }

    void deviceKeepsItsPosition()
    {
        QByteArray bytes = encoded("PNG");
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(PictureFileCheck::problem(&buffer).isEmpty());
        QCOMPARE(buffer.pos(), 0);
        QImageReader reader(&buffer);
        QVERIFY(!reader.read().isNull());
    }
};

QTEST_GUILESS_MAIN(TestPictureFileCheck)
#include "tst_picturefilecheck.moc"
