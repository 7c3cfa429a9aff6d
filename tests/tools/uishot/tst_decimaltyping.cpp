/*
 * Builds windows of number fields and labels with known behaviour and compares what
 * DecimalTyping::check and the ShownNumbers functions report about them, language by language. The
 * language set through DecimalInput::setLanguage is shared state: a test sets it before it builds
 * its widgets, and cleanup resets it afterwards. Faults are compared as text made of the field,
 * what was typed and what the field read, in the order they were found. Fields that take the
 * separator properly stand in the same window and must come out with no fault, no signal and no
 * changed value.
 */
#include "DecimalInput.h"
#include "DecimalSpinBox.h"
#include "DecimalTyping.h"
#include "ShownNumbers.h"
#include "TestEnvironment.h"
#include "WholeSpinBox.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

// The screen check's typing of the decimal separator: which fields it finds, and that it puts
// every one back as it was.
class TestDecimalTyping : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row and also after a failed compare, so one row's language
    // cannot leak into the next.
    void cleanup() { DecimalInput::setLanguage(0); }
    void fieldsThatDropTheSeparatorAreFound_data();
    void fieldsThatDropTheSeparatorAreFound();
    void nothingIsTypedWhereThePointIsTheSeparator();
    void numbersWrittenWithThePointAreFound_data();
    void numbersWrittenWithThePointAreFound();
    void shownNumbersWithThePointAreFoundInCommaLanguages();
};

void TestDecimalTyping::fieldsThatDropTheSeparatorAreFound_data()
{
    QTest::addColumn<int>("language");
    // Qt's own decimal box reads "." as a group mark where the language groups with it, and
    // refuses it where it groups with a space: then the digits of "30.5" run together.
    QTest::addColumn<QString>("stockDecimals");
    QTest::addColumn<QString>("stockWholeFound");
    // The quoted part is the text left in the field, the value is what the box makes of it: here
    // the text keeps its point, the value skips it, and 1.5 becomes 15.
    const QString grouped = QStringLiteral("1.5 as \"1.5\", value 15");
    // A whole-number box refuses the comma itself, so already its text is 15.
    const QString groupedWhole = QStringLiteral("1,5 as \"15\", value 15");
    QTest::newRow("pt") << 2 << grouped << groupedWhole;
    QTest::newRow("es") << 3 << grouped << groupedWhole;
    QTest::newRow("fr") << 4 << QStringLiteral("30.5 as \"305\", value 305") << QStringLiteral("30,5 as \"305\", value 305");
    QTest::newRow("de") << 6 << grouped << groupedWhole;
    QTest::newRow("it") << 7 << grouped << groupedWhole;
}

void TestDecimalTyping::fieldsThatDropTheSeparatorAreFound()
{
    QFETCH(int, language);
    QFETCH(QString, stockDecimals);
    QFETCH(QString, stockWholeFound);
    // Comes before any widget: the stock boxes below get no locale of their own, so what they
    // group with follows from the language in force when they are built.
    DecimalInput::setLanguage(language);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // The validators are children of the window because setValidator() takes no ownership. A null
    // validator leaves the field open to any text.
    const auto field = [&](const char *name, QValidator *validator) {
        auto *edit = new QLineEdit(QStringLiteral("7"), &window);
        edit->setObjectName(QLatin1String(name));
        edit->setValidator(validator);
        layout->addWidget(edit);
        return edit;
    };
    field("dotOnly", new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]+(\\.[0-9]+)?$")), &window));
    QLineEdit *own = field("own", DecimalInput::validator(false, 3, &window));
    field("whole", new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]+$")), &window));
    field("free", nullptr);
    auto *stock = new QDoubleSpinBox(&window);
    stock->setObjectName(QStringLiteral("stockDecimals"));
    // The default top of 99.99 would shut out the 305 that the French row expects, and the stock
    // whole box would stop at 99.
    stock->setRange(0, 5000);
    auto *stockWhole = new QSpinBox(&window);
    stockWhole->setObjectName(QStringLiteral("stockWhole"));
    stockWhole->setRange(0, 5000);
    // Qt's own boxes read a group mark from 1000 on: "1.5" is 15 where "." groups thousands.
    auto *decimals = new DecimalSpinBox(&window);
    decimals->setObjectName(QStringLiteral("decimals"));
    decimals->setSuffix(QStringLiteral(" mm"));
    decimals->setValue(3.25);
    auto *whole = new WholeSpinBox(&window);
    whole->setObjectName(QStringLiteral("whole"));
    whole->setRange(0, 5000);
    whole->setValue(12);
    // Whole numbers that round a typed decimal: found for nothing.
    QLineEdit *rounding = field("rounding", DecimalInput::wholeValidator(0, 2000, &window));
    auto *noPlaces = new DecimalSpinBox(&window);
    noPlaces->setObjectName(QStringLiteral("noPlaces"));
    noPlaces->setDecimals(0);
    noPlaces->setRange(1, 2000);
    noPlaces->setSuffix(QStringLiteral(" kHz"));
    noPlaces->setValue(30);
    // With a top of 100, a comma lost from "1,5" would still give a valid 15, while "30,5" would
    // give 305, out of range. Neither may show up as a fault of this box.
    auto *small = new WholeSpinBox(&window);
    small->setObjectName(QStringLiteral("small"));
    small->setRange(0, 100);
    for (QWidget *w : std::initializer_list<QWidget *>{stock, stockWhole, decimals, whole, noPlaces, small})
        layout->addWidget(w);
    // The spies start after the fields got their values, so they count only what the check causes.
    // Typing and then restoring would normally send two signals; zero means that nothing connected
    // to a field notices the check.
    QSignalSpy edited(own, &QLineEdit::textChanged);
    QSignalSpy changed(decimals, &QDoubleSpinBox::valueChanged);

    QStringList found;
    for (const DecimalTyping::Fault &f : DecimalTyping::check(&window))
        found << QStringLiteral("%1: %2 as %3").arg(f.where, f.typed, f.read);
    // The order is that of the fields in the window. Two fields are named "whole"; the class in
    // front tells that the plain line edit is meant and not the WholeSpinBox.
    QCOMPARE(found, (QStringList{QStringLiteral("QLineEdit#dotOnly: 1,5 as \"15\""),
                                 QStringLiteral("QLineEdit#whole: 30,5 as \"305\""),
                                 QStringLiteral("QDoubleSpinBox#stockDecimals: ") + stockDecimals,
                                 QStringLiteral("QSpinBox#stockWhole: ") + stockWholeFound}));
    QCOMPARE(own->text(), QStringLiteral("7"));
    QCOMPARE(rounding->text(), QStringLiteral("7"));
    QCOMPARE(noPlaces->value(), 30.0);
    // QLineEdit sets this flag when a user edits and clears it on setText(), so restoring the text
    // alone is not enough if the flag stays set.
    QVERIFY(!own->isModified());
    QCOMPARE(decimals->value(), 3.25);
    QCOMPARE(whole->value(), 12);
    QCOMPARE(edited.size(), 0);
    QCOMPARE(changed.size(), 0);
}

