/*
 * Shows the selected scene object's properties on a stack of pages and writes each edit back to
 * it. A selection signal from Gravcore reaches onItemSelected, which reads the object's record and
 * fills the page's controls with their signals blocked, so that showing a value does not store it.
 * An edit runs the other way: a slot checks the kind of the selected object, fetches its record
 * afresh, changes a field or two and hands the record back. Folding and width depend on
 * autoPopupPrivateWidget, m_barWidth and m_fitWidth, and img_mode decides which fill modes are
 * offered.
 */
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "CommonPropertyBar/MarkModes.h"
#include "GeneralWidget/ComboWidth.h"
#include "ui_ObjPrivatePropertyBar.h"

#include "CommonApi.h"
#include "DecimalInput.h"
#include "records/MarkLimits.h"
#include "ConfigSettings.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "Device/ComNetwork.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ScreenScaleManager.h"
#include "ServiceManage.h"

#include <QUndoStack>
#include "PrivateProertyBar/VariableTextWidget.h"
#include "TopCommonWindows/MarkColoursWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QListView>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <limits>

#include <zint.h>

// Row last chosen in ImgModeComboBox: 0 grey, 1 Atkinson dots, 2 black and white, 3 Floyd dots, 4
// Stucki dots. It is a global rather than a field of the bar, and fillFillModes reads it, so it
// has to be set before that call.
int img_mode = 0;

namespace {
const char *const kSource = "PrivateProertyBar/ObjPrivatePropertyBar.cpp";

// Symbology names in the order of the barcode symbology enumeration, each with the number zint
// draws under that name.
struct Symbology
{
    const char *name;
    int value;
};
// Builds the text and the constant from one word: QRCODE becomes {"QRCODE", BARCODE_QRCODE}. The
// two cannot drift apart, and a name that zint.h does not define stops the build.
#define ZINT_SYMBOLOGY(name) {#name, BARCODE_##name}
// zint has no symbology of this name; stored records keep this number and zint refuses it.
constexpr int kItalyPost = 94;
// The order matters beyond this table. showCodeText fills its list in this order, and a bar code's
// record stores its row in that list, so moving one of the names kept there changes which row an
// existing record points to.
constexpr Symbology kSymbologies[] = {
    ZINT_SYMBOLOGY(CODE11), ZINT_SYMBOLOGY(C25MATRIX), ZINT_SYMBOLOGY(C25INTER), ZINT_SYMBOLOGY(C25IATA),
    ZINT_SYMBOLOGY(C25LOGIC), ZINT_SYMBOLOGY(C25IND), ZINT_SYMBOLOGY(CODE39), ZINT_SYMBOLOGY(EXCODE39),
    ZINT_SYMBOLOGY(EANX), ZINT_SYMBOLOGY(EAN128), ZINT_SYMBOLOGY(CODABAR), ZINT_SYMBOLOGY(CODE128),
    ZINT_SYMBOLOGY(DPLEIT), ZINT_SYMBOLOGY(DPIDENT), ZINT_SYMBOLOGY(CODE16K), ZINT_SYMBOLOGY(CODE93),
    ZINT_SYMBOLOGY(FLAT), ZINT_SYMBOLOGY(RSS14), ZINT_SYMBOLOGY(RSS_LTD), ZINT_SYMBOLOGY(RSS_EXP),
    ZINT_SYMBOLOGY(TELEPEN), ZINT_SYMBOLOGY(UPCA), ZINT_SYMBOLOGY(UPCE), ZINT_SYMBOLOGY(POSTNET),
    ZINT_SYMBOLOGY(MSI_PLESSEY), ZINT_SYMBOLOGY(FIM), ZINT_SYMBOLOGY(LOGMARS), ZINT_SYMBOLOGY(PHARMA),
    ZINT_SYMBOLOGY(PZN), ZINT_SYMBOLOGY(PHARMA_TWO), ZINT_SYMBOLOGY(PDF417), ZINT_SYMBOLOGY(PDF417TRUNC),
    ZINT_SYMBOLOGY(MAXICODE), ZINT_SYMBOLOGY(QRCODE), ZINT_SYMBOLOGY(CODE128B), ZINT_SYMBOLOGY(AUSPOST),
    ZINT_SYMBOLOGY(AUSREPLY), ZINT_SYMBOLOGY(AUSROUTE), ZINT_SYMBOLOGY(AUSREDIRECT), ZINT_SYMBOLOGY(ISBNX),
    ZINT_SYMBOLOGY(RM4SCC), ZINT_SYMBOLOGY(DATAMATRIX), ZINT_SYMBOLOGY(ITF14), ZINT_SYMBOLOGY(CODABLOCKF),
    ZINT_SYMBOLOGY(NVE18), ZINT_SYMBOLOGY(KOREAPOST), ZINT_SYMBOLOGY(RSS14STACK), ZINT_SYMBOLOGY(RSS14STACK_OMNI),
    ZINT_SYMBOLOGY(RSS_EXPSTACK), ZINT_SYMBOLOGY(PLANET), ZINT_SYMBOLOGY(MICROPDF417), ZINT_SYMBOLOGY(ONECODE),
    ZINT_SYMBOLOGY(PLESSEY), ZINT_SYMBOLOGY(KIX), ZINT_SYMBOLOGY(AZTEC), ZINT_SYMBOLOGY(DAFT),
    {"ITALYPOST", kItalyPost}, ZINT_SYMBOLOGY(DPD), ZINT_SYMBOLOGY(MICROQR), ZINT_SYMBOLOGY(TELEPEN_NUM),
    ZINT_SYMBOLOGY(CODE32), ZINT_SYMBOLOGY(EANX_CC), ZINT_SYMBOLOGY(EAN128_CC), ZINT_SYMBOLOGY(RSS14_CC),
    ZINT_SYMBOLOGY(RSS_LTD_CC), ZINT_SYMBOLOGY(RSS_EXP_CC), ZINT_SYMBOLOGY(UPCA_CC), ZINT_SYMBOLOGY(UPCE_CC),
    ZINT_SYMBOLOGY(RSS14STACK_CC), ZINT_SYMBOLOGY(RSS14_OMNI_CC), ZINT_SYMBOLOGY(RSS_EXPSTACK_CC),
};
#undef ZINT_SYMBOLOGY

// Offered heights in millimetres. The record holds them multiplied by kUnit, so 12 is stored as
// 600.
const int kTextSizes[] = {6, 8, 10, 12, 14, 16, 18, 20, 24, 28, 30, 36, 42, 48, 50, 60, 72, 80, 96, 100};

// The outline font the text shapes fall back to; its own file is stored under this key.
const QString kDefaultOutlineKey = QStringLiteral("arial");

// Scene units per millimetre.
constexpr double kUnit = 50.0;

QString g6(double v)
{
    return DecimalInput::general(v);
}

// Makes name the current text of box when an item has exactly that text; otherwise leaves it.
void setCurrentTextIfListed(QComboBox *box, const QString &name)
{
    // Matching is exact and case-sensitive, so "Arial.ttf" does not select "arial.ttf".
    const int index = box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // findText gives -1 for an unknown name. Passing that on would clear the box, so the previous
    // choice is kept instead.
    if (index >= 0)
        box->setCurrentIndex(index);
}

// Lists the folder's matching entries in the order of the user's locale. A folder that does not
// exist gives an empty list, which leaves the font box built from it empty.
QFileInfoList scanFolder(const QString &folder, const QStringList &patterns)
{
    QDir dir(folder);
    // Qt's own sorting is switched off because the names are sorted below by locale, which QDir's
    // plain name order would not do.
    QFileInfoList entries =
        dir.entryInfoList(patterns, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return QString::localeAwareCompare(a.fileName(), b.fileName()) < 0;
    });
    return entries;
}

// Blocks the signals of several widgets for a scope, restoring each one's previous state.
class SignalsBlocked
{
public:
    // Each widget may stand in the list only once. A second entry would record "blocked" as the
    // previous state and, being restored last, would leave the widget silent after the scope. The
    // widgets must also outlive this object.
    explicit SignalsBlocked(const QList<QWidget *> &widgets)
    {
        // blockSignals returns the state before the call. Keeping it lets these scopes nest: a
        // widget that was already blocked by a caller stays blocked when this scope ends.
        for (QWidget *w : widgets)
            m_state.append({w, w->blockSignals(true)});
    }
    ~SignalsBlocked()
    {
        for (const auto &[w, was] : m_state)
            w->blockSignals(was);
    }
    // A copy would restore the signals when it is destroyed, while the original scope still relies
    // on them being blocked.
    SignalsBlocked(const SignalsBlocked &) = delete;
    SignalsBlocked &operator=(const SignalsBlocked &) = delete;

private:
    // Each widget with the blocked state it had before this scope.
    QList<QPair<QWidget *, bool>> m_state;
};

// The path starts from the program's own folder, not the working directory, so the fonts are found
// however the program is started. InitFontLibrary expects the subfolders shxfont, shxzhfont and
// ttffont below it.
QString fontsRoot()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/fonts/fonts");
}
} // namespace

// Names in table order. barcodeTypeList relies on this, since it joins names and numbers by
// position.
QStringList barcodeTypeNames()
{
    QStringList names;
    for (const Symbology &s : kSymbologies)
        names.append(QString::fromLatin1(s.name));
    return names;
}

QList<QString> barcodeNameList()
{
    return barcodeTypeNames();
}

// Pairs zint's number with the name. showCodeText keeps the number as item data, so the symbology
// can be read from the chosen row without parsing the shown text, which differs from the name for
// some entries.
QList<QPair<int, QString>> barcodeTypeList()
{
    const QStringList names = barcodeTypeNames();
    QList<QPair<int, QString>> list;
    for (int i = 0; i < names.size(); ++i)
        list.append({kSymbologies[i].value, names.at(i)});
    return list;
}

// The order of the steps counts. setWidgetShape creates m_pageScroll, which InitHideBtn uses;
// InitFontLibrary fills the text page's font boxes, which InitCodeFontLibrary copies; and
// addFontToComboBox connects the font boxes once they are filled.
ObjPrivatePropertyBar::ObjPrivatePropertyBar(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ObjPrivatePropertyBar)
{
    // setupUi also connects slots named on_<object>_<signal> to the widgets of that name. The
    // slots below are therefore live before the lists are filled, and renaming either a widget or
    // its slot breaks the link without a compile error.
    ui->setupUi(this);
    // Width from the form, taken before anything resizes the bar. fitPageWidth starts from it as
    // long as no operator's width is set.
    m_designWidth = width();
    ui->stackedWidget->setCurrentIndex(3);
    // The service may be absent. m_lib is then null, which selectedOf answers with "nothing
    // selected", and the slots built on it do nothing.
    m_lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_comNetwork = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));

    setWidgetShape();
    InitVariableTextWidget();
    if (m_lib)
        connect(m_lib, &Gravcore::itemSelected, this, &ObjPrivatePropertyBar::onItemSelected);
    // An undone or redone edit of a code's record shows on its page at once.
    if (auto *stack = static_cast<QUndoStack *>(ServiceManage::Get(QStringLiteral("QUndoStack"))))
        connect(stack, &QUndoStack::indexChanged, this, [this] {
            // A large edit goes on over turns: the selection is read once it is whole.
            Gravcore::afterEdits(this, [this] {
                // Asked here rather than when the undo signal arrives, because the selection can
                // change before the edits are finished.
                if (selectedOf({10, 11}))
                    onItemSelected();
            });
        });

    // Hidden at the start, though not all for good: showCodeText shows CodeTtfCB for a caption in
    // an outline font, and the layering switch shows label_89 with comboBox_layeringCount.
    for (QWidget *w : {static_cast<QWidget *>(ui->WhitSpaceLE), static_cast<QWidget *>(ui->label_48),
                       static_cast<QWidget *>(ui->label_37), static_cast<QWidget *>(ui->CodeTtfCB),
                       static_cast<QWidget *>(ui->GS1CheckBox), static_cast<QWidget *>(ui->FontWidthFactorLE),
                       static_cast<QWidget *>(ui->CirVersionComboBox), static_cast<QWidget *>(ui->label_29),
                       static_cast<QWidget *>(ui->layeringCountLineEdit), static_cast<QWidget *>(ui->label_89),
                       static_cast<QWidget *>(ui->comboBox_layeringCount)})
        w->hide();
    for (QComboBox *box : {ui->CodeShx1CB, ui->CodeShx2CB, ui->CodeTtfCB})
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A text's two shapes files one above the other, as a code's caption has them: side by side
    // neither name would read whole.
    ui->hl_fonts->setDirection(QBoxLayout::TopToBottom);
    // The fill modes are long names: the box has the page's whole width under its caption.
    ui->gridLayout_fill->removeWidget(ui->label_57);
    ui->gridLayout_fill->removeWidget(ui->FillModeComboBox);
    ui->gridLayout_fill->addWidget(ui->label_57, 1, 0, 1, 2);
    ui->gridLayout_fill->addWidget(ui->FillModeComboBox, 2, 0, 1, 2);
    // The first item of each row takes five parts of the width and the second takes three.
    ui->hl_alpha->setStretch(0, 5);
    ui->hl_alpha->setStretch(1, 3);
    ui->hl_delta->setStretch(0, 5);
    ui->hl_delta->setStretch(1, 3);

    initFontSizeComboBox();
    InitFontLibrary();
    InitCodeFontLibrary();
    addFontToComboBox();
    InitLineEdit();
    EnableControl();
    InitQrCodeVersion();
    InitQrCodeLevel();
    InitHideBtn();
    showArcShapedText(false);
    InitSlider();
    InitComboboxStyle();

    QFont typeFont = ui->FontTypeComboBox->font();
    typeFont.setPointSize(13);
    ui->FontTypeComboBox->setFont(typeFont);
    QFont bold = QApplication::font();
    bold.setWeight(QFont::Bold);
    for (QLabel *title : {ui->ObjTypeLabel, ui->ObjTypeLabel_2, ui->ObjTypeLabel_3, ui->ObjTypeLabel_4})
        title->setFont(bold);

    // The mark panel comes later in some set-ups (tests); the refresh is wired only when it exists.
    if (auto *mark = static_cast<MarkSettingsWidget *>(ServiceManage::Get(QStringLiteral("MarkSettingsWidget"))))
        connect(mark, &MarkSettingsWidget::SendUpdateImgModeCb, this, &ObjPrivatePropertyBar::onUpdateImgMode);
    if (m_comNetwork) {
        // When a line with "Finish" arrives and automatic updating is on, the variable text list
        // is refreshed, but only while a text is selected, as onManuaUpdateList works on the text
        // page.
        connect(m_comNetwork, &ComNetwork::readTelnet, this, [this](const QString &line) {
            if (line.contains(QStringLiteral("Finish")) && autoUpdate && selectedOf({9}))
                onManuaUpdateList();
        });
    }

    ScreenScaleManager::instance()->registerWidget(this);
}

