/*
 * Checks a dialog that edits either mark or fill parameters and hands the result back through a
 * signal. DisplayRelativeParameters() fills the page chosen by its first argument, OK reads the
 * fields and emits modifyMarkParam or modifyFillParam, and leaving by Cancel or by closing emits
 * neither. oddMark() and oddFill() supply recognisable values for members on and off the page, so
 * the tests can tell what was read from the widgets and what was carried through unchanged.
 */
#include "TestEnvironment.h"
#include "TopCommonWindows/ModifyColorsParameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

// QSignalSpy stores signal arguments as QVariant, and value<MARK_PARAM>() can only unpack a type
// that is declared as a metatype.
Q_DECLARE_METATYPE(MARK_PARAM)
Q_DECLARE_METATYPE(fillParam)

namespace {

MARK_PARAM oddMark()
{
    MARK_PARAM m;
    m.speed = 1234.56789;
    // lineEdit_power shows powerMin, not power, so the two hold clearly different values.
    m.powerMin = 0.04;
    m.powerMax = 77;
    m.repeat = 3;
    m.ddelay = 321;
    m.dpi = 450;
    m.power = 12;
    m.light = 2;
    m.freq = 2500000;
    m.pluse = 0.00001;
    m.mspeed = 42;
    return m;
}

fillParam oddFill()
{
    // Starting from the default gives members that are not set below a defined value.
    fillParam f = fillParam::newShapeDefault();
    f.enableFill = false;
    f.enableOutline = true;
    f.dist = 0.05f;
    f.angle = 45;
    f.indent = 0.5;
    f.index = 3;
    f.enbaleindentOutline = true;
    f.useCustom = true;
    f.speed = 777;
    f.power = 11;
    f.freq = 99;
    f.pulse = 5;
    f.fillLayer = QStringLiteral("7");
    return f;
}

} // namespace

class TestModifyColorsParameters : public QObject
{
    Q_OBJECT
private slots:
    void numbersShowSixSignificantDigits_data();
    void numbersShowSixSignificantDigits();
    void markPageHandsBackItsFiveFieldsOnly();
    void fillPageHandsBackItsSevenFieldsOnly();
    void cancelHandsBackNothing();
};

void TestModifyColorsParameters::numbersShowSixSignificantDigits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << 1000.0 << "1000";
    QTest::newRow("small") << 0.04 << "0.04";
    QTest::newRow("seven digits") << 1234.56789 << "1234.57";
    // Six digits cannot write 2500000 in full, so exponent form takes over from one million up; at
    // the small end it starts below 0.0001.
    QTest::newRow("million") << 2500000.0 << "2.5e+06";
    QTest::newRow("below 0.0001") << 0.00001 << "1e-05";
    QTest::newRow("just above") << 0.0001 << "0.0001";
}

void TestModifyColorsParameters::numbersShowSixSignificantDigits()
{
    QFETCH(double, value);
    QFETCH(QString, shown);
    QCOMPARE(ModifyColorsParameters::formatNumber(value), shown);
}

void TestModifyColorsParameters::markPageHandsBackItsFiveFieldsOnly()
{
    ModifyColorsParameters dialog;
    QSignalSpy marks(&dialog, &ModifyColorsParameters::modifyMarkParam);
    QSignalSpy fills(&dialog, &ModifyColorsParameters::modifyFillParam);
    dialog.DisplayRelativeParameters(0, 12, oddMark(), oddFill());
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("修改标刻参数"));
    QCOMPARE(dialog.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
    QCOMPARE(dialog.findChild<QLineEdit *>("lineEdit_speed")->text(), QStringLiteral("1234.57"));
    QCOMPARE(dialog.findChild<QLineEdit *>("lineEdit_power")->text(), QStringLiteral("0.04"));
    // setText() is not held back by a validator, so text that is no number reaches the dialog.
    // Both this field and the emptied one must come back as 0.
    dialog.findChild<QLineEdit *>("lineEdit_markTimes")->setText(QStringLiteral("abc"));
    dialog.findChild<QLineEdit *>("lineEdit_frequence")->clear();
    dialog.findChild<QPushButton *>("OKBtn")->click();
    QCOMPARE(fills.size(), 0);
    QCOMPARE(marks.size(), 1);
    QCOMPARE(marks.at(0).at(1).toInt(), 12);
    const MARK_PARAM m = marks.at(0).at(0).value<MARK_PARAM>();
    const MARK_PARAM in = oddMark();
    // OK reads the text and not the number passed in, so the unedited 1234.56789 comes back as the
    // 1234.57 the field showed.
    QCOMPARE(m.speed, 1234.57);
    QCOMPARE(m.powerMin, 0.04);
    QCOMPARE(m.pluse, 1e-05);
    QCOMPARE(m.repeat, 0.0);
    QCOMPARE(m.freq, 0.0);
    QCOMPARE(m.powerMax, in.powerMax);
    QCOMPARE(m.ddelay, in.ddelay);
    QCOMPARE(m.dpi, in.dpi);
    QCOMPARE(m.power, in.power);
    QCOMPARE(m.light, in.light);
    QCOMPARE(m.mspeed, in.mspeed);
    QVERIFY(!dialog.isVisible());
}

