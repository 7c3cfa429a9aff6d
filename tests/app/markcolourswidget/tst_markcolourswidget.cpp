/*
 * Exercises MarkColoursWidget against a real Gravcore: a picture of four coloured blobs is split
 * into contours, each contour is matched to a colour table entry, and OK turns the contours into
 * shapes. The picture and the core are made once, while init gives each test an empty project, a
 * fresh table and a new dialog. openAndWait starts an extraction and waits for its signal, because
 * the work ends asynchronously; RegainItem rebuilds shapes without that step, from the numbers
 * stored with the image. Distinct speeds per entry let a test tell from a finished shape which
 * entry it was given.
 */
#include "EventWait.h"
#include "TopCommonWindows/CustomTextItem.h"
#include "TopCommonWindows/MarkColoursAdvanceWidget.h"
#include "TopCommonWindows/MarkColoursWidget.h"
#include "TopCommonWindows/ColourTable.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"

#include <QComboBox>
#include <QGraphicsPathItem>
#include <QDoubleSpinBox>
#include <QCheckBox>
#include <QLayout>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QGraphicsView>
#include <QPainter>
#include <QUndoStack>
#include <QScrollBar>
#include <QtTest>

namespace {

// Ties a painted rectangle to the table entry it should be matched with. Speeds and distances
// differ from blob to blob, so a mix-up between entries shows in the shapes.
struct Blob
{
    QRect rect;
    QColor colour;
    int key;
    double speed;
    // Fill distance in millimetres, as the table holds it; the finished shape carries it
    // multiplied by 50.
    double distMm;
};

// Four flat blobs on white; each colour has its own table entry (keys with gaps on purpose).
const QList<Blob> kBlobs = {
    {QRect(40, 30, 80, 60), QColor(220, 30, 30), 2, 1111, 0.5},
    {QRect(200, 40, 60, 60), QColor(40, 160, 60), 5, 2222, 0.1},
    {QRect(50, 170, 70, 50), QColor(30, 60, 220), 7, 3333, 0.2},
    {QRect(210, 160, 50, 70), QColor(240, 220, 40), 9, 4444, 0.3},
};

} // namespace

class TestMarkColoursWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void automaticRunThenOkMakesOneShapePerRegion();
    void regainRebuildsTheSameShapesFromTheStoredNumbers();
    void editorReloadRematchesContoursOfDeletedEntries();
    void regainRematchesStoredNumbersOfDeletedEntries();
    void regainRefusesANullShapeAndTimesOut();
    void assignmentSurvivesSaveAndReopenWithItsBlendingDegree();
    void openingWithAnotherDegreeMatchesAfresh();
    void deletedContourIsStoredAndGetsNoShape();
    void selectedOutlineShowsTheHighlightColour();
    void colourNumberListLeavesThePreviewsTheirWidth();
    void imageWithoutContoursShowsTheEmptyState();
    void labelsStayOnTheirContoursAndFollowTheDisplayOptions();
    void outdatedExtractionsEndBeforeTheDialogGoes();
    void deletingTheLastRowSelectsThePrecedingContour();
    void manyRegionsAreShownWholeAndANewImageStopsTheOlderDisplay();
    void formFollowsItsTable_data();
    void formFollowsItsTable();
    void formDefaultsAndSwitches();

private:
    QGraphicsItem *addBlobImage();
    void openAndWait(QGraphicsItem *item);
    QMap<int, int> expectedKeysByReadingOrder() const;
    int contourOn(int key) const;
    void replaceGreenByOlive();

    Gravcore *m_core = nullptr;
    QGraphicsView *m_view = nullptr;
    QString m_image;
    // Members are destroyed before the QObject base deletes its children, so the dialog is gone
    // before m_core, which is a child of this test object.
    std::unique_ptr<MarkColoursWidget> m_dialog;
};

void TestMarkColoursWidget::initTestCase()
{
    m_core = new Gravcore(this);
    m_view = m_core->CreateGraphicsView();
    m_core->setUndoStack(new QUndoStack(this));
    // The tests never hand the core to a dialog; it is registered here once, before init makes the
    // first one.
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));

    QImage img(300, 260, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the white ground has to be filled in before the
    // blobs are painted.
    img.fill(Qt::white);
    QPainter p(&img);
    for (const Blob &b : kBlobs)
        p.fillRect(b.rect, b.colour);
    // Painting must have ended before the image is saved. PNG is lossless, so the blobs keep their
    // exact flat colours.
    p.end();
    m_image = TestEnvironment::root() + QStringLiteral("/blobs.png");
    QVERIFY(img.save(m_image));
}

