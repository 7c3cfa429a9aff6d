/*
 * Builds the stand-alone dialogs and panels one at a time, fills them with sample data and takes a
 * picture of each. Every page is a function that receives a PageRun, puts its widget on the stack,
 * sets it up, stores the result of run.take in run.shot and returns true. DialogPages::pages pairs
 * these functions with the names they are asked for by. Some pages first prepare state outside the
 * widget, such as library or layer files, a device parameter or a setting, and that has to happen
 * before the widget is constructed. That state is not put back when the page returns.
 */
#include "DialogPages.h"

#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/LayerFile.h"
#include "ConfigSettings.h"
#include "DisclaimerDialog.h"
#include "GeneralSettingWidget.h"
#include "GeneralTitleWidget.h"
#include "GeneralWidget/CuttingLayerWidget.h"
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"
#include "GeneralWidget/MaterialDepot/MergeDepotWidget.h"
#include "GeneralWidget/RangeSlider.h"
#include "Gravcore.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/MarerialCutPreviewWindow.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"
#include "MessageboxDialog.h"
#include "PageRun.h"
#include "ServiceManage.h"
#include "StelvinWidget.h"
#include "TopCommonWindows/ImageLibModel.h"
#include "TopCommonWindows/ImgRCLibrary.h"
#include "TopCommonWindows/MarkColoursAdvanceWidget.h"
#include "TopCommonWindows/ModifyColorsParameters.h"
#include "TopCommonWindows/SystemSettingWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {
// message
bool messageBox(PageRun &run)
{
    // The box is a stack object with run.window as parent. It is destroyed on return and then
    // takes itself off the parent's child list, so the window does not delete it a second time.
    // The picture must therefore be taken inside the function.
    MessageboxDialog box(&run.window, MSG_CONFIRM_CANCEL, MSG_TIP_WARNING);
    // A question the program asks (the tool's own texts are not in the translations).
    box.setTips(QCoreApplication::translate("MaterialDepotWidget", "确定要删除该描述项吗？"));
    run.shot = run.take(&box);
    return true;
}

// title
bool titleBar(PageRun &run)
{
    // A frameless dialog decorated the way the parameter dialogs do it.
    QDialog dialog(&run.window, Qt::Dialog | Qt::FramelessWindowHint);
    auto *bar = new GeneralTitleWidget(&dialog);
    bar->clearIcon(true);
    bar->clearMinButton(true);
    bar->clearMaxButton(true);
    // As an event filter the bar sees the dialog's events before the dialog does. It is installed
    // ahead of setWindowTitle and resize below, so the events those calls cause pass through the
    // bar as well.
    dialog.installEventFilter(bar);
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    // A widget set as the layout's menu bar sits at the top edge, outside the layout's normal
    // items, and the label below fills the remaining space.
    layout->setMenuBar(bar);
    layout->addWidget(new QLabel(QStringLiteral("    "), &dialog));
    dialog.setWindowTitle(QCoreApplication::translate("MarkColoursAdvanceWidget", "高级"));
    dialog.resize(420, 120);
    GeneralTitleWidget plain(&run.window);
    // A widget built with a parent starts as a child inside it; the Window flag turns this one
    // into a top-level window of its own, while run.window stays its parent.
    plain.setWindowFlags(Qt::Window);
    plain.resize(420, 35);
    const QPixmap top = run.take(&plain);
    const QPixmap below = run.take(&dialog);
    // The two pictures are stacked with a gap of 10. With heights of 35 and 120 the canvas is 165
    // high and the dialog starts at y = 45. A new pixmap has undefined content, so the fill also
    // gives the gap its grey.
    QPixmap both(qMax(top.width(), below.width()), top.height() + 10 + below.height());
    both.fill(Qt::lightGray);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, top);
    painter.drawPixmap(0, top.height() + 10, below);
    // Painting ends before the pixmap is copied into run.shot, because a pixmap can only be shared
    // cheaply while no painter is active on it.
    painter.end();
    run.shot = both;
    return true;
}

// input
bool inputDialog(PageRun &run)
{
    // The context has to be the class whose translations hold these texts. Under another context
    // the lookup finds nothing and the source text appears in every language.
    GeneralSettingWidget input(QCoreApplication::translate("CustomListWidget", "设置对象名称"),
                               QCoreApplication::translate("CustomListWidget", "对象名称"), &run.window);
    input.SetLineEditContent(QStringLiteral("Text_1"));
    run.shot = run.take(&input);
    return true;
}