// The two shared validators were created without a parent and setValidator does not take
// ownership, so they are deleted here. Deleting ui frees just the structure of pointers; the
// widgets themselves go with their parent.
ObjPrivatePropertyBar::~ObjPrivatePropertyBar()
{
    ScreenScaleManager::instance()->unregisterWidget(this);
    delete m_unsignedValidator;
    delete m_signedValidator;
    delete ui;
}

// Returns the first selected item if its type is among kinds, otherwise null. When several items
// are selected, only the first entry of the map counts.
QGraphicsItem *ObjPrivatePropertyBar::selectedOf(std::initializer_list<int> kinds, int *kind) const
{
    if (!m_lib)
        return nullptr;
    const auto selection = m_lib->selectedItems();
    if (selection.isEmpty())
        return nullptr;
    const int type = selection.first().objType;
    // Written even when the type is not in kinds and the result is null, which onItemSelected uses
    // to tell "another kind" from "nothing selected". With an empty selection it is not touched,
    // so callers set it to 0 first.
    if (kind)
        *kind = type;
    for (int k : kinds) {
        if (k == type)
            return selection.firstKey();
    }
    return nullptr;
}

// The variable text switch is read from the selection entry, not from the text or code record. It
// belongs to the first selected item, the same one selectedOf looks at.
bool ObjPrivatePropertyBar::selectionVarText() const
{
    if (!m_lib)
        return false;
    const auto selection = m_lib->selectedItems();
    return !selection.isEmpty() && selection.first().bVarText;
}

// Creates one variable text list for the text page and one for the code page. Adding them to the
// layouts gives them a parent, so they need no delete.
void ObjPrivatePropertyBar::InitVariableTextWidget()
{
    m_textVarWidget = new VariableTextWidget();
    m_codeVarWidget = new VariableTextWidget();
    ui->verticalLayout_21->setSpacing(0);
    ui->verticalLayout_21->setContentsMargins(0, 0, 0, 0);
    ui->verticalLayout_21->addWidget(m_textVarWidget);
    ui->verticalLayout_7->setSpacing(0);
    ui->verticalLayout_7->setContentsMargins(0, 0, 0, 0);
    ui->verticalLayout_7->addWidget(m_codeVarWidget);
    for (VariableTextWidget *list : {m_textVarWidget, m_codeVarWidget}) {
        QSizePolicy policy = list->sizePolicy();
        // A hidden list keeps its room in the layout, so the controls around it do not jump when
        // variable text is switched on or off.
        policy.setRetainSizeWhenHidden(true);
        list->setSizePolicy(policy);
        list->hide();
    }
    // Putting the name into the edit box triggers its textChanged slot, which stores it in the
    // record. The check on the kind keeps a list from writing while an object of another page is
    // selected.
    connect(m_textVarWidget, &VariableTextWidget::addItemNametoTextEdit, this, [this](const QString &name) {
        if (selectedOf({9}))
            ui->textEdit->setPlainText(name);
    });
    connect(m_codeVarWidget, &VariableTextWidget::addItemNametoTextEdit, this, [this](const QString &name) {
        if (selectedOf({10, 11}))
            ui->CodeTextEdit->setPlainText(name);
    });
    connect(m_textVarWidget, &VariableTextWidget::updateTextEdit, this, &ObjPrivatePropertyBar::LookTextContent);
}

// Joins the first value of each text element and writes the result to the log. It changes neither
// the record nor the page.
void ObjPrivatePropertyBar::LookTextContent()
{
    if (!m_lib || m_lib->selectedItems().isEmpty())
        return;
    const s_textParam p = m_lib->getTextParam(m_lib->selectedItems().firstKey());
    QString content;
    for (const QMap<int, QString> &element : p.rules.textList) {
        if (!element.isEmpty())
            content += element.first();
    }
    qDebug() << kSource << "文本构成内容" << content;
}

void ObjPrivatePropertyBar::setWidgetShape()
{
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(38, 78, 119, 127));
    shadow->setBlurRadius(80);
    setGraphicsEffect(shadow);

    // The bar is as tall as the canvas leaves it: on a low screen its pages scroll, so the lowest
    // buttons stay within reach.
    m_pageScroll = new QScrollArea(this);
    m_pageScroll->setObjectName(QStringLiteral("pageScroll"));
    m_pageScroll->setFrameShape(QFrame::NoFrame);
    m_pageScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area sizes the pages to its viewport; without this they would keep their own size
    // whatever the bar's width.
    m_pageScroll->setWidgetResizable(true);
    // The layout hands back the pages' old item, which it no longer owns.
    delete ui->gridLayout_7->replaceWidget(ui->stackedWidget, m_pageScroll);
    m_pageScroll->setWidget(ui->stackedWidget);
    m_pageScroll->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget, which switches the background fill of its widget on.
    ui->stackedWidget->setAutoFillBackground(false);
    // The bar's width is the operator's (drag handle): the pages take it, as they did unscrolled.
    QSizePolicy across = ui->stackedWidget->sizePolicy();
    // With Ignored the pages' width hint no longer counts, so they take whatever width the bar
    // has. With horizontal scrolling off, wider pages would be cut at the right edge.
    across.setHorizontalPolicy(QSizePolicy::Ignored);
    ui->stackedWidget->setSizePolicy(across);
    QSizePolicy policy = m_pageScroll->sizePolicy();
    // InitHideBtn changes this flag later: the room is kept while the bar is unfolded and given up
    // when it is folded.
    policy.setRetainSizeWhenHidden(true);
    m_pageScroll->setSizePolicy(policy);
    // The bar's own margin keeps the pages off its edge; the scroll bar takes the pages' right one.
    for (int i = 0; i < ui->stackedWidget->count(); ++i)
        if (QLayout *page = ui->stackedWidget->widget(i)->layout()) {
            QMargins margins = page->contentsMargins();
            margins.setRight(0);
            page->setContentsMargins(margins);
        }
    // Field names and page titles of several words wrap in the longer languages rather than lose
    // their ends. Only at spaces: a label that wraps would break Chinese between any two characters.
    for (QLabel *label : ui->stackedWidget->findChildren<QLabel *>())
        if (label->text().trimmed().contains(QLatin1Char(' ')))
            label->setWordWrap(true);
}

// ---- Fonts -------------------------------------------------------------------------------

void ObjPrivatePropertyBar::initFontSizeComboBox()
{
    // on_FontSizeComboBox_currentTextChanged is already connected. Unblocked, filling the list
    // would try to write a size to the selected text.
    const QSignalBlocker block(ui->FontSizeComboBox);
    ui->FontSizeComboBox->clear();
    for (int size : kTextSizes)
        ui->FontSizeComboBox->addItem(QString::number(size));
    ui->FontSizeComboBox->setCurrentText(QStringLiteral("6"));
}

// Fills the text page's three font boxes from the font folders and gives the same files to the
// library as full paths. The code page takes its entries from these boxes, so this has to run
// first.
void ObjPrivatePropertyBar::InitFontLibrary()
{
    const QString root = fontsRoot();
    if (m_lib)
        m_lib->setFontsRootPath(root);
    const QStringList shx{QStringLiteral("*shx")};
    const QStringList ttf{QStringLiteral("*ttf"), QStringLiteral("*otf")};

    QList<QString> smallFonts, bigFonts, outlineFonts;
    auto fillShx = [&](QComboBox *box, const QString &folder, QList<QString> &list) {
        const QSignalBlocker block(box);
        for (const QFileInfo &info : scanFolder(folder, shx)) {
            list.append(info.absoluteFilePath());
            box->addItem(info.fileName());
            // The row shows the file name and carries the full path under UserRole + 1. For
            // outline fonts the family name is kept as well, under UserRole.
            box->setItemData(box->count() - 1, info.absoluteFilePath(), Qt::UserRole + 1);
        }
    };
    fillShx(ui->Shx1ComboBox, root + QStringLiteral("/shxfont"), smallFonts);
    fillShx(ui->Shx2ComboBox, root + QStringLiteral("/shxzhfont"), bigFonts);
    {
        const QSignalBlocker block(ui->FontComboBox);
        for (const QFileInfo &info : scanFolder(root + QStringLiteral("/ttffont"), ttf)) {
            // A file the font database cannot load is left out of both the box and the list given
            // to the library, so the operator is not offered a font that cannot be drawn.
            const int id = QFontDatabase::addApplicationFont(info.absoluteFilePath());
            if (id < 0)
                continue;
            // One file may hold several families. Only the first is kept with the row, or an empty
            // text if there is none.
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            outlineFonts.append(info.absoluteFilePath());
            ui->FontComboBox->addItem(info.fileName());
            const int row = ui->FontComboBox->count() - 1;
            ui->FontComboBox->setItemData(row, families.value(0), Qt::UserRole);
            ui->FontComboBox->setItemData(row, info.absoluteFilePath(), Qt::UserRole + 1);
        }
        // The second font is preselected when there are at least two; with one or none the box
        // starts without a choice.
        ui->FontComboBox->setCurrentIndex(ui->FontComboBox->count() > 1 ? 1 : -1);
    }
    ui->FontComboBox->show();
    ui->Shx1ComboBox->hide();
    ui->Shx2ComboBox->hide();
    if (m_lib) {
        m_lib->setSHXSmallFonts(smallFonts);
        m_lib->setSHXBigFonts(bigFonts);
        m_lib->setTTFFonts(outlineFonts);
    }
}

void ObjPrivatePropertyBar::InitCodeFontLibrary()
{
    // The text page's boxes were filled from the same folders; the code page copies them rather
    // than registering every outline font with the font database a second time.
    auto copyItems = [](QComboBox *from, QComboBox *to, bool withData) {
        const QSignalBlocker block(to);
        for (int i = 0; i < from->count(); ++i) {
            to->addItem(from->itemText(i));
            if (withData)
                to->setItemData(i, from->itemData(i, Qt::UserRole + 1), Qt::UserRole + 1);
        }
    };
    copyItems(ui->Shx1ComboBox, ui->CodeShx1CB, true);
    copyItems(ui->Shx2ComboBox, ui->CodeShx2CB, true);
    copyItems(ui->FontComboBox, ui->CodeTtfCB, false);
    // The blocker inside copyItems ended with the call, so choosing the first row needs one of its
    // own.
    const QSignalBlocker block(ui->CodeTtfCB);
    ui->CodeTtfCB->setCurrentIndex(ui->CodeTtfCB->count() > 1 ? 1 : -1);
}

