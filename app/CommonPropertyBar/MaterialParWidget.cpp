/*
 * Lets the user edit laser marking layers: a table shows one row per serial number, and the
 * editors beneath it hold the parameters of the current row. Data travels from the layer files
 * through InitTablePenName into the table cells, then on row selection through updateLayerParam
 * into the editors, and back to a file through WriteConfigFile. The row's cells are state too: the
 * number cell's background holds the layer colour and the source cell holds the source code, and
 * other methods read both from there. m_currentRow links editors to cells, and setting it to -1
 * cuts that link while values are loaded. Imports, library parameters and colour changes write
 * files first or last, but they end in the same table and colour list.
 */
#include "CommonPropertyBar/MaterialParWidget.h"

#include "CommonApi.h"
#include "DecimalInput.h"
#include "CommonPropertyBar/CustomComboBox.h"
#include "CommonPropertyBar/LayerConfigExchange.h"
#include "CommonPropertyBar/LayerFile.h"
#include "CommonPropertyBar/SelectedRowItemDelegate.h"
#include "DecimalSpinBox.h"
#include "GeneralSettingWidget.h"
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"
#include "Gravcore.h"
#include "ScreenScaleManager.h"
#include "ServiceManage.h"

#include <algorithm>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QMouseEvent>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QLayout>

#include <array>
#include <cmath>

namespace {
// Pen colours for rows without a layer file, indexed by row. penColor reads entries 1 to 15 and
// gives black for other rows, so the table may have more rows than there are colours here.
const std::array<QColor, 16> kPenColors{QColor(0, 0, 0),       QColor(0, 0, 255),     QColor(255, 0, 0),
                                        QColor(0, 255, 0),     QColor(255, 0, 255),   QColor(255, 255, 0),
                                        QColor(255, 125, 125), QColor(125, 0, 0),     QColor(125, 0, 125),
                                        QColor(125, 125, 0),   QColor(255, 125, 0),   QColor(0, 125, 255),
                                        QColor(255, 0, 125),   QColor(0, 125, 255),   QColor(125, 125, 0),
                                        QColor(125, 125, 255)};

// Ties a source code to its two labels. The code is what layer files store under "Source" and what
// the table cell keeps in kSourceRole. It is not the position in the box: code 3 stands at index
// 2, code 2 at index 3, and no entry has code 6, so look a code up with findData and do not use it
// as an index.
struct Source {
    int code;
    const char *tableName;
    const char *boxName;
};
// In box order.
// Names are translated where shown.
const std::array<Source, 7> kSources{{{0, QT_TRANSLATE_NOOP("MaterialParWidget", "蓝光"), QT_TRANSLATE_NOOP("MaterialParWidget", "蓝光")},
                                      {1, QT_TRANSLATE_NOOP("MaterialParWidget", "红外调Q"), QT_TRANSLATE_NOOP("MaterialParWidget", "红外调Q")},
                                      {3, QT_TRANSLATE_NOOP("MaterialParWidget", "CO₂(二氧化碳)"), QT_TRANSLATE_NOOP("MaterialParWidget", "CO₂(二氧化碳)")},
                                      {2, QT_TRANSLATE_NOOP("MaterialParWidget", "红外MOPA"), QT_TRANSLATE_NOOP("MaterialParWidget", "MOPA")},
                                      {4, QT_TRANSLATE_NOOP("MaterialParWidget", "UV(紫外)"), QT_TRANSLATE_NOOP("MaterialParWidget", "UV(紫外)")},
                                      {5, QT_TRANSLATE_NOOP("MaterialParWidget", "光源5"), QT_TRANSLATE_NOOP("MaterialParWidget", "光源5")},
                                      {7, QT_TRANSLATE_NOOP("MaterialParWidget", "UV1(紫外)"), QT_TRANSLATE_NOOP("MaterialParWidget", "UV1(紫外)")}}};

// Widths of the first six columns at scale 1. applyScale multiplies these numbers afresh on each
// call, so at factor 1.5 the first column asks for 120 pixels. The seventh column has no entry
// because it takes the remaining space.
const int kColumnWidths[6] = {80, 180, 80, 120, 80, 90};

// A column as wide as asked, or as its translated title needs.
void setColumnWidthAtLeastTitle(QTableWidget *table, int column, int width)
{
    table->setColumnWidth(column, std::max(width, table->horizontalHeader()->sectionSizeHint(column)));
}

// Type 1 is fill, and other values read as line. updateLayerParam makes the same choice for the
// type box, so cell and box agree even when a file holds an unexpected number.
QString modeText(int type)
{
    return type == 1 ? QObject::tr("填充") : QObject::tr("线条");
}

// The object name matters beyond styling: connectSlotsByName finds the on_<name>_<signal> slots
// through it, so a renamed box silently loses its slot. The parent owns the returned box.
QDoubleSpinBox *spinBox(const char *name, QWidget *parent)
{
    auto *box = new DecimalSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setMinimumHeight(30);
    box->setAlignment(Qt::AlignCenter);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return box;
}

// The layer name of a material-library entry: the part after the last " - ", characters a file
// name cannot hold replaced by "_", trimmed; "Layer_<row>" when that is still no layer name.
QString intakeName(const QString &text, int row)
{
    // For example, "Steel - 1 mm - cut a/b" gives "cut a/b" after the last separator and then "cut
    // a_b". Characters are replaced before the validity test, so a name is not rejected for a
    // slash that can simply be swapped. The "Layer_<row>" form keeps two unnamed entries on
    // different rows apart.
    QString name = text;
    const int at = name.lastIndexOf(QStringLiteral(" - "));
    // The separator is three characters long, space, dash and space, hence the 3.
    if (at >= 0)
        name = name.mid(at + 3);
    for (const QChar c : QStringLiteral("\\/:*?\"<>|"))
        name.replace(c, QLatin1Char('_'));
    name = name.trimmed();
    if (!LayerFile::isValidName(name))
        name = QStringLiteral("Layer_%1").arg(row);
    return name;
}

QString badNameMessage()
{
    return QObject::tr("图层名称不能包含 \\ / : * ? \" < > | 等字符！");
}
} // namespace

// The order of the calls below counts. buildForm creates the widgets the later steps use,
// InitTableWidget gives the rows their items before ranges and defaults make the editors emit
// changes, and InitTablePenName reads the files before the current name and the colour list are
// taken from the cells.
MaterialParWidget::MaterialParWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MaterialParWidget"));
    buildForm();
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::Dialog);
    // static_cast makes no runtime check, so the service registered under this name has to be a
    // Gravcore. InitIayerColor tests the pointer before use, so a null result here just means no
    // colours are handed on.
    m_lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_network = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    ColorComboBox->getTable(m_table);
    m_materialDepot = new MaterialDepotWidget(this);
    connect(m_materialDepot, &MaterialDepotWidget::allocateParams, this, &MaterialParWidget::applyMaterialParams);
    ImportMParamsBtn->show();

    setWindowTitle(tr("图层参数设置"));
    setWindowModality(Qt::ApplicationModal);
    InitTableWidget();
    InitParamRange();
    InitDefaultValue();
    InitTablePenName();
    // Taken after InitTablePenName, so it is the stored name of row 0 if a file exists for it, and
    // "0 Default" otherwise.
    m_currentLayerName = m_table->item(0, 1)->text();
    MaterialNameLineEdit->setText(m_currentLayerName);
    InitIayerColor();
    InitLineEdit();
    InitSourceComboBox();
    InitTypeComboBox();
    adjustSize();
    // The serial number follows the selected row and is not for typing. WriteConfigFile reads it
    // back from this field as the layer's identity, so an edited number would save the layer under
    // another row.
    SerialNumberLineEdit->setEnabled(false);

    connect(m_table, &QTableWidget::cellDoubleClicked, this, &MaterialParWidget::onTableCellDoubleClicked);
    // The clicked signal comes from user clicks and not from setChecked. The handler can therefore
    // set the other box, and updateLayerParam can load both boxes, without starting the handler
    // again.
    connect(EnableFillCheckBox, &QCheckBox::clicked, this, [this] { onFillSwitchClicked(true); });
    connect(OutLineCheckBox, &QCheckBox::clicked, this, [this] { onFillSwitchClicked(false); });
    ScreenScaleManager::instance()->registerWidget(this);
}

MaterialParWidget::~MaterialParWidget()
{
    ScreenScaleManager::instance()->unregisterWidget(this);
}

