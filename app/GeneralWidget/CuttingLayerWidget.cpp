/*
 * Shows the layer files of one folder as table rows and edits the selected layer in the controls
 * below. The files are the stored state: selecting a row loads its file into the controls, and a
 * control change writes the file first and then refreshes the row. m_currentLayerName links the
 * two sides; while it is empty no control change is saved. Loading blocks the controls' signals so
 * that reading a layer does not write it back. The side buttons delete, copy, paste and move rows,
 * and parameters sent from outside are written to the selected layer, after which the table is
 * rebuilt.
 */
#include "GeneralWidget/CuttingLayerWidget.h"

#include "CommonPropertyBar/LayerFile.h"
#include "CommonPropertyBar/SelectedRowItemDelegate.h"
#include "DecimalInput.h"
#include "DecimalSpinBox.h"
#include "GeneralWidget/SpinBoxArrowState.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "WholeSpinBox.h"

#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {
const QString kLog = QStringLiteral("GeneralWidget/CuttingLayerWidget.cpp");

// Ties a source code, as stored in the layer file and in the combo box's item data, to its text in
// the box and its text in the table. The two texts may differ, as for code 2.
struct SourceEntry {
    int code;
    const char *boxText;
    const char *tableText;
};
// In list order.
const std::array<SourceEntry, 7> kSources{{{0, QT_TRANSLATE_NOOP("CuttingLayerWidget", "蓝光"), QT_TRANSLATE_NOOP("CuttingLayerWidget", "蓝光")},
                                           {1, QT_TRANSLATE_NOOP("CuttingLayerWidget", "红外调Q"), QT_TRANSLATE_NOOP("CuttingLayerWidget", "红外调Q")},
                                           {3, QT_TRANSLATE_NOOP("CuttingLayerWidget", "CO₂(二氧化碳)"), QT_TRANSLATE_NOOP("CuttingLayerWidget", "CO₂(二氧化碳)")},
                                           {2, "MOPA", QT_TRANSLATE_NOOP("CuttingLayerWidget", "红外MOPA")},
                                           {4, QT_TRANSLATE_NOOP("CuttingLayerWidget", "UV(紫外)"), QT_TRANSLATE_NOOP("CuttingLayerWidget", "UV(紫外)")},
                                           {5, QT_TRANSLATE_NOOP("CuttingLayerWidget", "光源5"), QT_TRANSLATE_NOOP("CuttingLayerWidget", "光源5")},
                                           {7, QT_TRANSLATE_NOOP("CuttingLayerWidget", "UV1(紫外)"), QT_TRANSLATE_NOOP("CuttingLayerWidget", "UV1(紫外)")}}};

// The keys a copy takes, in order; a paste writes them back except the layer's identity.
const char *const kCopyKeys[] = {"Type",         "CodingSpeed",    "PowerSpeed",  "NumberMachining", "Source",
                                 "Frequence",    "PulseWidth",     "LightDelay",  "CloseLight",      "SprayCodeDelay",
                                 "CornerDelay",  "AxisSpeed",      "HitTimeDelay", "IncisionOffset", "EnableFill",
                                 "OutLine",      "FillType",       "FillSpace",   "FillAngle",       "Indentation",
                                 "FillMode"};

// Starting widths in pixels, one per table column. The name and speed/power columns return to at
// least these values on each load; the columns may grow beyond them.
const int kColumnWidths[6] = {80, 30, 60, 80, 70, 80};

