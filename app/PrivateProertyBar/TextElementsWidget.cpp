/*
 * Edits one element of an object's variable text: fixed text, a serial number, a date or a file's
 * content, each on its own page. The show functions fill a page from a stored record and set
 * editMode and elementIndex. TextLineEdit carries the preview, which is rebuilt from the fields as
 * they change. In edit mode OK replaces the element at elementIndex in the first selected object's
 * text rule and then sends sendChangedItemName; otherwise it sends just sendItemName for a new
 * element. Closing ends edit mode, so a show function has to run before each edit.
 */
#include "PrivateProertyBar/TextElementsWidget.h"
#include "DecimalInput.h"
#include "GeneralWidget/ComboWidth.h"
#include "ui_TextElementsWidget.h"

#include "Gravcore.h"
#include "PrivateProertyBar/DateMappingTableWidget.h"
#include "ServiceManage.h"

#include <QCloseEvent>
#include <iterator>
#include <QCoreApplication>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidgetItem>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace {
const char *const kSource = "PrivateProertyBar/TextElementsWidget.cpp";
// Also one of the rows the constructor puts in the format list, so checkedItem finds it when
// InitWidgetValue selects the default.
const QString kDefaultFormat = QStringLiteral("yyyy/MM/dd");

// A field read as a signed 32-bit decimal integer; anything else counts as 0.
int number(const QLineEdit *edit)
{
    bool ok = false;
    const int v = edit->text().toInt(&ok, 10);
    return ok ? v : 0;
}
} // namespace

TextElementsWidget::TextElementsWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TextElementsWidget)
{
    ui->setupUi(this);
    // Pages by index: 0 date, 1 file, 2 fixed text, 3 serial number, 4 network. The show functions
    // and the kind buttons use the same numbers, so reordering the pages in the form means
    // changing them all.
    ui->stackedWidget->setCurrentIndex(2);
    // While the dialog is open the application's other windows take no input, so the user cannot
    // select another object there between opening an element and pressing OK.
    setWindowModality(Qt::ApplicationModal);
    // A widget with a parent would be drawn inside it; this flag makes it a window of its own.
    setWindowFlags(Qt::Dialog);
    setWindowTitle(tr("变量文本"));
    // The cast is unchecked, so the service registered under this name must be a Gravcore. The
    // pointer may be null, and the slots test it before use.
    lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    dateMapWidget = new DateMappingTableWidget(this);

    ui->stackedWidget->setCurrentIndex(2);
    // The hidden check box still carries data: showSerial sets it and getSerialParam reads it, so
    // a record's bcut passes through an edit unchanged.
    ui->CuttingKnifeCB->hide();
    ui->groupBox_9->hide();
    ui->groupBox_7->hide();
    ui->NetRBtn->hide();
    ui->label_11->setVisible(true);

    // A row's text is itself the format given to QDateTime::toString, and checkedItem finds rows
    // by that text. In these formats MM is the month and mm the minute.
    for (const char *format : {"yyyy/MM", "yyyy/MM/dd", "yyyy-MM", "yyyy-MM-dd", "hh:mm:ss", "hh-mm-ss", "hh:mm",
                               "yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh-mm-ss", "yyyyMMdd"})
        ui->listWidget->addItem(tr(format));

    initStyleSheet();
    initComboBox();
    initLineEdit();

    // The shortcuts go through click(), so they run the same slots as the mouse and do nothing
    // while the button is disabled.
    auto *ok = new QShortcut(QKeySequence(QStringLiteral("Ctrl+O")), this);
    connect(ok, &QShortcut::activated, ui->OKBtn, &QPushButton::click);
    auto *cancel = new QShortcut(QKeySequence(QStringLiteral("Ctrl+C")), this);
    connect(cancel, &QShortcut::activated, ui->CancelBtn, &QPushButton::click);

    connect(dateMapWidget, &DateMappingTableWidget::updateTime, this, &TextElementsWidget::onUpdataTime);
    // textEdited fires for typing only, so the setText calls in showData and InitWidgetValue do
    // not start a preview for each half-filled set of offsets.
    for (QLineEdit *e : {ui->AnnualOffsetLE, ui->MoonOffsetLE, ui->DayOffsetLE, ui->HourOffsetLE, ui->MinOffsetLE,
                         ui->SecondOffsetLE})
        connect(e, &QLineEdit::textEdited, this, &TextElementsWidget::onOffsetEdited);
}

TextElementsWidget::~TextElementsWidget()
{
    delete ui;
}

void TextElementsWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void TextElementsWidget::showEvent(QShowEvent *event)
{
    // A first show sizes a window to at most two thirds of the screen, which cut the file row's
    // button on a 1366 wide screen: take the whole wanted size while the screen has room for it.
    if (!m_sizedOnce && isWindow()) {
        // Done for the first show only, so a size the user gives the window later is kept.
        m_sizedOnce = true;
        QSize wanted = sizeHint().expandedTo(size());
        QRect area;
        if (const QScreen *shown = screen()) {
            area = shown->availableGeometry();
            wanted = wanted.boundedTo(area.size());
        }
        // Grown about its centre, where it was placed, and kept on the screen.
        QRect r(QPoint(), wanted);
        r.moveCenter(geometry().center());
        if (area.isValid()) {
            // QRect::right() is left + width - 1, hence the + 1. On an area from 0 to 1365 a
            // window 1000 wide may start at 366 at most: 1365 - 1000 + 1. The window is no wider
            // than the area here, so both edges fit.
            r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() - r.width() + 1)));
            r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() - r.height() + 1)));
        }
        setGeometry(r);
    }
    QWidget::showEvent(event);
}

