/*
 * Splits a colour image into contours, gives each an entry of the colour-number table, previews
 * the result and turns it into filled shapes for the image. Opening an image runs
 * showOriginalImage, a worker started by requestExtraction, onExtractionDone and a sliced display;
 * startColouring follows when no stored numbers are reused, and OK builds the shapes and stores
 * the numbers. regainItem runs the same extraction without the display to rebuild shapes from
 * stored numbers. Paths, deletion marks, outlines, labels and numbers share one contour index, so
 * a deleted contour keeps its slot. The counters m_request, m_colourRun and m_showRun make results
 * of superseded runs drop out.
 */
#include "TopCommonWindows/MarkColoursWidget.h"

#include "CommonPropertyBar/CustomComboBox.h"
#include "DecimalSpinBox.h"
#include "GeneralWidget/ListPopupStyle.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TopCommonWindows/ContourLabelLayout.h"
#include "TopCommonWindows/CustomTextItem.h"
#include "TopCommonWindows/MarkColoursAdvanceWidget.h"
#include "TopCommonWindows/MarkColoursWidgetForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QComboBox>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileInfo>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QElapsedTimer>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {

// The objType an item must have before showOriginalImage takes it as the source of contours.
constexpr int kColourImageKind = 20;
// The longest time releaseWorker holds the GUI thread for a running extraction; a worker that
// needs longer is moved to m_detachedWorkers.
constexpr int kReleaseWaitMs = 3000;

