/*
 * Drives a SlicingSettingsDialog through its line edits and buttons and checks what it shows, what
 * it refuses and what it hands over. The widgets are reached by object name, so the names in the
 * strings are part of what the tests rely on. A press of OK leads either to one
 * slicingSettingsConfirmed signal and a closed dialog, or to red fields and a dialog that stays
 * open. Every test builds its own dialog, so no text or mark passes from one to the next.
 */
#include "TestEnvironment.h"

#include "viewer/SlicingSettingsDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QValidator>
#include <QtTest>

namespace {

// Compared with styleSheet() as a whole string, so a change of a single space in the dialog's mark
// has to be made here too.
const QString kRed = QStringLiteral("QLineEdit { border: 2px solid red; background-color: #FFF0F0; }");

} // namespace

class TestSlicingSettingsDialog : public QObject
{
    Q_OBJECT
    static QLineEdit *field(SlicingSettingsDialog &d, const char *name)
    {
        // The name must be that of an existing line edit: findChild() gives null otherwise, and
        // the callers use the pointer at once.
        return d.findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    static void pressOk(SlicingSettingsDialog &d)
    {
        // click() runs the directly connected slots before it returns, so signal count, visibility
        // and style can be read right after the call.
        d.findChild<QDialogButtonBox *>("settingConfirmed")->button(QDialogButtonBox::Ok)->click();
    }

private slots:
    void planeNormalIsShownNormalised_data()
    {
        QTest::addColumn<QVector3D>("normal");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("long z") << QVector3D(0, 0, 2) << QStringList{"0.00", "0.00", "1.00"};
        QTest::newRow("zero") << QVector3D(0, 0, 0) << QStringList{"0.00", "0.00", "0.00"};
        // 1/√3 = 0.57735, which two decimals show as 0.58; the shown values therefore no longer
        // have length 1 exactly.
        QTest::newRow("diagonal") << QVector3D(1, 1, 1) << QStringList{"0.58", "0.58", "0.58"};
    }
    void planeNormalIsShownNormalised()
    {
        QFETCH(QVector3D, normal);
        QFETCH(QStringList, shown);
        SlicingSettingsDialog dialog;
        dialog.setPlaneNormal(normal);
        QCOMPARE((QStringList{field(dialog, "sliceNormX")->text(), field(dialog, "sliceNormY")->text(),
                              field(dialog, "sliceNormZ")->text()}),
                 shown);
    }

    void confirmationChecksEachRange_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        // Both ends of a range belong to it: 0.1 and 0.0001 pass, while 0.11 and 0.00009 lie just
        // outside.
        QTest::newRow("stride top") << "slicingStride" << "0.1" << true;
        QTest::newRow("stride bottom") << "slicingStride" << "0.0001" << true;
        QTest::newRow("stride above") << "slicingStride" << "0.11" << false;
        QTest::newRow("stride below") << "slicingStride" << "0.00009" << false;
        QTest::newRow("stride empty") << "slicingStride" << "" << false;
        QTest::newRow("dither top") << "ditherCoefficient" << "5" << true;
        QTest::newRow("dither above") << "ditherCoefficient" << "5.01" << false;
        QTest::newRow("merge top") << "mergeCoefficient" << "0.01" << true;
        QTest::newRow("merge bottom") << "mergeCoefficient" << "0.000001" << true;
        QTest::newRow("merge above") << "mergeCoefficient" << "0.02" << false;
        QTest::newRow("scale zero") << "uniformScaleFactor" << "0" << true;
    }
    void confirmationChecksEachRange()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        SlicingSettingsDialog dialog;
        // Without show() the dialog would be hidden from the start, and the refused rows could not
        // tell that it stayed open.
        dialog.show();
        QSignalSpy confirmed(&dialog, &SlicingSettingsDialog::slicingSettingsConfirmed);
        QLineEdit *edit = field(dialog, name.toLatin1().constData());
        edit->setText(text);
        pressOk(dialog);
        QCOMPARE(confirmed.size(), passes ? 1 : 0);
        QCOMPARE(dialog.isVisible(), !passes);
        QCOMPARE(edit->styleSheet(), passes ? QString() : kRed);
        if (passes)
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void badFieldsAreAllMarkedAndTheFirstTakesTheFocus()
    {
        SlicingSettingsDialog dialog;
        dialog.show();
        QSignalSpy confirmed(&dialog, &SlicingSettingsDialog::slicingSettingsConfirmed);
        // 0.5 is above both upper ends, 0.1 for the stride and 0.01 for the merge coefficient, so
        // one press meets two bad fields; a check that stopped at the first would leave the second
        // unmarked.
        field(dialog, "slicingStride")->setText("0.5");
        field(dialog, "mergeCoefficient")->setText("0.5");
        pressOk(dialog);
        QCOMPARE(confirmed.size(), 0);
        QCOMPARE(field(dialog, "slicingStride")->styleSheet(), kRed);
        QCOMPARE(field(dialog, "mergeCoefficient")->styleSheet(), kRed);
        QCOMPARE(field(dialog, "ditherCoefficient")->styleSheet(), QString());
        // focusWidget() names the child that last got setFocus() in this window, so the check
        // holds even when the window is not the active one.
        QCOMPARE(dialog.focusWidget(), field(dialog, "slicingStride"));
        QVERIFY(dialog.isVisible());

        field(dialog, "slicingStride")->setText("0.01");
        field(dialog, "mergeCoefficient")->setText("0.005");
        pressOk(dialog);
        QCOMPARE(confirmed.size(), 1);
        QCOMPARE(field(dialog, "slicingStride")->styleSheet(), QString());
        QCOMPARE(field(dialog, "mergeCoefficient")->styleSheet(), QString());
        QVERIFY(!dialog.isVisible());
    }