void TextElementsWidget::closeEvent(QCloseEvent *event)
{
    // Cancel and the window's close button end here too; without the reset the next OK for a new
    // element would overwrite the one edited last.
    editMode = false;
    event->accept();
}

// ---- Set-up ------------------------------------------------------------------------------

void TextElementsWidget::initStyleSheet()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect geo = screen->availableGeometry();
    if (geo.width() < 1 || geo.height() < 1)
        return;
    for (QAbstractButton *b : findChildren<QAbstractButton *>()) {
        if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b))
            b->setProperty("customStyle", true);
    }
    // The smaller ratio wins, so the boxes fit both ways. With 1366 x 728 available the ratios are
    // 0.711 and 0.674, which gives an unchecked box of int(10.1) = 10 pixels and a checked one of
    // int(13.5) = 13.
    const double scale = std::min(geo.width() / 1920.0, geo.height() / 1080.0);
    const QString sheet =
        QStringLiteral(
            "QCheckBox {spacing: 10px;}QCheckBox::indicator:unchecked {border: 1px solid gray;border-color: rgb(240, "
            "240, 240);min-width: %1px;min-height: %1px;max-width: %1px;max-height: %1px;border-radius: "
            "3px;}QCheckBox::indicator:checked {image: url(:/image/Click.png);background-color: #158cc5;min-width: "
            "%2px;min-height: %2px;max-width: %2px;max-height: %2px;border-radius: 3px;}")
            .arg(int(15 * scale))
            .arg(int(20 * scale));
    for (QCheckBox *box : findChildren<QCheckBox *>())
        box->setStyleSheet(sheet);
}

void TextElementsWidget::initComboBox()
{
    // getTimeUnitFormat goes by the position in this list, not by the words, so translations are
    // free to differ but the order must match its format table.
    const QStringList units{tr("无"), tr("年"), tr("月"), tr("日"), tr("时"), tr("分"), tr("秒")};
    // From the second entry on, the entry's text is copied into the format as it stands; entry 0
    // means no delimiter and is recognised by its index.
    const QStringList delimiters{tr("无"),           QStringLiteral("-"), QStringLiteral("/"),
                                 QStringLiteral("."), QStringLiteral(":"), QStringLiteral(" "),
                                 QStringLiteral(","), QStringLiteral("|"), QStringLiteral("_")};
    for (QComboBox *box : {ui->contentCB1, ui->contentCB2, ui->contentCB3, ui->contentCB4, ui->contentCB5,
                           ui->contentCB6}) {
        box->addItems(units);
        box->setCurrentIndex(0);
    }
    for (QComboBox *box : {ui->delimiterCB1, ui->delimiterCB2, ui->delimiterCB3, ui->delimiterCB4, ui->delimiterCB5}) {
        box->addItems(delimiters);
        box->setCurrentIndex(0);
        ComboWidth::fitItems(box);
    }
}

void TextElementsWidget::initLineEdit()
{
    // Whole numbers are read; a decimal, typed with either point, reads as no number.
    m_validator = DecimalInput::validator(false, 2, this);
    for (QLineEdit *e :
         {ui->MinimumSeqNumLineEdit, ui->MaximumSeqNumLineEdit, ui->CurrentSeqNumLineEdit, ui->SeqPrintNumLineEdit,
          ui->CurrentSeriNumLineEdit, ui->SeqSteplineEdit, ui->SeqBitlineEdit, ui->FillInlineEdit, ui->cutIntervalLE,
          ui->cutOffsetLE, ui->EndEarlyLineEdit, ui->NCurrentLineEdit, ui->NIndexLineEdit, ui->AnnualOffsetLE,
          ui->MoonOffsetLE, ui->DayOffsetLE, ui->HourOffsetLE, ui->MinOffsetLE, ui->SecondOffsetLE, ui->CurrentRowLE,
          ui->CurrentColLE, ui->RepeatNumLE, ui->CurrentRepeatLE})
        e->setValidator(m_validator);
}

void TextElementsWidget::InitWidgetValue()
{
    // Puts the fields back to the values for a new element. The order matters at the end: changes
    // to the check boxes and the base list may write other previews into TextLineEdit on the way.
    ui->TextLineEdit->setText(QStringLiteral("HELLO"));

    ui->MinimumSeqNumLineEdit->setText(QStringLiteral("0"));
    ui->MaximumSeqNumLineEdit->setText(QStringLiteral("9999"));
    ui->CurrentSeqNumLineEdit->setText(QStringLiteral("0"));
    ui->SeqPrintNumLineEdit->setText(QStringLiteral("1"));
    ui->CurrentSeriNumLineEdit->setText(QStringLiteral("1"));
    ui->SeqSteplineEdit->setText(QStringLiteral("1"));
    ui->SeqBitlineEdit->setText(QStringLiteral("4"));
    ui->FillInlineEdit->setText(QStringLiteral("0"));
    ui->BaseSystemComboBox->setCurrentText(QStringLiteral("10"));
    ui->removeZeroCB->setChecked(false);
    ui->AutoLoopCB->setChecked(true);
    ui->StartTypeResetNumCB->setChecked(false);
    ui->CuttingKnifeCB->setEnabled(false);
    ui->groupBox_9->setEnabled(false);
    ui->cutIntervalLE->setText(QStringLiteral("5"));
    ui->cutOffsetLE->setText(QStringLiteral("0"));

    checkedItem(kDefaultFormat);
    ui->CurrentDateRBtn->setChecked(true);
    for (QLineEdit *e : {ui->AnnualOffsetLE, ui->MoonOffsetLE, ui->DayOffsetLE, ui->HourOffsetLE, ui->MinOffsetLE,
                         ui->SecondOffsetLE})
        e->setText(QStringLiteral("0"));
    // stateChanged fires only when the state really changes, so the button is disabled by hand for
    // the case that the box was already clear.
    ui->CustomMapCheckBox->setChecked(false);
    ui->CustomMapBtn->setEnabled(false);

    ui->EnableLoopsCB->setChecked(true);
    ui->CurrentRowLE->setText(QStringLiteral("0"));
    ui->CurrentColLE->setText(QStringLiteral("0"));
    ui->RepeatNumLE->setText(QStringLiteral("1"));
    ui->CurrentRepeatLE->setText(QStringLiteral("1"));
    ui->StartTypeResetCB->setChecked(true);
    ui->FileContentLabel->clear();
    ui->fileReadPath->clear();

    // setChecked does not emit clicked, so the signal is sent by hand to run
    // on_FixTextRBtn_clicked. That shows page 2, unlocks the text field and sets HELLO over any
    // preview left by the steps above.
    emit ui->FixTextRBtn->clicked(true);
    ui->FixTextRBtn->setChecked(true);
}