// The pen of a contour that is not selected. highlightContour puts it back when the selection
// moves on, and finishShowContours adds half its width, 0.75, to the scene margin, so both follow
// a change made here.
QPen normalPen()
{
    return QPen(QBrush(Qt::gray, Qt::SolidPattern), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

// The order matters: setupForm creates the widgets that the later steps use, and the table is
// loaded last because loadParamByIndex fills two of them. The preview stays empty until
// showOriginalImage is called.
MarkColoursWidget::MarkColoursWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MarkColoursWidget"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("打彩图预览"));
    ui = new Form;
    setupForm();
    initComboboxStyle();
    initSpinBoxStyle();

    m_originalScene = new QGraphicsScene(this);
    m_selectedScene = new QGraphicsScene(this);
    ui->originalGraphicsView->setScene(m_originalScene);
    ui->selectedGraphicsView->setScene(m_selectedScene);
    for (QGraphicsView *v : {ui->originalGraphicsView, ui->selectedGraphicsView}) {
        v->setRenderHint(QPainter::SmoothPixmapTransform);
        v->setDragMode(QGraphicsView::ScrollHandDrag);
    }
    connect(ui->contourComboBox, &QComboBox::currentIndexChanged, this, &MarkColoursWidget::onContourSelected);
    // Labels follow their contours after every repaint, resize and zoom of the preview.
    ui->selectedGraphicsView->viewport()->installEventFilter(this);
    ui->selectedGraphicsView->installEventFilter(this);
    // The picker reports a table key, which chooseColourNumber gives to the highlighted contour.
    connect(ui->widget_colourNum, &CustomComboBox::selectionChanged, this, &MarkColoursWidget::chooseColourNumber);
    // label_6 and widget_colourNum come back with checkBox_setColorNumber, and deleteCounterBtn
    // with checkBox_deleteContour.
    for (QWidget *hidden : std::initializer_list<QWidget *>{ui->label_2, ui->label_5, ui->comboBox_colourNum,
                                                            ui->label_colorName, ui->label_6, ui->widget_colourNum,
                                                            ui->deleteCounterBtn})
        hidden->hide();
    // The slots were connected at the end of setupForm, so this already runs
    // on_checkBox_showLabel_stateChanged; with no labels yet, it just leaves the numbering colour
    // button shown.
    ui->checkBox_showLabel->setChecked(true);
    buildBusyWindow();

    connect(&m_colourWatcher, &QFutureWatcherBase::finished, this, &MarkColoursWidget::applyColouring);

    m_tablePath = ColourTable::userTablePath();
    // Has to come before the load: loadParamByIndex gives up with an empty table when no file
    // exists at the path.
    ColourTable::deployDefaultColourTable(m_tablePath);
    loadParamByIndex(m_tablePath, true);
}

// Ends the background work first, then frees what the dialog owns: the outlines and labels, the
// generated shapes of every image, and the form. resetContours still uses the form's widgets, so
// the form goes last.
MarkColoursWidget::~MarkColoursWidget()
{
    releaseWorker();
    // A detached extraction still reads its colour-image shape, and the shapes go with the window
    // right after the dialog: it has to end first.
    for (QFuture<void> &worker : m_detachedWorkers)
        worker.waitForFinished();
    // Disconnected before the wait, so that a colour run ending now cannot call applyColouring on
    // a dialog being torn down.
    m_colourWatcher.disconnect(this);
    m_colourWatcher.waitForFinished();
    resetContours();
    for (const QList<QGraphicsItem *> &shapes : std::as_const(m_contourItemMap))
        qDeleteAll(shapes);
    delete ui;
    ui = nullptr;
}

namespace {

// White ground; bordered combo boxes with a wide drop-down; switches for check boxes; white action
// buttons that turn blue under the pointer; the spin box's arrows follow its "upIcon"/"downIcon".
// Selectors name the form's own widgets: the table editor, the colour dialogs and the busy window are
// children of the dialog and keep their own look.
const char *const kColourFormStyle =
    "#MarkColoursWidget,QWidget#widget,QGraphicsView#originalGraphicsView,QGraphicsView#selectedGraphicsView"
    "{background-color:white;}"
    "QComboBox#contourComboBox,QComboBox#comboBox_colourNum{background-color:white;border:1px solid gray;"
    "border-radius:3px;padding-left:4px;}"
    "QComboBox#contourComboBox::drop-down,QComboBox#comboBox_colourNum::drop-down{width:25px;border:none;}"
    "QComboBox#contourComboBox::down-arrow,QComboBox#comboBox_colourNum::down-arrow{"
    "image:url(:/image/downArrow.png);width:18px;height:20px;}"
    "QWidget#widget QCheckBox::indicator{width:40px;height:20px;}"
    "QWidget#widget QCheckBox::indicator:unchecked{image:url(:/image/switch_off.png);}"
    "QWidget#widget QCheckBox::indicator:checked{image:url(:/image/switch_on.png);}"
    "QPushButton#ClearColourBtn,QPushButton#deleteCounterBtn,QPushButton#RecoloringBtn,QPushButton#btn_ok,"
    "QPushButton#SetNumberingColorBtn,QPushButton#btn_highlightColor{background-color:white;"
    "border:1px solid #158cc5;border-radius:3px;padding:0 8px;}"
    "QPushButton#ClearColourBtn:hover,QPushButton#deleteCounterBtn:hover,QPushButton#RecoloringBtn:hover,"
    "QPushButton#btn_ok:hover,QPushButton#SetNumberingColorBtn:hover,QPushButton#btn_highlightColor:hover"
    "{background-color:#158cc5;color:white;}"
    "QPushButton#ClearColourBtn:pressed,QPushButton#deleteCounterBtn:pressed,QPushButton#RecoloringBtn:pressed,"
    "QPushButton#btn_ok:pressed,QPushButton#SetNumberingColorBtn:pressed,QPushButton#btn_highlightColor:pressed"
    "{background-color:#106c96;color:white;}"
    "QDoubleSpinBox#doubleSpinBox_highlightWidth{background-color:white;border:1px solid #c6c6c6;"
    "border-radius:3px;padding-right:16px;}"
    "QDoubleSpinBox#doubleSpinBox_highlightWidth:focus{border-color:#158cc5;}"
    "QDoubleSpinBox#doubleSpinBox_highlightWidth::up-button,QDoubleSpinBox#doubleSpinBox_highlightWidth::down-button{width:16px;border:none;background:transparent;}"
    "QDoubleSpinBox#doubleSpinBox_highlightWidth::up-arrow,QDoubleSpinBox#doubleSpinBox_highlightWidth::down-arrow{width:8px;height:8px;}"
    "QDoubleSpinBox[upIcon=\"normal\"]::up-arrow{image:url(:/image/upArrow_black.png);}"
    "QDoubleSpinBox[upIcon=\"disabled\"]::up-arrow{image:url(:/image/upArrow_gray.png);}"
    "QDoubleSpinBox[downIcon=\"normal\"]::down-arrow{image:url(:/image/downArrow_black.png);}"
    "QDoubleSpinBox[downIcon=\"disabled\"]::down-arrow{image:url(:/image/downArrow_gray.png);}";

const char *const kColourAdvanceStyle =
    "QPushButton{background-color:#158cc5;color:#ffffff;border:none;border-radius:3px;padding:0 10px;}"
    "QPushButton:hover{background-color:#02b5ec;}QPushButton:pressed{background-color:#106c96;}";

// Gives a widget or layout its object name and returns it. The names carry meaning at run time:
// the style sheet selects by them and connectSlotsByName pairs them with the on_<name>_<signal>
// slots, so renaming one breaks its look or its slot without a compile error.
template<typename W>
W *colourFormNamed(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

// Builds the three columns: the picture, the contour preview and the controls. Initial values are
// set before the slots are connected at the end, so for example setting the highlight width here
// does not run its valueChanged slot.
void MarkColoursWidget::setupForm()
{
    resize(1132, 555);
    setStyleSheet(QString::fromLatin1(kColourFormStyle));
    ui->gridLayout_2 = colourFormNamed(new QGridLayout(this), "gridLayout_2");
    ui->originalGraphicsView = colourFormNamed(new QGraphicsView(this), "originalGraphicsView");
    ui->selectedGraphicsView = colourFormNamed(new QGraphicsView(this), "selectedGraphicsView");
    ui->widget = colourFormNamed(new QWidget(this), "widget");
    ui->gridLayout_2->addWidget(ui->originalGraphicsView, 0, 0);
    ui->gridLayout_2->addWidget(ui->selectedGraphicsView, 0, 1);
    ui->gridLayout_2->addWidget(ui->widget, 0, 2);

    QWidget *w = ui->widget;
    auto *g = ui->gridLayout_3 = colourFormNamed(new QGridLayout(w), "gridLayout_3");
    g->setContentsMargins(0, 0, 0, 0);
    // A push button across the column's three cells.
    auto fullButton = [w, g](int row, const char *name, const QString &text) {
        auto *b = colourFormNamed(new QPushButton(text, w), name);
        b->setMinimumHeight(31);
        g->addWidget(b, row, 0, 1, 3);
        return b;
    };

    ui->gridLayout = colourFormNamed(new QGridLayout, "gridLayout");
    ui->label = colourFormNamed(new QLabel(tr("轮廓号："), w), "label");
    ui->contourComboBox = colourFormNamed(new QComboBox(w), "contourComboBox");
    ui->contourComboBox->setMinimumHeight(25);
    ui->label_3 = colourFormNamed(new QLabel(tr("当前色组名："), w), "label_3");
    ui->label_currentColourName = colourFormNamed(new QLabel(w), "label_currentColourName");
    ui->label_currentColourName->setMinimumHeight(25);
    ui->gridLayout->addWidget(ui->label, 0, 0);
    ui->gridLayout->addWidget(ui->contourComboBox, 0, 1);
    ui->gridLayout->addWidget(ui->label_3, 1, 0);
    ui->gridLayout->addWidget(ui->label_currentColourName, 1, 1);
    ui->gridLayout->setColumnStretch(1, 1);
    g->addLayout(ui->gridLayout, 0, 0, 1, 3);

    ui->checkBox_setColorNumber = colourFormNamed(new QCheckBox(tr("设置色号"), w), "checkBox_setColorNumber");
    ui->AdvanceBtn = colourFormNamed(new QPushButton(tr("高级"), w), "AdvanceBtn");
    ui->AdvanceBtn->setMinimumHeight(25);
    ui->AdvanceBtn->setStyleSheet(QString::fromLatin1(kColourAdvanceStyle));
    g->addWidget(ui->checkBox_setColorNumber, 1, 0);
    g->addWidget(ui->AdvanceBtn, 1, 2);

    auto *numbers = new QGridLayout;
    ui->label_2 = colourFormNamed(new QLabel(tr("色组号:"), w), "label_2");
    ui->label_6 = colourFormNamed(new QLabel(tr("色组号："), w), "label_6");
    QFont yahei = ui->label_6->font();
    yahei.setFamily(QStringLiteral("Microsoft YaHei UI"));
    ui->label_6->setFont(yahei);
    ui->label_5 = colourFormNamed(new QLabel(tr("色组名："), w), "label_5");
    ui->comboBox_colourNum = colourFormNamed(new QComboBox(w), "comboBox_colourNum");
    ui->comboBox_colourNum->setMinimumHeight(25);
    ui->widget_colourNum = colourFormNamed(new CustomComboBox(w), "widget_colourNum");
    ui->widget_colourNum->setMinimumHeight(25);
    // It takes the column's width: shown, a long colour name must not widen the column and
    // squeeze both previews.
    ui->widget_colourNum->setSizePolicy(QSizePolicy::Ignored, ui->widget_colourNum->sizePolicy().verticalPolicy());
    ui->label_colorName = colourFormNamed(new QLabel(w), "label_colorName");
    ui->label_colorName->setMinimumHeight(21);
    numbers->addWidget(ui->label_2, 0, 0);
    numbers->addWidget(ui->comboBox_colourNum, 0, 1);
    numbers->addWidget(ui->label_6, 1, 0);
    numbers->addWidget(ui->widget_colourNum, 1, 1);
    numbers->addWidget(ui->label_5, 2, 0);
    numbers->addWidget(ui->label_colorName, 2, 1);
    numbers->setColumnStretch(1, 1);
    g->addLayout(numbers, 2, 0, 1, 3);

    ui->ClearColourBtn = fullButton(3, "ClearColourBtn", tr("清除当前色号"));
    ui->RecoloringBtn = fullButton(4, "RecoloringBtn", tr("重新自动配色"));
    ui->checkBox_deleteContour = colourFormNamed(new QCheckBox(tr("删除轮廓"), w), "checkBox_deleteContour");
    g->addWidget(ui->checkBox_deleteContour, 5, 0);
    ui->deleteCounterBtn = fullButton(6, "deleteCounterBtn", tr("删除轮廓"));
    ui->checkBox_showLabel = colourFormNamed(new QCheckBox(tr("显示所有轮廓号"), w), "checkBox_showLabel");
    ui->checkBox_showCurrentLabel = colourFormNamed(new QCheckBox(tr("只显示选中轮廓号"), w), "checkBox_showCurrentLabel");
    g->addWidget(ui->checkBox_showLabel, 7, 0);
    g->addWidget(ui->checkBox_showCurrentLabel, 7, 2);
    ui->SetNumberingColorBtn = fullButton(8, "SetNumberingColorBtn", tr("设置编号颜色"));
    ui->checkBox_showOnlySelected = colourFormNamed(new QCheckBox(tr("专注模式"), w), "checkBox_showOnlySelected");
    g->addWidget(ui->checkBox_showOnlySelected, 9, 0);
    ui->btn_highlightColor = fullButton(10, "btn_highlightColor", tr("设置高亮轮廓颜色"));
    ui->label_4 = colourFormNamed(new QLabel(tr("设置高亮轮廓粗细"), w), "label_4");
    ui->doubleSpinBox_highlightWidth = colourFormNamed(new DecimalSpinBox(w), "doubleSpinBox_highlightWidth");
    ui->doubleSpinBox_highlightWidth->setDecimals(1);
    ui->doubleSpinBox_highlightWidth->setMinimum(1.0);
    // Set after the decimals and the minimum, because the spin box rounds and clamps a value to
    // the limits in force at that moment.
    ui->doubleSpinBox_highlightWidth->setValue(m_highlightWidth);
    ui->doubleSpinBox_highlightWidth->setMinimumHeight(25);
    g->addWidget(ui->label_4, 11, 0);
    g->addWidget(ui->doubleSpinBox_highlightWidth, 11, 2);
    // Says why stored colour numbers were matched afresh; hidden otherwise.
    label_blendNote = new QLabel(tr("融合度已改变，原色号不再适用，已重新自动配色"), w);
    label_blendNote->setObjectName(QStringLiteral("label_blendNote"));
    label_blendNote->setWordWrap(true);
    label_blendNote->setStyleSheet(QStringLiteral("color:#c05000;"));
    label_blendNote->hide();
    g->addWidget(label_blendNote, 12, 0, 1, 3);
    g->addItem(new QSpacerItem(20, 169, QSizePolicy::Minimum, QSizePolicy::Expanding), 13, 1);
    auto *okRow = new QHBoxLayout;
    okRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui->btn_ok = colourFormNamed(new QPushButton(tr("确定"), w), "btn_ok");
    ui->btn_ok->setMinimumSize(61, 31);
    okRow->addWidget(ui->btn_ok);
    g->addLayout(okRow, 14, 0, 1, 3);

    // 300 to 330 wide, unless a language's captions need more.
    w->setMinimumWidth(300);
    w->ensurePolished(); // the style sheet's switch indicators count in the captions' widths
    // A minimum width of 280 gives the limit 330, while long captions that need 360 raise it to
    // 360 instead of being cut off.
    w->setMaximumWidth(std::max(330, g->minimumSize().width()));

    // A child of the view and outside any layout, so it floats at a fixed place over the scene and
    // does not scroll with it.
    m_emptyLabel = new QLabel(tr("未检测到轮廓"), ui->selectedGraphicsView);
    m_emptyLabel->setObjectName(QStringLiteral("label_noContour"));
    m_emptyLabel->setStyleSheet(QStringLiteral("color:#888888;"));
    m_emptyLabel->move(16, 16);
    m_emptyLabel->hide();
    // Needs all named widgets to exist as children already; one created after this call would get
    // no connection to its on_ slot.
    QMetaObject::connectSlotsByName(this);
}

// Works on the combo boxes found as children at this moment, so it has to run after setupForm; one
// created later would keep the default list.
void MarkColoursWidget::initComboboxStyle()
{
    for (QComboBox *combo : findChildren<QComboBox *>())
        applyListPopupStyle(combo, QStringLiteral(
            "QListView{background:white;border:1px solid rgb(230,230,230);border-radius:4px;padding:6px;}"
            "QListView::item{font-family:Microsoft YaHei;font-size:14px;min-width:64px;min-height:32px;"
            "padding-left:16px;color:black;background:white;}"
            "QListView::item:selected{background:#158cc5;color:white;border-bottom:2px solid white;}"));
}

void MarkColoursWidget::initSpinBoxStyle()
{
    trackSpinBoxArrows(this);
}

// Built once and then shown and hidden by showBusy and hideBusy. It is modal, so the dialog takes
// no clicks while contours are extracted or coloured.
void MarkColoursWidget::buildBusyWindow()
{
    m_progressDialog = new QDialog(this);
    m_progressDialog->setObjectName(QStringLiteral("colourBusyDialog"));
    // CustomizeWindowHint with just the title hint leaves out the close button, so the user cannot
    // close the window while work goes on.
    m_progressDialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_progressDialog->setWindowTitle(tr("提取轮廓"));
    m_progressDialog->setFixedSize(300, 80);
    m_progressDialog->setModal(true);
    m_progressDialog->setStyleSheet(QStringLiteral(
        "QProgressBar {border: 2px solid grey;border-radius: 5px;text-align: center;color:#ff0000;}"
        "QProgressBar::chunk {background-color: #05B8CC;width: 20px;margin: 0.5px;}"));
    auto *busyLayout = new QVBoxLayout(m_progressDialog);
    auto *busyLabel = new QLabel(tr("正在处理中..."), m_progressDialog);
    QFont f = busyLabel->font();
    f.setBold(true);
    f.setItalic(true);
    busyLabel->setFont(f);
    busyLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    busyLayout->addWidget(busyLabel);
    auto *bar = new QProgressBar(m_progressDialog);
    // Equal minimum and maximum make the bar a running busy indicator, as the length of the work
    // is not known.
    bar->setRange(0, 0);
    busyLayout->addWidget(bar);
}

// Looked up afresh on each call and possibly null, so callers test the result before using it. The
// cast is unchecked: the service registered under this name must be a Gravcore.
Gravcore *MarkColoursWidget::facade() const
{
    return static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
}

// The item is not owned. showOriginalImage uses it if its kind fits, and rebuildShapes files the
// shapes and numbers under it, so it has to belong to the image on display.
void MarkColoursWidget::setOriginalItem(QGraphicsItem *item)
{
    m_originalItem = item;
}

// Set this before showOriginalImage: the extraction copies the degree when it starts, while OK
// stores the degree held at that later moment next to the numbers.
void MarkColoursWidget::setBlendingDegree(double degree)
{
    m_blendingDegree = degree;
    qDebug() << "颜色距离阈值已设置为:" << degree;
}

// Fills the table and both number pickers from the file. The first load stops there; a reload
// after editing also moves the contours to entries that still exist, repaints them and refreshes
// the selected contour's name. If the file is missing, the table ends up empty and the contours'
// numbers and fills are left as they were.
void MarkColoursWidget::loadParamByIndex(const QString &path, bool initial)
{
    // Clearing and refilling a picker can change its selection. Without the blockers that could
    // reach chooseColourNumber and overwrite the number of the highlighted contour.
    const QSignalBlocker b1(ui->comboBox_colourNum);
    const QSignalBlocker b2(ui->widget_colourNum);
    // Taken before the table is cleared, since rematchLostEntries needs the old names and colours
    // to find the same entries again.
    const ColourTableMap previous = m_colourTable;
    ui->comboBox_colourNum->clear();
    ui->widget_colourNum->clearAllContent();
    ui->label_colorName->clear();
    m_colourTable.clear();
    if (!QFileInfo::exists(path)) {
        qWarning() << "INI 文件不存在：" << path;
        return;
    }
    m_colourTable = ColourTable::loadColourTable(path);
    // Done on every load, so the old and the new table both hold translated names and can be
    // compared by name.
    ColourTable::translateColorNames(m_colourTable);
    for (auto it = m_colourTable.cbegin(); it != m_colourTable.cend(); ++it) {
        ui->comboBox_colourNum->addItem(it->colorName, it.key());
        ui->widget_colourNum->addItem(it->colorName, it.key(), it->color);
    }
    ui->widget_colourNum->setColorBtnEnabled(false);
    if (initial) {
        ui->widget_colourNum->setDropBtnIconSize(QSize(18, 18));
        ui->widget_colourNum->setColorBtnSize(QSize(18, 18));
    }
    if (!m_colourTable.isEmpty()) {
        ui->widget_colourNum->setDefaultItem(m_colourTable.first().colorName, m_colourTable.first().color);
        ui->label_colorName->setText(m_colourTable.first().colorName);
    }
    if (!initial) {
        qDebug() << "路径索引→色组索引映射表：" << m_contourColourMap;
        rematchLostEntries(&previous);
        for (int k = 0; k < m_allContourItems.size(); ++k)
            applyFill(k);
        onContourSelected(ui->contourComboBox->currentIndex());
        qDebug() << "重新加载配置文件完成，已更新所有轮廓颜色和当前选中轮廓的色号名称";
    }
}

// Gives contours whose table entry is gone a new one. With a previous table, the entry is looked
// for by name and colour, so if key 7 was "A" in red and that entry now has key 9, the contour
// moves to 9. Without it, a number still present in the table is kept. What remains is matched to
// the main colour of the picture inside the contour.
void MarkColoursWidget::rematchLostEntries(const ColourTableMap *previous)
{
    for (auto it = m_contourColourMap.begin(); it != m_contourColourMap.end(); ++it) {
        const int c = it.key();
        const int n = it.value();
        // Negative numbers are deliberate states, cleared (-1) or deleted (-2), and must survive a
        // reload; only real keys are checked.
        if (n < 0 || c < 0 || c >= int(m_contourPaths.size()) || isContourDeleted(c))
            continue;
        if (previous) {
            const auto was = previous->constFind(n);
            // The first key with equal name and colour wins. An entry renamed or recoloured in the
            // editor counts as lost even if its key is unchanged, and its contours are matched to
            // the picture again.
            if (was != previous->cend()) {
                int same = -1;
                for (auto e = m_colourTable.cbegin(); e != m_colourTable.cend() && same < 0; ++e)
                    if (e->colorName == was->colorName && e->color == was->color)
                        same = e.key();
                if (same >= 0) {
                    it.value() = same;
                    continue;
                }
            }
        } else if (m_colourTable.contains(n)) {
            continue;
        }
        // Becomes -1, no colour, when there is no picture to measure; a negative answer from the
        // matching is stored in the same way.
        const int key = m_originalImage.isNull()
                            ? -1
                            : ColourRegions::matchClosestKey(
                                  m_colourTable, ColourRegions::extractMainColor(m_originalImage, m_contourPaths[c]));
        it.value() = key;
        if (key >= 0)
            qWarning() << "轮廓" << c << "原色号已失效，重新匹配为：" << m_colourTable.value(key).colorName;
        else
            qWarning() << "轮廓" << c << "原色号已失效，没有可匹配的色号";
    }
}

// On false, mark and fill keep the values the caller put in, so callers must test the result
// before applying them.
bool MarkColoursWidget::getParamByIndex(int key, MARK_PARAM &mark, fillParam &fill) const
{
    const auto it = m_colourTable.constFind(key);
    if (it == m_colourTable.cend()) {
        qWarning() << QStringLiteral("容器中不存在索引 %1 的参数").arg(key);
        return false;
    }
    mark = it->markParam;
    fill = it->fillParam;
    return true;
}

// The contour centre's offset from the image centre, already divided by 50 in onExtractionDone.
// With no positions at all the result is (-1e9, -1e9); a single contour without one, such as a
// deleted contour, gives (0, 0).
QPointF MarkColoursWidget::ngetContourPosition(int contourIndex) const
{
    if (m_contourPositions.isEmpty()) {
        qDebug() << "返回无效点或者是无效对象";
        return QPointF(-1e9, -1e9);
    }
    return m_contourPositions.value(contourIndex, QPointF(0, 0));
}

// The title is set in any case, but the window appears only over a visible dialog, so work done
// while the dialog is closed brings up nothing on screen.
void MarkColoursWidget::showBusy(const QString &title)
{
    m_progressDialog->setWindowTitle(title);
    if (isVisible())
        m_progressDialog->show();
}

void MarkColoursWidget::hideBusy()
{
    m_progressDialog->hide();
}

void MarkColoursWidget::showPicture(const QImage &image)
{
    // Clearing the scene deletes the pixmap item too, so the pointer is reset at once and stays
    // null for an empty image.
    m_originalScene->clear();
    m_originalPixmapItem = nullptr;
    if (image.isNull())
        return;
    // A large picture is shown through a reduced copy scaled back to image coordinates: converting
    // and drawing all of its pixels would hold the GUI thread for longer than a frame.
    constexpr int kPreviewSide = 2048;
    QImage preview = image;
    if (std::max(image.width(), image.height()) > kPreviewSide)
        preview = image.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::FastTransformation);
    m_originalPixmapItem = m_originalScene->addPixmap(QPixmap::fromImage(preview));
    m_originalPixmapItem->setTransformationMode(Qt::SmoothTransformation);
    // Brings the reduced copy back to image size: an 8192 by 4096 picture is shown through a 2048
    // by 1024 copy at scale 4. Scene coordinates thus stay image pixels, whatever the size of the
    // copy.
    m_originalPixmapItem->setScale(double(image.width()) / preview.width());
    m_originalScene->setSceneRect(QRectF(0, 0, image.width(), image.height()));
}

// Returns the preview to its empty state. Items outside the scene have to be found and deleted
// before m_selectedScene->clear(), because afterwards the lists hold pointers to deleted items and
// scene() could no longer be asked. m_colourRun is left alone: callers that change the image raise
// it themselves.
void MarkColoursWidget::resetContours()
{
    ++m_showRun; // a display still being made in slices stops
    // Outlines and labels of deleted contours are not in the scene; the scene owns the rest.
    for (int k = 0; k < m_allContourItems.size(); ++k) {
        if (m_allContourItems[k] && !m_allContourItems[k]->scene())
            delete m_allContourItems[k];
        if (k < m_labels.size() && m_labels[k] && !m_labels[k]->scene())
            delete m_labels[k];
    }
    m_allContourItems.clear();
    m_labels.clear();
    m_labelOffsets.clear();
    m_selectedScene->clear();
    m_contourPaths.clear();
    m_deleted.clear();
    m_contourColourMap.clear();
    m_contourPositions.clear();
    m_currentHighlightIndex = -1;
    {
        // Clearing would otherwise report row -1 to onContourSelected in the middle of the reset.
        const QSignalBlocker block(ui->contourComboBox);
        ui->contourComboBox->clear();
    }
    ui->label_currentColourName->clear();
    ui->checkBox_setColorNumber->setChecked(false);
    m_selectedScene->setSceneRect(0, 0, 800, 600);
    m_emptyLabel->hide();
    label_blendNote->hide();
}

// Starts a run for a new image. Raising m_colourRun disowns matching still under way for the
// previous picture, whose results would land on unrelated contours. Work ends here with the "no
// contour" note if there is no facade or no colour image to read.
void MarkColoursWidget::showOriginalImage(const QImage &image)
{
    if (image.isNull()) {
        QMessageBox::warning(this, tr("警告"), tr("图像为空，无法显示"), QMessageBox::Ok);
        return;
    }
    // Shown before the extraction is requested, since showBusy opens its window only when the
    // dialog is visible.
    show();
    ++m_colourRun; // a colour run of an earlier image no longer applies
    m_originalImage = image;
    qDebug() << "图片显示的大小" << image.size();
    resetContours();
    showPicture(image);
    ui->originalGraphicsView->fitInView(m_originalScene->sceneRect(), Qt::KeepAspectRatio);

    QGraphicsItem *item = m_originalItem;
    Gravcore *lib = facade();
    // A remembered item of the right kind is preferred. Otherwise the first selected item is
    // taken, provided it is a colour image; further selected items are not tried.
    if (lib && (!item || lib->getItemPropety(item).objType != kColourImageKind)) {
        const auto selected = lib->selectedItems();
        item = !selected.isEmpty() && selected.first().objType == kColourImageKind ? selected.firstKey() : nullptr;
    }
    if (!lib || !item) {
        // Nothing to extract: the dialog stays closable.
        m_isExtracting = false;
        m_emptyLabel->show();
        return;
    }
    m_originalItem = item;
    m_rotateAngle = lib->getItemPropety(item).rotate;
    showBusy(tr("提取轮廓"));
    requestExtraction(item, false);
}

// Starts a worker for one image. Its steps are: read the stored numbers and the contours, drop
// what rotation added, merge by colour, sort, and report. Everything it needs is copied into
// locals first. A silent request serves regainItem, and its result is not displayed.
void MarkColoursWidget::requestExtraction(QGraphicsItem *item, bool silent)
{
    m_silentMode = silent;
    // An earlier request still running is only outdated: its result is dropped by number.
    m_detachedWorkers.removeIf([](const QFuture<void> &worker) { return !worker.isRunning(); });
    if (m_worker.isRunning())
        m_detachedWorkers.append(m_worker);
    // Only the request with the latest number may deliver; raising m_request is therefore enough
    // to cancel a running one.
    const quint64 id = ++m_request;
    m_isExtracting = true;
    Gravcore *lib = facade();
    const QImage image = m_originalImage;
    const double angle = m_rotateAngle;
    const double chosenBlend = m_blendingDegree;
    const QPointer<MarkColoursWidget> self(this);
    // Each request has its own slot, so an outdated worker that finishes late writes into its own
    // and cannot overwrite the result settleRegain waits for.
    const auto slot = std::make_shared<Extraction>();
    m_extracted = slot;
    // The worker reads only its copies and the facade's thread-safe colour-image calls; the result
    // goes back through the application object, so a dialog gone meanwhile is never touched.
    m_worker = QtConcurrent::run([=]() {
        // Use no member inside this lambda: [=] would then capture the dialog pointer itself, and
        // the worker may outlive the dialog's use of it or race with the GUI thread.
        Extraction r;
        r.request = id;
        r.saved = lib ? lib->getCIMGParam(item) : QList<int>();
        qDebug() << "之前设置的色号个数:" << r.saved.size();
        ColourRegions::Groups groups = lib ? lib->getCIMGContours(item, r.saved.isEmpty())
                                           : ColourRegions::Groups();
        // Stored numbers index the regions merged with the stored degree: a rebuild merges with it,
        // and an opening with another degree matches afresh.
        const double storedBlend = lib ? lib->getCIMGBlend(item) : chosenBlend;
        // With numbers stored at degree 10 and a dialog opened at 12, the numbers are dropped and
        // blendChanged leads to the note about it. A silent rebuild merges at 10 instead and keeps
        // them, because its purpose is to reproduce the stored regions.
        double blend = chosenBlend;
        if (silent)
            blend = storedBlend;
        else if (!r.saved.isEmpty() && !qFuzzyCompare(storedBlend, chosenBlend)) {
            r.saved.clear();
            r.blendChanged = true;
        }
        if (!(angle == 0))
            groups = ColourRegions::filterRotatedContours(groups, angle, image.size());
        groups = ColourRegions::mergeContoursByColor(image, groups, blend);
        // Empty groups are left out, and source leads from a position among the centres back to
        // its group. With group 1 of three empty, source is {0, 2}; a reading order of {1, 0} then
        // yields groups 2 and 0.
        std::vector<QPointF> centres;
        std::vector<int> source;
        for (int i = 0; i < int(groups.size()); ++i)
            if (!groups[i].empty()) {
                centres.push_back(ColourRegions::pointsBoundingBox(groups[i]).center());
                source.push_back(i);
            }
        // The stored numbers are a plain list in this order. Any change to merging, filtering or
        // sorting would shift them to other regions in images saved earlier.
        for (int k : ColourRegions::readingOrder(centres))
            r.groups.push_back(std::move(groups[source[k]]));
        *slot = r; // read by a settle only once this worker has ended
        // The call is queued to the application's thread, and self is tested there, where the
        // dialog is also destroyed, so it cannot disappear between the test and the call.
        QMetaObject::invokeMethod(
            qApp, [self, r]() {
                if (self)
                    self->onExtractionDone(r);
            },
            Qt::QueuedConnection);
    });
}

// Disowns the running extraction and waits a limited time for it, without processing events. A
// worker still busy after that goes to the detached list, which the destructor waits for to the
// end. A pending regain is reported as failed. A second call in a row finds nothing left to do,
// which happens when OK closes the window.
void MarkColoursWidget::releaseWorker()
{
    m_isExtracting = false;
    ++m_request; // whatever is still running reports to nobody
    if (m_worker.isRunning()) {
        QDeadlineTimer deadline(kReleaseWaitMs, Qt::PreciseTimer);
        while (m_worker.isRunning() && !deadline.hasExpired())
            QThread::msleep(5);
        if (m_worker.isRunning())
            qWarning() << "轮廓提取超时未结束，结果将被丢弃";
    }
    m_detachedWorkers.removeIf([](const QFuture<void> &worker) { return !worker.isRunning(); });
    if (m_worker.isRunning())
        m_detachedWorkers.append(m_worker);
    m_worker = QFuture<void>();
    endRegain(false);
}

// Turns a result into paths, marks, positions and numbers, then either shows the contours or, for
// a silent request, builds the shapes directly. Runs in the GUI thread, from the worker's queued
// call or from settleRegain.
void MarkColoursWidget::onExtractionDone(const Extraction &result)
{
    // A settled result arrives twice: if settleRegain has handled request 5, the queued call for 5
    // equals m_doneRequest and is dropped. One for request 4 fails the first test.
    if (result.request != m_request || result.request == m_doneRequest) {
        qDebug() << "丢弃过期的轮廓提取结果" << result.request;
        return;
    }
    m_doneRequest = result.request;
    const bool silent = m_silentMode;
    if (!silent)
        resetContours();
    else
        m_contourPaths.clear(), m_deleted.clear(), m_contourColourMap.clear(), m_contourPositions.clear();
    const int halfW = m_originalImage.width() / 2;
    const int halfH = m_originalImage.height() / 2;
    for (int k = 0; k < int(result.groups.size()); ++k) {
        const ColourRegions::Group &g = result.groups[k];
        QPainterPath path;
        // Each polygon becomes a closed subpath of a single path. QPainterPath fills by the
        // odd-even rule unless told otherwise, so a polygon inside another one is left open as a
        // hole.
        for (const ColourRegions::Polygon &poly : g) {
            if (poly.empty())
                continue;
            path.moveTo(poly.front());
            for (size_t i = 1; i < poly.size(); ++i)
                path.lineTo(poly[i]);
            path.closeSubpath();
        }
        m_contourPaths.push_back(path);
        // Numbers of 0 and above are table keys, -1 means no colour and -2 deleted. The path of a
        // deleted contour is still stored, so that the indices of the contours after it do not
        // move.
        const bool deleted = k < result.saved.size() && result.saved[k] == -2;
        m_deleted.push_back(deleted);
        if (!deleted) {
            const QPointF c = ColourRegions::pointsBoundingBox(g).center();
            // For an image 1000 wide, a centre at x = 750 gives (750 - 500) / 50 = 5.
            // setColourObjPos later adds the image's own position.
            m_contourPositions[k] = QPointF((c.x() - halfW) / 50.0, (c.y() - halfH) / 50.0);
        }
    }
    // Stored numbers beyond the contours colour nothing.
    for (int k = 0; k < result.saved.size() && k < int(m_contourPaths.size()); ++k)
        m_contourColourMap[k] = result.saved[k];
    m_isExtracting = false;

    if (silent) {
        // A job must not mark a region whose entry is gone with default parameters.
        rematchLostEntries(nullptr);
        // Passing false leaves the numbers and degree stored with the image untouched. The shapes
        // must be complete before endRegain, because listeners of regained may ask getContourItems
        // at once.
        rebuildShapes(false);
        endRegain(true);
        return;
    }
    m_blendChangedShown = result.blendChanged;
    m_keptStoredNumbers = !result.saved.isEmpty();
    showContours();
}

void MarkColoursWidget::showContours()
{
    m_showNext = 0;
    m_shownCount = 0;
    showContourSlice(++m_showRun);
}

// Makes outlines, labels and combo rows for about 10 ms, then queues itself for the rest. run
// stays the same across the slices of one display; resetContours or a new display raises
// m_showRun, and a slice still queued then returns without touching the new state.
void MarkColoursWidget::showContourSlice(quint64 run)
{
    if (run != m_showRun)
        return;
    // Hundreds of outlines and labels take longer than a frame to make: they are made a slice at a
    // time, the event loop running in between, while the busy window stays up.
    constexpr qint64 kSliceNs = 10'000'000;
    QElapsedTimer slice;
    slice.start();
    {
        // Adding the first row to an empty combo box selects it and would signal onContourSelected
        // in the middle of the build. finishShowContours makes that call itself at the end.
        const QSignalBlocker block(ui->contourComboBox);
        const bool labelsOn = ui->checkBox_showLabel->isChecked();
        while (m_showNext < int(m_contourPaths.size()) && slice.nsecsElapsed() < kSliceNs) {
            const int k = m_showNext++;
            const QPainterPath &path = m_contourPaths[k];
            if (m_deleted[k]) {
                // Null entries keep the three lists in step with m_contourPaths, so one index
                // serves them all.
                m_allContourItems.append(nullptr);
                m_labels.append(nullptr);
                m_labelOffsets.append(QPointF());
                continue;
            }
            ui->contourComboBox->addItem(tr("轮廓%1").arg(m_shownCount + 1));
            // The row's text counts the shown contours, the data holds the real index. With
            // contour 1 of 0 to 2 deleted, the second row is numbered 2 but carries 2 as its
            // zero-based index, not 1.
            ui->contourComboBox->setItemData(ui->contourComboBox->count() - 1, k, Qt::UserRole);
            ui->contourComboBox->setItemData(ui->contourComboBox->count() - 1, QVariant::fromValue(path), Qt::UserRole + 1);
            auto *outline = m_selectedScene->addPath(path, normalPen(), Qt::NoBrush);
            // Stacking in the preview: ordinary outlines at 10, the highlighted one at 100, and
            // labels at 105, so that no fill covers a number.
            outline->setZValue(10);
            outline->boundingRect(); // its stroke outline, computed here rather than all at once later
            m_allContourItems.append(outline);
            auto *label = new CustomTextItem(QString::number(m_shownCount + 1));
            m_selectedScene->addItem(label);
            label->setDefaultTextColor(m_numberingColour);
            const QRectF b = path.boundingRect();
            // A provisional place, a tenth of the height above the centre, so 20 above it for a
            // box 200 high. performSmartLabelLayout replaces it once all contours are there.
            label->setPos(QPointF(b.center().x(), b.center().y() - 0.1 * b.height())
                          - QPointF(label->boundingRect().width() / 2, label->boundingRect().height() / 2));
            label->setZValue(105);
            label->setVisible(labelsOn);
            m_labels.append(label);
            m_labelOffsets.append(QPointF());
            ++m_shownCount;
            // Comes after the outline is appended, as applyFill ignores an index beyond the list.
            applyFill(k);
        }
    }
    if (m_showNext < int(m_contourPaths.size())) {
        QTimer::singleShot(0, this, [this, run] { showContourSlice(run); });
        return;
    }
    finishShowContours();
}

// Closes the display: fits the view, places the labels, selects the first contour and decides
// about colouring. colouringFinished is emitted here when nothing needs matching, otherwise later
// by applyColouring; contoursShown is emitted in both cases.
void MarkColoursWidget::finishShowContours()
{
    const int shown = m_shownCount;
    if (shown > 0) {
        const QSignalBlocker block(ui->contourComboBox);
        // The outlines sit at the origin: their paths' boxes plus half the pen are their scene boxes.
        QRectF r;
        for (const QGraphicsPathItem *outline : std::as_const(m_allContourItems))
            if (outline)
                r |= outline->path().boundingRect();
        const double halfPen = normalPen().widthF() / 2;
        // 50 plus half of the 1.5 wide pen leaves 50.75 around the paths on each side.
        r.adjust(-50 - halfPen, -50 - halfPen, 50 + halfPen, 50 + halfPen);
        m_selectedScene->setSceneRect(r);
        ui->selectedGraphicsView->fitInView(r, Qt::KeepAspectRatio);
        ui->contourComboBox->setCurrentIndex(0);
        // Order matters: the layout fixes each label's offset, the font size depends on the area
        // fitInView has just made visible, and a new font changes the label's box, so the labels
        // are centred again last.
        performSmartLabelLayout();
        updateAllLabelFontSizes();
        updateAllLabelPositionsByForce();
        refreshLabelVisibility();
    }
    m_emptyLabel->setVisible(shown == 0);
    // The row was set while signals were blocked, so the selection has to be applied by hand.
    if (shown > 0)
        onContourSelected(0);
    else
        qDebug() << "警告：未获取到任何有效的轮廓数据";

    if (m_blendChangedShown) {
        qWarning() << "融合度已改变，重新自动配色";
        label_blendNote->show();
    }
    if (!m_keptStoredNumbers && !m_contourPaths.empty()) {
        startColouring();
    } else {
        if (m_keptStoredNumbers)
            qWarning() << "保持上一次的配置色号，不自动配置";
        hideBusy();
        emit colouringFinished();
    }
    emit contoursShown();
}

// Matches every contour that is not deleted to the table entry closest to its main colour, in pool
// threads. The watcher calls applyColouring when all are done. The run number is remembered so
// that a change of image in the meantime can be noticed.
void MarkColoursWidget::startColouring()
{
    m_watchedRun = m_colourRun;
    showBusy(tr("自动配色"));
    QList<int> indices;
    for (int k = 0; k < int(m_contourPaths.size()); ++k)
        if (!m_deleted[k])
            indices.append(k);
    qDebug() << "开始异步配色，轮廓数量：" << m_contourPaths.size();
    // Each task gets copies: the image, its path and the table; none reads the dialog.
    const QImage image = m_originalImage;
    const std::vector<QPainterPath> paths = m_contourPaths;
    const ColourTableMap table = m_colourTable;
    m_colourWatcher.setFuture(QtConcurrent::mapped(indices, [image, paths, table](int k) {
        const QColor main = ColourRegions::extractMainColor(image, paths[k]);
        return qMakePair(k, ColourRegions::matchClosestKey(table, main));
    }));
}

// Takes over the matched keys in the GUI thread. The run number is compared first, because
// showOriginalImage and regainItem raise m_colourRun and the indices would then belong to another
// image.
void MarkColoursWidget::applyColouring()
{
    if (m_watchedRun != m_colourRun) {
        qDebug() << "丢弃过期的配色结果";
        return;
    }
    const QFuture<QPair<int, int>> future = m_colourWatcher.future();
    if (!future.isCanceled()) {
        for (const QPair<int, int> &r : future.results()) {
            // Guards against an index the present contour list does not have.
            if (r.first < 0 || r.first >= int(m_contourPaths.size()))
                continue;
            m_contourColourMap[r.first] = r.second;
            applyFill(r.first);
        }
    }
    hideBusy();
    onContourSelected(ui->contourComboBox->currentIndex());
    qDebug() << "所有轮廓颜色处理完成";
    emit colouringFinished();
}

// Paints a contour from its number. It is left unfilled for -1, -2, a key missing from the table
// or an invalid colour, so callers change the number first and then simply call this.
void MarkColoursWidget::applyFill(int contour)
{
    if (contour < 0 || contour >= m_allContourItems.size() || !m_allContourItems[contour])
        return;
    const int key = m_contourColourMap.value(contour, -1);
    const auto it = m_colourTable.constFind(key);
    if (key >= 0 && it != m_colourTable.cend() && it->color.isValid())
        m_allContourItems[contour]->setBrush(QBrush(it->color, Qt::SolidPattern));
    else
        m_allContourItems[contour]->setBrush(Qt::NoBrush);
}

// Moves the highlight: the old contour gets back its normal pen, depth and label colour before the
// new one is marked. Any index without an outline, such as -1, just clears the highlight; label
// visibility is not refreshed in that case.
void MarkColoursWidget::highlightContour(int contour)
{
    if (m_currentHighlightIndex >= 0 && m_currentHighlightIndex < m_allContourItems.size()
        && m_allContourItems[m_currentHighlightIndex]) {
        m_allContourItems[m_currentHighlightIndex]->setPen(normalPen());
        m_allContourItems[m_currentHighlightIndex]->setZValue(10);
        if (m_labels[m_currentHighlightIndex])
            m_labels[m_currentHighlightIndex]->setDefaultTextColor(m_numberingColour);
    }
    m_currentHighlightIndex = -1;
    if (contour < 0 || contour >= m_allContourItems.size() || !m_allContourItems[contour]) {
        qDebug() << "当前轮廓索引值无效";
        return;
    }
    m_allContourItems[contour]->setPen(
        QPen(QBrush(m_highlightColour, Qt::SolidPattern), m_highlightWidth, Qt::SolidLine, Qt::SquareCap,
             Qt::BevelJoin));
    m_allContourItems[contour]->setZValue(100);
    if (m_labels[contour])
        m_labels[contour]->setDefaultTextColor(m_highlightColour);
    // Set before showFocus and refreshLabelVisibility, which both compare against it.
    m_currentHighlightIndex = contour;
    if (m_showOnlySelected)
        showFocus();
    else
        refreshLabelVisibility();
}

// Translates a combo row into a contour index through the row's data, highlights it and shows its
// colour name. The name stays empty while the contour has no number yet, as during automatic
// matching; a number without a table entry gives the "no matching name" text.
void MarkColoursWidget::onContourSelected(int row)
{
    if (row < 0 || row >= ui->contourComboBox->count()) {
        highlightContour(-1);
        ui->label_currentColourName->clear();
        return;
    }
    bool ok = false;
    int contour = ui->contourComboBox->itemData(row, Qt::UserRole).toInt(&ok);
    if (!ok)
        contour = -1;
    highlightContour(contour);
    const int key = m_contourColourMap.value(contour, -1);
    const auto it = m_colourTable.constFind(key);
    if (!m_contourColourMap.contains(contour))
        ui->label_currentColourName->clear();
    else if (key >= 0 && it != m_colourTable.cend()) {
        ui->label_currentColourName->setText(it->colorName);
        ui->widget_colourNum->setDefaultItem(it->colorName, it->color);
    } else {
        ui->label_currentColourName->setText(tr("无对应色组名"));
    }
}

// Gives the highlighted contour another table key. A key not in the table is ignored. The change
// lives in m_contourColourMap until OK stores it, so closing the window otherwise leaves the
// image's stored numbers as they were.
void MarkColoursWidget::chooseColourNumber(int key)
{
    const int c = m_currentHighlightIndex;
    const auto it = m_colourTable.constFind(key);
    if (it == m_colourTable.cend())
        return;
    ui->label_colorName->setText(it->colorName);
    if (c < 0)
        return;
    m_contourColourMap[c] = key;
    applyFill(c);
    ui->label_currentColourName->setText(it->colorName);
    ui->widget_colourNum->setDefaultItem(it->colorName, it->color);
}

void MarkColoursWidget::on_ClearColourBtn_clicked()
{
    const int c = m_currentHighlightIndex;
    if (c < 0)
        return;
    // Stored as -1 rather than removed, so that OK saves "no colour" and a table reload does not
    // match the contour again.
    m_contourColourMap[c] = -1;
    applyFill(c);
    ui->label_currentColourName->clear();
    qDebug() << "已清除当前轮廓的色号设置";
}

// The editor deletes itself on closing, so no pointer to it is kept. Its signal on closing reloads
// the table with initial set to false, which carries existing contours over to the edited table.
void MarkColoursWidget::on_AdvanceBtn_clicked()
{
    auto *editor = new MarkColoursAdvanceWidget(this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->showParamsList();
    connect(editor, &MarkColoursAdvanceWidget::updateColorsCombobox, this, [this] {
        m_tablePath = ColourTable::userTablePath();
        loadParamByIndex(m_tablePath, false);
        qDebug() << "结束更新色号多选框";
    });
    editor->show();
}

void MarkColoursWidget::on_deleteCounterBtn_clicked()
{
    if (m_currentHighlightIndex < 0 || m_currentHighlightIndex >= m_allContourItems.size())
        return;
    QMessageBox box(QMessageBox::Question, tr("确认删除"), tr("确定要删除当前选中的轮廓吗？此操作不可撤销。"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setStyleSheet(QStringLiteral("QMessageBox {background-color: white;}"
                                     "QMessageBox QLabel {font-size: 14px;color: #333333;}"));
    box.button(QMessageBox::Yes)->setText(tr("确定"));
    box.button(QMessageBox::Yes)->setStyleSheet(QStringLiteral(
        "QPushButton {background-color: #158cc5;color: white;border-radius: 4px;padding: 5px 10px;}"
        "QPushButton:hover{background-color: #02b5ec;}"));
    box.button(QMessageBox::No)->setText(tr("取消"));
    box.button(QMessageBox::No)->setStyleSheet(QStringLiteral(
        "QPushButton {background-color: #6c757d;color: white;border-radius: 4px;padding: 5px 10px;}"
        "QPushButton:hover{background-color: #5a6268;}"));
    // The index is read again after the question, and deleteContourAtIndex checks it once more.
    if (box.exec() == QMessageBox::Yes)
        deleteContourAtIndex(m_currentHighlightIndex);
}

// Takes a contour out of the preview but leaves its index, path and list entries in place, marked
// by m_deleted and the number -2. Needs a finished display, since the renumbering expects a label
// for each remaining contour. Returns false for an index out of range or a contour already
// deleted.
bool MarkColoursWidget::deleteContourAtIndex(int c)
{
    if (c < 0 || c >= m_allContourItems.size() || !m_allContourItems[c] || m_deleted[size_t(c)]) {
        qWarning() << "删除轮廓失败：索引越界" << c;
        return false;
    }
    const int row = ui->contourComboBox->currentIndex();
    int deletedRow = -1;
    for (int r = 0; r < ui->contourComboBox->count(); ++r)
        if (ui->contourComboBox->itemData(r, Qt::UserRole).toInt() == c)
            deletedRow = r;
    // Done while the items are still in the scene and m_deleted is unset, so no highlight index is
    // left pointing at the deleted contour.
    highlightContour(-1);
    m_deleted[size_t(c)] = true;
    m_contourColourMap[c] = -2;
    m_contourPositions.remove(c);
    // removeItem hands ownership back from the scene. The pointers stay in the lists, and
    // resetContours deletes these items because their scene() is null.
    m_selectedScene->removeItem(m_allContourItems[c]);
    m_selectedScene->removeItem(m_labels[c]);
    {
        const QSignalBlocker block(ui->contourComboBox);
        ui->contourComboBox->removeItem(deletedRow >= 0 ? deletedRow : row);
        int shown = 0;
        // Closes the gap in the visible numbering: after deleting contour 1 of four, contours 0, 2
        // and 3 read 1, 2 and 3, while the row data still holds the real indices.
        for (int k = 0; k < int(m_contourPaths.size()); ++k) {
            if (m_deleted[k])
                continue;
            ui->contourComboBox->setItemText(shown, tr("轮廓%1").arg(shown + 1));
            m_labels[k]->setPlainText(QString::number(shown + 1));
            ++shown;
        }
        // The following contour takes the row; after the last row the preceding one.
        const int next = deletedRow < 0 ? -1 : std::min(deletedRow, ui->contourComboBox->count() - 1);
        // Deleting row 1 of four gives min(1, 2) = 1, deleting row 3 gives min(3, 2) = 2, and
        // deleting the only row gives min(0, -1) = -1, no selection.
        ui->contourComboBox->setCurrentIndex(next);
    }
    qDebug() << "标记轮廓" << c << "为已删除状态" << "comboBox当前索引:" << ui->contourComboBox->currentIndex();
    onContourSelected(ui->contourComboBox->currentIndex());
    // With no row left, highlightContour(-1) returns before updating any visibility, so focus mode
    // is applied here.
    if (ui->contourComboBox->currentIndex() < 0 && m_showOnlySelected)
        showFocus();
    updateAllLabelPositionsByForce();
    return true;
}

// Throws away all numbers, including those chosen by hand, and matches again from the picture. The
// fills are cleared at once and come back when applyColouring delivers.
void MarkColoursWidget::on_RecoloringBtn_clicked()
{
    if (m_contourPaths.empty() || m_originalImage.isNull()) {
        QMessageBox::warning(this, tr("警告"), tr("当前没有可重新配色的轮廓"), QMessageBox::Ok);
        return;
    }
    QMessageBox box(QMessageBox::Question, tr("重新自动配色"),
                    tr("这将重置所有轮廓的色号配置，并根据图像颜色重新自动分配。\n确定要继续吗？"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(tr("确定重新配色"));
    box.button(QMessageBox::No)->setText(tr("取消"));
    if (box.exec() != QMessageBox::Yes)
        return;
    // Deleted contours keep their mark: they are left out of the run and out of OK.
    QMap<int, int> kept;
    for (int k = 0; k < int(m_deleted.size()); ++k)
        if (m_deleted[k])
            kept[k] = -2;
    m_contourColourMap = kept;
    for (int k = 0; k < m_allContourItems.size(); ++k)
        applyFill(k);
    startColouring();
}

// Applies the table entry's mark and fill parameters to a generated shape. A negative number or a
// missing entry leaves the shape as the facade created it.
void MarkColoursWidget::setColourObjParam(QGraphicsItem *shape, int colourNumber)
{
    Gravcore *lib = facade();
    if (!lib || colourNumber < 0)
        return;
    MARK_PARAM mark;
    fillParam fill = colourParam::tableFillDefault();
    if (!getParamByIndex(colourNumber, mark, fill))
        return;
    // Distances are scaled by the same 50 that divides the contour positions: a dist of 0.4 in the
    // table becomes 20. fill is a copy, so the table keeps its own values.
    fill.dist *= 50;
    fill.indent *= 50;
    lib->setBaseParam(shape, mark);
    lib->setFillParam(shape, fill, true, 1);
}

// Adds the contour's offset from the image centre to the image's position: an offset of 5 for an
// image at x = 10 puts the shape at 15.
void MarkColoursWidget::setColourObjPos(QGraphicsItem *shape, int contourIndex)
{
    Gravcore *lib = facade();
    if (!lib)
        return;
    const QPointF offset = ngetContourPosition(contourIndex);
    const s_itemPropety p = lib->getItemPropety(m_originalItem);
    lib->setItemXY(shape, offset.x() + p.x, offset.y() + p.y, true, true, 0.0);
}

// Replaces the shapes kept for the current image, so pointers obtained earlier from
// getContourItems for it are no longer valid afterwards. The number list has an entry for each
// contour, with -2 for deleted ones, while the shape list has none for those; the two must not be
// indexed alike. Without an image item the shapes are discarded.
void MarkColoursWidget::rebuildShapes(bool store)
{
    Gravcore *lib = facade();
    if (!lib)
        return;
    // Only this image's shapes are replaced; a job copies what it needs when it is requested.
    if (m_originalItem)
        qDeleteAll(m_contourItemMap.take(m_originalItem));
    QList<int> numbers;
    QList<QGraphicsItem *> shapes;
    for (int k = 0; k < int(m_contourPaths.size()); ++k) {
        if (m_deleted[k]) {
            numbers.append(-2);
            continue;
        }
        const int key = m_contourColourMap.value(k, -1);
        numbers.append(key);
        QGraphicsItem *shape = lib->addScenePathItem(m_contourPaths[k], false);
        if (!shape)
            continue;
        setColourObjParam(shape, key);
        setColourObjPos(shape, k);
        shapes.append(shape);
    }
    if (m_originalItem)
        m_contourItemMap.insert(m_originalItem, shapes);
    else
        qDeleteAll(shapes);
    if (store && m_originalItem && !numbers.isEmpty()) {
        // The degree is saved together with the numbers, because they fit only regions merged with
        // that degree; requestExtraction compares it at the next opening.
        lib->setCIMGParam(m_originalItem, numbers);
        lib->setCIMGBlend(m_originalItem, m_blendingDegree);
        qDebug() << "打印我需要保存的所有索引" << numbers;
    }
}

// The results are stored before the window closes. During an extraction OK is refused, since the
// numbers to store are not known yet.
void MarkColoursWidget::on_btn_ok_clicked()
{
    if (m_isExtracting) {
        QMessageBox::information(this, tr("提示"), tr("正在提取轮廓，请等待完成后再关闭窗口!"));
        return;
    }
    rebuildShapes(true);
    releaseWorker();
    close();
}

// Only a running extraction keeps the window open. Matching may still be going on, as its tasks
// hold their own copies. Nothing is saved here, so closing without OK drops the choices made.
void MarkColoursWidget::closeEvent(QCloseEvent *event)
{
    if (m_isExtracting) {
        QMessageBox::information(this, tr("提示"), tr("正在提取轮廓，请等待完成后再关闭窗口!"));
        event->ignore();
        return;
    }
    releaseWorker();
    hideBusy();
    event->accept();
}

// Rebuilds an image's shapes from its stored numbers without showing anything, and answers through
// regained. The result comes through the event loop or, sooner, when settleRegain is called; the
// timer turns a worker that takes too long into a failure. A null image or missing facade is
// answered with false at once.
void MarkColoursWidget::regainItem(QGraphicsItem *colourImage)
{
    Gravcore *lib = facade();
    // The earlier job is ended before m_originalItem changes, because endRegain names that item in
    // its signal.
    if (m_regaining)
        endRegain(false);
    if (!colourImage || !lib) {
        emit regained(colourImage, false);
        return;
    }
    m_originalItem = colourImage;
    m_originalImage = lib->getCQImage(colourImage);
    m_rotateAngle = lib->getItemPropety(colourImage).rotate;
    ++m_colourRun;
    resetContours();
    m_regaining = true;
    // Two guards with the same limit: the deadline bounds the blocking wait in settleRegain, where
    // the event loop and thus the timer do not run.
    m_regainDeadline = QDeadlineTimer(m_regainTimeoutMs, Qt::PreciseTimer);
    if (!m_regainTimer) {
        m_regainTimer = new QTimer(this);
        m_regainTimer->setSingleShot(true);
        connect(m_regainTimer, &QTimer::timeout, this, [this] { endRegain(false); });
    }
    m_regainTimer->start(m_regainTimeoutMs);
    requestExtraction(colourImage, true);
    // The worker reads the image: no item changes, moves or goes before it has ended.
    Gravcore::addSceneReader(this, [this] { settleRegain(); });
}

// Finishes a pending regain on the spot, blocking the GUI thread until the worker ends or the
// deadline passes. It reads the result from the shared slot, as the worker's queued call cannot be
// delivered during the wait. Does nothing when no regain is pending.
void MarkColoursWidget::settleRegain()
{
    if (!m_regaining)
        return;
    Gravcore::removeSceneReader(this);
    while (m_worker.isRunning() && !m_regainDeadline.hasExpired())
        QThread::msleep(2);
    if (m_worker.isRunning() || !m_extracted) {
        endRegain(false);
        return;
    }
    const std::shared_ptr<const Extraction> result = m_extracted; // endRegain lets go of it
    onExtractionDone(*result);
}

// The single exit of a regain. Exchanging the flag makes the first caller win, be it the result,
// the timer or releaseWorker, so regained is emitted once per job. The state is reset before the
// signal, which lets a listener start the next job from its slot.
void MarkColoursWidget::endRegain(bool ok)
{
    if (!std::exchange(m_regaining, false))
        return;
    Gravcore::removeSceneReader(this);
    if (m_regainTimer)
        m_regainTimer->stop();
    m_silentMode = false;
    m_extracted.reset();
    if (!ok) {
        ++m_request; // a late result must not rebuild anything
        m_isExtracting = false;
        qWarning() << "静默重新生成轮廓失败";
    }
    emit regained(m_originalItem, ok);
}

// The blocking form of regainItem: it starts the job, settles it at once and picks the outcome up
// from the signal. It refuses a null image and does not interrupt a job already pending. It can
// hold the caller for up to m_regainTimeoutMs.
bool MarkColoursWidget::RegainItem(QGraphicsItem *colourImage)
{
    if (!colourImage || !facade() || m_regaining)
        return false;
    bool ok = false;
    const auto done = connect(this, &MarkColoursWidget::regained, this, [&ok](QGraphicsItem *, bool success) { ok = success; });
    regainItem(colourImage);
    settleRegain();
    // The lambda refers to the local ok, so the connection must not outlive this call.
    disconnect(done);
    return ok;
}

// The shapes stay owned by the dialog and are valid until the next rebuild for this image,
// forgetItem or the dialog's end. An unknown image gives an empty list.
QList<QGraphicsItem *> MarkColoursWidget::getContourItems(QGraphicsItem *colourImage) const
{
    return m_contourItemMap.value(colourImage);
}

// Deletes the shapes made for an image that is going away. The pointer serves just as a key and
// for comparison, and is not dereferenced.
void MarkColoursWidget::forgetItem(QGraphicsItem *colourImage)
{
    qDeleteAll(m_contourItemMap.take(colourImage));
    if (m_originalItem == colourImage)
        m_originalItem = nullptr;
}

// ---- labels and display options ------------------------------------------------------------------

CustomTextItem *MarkColoursWidget::labelOf(int contour) const
{
    // Null for -1, for a deleted contour and for one not displayed yet. Callers test this first,
    // so an unselected index of -1 never reaches m_allContourItems.
    if (contour < 0 || contour >= m_labels.size() || m_deleted[size_t(contour)])
        return nullptr;
    return m_labels[contour];
}

// Asks the layout for label centres and remembers each as an offset from its contour's box. With a
// box centre of (100, 80) and a chosen place of (110, 70) the offset is (10, -10), and a label of
// 20 by 12 is put with its corner at (100, 64).
void MarkColoursWidget::performSmartLabelLayout()
{
    QList<int> shown;
    for (int k = 0; k < m_labels.size() && k < int(m_contourPaths.size()); ++k)
        if (m_labels[k] && !m_deleted[size_t(k)])
            shown << k;
    if (shown.isEmpty())
        return;
    const QMap<int, QPointF> positions = ContourLabelLayout::layout(m_contourPaths, shown);
    for (auto it = positions.cbegin(); it != positions.cend(); ++it) {
        CustomTextItem *label = m_labels[it.key()];
        m_labelOffsets[it.key()] = it.value() - m_contourPaths[size_t(it.key())].boundingRect().center();
        const QRectF t = label->boundingRect();
        label->setPos(it.value() - QPointF(t.width() / 2, t.height() / 2));
    }
}

// Picks one size for all labels from the part of the scene now visible. A size of zero or less
// leaves the fonts alone. The labels grow from their corner, so updateAllLabelPositionsByForce has
// to follow.
void MarkColoursWidget::updateAllLabelFontSizes()
{
    const QRectF visible = ui->selectedGraphicsView->mapToScene(ui->selectedGraphicsView->viewport()->rect()).boundingRect();
    const int size = ContourLabelLayout::fontSize(visible.size());
    if (size <= 0)
        return;
    qDebug() << "自适应的字体大小：" << size;
    for (int k = 0; k < m_labels.size(); ++k) {
        if (!m_labels[k] || m_deleted[size_t(k)])
            continue;
        QFont f = m_labels[k]->font();
        f.setPointSize(size);
        m_labels[k]->setFont(f);
    }
}

// Puts each label back on its contour's centre plus the remembered offset. The target depends on
// nothing that this changes, so repeated calls give the same positions.
void MarkColoursWidget::updateAllLabelPositionsByForce()
{
    if (!ui->selectedGraphicsView || !ui->selectedGraphicsView->scene())
        return;
    for (int k = 0; k < m_labels.size() && k < m_allContourItems.size(); ++k) {
        if (!m_labels[k] || !m_allContourItems[k] || m_deleted[size_t(k)])
            continue;
        const QPointF target = m_allContourItems[k]->sceneBoundingRect().center() + m_labelOffsets.value(k);
        const QRectF t = m_labels[k]->boundingRect();
        m_labels[k]->setPos(target - QPointF(t.width() / 2, t.height() / 2));
    }
}

bool MarkColoursWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Queued so that labels do not move while the view is painting. Moving one causes another
    // paint and another call, but that call finds the labels in place; setPos with an unchanged
    // position triggers no repaint, and the chain ends.
    if (ui && (watched == ui->selectedGraphicsView || watched == ui->selectedGraphicsView->viewport())
        && (event->type() == QEvent::Paint || event->type() == QEvent::Resize || event->type() == QEvent::Wheel))
        QMetaObject::invokeMethod(this, &MarkColoursWidget::updateAllLabelPositionsByForce, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

int MarkColoursWidget::firstShownContour() const
{
    for (int k = 0; k < m_labels.size(); ++k)
        if (m_labels[k] && !m_deleted[size_t(k)])
            return k;
    return -1;
}

// Decides which labels show when focus mode is off: "only the selected" outranks "all", so with
// both ticked just the highlighted contour's label is visible. In focus mode showFocus has the
// say.
void MarkColoursWidget::refreshLabelVisibility()
{
    if (m_showOnlySelected)
        return;
    const bool onlyCurrent = ui->checkBox_showCurrentLabel->isChecked();
    const bool all = ui->checkBox_showLabel->isChecked();
    for (int k = 0; k < m_labels.size(); ++k) {
        if (!m_labels[k] || m_deleted[size_t(k)])
            continue;
        m_labels[k]->setVisible(onlyCurrent ? k == m_currentHighlightIndex : all);
    }
}

// With no contour selected, m_currentHighlightIndex is -1 and everything is hidden.
void MarkColoursWidget::showFocus()
{
    // Only the selected contour and its label stay visible.
    for (int k = 0; k < m_allContourItems.size(); ++k) {
        if (!m_allContourItems[k] || m_deleted[size_t(k)])
            continue;
        const bool shown = k == m_currentHighlightIndex;
        m_allContourItems[k]->setVisible(shown);
        if (m_labels[k])
            m_labels[k]->setVisible(shown);
    }
}

// An invalid colour, which askColour returns on cancel, changes nothing. The highlighted label
// keeps its highlight colour and gets the new one when highlightContour deselects it.
void MarkColoursWidget::setNumberingColour(const QColor &colour)
{
    if (!colour.isValid())
        return;
    m_numberingColour = colour;
    for (int k = 0; k < m_labels.size(); ++k)
        if (m_labels[k] && !m_deleted[size_t(k)] && k != m_currentHighlightIndex)
            m_labels[k]->setDefaultTextColor(colour);
    qDebug() << "轮廓编号颜色已设置为:" << colour.name();
}

// Recolours the selected contour and its label at once; others get the colour when they are
// selected. An invalid colour is ignored, as after a cancelled choice.
void MarkColoursWidget::setHighlightColour(const QColor &colour)
{
    if (!colour.isValid())
        return;
    m_highlightColour = colour;
    const int c = m_currentHighlightIndex;
    if (labelOf(c) && m_allContourItems[c]) {
        m_allContourItems[c]->setPen(
            QPen(QBrush(colour, Qt::SolidPattern), m_highlightWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        m_labels[c]->setDefaultTextColor(colour);
    }
    qDebug() << "高亮颜色已设置为:" << colour.name();
}

namespace {

QColor askColour(QWidget *parent, const QColor &initial, const QString &title)
{
    QColorDialog dialog(initial, parent);
    dialog.setWindowTitle(title);
    // Qt's own dialog is needed here: the captions and style below are set on its button box,
    // which a native dialog would not use.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(MarkColoursWidget::tr("确定"));
        if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel))
            cancel->setText(MarkColoursWidget::tr("取消"));
        buttons->setStyleSheet(QStringLiteral(
            "QPushButton{background-color:#158cc5;color:white;border-radius:4px;min-width:80px;min-height:25px;}"
            "QPushButton:hover{background-color:#02b5ec;}"));
    }
    return dialog.exec() == QDialog::Accepted ? dialog.selectedColor() : QColor();
}

} // namespace

void MarkColoursWidget::on_SetNumberingColorBtn_clicked()
{
    setNumberingColour(askColour(this, Qt::white, tr("选择笔号颜色")));
}

void MarkColoursWidget::on_btn_highlightColor_clicked()
{
    setHighlightColour(askColour(this, m_highlightColour, tr("选择高亮颜色")));
}

// Kept for the next highlight and applied at once to the selected contour, if there is one.
void MarkColoursWidget::on_doubleSpinBox_highlightWidth_valueChanged(double width)
{
    m_highlightWidth = width;
    const int c = m_currentHighlightIndex;
    if (labelOf(c) && m_allContourItems[c])
        m_allContourItems[c]->setPen(QPen(QBrush(m_highlightColour, Qt::SolidPattern), width, Qt::SolidLine,
                                          Qt::SquareCap, Qt::BevelJoin));
}

void MarkColoursWidget::on_checkBox_showLabel_stateChanged(int state)
{
    // While "only the selected" is ticked, it alone governs the labels. The state of this box is
    // read again by refreshLabelVisibility once that one is cleared.
    if (ui->checkBox_showCurrentLabel->isChecked())
        return;
    const bool on = state == Qt::Checked;
    if (!m_showOnlySelected) {
        for (int k = 0; k < m_labels.size(); ++k)
            if (m_labels[k] && !m_deleted[size_t(k)])
                m_labels[k]->setVisible(on);
    }
    ui->SetNumberingColorBtn->setVisible(on);
}

// Without a selected contour there would be no label to show, so the first shown contour is
// selected. Unticking brings back what the "all labels" box says.
void MarkColoursWidget::on_checkBox_showCurrentLabel_stateChanged(int state)
{
    if (state == Qt::Checked && !labelOf(m_currentHighlightIndex)) {
        const int first = firstShownContour();
        for (int r = 0; r < ui->contourComboBox->count(); ++r)
            if (first >= 0 && ui->contourComboBox->itemData(r, Qt::UserRole).toInt() == first) {
                ui->contourComboBox->setCurrentIndex(r);
                break;
            }
    }
    refreshLabelVisibility();
}

void MarkColoursWidget::on_checkBox_showOnlySelected_stateChanged(int state)
{
    // Set before anything is selected, as highlightContour chooses between showFocus and
    // refreshLabelVisibility by it.
    m_showOnlySelected = state == Qt::Checked;
    const int row = ui->contourComboBox->currentIndex();
    if (m_showOnlySelected) {
        if (row >= 0) {
            onContourSelected(row);
        } else {
            const int first = firstShownContour();
            for (int r = 0; r < ui->contourComboBox->count(); ++r)
                if (first >= 0 && ui->contourComboBox->itemData(r, Qt::UserRole).toInt() == first) {
                    ui->contourComboBox->setCurrentIndex(r);
                    break;
                }
        }
        showFocus();
        return;
    }
    // Focus mode hid whole outlines, not just labels, so these are shown again first; the labels
    // then follow their own check boxes.
    for (int k = 0; k < m_allContourItems.size(); ++k)
        if (m_allContourItems[k] && !m_deleted[size_t(k)])
            m_allContourItems[k]->setVisible(true);
    refreshLabelVisibility();
    if (row >= 0)
        onContourSelected(row);
}

void MarkColoursWidget::on_checkBox_setColorNumber_stateChanged(int state)
{
    // A colour number can be chosen only while "设置色号" is ticked.
    const bool on = state == Qt::Checked;
    ui->label_6->setVisible(on);
    ui->widget_colourNum->setVisible(on);
}

void MarkColoursWidget::on_checkBox_deleteContour_stateChanged(int state)
{
    // The delete button is reachable only while this box is ticked, one more step before a contour
    // can be removed.
    ui->deleteCounterBtn->setVisible(state == Qt::Checked);
}
