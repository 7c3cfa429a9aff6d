/*
 * Builds the cutting settings dialog in code: a stack of three pages with the same layout, and an
 * OK and cancel button below it. setupUi drives the work: it sets the style sheet, has buildSet
 * create and name the controls of each page from one row of kNames, and lets retranslateUi fill in
 * the captions. Signal wiring comes last, by object name, so the names in the table tie the
 * controls to the dialog's slots. The widgets belong to their Qt parents, and CuttingSetForm
 * merely keeps pointers to them. Page order carries meaning on both levels: the outer index is the
 * parameter set, the inner one the line or fill mode.
 */
#include "LaserTool/MaterialTest/CuttingSettingsWidgetForm.h"

#include "DecimalInput.h"
#include "DecimalSpinBox.h"
#include "WholeSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStackedWidget>

namespace {
// Object names of one set's controls, in the order of CuttingSetForm.
struct SetNames
{
    // The rows of kNames fill these members by position, so a member added, removed or moved here
    // needs the same change in all three rows. As all of them are plain strings, a swapped pair
    // would still compile and give two controls each other's name.
    const char *page, *pageGrid, *sourceLabel, *source, *frequenceLabel, *frequence, *speedLabel, *speed,
        *powerLabel, *power, *pulseLabel, *pulse, *modeRow, *modeLabel, *mode, *group, *groupGrid, *innerStack,
        *linePage, *lineGrid, *linePassLabel, *linePassTimes, *offsetLabel, *incisionOffset, *offsetDirection,
        *fillPage, *fillGrid, *enableFill, *outLine, *fillTypeLabel, *fillType, *fillSpaceLabel, *fillSpace,
        *fillAngleLabel, *fillAngle, *indentationLabel, *indentation, *fillModeLabel, *fillMode, *fillPassLabel,
        *fillPassTimes;
};

// The row index is the set index: 0 material, 1 word, 2 edge. Names that appear in a slot such as
// on_comboBox_type_currentIndexChanged must keep their exact spelling, since connectSlotsByName
// looks the sender up by it; a renamed control would still show, but its slot would no longer run.
const SetNames kNames[3] = {
    {"page_3", "gridLayout_4", "label_36", "comboBox_MaterialSource", "label_40", "doubleSpinBox_frequence",
     "label_10", "doubleSpinBox_speed", "label_11", "doubleSpinBox_power", "label_41", "doubleSpinBox_pulse",
     "horizontalLayout", "label", "comboBox_type", "groupBox_Material", "gridLayout", "stackedWidget", "page",
     "gridLayout_3", "label_2", "spinBox_linePassTimes", "label_3", "doubleSpinBox_IncisionOffset", "label_6",
     "page_2", "gridLayout_2", "EnableFillCheckBox", "OutLineCheckBox", "label_4", "FillTyoeComboBox", "label_5",
     "FillSpaceLineEdit", "label_37", "FillAngleLineEdit", "label_7", "IndentationLineEdit", "label_8",
     "FillModeComboBox", "label_9", "spinBox_fillTimes"},
    {"page_4", "gridLayout_5", "label_35", "comboBox_WordSource", "label_42", "doubleSpinBox_wordFrequence",
     "label_12", "doubleSpinBox_wordSpeed", "label_13", "doubleSpinBox_wordPower", "label_43",
     "doubleSpinBox_wordPulse", "horizontalLayout_2", "label_14", "comboBox_wordType", "groupBox_2", "gridLayout_6",
     "stackedWidget_word", "page_5", "gridLayout_7", "label_15", "spinBox_wordLinePassTimes", "label_16",
     "doubleSpinBox_wordIncisionOffset", "label_17", "page_6", "gridLayout_8", "EnableFillCheckBox_word",
     "OutLineCheckBox_word", "label_19", "wordFillTyoeComboBox", "label_20", "wordFillSpaceLineEdit", "label_38",
     "WordFillAngleLineEdit", "label_21", "wordIndentationLineEdit", "label_18", "wordFillModeComboBox", "label_22",
     "spinBox_wordFillTimes"},
    {"page_7", "gridLayout_9", "label_34", "comboBox_EdgeSource", "label_44", "doubleSpinBox_edgeFrequence",
     "label_23", "doubleSpinBox_EdgeSpeed", "label_24", "doubleSpinBox_EdgePower", "label_45",
     "doubleSpinBox_edgePulse", "horizontalLayout_3", "label_25", "comboBox_EdgeType", "groupBox_3",
     "gridLayout_10", "stackedWidget_Edge", "page_8", "gridLayout_11", "label_26", "spinBox_EdgeLinePassTimes",
     "label_27", "doubleSpinBox_EdgeIncisionOffset", "label_28", "page_9", "gridLayout_12",
     "EnableFillCheckBox_Edge", "OutLineCheckBox_3", "label_30", "FillTyoeComboBox_3", "label_31",
     "FillSpaceLineEdit_3", "label_39", "EdgeFillAngleLineEdit", "label_32", "IndentationLineEdit_3", "label_29",
     "FillModeComboBox_3", "label_33", "spinBox_fillTimes_3"},
};

// Returns the object under its own type, so that creating, naming and storing fit in one
// expression. A DecimalSpinBox, for instance, goes straight into a QDoubleSpinBox pointer of the
// form.
template<typename T>
T *named(T *object, const char *name)
{
    // The names are read as Latin-1, which fits the plain ASCII names of the table.
    object->setObjectName(QLatin1String(name));
    return object;
}

// These rules need no image and apply in every case. The first one selects the dialog by its
// object name, so it depends on the name that setupUi sets.
const char kStyleSheet[] = R"(
QWidget#CuttingSettingsWidget { background-color: white; }
QComboBox { border: 1px solid #c6c6c6; border-radius: 3px; padding-left: 10px; background: rgb(250, 250, 250); }
QComboBox:hover { background: white; }
QComboBox:on { border: 1px solid #158cc5; }
QComboBox::drop-down { width: 25px; border: none; }
QComboBox QAbstractItemView { selection-background-color: #158cc5; selection-color: white; }
QScrollBar:vertical { background: #f0f0f0; width: 10px; }
QLineEdit { border: 1px solid #c6c6c6; }
QPushButton { background: white; border: 1px solid #158cc5; border-radius: 3px; }
QPushButton:hover { background: #158cc5; color: white; }
QPushButton:pressed { background: #106c96; color: white; }
)";

// Rules that show an image, each kept only while its image is compiled in: a rule naming a missing
// image would hide what the style draws by itself (a check box's indicator, a spin box's arrow).
const char *const kImageRules[][2] = {
    {":/image/downArrow.png", "QComboBox::down-arrow { image: url(%1); }"},
    {":/image/switch_off.png", "QCheckBox::indicator { width: 40px; height: 20px; }"
                               "QCheckBox::indicator:unchecked { image: url(%1); }"},
    {":/image/switch_on.png", "QCheckBox::indicator:checked { image: url(%1); }"},
    {":/image/upArrow_gray.png", "QScrollBar::sub-line:vertical { image: url(%1); }"
                                 "QAbstractSpinBox[upIcon=\"disabled\"]::up-arrow { image: url(%1); }"},
    {":/image/downArrow_gray.png", "QScrollBar::add-line:vertical { image: url(%1); }"
                                   "QAbstractSpinBox[downIcon=\"disabled\"]::down-arrow { image: url(%1); }"},
    // A styled spin box frame drops the style's own arrows: only with the arrow images.
    {":/image/upArrow_black.png", "QAbstractSpinBox { border: 1px solid #c6c6c6; }"
                                  "QAbstractSpinBox:focus { border: 1px solid #158cc5; }"
                                  "QScrollBar::sub-line:vertical:hover { image: url(%1); }"
                                  "QAbstractSpinBox[upIcon=\"normal\"]::up-arrow { image: url(%1); }"},
    {":/image/downArrow_black.png", "QScrollBar::add-line:vertical:hover { image: url(%1); }"
                                    "QAbstractSpinBox[downIcon=\"normal\"]::down-arrow { image: url(%1); }"},
};

// Joins the fixed rules and those image rules whose file is found, and returns the text for the
// whole dialog.
QString styleSheetWithImages()
{
    QString sheet = QLatin1String(kStyleSheet);
    for (const auto &rule : kImageRules) {
        // A path that starts with ":/" is looked up in the compiled-in Qt resources, not on disk.
        // The arg call replaces every %1 of a rule, so a rule that uses its image twice, such as
        // the one for upArrow_gray.png, gets the same path in both places.
        if (QFile::exists(QLatin1String(rule[0])))
            sheet += QLatin1String(rule[1]).arg(QLatin1String(rule[0])) + QLatin1Char('\n');
    }
    return sheet;
}

// Fills one CuttingSetForm and appends its page to the outer stack. It sets no captions;
// retranslateUi does that once all three sets exist. The position of the page comes from the order
// of the calls, so setupUi must build the sets in index order.
void buildSet(CuttingSetForm &s, const SetNames &n, QStackedWidget *stack)
{
    s.page = named(new QWidget(stack), n.page);
    s.pageGrid = named(new QGridLayout(s.page), n.pageGrid);
    // Adds one row to the page: the label in column 0, the field over columns 1 and 2. The label
    // comes in as a reference to the pointer, so the new label ends up in the form's own member
    // and retranslateUi can reach it later.
    auto labelled = [&](int row, QLabel *&label, const char *labelName, QWidget *field) {
        label = named(new QLabel(s.page), labelName);
        s.pageGrid->addWidget(label, row, 0);
        s.pageGrid->addWidget(field, row, 1, 1, 2);
        field->setMinimumHeight(25);
    };
    // The field is created before the call because labelled takes the finished widget. The list of
    // sources starts out empty here.
    s.source = named(new QComboBox(s.page), n.source);
    labelled(0, s.sourceLabel, n.sourceLabel, s.source);
    s.frequence = named(new DecimalSpinBox(s.page), n.frequence);
    labelled(1, s.frequenceLabel, n.frequenceLabel, s.frequence);
    s.speed = named(new DecimalSpinBox(s.page), n.speed);
    labelled(2, s.speedLabel, n.speedLabel, s.speed);
    s.power = named(new DecimalSpinBox(s.page), n.power);
    labelled(3, s.powerLabel, n.powerLabel, s.power);
    s.pulse = named(new DecimalSpinBox(s.page), n.pulse);
    labelled(4, s.pulseLabel, n.pulseLabel, s.pulse);

    // A layout made without a parent gets one when addLayout puts it into the page grid below. The
    // label and the combo box have the page as parent from the start.
    s.modeRow = named(new QHBoxLayout(), n.modeRow);
    s.modeLabel = named(new QLabel(s.page), n.modeLabel);
    s.mode = named(new QComboBox(s.page), n.mode);
    s.mode->setMinimumHeight(25);
    s.modeRow->addWidget(s.modeLabel);
    s.modeRow->addWidget(s.mode, 1);
    // Spans four columns, one more than the rows above, as the group box below does too.
    s.pageGrid->addLayout(s.modeRow, 5, 0, 1, 4);

    s.group = named(new QGroupBox(s.page), n.group);
    // A declaration without a selector also reaches the widgets inside the group, and in Qt a
    // sheet set on a widget takes precedence over the one of an ancestor such as the dialog.
    s.group->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    s.groupGrid = named(new QGridLayout(s.group), n.groupGrid);
    s.innerStack = named(new QStackedWidget(s.group), n.innerStack);
    s.groupGrid->addWidget(s.innerStack, 0, 0);
    s.pageGrid->addWidget(s.group, 6, 0, 1, 4);

    // The line page goes into the inner stack first and so gets index 0, the fill page index 1.
    // The storage code relies on this: it uses the stored mode number directly as the page index
    // and treats mode 0 as line.
    s.linePage = named(new QWidget(s.innerStack), n.linePage);
    s.lineGrid = named(new QGridLayout(s.linePage), n.lineGrid);
    s.linePassLabel = named(new QLabel(s.linePage), n.linePassLabel);
    s.linePassTimes = named(new WholeSpinBox(s.linePage), n.linePassTimes);
    s.linePassTimes->setMinimumHeight(25);
    s.lineGrid->addWidget(s.linePassLabel, 0, 0, 1, 2);
    s.lineGrid->addWidget(s.linePassTimes, 0, 2);
    s.offsetLabel = named(new QLabel(s.linePage), n.offsetLabel);
    s.incisionOffset = named(new DecimalSpinBox(s.linePage), n.incisionOffset);
    s.incisionOffset->setMinimumHeight(25);
    s.offsetDirection = named(new QLabel(s.linePage), n.offsetDirection);
    s.lineGrid->addWidget(s.offsetLabel, 1, 0, 1, 2);
    s.lineGrid->addWidget(s.incisionOffset, 1, 2);
    s.lineGrid->addWidget(s.offsetDirection, 1, 3);
    // Row 2 holds nothing and takes the spare height, which keeps the two rows above at the top of
    // the page.
    s.lineGrid->setRowStretch(2, 1);
    s.innerStack->addWidget(s.linePage);

    s.fillPage = named(new QWidget(s.innerStack), n.fillPage);
    s.fillGrid = named(new QGridLayout(s.fillPage), n.fillGrid);
    s.enableFill = named(new QCheckBox(s.fillPage), n.enableFill);
    s.outLine = named(new QCheckBox(s.fillPage), n.outLine);
    // Both boxes start checked. This happens before connectSlotsByName runs, so it reaches no slot
    // of the dialog.
    s.enableFill->setChecked(true);
    s.outLine->setChecked(true);
    s.fillGrid->addWidget(s.enableFill, 0, 0);
    s.fillGrid->addWidget(s.outLine, 0, 2);
    // The counterpart of labelled for the fill page: the label in column 0, the field over columns
    // 1 to 3. It sets a minimum width where labelled sets a minimum height, so the combo and spin
    // boxes set their height themselves.
    auto fillRow = [&](int row, QLabel *&label, const char *labelName, QWidget *field) {
        label = named(new QLabel(s.fillPage), labelName);
        s.fillGrid->addWidget(label, row, 0);
        s.fillGrid->addWidget(field, row, 1, 1, 3);
        field->setMinimumWidth(121);
    };
    s.fillType = named(new QComboBox(s.fillPage), n.fillType);
    s.fillType->setMinimumHeight(25);
    // An entry without text, whose caption retranslateUi sets at index 0. It has to exist by then,
    // or the list would stay empty.
    s.fillType->addItem(QString());
    fillRow(1, s.fillTypeLabel, n.fillTypeLabel, s.fillType);
    // The spacing has a decimal point, so it passes through DecimalInput::fromPlain like the
    // values that are loaded later. The whole numbers 90 and 0 below are set as they stand.
    s.fillSpace = named(new QLineEdit(DecimalInput::fromPlain(QStringLiteral("0.04")), s.fillPage), n.fillSpace);
    fillRow(2, s.fillSpaceLabel, n.fillSpaceLabel, s.fillSpace);
    s.fillAngle = named(new QLineEdit(QStringLiteral("90"), s.fillPage), n.fillAngle);
    fillRow(3, s.fillAngleLabel, n.fillAngleLabel, s.fillAngle);
    s.indentation = named(new QLineEdit(QStringLiteral("0"), s.fillPage), n.indentation);
    fillRow(4, s.indentationLabel, n.indentationLabel, s.indentation);
    s.fillMode = named(new QComboBox(s.fillPage), n.fillMode);
    s.fillMode->setMinimumHeight(25);
    fillRow(5, s.fillModeLabel, n.fillModeLabel, s.fillMode);
    s.fillPassTimes = named(new WholeSpinBox(s.fillPage), n.fillPassTimes);
    s.fillPassTimes->setMinimumHeight(25);
    fillRow(6, s.fillPassLabel, n.fillPassLabel, s.fillPassTimes);
    s.innerStack->addWidget(s.fillPage);
    // The group takes the height of the page it shows, not of the taller fill page.
    QObject::connect(s.innerStack, &QStackedWidget::currentChanged, s.innerStack, [stack = s.innerStack](int current) {
        for (int i = 0; i < stack->count(); ++i)
            stack->widget(i)->setSizePolicy(QSizePolicy::Preferred,
                                            i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    });
    // The line page became current when it was added, before the handler above was connected, so
    // the first state has to be set by hand. Without this line the group would be as tall as the
    // fill page until the mode first changes.
    s.fillPage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    // Page 0 is already current, so this emits no currentChanged and the handler does not run
    // here.
    s.innerStack->setCurrentIndex(0);
    // Row 7 is empty and absorbs the spare height, so the controls stay together at the top when
    // the dialog grows.
    s.pageGrid->setRowStretch(7, 1);

    stack->addWidget(s.page);
}
} // namespace

// The order of the steps matters: the controls must exist before they get captions, carry their
// names before the slots are connected, and have their captions before the size is worked out.
void Ui_CuttingSettingsWidget::setupUi(QDialog *dialog)
{
    // The name serves the QWidget#CuttingSettingsWidget rule of the style sheet. Under another
    // name the white background rule would no longer match.
    dialog->setObjectName(QStringLiteral("CuttingSettingsWidget"));
    dialog->resize(413, 514);
    dialog->setStyleSheet(styleSheetWithImages());
    gridLayout_13 = named(new QGridLayout(dialog), "gridLayout_13");
    stackedWidget_2 = named(new QStackedWidget(dialog), "stackedWidget_2");
    // The loop index becomes the index in sets, in kNames and in the outer stack alike, so one set
    // number addresses all three.
    for (int i = 0; i < 3; ++i)
        buildSet(sets[i], kNames[i], stackedWidget_2);
    gridLayout_13->addWidget(stackedWidget_2, 0, 0, 1, 3);
    // The expanding spacer in column 0 pushes the two buttons to the right edge. The stack above
    // spans the same three columns.
    gridLayout_13->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    OKBtn = named(new QPushButton(dialog), "OKBtn");
    CancleBtn = named(new QPushButton(dialog), "CancleBtn");
    OKBtn->setMinimumSize(81, 25);
    CancleBtn->setMinimumSize(81, 25);
    gridLayout_13->addWidget(OKBtn, 1, 1);
    gridLayout_13->addWidget(CancleBtn, 1, 2);
    retranslateUi(dialog);
    stackedWidget_2->setCurrentIndex(0);
    // Connects the on_<object>_<signal> slots of the dialog to the child with that object name.
    // Whatever was set on the controls above this line has therefore not called any of these
    // slots.
    QMetaObject::connectSlotsByName(dialog);
    // Wider where the translated captions need it (the style sheets set the fonts first).
    for (QWidget *w : dialog->findChildren<QWidget *>())
        w->ensurePolished();
    // Takes the larger value for width and height separately, so the dialog never gets smaller
    // than 413 x 514. With a size hint of 450 x 480, for example, it becomes 450 x 514.
    dialog->resize(dialog->size().expandedTo(dialog->sizeHint()));
}

// Sets the captions for all three sets with the same texts. Every control must already exist,
// since the pointers are used without a check. It changes only texts, so it can run again after a
// change of language without touching the entered values.
void Ui_CuttingSettingsWidget::retranslateUi(QDialog *)
{
    for (CuttingSetForm &s : sets) {
        // The translation is found by this context name together with the source text. Changing
        // either one here without the translation files makes the caption fall back to the source
        // text.
        s.sourceLabel->setText(QCoreApplication::translate("CuttingSettingsWidget", "光源"));
        s.frequenceLabel->setText(QCoreApplication::translate("CuttingSettingsWidget", "频率(kHz)"));
        s.speedLabel->setText(QCoreApplication::translate("CuttingSettingsWidget", "速度(毫米/秒)"));
        s.powerLabel->setText(QCoreApplication::translate("CuttingSettingsWidget", "最大功率(%)"));
        s.pulseLabel->setText(QCoreApplication::translate("CuttingSettingsWidget", "脉宽(ns)"));
        s.modeLabel->setText(QCoreApplication::translate("CuttingSettingsWidget", "模式"));
        s.group->setTitle(QCoreApplication::translate("CuttingSettingsWidget", "通用"));
        s.linePassLabel->setText(QCoreApplication::translate("CuttingSettingsWidget", "通过次数"));
        s.offsetLabel->setText(QCoreApplication::translate("CuttingSettingsWidget", "切口偏移（毫米）"));
        s.offsetDirection->setText(QCoreApplication::translate("CuttingSettingsWidget", "（关）"));
        s.enableFill->setText(QCoreApplication::translate("CuttingSettingsWidget", "使能填充"));
        s.outLine->setText(QCoreApplication::translate("CuttingSettingsWidget", "外框"));
        s.fillTypeLabel->setText(QCoreApplication::translate("CuttingSettingsWidget", "类型"));
        s.fillSpaceLabel->setText(QCoreApplication::translate("CuttingSettingsWidget", "间距"));
        s.fillAngleLabel->setText(QCoreApplication::translate("CuttingSettingsWidget", "角度"));
        s.indentationLabel->setText(QCoreApplication::translate("CuttingSettingsWidget", "缩进"));
        s.fillModeLabel->setText(QCoreApplication::translate("CuttingSettingsWidget", "填充方式"));
        s.fillPassLabel->setText(QCoreApplication::translate("CuttingSettingsWidget", "通过次数"));
        // Renames the entry that buildSet added and keeps the selection. The check covers a list
        // that has been emptied in the meantime.
        if (s.fillType->count() > 0)
            s.fillType->setItemText(0, QCoreApplication::translate("CuttingSettingsWidget", "线填充"));
    }
    OKBtn->setText(QCoreApplication::translate("CuttingSettingsWidget", "OK"));
    CancleBtn->setText(QCoreApplication::translate("CuttingSettingsWidget", "Cancle"));
}
