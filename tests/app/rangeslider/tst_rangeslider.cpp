#include "GeneralWidget/RangeSlider.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <cmath>

namespace {
const QColor kHighlight(0x15, 0x8c, 0xc5);
const QColor kBar(0xe0, 0xe0, 0xe0);

struct Slider
{
    QLineEdit edit;
    QLabel label;
    RangeSlider slider;
    explicit Slider(RangeSlider::Options options, Qt::Orientation o = Qt::Horizontal, bool reemit = false)
        : slider(o, options, nullptr, reemit, &edit, &label)
    {
    }
};

QImage paint(RangeSlider &slider)
{
    QImage image(slider.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    slider.render(&image);
    return image;
}

void drag(RangeSlider &slider, QPoint from, QPoint to)
{
    QTest::mousePress(&slider, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, slider.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&slider, &move);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, to);
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 && std::abs(a.blue() - b.blue()) < 8
        && a.alpha() > 247;
}
} // namespace

class TestRangeSlider : public QObject
{
    Q_OBJECT
private slots:
    void valuesClampIntoTheirNeighbours_data();
    void valuesClampIntoTheirNeighbours();
    void unchangedValueStillRewritesBoundTexts();
    void reentrantSetIsGuardedButTextsRefresh();
    void boundTexts_data();
    void boundTexts();
    void quietSettersDoNotTouchBoundTexts();
    void setTypeFillsTheMissingHandleSilently();
    void boundsSwapWhenCrossed_data();
    void boundsSwapWhenCrossed();
    void minGapMayPushUpperPastMaximum();
    void dragFollowsTheTrack_data();
    void dragFollowsTheTrack();
    void zeroTrackKeepsHandlesSideBySide();
    void emptyRangeKeepsHandlesAtStart();
    void releaseWithoutPressReportsValues();
    void releaseReemitsWhenAsked();
    void paintedHighlightAndHandlesMatchGeometry_data();
    void paintedHighlightAndHandlesMatchGeometry();
    void verticalSliderPaintsNoHighlightAndGrowsDownward();
    void extremeInputNeverBreaksInvariants();
};

void TestRangeSlider::valuesClampIntoTheirNeighbours_data()
{
    QTest::addColumn<bool>("lower");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("emitted");
    QTest::newRow("lower above upper") << true << 80 << 70 << 1;
    QTest::newRow("lower below minimum") << true << -5 << 0 << 1;
    QTest::newRow("upper below lower") << false << 20 << 30 << 1;
    QTest::newRow("upper above maximum") << false << 1000 << 100 << 1;
    QTest::newRow("lower far below") << true << INT_MIN << 0 << 1;
    QTest::newRow("upper far above") << false << INT_MAX << 100 << 1;
    QTest::newRow("lower unchanged") << true << 30 << 30 << 0;
}

void TestRangeSlider::valuesClampIntoTheirNeighbours()
{
    QFETCH(bool, lower);
    QFETCH(int, value);
    QFETCH(int, stored);
    QFETCH(int, emitted);
    RangeSlider slider(Qt::Horizontal, RangeSlider::HandleBoth);
    slider.SetLowerValue(30);
    slider.SetUpperValue(70);
    QSignalSpy lowerSpy(&slider, &RangeSlider::lowerValueChanged);
    QSignalSpy upperSpy(&slider, &RangeSlider::upperValueChanged);
    QSignalSpy range(&slider, &RangeSlider::rangeChanged);
    if (lower)
        slider.setLowerValue(value);
    else
        slider.setUpperValue(value);
    QCOMPARE(lower ? slider.GetLowerValue() : slider.GetUpperValue(), stored);
    QSignalSpy &changed = lower ? lowerSpy : upperSpy;
    QCOMPARE(changed.count(), emitted);
    QCOMPARE(range.count(), emitted);
    if (emitted) {
        QCOMPARE(changed.at(0).at(0).toInt(), stored);
        QCOMPARE(range.at(0).at(0).toInt(), slider.GetLowerValue());
        QCOMPARE(range.at(0).at(1).toInt(), slider.GetUpperValue());
    }
    QVERIFY(slider.GetLowerValue() <= slider.GetUpperValue());
}

