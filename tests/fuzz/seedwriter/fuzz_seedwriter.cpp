// Writes seed inputs for every harness with the project's own writers into <folder>/<reader>/, so
// fuzzing and the replays start from what the program and the boards really produce.
#include "FontFixtures.h"
#include "FuzzSupport.h"
#include "MemoryLink.h"

#include "BoardSimConfig.h"
#include "BoardSimulator.h"
#include "SimCommandSession.h"
#include "CommonPropertyBar/LayerConfigExchange.h"
#include "CommonPropertyBar/LayerFile.h"
#include "Device/FileTransfer.h"
#include "TopCommonWindows/ColourTable.h"
#include "GeneralWidget/MaterialDepot/MaterialLibrary.h"
#include "LaserTool/MaterialTest/MaterialPresetFiles.h"
#include "draw3DObj/Graphics3DShape.h"
#include "drawBarcodeObj/GraphicsBarcode.h"
#include "drawImgObj/GraphicsColorImgShape.h"
#include "drawLineObj/GraphicsLineItem.h"
#include "drawQRcodeObj/GraphicsQRcode.h"
#include "drawTextObj/GraphicsTextItem.h"
#include "drawdelayobj/GraphicsDelayShape.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawscene/DrawScene.h"
#include "project/ProjectContainer.h"
#include "project/ProjectDocument.h"
#include "records/DrawShape.h"
#include "services/DeviceLogin.h"
#include "image/QImageAPI.h"
#include "vector/GraphicsPLTShape.h"
#include "window/TemplateFile.h"

#include <QDateTime>
#include <opencv2/core.hpp>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QFile>
#include <QTemporaryDir>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <zlib.h>