// Connects the font boxes by hand, as their slots do not follow the on_<object>_<signal> naming.
// The three code boxes share one slot and tell it which of them changed: 0 and 1 for the two shx
// boxes, 2 for the outline font.
void ObjPrivatePropertyBar::addFontToComboBox()
{
    connect(ui->FontComboBox, &QComboBox::currentTextChanged, this, &ObjPrivatePropertyBar::onTextFontChosen);
    connect(ui->Shx1ComboBox, &QComboBox::currentTextChanged, this, &ObjPrivatePropertyBar::onShx1Chosen);
    connect(ui->Shx2ComboBox, &QComboBox::currentTextChanged, this, &ObjPrivatePropertyBar::onShx2Chosen);
    connect(ui->CodeShx1CB, &QComboBox::currentTextChanged, this,
            [this](const QString &name) { onCodeFontChosen(0, name); });
    connect(ui->CodeShx2CB, &QComboBox::currentTextChanged, this,
            [this](const QString &name) { onCodeFontChosen(1, name); });
    connect(ui->CodeTtfCB, &QComboBox::currentTextChanged, this,
            [this](const QString &name) { onCodeFontChosen(2, name); });
}

// Stores an outline font, marked by type 1. The chosen name is kept as it stands, except that
// "arial.ttf" is stored as "arial"; showItemText does the reverse and tries a stored name with
// ".ttf" added.
void ObjPrivatePropertyBar::onTextFontChosen(const QString &name)
{
    editSelectedText([&](s_textParam &p) {
        qDebug() << kSource << "选中某个双线字体" << name;
        qDebug() << kSource << "设置之前的字体" << p.fontpath << p.fontzhpath;
        p.type = 1;
        p.fontpath = name == kDefaultOutlineKey + QStringLiteral(".ttf") ? kDefaultOutlineKey : name;
        qDebug() << kSource << "设置之后的字体" << p.fontpath << p.fontzhpath;
    });
}

// Stores both shx names although only one was chosen. When the text used an outline font until
// now, fontpath still holds that font's name, and setting type 0 with one name alone would leave a
// mixed record.
void ObjPrivatePropertyBar::onShx1Chosen(const QString &name)
{
    editSelectedText([&](s_textParam &p) {
        p.type = 0;
        p.fontpath = name;
        p.fontzhpath = ui->Shx2ComboBox->currentText();
    });
}

void ObjPrivatePropertyBar::onShx2Chosen(const QString &name)
{
    editSelectedText([&](s_textParam &p) {
        p.type = 0;
        p.fontpath = ui->Shx1ComboBox->currentText();
        p.fontzhpath = name;
    });
}

// The code page's counterpart of the three text font slots, working on the caption of a bar code
// or 2D code. For the shx boxes both names are written together, as on the text page; the outline
// font leaves fontzhpath alone.
void ObjPrivatePropertyBar::onCodeFontChosen(int which, const QString &name)
{
    if (which == 2 && selectedOf({10, 11}))
        qDebug() << kSource << "条形码或二维码选中某个双线字体" << name;
    QGraphicsItem *item = editSelectedCode([&](CodeFields &code) {
        s_textAdditional &caption = code.caption;
        if (which == 0) {
            caption.type = 0;
            caption.fontpath = name;
            caption.fontzhpath = ui->CodeShx2CB->currentText();
        } else if (which == 1) {
            caption.type = 0;
            caption.fontpath = ui->CodeShx1CB->currentText();
            caption.fontzhpath = name;
        } else {
            caption.type = 1;
            caption.fontpath = name;
        }
        if (which == 2)
            qDebug() << kSource << "设置之后的字体" << caption.fontpath << caption.fontzhpath;
    });
    // The error is read after the record has been written, so the label tells about the code with
    // the new font.
    if (item)
        showCodeError(item);
}

// ---- Set-up ------------------------------------------------------------------------------

void ObjPrivatePropertyBar::InitLineEdit()
{
    m_unsignedValidator = DecimalInput::validator(false, 2, nullptr);
    m_signedValidator = DecimalInput::validator(true, 2, nullptr);
    for (QLineEdit *e : {ui->StartAngleLineEdit, ui->AngleRangeLineEdit, ui->alphaLineEdit, ui->DPILineEdit,
                         ui->FontHeightLE, ui->layeringCountLineEdit})
        e->setValidator(m_unsignedValidator);
    for (QLineEdit *e : {ui->TextSpacingLineEdit, ui->TextRowSpacingLineEdit, ui->LeftRightLE, ui->TopBottomLE,
                         ui->ColSpaceLE, ui->XOffsetLE, ui->YOffsetLE})
        e->setValidator(m_signedValidator);
    // Millimetres to the Z axis's pulse size, which is far below the panels' hundredths.
    ui->lineEdit_StepNumber->setValidator(DecimalInput::validator(false, 8, ui->lineEdit_StepNumber));
    ui->DelayTimeLineEdit->setValidator(DecimalInput::wholeValidator(0, MarkLimits::kMaxDelayShape, ui->DelayTimeLineEdit));
    // Lets eventFilter see the field lose focus, which is when a text that was not accepted is
    // replaced by the stored delay.
    ui->DelayTimeLineEdit->installEventFilter(this);
}

void ObjPrivatePropertyBar::InitQrCodeVersion()
{
    // A QR symbol of version n is 17 + 4n modules wide, so the entries run from "V1(21 x 21)" to
    // "V10(57 x 57)". Row 0 is version 1, which is why the slots add or subtract one.
    m_qrVersionList.clear();
    for (int n = 1; n <= 10; ++n)
        m_qrVersionList.append(QStringLiteral("V%1(%2 x %2)").arg(n).arg(17 + 4 * n));
    // Data Matrix sizes share the version field with QR. Row 0, "Auto", is stored as version 1,
    // the value a change of code type resets to.
    m_dmSizeList = {QStringLiteral("Auto"),  QStringLiteral("8*18"),  QStringLiteral("8*32"),
                    QStringLiteral("12*26"), QStringLiteral("12*36"), QStringLiteral("16*36"),
                    QStringLiteral("16*48")};
    const QSignalBlocker block(ui->CodeVersionCB);
    ui->CodeVersionCB->addItems(m_qrVersionList);
}

void ObjPrivatePropertyBar::InitQrCodeLevel()
{
    // Both lists fill the same box and are stored by row in the record's level field: for QR, row
    // 2 means level Q, while for Data Matrix row 1 means GS1.
    m_qrLevelList = {QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("Q"), QStringLiteral("H")};
    m_codeModeList = {tr("普通"), QStringLiteral("GS1")};
    const QSignalBlocker block(ui->CodeLevelCB);
    ui->CodeLevelCB->addItems(m_qrLevelList);
}

// Brings the bar in line with autoPopupPrivateWidget: pages, drag handle and button picture. It
// changes no state of its own, so it can be called again whenever the flag or the scale changes.
void ObjPrivatePropertyBar::InitHideBtn()
{
    // Folded, the pages give up their room, so the bar can shrink to the button row.
    QSizePolicy policy = m_pageScroll->sizePolicy();
    policy.setRetainSizeWhenHidden(autoPopupPrivateWidget);
    m_pageScroll->setSizePolicy(policy);
    m_pageScroll->setVisible(autoPopupPrivateWidget);
    ui->stackedWidget->setVisible(autoPopupPrivateWidget);
    if (auto *handle = static_cast<QWidget *>(ServiceManage::Get(QStringLiteral("m_dragHandle"))))
        handle->setVisible(autoPopupPrivateWidget);
    // The edge follows m_scale, which updateTextContentBoxHeight sets from the screen height. At a
    // scale of 0.5 the unfolded icon is 10 pixels wide and the folded one 8.
    const int edge = int((autoPopupPrivateWidget ? 20 : 16) * m_scale);
    ui->HideBtn->setIcon(QIcon(autoPopupPrivateWidget ? QStringLiteral(":/image/Menu/ExpandDownward.png")
                                                      : QStringLiteral(":/image/HideBtn.png")));
    ui->HideBtn->setIconSize(QSize(edge, edge));
}

// Ties each slider to its number field and to the image. Slider values run from 0 to 200 with 100
// as the neutral middle, which applyImageParams turns into contrast and brightness.
void ObjPrivatePropertyBar::InitSlider()
{
    for (QSlider *s : {ui->alphaSlider, ui->deltaSlider})
        s->setRange(0, 200);
    // pressed points at a member of the bar, as the lambdas outlive this function. It is raised on
    // press and lowered on release, so valueChanged can tell a drag from a click on the groove, a
    // key or a typed number.
    auto wire = [this](QSlider *slider, QLineEdit *edit, bool *pressed) {
        connect(slider, &QSlider::sliderPressed, this, [pressed] { *pressed = true; });
        // The flag is lowered before the image is processed, so that value changes after the drag
        // apply at once again.
        connect(slider, &QSlider::sliderReleased, this, [this, pressed] {
            *pressed = false;
            applyImageParams();
        });
        // setText does not emit editingFinished, so updating the field does not lead back to the
        // slider.
        connect(slider, &QSlider::valueChanged, this, [this, edit, pressed](int value) {
            edit->setText(QString::number(value));
            // While the handle is dragged the image is processed once, on release.
            if (!*pressed)
                applyImageParams();
        });
        // A typed number is brought into range first: 250 becomes 200 in the field and on the
        // slider. The slider then applies it through valueChanged, which stays silent if the value
        // is the same, so leaving the field unchanged processes nothing. Text that is no whole
        // number is left alone.
        connect(edit, &QLineEdit::editingFinished, this, [slider, edit] {
            bool ok = false;
            const int typed = edit->text().toInt(&ok);
            if (!ok)
                return;
            const int clamped = std::clamp(typed, 0, 200);
            edit->setText(QString::number(clamped));
            slider->setValue(clamped);
        });
    };
    wire(ui->alphaSlider, ui->alphaLineEdit, &m_alphaPressed);
    wire(ui->deltaSlider, ui->deltaLineEdit, &m_deltaPressed);
}

// Writes the style sheets for lists, sliders and titles in pixels fitted to the screen, with 1920
// x 1080 of available area as scale 1. Called again by applyScale, it replaces the sheets rather
// than adding to them.
void ObjPrivatePropertyBar::InitComboboxStyle()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || screen->availableGeometry().isEmpty())
        return;
    const QRect geo = screen->availableGeometry();
    const double w = geo.width() / 1920.0;
    const double h = geo.height() / 1080.0;
    // The smaller ratio is used, so the list and title spacing is not stretched on very wide or
    // very tall screens.
    const double s = std::min(w, h);
    const QString list = QStringLiteral(
        "QListView {   border: 1px solid rgb(230, 230, 230);   border-radius: 4px;   background: rgb(255, 255, 255);"
        "   outline: none;   padding-top: %1px;   padding-left: %2px;   padding-bottom: %3px;}"
        "QListView::item {    font-size: %4px;    min-width: 64px;    min-height: %5px;"
        "    border-radius: 3px;    background: rgb(255, 255, 255);    color: rgb(0, 0, 0);    padding-left: %6px;}"
        "QListView::item:selected {   background: #158cc5;   color: #ffffff;   border-bottom: 2px solid #ffffff;}")
                             .arg(int(6 * s))
                             .arg(int(6 * s))
                             .arg(int(6 * s))
                             .arg(int(13 * s))
                             .arg(int(25 * s))
                             .arg(int(16 * s));
    for (QComboBox *box : findChildren<QComboBox *>()) {
        if (auto *view = qobject_cast<QListView *>(box->view()))
            view->setStyleSheet(list);
    }
    // Rounds odd numbers up, 3 to 4, so that sizes halved on both sides of the groove stay
    // symmetrical.
    auto even = [](int x) { return x + (x & 1); };
    const int t = even(int(12 * h));
    // How far the handle stands out above and below the 6 pixel groove. At height scale 1, t is 12
    // and half the difference is 3, rounded up to 4.
    const int a = even((t - 6) / 2);
    const int m = even(int(2 * w));
    // The handle comes out round. With a = 4 and m = 2 its inner width is 10, plus two borders of
    // 2 makes 14; its height is the groove's 6 plus 4 on either side, also 14; and the radius is
    // 7. The arguments fill the placeholders by number, not by their position in the text, so %6
    // comes last although it appears early.
    const QString slider =
        QStringLiteral(
            "QSlider::groove:horizontal {    height: %1px;    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
            "stop:0 #B1B1B1, stop:1 #c4c4c4);    border-radius: %6px;}QSlider::handle:horizontal {    background: "
            "#ffffff;    border: %5px solid #158cc5;    width: %2px;    margin-top: -%3px;    margin-bottom: -%3px;"
            "    margin-left: 0px;    margin-right: 0px;    border-radius: %4px;}QSlider::sub-page:horizontal {"
            "    background: #158cc5;    border-radius: %6px;}QSlider::add-page:horizontal {    background: #e0e0e0;"
            "    border-radius: %6px;}")
            .arg(6)
            .arg(2 * a + 6 - 2 * m)
            .arg(a)
            .arg(a + 3)
            .arg(m)
            .arg(3);
    for (QSlider *s2 : findChildren<QSlider *>())
        s2->setStyleSheet(slider);
    const QString title =
        QStringLiteral("QLabel {   background-color: rgb(255, 255, 255);   padding-left: %1px;   padding-bottom: %2px;}")
            .arg(int(10 * s))
            .arg(int(10 * s));
    for (QLabel *l : {ui->ObjTypeLabel, ui->ObjTypeLabel_2, ui->ObjTypeLabel_3, ui->ObjTypeLabel_4,
                      ui->ObjTypeLabel_5, ui->ObjTypeLabel_6})
        l->setStyleSheet(title);
}