// Builds the form by hand: the table on top, a stack of three pages below it, then the buttons.
// Page 0 holds the marking parameters, page 1 the line settings and page 2 the fill settings.
// on_GeneralBtn_clicked computes the page from the type index, so the order of the addWidget calls
// on the stack must stay as it is.
void MaterialParWidget::buildForm()
{
    setStyleSheet(QStringLiteral(
        "QWidget#MaterialParWidget{background:white;font-family:\"Noto Sans CJK SC\";}"
        "QPushButton{background:white;border:1px solid #158cc5;border-radius:4px;color:black;padding:0 8px;}"
        "QPushButton:hover{background:#158cc5;color:white;}"
        "QPushButton#SaveBtn{background:#158cc5;color:white;border:none;}"
        "QPushButton#SaveBtn:hover{background:#02b5ec;}QPushButton#SaveBtn:pressed{background:#106c96;}"
        "QLineEdit,QComboBox,QDoubleSpinBox{border:1px solid #c8c8c8;border-radius:3px;}"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, grid->contentsMargins().top(), 16, 16);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setMinimumHeight(261);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_table, 0, 0);

    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setMinimumHeight(80);
    grid->addWidget(stackedWidget, 1, 0);

    // Page 0: marking parameters.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto *pg = new QGridLayout(page);
    int row = 0;
    // Puts a label and its editor on the next row of page 0 and moves the row counter on, so the
    // order of the calls is the order on screen. The label is returned because some are hidden
    // later together with their editor.
    const auto pair = [&](const char *labelName, const QString &text, QWidget *editor) {
        auto *label = new QLabel(text, page);
        label->setObjectName(QLatin1String(labelName));
        editor->setMinimumHeight(30);
        pg->addWidget(label, row, 0);
        pg->addWidget(editor, row, 1);
        ++row;
        return label;
    };
    SerialNumberLineEdit = new QLineEdit(QStringLiteral("0"), page);
    SerialNumberLineEdit->setObjectName(QStringLiteral("SerialNumberLineEdit"));
    SerialNumberLineEdit->setAlignment(Qt::AlignCenter);
    pair("label", tr("序号"), SerialNumberLineEdit);
    NumberMachiningSpinBox = spinBox("NumberMachiningSpinBox", page);
    label_2 = pair("label_2", tr("加工次数"), NumberMachiningSpinBox);
    CodingSpeedSpinBox = spinBox("CodingSpeedSpinBox", page);
    pair("label_4", tr("打标速度(mm/s)"), CodingSpeedSpinBox);
    AxisSpeedSpinBox = spinBox("AxisSpeedSpinBox", page);
    // Collects labels and editors that stay out of sight. Both go in, since hiding the editor
    // alone would leave a lone caption in the grid.
    QList<QWidget *> hidden{pair("label_3", tr("轴速度(mm/s)"), AxisSpeedSpinBox), AxisSpeedSpinBox};
    PowerSpinBox = spinBox("PowerSpinBox", page);
    pair("label_6", tr("功率(%)"), PowerSpinBox);
    FrequanceSpinBox = spinBox("FrequanceSpinBox", page);
    pair("label_7", tr("频率(kHz)"), FrequanceSpinBox);
    PulseWidthLineEdit = new QLineEdit(page);
    PulseWidthLineEdit->setObjectName(QStringLiteral("PulseWidthLineEdit"));
    PulseWidthLineEdit->setAlignment(Qt::AlignCenter);
    pair("label_5", tr("脉宽(ns)"), PulseWidthLineEdit);
    LightDelaySpinBox = spinBox("LightDelaySpinBox", page);
    hidden << pair("label_13", tr("开光延时(μs)"), LightDelaySpinBox) << LightDelaySpinBox;
    CloseLightSpinBox = spinBox("CloseLightSpinBox", page);
    hidden << pair("label_14", tr("关光延时(μs)"), CloseLightSpinBox) << CloseLightSpinBox;
    SprayCodeDelaySpinBox = spinBox("SprayCodeDelaySpinBox", page);
    hidden << pair("label_16", tr("喷码延时(μs)"), SprayCodeDelaySpinBox) << SprayCodeDelaySpinBox;
    CornerDelaySpinBox = spinBox("CornerDelaySpinBox", page);
    hidden << pair("label_15", tr("拐点延时(μs)"), CornerDelaySpinBox) << CornerDelaySpinBox;
    comboBox_source = new QComboBox(page);
    comboBox_source->setObjectName(QStringLiteral("comboBox_source"));
    pair("label_8", tr("光源"), comboBox_source);
    comboBox_type = new QComboBox(page);
    comboBox_type->setObjectName(QStringLiteral("comboBox_type"));
    pair("label_9", tr("模式"), comboBox_type);
    // Hidden editors still carry data. updateLayerParam loads the axis speed and the four delays
    // into them, and WriteConfigFile writes them out, so removing one of these boxes would drop
    // its value from saved layers.
    for (QWidget *w : hidden)
        w->hide();
    stackedWidget->addWidget(page);

    // Page 1: line settings.
    auto *page2 = new QWidget;
    page2->setObjectName(QStringLiteral("page_2"));
    auto *lg = new QGridLayout(page2);
    auto *label10 = new QLabel(tr("切口偏移(毫米)"), page2);
    label10->setObjectName(QStringLiteral("label_10"));
    doubleSpinBox_IncisionOffset = spinBox("doubleSpinBox_IncisionOffset", page2);
    label_11 = new QLabel(QStringLiteral("（关）"), page2);
    label_11->setObjectName(QStringLiteral("label_11"));
    label_11->setAlignment(Qt::AlignCenter);
    lg->addWidget(label10, 0, 0);
    lg->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding), 0, 1);
    lg->addWidget(doubleSpinBox_IncisionOffset, 0, 2);
    lg->addWidget(label_11, 0, 3);
    lg->setColumnStretch(0, 2);
    lg->setColumnStretch(1, 8);
    lg->setColumnStretch(2, 6);
    stackedWidget->addWidget(page2);

    // Page 2: fill settings.
    auto *page3 = new QWidget;
    page3->setObjectName(QStringLiteral("page_3"));
    auto *fg = new QGridLayout(page3);
    EnableFillCheckBox = new QCheckBox(tr("使能填充"), page3);
    EnableFillCheckBox->setObjectName(QStringLiteral("EnableFillCheckBox"));
    OutLineCheckBox = new QCheckBox(tr("外框"), page3);
    OutLineCheckBox->setObjectName(QStringLiteral("OutLineCheckBox"));
    fg->addWidget(EnableFillCheckBox, 0, 0, 1, 2);
    fg->addWidget(OutLineCheckBox, 0, 3);
    FillTyoeComboBox = new QComboBox(page3);
    FillTyoeComboBox->setObjectName(QStringLiteral("FillTyoeComboBox"));
    FillTyoeComboBox->addItem(tr("线填充"));
    FillSpaceLineEdit = new QLineEdit(page3);
    FillSpaceLineEdit->setObjectName(QStringLiteral("FillSpaceLineEdit"));
    FillAngleLineEdit = new QLineEdit(page3);
    FillAngleLineEdit->setObjectName(QStringLiteral("FillAngleLineEdit"));
    IndentationLineEdit = new QLineEdit(page3);
    IndentationLineEdit->setObjectName(QStringLiteral("IndentationLineEdit"));
    FillModeComboBox = new QComboBox(page3);
    FillModeComboBox->setObjectName(QStringLiteral("FillModeComboBox"));
    const std::array<std::pair<const char *, QString>, 5> fillRows{{{"label_19", tr("类型")},
                                                                    {"label_18", tr("间距")},
                                                                    {"label_37", tr("角度")},
                                                                    {"label_12", tr("缩进")},
                                                                    {"label_21", tr("填充方式")}}};
    // Runs parallel to fillRows: entry i of one array belongs to entry i of the other. An editor
    // added or moved here needs the same change there, and the loop bound of 5 has to follow.
    const std::array<QWidget *, 5> fillEditors{FillTyoeComboBox, FillSpaceLineEdit, FillAngleLineEdit,
                                               IndentationLineEdit, FillModeComboBox};
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(fillRows[i].second, page3);
        label->setObjectName(QLatin1String(fillRows[i].first));
        // Row 0 of this page is taken by the two check boxes, so the pairs start at row 1.
        fg->addWidget(label, i + 1, 0);
        fg->addWidget(fillEditors[i], i + 1, 3);
    }
    for (int c = 0; c < 4; ++c)
        fg->setColumnStretch(c, c == 3 ? 2 : 1);
    stackedWidget->addWidget(page3);
    stackedWidget->setCurrentIndex(0);

    // Buttons.
    auto *bg = new QGridLayout;
    // Buttons get the dialog as parent, so they exist as named children when connectSlotsByName
    // runs, even before their layout is attached to the grid.
    const auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumHeight(28);
        return b;
    };
    MaterialNameBtn = button("MaterialNameBtn", tr("图层名称"));
    MaterialNameBtn->setMaximumHeight(28);
    MaterialNameLineEdit = new QLineEdit(this);
    MaterialNameLineEdit->setObjectName(QStringLiteral("MaterialNameLineEdit"));
    ImportMParamsBtn = button("ImportMParamsBtn", tr("导入材料参数"));
    ColorComboBox = new CustomComboBox(this);
    ColorComboBox->setObjectName(QStringLiteral("ColorComboBox"));
    ColorComboBox->setMinimumHeight(31);
    GeneralBtn = button("GeneralBtn", tr("通用"));
    // Mind the names of this button and the next. ImportLayerParametersBtn has the export caption
    // and its slot writes a file; ExportLayerParametersBtn has the import caption and its slot
    // reads one. The slots are bound by object name, so renaming a button means renaming its slot
    // too.
    ImportLayerParametersBtn = button("ImportLayerParametersBtn", tr("导出图层参数"));
    ExportLayerParametersBtn = button("ExportLayerParametersBtn", tr("导入图层参数"));
    SaveBtn = button("SaveBtn", tr("保存"));
    bg->addWidget(MaterialNameBtn, 0, 0);
    bg->addWidget(MaterialNameLineEdit, 0, 1);
    bg->addWidget(ImportMParamsBtn, 1, 0);
    bg->addWidget(ColorComboBox, 1, 1);
    bg->addWidget(GeneralBtn, 3, 0, 1, 2);
    bg->addWidget(ImportLayerParametersBtn, 4, 0);
    bg->addWidget(ExportLayerParametersBtn, 4, 1);
    bg->addWidget(SaveBtn, 6, 0, 1, 2);
    bg->setColumnStretch(0, 2);
    bg->setColumnStretch(1, 6);
    grid->addLayout(bg, 2, 0);

    resize(661, 904);
    setMinimumSize(641, 40);
    // Has to come after the widgets have their object names and sit below this dialog, because it
    // searches the children by name and connects what it finds at this moment. From here on,
    // changes in the editors reach the on_... slots, also during the rest of the construction.
    QMetaObject::connectSlotsByName(this);
}

