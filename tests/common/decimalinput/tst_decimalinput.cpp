/*
 * Runs DecimalInput through tables of typed and shown text, each row naming a language code. The
 * code is set globally before each call, and every later parse, validation or display depends on
 * it. Typed text passes through the parsers and validators; the display functions go the other
 * way, and several tests feed shown text back to the parser to prove that the two directions
 * agree. Rows with refused input also fix what is left in the output value.
 */
#include "DecimalInput.h"
#include "TestEnvironment.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QtTest>

#include <memory>

// Typed numbers in the eight languages: the language's separator or ".", nothing else.
class TestDecimalInput : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every data row, also a failed one, so the global language does not leak into the
    // next.
    void cleanup() { DecimalInput::setLanguage(0); }
    void typedTextIsANumberOnlyWithOnePoint_data();
    void typedTextIsANumberOnlyWithOnePoint();
    void validatorTakesTheSeparatorsItParses_data();
    void validatorTakesTheSeparatorsItParses();
    void plainTextKeepsTheDigitsWithAPoint_data();
    void plainTextKeepsTheDigitsWithAPoint();
    void wholeNumbersRoundATypedDecimal_data();
    void wholeNumbersRoundATypedDecimal();
    void wholeFieldsNeverRunDigitsTogether_data();
    void wholeFieldsNeverRunDigitsTogether();
    void shownNumbersUseTheLanguagesSeparator_data();
    void shownNumbersUseTheLanguagesSeparator();
    void numbersInATextAreShownInTheLanguage_data();
    void numbersInATextAreShownInTheLanguage();
};

void TestDecimalInput::typedTextIsANumberOnlyWithOnePoint_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    // By these rows codes 2, 3, 4, 6 and 7 read a comma as the decimal mark as well as the point;
    // 0, 1 and 5 take the point alone.
    QTest::newRow("fr comma") << 4 << "-20,5" << true << -20.5;
    QTest::newRow("fr point") << 4 << "-20.5" << true << -20.5;
    QTest::newRow("fr spaces") << 4 << " 2,5 " << true << 2.5;
    // Two marks are refused even where the first could be a group mark, so 1.000,5 is never read
    // as 1000.5 or 1.0005.
    QTest::newRow("fr both marks") << 4 << "1.000,5" << false << 0.0;
    QTest::newRow("fr two commas") << 4 << "1,2,3" << false << 0.0;
    QTest::newRow("de comma") << 6 << "0,1" << true << 0.1;
    QTest::newRow("es comma") << 3 << "0,25" << true << 0.25;
    QTest::newRow("it comma") << 7 << "3,75" << true << 3.75;
    QTest::newRow("pt comma") << 2 << "1,5" << true << 1.5;
    // Refused and not read as 1000: no group marks are accepted, so the text cannot be mistaken
    // for 1.
    QTest::newRow("en comma is a group mark") << 1 << "1,000" << false << 0.0;
    QTest::newRow("zh comma") << 0 << "20,5" << false << 0.0;
    QTest::newRow("jp comma") << 5 << "20,5" << false << 0.0;
    QTest::newRow("jp point") << 5 << "20.5" << true << 20.5;
    QTest::newRow("empty") << 4 << "" << false << 0.0;
    QTest::newRow("lone comma") << 4 << "," << false << 0.0;
    QTest::newRow("infinite") << 1 << "inf" << false << 0.0;
    // Beyond the range of a double; overflow is a failure, not infinity.
    QTest::newRow("too large") << 1 << "1e400" << false << 0.0;
}

void TestDecimalInput::typedTextIsANumberOnlyWithOnePoint()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    DecimalInput::setLanguage(language);
    double parsed = 7;
    QCOMPARE(DecimalInput::parse(text, parsed), ok);
    QCOMPARE(parsed, ok ? value : 7.0);
    bool converted = !ok;
    QCOMPARE(DecimalInput::toDouble(text, &converted), value);
    QCOMPARE(converted, ok);
}

void TestDecimalInput::validatorTakesTheSeparatorsItParses_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("sign");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    const int ok = QValidator::Acceptable, partial = QValidator::Intermediate, no = QValidator::Invalid;
    QTest::newRow("fr comma") << 4 << false << "12,5" << ok;
    QTest::newRow("fr point") << 4 << false << "12.5" << ok;
    // Intermediate, not invalid, or the line edit would refuse the comma and 12,5 could never be
    // typed.
    QTest::newRow("fr typing") << 4 << false << "12," << partial;
    // The validator is built with 2 decimals, so a third one is refused outright.
    QTest::newRow("fr three places") << 4 << false << "12,555" << no;
    QTest::newRow("fr unsigned minus") << 4 << false << "-1" << no;
    QTest::newRow("fr signed minus") << 4 << true << "-1,5" << ok;
    QTest::newRow("de leading comma") << 6 << false << ",5" << ok;
    QTest::newRow("en comma") << 1 << false << "12,5" << no;
    QTest::newRow("en point") << 1 << true << "-12.25" << ok;
    QTest::newRow("letters") << 4 << true << "1x" << no;
}