// ---- Showing an element ------------------------------------------------------------------

void TextElementsWidget::showFixText(int index, const QString &text)
{
    // These two make OK replace the element at this index instead of announcing a new one.
    editMode = true;
    elementIndex = index;
    if (text == QLatin1String("\n")) {
        ui->TextLineEdit->clear();
        ui->TextLineEdit->setEnabled(false);
    } else {
        ui->TextLineEdit->setText(text);
        ui->TextLineEdit->setEnabled(true);
    }
    // setChecked emits no clicked signal, so on_FixTextRBtn_clicked does not run and the element's
    // text is not replaced by HELLO. The other show functions rely on the same thing.
    ui->FixTextRBtn->setChecked(true);
    ui->stackedWidget->setCurrentIndex(2);
}

// Loads the whole record into the page. Some setters fire the preview slots while the page is half
// filled, so the preview counts only after the last line.
void TextElementsWidget::showSerial(int index, const s_serialNumber &number)
{
    editMode = true;
    elementIndex = index;
    ui->SerialNumberRBtn->setChecked(true);
    ui->stackedWidget->setCurrentIndex(3);
    ui->MinimumSeqNumLineEdit->setText(QString::number(number.start));
    ui->MaximumSeqNumLineEdit->setText(QString::number(number.end));
    ui->CurrentSeqNumLineEdit->setText(QString::number(number.current));
    ui->SeqPrintNumLineEdit->setText(QString::number(number.time));
    ui->CurrentSeriNumLineEdit->setText(QString::number(number.cur_time));
    ui->SeqSteplineEdit->setText(QString::number(number.step));
    ui->SeqBitlineEdit->setText(QString::number(number.bits));
    ui->FillInlineEdit->setText(QString::number(number.pre_c));
    ui->cutIntervalLE->setText(QString::number(number.cutInterval));
    ui->cutOffsetLE->setText(QString::number(number.cutOffset));
    const int base = ui->BaseSystemComboBox->findText(QString::number(number.system), Qt::MatchExactly);
    if (base >= 0)
        ui->BaseSystemComboBox->setCurrentIndex(base);
    ui->removeZeroCB->setChecked(number.remove);
    ui->AutoLoopCB->setChecked(number.cycle);
    ui->StartTypeResetNumCB->setChecked(number.bstartReset);
    ui->CuttingKnifeCB->setChecked(number.bcut);
    // The value on_CurrentSeqNumLineEdit_textEdited goes back to when it refuses an input; it has
    // to start from this record, not from the one shown before.
    lastSerialCurrent = number.current;
    ui->TextLineEdit->setEnabled(false);
    ui->TextLineEdit->setText(QString::number(number.current));
    // Replaces the plain number set just above by its printed form, now that all fields hold the
    // record. A current of 255 in base 16 with 4 places and fill 0 goes from 255 to 00FF.
    updateCurrentLineEdit();
}

void TextElementsWidget::showData(int index, const s_datetime &datetime)
{
    editMode = true;
    ui->DateRBtn->setChecked(true);
    ui->stackedWidget->setCurrentIndex(0);
    qDebug() << kSource << "时间规则" << datetime.value;
    checkedItem(datetime.value);
    // The offsets must be in their fields before the previews below, because dataOffset reads them
    // from there and not from the record.
    ui->AnnualOffsetLE->setText(QString::number(datetime.offsetYear));
    ui->MoonOffsetLE->setText(QString::number(datetime.offsetMon));
    ui->DayOffsetLE->setText(QString::number(datetime.offsetDay));
    ui->HourOffsetLE->setText(QString::number(datetime.offsetHour));
    ui->MinOffsetLE->setText(QString::number(datetime.offsetMin));
    ui->SecondOffsetLE->setText(QString::number(datetime.offsetSec));
    {
        // The mapping is refreshed below for this record's own format, not the list's.
        const QSignalBlocker block(ui->CustomMapCheckBox);
        ui->CustomMapCheckBox->setChecked(datetime.bSpecial);
        ui->CustomMapBtn->setEnabled(datetime.bSpecial);
        // The blocked signal would have set this in on_CustomMapCheckBox_stateChanged, so it is
        // set by hand, like the button's state above.
        customMapInUse = datetime.bSpecial;
    }
    ui->TextLineEdit->setEnabled(false);
    ui->TextLineEdit->setText(datePreview(datetime.value));
    // With a mapping, the plain preview is replaced by the mapped text. This mirrors onUpdataTime,
    // but uses the record's format in place of the list's current one.
    if (datetime.bSpecial && dateMapWidget) {
        QDateTime t = QDateTime::currentDateTime();
        dataOffset(t);
        ui->TextLineEdit->setText(
            dateMapWidget->getCustomTime(t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), datetime.value));
    }
    elementIndex = index;
}

