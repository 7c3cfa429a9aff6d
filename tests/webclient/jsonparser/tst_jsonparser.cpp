#include "TestEnvironment.h"

#include "JsonParser.h"

#include <QtTest>

namespace {

QJsonValue json(const char *text)
{
    // Wrapped so scalars parse too.
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

QString describe(const QList<ImageFileInfo> &files)
{
    QStringList parts;
    for (const ImageFileInfo &file : files)
        parts << file.fileId + QLatin1Char('|') + file.fileName + QLatin1Char('|') + file.filePath;
    return parts.join(QLatin1Char(';'));
}

QString describe(const QList<QList<ImageFileInfo>> &groups)
{
    QStringList parts;
    for (const auto &group : groups)
        parts << QLatin1Char('[') + describe(group) + QLatin1Char(']');
    return parts.join(QString());
}

} // namespace

class TestJsonParser : public QObject
{
    Q_OBJECT
private slots:
    void emptyOrderIsDefaultWithOneEmptyGeneratedGroup()
    {
        const OrderInfo order = JsonParser::parseSingleOrder(QJsonObject());
        QVERIFY(order.id.isEmpty() && order.code.isEmpty() && order.clientName.isEmpty());
        QCOMPARE(order.payment, 0.0);
        QVERIFY(order.uploadedImages.isEmpty());
        QCOMPARE(order.generatedImages.size(), 1);
        QVERIFY(order.generatedImages.first().isEmpty());
    }

    void textMembersTakeOnlyStrings_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("expected");
        QTest::newRow("number id") << "{\"id\":1024}" << QString();
        QTest::newRow("string id") << "{\"id\":\"1024\"}" << QStringLiteral("1024");
        QTest::newRow("untrimmed") << "{\"id\":\" 7 \"}" << QStringLiteral(" 7 ");
        QTest::newRow("object id") << "{\"id\":{\"a\":1}}" << QString();
        QTest::newRow("null id") << "{\"id\":null}" << QString();
    }

    void textMembersTakeOnlyStrings()
    {
        QFETCH(QString, member);
        QFETCH(QString, expected);
        QCOMPARE(JsonParser::parseSingleOrder(QJsonDocument::fromJson(member.toUtf8()).object()).id, expected);
    }

    void amountReadsNumbersStringsAndBooleans_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("number") << "12.5" << 12.5;
        QTest::newRow("string") << "\"88.50\"" << 88.5;
        QTest::newRow("padded string") << "\" 3 \"" << 3.0;
        QTest::newRow("letters") << "\"abc\"" << 0.0;
        QTest::newRow("null") << "null" << 0.0;
        QTest::newRow("true") << "true" << 1.0;
        QTest::newRow("false") << "false" << 0.0;
        QTest::newRow("array") << "[5]" << 0.0;
        // Regression: "inf" and "nan" texts read as non-finite amounts.
        QTest::newRow("inf text") << "\"inf\"" << 0.0;
        QTest::newRow("nan text") << "\"nan\"" << 0.0;
    }

    void amountReadsNumbersStringsAndBooleans()
    {
        QFETCH(QString, value);
        QFETCH(double, expected);
        const QByteArray text = "{\"payment\":" + value.toUtf8() + "}";
        QCOMPARE(JsonParser::parseSingleOrder(QJsonDocument::fromJson(text).object()).payment, expected);
    }

    void fileListsComeAsArraysOrArrayTexts_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("uploaded");
        QTest::newRow("array") << "[{\"fileId\":\"a1\",\"fileName\":\"x.png\",\"filePath\":\"/p\"}]" << "a1|x.png|/p";
        QTest::newRow("array text") << "\"[{\\\"fileId\\\":\\\"a1\\\",\\\"fileName\\\":\\\"x.png\\\"}]\"" << "a1|x.png|";
        QTest::newRow("blank text") << "\"   \"" << "";
        QTest::newRow("object text") << "\"{\\\"fileId\\\":\\\"a1\\\"}\"" << "";
        QTest::newRow("broken text") << "\"[{\"" << "";
        QTest::newRow("number") << "5" << "";
        QTest::newRow("non-object elements") << "[1,\"s\",{\"fileId\":\"b\"}]" << "||;||;b||";
    }

    void fileListsComeAsArraysOrArrayTexts()
    {
        QFETCH(QString, value);
        QFETCH(QString, uploaded);
        QCOMPARE(describe(JsonParser::parseUploadedImages(json(value.toUtf8().constData()))), uploaded);
    }

    void generatedImagesGroupAsTheReaderSays()
    {
        const QJsonValue flat = json("[{\"fileId\":\"g1\"},{\"fileId\":\"g2\"},{\"fileId\":\"g3\"}]");
        QCOMPARE(describe(JsonParser::parse1DGeneratedImages(flat)), QStringLiteral("[g1||;g2||;g3||]"));
        const QJsonValue nested = json("[[{\"fileId\":\"a\"}],[{\"fileId\":\"b\"},{\"fileId\":\"c\"}]]");
        // The order reader takes each inner array as one (empty) file; the grouped reader keeps groups.
        QCOMPARE(describe(JsonParser::parse1DGeneratedImages(nested)), QStringLiteral("[||;||]"));
        QCOMPARE(describe(JsonParser::parseGeneratedImages(nested)), QStringLiteral("[a||][b||;c||]"));
        QCOMPARE(describe(JsonParser::parseGeneratedImages(json("[5,[{\"fileId\":\"z\"}]]"))), QStringLiteral("[][z||]"));
    }

    void fromJsonChecksTheOuterType()
    {
        QVERIFY(!JsonParser::fromJson<QList<OrderInfo>>(QJsonObject()).has_value());
        const auto empty = JsonParser::fromJson<QList<OrderInfo>>(QJsonArray());
        QVERIFY(empty.has_value() && empty->isEmpty());
        const auto two = JsonParser::fromJson<QList<OrderInfo>>(json("[1,{\"id\":\"7\"}]"));
        QVERIFY(two.has_value());
        QCOMPARE(two->size(), 2);
        QVERIFY(two->at(0).id.isEmpty());
        QCOMPARE(two->at(0).generatedImages.size(), 1);
        QCOMPARE(two->at(1).id, QStringLiteral("7"));
        QVERIFY(!JsonParser::fromJson<OrderInfo>(QJsonArray()).has_value());
        QCOMPARE(JsonParser::fromJson<OrderInfo>(json("{\"id\":\"9\",\"statusName\":\"已支付\"}"))->statusName,
                 QStringLiteral("已支付"));
    }
};

VARNEX_TEST_MAIN(TestJsonParser)
#include "tst_jsonparser.moc"
