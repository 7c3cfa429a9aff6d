// Menu actions: device and tool pages, log export, the offset dialog and the language switch.
#include "StelvinWidget.h"

#include "CommonApi.h"
#include "ConfigSettings.h"
#include "DecimalInput.h"
#include "Globals.h"
#include "LogHandlerPrivate.h"
#include "StelvinWidgetForm.h"
#include "Translations.h"
#include "DeviceInfo/AreaMirrorCorrect.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "DeviceInfo/DeviceInformationWidget.h"
#include "DeviceInfo/LaserSources.h"
#include "window/MainWindow.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "MatchManage.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"
#include "DeviceInfo/PortWidget.h"
#include "stl3D/stl3DModelWidget.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDebug>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The first look marks the confirming button in both language boxes, the second the declining one.
const char *const kYesLook = "QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}"
                             "QPushButton:hover{background-color: #02b5ec;}";
const char *const kNoLook = "QPushButton {background-color: #f0f0f0;color: #333333;border: 1px solid #d0d0d0;"
                            "border-radius: 4px;}QPushButton:hover{background-color: #e0e0e0;}";

// Gives a message box a fixed-size frame, a minimum size and a font. It replaces all window flags,
// which would hide a box already on screen, so it must be called before exec.
void styleBox(QMessageBox &box)
{
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setMinimumSize(300, 100);
    box.setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
}
} // namespace

// Opens the device page and routes its signals to the match manager, the mark settings and the
// vision window. The receivers outlive the page, and Qt drops the connections when the page is
// deleted on closing, so repeated openings do not deliver a signal twice.
void StelvinWidget::on_actionDeviceInformation_triggered()
{
    auto *hub = new DeviceInformationWidget(this);
    // A new hub each time: a closed one goes, with the pages it keeps.
    hub->setAttribute(Qt::WA_DeleteOnClose);
    connect(hub, &DeviceInformationWidget::sendStepDistance, m_matchManage, &MatchManage::onReceiveStepDistance);
    connect(hub, &DeviceInformationWidget::sendDirection, m_matchManage, &MatchManage::onReceiveDirection);
    connect(hub, &DeviceInformationWidget::sendAutoFocus, m_markSettingsWidget, &MarkSettingsWidget::updateAutoFocus);
    connect(hub, &DeviceInformationWidget::sendupdateMarkModeSignal, m_markSettingsWidget,
            &MarkSettingsWidget::updateMarkMode);
    // m_visionWindow is read when the signal arrives, not when it is connected, so it may be
    // created after this page opens but must exist by the first exposure change.
    connect(hub, &DeviceInformationWidget::sendExposureSignal, this,
            [this](int value) { m_visionWindow->updateCameraExposure(value); });
    hub->show();
}

void StelvinWidget::on_actioncorrection_triggered()
{
    // A device status without an "fm" entry yields 0, so the page then opens with lens index 0.
    const int lens = CommonApi::GlobaDevStatus.value(QStringLiteral("fm")).toInt();
    qDebug() << "打开时候的场镜索引：" << lens;
    auto *page = new AreaMirrorCorrect(lens, this);
    page->setAttribute(Qt::WA_DeleteOnClose);
    // Signals run in both directions: the device panel and this window update the page, and the
    // page asks the mark panel and this window to act. With two pages open, each has its own set
    // of connections and both react to an update.
    connect(m_connectDevicesWidget, &ConnectDevicesWidget::updateMirrorCorrectWidget, page,
            &AreaMirrorCorrect::updateCorrectShow, Qt::UniqueConnection);
    connect(page, &AreaMirrorCorrect::sendConsecutiveMarkCircle, m_markSettingsWidget, &MarkSettingsWidget::MarkCircle,
            Qt::UniqueConnection);
    connect(page, &AreaMirrorCorrect::resetCorXYCoefficient, this, &StelvinWidget::onResetXYCoefficient,
            Qt::UniqueConnection);
    connect(this, &StelvinWidget::updateVisCorSymbol, page, &AreaMirrorCorrect::judgeIsVisCorMirror,
            Qt::UniqueConnection);
    // destroyed is emitted from the QObject destructor, when the AreaMirrorCorrect part is already
    // gone. The pointer may be used here as a plain QObject only, never cast back to the page
    // type.
    connect(page, &QObject::destroyed, this, [this](QObject *gone) {
        qDebug() << "矫正窗口销毁，已断开所有信号槽连接";
        disconnect(gone, nullptr, nullptr, nullptr);
    });
    page->show();
}