void TestMarkColoursWidget::init()
{
    // The old dialog goes first, because it was given an item of the project that newProject is
    // about to clear.
    m_dialog.reset();
    m_core->newProject();
    const QString table = ColourTable::userTablePath();
    QDir().mkpath(QFileInfo(table).absolutePath());
    // Several tests delete or add entries, so the table is rebuilt for each one instead of being
    // carried over.
    QFile::remove(table);
    for (const Blob &b : kBlobs) {
        colourParam e;
        e.colorName = QStringLiteral("c%1").arg(b.key);
        e.color = b.colour;
        e.markParam.speed = b.speed;
        e.fillParam.enableFill = true;
        e.fillParam.dist = float(b.distMm);
        e.fillParam.indent = 0.04;
        QVERIFY(ColourTable::saveEntry(table, b.key, e));
    }
    colourParam white;
    // Gives the white ground an entry of its own, so that it need not be matched with a blob's
    // colour. Key 12 can also be deleted without touching any blob.
    white.colorName = QStringLiteral("white");
    white.color = Qt::white;
    QVERIFY(ColourTable::saveEntry(table, 12, white));
    // Made last, so that the dialog finds the complete table.
    m_dialog = std::make_unique<MarkColoursWidget>();
}

QGraphicsItem *TestMarkColoursWidget::addBlobImage()
{
    QGraphicsItem *item = m_core->addCImgToScene(m_image);
    return item;
}

void TestMarkColoursWidget::openAndWait(QGraphicsItem *item)
{
    // The spy has to exist before the extraction starts, or a signal emitted early would be
    // missed.
    QSignalSpy done(m_dialog.get(), &MarkColoursWidget::colouringFinished);
    // The item and the degree are set before showOriginalImage, since that call starts the
    // extraction that uses them.
    m_dialog->setOriginalItem(item);
    m_dialog->setBlendingDegree(4.0);
    m_dialog->showOriginalImage(m_core->getCQImage(item));
    QVERIFY(done.wait(30000));
    QVERIFY(!m_dialog->isExtracting());
}

// Blobs by row (top row left to right, then the bottom row): 0, 1, 2, 3.
QMap<int, int> TestMarkColoursWidget::expectedKeysByReadingOrder() const
{
    return {{0, 2}, {1, 5}, {2, 7}, {3, 9}};
}

void TestMarkColoursWidget::automaticRunThenOkMakesOneShapePerRegion()
{
    QGraphicsItem *image = addBlobImage();
    QVERIFY(image);
    openAndWait(image);
    // The white ground may come as a region of its own; the blobs come first only if it lies
    // below them, so look the blobs up by position.
    const QMap<int, int> numbers = m_dialog->contourColourMap();
    QVERIFY2(m_dialog->contourCount() >= 4, qPrintable(QString::number(m_dialog->contourCount())));

    m_dialog->on_btn_ok_clicked();
    QVERIFY(!m_dialog->isVisible());
    const QList<QGraphicsItem *> shapes = m_dialog->getContourItems(image);
    // Shapes, stored numbers and the dialog's map share one index: position k means the same
    // contour in all three.
    QCOMPARE(shapes.size(), m_dialog->contourCount());
    const QList<int> stored = m_core->getCIMGParam(image);
    QCOMPARE(stored.size(), m_dialog->contourCount());

    const s_itemPropety origin = m_core->getItemPropety(image);
    const QSize size = m_core->getCQImage(image).size();
    int found = 0;
    for (const Blob &b : kBlobs) {
        // Centre of the blob's pixels (each pixel a unit square) from the image centre, 50 px a mm.
        const QPointF centre = QRectF(b.rect).center();
        const QPointF expected((centre.x() - size.width() / 2) / 50.0 + origin.x,
                               (centre.y() - size.height() / 2) / 50.0 + origin.y);
        for (int k = 0; k < shapes.size(); ++k) {
            const s_itemPropety p = m_core->getItemPropety(shapes[k]);
            // The tolerance of 0.1 mm is 5 pixels, far less than the distance between two blobs,
            // so a shape cannot pass for the wrong one.
            if (std::abs(p.x - expected.x()) > 0.1 || std::abs(p.y - expected.y()) > 0.1)
                continue;
            ++found;
            QCOMPARE(p.objType, 14);
            QCOMPARE(stored[k], b.key);
            QCOMPARE(numbers.value(k), b.key);
            QCOMPARE(p.markParam.speed, b.speed);
            QVERIFY(p.fill.enableFill);
            // Table lengths are in millimetres and the shape's are scaled by 50: 0.5 becomes 25,
            // and the indent of 0.04 becomes 2. The cast to float matches the type of the field.
            QCOMPARE(p.fill.dist, float(b.distMm * 50));
            QCOMPARE(p.fill.indent, 0.04 * 50);
            QVERIFY(std::abs(p.width - b.rect.width() / 50.0) < 0.1);
        }
    }
    // Without this count a blob that found no shape at all would go unnoticed, since the checks
    // above run only on a match.
    QCOMPARE(found, 4);
}