namespace {

// Set once in main() before the first put(), which builds its paths from it.
QString s_root;

// Writes one seed to <root>/<reader>/<name>, making the folder and replacing an older file. A
// plain string literal passed as data ends at its first zero byte, so seeds with zeros inside need
// a QByteArray of known length.
void put(const QString &reader, const QString &name, const QByteArray &data)
{
    const QString folder = s_root + QLatin1Char('/') + reader;
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        fuzz::fail("seed files can be written");
}

// An 8-bit grey PNG, white with a dark square in its corner, deflated row by row.
QByteArray widePng(int width, int height)
{
    // A PNG chunk is a big-endian length, a four-letter type, the data and a CRC. The length
    // counts the data alone, while the CRC covers type and data, so the empty IEND chunk takes 12
    // bytes with a length of 0.
    const auto chunk = [](const char *type, const QByteArray &data) {
        QByteArray out(4, '\0');
        qToBigEndian<quint32>(quint32(data.size()), out.data());
        const QByteArray body = QByteArray(type, 4) + data;
        QByteArray crc(4, '\0');
        qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))),
                              crc.data());
        return out + body + crc;
    };
    // The 13 bytes are width, height, bit depth, colour type, compression, filter and interlace;
    // the last four stay 0.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = 8; // bit depth; colour type 0 (grey)
    // The zeroed structure makes zlib use its own allocator. Level 1 is the quickest and still
    // shrinks rows that repeat.
    z_stream z{};
    deflateInit(&z, 1);
    QByteArray packed;
    QByteArray out(1 << 16, '\0');
    // A row is one filter byte, 0 for none, and then one byte per pixel, so a width of 16384 gives
    // 16385 bytes.
    const QByteArray white = QByteArray(1, '\0') + QByteArray(width, '\xff');
    QByteArray dark = white;
    // Starts at index 1 to keep the filter byte. The width must be at least 64, or the replacement
    // would make the row longer than the header says.
    dark.replace(1, 64, QByteArray(64, '\0'));
    // Runs one pass more than there are rows: at y == height no input is given and Z_FINISH writes
    // out what zlib still holds.
    for (int y = 0; y <= height; ++y) {
        const QByteArray &row = y < 64 ? dark : white;
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(row.constData()));
        z.avail_in = y < height ? uInt(row.size()) : 0;
        // A completely filled output buffer means zlib may have more waiting, so the call is
        // repeated until some room is left over.
        do {
            z.next_out = reinterpret_cast<Bytef *>(out.data());
            z.avail_out = uInt(out.size());
            deflate(&z, y < height ? Z_NO_FLUSH : Z_FINISH);
            packed.append(out.constData(), out.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", QByteArray());
}

// A file that can't be opened reads as empty, so callers check the writing step before they come
// here.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The kind is set apart from the outline, so a polygon can carry the rectangle path, as c does
// below. The caller has to add the shape to a scene, which then owns it.
GraphicsPLTShape *pathShape(DrawShape kind, const QPainterPath &path, const QPointF &pos)
{
    auto *shape = new GraphicsPLTShape(QString(), true, path);
    shape->setKind(int(kind));
    shape->setPos(pos);
    return shape;
}

// Documents as the program saves them: every loadable kind, an array, fills and nested groups.
QByteArray projectDocument(bool withGroups)
{
    // The scene owns the items added to it and deletes them when this function returns, so the
    // document is written while it still stands.
    DrawScene scene;
    scene.setSceneRect(0, 0, 50000, 50000);
    QPainterPath rect;
    // The outlines are centred on the origin, so setPos() places their middle: the box at 1000,
    // 1000 reaches from 700 to 1300 across and from 800 to 1200 down.
    rect.addRect(-300, -200, 600, 400);
    QPainterPath ellipse;
    ellipse.addEllipse(QPointF(0, 0), 300, 200);
    QPainterPath curve;
    curve.moveTo(-200, 0);
    curve.cubicTo(-100, -200, 100, 200, 200, 0);

    auto *box = pathShape(DrawShape::rect, rect, {1000, 1000});
    // This is a copy of the shape's fill list, so the changes count only after setFillParams().
    // The list must have at least one entry.
    QList<fillParam> fills = box->getFillParams();
    fills[0].enableFill = true;
    fills[0].dist = 12.5f;
    fills[0].angle = 45;
    box->setFillParams(fills);
    auto *round = pathShape(DrawShape::rectRound, rect, {2000, 1000});
    round->setProperty("round", 0.3);
    auto *oval = pathShape(DrawShape::ellipse, ellipse, {3000, 1000});
    oval->setArrayGrid(2, 2, 700, 500, 0);
    oval->updateArrayList();
    auto *bezier = pathShape(DrawShape::bezier, curve, {1000, 2000});
    for (GraphicsPLTShape *shape : {box, round, oval, bezier})
        scene.addItem(shape);

    auto *line = new GraphicsLineItem;
    line->setKind(int(DrawShape::line));
    line->setPos(4000, 3000);
    scene.addItem(line);
    line->addPoint({4000, 3000});
    line->addPoint({4500, 3300});
    line->endPoint({4500, 3300});
    line->updateCoordinate(false);

    // Texts: TrueType with variable-text rules over two lines, and an SHX one (its font is absent).
    s_textParam tt;
    // A line break and a character outside ASCII, so that the document has to carry both.
    tt.text = QStringLiteral("AB\n中");
    tt.fontpath = QStringLiteral("DejaVuSans.ttf");
    tt.size = 40;
    tt.rules.textList = {{{FixText, QStringLiteral("N")}}, {{SerialNumber, QStringLiteral("01")}}, {{Date, QString()}}};
    s_serialNumber serial;
    // The highest number, 99, still fits the two digits given in bits, as does the start value 01.
    serial.end = 99;
    serial.step = 1;
    serial.bits = 2;
    // The key is the rule's position in textList, counted from 0: the serial rule stands at 1 and
    // the date rule at 2. Reordering the list means changing these keys too.
    tt.rules.serialList.insert(1, serial);
    s_datetime date;
    date.value = QStringLiteral("yyyy-W-D");
    tt.rules.dateList.insert(2, date);
    auto *text = new GraphicsTextItem(s_textParam());
    text->setPTextParam(&tt);
    text->setPos(3000, 4000);
    scene.addItem(text);
    // A copy, so both texts have the same content and rules and differ in type, arc flag and font.
    s_textParam shx = tt;
    shx.type = 0;
    shx.arcenable = true;
    shx.fontpath = QStringLiteral("romans.shx");
    auto *stroke = new GraphicsTextItem(s_textParam());
    stroke->setPTextParam(&shx);
    scene.addItem(stroke);

    // Codes: a reversed Code 128 with a serial rule and a GS1 Data Matrix.
    s_barCodeParam bar;
    bar.text = QStringLiteral("N01");
    bar.bartype = 20;
    bar.reverse = true;
    bar.textRule = tt.rules;
    auto *barcode = new GraphicsBarcode(bar);
    barcode->setPos(1000, 1000);
    scene.addItem(barcode);
    qrCodeParam dm;
    // GS1 identifier 01 takes exactly 14 digits, the last a check digit. Weighted 3, 1, 3 and so
    // on, the first 13 add up to 47, and 3 more make 50. A changed digit needs a new check digit.
    dm.text = QStringLiteral("(01)09501101530003(10)AB");
    dm.type = 1;
    dm.bGS1 = true;
    auto *qrcode = new GraphicsQRcode(dm);
    qrcode->setPos(-1000, 1000);
    scene.addItem(qrcode);

    auto *delay = new GraphicsDelayShape(250, true);
    // Far outside the scene rectangle of 0 to 50000, so the document also has an item off the
    // canvas.
    delay->setPos(-100000, -100000);
    scene.addItem(delay);

    // A colour image (its picture not packed) with regions and colour numbers, and a relief.
    auto *colour = new GraphicsColorImgShape(QString(), false);
    // The second group has no points, and two of the colour numbers are negative, so readers meet
    // both cases beside ordinary values.
    colour->setContourGroups({{{{0, 0}, {40, 0}, {40, 30}}, {{10, 10}, {20, 10}, {20, 20}}}, {{}}});
    colour->setColorNumbers({3, -1, -2});
    colour->setPos(2000, -2000);
    scene.addItem(colour);
    // The second layer holds a contour of a single point and an empty one, neither of which
    // encloses an area.
    auto *relief = new Graphics3DShape({{{{-50, -50}, {50, -50}, {50, 50}}}, {{{0, 0}}, {}}}, 2, 0.5f, true);
    relief->setArrayGrid(2, 2, 150, 150, 0);
    relief->genItemByParam();
    relief->setPos(-2000, -2000);
    scene.addItem(relief);

    if (withGroups) {
        auto *a = pathShape(DrawShape::rect, rect, {5000, 5000});
        auto *b = pathShape(DrawShape::ellipse, ellipse, {5600, 5000});
        auto *c = pathShape(DrawShape::polygon, rect, {5300, 5800});
        for (GraphicsPLTShape *shape : {a, b, c})
            scene.addItem(shape);
        // The shapes are in the scene before they are grouped. The outer group is then moved and
        // turned, so a and b get their place through two levels of groups and c through one.
        GraphicsItemGroup *inner = scene.createGroup({a, b}, true);
        GraphicsItemGroup *outer = scene.createGroup({inner, c}, true);
        outer->setPos(outer->pos() + QPointF(250, -125));
        outer->setRotation(30);
    }
    ProjectDocument::Canvas canvas;
    canvas.sceneRect = scene.sceneRect();
    canvas.planeType = 1;
    // Must come after the groups are placed, as it writes the items as they stand.
    return ProjectDocument::write(ProjectDocument::itemsToWrite(&scene, {}), canvas);
}

// Mixes absolute and relative moves. After PR10,10 the pen stands at 10,10, and PD5,0,0,5,-5,0
// draws to 15,10, then 15,15, then 10,15. PA then returns to absolute positions, with decimals and
// a negative value.
const QByteArray kHpgl = "IN;SP1;PU0,0;PD100,0,100,100,0,100,0,0;PU;PR10,10;PD5,0,0,5,-5,0;PA-20.5,30.25;"
                         "PD-40,30;PU;SP0;";

// Packs into a temporary folder and returns the file's bytes. They are read before dir goes out of
// scope, which deletes the folder.
QByteArray pack(const QList<ProjectContainer::Entry> &entries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seed.pty"));
    if (!ProjectContainer::pack(entries, path))
        fuzz::fail("the seed container can be packed");
    return readAll(path);
}

// The ptycontainer harness unpacks job.prj and first plants links named job.prj, a.png and b.plt,
// so these entry names make the unpacking meet them. Renaming an entry here loses that case.
void writeContainers(const QByteArray &document)
{
    put("ptycontainer", "project.pty",
        pack({{QStringLiteral("job.prj"), {}, document, true},
              {QStringLiteral("a.png"), {}, QByteArray("\x89PNG\r\n\x1a\n", 8), true},
              {QStringLiteral("b.plt"), {}, kHpgl, true}}));
    put("ptycontainer", "document-only.pty", pack({{QStringLiteral("job.prj"), {}, document, true}}));
}

// A workbook as spreadsheet programs write it: shared strings, numbers, an inline string, a
// formula result and a range that does not start at A1.
QByteArray workbook(int method)
{
    // The parts refer to one another and must change together: the sheet's rId1 leads through the
    // rels part to sheet1.xml. In the sheet, B2 and C2 are indices into the shared strings, 0 for
    // "name" and 1 for "serial", joined from two runs. C4 keeps its formula's result, 42.5 * 2 =
    // 85.
    const QList<QPair<QString, QByteArray>> parts = {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
         "content-types\"><Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/></Types>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns:r=\"http://schemas.openxmlformats.org/"
         "officeDocument/2006/relationships\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
         "</workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships><Relationship Id=\"rId1\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/sharedStrings.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst><si><t>name</t></si><si><r><t>se</t></r><r><t>rial"
         "</t></r></si></sst>"},
        {"xl/worksheets/sheet1.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet><dimension ref=\"B2:C4\"/><sheetData>"
         "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c><c r=\"C2\" t=\"s\"><v>1</v></c></row>"
         "<row r=\"3\"><c r=\"B3\"><v>42.5</v></c><c r=\"C3\" t=\"inlineStr\"><is><t>A-01</t></is></c></row>"
         "<row r=\"4\"><c r=\"B4\" t=\"b\"><v>1</v></c><c r=\"C4\"><f>B3*2</f><v>85</v></c></row>"
         "</sheetData></worksheet>"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seed.xlsx"));
    {
        QuaZip zip(path);
        if (!zip.open(QuaZip::mdCreate))
            fuzz::fail("the seed workbook can be created");
        for (const auto &[name, data] : parts) {
            QuaZipFile file(&zip);
            // Method 0 stores the part as it is, with level 0; a deflating method uses level 6.
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, method, method ? 6 : 0)
                || file.write(data) != data.size())
                fuzz::fail("the seed workbook can be written");
            // A zip takes one entry at a time, so this one is closed before the next part opens.
            file.close();
        }
        // Closing writes the central directory, without which the file is no complete archive, so
        // it comes before reading the bytes back.
        zip.close();
    }
    return readAll(path);
}