// Several rules select by object name, here CuttingLayerWidget and frame, so renaming those
// widgets in the code would drop their styling.
const char kStyleSheet[] = R"(
QWidget#CuttingLayerWidget { background-color: white; }
QGroupBox { border: 1px solid #e6e6e6; border-radius: 4px; }
QTableWidget { border: 1px solid #e6e6e6; gridline-color: #e6e6e6; }
QHeaderView::section { background: #f5f5f5; border: none; border-bottom: 2px solid #158cc5; }
QComboBox { border: 1px solid #c6c6c6; border-radius: 3px; padding-left: 8px; background: white; }
QComboBox:on { border: 1px solid #158cc5; }
QComboBox::drop-down { width: 25px; border: none; }
QComboBox::down-arrow { image: url(:/image/downArrow.png); }
QFrame#frame QPushButton { background: transparent; border: 1px solid #c6c6c6; border-radius: 3px; }
QFrame#frame QPushButton:hover { background: #cceefa; }
QFrame#frame QPushButton:pressed { background: #bbe8f1; }
)";

// The arrow images of the spin boxes, by their "upIcon"/"downIcon" state.
const char *const kArrowRules[][2] = {
    // A styled spin box frame drops the style's own arrows: only with the arrow images.
    {":/image/upArrow_black.png", "QAbstractSpinBox { border: 1px solid #c6c6c6; border-radius: 3px; }"
                                  "QAbstractSpinBox:focus { border: 1px solid #158cc5; }"
                                  "QAbstractSpinBox[upIcon=\"normal\"]::up-arrow { image: url(%1); }"},
    {":/image/upArrow_gray.png", "QAbstractSpinBox[upIcon=\"disabled\"]::up-arrow { image: url(%1); }"},
    {":/image/downArrow_black.png", "QAbstractSpinBox[downIcon=\"normal\"]::down-arrow { image: url(%1); }"},
    {":/image/downArrow_gray.png", "QAbstractSpinBox[downIcon=\"disabled\"]::down-arrow { image: url(%1); }"}};

// An image rule only while its image is compiled in: a rule naming a missing image would hide the
// style's own arrow.
QString styleSheetWithImages()
{
    QString sheet = QLatin1String(kStyleSheet);
    for (const auto &rule : kArrowRules) {
        // The path that is tested is also the one put into the rule's %1, so a rule cannot name a
        // different image from the one that was found.
        if (QFile::exists(QLatin1String(rule[0])))
            sheet += QLatin1String(rule[1]).arg(QLatin1String(rule[0])) + QLatin1Char('\n');
    }
    return sheet;
}

// Tells buttonIcon which shape to draw; it plays no part when the image exists.
enum class ButtonGlyph { Up, Down, Delete, Copy, Paste };

// The button's image, or a drawn stand-in of the same meaning while the image is not compiled in.
QIcon buttonIcon(const char *resource, ButtonGlyph glyph)
{
    if (QFile::exists(QLatin1String(resource)))
        return QIcon(QLatin1String(resource));
    // Drawn at twice the 24-pixel icon size the buttons use, so the lines stay smooth when scaled
    // down.
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (glyph) {
    case ButtonGlyph::Up:
    case ButtonGlyph::Down: {
        // y grows downwards. The up arrow has its tip at 8 and its wings at 22; the down arrow
        // mirrors this around the middle, 24, with 40 and 26.
        const int tip = glyph == ButtonGlyph::Up ? 8 : 40;
        const int base = glyph == ButtonGlyph::Up ? 22 : 26;
        p.drawLine(24, 8, 24, 40);
        p.drawPolyline(QPolygon({QPoint(12, base), QPoint(24, tip), QPoint(36, base)}));
        break;
    }
    case ButtonGlyph::Delete:
        p.drawLine(8, 12, 40, 12);
        p.drawLine(19, 6, 29, 6);
        p.drawRoundedRect(QRect(12, 14, 24, 28), 3, 3);
        p.drawLine(20, 20, 20, 36);
        p.drawLine(28, 20, 28, 36);
        break;
    case ButtonGlyph::Copy:
        p.drawRoundedRect(QRect(8, 6, 22, 28), 3, 3);
        // The front sheet is filled white so that it covers the lines of the sheet behind it.
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRect(18, 14, 22, 28), 3, 3);
        break;
    case ButtonGlyph::Paste:
        p.drawRoundedRect(QRect(10, 9, 28, 33), 3, 3);
        p.setBrush(QColor(0x33, 0x33, 0x33));
        p.drawRoundedRect(QRect(17, 5, 14, 8), 2, 2);
        p.drawLine(17, 24, 31, 24);
        p.drawLine(17, 32, 31, 32);
        break;
    }
    return QIcon(pixmap);
}

const QLocale &english()
{
    static const QLocale locale(QLocale::English);
    return locale;
}

// Whole numbers in the table, grouped as English groups them where "." is the decimal point; where
// "," is, "3,600" would read as 3.6, and the digits stand alone.
QString numberText(double value)
{
    // No decimals are shown in either form: 3600 becomes "3,600" or "3600", and 12.6 becomes "13".
    // This affects the display only; the files receive the controls' own values.
    if (DecimalInput::separator() != QLatin1Char('.'))
        return QString::number(value, 'f', 0);
    return english().toString(value, 'f', 0);
}

QString modeText(int type)
{
    // Type 1 is the fill mode; any other number is shown as line mode.
    return type == 1 ? CuttingLayerWidget::tr("填充") : CuttingLayerWidget::tr("线条");
}

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    // Leaving out the editable flag keeps the cell read-only while it can still be selected.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// Light-source class of a received code: 1 for the red-channel codes and anything unknown.
int sourceClass(int code)
{
    // The code is the index and the result is 0 or 1: code 3 gives 0, code 6 gives 1. Codes
    // outside 0 to 7, such as the -1 used for an unreadable value, give 1 and never reach the
    // array.
    static const int classes[8] = {0, 1, 1, 0, 1, 0, 1, 0};
    return code < 0 || code > 7 ? 1 : classes[code];
}

// The layer-file module's number rules: a missing, unreadable or non-finite value gives the fallback.
double realOf(const QVariant &value, double fallback)
{
    return LayerFile::toNumber(value).value_or(fallback);
}

int wholeOf(const QVariant &value, int fallback)
{
    const std::optional<double> d = LayerFile::toNumber(value);
    // The clamp comes before the conversion because turning a double beyond int's range into an
    // int is undefined. Halves round away from zero: 12.5 gives 13.
    return d ? int(std::round(std::clamp(*d, -2.0e9, 2.0e9))) : fallback;
}
} // namespace

// The order matters: the form must exist before it is styled, and ranges, start values and the
// first table load come before the connections to onControlValueChanged, so the setup does not
// look like user edits.
CuttingLayerWidget::CuttingLayerWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    setObjectName(QStringLiteral("CuttingLayerWidget"));
    setAttribute(Qt::WA_StyledBackground);
    // The controls stay disabled until a row is selected, since without one there is no file to
    // save to.
    groupBox->setEnabled(false);
    initComboBoxStyle();
    initSpinBoxStyle();
    initControlRange();
    initTableWidget();
    loadLayerDataToTable();
    connect(tableWidget, &QTableWidget::itemSelectionChanged, this, &CuttingLayerWidget::onTableSelectionChanged);
    connect(tableWidget, &QTableWidget::doubleClicked, this, &CuttingLayerWidget::onTableDoubleClicked);
    connect(comboBox_source, &QComboBox::currentIndexChanged, this, &CuttingLayerWidget::onControlValueChanged);
    connect(doubleSpinBox_speed, &QDoubleSpinBox::valueChanged, this, &CuttingLayerWidget::onControlValueChanged);
    connect(spinBox_markTimes, &QSpinBox::valueChanged, this, &CuttingLayerWidget::onControlValueChanged);
    connect(doubleSpinBox_power, &QDoubleSpinBox::valueChanged, this, &CuttingLayerWidget::onControlValueChanged);
    connect(spinBox_pulse, &QSpinBox::valueChanged, this, &CuttingLayerWidget::onControlValueChanged);
    connect(doubleSpinBox_frequence, &QDoubleSpinBox::valueChanged, this,
            &CuttingLayerWidget::onControlValueChanged);
    // Wheel events reach the viewport first and climb to the table only when it did not scroll.
    tableWidget->installEventFilter(this);
    tableWidget->viewport()->installEventFilter(this);
}

CuttingLayerWidget::~CuttingLayerWidget() = default;

// Creates the widgets and their layout: the table with the button column beside it and the
// parameter box across both below. Object names matter here, because style rules and the automatic
// slot connections find widgets by them.
void CuttingLayerWidget::buildForm()
{
    resize(444, 487);
    setWindowTitle(QStringLiteral("Form"));
    setStyleSheet(styleSheetWithImages());
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    tableWidget = new QTableWidget(this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    grid->addWidget(tableWidget, 0, 0);

    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setMaximumWidth(45);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(5, 5, 5, 5);
    // The name passed in decides which on_..._clicked slot the button is connected to at the end
    // of buildForm.
    auto button = [this](const char *name) {
        auto *b = new QPushButton(frame);
        b->setObjectName(QLatin1String(name));
        b->setMinimumHeight(35);
        b->setMaximumWidth(31);
        return b;
    };
    upBtn = button("upBtn");
    downBtn = button("downBtn");
    deleteBtn = button("deleteBtn");
    copyBtn = button("copyBtn");
    pasteBtn = button("pasteBtn");
    upBtn->setIcon(buttonIcon(":/image/MaterialLib/upward.png", ButtonGlyph::Up));
    downBtn->setIcon(buttonIcon(":/image/MaterialLib/downward.png", ButtonGlyph::Down));
    deleteBtn->setIcon(buttonIcon(":/image/Menu/top_ico9.png", ButtonGlyph::Delete));
    copyBtn->setIcon(buttonIcon(":/image/Menu/top_ico7.png", ButtonGlyph::Copy));
    pasteBtn->setIcon(buttonIcon(":/image/Menu/top_ico8.png", ButtonGlyph::Paste));
    for (QPushButton *b : {upBtn, downBtn, deleteBtn, copyBtn, pasteBtn})
        b->setIconSize(QSize(24, 24));
    auto pair = [column](QWidget *a, QWidget *b) {
        auto *box = new QVBoxLayout;
        box->setSpacing(2);
        box->addWidget(a);
        box->addWidget(b);
        column->addLayout(box);
    };
    pair(upBtn, downBtn);
    column->addStretch();
    column->addWidget(deleteBtn);
    column->addStretch();
    pair(copyBtn, pasteBtn);
    column->addStretch();
    grid->addWidget(frame, 0, 1);

    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *controls = new QGridLayout(groupBox);
    controls->setObjectName(QStringLiteral("gridLayout_2"));
    // Column 0 is an empty spacer, columns 1 and 3 hold labels, and columns 2 and 4 hold the
    // fields, which get the largest share of the width.
    const int stretch[5] = {3, 5, 8, 1, 8};
    for (int c = 0; c < 5; ++c)
        controls->setColumnStretch(c, stretch[c]);
    controls->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, groupBox);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    // Puts the label at the given column and its field directly to the right, so callers pass
    // label columns only: 1 or 3.
    auto place = [controls](int row, int col, QLabel *l, QWidget *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        w->setMinimumHeight(25);
        controls->addWidget(l, row, col);
        controls->addWidget(w, row, col + 1);
    };
    comboBox_source = new QComboBox(groupBox);
    doubleSpinBox_speed = new DecimalSpinBox(groupBox);
    spinBox_markTimes = new WholeSpinBox(groupBox);
    doubleSpinBox_power = new DecimalSpinBox(groupBox);
    spinBox_pulse = new WholeSpinBox(groupBox);
    doubleSpinBox_frequence = new DecimalSpinBox(groupBox);
    place(0, 1, label("label", tr("光源")), comboBox_source, "comboBox_source");
    place(0, 3, label("label_3", tr("速度(mm/s)")), doubleSpinBox_speed, "doubleSpinBox_speed");
    place(1, 1, label("label_2", tr("通过计数")), spinBox_markTimes, "spinBox_markTimes");
    place(1, 3, label("label_4", tr("最大功率(%)")), doubleSpinBox_power, "doubleSpinBox_power");
    place(2, 1, label("label_5", tr("Q脉冲宽度(ns)")), spinBox_pulse, "spinBox_pulse");
    place(2, 3, label("label_6", tr("频率(kHz)")), doubleSpinBox_frequence, "doubleSpinBox_frequence");
    // Spans both grid columns, so the controls run under the table and the button frame.
    grid->addWidget(groupBox, 1, 0, 1, 2);
    grid->setColumnStretch(0, 10);
    grid->setColumnStretch(1, 1);
    // Connects slots such as on_upBtn_clicked to the child with the matching object name. It must
    // come last: children that do not exist or have no name yet would not be found.
    QMetaObject::connectSlotsByName(this);
}

// Gives each combo box its own list view, because the popup's item padding and colours are styled
// on the view rather than on the box.
void CuttingLayerWidget::initComboBoxStyle()
{
    for (QComboBox *box : findChildren<QComboBox *>()) {
        auto *view = new QListView(box);
        box->setView(view);
        view->setTextElideMode(Qt::ElideNone);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        box->setMaxVisibleItems(6);
        view->setStyleSheet(QStringLiteral(
            "QListView { background-color: white; border: 1px solid rgb(230, 230, 230); border-radius: 4px;"
            " padding-top: 6px; padding-left: 6px; padding-bottom: 6px; }"
            "QListView::item { font-family: \"Noto Sans CJK SC\"; font-size: 14px; min-width: 64px;"
            " min-height: 32px; padding-left: 16px; color: black; background-color: white; }"
            "QListView::item:selected { background-color: #158cc5; color: white; }"));
        QWidget *popup = view->window();
        // The view normally sits in the combo box's separate popup window. The comparison makes
        // sure that the flags below are never applied to the window holding this widget.
        if (popup && popup != window()) {
            // Frameless and translucent together let the view's rounded corners show; otherwise
            // the popup window would paint square corners behind them.
            popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
            popup->setAttribute(Qt::WA_TranslucentBackground);
            popup->setStyleSheet(QStringLiteral("background-color: transparent; border: none;border-radius: 4px;"));
        }
    }
}

// Sets the arrow state of every spin box once and again after each value change, since reaching or
// leaving a limit changes which arrow can still act. Boxes without a name receive a numbered one.
void CuttingLayerWidget::initSpinBoxStyle()
{
    int unnamed = 0;
    for (QSpinBox *box : findChildren<QSpinBox *>()) {
        if (box->objectName().isEmpty())
            box->setObjectName(QStringLiteral("spinBox_%1").arg(unnamed++));
        updateSpinBoxBtnIcon(box);
        connect(box, &QSpinBox::valueChanged, this, [this, box] { updateSpinBoxBtnIcon(box); });
    }
    unnamed = 0;
    for (QDoubleSpinBox *box : findChildren<QDoubleSpinBox *>()) {
        if (box->objectName().isEmpty())
            box->setObjectName(QStringLiteral("doubleSpinBox_%1").arg(unnamed++));
        updateDoubleSpinBoxBtnIcon(box);
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, box] { updateDoubleSpinBoxBtnIcon(box); });
    }
}

