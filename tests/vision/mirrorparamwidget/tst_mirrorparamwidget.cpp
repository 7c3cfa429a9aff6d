/*
 * Drives a MirrorParamWidget through its setters, a direct slot call and simulated mouse clicks,
 * and reads the outcome from QSignalSpy records. Two of the tests run once per row of their data
 * function. Child widgets are found by object name, so renaming one in the form breaks the lookup
 * here. The size test also swaps the VisionPrompt handler for one that collects the texts, and
 * clears it at the end.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "TestEnvironment.h"
#include "viscorrection/MirrorParamWidget.h"
#include "widgets/VisionPrompt.h"

class tst_MirrorParamWidget : public QObject
{
    Q_OBJECT
private slots:
    void switchesGiveDirections_data();
    void switchesGiveDirections();
    void onlyTheOperatorsChangesAreSignalled();
    void markTestSendsTheTypedSize_data();
    void markTestSendsTheTypedSize();
};

void tst_MirrorParamWidget::switchesGiveDirections_data()
{
    QTest::addColumn<bool>("xy");
    QTest::addColumn<bool>("x");
    QTest::addColumn<bool>("y");
    QTest::addColumn<QPoint>("direction");
    QTest::newRow("none") << false << false << false << QPoint(1, 1);
    QTest::newRow("x") << false << true << false << QPoint(-1, 1);
    // The xy switch does not exchange the two signs: with xy and y on, the second coordinate still
    // turns negative.
    QTest::newRow("xy, y") << true << false << true << QPoint(1, -1);
    QTest::newRow("both") << true << true << true << QPoint(-1, -1);
}

void tst_MirrorParamWidget::switchesGiveDirections()
{
    QFETCH(bool, xy);
    QFETCH(bool, x);
    QFETCH(bool, y);
    QFETCH(QPoint, direction);
    MirrorParamWidget w;
    QSignalSpy sxy(&w, &MirrorParamWidget::sendXY), sx(&w, &MirrorParamWidget::sendX), sy(&w, &MirrorParamWidget::sendY);
    // The spies are attached before this call, so a signal sent by setting values from code would
    // be counted below.
    w.setMirrorParams(xy, x, y);
    QCOMPARE(w.GetMirrorRotationDirection(), direction);
    QCOMPARE(w.isXYChange(), xy);
    QCOMPARE(sxy.size() + sx.size() + sy.size(), 0);
}

void tst_MirrorParamWidget::onlyTheOperatorsChangesAreSignalled()
{
    MirrorParamWidget w;
    w.show();
    QSignalSpy sx(&w, &MirrorParamWidget::sendX);
    QSignalSpy sy(&w, &MirrorParamWidget::sendY);
    auto *box = w.findChild<QCheckBox *>("checkBox_X");
    // The first click must report true and the second false, which also pins the box as unchecked
    // in a new widget.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(sx.size(), 2);
    QCOMPARE(sx.at(0).at(0).toBool(), true);
    QCOMPARE(sx.at(1).at(0).toBool(), false);
    QCOMPARE(sy.size(), 0);
    QSignalSpy any(&w, &MirrorParamWidget::sendMarkTestImg);
    QTest::mouseClick(w.findChild<QPushButton *>("OKBtn"), Qt::LeftButton);
    QVERIFY(w.isHidden());
    QCOMPARE(any.size() + sy.size(), 0);
}

void tst_MirrorParamWidget::markTestSendsTheTypedSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sent"); // -1: nothing, prompt
    QTest::newRow("100") << "100" << 100;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("beyond int") << "99999999999" << -1;
}

void tst_MirrorParamWidget::markTestSendsTheTypedSize()
{
    QFETCH(QString, text);
    QFETCH(int, sent);
    QStringList prompts;
    VisionPrompt::setHandler([&prompts](const QString &t) { prompts << t; });
    MirrorParamWidget w;
    auto *edit = w.findChild<QLineEdit *>("lineEdit");
    edit->setText(text);
    int pos = 0;
    QString leading("012");
    // The validator may answer Intermediate or Invalid to a leading zero; only Acceptable fails.
    // It takes both arguments by reference, hence the named variables.
    QVERIFY(edit->validator()->validate(leading, pos) != QValidator::Acceptable);
    QSignalSpy spy(&w, &MirrorParamWidget::sendMarkTestImg);
    // setText bypasses the validator, so the slot has to cope with empty text and with
    // 99999999999, which exceeds the int maximum of 2147483647.
    w.on_MarkTestBtn_clicked();
    if (sent < 0) {
        QCOMPARE(spy.size(), 0);
        QCOMPARE(prompts, QStringList{"场镜大小格式有误"});
    } else {
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toInt(), sent);
        QVERIFY(prompts.isEmpty());
    }
    // The handler holds a reference to the local list and must be gone before that list is.
    VisionPrompt::setHandler({});
}

VARNEX_TEST_MAIN(tst_MirrorParamWidget)
#include "tst_mirrorparamwidget.moc"