void TestMarkColoursWidget::regainRebuildsTheSameShapesFromTheStoredNumbers()
{
    QGraphicsItem *image = addBlobImage();
    openAndWait(image);
    m_dialog->on_btn_ok_clicked();
    // The properties are copied out now, because the rebuild below makes new shapes.
    QList<s_itemPropety> before;
    for (QGraphicsItem *s : m_dialog->getContourItems(image))
        before.append(m_core->getItemPropety(s));
    const QList<int> stored = m_core->getCIMGParam(image);

    // Deleting an entry no region uses changes nothing: keys are not renumbered.
    QVERIFY(ColourTable::deleteEntry(ColourTable::userTablePath(), 12));
    // A new dialog remembers nothing of the earlier run, so what RegainItem rebuilds can only come
    // from the image, its stored numbers and the table.
    m_dialog = std::make_unique<MarkColoursWidget>();
    m_dialog->setOriginalItem(image);
    QVERIFY(m_dialog->RegainItem(image));
    const QList<QGraphicsItem *> after = m_dialog->getContourItems(image);
    QCOMPARE(after.size(), before.size());
    // The rebuild must leave the stored assignment as it was.
    QCOMPARE(m_core->getCIMGParam(image), stored);
    for (int k = 0; k < after.size(); ++k) {
        const s_itemPropety p = m_core->getItemPropety(after[k]);
        QCOMPARE(p.x, before[k].x);
        QCOMPARE(p.y, before[k].y);
        QCOMPARE(p.markParam.speed, before[k].markParam.speed);
        QCOMPARE(p.fill.dist, before[k].fill.dist);
    }
    // A second colour image keeps its own entry.
    QGraphicsItem *second = addBlobImage();
    // Shapes are kept per image: rebuilding the second must neither replace nor clear those of the
    // first.
    QVERIFY(m_dialog->RegainItem(second));
    QCOMPARE(m_dialog->getContourItems(image).size(), before.size());
    QVERIFY(!m_dialog->getContourItems(second).isEmpty());
}

// The contour the dialog gave the entry key; -1 when none has it.
int TestMarkColoursWidget::contourOn(int key) const
{
    // Several contours may share an entry; the map is ordered by contour, so the lowest one is
    // returned.
    const QMap<int, int> map = m_dialog->contourColourMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it.value() == key)
            return it.key();
    return -1;
}

// Entry 5 (the green blob's) goes; an olive entry, the closest left to green, comes as key 4.
void TestMarkColoursWidget::replaceGreenByOlive()
{
    const QString table = ColourTable::userTablePath();
    QVERIFY(ColourTable::deleteEntry(table, 5));
    colourParam olive;
    olive.colorName = QStringLiteral("olive");
    // Differs from the green blob by only 30, 20 and 10 in the three channels, far less in total
    // than any entry that remains. Its speed of 5555 belongs to no blob and so marks the shapes
    // that use it.
    olive.color = QColor(70, 140, 50);
    olive.markParam.speed = 5555;
    olive.fillParam.enableFill = true;
    olive.fillParam.dist = 0.25f;
    QVERIFY(ColourTable::saveEntry(table, 4, olive));
}

// Closing the table editor left contours on deleted entries, which the job then marked with defaults.
void TestMarkColoursWidget::editorReloadRematchesContoursOfDeletedEntries()
{
    QGraphicsItem *image = addBlobImage();
    openAndWait(image);
    const QMap<int, int> before = m_dialog->contourColourMap();
    // The contour indexes are noted while the old keys still exist; later checks use them to
    // follow the same contours under new keys.
    const int green = contourOn(5);
    const int yellow = contourOn(9);
    QVERIFY(green >= 0 && yellow >= 0);

    // The call returns with the table editor open, so the test can change the table file while the
    // editor stands there.
    m_dialog->on_AdvanceBtn_clicked();
    auto *editor = m_dialog->findChild<MarkColoursAdvanceWidget *>();
    QVERIFY(editor);
    replaceGreenByOlive();
    // The yellow entry moves to key 3 unchanged: its contour follows it there, without matching.
    const QString table = ColourTable::userTablePath();
    // Copied from the dialog's table before the entry is deleted, so that key 3 receives exactly
    // the same content.
    const colourParam yellowEntry = m_dialog->colourTable().value(9);
    QVERIFY(ColourTable::deleteEntry(table, 9));
    QVERIFY(ColourTable::saveEntry(table, 3, yellowEntry));
    // Must be set before the message appears. It also acts as a check, since QtTest fails the test
    // if the expected warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("原色号已失效"));
    // Closing the editor makes the dialog reload the table; the contours are expected on their new
    // keys as soon as the call returns.
    editor->close();

    const QMap<int, int> after = m_dialog->contourColourMap();
    // Green's entry is gone, so its contour is matched anew and lands on olive. Yellow's entry
    // still exists under another key, so its contour moves from 9 to 3.
    QCOMPARE(after.value(green), 4);
    QCOMPARE(after.value(yellow), 3);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (it.key() != green && it.key() != yellow)
            QCOMPARE(after.value(it.key()), it.value());

    m_dialog->on_btn_ok_clicked();
    const QList<QGraphicsItem *> shapes = m_dialog->getContourItems(image);
    QCOMPARE(m_core->getCIMGParam(image).value(green), 4);
    // The new key alone is not enough: the shape must also carry olive's parameters and not
    // defaults.
    QCOMPARE(m_core->getItemPropety(shapes.value(green)).markParam.speed, 5555.0);
    QCOMPARE(m_core->getItemPropety(shapes.value(green)).fill.dist, 0.25f * 50);
    QCOMPARE(m_core->getItemPropety(shapes.value(yellow)).markParam.speed, 4444.0);
}