// rangeslider
bool rangeSlider(PageRun &run)
{
    // The power slider as the mark panel sets it up: one handle, then both.
    QWidget panel(&run.window, Qt::Window);
    panel.setStyleSheet(QStringLiteral("background: white;"));
    auto *column = new QVBoxLayout(&panel);
    for (const RangeSlider::Options options : {RangeSlider::Options(RangeSlider::HandleLower),
                                               RangeSlider::Options(RangeSlider::HandleBoth)}) {
        auto *edit = new QLineEdit(&panel);
        edit->setFixedSize(71, 28);
        auto *slider = new RangeSlider(Qt::Horizontal, options, &panel, false, edit, nullptr);
        slider->setObjectName(QStringLiteral("powerSlider"));
        // The range is set before the values, so 30 and 80 already lie inside 0 to 100 when they
        // arrive. Both values are set in both passes, also on the slider that has only the lower
        // handle.
        slider->SetRange(0, 100);
        slider->setScSliderBarHeight(6);
        slider->setScHandleSideLength(12);
        slider->setFixedSize(240, 20);
        slider->setLowerValue(30);
        slider->setUpperValue(80);
        // The row is created without a parent; addLayout below hands it to the column, and the
        // panel then deletes it with the rest.
        auto *row = new QHBoxLayout;
        row->addWidget(slider);
        row->addWidget(edit);
        column->addLayout(row);
    }
    panel.resize(360, 100);
    run.shot = run.take(&panel);
    return true;
}

// materiallibrary
bool materialLibrary(PageRun &run)
{
    // The layer table's library window on a small library, a fill description selected.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/Workshop.cot");
    const CuttingParams fill({{QStringLiteral("Mode"), 1}, {QStringLiteral("Speed"), 800}});
    // The nesting is material, then thickness or title, then description with its parameters:
    // "Plywood" holds "3.00 mm", which holds "Cut". The second level takes a plain title such as
    // "Sign" as well as a thickness, and an empty parameter set is a valid entry.
    MaterialLibrary::write(path, {{QStringLiteral("Plywood"),
                                   {{QStringLiteral("3.00 mm"), {{QStringLiteral("Cut"), fill},
                                                                 {QStringLiteral("Engrave"), {}}}},
                                    {QStringLiteral("Sign"), {{QStringLiteral("Outline"), {}}}}}},
                                  {QStringLiteral("Anodised aluminium"),
                                   {{QStringLiteral("1.50 mm"), {{QStringLiteral("Deep mark"), fill}}}}}});
    // The library file and the list naming it are both written before the window exists, so they
    // are in place whenever the window reads them.
    MaterialLibrary::writeLibraryList({path});
    MaterialDepotWidget depot(&run.window);
    depot.initComboBox();
    depot.comboBox_depot->setCurrentIndex(1);
    depot.setImportVisible(true);
    depot.setObjectParameterImportVisible(true);
    depot.treeView->expandAll();
    // Read from the inside out: the first top row, its first child, then that child's first child,
    // the depth of a description. An invalid index used as parent means the root, so if a level
    // were missing the selection could land on a top row instead.
    depot.treeView->setCurrentIndex(depot.treeModel()->index(0, 0, depot.treeModel()->index(0, 0, depot.treeModel()->index(0, 0))));
    run.shot = run.take(&depot);
    return true;
}

// librarymerge
bool libraryMerge(PageRun &run)
{
    // The merge dialog with entries of both libraries and a renamed conflict.
    MergeDepotWidget dialog(&run.window);
    // Wood, 3.00 mm, Cut stands in both lists and is the conflict. Steel is only in the first list
    // and Glass only in the second, so entries without a counterpart are shown too.
    dialog.setData({MergeItem::make(QStringLiteral("Wood"), QStringLiteral("3.00 mm"), QStringLiteral("Cut"), {}),
                    MergeItem::make(QStringLiteral("Steel"), QStringLiteral("1.00 mm"), QStringLiteral("Mark"), {})},
                   {MergeItem::make(QStringLiteral("Wood"), QStringLiteral("3.00 mm"), QStringLiteral("Cut"), {}),
                    MergeItem::make(QStringLiteral("Glass"), QStringLiteral("Title"), QStringLiteral("Frost"), {})});
    dialog.radioButton_RenameNew->setChecked(true);
    run.shot = run.take(&dialog);
    return true;
}

// materialtest
bool materialTest(PageRun &run)
{
    // The material test window with a built-in preset chosen, labels and edge on.
    MaterialMatrixProcessWidget test(&run.window);
    // findChild matches the exact object name and type and gives null otherwise, so renaming one
    // of these controls in the window means changing the name here too.
    auto *presets = test.findChild<QComboBox *>(QStringLiteral("comboBox_preinstall"));
    // The preset goes first because changing the index emits signals, and a slot that fills the
    // fields would overwrite a title or tick set earlier. findText gives -1 for an unknown name,
    // which leaves the box with no choice.
    presets->setCurrentIndex(presets->findText(QStringLiteral("Diode - Engrave test")));
    test.findChild<QLineEdit *>(QStringLiteral("lineEdit_headLine"))->setText(QStringLiteral("Oak 3 mm"));
    test.findChild<QCheckBox *>(QStringLiteral("checkBox_EnableText"))->setChecked(true);
    test.findChild<QCheckBox *>(QStringLiteral("checkBox_EnableEdge"))->setChecked(true);
    run.shot = run.take(&test);
    return true;
}