void CuttingLayerWidget::updateSpinBoxBtnIcon(QSpinBox *box)
{
    updateSpinBoxArrowState(box);
}

void CuttingLayerWidget::updateDoubleSpinBoxBtnIcon(QDoubleSpinBox *box)
{
    updateSpinBoxArrowState(box);
}

// Fills the source list and sets limits, steps and start values. The limits also apply to values
// loaded later, because a spin box pulls a value outside its range to the nearest limit.
void CuttingLayerWidget::initControlRange()
{
    {
        // Adding the first entry to an empty combo box selects it, which would otherwise emit an
        // index change.
        const QSignalBlocker block(comboBox_source);
        comboBox_source->clear();
        // Each entry carries its code as item data. Loading and saving use that code, so the list
        // order can differ from the numeric order, as it does with 3 before 2.
        for (const SourceEntry &s : kSources)
            comboBox_source->addItem(tr(s.boxText), s.code);
    }
    // Decimals come first because a double spin box rounds its range and value to the decimals in
    // force.
    doubleSpinBox_speed->setDecimals(1);
    // The range must precede the value: a new double spin box ends at 99.99, so 3600 would be cut
    // down to that.
    doubleSpinBox_speed->setRange(1.2, 900000);
    doubleSpinBox_speed->setSingleStep(300);
    doubleSpinBox_speed->setValue(3600);
    // The same order is needed here, as a new whole-number box runs from 0 to 99.
    spinBox_markTimes->setRange(1, 999);
    spinBox_markTimes->setSingleStep(1);
    spinBox_markTimes->setValue(1);
    doubleSpinBox_power->setDecimals(2);
    doubleSpinBox_power->setRange(0, 100);
    doubleSpinBox_power->setSingleStep(2.5);
    doubleSpinBox_power->setValue(25);
    spinBox_pulse->setRange(1, 1000);
    spinBox_pulse->setSingleStep(10);
    spinBox_pulse->setValue(1);
    doubleSpinBox_frequence->setDecimals(0);
    doubleSpinBox_frequence->setRange(1, 5000);
    doubleSpinBox_frequence->setSingleStep(40);
    doubleSpinBox_frequence->setValue(30);
}