// The job's silent rebuild marked a region whose stored entry was deleted with default parameters.
void TestMarkColoursWidget::regainRematchesStoredNumbersOfDeletedEntries()
{
    QGraphicsItem *image = addBlobImage();
    openAndWait(image);
    const int green = contourOn(5);
    QVERIFY(green >= 0);
    m_dialog->on_btn_ok_clicked();
    // The table changes after OK, so the image still has the number 5 stored, for which no entry
    // exists any more.
    replaceGreenByOlive();

    // The rebuild starts from a new dialog, which has only the changed table to go by.
    m_dialog = std::make_unique<MarkColoursWidget>();
    m_dialog->setOriginalItem(image);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("原色号已失效"));
    QVERIFY(m_dialog->RegainItem(image));
    const QList<QGraphicsItem *> shapes = m_dialog->getContourItems(image);
    QCOMPARE(m_core->getItemPropety(shapes.value(green)).markParam.speed, 5555.0);
    // The other regions keep their own entries.
    const int red = m_core->getCIMGParam(image).indexOf(2);
    QVERIFY(red >= 0);
    QCOMPARE(m_core->getItemPropety(shapes.value(red)).markParam.speed, 1111.0);
}

void TestMarkColoursWidget::regainRefusesANullShapeAndTimesOut()
{
    QVERIFY(!m_dialog->RegainItem(nullptr));
    QGraphicsItem *image = addBlobImage();
    // With no time to wait, the request is abandoned while its extraction may still be running,
    // which is the case the later request has to cope with.
    m_dialog->setRegainTimeout(0);
    QVERIFY(!m_dialog->RegainItem(image));
    QVERIFY(m_dialog->getContourItems(image).isEmpty());
    // The late result of the abandoned request is dropped; a new request still works.
    m_dialog->setRegainTimeout(60000);
    QVERIFY(m_dialog->RegainItem(image));
    QVERIFY(!m_dialog->getContourItems(image).isEmpty());
}

void TestMarkColoursWidget::assignmentSurvivesSaveAndReopenWithItsBlendingDegree()
{
    QGraphicsItem *image = addBlobImage();
    openAndWait(image);
    m_dialog->on_btn_ok_clicked();
    const QList<int> stored = m_core->getCIMGParam(image);
    // OK stores the blending degree along with the numbers, because the numbers fit only the
    // contours which that degree produces.
    QCOMPARE(m_core->getCIMGBlend(image), 4.0);
    const QString project = TestEnvironment::root() + QStringLiteral("/colours.pty");
    {
        QSignalSpy saved(m_core, &Gravcore::projectSaved);
        // Saving finishes asynchronously: the call returns whether it began, and the signal's
        // first argument tells whether it succeeded. Opening below works the same way.
        QVERIFY(m_core->saveProject(project, {}) && saved.wait(60000) && saved.first().first().toBool());
    }
    // The dialog is replaced first, so that none is left holding the image when newProject drops
    // it.
    m_dialog = std::make_unique<MarkColoursWidget>();
    m_core->newProject();
    {
        QSignalSpy opened(m_core, &Gravcore::projectOpened);
        QVERIFY(m_core->openProject(project) && opened.wait(60000) && opened.first().first().toBool());
    }
    QGraphicsItem *reopened = nullptr;
    // The reopened image is a new item, so the old pointer is of no use and the item is looked up
    // by its object type.
    for (const auto &layer : m_core->allGraphicsItems())
        for (auto it = layer.cbegin(); it != layer.cend(); ++it)
            if (it.value().objType == 20)
                reopened = it.key();
    QVERIFY(reopened);
    QCOMPARE(m_core->getCIMGParam(reopened), stored);
    // A rebuild merges with the stored degree, whatever the dialog was last given.
    m_core->setCIMGBlend(reopened, 4.0);
    m_dialog->setBlendingDegree(1e6); // would merge every blob into one region
    QVERIFY(m_dialog->RegainItem(reopened));
    const QList<QGraphicsItem *> shapes = m_dialog->getContourItems(reopened);
    // If the dialog's own degree had been used, there would be one merged region instead of one
    // per stored number.
    QCOMPARE(shapes.size(), stored.size());
    QList<double> speeds, expected;
    for (QGraphicsItem *s : shapes)
        speeds.append(m_core->getItemPropety(s).markParam.speed);
    // Builds the speeds from the stored keys in their stored order. The comparison therefore
    // checks the order of the shapes too, and it needs every stored key to belong to a blob.
    for (int key : stored)
        for (const Blob &b : kBlobs)
            if (b.key == key)
                expected.append(b.speed);
    QCOMPARE(speeds, expected);
}