void TestRangeSlider::unchangedValueStillRewritesBoundTexts()
{
    Slider s(RangeSlider::HandleLower);
    s.slider.SetLowerValue(40);
    s.edit.setText(QStringLiteral("typed"));
    QSignalSpy changed(&s.slider, &RangeSlider::lowerValueChanged);
    s.slider.setLowerValue(40);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(s.edit.text(), QStringLiteral("40"));
    QCOMPARE(s.label.text(), QStringLiteral("40"));
}

void TestRangeSlider::reentrantSetIsGuardedButTextsRefresh()
{
    Slider s(RangeSlider::HandleLower);
    QString textSeenInside;
    QObject::connect(&s.slider, &RangeSlider::lowerValueChanged, &s.slider, [&](int) {
        s.edit.clear();
        s.slider.setLowerValue(90);
        textSeenInside = s.edit.text();
    });
    s.slider.setLowerValue(20);
    QCOMPARE(s.slider.GetLowerValue(), 20);
    QCOMPARE(textSeenInside, QStringLiteral("20"));
    QCOMPARE(s.edit.text(), QStringLiteral("20"));
}

void TestRangeSlider::boundTexts_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<bool>("viaUpper");
    QTest::addColumn<QString>("text");
    QTest::newRow("both ignores scale") << 3 << 2.0 << false << false << "30-70";
    QTest::newRow("both via upper") << 3 << 1.0 << true << true << "30-70";
    QTest::newRow("lower scaled") << 1 << 0.5 << false << false << "15.00";
    QTest::newRow("lower decimal flag") << 1 << 1.0 << true << false << "30.00";
    QTest::newRow("lower plain") << 1 << 1.0 << false << false << "30";
    QTest::newRow("upper slot writes lower") << 1 << 1.0 << false << true << "30";
    QTest::newRow("nan scale is decimal") << 1 << std::nan("") << false << false << "nan";
    QTest::newRow("upper only leaves text") << 2 << 1.0 << false << false << "untouched";
    QTest::newRow("no handles leaves text") << 0 << 1.0 << false << true << "untouched";
}

void TestRangeSlider::boundTexts()
{
    QFETCH(int, options);
    QFETCH(double, scale);
    QFETCH(bool, decimal);
    QFETCH(bool, viaUpper);
    QFETCH(QString, text);
    Slider s{RangeSlider::Options(options)};
    s.slider.SetLowerValue(30);
    s.slider.SetUpperValue(70);
    s.slider.setScale(scale);
    s.slider.setBDecimal(decimal);
    s.edit.setText(QStringLiteral("untouched"));
    s.label.setText(QStringLiteral("untouched"));
    if (viaUpper)
        s.slider.setUpperValue(70);
    else
        s.slider.setLowerValue(30);
    QCOMPARE(s.edit.text().toLower(), text);
    QCOMPARE(s.label.text().toLower(), text);
}

void TestRangeSlider::quietSettersDoNotTouchBoundTexts()
{
    Slider s(RangeSlider::HandleLower);
    s.edit.setText(QStringLiteral("5"));
    QSignalSpy changed(&s.slider, &RangeSlider::lowerValueChanged);
    s.slider.SetLowerValue(60);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(s.edit.text(), QStringLiteral("5"));
}

