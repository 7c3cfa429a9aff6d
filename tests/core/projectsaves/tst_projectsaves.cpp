/*
 * Saves canvases to project files, opens them again and compares what comes back with what was
 * there, covering names, texts, codes, models, pictures and SVG choices, along with failed saves
 * and interrupted opens. Small builders make the shapes, and most tests then pass through a save
 * and an open on one scene and view made afresh for each run. Others call the document writer, the
 * read-back check or the text rule lists directly, with no file between. One temporary directory
 * serves the whole run, so a project written by one test is still there for the next. Opens and
 * saves run through the event loop, which is why tests that interrupt them watch signals instead
 * of relying on return values.
 */
#include "BusyPool.h"
#include "CodeDecoding.h"
#include "ImageBytes.h"
#include "ProjectDocumentReader.h"
#include "TestEnvironment.h"
#include "ViewProjectWork.h"

#include "draw3DObj/Graphics3DShape.h"
#include "drawImgObj/GraphicsImgShape.h"
#include "drawQRcodeObj/GraphicsQRcode.h"
#include "drawTextObj/GraphicsTextItem.h"
#include "drawTextObj/TextRuleEngine.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/ItemName.h"
#include "drawobj/SceneStructure.h"
#include "drawview/CanvasDocument.h"
#include "drawscene/DrawScene.h"
#include "drawview/DrawView.h"
#include "dxf/GraphicsDXFShape.h"
#include "project/ProjectContainer.h"
#include "project/ProjectDocument.h"
#include "records/DrawShape.h"
#include "vector/GraphicsPLTShape.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

namespace {

// The path runs from -50 to 50 on both axes, so pos is the centre of the square and its sides are
// 100 long. The caller owns the shape until it is added to a scene.
GraphicsPLTShape *square(const QPointF &pos)
{
    QPainterPath path;
    path.addRect(-50, -50, 100, 100);
    auto *shape = new GraphicsPLTShape(QString(), true, path);
    shape->setKind(int(DrawShape::rect));
    shape->setPos(pos);
    return shape;
}

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Asks the project writer itself which items it would write, so tests count and index the items as
// a save sees them. Several tests rely on this order being the one in which the items were added.
QList<QGraphicsItem *> topLevel(QGraphicsScene &scene)
{
    return ProjectDocument::itemsToWrite(&scene, {});
}

// Layers of a 3D model: long rings, stored packed, and a short one stored point by point, on the
// thousandth of a unit the packing keeps.
Graphics3DShape::Groups modelLayers(int layers, int ring)
{
    // Each layer gets three closed-looking rings. For modelLayers(6, 3000) these have 3000, 1501
    // and 12 points, which gives both packed and point-by-point storage within one layer.
    Graphics3DShape::Groups groups(layers);
    for (int g = 0; g < layers; ++g) {
        for (const int points : {ring, ring / 2 + 1, 12}) {
            QList<QPointF> contour;
            for (int p = 0; p < points; ++p) {
                // The last term varies the radius from point to point in steps of 0.1, between 0
                // and 1.0: points 0, 1, 2 and 3 add 0, 0.4, 0.8 and 0.1. Layer g therefore stays
                // between 40 + g and 41 + g.
                const double a = 6.283185 * p / points, r = 40.0 + g + (p * 37 % 11) * 0.1;
                // Rounding to thousandths here lets a test compare the reopened contours with
                // these for exact equality. Finer digits would be lost in the packing and make the
                // comparison fail.
                contour.append(QPointF(std::round(r * std::cos(a) * 1000) / 1000, std::round(r * std::sin(a) * 1000) / 1000));
            }
            groups[g].append(contour);
        }
    }
    return groups;
}

// gatherDots both returns the dots and fills in bounds, so it has to run before the constructor
// that takes the two. The caller owns the shape until a scene takes it.
Graphics3DShape *model(const Graphics3DShape::Groups &groups, const QPointF &pos)
{
    QRectF bounds;
    QPolygonF dots = Graphics3DShape::gatherDots(groups, &bounds);
    auto *shape = new Graphics3DShape(groups, std::move(dots), bounds, int(groups.size()), 0.1f);
    shape->setPos(pos);
    return shape;
}

// Reads a code the way a scanner would, from its drawn outline and not from its stored text, so a
// test can tell whether the drawn symbol itself survived.
CodeDecoding::Decoded decoded(const GraphicsQRcode &code)
{
    QPainterPath marked = code.outlinePath();
    // With the odd-even rule, a contour nested inside another cuts a hole whichever way it is
    // drawn. Light modules enclosed by dark ones therefore stay light in the raster.
    marked.setFillRule(Qt::OddEvenFill);
    return CodeDecoding::decode(CodeDecoding::rasterise(marked, 12.0 / (1000.0 / 21.0), 80));
}

} // namespace

