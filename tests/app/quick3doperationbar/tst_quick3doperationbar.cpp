#include "TestEnvironment.h"
#include "Voxtra.h"
#include "stl3D/Quick3DOperationBar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The 3D view operation bar: view directions, move offsets, rotation steps and the move popup.
class TestQuick3DOperationBar : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newBarLooksFromTheTop();
    void moveStepsAddUpTruncated_data();
    void moveStepsAddUpTruncated();
    void rotateSendsAxisAndAngle();
    void viewDirectionSetsValueAxisPairAndStyle_data();
    void viewDirectionSetsValueAxisPairAndStyle();
    void clickingViewButtonClosesMovePopup();
    void moveButtonTogglesPopupWithoutViewChange();
    void popupSitsUnderTheBar();

private:
    QPushButton *button(const char *name) const { return m_bar->findChild<QPushButton *>(name); }
    QRadioButton *axis(const char *group, int i) const;

    std::unique_ptr<QWidget> m_host;
    Domain *m_domain = nullptr;
    Quick3DOperationBar *m_bar = nullptr;
};

void TestQuick3DOperationBar::init()
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(800, 600);
    m_domain = new Domain(m_host.get());
    m_bar = new Quick3DOperationBar(m_host.get());
    m_bar->setDomainWidget(m_domain);
}

void TestQuick3DOperationBar::cleanup()
{
    m_host.reset();
}

QRadioButton *TestQuick3DOperationBar::axis(const char *groupTitle, int i) const
{
    for (QGroupBox *g : m_bar->moveWidget()->findChildren<QGroupBox *>())
        if (g->title() == QString::fromUtf8(groupTitle))
            return g->findChildren<QRadioButton *>().at(i);
    return nullptr;
}

void TestQuick3DOperationBar::newBarLooksFromTheTop()
{
    QCOMPARE(m_bar->ReturnDirection(), 3);
    QCOMPARE(m_bar->ReturnDirectionValue(), 5);
    QCOMPARE(m_bar->ReturnMovePos(), (QList<int>{0, 0, 0}));
    QVERIFY(!m_bar->form()->SaveBtn->isVisibleTo(m_bar));
    QVERIFY(!m_bar->form()->View3DGridBtn->isVisibleTo(m_bar));
    QVERIFY(m_bar->form()->View3DTopBtn->isVisibleTo(m_bar));
}

void TestQuick3DOperationBar::moveStepsAddUpTruncated_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("axisIndex");
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("second");
    QTest::newRow("10 on X") << "10" << 0 << QList<int>{10, 0, 0} << QList<int>{20, 0, 0};
    QTest::newRow("2.5 on X truncates each sum") << "2.5" << 0 << QList<int>{2, 0, 0} << QList<int>{4, 0, 0};
    QTest::newRow("-2.5 on Z") << "-2.5" << 2 << QList<int>{0, 0, -2} << QList<int>{0, 0, -4};
    QTest::newRow("not a number") << "abc" << 0 << QList<int>() << QList<int>();
}

void TestQuick3DOperationBar::moveStepsAddUpTruncated()
{
    QFETCH(QString, step);
    QFETCH(int, axisIndex);
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, second);
    m_bar->moveWidget()->findChild<QLineEdit *>("moveStepLineEdit")->setText(step);
    axis("移动", axisIndex)->setChecked(true);
    QSignalSpy moved(m_bar, &Quick3DOperationBar::sendmoveView);
    auto *move = m_bar->moveWidget()->findChild<QPushButton *>("moveBtn");
    move->click();
    move->click();
    if (first.isEmpty()) {
        QCOMPARE(moved.size(), 0);
        QCOMPARE(m_bar->ReturnMovePos(), (QList<int>{0, 0, 0}));
        return;
    }
    QCOMPARE(moved.size(), 2);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(moved.at(0).at(i).toDouble(), double(first[i]));
        QCOMPARE(moved.at(1).at(i).toDouble(), double(second[i]));
    }
    m_bar->resetMoveState();
    QCOMPARE(m_bar->ReturnMovePos(), (QList<int>{0, 0, 0}));
}