void TestRangeSlider::setTypeFillsTheMissingHandleSilently()
{
    RangeSlider slider(Qt::Horizontal, RangeSlider::HandleBoth);
    slider.SetLowerValue(30);
    slider.SetUpperValue(70);
    QSignalSpy range(&slider, &RangeSlider::rangeChanged);
    QSignalSpy upper(&slider, &RangeSlider::upperValueChanged);
    slider.setType(RangeSlider::HandleLower);
    QCOMPARE(slider.GetUpperValue(), 100);
    QCOMPARE(slider.GetLowerValue(), 30);
    slider.setType(RangeSlider::HandleUpper);
    QCOMPARE(slider.GetLowerValue(), 0);
    QCOMPARE(slider.getType(), RangeSlider::Options(RangeSlider::HandleUpper));
    QCOMPARE(range.count() + upper.count(), 0);
}

void TestRangeSlider::boundsSwapWhenCrossed_data()
{
    QTest::addColumn<bool>("setMin");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::newRow("minimum above maximum") << true << 150 << 100 << 150 << 100 << 100;
    QTest::newRow("maximum below minimum") << false << -50 << -50 << 0 << 0 << 0;
    QTest::newRow("minimum inside") << true << 40 << 40 << 100 << 40 << 70;
    QTest::newRow("maximum inside") << false << 50 << 0 << 50 << 30 << 50;
}

void TestRangeSlider::boundsSwapWhenCrossed()
{
    QFETCH(bool, setMin);
    QFETCH(int, value);
    RangeSlider slider(Qt::Horizontal, RangeSlider::HandleBoth);
    slider.SetLowerValue(30);
    slider.SetUpperValue(70);
    QSignalSpy range(&slider, &RangeSlider::rangeChanged);
    QSignalSpy lowerChanged(&slider, &RangeSlider::lowerValueChanged);
    if (setMin)
        slider.setMinimum(value);
    else
        slider.setMaximum(value);
    QTEST(slider.GetMinimun(), "minimum");
    QTEST(slider.GetMaximun(), "maximum");
    QTEST(slider.GetLowerValue(), "lower");
    QTEST(slider.GetUpperValue(), "upper");
    QCOMPARE(range.count(), 1);
    QCOMPARE(range.at(0).at(0).toInt(), slider.GetLowerValue());
    QCOMPARE(range.at(0).at(1).toInt(), slider.GetUpperValue());
    QCOMPARE(lowerChanged.count(), 0);
}

void TestRangeSlider::minGapMayPushUpperPastMaximum()
{
    RangeSlider slider(Qt::Horizontal, RangeSlider::HandleBoth);
    slider.SetRange(0, 5);
    QSignalSpy range(&slider, &RangeSlider::rangeChanged);
    slider.setMinGap(10);
    QCOMPARE(slider.GetLowerValue(), 0);
    QCOMPARE(slider.GetUpperValue(), 10);
    QCOMPARE(range.count(), 1);
    slider.setMinGap(-3);
    QCOMPARE(slider.getMinGap(), 0);
}

void TestRangeSlider::dragFollowsTheTrack_data()
{
    // Width 224, side 12: one handle gives L = 212, both L = 200 (upper track shifted by 12).
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("upperHandle");
    QTest::addColumn<int>("toX");
    QTest::addColumn<int>("value");
    QTest::newRow("lower to the far end") << 1 << false << 500 << 100;
    QTest::newRow("lower to the middle") << 1 << false << 6 + 106 << 50;
    QTest::newRow("lower past the start") << 1 << false << -40 << 0;
    QTest::newRow("upper of both to the middle") << 3 << true << 18 + 100 << 50;
    QTest::newRow("upper of both below lower") << 3 << true << 0 << 0;
}

void TestRangeSlider::dragFollowsTheTrack()
{
    QFETCH(int, options);
    QFETCH(bool, upperHandle);
    QFETCH(int, toX);
    QFETCH(int, value);
    Slider s{RangeSlider::Options(options)};
    s.slider.resize(224, 20);
    if (upperHandle)
        s.slider.SetLowerValue(0);
    const QRectF handle = upperHandle ? s.slider.secondHandleRect() : s.slider.firstHandleRect();
    QSignalSpy released(&s.slider, &RangeSlider::lowerValueReleased);
    drag(s.slider, handle.center().toPoint(), QPoint(toX, 10));
    QCOMPARE(upperHandle ? s.slider.GetUpperValue() : s.slider.GetLowerValue(), value);
    QCOMPARE(released.count(), 1);
    if (options == 1)
        QCOMPARE(s.edit.text(), QString::number(value));
}