// Scales fonts and minimum sizes of the child widgets by factor. Afterwards the parts with their
// own size rules are recomputed, since the loop may have set heights that those rules decide.
void ObjPrivatePropertyBar::applyScale(double factor)
{
    // Base sizes are recorded once per widget; later calls scale from them so factors never
    // compound (the element dialog included).
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // A widget with a recorded base is skipped, so the sizes stored on the first call stay the
        // reference. Widgets added since then are recorded now.
        if (w == ui->HideBtn || w->property("baseMinHeight").isValid())
            continue;
        w->setProperty("baseMinHeight", w->minimumHeight());
        w->setProperty("baseMinWidth", w->minimumWidth());
        if (!w->property("baseFontSize").isValid() && w->font().pointSizeF() > 0)
            w->setProperty("baseFontSize", w->font().pointSizeF());
    }
    for (QWidget *w : widgets) {
        // A font set in pixels reports a point size of -1 and is left as it is.
        if (w->font().pointSizeF() > 0) {
            QFont font = w->font();
            // Fractions are cut and nothing goes below 10 points: a base of 13 gives 19 at factor
            // 1.5, and 10 instead of 6 at factor 0.5.
            font.setPointSize(std::max(10, int(w->property("baseFontSize").toDouble() * factor)));
            w->setFont(font);
        }
        // The text box gets its height from updateTextContentBoxHeight, which depends on the
        // variable text switch, and the button its icon size from InitHideBtn.
        if (w == ui->HideBtn || w->objectName() == QLatin1String("textEdit"))
            continue;
        const int minH = w->property("baseMinHeight").toInt();
        const int minW = w->property("baseMinWidth").toInt();
        // A minimum of 0 means the form set none, so the widget stays free. Otherwise the height
        // becomes fixed, which also overwrites the minimum; that is why the base has to be kept in
        // a property.
        if (minH > 0) {
            w->setMinimumHeight(int(minH * factor));
            w->setFixedHeight(int(minH * factor));
        }
        if (minW > 0)
            w->setMinimumWidth(int(minW * factor));
    }
    // Comes before InitHideBtn, because it refreshes m_scale, from which the button's icon size is
    // worked out.
    updateTextContentBoxHeight();
    InitComboboxStyle();
    InitHideBtn();
    ui->hl_hide->setContentsMargins(int(12 * factor), int(10 * factor), int(10 * factor), int(12 * factor));
}

// Enables or shows dependent fields from the check boxes as they stand now, not from the record.
// The page therefore has to be filled before this is called. Without a selection it leaves
// everything as it is.
void ObjPrivatePropertyBar::EnableControl()
{
    if (!m_lib || m_lib->selectedItems().isEmpty())
        return;
    const bool arc = ui->CircularTextCheckBox->isChecked();
    if (arc)
        qDebug() << kSource << "使能文字";
    ui->reverseTextCB->setEnabled(arc);
    ui->StartAngleLineEdit->setEnabled(arc);
    ui->AngleRangeLineEdit->setEnabled(arc);
    const bool inverted = ui->ColorReverseCB->isChecked();
    ui->LeftRightLE->setEnabled(inverted);
    ui->TopBottomLE->setEnabled(inverted);
    const bool caption = ui->ShowTextCB->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(ui->FontTypeCB), static_cast<QWidget *>(ui->CodeShx1CB),
                       static_cast<QWidget *>(ui->CodeShx2CB), static_cast<QWidget *>(ui->CodeTtfCB),
                       static_cast<QWidget *>(ui->FontHeightLE), static_cast<QWidget *>(ui->ColSpaceLE),
                       static_cast<QWidget *>(ui->XOffsetLE), static_cast<QWidget *>(ui->YOffsetLE)})
        w->setEnabled(caption);
    // The layering count is enabled or disabled, while the step fields and their labels are shown
    // or hidden altogether.
    const bool layered = ui->EnableLayeringCheckBox->isChecked();
    ui->layeringCountLineEdit->setEnabled(layered);
    ui->comboBox_layeringCount->setEnabled(layered);
    for (QWidget *w : {static_cast<QWidget *>(ui->label_11), static_cast<QWidget *>(ui->lineEdit_StepNumber),
                       static_cast<QWidget *>(ui->lineEdit_StepAngle),
                       static_cast<QWidget *>(ui->lineEdit_LaMination_Times), static_cast<QWidget *>(ui->label_26),
                       static_cast<QWidget *>(ui->label_32)})
        w->setVisible(layered);
}

// Shows the arc fields only for a text set on a circle. The last two widgets stay hidden for
// either value.
void ObjPrivatePropertyBar::showArcShapedText(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->label_41), static_cast<QWidget *>(ui->reverseTextCB),
                       static_cast<QWidget *>(ui->label_24), static_cast<QWidget *>(ui->lineEdit_ArcRadius),
                       static_cast<QWidget *>(ui->label_21), static_cast<QWidget *>(ui->StartAngleLineEdit),
                       static_cast<QWidget *>(ui->label_19), static_cast<QWidget *>(ui->AngleRangeLineEdit)})
        w->setVisible(on);
    ui->label_29->hide();
    ui->CirVersionComboBox->hide();
}

// ---- Page selection and filling ----------------------------------------------------------

void ObjPrivatePropertyBar::onItemSelected()
{
    int kind = 0;
    // kind is also non-zero for a type outside the list, so m_curItem follows such a selection
    // too, while the switch below has nothing to fill for it.
    if (QGraphicsItem *item = selectedOf({4, 9, 10, 11, 12, 15, 18, 19, 20}, &kind); item || kind) {
        if (m_lib && !m_lib->selectedItems().isEmpty())
            m_curItem = m_lib->selectedItems().firstKey();
        switch (kind) {
        case 4:
            showRoundRectText();
            break;
        case 9:
            // showItemText calls updateTimeItems, so it comes first and updateTextEdit then reads
            // the text as that call left it.
            showItemText();
            updateTextEdit();
            updateTextContentBoxHeight();
            break;
        case 10:
        case 11:
            updateCodeTextCB();
            showCodeText();
            updateTextContentBoxHeight();
            break;
        case 12:
            showImgText();
            break;
        default:
            break;
        }
    }
    if (m_lib)
        m_lib->sceneItemToGroup(false);
    // Runs last, since it goes by the check boxes that the calls above have just set.
    EnableControl();
}

// Titles a page, brings it to the front and asks for the width to be fitted to it. The label is
// found by its object name; if there is none, only the title is missing.
void ObjPrivatePropertyBar::showPage(int index, const char *labelName, const QString &title)
{
    if (auto *label = findChild<QLabel *>(QLatin1String(labelName)))
        label->setText(title);
    ui->stackedWidget->setCurrentIndex(index);
    fitPageWidthLater();
}

void ObjPrivatePropertyBar::fitPageWidthLater()
{
    // Once the page is filled and laid out.
    QMetaObject::invokeMethod(this, &ObjPrivatePropertyBar::fitPageWidth, Qt::QueuedConnection);
}

// Maps an object type to its page and says whether there is one; for false the page in front
// stays. The types are 4 rounded rectangle, 9 text, 10 2D code, 11 bar code, 12 image, 15 delay
// and 20 colour image.
bool ObjPrivatePropertyBar::getObjTypeToShow(int kind)
{
    switch (kind) {
    case 4:
        showPage(1, "ObjTypeLabel_2", tr("圆角矩形属性"));
        return true;
    case 9:
        showPage(0, "ObjTypeLabel", tr("文本属性"));
        return true;
    case 10:
        // Bar codes share this page and hide the level row, so it has to be shown again here. The
        // version row is left to setCodeKindLists, because Micro QR has none.
        ui->LevelLabel->show();
        ui->CodeLevelCB->show();
        showPage(3, "ObjTypeLabel_4", tr("二维码属性"));
        return true;
    case 11:
        for (QWidget *w : {static_cast<QWidget *>(ui->VersionLabel), static_cast<QWidget *>(ui->CodeVersionCB),
                           static_cast<QWidget *>(ui->LevelLabel), static_cast<QWidget *>(ui->CodeLevelCB)})
            w->hide();
        showPage(3, "ObjTypeLabel_4", tr("条形码属性"));
        return true;
    case 12:
        showPage(2, "ObjTypeLabel_3", tr("图片属性"));
        return true;
    case 15:
        // The delay field is filled here, as onItemSelected has no case for this type. It reads
        // m_curItem, so the selection must have been taken over before.
        showDelay();
        showPage(4, "ObjTypeLabel_6", tr("延时器属性"));
        return true;
    case 20:
        showPage(5, "ObjTypeLabel_5", tr("彩图属性"));
        return true;
    default:
        return false;
    }
}

void ObjPrivatePropertyBar::applyTextParam(QGraphicsItem *item, const s_textParam &param)
{
    // m_lib is used without a check: callers get item from selectedOf, which returns null when
    // there is no library.
    m_lib->setTextParam(item, param);
    // A text's content, font and size change its box: the position bar shows the new one.
    emit sendUpdatePosition();
}

// Common path for text edits: fetch the record, let edit change it, store it. Fetching each time
// keeps the fields that edit does not touch at their current values. Returns false, without
// calling edit, when the first selected item is not a text.
bool ObjPrivatePropertyBar::editSelectedText(const std::function<void(s_textParam &)> &edit)
{
    QGraphicsItem *item = selectedOf({9});
    if (!item)
        return false;
    s_textParam p = m_lib->getTextParam(item);
    edit(p);
    applyTextParam(item, p);
    return true;
}

QString ObjPrivatePropertyBar::switchText(bool on)
{
    return on ? tr("启用") : tr("禁用");
}

// Height of the bar when folded. The layout's own size hint is no help here, so the height is
// added up from the button row and the margins.
int ObjPrivatePropertyBar::collapsedHeight() const
{
    // The hide button's row within the bar's margins: the pages keep their room in the layout when hidden.
    const QMargins margins = layout()->contentsMargins();
    return ui->hl_hide->sizeHint().height() + margins.top() + margins.bottom();
}

int ObjPrivatePropertyBar::getObjPrivateBarWidth() const
{
    // A fitted width counts only if it is larger than the operator's: with 300 set and 340 needed
    // the result is 340, with 400 set it stays 400. Before the first fit m_fitWidth gives no say.
    return m_fitWidth > 0 ? std::max(m_barWidth, m_fitWidth) : m_barWidth;
}

// Widens the bar until the combo boxes of the current page can show their entries, keeping its
// right edge in place. It runs each time from the base width, so the result does not depend on the
// page shown before.
void ObjPrivatePropertyBar::fitPageWidth()
{
    QWidget *page = ui->stackedWidget->currentWidget();
    // A hidden or folded bar has no laid-out page to measure.
    if (!page || !isVisible() || !autoPopupPrivateWidget)
        return;
    // From the operator's width (or the bar's own), so a narrower page gives the room back.
    const int base = m_barWidth > 0 ? m_barWidth : m_designWidth;
    // At most half of the parent's width, but never less than the base, so a small window does not
    // squeeze the bar below the operator's choice.
    const int most = std::max(base, parentWidget() ? parentWidget()->width() / 2 : base);
    // Taken before the width changes, because the bar is moved back to this edge at the end.
    const int right = x() + width();
    setFixedWidth(base);
    // Applies the new width at once. Without it the boxes would still report the widths of the
    // previous layout.
    layout()->activate();
    // The field column takes most of what the bar gains; a few passes settle the rest.
    for (int pass = 0; pass < 4 && width() < most; ++pass) {
        int deficit = 0;
        for (QComboBox *box : page->findChildren<QComboBox *>()) {
            // Boxes hidden on this page do not count, and neither do editable ones.
            if (!box->isVisibleTo(page) || box->isEditable())
                continue;
            // Font files are the system's: the chosen one must read, the list may be wider.
            const bool files = box == ui->FontComboBox || box == ui->CodeTtfCB;
            const int need = files ? ComboWidth::forText(box, box->currentText()) : ComboWidth::forItems(box);
            deficit = std::max(deficit, need - box->width());
        }
        if (deficit <= 0)
            break;
        setFixedWidth(std::min(most, width() + deficit));
        layout()->activate();
    }
    // Kept for getObjPrivateBarWidth, so the width reported to others agrees with the fitted one.
    m_fitWidth = width();
    move(right - width(), y());
}