// Widens columns to their header text and never narrows one. It therefore has to run after any
// code that sets column widths.
void CuttingLayerWidget::fitHeaderTexts()
{
    QHeaderView *header = tableWidget->horizontalHeader();
    for (int c = 0; c < tableWidget->columnCount(); ++c)
        tableWidget->setColumnWidth(c, std::max(tableWidget->columnWidth(c), header->sectionSizeHint(c)));
}

void CuttingLayerWidget::initTableWidget()
{
    tableWidget->setColumnCount(6);
    tableWidget->setHorizontalHeaderLabels({tr("名称"), tr("层"), tr("模式"), tr("速度/功率"), tr("加工次数"), tr("光源")});
    for (int c = 0; c < 6; ++c)
        tableWidget->setColumnWidth(c, kColumnWidths[c]);
    QHeaderView *header = tableWidget->horizontalHeader();
    header->setStretchLastSection(true);
    header->setFixedHeight(30);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setHighlightSections(false);
    fitHeaderTexts();
    tableWidget->verticalHeader()->setVisible(false);
    tableWidget->verticalHeader()->setDefaultSectionSize(22);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    // The table does not take ownership of a delegate; making the table its parent gets it deleted
    // along with the table.
    tableWidget->setItemDelegate(new SelectedRowItemDelegate(tableWidget));
}

QString CuttingLayerWidget::sourceTableText(int code)
{
    for (const SourceEntry &s : kSources) {
        if (s.code == code)
            return tr(s.tableText);
    }
    // A code without an entry, such as 6, is shown like code 1, the same source that is assumed
    // when the file has none.
    return tr("红外调Q");
}