void StelvinWidget::on_actionLaser_triggered()
{
    auto *page = new LaserSources(this);
    page->setAttribute(Qt::WA_DeleteOnClose);
    connect(page, &LaserSources::sendUpdateSourceLight, m_markSettingsWidget, &MarkSettingsWidget::updateLaserSource,
            Qt::UniqueConnection);
    // Its own size first: a window not sized yet would take its size only when shown. It is
    // centred on the window and kept on the screen as it shows (WindowPlacement).
    page->adjustSize();
    page->show();
}

void StelvinWidget::on_actionport_triggered()
{
    auto *page = new PortWidget(this);
    // The connection removes itself after its first delivery, so a page takes just the first port
    // parameters that arrive after it was opened and is not overwritten while the user edits.
    connect(m_connectDevicesWidget, &ConnectDevicesWidget::updatePortParams, page, &PortWidget::updateShow,
            Qt::SingleShotConnection);
    page->show();
}

void StelvinWidget::on_MaterialTestingAction_triggered()
{
    auto *matrix = new MaterialMatrixProcessWidget(this);
    matrix->setAttribute(Qt::WA_DeleteOnClose);
    matrix->show();
    connect(matrix, &MaterialMatrixProcessWidget::SendMarkSignal, m_markSettingsWidget,
            &MarkSettingsWidget::onMaterialMark);
    connect(matrix, &MaterialMatrixProcessWidget::SendFrameSignal, m_markSettingsWidget,
            &MarkSettingsWidget::onMaterialFrame);
    // The progress connection below has this window as its context, so it outlives the page, which
    // is deleted on closing. The guarded pointer becomes null at that moment, and later progress
    // texts are then ignored instead of reaching a deleted object.
    QPointer<MaterialMatrixProcessWidget> guard(matrix);
    connect(m_connectDevicesWidget, &ConnectDevicesWidget::sendProgressDialogSignal, this,
            [guard](const QString &text) {
                if (guard)
                    guard->updateProgressDialogShow(text);
            });
}

void StelvinWidget::on_actionExport_logs_triggered()
{
    LogHandlerPrivate::exportTodayLog(this);
}

// Asks for an X and Y offset and hands it to the vision window. The dialog lives on the stack and
// exec blocks until it closes, which is what allows the apply handler to capture the local
// variables by reference; with a non-blocking show they would be gone.
void StelvinWidget::on_actionCorrectingDeviations_triggered()
{
    QDialog dialog(this);
    dialog.setWindowTitle(tr("矫正偏移设置"));
    dialog.setFixedSize(300, 170);
    auto *layout = new QVBoxLayout(&dialog);
    auto *grid = new QGridLayout;
    auto *xEdit = new QLineEdit(DecimalInput::fromPlain(QStringLiteral("0.000")), &dialog);
    auto *yEdit = new QLineEdit(DecimalInput::fromPlain(QStringLiteral("0.000")), &dialog);
    for (QLineEdit *edit : {xEdit, yEdit})
        edit->setValidator(DecimalInput::validator(true, 3, edit));
    auto *unit = new QComboBox(&dialog);
    // The order matters: the apply handler takes index 0 as millimetres and any other as pixels.
    unit->addItems({tr("毫米 (mm)"), tr("像素 (px)")});
    grid->addWidget(new QLabel(tr("X 方向偏移:"), &dialog), 0, 0);
    grid->addWidget(xEdit, 0, 1);
    grid->addWidget(new QLabel(tr("Y 方向偏移:"), &dialog), 1, 0);
    grid->addWidget(yEdit, 1, 1);
    grid->addWidget(new QLabel(tr("单位:"), &dialog), 2, 0);
    grid->addWidget(unit, 2, 1);
    layout->addLayout(grid);
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *apply = new QPushButton(tr("应用"), &dialog);
    auto *cancel = new QPushButton(tr("取消"), &dialog);
    row->addWidget(apply);
    row->addWidget(cancel);
    layout->addLayout(row);

    ConfigSettings vision(markConfigPath(QStringLiteral("VisionSeting.ini")));
    // Read afresh each time the dialog opens. A missing or non-numeric entry becomes 0, which
    // turns every millimetre offset into 0, while pixel offsets keep their value.
    const double scale = vision.Get(QStringLiteral("VisionCorrection"), QStringLiteral("Redcorrect_scale")).toDouble();
    qDebug() << "redcorrect_scale:" << scale;
    auto *correct = new AreaMirrorCorrect(CommonApi::GlobaDevStatus.value(QStringLiteral("fm")).toInt(), nullptr);

    connect(apply, &QPushButton::clicked, &dialog, [&] {
        double dx = std::clamp(DecimalInput::toDouble(xEdit->text()), -9999.0, 9999.0);
        double dy = std::clamp(DecimalInput::toDouble(yEdit->text()), -9999.0, 9999.0);
        // Millimetres are multiplied by scale times 50: with a scale of 1.5, an input of 2 becomes
        // 150, while 2 pixels stay 2. The limit of 9999 applies to the typed number before this
        // step, so the converted value can be larger.
        if (unit->currentIndex() == 0) {
            dx *= scale * 50;
            dy *= scale * 50;
        }
        qDebug() << "dx:" << dx << "dy:" << dy;
        m_visionWindow->applyViewOffset(dx, dy, scale);
        dialog.accept();
    });
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.exec();

    disconnect(correct, nullptr, nullptr, nullptr);
    correct->close();
    // This object was created without a parent, so the delayed deleteLater is what frees it.
    QTimer::singleShot(2000, correct, &QObject::deleteLater);
}