// Builds one reply frame with a total size and index of 0. The checksum comes from signedSum(),
// whereas the data frames below use unsignedSum(). The text is measured up to its first zero byte.
QByteArray ack(const char *text)
{
    const int length = int(qstrlen(text));
    return FileTransfer::buildFrame(0, uint32_t(FilePacketType::Ack), 0, text, length,
                                    FileTransfer::signedSum(text, length));
}

// A transfer cut into frames as the application sends it.
QByteArray frames(FilePacketType type, const QByteArray &payload, int chunk)
{
    // A frame carries the size of the whole payload, not of its own part, and an index from 0. Ten
    // bytes in chunks of 4 give parts of 4, 4 and 2, all with total 10. An empty payload gives no
    // frames, and chunk must be above 0 or the loop would not end.
    QByteArray out;
    uint32_t index = 0;
    for (qsizetype pos = 0; pos < payload.size(); pos += chunk, ++index) {
        const QByteArray part = payload.mid(pos, chunk);
        out += FileTransfer::buildFrame(uint32_t(payload.size()), uint32_t(type), index, part.constData(),
                                        int(part.size()), FileTransfer::unsignedSum(part.constData(), part.size()));
    }
    return out;
}

} // namespace

// Layer files as the layer writer makes them: a fill layer with every key, and a line layer.
void writeLayerFiles()
{
    // A list of pairs keeps the keys in this order, which a map would not. The values mix whole
    // numbers, decimals, switches and text; PulseWidth is a number held as text.
    const QList<QPair<QString, QVariant>> fill{
        {"SerialNumber", 0}, {"NumberMachining", 2.5}, {"CodingSpeed", 1200.0}, {"AxisSpeed", 0.0}, {"PowerSpeed", 25.75},
        {"Frequence", 30.0}, {"PulseWidth", QStringLiteral("200")}, {"LightDelay", 0.0}, {"CloseLight", 0.0},
        {"SprayCodeDelay", 0.0}, {"CornerDelay", 0.0}, {"HitTimeDelay", 10}, {"Source", 1}, {"Type", 1},
        {"IncisionOffset", 0.0}, {"EnableFill", true}, {"OutLine", false}, {"FillType", 0}, {"FillSpace", 0.05},
        {"FillAngle", 45.0}, {"Indentation", 0.0}, {"FillMode", 2}, {"Color", QStringLiteral("#ff00ff00")}};
    for (const auto &[name, values] : {std::pair{QStringLiteral("seed-fill"), fill},
                                       std::pair{QStringLiteral("seed-line"),
                                                 QList<QPair<QString, QVariant>>{{"SerialNumber", 3}, {"Type", 0}, {"Source", 0}}}}) {
        // The writer takes a layer name, not a path; filePath() tells where the file went.
        if (!LayerFile::write(name, values))
            fuzz::fail("layer seeds can be written");
        QFile file(LayerFile::filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            fuzz::fail("layer seeds can be read back");
        const QByteArray bytes = file.readAll();
        put("layerfile", name + QStringLiteral(".ini"), bytes);
        // The cutting settings editor reads layer files too.
        put("cuttingsettings", name + QStringLiteral(".ini"), bytes);
    }
    // The same layers as the export writes them, for the import.
    const QString exported = QDir::tempPath() + QStringLiteral("/seed-layers.json");
    // The export is told just where to write, so the layers must already have been written by the
    // loop above.
    if (LayerConfigExchange::exportTo(exported).status != LayerConfigExchange::ExportResult::Done)
        fuzz::fail("the layer export seed can be written");
    QFile document(exported);
    if (!document.open(QIODevice::ReadOnly))
        fuzz::fail("the layer export seed can be read back");
    put("layerimport", QStringLiteral("exported.json"), document.readAll());
}

// A colour-number table as the table writer makes it: two entries with a gap between their keys.
void writeColourTable()
{
    const QString path = QDir::tempPath() + QStringLiteral("/seed-colours.ini");
    // saveEntry() is called twice for one path and so adds to what is there; entries of an earlier
    // run would stay in the seed.
    QFile::remove(path);
    colourParam first;
    first.colorName = QStringLiteral("粉色");
    first.color = QColor(255, 160, 190);
    first.fillParam.enableFill = true;
    first.fillParam.dist = 0.05f;
    colourParam second;
    second.colorName = QStringLiteral("deep blue");
    second.color = QColor(10, 20, 200);
    second.markParam.speed = 800;
    // Keys 0 and 5 leave 1 to 4 unused, so a reader that counts upwards and stops at the first gap
    // would lose the second entry.
    if (!ColourTable::saveEntry(path, 0, first) || !ColourTable::saveEntry(path, 5, second))
        fuzz::fail("the colour table seed can be written");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fuzz::fail("the colour table seed can be read back");
    put("colourtable", QStringLiteral("written.ini"), file.readAll());
}

// Libraries as the library writer and the merge writer leave them.
void writeMaterialLibraries()
{
    // A whole number, a decimal, a switch and a text, four of the plain types that the
    // materiallibrary harness accepts.
    CuttingParams params{{{QStringLiteral("Mode"), 1}, {QStringLiteral("Speed"), 500.0},
                          {QStringLiteral("EnableFill"), true}, {QStringLiteral("FillSpace"), QStringLiteral("0.04")}}};
    // Covers the odd cases of a library: two entries of the same name, one of them without
    // parameters, a group without entries and a material without groups. The %1 in a name would be
    // taken for a placeholder if the name were used as a format for arg().
    const MaterialLibrary::Tree tree{{QStringLiteral("Wood"),
                                      {{QStringLiteral("3.00 mm"), {{QStringLiteral("cut"), params}, {QStringLiteral("cut"), {}}}},
                                       {QStringLiteral("Sign"), {}}}},
                                     {QStringLiteral("Acryl %1"), {}}};
    const QString path = QDir::tempPath() + QStringLiteral("/seed-library.cot");
    // Stores the file at path as a seed and then removes it, so the next writer starts without a
    // file. It is closed first because Windows won't delete an open one.
    const auto take = [&](const QString &name) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            fuzz::fail("the library seed can be read back");
        put("materiallibrary", name, file.readAll());
        file.close();
        QFile::remove(path);
    };
    if (!MaterialLibrary::write(path, tree))
        fuzz::fail("the library seed can be written");
    take(QStringLiteral("library.cot"));
    // Built from the same tree, after take() has cleared the path, so the two seeds differ by
    // their writer alone.
    if (!MaterialLibrary::writeMerged(path, MaterialLibrary::toMergeList(tree)))
        fuzz::fail("the merged library seed can be written");
    take(QStringLiteral("merged.cot"));
}

