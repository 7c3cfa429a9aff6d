/*
 * Drives the colour dialog through its visible buttons, found by their Chinese labels. Choosing a
 * colour reports it and leaves the dialog open, closing hides it without another report, and the
 * colour survives until it is opened again.
 */
#include "TestEnvironment.h"

#include "viewer/ModelColorPalette.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestModelColorPalette : public QObject
{
    Q_OBJECT
    static QPushButton *buttonWithText(QWidget &w, const QString &text)
    {
        // Searches nested children too, as the buttons may sit inside other widgets. Returns null
        // when no label matches, so callers check before clicking.
        for (QPushButton *b : w.findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

private slots:
    void selectReportsTheColourAndStaysOpen()
    {
        ModelColorPalette palette;
        QCOMPARE(palette.windowTitle(), QStringLiteral("模型调色板"));
        QSignalSpy confirmed(&palette, &ModelColorPalette::colorConfirmed);
        palette.openColorDialog();
        QVERIFY(palette.isVisible());
        palette.setCurrentColor(Qt::red);
        QPushButton *select = buttonWithText(palette, QStringLiteral("选择"));
        QVERIFY(select);
        select->click();
        // The second click shows that choosing neither closes the dialog nor works only once.
        select->click();
        QCOMPARE(confirmed.size(), 2);
        // The colour is sent as components from 0 to 1, so full red is (1, 0, 0) and not 255.
        QCOMPARE(confirmed.first().first().value<QVector3D>(), QVector3D(1, 0, 0));
        QVERIFY(palette.isVisible());

        QPushButton *close = buttonWithText(palette, QStringLiteral("关闭"));
        QVERIFY(close);
        close->click();
        QVERIFY(!palette.isVisible());
        QCOMPARE(confirmed.size(), 2);
        // Kept between showings while the model stays open.
        palette.openColorDialog();
        QCOMPARE(palette.currentColor(), QColor(Qt::red));
    }
};

VARNEX_TEST_MAIN(TestModelColorPalette)
#include "tst_modelcolorpalette.moc"