// The switch has no default branch, so a compiler can warn when a new language is added without a
// name. A value outside the list gives an empty string.
QString StelvinWidget::languageName(Language language) const
{
    switch (language) {
    case Chinese: return tr("中文");
    case English: return tr("英语");
    case Portuguese: return tr("葡萄牙语");
    case Spanish: return tr("西班牙语");
    case French: return tr("法语");
    case Japanese: return tr("日本語");
    case German: return tr("德语");
    case Italian: return tr("意大利语");
    }
    return QString();
}

// The Language menu checks the language the program starts in next, whatever the entry picked
// and however its question was answered.
void StelvinWidget::markCurrentLanguage()
{
    // An entry's position here is compared with m_currentLanguage, so the order must match the
    // numeric values of Language. A new language has to be inserted at the position equal to its
    // value.
    const QList<QAction *> actions{ui->actionChinese, ui->actionEnglise, ui->actionPortugal, ui->actionSpain,
                                   ui->actionFrench,  ui->actionJapanese, ui->actionGerman,  ui->actionItalian};
    // The group is made on the first call, and later calls only move the check mark. The optional
    // exclusive policy allows no entry to be checked; a strict one would refuse to uncheck the
    // last entry, leaving a wrong mark when no index matches.
    if (!m_languageGroup) {
        m_languageGroup = new QActionGroup(this);
        m_languageGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        for (QAction *action : actions) {
            action->setCheckable(true);
            m_languageGroup->addAction(action);
        }
    }
    // setChecked emits toggled but not triggered, so moving the mark does not start changeLanguage
    // again.
    for (int index = 0; index < actions.size(); ++index)
        actions.at(index)->setChecked(index == m_currentLanguage);
}