// Picks black or white text for a coloured cell by the background's brightness.
QColor CuttingLayerWidget::textColorFor(const QColor &background)
{
    const QColor c = background.toRgb();
    // The weights add up to 1000, so the limit stands for a brightness of 128 out of 255. Pure
    // green gives 587 * 255 = 149685 and gets black text; pure blue gives 29070 and gets white.
    return 299 * c.red() + 587 * c.green() + 114 * c.blue() < 128000 ? QColor(Qt::white) : QColor(Qt::black);
}

// Rebuilds the whole table from the files. The selection is lost in the process, so a caller that
// wants to keep it has to select the row again afterwards.
void CuttingLayerWidget::loadLayerDataToTable()
{
    const QString folder = LayerFile::folder();
    const QDir dir(folder);
    // Returns before anything is cleared: without the folder, the table and the selected layer
    // stay as they were.
    if (!dir.exists()) {
        qDebug() << kLog << "loadLayerDataToTable 路径不存在:" << folder;
        return;
    }
    tableWidget->setRowCount(0);
    // The rows are gone, so the link to a layer goes too; a control change before the next
    // selection must not write to a file.
    m_currentLayerName.clear();
    groupBox->setEnabled(false);

    struct Row {
        QString name;
        QColor color;
        int type;
        double speed;
        double power;
        int passes;
        int source;
    };
    // Keyed by serial number, which sorts the rows by it. If two files carry the same number, the
    // one later in name order replaces the earlier, and the table has a single row for both.
    QMap<int, Row> rows;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        // Foreign files of the folder (AdvParam.ini, notes, files without a serial number) are no rows;
        // links are not followed.
        const QString name = LayerFile::nameOfFile(entry.fileName());
        if (name.isEmpty() || entry.isSymLink() || !entry.isFile())
            continue;
        QSettings settings(entry.filePath(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Parameter"));
        const std::optional<double> serial = LayerFile::toNumber(settings.value(QStringLiteral("SerialNumber")));
        // Accepts whole numbers from 0 to the module's maximum; -1 or 2.5 drops the file from the
        // table. Testing before the conversion also keeps int(*serial) within range.
        if (!serial || *serial < 0 || *serial > LayerFile::kMaxSerialNumber || *serial != std::floor(*serial))
            continue;
        QColor color(settings.value(QStringLiteral("Color")).toString().trimmed());
        // A missing or unreadable colour becomes black, for which textColorFor then gives white
        // text.
        if (!color.isValid())
            color = Qt::black;
        rows.insert(int(*serial), {name, color, wholeOf(settings.value(QStringLiteral("Type")), 0),
                                   realOf(settings.value(QStringLiteral("CodingSpeed")), 0),
                                   realOf(settings.value(QStringLiteral("PowerSpeed")), 0),
                                   wholeOf(settings.value(QStringLiteral("NumberMachining")), 1),
                                   wholeOf(settings.value(QStringLiteral("Source")), 1)});
    }

    // Painting is held back while rows are filled and columns sized, so the table appears once in
    // its final state. Each path from here must reach the matching call at the end.
    tableWidget->setUpdatesEnabled(false);
    tableWidget->setRowCount(rows.size());
    const QFontMetrics metrics(tableWidget->font());
    int widths[6] = {};
    // Keeps the widest text seen per column, with 12 pixels added so that the text does not touch
    // the cell edges.
    auto fit = [&widths, &metrics](int column, const QString &text) {
        widths[column] = std::max(widths[column], metrics.horizontalAdvance(text) + 12);
    };
    int r = 0;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it, ++r) {
        const Row &row = it.value();
        tableWidget->setItem(r, 0, cell(row.name));
        fit(0, row.name);
        QTableWidgetItem *serial = cell(QString::number(it.key()));
        // The background is more than decoration: updateRowTextColor reads the layer colour back
        // from it when the row is deselected.
        serial->setBackground(row.color);
        serial->setForeground(textColorFor(row.color));
        tableWidget->setItem(r, 1, serial);
        tableWidget->setItem(r, 2, cell(modeText(row.type)));
        const QString speedPower = QStringLiteral("%1 / %2").arg(numberText(row.speed), numberText(row.power));
        tableWidget->setItem(r, 3, cell(speedPower));
        fit(3, speedPower);
        tableWidget->setItem(r, 4, cell(numberText(row.passes)));
        tableWidget->setItem(r, 5, cell(sourceTableText(row.source)));
    }
    // Names and numbers are never cut short: a column grows past its start width to its widest cell,
    // and no column is narrower than its header's text.
    for (int c : {0, 3})
        tableWidget->setColumnWidth(c, std::max(kColumnWidths[c], widths[c]));
    // Must follow the loop above, which may have set a column narrower than its header text.
    fitHeaderTexts();
    tableWidget->setUpdatesEnabled(true);
}

// Selected rows get white text. On deselection the serial cell returns to the colour that
// contrasts with its own background, and the other cells return to black.
void CuttingLayerWidget::updateRowTextColor(int row, bool selected)
{
    for (int c = 0; c < tableWidget->columnCount(); ++c) {
        QTableWidgetItem *item = tableWidget->item(row, c);
        if (!item)
            continue;
        if (selected)
            item->setForeground(QColor(Qt::white));
        else if (c == 1)
            item->setForeground(textColorFor(item->background().color()));
        else
            item->setForeground(QColor(Qt::black));
    }
}

// With single selection of whole rows, the selected items share one row, so the first is enough.
// Returns -1 when nothing is selected.
int CuttingLayerWidget::selectedRow() const
{
    const QList<QTableWidgetItem *> items = tableWidget->selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}