// matrixpreview
bool matrixPreview(PageRun &run)
{
    // The preview of a 10 x 10 speed-by-power matrix with labels, title, edge and filled cells.
    MarerialCutPreviewWindow preview(&run.window);
    myFillParams fill;
    fill.fillSpace = 0.1;
    preview.setMaterialsFill(fill);
    preview.resize(996, 676);
    // The window is shown and given time before the data arrives, so setData works on a window
    // that already has its 996 x 676 size.
    preview.show();
    PageRun::settle(100);
    MatrixLayoutData d;
    d.vCaption = QStringLiteral("速度 (毫米/秒)");
    // The v fields describe the speed axis and the h fields the power axis. The separate speed of
    // 1000 and power of 25 below are single values, not limits of an axis.
    d.vMin = 600;
    d.vMax = 3000;
    d.hCaption = QStringLiteral("功率 (%)");
    d.hMin = 10;
    d.hMax = 100;
    d.speed = 1000;
    d.power = 25;
    d.frequency = 30;
    d.pulse = 200;
    d.title = QStringLiteral("Oak 3 mm");
    d.textOn = d.edgeOn = d.materialFill = true;
    preview.setData(d);
    run.shot = run.take(&preview);
    return true;
}

// cuttingsettings
bool cuttingSettings(PageRun &run)
{
    // The cutting settings editor on a MOPA device's material set in fill mode.
    run.window.gravcore()->setGlobaDevParam({{QStringLiteral("$LATY"), 0x103}});
    // The editor is built after the device parameter is set, so its constructor already finds it.
    CuttingSettingsWidget editor(&run.window);
    editor.setWindowType(0);
    editor.setFillMode(0, 0.04, 0, 1, 2);
    editor.findChild<QComboBox *>(QStringLiteral("comboBox_MaterialSource"))->setCurrentIndex(1);
    run.shot = run.take(&editor);
    return true;
}

// cuttinglayer
bool cuttingLayer(PageRun &run)
{
    // The layer cutting table over three layer files, a fill layer selected.
    LayerFile::ensureFolder();
    // Colours are written as #AARRGGBB with alpha first: #ff00ff00 is opaque green, #ff0000ff blue
    // and #ffffff00 yellow. Only this file has a Type, a PulseWidth and a NumberMachining; the
    // other two leave those keys out.
    LayerFile::write(QStringLiteral("Steel deep"), {{QStringLiteral("SerialNumber"), 3},
                                                    {QStringLiteral("CodingSpeed"), 3600},
                                                    {QStringLiteral("PowerSpeed"), 85.5},
                                                    {QStringLiteral("NumberMachining"), 4},
                                                    {QStringLiteral("Type"), 1},
                                                    {QStringLiteral("Source"), 2},
                                                    {QStringLiteral("PulseWidth"), 200},
                                                    {QStringLiteral("Color"), QStringLiteral("#ff00ff00")}});
    LayerFile::write(QStringLiteral("Oak"), {{QStringLiteral("SerialNumber"), 5},
                                             {QStringLiteral("CodingSpeed"), 1200},
                                             {QStringLiteral("PowerSpeed"), 40},
                                             {QStringLiteral("Source"), 3},
                                             {QStringLiteral("Color"), QStringLiteral("#ff0000ff")}});
    LayerFile::write(QStringLiteral("Anodised"), {{QStringLiteral("SerialNumber"), 1},
                                                  {QStringLiteral("CodingSpeed"), 12000},
                                                  {QStringLiteral("PowerSpeed"), 25},
                                                  {QStringLiteral("Source"), 1},
                                                  {QStringLiteral("Color"), QStringLiteral("#ffffff00")}});
    CuttingLayerWidget panel;
    panel.resize(560, 487);
    // Rows count from 0. Ordered by serial number the files come as 1, 3, 5, which makes row 1
    // "Steel deep", the only one with a Type.
    panel.findChild<QTableWidget *>(QStringLiteral("tableWidget"))->selectRow(1);
    run.shot = run.take(&panel);
    return true;
}