void TestMarkColoursWidget::openingWithAnotherDegreeMatchesAfresh()
{
    QGraphicsItem *image = addBlobImage();
    openAndWait(image);
    m_dialog->on_btn_ok_clicked();
    auto *note = m_dialog->findChild<QLabel *>(QStringLiteral("label_blendNote"));
    QVERIFY(note && !note->isVisible());
    // Deliberately a number that matching would not give to a blob: contour 0 then shows 12 if the
    // stored numbers are kept and 2 if it was matched afresh. One number is given for each of the
    // four contours.
    m_core->setCIMGParam(image, {12, 12, 12, 12});
    // Same degree: the stored numbers are kept.
    openAndWait(image);
    QCOMPARE(m_dialog->contourColourMap().value(0), 12);
    QVERIFY(!note->isVisible());
    m_dialog->close();
    // Another degree: they no longer fit; the dialog matches afresh and says so.
    QSignalSpy done(m_dialog.get(), &MarkColoursWidget::colouringFinished);
    m_dialog->setOriginalItem(image);
    m_dialog->setBlendingDegree(6.0);
    m_dialog->showOriginalImage(m_core->getCQImage(image));
    QVERIFY(done.wait(30000));
    QCOMPARE(m_dialog->contourColourMap().value(0), 2);
    QVERIFY(note->isVisible());
    m_dialog->on_btn_ok_clicked();
    // The new degree replaces the stored one on OK, together with the numbers that belong to it.
    QCOMPARE(m_core->getCIMGBlend(image), 6.0);
}

void TestMarkColoursWidget::deletedContourIsStoredAndGetsNoShape()
{
    QGraphicsItem *image = addBlobImage();
    openAndWait(image);
    const int count = m_dialog->contourCount();
    auto *combo = m_dialog->findChild<QComboBox *>(QStringLiteral("contourComboBox"));
    combo->setCurrentIndex(1);
    QCOMPARE(m_dialog->currentContour(), 1);
    // Deletes contour 1, the second row. The contours keep their indexes, but the numbers on
    // display close up: contour 2, shown as 3 until now, becomes 2.
    QVERIFY(m_dialog->deleteContourAtIndex(m_dialog->currentContour()));
    QCOMPARE(combo->count(), count - 1);
    QVERIFY(!m_dialog->labelOf(1));
    QCOMPARE(m_dialog->labelOf(2)->toPlainText(), QStringLiteral("2"));
    QCOMPARE(combo->itemText(1), MarkColoursWidget::tr("轮廓%1").arg(2));
    // The combo box's row no longer equals the contour index, so the index is read from the row's
    // user data: row 1 now stands for contour 2.
    QCOMPARE(combo->itemData(1, Qt::UserRole).toInt(), 2);
    QCOMPARE(m_dialog->currentContour(), 2);
    m_dialog->on_btn_ok_clicked();
    const QList<int> stored = m_core->getCIMGParam(image);
    // The list keeps its full length, with -2 marking the deleted contour. Dropping the element
    // would shift all later numbers onto the wrong contours.
    QCOMPARE(stored.size(), count);
    QCOMPARE(stored[1], -2);
    QCOMPARE(m_dialog->getContourItems(image).size(), count - 1);
    // Reopening keeps the deletion and the numbers instead of matching afresh.
    openAndWait(image);
    QCOMPARE(combo->count(), count - 1);
    // Contour 1 still has its marker after reopening, so a new extraction does not bring the
    // contour back.
    QCOMPARE(m_dialog->contourColourMap().value(1), -2);
}

void TestMarkColoursWidget::selectedOutlineShowsTheHighlightColour()
{
    QGraphicsItem *image = addBlobImage();
    openAndWait(image);
    auto *view = m_dialog->findChild<QGraphicsView *>(QStringLiteral("selectedGraphicsView"));
    QVERIFY(view);
    // Rendering the whole dialog first brings its layout up to date before the view alone is
    // captured below.
    const QImage shot = m_dialog->grab().toImage();
    QVERIFY(!shot.isNull());
    const QRgb highlight = m_dialog->highlightColour().rgb();
    int hits = 0;
    // In RGB32 pixel() returns a fully opaque value, which can be compared directly with the rgb()
    // of the highlight colour.
    const QImage part = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            hits += part.pixel(x, y) == highlight;
    // Only exact matches count, so blended edge pixels are left out; a fair number is required so
    // that a few stray pixels cannot pass.
    QVERIFY2(hits > 20, qPrintable(QString::number(hits)));
    m_dialog->close();
}

// Ticking the colour-number box showed a list as wide as its longest name: the column beside the
// previews widened and both pictures were cut.
void TestMarkColoursWidget::colourNumberListLeavesThePreviewsTheirWidth()
{
    QGraphicsItem *image = addBlobImage();
    openAndWait(image);
    // A fixed size makes the widths before and after comparable.
    m_dialog->resize(1100, 680);
    auto *original = m_dialog->findChild<QGraphicsView *>(QStringLiteral("originalGraphicsView"));
    auto *selected = m_dialog->findChild<QGraphicsView *>(QStringLiteral("selectedGraphicsView"));
    auto *number = m_dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_setColorNumber"));
    QVERIFY(original && selected && number);
    QTRY_VERIFY(selected->isVisible());
    // Delivers pending layout requests, so that the widths measured next are settled.
    QCoreApplication::sendPostedEvents();
    const int before[2] = {original->width(), selected->width()};
    number->setChecked(true);
    QCoreApplication::sendPostedEvents();
    // Applies the new layout at once; otherwise the old widths could be read and the test would
    // pass without having checked anything.
    m_dialog->layout()->activate();
    QCOMPARE(original->width(), before[0]);
    QCOMPARE(selected->width(), before[1]);
    // No scroll range means that the picture still fits the view across its whole width.
    QCOMPARE(selected->horizontalScrollBar()->maximum(), 0);
    // Makes sure that the list really appeared, since unchanged widths would prove nothing if it
    // had stayed hidden.
    QVERIFY(m_dialog->findChild<QWidget *>(QStringLiteral("widget_colourNum"))->isVisible());
    m_dialog->close();
}