void TextElementsWidget::showFile(int index, const s_fileRead &read)
{
    editMode = true;
    elementIndex = index;
    ui->stackedWidget->setCurrentIndex(1);
    ui->FileRBtn->setChecked(true);
    ui->EnableLoopsCB->setChecked(read.cycle);
    ui->CurrentRowLE->setText(QString::number(read.current));
    ui->CurrentColLE->setText(QString::number(read.colomn));
    ui->fileReadPath->setText(read.filePath);
    ui->TextLineEdit->setText(read.filePath);
    ui->TextLineEdit->setEnabled(false);
    // at() needs a valid index, and the stored row may lie outside the stored lines, so the range
    // is checked first.
    if (!read.lines.isEmpty() && read.current >= 0 && read.current < read.lines.size())
        ui->FileContentLabel->setText(read.lines.at(read.current));
    // OK without choosing again keeps the element's own content and path.
    fileType = read.fileType;
    fileLines = read.lines;
    sheetContent = read.rows;
    openedFilePath = read.filePath;
    // An error left by an earlier failed choice would make on_OKBtn_clicked return without saving
    // this element.
    m_fileError.clear();
}

void TextElementsWidget::showNetWork(int index, const s_netRead &)
{
    editMode = true;
    elementIndex = index;
    ui->NetRBtn->setChecked(true);
}

// ---- Serial numbers ----------------------------------------------------------------------

QString TextElementsWidget::serialPreview(const s_serialNumber &number)
{
    // Base 0 stands for no readable base, as getSerialParam stores it. QString::number takes bases
    // 2 to 36 only, so anything outside that range is shown in base 10.
    int base = number.system == 0 ? 10 : number.system;
    if (base < 2 || base > 36)
        base = 10;
    const QString digits = QString::number(number.current, base);
    // Without leading fill neither the width nor the fill character matters: 7 stays 7, whatever
    // bits says.
    if (number.remove)
        return digits.toUpper();
    // The fill is stored as a distance from the character 0, code 48: 0 gives 0, 17 gives 65,
    // which is A. Adding 256 and taking the remainder again keeps negative sums in range: -100
    // gives -52, then 204.
    const int code = ((48 + number.pre_c) % 256 + 256) % 256;
    // A width beyond any printable number is a typing slip; it must not allocate megabytes.
    const int width = std::clamp(number.bits, 0, 256);
    // Pads on the left and never cuts: with width 4 and fill 0, 42 becomes 0042 while 12345 stays
    // whole. The upper case applies to letters used as digits and to a letter used as fill.
    return digits.rightJustified(width, QChar(char16_t(code))).toUpper();
}

// Builds the preview from a record read out of the fields, by the same two functions OK uses, so
// what is shown is what will be stored.
void TextElementsWidget::updateCurrentLineEdit()
{
    s_serialNumber number;
    getSerialParam(number);
    ui->TextLineEdit->setText(serialPreview(number));
}

// Fills the caller's record and also returns a copy, which lets addSerial pass the result straight
// on. Fields that are empty or hold no whole number are stored as 0.
s_serialNumber TextElementsWidget::getSerialParam(s_serialNumber &number) const
{
    // The parameter hides the file's own number function, so each call needs the leading ::.
    number.start = ::number(ui->MinimumSeqNumLineEdit);
    number.end = ::number(ui->MaximumSeqNumLineEdit);
    number.current = ::number(ui->CurrentSeqNumLineEdit);
    number.step = ::number(ui->SeqSteplineEdit);
    number.bits = ::number(ui->SeqBitlineEdit);
    number.pre_c = ::number(ui->FillInlineEdit);
    number.time = ::number(ui->SeqPrintNumLineEdit);
    number.cur_time = ::number(ui->CurrentSeriNumLineEdit);
    // An unreadable base is stored as 0, which serialPreview treats as 10.
    bool ok = false;
    const int base = ui->BaseSystemComboBox->currentText().toInt(&ok);
    number.system = ok ? base : 0;
    number.cycle = ui->AutoLoopCB->isChecked();
    number.remove = ui->removeZeroCB->isChecked();
    number.bcut = ui->CuttingKnifeCB->isChecked();
    number.cutInterval = ::number(ui->cutIntervalLE);
    number.cutOffset = ::number(ui->cutOffsetLE);
    number.bstartReset = ui->StartTypeResetNumCB->isChecked();
    return number;
}

void TextElementsWidget::on_CurrentSeqNumLineEdit_textEdited(const QString &text)
{
    const int max = ::number(ui->MaximumSeqNumLineEdit);
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    // Accepts a whole number up to the maximum; anything else, an empty field included, brings
    // back the last accepted value. With a maximum of 9999 and 1234 in the field, typing a further
    // 5 gives 12345 and the field returns to 1234. setText emits no textEdited, so this does not
    // call itself.
    if (ok && v <= max) {
        updateCurrentLineEdit();
        lastSerialCurrent = v;
        return;
    }
    qDebug() << kSource << "输入值无效";
    ui->CurrentSeqNumLineEdit->setText(QString::number(lastSerialCurrent));
}