void TestModifyColorsParameters::fillPageHandsBackItsSevenFieldsOnly()
{
    ModifyColorsParameters dialog;
    QSignalSpy fills(&dialog, &ModifyColorsParameters::modifyFillParam);
    dialog.DisplayRelativeParameters(1, 4, oddMark(), oddFill());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("修改填充参数"));
    QCOMPARE(dialog.findChild<QComboBox *>("FillModeComboBox")->count(), 5);
    QCOMPARE(dialog.findChild<QComboBox *>("FillModeComboBox")->currentText(), QStringLiteral("优化双向填充"));
    QCOMPARE(dialog.findChild<QLineEdit *>("FillSpaceLineEdit")->text(), QStringLiteral("0.05"));
    dialog.findChild<QCheckBox *>("EnableFillCheckBox")->setChecked(true);
    dialog.findChild<QLineEdit *>("AngleLineEdit")->setText(QStringLiteral("30"));
    dialog.findChild<QComboBox *>("FillModeComboBox")->setCurrentIndex(2);
    // The dialog is not shown in this test; click() needs an enabled button, not a visible one.
    dialog.findChild<QPushButton *>("OKBtn")->click();
    QCOMPARE(fills.size(), 1);
    QCOMPARE(fills.at(0).at(1).toInt(), 4);
    const fillParam f = fills.at(0).at(0).value<fillParam>();
    const fillParam in = oddFill();
    QVERIFY(f.enableFill && f.enableOutline);
    QCOMPARE(f.angle, 30.0);
    QCOMPARE(f.index, 2);
    // dist is a float. Six significant digits hide its rounding error, and the shown 0.05 parses
    // back to the same float.
    QCOMPARE(f.dist, 0.05f);
    QCOMPARE(f.indent, 0.5);
    QCOMPARE(f.enbaleindentOutline, in.enbaleindentOutline);
    QCOMPARE(f.useCustom, in.useCustom);
    QCOMPARE(f.speed, in.speed);
    QCOMPARE(f.power, in.power);
    QCOMPARE(f.freq, in.freq);
    QCOMPARE(f.pulse, in.pulse);
    QCOMPARE(f.fillLayer, in.fillLayer);
}

void TestModifyColorsParameters::cancelHandsBackNothing()
{
    ModifyColorsParameters dialog;
    QSignalSpy marks(&dialog, &ModifyColorsParameters::modifyMarkParam);
    QSignalSpy fills(&dialog, &ModifyColorsParameters::modifyFillParam);
    dialog.DisplayRelativeParameters(0, 1, oddMark(), oddFill());
    dialog.show();
    dialog.findChild<QPushButton *>("CancleBtn")->click();
    QVERIFY(!dialog.isVisible());
    // Cancel hid the dialog, so it is shown again to try the second way of leaving without OK.
    dialog.show();
    dialog.close();
    QCOMPARE(marks.size() + fills.size(), 0);
}

VARNEX_TEST_MAIN(TestModifyColorsParameters)
#include "tst_modifycolorsparameters.moc"