// A material test exchange file as the export writes it, from a preset the import wrote.
void writeMaterialPresetExchange()
{
    QTemporaryDir dir;
    // Names 3 cutting values, while the materialpresets harness expects 36 from a preset file, so
    // the rest have to be filled in on the way.
    const QJsonObject element{{"name", "Oak 3mm"},
                              {"vertical", QJsonObject{{"Num", 4}, {"ParameterIndex", 2}, {"MinValue", 0.01}}},
                              {"cutting", QJsonObject{{"Speed", 1200}, {"Mode", 1}, {"EnableFill", false}}}};
    // The same element goes in twice, and the check below wants two files, so equal names must not
    // overwrite each other. The null date is an edge case as well.
    const QStringList written = MaterialPresetFiles::importPresets(dir.path(), {element, element}, QDateTime());
    QJsonArray array;
    for (const QString &path : MaterialPresetFiles::presetFiles(dir.path(), true))
        array.append(MaterialPresetFiles::presetToJson(path));
    const QString out = dir.filePath(QStringLiteral("seed.otmt"));
    QFile file(out);
    // The order of the tests matters: the exchange file exists only once writeExchangeFile() has
    // run, and then it can be opened.
    if (written.size() != 2 || !MaterialPresetFiles::writeExchangeFile(out, array) || !file.open(QIODevice::ReadOnly))
        fuzz::fail("the exchange seed can be written");
    put("materialpresets", "exported.otmt", file.readAll());
}

