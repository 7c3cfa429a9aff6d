/*
 * Shows one .cot material library at a time as a three-level tree (material, thickness or title,
 * description) and edits its leaves, which carry the cutting parameters. m_currentLibraryPath
 * decides where a change goes: with an existing file bound, onDataModified hands a snapshot to the
 * shared writer; with none, it only sets m_isDirty, and later steps ask about saving. A finished
 * save comes back through onSaveFinished, which passes the written tree to the other live windows
 * bound to the same file. loadTreeFromFile and saveTreeToFile wait for the writer first, so direct
 * file access does not cross a running save. Code that moves the selector blocks its signals and
 * binds the path itself, which leaves the change handler to the user's own choices.
 */
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"

#include "CommonPropertyBar/MaterialParWidget.h"
#include "ConfigSettings.h"
#include "DecimalSpinBox.h"
#include "Gravcore.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "GeneralWidget/MaterialDepot/MaterialLibrarySaver.h"
#include "GeneralWidget/MaterialDepot/MergeDepotWidget.h"
#include "ServiceManage.h"
#include "ShownNumberDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Prefix of the debug lines written below.
const char *kSource = "GeneralWidget.cpp/MaterialDepotWidget.cpp";
// Translated when used: the translators are installed after static initialisation.
QString noLibrary()
{
    // The text is a key as well as a label: the selector's current text is compared with it, and
    // it is stored in the history as the last selection.
    return MaterialDepotWidget::tr("<无库>");
}

// Put in front of a listed library's base name when its file does not exist. resolveLibraryPath
// strips the same text again, so both must use this function.
QString missingMark()
{
    return MaterialDepotWidget::tr("(文件缺失)");
}

// Raw pointers to the windows now alive, with no ownership. The constructor appends and the
// destructor removes, so notifyOtherWindows can call into each entry. Being local to the function,
// the list is created at its first use.
QList<MaterialDepotWidget *> &liveWindows()
{
    static QList<MaterialDepotWidget *> windows;
    return windows;
}

// Compares through QFileInfo, so two spellings of one existing path still match. An empty path
// matches nothing, not even another empty one: two windows without a library must not follow each
// other.
bool sameFile(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a) == QFileInfo(b);
}