// Row 0 and rows above 15 are black. The range test also keeps the array access within its 16
// entries.
QColor MaterialParWidget::penColor(int row)
{
    return row >= 1 && row <= 15 ? kPenColors[row] : QColor(0, 0, 0);
}

// Finds the label by code and not by position. An unknown code, such as 6, gets the same label as
// code 1, so the cell text alone does not tell the code; the number itself is kept in kSourceRole.
QString MaterialParWidget::sourceName(int code)
{
    for (const Source &s : kSources)
        if (s.code == code)
            return tr(s.tableName);
    return tr("红外调Q");
}

// Picks black or white text by the brightness of the background. The weights add up to 1000, so
// the sum runs from 0 to 255000 and integers suffice. Grey 128 gives 128000 and black text, grey
// 127 gives 127000 and white text; pure red gives 76245 and white, pure green 149685 and black.
QColor MaterialParWidget::textColorFor(const QColor &background)
{
    const int luma = 299 * background.red() + 587 * background.green() + 114 * background.blue();
    return luma > 127999 ? QColor(Qt::black) : QColor(Qt::white);
}

// Sets up columns and behaviour, fills the rows with defaults and selects row 0. Editing in place
// is off, so cell texts change through code alone, and whole single rows are selected, which the
// selection handler relies on when it takes the first selected item's row.
void MaterialParWidget::InitTableWidget()
{
    m_table->setRowCount(kRows);
    m_table->setColumnCount(7);
    m_table->setHorizontalHeaderLabels(
        {tr("笔号"), tr("名称"), tr("模式"), tr("加工次数"), tr("功率"), tr("光源"), QString()});
    QHeaderView *header = m_table->horizontalHeader();
    // Columns 0 to 5 get fixed starting widths here; column 6 is handled separately below as the
    // stretching one.
    for (int c = 0; c < 6; ++c)
        setColumnWidthAtLeastTitle(m_table, c, kColumnWidths[c]);
    // The empty last column may shrink to nothing (the stretch keeps the size it starts from as its
    // least): no horizontal scroll bar at the window's width.
    header->setMinimumSectionSize(1);
    m_table->setColumnWidth(6, 1);
    header->setStretchLastSection(true);
    header->setFixedHeight(30);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setHighlightSections(false);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setItemDelegate(new SelectedRowItemDelegate(m_table));
    InitTableWidgetData();
    // Made current before the two signals are connected, so this first selection does not load a
    // layer while the editors have neither ranges nor entries yet.
    m_table->setCurrentCell(0, 0);
    connect(m_table, &QTableWidget::itemClicked, this, &MaterialParWidget::getTheItemRowName);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &MaterialParWidget::onItemSelectionChanged);
}

// Gives every row its six items with default contents. Later code calls item(row, column) without
// testing for null, so this has to run before anything reads or colours the table.
void MaterialParWidget::InitTableWidgetData()
{
    const QSignalBlocker block(m_table);
    for (int row = 0; row < kRows; ++row)
        fillRow(row, nullptr);
}

// Shows one layer in a row, or the defaults when file is null. It is the one place that turns
// layer data into cells, and both the first fill and later reloads go through it. The number cell
// must be made before setColorCell, which expects the item to exist.
void MaterialParWidget::fillRow(int row, const LayerFile *file)
{
    // Items are kept and only changed cells touched: a reload runs on every show and close of the
    // table and mostly finds what it shows already.
    const auto cell = [&](int column, const QString &text) {
        QTableWidgetItem *item = m_table->item(row, column);
        if (!item) {
            item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            m_table->setItem(row, column, item);
        } else if (item->text() != text) {
            item->setText(text);
        }
        return item;
    };
    cell(0, QString::number(row));
    if (file) {
        const int type = file->integer(QStringLiteral("Type"), 0);
        const int source = file->integer(QStringLiteral("Source"), 0);
        setColorCell(row, QColor::fromString(file->text(QStringLiteral("Color"))));
        cell(1, file->name());
        cell(2, modeText(type));
        cell(3, QString::number(file->real(QStringLiteral("NumberMachining"), 0)));
        cell(4, DecimalInput::display(file->real(QStringLiteral("PowerSpeed"), 0), 2));
        // The label goes into the text and the code into kSourceRole. onItemSelectionChanged reads
        // the code back for rows without a file, where the text would be ambiguous.
        cell(5, sourceName(source))->setData(kSourceRole, source);
    } else {
        // Light pen colours get dark numbers, as stored colours do.
        setColorCell(row, penColor(row));
        // Row 3 becomes "3 Default". showSelectedLaser recognises default layers by the " Default"
        // part, so the two texts must be changed together.
        cell(1, QString::number(row) + QStringLiteral(" Default"));
        cell(2, modeText(0));
        cell(3, QStringLiteral("1"));
        // The pass count of 1, the line mode and this power of 60 match what InitDefaultValue puts
        // into the editors, so a row without a file shows the same numbers above and below.
        cell(4, DecimalInput::display(60.0, 2));
        cell(5, sourceName(1))->setData(kSourceRole, 1);
    }
    // m_rowHeight is set by applyScale. A row that has another height is brought to it here; equal
    // heights are left alone to spare a relayout.
    if (m_table->rowHeight(row) != m_rowHeight)
        m_table->setRowHeight(row, m_rowHeight);
}

// Rereads the layer files and rebuilds the rows from them. Rows without a file return to their
// defaults, so cell changes that were not saved are lost. The editors are not touched; callers
// that need them renewed call selectFirstRow or updateLayerParam afterwards.
void MaterialParWidget::InitTablePenName()
{
    static const QStringList shown{QStringLiteral("NumberMachining"), QStringLiteral("PowerSpeed"),
                                   QStringLiteral("Source"), QStringLiteral("Type"), QStringLiteral("Color")};
    // Asks for the five keys that fillRow displays. A further column fed from a file needs its key
    // in this list as well.
    const QList<LayerFile> layers = LayerFile::layers(shown);
    // Sorted listing: of two files with one serial number the later name fills the row.
    std::array<const LayerFile *, kRows> ofRow{};
    // The array points into layers, which must outlive the loop that fills the rows. The serial
    // number is tested before it serves as an index, so a file with a number outside the table is
    // skipped, and a row with no match keeps its null pointer.
    for (const LayerFile &layer : layers)
        if (validRow(layer.serialNumber()))
            ofRow[layer.serialNumber()] = &layer;
    {
        const QSignalBlocker block(m_table);
        for (int row = 0; row < kRows; ++row)
            fillRow(row, ofRow[row]);
    }
    // The name in the current row may have changed with the reload. m_currentLayerName has to
    // follow, because WriteConfigFile takes it as the old name and removes the file of that name
    // after a rename.
    if (validRow(m_currentRow) && !m_table->item(m_currentRow, 1)->text().isEmpty())
        m_currentLayerName = m_table->item(m_currentRow, 1)->text();
}

// The background of the number cell is where a layer's colour is kept while the dialog runs:
// layerColors, WriteConfigFile and the colour dialog read it from there. The text colour is
// derived anew each time so the number stays readable.
void MaterialParWidget::setColorCell(int row, const QColor &color)
{
    QTableWidgetItem *item = m_table->item(row, 0);
    item->setBackground(QBrush(color));
    item->setForeground(QBrush(textColorFor(color)));
}

// Builds the colour list by position: black at index 0, row r at index r + 1, then five fixed
// colours. That makes 1 + kRows + 5 entries, which is the size reserved. Inserting a colour in
// front would shift the rows for whoever reads the list by index.
QList<QColor> MaterialParWidget::layerColors() const
{
    QList<QColor> colors;
    colors.reserve(kRows + 6);
    colors << QColor(Qt::black);
    for (int row = 0; row < kRows; ++row)
        colors << m_table->item(row, 0)->background().color();
    colors << QColor(Qt::red) << QColor(Qt::blue) << QColor(Qt::white) << QColor(Qt::black)
           << QColor(QStringLiteral("#c0f3c4"));
    return colors;
}

// Hands the complete list to m_lib, not just a changed entry. It reads the cells, so call it after
// the table shows the new colours; without m_lib it has no effect beyond the log line.
void MaterialParWidget::InitIayerColor()
{
    const QList<QColor> colors = layerColors();
    qDebug() << "图层颜色个数：" << colors.size();
    if (m_lib)
        m_lib->setLayerColor(colors);
}