int main(int argc, char **argv)
{
    // Comes first because the scenes, texts and pictures below need Qt's application object.
    fuzz::ensureApplication();
    if (argc != 2) {
        qCCritical(lcFuzz, "usage: fuzz_seedwriter <folder>");
        return 2;
    }
    // decodeName() turns the system's file name bytes into a QString, so folders with letters
    // outside ASCII work. No seed may be written before this.
    s_root = QFile::decodeName(argv[1]);
    writeLayerFiles();
    writeColourTable();
    writeMaterialLibraries();

    // Used twice: as a project seed of its own and as the document inside the containers.
    const QByteArray document = projectDocument(true);
    put("projectloader", "shapes.prj", document);
    put("projectloader", "flat.prj", projectDocument(false));
    // Hostile projects, each bound by the open's one budget now: TrueType texts of dense CJK glyphs
    // past the outline points (each under its own cap), SHX texts whose strokes were joined and
    // dot-matrix texts whose line box was measured in quadratic time, and 30,000 kinds of unknown
    // elements tallied by a linear search.
    {
        // Writes the document by hand, with texts 500 apart from x = 5000, so four of them end at
        // 6500. The text and font go in unescaped and must not contain quotes, & or <.
        const auto texts = [](int count, const QString &text, int type, const char *font) {
            QByteArray doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"50000\" height=\"50000\">\n";
            for (int i = 0; i < count; ++i)
                doc += "<text x=\"" + QByteArray::number(5000 + 500 * i) + "\" y=\"25000\"><param text=\"" + text.toUtf8()
                       + "\" type=\"" + QByteArray::number(type) + "\" size=\"40\" fontpath=\"" + font + "\"/></text>\n";
            return doc + "</canvas>\n";
        };
        // Four texts of 3000 glyphs make 12000 in one document, so a limit on single texts alone
        // does not bound the work.
        put("projectloader", "hostile-truetype-cjk-4-texts.prj", texts(4, QString(3000, QChar(0x9F98)), 1, "NotoSansCJK-Regular.ttf"));
        put("projectloader", "hostile-shx-20-texts-of-10000-letters.prj", texts(20, QString(10000, QLatin1Char('W')), 0, "futural.shx"));
        put("projectloader", "hostile-dot-matrix-2-texts-of-10000-letters.prj", texts(2, QString(10000, QLatin1Char('W')), 2, "ASC16_8"));
        // The names run from u0 to u29999 without a repeat, and one known element follows them, so
        // the reader has to get through the whole list to reach it.
        QByteArray kinds = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\" height=\"5000\">";
        for (int i = 0; i < 30000; ++i)
            kinds += "<u" + QByteArray::number(i) + "/>";
        put("projectloader", "hostile-30000-unknown-kinds.prj", kinds + "<rect/></canvas>");
    }
    writeContainers(document);

    // Stroke fonts of every kind with arcs, subshapes and big-font ranges; dot-matrix records.
    {
        using namespace FontFixtures;
        // The length is given because the bytes contain zeros, at which a QByteArray made from the
        // bare literal would end. It has to be corrected when bytes are added or removed.
        const QByteArray arcs("\x01\x0a\x02\x83\x0b\x10\x20\x00\x03\x12\x0c\x04\x02\x7f\x0d\x02\x00\x40\x01\x01\xc0\x00\x00"
                              "\x05\x14\x06\x0e\x08\x01\x01\x09\x01\x02\x00\x00\x04\x02\x03\x02\x00", 41);
        put("shxfont", "shapes.shx", shapesFile({{'A', boxGlyph(4)}, {'B', arcs}, {'C', QByteArray("\x07\x41\x07\x42", 4)}}, 4, 1));
        put("shxfont", "unifont.shx", unifontFile({{0x41, boxGlyph(3)}, {0x4e2d, QByteArray("\x07\x00\x41", 3) + arcs}}, 6, 2));
        // Both codes start with a byte inside the given range of 0x81 to 0xfe: 0xb0 and 0x81, the
        // latter right at its lower end.
        put("shxfont", "bigfont.shx", bigfontFile({{0xb0a1, boxGlyph(5)}, {0x8140, arcs}}, {{0x81, 0xfe}}, 64));
        // A glyph of 16 by 16 dots at one bit each takes 16 * 16 / 8 = 32 bytes; the 16 by 8
        // glyphs below take 16.
        QByteArray record(32, '\x5a');
        put("dotmatrix", "hzk16.bin", hzkFile(16, {{220, record}, {1410, record}}));
        put("dotmatrix", "asc.bin", ascFile(16, 8, {{'0', QByteArray(16, '\x81')}, {'A', QByteArray(16, '\x3c')}}));
    }
    put("hpgl", "plot.plt", kHpgl);
    // Number forms a plotter file may use: decimals, a plus sign and no digit before the point. PR
    // makes the last two pairs relative to the pen.
    put("hpgl", "decimals.plt", "IN;PA;PU1.5,2.25;PD10.125,-3.5;PR-1,-1,+2,+.5;PU;");

    // Vision configuration exports: odd first byte = real paths with the given sizes and data.
    put("cameraparams", "valid.yml", "%YAML:1.0\n---\ncamera_matrix: !!opencv-matrix\n   rows: 3\n   cols: 3\n   dt: d\n"
                                     "   data: [ 500., 0., 16., 0., 500., 12., 0., 0., 1. ]\n"
                                     "dist_coeffs: !!opencv-matrix\n   rows: 1\n   cols: 5\n   dt: d\n"
                                     "   data: [ -0.2, 0.05, 0., 0., 0. ]\nreprojection_error: 0.3\n");
    // Unlike the file above, this has a 1 by 2 matrix of floats where 3 by 3 doubles stand there,
    // and a text in place of the second matrix.
    put("cameraparams", "shapes.yml", "%YAML:1.0\n---\ncamera_matrix: !!opencv-matrix\n   rows: 1\n   cols: 2\n   dt: f\n"
                                      "   data: [ 1., 2. ]\ndist_coeffs: \"none\"\n");
    // The same two keys in OpenCV's XML form, with the distortion values as a column of 4 instead
    // of a row of 5.
    put("cameraparams", "bytes.xml", "<?xml version=\"1.0\"?>\n<opencv_storage>\n<camera_matrix type_id=\"opencv-matrix\">"
                                     "<rows>3</rows><cols>3</cols><dt>d</dt><data>1 0 0 0 1 0 0 0 1</data></camera_matrix>\n"
                                     "<dist_coeffs type_id=\"opencv-matrix\"><rows>4</rows><cols>1</cols><dt>d</dt>"
                                     "<data>0 0 0 0</data></dist_coeffs>\n</opencv_storage>\n");
    // The entries differ in their number of fields, and the last one begins with an empty field.
    put("cameraparams", "cameras.txt", "a|Cam A|/x.png|15|1920x1080,640x480;b|B|once:/dir\n|bad|entry\n");
    put("configexport", "entries.bin", QByteArray::fromHex("01" "00000004" "04" "41424344" "00000000" "00" "00000002" "02" "0a0b"));
    // The size field holds 7fffffff, the largest signed 32-bit number, but three bytes of data
    // follow. A reader must not reserve memory by the claimed size.
    put("configexport", "oversized.bin", QByteArray::fromHex("01" "7fffffff" "03" "414243"));
    // Starts with an even byte, so it takes the other route from the two seeds above.
    put("configexport", "raw.bin", QByteArray::fromHex("00000003fffffff0"));
    put("visioncorrection", "stored.ini",
        "[VisionCorrection]\nrotationMatrix=\"1.1,0.02,-3;0,0.98,4;1e-05,0,1\"\nm_roiRect=\"10.5,20,300,300\"\n");
    // In the INI format of QSettings an unquoted value with commas is a list of strings, not one
    // string, so this differs in type from the quoted form above.
    put("visioncorrection", "unquoted.ini", "[VisionCorrection]\nrotationMatrix=1,0,0\nm_roiRect=1,2,nan,4\n");
    // The rows have 2, 3 and 1 values, the last not a number, and the rectangle's size is close to
    // the largest double.
    put("visioncorrection", "ragged.ini", "[VisionCorrection]\nrotationMatrix=\"1,0;0,1,2;x\"\nm_roiRect=\"-5,-5,1e308,1e308\"\n");
    {
        // Galvo correction parameters: plain and scrambled with the format's six-byte key.
        QByteArray plain = "# c\n[b_x1]\n0\n1\n0\n0\n0\n0\n0\n0\n0\n\n[b_y1]\n0\n1\n0\n0\n0\n0\n0\n0\n0\n"
                           "[b_x2]\n1e-07\nnan\n[first_params_x]\n1\n[second_actualPoints]\n0.1 2  3\n1.5\n";
        put("correctionparams", "plain.txt", plain);
        const QByteArray key = "VxGc7k";
        // Works in place, so the plain seed has to be stored before it. The key repeats, so byte 6
        // meets key byte 0 again, and running the loop a second time would restore the text.
        for (int i = 0; i < plain.size(); ++i)
            plain[i] = char(plain[i] ^ key[i % key.size()]);
        put("correctionparams", "scrambled.txt", plain);
    }
    {
        // Template files: as written, and with CRLF line ends and the pictures' Base64 over lines.
        TemplateFile::Content t;
        t.roiType = 0;
        // The region is 8 wide and 6 high, matching the template picture below. It ends at 10
        // across and 9 down, inside the source picture of 20 by 16.
        t.roi = QRectF(2, 3, 8, 6);
        // cv::Mat takes rows before columns, so this is 20 wide and 16 high.
        t.sourceImage = cv::Mat(16, 20, CV_8UC3, cv::Scalar(10, 200, 30));
        t.templateImage = cv::Mat(6, 8, CV_8UC1, cv::Scalar(99));
        const QByteArray written = TemplateFile::serialize(t, nullptr);
        put("templatefile", "written.lmt", written);
        QByteArray wrapped = written;
        // The break after Data= goes in first, so the second replacement turns it into CRLF like
        // the others.
        wrapped.replace("Data=", "Data=\n").replace("\n", "\r\n");
        put("templatefile", "wrapped.lmt", wrapped);
    }
    put("pointimport", "nine.txt", "No X Y\n1 -50 -50\n2\t0 -50.5\n3 50 nan\n10 1 1\n5 0 0 0\n");
    // Labels with and without an equals sign, a value too many, a point without its x and a line
    // without its label.
    put("pointimport", "multi.txt", "Pos. X Y\nP1 = 1.5, -2\n2 3 4 extra\nP3 = , 1\n= 1,2\n");
    writeMaterialPresetExchange();
    // A whole number, which OpenCV's storage keeps as an integer node and not as a real one.
    put("reprojectionerror", "integer.yml", "%YAML:1.0\n---\nreprojection_error: 1\n");
    // Negative infinity is neither finite nor at least 0, so the harness expects its error to stay
    // at -1.
    put("reprojectionerror", "infinite.yml", "%YAML:1.0\n---\nreprojection_error: -.inf\nother: [ 1, 2 ]\n");
    // The values lie inside the ranges that the reliefproject harness checks, with both modes at
    // 0, and the type is 1 so that it differs from the default of 0.
    put("reliefproject", "model.reliefproj",
        "{\n    \"parameters\": {\"dpi\": 300, \"fillMode\": 0, \"frequency\": 30, \"imgMode\": 0, "
        "\"laminationSize\": 256, \"laminationTimes\": 1, \"laserSource\": 1, \"leftRightMargin\": 3, "
        "\"modelOffsetX\": 0, \"modelOffsetY\": 0, \"modelOffsetZ\": 0, \"modelScale\": 2, \"objHeight\": 20, "
        "\"objWidth\": 40, \"power\": 60, \"pulse\": 200, \"speed\": 1000, \"stepAngle\": 0, \"stepDeep\": 0, "
        "\"topBottomMargin\": 2, \"viewDirection\": 5},\n    \"reliefFilePath\": \"block.stl\",\n"
        "    \"reliefType\": 1,\n    \"version\": 1\n}\n");
    // Line ends come both with and without a carriage return, and the last status has two
    // coordinates instead of three.
    put("zaxisstatus", "replies.txt", "<Run|WPos:1,2,3|FM:0>\n<Idle|WPos:4,5,-6.25>\r\nok\r\n<Idle|WPos:1,2>\n");
    // Damaged in a different way per line: no bar after the state, empty coordinates, no opening
    // bracket, and at the end four coordinates without a closing bracket or line end.
    put("zaxisstatus", "broken.txt", "<Idle WPos:1,2,3>\n<|WPos:,,>\r\nWPos:9,9,9|>\n<Run|FM:0|WPos:7,8,9,10");
    // The values agree with each other: Dx 3 and Dy 4 give the length L = 5 and the angle Alpha =
    // atan(4 / 3) = 0.927295 in radians, while Angle is in another scale.
    put("objectparams", "written.lmt", "[Parameters]\nMatchScore=85\n[ObjectParams]\nCount=1\nObject_0_CenterX=-12.5\n"
                                       "Object_0_CenterY=3\nObject_0_L=5\nObject_0_Alpha=0.927295\nObject_0_Angle=90\n"
                                       "Object_0_Dx=3\nObject_0_Dy=4\n\n");
    // The first index has 20 digits and overflows 64 bits. Other lines have a count below 0 or not
    // a number, a second equals sign, a section name in small letters and no index at all.
    put("objectparams", "damaged.lmt", "[ObjectParams]\nCount=-4\nObject_99999999999999999999_L=abc\nObject_1_Dx=1=2\n"
                                       "[objectparams]\nObject_2_L=3\n[ObjectParams]\nCount=x\nObject__Dy=nan\n");
    // Field correction files: control states, a global parameter map, a camera file as OpenCV writes it.
    put("fieldcorrection", "states.ini", "# Control States Export\nEDIT:line_CF01=0.500000\nEDIT:filePathLD=a=b\n"
                                         "CHECK:cb_CF00=1\nRADIO:rdScanMirror1=1\n");
    {
        QJsonObject global;
        // The keys run from $CF00 to $CF79, padded to two digits. 17 significant digits are enough
        // to restore a double exactly, so 3 * 0.1 is written as 0.30000000000000004.
        for (int i = 0; i < 80; ++i)
            global.insert(QStringLiteral("$CF%1").arg(i, 2, 10, QLatin1Char('0')), QString::number(i * 0.1, 'g', 17));
        // One value that is null where the others are text.
        global.insert(QStringLiteral("$NUL"), QJsonValue::Null);
        put("fieldcorrection", "global.cfg", QJsonDocument(global).toJson());
        // In memory mode the name only selects the YAML format and no file is made;
        // releaseAndGetString() finishes the document and hands it over.
        cv::FileStorage fs(".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
        fs << "camera_matrix" << cv::Mat(cv::Mat::eye(3, 3, CV_64F)) << "dist_coeffs" << cv::Mat(cv::Mat::zeros(1, 5, CV_64F));
        put("fieldcorrection", "camera_params.yml", QByteArray::fromStdString(fs.releaseAndGetString()));
    }
    // Vector files: the packings and page layouts the readers unpack.
    const QByteArray drawing = "%!PS-Adobe-3.0\n0 0 m 100 0 l 100 100 l h 20 20 m 80 20 l 80 80 l h f\n"
                               "0 0 m 10 10 20 20 30 0 c 5 5 v 1 1 2 2 y S 0 0 5 5 re B\n";
    // qCompress() puts the unpacked size in 4 bytes before the zlib stream. FlateDecode data has
    // no such prefix, so it is cut off.
    const QByteArray flate = qCompress(drawing).mid(4);
    // The outer drawing maps one unit to 1 mm. The inner one shows 50 units over a width of 25, so
    // its rectangle of 9 becomes 4.5. After z, m2 2 counts from the start of the closed outline,
    // 1,1, and so leads to 3,3.
    put("svg", "nested.svg", "<svg width=\"50mm\" height=\"50mm\" viewBox=\"0 0 50 50\"><style>.a{fill:red}</style>"
                             "<g transform=\"rotate(30 5 5)\"><path class=\"a\" d=\"M1 1h10v10zm2 2a3 3 0 1 0 4 4\"/></g>"
                             "<svg width=\"25\" height=\"25\" viewBox=\"0 0 50 50\"><rect width=\"9\" height=\"9\" rx=\"2\"/></svg></svg>");
    put("aipstext", "drawing.ps", drawing);
    put("aiprivate", "zlib.ai", "<<>>stream\n%AI9_CompressedData" + flate + "endstream\n");
    // PDF filters are listed in the order of decoding, hex before inflate, so the data is deflated
    // first and then turned to hex. The > marks the end of the hex data.
    put("aiprivate", "filters.ai", "<</Filter [/AHx /FlateDecode]>>stream\n" + flate.toHex() + ">\nendstream\n");
    // The page names object 4 before it appears. Its cm doubles the coordinates, so the triangle's
    // base of 10 becomes 20, well inside the page of 200.
    put("aipdf", "page.pdf", "%PDF-1.4\n3 0 obj\n<</Type /Page /MediaBox [0 0 200 200] /Contents [4 0 R]>>\nendobj\n"
                             "4 0 obj\n<</Filter /FlateDecode>>\nstream\n" + qCompress("q 2 0 0 2 0 0 cm 0 0 m 10 0 l 5 5 l f Q").mid(4)
                             + "\nendstream\nendobj\n");
    // Library thumbnail readers; the first byte chooses the reader (see tests/fuzz/libthumbs).
    put("libthumbs", "ai-pdf.bin", "\x02%PDF-1.4\n4 0 obj\n<</Filter /FlateDecode>>\nstream\n"
                                   + qCompress("q 2 0 0 2 0 0 cm 0 0 m 10 0 l 5 5 l f Q").mid(4) + "\nendstream\n");
    // Byte 2 picks readAiOutlineBytes(), here with bare PostScript rather than a PDF.
    put("libthumbs", "ai-ps.bin", "\x02" + drawing);
    // Byte 5 leads to the file branch, and 5 % 4 = 1 gives the .svg suffix. The hex escape ends at
    // < because that is no hex digit; a digit or a letter from a to f there would be swallowed.
    put("libthumbs", "svg-file.bin", "\x05<svg viewBox=\"0 0 50 50\"><g transform=\"rotate(30 5 5)\"><path d=\"M1 1h10v10z\"/>"
                                     "<circle cx=\"5\" cy=\"5\" r=\"3\"/></g></svg>");
    // The added point 0.25 is also among all the points, and the positions fill the stated range
    // from 0 to 1.
    put("adaptivesampling", "sampling.json",
        R"({"adaptive_sampling":{"all_points":{"x_position":[0,0.25,0.5,1]},"added_points":{"x_position":[0.25]}},)"
        R"("statistics":{"position_range":[0,1]}})");
    // Two triangles that form a unit square. STL has no shared vertices, so the four corners
    // appear as six.
    put("modelfile", "cube.stl",
        "solid c\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 1 1 0\nendloop\nendfacet\n"
        "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 1 0\nvertex 0 1 0\nendloop\nendfacet\nendsolid c\n");
    // The same square with shared vertices; OBJ counts its indices from 1, so the highest, 4, is
    // valid.
    put("modelfile", "quad.obj", "o quad\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\n"
                                 "vn 0 0 1\nf 1/1/1 2/2/1 3/3/1\nf 1/1/1 3/3/1 4/1/1\n");
    // PLY counts from 0, so the face of three corners names 0, 1 and 2.
    put("modelfile", "faces.ply", "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                                  "property float z\nelement face 1\nproperty list uchar int vertex_indices\n"
                                  "end_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n");
    // Two vertices of three 4-byte floats make the 24 bytes, which start right after the header's
    // last line break. The file has points but no faces.
    put("modelfile", "points.ply", "ply\nformat binary_little_endian 1.0\nelement vertex 2\nproperty float x\n"
                                   "property float y\nproperty float z\nend_header\n"
                                   + QByteArray(24, '\0'));
    // Loose pieces the weld joins, and a block drawn through a turned insert.
    put("dxf", "pieces.dxf",
        "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n10\n20\n5\n11\n10\n21\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n"
        "11\n10\n21\n0\n0\nLINE\n8\n0\n10\n0\n20\n5\n11\n10.1\n21\n5\n0\nARC\n8\n0\n10\n0\n20\n2.5\n40\n2.5\n"
        "50\n90\n51\n270\n0\nENDSEC\n0\nEOF\n");
    // The block's base point is 1,1. The insert mirrors x, turns by 90 degrees and moves to 20,10.
    // The vertex 2,0 becomes 1,-1 from the base, -1,-1 mirrored, 1,-1 turned and 21,9 in the
    // drawing. The bulge of 1 is a half circle.
    put("dxf", "insert.dxf",
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n1\n20\n1\n0\nLWPOLYLINE\n8\n0\n90\n2\n70\n1\n"
        "10\n0\n20\n0\n42\n1\n10\n2\n20\n0\n0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB\n"
        "10\n20\n20\n10\n41\n-1\n50\n90\n0\nENDSEC\n0\nEOF\n");

    put("xlsx", "stored.xlsx", workbook(0));
    put("xlsx", "deflated.xlsx", workbook(Z_DEFLATED));
    // Variable-text element files: the first byte chooses text, CSV or workbook.
    put("elementfile", "workbook.bin", "x" + workbook(Z_DEFLATED));
    // After the choosing byte c come a blank line, an empty field in the middle and an empty one
    // at the end.
    put("elementfile", "csv.bin", "ca,b\n\nx,,y,\n");

    // Answers to the harness's own three-chunk transfer.
    put("filetransfer", "acks.bin", ack("Ok\n") + ack("Ok\n") + ack("Ok\n"));
    // One reply more than there are chunks, as the refused chunk has to be sent again.
    put("filetransfer", "resend.bin", ack("ChecksumError\n") + ack("Ok\n") + ack("Ok\n") + ack("Ok\n"));
    put("filetransfer", "refused.bin", ack("Ok\n") + ack("SizeError\n"));
    // Ten bytes in chunks of 4 make three frames, with a reply frame behind them in the same
    // stream.
    put("filetransfer", "incoming.bin", frames(FilePacketType::MarkDiy, "board data", 4) + ack("Ok\n"));

    put("comnetwork", "status.txt", "<Idle|MPos:0.000,0.000,0.000|FS:0,0>\r\nok\r\n");
    // The last line has no line end, so the reader is left holding an unfinished line.
    put("comnetwork", "split.txt", "error:20\r\nALARM:1\r\n$FM=1\r\nok\r\nGrbl 1.1h ['$' for help]");

    const BoardSimConfig board;
    // The login token is worked out from the default board's id, so it follows if that id changes,
    // and it comes before the commands. The closing !, ~ and 0x18 have no line end.
    put("boardcommand", "session.txt",
        "$LI=" + DeviceLogin::token(board.id, DeviceLogin::defaultHandshakeKey()) + "\r\n?\r\n$AI\r\n$FM=1\r\n"
        "$HW05=0\r\n$$A\r\n$$H\r\n!~\x18");
    // A command before the login, and then a login with a wrong token.
    put("boardcommand", "refused.txt", "$FM=1\r\n$LI=nope\r\n");

    // The board's own answers, as the connection panel reads them.
    {
        BoardSimulator sim;
        MemoryLink link;
        new SimCommandSession(&sim, &link);
        // The session must exist before the feed. Its answers are taken from link.written right
        // afterwards, without an event loop in between.
        link.feed("?\r\n$AI\r\n$$A\r\n$$H\r\n");
        put("boardreplies", "answers.txt", link.written);
    }
    put("boardreplies", "keys.txt", "<IRQ:2>\r\n<IRQ:4>\r\nIRQ:1\r\n<Run|MPos:1.000,2.000,0.000|FS:0,0>\r\nok\r\n");

    // 208 bytes, sent below in frames of 64, 64, 64 and 16. The bytes above 0x7f make signed and
    // unsigned sums differ.
    const QByteArray job = QByteArray(200, '\x5a') + QByteArray::fromHex("0001020304fffefd");
    put("boarddata", "transfer.bin", frames(FilePacketType::MarkDiy, job, 64));
    // Text lines and frames in one stream, so the reader has to find where the lines end and the
    // first frame begins.
    put("boarddata", "identity.bin", "RM\r\nRS\r\nWS SIM1\r\nWD1700000000\r\n" + frames(FilePacketType::PreviewDiy, "abc", 2));
    put("boarddata", "ack.bin", ack("Ok\n") + frames(FilePacketType::Firmware, QByteArray(70, 'f'), 32));

    // Pictures as the image toolbox saves them: dark shapes with a hole, on white and transparent.
    {
        QImage picture(24, 16, QImage::Format_ARGB32);
        // QImage leaves new pixels undefined, so the picture is cleared before drawing.
        picture.fill(Qt::transparent);
        // The hole covers x 9 to 13 and y 6 to 9. From x = 12 on the dark pixels are half
        // transparent, so the edge between the two strengths runs through the hole.
        for (int y = 2; y < 14; ++y)
            for (int x = 2; x < 22; ++x)
                if (!(x > 8 && x < 14 && y > 5 && y < 10))
                    picture.setPixel(x, y, qRgba(20, 20, 20, x < 12 ? 255 : 100));
        QTemporaryDir dir;
        // PNG keeps the transparency, while JPEG has no alpha channel, so the same picture arrives
        // in different forms.
        for (const char *name : {"shapes.png", "shapes.bmp", "shapes.jpg"}) {
            const QString path = dir.filePath(QLatin1String(name));
            if (!QImageAPI::saveImage(picture, path, 90))
                fuzz::fail("seed pictures can be written");
            put("imagepolygons", QLatin1String(name), readAll(path));
        }
    }

    // A grey picture of 16384 x 16384 in 1.2 MB, one dark square in it: tracing it took 8 s and 3.4 GB.
    put("imagepolygons", "hostile-grey-16384.png", widePng(16384, 16384));

    // Relief-service envelopes: the first byte picks the call the reply answers.
    {
        // Puts the choosing byte before a compact JSON envelope that reports success. The count
        // form of QByteArray keeps a call of 0 as a real byte. The numbers used below are
        // positions in the reliefreplies harness's list of names.
        auto envelope = [](char call, const QJsonValue &data) {
            const QJsonObject object{{QStringLiteral("success"), true}, {QStringLiteral("code"), 200},
                                     {QStringLiteral("message"), QString()}, {QStringLiteral("data"), data}};
            return QByteArray(1, call) + QJsonDocument(object).toJson(QJsonDocument::Compact);
        };
        const QJsonArray files{QJsonObject{{QStringLiteral("fileId"), QStringLiteral("f1")},
                                           {QStringLiteral("fileName"), QStringLiteral("a.png")},
                                           {QStringLiteral("filePath"), QStringLiteral("/files/f1")}}};
        // The same file list appears twice, once as an array and once as JSON text inside a
        // string, which a reader has to parse a second time.
        const QJsonObject order{{QStringLiteral("id"), QStringLiteral("1001")}, {QStringLiteral("payment"), 9.9},
                                {QStringLiteral("clientUpload"), files},
                                {QStringLiteral("apiResult"), QString::fromUtf8(QJsonDocument(files).toJson(QJsonDocument::Compact))}};
        put("reliefreplies", "token.json", envelope(0, QStringLiteral("0123456789abcdef")));
        put("reliefreplies", "key.json", envelope(1, QJsonObject{{QStringLiteral("modulus"), QStringLiteral("C0FFEE")},
                                                                 {QStringLiteral("publicExponent"), QStringLiteral("10001")}}));
        put("reliefreplies", "list.json", envelope(4, QJsonObject{{QStringLiteral("dataList"), QJsonArray{order}},
                                                                  {QStringLiteral("total"), 1}}));
        // Here the order itself is the data, while the list seed wraps it in dataList. The harness
        // wants a non-empty id and one generated group from it.
        put("reliefreplies", "detail.json", envelope(5, order));
        // The link starts with the prefix that the harness demands of a delivered payment link.
        put("reliefreplies", "paylink.json", envelope(7, QStringLiteral("weixin://wxpay/bizpayurl?pr=1001")));
    }
    return 0;
}