void TestRangeSlider::zeroTrackKeepsHandlesSideBySide()
{
    RangeSlider slider(Qt::Horizontal, RangeSlider::HandleBoth);
    slider.resize(24, 20);
    slider.SetLowerValue(30);
    slider.SetUpperValue(70);
    QCOMPARE(slider.getHandleTrackLength(), 0);
    QCOMPARE(slider.firstHandleRect().left(), 0.0);
    QCOMPARE(slider.secondHandleRect().left(), 12.0);
    drag(slider, slider.firstHandleRect().center().toPoint(), QPoint(20, 10));
    QCOMPARE(slider.GetLowerValue(), 30);
    QVERIFY(!paint(slider).isNull());
}

void TestRangeSlider::emptyRangeKeepsHandlesAtStart()
{
    Slider s(RangeSlider::HandleBoth);
    s.slider.resize(224, 20);
    s.slider.SetRange(40, 40);
    QCOMPARE(s.slider.GetLowerValue(), 40);
    QCOMPARE(s.slider.GetUpperValue(), 40);
    QCOMPARE(s.slider.firstHandleRect().left(), 0.0);
    QCOMPARE(s.slider.secondHandleRect().left(), 12.0);
    QCOMPARE(s.slider.valueToPixel(40), 0);
    drag(s.slider, s.slider.secondHandleRect().center().toPoint(), QPoint(200, 10));
    drag(s.slider, s.slider.firstHandleRect().center().toPoint(), QPoint(200, 10));
    QCOMPARE(s.slider.GetLowerValue(), 40);
    QCOMPARE(s.slider.GetUpperValue(), 40);
    const QImage image = paint(s.slider);
    QVERIFY(near(image.pixelColor(3, 10), kHighlight) || near(image.pixelColor(3, 10), Qt::white));
}

void TestRangeSlider::releaseWithoutPressReportsValues()
{
    RangeSlider slider(Qt::Horizontal, RangeSlider::HandleBoth);
    slider.resize(224, 20);
    slider.SetLowerValue(25);
    QSignalSpy lower(&slider, &RangeSlider::lowerValueReleased);
    QSignalSpy upper(&slider, &RangeSlider::upperValueReleased);
    QSignalSpy changed(&slider, &RangeSlider::lowerValueChanged);
    QTest::mouseRelease(&slider, Qt::RightButton, {}, QPoint(100, 10));
    QCOMPARE(lower.count(), 1);
    QCOMPARE(lower.at(0).at(0).toInt(), 25);
    QCOMPARE(upper.at(0).at(0).toInt(), 100);
    QCOMPARE(changed.count(), 0);
}

void TestRangeSlider::releaseReemitsWhenAsked()
{
    RangeSlider slider(Qt::Horizontal, RangeSlider::HandleLower, nullptr, true);
    slider.resize(224, 20);
    QSignalSpy lower(&slider, &RangeSlider::lowerValueChanged);
    QSignalSpy upper(&slider, &RangeSlider::upperValueChanged);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(100, 10));
    QCOMPARE(lower.count(), 1);
    QCOMPARE(upper.count(), 1);
}

void TestRangeSlider::paintedHighlightAndHandlesMatchGeometry_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::newRow("lower only") << 1 << 50 << 100;
    QTest::newRow("upper only") << 2 << 0 << 40;
    QTest::newRow("both") << 3 << 25 << 75;
}

