#include "GeneralWidget/AutoResize.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestAutoResize : public QObject
{
    Q_OBJECT
private slots:
    void nothingMovesBeforeRecording();
    void geometryScalesWithTheTarget_data();
    void geometryScalesWithTheTarget();
    void styleSheetFontEntryIsRescaled_data();
    void styleSheetFontEntryIsRescaled();
    void ignoredWidgetKeepsItsGeometry();
    void designerContainerMovesAsAWhole();
    void deletedWidgetIsSkipped();
};

void TestAutoResize::nothingMovesBeforeRecording()
{
    QWidget target;
    target.resize(200, 100);
    auto *label = new QLabel(&target);
    label->setGeometry(10, 20, 100, 30);
    AutoResize resizer(&target, 200, 100);
    resizer.setAutoResizeflag(AutoResize::INCLUDE_LABEL);
    target.resize(400, 100);
    resizer.doAutoResize();
    QCOMPARE(resizer.getHorResizeRatio(), 2.0f);
    QCOMPARE(label->geometry(), QRect(10, 20, 100, 30));
}

void TestAutoResize::geometryScalesWithTheTarget_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("design size") << QSize(200, 100) << QRect(10, 20, 100, 30) << 14;
    QTest::newRow("1.5 times as wide") << QSize(300, 100) << QRect(15, 20, 150, 30) << 14;
    QTest::newRow("smaller, truncated") << QSize(133, 77) << QRect(6, 15, 66, 23) << 9;
}

void TestAutoResize::geometryScalesWithTheTarget()
{
    QFETCH(QSize, size);
    QFETCH(QRect, expected);
    QFETCH(int, fontSize);
    QWidget target;
    target.resize(200, 100);
    auto *label = new QLabel(&target);
    label->setGeometry(10, 20, 100, 30);
    QFont font = label->font();
    font.setPointSize(14);
    label->setFont(font);
    auto *button = new QPushButton(&target);
    button->setGeometry(0, 60, 50, 20);
    AutoResize resizer(&target, 200, 100);
    resizer.setAutoResizeflag(AutoResize::INCLUDE_LABEL);
    resizer.pushAllResizeItem();
    target.resize(size);
    // Twice: every call starts from the recorded values, so nothing compounds.
    resizer.doAutoResize();
    resizer.doAutoResize();
    QCOMPARE(label->geometry(), expected);
    QCOMPARE(label->font().pointSize(), fontSize);
    QCOMPARE(button->geometry(), QRect(0, 60, 50, 20)); // buttons not included
}

void TestAutoResize::styleSheetFontEntryIsRescaled_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("expectedSheet");
    QTest::addColumn<int>("expectedFont");
    QTest::newRow("entry with blank") << "color: red; font: 14pt;" << "color: red; font: 11pt;" << 14;
    // No blank after the colon: the font changes, the sheet (which wins) keeps its size.
    QTest::newRow("entry without blank") << "font:14pt;" << "font:14pt;" << 14;
}

void TestAutoResize::styleSheetFontEntryIsRescaled()
{
    QFETCH(QString, sheet);
    QFETCH(QString, expectedSheet);
    QFETCH(int, expectedFont);
    QWidget target;
    target.resize(100, 100);
    auto *label = new QLabel(&target);
    QFont font = label->font();
    font.setPointSize(14);
    label->setFont(font);
    label->setStyleSheet(sheet);
    AutoResize resizer(&target, 100, 100);
    resizer.setAutoResizeflag(AutoResize::INCLUDE_LABEL);
    resizer.pushAllResizeItem();
    target.resize(80, 100);
    resizer.doAutoResize();
    QCOMPARE(resizer.getFontResizeRatio(), 0.8f);
    QCOMPARE(label->styleSheet(), expectedSheet);
    QCOMPARE(QFont(label->font()).pointSize(), expectedFont);
}

void TestAutoResize::ignoredWidgetKeepsItsGeometry()
{
    QWidget target;
    target.resize(200, 100);
    auto *kept = new QLabel(&target);
    kept->setGeometry(10, 10, 40, 20);
    auto *edit = new QLineEdit(&target);
    edit->setGeometry(50, 50, 40, 20);
    AutoResize resizer(&target, 200, 100);
    resizer.setAutoResizeflag(AutoResize::INCLUDE_LABEL | AutoResize::INCLUDE_EDITOR);
    resizer.addIgnoreItem(kept);
    resizer.pushAllResizeItem();
    target.resize(400, 200);
    resizer.doAutoResize();
    QCOMPARE(kept->geometry(), QRect(10, 10, 40, 20));
    QCOMPARE(edit->geometry(), QRect(100, 100, 80, 40));
}

void TestAutoResize::designerContainerMovesAsAWhole()
{
    QWidget target;
    target.resize(200, 100);
    auto *container = new QWidget(&target);
    container->setObjectName(QStringLiteral("layoutWidget1"));
    container->setGeometry(20, 10, 100, 40);
    auto *row = new QHBoxLayout(container);
    auto *inside = new QLabel(QStringLiteral("x"), container);
    row->addWidget(inside);
    AutoResize resizer(&target, 200, 100);
    resizer.setAutoResizeflag(AutoResize::INCLUDE_LABEL);
    resizer.pushAllResizeItem();
    target.resize(400, 200);
    resizer.doAutoResize();
    QCOMPARE(container->geometry(), QRect(40, 20, 200, 80));
}

void TestAutoResize::deletedWidgetIsSkipped()
{
    // A widget deleted after it was recorded was written through a dangling pointer.
    QWidget target;
    target.resize(200, 100);
    auto *box = new QWidget(&target);
    auto *gone = new QLabel(box);
    auto *other = new QPushButton(&target);
    other->setGeometry(10, 10, 20, 20);
    AutoResize resizer(&target, 200, 100);
    resizer.setAutoResizeflag(AutoResize::INCLUDE_LABEL | AutoResize::INCLUDE_BUTTON);
    resizer.addOtherItem(gone);
    resizer.ignoreAllChiledren(box); // the font map holds it too
    resizer.addOtherItem(other);
    resizer.pushAllResizeItem();
    delete gone;
    target.resize(400, 200);
    resizer.doAutoResize();
    QCOMPARE(other->geometry(), QRect(20, 20, 40, 40));
}

QTEST_MAIN(TestAutoResize)
#include "tst_autoresize.moc"