// Makes the selected row's layer the one being edited, or ends editing when nothing is selected.
void CuttingLayerWidget::onTableSelectionChanged()
{
    const int row = selectedRow();
    if (row < 0) {
        m_currentLayerName.clear();
        groupBox->setEnabled(false);
        return;
    }
    // The signal does not say which row was selected before, so every row is recoloured.
    for (int r = 0; r < tableWidget->rowCount(); ++r)
        updateRowTextColor(r, r == row);
    m_currentLayerName = tableWidget->item(row, 0)->text();
    // The name is already set at this point, so any unblocked control signal during loading would
    // save to the new layer's file.
    loadControls(m_currentLayerName);
    groupBox->setEnabled(true);
}

// Shows a layer's stored values in the controls without saving anything. Missing keys fall back to
// the same defaults as a missing file.
void CuttingLayerWidget::loadControls(const QString &name)
{
    // A missing file shows the defaults.
    const std::optional<LayerFile> layer = LayerFile::open(name);
    auto real = [&layer](const char *key, double fallback) {
        return layer ? layer->real(QLatin1String(key), fallback) : fallback;
    };
    {
        // Without the blocker, the first control set would trigger onControlValueChanged, which
        // writes all six values, and the previous layer's remaining numbers would overwrite this
        // layer's file.
        const QSignalBlocker block(comboBox_source);
        const int entry = comboBox_source->findData(layer ? layer->integer(QStringLiteral("Source"), 1) : 1);
        if (entry >= 0)
            comboBox_source->setCurrentIndex(entry);
    }
    // Setting a value also limits it to the box's range: a stored speed of 0 is shown as 1.2.
    auto set = [](auto *box, double value) {
        const QSignalBlocker block(box);
        box->setValue(value);
    };
    set(doubleSpinBox_speed, real("CodingSpeed", 3600));
    {
        const QSignalBlocker block(spinBox_markTimes);
        spinBox_markTimes->setValue(layer ? layer->integer(QStringLiteral("NumberMachining"), 1) : 1);
    }
    set(doubleSpinBox_power, real("PowerSpeed", 25));
    {
        // Layer editors write the pulse width as a real ("12.5"); it is rounded, never truncated.
        const QSignalBlocker block(spinBox_pulse);
        // A stored 12.5 becomes 13. The clamp protects the conversion to int; the box then applies
        // its own limits of 1 to 1000.
        spinBox_pulse->setValue(int(std::round(std::clamp(real("PulseWidth", 100), -2.0e9, 2.0e9))));
    }
    set(doubleSpinBox_frequence, real("Frequence", 30));
    // The blocked signals did not reach the arrow updates.
    for (QSpinBox *box : {spinBox_markTimes, spinBox_pulse})
        updateSpinBoxBtnIcon(box);
    for (QDoubleSpinBox *box : {doubleSpinBox_speed, doubleSpinBox_power, doubleSpinBox_frequence})
        updateDoubleSpinBoxBtnIcon(box);
}

// Copies the controls into the row's speed/power, passes and source cells, for example "3,600 /
// 25". Name, serial number and mode have no control here and are left alone.
void CuttingLayerWidget::updateRowFromControls(int row)
{
    if (row < 0 || row >= tableWidget->rowCount())
        return;
    // Changing the text of an existing item keeps its colours, including the white text of a
    // selected row; a new cell is made only where none exists.
    auto setText = [this, row](int column, const QString &text) {
        if (QTableWidgetItem *item = tableWidget->item(row, column))
            item->setText(text);
        else
            tableWidget->setItem(row, column, cell(text));
    };
    setText(3, QStringLiteral("%1 / %2").arg(numberText(doubleSpinBox_speed->value()),
                                             numberText(doubleSpinBox_power->value())));
    setText(4, numberText(spinBox_markTimes->value()));
    setText(5, sourceTableText(comboBox_source->currentData().toInt()));
}

// Saves at once on every change and writes all six values whichever control changed. A value that
// was rounded or limited on loading therefore reaches the file with the first edit of any control.
void CuttingLayerWidget::onControlValueChanged()
{
    // An empty name means that no layer is selected, so there is nowhere to save.
    if (m_currentLayerName.isEmpty())
        return;
    if (!LayerFile::open(m_currentLayerName)) {
        qWarning() << kLog << "onControlValueChanged 文件不存在，无法保存:" << LayerFile::filePath(m_currentLayerName);
        return;
    }
    const bool written = LayerFile::write(m_currentLayerName,
                                          {{QStringLiteral("Source"), comboBox_source->currentData().toInt()},
                                           {QStringLiteral("CodingSpeed"), doubleSpinBox_speed->value()},
                                           {QStringLiteral("NumberMachining"), spinBox_markTimes->value()},
                                           {QStringLiteral("PowerSpeed"), doubleSpinBox_power->value()},
                                           {QStringLiteral("PulseWidth"), spinBox_pulse->value()},
                                           {QStringLiteral("Frequence"), doubleSpinBox_frequence->value()}});
    if (!written) {
        qWarning() << kLog << "onControlValueChanged 图层文件写入失败:" << LayerFile::filePath(m_currentLayerName);
        return;
    }
    // Reached only after a successful write, so the row does not show values that the file failed
    // to take.
    updateRowFromControls(selectedRow());
}

