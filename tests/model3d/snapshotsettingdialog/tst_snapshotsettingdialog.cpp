/*
 * Checks that a SnapShotSettingDialog turns its widgets' contents into a file name, an image size
 * and a format, and that its line edits drop characters they do not allow. Values go in through
 * the child widgets, found by object name, as texts, an index or key events, and come out through
 * the getters; no test needs the dialog to be shown.
 */
#include "TestEnvironment.h"

#include "viewer/SnapShotSettingDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest>

class TestSnapShotSettingDialog : public QObject
{
    Q_OBJECT
private slots:
    void freshDialogReadsTheDefaults()
    {
        SnapShotSettingDialog dialog;
        QCOMPARE(dialog.getFileName(), QStringLiteral("temp"));
        QCOMPARE(dialog.getResWidth(), 1024);
        QCOMPARE(dialog.getResHeight(), 1024);
        QCOMPARE(dialog.getFileFormat(), QByteArray("PNG"));
        dialog.findChild<QComboBox *>("fileFormationCmb")->setCurrentIndex(2);
        QCOMPARE(dialog.getFileFormat(), QByteArray("TIFF"));
        QCOMPARE(dialog.getSupportedFormats(), (QList<QByteArray>{"PNG", "JPG", "TIFF"}));
    }

    void sizeTextsReadAsPositiveNumbersOrMinusOne_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("leading zeros") << "000123" << qint64(123);
        QTest::newRow("zero") << "0" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        // Twenty digits go past the qint64 maximum of about 9.22e18, so the text has no usable
        // value and gives the same -1 as an empty one.
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << qint64(-1);
        // Above 2147483647, so a getter that went through a 32-bit int would fail this row.
        QTest::newRow("large") << "4000000000" << qint64(4000000000);
    }
    void sizeTextsReadAsPositiveNumbersOrMinusOne()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        SnapShotSettingDialog dialog;
        dialog.findChild<QLineEdit *>("resWidthLe")->setText(text);
        dialog.findChild<QLineEdit *>("resHeightLe")->setText(text);
        QCOMPARE(dialog.getResWidth(), value);
        QCOMPARE(dialog.getResHeight(), value);
    }

    void formatNamesMapBothWays()
    {
        SnapShotSettingDialog dialog;
        QCOMPARE(dialog.getFormatFromString("JPEG"), std::optional<ImageFormat>(JPG));
        QCOMPARE(dialog.getFormatFromString("JPG"), std::optional<ImageFormat>(JPG));
        // The lookup is case-sensitive, and an unknown name gives an empty optional, not a default
        // format.
        QVERIFY(!dialog.getFormatFromString("jpg"));
        QVERIFY(!dialog.getFormatFromString("BMP"));
        QCOMPARE(dialog.getStringFromFormat(JPG), QByteArray("JPG"));
        // In this direction an unknown format throws instead of giving empty bytes.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, dialog.getStringFromFormat(ImageFormat(7)));
    }

    void fieldsRefuseForeignCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("name dot") << "fileNameLe" << "a.b" << "ab";
        QTest::newRow("name space and minus") << "fileNameLe" << "a -b_1" << "ab_1";
        QTest::newRow("name non latin") << "fileNameLe" << "x图y" << "xy";
        QTest::newRow("size letters") << "resWidthLe" << "1a2-3" << "123";
    }
    void fieldsRefuseForeignCharacters()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        SnapShotSettingDialog dialog;
        auto *edit = dialog.findChild<QLineEdit *>(name);
        // The fields start filled (the name reads "temp", the width 1024), and that text would
        // otherwise mix with the typed characters.
        edit->clear();
        // One event per character, as typing does it: from "a.b" the dot alone is refused and "ab"
        // stays.
        for (const QChar c : typed) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
        QCOMPARE(edit->text(), kept);
    }
};

VARNEX_TEST_MAIN(TestSnapShotSettingDialog)
#include "tst_snapshotsettingdialog.moc"