void TextElementsWidget::on_SeqBitlineEdit_textEdited(const QString &)
{
    updateCurrentLineEdit();
}

// Typing a character moves the cursor, so the preview follows the fill value. A mere cursor move
// recomputes the same text, and setText can trigger this as well.
void TextElementsWidget::on_FillInlineEdit_cursorPositionChanged(int, int)
{
    updateCurrentLineEdit();
}

// Fires for changes made in code too, so showSerial and InitWidgetValue write TextLineEdit again
// after they have set the base.
void TextElementsWidget::on_BaseSystemComboBox_currentIndexChanged(int)
{
    updateCurrentLineEdit();
}

void TextElementsWidget::on_removeZeroCB_stateChanged(int)
{
    updateCurrentLineEdit();
}

// Reacts to changes made in code as well as to clicks, so showSerial only has to set the check box
// and the group follows.
void TextElementsWidget::on_CuttingKnifeCB_stateChanged(int state)
{
    if (state == Qt::Checked)
        ui->groupBox_9->setEnabled(true);
    else if (state == Qt::Unchecked)
        ui->groupBox_9->setEnabled(false);
}

// ---- Dates -------------------------------------------------------------------------------

QString TextElementsWidget::getTimeUnitFormat(int unit) const
{
    // By the unit lists' entries: none, year, month, day, hour, minute, second.
    static const char *const formats[] = {"", "yyyy", "MM", "dd", "hh", "mm", "ss"};
    // Index 0 and the -1 of a combo box without a choice both give an empty string, as does an
    // index past the table.
    return unit > 0 && unit < int(std::size(formats)) ? QString::fromLatin1(formats[unit]) : QString();
}

// Joins the chosen units from left to right. Delimiter k - 1 stands before unit k, and a unit set
// to none is skipped together with the delimiter before it: year, none, month with delimiters -
// and / gives yyyy/MM.
QString TextElementsWidget::generateCustomTimeFormat() const
{
    const QComboBox *contents[] = {ui->contentCB1, ui->contentCB2, ui->contentCB3,
                                   ui->contentCB4, ui->contentCB5, ui->contentCB6};
    const QComboBox *delimiters[] = {ui->delimiterCB1, ui->delimiterCB2, ui->delimiterCB3, ui->delimiterCB4,
                                     ui->delimiterCB5};
    // Entry 0 of every list is "none".
    QString result = getTimeUnitFormat(contents[0]->currentIndex());
    for (int k = 1; k < 6; ++k) {
        if (contents[k]->currentIndex() <= 0)
            continue;
        // A delimiter is written only when a unit already stands to its left, so a format cannot
        // begin with one: none, then - and month, gives MM.
        if (!result.isEmpty() && delimiters[k - 1]->currentIndex() > 0)
            result += delimiters[k - 1]->currentText();
        result += getTimeUnitFormat(contents[k]->currentIndex());
    }
    return result;
}

// Shifts dateTime in place by the six offset fields. All date previews go through here, so plain
// and mapped text show the same moment.
void TextElementsWidget::dataOffset(QDateTime &dateTime) const
{
    // One offset field with the message logged when it holds no integer and the way its value is
    // applied.
    struct Step
    {
        const QLineEdit *edit;
        const char *message;
        enum { Years, Months, Days, Seconds } unit;
        int seconds; // per step, for the clock units
    };
    const Step steps[] = {
        {ui->AnnualOffsetLE, "年偏移值无效，请输入整数！", Step::Years, 0},
        {ui->MoonOffsetLE, "月偏移值无效，请输入整数！", Step::Months, 0},
        {ui->DayOffsetLE, "日偏移值无效，请输入整数！", Step::Days, 0},
        {ui->HourOffsetLE, "小时偏移值无效，请输入整数！", Step::Seconds, 3600},
        {ui->MinOffsetLE, "分钟偏移值无效，请输入整数！", Step::Seconds, 60},
        {ui->SecondOffsetLE, "秒偏移值无效，请输入整数！", Step::Seconds, 1},
    };
    // The order of the table counts, because addMonths cuts the day to the month's length. 30
    // January 2023 plus one month and one day becomes 28 February, then 1 March; with the day
    // first it would end on 28 February.
    for (const Step &s : steps) {
        const QString text = s.edit->text();
        // An empty field means no shift and is passed over quietly; text that is not an integer is
        // logged and skipped, and the other offsets still apply.
        if (text.isEmpty())
            continue;
        bool ok = false;
        const int v = text.toInt(&ok, 10);
        if (!ok) {
            qDebug() << kSource << s.message;
            continue;
        }
        // Clock units are widened to 64 bits before the multiplication: 600000 hours are
        // 2160000000 seconds, more than an int can hold.
        if (s.unit == Step::Years)
            dateTime = dateTime.addYears(v);
        else if (s.unit == Step::Months)
            dateTime = dateTime.addMonths(v);
        else if (s.unit == Step::Days)
            dateTime = dateTime.addDays(v);
        else
            dateTime = dateTime.addSecs(qint64(v) * s.seconds);
    }
}

// With no row selected, for example after the list has been emptied, the default format keeps
// previews and stored records from getting an empty one.
QString TextElementsWidget::currentFormat() const
{
    const QListWidgetItem *item = ui->listWidget->currentItem();
    return item ? item->text() : kDefaultFormat;
}

