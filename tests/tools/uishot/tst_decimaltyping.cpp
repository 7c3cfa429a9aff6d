#include "DecimalInput.h"
#include "DecimalSpinBox.h"
#include "DecimalTyping.h"
#include "TestEnvironment.h"
#include "WholeSpinBox.h"

#include <QDoubleSpinBox>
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
    void cleanup() { DecimalInput::setLanguage(0); }
    void fieldsThatDropTheSeparatorAreFound();
    void nothingIsTypedWhereThePointIsTheSeparator();
};

void TestDecimalTyping::fieldsThatDropTheSeparatorAreFound()
{
    DecimalInput::setLanguage(6);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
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
    for (QWidget *w : std::initializer_list<QWidget *>{stock, stockWhole, decimals, whole})
        layout->addWidget(w);
    QSignalSpy edited(own, &QLineEdit::textChanged);
    QSignalSpy changed(decimals, &QDoubleSpinBox::valueChanged);

    QStringList found;
    for (const DecimalTyping::Fault &f : DecimalTyping::check(&window))
        found << QStringLiteral("%1: %2 as %3").arg(f.where, f.typed, f.read);
    QCOMPARE(found, (QStringList{QStringLiteral("QLineEdit#dotOnly: 1,5 as \"15\""),
                                 QStringLiteral("QDoubleSpinBox#stockDecimals: 1.5 as \"1.5\", value 15"),
                                 QStringLiteral("QSpinBox#stockWhole: 1,5 as \"15\", value 15")}));
    QCOMPARE(own->text(), QStringLiteral("7"));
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
    dotOnly.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9.]+$")), &dotOnly));
    QVERIFY(DecimalTyping::check(&dotOnly).isEmpty());
}

VARNEX_TEST_MAIN(TestDecimalTyping)
#include "tst_decimaltyping.moc"