void TestRangeSlider::paintedHighlightAndHandlesMatchGeometry()
{
    QFETCH(int, options);
    QFETCH(int, lower);
    QFETCH(int, upper);
    const int W = 224, H = 24, s = 12, b = 6;
    RangeSlider slider(Qt::Horizontal, RangeSlider::Options(options));
    slider.resize(W, H);
    slider.setType(RangeSlider::Options(options));
    slider.SetUpperValue(upper);
    slider.SetLowerValue(lower);
    const QImage image = paint(slider);
    const int k = options == 3 ? 2 : 1;
    const double L = W - k * s;
    const double pl = L * lower / 100.0 + s / 2.0;
    const double pu = L * upper / 100.0 + (k == 2 ? s : 0) + s / 2.0;
    const int barY = (H - b) / 2 + b / 2;
    const int lowerStart = int(float(L) * float(lower) / 100.0f);
    const int upperStart = (k == 2 ? s : 0) + int(float(L) * float(upper) / 100.0f);
    const int handleY = (H - s) / 2 + s / 2;

    auto highlighted = [&](double x) { return near(image.pixelColor(int(x), barY), kHighlight); };
    auto grey = [&](double x) { return near(image.pixelColor(int(x), barY), kBar); };
    if (options & 1) {
        // Ring on the handle's outline, white centre.
        QVERIFY(near(image.pixelColor(lowerStart, handleY), kHighlight));
        QVERIFY(near(image.pixelColor(lowerStart + s / 2, handleY), Qt::white));
        QVERIFY(highlighted(pl - s));
    }
    if (options & 2) {
        QVERIFY(near(image.pixelColor(upperStart + s - 1, handleY), kHighlight));
        QVERIFY(near(image.pixelColor(upperStart + s / 2, handleY), Qt::white));
        QVERIFY(highlighted(pu + s));
    }
    if (options == 1)
        QVERIFY(grey(pl + s));
    if (options == 2)
        QVERIFY(grey(pu - s));
    if (options == 3)
        QVERIFY(grey((pl + pu) / 2));
}

void TestRangeSlider::verticalSliderPaintsNoHighlightAndGrowsDownward()
{
    RangeSlider slider(Qt::Vertical, RangeSlider::HandleLower);
    slider.resize(20, 212 + 12);
    slider.SetLowerValue(50);
    const QImage image = paint(slider);
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(10, y);
        const bool inHandle = slider.firstHandleRect().adjusted(-2, -2, 2, 2).contains(QPointF(10, y));
        QVERIFY2(inHandle || !near(c, kHighlight), qPrintable(QString::number(y)));
    }
    const QPoint from = slider.firstHandleRect().center().toPoint();
    drag(slider, from, from + QPoint(0, 53));
    QCOMPARE(slider.GetLowerValue(), 75);
}

void TestRangeSlider::extremeInputNeverBreaksInvariants()
{
    Slider s(RangeSlider::HandleBoth);
    s.slider.resize(224, 20);
    s.slider.SetRange(100, 0); // stored as given, not reordered
    s.slider.setMinimum(INT_MAX);
    s.slider.setMaximum(INT_MIN);
    s.slider.setMinGap(-10);
    s.slider.setLowerValue(INT_MAX);
    s.slider.setUpperValue(INT_MIN);
    s.slider.SetRange(INT_MIN, INT_MAX);
    s.slider.setUpperValue(INT_MAX);
    drag(s.slider, s.slider.firstHandleRect().center().toPoint(), QPoint(INT_MAX / 4, 10));
    drag(s.slider, s.slider.secondHandleRect().center().toPoint(), QPoint(-INT_MAX / 4, 10));
    QVERIFY(!paint(s.slider).isNull());
    s.slider.SetRange(0, 100);
    QVERIFY(s.slider.GetLowerValue() <= s.slider.GetUpperValue());
    QVERIFY(s.slider.GetLowerValue() >= 0 && s.slider.GetUpperValue() <= 100);
}

QTEST_MAIN(TestRangeSlider)
#include "tst_rangeslider.moc"