// Formats the present moment plus the offsets, without the custom mapping. The text is a snapshot
// and does not advance by itself.
QString TextElementsWidget::datePreview(const QString &format) const
{
    QDateTime t = QDateTime::currentDateTime();
    dataOffset(t);
    return t.toString(format);
}

void TextElementsWidget::refreshDatePreview(const QString &format)
{
    // The plain text goes in first. The mapped text is written to the same field by onUpdataTime
    // when the mapping widget sends updateTime, so setting the plain text after SetDateMap could
    // wipe it out.
    if (ui->CustomMapCheckBox->isChecked()) {
        ui->TextLineEdit->setText(datePreview(format));
        qDebug() << kSource << "当前是自定义状态";
        dateMapWidget->SetDateMap();
        return;
    }
    qDebug() << kSource << "当前不是自定义状态";
    // Without a selected object there is nothing to edit, and the text field is left as it is.
    if (lib && !lib->selectedItems().isEmpty())
        ui->TextLineEdit->setText(datePreview(currentFormat()));
}

void TextElementsWidget::onOffsetEdited(const QString &)
{
    refreshDatePreview(currentFormat());
}

// Answers the mapping widget's updateTime signal by replacing the plain preview with the mapped
// text, in the format currently selected in the list.
void TextElementsWidget::onUpdataTime()
{
    if (!lib || lib->selectedItems().isEmpty())
        return;
    // The mapping is given the full moment, so formats without separators map as well.
    QDateTime t = QDateTime::currentDateTime();
    dataOffset(t);
    ui->TextLineEdit->setText(
        dateMapWidget->getCustomTime(t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), currentFormat()));
}

s_datetime TextElementsWidget::getDateParam(s_datetime &datetime) const
{
    datetime.value = currentFormat();
    // An empty or unreadable offset is stored as 0, which agrees with dataOffset, where such a
    // field causes no shift.
    datetime.offsetYear = ::number(ui->AnnualOffsetLE);
    datetime.offsetMon = ::number(ui->MoonOffsetLE);
    datetime.offsetDay = ::number(ui->DayOffsetLE);
    datetime.offsetHour = ::number(ui->HourOffsetLE);
    datetime.offsetMin = ::number(ui->MinOffsetLE);
    datetime.offsetSec = ::number(ui->SecondOffsetLE);
    // The moment of reading in seconds since 1970, without the offsets, which are kept apart in
    // their own fields.
    datetime.date = quint32(QDateTime::currentSecsSinceEpoch());
    datetime.bNow = false;
    datetime.bSpecial = ui->CustomMapCheckBox->isChecked();
    return datetime;
}

// Selects the first row whose text equals the format exactly. Without a match the selection stays
// as it was. setCurrentRow emits no itemClicked, so no preview is started from here.
void TextElementsWidget::checkedItem(const QString &text)
{
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        if (ui->listWidget->item(row)->text() == text) {
            ui->listWidget->setCurrentRow(row);
            ui->listWidget->scrollToItem(ui->listWidget->item(row));
            return;
        }
    }
}

// Runs on a click and is also called directly by on_addBtn_clicked. In both cases the item passed
// is already the current one, so item->text() and currentFormat() agree.
void TextElementsWidget::on_listWidget_itemClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    if (ui->CustomMapCheckBox->isChecked()) {
        ui->TextLineEdit->setText(datePreview(item->text()));
        dateMapWidget->SetDateMap();
    } else if (lib && !lib->selectedItems().isEmpty()) {
        ui->TextLineEdit->setText(datePreview(currentFormat()));
    }
}

// showData blocks this slot while it loads a record, and sets the button and customMapInUse
// itself.
void TextElementsWidget::on_CustomMapCheckBox_stateChanged(int state)
{
    if (state == Qt::Checked) {
        ui->CustomMapBtn->setEnabled(true);
        dateMapWidget->SetDateMap();
        customMapInUse = true;
        return;
    }
    ui->CustomMapBtn->setEnabled(false);
    customMapInUse = false;
    if (lib && !lib->selectedItems().isEmpty())
        ui->TextLineEdit->setText(datePreview(currentFormat()));
}

void TextElementsWidget::on_CustomMapBtn_clicked()
{
    // show() alone does nothing for a window that is already open; the next two calls bring it to
    // the front and give it the focus.
    dateMapWidget->show();
    dateMapWidget->raise();
    dateMapWidget->activateWindow();
}

void TextElementsWidget::on_addBtn_clicked()
{
    const QString format = generateCustomTimeFormat();
    qDebug() << kSource << "自定义时间格式：" << format;
    qDebug() << kSource << "生成的时间字符串：" << QDateTime::currentDateTime().toString(format);
    // All units set to none give an empty format, which would add a blank row to the list.
    if (format.isEmpty())
        return;
    ui->listWidget->addItem(format);
    ui->listWidget->setCurrentRow(ui->listWidget->count() - 1);
    // Selecting a row in code emits no itemClicked, so the slot is called by hand to bring the
    // preview to the new format.
    on_listWidget_itemClicked(ui->listWidget->currentItem());
    for (QComboBox *box : {ui->contentCB1, ui->contentCB2, ui->contentCB3, ui->contentCB4, ui->contentCB5,
                           ui->contentCB6, ui->delimiterCB1, ui->delimiterCB2, ui->delimiterCB3, ui->delimiterCB4,
                           ui->delimiterCB5})
        box->setCurrentIndex(0);
}