// imagelibrary
bool imageLibrary(PageRun &run)
{
    // The library over a folder of mixed artwork, thumbnails built, one entry selected.
    QTemporaryDir folder;
    // A file that cannot be opened is skipped without a message and is then simply absent from the
    // folder.
    const auto write = [&folder](const char *name, const QByteArray &bytes) {
        QFile f(folder.filePath(QLatin1String(name)));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    };
    write("badge.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\"><circle cx=\"50\" "
                       "cy=\"50\" r=\"40\" fill=\"#e04040\"/><rect x=\"30\" y=\"30\" width=\"40\" "
                       "height=\"40\" fill=\"#2060d0\"/></svg>");
    write("outline.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 60\"><path d=\"M5 55 "
                         "L50 5 L95 55 Z M30 40 h40\" stroke=\"black\" fill=\"none\"/></svg>");
    // DXF is pairs of lines, a group code and its value. Codes 10 and 20 give a centre or start
    // point, 40 a radius, 11 and 21 an end point: two circles around the origin with radii 50 and
    // 20, crossed by a line from -60 to 60.
    write("flange.dxf", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n10\n0\n20\n0\n40\n50\n0\nCIRCLE\n10\n0\n20\n"
                        "0\n40\n20\n0\nLINE\n10\n-60\n20\n0\n11\n60\n21\n0\n0\nENDSEC\n0\nEOF\n");
    write("toolpath.nc", "G0 X0 Y0\nG1 X40 Y0\nG1 X40 Y20\nG1 X10 Y20\nG1 X10 Y35\nG1 X45 Y35\n");
    write("logo.ai", "%!PS-Adobe-3.0\n%AI5_BeginLayer\n0 0 m 100 0 l 50 80 l h S 30 20 m 70 20 l S\n");
    write("cut.plt", "IN;PU0,0;PD100,100;");
    write("part.cad", "x");
    // A new image holds undefined pixels; the gradient covers the whole rectangle, so no separate
    // clearing is needed.
    QImage photo(120, 80, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient gradient(0, 0, 120, 80);
    gradient.setColorAt(0, QColor(250, 200, 60));
    gradient.setColorAt(1, QColor(40, 120, 200));
    painter.fillRect(photo.rect(), gradient);
    painter.end();
    photo.save(folder.filePath(QStringLiteral("photo.png")));
    // The cast is unchecked and relies on the service registered under this name being a
    // ConfigSettings. Without the service the path stays as it was.
    auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    if (settings)
        settings->Set(QStringLiteral("System"), QStringLiteral("ImageLibraryPath"), folder.path());
    // Built after the path is set, and declared after the temporary folder, so it is destroyed
    // before the folder is removed.
    ImgRCLibrary library;
    library.resize(run.size.isValid() ? run.size : QSize(334, 420));
    library.show();
    PageRun::settle(300);
    // The returned pictures are dropped; asking is the point. It requests the thumbnail of every
    // row, including rows scrolled out of view, and the longer wait afterwards leaves time for
    // them to be finished before the picture.
    for (int r = 0; r < library.model()->rowCount(); ++r)
        library.model()->index(r).data(Qt::DecorationRole);
    PageRun::settle(800);
    library.listView()->setCurrentIndex(library.model()->index(1, 0));
    run.shot = run.take(&library);
    return true;
}

// systemsettings
bool systemSettings(PageRun &run)
{
    SystemSettingWidget page;
    run.shot = run.take(&page);
    return true;
}

// colourparams
bool colourParams(PageRun &run)
{
    // The entry parameter dialog on its fill page, as the table editor opens it.
    ModifyColorsParameters dialog(&run.window);
    MARK_PARAM mark;
    // Fields not assigned below keep the values newShapeDefault gives them, and mark is passed
    // just as constructed.
    fillParam fill = fillParam::newShapeDefault();
    fill.enableFill = true;
    fill.dist = 0.04f;
    fill.indent = 0.04;
    fill.index = 2;
    dialog.DisplayRelativeParameters(1, 0, mark, fill);
    run.shot = run.take(&dialog);
    return true;
}
} // namespace

// A new page needs its function above and an entry here, since the functions are local to this
// source and reachable only through this list. A dialog that needs no preparation can use
// shownDialog with its class, as the disclaimer does.
QList<PageEntry> DialogPages::pages()
{
    return {
        {QStringLiteral("message"), messageBox},
        {QStringLiteral("title"), titleBar},
        {QStringLiteral("input"), inputDialog},
        {QStringLiteral("disclaimer"), shownDialog<DisclaimerDialog>},
        {QStringLiteral("rangeslider"), rangeSlider},
        {QStringLiteral("cuttingsettings"), cuttingSettings},
        {QStringLiteral("cuttinglayer"), cuttingLayer},
        {QStringLiteral("imagelibrary"), imageLibrary},
        {QStringLiteral("systemsettings"), systemSettings},
        {QStringLiteral("materiallibrary"), materialLibrary},
        {QStringLiteral("librarymerge"), libraryMerge},
        {QStringLiteral("materialtest"), materialTest},
        {QStringLiteral("matrixpreview"), matrixPreview},
        {QStringLiteral("colourparams"), colourParams},
    };
}