void TestDecimalInput::validatorTakesTheSeparatorsItParses()
{
    QFETCH(int, language);
    QFETCH(bool, sign);
    QFETCH(QString, text);
    QFETCH(int, state);
    DecimalInput::setLanguage(language);
    // Created without a parent, so the test owns it and must delete it.
    std::unique_ptr<QRegularExpressionValidator> validator(DecimalInput::validator(sign, 2, nullptr));
    int pos = 0;
    QCOMPARE(int(validator->validate(text, pos)), state);
    double value = 0;
    // Whatever the validator accepts must also parse, or a field could hold text that its reader
    // rejects.
    if (state == QValidator::Acceptable)
        QVERIFY(DecimalInput::parse(text, value));
}

void TestDecimalInput::plainTextKeepsTheDigitsWithAPoint_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::newRow("de comma") << 6 << "3500,5" << "3500.5";
    QTest::newRow("de point") << 6 << "3500.5" << "3500.5";
    // The digits are carried over as text, without a detour through a double; only the outer
    // blanks go and the mark changes.
    QTest::newRow("pt trailing zeros kept") << 2 << " 0,0125 " << "0.0125";
    QTest::newRow("fr whole") << 4 << "-12" << "-12";
    // An empty result stands for refused text as well as for empty input, so a caller cannot tell
    // these apart by it.
    QTest::newRow("it both marks") << 7 << "1.000,5" << "";
    QTest::newRow("en comma") << 1 << "12,5" << "";
    QTest::newRow("empty") << 6 << "" << "";
}

void TestDecimalInput::plainTextKeepsTheDigitsWithAPoint()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(QString, plain);
    DecimalInput::setLanguage(language);
    QCOMPARE(DecimalInput::plain(text), plain);
    // And back: the plain text shown in the language, its digits kept.
    if (!plain.isEmpty())
        QCOMPARE(DecimalInput::plain(DecimalInput::fromPlain(plain)), plain);
    // With a fraction present, the only change allowed is the point becoming the language's
    // separator.
    if (!plain.isEmpty() && plain.contains(QLatin1Char('.')))
        QCOMPARE(DecimalInput::fromPlain(plain), QString(plain).replace(QLatin1Char('.'), DecimalInput::separator()));
}

void TestDecimalInput::wholeNumbersRoundATypedDecimal_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    for (const int language : {2, 3, 4, 6, 7}) {
        const QByteArray l = QByteArray::number(language);
        QTest::newRow(l + " comma") << language << "30,5" << true << 31;
        QTest::newRow(l + " point") << language << "30.5" << true << 31;
        // A trailing mark counts as a finished whole number here, while the decimal validator
        // above calls 12, only partial.
        QTest::newRow(l + " trailing comma") << language << "30," << true << 30;
    }
    // Halves round away from zero: -2.5 gives -3 just as 30.5 gives 31.
    QTest::newRow("de negative") << 6 << "-2,5" << true << -3;
    QTest::newRow("de below the half") << 6 << "45,49" << true << 45;
    QTest::newRow("de a billion") << 6 << "1000000000" << true << 1000000000;
    // Larger than the int maximum of 2147483647, so it is refused, not wrapped; the 7 is the value
    // the test starts with.
    QTest::newRow("de past int") << 6 << "3000000000" << false << 7;
    QTest::newRow("de both marks") << 6 << "1.000,5" << false << 7;
    QTest::newRow("de letters") << 6 << "3x" << false << 7;
    QTest::newRow("en comma is a group mark") << 1 << "30,5" << false << 7;
    QTest::newRow("zh point") << 0 << "30.5" << true << 31;
}

void TestDecimalInput::wholeNumbersRoundATypedDecimal()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    DecimalInput::setLanguage(language);
    int parsed = 7;
    QCOMPARE(DecimalInput::parseWhole(text, parsed), ok);
    QCOMPARE(parsed, value);
}