// Asks for confirmation, stores the choice and tells the user to restart; the running texts are
// not changed. The scope guard runs on every way out. After a refusal it returns the mark to the
// old language, and after a confirmation it finds m_currentLanguage already updated and marks the
// new one.
void StelvinWidget::changeLanguage(Language language)
{
    // Triggering an entry has already moved the check mark; it goes back where it belongs.
    const auto restoreMark = qScopeGuard([this] { markCurrentLanguage(); });
    // Picking the current language ends here without a question. The range check accepts 0 to 7,
    // matching the eight menu entries, and must grow along with them.
    if (int(language) == m_currentLanguage || int(language) < 0 || int(language) > 7)
        return;

    QMessageBox ask(QMessageBox::Question, tr("语言切换"),
                    tr("确定要切换到 %1 吗？\n应用将在重启后使用新语言。").arg(languageName(language)),
                    QMessageBox::Yes | QMessageBox::No, this);
    styleBox(ask);
    QAbstractButton *yes = ask.button(QMessageBox::Yes);
    yes->setText(tr("是"));
    yes->setMinimumSize(40, 25);
    yes->setStyleSheet(QLatin1String(kYesLook));
    QAbstractButton *no = ask.button(QMessageBox::No);
    no->setText(tr("否"));
    no->setMinimumSize(40, 25);
    no->setStyleSheet(QLatin1String(kNoLook));
    // Closing the box without choosing counts as a refusal, since anything other than Yes returns
    // before a value is stored.
    if (ask.exec() != QMessageBox::Yes)
        return;

    m_currentLanguage = int(language);
    qDebug() << "currentLanguage" << m_currentLanguage;
    m_settings->Set(QStringLiteral("System"), QStringLiteral("currentLanguage"), m_currentLanguage);
    m_settings->sync();
    {
        // The panels' widths differ between languages: the next start lays the centre out afresh.
        QSettings state(markConfigPath(QStringLiteral("SplitterState.ini")), QSettings::IniFormat);
        // Removes the centre splitter's entry alone and keeps the rest of the file. With no stored
        // entry, the default proportions from InitWidgetStyle apply.
        state.remove(QStringLiteral("CenterSplitter/State"));
        state.sync();
    }

    QMessageBox done(QMessageBox::Information, tr("重启应用"), tr("语言设置已保存。请重启应用使更改生效。"),
                     QMessageBox::Ok, this);
    styleBox(done);
    QAbstractButton *ok = done.button(QMessageBox::Ok);
    ok->setText(tr("确定"));
    ok->setMinimumSize(40, 25);
    ok->setStyleSheet(QLatin1String(kYesLook));
    done.exec();
}

// These slots are found by name, so each must repeat its action's object name exactly, including
// spellings such as actionEnglise. Renaming one side alone still compiles, but the menu entry
// stops working.
void StelvinWidget::on_actionChinese_triggered() { changeLanguage(Chinese); }
void StelvinWidget::on_actionEnglise_triggered() { changeLanguage(English); }
void StelvinWidget::on_actionPortugal_triggered() { changeLanguage(Portuguese); }
void StelvinWidget::on_actionSpain_triggered() { changeLanguage(Spanish); }
void StelvinWidget::on_actionFrench_triggered() { changeLanguage(French); }
void StelvinWidget::on_actionJapanese_triggered() { changeLanguage(Japanese); }
void StelvinWidget::on_actionGerman_triggered() { changeLanguage(German); }
void StelvinWidget::on_actionItalian_triggered() { changeLanguage(Italian); }

// Reuses one existing widget, and the laser source is set up again on each opening, after the
// window is shown.
void StelvinWidget::receiveOpen3DMarkWidget()
{
    m_stl3DModelWidget->showMaximized();
    m_stl3DModelWidget->initLaserSource();
}

// Copies the globals into the window's own flags and refreshes both labels. Call it after Grid or
// CrossLine was changed outside the menu, so that the next menu click toggles from the real state.
void StelvinWidget::onUpdateStatusBar()
{
    m_gridShown = Grid;
    m_guideShown = CrossLine;
    UpdateGuideStatus(CrossLine);
    UpdateGridStatus(Grid);
}

// Rearranges the first row of job buttons. With true, the two data buttons disappear and the two
// send buttons cover two columns each, lining up with pause and stop below; with false, all four
// stand side by side. The send buttons stay visible in both cases, so F1 and F2 keep a visible
// counterpart.
void StelvinWidget::onUpdateBtn(bool symbol)
{
    m_buttonGrid->removeWidget(m_previewBtn);
    m_buttonGrid->removeWidget(m_sendPreviewBtn);
    m_buttonGrid->removeWidget(m_startWorkBtn);
    m_buttonGrid->removeWidget(m_sendLaserDateBtn);
    if (symbol) {
        // Taking a widget out of a layout neither hides nor deletes it. Without hide, the button
        // would stay on screen at its old place and overlap the widened ones.
        m_previewBtn->hide();
        m_startWorkBtn->hide();
        m_buttonGrid->addWidget(m_sendPreviewBtn, 0, 0, 1, 2);
        m_buttonGrid->addWidget(m_sendLaserDateBtn, 0, 2, 1, 2);
    } else {
        m_previewBtn->show();
        m_startWorkBtn->show();
        m_buttonGrid->addWidget(m_previewBtn, 0, 0);
        m_buttonGrid->addWidget(m_sendPreviewBtn, 0, 1);
        m_buttonGrid->addWidget(m_startWorkBtn, 0, 2);
        m_buttonGrid->addWidget(m_sendLaserDateBtn, 0, 3);
    }
}