// Opens the full settings dialog for the layer in the clicked row. The file is changed only if the
// dialog is accepted; a cancel leaves the file and the table as they are.
void CuttingLayerWidget::onTableDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    QTableWidgetItem *nameItem = tableWidget->item(index.row(), 0);
    if (!nameItem)
        return;
    const QString name = nameItem->text();
    const std::optional<LayerFile> layer = LayerFile::open(name);
    if (!layer) {
        qWarning() << kLog << "onTableDoubleClicked 图层文件不存在:" << LayerFile::filePath(name);
        return;
    }
    const QString path = layer->path();
    QSettings settings(path, QSettings::IniFormat);
    CuttingSettingsWidget dialog(this);
    dialog.setWindowType(0);
    settings.beginGroup(QStringLiteral("Parameter"));
    dialog.loadParamsFromLayerFile(settings);
    // The group is closed before the dialog runs and opened again for saving. A second beginGroup
    // without this would nest, and the keys would land under Parameter/Parameter.
    settings.endGroup();
    if (dialog.exec() != QDialog::Accepted)
        return;
    settings.beginGroup(QStringLiteral("Parameter"));
    dialog.saveParamsToLayerFile(settings);
    settings.endGroup();
    // QSettings may delay its writing. Forcing it here makes the status below report the real
    // outcome and lets the table reload read the new values from disk.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qWarning() << kLog << "onTableDoubleClicked 图层文件写入失败:" << path;
        return;
    }
    qDebug() << kLog << "onTableDoubleClicked 图层参数已更新:" << path;
    // The dialog can change values that no control here shows, such as the mode, so the table is
    // rebuilt instead of patching one row.
    loadLayerDataToTable();
}

void CuttingLayerWidget::on_deleteBtn_clicked()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // The name is copied first, because removeRow deletes the item that holds it.
    const QString name = tableWidget->item(row, 0)->text();
    tableWidget->removeRow(row);
    const QString path = LayerFile::filePath(name);
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        if (LayerFile::remove(name))
            qDebug() << kLog << "on_deleteBtn_clicked 文件已删除:" << path;
        else
            qWarning() << kLog << "on_deleteBtn_clicked 文件删除失败:" << path;
    }
    // Removing a row can move the selection and load another layer. Clearing the name here leaves
    // control changes without a target until a row is selected again.
    m_currentLayerName.clear();
    groupBox->setEnabled(false);
}

void CuttingLayerWidget::on_copyBtn_clicked()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const std::optional<LayerFile> layer = LayerFile::open(tableWidget->item(row, 0)->text());
    if (!layer)
        return;
    // Values from an earlier copy must not mix with this one when the new layer has fewer keys.
    m_copiedParams.clear();
    for (const char *key : kCopyKeys) {
        const QString k = QLatin1String(key);
        // Keys the layer lacks are left out, so a paste does not touch them in the target. Values
        // are kept as text, as they stand in the file.
        if (layer->contains(k))
            m_copiedParams.insert(k, layer->text(k));
    }
    m_hasCopiedData = !m_copiedParams.isEmpty();
    if (!m_hasCopiedData)
        qDebug() << kLog << "on_copyBtn_clicked 复制失败：未读取到参数";
}

// Writes the copied values to the selected layer's file and then brings the controls and the row
// into line. The copy is kept, so it can be pasted into several layers.
void CuttingLayerWidget::on_pasteBtn_clicked()
{
    if (!m_hasCopiedData || m_copiedParams.isEmpty()) {
        qDebug() << kLog << "on_pasteBtn_clicked 没有可粘贴的数据";
        return;
    }
    const int row = selectedRow();
    if (row < 0)
        return;
    const QString name = tableWidget->item(row, 0)->text();
    if (!LayerFile::open(name)) {
        qWarning() << kLog << "on_pasteBtn_clicked 目标文件不存在:" << LayerFile::filePath(name);
        return;
    }
    QList<QPair<QString, QVariant>> values;
    for (auto it = m_copiedParams.cbegin(); it != m_copiedParams.cend(); ++it) {
        // A layer keeps its own place in the table and its colour.
        if (it.key() != QLatin1String("SerialNumber") && it.key() != QLatin1String("Color"))
            values.append({it.key(), it.value()});
    }
    if (!LayerFile::write(name, values)) {
        qWarning() << kLog << "on_pasteBtn_clicked 图层文件写入失败:" << LayerFile::filePath(name);
        return;
    }
    qDebug() << kLog << "on_pasteBtn_clicked 参数已粘贴到:" << name;
    // The controls must be loaded first, since updateRowFromControls takes the cell texts from
    // them.
    loadControls(name);
    updateRowFromControls(row);
    // The mode has no control in this form, so its cell text comes from the copied values.
    if (QTableWidgetItem *mode = tableWidget->item(row, 2))
        mode->setText(modeText(wholeOf(m_copiedParams.value(QStringLiteral("Type")), 0)));
}

// Exchanges the items of two rows in the table alone. No file is written, so the next load puts
// the rows back in serial number order.
void CuttingLayerWidget::swapRows(int a, int b)
{
    for (int c = 0; c < tableWidget->columnCount(); ++c) {
        // Both items are taken out before either is set: setItem deletes an item still in the
        // cell, while takeItem hands it over intact with its colours.
        QTableWidgetItem *first = tableWidget->takeItem(a, c);
        QTableWidgetItem *second = tableWidget->takeItem(b, c);
        tableWidget->setItem(a, c, second);
        tableWidget->setItem(b, c, first);
    }
}

void CuttingLayerWidget::on_upBtn_clicked()
{
    const int r = tableWidget->currentRow();
    // Covers both no current row, which is -1, and the top row, which has nothing above it.
    if (r <= 0)
        return;
    swapRows(r, r - 1);
    tableWidget->selectRow(r - 1);
    // The items took their text colours along in the swap, so both rows are coloured again for
    // their new places.
    updateRowTextColor(r, false);
    updateRowTextColor(r - 1, true);
}

