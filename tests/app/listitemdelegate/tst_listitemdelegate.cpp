/*
 * Checks the list delegate's arithmetic, its icon table and its painting. Sizes are compared for
 * given screen ratios and for the real primary screen, and icon paths are loaded to show that the
 * images exist. The painting test shows a real list, grabs its viewport and counts pixels that
 * differ from the row's background in the places where icon, name, light word and padlock belong.
 */
#include "CommonPropertyBar/ListItemDelegate.h"
#include "CommonPropertyBar/ObjListRows.h"
#include "TestEnvironment.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QtTest>

using namespace ObjListRows;

class TestListItemDelegate : public QObject
{
    Q_OBJECT
private slots:
    void sizesFollowTheScreen_data();
    void sizesFollowTheScreen();
    void ratiosComeFromThePrimaryScreen();
    void everyKindInTheTableHasBothIcons();
    void rowsArePaintedWithIconWordAndPadlock();

private:
    // Adds up the differences of the three channels, so faint smoothing does not count as ink:
    // against white, (252, 252, 252) differs by 9 and is background, (251, 251, 251) differs by 12
    // and is ink.
    static bool isBackground(const QColor &c, const QColor &bg) { return qAbs(c.red() - bg.red()) + qAbs(c.green() - bg.green()) + qAbs(c.blue() - bg.blue()) < 12; }
    // Points outside the image are skipped, so a count of 0 tells something only when the
    // rectangle lies inside the grab.
    static int inked(const QImage &img, const QRect &r, const QColor &bg)
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.rect().contains(x, y) && !isBackground(img.pixelColor(x, y), bg))
                    ++n;
        return n;
    }
};

void TestListItemDelegate::sizesFollowTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("font");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 27 << 18 << 10 << 12;
    QTest::newRow("2560x1440") << QSize(2560, 1440) << 36 << 24 << 13 << 16;
    // Worked through at a ratio of about 0.711: 27 gives 19.2 and so 19, 18 gives 12.8 and so 13,
    // 10 gives 7.1 and so 7, 12 gives 8.5 and so 9.
    QTest::newRow("1366x768") << QSize(1366, 768) << 19 << 13 << 7 << 9;
}

void TestListItemDelegate::sizesFollowTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(int, row);
    QFETCH(int, icon);
    QFETCH(int, margin);
    QFETCH(int, font);
    ListItemDelegate d;
    d.setScaleRatios(screen.width() / 1920.0, screen.height() / 1080.0);
    QCOMPARE(d.rowHeight(), row);
    QCOMPARE(d.iconSide(), icon);
    QCOMPARE(d.margin(), margin);
    QCOMPARE(d.fontPoints(), font);
    // The row's own size hint (100 x 28) is not consulted.
    QListWidget list;
    list.addItem(makeRow(nullptr, 3, 1));
    // The width is 163 for all three screens; only the height follows the ratio.
    QCOMPARE(d.sizeHint(QStyleOptionViewItem(), list.model()->index(0, 0)), QSize(163, row));
}

void TestListItemDelegate::ratiosComeFromThePrimaryScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    ListItemDelegate d;
    // No ratios are set here, so the delegate must have taken them from the screen when
    // constructed. Row height goes with the screen's height, the margin with its width.
    QCOMPARE(d.rowHeight(), ListItemDelegate::nearest(27 * screen->size().height() / 1080.0));
    QCOMPARE(d.margin(), ListItemDelegate::nearest(10 * screen->size().width() / 1920.0));
    // Halves round away from zero on both sides.
    QCOMPARE(ListItemDelegate::nearest(2.5), 3);
    QCOMPARE(ListItemDelegate::nearest(-2.5), -3);
}

void TestListItemDelegate::everyKindInTheTableHasBothIcons()
{
    // The range includes kinds without an icon (0, 1, 16, 17 and 21), which must give an empty
    // path rather than one that fails to load.
    for (int kind = 0; kind <= 21; ++kind) {
        const QString normal = ListItemDelegate::getNormalIconPath(kind);
        const QString selected = ListItemDelegate::getSelectedIconPath(kind);
        const bool listed = (kind >= 2 && kind <= 15) || kind == 18 || kind == 19 || kind == 20;
        QCOMPARE(!normal.isEmpty(), listed);
        if (listed) {
            // A QPixmap is null when its file is missing or cannot be decoded, so this tests the
            // resource and not just the path.
            QVERIFY2(!QPixmap(normal).isNull(), qPrintable(normal));
            QVERIFY2(!QPixmap(selected).isNull(), qPrintable(selected));
        }
    }
    QCOMPARE(ListItemDelegate::getNormalIconPath(13), ListItemDelegate::getNormalIconPath(14));
    QVERIFY(!QPixmap(":/image/Menu/top_ico_lock1.png").isNull());
    QVERIFY(!QPixmap(":/image/Menu/top_ico_lock2.png").isNull());
}