void ObjPrivatePropertyBar::updateObjPrivateBarWidth(int width)
{
    // Zero or a negative number would make the bar vanish, so such a width is ignored and the last
    // one stays.
    if (width <= 0)
        return;
    m_barWidthSet = true;
    m_barWidth = width;
    setMinimumWidth(width);
    setFixedWidth(width);
    qDebug() << kSource << "ObjPrivatePropertyBar当前保存的宽度：" << width;
}

// Fills the text page from the record, with the signals of each control blocked while it is set.
// It may write in one case: when the text's outline font is not in the list.
void ObjPrivatePropertyBar::showItemText()
{
    QGraphicsItem *item = selectedOf({9});
    if (!item)
        return;
    m_lib->updateTimeItems();
    s_textParam p = m_lib->getTextParam(item);

    {
        // A stored size outside the list still shows as its number.
        const QSignalBlocker block(ui->FontSizeComboBox);
        // Scene units back to millimetres: a stored 600 shows as 12.
        ui->FontSizeComboBox->setCurrentText(QString::number(p.size / 50));
    }
    {
        const QSignalBlocker block(ui->FontTypeComboBox);
        ui->FontTypeComboBox->setCurrentIndex(p.type);
        ui->FontComboBox->setVisible(p.type != 0);
        ui->Shx1ComboBox->setVisible(p.type == 0);
        ui->Shx2ComboBox->setVisible(p.type == 0);
    }
    if (p.type != 0) {
        QString name = QFileInfo(p.fontpath).fileName();
        auto listed = [this](const QString &n) {
            return ui->FontComboBox->findText(n, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
        };
        // The default font is stored as "arial" without a suffix, while the list shows
        // "arial.ttf". The suffix is tried only if the plain name is not listed.
        if (!listed(name) && listed(name + QStringLiteral(".ttf")))
            name += QStringLiteral(".ttf");
        if (!listed(name) && ui->FontComboBox->count() > 0) {
            // The shape cannot draw a font we do not ship: switch it to the first one listed.
            name = ui->FontComboBox->itemText(0);
            p.fontpath = name;
            // Stored directly rather than through applyTextParam, so no position update is sent,
            // and read again because the setter may adjust the record.
            m_lib->setTextParam(item, p);
            p = m_lib->getTextParam(item);
        }
        const QSignalBlocker block(ui->FontComboBox);
        setCurrentTextIfListed(ui->FontComboBox, name);
    } else {
        qDebug() << kSource << "设置的是单线字体类型";
        const QSignalBlocker b1(ui->Shx1ComboBox);
        const QSignalBlocker b2(ui->Shx2ComboBox);
        setCurrentTextIfListed(ui->Shx1ComboBox, QFileInfo(p.fontpath).fileName());
        setCurrentTextIfListed(ui->Shx2ComboBox, QFileInfo(p.fontzhpath).fileName());
    }

    // These blockers last to the end of the function. They matter most for check boxes and for
    // fields with a textChanged slot, which react to values set by the program as well as to
    // typing.
    const QSignalBlocker b1(ui->TextRowSpacingLineEdit);
    const QSignalBlocker b2(ui->TextSpacingLineEdit);
    const QSignalBlocker b3(ui->AlignmentComboBox);
    const QSignalBlocker b4(ui->TextStylesComboBox);
    const QSignalBlocker b5(ui->ConstantWidthCheckBox);
    const QSignalBlocker b6(ui->CircularTextCheckBox);
    const QSignalBlocker b7(ui->lineEdit_ArcRadius);
    const QSignalBlocker b8(ui->reverseTextCB);
    const QSignalBlocker b9(ui->StartAngleLineEdit);
    const QSignalBlocker b10(ui->AngleRangeLineEdit);
    const QSignalBlocker b11(ui->EnableTextCheckBox);
    ui->TextRowSpacingLineEdit->setText(g6(p.row_margin / kUnit));
    ui->TextSpacingLineEdit->setText(g6(p.col_margin / kUnit));
    ui->AlignmentComboBox->setCurrentIndex(p.direction);
    // The box shows one style. If a record had both flags set, italic would be the one shown.
    ui->TextStylesComboBox->setCurrentIndex(p.bItalic ? 1 : (p.bBold ? 2 : 0));
    ui->ConstantWidthCheckBox->setChecked(p.bTBAlign);
    ui->ConstantWidthCheckBox->setText(switchText(p.bTBAlign));
    ui->CircularTextCheckBox->setChecked(p.arcenable);
    ui->CircularTextCheckBox->setText(switchText(p.arcenable));
    showArcShapedText(p.arcenable);
    ui->lineEdit_ArcRadius->setText(g6(p.arcradius / kUnit));
    ui->reverseTextCB->setChecked(p.arcreverse);
    ui->reverseTextCB->setText(switchText(p.arcreverse));
    ui->StartAngleLineEdit->setText(g6(p.arcstart));
    ui->AngleRangeLineEdit->setText(g6(p.arcrange));
    const bool varText = selectionVarText();
    ui->EnableTextCheckBox->setChecked(varText);
    // With variable text on, the content comes from the element list, so direct typing is locked
    // and the list is shown instead.
    ui->textEdit->setEnabled(!varText);
    m_textVarWidget->setVisible(varText);
}

// Shows the stored content in the text page's edit box. For a selected object that has no text the
// box is emptied.
void ObjPrivatePropertyBar::updateTextEdit()
{
    int kind = 0;
    QGraphicsItem *item = selectedOf({9, 10, 11}, &kind);
    if (!m_lib || m_lib->selectedItems().isEmpty())
        return;
    QString text;
    if (item && kind == 9)
        text = m_lib->getTextParam(item).text;
    else if (item && kind == 10)
        text = m_lib->getQRParam(item).text;
    else if (item && kind == 11)
        text = m_lib->getBCParam(item).text;
    // Without the block, showing the text would count as typing and on_textEdit_textChanged would
    // write it back.
    const QSignalBlocker block(ui->textEdit);
    ui->textEdit->setPlainText(text);
}

// Sets the height of the content box and, before that, m_scale. The scale is refreshed even when
// no text or code is selected, as the button icon and switchVarText use it too.
void ObjPrivatePropertyBar::updateTextContentBoxHeight()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect geo = screen->availableGeometry();
    if (geo.width() <= 0 || geo.height() <= 0)
        return;
    m_scale = geo.height() / 1080.0;
    int kind = 0;
    if (!selectedOf({9, 10, 11}, &kind))
        return;
    // One line is enough when the list makes up the text, otherwise there is room for several. On
    // a screen with 1040 usable pixels the scale is about 0.963, giving 24 or 87 pixels.
    const int height = int(m_scale * (selectionVarText() ? 25 : 91));
    if (kind == 9) {
        ui->textEdit->setFixedHeight(height);
        ui->textEdit->setMinimumHeight(height);
    } else {
        ui->CodeTextEdit->setFixedHeight(height);
    }
}

// Sets the caption switch on its own, as it is not among the controls showCodeText fills. It has
// to be right before EnableControl runs, which enables the caption fields from it.
void ObjPrivatePropertyBar::updateCodeTextCB()
{
    int kind = 0;
    QGraphicsItem *item = selectedOf({10, 11}, &kind);
    if (!item)
        return;
    const bool on = kind == 10 ? m_lib->getQRParam(item).textParam.enableText
                               : m_lib->getBCParam(item).textParam.enableText;
    const QSignalBlocker block(ui->ShowTextCB);
    ui->ShowTextCB->setChecked(on);
}

// Fills the version and level lists for a 2D code type: 0 QR, 1 Data Matrix, 2 Micro QR. For
// another number the lists stay as they are. The caller chooses the rows afterwards, since
// refilling resets them.
void ObjPrivatePropertyBar::setCodeKindLists(int kind)
{
    const QSignalBlocker b1(ui->CodeVersionCB);
    const QSignalBlocker b2(ui->CodeLevelCB);
    if (kind == 0 || kind == 2) {
        ui->CodeVersionCB->clear();
        ui->CodeVersionCB->addItems(m_qrVersionList);
        ui->CodeLevelCB->clear();
        ui->CodeLevelCB->addItems(m_qrLevelList);
        // Micro QR has no level H, which is the last entry. Its version row is hidden as well.
        if (kind == 2 && ui->CodeLevelCB->count() > 0)
            ui->CodeLevelCB->removeItem(ui->CodeLevelCB->count() - 1);
        ui->VersionLabel->setVisible(kind == 0);
        ui->CodeVersionCB->setVisible(kind == 0);
    } else if (kind == 1) {
        ui->CodeVersionCB->clear();
        ui->CodeVersionCB->addItems(m_dmSizeList);
        ui->CodeLevelCB->clear();
        ui->CodeLevelCB->addItems(m_codeModeList);
        ui->VersionLabel->show();
        ui->CodeVersionCB->show();
    }
}

