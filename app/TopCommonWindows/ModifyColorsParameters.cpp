/*
 * Shows one entry's marking or fill record in text fields, combo boxes and check boxes and sends
 * the edited record out by signal. The constructor builds two stacked pages and binds the button
 * slots by object name. DisplayRelativeParameters then keeps a copy of both records and the key,
 * fills the controls and picks the page. OK reads the visible page back over its stored copy,
 * emits that record with the key and closes; Cancel closes without emitting.
 * DisplayRelativeParameters has to run before OK, because until then the key is -1.
 */
#include "TopCommonWindows/ModifyColorsParameters.h"
#include "DecimalInput.h"
#include "GeneralWidget/ComboWidth.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A text that is not a number reads 0.
double number(const QLineEdit *edit)
{
    return DecimalInput::toDouble(edit->text());
}

} // namespace

// The order matters: buildForm creates the controls that the rest of the constructor uses. The
// fill page is in front until DisplayRelativeParameters chooses one.
ModifyColorsParameters::ModifyColorsParameters(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    stackedWidget->setCurrentIndex(1);
    // Binds on_OKBtn_clicked and on_CancleBtn_clicked to the children named OKBtn and CancleBtn.
    // It must follow buildForm, and renaming a button or its slot on one side alone breaks the
    // link without a compile error.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // While shown, the window blocks input to the application's other windows; the result reaches
    // the caller through the signals, not through a return value.
    setWindowModality(Qt::ApplicationModal);
    // The position in this list is the number kept in the record's index field, 0 for the first
    // mode to 4 for the last. Reordering the texts or inserting one in the middle changes what
    // stored records mean.
    FillModeComboBox->clear();
    FillModeComboBox->addItems(
        {tr("单向填充"), tr("双向填充"), tr("弓形填充"), tr("优化双向填充"), tr("优化弓形填充")});
    // Each fill type and mode reads whole whichever is chosen: the window grows to the longest.
    ComboWidth::fitItems(FillTyoeComboBox);
    ComboWidth::fitItems(FillModeComboBox);
    // expandedTo takes the larger of each side, so this can enlarge the window but not shrink it:
    // 397x357 against a hint of 420x340 gives 420x357.
    resize(size().expandedTo(sizeHint()));
}