void TextElementsWidget::on_deleteBtn_clicked()
{
    if (!ui->listWidget->currentItem())
        return;
    // takeItem hands the item over to the caller, so it has to be deleted here or it would leak.
    delete ui->listWidget->takeItem(ui->listWidget->currentRow());
}

// ---- Files -------------------------------------------------------------------------------

void TextElementsWidget::on_OpenFileBtn_clicked()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("打开文件"), QCoreApplication::applicationDirPath(),
                                     QStringLiteral("Text Files (*.txt);;Excel Files (*.xlsx);;CSV Files (*.csv)"));
    // Cancelling the file dialog gives an empty path; the content and path chosen before then stay
    // in force.
    if (path.isEmpty())
        return;
    openElementFile(path);
}

void TextElementsWidget::openElementFile(const QString &path)
{
    // In lower case, so a name ending in .TXT is matched by the comparisons below.
    fileType = QFileInfo(path).suffix().toLower();
    const bool ok = getFileContent(path);
    if (!ok) {
        ui->FileContentLabel->setText(tr("读取失败：%1").arg(m_fileError));
    } else if (fileType == QLatin1String("txt")) {
        qDebug() << kSource << "displayString个数" << fileLines.size();
        // value(0) gives an empty string for a file without lines, where at(0) would be out of
        // range.
        ui->FileContentLabel->setText(fileLines.value(0));
    } else if (fileType == QLatin1String("xlsx") || fileType == QLatin1String("csv")) {
        // Both table formats are stored under one name, the one getFileParam tests for. It is set
        // inside this branch because the conditions above still need the suffix.
        fileType = QStringLiteral("excel");
        // Looks up row 0 without creating it, and checks for cells before first() is called, so an
        // empty table shows an empty label.
        const auto row = sheetContent.constFind(0);
        const QString first = row != sheetContent.cend() && !row->isEmpty() ? row->first() : QString();
        qDebug() << kSource << "内容" << first;
        ui->FileContentLabel->setText(first);
    }
    // The path is shown after a failed read too, next to the error in the label; OK refuses the
    // element as long as m_fileError is set.
    ui->fileReadPath->setText(path);
    ui->TextLineEdit->setText(path);
    openedFilePath = path;
}

bool TextElementsWidget::getFileContent(const QString &path)
{
    qDebug() << kSource << "filePath" << path;
    bool cached = false;
    const ElementFileReader::Content content = m_files.get(path, &cached);
    if (cached)
        qDebug() << kSource << "该文件已经被打开过";
    if (!content.ok()) {
        // A failed read leaves nothing of an earlier file behind.
        fileLines.clear();
        sheetContent.clear();
        m_fileError = content.error;
        return false;
    }
    m_fileError.clear();
    // Only one of the two stores is filled at a time, so the lines of an earlier text file cannot
    // be mixed with the cells of a table.
    if (content.kind == QLatin1String("excel")) {
        sheetContent = content.cells;
        fileLines.clear();
    } else {
        fileLines = content.lines;
        sheetContent.clear();
    }
    return true;
}

s_fileRead TextElementsWidget::getFileParam(s_fileRead &read) const
{
    read.fileType = fileType;
    read.current = ::number(ui->CurrentRowLE);
    read.colomn = ::number(ui->CurrentColLE);
    // Only the store that belongs to the file type is copied; the record's other container stays
    // as the caller passed it.
    if (fileType == QLatin1String("txt"))
        read.lines = fileLines;
    else if (fileType == QLatin1String("excel"))
        read.rows = sheetContent;
    qDebug() << kSource << "赋值内容txt" << read.lines.size();
    qDebug() << kSource << "赋值内容execl" << read.rows.size();
    read.filePath = ui->fileReadPath->text();
    read.cycle = ui->EnableLoopsCB->isChecked();
    return read;
}

// ---- Kind buttons, OK and Cancel ---------------------------------------------------------

void TextElementsWidget::on_FixTextRBtn_clicked()
{
    ui->stackedWidget->setCurrentIndex(2);
    ui->TextLineEdit->setText(QStringLiteral("HELLO"));
    // Only fixed text is typed into this field. For the other kinds it shows a computed value or a
    // path, and their slots lock it.
    ui->TextLineEdit->setEnabled(true);
}

void TextElementsWidget::on_SerialNumberRBtn_clicked()
{
    ui->stackedWidget->setCurrentIndex(3);
    updateCurrentLineEdit();
    ui->TextLineEdit->setEnabled(false);
}

void TextElementsWidget::on_DateRBtn_clicked()
{
    ui->stackedWidget->setCurrentIndex(0);
    // The plain text comes before the mapping here as well, for the reason given in
    // refreshDatePreview.
    ui->TextLineEdit->setText(datePreview(currentFormat()));
    ui->TextLineEdit->setEnabled(false);
    if (ui->CustomMapCheckBox->isChecked())
        dateMapWidget->SetDateMap();
}

void TextElementsWidget::on_FileRBtn_clicked()
{
    ui->stackedWidget->setCurrentIndex(1);
    ui->TextLineEdit->setText(ui->fileReadPath->text());
    ui->TextLineEdit->setEnabled(false);
}

void TextElementsWidget::on_NetRBtn_clicked()
{
    ui->stackedWidget->setCurrentIndex(4);
    ui->TextLineEdit->setText(QStringLiteral("HELLO"));
    ui->TextLineEdit->setEnabled(false);
}

void TextElementsWidget::addFixText()
{
    emit sendItemName(FixText, ui->TextLineEdit->text());
}

