#include "DeviceInfo/CalMirrorRotia.h"
#include "TestEnvironment.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestCalMirrorRotia : public QObject
{
    Q_OBJECT
private slots:
    void confirmedRatioScalesTheField_data();
    void confirmedRatioScalesTheField();
    void fieldsKeepTheirValidator();
};

void TestCalMirrorRotia::confirmedRatioScalesTheField_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("field");  // 1.000000 scaled; empty when not confirmed
    QTest::newRow("measured smaller") << "79.5" << true << "1.00629";
    QTest::newRow("as drawn") << "80" << true << "1";
    QTest::newRow("no actual") << "" << false << "";
    QTest::newRow("zero") << "0" << false << "";
    QTest::newRow("only a minus") << "-" << false << "";
    // A negative measured size gave a negative ratio, which then reached the board.
    QTest::newRow("negative") << "-79.5" << false << "";
}

void TestCalMirrorRotia::confirmedRatioScalesTheField()
{
    QFETCH(QString, actual);
    QFETCH(bool, confirmed);
    QFETCH(QString, field);
    CalMirrorRotia dialog("80");
    QCOMPARE(dialog.findChild<QLineEdit *>("line_theory")->text(), QStringLiteral("80"));
    QCOMPARE(dialog.getRatio(), 1.0);
    QSignalSpy closed(&dialog, &CalMirrorRotia::signalClose);
    dialog.findChild<QLineEdit *>("line_actual")->setText(actual);
    dialog.findChild<QPushButton *>("pushButton_accept")->click();
    QCOMPARE(closed.size(), confirmed ? 1 : 0);
    if (confirmed)
        QCOMPARE(CalMirrorRotia::scaledText("1.000000", dialog.getRatio()), field);
    else
        QCOMPARE(dialog.getRatio(), 1.0);

    // A theory of 0 after a good pair keeps the ratio but confirms nothing.
    dialog.findChild<QLineEdit *>("line_actual")->setText("40");
    const double before = dialog.getRatio();
    dialog.findChild<QLineEdit *>("line_theory")->setText("0");
    QCOMPARE(dialog.getRatio(), before);
    closed.clear();
    dialog.findChild<QPushButton *>("pushButton_accept")->click();
    QCOMPARE(closed.size(), 0);
}

void TestCalMirrorRotia::fieldsKeepTheirValidator()
{
    CalMirrorRotia dialog("80");
    auto *actual = dialog.findChild<QLineEdit *>("line_actual");
    QTest::keyClicks(actual, "79.555");
    QCOMPARE(actual->text(), QStringLiteral("79.55"));
    actual->clear();
    QTest::keyClicks(actual, ".5");
    QCOMPARE(actual->text(), QStringLiteral(".5"));
}

VARNEX_TEST_MAIN(TestCalMirrorRotia)
#include "tst_calmirrorrotia.moc"