// Fills the code page for a 2D code or a bar code. The two have different records but the same
// kind of caption, so each branch copies its caption out and the part below shows it once for
// both.
void ObjPrivatePropertyBar::showCodeText()
{
    int kind = 0;
    QGraphicsItem *item = selectedOf({10, 11}, &kind);
    if (!m_lib || m_lib->selectedItems().isEmpty())
        return;
    // Comes before the records are read, so whatever it updates in them is shown.
    m_lib->updateTimeItems();
    if (!item)
        return;

    // Every control is filled with its signals blocked: showing a code never writes to it.
    const QList<QWidget *> filled{ui->CodeTypeCB,   ui->CodeVersionCB, ui->CodeLevelCB, ui->LeftRightLE,
                                  ui->TopBottomLE,  ui->FontTypeCB,    ui->CodeTtfCB,   ui->CodeShx1CB,
                                  ui->CodeShx2CB,   ui->ColorReverseCB, ui->CodeTextEdit, ui->FontHeightLE,
                                  ui->ColSpaceLE,   ui->XOffsetLE,     ui->YOffsetLE,   ui->EnableTextCheckBox2};
    // Holds to the end of the function. setCodeKindLists and showDrawnVersion put blockers of
    // their own on two of these boxes, and those restore the blocked state they found.
    const SignalsBlocked blocked(filled);

    s_textAdditional caption;
    if (kind == 10) {
        const qrCodeParam p = m_lib->getQRParam(item);
        caption = p.textParam;
        ui->CodeTypeCB->clear();
        ui->CodeTypeCB->addItems({QStringLiteral("QR"), QStringLiteral("DATAMATRIX"), QStringLiteral("Micro QR")});
        ui->CodeTypeCB->setCurrentIndex(p.type);
        // The lists have to suit the type before a version or level is chosen from them.
        setCodeKindLists(p.type);
        showDrawnVersion(item);
        ui->CodeLevelCB->setCurrentIndex(p.level);
        // The border fields belong to bar codes. They are hidden here but still filled, so they do
        // not keep numbers from another code.
        for (QWidget *w : {static_cast<QWidget *>(ui->label_31), static_cast<QWidget *>(ui->LeftRightLE),
                           static_cast<QWidget *>(ui->label_36), static_cast<QWidget *>(ui->TopBottomLE)})
            w->hide();
        ui->LeftRightLE->setText(g6(p.LRWidth / kUnit));
        ui->TopBottomLE->setText(g6(p.TBWidth / kUnit));
        ui->ColorReverseCB->setChecked(p.reverse);
        ui->CodeTextEdit->setPlainText(p.text);
        ui->label_15->setText(tr("二维码内容"));
    } else {
        const s_barCodeParam p = m_lib->getBCParam(item);
        caption = p.textParam;
        ui->CodeTypeCB->clear();
        // Offers seven of the symbologies, in table order: CODE39, EANX, EAN128, CODE128, CODE93,
        // PDF417 and AZTEC. The order of the names in kept has no effect on the rows.
        for (const auto &[value, name] : barcodeTypeList()) {
            static const QStringList kept{QStringLiteral("CODE39"), QStringLiteral("EANX"), QStringLiteral("CODE128"),
                                          QStringLiteral("CODE93"), QStringLiteral("EAN128"), QStringLiteral("PDF417"),
                                          QStringLiteral("AZTEC")};
            if (!kept.contains(name))
                continue;
            const QString shown = name == QLatin1String("EANX")     ? QStringLiteral("EAN8/EAN13")
                                  : name == QLatin1String("EAN128") ? QStringLiteral("UCC/EAN 128/GS1-128")
                                                                    : name;
            ui->CodeTypeCB->addItem(shown, value);
        }
        // A record whose entry position names another symbology (a code added by the library keeps
        // position 0) shows the symbology it is drawn with.
        const int entry = ui->CodeTypeCB->itemData(p.type).toInt() == p.bartype
                              ? p.type
                              : int(ui->CodeTypeCB->findData(p.bartype));
        // A symbology that is not offered gives -1 here, and the stored position is used.
        ui->CodeTypeCB->setCurrentIndex(entry >= 0 ? entry : p.type);
        ui->LeftRightLE->setText(g6(p.LRWidth / kUnit));
        ui->TopBottomLE->setText(g6(p.TBWidth / kUnit));
        ui->ColorReverseCB->setChecked(p.reverse);
        for (QWidget *w : {static_cast<QWidget *>(ui->label_31), static_cast<QWidget *>(ui->LeftRightLE),
                           static_cast<QWidget *>(ui->label_36), static_cast<QWidget *>(ui->TopBottomLE)})
            w->setVisible(p.reverse);
        ui->CodeTextEdit->setPlainText(p.text);
        ui->label_15->setText(tr("条形码内容"));
    }

    ui->FontTypeCB->setCurrentIndex(caption.type);
    const bool ttf = caption.type != 0;
    ui->CodeShx1CB->setVisible(!ttf);
    ui->CodeShx2CB->setVisible(!ttf);
    ui->CodeTtfCB->setVisible(ttf);
    ui->label_44->setVisible(!ttf);
    ui->label_45->setVisible(!ttf);
    if (ttf) {
        QString name = QFileInfo(caption.fontpath).fileName();
        qDebug() << kSource << "fontname:" << name;
        // The same suffix rule as on the text page: a stored "arial" is found as "arial.ttf".
        if (ui->CodeTtfCB->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0
            && ui->CodeTtfCB->findText(name + QStringLiteral(".ttf"), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
            name += QStringLiteral(".ttf");
        setCurrentTextIfListed(ui->CodeTtfCB, name);
    } else {
        const QString small = QFileInfo(caption.fontpath).fileName();
        const QString big = QFileInfo(caption.fontzhpath).fileName();
        // The two boxes are set only when the record names both fonts; otherwise they keep the
        // choice they had.
        if (!small.isEmpty() && !big.isEmpty()) {
            setCurrentTextIfListed(ui->CodeShx1CB, small);
            setCurrentTextIfListed(ui->CodeShx2CB, big);
        }
    }
    ui->FontHeightLE->setText(g6(caption.size / kUnit));
    ui->ColSpaceLE->setText(g6(caption.col_margin / kUnit));
    ui->XOffsetLE->setText(g6(caption.x_offset / kUnit));
    ui->YOffsetLE->setText(g6(caption.y_offset / kUnit));
    ui->EnableTextCheckBox2->setChecked(selectionVarText());
    ui->CodeTextEdit->setEnabled(!selectionVarText());
    m_codeVarWidget->setVisible(selectionVarText());
    // The label is set last and from the item itself, so it also clears an error left over from
    // the code shown before.
    showCodeError(item);
}

// The library keeps the reason why a code cannot be drawn. An empty reason hides the label, so
// this has to be called after each change to a code, including the ones that put it right.
void ObjPrivatePropertyBar::showCodeError(QGraphicsItem *item)
{
    const QString why = m_lib->getCodeError(item);
    ui->CodeErrorLabel->setText(why);
    ui->CodeErrorLabel->setVisible(!why.isEmpty());
}

// Millimetres per Z pulse, from two device parameters. The result is 0 when $M207 is 0 or has not
// been received, and callers must not divide by it then.
double ObjPrivatePropertyBar::stepFactor() const
{
    const double m201 = CommonApi::GlobaDevParam.value(QStringLiteral("$M201")).toDouble();
    const double m207 = CommonApi::GlobaDevParam.value(QStringLiteral("$M207")).toDouble();
    return m207 == 0 ? 0 : m201 / m207;
}

void ObjPrivatePropertyBar::fillFillModes()
{
    const QSignalBlocker block(ui->FillModeComboBox);
    ui->FillModeComboBox->clear();
    ui->FillModeComboBox->addItems({tr("单向填充"), tr("双向填充")});
    // Modes 0 and 1 get two fill modes, the others five. Being compared as unsigned, a negative
    // mode would count as one of the others.
    if (unsigned(img_mode) > 1)
        ui->FillModeComboBox->addItems({tr("弓形填充"), tr("优化双向填充"), tr("优化弓形填充")});
    // The longer entries may need a wider bar than the two short ones.
    fitPageWidthLater();
}

// Fills the image page from three places: the image record, the mark parameters in the selection
// entry for the resolution, and the first fill layer for angle and fill mode.
void ObjPrivatePropertyBar::showImgText()
{
    const int m401 = CommonApi::GlobaDevParam.value(QStringLiteral("$M401")).toInt();
    qDebug() << kSource << "M401:" << ((m401 >> 1) & 1);
    QGraphicsItem *item = selectedOf({12});
    if (!item)
        return;
    s_imageParam p = m_lib->getImgParam(item);
    const auto selection = m_lib->selectedItems();

    const QList<QWidget *> filled{ui->checkBox,          ui->checkBox_bKeepTransparency, ui->alphaLineEdit,
                                  ui->deltaLineEdit,     ui->alphaSlider,                ui->deltaSlider,
                                  ui->EnableLayeringCheckBox, ui->layeringCountLineEdit, ui->comboBox_layeringCount,
                                  ui->DPILineEdit,       ui->lineEdit_StepNumber,        ui->lineEdit_StepAngle,
                                  ui->lineEdit_LaMination_Times, ui->AngleComboBox,      ui->FillModeComboBox,
                                  ui->ImgModeComboBox};
    const SignalsBlocked blocked(filled);

    ui->checkBox->setChecked(p.bReversal);
    ui->checkBox_bKeepTransparency->setChecked(p.bKeepTransparency);
    // Contrast 1.0 and brightness 0 both stand at 100, the middle of the sliders. applyImageParams
    // does the reverse.
    ui->alphaLineEdit->setText(g6(p.constrast * 100));
    ui->deltaLineEdit->setText(QString::number(p.brightness + 100));
    ui->alphaSlider->setValue(int(p.constrast * 100));
    ui->deltaSlider->setValue(p.brightness + 100);
    ui->EnableLayeringCheckBox->setChecked(p.bLamination);
    ui->EnableLayeringCheckBox->setText(switchText(p.bLamination));
    ui->layeringCountLineEdit->setText(QString::number(p.laminationSize));
    setCurrentTextIfListed(ui->comboBox_layeringCount, QString::number(p.laminationSize));
    ui->DPILineEdit->setText(g6(selection.first().markParam.dpi));
    // The record counts Z pulses and the field shows millimetres. With a factor of 0.25, a stored
    // 2 shows as 0.5.
    ui->lineEdit_StepNumber->setText(g6(stepFactor() * p.stepDeep));
    ui->lineEdit_StepAngle->setText(QString::number(p.stepAngle));
    ui->lineEdit_LaMination_Times->setText(QString::number(p.laminationTimes));

    fillFillModes();
    const QList<fillParam> fills = m_lib->getFillParam();
    if (!fills.isEmpty()) {
        // There are two scan directions: 90 degrees is row 1, and anything else shows as row 0.
        ui->AngleComboBox->setCurrentIndex(fills.first().angle == 90.0 ? 1 : 0);
        ui->FillModeComboBox->setCurrentIndex(fills.first().index);
    }

    ui->ImgModeComboBox->clear();
    if (MarkModes::rotary() || MarkModes::is(MarkModes::Wide)) {
        // These machines mark dots only: the one entry is what gets stored.
        ui->ImgModeComboBox->addItem(tr("网点(Atkinson)"));
        ui->ImgModeComboBox->setCurrentIndex(0);
        // Written only if the record says something else, so selecting an image that is already in
        // dot mode changes nothing.
        if (p.imgMode != 1) {
            p.imgMode = 1;
            m_lib->setImgParam(item, p);
        }
    } else {
        ui->ImgModeComboBox->addItems(
            {tr("灰度"), tr("网点(Atkinson)"), tr("黑白"), tr("网点(Floyd)"), tr("网点(Stucki)")});
        ui->ImgModeComboBox->setCurrentIndex(p.imgMode);
    }
}

void ObjPrivatePropertyBar::showRoundRectText()
{
    if (!m_lib || m_lib->selectedItems().isEmpty())
        return;
    const double ratio = m_lib->getRectRoundRatio(m_lib->selectedItems().firstKey());
    const QSignalBlocker block(ui->TLSpinBox);
    // The record holds a ratio and the box a percentage, so 0.25 shows as 25. The slot of the box
    // is blocked, as it would write the value back.
    ui->TLSpinBox->setValue(int(ratio * 100));
    qDebug() << kSource << "百分比：" << ui->TLSpinBox->value();
}

// The list is refreshed first, then the edit box reads the text that results from it.
void ObjPrivatePropertyBar::onManuaUpdateList()
{
    m_textVarWidget->ManuaUpdateList();
    updateTextEdit();
}

void ObjPrivatePropertyBar::onHideImgFrame()
{
    QGraphicsItem *item = selectedOf({12});
    if (!item)
        return;
    // Starts from the item's present fill, so the settings not named here are kept.
    fillParam fill = m_lib->getItemPropety(item).fill;
    fill.type = 0;
    // The outline stays on except in the Wide mark mode.
    fill.enableOutline = !MarkModes::is(MarkModes::Wide);
    m_lib->setFillParam(item, fill, true, 1);
}

void ObjPrivatePropertyBar::onUpdateImgMode()
{
    showImgText();
}

// ---- Text page edits ---------------------------------------------------------------------

void ObjPrivatePropertyBar::on_TextStylesComboBox_currentIndexChanged(int index)
{
    QGraphicsItem *item = selectedOf({9});
    // The row is -1 when the box has no choice, and such a change must not reach the record.
    if (!item || index < 0 || index > 2)
        return;
    s_textParam p = m_lib->getTextParam(item);
    p.bItalic = index == 1;
    p.bBold = index == 2;
    // Going back to plain is left to the library's own call, which gets no record; p is stored
    // only for italic and bold.
    if (index == 0)
        m_lib->setTextNomal(item);
    else
        applyTextParam(item, p);
}

void ObjPrivatePropertyBar::on_TextSpacingLineEdit_textEdited(const QString &text)
{
    // The typed number goes to the setter as it is, whereas the slots that write a record multiply
    // by kUnit themselves.
    if (QGraphicsItem *item = selectedOf({9}))
        m_lib->setTextColMargin(item, DecimalInput::toDouble(text));
}

void ObjPrivatePropertyBar::on_TextRowSpacingLineEdit_textEdited(const QString &text)
{
    if (QGraphicsItem *item = selectedOf({9}))
        m_lib->setTextRowMargin(item, DecimalInput::toDouble(text));
}

void ObjPrivatePropertyBar::on_FontSizeComboBox_currentTextChanged(const QString &text)
{
    // The record counts scene units: a choice of 12 is stored as 600.
    editSelectedText([&](s_textParam &p) { p.size = int(DecimalInput::toDouble(text) * kUnit); });
}

void ObjPrivatePropertyBar::on_AlignmentComboBox_currentTextChanged(const QString &text)
{
    QGraphicsItem *item = selectedOf({9});
    if (!item)
        return;
    Q_UNUSED(text);
    // Entries: left, centre, right.
    const int alignment = ui->AlignmentComboBox->currentIndex();
    if (alignment >= 0 && alignment <= 2)
        m_lib->setTextMulAlign(item, alignment);
}

void ObjPrivatePropertyBar::on_lineEdit_ArcRadius_textChanged(const QString &text)
{
    // textChanged also fires when the program sets the field, which is why showItemText blocks it.
    // The neighbouring angle fields use textEdited, which fires for typing alone.
    editSelectedText([&](s_textParam &p) { p.arcradius = DecimalInput::toDouble(text) * kUnit; });
}

void ObjPrivatePropertyBar::on_StartAngleLineEdit_textEdited(const QString &text)
{
    // Angles are stored as typed; only lengths are converted with kUnit.
    editSelectedText([&](s_textParam &p) { p.arcstart = DecimalInput::toDouble(text); });
}

void ObjPrivatePropertyBar::on_AngleRangeLineEdit_textEdited(const QString &text)
{
    editSelectedText([&](s_textParam &p) { p.arcrange = DecimalInput::toDouble(text); });
}

void ObjPrivatePropertyBar::on_textEdit_textChanged()
{
    // Typing in the box is stored with each change. Once the record is written, the new text is
    // also announced through sendTextContent.
    QGraphicsItem *item = selectedOf({9});
    if (!item)
        return;
    s_textParam p = m_lib->getTextParam(item);
    p.text = ui->textEdit->toPlainText();
    // A plain text's single fixed element follows the typed text in the same record, so the
    // setter lays the text out once per keystroke.
    if (!selectionVarText())
        m_textVarWidget->followText(p.text, p.rules);
    applyTextParam(item, p);
    emit sendTextContent(p.text);
}

void ObjPrivatePropertyBar::on_EnableTextCheckBox_stateChanged(int state)
{
    switchVarText(state == Qt::Checked, ui->textEdit, m_textVarWidget);
}

void ObjPrivatePropertyBar::on_EnableTextCheckBox2_stateChanged(int state)
{
    switchVarText(state == Qt::Checked, ui->CodeTextEdit, m_codeVarWidget);
}

// Switches variable text for either page. The edit box and the list are set in any case, but the
// record is touched only if the switch really differs from the item's state.
void ObjPrivatePropertyBar::switchVarText(bool on, QTextEdit *edit, VariableTextWidget *list)
{
    edit->setEnabled(!on);
    list->setVisible(on);
    QGraphicsItem *item = m_lib && !m_lib->selectedItems().isEmpty() ? m_lib->selectedItems().firstKey() : nullptr;
    // Compared with the stored state, so a call that finds the item already switched neither
    // restarts the element list nor writes anything.
    const bool wasOn = selectionVarText();
    if (!item || on == wasOn)
        return;
    // The composed text starts as the shape's plain text, so switching on keeps what it shows.
    if (on)
        list->setTextParam(edit->toPlainText());
    // Has to come before the textChanged signal below: the slot asks selectionVarText and treats
    // the text as plain only once the switch is off.
    m_lib->setVarText(item, on);
    edit->setFixedHeight(int((on ? 25 : 91) * m_scale));
    // The text in the box has not changed, so Qt sends no signal by itself. Sending it makes the
    // page's slot store the shown text as the item's plain text.
    if (!on)
        emit edit->textChanged();
}

void ObjPrivatePropertyBar::on_ConstantWidthCheckBox_stateChanged(int state)
{
    const bool on = state == Qt::Checked;
    ui->ConstantWidthCheckBox->setText(switchText(on));
    editSelectedText([&](s_textParam &p) { p.bTBAlign = on; });
}

void ObjPrivatePropertyBar::on_CircularTextCheckBox_stateChanged(int state)
{
    const bool on = state == Qt::Checked;
    // The caption and the arc fields follow only if a text was there to edit.
    if (editSelectedText([&](s_textParam &p) { p.arcenable = on; })) {
        ui->CircularTextCheckBox->setText(switchText(on));
        showArcShapedText(on);
    }
    // Enables or locks the arc fields to match the box, which showArcShapedText only shows or
    // hides.
    EnableControl();
}

void ObjPrivatePropertyBar::on_reverseTextCB_stateChanged(int state)
{
    const bool on = state == Qt::Checked;
    ui->reverseTextCB->setText(switchText(on));
    editSelectedText([&](s_textParam &p) { p.arcreverse = on; });
}

// Changes between shx fonts (0) and outline fonts (1). The type itself is stored by the font
// slots, so this one shows the right boxes and then sets those slots off.
void ObjPrivatePropertyBar::on_FontTypeComboBox_currentIndexChanged(int index)
{
    if (index == 1) {
        ui->FontComboBox->show();
        ui->Shx1ComboBox->hide();
        ui->Shx2ComboBox->hide();
        // The font box still shows the same text and would not signal. Sending the signal by hand
        // makes onTextFontChosen store type 1 with the font shown.
        emit ui->FontComboBox->currentTextChanged(ui->FontComboBox->currentText());
    } else if (index == 0) {
        ui->FontComboBox->hide();
        ui->Shx1ComboBox->show();
        ui->Shx2ComboBox->show();
        emit ui->Shx1ComboBox->currentTextChanged(ui->Shx1ComboBox->currentText());
        emit ui->Shx2ComboBox->currentTextChanged(ui->Shx2ComboBox->currentText());
    }
    fitPageWidthLater();
    if (m_lib && !m_lib->selectedItems().isEmpty())
        emit m_lib->itemSelected();
}

// ---- Code page edits ---------------------------------------------------------------------

void ObjPrivatePropertyBar::on_CodeTypeCB_currentIndexChanged(int index)
{
    int kind = 0;
    QGraphicsItem *item = selectedOf({10, 11}, &kind);
    if (!item)
        return;
    // The row and zint's number are stored together. The row alone is not enough to draw the code,
    // as it counts only the offered symbologies.
    if (kind == 11) {
        s_barCodeParam p = m_lib->getBCParam(item);
        p.type = index;
        p.bartype = ui->CodeTypeCB->currentData().toInt();
        qDebug() << kSource << "下拉框的当前索引" << index << "条形码的实际枚举值" << p.bartype;
        m_lib->editBCParam(item, p);
        showCodeError(item);
        return;
    }
    qrCodeParam p = m_lib->getQRParam(item);
    p.type = index;
    // The new kind's lists may lack the old version or level: start from the first of each.
    p.version = 1;
    p.level = 0;
    // Refilling the lists and choosing their rows would otherwise run the version and level slots.
    // Each of those fetches and stores the record itself, while p here has not been written yet.
    const QSignalBlocker b1(ui->CodeTypeCB);
    const QSignalBlocker b2(ui->CodeVersionCB);
    const QSignalBlocker b3(ui->CodeLevelCB);
    setCodeKindLists(index);
    ui->CodeVersionCB->setCurrentIndex(0);
    ui->CodeLevelCB->setCurrentIndex(0);
    m_lib->setQRParam(item, p);
    showCodeError(item);
    qDebug() << kSource << "修改二维码类型" << index;
}

// Chooses the row for the version the symbol really has. A QR code set to version 2 whose content
// needs version 5 shows row 4, "V5(37 x 37)". For other types, or when nothing was drawn, the
// stored version is shown.
void ObjPrivatePropertyBar::showDrawnVersion(QGraphicsItem *item)
{
    const qrCodeParam p = m_lib->getQRParam(item);
    const int drawn = p.type == 0 ? m_lib->getQRDrawnVersion(item) : 0;
    const QSignalBlocker block(ui->CodeVersionCB);
    ui->CodeVersionCB->setCurrentIndex((drawn > 0 ? drawn : p.version) - 1);
}

void ObjPrivatePropertyBar::on_CodeVersionCB_currentIndexChanged(int index)
{
    QGraphicsItem *item = selectedOf({10});
    // Clearing the list reports row -1, which would be stored as version 0.
    if (!item || index < 0)
        return;
    qrCodeParam p = m_lib->getQRParam(item);
    p.version = index + 1;
    m_lib->setQRParam(item, p);
    showCodeError(item);
    // If the content does not fit the chosen version, the list moves on to the one that was drawn.
    // Its signal is blocked there, so the stored choice stays as the operator made it.
    showDrawnVersion(item);
    emit sendUpdatePosition();
}

void ObjPrivatePropertyBar::on_CodeLevelCB_currentIndexChanged(int index)
{
    QGraphicsItem *item = selectedOf({10});
    if (!item || index < 0)
        return;
    qrCodeParam p = m_lib->getQRParam(item);
    // The row means a QR level or, for Data Matrix, the choice between plain and GS1; both live in
    // the same field.
    p.level = index;
    qDebug() << kSource << "修改二维码等级" << index;
    m_lib->setQRParam(item, p);
    showCodeError(item);
}

// The code page's version of the font type switch. The signals are sent by hand because the boxes
// keep their text, and onCodeFontChosen then stores the type and the fonts shown.
void ObjPrivatePropertyBar::on_FontTypeCB_currentIndexChanged(int index)
{
    fitPageWidthLater();
    if (index == 0) {
        for (QWidget *w : {static_cast<QWidget *>(ui->CodeShx1CB), static_cast<QWidget *>(ui->CodeShx2CB),
                           static_cast<QWidget *>(ui->label_44), static_cast<QWidget *>(ui->label_45)})
            w->show();
        ui->CodeTtfCB->hide();
        emit ui->CodeShx1CB->currentTextChanged(ui->CodeShx1CB->currentText());
        emit ui->CodeShx2CB->currentTextChanged(ui->CodeShx2CB->currentText());
    } else if (index == 1) {
        for (QWidget *w : {static_cast<QWidget *>(ui->CodeShx1CB), static_cast<QWidget *>(ui->CodeShx2CB),
                           static_cast<QWidget *>(ui->label_44), static_cast<QWidget *>(ui->label_45)})
            w->hide();
        ui->CodeTtfCB->show();
        emit ui->CodeTtfCB->currentTextChanged(ui->CodeTtfCB->currentText());
    }
}

void ObjPrivatePropertyBar::on_ColorReverseCB_stateChanged(int state)
{
    int kind = 0;
    const bool on = state == Qt::Checked;
    // Both kinds of code can be inverted, but only a bar code gets border fields, so kind is asked
    // back from the edit.
    if (QGraphicsItem *item = editSelectedCode([&](CodeFields &c) { c.reverse = on; }, &kind)) {
        showCodeError(item);
        const bool borders = kind == 11 && on;
        for (QWidget *w : {static_cast<QWidget *>(ui->label_31), static_cast<QWidget *>(ui->LeftRightLE),
                           static_cast<QWidget *>(ui->label_36), static_cast<QWidget *>(ui->TopBottomLE)})
            w->setVisible(borders);
    }
    EnableControl();
}

void ObjPrivatePropertyBar::on_ShowTextCB_stateChanged(int state)
{
    QGraphicsItem *item = editSelectedCode([&](CodeFields &c) {
        c.caption.enableText = state == Qt::Checked;
        // Switching the caption on also stores the two font names shown in the boxes, so the
        // record has fonts to draw it with.
        if (c.caption.enableText) {
            c.caption.fontpath = ui->CodeShx1CB->currentText();
            c.caption.fontzhpath = ui->CodeShx2CB->currentText();
        }
    });
    if (item)
        showCodeError(item);
    EnableControl();
}

// Common path for edits that 2D codes and bar codes share. It fetches whichever record the item
// has, offers the shared fields to edit through CodeFields and stores the record. Returns the
// item, or null when no code is selected, in which case edit is not called.
QGraphicsItem *ObjPrivatePropertyBar::editSelectedCode(const std::function<void(CodeFields &)> &edit, int *kind)
{
    int found = 0;
    QGraphicsItem *item = selectedOf({10, 11}, &found);
    // Set even when null is returned; it is 0 if nothing is selected.
    if (kind)
        *kind = found;
    if (!item)
        return nullptr;
    if (found == 11) {
        s_barCodeParam p = m_lib->getBCParam(item);
        CodeFields fields{p.text, p.reverse, p.LRWidth, p.TBWidth, p.textParam};
        edit(fields);
        // It is p that gets stored, so an edit has to reach p's own members through fields.
        m_lib->setBCParam(item, p);
    } else {
        qrCodeParam p = m_lib->getQRParam(item);
        CodeFields fields{p.text, p.reverse, p.LRWidth, p.TBWidth, p.textParam};
        edit(fields);
        m_lib->setQRParam(item, p);
    }
    return item;
}

void ObjPrivatePropertyBar::on_LeftRightLE_textEdited(const QString &text)
{
    // Millimetres to scene units: 1.5 is stored as 75.
    editSelectedCode([&](CodeFields &c) { c.leftRight = DecimalInput::toDouble(text) * kUnit; });
}

void ObjPrivatePropertyBar::on_TopBottomLE_textEdited(const QString &text)
{
    editSelectedCode([&](CodeFields &c) { c.topBottom = DecimalInput::toDouble(text) * kUnit; });
}

void ObjPrivatePropertyBar::on_FontHeightLE_textEdited(const QString &text)
{
    // The size is a whole number of scene units, so a typed height is cut to steps of 0.02 mm.
    editSelectedCode([&](CodeFields &c) { c.caption.size = int(DecimalInput::toDouble(text) * kUnit); });
}

void ObjPrivatePropertyBar::on_ColSpaceLE_textEdited(const QString &text)
{
    editSelectedCode([&](CodeFields &c) { c.caption.col_margin = DecimalInput::toDouble(text) * kUnit; });
}

void ObjPrivatePropertyBar::on_XOffsetLE_textEdited(const QString &text)
{
    editSelectedCode([&](CodeFields &c) { c.caption.x_offset = DecimalInput::toDouble(text) * kUnit; });
}

void ObjPrivatePropertyBar::on_YOffsetLE_textEdited(const QString &text)
{
    editSelectedCode([&](CodeFields &c) { c.caption.y_offset = DecimalInput::toDouble(text) * kUnit; });
}

// Stores the typed content of either code type with each change. The record is written before the
// error and the drawn version are read, as both depend on the new text.
void ObjPrivatePropertyBar::on_CodeTextEdit_textChanged()
{
    int kind = 0;
    QGraphicsItem *item = selectedOf({10, 11}, &kind);
    if (!item)
        return;
    const QString text = ui->CodeTextEdit->toPlainText();
    if (kind == 11) {
        s_barCodeParam p = m_lib->getBCParam(item);
        p.text = text;
        m_lib->setBCParam(item, p);
        showCodeError(item);
    } else {
        qrCodeParam p = m_lib->getQRParam(item);
        p.text = text;
        // With variable text on, the elements make up the content and must not be replaced by the
        // typed text.
        if (!selectionVarText())
            m_textVarWidget->followText(text, p.textRule);
        m_lib->setQRParam(item, p);
        showCodeError(item);
        // The list shows the symbol drawn: the chosen version, or the larger one this content needs.
        showDrawnVersion(item);
    }
    showCodeError(item);
    // A longer text can change the size of the symbol, so the position shown elsewhere has to
    // follow.
    emit sendUpdatePosition();
}

// ---- Bitmap page edits -------------------------------------------------------------------

namespace {
// Fetches an image's record, lets edit change it and stores it, leaving the other fields alone.
// lib must not be null and item must be an image; callers make sure of both with selectedOf({12}).
template <typename Edit>
void editImage(Gravcore *lib, QGraphicsItem *item, Edit edit)
{
    s_imageParam p = lib->getImgParam(item);
    edit(p);
    lib->setImgParam(item, p);
}
} // namespace

// Reads both sliders, whichever was moved. 150 on the first gives contrast 1.5, and 70 on the
// second gives brightness -30. The text fields are not read, since they may hold an unfinished
// number.
void ObjPrivatePropertyBar::applyImageParams()
{
    QGraphicsItem *item = selectedOf({12});
    if (!item)
        return;
    s_imageParam p = m_lib->getImgParam(item);
    p.constrast = ui->alphaSlider->value() / 100.0;
    p.brightness = ui->deltaSlider->value() - 100;
    qDebug() << kSource << "应用图像参数 - 对比度:" << p.constrast << "亮度:" << p.brightness;
    m_lib->setImgParam(item, p);
}

// Writes angle and fill mode together from the two boxes, so both must show the right rows when it
// is called.
void ObjPrivatePropertyBar::setImgParams()
{
    QGraphicsItem *item = selectedOf({12});
    if (!item)
        return;
    // A bitmap is scanned line by line: its first layer is an outline with the scan settings.
    fillParam fill = m_lib->getItemPropety(item).fill;
    fill.enableFill = false;
    fill.enableOutline = true;
    fill.type = 0;
    fill.dist = 2.0f;
    fill.indent = 0;
    // Row 1 is 90 degrees; row 0 and an empty choice both give 0.
    fill.angle = ui->AngleComboBox->currentIndex() == 1 ? 90.0 : 0.0;
    // An emptied box reports -1, which is stored as the first fill mode.
    fill.index = std::max(0, ui->FillModeComboBox->currentIndex());
    m_lib->setFillParam(item, fill, true, 1);
}

void ObjPrivatePropertyBar::on_checkBox_stateChanged(int state)
{
    if (QGraphicsItem *item = selectedOf({12}))
        editImage(m_lib, item, [&](s_imageParam &p) { p.bReversal = state == Qt::Checked; });
}

void ObjPrivatePropertyBar::on_checkBox_bKeepTransparency_stateChanged(int state)
{
    if (QGraphicsItem *item = selectedOf({12}))
        editImage(m_lib, item, [&](s_imageParam &p) { p.bKeepTransparency = state == Qt::Checked; });
}

void ObjPrivatePropertyBar::on_EnableLayeringCheckBox_stateChanged(int state)
{
    QGraphicsItem *item = selectedOf({12});
    // A partly checked box is neither on nor off and leaves the record alone.
    if (item && (state == Qt::Checked || state == Qt::Unchecked)) {
        const bool on = state == Qt::Checked;
        editImage(m_lib, item, [&](s_imageParam &p) { p.bLamination = on; });
        ui->EnableLayeringCheckBox->setText(switchText(on));
        emit sendModeChanged(on);
        for (QWidget *w : {static_cast<QWidget *>(ui->label_11), static_cast<QWidget *>(ui->lineEdit_StepNumber),
                           static_cast<QWidget *>(ui->lineEdit_StepAngle),
                           static_cast<QWidget *>(ui->lineEdit_LaMination_Times),
                           static_cast<QWidget *>(ui->label_26), static_cast<QWidget *>(ui->label_32),
                           static_cast<QWidget *>(ui->label_89), static_cast<QWidget *>(ui->comboBox_layeringCount)})
            w->setVisible(on);
        if (on) {
            // Layers are cut by grey level: a dithered bitmap would have two levels only.
            on_ImgModeComboBox_currentIndexChanged(0);
            // setCurrentIndex is silent when row 0 is already chosen, which is why the slot is
            // called directly above. In that way grey mode is stored in either case.
            ui->ImgModeComboBox->setCurrentIndex(0);
        }
    }
    EnableControl();
}

void ObjPrivatePropertyBar::on_comboBox_layeringCount_currentTextChanged(const QString &text)
{
    if (QGraphicsItem *item = selectedOf({12}))
        editImage(m_lib, item, [&](s_imageParam &p) { p.laminationSize = text.toInt(); });
}

void ObjPrivatePropertyBar::on_DPILineEdit_textEdited(const QString &text)
{
    QGraphicsItem *item = selectedOf({12});
    if (!item)
        return;
    // The resolution belongs to the mark parameters, not to the image record, so it goes through
    // another pair of calls than the rest of the page.
    MARK_PARAM param = m_lib->getBaseParam(item);
    param.dpi = DecimalInput::toDouble(text);
    m_lib->setBaseParam(item, param);
}

void ObjPrivatePropertyBar::on_ImgModeComboBox_currentIndexChanged(int index)
{
    QGraphicsItem *item = selectedOf({12});
    if (!item || index < 0) // -1: the box was emptied
        return;
    // The record and img_mode are set before fillFillModes runs, as the list it builds depends on
    // img_mode.
    editImage(m_lib, item, [&](s_imageParam &p) { p.imgMode = index; });
    img_mode = index;
    emit sendModeChanged(index == 0);
    qDebug() << kSource << "图像模式" << img_mode;
    fillFillModes();
    const QList<fillParam> fills = m_lib->getFillParam();
    const int pattern = fills.isEmpty() ? 0 : fills.first().index;
    // Example: an image in mode 2 with fill mode 3 is switched to mode 1. The list now has two
    // entries, so row 0 is chosen and stored in place of 3.
    if ((img_mode == 0 || img_mode == 1) && pattern >= 2) {
        // The grey and dot modes have one-way and two-way scans only.
        {
            // setImgParams is called directly below. Blocking the box keeps its slot from storing
            // the same settings a second time.
            const QSignalBlocker block(ui->FillModeComboBox);
            ui->FillModeComboBox->setCurrentIndex(0);
        }
        setImgParams();
    } else {
        // The refilled list stands at row 0. Choosing another row here signals, and the settings
        // are stored again through setImgParams.
        ui->FillModeComboBox->setCurrentIndex(pattern);
    }
}

// Takes the value when the field is left, not with each key, as a half-typed decimal would be
// converted to a wrong count. Text that is no number leaves the record unchanged.
void ObjPrivatePropertyBar::on_lineEdit_StepNumber_editingFinished()
{
    QGraphicsItem *item = selectedOf({12});
    if (!item)
        return;
    bool ok = false;
    const double mm = DecimalInput::toDouble(ui->lineEdit_StepNumber->text(), &ok);
    if (!ok)
        return;
    // The field holds millimetres; the record holds Z pulses, never a negative count (the board
    // would read its sign as the direction). Without a step size, 0.
    const double factor = stepFactor();
    // With a factor of 0.25, 0.6 mm gives 2.4 and is stored as 2 pulses, which shows as 0.5 mm the
    // next time the page is filled. The upper limit keeps the conversion to int in range.
    const double pulses = factor > 0 ? std::clamp(mm / factor, 0.0, double(std::numeric_limits<int>::max())) : 0.0;
    editImage(m_lib, item, [&](s_imageParam &p) { p.stepDeep = int(pulses); });
}

void ObjPrivatePropertyBar::on_lineEdit_StepAngle_textChanged(const QString &text)
{
    bool ok = false;
    // An empty field or a lone minus sign is no number, so the stored angle survives while the
    // operator is still typing.
    const int angle = text.toInt(&ok);
    if (QGraphicsItem *item = selectedOf({12}); item && ok)
        editImage(m_lib, item, [&](s_imageParam &p) { p.stepAngle = angle; });
}

void ObjPrivatePropertyBar::on_lineEdit_LaMination_Times_textChanged(const QString &text)
{
    bool ok = false;
    const int times = text.toInt(&ok);
    // An image is marked at least once per layer setting: a typed 0 is stored as 1, while the
    // field keeps showing what was typed.
    if (QGraphicsItem *item = selectedOf({12}); item && ok)
        editImage(m_lib, item, [&](s_imageParam &p) { p.laminationTimes = std::max(1, times); });
}

void ObjPrivatePropertyBar::on_AngleComboBox_currentIndexChanged(int)
{
    setImgParams();
}

void ObjPrivatePropertyBar::on_FillModeComboBox_currentIndexChanged(int)
{
    setImgParams();
}

// Opens the colour panel for a colour image, type 20. The item and the blending degree are handed
// over before the image is shown.
void ObjPrivatePropertyBar::on_configurationBtn_clicked()
{
    auto *lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    auto *colours = static_cast<MarkColoursWidget *>(ServiceManage::Get(QStringLiteral("MarkColoursWidget")));
    if (!lib || !colours || lib->selectedItems().isEmpty() || lib->selectedItems().first().objType != 20)
        return;
    QGraphicsItem *item = lib->selectedItems().firstKey();
    const double degree = DecimalInput::toDouble(ui->lineEdit_ColorBlendingDegree->text());
    const QImage image = lib->getCQImage(item);
    colours->setOriginalItem(item);
    colours->setBlendingDegree(degree);
    colours->showOriginalImage(image);
}

void ObjPrivatePropertyBar::on_pushButton_clicked()
{
    QGraphicsItem *item = selectedOf({12});
    if (!item)
        return;
    m_lib->addImageOutline(item, 128);
}

// ---- Rounded rectangle, delay, panel -----------------------------------------------------

void ObjPrivatePropertyBar::on_TLSpinBox_valueChanged(int value)
{
    if (QGraphicsItem *item = selectedOf({4}))
        m_lib->setRectRoundRatio(item, value / 100.0);
}

void ObjPrivatePropertyBar::on_DelayTimeLineEdit_textEdited(const QString &text)
{
    QGraphicsItem *item = selectedOf({15});
    if (!item)
        return;
    // Whole milliseconds up to a day, a typed decimal rounded as the field rounds it when left; a
    // text that is none of them (a typo, a field being cleared) leaves the delay as it is, and
    // the field shows it again when left (eventFilter).
    int ms = 0;
    if (!DecimalInput::parseWhole(text, ms) || ms < 0 || ms > MarkLimits::kMaxDelayShape)
        return;
    m_lib->setDelay(item, unsigned(ms));
}

// Shows the stored delay of m_curItem, or 0 when there is no library or no item. It is used both
// to fill the page and to undo a text that was not accepted.
void ObjPrivatePropertyBar::showDelay()
{
    const QSignalBlocker block(ui->DelayTimeLineEdit);
    ui->DelayTimeLineEdit->setText(QString::number(m_lib && m_curItem ? m_lib->getDelay(m_curItem) : 0));
}

// The filter sees the event before the field does, so the stored delay is back in place when the
// field handles losing its focus. The event is passed on, as the field still needs it.
bool ObjPrivatePropertyBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->DelayTimeLineEdit && event->type() == QEvent::FocusOut)
        showDelay();
    return QWidget::eventFilter(watched, event);
}