void TestMarkColoursWidget::imageWithoutContoursShowsTheEmptyState()
{
    // No colour-image shape: nothing is extracted and the dialog can still be closed.
    QImage blank(50, 50, QImage::Format_RGB32);
    blank.fill(Qt::white);
    m_dialog->setOriginalItem(nullptr);
    m_dialog->showOriginalImage(blank);
    // Checked straight after the call, without waiting: with no item no extraction may even begin.
    QVERIFY(!m_dialog->isExtracting());
    QCOMPARE(m_dialog->contourCount(), 0);
    QVERIFY(m_dialog->findChild<QLabel *>(QStringLiteral("label_noContour"))->isVisible());
    QVERIFY(m_dialog->close());
}

void TestMarkColoursWidget::labelsStayOnTheirContoursAndFollowTheDisplayOptions()
{
    QGraphicsItem *image = addBlobImage();
    openAndWait(image);
    m_dialog->resize(1100, 680);
    auto *view = m_dialog->findChild<QGraphicsView *>(QStringLiteral("selectedGraphicsView"));
    QList<QGraphicsPathItem *> outlines;
    // The scene holds labels as well as outlines; the cast picks the path items by their type.
    for (QGraphicsItem *item : view->scene()->items(Qt::AscendingOrder))
        if (auto *outline = qgraphicsitem_cast<QGraphicsPathItem *>(item))
            outlines << outline;
    const int count = m_dialog->contourCount();
    QCOMPARE(outlines.size(), count);
    for (int k = 0; k < count; ++k) {
        CustomTextItem *label = m_dialog->labelOf(k);
        QVERIFY(label);
        QCOMPARE(label->toPlainText(), QString::number(k + 1));
        const QPointF centre = label->sceneBoundingRect().center();
        // Kept at its offset from its contour, and inside it.
        bool inside = false;
        // The scene's order of outlines need not be that of the contours. The right one is found
        // by position: its centre plus the label's offset has to give the label's centre.
        for (QGraphicsPathItem *outline : outlines)
            if (QLineF(outline->sceneBoundingRect().center() + m_dialog->labelOffset(k), centre).length() < 1e-6)
                inside = outline->path().contains(centre);
        QVERIFY2(inside, qPrintable(QString::number(k)));
    }

    auto *all = m_dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_showLabel"));
    auto *current = m_dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_showCurrentLabel"));
    auto *focus = m_dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_showOnlySelected"));
    const int selected = m_dialog->currentContour();
    const auto visibleLabels = [&] {
        QList<int> shown;
        for (int k = 0; k < count; ++k)
            if (m_dialog->labelOf(k)->isVisible())
                shown << k;
        return shown;
    };
    const auto visibleOutlines = [&] {
        int n = 0;
        for (QGraphicsPathItem *outline : outlines)
            n += outline->isVisible();
        return n;
    };
    current->setChecked(true);
    QCOMPARE(visibleLabels(), QList<int>{selected});
    all->setChecked(false); // no effect while only the selected label is shown
    QCOMPARE(visibleLabels(), QList<int>{selected});
    // Brings back the state of the "show all" box, which was unticked in the meantime, so no label
    // remains.
    current->setChecked(false);
    QCOMPARE(visibleLabels(), QList<int>{});
    all->setChecked(true);
    QCOMPARE(visibleLabels().size(), count);

    focus->setChecked(true);
    QCOMPARE(visibleOutlines(), 1);
    // Focus mode overrides the ticked "show all" box for as long as it is on; switching it off
    // restores all outlines and labels.
    QCOMPARE(visibleLabels(), QList<int>{selected});
    focus->setChecked(false);
    QCOMPARE(visibleOutlines(), count);
    QCOMPARE(visibleLabels().size(), count);

    m_dialog->setNumberingColour(QColor(0, 200, 0));
    // The numbering colour applies to the labels that are not selected; the selected one keeps the
    // highlight colour.
    for (int k = 0; k < count; ++k)
        QCOMPARE(m_dialog->labelOf(k)->defaultTextColor(),
                 k == selected ? m_dialog->highlightColour() : QColor(0, 200, 0));
    m_dialog->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_highlightWidth"))->setValue(7.5);
    bool widened = false;
    // One outline with both the new width and the highlight colour is enough, because only the
    // selected one takes this width.
    for (QGraphicsPathItem *outline : outlines)
        widened |= outline->pen().widthF() == 7.5 && outline->pen().color() == m_dialog->highlightColour();
    QVERIFY(widened);
}