// The # selectors need the object names given in the constructor and in buildForm. The upIcon and
// downIcon selectors match dynamic properties that updateDoubleSpinBoxBtnIcon sets to "normal" or
// "disabled".
const char *kStyle = R"(
QWidget#MaterialDepotWidget, QStackedWidget, QWidget#entryPage, QWidget#buttonPage { background: white; }
QPushButton { padding: 0px 8px; }
QComboBox { border: 1px solid gray; border-radius: 3px; padding-left: 10px; background: rgb(250, 250, 250); }
QComboBox:hover { background: white; }
QComboBox:on { border: 1px solid #158cc5; }
QComboBox::drop-down { width: 25px; border: none; }
QComboBox::down-arrow { image: url(:/image/downArrow.png); width: 18px; height: 20px; }
QDoubleSpinBox { border: 1px solid #c6c6c6; }
QDoubleSpinBox:focus { border: 1px solid #158cc5; }
QDoubleSpinBox::up-button[upIcon="normal"] { image: url(:/image/upArrow_black.png); }
QDoubleSpinBox::up-button[upIcon="disabled"] { image: url(:/image/upArrow_gray.png); }
QDoubleSpinBox::down-button[downIcon="normal"] { image: url(:/image/downArrow_black.png); }
QDoubleSpinBox::down-button[downIcon="disabled"] { image: url(:/image/downArrow_gray.png); }
QPushButton { background: white; border: 1px solid #c7c7c7; border-radius: 3px; }
QPushButton:hover { background: #158cc5; color: white; }
QPushButton:pressed { background: #106c96; color: white; }
QPushButton:disabled { background: #f0f0f0; color: #a0a0a0; border: 1px solid #d0d0d0; }
QLineEdit { background: white; border: 1px solid gray; border-radius: 3px; }
QLineEdit:focus { border: 1px solid #158cc5; }
QLineEdit:disabled { background: #f0f0f0; border: 1px solid #e0e0e0; color: #808080; }
)";


// A message box sizes itself to its wrapped text only as it shows, after it was placed at its
// unwrapped width: a long text in the longer languages left it far off centre. Centred again
// once it is on screen, on the window it belongs to.
int execCentred(QMessageBox &box)
{
    // The zero timer fires in the event loop that exec starts, thus after the box was shown and
    // sized. With the box as context the call is dropped if the box is gone, so the captured
    // reference cannot dangle.
    QTimer::singleShot(0, &box, [&box] {
        const QWidget *owner = box.parentWidget() ? box.parentWidget()->window() : nullptr;
        if (!owner)
            return;
        QRect frame = box.frameGeometry();
        frame.moveCenter(owner->frameGeometry().center());
        if (const QScreen *screen = box.screen()) {
            const QRect area = screen->availableGeometry();
            // QRect::right() is left + width - 1, hence the + 1. On an area from 0 to 1919 a frame
            // 500 wide may start at 1420 at most and then ends at 1919. The outer max wins for a
            // box wider than the screen, which keeps its left edge in view.
            frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
            frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
        }
        // For a window, move() places the corner of the frame, not of the contents, so the frame's
        // corner is passed.
        box.move(frame.topLeft());
    });
    return box.exec();
}
} // namespace

// The order matters: buildForm creates the widgets the other steps use, initTreeView creates the
// model that loadLastSelectedLibrary fills, and initComboBox adds the entries it selects from.
// Sorting comes after the selection because it carries the selected text over.
MaterialDepotWidget::MaterialDepotWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    setWindowTitle(tr("材料库"));
    // Qt::Dialog makes this a window of its own even when it has a parent.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("MaterialDepotWidget"));
    // A plain QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setImportVisible(false);
    ObjectParameterImportBtn->hide();

    initSpinBoxStyle();
    initControl();
    initLibraryMenu();
    initTreeView();
    initComboBox();
    initComboBoxStyle();
    loadLastSelectedLibrary();
    sortComboBoxLibraries();
    // Connects slots named on_<object name>_<signal> to the children existing at this point. It
    // needs the names from buildForm, and running last it keeps those slots out of the set-up
    // above.
    QMetaObject::connectSlotsByName(this);

    // The cast is unchecked: whatever is registered under this name must be a Gravcore. A null
    // result is allowed and leaves the object import without a selection to read.
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    if (m_gravcore)
        connect(m_gravcore, &Gravcore::itemSelected, this,
                [this] { setObjectParameterImportVisible(!m_gravcore->selectedItems().isEmpty()); });
    m_materialParWidget = static_cast<MaterialParWidget *>(ServiceManage::Get(QStringLiteral("MaterialParWidget")));
    if (m_materialParWidget)
        connect(m_materialParWidget, &MaterialParWidget::updateMaterialDepotWidget, this,
                &MaterialDepotWidget::loadLastSelectedLibrary);
    // finished is emitted for the saves of all windows, so the requester is passed on and
    // onSaveFinished picks out its own.
    connect(MaterialLibrarySaver::instance(), &MaterialLibrarySaver::finished, this,
            [this](QObject *requester, const QString &path, bool ok, const QString &,
                   const MaterialLibrary::Tree &written) { onSaveFinished(requester, path, ok, written); });
    liveWindows().append(this);
}

// Waits for the writer first, so that a change saved just before closing has been written. The
// window then leaves the live list while its members are still intact, and the selector's text is
// stored last, as long as the selector exists.
MaterialDepotWidget::~MaterialDepotWidget()
{
    waitForSaves();
    liveWindows().removeAll(this);
    saveLastSelectedLibrary();
}

// Object names here are more than labels: the style sheet and connectSlotsByName both look widgets
// up by them. Renaming one without its slot silently disconnects the button.
void MaterialDepotWidget::buildForm()
{
    resize(455, 437);
    setStyleSheet(QString::fromLatin1(kStyle));
    // The name must match a slot called on_<name>_clicked for the button to do anything.
    const auto button = [this](const char *name, const QString &text, QWidget *parent) {
        auto *b = new QPushButton(text, parent);
        b->setObjectName(QLatin1String(name));
        b->setFixedHeight(25);
        return b;
    };

    auto *top = new QHBoxLayout;
    auto *label = new QLabel(tr("选择库"), this);
    comboBox_depot = new QComboBox(this);
    comboBox_depot->setObjectName(QStringLiteral("comboBox_depot"));
    comboBox_depot->setMinimumHeight(25);
    renameBtn = button("renameBtn", tr("重命名"), this);
    reloadBtn = button("reloadBtn", tr("取消加载"), this);
    top->addWidget(label, 1);
    top->addWidget(comboBox_depot, 5);
    top->addWidget(renameBtn, 2);
    top->addWidget(reloadBtn, 2);

    treeView = new QTreeView(this);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setItemDelegate(new ShownNumberDelegate(treeView));
    ManageLibraryBtn = button("ManageLibraryBtn", tr("管理库"), this);

    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));

    auto *buttonPage = new QWidget(stackedWidget);
    buttonPage->setObjectName(QStringLiteral("buttonPage"));
    auto *bp = new QVBoxLayout(buttonPage);
    bp->addWidget(new QLabel(tr("材料"), buttonPage));
    auto *group = new QWidget(buttonPage);
    group->setObjectName(QStringLiteral("materialgroupBox"));
    auto *gl = new QVBoxLayout(group);
    ImportBtn = button("ImportBtn", tr("导入"), group);
    // Kept as a member because hiding ImportBtn does not remove the gap below it; setImportVisible
    // shrinks this spacer as well. The layout owns it once it is added.
    importSpacer = new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed);
    CreateFromLayerBtn = new QPushButton(tr("从层\n新建"), group);
    CreateFromLayerBtn->setObjectName(QStringLiteral("CreateFromLayerBtn"));
    CreateFromLayerBtn->setMinimumHeight(41);
    CreateFromLayerBtn->setMaximumHeight(51);
    CreateFromLayerBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    editCutBtn = button("editCutBtn", tr("编辑参数"), group);
    editSpecificationBtn = button("editSpecificationBtn", tr("编辑描述"), group);
    ObjectParameterImportBtn = button("ObjectParameterImportBtn", tr("对象参数导入"), group);
    repeatBtn = button("repeatBtn", tr("重复"), group);
    deleteBtn = button("deleteBtn", tr("删除"), group);
    gl->addWidget(ImportBtn);
    gl->addItem(importSpacer);
    gl->addWidget(CreateFromLayerBtn);
    gl->addWidget(editCutBtn);
    gl->addWidget(editSpecificationBtn);
    gl->addWidget(ObjectParameterImportBtn);
    gl->addSpacing(40);
    gl->addWidget(repeatBtn);
    gl->addWidget(deleteBtn);
    bp->addWidget(group);
    bp->addStretch(1);

    auto *entryPage = new QWidget(stackedWidget);
    entryPage->setObjectName(QStringLiteral("entryPage"));
    auto *ep = new QVBoxLayout(entryPage);
    ep->setContentsMargins(0, 0, 0, 0);
    ep->addWidget(new QLabel(tr("材料名称"), entryPage));
    lineEdit_MaterialName = new QLineEdit(entryPage);
    lineEdit_MaterialName->setObjectName(QStringLiteral("lineEdit_MaterialName"));
    ep->addWidget(lineEdit_MaterialName);
    ep->addWidget(new QLabel(tr("厚度"), entryPage));
    checkBox_NoThickness = new QCheckBox(tr("无厚度"), entryPage);
    checkBox_NoThickness->setObjectName(QStringLiteral("checkBox_NoThickness"));
    ep->addWidget(checkBox_NoThickness);
    auto *thick = new QHBoxLayout;
    doubleSpinBox_Thickness = new DecimalSpinBox(entryPage);
    doubleSpinBox_Thickness->setObjectName(QStringLiteral("doubleSpinBox_Thickness"));
    // With two decimals and this range the arrows stop at 0 and 99.99, and those limits also
    // decide which arrow is drawn as disabled.
    doubleSpinBox_Thickness->setRange(0, 99.99);
    doubleSpinBox_Thickness->setDecimals(2);
    doubleSpinBox_Thickness->setSingleStep(1);
    thick->addWidget(doubleSpinBox_Thickness, 1);
    thick->addWidget(new QLabel(tr("毫米"), entryPage));
    ep->addLayout(thick);
    label_6 = new QLabel(tr("标题"), entryPage);
    label_6->setObjectName(QStringLiteral("label_6"));
    ep->addWidget(label_6);
    lineEdit_Title = new QLineEdit(entryPage);
    lineEdit_Title->setObjectName(QStringLiteral("lineEdit_Title"));
    ep->addWidget(lineEdit_Title);
    ep->addWidget(new QLabel(tr("描述"), entryPage));
    lineEdit_Describe = new QLineEdit(entryPage);
    lineEdit_Describe->setObjectName(QStringLiteral("lineEdit_Describe"));
    ep->addWidget(lineEdit_Describe);
    ep->addStretch(1);
    OKBtn = button("OKBtn", tr("确定"), entryPage);
    cancleBtn = button("cancleBtn", tr("取消"), entryPage);
    ep->addWidget(OKBtn);
    ep->addWidget(cancleBtn);

    // The order fixes the page numbers used elsewhere: 0 is the button page, 1 the entry form.
    stackedWidget->addWidget(buttonPage);
    stackedWidget->addWidget(entryPage);
    stackedWidget->setCurrentIndex(0);

    auto *grid = new QGridLayout;
    grid->addWidget(treeView, 0, 0);
    grid->addWidget(ManageLibraryBtn, 1, 0);
    // Spans both rows, so the library button sits under the tree alone.
    grid->addWidget(stackedWidget, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    auto *outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addLayout(grid, 1);
}

// Gives unnamed boxes a numbered object name and sets each box's first arrow state. Call it after
// buildForm, as it only reaches boxes that already exist.
void MaterialDepotWidget::initSpinBoxStyle()
{
    int unnamed = 0;
    for (QDoubleSpinBox *box : findChildren<QDoubleSpinBox *>()) {
        if (box->objectName().isEmpty())
            box->setObjectName(QStringLiteral("doubleSpinBox_%1").arg(unnamed++));
        updateDoubleSpinBoxBtnIcon(box);
        // This follows changes of the value only. Enabling or disabling a box does not emit
        // valueChanged, so code that does so calls updateDoubleSpinBoxBtnIcon itself.
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, box] { updateDoubleSpinBoxBtnIcon(box); });
    }
}

// Sets the arrow properties from the value and the enabled state. With the range 0 to 99.99, the
// value 0 gives up "normal" and down "disabled", 99.99 gives the reverse, and a disabled box has
// both "disabled".
void MaterialDepotWidget::updateDoubleSpinBoxBtnIcon(QDoubleSpinBox *box)
{
    if (!box)
        return;
    const bool enabled = box->isEnabled();
    const QString up = !enabled || box->value() >= box->maximum() ? QStringLiteral("disabled") : QStringLiteral("normal");
    const QString down = !enabled || box->minimum() >= box->value() ? QStringLiteral("disabled") : QStringLiteral("normal");
    // Restyling a widget is costly and this runs at each value change, so it stops when neither
    // arrow changes.
    if (box->property("upIcon").toString() == up && box->property("downIcon").toString() == down)
        return;
    box->setProperty("upIcon", up);
    box->setProperty("downIcon", down);
    // A style sheet is not evaluated again when a dynamic property changes. Taking the style off
    // and putting it on makes the property selectors match anew.
    box->style()->unpolish(box);
    box->style()->polish(box);
    box->update();
}

// Derives the enabled states from the thickness check box and m_isRenaming, so it has to be called
// after m_isRenaming changes. During a rename the tree, the right-hand pages and the unload button
// are locked, while the selector and the rename button stay usable to finish it.
void MaterialDepotWidget::initControl()
{
    const bool noThickness = checkBox_NoThickness->isChecked();
    doubleSpinBox_Thickness->setEnabled(!noThickness);
    label_6->setEnabled(noThickness);
    lineEdit_Title->setEnabled(noThickness);
    stackedWidget->setEnabled(!m_isRenaming);
    reloadBtn->setEnabled(!m_isRenaming);
    treeView->setEnabled(!m_isRenaming);
    updateDoubleSpinBoxBtnIcon(doubleSpinBox_Thickness);
}

void MaterialDepotWidget::initLibraryMenu()
{
    m_libraryMenu = new QMenu(this);
    m_libraryMenu->setStyleSheet(QStringLiteral(
        "QMenu { background: white; border: 1px solid #cccccc; } QMenu::item { background: transparent; }"
        "QMenu::item:selected { background: #158cc5; color: white; }"));
    m_libraryMenu->addAction(tr("加载库"), this, &MaterialDepotWidget::loadLibrary);
    m_libraryMenu->addAction(tr("保存库"), this, &MaterialDepotWidget::saveLibrary);
    m_libraryMenu->addAction(tr("将库另存为"), this, &MaterialDepotWidget::saveLibraryAs);
    m_libraryMenu->addAction(tr("新建库"), this, &MaterialDepotWidget::newLibrary);
    m_libraryMenu->addAction(tr("合并库"), this, &MaterialDepotWidget::mergeLibrary);
}

void MaterialDepotWidget::initTreeView()
{
    model = new QStandardItemModel(this);
    treeView->setModel(model);
    treeView->setHeaderHidden(true);
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Must come after setModel, which gives the view a new selection model. The model object is
    // later cleared and refilled but not replaced, so this connection holds for the window's life.
    connect(treeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MaterialDepotWidget::onTreeSelectionChanged);
    connect(treeView, &QTreeView::doubleClicked, this, &MaterialDepotWidget::editCuttingParamsForIndex);
    // Item views receive tooltip events on their viewport, so the filter goes there and not on the
    // tree itself.
    treeView->viewport()->installEventFilter(this);
    for (QObject *field : {static_cast<QObject *>(lineEdit_Describe), static_cast<QObject *>(lineEdit_Title),
                           static_cast<QObject *>(doubleSpinBox_Thickness)})
        field->installEventFilter(this);
    // Nothing is selected yet; onTreeSelectionChanged enables the buttons once a description is.
    setEntryButtonsEnabled(false);
}

void MaterialDepotWidget::initComboBoxStyle()
{
    for (QComboBox *box : findChildren<QComboBox *>()) {
        // A list view of our own, as the ::item rules below are not reliably honoured by the combo
        // box's default popup list.
        auto *view = new QListView(box);
        view->setTextElideMode(Qt::ElideNone);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        view->setStyleSheet(QStringLiteral(
            "QListView { border: 1px solid rgb(230, 230, 230); border-radius: 4px; background: white;"
            " padding: 6px 0px 6px 6px; }"
            "QListView::item { font-family: \"Microsoft YaHei\"; font-size: 14px; min-width: 64px; min-height: 32px;"
            " border-radius: 3px; padding-left: 16px; color: black; background: white; }"
            "QListView::item:selected { background: #158cc5; color: white; border-bottom: 2px solid white; }"));
        box->setView(view);
        box->setMaxVisibleItems(6);
        // Only after setView is the view's parent the popup container; before it, the parent is
        // the combo box and these flags would hit that instead. Without frame, shadow and
        // background the list's rounded corners can show.
        if (QWidget *container = view->parentWidget()) {
            container->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
            container->setAttribute(Qt::WA_TranslucentBackground);
            container->setStyleSheet(QStringLiteral("background-color: transparent; border: none;border-radius: 4px;"));
        }
    }
}

void MaterialDepotWidget::setImportVisible(bool visible)
{
    ImportBtn->setVisible(visible);
    // The spacer shrinks to nothing with the button hidden, so no gap remains. A changed spacer
    // size counts only once the layout is invalidated, which the next lines do.
    importSpacer->changeSize(visible ? 20 : 0, visible ? 20 : 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (ImportBtn->parentWidget() && ImportBtn->parentWidget()->layout())
        ImportBtn->parentWidget()->layout()->invalidate();
}

void MaterialDepotWidget::setObjectParameterImportVisible(bool visible)
{
    ObjectParameterImportBtn->setVisible(visible);
}

void MaterialDepotWidget::setEntryButtonsEnabled(bool enabled)
{
    // These buttons act on one description, so they are enabled only for a leaf.
    // CreateFromLayerBtn is left out because it needs no selection.
    for (QPushButton *b : {ImportBtn, editSpecificationBtn, editCutBtn, repeatBtn, deleteBtn, ObjectParameterImportBtn})
        b->setEnabled(enabled);
}

// ---- selector ----------------------------------------------------------------------------------

QString MaterialDepotWidget::resolveLibraryPath(const QString &selectorText)
{
    // Turns a selector text back into a path: the missing mark is cut off, then the first listed
    // path with that base name is taken. completeBaseName drops only the last suffix, so
    // "wood.v2.cot" is listed and found as "wood.v2". An empty result means that no listed path
    // has the name.
    QString name = selectorText;
    if (name.startsWith(missingMark()))
        name = name.mid(missingMark().size());
    for (const QString &path : MaterialLibrary::readLibraryList())
        if (QFileInfo(path).completeBaseName() == name)
            return path;
    return {};
}

// Rebuilds the selector from the stored list. Entry 0 is the "no library" entry, and other code
// relies on that: it returns to index 0, sorts from 1 and removes only entries above 0. The
// binding is cleared too, so a caller that has a library open must set m_currentLibraryPath
// afterwards.
void MaterialDepotWidget::initComboBox()
{
    const QSignalBlocker block(comboBox_depot);
    comboBox_depot->clear();
    comboBox_depot->addItem(noLibrary());
    for (const QString &path : MaterialLibrary::readLibraryList()) {
        const QFileInfo info(path);
        comboBox_depot->addItem(info.exists() ? info.completeBaseName() : missingMark() + info.completeBaseName());
    }
    m_currentLibraryPath.clear();
}

// Sorts the entries below the first without regard to case: "wood", "Acryl" becomes "Acryl",
// "wood". Indexes shift, so the selection is remembered and restored by its text.
void MaterialDepotWidget::sortComboBoxLibraries()
{
    if (comboBox_depot->count() < 2)
        return;
    const QString current = comboBox_depot->currentText();
    QStringList texts;
    for (int i = 1; i < comboBox_depot->count(); ++i)
        texts << comboBox_depot->itemText(i);
    std::sort(texts.begin(), texts.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Removing the selected item moves the current index. Unblocked, that would look like the user
    // choosing another library and would load or unbind one.
    const QSignalBlocker block(comboBox_depot);
    while (comboBox_depot->count() > 1)
        comboBox_depot->removeItem(1);
    comboBox_depot->addItems(texts);
    const int index = comboBox_depot->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        comboBox_depot->setCurrentIndex(index);
}

// Stores the text on show, not a path. loadLastSelectedLibrary looks that text up among the
// entries and resolves it through the library list.
void MaterialDepotWidget::saveLastSelectedLibrary()
{
    QSettings history(MaterialLibrary::historyPath(), QSettings::IniFormat);
    history.setValue(QStringLiteral("LastState/SelectedLibraryName"), comboBox_depot->currentText());
    history.sync();
}

// Selects and loads the library stored in the history, at construction and again when
// MaterialParWidget emits updateMaterialDepotWidget. Each early return comes before the model is
// touched, so the tree on show then stays as it was.
void MaterialDepotWidget::loadLastSelectedLibrary()
{
    const QSettings history(MaterialLibrary::historyPath(), QSettings::IniFormat);
    const QString name = history.value(QStringLiteral("LastState/SelectedLibraryName"), noLibrary()).toString();
    if (name == noLibrary())
        return;
    const int index = comboBox_depot->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    {
        // Blocked so that the change handler does not load the file a second time and raise its
        // boxes.
        const QSignalBlocker block(comboBox_depot);
        comboBox_depot->setCurrentIndex(index);
    }
    const QString path = resolveLibraryPath(name);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // Also runs while the window is being built: a refused file is logged by the reader, not boxed.
    const MaterialLibrary::ReadResult read = MaterialLibrary::read(path);
    if (!read.ok)
        return;
    MaterialLibrary::toModel(read.tree, *model);
    m_treeOnShow.reset();
    m_currentLibraryPath = path;
    m_isDirty = false;
}

// Saves a tree that has no file yet and binds the window to the new one. Returns false when the
// user cancels or writing fails; m_isDirty then stays set and the tree still counts as unsaved.
bool MaterialDepotWidget::saveUnboundTree()
{
    const QString path = MaterialLibrary::ensureCotSuffix(chooseFile(
        FileDialog::Save, tr("保存库"),
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/') + tr("未命名库") + QStringLiteral(".cot")));
    if (path.isEmpty())
        return false;
    if (!saveTreeToFile(path)) {
        warn(tr("错误"), tr("保存文件失败！"));
        return false;
    }
    // The path has to be listed before initComboBox, which builds its entries from that list.
    listPath(path);
    m_isRestoringSelection = true;
    initComboBox();
    selectEntryText(QFileInfo(path).completeBaseName());
    m_isDirty = false;
    m_isRestoringSelection = false;
    // Set after initComboBox, which clears the binding.
    m_currentLibraryPath = path;
    return true;
}

// Returns true when the caller may go on. There is nothing to ask when no change is marked, when a
// library is bound, as its changes are saved automatically, or when the tree is empty. Otherwise
// saving must succeed, discarding passes, and cancelling or closing the box returns false.
bool MaterialDepotWidget::maybeSave()
{
    if (!m_isDirty || !m_currentLibraryPath.isEmpty() || model->rowCount() == 0)
        return true;
    const int answer = ask(tr("保存更改"), tr("当前有未保存的更改，是否保存为库文件？"), {tr("保存"), tr("丢弃"), tr("取消")});
    if (answer == 1)
        return true;
    return answer == 0 && saveUnboundTree();
}

// Moves only the selector. The signals are blocked, so loading the tree and setting
// m_currentLibraryPath remain the caller's work. An unknown text leaves the selection as it is.
void MaterialDepotWidget::selectEntryText(const QString &text)
{
    const QSignalBlocker block(comboBox_depot);
    const int index = comboBox_depot->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        comboBox_depot->setCurrentIndex(index);
}

// Appends the text unless it is there already. The new entry lands at the end, so callers that
// want the order kept call sortComboBoxLibraries afterwards.
void MaterialDepotWidget::addEntryText(const QString &text)
{
    const QSignalBlocker block(comboBox_depot);
    if (comboBox_depot->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        comboBox_depot->addItem(text);
}

// Adds the path to the stored list once. The comparison is by exact text, and the list is written
// only when it changes.
void MaterialDepotWidget::listPath(const QString &path)
{
    QStringList paths = MaterialLibrary::readLibraryList();
    if (!paths.contains(path)) {
        paths.append(path);
        MaterialLibrary::writeLibraryList(paths);
    }
}

// Stores the file's folder for startFolder, so that the next file dialog opens there. Without a
// settings service nothing is remembered.
void MaterialDepotWidget::rememberFolder(const QString &path)
{
    if (auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")))) {
        settings->Set(QStringLiteral("System"), QStringLiteral("MaterialDirectory"), QFileInfo(path).absolutePath());
        settings->sync();
    }
}

// The remembered folder may have been deleted or sit on a drive that is gone, so it is used only
// if it is still a folder; otherwise the application's local data folder is taken.
QString MaterialDepotWidget::startFolder() const
{
    if (auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")))) {
        const QString folder = settings->Get(QStringLiteral("System"), QStringLiteral("MaterialDirectory")).toString();
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// Leaves the window without a library: later changes go to m_isDirty instead of a file. A tree
// waiting in m_treeOnShow is dropped, or the next showEvent would bring the old library back. The
// selector is left to the caller.
void MaterialDepotWidget::unbind()
{
    model->clear();
    m_currentLibraryPath.clear();
    m_treeOnShow.reset();
    setEntryButtonsEnabled(false);
}

// Runs when the user picks an entry: settles an unsaved tree without a file, then unbinds for
// entry 0 or loads the chosen library. A negative index means the box has no current item.
void MaterialDepotWidget::on_comboBox_depot_currentIndexChanged(int index)
{
    if (m_isRestoringSelection || m_isRenaming || index < 0)
        return;
    const QString text = comboBox_depot->itemText(index);
    // Returns to entry 0 without entering this handler again.
    const auto backToNoLibrary = [this] {
        m_isRestoringSelection = true;
        {
            const QSignalBlocker block(comboBox_depot);
            comboBox_depot->setCurrentIndex(0);
        }
        m_isRestoringSelection = false;
    };

    // Only a tree without a file can be lost here; changes to a bound library were already passed
    // to the writer.
    if (m_currentLibraryPath.isEmpty() && text != noLibrary() && m_isDirty) {
        const int answer = ask(tr("保存更改"), tr("当前有未保存的更改，是否保存为库文件？"),
                               {tr("保存"), tr("丢弃"), tr("取消")});
        if (answer == 2 || answer < 0) {
            backToNoLibrary();
            return;
        }
        if (answer == 0) {
            if (!saveUnboundTree())
                backToNoLibrary();
            // After a successful save the selector shows the library just written, which is now
            // bound, so the picked entry is not loaded on top of it.
            return;
        }
        m_isDirty = false;
        model->clear();
    }

    if (text == noLibrary()) {
        unbind();
        return;
    }
    const QString path = resolveLibraryPath(text);
    // The load stands last because it replaces the model and shows a warning when it fails. An
    // entry marked as missing, an unlisted name or a vanished file does not get that far.
    if (!text.startsWith(missingMark()) && !path.isEmpty() && QFileInfo::exists(path) && loadTreeFromFile(path)) {
        m_currentLibraryPath = path;
        m_isDirty = false;
        initControl();
        setEntryButtonsEnabled(false);
        return;
    }
    // A failed load leaves nothing bound, as choosing "<无库>" does.
    unbind();
    // The answer is the position in the button list: 0 keeps the library listed, 1 takes it off
    // the list.
    const int answer = ask(tr("库加载失败"), tr("库加载失败: %1\n是否取消链接该库？").arg(path), {tr("确定"), tr("取消链接库")});
    backToNoLibrary();
    if (answer == 1) {
        QStringList paths = MaterialLibrary::readLibraryList();
        paths.removeAll(path);
        MaterialLibrary::writeLibraryList(paths);
        const QSignalBlocker block(comboBox_depot);
        // Looked up by the text taken at the start, as the selector has moved to entry 0 by now.
        // The test for > 0 covers "not found" and protects the first entry.
        const int at = comboBox_depot->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (at > 0)
            comboBox_depot->removeItem(at);
    }
    initControl();
}

// Works in two steps: the first call makes the selector editable, the second takes the typed name
// and renames the file. Pressing Enter in the field leads to the same slot. A rejected name
// returns without endRename, so the user can correct it.
void MaterialDepotWidget::on_renameBtn_clicked()
{
    qDebug() << kSource << "on_renameBtn_clicked: renaming" << m_isRenaming;
    if (!m_isRenaming) {
        const QString text = comboBox_depot->currentText();
        if (text == noLibrary()) {
            showMessageBox(tr("默认项无法重命名！"));
            return;
        }
        if (text.startsWith(missingMark())) {
            showMessageBox(tr("文件缺失，无法重命名！"));
            return;
        }
        m_renameOldName = text;
        comboBox_depot->setEditable(true);
        comboBox_depot->setEditText(text);
        QLineEdit *edit = comboBox_depot->lineEdit();
        // An editable combo box handles Enter itself and may add the typed text as a new entry.
        // That connection is removed so that Enter only runs the rename.
        disconnect(edit, &QLineEdit::returnPressed, nullptr, nullptr);
        connect(edit, &QLineEdit::returnPressed, this, &MaterialDepotWidget::on_renameBtn_clicked, Qt::UniqueConnection);
        edit->selectAll();
        edit->setFocus();
        renameBtn->setText(tr("保存"));
        // Set before initControl, which reads it to lock the tree and the pages. It also makes the
        // selector's change handler ignore events while the name is typed.
        m_isRenaming = true;
        initControl();
        return;
    }

    const QString typed = comboBox_depot->currentText().trimmed();
    if (typed.isEmpty()) {
        showMessageBox(tr("名称不能为空！"));
        return;
    }
    if (typed == m_renameOldName) {
        endRename();
        return;
    }
    const QString name = MaterialLibrary::acceptableLibraryName(typed);
    if (name.isEmpty()) {
        showMessageBox(tr("不能使用该名称！"));
        return;
    }
    const QString oldPath = resolveLibraryPath(m_renameOldName);
    if (oldPath.isEmpty() || !QFileInfo::exists(oldPath)) {
        // Nothing on disk to move: only the entry changes.
        const QSignalBlocker block(comboBox_depot);
        const int at = comboBox_depot->findText(m_renameOldName, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (at > 0)
            comboBox_depot->setItemText(at, name);
        endRename();
        sortComboBoxLibraries();
        return;
    }
    // The file stays in its folder: /lib/wood.cot renamed to "oak" becomes /lib/oak.cot.
    const QString target = QFileInfo(oldPath).absolutePath() + QLatin1Char('/') + name + QStringLiteral(".cot");
    // A name can be taken in two ways: by another entry of the list, whose file may lie in a
    // different folder, or by a file at the target path. Either one needs the user's consent.
    const bool listedTarget = comboBox_depot->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) > 0;
    // Where file names ignore case, renaming "wood" to "Wood" finds the file itself at the target.
    // sameFile keeps that from counting as a conflict.
    const bool occupied = QFileInfo::exists(target) && !sameFile(target, oldPath);
    if (listedTarget || occupied) {
        if (ask(tr("名称已存在"), tr("该名称已存在，是否覆盖其内容？"), {tr("覆盖"), tr("否")}) != 0) {
            comboBox_depot->lineEdit()->selectAll();
            comboBox_depot->lineEdit()->setFocus();
            return;
        }
    }
    // The file in the way is moved aside, not deleted, until the renamed one is in place.
    QString aside;
    if (occupied) {
        // A name of its own: a file that happens to carry the first candidate is not ours to delete.
        aside = target + QStringLiteral(".replaced");
        // Tries oak.cot.replaced, then oak.cot.replaced-1 and so on. exists() follows links and
        // reports false for a broken one although the name is taken, hence the second test.
        for (int i = 1; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++i)
            aside = target + QStringLiteral(".replaced-%1").arg(i);
        // QFile::rename does not overwrite an existing file, so the target name has to be freed
        // first.
        if (!QFile::rename(target, aside)) {
            showMessageBox(tr("操作失败！请检查文件是否被占用。"));
            return;
        }
    }
    if (!QFile::rename(oldPath, target)) {
        // The library could not be moved, so the file that held the name gets it back.
        if (!aside.isEmpty())
            QFile::rename(aside, target);
        showMessageBox(occupied ? tr("操作失败！请检查文件是否被占用。") : tr("文件重命名失败！请检查文件是否被占用。"));
        return;
    }
    if (!aside.isEmpty())
        QFile::remove(aside);

    QStringList paths = MaterialLibrary::readLibraryList();
    // The old path gives way to the new one. When the target was listed before, it is not added
    // again.
    paths.removeAll(oldPath);
    if (!paths.contains(target))
        paths.append(target);
    MaterialLibrary::writeLibraryList(paths);
    // The binding has to follow the file. With the old path, onDataModified would find no file and
    // only mark changes instead of saving them.
    if (m_currentLibraryPath == oldPath)
        m_currentLibraryPath = target;
    {
        const QSignalBlocker block(comboBox_depot);
        const int at = comboBox_depot->findText(m_renameOldName, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // When the new name already has an entry, the old entry is removed instead of renamed, so
        // the name does not appear twice.
        if (listedTarget && at > 0)
            comboBox_depot->removeItem(at);
        else if (at > 0)
            comboBox_depot->setItemText(at, name);
    }
    // Has to come before the selection below: it makes the selector read-only again and picks an
    // entry of its own.
    endRename();
    {
        const QSignalBlocker block(comboBox_depot);
        comboBox_depot->setCurrentIndex(comboBox_depot->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    sortComboBoxLibraries();
}

// Leaves the rename mode for both a finished and an unchanged name, and unlocks the controls
// through initControl.
void MaterialDepotWidget::endRename()
{
    // Reads the entry's own text; currentText would give what was typed into the edit field.
    const QString shown = comboBox_depot->itemText(comboBox_depot->currentIndex());
    {
        const QSignalBlocker block(comboBox_depot);
        comboBox_depot->setEditable(false);
        // findText gives -1 for an unknown text, which qMax turns into entry 0.
        comboBox_depot->setCurrentIndex(qMax(0, comboBox_depot->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    }
    renameBtn->setText(tr("重命名"));
    m_isRenaming = false;
    m_renameOldName.clear();
    initControl();
}

// Takes the library off the list and unbinds it; the file on disk is not touched.
void MaterialDepotWidget::on_reloadBtn_clicked()
{
    const QString text = comboBox_depot->currentText();
    if (text == noLibrary()) {
        showMessageBox(tr("当前未选中任何库！"));
        return;
    }
    // 1 is the "No" button, and closing the box counts as the last button, so both keep the
    // library.
    if (ask(tr("确认移除"), tr("取消加载的库不再由任何设备使用。\n您要将其从列表中移除吗？"), {tr("是"), tr("否")}) == 1)
        return;
    const QString path = resolveLibraryPath(text);
    if (!path.isEmpty()) {
        QStringList paths = MaterialLibrary::readLibraryList();
        paths.removeAll(path);
        MaterialLibrary::writeLibraryList(paths);
    }
    {
        const QSignalBlocker block(comboBox_depot);
        // With the signals blocked the change handler does not run for this removal, which is why
        // unbind is called explicitly below.
        comboBox_depot->removeItem(comboBox_depot->currentIndex());
        comboBox_depot->setCurrentIndex(0);
    }
    unbind();
}

void MaterialDepotWidget::on_ManageLibraryBtn_clicked()
{
    m_libraryMenu->popup(QCursor::pos());
}

// ---- file operations ---------------------------------------------------------------------------

bool MaterialDepotWidget::loadTreeFromFile(const QString &path)
{
    // A save still running could be writing this very file, so it has to finish before the file is
    // read.
    waitForSaves();
    const MaterialLibrary::ReadResult read = MaterialLibrary::read(path);
    if (!read.ok) {
        warn(tr("库加载失败"), tr("库加载失败") + QStringLiteral(": ") + read.error);
        return false;
    }
    // Reached only after a successful read: a refused file leaves the tree on show untouched.
    // Setting m_currentLibraryPath is left to the caller.
    MaterialLibrary::toModel(read.tree, *model);
    m_treeOnShow.reset();
    return true;
}

// Writes the whole tree at once on the calling thread and returns false on failure without a box,
// so each caller words its own message.
bool MaterialDepotWidget::saveTreeToFile(const QString &path)
{
    waitForSaves(); // an automatic save still running must not land after this one
    const MaterialLibrary::Tree tree = MaterialLibrary::fromModel(*model);
    if (!MaterialLibrary::write(path, tree))
        return false;
    // notifyOtherWindows looks for windows by this window's bound path, so it may run only when
    // that is the file just written.
    if (sameFile(path, m_currentLibraryPath))
        notifyOtherWindows(tree);
    return true;
}

void MaterialDepotWidget::waitForSaves()
{
    MaterialLibrarySaver::instance()->waitForIdle();
}

// Returns before the file is written; the result arrives in onSaveFinished. The path is handed
// over with the snapshot, so a later switch to another library does not redirect this save.
void MaterialDepotWidget::autoSave()
{
    // The snapshot is cheap; writing 10,000 descriptions is not, so it runs on the writer thread.
    MaterialLibrarySaver::instance()->save(m_currentLibraryPath, MaterialLibrary::fromModel(*model), this);
}

void MaterialDepotWidget::onSaveFinished(QObject *requester, const QString &path, bool ok,
                                         const MaterialLibrary::Tree &written)
{
    // Each window hears of each finished save; the one that asked for it reports errors and
    // informs the others.
    if (requester != this)
        return;
    if (!ok) {
        // What the file lacks is unsaved: a new library asks about it.
        m_failedSavePath = path;
        warn(tr("保存失败"), tr("无法保存到库文件：\n%1\n\n可能原因：文件被占用或无写入权限。").arg(path));
        return;
    }
    // A save writes the whole tree, so a later success for the same file also covers what the
    // failed one lacked.
    if (sameFile(path, m_failedSavePath))
        m_failedSavePath.clear();
    // This window may have changed to another library while the save ran. Windows would then be
    // matched by the wrong path, so none is told.
    if (sameFile(path, m_currentLibraryPath))
        notifyOtherWindows(written);
    sortComboBoxLibraries();
}

// Hands the tree to the other live windows bound to the same file, so that a later save from one
// of them does not bring back its older content.
void MaterialDepotWidget::notifyOtherWindows(const MaterialLibrary::Tree &written)
{
    for (MaterialDepotWidget *other : liveWindows())
        if (other != this && sameFile(other->m_currentLibraryPath, m_currentLibraryPath))
            other->followSavedFile(written);
}

void MaterialDepotWidget::followSavedFile(const MaterialLibrary::Tree &written)
{
    // The written tree is the file's content: no need to read 10,000 descriptions back.
    if (!isVisible()) {
        // A hidden window only keeps the tree, and a newer one replaces it. The model is rebuilt
        // once, in showEvent, however many saves came in between.
        m_treeOnShow = written;
        return;
    }
    showTreeKeepingSelection(written);
}

void MaterialDepotWidget::showEvent(QShowEvent *event)
{
    if (m_treeOnShow) {
        // A copy, because showTreeKeepingSelection resets m_treeOnShow, the object a reference
        // would point into.
        const MaterialLibrary::Tree written = *m_treeOnShow;
        showTreeKeepingSelection(written);
    }
    QWidget::showEvent(event);
}

// Replaces the tree and selects the same description again. The selection is remembered as three
// texts because the old items do not survive the refill.
void MaterialDepotWidget::showTreeKeepingSelection(const MaterialLibrary::Tree &written)
{
    QStringList selected;
    if (QStandardItem *leaf = currentLeaf())
        selected = {leaf->parent()->parent()->text(), leaf->parent()->text(), leaf->text()};
    MaterialLibrary::toModel(written, *model);
    m_treeOnShow.reset();
    // Comes before the selection is restored: selectItem enables the buttons again through
    // onTreeSelectionChanged, so they stay disabled only if no leaf is found.
    setEntryButtonsEnabled(false);
    if (selected.isEmpty())
        return;
    // Each lookup accepts a null parent, so a material, group or description that is no longer in
    // the new tree ends in null and nothing is selected.
    QStandardItem *leaf = findChildItem(findChildItem(findRootItem(selected.at(0)), selected.at(1)), selected.at(2));
    if (leaf)
        selectItem(leaf);
}

void MaterialDepotWidget::loadLibrary()
{
    const QString path = chooseFile(FileDialog::Open, tr("加载库"), startFolder());
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        warn(tr("错误"), tr("选择的文件不存在！"));
        return;
    }
    // Read before the list, the selector or the tree is changed, so a refused file leaves the
    // present library as it was.
    const MaterialLibrary::ReadResult read = MaterialLibrary::read(path);
    if (!read.ok) {
        warn(tr("库加载失败"), tr("库加载失败") + QStringLiteral(": ") + read.error);
        return;
    }
    qDebug() << kSource << "loadLibrary: 文件名后缀" << QFileInfo(path).suffix().toLower();
    rememberFolder(path);
    // A path that is already listed has its entry, so only a new one is added to both the list and
    // the selector.
    if (!MaterialLibrary::readLibraryList().contains(path)) {
        listPath(path);
        addEntryText(QFileInfo(path).completeBaseName());
    }
    // The selector moves without running its change handler; the tree and the binding are set by
    // hand just below.
    selectEntryText(QFileInfo(path).completeBaseName());
    MaterialLibrary::toModel(read.tree, *model);
    m_treeOnShow.reset();
    m_currentLibraryPath = path;
    sortComboBoxLibraries();
    setEntryButtonsEnabled(false);
}

void MaterialDepotWidget::saveLibrary()
{
    // Without a bound file, or when it has vanished, there is nothing to overwrite, so a name is
    // asked for.
    if (m_currentLibraryPath.isEmpty() || !QFileInfo::exists(m_currentLibraryPath)) {
        saveLibraryAs();
        return;
    }
    if (saveTreeToFile(m_currentLibraryPath)) {
        sortComboBoxLibraries();
        return;
    }
    warn(tr("保存失败"), tr("无法保存到库文件：\n%1\n\n可能原因：文件被占用或无写入权限。").arg(m_currentLibraryPath));
}

void MaterialDepotWidget::saveLibraryAs()
{
    const QString shown = comboBox_depot->currentText();
    // Proposes the shown library's name, but the default one when the entry stands for no library
    // or a missing file, as those texts carry a mark that is not part of a name.
    const QString proposed = (shown == noLibrary() || shown.startsWith(missingMark()) ? tr("未命名库") : shown) + QStringLiteral(".cot");
    const QString path = MaterialLibrary::ensureCotSuffix(
        chooseFile(FileDialog::Save, tr("另存为"), startFolder() + QLatin1Char('/') + proposed));
    if (path.isEmpty())
        return;
    if (!saveTreeToFile(path)) {
        warn(tr("错误"), tr("保存文件失败！"));
        return;
    }
    listPath(path);
    qDebug() << kSource << "saveLibraryAs: 文件名后缀" << QFileInfo(path).suffix().toLower();
    rememberFolder(path);
    addEntryText(QFileInfo(path).completeBaseName());
    selectEntryText(QFileInfo(path).completeBaseName());
    // Saving under another name switches this window to the new file; later changes go there and
    // no longer to the previous library.
    m_currentLibraryPath = path;
    // The file holds the whole tree now.
    m_isDirty = false;
    showMessageBox(tr("保存成功！"));
}

void MaterialDepotWidget::newLibrary()
{
    // A tree that every change has been written to, or that was just saved, has nothing unsaved.
    if (model->rowCount() > 0 && (m_isDirty || (!m_failedSavePath.isEmpty() && sameFile(m_failedSavePath, m_currentLibraryPath)))) {
        const int answer = ask(tr("新建库"), tr("当前库中有未保存的内容，是否先保存？"), {tr("是"), tr("否"), tr("取消")});
        if (answer == 2 || answer < 0)
            return;
        if (answer == 0) {
            // A bound file that still exists is saved to without a question; otherwise a path is
            // asked for, and cancelling that leaves everything unchanged.
            QString path = m_currentLibraryPath;
            if (path.isEmpty() || !QFileInfo::exists(path)) {
                path = MaterialLibrary::ensureCotSuffix(
                    chooseFile(FileDialog::Save, tr("保存库"), startFolder() + QLatin1Char('/') + tr("未命名库") + QStringLiteral(".cot")));
                if (path.isEmpty())
                    return;
            }
            if (!saveTreeToFile(path)) {
                warn(tr("错误"), tr("保存文件失败！"));
                return;
            }
            listPath(path);
            rememberFolder(path);
            addEntryText(QFileInfo(path).completeBaseName());
            m_isDirty = false;
            selectEntryText(QFileInfo(path).completeBaseName());
            // The file just written is read back, and the window is bound to it only if that
            // works.
            if (loadTreeFromFile(path))
                m_currentLibraryPath = path;
            sortComboBoxLibraries();
            return;
        }
        m_isDirty = false;
    }
    // The tree, the binding and any tree waiting for showEvent go together, so that nothing of the
    // old library can reappear in the new one.
    model->clear();
    m_currentLibraryPath.clear();
    m_treeOnShow.reset();
    setEntryButtonsEnabled(false);
    const QSignalBlocker block(comboBox_depot);
    comboBox_depot->setCurrentIndex(0);
}

// Both sides are read from their files, not taken from the tree on show, which is why a bound
// library that exists on disk is required. The dialog works on these two lists and names the file
// it saved; that file is then loaded like any other library.
void MaterialDepotWidget::mergeLibrary()
{
    if (m_currentLibraryPath.isEmpty() || !QFileInfo::exists(m_currentLibraryPath)) {
        showMessageBox(tr("请先加载一个有效的库作为基准！"));
        return;
    }
    const QString other = chooseFile(FileDialog::Open, tr("选择要合并的库"), QFileInfo(m_currentLibraryPath).absolutePath());
    if (other.isEmpty() || sameFile(other, m_currentLibraryPath))
        return;
    const MaterialLibrary::ReadResult current = MaterialLibrary::read(m_currentLibraryPath);
    const MaterialLibrary::ReadResult incoming = MaterialLibrary::read(other);
    if (!current.ok || !incoming.ok) {
        warn(tr("库加载失败"), tr("库加载失败") + QStringLiteral(": ") + (current.ok ? incoming.error : current.error));
        return;
    }
    MergeDepotWidget dialog(this);
    // File choices and messages of the dialog go through this window, so that an installed
    // fileChooser or messageSink covers them too.
    dialog.fileChooser = [this](const QString &title, const QString &proposed) {
        return chooseFile(FileDialog::Save, title, proposed);
    };
    dialog.messageSink = messageSink;
    dialog.setData(MaterialLibrary::toMergeList(current.tree), MaterialLibrary::toMergeList(incoming.tree));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Accepting is not enough: without a saved file that exists there is nothing to load, and the
    // present library stays.
    const QString merged = dialog.getSavedFilePath();
    if (merged.isEmpty() || !QFileInfo::exists(merged))
        return;
    const MaterialLibrary::ReadResult read = MaterialLibrary::read(merged);
    if (!read.ok)
        return;
    listPath(merged);
    addEntryText(QFileInfo(merged).completeBaseName());
    selectEntryText(QFileInfo(merged).completeBaseName());
    sortComboBoxLibraries();
    selectEntryText(QFileInfo(merged).completeBaseName());
    MaterialLibrary::toModel(read.tree, *model);
    m_treeOnShow.reset();
    m_currentLibraryPath = merged;
    m_isDirty = false;
    showMessageBox(tr("库合并成功，并已自动加载！"));
    initControl();
    setEntryButtonsEnabled(false);
}

void MaterialDepotWidget::onTreeSelectionChanged(const QItemSelection &selected, const QItemSelection &)
{
    const QModelIndexList indexes = selected.indexes();
    // Only a description has two ancestors: a material has none, a thickness or title has one. The
    // list holds just the newly selected indexes, so clearing the selection disables the buttons
    // as well.
    const bool leaf = !indexes.isEmpty() && indexes.first().parent().isValid()
        && indexes.first().parent().parent().isValid();
    setEntryButtonsEnabled(leaf);
}

// Serves both a double click and the edit button, so it checks the level itself: for a material or
// a group nothing happens. A cancelled dialog leaves the item unchanged.
void MaterialDepotWidget::editCuttingParamsForIndex(const QModelIndex &index)
{
    if (!index.isValid() || !index.parent().isValid() || !index.parent().parent().isValid())
        return;
    QStandardItem *leaf = model->itemFromIndex(index);
    CuttingSettingsWidget dialog(this);
    dialog.setAttribute(Qt::WA_StyledBackground);
    dialog.setWindowType(0);
    const CuttingParams params = getParamsFromItem(leaf);
    dialog.loadFromVariantMap(params);
    qDebug() << kSource << "editCuttingParamsForIndex: 编辑窗口，数据大小：" << params.size();
    if (dialog.exec() != QDialog::Accepted)
        return;
    const CuttingParams edited(dialog.saveToVariantMap());
    // The item has to hold the new values before onDataModified, which takes its snapshot from the
    // model at once.
    setParamsToItem(leaf, edited);
    qDebug() << kSource << "editCuttingParamsForIndex: 编辑保存成功，DataMap 大小:" << edited.size();
    updateItemIconByParams(leaf, edited);
    onDataModified();
}

// To be called after the model was changed, as autoSave copies it right away. A bound file that no
// longer exists counts as no library: the change is then only marked, not written.
void MaterialDepotWidget::onDataModified()
{
    if (!m_currentLibraryPath.isEmpty() && QFileInfo::exists(m_currentLibraryPath)) {
        qDebug() << kSource << "onDataModified: 情况 A：当前有库，直接自动保存";
        autoSave();
        return;
    }
    qDebug() << kSource << "onDataModified: 情况 B：当前无库，标记为“脏”";
    m_isDirty = true;
}

// ---- entries -----------------------------------------------------------------------------------

QStandardItem *MaterialDepotWidget::findRootItem(const QString &name) const
{
    // Names are compared exactly, including case, so "Wood" and "wood" are two materials.
    for (int i = 0; i < model->rowCount(); ++i)
        if (model->item(i)->text() == name)
            return model->item(i);
    return nullptr;
}

// A null parent gives null. This lets callers nest the lookups for material, group and description
// and test only the final result.
QStandardItem *MaterialDepotWidget::findChildItem(QStandardItem *parent, const QString &name)
{
    if (!parent)
        return nullptr;
    for (int i = 0; i < parent->rowCount(); ++i)
        if (parent->child(i)->text() == name)
            return parent->child(i);
    return nullptr;
}

QStandardItem *MaterialDepotWidget::itemAt(const QModelIndex &index) const
{
    return index.isValid() ? model->itemFromIndex(index) : nullptr;
}

// Null unless the current item is a description. A non-null result therefore has a parent and a
// grandparent, which callers use without a check.
QStandardItem *MaterialDepotWidget::currentLeaf() const
{
    const QModelIndex index = treeView->currentIndex();
    if (!index.isValid() || !index.parent().isValid() || !index.parent().parent().isValid())
        return nullptr;
    return model->itemFromIndex(index);
}

// Opens the levels above and makes the item both current and selected. currentLeaf reads the
// current index while the buttons follow the selection, so the two must agree.
void MaterialDepotWidget::selectItem(QStandardItem *item)
{
    const QModelIndex index = item->index();
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        treeView->expand(up);
    treeView->scrollTo(index);
    treeView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Takes the leaf out and then each level that became empty: deleting the only description of the
// only thickness of "Wood" removes "Wood" too. The parents are fetched first because removeRow
// deletes the item, and the caller's pointers to removed items are invalid afterwards.
void MaterialDepotWidget::removeLeafAndEmptyParents(QStandardItem *leaf)
{
    QStandardItem *group = leaf->parent();
    QStandardItem *material = group->parent();
    group->removeRow(leaf->row());
    if (group->rowCount() == 0) {
        material->removeRow(group->row());
        if (material->rowCount() == 0)
            model->removeRow(material->row());
    }
}

void MaterialDepotWidget::on_CreateFromLayerBtn_clicked()
{
    stackedWidget->setCurrentIndex(1);
    // The page keeps the last entry's texts: selected, typing replaces them instead of adding to them.
    lineEdit_MaterialName->selectAll();
    lineEdit_MaterialName->setFocus(Qt::TabFocusReason);
    // Clicked into, the other fields select their old text as tabbing does.
    m_freshFields = {lineEdit_Describe, lineEdit_Title, doubleSpinBox_Thickness};
}

bool MaterialDepotWidget::eventFilter(QObject *watched, QEvent *event)
{
    // removeAll returns how many entries it took out, so the branch runs only on a field's first
    // focus since the form was opened for a new entry. The event still goes on to the field.
    if (event->type() == QEvent::FocusIn && m_freshFields.removeAll(watched) > 0) {
        // After the click that gave the focus has placed the cursor.
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(watched))
            QTimer::singleShot(0, spin, [spin] { spin->selectAll(); });
    } else if (event->type() == QEvent::ToolTip && watched == treeView->viewport()) {
        // Names longer than the column are elided: the tip shows them whole.
        const QPoint at = static_cast<QHelpEvent *>(event)->pos();
        const QModelIndex index = treeView->indexAt(at);
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect cell = treeView->visualRect(index);
        // A cell can reach past the visible edge. In a viewport 200 wide, a cell starting at 40
        // with a width of 300 has room for 160, so a name that needs 250 gets a tip although it
        // fits its cell.
        const int room = treeView->viewport()->width() - cell.left();
        if (index.isValid() && treeView->sizeHintForIndex(index).width() > std::min(cell.width(), room))
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text, treeView->viewport(), cell);
        else
            QToolTip::hideText();
        // Handled here in both cases, so the view does not show a tip of its own.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MaterialDepotWidget::on_editSpecificationBtn_clicked()
{
    if (!treeView->currentIndex().isValid()) {
        showMessageBox(tr("请先选择一个描述项！"));
        return;
    }
    QStandardItem *leaf = currentLeaf();
    if (!leaf)
        return;
    lineEdit_MaterialName->setText(leaf->parent()->parent()->text());
    bool isThickness = false;
    const double thickness = MaterialLibrary::parseThickness(leaf->parent()->text(), &isThickness);
    // The ending " mm" decides between a thickness and a title. A text with that ending that
    // cannot be parsed leaves the spin box at its last value.
    if (leaf->parent()->text().endsWith(QStringLiteral(" mm"), Qt::CaseInsensitive)) {
        checkBox_NoThickness->setChecked(false);
        if (isThickness)
            doubleSpinBox_Thickness->setValue(thickness);
    } else {
        checkBox_NoThickness->setChecked(true);
        lineEdit_Title->setText(leaf->parent()->text());
    }
    lineEdit_Describe->setText(leaf->text());
    m_isEditing = true;
    // Persistent, so it still points to the same entry when rows above it are added or removed,
    // and turns invalid when the entry itself is deleted.
    m_editIndex = treeView->currentIndex();
    stackedWidget->setCurrentIndex(1);
}

// Either the thickness or the title names the second level, so one is enabled while the other is
// not. The arrows are refreshed by hand because enabling a box does not emit valueChanged.
void MaterialDepotWidget::on_checkBox_NoThickness_stateChanged(int state)
{
    const bool checked = state != Qt::Unchecked;
    doubleSpinBox_Thickness->setEnabled(!checked);
    label_6->setEnabled(checked);
    lineEdit_Title->setEnabled(checked);
    updateDoubleSpinBoxBtnIcon(doubleSpinBox_Thickness);
}

// Adds a new entry or replaces the edited one. Each check that fails returns with the form open
// and the edit state kept, so the user can correct the text and confirm again.
void MaterialDepotWidget::on_OKBtn_clicked()
{
    const QString material = lineEdit_MaterialName->text().trimmed();
    if (material.isEmpty()) {
        showMessageBox(tr("请补全内容：材料名称不能为空！"));
        lineEdit_MaterialName->setFocus();
        return;
    }
    QString level2;
    if (checkBox_NoThickness->isChecked()) {
        level2 = lineEdit_Title->text().trimmed();
        if (level2.isEmpty()) {
            showMessageBox(tr("请补全内容：标题不能为空！"));
            lineEdit_Title->setFocus();
            return;
        }
    } else {
        level2 = MaterialLibrary::thicknessText(doubleSpinBox_Thickness->value());
    }
    const QString description = lineEdit_Describe->text().trimmed();
    if (description.isEmpty()) {
        showMessageBox(tr("请补全内容：描述不能为空！"));
        lineEdit_Describe->setFocus();
        return;
    }

    QStandardItem *existing = findChildItem(findChildItem(findRootItem(material), level2), description);
    // Null for a new entry, and also when the edited one was deleted in the meantime; the texts
    // are then added as a new entry.
    QStandardItem *edited = m_isEditing && m_editIndex.isValid() ? model->itemFromIndex(m_editIndex) : nullptr;
    if (edited && existing && existing != edited) {
        // Another description already has these texts: neither entry changes.
        showMessageBox(tr("该配置已存在，无需重复添加！"));
        return;
    }
    bool haveKept = false;
    CuttingParams kept;
    if (edited) {
        // Copied before the old leaf is deleted. An edit is a removal followed by an insertion, so
        // only this copy carries the cutting parameters to the new texts.
        kept = getParamsFromItem(edited);
        haveKept = true;
        removeLeafAndEmptyParents(edited);
        // With unchanged texts existing is the very item just deleted, so the pointer must not be
        // used below.
        existing = nullptr;
    }
    m_isEditing = false;
    m_editIndex = QPersistentModelIndex();

    // Looked up only after the removal, which may have deleted the material and the group along
    // with their last description.
    QStandardItem *materialItem = findRootItem(material);
    if (!materialItem) {
        materialItem = new QStandardItem(material);
        model->appendRow(materialItem);
    }
    QStandardItem *groupItem = findChildItem(materialItem, level2);
    if (!groupItem) {
        groupItem = new QStandardItem(level2);
        materialItem->appendRow(groupItem);
    }
    QStandardItem *leaf = existing;
    // Reached for a new entry whose texts exist already: the present one keeps its parameters and
    // is merely selected below.
    if (leaf) {
        showMessageBox(tr("该配置已存在，无需重复添加！"));
    } else {
        if (!haveKept) {
            // A temporary settings widget, created only to ask it for its first material source.
            CuttingSettingsWidget defaults;
            // Starting values of a new description. on_ObjectParameterImportBtn_clicked writes to
            // most of these keys, so a key renamed here has to be renamed there too.
            kept = CuttingParams({{QStringLiteral("MaterialSource"), defaults.getSource(0)},
                                  {QStringLiteral("Frequence"), 30},
                                  {QStringLiteral("Speed"), 1000},
                                  {QStringLiteral("Power"), 25},
                                  {QStringLiteral("Pulse"), 100},
                                  {QStringLiteral("Mode"), 0},
                                  {QStringLiteral("LinePassTimes"), 1},
                                  {QStringLiteral("IncisionOffset"), 0},
                                  {QStringLiteral("EnableFill"), true},
                                  {QStringLiteral("FillType"), 0},
                                  {QStringLiteral("FillSpace"), 0.04},
                                  {QStringLiteral("Indentation"), 0},
                                  {QStringLiteral("FillMode"), 0},
                                  {QStringLiteral("FillPassTimes"), 1},
                                  {QStringLiteral("FillAngle"), 90}});
        }
        leaf = new QStandardItem(description);
        setParamsToItem(leaf, kept);
        groupItem->appendRow(leaf);
    }
    // The leaf is in the model with its parameters by now, as the automatic save copies the tree
    // at this call.
    onDataModified();
    selectItem(leaf);
    updateItemIconByParams(leaf, getParamsFromItem(leaf));
    stackedWidget->setCurrentIndex(0);
}

void MaterialDepotWidget::on_cancleBtn_clicked()
{
    stackedWidget->setCurrentIndex(0);
    // Without this the next confirmed entry would replace the one whose editing was cancelled.
    // Confirming and cancelling are the two ways back to page 0, and both clear the edit state.
    m_isEditing = false;
    m_editIndex = QPersistentModelIndex();
}

void MaterialDepotWidget::on_editCutBtn_clicked()
{
    editCuttingParamsForIndex(treeView->currentIndex());
}

void MaterialDepotWidget::on_repeatBtn_clicked()
{
    if (!treeView->currentIndex().isValid()) {
        showMessageBox(tr("请先选择一个描述项！"));
        return;
    }
    QStandardItem *leaf = currentLeaf();
    if (!leaf)
        return;
    const CuttingParams params = getParamsFromItem(leaf);
    // A description "engrave" yields "engrave_copy" in the same group, with the same parameters.
    // The copy is complete before it enters the model and is saved.
    auto *copy = new QStandardItem(leaf->text() + QStringLiteral("_copy"));
    setParamsToItem(copy, params);
    updateItemIconByParams(copy, params);
    leaf->parent()->appendRow(copy);
    selectItem(copy);
    onDataModified();
}

void MaterialDepotWidget::on_deleteBtn_clicked()
{
    if (!treeView->currentIndex().isValid()) {
        showMessageBox(tr("请先选择一个描述项！"));
        return;
    }
    QStandardItem *leaf = currentLeaf();
    if (!leaf) {
        showMessageBox(tr("请选择具体的描述项（第二层子项）进行删除！"));
        return;
    }
    // 1 is the cancel button, which closing the box also counts as, so only an explicit "delete"
    // goes on.
    if (ask(tr("确认删除"), tr("确定要删除该描述项吗？"), {tr("删除"), tr("取消")}) == 1)
        return;
    removeLeafAndEmptyParents(leaf);
    onDataModified();
}

void MaterialDepotWidget::on_ImportBtn_clicked()
{
    if (!treeView->currentIndex().isValid()) {
        showMessageBox(tr("请先选择一个描述项！"));
        return;
    }
    QStandardItem *leaf = currentLeaf();
    if (!leaf) {
        showMessageBox(tr("请选择具体的描述项进行导入！"));
        return;
    }
    const CuttingParams params = getParamsFromItem(leaf);
    if (params.isEmpty()) {
        showMessageBox(tr("该配置项没有可分配的参数！"));
        return;
    }
    qDebug() << kSource << "on_ImportBtn_clicked:" << params.size() << "keys," << leaf->parent()->parent()->text()
             << leaf->parent()->text() << leaf->text();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        qDebug() << kSource << "on_ImportBtn_clicked:" << it.key() << it.value();
    // The window applies nothing itself: it passes the parameters and the description to whoever
    // is connected, and the library stays unchanged.
    emit allocateParams(params, leaf->text());
}

void MaterialDepotWidget::on_ObjectParameterImportBtn_clicked()
{
    // Without a Gravcore the selection is empty and ends in the same message as when no object is
    // selected.
    const QMap<QGraphicsItem *, s_itemPropety> selection = m_gravcore ? m_gravcore->selectedItems()
                                                                      : QMap<QGraphicsItem *, s_itemPropety>();
    if (selection.isEmpty()) {
        showMessageBox(tr("请先选中视图中的一个对象！"));
        return;
    }
    if (!treeView->currentIndex().isValid()) {
        showMessageBox(tr("请先选择材料库中的一个描述项！"));
        return;
    }
    QStandardItem *leaf = currentLeaf();
    if (!leaf) {
        showMessageBox(tr("请选择具体的描述项（第二层子项）进行参数导入！"));
        return;
    }
    // With several objects selected only the first record of the map is used. The map is ordered
    // by item pointer, so that need not be the object selected first. The references stay valid
    // because selection lives to the end of the function.
    const s_itemPropety &record = selection.first();
    const MARK_PARAM &mark = record.markParam;
    const fillParam &fill = record.fill;
    // Starts from the entry's own parameters, so keys that are not set below, such as
    // MaterialSource and IncisionOffset, keep their values.
    CuttingParams params = getParamsFromItem(leaf);
    params.insert(QStringLiteral("Speed"), mark.speed);
    params.insert(QStringLiteral("Power"), mark.powerMin);
    params.insert(QStringLiteral("Frequence"), mark.freq);
    params.insert(QStringLiteral("Pulse"), mark.pluse);
    params.insert(QStringLiteral("LinePassTimes"), mark.repeat);
    params.insert(QStringLiteral("Mode"), fill.enableFill ? 1 : 0);
    params.insert(QStringLiteral("EnableFill"), fill.enableFill);
    params.insert(QStringLiteral("FillType"), 0);
    // The distance is divided by 50: a dist of 2 gives 0.04, the value a new entry starts with.
    // The cast makes it a floating-point division whatever type dist has.
    params.insert(QStringLiteral("FillSpace"), double(fill.dist) / 50.0);
    params.insert(QStringLiteral("FillAngle"), fill.angle);
    // Scaled like the fill distance: an indent of 25 becomes 0.5.
    params.insert(QStringLiteral("Indentation"), fill.indent / 50.0);
    params.insert(QStringLiteral("FillMode"), int(fill.index));
    // Without a fill the entry keeps the number of fill passes it had.
    if (fill.enableFill)
        params.insert(QStringLiteral("FillPassTimes"), mark.repeat);
    setParamsToItem(leaf, params);
    updateItemIconByParams(leaf, params);
    onDataModified();
    showMessageBox(tr("对象参数已成功导入到当前选中项！"));
}

// ---- boxes and dialogs -------------------------------------------------------------------------

void MaterialDepotWidget::showMessageBox(const QString &text)
{
    // An installed sink takes the text instead of a box, so the call returns without waiting for
    // the user.
    if (messageSink) {
        messageSink(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, tr("提示"), text, QMessageBox::NoButton, this);
    QPushButton *ok = box.addButton(tr("确定"), QMessageBox::AcceptRole);
    ok->setMinimumSize(40, 25);
    ok->setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
    ok->setStyleSheet(QStringLiteral("QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}"
                                     "QPushButton:hover{background-color: #02b5ec;}"));
    box.setMinimumSize(500, 100);
    // A message box sizes itself to its text and ignores a minimum: a short text ("Saved!") left
    // its title elided. The width goes into its layout.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(500, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    execCentred(box);
}

// Like showMessageBox, but with a warning icon and a title of its own. A sink receives only the
// text, not the title.
void MaterialDepotWidget::warn(const QString &title, const QString &text)
{
    if (messageSink) {
        messageSink(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, this);
    QPushButton *ok = box.addButton(tr("确定"), QMessageBox::AcceptRole);
    ok->setMinimumSize(40, 25);
    execCentred(box);
}

// Returns the position of the chosen button in the list. Callers compare with fixed numbers, so
// the order of the texts they pass is part of the meaning. The list must not be empty, as its last
// button serves as the way out.
int MaterialDepotWidget::ask(const QString &title, const QString &text, const QStringList &buttons)
{
    if (questionSink)
        return questionSink(title, text, buttons);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, this);
    QList<QPushButton *> added;
    for (int i = 0; i < buttons.size(); ++i) {
        // The last button gets the reject role, the others accept; hence callers put the
        // cancelling choice last.
        QPushButton *b = box.addButton(buttons.at(i), i + 1 == buttons.size() ? QMessageBox::RejectRole
                                                                             : QMessageBox::AcceptRole);
        b->setMinimumSize(buttons.at(i).size() > 4 ? 120 : 70, 25);
        added << b;
    }
    box.setEscapeButton(added.last());
    execCentred(box);
    const int chosen = added.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    // A box closed without a known button counts as the last one: with save, discard and cancel
    // that is 2.
    return chosen < 0 ? buttons.size() - 1 : chosen;
}

// Returns an empty string when the user cancels the Qt dialog, which callers take as "do nothing".
// An installed fileChooser replaces the dialog and has to follow the same rule.
QString MaterialDepotWidget::chooseFile(FileDialog kind, const QString &title, const QString &proposed)
{
    if (fileChooser)
        return fileChooser(kind, title, proposed);
    const QString filter = tr("Material Library (*.cot)");
    return kind == FileDialog::Open ? QFileDialog::getOpenFileName(this, title, proposed, filter)
                                    : QFileDialog::getSaveFileName(this, title, proposed, filter);
}