// Sets the limits that also apply to loaded values, as setValue pulls a number into the range: a
// stored speed of 20000 shows as 10000 and would be saved as 10000. Run it before defaults or
// files are loaded, since the ranges a spin box starts with are narrower.
void MaterialParWidget::InitParamRange()
{
    const auto range = [](QDoubleSpinBox *box, double lo, double hi, int decimals = 0) {
        // Decimals come first because setRange rounds the limits to the current number of
        // decimals.
        box->setDecimals(decimals);
        box->setRange(lo, hi);
    };
    range(NumberMachiningSpinBox, 1, 1000000);
    range(CodingSpeedSpinBox, 1, 10000);
    range(AxisSpeedSpinBox, 1, 100);
    range(PowerSpinBox, 0, 100);
    range(FrequanceSpinBox, 1, 2000);
    range(LightDelaySpinBox, -100000, 100000);
    range(CloseLightSpinBox, 0, 100000);
    range(SprayCodeDelaySpinBox, 0, 100000);
    range(CornerDelaySpinBox, 0, 100000);
    range(doubleSpinBox_IncisionOffset, -5, 5, 3);
    doubleSpinBox_IncisionOffset->setSingleStep(0.025);
}

// Puts the editors into the state of a layer without a file. With a valid m_currentRow the changes
// also run into that row's cells through the editor slots. The source is not set here, so
// onItemSelectionChanged takes it from the table cell afterwards.
void MaterialParWidget::InitDefaultValue()
{
    NumberMachiningSpinBox->setValue(1);
    CodingSpeedSpinBox->setValue(1000);
    PowerSpinBox->setValue(60);
    FrequanceSpinBox->setValue(30);
    PulseWidthLineEdit->setText(QStringLiteral("200"));
    LightDelaySpinBox->setValue(40);
    CloseLightSpinBox->setValue(140);
    SprayCodeDelaySpinBox->setValue(0);
    CornerDelaySpinBox->setValue(10);
    comboBox_type->setCurrentIndex(0);
    doubleSpinBox_IncisionOffset->setValue(0);
    EnableFillCheckBox->setChecked(true);
    OutLineCheckBox->setChecked(false);
    FillTyoeComboBox->setCurrentIndex(0);
    FillSpaceLineEdit->setText(DecimalInput::fromPlain(QStringLiteral("0.04")));
    FillAngleLineEdit->setText(QStringLiteral("90"));
    IndentationLineEdit->setText(QStringLiteral("0"));
    FillModeComboBox->setCurrentIndex(0);
    // The colour button shows the row's own colour and not a fixed default. While no row is
    // current there is no cell to read, hence the test.
    if (validRow(m_currentRow))
        ColorComboBox->setDefaultItem(QString(), m_table->item(m_currentRow, 0)->background().color());
}

void MaterialParWidget::InitLineEdit()
{
    SerialNumberLineEdit->setValidator(DecimalInput::validator(false, 2, SerialNumberLineEdit));
    PulseWidthLineEdit->setValidator(DecimalInput::validator(false, 2, PulseWidthLineEdit));
}

// Stores the code as item data, so currentData gives the code and findData the position. Signals
// are blocked because clear and addItem change the current index, and these changes are no choice
// by the user. If m_source is not in the list, findData gives -1 and nothing is selected.
void MaterialParWidget::InitSourceComboBox()
{
    const QSignalBlocker block(comboBox_source);
    comboBox_source->clear();
    for (const Source &s : kSources)
        comboBox_source->addItem(tr(s.boxName), s.code);
    comboBox_source->setCurrentIndex(comboBox_source->findData(m_source));
}

// Here position and code coincide: line is 0 and fill is 1, and the five fill modes run from 0 to
// 4. Other methods save and load the plain index of these boxes, so a new entry belongs at the
// end, and the clamp in updateLayerParam must grow with it.
void MaterialParWidget::InitTypeComboBox()
{
    {
        const QSignalBlocker blockType(comboBox_type);
        comboBox_type->clear();
        comboBox_type->addItem(tr("线条"), 0);
        comboBox_type->addItem(tr("填充"), 1);
        const QSignalBlocker blockMode(FillModeComboBox);
        FillModeComboBox->clear();
        int code = 0;
        for (const QString &mode : {tr("单向填充"), tr("双向填充"), tr("弓形填充"), tr("优化双向填充"), tr("优化弓形填充")})
            FillModeComboBox->addItem(mode, code++);
    }
    comboBox_type->setCurrentIndex(0);
    FillModeComboBox->setCurrentIndex(0);
    // The boxes are editable merely to obtain a line edit whose text can be centred; read-only
    // keeps the user from typing. Pressing the line edit does not open the list as a plain box
    // would, so the event filter supplies that.
    for (QComboBox *box : {comboBox_source, comboBox_type, FillTyoeComboBox, FillModeComboBox}) {
        box->setEditable(true);
        auto *edit = new QLineEdit(box);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignCenter);
        box->setLineEdit(edit);
        edit->installEventFilter(this);
    }
    // Connected after the boxes are filled, so the setup does not write into the table. The type
    // box is missing here because its slot is bound by name in buildForm.
    connect(comboBox_source, &QComboBox::currentIndexChanged, this, &MaterialParWidget::onSourceComboBoxChanged);
    connect(FillTyoeComboBox, &QComboBox::currentIndexChanged, this, &MaterialParWidget::onSourceComboBoxChanged);
    connect(FillModeComboBox, &QComboBox::currentIndexChanged, this, &MaterialParWidget::onSourceComboBoxChanged);
}

// Opens the list of a combo box when its read-only line edit is pressed with the left button. It
// relies on the line edit being a direct child of its box, as InitTypeComboBox creates it. The
// event is passed on and not swallowed.
bool MaterialParWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
            if (auto *box = qobject_cast<QComboBox *>(edit->parentWidget())) {
                // The list opens 100 ms later, once the press itself has been dealt with. Passing
                // box as the context drops the call if the box is destroyed in the meantime, and
                // the visibility test avoids opening a list that is open already.
                QTimer::singleShot(100, box, [box] {
                    box->setFocus();
                    if (!box->view()->isVisible())
                        box->showPopup();
                });
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Keeps one of the two boxes checked after a click. The clicked box has already changed when this
// runs: switching it on clears the other, and switching it off while the other is off turns the
// other on. With fill on and outline off, a click on fill therefore leaves just the outline on.
void MaterialParWidget::onFillSwitchClicked(bool fillClicked)
{
    QCheckBox *clicked = fillClicked ? EnableFillCheckBox : OutLineCheckBox;
    QCheckBox *other = fillClicked ? OutLineCheckBox : EnableFillCheckBox;
    if (clicked->isChecked())
        other->setChecked(false);
    else if (!other->isChecked())
        other->setChecked(true);
}

void MaterialParWidget::on_GeneralBtn_clicked()
{
    if (stackedWidget->currentIndex() == 0) {
        // Index 0, line, leads to page 1 and index 1, fill, to page 2. Page 0 is the marking page,
        // which is why 1 is added.
        stackedWidget->setCurrentIndex(comboBox_type->currentIndex() + 1);
        GeneralBtn->setText(tr("返回标刻参数界面"));
    } else {
        stackedWidget->setCurrentIndex(0);
        GeneralBtn->setText(tr("通用"));
    }
    adjustSize();
}

// Shows the direction of the offset in words: above zero outward, below zero inward, zero off.
void MaterialParWidget::on_doubleSpinBox_IncisionOffset_valueChanged(double value)
{
    // The box has three decimals, so its smallest step away from zero is 0.001 and the tolerance
    // catches nothing but rounding residue. Such a residue is set to an exact 0, with signals
    // blocked so the slot does not call itself.
    if (std::abs(value) < 0.000001) {
        const QSignalBlocker block(doubleSpinBox_IncisionOffset);
        doubleSpinBox_IncisionOffset->setValue(0);
        label_11->setText(tr("(关)"));
    } else {
        label_11->setText(value > 0 ? tr("向外") : tr("向内"));
    }
}

// Pen indexes are two ahead of the rows: index 2 is row 0, index 7 is row 5. Indexes below 2, the
// values 258 and 259, and those past the last row have no layer name and give an empty string.
QString MaterialParWidget::getLaserName(int penIndex) const
{
    if (penIndex < 2 || penIndex == 258 || penIndex == 259 || penIndex - 2 >= m_table->rowCount())
        return QString();
    return m_table->item(penIndex - 2, 1)->text();
}

// Returns the first row with that name. An unknown name gives 0, the same result as a match in row
// 0, so a caller that must tell them apart has to compare the name itself.
int MaterialParWidget::getLaserIndex(const QString &name) const
{
    for (int row = 0; row < kRows; ++row)
        if (m_table->item(row, 1)->text() == name)
            return row;
    return 0;
}

// Selects a layer as if its row had been clicked, so the table, the editors and m_currentLayerName
// change through the usual handlers. The first matching row wins; if none matches, the selection
// stays as it is.
void MaterialParWidget::showSelectedLaser(const QString &name)
{
    // The default layer: an empty name, or its key.
    const bool anyDefault = name.isEmpty() || name == QStringLiteral("默认");
    for (int row = 0; row < kRows; ++row) {
        QTableWidgetItem *item = m_table->item(row, 1);
        if (anyDefault ? item->text().contains(QStringLiteral(" Default")) : item->text() == name) {
            // Remembered before the click is emitted, because getTheItemRowName moves the current
            // row and the comparison afterwards would then hold every time.
            const int before = m_table->currentRow();
            emit m_table->itemClicked(item);
            // On the row already current the click changes no selection, so nothing loaded its
            // file: the editors would go on showing what they held before.
            if (before == row)
                onItemSelectionChanged();
            if (!anyDefault)
                m_currentLayerName = name;
            return;
        }
    }
}

// Messages go through here so that a messageSink, when set, can receive them in place of the
// dialog. Without one the call blocks until the user closes the box.
void MaterialParWidget::showMessageBox(const QString &text)
{
    if (messageSink) {
        messageSink(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, tr("提示"), text, QMessageBox::NoButton, this);
    QPushButton *ok = box.addButton(tr("确定"), QMessageBox::AcceptRole);
    ok->setMinimumSize(40, 25);
    ok->setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 10));
    ok->setStyleSheet(QStringLiteral("QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}"
                                     "QPushButton:hover{background-color: #02b5ec;}"));
    box.setMinimumSize(500, 100);
    box.exec();
}