void TestMarkColoursWidget::deletingTheLastRowSelectsThePrecedingContour()
{
    QGraphicsItem *image = addBlobImage();
    openAndWait(image);
    auto *combo = m_dialog->findChild<QComboBox *>(QStringLiteral("contourComboBox"));
    const int count = combo->count();
    combo->setCurrentIndex(count - 1);
    const int last = m_dialog->currentContour();
    QVERIFY(m_dialog->deleteContourAtIndex(last));
    // With count rows the deleted one was count - 1. No later row can move up into its place, so
    // the selection goes to count - 2, the new last row.
    QCOMPARE(combo->currentIndex(), count - 2);
    QCOMPARE(m_dialog->currentContour(), combo->itemData(count - 2, Qt::UserRole).toInt());
    // The second deletion of the same contour must fail with a warning; the expected message is
    // announced before the call that logs it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("删除轮廓失败")));
    QVERIFY(!m_dialog->deleteContourAtIndex(last)); // already gone
}

void TestMarkColoursWidget::outdatedExtractionsEndBeforeTheDialogGoes()
{
    // A superseded extraction lost its handle and still read its colour image after both were gone.
    QGraphicsItem *image = addBlobImage();
    m_dialog->setRegainTimeout(0);
    // Each request times out at once and is superseded by the next, so several extractions can be
    // under way when the dialog is destroyed.
    for (int i = 0; i < 4; ++i)
        QVERIFY(!m_dialog->RegainItem(image));
    // The dialog goes before the image does, so its destruction has to bring the running
    // extractions to an end.
    m_dialog.reset();
    m_core->newProject();
    // Nothing is compared here: the pause gives an extraction that outlived its dialog time to run
    // and fail visibly.
    QTest::qWait(100);
    m_dialog = std::make_unique<MarkColoursWidget>();
}

void TestMarkColoursWidget::formFollowsItsTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("contour") << "label" << "轮廓号：";
    QTest::newRow("current name") << "label_3" << "当前色组名：";
    QTest::newRow("set number") << "checkBox_setColorNumber" << "设置色号";
    QTest::newRow("advanced") << "AdvanceBtn" << "高级";
    QTest::newRow("group number") << "label_2" << "色组号:";
    QTest::newRow("group number chooser") << "label_6" << "色组号：";
    QTest::newRow("group name") << "label_5" << "色组名：";
    QTest::newRow("clear") << "ClearColourBtn" << "清除当前色号";
    QTest::newRow("recolour") << "RecoloringBtn" << "重新自动配色";
    QTest::newRow("delete mode") << "checkBox_deleteContour" << "删除轮廓";
    QTest::newRow("delete") << "deleteCounterBtn" << "删除轮廓";
    QTest::newRow("all numbers") << "checkBox_showLabel" << "显示所有轮廓号";
    QTest::newRow("selected number") << "checkBox_showCurrentLabel" << "只显示选中轮廓号";
    QTest::newRow("number colour") << "SetNumberingColorBtn" << "设置编号颜色";
    QTest::newRow("focus") << "checkBox_showOnlySelected" << "专注模式";
    QTest::newRow("highlight colour") << "btn_highlightColor" << "设置高亮轮廓颜色";
    QTest::newRow("highlight width") << "label_4" << "设置高亮轮廓粗细";
    QTest::newRow("ok") << "btn_ok" << "确定";
}

void TestMarkColoursWidget::formFollowsItsTable()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget *w = m_dialog->findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    // Read as a property, because labels, check boxes and buttons each have a text but no common
    // class that offers it.
    QCOMPARE(w->property("text").toString(), text);
}