void TestQuick3DOperationBar::rotateSendsAxisAndAngle()
{
    axis("旋转", 1)->setChecked(true);
    auto *angle = m_bar->moveWidget()->findChild<QComboBox *>();
    angle->setCurrentIndex(1);
    QSignalSpy turned(m_bar, &Quick3DOperationBar::sendrotateView);
    m_bar->moveWidget()->findChild<QPushButton *>("rotateBtn")->click();
    QCOMPARE(turned.size(), 1);
    QCOMPARE(turned.at(0).at(0).toInt(), 2);
    QCOMPARE(turned.at(0).at(1).toInt(), -90);
}

void TestQuick3DOperationBar::viewDirectionSetsValueAxisPairAndStyle_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("directionValue");
    QTest::addColumn<QString>("selected");
    QTest::newRow("back") << 1 << 1 << 1 << "View3DBackBtn";
    QTest::newRow("right") << 4 << 2 << 4 << "View3DRightBtn";
    QTest::newRow("bottom") << 6 << 3 << 6 << "View3DBottomBtn";
    QTest::newRow("out of range keeps the view") << 0 << 3 << 5 << "";
}

void TestQuick3DOperationBar::viewDirectionSetsValueAxisPairAndStyle()
{
    QFETCH(int, value);
    QFETCH(int, direction);
    QFETCH(int, directionValue);
    QFETCH(QString, selected);
    QSignalSpy changed(m_bar, &Quick3DOperationBar::sendChangeView);
    m_bar->setViewDirection(value);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_bar->ReturnDirection(), direction);
    QCOMPARE(m_bar->ReturnDirectionValue(), directionValue);
    for (const char *name : {"View3DBackBtn", "View3DFontBtn", "View3DLeftBtn", "View3DRightBtn", "View3DTopBtn",
                             "View3DBottomBtn"}) {
        const QString expected = selected == QLatin1String(name) ? Quick3DOperationBar::getSelectedButtonStyle()
                                                                 : Quick3DOperationBar::getNormalButtonStyle();
        QCOMPARE(button(name)->styleSheet(), expected);
    }
}

void TestQuick3DOperationBar::clickingViewButtonClosesMovePopup()
{
    m_host->show();
    button("View3DMoveBtn")->click();
    QVERIFY(m_bar->isMoveMode());
    QVERIFY(m_bar->moveWidget()->isVisible());
    QSignalSpy changed(m_bar, &Quick3DOperationBar::sendChangeView);
    button("View3DLeftBtn")->click();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_bar->ReturnDirectionValue(), 3);
    QCOMPARE(m_bar->ReturnDirection(), 2);
    QVERIFY(!m_bar->moveWidget()->isVisible());
    QVERIFY(!m_bar->isMoveMode());
    QCOMPARE(button("View3DLeftBtn")->styleSheet(), Quick3DOperationBar::getSelectedButtonStyle());
    QCOMPARE(button("View3DTopBtn")->styleSheet(), Quick3DOperationBar::getNormalButtonStyle());
}

void TestQuick3DOperationBar::moveButtonTogglesPopupWithoutViewChange()
{
    m_host->show();
    QSignalSpy changed(m_bar, &Quick3DOperationBar::sendChangeView);
    button("View3DMoveBtn")->click();
    QVERIFY(m_bar->moveWidget()->isVisible());
    button("View3DMoveBtn")->click();
    QVERIFY(!m_bar->moveWidget()->isVisible());
    QVERIFY(!m_bar->isMoveMode());
    QCOMPARE(changed.size(), 0);
    QCOMPARE(button("View3DTopBtn")->styleSheet(), Quick3DOperationBar::getNormalButtonStyle());
    // Hidden with the page, the popup comes back with it while move mode is on.
    button("View3DMoveBtn")->click();
    m_bar->setMoveWidgetVisible(false);
    QVERIFY(!m_bar->moveWidget()->isVisible());
    QVERIFY(m_bar->isMoveMode());
    m_bar->setMoveWidgetVisible(true);
    QVERIFY(m_bar->moveWidget()->isVisible());
}

void TestQuick3DOperationBar::popupSitsUnderTheBar()
{
    m_bar->setParent(nullptr);
    m_bar->resize(422, 38);
    m_bar->move(100, 50);
    m_bar->show();
    QTRY_COMPARE(m_bar->mapToGlobal(QPoint(0, 0)), QPoint(100, 50));
    m_bar->updateMoveWidgetPos();
    QCOMPARE(m_bar->moveWidget()->pos(), QPoint(100, 90));
    delete m_bar;
}

VARNEX_TEST_MAIN(TestQuick3DOperationBar)
#include "tst_quick3doperationbar.moc"