void CuttingLayerWidget::on_downBtn_clicked()
{
    const int r = tableWidget->currentRow();
    // Stops without a current row and at the last one: with three rows, row 2 has no row below it
    // to swap with.
    if (r < 0 || r >= tableWidget->rowCount() - 1)
        return;
    swapRows(r, r + 1);
    tableWidget->selectRow(r + 1);
    updateRowTextColor(r, false);
    updateRowTextColor(r + 1, true);
}

// Translates a set of material parameters into layer keys and writes them to the selected layer.
// Returns true only after the file is written; each failure shows a message and returns false.
bool CuttingLayerWidget::receiveAndSaveAllocatedParams(const QVariantMap &params)
{
    qDebug() << kLog << "receiveAndSaveAllocatedParams ========== 接收到材料库参数 ==========";
    // Values are cut to 80 characters in the log so that a long one does not flood it.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        qDebug().noquote() << QStringLiteral("[%1] = %2").arg(it.key(), it.value().toString().left(80));
    qDebug() << "=======================================";

    if (m_currentLayerName.isEmpty()) {
        showMessageBox(tr("请先在图层列表中选中一个目标图层！"));
        return false;
    }
    // A local copy is needed because reloading the table clears m_currentLayerName, and the name
    // is still used after that.
    const QString target = m_currentLayerName;
    if (!LayerFile::open(target)) {
        showMessageBox(tr("图层文件不存在！"));
        return false;
    }

    QList<QPair<QString, QVariant>> values;
    if (params.contains(QStringLiteral("MaterialSource"))) {
        const int code = wholeOf(params.value(QStringLiteral("MaterialSource")), -1);
        // The received code is reduced to 0 or 1 before it is stored: 3 is saved as 0, 2 as 1, and
        // an unreadable value as 1. If the key is absent, the layer keeps its source.
        const int cls = sourceClass(code);
        values.append({QStringLiteral("Source"), cls});
        qDebug() << kLog << "receiveAndSaveAllocatedParams 分配光源：原始值 =" << code << "-> 图层值 =" << cls;
    }
    // Received name on the left, layer file key on the right. Parameters that were not sent are
    // skipped, so the layer keeps its former values for them.
    static const char *const pairs[][2] = {{"Speed", "CodingSpeed"},       {"Power", "PowerSpeed"},
                                           {"Frequence", "Frequence"},     {"Pulse", "PulseWidth"},
                                           {"Mode", "Type"},               {"IncisionOffset", "IncisionOffset"},
                                           {"EnableFill", "EnableFill"},   {"FillType", "FillType"},
                                           {"FillSpace", "FillSpace"},     {"Indentation", "Indentation"},
                                           {"FillMode", "FillMode"},       {"FillAngle", "FillAngle"}};
    for (const auto &pair : pairs) {
        const QString from = QLatin1String(pair[0]);
        if (params.contains(from))
            values.append({QLatin1String(pair[1]), params.value(from)});
    }
    const int mode = wholeOf(params.value(QStringLiteral("Mode")), 0);
    const QString fillKey = QStringLiteral("FillPassTimes");
    const QString lineKey = QStringLiteral("LinePassTimes");
    // The mode decides which pass count is preferred, and the other serves as a fallback. With
    // Mode 1 and only LinePassTimes = 3 received, 3 is used.
    const QString first = mode == 1 ? fillKey : lineKey;
    const QString second = mode == 1 ? lineKey : fillKey;
    int passes = 1;
    if (params.contains(first))
        passes = wholeOf(params.value(first), 1);
    else if (params.contains(second))
        passes = wholeOf(params.value(second), 1);
    if (mode == 1)
        qDebug() << kLog << "receiveAndSaveAllocatedParams 当前为填充模式，使用填充次数:" << passes;
    else
        qDebug() << kLog << "receiveAndSaveAllocatedParams 当前为线条模式，使用线条次数:" << passes;
    // Unlike the other keys this one is written even if no count was received; the layer then gets
    // 1.
    values.append({QStringLiteral("NumberMachining"), passes});

    if (!LayerFile::write(target, values)) {
        showMessageBox(tr("参数写入图层文件失败：%1").arg(LayerFile::filePath(target)));
        return false;
    }

    loadLayerDataToTable();
    for (int r = 0; r < tableWidget->rowCount(); ++r) {
        if (tableWidget->item(r, 0) && tableWidget->item(r, 0)->text() == target) {
            // Selecting the row runs onTableSelectionChanged, which loads the new values into the
            // controls and makes this layer the current one again.
            tableWidget->selectRow(r);
            break;
        }
    }
    showMessageBox(tr("参数已成功分配到图层：%1").arg(target));
    return true;
}

// Stops wheel events at the table's scroll limits, so that a surrounding scroll area does not
// start moving when the table reaches its end.
bool CuttingLayerWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && (watched == tableWidget || watched == tableWidget->viewport())) {
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        const QScrollBar *bar = tableWidget->verticalScrollBar();
        // A negative delta scrolls down, a positive one up. If all rows fit, minimum and maximum
        // are equal and both directions are stopped; a purely sideways movement has a delta of 0
        // here and passes.
        if ((delta < 0 && bar->value() >= bar->maximum()) || (delta > 0 && bar->value() <= bar->minimum())) {
            qDebug() << kLog << "eventFilter 到达边界，拦截事件，不传递给父级";
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CuttingLayerWidget::showMessageBox(const QString &text)
{
    // When a sink is set, it receives the text in place of the dialog, so the caller is not held
    // up by a modal window.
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
    // Blocks until the user closes the box, so code after a call to showMessageBox runs only then.
    box.exec();
}

void CuttingLayerWidget::EnableControl()
{
}
