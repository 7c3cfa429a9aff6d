/*
 * Types keys into the decimal and whole-number spin boxes and checks the text they hold and the
 * value they read. The language is global and is set before the boxes are built. Keys are judged
 * one at a time, so a refused key is simply missing and the following ones still arrive. That is
 * why many expected values are what remains of the typed text. Reading happens only at
 * interpretText(), which separates the text as typed from the final value.
 */
#include "DecimalInput.h"
#include "DecimalSpinBox.h"
#include "SpinBoxText.h"
#include "TestEnvironment.h"
#include "WholeSpinBox.h"

#include <QLineEdit>
#include <QtTest>

namespace {
// Types the keys over the box's whole text and lets the box read them, as leaving it does.
template <class Box>
void typeInto(Box &box, const QString &keys)
{
    // selectAll() leaves out prefix and suffix, so Delete clears just the number and the keys land
    // in front of a suffix such as " mm".
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, keys);
    box.interpretText();
}
} // namespace

// Spin boxes read typed numbers in the language in use; Qt's own read "1,5" as 15 where "," groups
// thousands and "1.5" as 15 where "." does.
class TestDecimalSpinBox : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { DecimalInput::setLanguage(0); }
    void decimalsTakeEitherPoint_data();
    void decimalsTakeEitherPoint();
    void decimalsShowTheLanguagesSeparator();
    void wholeNumbersRoundATypedDecimal_data();
    void wholeNumbersRoundATypedDecimal();
};

void TestDecimalSpinBox::decimalsTakeEitherPoint_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("value");
    QTest::newRow("de comma") << 6 << "1,5" << 1.5;
    QTest::newRow("de point") << 6 << "1.5" << 1.5;
    QTest::newRow("pt comma") << 2 << "2500,25" << 2500.25;
    QTest::newRow("fr comma") << 4 << "-0,5" << -0.5;
    QTest::newRow("it third place refused") << 7 << "1,255" << 1.25;
    // After "1." two zeros fill both decimals; the third zero, the comma and the 5 are refused,
    // which leaves 1.00.
    QTest::newRow("es group mark refused") << 3 << "1.000,5" << 1.0;
    // Only the comma is refused, so the digits on both sides meet and give 15.
    QTest::newRow("en comma refused") << 1 << "1,5" << 15.0;
    QTest::newRow("zh point") << 0 << "1.5" << 1.5;
    // 50000 lies above the limit of 10000, so the last 0 is refused and 5000 remains.
    QTest::newRow("above the maximum refused") << 6 << "50000" << 5000.0;
}

void TestDecimalSpinBox::decimalsTakeEitherPoint()
{
    QFETCH(int, language);
    QFETCH(QString, keys);
    QFETCH(double, value);
    DecimalInput::setLanguage(language);
    DecimalSpinBox box;
    box.setRange(-10000, 10000);
    box.setDecimals(2);
    box.setSuffix(QStringLiteral(" mm"));
    // No row expects 7, so a box that ignored the keys would fail.
    box.setValue(7);
    typeInto(box, keys);
    QCOMPARE(box.value(), value);
}

void TestDecimalSpinBox::decimalsShowTheLanguagesSeparator()
{
    DecimalInput::setLanguage(6);
    DecimalSpinBox box;
    box.setRange(0, 100000);
    box.setDecimals(2);
    box.setValue(1234.5);
    // No group mark is shown, and the decimals are filled up to the two places set.
    QCOMPARE(box.text(), QStringLiteral("1234,50"));
    box.stepUp();
    QCOMPARE(box.value(), 1235.5);
    DecimalInput::setLanguage(1);
    // Built after the switch, so this shows the language for a new box, not for one already open.
    DecimalSpinBox english;
    english.setValue(12.25);
    QCOMPARE(english.text(), QStringLiteral("12.25"));
}

void TestDecimalSpinBox::wholeNumbersRoundATypedDecimal_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    // English commas group thousands: 1,500 gives 1500, but 0,5 stays 0 and does not turn into 5.
    QTest::newRow("en comma") << 1 << "0,5" << "0" << 0;
    QTest::newRow("en group") << 1 << "1,500" << "1500" << 1500;
    QTest::newRow("en point") << 1 << "30.5" << "30.5" << 31;
    // The point is a decimal mark in German too, not a group mark: 1.500 is 1.5 and rounds to 2.
    QTest::newRow("de point") << 6 << "1.500" << "1.500" << 2;
    QTest::newRow("de comma") << 6 << "2,5" << "2,5" << 3;
    // Halves move away from zero, so -20.5 becomes -21.
    QTest::newRow("de negative") << 6 << "-20,5" << "-20,5" << -21;
    QTest::newRow("pt comma") << 2 << "30,5" << "30,5" << 31;
    QTest::newRow("fr comma") << 4 << "30,4" << "30,4" << 30;
    QTest::newRow("es trailing comma") << 3 << "30," << "30," << 30;
    QTest::newRow("it comma") << 7 << "30,5" << "30,5" << 31;
    QTest::newRow("above the maximum refused") << 1 << "200000" << "20000" << 20000;
}

void TestDecimalSpinBox::wholeNumbersRoundATypedDecimal()
{
    QFETCH(int, language);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, value);
    DecimalInput::setLanguage(language);
    // The whole-number box and the decimal box with no places alike.
    WholeSpinBox box;
    box.setRange(-100, 100000);
    box.setValue(7);
    DecimalSpinBox noPlaces;
    noPlaces.setRange(-100, 100000);
    noPlaces.setDecimals(0);
    noPlaces.setSuffix(QStringLiteral(" kHz"));
    noPlaces.setValue(7);
    for (QAbstractSpinBox *b : std::initializer_list<QAbstractSpinBox *>{&box, &noPlaces}) {
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, keys);
        // Checked before interpretText(), while the text is still as typed; the suffix is taken
        // off so that one expected text serves both boxes.
        QCOMPARE(SpinBoxText::bare(b->text(), QString(), b == &noPlaces ? QStringLiteral(" kHz") : QString()), shown);
        b->interpretText();
    }
    QCOMPARE(box.value(), value);
    QCOMPARE(noPlaces.value(), double(value));
    // Once read, the typed decimal is gone from the box: 30.5 is now shown as 31.
    QCOMPARE(box.text(), QString::number(value));
}

VARNEX_TEST_MAIN(TestDecimalSpinBox)
#include "tst_decimalspinbox.moc"
