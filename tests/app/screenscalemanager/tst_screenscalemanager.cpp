/*
 * Checks how ScreenScaleManager turns a screen area into one scale factor and hands it to
 * registered widgets. A Panel records the factors it is given and passes them to scaleChildren, so
 * a test can count notifications and read the label's resulting sizes. The tests share the single
 * manager from instance(), so a Panel takes itself off when it is destroyed.
 */
#include "ScreenScaleManager.h"
#include "TestEnvironment.h"

#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// A panel that counts its notifications and scales its children by the shared contract.
class Panel : public QWidget, public IResizable
{
public:
    Panel()
    {
        auto *layout = new QVBoxLayout(this);
        label = new QLabel(QStringLiteral("x"), this);
        label->setMinimumSize(100, 20);
        label->setMaximumWidth(300);
        QFont f = label->font();
        f.setPointSizeF(10);
        label->setFont(f);
        layout->addWidget(label);
    }
    // Panels live on a test's stack while the manager lives on, so without this a later
    // notification could reach a destroyed panel. It also runs for panels that were never
    // registered, as in scalingNeverCompounds.
    ~Panel() override { ScreenScaleManager::instance()->unregisterWidget(this); }
    void applyScale(double factor) override
    {
        factors.append(factor);
        ScreenScaleManager::scaleChildren(this, factor);
    }
    QList<double> factors;
    QLabel *label;
};
} // namespace

class TestScreenScaleManager : public QObject
{
    Q_OBJECT
private slots:
    void factorFollowsTheSmallerRatio_data();
    void factorFollowsTheSmallerRatio();
    void registrationHandsTheFactorAtOnce();
    void everyChangeReachesEveryPanel();
    void unregisteredPanelHearsNothing();
    void scalingNeverCompounds();
    void primaryScreenFactor();
};

void TestScreenScaleManager::factorFollowsTheSmallerRatio_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("factor");
    // The factor is the smaller of width / 1920 and height / 1080, held between 0.6 and 1.5. For
    // 1366x768 that is min(0.7115, 0.7111); for 1024x600 it is min(0.533, 0.556), raised to 0.6.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.0;
    QTest::newRow("1920x1055") << QSize(1920, 1055) << 1055.0 / 1080.0;
    QTest::newRow("1366x768") << QSize(1366, 768) << 768.0 / 1080.0;
    QTest::newRow("2560x1080") << QSize(2560, 1080) << 1.0;
    QTest::newRow("3840x2160 clamped") << QSize(3840, 2160) << 1.5;
    QTest::newRow("1024x600 clamped") << QSize(1024, 600) << 0.6;
}

void TestScreenScaleManager::factorFollowsTheSmallerRatio()
{
    QFETCH(QSize, area);
    QFETCH(double, factor);
    QVERIFY(qFuzzyCompare(ScreenScaleManager::factorFor(area.width(), area.height()), factor));
}

void TestScreenScaleManager::registrationHandsTheFactorAtOnce()
{
    ScreenScaleManager *m = ScreenScaleManager::instance();
    Panel panel;
    m->registerWidget(&panel);
    m->registerWidget(&panel);
    m->registerWidget(nullptr);
    // Both registrations of the panel hand over a factor; the null one is ignored.
    QCOMPARE(panel.factors.size(), 2);
    QCOMPARE(panel.factors.first(), m->scaleFactor());
    // Registered twice, notified once per change.
    m->onScreenChanged();
    QCOMPARE(panel.factors.size(), 3);
}

void TestScreenScaleManager::everyChangeReachesEveryPanel()
{
    ScreenScaleManager *m = ScreenScaleManager::instance();
    Panel a, b;
    m->registerWidget(&a);
    m->registerWidget(&b);
    // An unchanged geometry still notifies.
    emit QGuiApplication::primaryScreen()->geometryChanged(QGuiApplication::primaryScreen()->geometry());
    QCOMPARE(a.factors.size(), 2);
    QCOMPARE(b.factors.size(), 2);
    // A new primary screen: at once and again 200 ms later.
    emit qGuiApp->primaryScreenChanged(QGuiApplication::primaryScreen());
    QCOMPARE(a.factors.size(), 3);
    // The count is made of registration, geometry change, the immediate notice and the delayed
    // one, so this has to poll.
    QTRY_COMPARE(a.factors.size(), 4);
    QCOMPARE(b.factors.size(), 4);
}

void TestScreenScaleManager::unregisteredPanelHearsNothing()
{
    ScreenScaleManager *m = ScreenScaleManager::instance();
    Panel panel;
    m->registerWidget(&panel);
    m->unregisterWidget(&panel);
    m->unregisterWidget(&panel);
    m->triggerUpdate();
    QCOMPARE(panel.factors.size(), 1);
}

void TestScreenScaleManager::scalingNeverCompounds()
{
    Panel panel;
    panel.applyScale(0.5);
    panel.applyScale(0.5);
    // Had the second call started from the scaled size, the width would be 25 here.
    QCOMPARE(panel.label->minimumWidth(), 50);
    QCOMPARE(panel.label->minimumHeight(), 10);
    QCOMPARE(panel.label->maximumWidth(), 150);
    // No maximum height was designed: none is made.
    QCOMPARE(panel.label->maximumHeight(), QWIDGETSIZE_MAX);
    QCOMPARE(panel.label->font().pointSizeF(), 5.0);
    panel.applyScale(1.5);
    QCOMPARE(panel.label->minimumWidth(), 150);
    QCOMPARE(panel.label->font().pointSizeF(), 15.0);
    // The designed width stays on the widget as a property, which is why 1.5 gives 150 from 100
    // and not 75 from 50.
    QCOMPARE(panel.label->property("baseMinWidth").toInt(), 100);
}

void TestScreenScaleManager::primaryScreenFactor()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ScreenScaleManager::instance()->triggerUpdate();
    QVERIFY(qFuzzyCompare(ScreenScaleManager::instance()->scaleFactor(),
                          ScreenScaleManager::factorFor(area.width(), area.height())));
}

VARNEX_TEST_MAIN(TestScreenScaleManager)
#include "tst_screenscalemanager.moc"