void TestDecimalTyping::nothingIsTypedWhereThePointIsTheSeparator()
{
    DecimalInput::setLanguage(1);
    QLineEdit dotOnly;
    // This pattern refuses a comma, which would be a fault in a comma language; with language 1
    // the list has to stay empty all the same.
    dotOnly.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9.]+$")), &dotOnly));
    QVERIFY(DecimalTyping::check(&dotOnly).isEmpty());
}

void TestDecimalTyping::numbersWrittenWithThePointAreFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("move") << "Déplacer Z 1.0" << QStringList{"1.0"};
    QTest::newRow("unit") << "1.50 mm" << QStringList{"1.50"};
    // Numbers come back as the text that was shown, not as values: trailing zeros stay here, and
    // the minus sign in the next row.
    QTest::newRow("field") << "4000.000" << QStringList{"4000.000"};
    QTest::newRow("negative") << "X: -0.5" << QStringList{"-0.5"};
    QTest::newRow("two") << "(1.5, 2.25)" << QStringList{"1.5", "2.25"};
    QTest::newRow("comma") << "3500,5" << QStringList{};
    QTest::newRow("whole") << "Scala 100 %" << QStringList{};
    // The digits follow a letter directly, unlike "Z 1.0" above, where a space stands between
    // them. The underscore in the last row has the same effect.
    QTest::newRow("version") << "V1.2" << QStringList{};
    // A second point rules out the whole run: neither "1.2" nor "2.3" may be picked out of it.
    QTest::newRow("dotted version") << "1.2.3" << QStringList{};
    QTest::newRow("address") << "192.168.0.1" << QStringList{};
    QTest::newRow("address and port") << "192.168.0.1:8080" << QStringList{};
    QTest::newRow("file") << "drawing1.xml" << QStringList{};
    QTest::newRow("board name") << "KQ-D_1.5" << QStringList{};
}

void TestDecimalTyping::numbersWrittenWithThePointAreFound()
{
    QFETCH(QString, text);
    QFETCH(QStringList, numbers);
    QCOMPARE(ShownNumbers::withPoint(text), numbers);
}

void TestDecimalTyping::shownNumbersWithThePointAreFoundInCommaLanguages()
{
    // Makes a fresh window for each language, so no text or locale is carried over. The returned
    // pointer owns the window, and the window its children.
    const auto window = [] {
        auto *w = new QWidget;
        auto *layout = new QVBoxLayout(w);
        auto *point = new QLabel(QStringLiteral("Déplacer Z 1.0"), w);
        point->setObjectName(QStringLiteral("point"));
        auto *comma = new QLabel(QStringLiteral("Déplacer Z 1,0"), w);
        comma->setObjectName(QStringLiteral("comma"));
        auto *edit = new QLineEdit(QStringLiteral("0.000000"), w);
        edit->setObjectName(QStringLiteral("edit"));
        for (QWidget *c : std::initializer_list<QWidget *>{point, comma, edit})
            layout->addWidget(c);
        w->show();
        return std::unique_ptr<QWidget>(w);
    };
    for (const int language : {2, 3, 4, 6, 7}) {
        DecimalInput::setLanguage(language);
        const std::unique_ptr<QWidget> w = window();
        QStringList found;
        for (const TextInspector::Finding &f : ShownNumbers::inspect(w.get()))
            found << f.where;
        // Compared without sorting, so the findings must come in the order of the children. The
        // edit shows that typed-in fields are read as well as labels.
        QCOMPARE(found, (QStringList{QStringLiteral("QLabel#point"), QStringLiteral("QLineEdit#edit")}));
    }
    // The same three texts with the point as separator: neither "1.0" nor "0.000000" may be
    // reported now.
    DecimalInput::setLanguage(1);
    const std::unique_ptr<QWidget> english = window();
    QVERIFY(ShownNumbers::inspect(english.get()).isEmpty());
}

VARNEX_TEST_MAIN(TestDecimalTyping)
#include "tst_decimaltyping.moc"