void TestListItemDelegate::rowsArePaintedWithIconWordAndPadlock()
{
    QListWidget list;
    auto *d = new ListItemDelegate(&list);
    // Ratios of 1 fix the sizes at 27, 18, 10 and 12 whatever screen the test runs on; the pixel
    // positions below rely on that.
    d->setScaleRatios(1.0, 1.0);
    list.setItemDelegate(d);
    list.resize(320, 200);
    // Far wider than the 320 pixel list, so the name has to be elided in both rows.
    const QString longName(200, QLatin1Char('W'));
    QListWidgetItem *selected = makeRow(nullptr, 3, 0);
    selected->setData(NameRole, longName);
    QListWidgetItem *plain = makeRow(nullptr, 16, 7);  // no icon, no light word
    plain->setData(NameRole, longName);
    list.addItem(selected);
    list.addItem(plain);
    selected->setSelected(true);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QImage img = list.viewport()->grab().toImage();

    const QColor blue(21, 140, 197);
    const QRect r0 = list.visualItemRect(selected);
    const QRect r1 = list.visualItemRect(plain);
    QCOMPARE(r0.height(), 27);
    const int s = 18, m = 10;
    // Integer division puts the icon (27 - 18) / 2 = 4 pixels below the row's top.
    const int y0 = r0.top() + (r0.height() - s) / 2;
    // Background colours at the row's left edge.
    QCOMPARE(img.pixelColor(r0.left() + 2, r0.top() + 2), blue);
    QCOMPARE(img.pixelColor(r1.left() + 2, r1.top() + 2), QColor(Qt::white));
    // Kind icon and padlock on the selected row; the padlock also on the plain row, no icon there.
    QVERIFY(inked(img, QRect(r0.left() + m, y0, s, s), blue) > 10);
    // QRect::right() is the last column inside the rectangle, hence the + 1: the padlock covers
    // right - 27 to right - 10, which is 18 columns.
    QVERIFY(inked(img, QRect(r0.right() - m - s + 1, y0, s, s), blue) > 10);
    QVERIFY(inked(img, QRect(r1.right() - m - s + 1, r1.top() + (r1.height() - s) / 2, s, s), Qt::white) > 10);
    QCOMPARE(inked(img, QRect(r1.left() + m, r1.top() + 3, s, s - 2), Qt::white), 0);
    // The long name is elided before the light word: a clear gap of one margin before the word.
    QFont font = list.font();
    // The word's width depends on the installed font, so it is measured at the delegate's own 12
    // points instead of being written down.
    font.setPointSize(12);
    const int t = QFontMetrics(font).horizontalAdvance(QStringLiteral("蓝光"));
    const int word = r0.right() - s - 3 * m - t;
    QVERIFY(inked(img, QRect(word, r0.top() + 4, t, r0.height() - 8), blue) > 5);
    // Covers the columns word - 9 to word - 2, leaving one free at either end for smoothed glyph
    // edges.
    QCOMPARE(inked(img, QRect(word - m + 1, r0.top(), m - 2, r0.height()), blue), 0);
    QVERIFY(inked(img, QRect(r0.left() + s + 2 * m, r0.top() + 4, 40, r0.height() - 8), blue) > 5);
    // Without a light word the name runs up to four margins and one icon before the right edge.
    const int nameEnd = r1.right() - s - 3 * m - m;
    // Elision can stop a little short of the limit, so a strip 28 pixels wide is searched for ink,
    // not the last column alone.
    QVERIFY(inked(img, QRect(nameEnd - 30, r1.top() + 4, 28, r1.height() - 8), Qt::white) > 5);
    QCOMPARE(inked(img, QRect(nameEnd + 1, r1.top(), m - 1, r1.height()), Qt::white), 0);
}

VARNEX_TEST_MAIN(TestListItemDelegate)
#include "tst_listitemdelegate.moc"