// Handles a click on a row, real or emitted by showSelectedLaser. It updates the name, the serial
// number and m_currentRow, while the parameters are loaded by onItemSelectionChanged if the
// selection moves.
void MaterialParWidget::getTheItemRowName(QTableWidgetItem *item)
{
    // An item that belongs to no table has no row. The -1 makes the range test below end the call
    // before a cell is read.
    m_currentRow = item->tableWidget() ? item->row() : -1;
    qDebug() << "ItemClickSignal行号" << m_currentRow;
    ColorComboBox->setColorBtn();
    if (!validRow(m_currentRow))
        return;
    const QString name = m_table->item(m_currentRow, 1)->text();
    {
        const QSignalBlocker block(MaterialNameLineEdit);
        MaterialNameLineEdit->setText(name);
    }
    SerialNumberLineEdit->setText(QString::number(m_currentRow));
    m_currentLayerName = name;
    // Comes last, since it can trigger onItemSelectionChanged, which then runs with the current
    // row already set.
    m_table->setCurrentItem(item);
}

// Loads the editors for the newly selected row, from its file if there is one and from the
// defaults otherwise. The table names the layer, so the row's name cell must be up to date before
// this runs.
void MaterialParWidget::onItemSelectionChanged()
{
    QTableWidgetItem *current = m_table->currentItem();
    if (!current)
        return;
    int r = current->row();
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    // If the selection and the current item point to different rows, the selected row decides.
    if (!selected.isEmpty())
        r = selected.first()->row();
    m_currentRow = r;
    qDebug() << "切换图层，当前图层行号：" << r;
    const QString name = m_table->item(r, 1)->text();
    const QSignalBlocker block(MaterialNameLineEdit);
    if (LayerFile::open(name)) {
        updateLayerParam(name);
        ColorComboBox->setDefaultItem(QString(), m_table->item(r, 0)->background().color());
    } else {
        qDebug() << "找不到该图层文件，使用默认参数";
        InitDefaultValue();
        // The defaults hold no source, so it comes from the code kept in the cell. When this
        // changes the box, onSourceComboBoxChanged runs and puts the code into m_source, which is
        // what a save writes.
        const int source = m_table->item(r, 5)->data(kSourceRole).toInt();
        const int index = comboBox_source->findData(source);
        qDebug() << "当前光源：" << source << "找到的索引" << index;
        if (index >= 0)
            comboBox_source->setCurrentIndex(index);
        SerialNumberLineEdit->setText(QString::number(r));
    }
    MaterialNameLineEdit->setText(name);
    m_currentLayerName = name;
}

// Reads the layer's file into the editors; a missing key, or a missing file, gives the fallback
// named in each line. Those fallbacks are for incomplete files and differ from InitDefaultValue:
// the speed falls back to 1 here, but is 1000 for a layer without a file.
void MaterialParWidget::updateLayerParam(const QString &name)
{
    const std::optional<LayerFile> file = LayerFile::open(name);
    const auto real = [&](const char *key, double fallback) {
        return file ? file->real(QLatin1String(key), fallback) : fallback;
    };
    const auto integer = [&](const char *key, int fallback) {
        return file ? file->integer(QLatin1String(key), fallback) : fallback;
    };
    const int serial = file ? file->serialNumber() : 0;
    // Rows, ranges and the row's own cells must not be rewritten by the editors while loading.
    const int row = m_currentRow;
    // The slots of the editors test m_currentRow before writing a cell, so -1 silences them while
    // the values go in. They still run, which is wanted for the text beside the incision offset.
    m_currentRow = -1;
    m_source = integer("Source", 0);
    SerialNumberLineEdit->setText(QString::number(serial));
    NumberMachiningSpinBox->setValue(std::round(real("NumberMachining", 1)));
    CodingSpeedSpinBox->setValue(real("CodingSpeed", 1));
    AxisSpeedSpinBox->setValue(real("AxisSpeed", 1));
    PowerSpinBox->setValue(real("PowerSpeed", 0));
    FrequanceSpinBox->setValue(real("Frequence", 1));
    PulseWidthLineEdit->setText(DecimalInput::general(real("PulseWidth", 0)));
    LightDelaySpinBox->setValue(real("LightDelay", 0));
    CloseLightSpinBox->setValue(real("CloseLight", 0));
    SprayCodeDelaySpinBox->setValue(real("SprayCodeDelay", 0));
    CornerDelaySpinBox->setValue(real("CornerDelay", 0));
    // Reduces the stored type to the two entries of the box: 1 selects fill and anything else
    // line, as in modeText.
    comboBox_type->setCurrentIndex(integer("Type", 0) == 1 ? 1 : 0);
    doubleSpinBox_IncisionOffset->setValue(real("IncisionOffset", 0));
    EnableFillCheckBox->setChecked(file ? file->boolean(QStringLiteral("EnableFill"), true) : true);
    OutLineCheckBox->setChecked(file ? file->boolean(QStringLiteral("OutLine"), false) : false);
    FillTyoeComboBox->setCurrentIndex(0);
    FillSpaceLineEdit->setText(DecimalInput::display(file ? file->fillSpace(0.04) : 0.04, 3));
    FillAngleLineEdit->setText(DecimalInput::display(real("FillAngle", 0), 3));
    IndentationLineEdit->setText(DecimalInput::display(real("Indentation", 0), 3));
    // Limits the stored mode to the five entries, so 9 becomes 4 and -1 becomes 0. An index
    // outside the list would leave the box without a selection, and a save would then write -1.
    FillModeComboBox->setCurrentIndex(std::clamp(integer("FillMode", 0), 0, 4));
    const int index = comboBox_source->findData(m_source);
    qDebug() << "找到的索引" << index;
    {
        const QSignalBlocker block(comboBox_source);
        if (index >= 0)
            comboBox_source->setCurrentIndex(index);
    }
    m_currentRow = row;
    qDebug() << "当前序列号" << serial;
    // The file's serial number decides the current row, even if another row was current before.
    // Signals are blocked because moving the cell would otherwise call onItemSelectionChanged,
    // which calls this method.
    if (file && validRow(serial)) {
        const QSignalBlocker block(m_table);
        m_table->setCurrentCell(serial, 0);
        m_currentRow = serial;
    }
}

// Serves the source box and the two fill boxes. The argument is used just to turn away an empty
// selection; code and text are read from the source box, so a change of fill type or mode merely
// writes the present source again.
void MaterialParWidget::onSourceComboBoxChanged(int index)
{
    if (index < 0)
        return;
    m_source = comboBox_source->currentData().toInt();
    if (!validRow(m_currentRow))
        return;
    QTableWidgetItem *cell = m_table->item(m_currentRow, 5);
    cell->setText(comboBox_source->currentText());
    cell->setData(kSourceRole, m_source);
}

// The index equals the type code, which lets it go straight to modeText. Like the next two slots
// it copies an editor's value into the current row and does nothing while m_currentRow is -1.
void MaterialParWidget::on_comboBox_type_currentIndexChanged(int index)
{
    if (validRow(m_currentRow))
        m_table->item(m_currentRow, 2)->setText(modeText(index));
}

void MaterialParWidget::on_NumberMachiningSpinBox_textChanged(const QString &text)
{
    if (validRow(m_currentRow))
        m_table->item(m_currentRow, 3)->setText(text);
}

void MaterialParWidget::on_PowerSpinBox_valueChanged(double value)
{
    if (validRow(m_currentRow))
        m_table->item(m_currentRow, 4)->setText(DecimalInput::display(value, 2));
}

// Puts a name back after a rejected or finished change. With the field's signals blocked,
// listeners do not take the correction for new input.
void MaterialParWidget::restoreNameField(const QString &name)
{
    const QSignalBlocker block(MaterialNameLineEdit);
    MaterialNameLineEdit->setText(name);
}