    void confirmedRecordRenormalisesTheTextsAndKeepsTheHiddenDefaults_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QVector3D>("normal");
        // 0.58 three times has length √1.0092 ≈ 1.0046; dividing by it gives back 0.57735.
        QTest::newRow("shown diagonal") << QStringList{"0.58", "0.58", "0.58"} << QVector3D(0.57735f, 0.57735f, 0.57735f);
        QTest::newRow("three four") << QStringList{"3", "0", "4"} << QVector3D(0.6f, 0, 0.8f);
        QTest::newRow("zeros") << QStringList{"0", "0", "0"} << QVector3D(0, 0, 0);
        // Empty normal texts count as 0 and do not hold up the confirmation, whereas an empty
        // stride does.
        QTest::newRow("empty") << QStringList{"", "", ""} << QVector3D(0, 0, 0);
    }
    void confirmedRecordRenormalisesTheTextsAndKeepsTheHiddenDefaults()
    {
        QFETCH(QStringList, texts);
        QFETCH(QVector3D, normal);
        SlicingSettingsDialog dialog;
        dialog.show();
        QSignalSpy confirmed(&dialog, &SlicingSettingsDialog::slicingSettingsConfirmed);
        field(dialog, "sliceNormX")->setText(texts.at(0));
        field(dialog, "sliceNormY")->setText(texts.at(1));
        field(dialog, "sliceNormZ")->setText(texts.at(2));
        field(dialog, "slicingStride")->setText("0.05");
        field(dialog, "ditherCoefficient")->setText("2");
        field(dialog, "mergeCoefficient")->setText("0.002");
        field(dialog, "uniformScaleFactor")->setText("3");
        pressOk(dialog);
        QCOMPARE(confirmed.size(), 1);
        // The spy keeps each emission as a list of QVariants: the first first() picks the
        // emission, the second its first argument.
        const auto s = confirmed.first().first().value<SlicingSetting>();
        QVERIFY2((s.planeNormal - normal).length() < 1e-4f, qPrintable(QString::number(s.planeNormal.x())));
        QCOMPARE(s.slicingStride, 0.05f);
        QCOMPARE(s.ditherCoefficient, 2.0f);
        QCOMPARE(s.mergeCoefficient, 0.002f);
        QCOMPARE(s.uniformScaleCoefficient, 3.0f);
        // No text set above feeds these five values; they must arrive unchanged beside the typed
        // ones.
        QCOMPARE(s.untexturedDensity, 3238.67f);
        QCOMPARE(s.untexturedThickeningLayers, 1);
        QCOMPARE(s.texturedDensity, 4488.21f);
        QCOMPARE(s.texturedSparseness, 738.458f);
        QCOMPARE(s.densityThreshold, 19.45f);
    }

    void validatorsKeepSignsApart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("signed minus") << "sliceNormX" << "-0.5" << true;
        QTest::newRow("signed leading point") << "sliceNormX" << ".5" << true;
        QTest::newRow("signed integer") << "sliceNormX" << "3" << true;
        // The rows expect a minus but no plus in sliceNormX, a plus in slicingStride and no minus
        // in uniformScaleFactor.
        QTest::newRow("signed plus") << "sliceNormX" << "+1" << false;
        QTest::newRow("signed exponent") << "sliceNormX" << "1e3" << false;
        QTest::newRow("plain plus") << "slicingStride" << "+0.01" << true;
        QTest::newRow("plain leading point") << "slicingStride" << ".01" << true;
        // 5 is far above the stride's limit of 0.1 and still acceptable here: the validator judges
        // the form of the text, and the range is checked on OK.
        QTest::newRow("plain trailing point") << "slicingStride" << "5." << true;
        QTest::newRow("plain minus") << "uniformScaleFactor" << "-1" << false;
    }
    void validatorsKeepSignsApart()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        SlicingSettingsDialog dialog;
        const QValidator *validator = field(dialog, name.toLatin1().constData())->validator();
        QVERIFY(validator);
        int pos = 0;
        QCOMPARE(validator->validate(text, pos) == QValidator::Acceptable, acceptable);
    }

    void cancelKeepsTheTypedTexts()
    {
        SlicingSettingsDialog dialog;
        dialog.show();
        QSignalSpy confirmed(&dialog, &SlicingSettingsDialog::slicingSettingsConfirmed);
        QCOMPARE(field(dialog, "slicingStride")->text(), QStringLiteral("0.001"));
        QCOMPARE(field(dialog, "uniformScaleFactor")->text(), QStringLiteral("1.0"));
        field(dialog, "slicingStride")->setText("0.02");
        dialog.findChild<QDialogButtonBox *>("settingConfirmed")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(confirmed.size(), 0);
        QVERIFY(!dialog.isVisible());
        // Cancel only hides the dialog, so the same object is shown again with the text of the
        // cancelled visit.
        dialog.show();
        QCOMPARE(field(dialog, "slicingStride")->text(), QStringLiteral("0.02"));
        // The getter reads the current text, so it gives 0.02 although that was never confirmed.
        QCOMPARE(dialog.slicingStride(), 0.02f);
    }
};

VARNEX_TEST_MAIN(TestSlicingSettingsDialog)
#include "tst_slicingsettingsdialog.moc"