// Folds or unfolds the bar and remembers the choice in the settings. The flag is changed first,
// because InitHideBtn takes the new state from it.
void ObjPrivatePropertyBar::on_HideBtn_clicked()
{
    if (autoPopupPrivateWidget) {
        autoPopupPrivateWidget = false;
        qDebug() << kSource << "当前是展开状态 → 即将隐藏按钮点击,更新宽度：" << m_barWidth << "this->width():" << width();
        // Remembers the width the bar has at the moment of folding, which the other branch uses to
        // unfold it again.
        updateObjPrivateBarWidth(width());
    } else {
        autoPopupPrivateWidget = true;
        // Before any width has been set m_barWidth is not positive, and the bar keeps the width it
        // has.
        if (m_barWidth > 0)
            setFixedWidth(m_barWidth);
        qDebug() << kSource << "当前是隐藏状态 → 即将显示按钮点击,更新宽度：" << m_barWidth << "this->width():" << width();
    }
    InitHideBtn();
    // The window sizes the bar when it paints: collapsed to the button row, or back to full height.
    window()->update();
    qDebug() << kSource << "隐藏按钮点击,更新宽度：" << width();
    if (auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")))) {
        settings->Set(QStringLiteral("System"), QStringLiteral("autoPopupPrivateWidget"), autoPopupPrivateWidget);
        // Written out at once, so the choice does not depend on how the program ends.
        settings->sync();
    }
}