void TestMarkColoursWidget::formDefaultsAndSwitches()
{
    QCOMPARE(m_dialog->size(), QSize(1132, 555));
    QCOMPARE(m_dialog->numberingColour(), QColor(Qt::white));
    auto *width = m_dialog->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_highlightWidth"));
    QCOMPARE(width->value(), 5.5);
    QCOMPARE(width->minimum(), 1.0);
    QCOMPARE(width->decimals(), 1);
    // Only the form's buttons: no cancel button beside OK.
    QStringList buttons;
    // Only direct children of the dialog and of its inner widget are listed, so buttons nested
    // deeper in other child widgets do not count.
    for (QPushButton *b : m_dialog->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        buttons << b->objectName();
    for (QPushButton *b : m_dialog->findChild<QWidget *>(QStringLiteral("widget"))->findChildren<QPushButton *>(
             Qt::FindDirectChildrenOnly))
        buttons << b->objectName();
    // Sorting makes the comparison independent of the order of creation. It is case sensitive, so
    // capitals come before btn_ and deleteCounterBtn.
    buttons.sort();
    QCOMPARE(buttons, QStringList({"AdvanceBtn", "ClearColourBtn", "RecoloringBtn", "SetNumberingColorBtn", "btn_highlightColor",
                                   "btn_ok", "deleteCounterBtn"}));

    // isVisible is true only if the parents are shown as well; without this call each check for a
    // hidden widget would pass for the wrong reason.
    m_dialog->show();
    auto visible = [this](const char *name) { return m_dialog->findChild<QWidget *>(QLatin1String(name))->isVisible(); };
    for (const char *hidden : {"label_2", "label_5", "label_colorName", "comboBox_colourNum", "label_6",
                               "widget_colourNum", "deleteCounterBtn"})
        QVERIFY2(!visible(hidden), hidden);
    m_dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_setColorNumber"))->setChecked(true);
    QVERIFY(visible("label_6") && visible("widget_colourNum") && !visible("comboBox_colourNum"));
    m_dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_deleteContour"))->setChecked(true);
    QVERIFY(visible("deleteCounterBtn"));
    m_dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_deleteContour"))->setChecked(false);
    QVERIFY(!visible("deleteCounterBtn"));
    m_dialog->hide();

    // The highlighted outline is drawn at the default width.
    QGraphicsItem *image = addBlobImage();
    openAndWait(image);
    auto *view = m_dialog->findChild<QGraphicsView *>(QStringLiteral("selectedGraphicsView"));
    // The count must be exactly one: the selected outline has the width of 5.5 and no other does.
    int highlighted = 0;
    for (QGraphicsItem *item : view->scene()->items())
        if (auto *outline = qgraphicsitem_cast<QGraphicsPathItem *>(item))
            highlighted += outline->pen().widthF() == 5.5;
    QCOMPARE(highlighted, 1);
    m_dialog->close();
}

VARNEX_TEST_MAIN(TestMarkColoursWidget)
#include "tst_markcolourswidget.moc"

void TestMarkColoursWidget::manyRegionsAreShownWholeAndANewImageStopsTheOlderDisplay()
{
    // Hundreds of regions are shown a slice at a time; opening another image meanwhile must not
    // let the older display go on adding outlines and labels to the new one.
    QImage many(480, 300, QImage::Format_RGB32);
    many.fill(Qt::white);
    {
        QPainter p(&many);
        // 15 rows of 24 squares, 13 pixels wide at steps of 20, leave white gaps of 7 pixels. The
        // last square starts at 4 + 23 * 20 = 464 and ends at 477, inside the width of 480.
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 24; ++x)
                p.fillRect(QRect(4 + x * 20, 4 + y * 20, 13, 13), QColor(30, 60, 220));
    }
    const QString manyPath = TestEnvironment::root() + QStringLiteral("/many.png");
    QVERIFY(many.save(manyPath));
    QGraphicsItem *manyItem = m_core->addCImgToScene(manyPath);
    // Both images are in the scene beforehand, so the switch further down is not delayed by
    // loading one.
    QGraphicsItem *fourItem = addBlobImage();
    QVERIFY(manyItem && fourItem);
    auto *combo = m_dialog->findChild<QComboBox *>(QStringLiteral("contourComboBox"));
    auto *view = m_dialog->findChild<QGraphicsView *>(QStringLiteral("selectedGraphicsView"));
    QVERIFY(combo && view);
    auto outlines = [view] {
        int n = 0;
        for (QGraphicsItem *item : view->scene()->items())
            n += item->type() == QGraphicsPathItem::Type;
        return n;
    };

    // contoursShown is awaited instead of colouringFinished, since this test is about the outlines
    // and labels being on display.
    QSignalSpy shown(m_dialog.get(), &MarkColoursWidget::contoursShown);
    m_dialog->setOriginalItem(manyItem);
    m_dialog->setBlendingDegree(0); // nothing merges: one region per square
    m_dialog->showOriginalImage(m_core->getCQImage(manyItem));
    QVERIFY(shown.wait(30000));
    QCOMPARE(m_dialog->contourCount(), 24 * 15);
    // The combo box and the scene are filled as the display goes on, so all 360 rows and outlines
    // together show that no slice was left out.
    QCOMPARE(combo->count(), 24 * 15);
    QCOMPARE(outlines(), 24 * 15);
    for (int k = 0; k < m_dialog->contourCount(); ++k)
        QVERIFY(m_dialog->labelOf(k));

    // Again, and this time the four-blob image replaces it while its display is under way.
    shown.clear();
    QSignalSpy coloured(m_dialog.get(), &MarkColoursWidget::colouringFinished);
    m_dialog->showOriginalImage(m_core->getCQImage(manyItem));
    // Catches the moment when some of the 360 rows are there but not all; the result stays false
    // if that moment was never seen.
    const bool partial = waitUntil([&] { return combo->count() > 0 && combo->count() < 24 * 15; }, 30000);
    m_dialog->setOriginalItem(fourItem);
    m_dialog->setBlendingDegree(4.0);
    m_dialog->showOriginalImage(m_core->getCQImage(fourItem));
    // A signal alone could still come from the older display, so the count of 4 is required along
    // with it.
    QVERIFY(waitUntil([&] { return !shown.isEmpty() && m_dialog->contourCount() == 4; }, 30000));
    QTest::qWait(100); // slices of the older display, were any left, would have run by now
    QCOMPARE(combo->count(), 4);
    QCOMPARE(outlines(), 4);
    // The final counts have been checked by now. The skip only reports that the older display was
    // not caught half done, so that a pass always means an interrupted one.
    if (!partial)
        QSKIP("the whole display fitted in one slice: the interruption was not exercised");
}