// Saves the editors as the current layer's file and returns false, after a message, if the name or
// the write fails. A changed name is handled by writing the new file first and deleting the old
// one afterwards, so a failed write leaves the old layer in place.
bool MaterialParWidget::WriteConfigFile()
{
    const QString newName = MaterialNameLineEdit->text().trimmed();
    const QString oldName = m_currentLayerName.trimmed();
    if (newName.isEmpty()) {
        showMessageBox(tr("图层名称不能为空！"));
        return false;
    }
    if (!LayerFile::isValidName(newName)) {
        showMessageBox(badNameMessage());
        return false;
    }
    // The field is filled by code with a whole row number, so the conversion to int loses nothing.
    // The number identifies the layer in the checks below, not just its row.
    const int serial = DecimalInput::toDouble(SerialNumberLineEdit->text());
    const QString path = LayerFile::filePath(newName);
    if (newName != oldName && QFile::exists(path)) {
        // Another layer's file, or a file that is no layer at all: never overwritten by a save.
        const std::optional<LayerFile> other = LayerFile::open(newName);
        // A file of that name with the same serial number counts as this very layer and may be
        // replaced. With serial 3, an existing "A" of serial 3 is accepted and one of serial 4 is
        // refused.
        if (!other || other->serialNumber() != serial) {
            showMessageBox(tr("图层名称 \"%1\" 已存在，请更换名称！").arg(newName));
            return false;
        }
    }
    // The block above is skipped when the name did not change. This test covers that case too:
    // something at the path that does not open as a layer is not overwritten.
    if (QFile::exists(path) && !LayerFile::open(newName)) {
        showMessageBox(tr("图层名称 \"%1\" 已存在，请更换名称！").arg(newName));
        return false;
    }
    qDebug() << "创建/覆盖图层文件:" << path;
    // The colour has no editor value of its own and is read from the number cell. A serial number
    // outside the table has no cell and gets black.
    const QColor color = validRow(serial) ? m_table->item(serial, 0)->background().color() : QColor(Qt::black);
    // The full set of values, including those of the hidden editors. HitTimeDelay has no editor in
    // the form and comes from a member, and the source comes from m_source rather than the box.
    // The colour is stored with its alpha value in front, so opaque blue becomes "#ff0000ff".
    const QList<QPair<QString, QVariant>> values{
        {QStringLiteral("SerialNumber"), serial},
        {QStringLiteral("NumberMachining"), NumberMachiningSpinBox->value()},
        {QStringLiteral("CodingSpeed"), CodingSpeedSpinBox->value()},
        {QStringLiteral("AxisSpeed"), AxisSpeedSpinBox->value()},
        {QStringLiteral("PowerSpeed"), PowerSpinBox->value()},
        {QStringLiteral("Frequence"), FrequanceSpinBox->value()},
        // Kept as typed, with the point the preset files hold.
        {QStringLiteral("PulseWidth"),
         QString(PulseWidthLineEdit->text()).replace(DecimalInput::separator(), QLatin1Char('.'))},
        {QStringLiteral("LightDelay"), LightDelaySpinBox->value()},
        {QStringLiteral("CloseLight"), CloseLightSpinBox->value()},
        {QStringLiteral("SprayCodeDelay"), SprayCodeDelaySpinBox->value()},
        {QStringLiteral("CornerDelay"), CornerDelaySpinBox->value()},
        {QStringLiteral("HitTimeDelay"), m_hitTimeDelay},
        {QStringLiteral("Source"), m_source},
        {QStringLiteral("Type"), comboBox_type->currentIndex()},
        {QStringLiteral("IncisionOffset"), doubleSpinBox_IncisionOffset->value()},
        {QStringLiteral("EnableFill"), EnableFillCheckBox->isChecked()},
        {QStringLiteral("OutLine"), OutLineCheckBox->isChecked()},
        {QStringLiteral("FillType"), FillTyoeComboBox->currentIndex()},
        {QStringLiteral("FillSpace"), DecimalInput::toDouble(FillSpaceLineEdit->text())},
        {QStringLiteral("FillAngle"), DecimalInput::toDouble(FillAngleLineEdit->text())},
        {QStringLiteral("Indentation"), DecimalInput::toDouble(IndentationLineEdit->text())},
        {QStringLiteral("FillMode"), FillModeComboBox->currentIndex()},
        {QStringLiteral("Color"), (color.isValid() ? color : QColor(Qt::black)).name(QColor::HexArgb)}};
    if (!LayerFile::write(newName, values)) {
        showMessageBox(tr("图层文件写入失败：%1").arg(path));
        return false;
    }
    // The old file goes only once the new one is safely written.
    if (!oldName.isEmpty() && newName != oldName && LayerFile::open(oldName)) {
        // A failed removal is logged and does not turn the save into a failure, since the new file
        // already holds the layer.
        const bool removed = LayerFile::remove(oldName);
        qDebug() << "旧图层文件删除:" << LayerFile::filePath(oldName) << "结果:" << removed;
    }
    m_currentLayerName = newName;
    if (validRow(m_currentRow))
        m_table->item(m_currentRow, 1)->setText(newName);
    return true;
}

// Renames the layer as soon as the field is left, without waiting for a save. A rejected name is
// replaced by the previous one, so field, cell and file name stay alike.
void MaterialParWidget::on_MaterialNameLineEdit_editingFinished()
{
    const QString newName = MaterialNameLineEdit->text().trimmed();
    if (newName.isEmpty()) {
        showMessageBox(tr("图层名称不能为空！"));
        restoreNameField(m_currentLayerName);
        return;
    }
    const int row = m_table->currentRow();
    if (!validRow(row))
        return;
    const QString oldName = m_table->item(row, 1)->text();
    // The field also reports the end of editing when it merely loses focus, so an unchanged name
    // is an ordinary case and must come before the check for an existing file, which would find
    // the layer's own one.
    if (newName == oldName)
        return;
    if (!LayerFile::isValidName(newName)) {
        showMessageBox(badNameMessage());
        restoreNameField(oldName);
        return;
    }
    if (QFile::exists(LayerFile::filePath(newName))) {
        showMessageBox(tr("图层名称 \"%1\" 已存在，请更换名称！").arg(newName));
        restoreNameField(oldName);
        return;
    }
    // With a file on disk, the file is renamed first and the cell and name follow only on success.
    // Listeners get the old and the new name, as they may still refer to the old one.
    if (LayerFile::open(oldName)) {
        if (!LayerFile::rename(oldName, newName)) {
            showMessageBox(tr("图层重命名失败，文件可能被占用：%1").arg(LayerFile::filePath(oldName)));
            restoreNameField(oldName);
            return;
        }
        qDebug() << "[重命名成功]" << LayerFile::filePath(oldName) << "->" << LayerFile::filePath(newName);
        m_table->item(row, 1)->setText(newName);
        // Once this equals the text in the field, a later WriteConfigFile sees no rename and does
        // not look for an old file to delete.
        m_currentLayerName = newName;
        emit sendNewLaserName(oldName, newName);
        return;
    }
    qDebug() << "[改名] 默认图层无文件，仅更新界面:" << oldName << "->" << newName;
    m_table->item(row, 1)->setText(newName);
    m_currentLayerName = newName;
}

// Offers the same rename through a small dialog. The dialog is shown without blocking and deletes
// itself when closed, so it must not be used after this method returns.
void MaterialParWidget::on_MaterialNameBtn_clicked()
{
    auto *dialog = new GeneralSettingWidget(tr("设置材质名称"), tr("材质名称"), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetLineEditContent(MaterialNameLineEdit->text());
    connect(dialog, &GeneralSettingWidget::sendContent, this, [this](const QString &content) {
        MaterialNameLineEdit->setText(content);
        // setText does not emit editingFinished. Emitting it by hand sends the entered name
        // through the same checks and the same rename as typing in the field.
        emit MaterialNameLineEdit->editingFinished();
    });
    dialog->show();
}

// Changes a layer's colour in the table, in m_lib and, if the layer has a file, on disk. Without a
// file the result is still true, as the colour waits in the cell for the next save. The screen is
// updated before the file, so false after a failed write does not mean the cell kept its old
// colour.
bool MaterialParWidget::setRowColor(int row, const QColor &color)
{
    if (!validRow(row) || !color.isValid())
        return false;
    setColorCell(row, color);
    // The colour button belongs to the current row; recolouring another row must leave it alone.
    if (row == m_currentRow)
        ColorComboBox->setDefaultItem(QString(), color);
    InitIayerColor();
    const QString name = m_table->item(row, 1)->text();
    if (!LayerFile::open(name)) {
        qDebug() << "默认图层无文件，仅更新界面颜色，保存时才会写入文件";
        return true;
    }
    if (!LayerFile::write(name, {{QStringLiteral("Color"), color.name(QColor::HexArgb)}})) {
        showMessageBox(tr("图层文件写入失败：%1").arg(LayerFile::filePath(name)));
        return false;
    }
    qDebug() << "更新图层颜色到文件:" << LayerFile::filePath(name) << "颜色:" << color.name();
    return true;
}

// Opens the colour choice for the number column alone, since that cell shows the colour.
void MaterialParWidget::onTableCellDoubleClicked(int row, int column)
{
    if (column != 0 || !m_table->item(row, column))
        return;
    QColorDialog dialog(m_table->item(row, 0)->background().color(), this);
    dialog.setWindowTitle(tr("选择笔号颜色"));
    // Set before the buttons are searched: a native dialog has no QPushButton children to relabel.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const QString style = QStringLiteral("QPushButton{background:#158cc5;color:white;border-radius:4px;"
                                         "min-width:80px;min-height:25px;}QPushButton:hover{background:#02b5ec;}");
    // The buttons are told apart by their text, with contains rather than equality so that a
    // shortcut mark such as in "&OK" does not matter. Buttons with other texts keep their label
    // and style.
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b->text().contains(QStringLiteral("OK"), Qt::CaseInsensitive))
            b->setText(tr("确定"));
        else if (b->text().contains(QStringLiteral("Cancel"), Qt::CaseInsensitive))
            b->setText(tr("取消"));
        else
            continue;
        b->setStyleSheet(style);
    }
    if (dialog.exec() == QDialog::Accepted)
        setRowColor(row, dialog.selectedColor());
}