// Creates the controls and their layouts. The order in which the two pages join the stack fixes
// their indexes, which DisplayRelativeParameters and on_OKBtn_clicked rely on.
void ModifyColorsParameters::buildForm()
{
    setObjectName(QStringLiteral("ModifyColorsParameters"));
    resize(397, 357);
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    // The # selectors match object names, so the colours of the window and of both buttons depend
    // on the names set in this method.
    setStyleSheet(QStringLiteral(
        "QWidget#ModifyColorsParameters{background-color:#ffffff;}"
        "QLineEdit,QComboBox{min-height:31px;border:1px solid #c8c8c8;border-radius:3px;padding-left:6px;}"
        "QPushButton#OKBtn{background-color:#158cc5;color:#ffffff;border:none;border-radius:3px;}"
        "QPushButton#OKBtn:hover{background-color:#02b5ec;}QPushButton#OKBtn:pressed{background-color:#106c96;}"
        "QPushButton#CancleBtn{background-color:#ffffff;color:#158cc5;border:1px solid #158cc5;border-radius:3px;}"
        "QPushButton#CancleBtn:hover{background-color:#158cc5;color:#ffffff;}"
        "QPushButton#CancleBtn:pressed{background-color:#106c96;color:#ffffff;}"));
    auto *top = new QVBoxLayout(this);
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    top->addWidget(stackedWidget, 1);

    auto edit = [](QWidget *parent, const char *name) {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QLatin1String(name));
        e->setMinimumHeight(31);
        return e;
    };
    auto heading = [](QWidget *parent, const char *name, const QString &text) {
        auto *l = new QLabel(text, parent);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };

    // Added to the stack first, so the marking page has index 0.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto *markGrid = new QGridLayout(page);
    markGrid->setVerticalSpacing(15);
    markGrid->addWidget(heading(page, "label_2", tr("标刻参数")), 0, 0, 1, 2);
    lineEdit_frequence = edit(page, "lineEdit_frequence");
    lineEdit_power = edit(page, "lineEdit_power");
    lineEdit_speed = edit(page, "lineEdit_speed");
    lineEdit_pluse = edit(page, "lineEdit_pluse");
    lineEdit_markTimes = edit(page, "lineEdit_markTimes");
    // Pairs each caption with its field; the loop puts pair r in grid row r + 1 because the
    // heading takes row 0.
    const QList<QPair<QString, QLineEdit *>> markRows{{tr("频率："), lineEdit_frequence},
                                                      {tr("功率："), lineEdit_power},
                                                      {tr("速度："), lineEdit_speed},
                                                      {tr("脉宽："), lineEdit_pluse},
                                                      {tr("加工次数："), lineEdit_markTimes}};
    for (int r = 0; r < markRows.size(); ++r) {
        markGrid->addWidget(new QLabel(markRows[r].first, page), r + 1, 0);
        markGrid->addWidget(markRows[r].second, r + 1, 1);
    }
    // The empty row below the last field takes the spare height, row 6 for five fields, so the
    // fields stay together at the top.
    markGrid->setRowStretch(markRows.size() + 1, 1);
    stackedWidget->addWidget(page);

    // Added second, so the fill page has index 1.
    auto *page2 = new QWidget;
    page2->setObjectName(QStringLiteral("page_2"));
    auto *fillBox = new QVBoxLayout(page2);
    fillBox->addWidget(heading(page2, "label_13", tr("填充参数")));
    auto *group = new QGroupBox(page2);
    group->setObjectName(QStringLiteral("groupBox"));
    group->setMinimumSize(361, 251);
    fillBox->addWidget(group, 1);
    auto *fillGrid = new QGridLayout(group);
    EnableFillCheckBox = new QCheckBox(tr("使能填充"), group);
    EnableFillCheckBox->setObjectName(QStringLiteral("EnableFillCheckBox"));
    EnableFillCheckBox->setChecked(true);
    OutLineCheckBox = new QCheckBox(tr("外框"), group);
    OutLineCheckBox->setObjectName(QStringLiteral("OutLineCheckBox"));
    OutLineCheckBox->setChecked(true);
    fillGrid->addWidget(EnableFillCheckBox, 0, 0);
    fillGrid->addWidget(OutLineCheckBox, 0, 1);
    FillTyoeComboBox = new QComboBox(group);
    FillTyoeComboBox->setObjectName(QStringLiteral("FillTyoeComboBox"));
    // With one item the valid index is 0, so a record with another type is shown, and after OK
    // returned, as type 0.
    FillTyoeComboBox->addItem(tr("线填充"));
    FillSpaceLineEdit = edit(group, "FillSpaceLineEdit");
    // This and the other starting values hold until DisplayRelativeParameters overwrites them.
    FillSpaceLineEdit->setText(DecimalInput::fromPlain(QStringLiteral("0.1")));
    AngleLineEdit = edit(group, "AngleLineEdit");
    AngleLineEdit->setText(QStringLiteral("0"));
    IndentationLineEdit = edit(group, "IndentationLineEdit");
    IndentationLineEdit->setText(QStringLiteral("10"));
    FillModeComboBox = new QComboBox(group);
    FillModeComboBox->setObjectName(QStringLiteral("FillModeComboBox"));
    // Each row holds the caption's object name, its translated text and the control beside it.
    const QList<QPair<QPair<const char *, QString>, QWidget *>> fillRows{
        {{"label", tr("类型")}, FillTyoeComboBox},
        {{"label_9", tr("间距")}, FillSpaceLineEdit},
        {{"label_10", tr("角度")}, AngleLineEdit},
        {{"label_11", tr("缩进")}, IndentationLineEdit},
        {{"label_12", tr("填充方式")}, FillModeComboBox}};
    for (int r = 0; r < fillRows.size(); ++r) {
        auto *caption = new QLabel(fillRows[r].first.second, group);
        caption->setObjectName(QLatin1String(fillRows[r].first.first));
        caption->setWordWrap(true);
        // Row 0 already holds the two check boxes, hence r + 1.
        fillGrid->addWidget(caption, r + 1, 0);
        fillGrid->addWidget(fillRows[r].second, r + 1, 1);
    }
    stackedWidget->addWidget(page2);

    auto *buttons = new QHBoxLayout;
    OKBtn = new QPushButton(tr("确认"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancleBtn = new QPushButton(tr("取消"), this);
    CancleBtn->setObjectName(QStringLiteral("CancleBtn"));
    // Equal minimum and maximum heights fix the height at 41, while the width can still grow for a
    // longer caption.
    for (QPushButton *b : {OKBtn, CancleBtn}) {
        b->setMinimumSize(111, 41);
        b->setMaximumHeight(41);
    }
    buttons->addWidget(OKBtn);
    buttons->addStretch(1);
    buttons->addWidget(CancleBtn);
    // The buttons sit below the stack rather than on a page, so one pair serves both pages.
    top->addLayout(buttons);
    // Wider where the translated captions need it (the style sheets set the fonts first).
    for (QWidget *w : findChildren<QWidget *>())
        w->ensurePolished();
    resize(size().expandedTo(sizeHint()));
}

QString ModifyColorsParameters::formatNumber(double value)
{
    return DecimalInput::general(value);
}

// Copies both records before touching the controls, so members without a field survive the round
// trip. Both pages are filled whichever is shown, and the key is kept to be emitted with the
// result.
void ModifyColorsParameters::DisplayRelativeParameters(int page, int key, const MARK_PARAM &mark,
                                                       const fillParam &fill)
{
    m_currentIndex = key;
    m_markParam = mark;
    m_fillParam = fill;
    lineEdit_frequence->setText(formatNumber(mark.freq));
    // The power field stands for powerMin, and getMarkParam writes it back to that same member.
    lineEdit_power->setText(formatNumber(mark.powerMin));
    lineEdit_speed->setText(formatNumber(mark.speed));
    lineEdit_pluse->setText(formatNumber(mark.pluse));
    lineEdit_markTimes->setText(formatNumber(mark.repeat));
    EnableFillCheckBox->setChecked(fill.enableFill);
    OutLineCheckBox->setChecked(fill.enableOutline);
    // A stored index the box does not offer shows its first item and is handed back as that.
    FillTyoeComboBox->setCurrentIndex(fill.type >= 0 && fill.type < FillTyoeComboBox->count() ? fill.type : 0);
    FillSpaceLineEdit->setText(formatNumber(fill.dist));
    AngleLineEdit->setText(formatNumber(fill.angle));
    IndentationLineEdit->setText(formatNumber(fill.indent));
    // With five modes a stored 4 selects the last one, while a stored 5 or -1 selects the first
    // and comes back as 0 after OK.
    FillModeComboBox->setCurrentIndex(fill.index >= 0 && fill.index < FillModeComboBox->count() ? fill.index : 0);
    // Page 0 is the marking page; any other value selects the fill page.
    stackedWidget->setCurrentIndex(page == 0 ? 0 : 1);
    setWindowTitle(page == 0 ? tr("修改标刻参数") : tr("修改填充参数"));
}

// Overwrites the shown members of the stored record from the field texts. A value therefore comes
// back with the digits the field holds, and a text that is not a number comes back as 0.
void ModifyColorsParameters::getMarkParam()
{
    m_markParam.freq = number(lineEdit_frequence);
    m_markParam.powerMin = number(lineEdit_power);
    m_markParam.speed = number(lineEdit_speed);
    m_markParam.pluse = number(lineEdit_pluse);
    m_markParam.repeat = number(lineEdit_markTimes);
}

// Does the same for the fill page: the check boxes give the flags, and the combo positions are
// stored directly as type and index.
void ModifyColorsParameters::getFillParam()
{
    m_fillParam.enableFill = EnableFillCheckBox->isChecked();
    m_fillParam.enableOutline = OutLineCheckBox->isChecked();
    m_fillParam.type = FillTyoeComboBox->currentIndex();
    // Narrowed explicitly to single precision, so 0.1 is stored as the nearest float.
    m_fillParam.dist = float(number(FillSpaceLineEdit));
    m_fillParam.angle = number(AngleLineEdit);
    m_fillParam.indent = number(IndentationLineEdit);
    m_fillParam.index = FillModeComboBox->currentIndex();
}

// Reads and emits the visible page alone, so edits left on the other page cannot slip out. The
// page index must match the stack order set in buildForm.
void ModifyColorsParameters::on_OKBtn_clicked()
{
    if (stackedWidget->currentIndex() == 1) {
        getFillParam();
        emit modifyFillParam(m_fillParam, m_currentIndex);
    } else {
        getMarkParam();
        emit modifyMarkParam(m_markParam, m_currentIndex);
    }
    // Comes after the emit, so directly connected receivers have handled the record before the
    // window closes.
    close();
}

// The stored records stay as they were; the abandoned texts remain in the fields until the next
// DisplayRelativeParameters replaces them.
void ModifyColorsParameters::on_CancleBtn_clicked()
{
    close();
}