// Qt Test calls each private slot as a test, takes its rows from the slot of the same name ending
// in _data, and runs init and cleanup around every row. Rows therefore share no scene or view,
// only the temporary directory and whatever global state a test leaves changed.
class TestProjectSaves : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_scene = new DrawScene;
        m_scene->setSceneRect(0, 0, 50000, 50000);
        m_view = new DrawView(m_scene);
        // The scene and the view must know each other: the view receives the scene in its
        // constructor, and the scene is told of the view here.
        m_scene->setView(m_view);
    }
    void cleanup()
    {
        // The view goes first because it still refers to the scene while it is being destroyed.
        delete m_view;
        delete m_scene;
    }

    // A name cut at 1,024 units loses the whole emoji that straddles the cut, never half of it.
    void longNameIsCutWholeAndReopens_data()
    {
        QTest::addColumn<bool>("group");
        QTest::newRow("shape") << false;
        QTest::newRow("group") << true;
    }
    void longNameIsCutWholeAndReopens()
    {
        QFETCH(bool, group);
        QGraphicsItem *item = square({1000, 1000});
        m_scene->addItem(item);
        if (group) {
            QGraphicsItem *other = square({2000, 1000});
            m_scene->addItem(other);
            // From here on item is the group, so the rest of the test names, saves and checks the
            // group instead of its first square.
            item = m_scene->createGroup({item, other}, true);
        }
        // The emoji takes two UTF-16 units. After 1,023 letters it fills units 1,024 and 1,025, so
        // the limit falls between its halves and both are dropped, leaving 1,023.
        const QString kept(1023, QLatin1Char('n'));
        QVERIFY(ItemName::set(item, kept + QStringLiteral("\U0001F600 and more")));
        QCOMPARE(ItemName::of(item), kept);
        // One plain letter more makes exactly 1,024 units, which fits. Here set returns false,
        // while it returns true for the names that have to be cut.
        QVERIFY(!ItemName::set(item, kept + QLatin1Char('!')));

        const QString path = m_dir.filePath(QStringLiteral("named.pty"));
        QVERIFY2(saved(*m_view, path), qPrintable(m_view->lastError()));
        // The first save wrote the name ending in an exclamation mark. Setting the cut name and
        // saving over the same path means the reopened name can only match if the second save
        // replaced the first.
        QVERIFY(ItemName::set(item, kept + QStringLiteral("\U0001F600")));
        QVERIFY2(saved(*m_view, path), qPrintable(m_view->lastError()));
        QVERIFY2(loaded(*m_view, path), qPrintable(m_view->lastError()));
        const QList<QGraphicsItem *> items = topLevel(*m_scene);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first()->type(), group ? int(GraphicsItemGroup::Type) : int(GraphicsItem::Type));
        QCOMPARE(ItemName::of(items.first()), kept);
    }

    // A value the writer cannot write fails the save with its reason; the earlier file stays as
    // it was, byte for byte, and stays the current file.
    void writerErrorKeepsThePreviousFile()
    {
        GraphicsPLTShape *shape = square({1000, 1000});
        m_scene->addItem(shape);
        const QString path = m_dir.filePath(QStringLiteral("kept.pty"));
        QVERIFY2(saved(*m_view, path), qPrintable(m_view->lastError()));
        const QByteArray before = readAll(path);
        // XML 1.0 does not allow U+001D, and a layer value holding it is one the writer refuses,
        // unlike a name or a text, which has an escaped form.
        shape->setIndexlayer(QStringLiteral("2") + QChar(0x1D));
        // The expected warning has to be announced before the save that logs it; Qt Test also
        // fails the test if the message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be written"));
        QVERIFY(!saved(*m_view, path));
        // Objects are counted from 1 in the message, so the only shape on the canvas is object 1.
        QVERIFY2(m_view->lastError().contains(QStringLiteral("could not be written: object 1")), qPrintable(m_view->lastError()));
        QCOMPARE(readAll(path), before);
        // The path is compared in canonical form because the temporary directory may be reached
        // through a symbolic link.
        QCOMPARE(m_view->getCurFile(), QFileInfo(path).canonicalFilePath());
    }

    // A large document is read back in stretches of whole items on several threads: a fault in
    // any of them is found as a reading of the whole finds it.
    void largeDocumentReadsBackInStretches_data()
    {
        QTest::addColumn<double>("at"); // where the broken item is, as a share of the items; < 0: none
        QTest::newRow("whole") << -1.0;
        QTest::newRow("first item") << 0.0;
        QTest::newRow("middle") << 0.5;
        QTest::newRow("last item") << 1.0;
    }
    void largeDocumentReadsBackInStretches()
    {
        QFETCH(double, at);
        // At least four threads are allowed even on a machine with fewer cores, so that the
        // document can be read in parallel there too.
        QThreadPool::globalInstance()->setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
        const QByteArray item = "\n    <rect x=\"1\" name=\"a&amp;b\"/>";
        // One item is 33 bytes long, so 12 MiB, or 12,582,912 bytes, hold 381,300 of them.
        const qsizetype count = (12 << 20) / item.size();
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\">";
        std::vector<qsizetype> ends;
        for (qsizetype i = 0; i < count; ++i) {
            xml += item;
            // Each end is the offset just past an item's closing bracket, in document order. The
            // next item starts exactly there with its line break.
            ends.push_back(xml.size());
        }
        xml += "\n</canvas>\n";
        if (at >= 0) {
            // A share of 1.0 would give count itself, one past the last item, so it is held to
            // count - 1. A share of 0.5 gives item 190,650.
            const qsizetype broken = std::min(count - 1, qsizetype(at * double(count)));
            // Three bytes before the end stands the closing quote of the name. Replacing it with
            // an equals sign leaves the attribute open until the next "<", which XML forbids
            // inside a value. The length does not change, so all the recorded ends stay right.
            xml.replace(ends[size_t(broken)] - 3, 1, "=");
        }
        QString error;
        // Success and an empty error text must go together: the whole document gives true and no
        // error, a broken one false and a reason.
        QCOMPARE(ProjectDocument::readsBack(xml, ends, &error), at < 0);
        QCOMPARE(error.isEmpty(), at < 0);
    }

    // Characters XML 1.0 cannot hold come back from the file; values without them are written as
    // they always were, so what an earlier build wrote reads the same.
    void everyCharacterOfANameSurvives_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("escaped");
        QTest::newRow("escape") << QStringLiteral("ink") + QChar(0x1B) + QStringLiteral("[0m") << true;
        QTest::newRow("group separator") << QStringLiteral("01") + QChar(0x1D) + QStringLiteral("10") << true;
        QTest::newRow("half a pair") << QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") << true;
        QTest::newRow("non-character") << QStringLiteral("x") + QChar(0xFFFF) << true;
        QTest::newRow("backslash with a control") << QStringLiteral("C:\\u001D\\") + QChar(0x01) << true;
        // Nothing here is outside XML, so the value is written unmarked, and text that merely
        // looks like an escape must not be turned into a character.
        QTest::newRow("backslash alone") << QStringLiteral("C:\\u001D\\\\x") << false;
        // XML allows tab, line feed and carriage return, but a parser turns raw ones in an
        // attribute into spaces. They come back only if they are written as character references.
        QTest::newRow("tab, line and emoji") << QStringLiteral("a\tb\nc\r\U0001F600") << false;
    }
    void everyCharacterOfANameSurvives()
    {
        QFETCH(QString, name);
        QFETCH(bool, escaped);
        GraphicsPLTShape *shape = square({1000, 1000});
        m_scene->addItem(shape);
        ItemName::set(shape, name);
        const QString path = m_dir.filePath(QStringLiteral("chars.pty"));
        QVERIFY2(saved(*m_view, path), qPrintable(m_view->lastError()));
        // The name_esc mark tells the reader to undo the escaping. It has to be absent from
        // ordinary names, or their backslashes would be read as escapes.
        QCOMPARE(documentIn(path).contains("name_esc=\"1\""), escaped);
        QVERIFY2(loaded(*m_view, path), qPrintable(m_view->lastError()));
        QCOMPARE(ItemName::of(topLevel(*m_scene).value(0)), name);
    }

    // A text shape's text keeps them too.
    void textShapeKeepsEveryCharacter()
    {
        s_textParam p;
        // The last six characters are plain text that looks like an escape for the letter C. They
        // must come back as six characters even though the real control characters force the text
        // to be escaped.
        p.text = QStringLiteral("A") + QChar(0x1D) + QStringLiteral("B") + QChar(0x1B) + QStringLiteral("\\u0043");
        p.type = 1;
        p.size = 80;
        p.fontpath = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/ttffont/DejaVuSans.ttf");
        m_scene->addItem(new GraphicsTextItem(p));
        const QString path = m_dir.filePath(QStringLiteral("text.pty"));
        QVERIFY2(saved(*m_view, path), qPrintable(m_view->lastError()));
        QVERIFY2(loaded(*m_view, path), qPrintable(m_view->lastError()));
        auto *text = dynamic_cast<GraphicsTextItem *>(topLevel(*m_scene).value(0));
        QVERIFY(text);
        QCOMPARE(text->getPTextParam()->text, p.text);
    }

    // A variable's texts (a text element's, a random list's) keep the characters XML cannot hold.
    void variableTextsKeepEveryCharacter()
    {
        // This goes through the rule lists' own writer and reader in memory, without a canvas or a
        // project file.
        s_textRule rule;
        const QString fixed = QStringLiteral("01") + QChar(0x1D) + QStringLiteral("17") + QChar(0x1B) + QStringLiteral("\\u0041");
        const QString random = QStringLiteral("ab") + QChar(0x04);
        // The inner key 0 and, below, the list key 3 are checked again after reading, so the keys
        // have to survive as well as the texts.
        rule.textList.append(QMap<int, QString>{{0, fixed}});
        rule.randList.insert(3, random);
        QByteArray xml;
        {
            QXmlStreamWriter out(&xml);
            out.writeStartElement(QStringLiteral("rules"));
            TextRuleEngine::writeLists(&out, rule, {QStringLiteral("textList"), QStringLiteral("randList")});
            out.writeEndElement();
            QVERIFY(!out.hasError());
        }
        s_textRule back;
        QXmlStreamReader in(xml);
        QVERIFY(in.readNextStartElement());
        int netCount = 0;
        // The loop works only if readList reads its element through to the end tag. Otherwise the
        // next call would stop at that tag or step into a child, and the lists that follow would
        // be missed.
        while (in.readNextStartElement())
            QVERIFY(TextRuleEngine::readList(&in, back, &netCount));
        QVERIFY2(!in.hasError(), qPrintable(in.errorString()));
        QCOMPARE(back.textList.value(0).value(0), fixed);
        QCOMPARE(back.randList.value(3), random);
    }

    // Names as earlier builds wrote them, escapes and all, read as they stand.
    void earlierNamesReadAsWritten()
    {
        const QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\" height=\"5000\">"
                                    "<rect x=\"1\" name=\"C:\\u001D\\\\x \\\"/></canvas>";
        const QString path = m_dir.filePath(QStringLiteral("earlier.pty"));
        // The container is packed by hand so that the document reaches the reader exactly as
        // spelled here, without passing through today's writer.
        QVERIFY(ProjectContainer::pack({{QStringLiteral("earlier.prj"), {}, document, true}}, path));
        QVERIFY2(loaded(*m_view, path), qPrintable(m_view->lastError()));
        QCOMPARE(ItemName::of(topLevel(*m_scene).value(0)), QStringLiteral("C:\\u001D\\\\x \\"));
    }

    // A Data Matrix whose content holds the GS1 group separator encodes the same data after a
    // save and an open, read by ZXing.
    void codeWithGroupSeparatorDecodesTheSameAfterReopening()
    {
        qrCodeParam p;
        p.type = 1;
        p.version = 1;
        p.text = QStringLiteral("0109501101530003") + QChar(0x1D) + QStringLiteral("10AB12") + QChar(0x1D) + QStringLiteral("21X");
        auto *code = new GraphicsQRcode(p);
        m_scene->addItem(code);
        // If the content could not be encoded, there would be no symbol worth comparing, so this
        // is checked before the first decoding.
        QVERIFY2(code->sourceError().isEmpty(), qPrintable(code->sourceError()));
        const CodeDecoding::Decoded before = decoded(*code);
        QVERIFY(before.valid);
        // Makes sure the separator is really in the drawn symbol before the save. Without this,
        // two symbols that had both lost it would compare as equal.
        QVERIFY(before.text.contains(QChar(0x1D)));

        const QString path = m_dir.filePath(QStringLiteral("gs1.pty"));
        QVERIFY2(saved(*m_view, path), qPrintable(m_view->lastError()));
        QVERIFY2(loaded(*m_view, path), qPrintable(m_view->lastError()));
        auto *reopened = dynamic_cast<GraphicsQRcode *>(topLevel(*m_scene).value(0));
        QVERIFY(reopened);
        QCOMPARE(reopened->pCodeParam()->text, p.text);
        // The stored text is checked first and the symbol second, since a code can keep its text
        // and still be drawn differently after reopening.
        const CodeDecoding::Decoded after = decoded(*reopened);
        QVERIFY(after.valid);
        QCOMPARE(after.text, before.text);
    }

    // An opened project whose picture or drawing was not packed saves without it, saying so once,
    // and reopens with the shape as it was read.
    void fileMissingFromTheProjectIsLeftOutOfItsSaves_data()
    {
        QTest::addColumn<bool>("drawing");
        QTest::newRow("picture") << false;
        QTest::newRow("DXF") << true;
    }
    void fileMissingFromTheProjectIsLeftOutOfItsSaves()
    {
        QFETCH(bool, drawing);
        const QString source = m_dir.filePath(drawing ? QStringLiteral("gone.dxf") : QStringLiteral("gone.png"));
        if (drawing) {
            // The DXF comes from a fixture and the picture is made on the spot. Both get a file
            // name containing "gone", which the expected warnings are matched against.
            QVERIFY(QFile::copy(TestEnvironment::sourcePath(QStringLiteral("core/dxfiface/fixtures/circle.dxf")), source));
        } else {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::gray);
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(imageBytes(picture));
        }
        QGraphicsItem *shape = drawing ? static_cast<QGraphicsItem *>(new GraphicsDXFShape(source, true))
                                       : static_cast<QGraphicsItem *>(new GraphicsImgShape(source, true));
        shape->setPos(3000, 2000);
        m_scene->addItem(shape);
        m_scene->addItem(square({1000, 1000}));
        const QString full = m_dir.filePath(QStringLiteral("full.pty"));
        QVERIFY2(saved(*m_view, full), qPrintable(m_view->lastError()));
        // The same document in a container without the file.
        const QString lacking = m_dir.filePath(QStringLiteral("lacking.pty"));
        // Only the document is taken from the full project, so it still refers to a file that this
        // container lacks. The source itself remains on disk, and the open is still expected to
        // warn.
        QVERIFY(ProjectContainer::pack({{QStringLiteral("lacking.prj"), {}, documentIn(full), true}}, lacking));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("gone"));
        QVERIFY2(loaded(*m_view, lacking), qPrintable(m_view->lastError()));
        QCOMPARE(m_view->lastWarnings().size(), 1);
        const QString again = m_dir.filePath(QStringLiteral("again.pty"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("saved without"));
        QVERIFY2(saved(*m_view, again), qPrintable(m_view->lastError()));
        // The note has to name the file that was left out, not just say that something was.
        QVERIFY2(m_view->lastSaveNote().contains(QFileInfo(source).fileName()), qPrintable(m_view->lastSaveNote()));
        // Told once: the next save says nothing more.
        QVERIFY2(saved(*m_view, again), qPrintable(m_view->lastError()));
        QCOMPARE(m_view->lastSaveNote(), QString());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("gone"));
        QVERIFY2(loaded(*m_view, again), qPrintable(m_view->lastError()));
        const QList<QGraphicsItem *> items = topLevel(*m_scene);
        QCOMPARE(items.size(), 2);
        // The shape was added before the square, so it must still come first, at its old position
        // and with its old file name, although its contents are gone.
        QCOMPARE(items.at(0)->pos(), QPointF(3000, 2000));
        QCOMPARE(QFileInfo(dynamic_cast<GraphicsItem *>(items.at(0))->getFilePath()).fileName(), QFileInfo(source).fileName());
        // The project saved without the file still refers to it, so opening that project gives the
        // same single warning again.
        QCOMPARE(m_view->lastWarnings().size(), 1);
    }

    // The child an SVG switch drew at import is the one it draws again, whatever the interface
    // language opens the project; an element saved without its languages reads as it always did,
    // under the interface's, and keeps those from then on.
    void switchKeepsTheChildChosenAtImport()
    {
        const QString svg = m_dir.filePath(QStringLiteral("switch.svg"));
        {
            QFile f(svg);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The rectangle is 64 wide and meant for German; the circle, 32 across, is the
            // fallback for every other language. The size of the outline alone therefore tells
            // which child was drawn.
            f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64mm\" height=\"64mm\" viewBox=\"0 0 64 64\">"
                    "<switch><rect systemLanguage=\"de\" x=\"0\" y=\"0\" width=\"64\" height=\"64\"/>"
                    "<circle cx=\"32\" cy=\"32\" r=\"16\"/></switch></svg>");
        }
        const QLocale before;
        // The default locale belongs to the whole process. The guard puts it back even when a
        // failed check leaves the function early.
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        // Measures only the first item, which is why the second shape must be gone before the
        // save. A missing or different shape gives an invalid size that matches neither child.
        const auto outlineSize = [this] {
            auto *shape = dynamic_cast<GraphicsPLTShape *>(topLevel(*m_scene).value(0));
            return shape ? shape->outlinePath().boundingRect().size() : QSizeF();
        };
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_scene->addItem(new GraphicsPLTShape(svg, true, QPainterPath()));
        const QSizeF circle = outlineSize();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_scene->addItem(new GraphicsPLTShape(svg, true, QPainterPath()));
        const QSizeF square = dynamic_cast<GraphicsPLTShape *>(topLevel(*m_scene).value(1))->outlinePath().boundingRect().size();
        // 64 against 32 is a ratio of 2, and a tenth either way is allowed. It proves that the two
        // languages really chose different children, on which every later comparison rests.
        QVERIFY2(square.width() > 1.9 * circle.width() && square.width() < 2.1 * circle.width(),
                 qPrintable(QStringLiteral("%1 against %2").arg(square.width()).arg(circle.width())));
        // Deleting the item also takes it off the scene, so only the shape imported under English
        // goes into the project.
        delete topLevel(*m_scene).value(1);

        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString path = m_dir.filePath(QStringLiteral("switch.pty"));
        QVERIFY2(saved(*m_view, path), qPrintable(m_view->lastError()));
        // The project is opened under the other language on purpose. If the switch were decided
        // afresh, the square would appear.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY2(loaded(*m_view, path), qPrintable(m_view->lastError()));
        QCOMPARE(outlineSize(), circle);

        // As the build before the languages were kept wrote it.
        QString written = QString::fromUtf8(documentIn(path));
        // Confirms that the attribute is there, so that removing it below really changes the
        // document.
        QVERIFY2(written.contains(QStringLiteral(" languages=\"en")), qPrintable(written));
        const QByteArray old = written.remove(QRegularExpression(QStringLiteral(" languages=\"[^\"]*\""))).toUtf8();
        QFile source(svg);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString earlier = m_dir.filePath(QStringLiteral("earlier.pty"));
        // The SVG is packed beside the altered document, so the shape can be drawn again from its
        // source and the switch decided anew, this time under German.
        QVERIFY(ProjectContainer::pack({{QStringLiteral("switch.svg"), {}, source.readAll(), true},
                                        {QStringLiteral("earlier.prj"), {}, old, true}}, earlier));
        QVERIFY2(loaded(*m_view, earlier), qPrintable(m_view->lastError()));
        QCOMPARE(outlineSize(), square);
        const QString again = m_dir.filePath(QStringLiteral("again.pty"));
        QVERIFY2(saved(*m_view, again), qPrintable(m_view->lastError()));
        // Back to English for the last open: the square can now come only from the languages
        // stored by the save just before.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY2(loaded(*m_view, again), qPrintable(m_view->lastError()));
        QCOMPARE(outlineSize(), square);
    }

    // An open stopped before it replaces the canvas leaves the project that was open as it was:
    // its items, its history, its file and its modified state. The next open goes ahead.
    void cancelledOpenLeavesThePreviousProject_data()
    {
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("as it starts") << true;
        QTest::newRow("while it reads") << false;
    }
    void cancelledOpenLeavesThePreviousProject()
    {
        QFETCH(bool, atOnce);
        const QString large = squaresProject(QStringLiteral("large.pty"), 3000);
        QVERIFY(!large.isEmpty());
        QUndoStack stack;
        m_view->setUndoStack(&stack);
        // The stack is local and dies before cleanup deletes the view. The guard is declared after
        // it and so runs first, leaving the view without a pointer to a dead stack.
        const auto detach = qScopeGuard([this] { m_view->setUndoStack(nullptr); });
        m_scene->addItem(square({1000, 1000}));
        const QString previous = m_dir.filePath(QStringLiteral("previous.pty"));
        QVERIFY2(saved(*m_view, previous), qPrintable(m_view->lastError()));
        QVERIFY2(loaded(*m_view, previous), qPrintable(m_view->lastError()));
        QGraphicsItem *added = square({2000, 1000});
        m_scene->addItem(added);
        // The command does nothing by itself. It makes the view modified and gives the history one
        // entry to lose.
        stack.push(new QUndoCommand(QStringLiteral("add")));
        const QList<QGraphicsItem *> before = topLevel(*m_scene);
        QCOMPARE(before.size(), 2);
        QVERIFY(m_view->isModified());

        QSignalSpy done(m_view, &DrawView::loadFinished);
        bool taken = false;
        QMetaObject::Connection early;
        if (!atOnce) {
            // Stops the open at its first progress report and disconnects at once, so that
            // cancelLoad is called a single time. The variables captured by reference outlive the
            // wait below.
            early = connect(m_view, &DrawView::projectProgress, this, [&] {
                disconnect(early);
                taken = m_view->cancelLoad();
            });
        }
        QVERIFY(m_view->loadFile(large));
        // Called before control returns to the event loop, so the open has been asked for but none
        // of its queued steps has run yet.
        if (atOnce)
            taken = m_view->cancelLoad();
        // The spy's wait counts only signals sent after it begins, so loadFinished has to arrive
        // through the event loop, not from within loadFile or cancelLoad.
        QVERIFY(done.wait(60000));
        QVERIFY(taken);
        QCOMPARE(done.first().first().toBool(), false);
        QVERIFY(m_view->lastLoadCancelled());
        // The lists hold pointers, so this asks for the very same items in the same order, not for
        // equal copies reloaded from the file.
        QCOMPARE(topLevel(*m_scene), before);
        QCOMPARE(stack.count(), 1);
        QVERIFY(m_view->isModified());
        QCOMPARE(m_view->getCurFile(), QFileInfo(previous).canonicalFilePath());
        // With no open under way there is nothing to stop, and cancelLoad says so by returning
        // false.
        QVERIFY(!m_view->cancelLoad());

        QVERIFY2(loaded(*m_view, large), qPrintable(m_view->lastError()));
        QCOMPARE(topLevel(*m_scene).size(), 3000);
        QVERIFY(!m_view->lastLoadCancelled());
    }

    // A 3D model's packed layers are packed by the save's pool work from copies of its points: the
    // canvas answers while that work waits, the live model may go meanwhile, and the file holds
    // the model as the save found it, each item ending where the document says it does.
    void largeModelIsPackedWhileTheCanvasAnswers()
    {
        const Graphics3DShape::Groups layers = modelLayers(6, 3000);
        m_scene->addItem(square({500, 500}));
        Graphics3DShape *live = model(layers, {3000, 2000});
        m_scene->addItem(live);
        m_scene->addItem(model(modelLayers(2, 400), {9000, 2000}));
        m_scene->addItem(square({700, 500}));
        const QString path = m_dir.filePath(QStringLiteral("model.pty"));
        QSignalSpy done(m_view, &DrawView::saveFinished);
        {
            // No pool thread is free: the save's pool work waits, the canvas goes on.
            BusyPool busy(4, 0);
            QVERIFY(m_view->saveFile(path));
            QTRY_COMPARE(m_view->projectWork(), DrawView::ProjectWork::WritingSave);
            bool ticked = false;
            // The timer fires only if the event loop runs, so its tick shows that the canvas is
            // not blocked while the save waits.
            QTimer::singleShot(0, this, [&] { ticked = true; });
            QTRY_VERIFY(ticked);
            // The save must still be unfinished here, otherwise deleting the model next would
            // prove nothing.
            QCOMPARE(done.count(), 0);
            // The save may hold no pointer to the shape or its points at this moment. When the
            // block ends, the pool is free again and the packing goes on without the model.
            delete live;
        }
        QVERIFY(done.wait(60000));
        QVERIFY2(done.first().first().toBool(), qPrintable(m_view->lastError()));

        const QByteArray document = documentIn(path);
        QString error;
        QVERIFY2(ProjectDocument::readsBack(document, {}, &error), qPrintable(error));
        QVERIFY2(loaded(*m_view, path), qPrintable(m_view->lastError()));
        const QList<QGraphicsItem *> items = topLevel(*m_scene);
        QCOMPARE(items.size(), 4);
        // Index 1 is the place of the deleted model, between the first square and the smaller
        // model. It is back because the file holds the canvas as it was when the save began.
        auto *reopened = dynamic_cast<Graphics3DShape *>(items.at(1));
        QVERIFY(reopened);
        QCOMPARE(reopened->pos(), QPointF(3000, 2000));
        QVERIFY(reopened->contourGroups() == layers);
        const QString again = m_dir.filePath(QStringLiteral("model-again.pty"));
        QVERIFY2(saved(*m_view, again), qPrintable(m_view->lastError()));
        // A second save of the reopened project must give the same bytes, which shows that neither
        // reading nor packing changed anything.
        QCOMPARE(documentIn(again), document);
    }

    // The texts packed after the document was written go where they belong; the end of each item
    // moves past them, so that every stretch between two ends is whole items.
    void packedLaterTextsMoveTheItemEnds()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
        // The items never join a scene, so the test owns them and deletes them at the end. The
        // models stand at the odd places, 1 and 3.
        QList<QGraphicsItem *> items{square({500, 500}), model(modelLayers(3, 2000), {3000, 2000}), square({700, 500}),
                                     model(modelLayers(1, 300), {5000, 2000}), square({900, 500})};
        ProjectDocument::Writer writer({});
        for (QGraphicsItem *item : items)
            writer.add(item);
        std::vector<qsizetype> ends;
        ProjectDocument::LaterPacks later;
        // The document comes out with gaps where the long rings belong, and ends and later both
        // refer to that unfilled text. Offsets taken now are therefore right only until the gaps
        // are filled.
        QByteArray xml = writer.finish(nullptr, &ends, &later);
        // Seven texts are left for later: two long rings in each of the first model's three
        // layers, and one from the single layer of the second.
        QCOMPARE(qsizetype(later.size()), 3 * 2 + 1);
        ProjectDocument::fillPacks(xml, later, &ends);
        // Filling the gaps afterwards must give byte for byte what writing everything in one go
        // gives.
        QCOMPARE(xml, ProjectDocument::write(items, {}));
        QCOMPARE(qsizetype(ends.size()), items.size());
        qsizetype from = xml.indexOf("<canvas");
        // The first item starts right after the canvas start tag. From there on, each end is also
        // the start of the next item.
        from = xml.indexOf('>', from) + 1;
        for (size_t i = 0; i < ends.size(); ++i) {
            // An item with its leading white space is not a document, so it gets a wrapper element
            // to parse in. An end that was off by even a few bytes would cut a tag and show up as
            // a parse error.
            QXmlStreamReader in(QByteArrayLiteral("<c>") + xml.mid(from, ends[i] - from) + QByteArrayLiteral("</c>"));
            QStringList tops;
            // Only the first element inside the wrapper is noted, so the children of a model do
            // not add to the list. The loop still runs to the end to catch errors anywhere in the
            // stretch.
            while (!in.atEnd())
                if (in.readNext() == QXmlStreamReader::StartElement && in.name() != QLatin1String("c") && tops.isEmpty())
                    tops.append(in.name().toString());
            QCOMPARE(tops.size(), 1);
            QCOMPARE(tops.first() == QLatin1String("model3D"), i % 2 == 1);
            QVERIFY2(!in.hasError(), qPrintable(QStringLiteral("item %1: %2").arg(i).arg(in.errorString())));
            from = ends[i];
        }
        qDeleteAll(items);
    }

    // An open stopped once its shapes have begun to join the canvas joins them all first: a
    // project closed at that moment leaves the whole opened project (the view alone closed), or an
    // empty canvas where the closing clears it, never a part of the opened one.
    void openStoppedWhileJoiningIsWhole_data()
    {
        QTest::addColumn<bool>("clears");
        QTest::newRow("view's project closed") << false;
        QTest::newRow("canvas cleared and closed") << true;
    }
    void openStoppedWhileJoiningIsWhole()
    {
        QFETCH(bool, clears);
        constexpr int count = 40;
        const QString project = squaresProject(QStringLiteral("joining.pty"), count);
        QVERIFY(!project.isEmpty());
        // A slice of 0 ms makes the open hand control back as often as it can, so that progress is
        // reported while only some of the 40 squares have joined. The value is shared by all
        // documents, hence the guard.
        const int sliceMs = std::exchange(CanvasDocument::sliceMs, 0);
        const auto restore = qScopeGuard([sliceMs] { CanvasDocument::sliceMs = sliceMs; });
        GraphicsPLTShape *previous = square({1000, 1000});
        m_scene->addItem(previous);
        bool stopped = false;
        const QMetaObject::Connection watch = connect(m_view, &DrawView::projectProgress, this, [&] {
            const qsizetype joined = topLevel(*m_scene).size();
            // Acts only in the middle of the joining: the old square is gone and between 1 and 39
            // new ones are present. The old square may already be deleted, so its pointer is
            // compared and never followed.
            if (stopped || m_scene->items().contains(previous) || joined == 0 || joined >= count)
                return;
            // Set before the project is closed, so that a progress report sent during newFile
            // returns at once instead of closing it a second time.
            stopped = true;
            if (clears) {
                SceneStructure::beforeChange();
                m_scene->clear();
            }
            m_view->newFile();
        });
        const auto unwatch = qScopeGuard([watch] { disconnect(watch); });
        QSignalSpy done(m_view, &DrawView::loadFinished);
        QVERIFY(m_view->loadFile(project));
        QVERIFY(done.wait(60000));
        QVERIFY(stopped);
        // A number between 0 and 40 would mean that a partly opened project was left on the
        // canvas.
        QCOMPARE(topLevel(*m_scene).size(), clears ? 0 : count);
        QVERIFY(!m_view->isBusy());
    }

private:
    // A project of count squares saved from a view of its own, once; empty when it failed.
    QString squaresProject(const QString &name, int count)
    {
        const QString path = m_dir.filePath(name);
        // Data rows share the directory, so the second row finds the file and skips building
        // thousands of squares again.
        if (QFile::exists(path))
            return path;
        DrawScene scene;
        scene.setSceneRect(0, 0, 50000, 50000);
        // Declared after the scene, so it is destroyed before it, in the same order as in cleanup.
        DrawView view(&scene);
        scene.setView(&view);
        for (int i = 0; i < count; ++i)
            scene.addItem(square({double(100 * (i % 60)), double(100 * (i / 60))}));
        if (!saved(view, path)) {
            qWarning() << "squares not saved:" << view.lastError();
            return {};
        }
        return path;
    }

    // Lives as long as the test object and removes its files when destroyed. Tests that reuse a
    // file name, such as again.pty, write the file before they read it.
    QTemporaryDir m_dir;
    DrawScene *m_scene = nullptr;
    DrawView *m_view = nullptr;
};

VARNEX_TEST_MAIN(TestProjectSaves)
#include "tst_projectsaves.moc"