void MaterialParWidget::on_SaveBtn_clicked()
{
    // On failure the message has already been shown. Returning here keeps the dialog open with the
    // entered values.
    if (!WriteConfigFile())
        return;
    InitIayerColor();
    emit sendFileName(MaterialNameLineEdit->text());
    emit paramsSaved();
    if (m_materialDepot->isVisible())
        m_materialDepot->close();
    emit updateMaterialDepotWidget();
    // Closing comes last because closeEvent rereads the rows from the files, which must hold the
    // saved values by then.
    close();
}

// Prepares the library window before showing it: its lists are filled, the last library is chosen
// and the import controls are switched for use from this dialog. A choice made there comes back
// through applyMaterialParams.
void MaterialParWidget::on_ImportMParamsBtn_clicked()
{
    m_materialDepot->initComboBox();
    m_materialDepot->loadLastSelectedLibrary();
    m_materialDepot->sortComboBoxLibraries();
    m_materialDepot->setImportVisible(true);
    m_materialDepot->setObjectParameterImportVisible(false);
    // Beside the table, its left edge on the table's right edge, kept on the table's screen.
    QPoint at = m_table->mapToGlobal(QPoint(m_table->width(), 0));
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // The inner qMax keeps the upper bound from falling below the lower one when the window is
        // wider than the screen; the left edge then wins. On a screen from 0 to 1919 with a window
        // of 800, a wanted x of 1500 becomes 1119.
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() - m_materialDepot->width())));
        at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() - m_materialDepot->height())));
    }
    m_materialDepot->move(at);
    m_materialDepot->show();
}

// Adapts the form to the device model. One group of models has no pass count, so its editor, label
// and column vanish; the other group shows them. For a model in neither group the table stays as
// it is, and just the page and the size are reset.
void MaterialParWidget::updateDisplay()
{
    const QString model = CommonApi::GlobalDevInfo.model;
    QList<int> widths;
    if (model.contains(QStringLiteral("KQ-L"))) {
        label_2->hide();
        NumberMachiningSpinBox->hide();
        m_table->setColumnHidden(3, true);
        widths = {100, 220, 80, -1, 120, 130};
    } else if (model.contains(QStringLiteral("KQ-D"))) {
        label_2->show();
        NumberMachiningSpinBox->show();
        m_table->setColumnHidden(3, false);
        widths = {80, 180, 80, 120, 80, 90};
    }
    for (int c = 0; c < widths.size(); ++c) {
        // The -1 marks the hidden pass count column, whose width must not be set.
        if (widths[c] > 0)
            setColumnWidthAtLeastTitle(m_table, c, widths[c]);
        m_table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
    }
    if (!widths.isEmpty())
        m_table->horizontalHeader()->setSectionResizeMode(6, QHeaderView::Stretch);
    stackedWidget->setCurrentIndex(0);
    GeneralBtn->setText(tr("通用"));
    adjustSize();
}

namespace {
// Sets the spacing in a layout and in whatever lies below it, both nested layouts and the layouts
// of contained widgets such as the stacked pages. Spacer items are neither and are passed over.
void setSpacingDeep(QLayout *layout, int spacing)
{
    layout->setSpacing(spacing);
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout *sub = layout->itemAt(i)->layout())
            setSpacingDeep(sub, spacing);
        else if (QWidget *w = layout->itemAt(i)->widget(); w && w->layout())
            setSpacingDeep(w->layout(), spacing);
    }
}
} // namespace

// Applies a screen scale. The sizes below are computed from unscaled numbers, so calling it again
// with another factor does not multiply the two. The results are cut to whole pixels: at 1.5 rows
// are 30 high, labels 37, fields 45 and the spacing is 9.
void MaterialParWidget::applyScale(double factor)
{
    ScreenScaleManager::scaleChildren(this, factor);
    // Kept in a member so that fillRow gives reloaded rows the same height.
    m_rowHeight = int(20 * factor);
    for (int row = 0; row < kRows; ++row)
        m_table->setRowHeight(row, m_rowHeight);
    for (int c = 0; c < 6; ++c)
        setColumnWidthAtLeastTitle(m_table, c, int(kColumnWidths[c] * factor));
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setMinimumSize(int(661 * factor), int(261 * factor));
    // The base size is recorded at the first show. Before that there is nothing to scale from, and
    // the window keeps its size until the adjustSize at the end.
    if (m_baseSize.width() > 0) {
        const QSize scaled(int(m_baseSize.width() * factor), int(m_baseSize.height() * factor));
        resize(scaled);
        setMinimumSize(scaled);
    }
    const int labelHeight = int(25 * factor);
    const int fieldHeight = int(30 * factor);
    for (QWidget *child : findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(child)) {
            if (labelHeight > 0)
                child->setMinimumHeight(labelHeight);
        } else if (qobject_cast<QPushButton *>(child) || qobject_cast<QLineEdit *>(child)
                   || qobject_cast<QAbstractSpinBox *>(child) || qobject_cast<QComboBox *>(child)) {
            // The line edits inside the boxes follow their box.
            QWidget *owner = child->parentWidget();
            // A line edit inside a combo or spin box is left out, because a minimum height equal
            // to that of its box would not fit within the frame.
            if (fieldHeight > 0 && !qobject_cast<QComboBox *>(owner) && !qobject_cast<QAbstractSpinBox *>(owner))
                child->setMinimumHeight(fieldHeight);
        }
    }
    for (CustomComboBox *box : findChildren<CustomComboBox *>())
        box->applyScale(factor);
    const int spacing = int(6 * factor);
    if (QLayout *grid = layout()) {
        grid->setContentsMargins(spacing, spacing, spacing, spacing);
        setSpacingDeep(grid, spacing);
        // Makes the layout take in the new heights and spacings at once, so that adjustSize below
        // works with current size hints.
        grid->activate();
    }
    adjustSize();
}

void MaterialParWidget::showEvent(QShowEvent *event)
{
    // Records the size at the first show only, so later shows of an already scaled window do not
    // replace the base.
    if (m_baseSize.width() < 0)
        m_baseSize = size();
    QWidget::showEvent(event);
}

// Rereads the rows from the files, so edits that were not saved disappear from the table; a
// default layer that was renamed without a save is again called "<row> Default". The library
// window is closed along with this one.
void MaterialParWidget::closeEvent(QCloseEvent *event)
{
    InitTablePenName();
    if (m_materialDepot->isVisible())
        m_materialDepot->close();
    emit updateMaterialDepotWidget();
    QWidget::closeEvent(event);
}

// Returns the chosen path, or an empty string if the user cancels, which callers treat as a silent
// end. A fileChooser, when set, answers in place of the dialog and does not receive the title.
QString MaterialParWidget::chooseFile(bool save, const QString &title, const QString &proposed)
{
    if (fileChooser)
        return fileChooser(save, proposed);
    const QString filter = tr("图层配置文件 (*.json);;所有文件 (*)");
    return save ? QFileDialog::getSaveFileName(this, title, proposed, filter)
                : QFileDialog::getOpenFileName(this, title, proposed, filter);
}

// Selects row 0 and loads it exactly once. If row 0 is selected already, no signal would come, and
// if not, it might come during the change; so signals are blocked and the handler is called
// directly.
void MaterialParWidget::selectFirstRow()
{
    {
        const QSignalBlocker block(m_table);
        m_table->setCurrentCell(0, 0);
        m_table->selectRow(0);
    }
    onItemSelectionChanged();
}

// Writes the layers to a file of the user's choice. The proposed name contains the time down to
// the second, so successive exports suggest different names.
void MaterialParWidget::on_ImportLayerParametersBtn_clicked()
{
    const QString proposed = QDir::homePath() + QStringLiteral("/LayerConfig_Backup_")
                             + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"))
                             + QStringLiteral(".json");
    const QString chosen = chooseFile(true, tr("导出图层配置"), proposed);
    if (chosen.isEmpty())
        return;
    // The path may differ from the one chosen, so both the export and the success message use this
    // one.
    const QString path = LayerConfigExchange::exportPath(chosen);
    const LayerConfigExchange::ExportResult result = LayerConfigExchange::exportTo(path);
    switch (result.status) {
    case LayerConfigExchange::ExportResult::NothingToExport:
        showMessageBox(tr("当前没有可导出的图层配置！"));
        break;
    case LayerConfigExchange::ExportResult::CannotCreate:
        showMessageBox(tr("导出失败：无法创建文件，请检查路径权限！"));
        break;
    case LayerConfigExchange::ExportResult::Done:
        showMessageBox(tr("成功导出 %1 个图层配置到：\n%2").arg(result.count).arg(path));
        break;
    }
}