void TextElementsWidget::addSerial()
{
    s_serialNumber number;
    // The text is built from the fields, not taken from TextLineEdit. The signal carries only the
    // kind and this text; the other settings remain in the fields, where getSerialParam reads
    // them.
    emit sendItemName(SerialNumber, serialPreview(getSerialParam(number)));
}

void TextElementsWidget::addCurrentDate()
{
    // Takes the text as shown, so with the custom mapping on the mapped text is sent.
    emit sendItemName(Date, ui->TextLineEdit->text());
}

void TextElementsWidget::addFile()
{
    emit sendItemName(FileRead, ui->FileContentLabel->text());
}

void TextElementsWidget::addRandCode()
{
    emit sendItemName(RandCode, QString());
}

void TextElementsWidget::addCustom()
{
    emit sendItemName(CustomFile, QString());
}

void TextElementsWidget::on_OKBtn_clicked()
{
    const QString content = ui->TextLineEdit->text();
    if (!lib)
        return;
    const auto selection = lib->selectedItems();
    if (selection.isEmpty())
        return;
    // With several objects selected, only the first one in the container's key order is edited.
    QGraphicsItem *item = selection.firstKey();
    const int kind = selection.first().objType;

    // Stays -1 when none of these four buttons is checked, and OK then returns with the dialog
    // still open.
    int type = -1;
    if (ui->FixTextRBtn->isChecked())
        type = FixText;
    else if (ui->SerialNumberRBtn->isChecked())
        type = SerialNumber;
    else if (ui->DateRBtn->isChecked())
        type = Date;
    else if (ui->FileRBtn->isChecked())
        type = FileRead;
    if (type < 0)
        return;
    // A file that could not be read gives no element; the label says why.
    if (type == FileRead && !m_fileError.isEmpty())
        return;

    // A new element is only announced by signal; no record is written here. close() hides the
    // dialog, and the fields keep their content.
    if (!editMode) {
        switch (type) {
        case FixText:
            addFixText();
            break;
        case SerialNumber:
            addSerial();
            break;
        case Date:
            addCurrentDate();
            break;
        default:
            addFile();
            break;
        }
        close();
        return;
    }

    s_serialNumber serial;
    s_datetime date;
    s_fileRead file;
    // text is what goes into the element list, value is what the signal reports. They differ only
    // for a file, where value is the path of the file last opened or shown.
    QString text = content;
    QString value = content;
    QString caption;
    switch (type) {
    case FixText:
        caption = tr("固定文本:") + content;
        break;
    case SerialNumber:
        getSerialParam(serial);
        text = value = serialPreview(serial);
        caption = tr("序列号:") + text;
        break;
    case Date:
        getDateParam(date);
        caption = tr("日期:") + content;
        break;
    default:
        getFileParam(file);
        value = openedFilePath;
        caption = tr("文件读取:") + ui->FileContentLabel->text();
        break;
    }

    s_textRule *rule = nullptr;
    s_textParam *textParam = nullptr;
    qrCodeParam *qrParam = nullptr;
    s_barCodeParam *bcParam = nullptr;
    // Kinds 9, 10 and 11 are the text, 2-D code and barcode records. Each holds a text rule, so
    // one pointer serves the replacement below. The result is dereferenced at once, so the getters
    // must return a record for an object of their kind.
    if (kind == 9)
        rule = &(textParam = lib->getTextParam(item))->rules;
    else if (kind == 10)
        rule = &(qrParam = lib->getQRParam(item))->textRule;
    else if (kind == 11)
        rule = &(bcParam = lib->getBCParam(item))->textRule;
    // rule stays null for other object kinds, and the index may be out of date, so both are
    // checked before the list is touched.
    if (rule && elementIndex >= 0 && elementIndex < rule->textList.size()) {
        // An element is a map with a single entry, from its kind to its text.
        QMap<int, QString> entry;
        entry.insert(type, text);
        // Removing and inserting at the same index leaves the other elements where they are. The
        // detail maps are keyed by position, so a shift would tie records to the wrong elements.
        rule->textList.removeAt(elementIndex);
        rule->textList.insert(elementIndex, entry);
        // Each detail map keeps records only where an element of its own kind stands.
        rule->serialList.remove(elementIndex);
        rule->dateList.remove(elementIndex);
        rule->fileread.remove(elementIndex);
        // If element 2 changes from a serial number to a date, serialList has just lost key 2 and
        // dateList gains it here. Fixed text has no detail record.
        if (type == SerialNumber)
            rule->serialList.insert(elementIndex, serial);
        else if (type == Date)
            rule->dateList.insert(elementIndex, date);
        else if (type == FileRead)
            rule->fileread.insert(elementIndex, file);
        // The edit was made through the pointer; the matching setter now hands the record back for
        // its object. A rule implies exactly one of the three pointers is set, so the last branch
        // is the barcode.
        if (textParam)
            lib->setTextParam(item, textParam);
        else if (qrParam)
            lib->setQRParam(item, qrParam);
        else
            lib->setBCParam(item, bcParam);
    } else if (rule) {
        qWarning() << kSource << "on_OKBtn_clicked: no element at" << elementIndex;
    }
    // Sent after the record has been handed back, so a receiver that reads the object finds the
    // new element.
    emit sendChangedItemName(type, value, caption);
    editMode = false;
    close();
}

void TextElementsWidget::on_CancelBtn_clicked()
{
    // Nothing has been written to the object before OK, so closing is enough to drop the changes,
    // and closeEvent ends edit mode.
    close();
}