void TestDecimalInput::wholeFieldsNeverRunDigitsTogether_data()
{
    QTest::addColumn<int>("language");
    // "keys" is what is pressed, "typed" what the field holds afterwards and "finished" what
    // Return leaves in it.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("finished");
    for (const int language : {2, 3, 4, 6, 7}) {
        const QByteArray l = QByteArray::number(language);
        QTest::newRow(l + " comma") << language << "30,5" << "30,5" << "31";
        QTest::newRow(l + " point") << language << "30.5" << "30.5" << "31";
        QTest::newRow(l + " trailing comma") << language << "30," << "30," << "30";
    }
    // Keys are judged one by one against the limit of 2000: 1000 is allowed, the next 0 would make
    // 10000, so it and the rest are dropped.
    QTest::newRow("de past the top refused") << 6 << "1000000000" << "1000" << "1000";
    // 2000,5 would round to 2001 and pass the limit, so the 5 is refused and the comma stays until
    // Return.
    QTest::newRow("de rounded past the top refused") << 6 << "2000,5" << "2000," << "2000";
    // The range starts at 0, so the minus is refused while the 5 after it still gets in.
    QTest::newRow("de no sign") << 6 << "-5" << "5" << "5";
    QTest::newRow("en point") << 1 << "30.5" << "30.5" << "31";
}

void TestDecimalInput::wholeFieldsNeverRunDigitsTogether()
{
    QFETCH(int, language);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, finished);
    DecimalInput::setLanguage(language);
    QLineEdit edit;
    edit.setValidator(DecimalInput::wholeValidator(0, 2000, &edit));
    QSignalSpy done(&edit, &QLineEdit::editingFinished);
    QTest::keyClicks(&edit, keys);
    QCOMPARE(edit.text(), typed);
    // On Return, QLineEdit calls the validator's fixup() when the text is not yet acceptable, then
    // signals only if that helped. The rounded text must be in place by then.
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.text(), finished);
    // Rewriting the text must not announce the end of editing a second time.
    QCOMPARE(done.size(), 1);
    int value = 0;
    QVERIFY(DecimalInput::parseWhole(edit.text(), value));
    QCOMPARE(QString::number(value), finished);
}

void TestDecimalInput::shownNumbersUseTheLanguagesSeparator_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("de decimal") << 6 << 30.5 << "30,5";
    QTest::newRow("pt whole") << 2 << 4000.0 << "4000";
    // At most six significant digits are shown, so 3500.125 loses its last place.
    QTest::newRow("fr six digits") << 4 << 3500.125 << "3500,13";
    QTest::newRow("it small") << 7 << 0.000015 << "1,5e-05";
    QTest::newRow("es negative") << 3 << -0.25 << "-0,25";
    // Needing more than six digits, a billion switches to exponent form, which the parser must
    // also read back.
    QTest::newRow("de a billion") << 6 << 1e9 << "1e+09";
    QTest::newRow("pt a million and a half") << 2 << 1.5e6 << "1,5e+06";
    QTest::newRow("en point") << 1 << 12.5 << "12.5";
    QTest::newRow("zh point") << 0 << 0.1 << "0.1";
}

void TestDecimalInput::shownNumbersUseTheLanguagesSeparator()
{
    QFETCH(int, language);
    QFETCH(double, value);
    QFETCH(QString, shown);
    DecimalInput::setLanguage(language);
    QCOMPARE(DecimalInput::general(value), shown);
    double back = 0;
    QVERIFY(DecimalInput::parse(shown, back));
    // Compared as text, not with the original value, because display may round: 3500.125 shows as
    // 3500,13 and comes back as 3500.13.
    QCOMPARE(DecimalInput::general(back), shown);
}

void TestDecimalInput::numbersInATextAreShownInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fr thickness") << 4 << "Bois > 1.50 mm > Coupe" << "Bois > 1,50 mm > Coupe";
    // Only the decimal points change; the comma between the two numbers stays, so the text then
    // holds commas of both kinds.
    QTest::newRow("it two") << 7 << "(1.5, -2.25)" << "(1,5, -2,25)";
    // A number joined to a letter is left alone, as are the chains with several points in the next
    // rows.
    QTest::newRow("de version") << 6 << "V1.2" << "V1.2";
    QTest::newRow("de dotted version") << 6 << "1.2.3" << "1.2.3";
    QTest::newRow("pt address") << 2 << "192.168.0.1:8080" << "192.168.0.1:8080";
    QTest::newRow("es file") << 3 << "drawing1.xml" << "drawing1.xml";
    QTest::newRow("en kept") << 1 << "1.50 mm" << "1.50 mm";
}

void TestDecimalInput::numbersInATextAreShownInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    DecimalInput::setLanguage(language);
    QCOMPARE(DecimalInput::numbersShown(text), shown);
}

VARNEX_TEST_MAIN(TestDecimalInput)
#include "tst_decimalinput.moc"