// Reads layers from a file. The failures that end the switch early without a reload leave table
// and editors untouched; a failed write is different, since some files may have changed by then.
void MaterialParWidget::on_ExportLayerParametersBtn_clicked()
{
    const QString path = chooseFile(false, tr("导入图层配置"), QDir::homePath());
    if (path.isEmpty())
        return;
    const LayerConfigExchange::ImportResult result = LayerConfigExchange::importFrom(path);
    switch (result.status) {
    case LayerConfigExchange::ImportResult::CannotOpen:
        showMessageBox(tr("导入失败：无法打开文件！"));
        return;
    case LayerConfigExchange::ImportResult::BadFormat:
        showMessageBox(tr("导入失败：文件格式错误或已损坏！"));
        return;
    case LayerConfigExchange::ImportResult::Empty:
        showMessageBox(tr("导入失败：配置文件为空！"));
        return;
    case LayerConfigExchange::ImportResult::BackupFailed:
        showMessageBox(tr("导入失败：无法备份 %1，未做任何更改！").arg(result.failedFile));
        return;
    case LayerConfigExchange::ImportResult::WriteFailed:
        // Files written before the failure stay; the table shows what the folder now holds.
        InitTablePenName();
        selectFirstRow();
        showMessageBox(tr("图层文件写入失败：%1").arg(result.failedFile)
                       + (result.backupFolder.isEmpty() ? QString()
                                                        : tr("\n旧配置已备份到：%1").arg(result.backupFolder)));
        return;
    case LayerConfigExchange::ImportResult::Done:
        break;
    }
    // The order matters: the rows are rebuilt from the files, then row 0 is loaded by the name it
    // now has, and the colour list is taken from the renewed cells.
    InitTablePenName();
    selectFirstRow();
    InitIayerColor();
    if (result.imported > 0)
        emit needRefreshLayerList();
    QString text = tr("成功导入 %1 个图层配置，界面已刷新！").arg(result.imported);
    if (result.overwritten > 0)
        text += tr("\n其中覆盖本地同名图层 %1 个，旧配置已自动备份到 LayerConfig_Backup_xxx 目录。").arg(result.overwritten);
    showMessageBox(text);
}

// Fills the selected layer with parameters from the material library and renames it after the
// material. A layer with a file is moved to the new name first and then written; a layer without
// one is created. Table, editors and colours are renewed once the file is complete.
void MaterialParWidget::applyMaterialParams(const QVariantMap &params, const QString &sourceMaterialName)
{
    qDebug() << "========== 接收到材料库参数 ==========";
    const int row = m_table->currentRow();
    if (!validRow(row) || !m_table->currentItem()) {
        showMessageBox(tr("请先在图层列表中选中一个目标图层！"));
        return;
    }
    const QString oldName = m_table->item(row, 1) ? m_table->item(row, 1)->text() : QString();
    // Determined before the rename, because it later decides about the rollback, the colour and
    // the closing message, when the old name no longer opens.
    const bool hadFile = LayerFile::open(oldName).has_value();
    const QString newName = intakeName(sourceMaterialName, row);

    constexpr int kMaxSuffix = 999;
    QString target;
    // Tries the name itself, then "name_1" up to "name_999", and stops at the first that is free.
    // With "cut" and "cut_1" taken by other layers the result is "cut_2".
    for (int i = 0; i <= kMaxSuffix && target.isEmpty(); ++i) {
        const QString candidate = i == 0 ? newName : QStringLiteral("%1_%2").arg(newName).arg(i);
        const QString path = LayerFile::filePath(candidate);
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        // The extra link test catches a symbolic link whose target is gone, for which exists gives
        // false although the name is taken. The layer's own present file counts as free, so
        // assigning the same material again keeps the name and does not add a suffix.
        if (!info.exists() && !info.isSymLink())
            target = candidate;
        else if (hadFile && path == LayerFile::filePath(oldName))
            target = candidate;
    }
    if (target.isEmpty()) {
        showMessageBox(tr("图层名称 \"%1\" 及 \"%1_1\" 至 \"%1_%2\" 均已存在，请先整理图层！").arg(newName).arg(kMaxSuffix));
        return;
    }
    // Paths are compared rather than names. When both lead to the same file there is nothing to
    // move and later nothing to move back.
    const bool moved = hadFile && LayerFile::filePath(target) != LayerFile::filePath(oldName);
    if (moved) {
        qDebug() << "图层文件重命名:" << LayerFile::filePath(oldName) << "->" << LayerFile::filePath(target);
        if (!LayerFile::rename(oldName, target)) {
            showMessageBox(tr("重命名图层文件失败！"));
            return;
        }
    }

    QList<QPair<QString, QVariant>> values{{QStringLiteral("SerialNumber"), row}};
    if (params.contains(QStringLiteral("MaterialSource"))) {
        const int code = params.value(QStringLiteral("MaterialSource")).toInt();
        // Codes 1, 2 and 4 become source 1 and the others source 0, so 3 gives 0. If the library
        // sends no source, the key is left out of the values altogether.
        values.append({QStringLiteral("Source"), code == 1 || code == 2 || code == 4 ? 1 : 0});
    }
    // Library key -> layer key, in the order of the library's key names.
    static const QList<QPair<QString, QString>> mapping{
        {QStringLiteral("EnableFill"), QStringLiteral("EnableFill")},
        {QStringLiteral("FillAngle"), QStringLiteral("FillAngle")},
        {QStringLiteral("FillMode"), QStringLiteral("FillMode")},
        {QStringLiteral("FillSpace"), QStringLiteral("FillSpace")},
        {QStringLiteral("FillType"), QStringLiteral("FillType")},
        {QStringLiteral("Frequence"), QStringLiteral("Frequence")},
        {QStringLiteral("IncisionOffset"), QStringLiteral("IncisionOffset")},
        {QStringLiteral("Indentation"), QStringLiteral("Indentation")},
        {QStringLiteral("Mode"), QStringLiteral("Type")},
        {QStringLiteral("OutLine"), QStringLiteral("OutLine")},
        {QStringLiteral("Power"), QStringLiteral("PowerSpeed")},
        {QStringLiteral("Pulse"), QStringLiteral("PulseWidth")},
        {QStringLiteral("Speed"), QStringLiteral("CodingSpeed")}};
    qDebug() << "------- 开始写入映射参数 -------";
    // A key the library does not supply is skipped instead of being written with a made-up value.
    // Note the renamed ones: "Mode" goes to "Type", "Power" to "PowerSpeed", "Pulse" to
    // "PulseWidth" and "Speed" to "CodingSpeed".
    for (const auto &[libraryKey, layerKey] : mapping) {
        if (!params.contains(libraryKey)) {
            qDebug() << "跳过(未提供):" << libraryKey;
            continue;
        }
        const QVariant value = params.value(libraryKey);
        qDebug() << "写入:" << libraryKey << "->" << layerKey << "=" << value;
        values.append({layerKey, value});
    }
    qDebug() << "------- 映射参数写入完成 -------";
    // The library keeps separate pass counts for fill and line, and the mode picks one. A missing
    // or unreadable mode counts as line. The count is rounded to a whole number, so 2.6 gives 3,
    // and a missing count gives 1.
    const bool fillMode = LayerFile::toNumber(params.value(QStringLiteral("Mode"))).value_or(0) == 1;
    const std::optional<double> passes = LayerFile::toNumber(
        params.value(fillMode ? QStringLiteral("FillPassTimes") : QStringLiteral("LinePassTimes")));
    // A library value far outside any pass count must not overflow the conversion.
    values.append({QStringLiteral("NumberMachining"), passes ? int(std::lround(std::clamp(*passes, -1e9, 1e9))) : 1});
    // A new layer takes over the colour its row already shows. For a layer that had a file, no
    // colour is passed, as the library does not supply one.
    if (!hadFile) {
        QColor color = m_table->item(row, 0) ? m_table->item(row, 0)->background().color() : QColor();
        if (!color.isValid())
            color = QColor(Qt::black);
        values.append({QStringLiteral("Color"), color.name(QColor::HexArgb)});
    }
    if (!LayerFile::write(target, values)) {
        // The layer keeps its old name: a file that could not be filled is moved back.
        if (moved)
            LayerFile::rename(target, oldName);
        showMessageBox(tr("图层文件写入失败：%1").arg(LayerFile::filePath(target)));
        return;
    }

    // The reload comes first so that the row reflects the file just written; the selection is then
    // set with signals blocked, because updateLayerParam is called directly below.
    InitTablePenName();
    if (validRow(row)) {
        {
            const QSignalBlocker block(m_table);
            m_table->setCurrentCell(row, 0);
            m_table->selectRow(row);
        }
        // Set explicitly because the reload fills a row by serial number, and another file with
        // the same number could have given the row its name.
        m_table->item(row, 1)->setText(target);
        restoreNameField(target);
        // Must be set before updateLayerParam, which puts this value aside, loads with -1 and
        // restores it afterwards.
        m_currentRow = row;
        updateLayerParam(target);
    }
    InitIayerColor();
    emit needRefreshLayerList();
    m_currentLayerName = target;
    if (hadFile)
        showMessageBox(tr("图层 \"%1\" 已重命名为 \"%2\" 并更新参数！").arg(oldName, target));
    else
        showMessageBox(tr("已创建新图层 \"%1\" 并分配参数！").arg(target));
}
