// The mark panel's construction, its refresh from the board and the enabling of its controls.
#include "CommonPropertyBar/MarkSettingsWidget.h"

#include "CommonApi.h"
#include "DecimalInput.h"
#include "CommonPropertyBar/LaserProgressDialog.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "window/MainWindow.h"
#include "DeviceInfo/PluseFrequencyMap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <limits>

// Logs under a fixed file name, with the line and function of the place where the macro is used.
#define MSW_LOG QMessageLogger("CommonPropertyBar.cpp/MarkSettingsWidget.cpp", __LINE__, Q_FUNC_INFO)

namespace {
// A parameter the device has not reported reads as 0, so every feature bit tested on it counts as
// off.
int deviceParamInt(const char *key)
{
    return CommonApi::GlobaDevParam.value(QLatin1String(key)).toInt();
}
} // namespace

MarkSettingsWidget::MarkSettingsWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MarkSettingsWidget)
{
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);

    // Registered by name so that other code can look it up through ServiceManage. It is a child of
    // this panel and lives no longer than the panel does.
    m_materialParWidget = new MaterialParWidget(this);
    m_materialParWidget->hide();
    ServiceManage::Register(m_materialParWidget, QStringLiteral("MaterialParWidget"));

    // The casts check nothing at run time: each name must be registered with exactly this type
    // before the panel is built. These pointers are kept for the panel's life, and the code here
    // tests them for null before connecting.
    m_lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_config = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    m_network = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    m_mainWindow = static_cast<MainWindow *>(ServiceManage::Get(QStringLiteral("MainWindow")));

    setRBtnExclusive();
    InitSlider();
    InitComboBox();
    InitRollerLineEdit();
    InitDoublePowerSlider();
    // Captions of the installed sources; the buttons wait for a selection like the other rows.
    if (m_lib)
        updateSource(m_lib->getLaserSources());
    InitWidget();
    SaveModeItems();
    HideCanSeeFunction();
    DetermineIsSingleBlueLight();
    updateThicknessMode();
    initGenDataWidget();

    if (m_lib)
        connect(m_lib, &Gravcore::itemSelected, this, &MarkSettingsWidget::onSelectionChanged);

    // Hidden after the set-up steps above, so that none of those leaves them visible. They stay in
    // the form and are still enabled and disabled with the rest; updateControlDisplay shows
    // checkBox_MulMark again for KQ-L models.
    for (QWidget *w : {static_cast<QWidget *>(ui->autoFocusLabel), static_cast<QWidget *>(ui->checkBox_MulMark),
                       static_cast<QWidget *>(ui->label_13), static_cast<QWidget *>(ui->MotorSpeedSlider),
                       static_cast<QWidget *>(ui->MotorSpeedLineEdit), static_cast<QWidget *>(ui->label_11),
                       static_cast<QWidget *>(ui->pluseLineEdit), static_cast<QWidget *>(ui->pluseSlider),
                       static_cast<QWidget *>(ui->MarkNumberSlider)})
        w->hide();

    // The two widgets talk in both directions. Each has a sendFileName signal of its own: the
    // panel's updates the layer parameters over there, the other one's updates the layer list
    // here.
    connect(this, &MarkSettingsWidget::sendFileName, m_materialParWidget, &MaterialParWidget::updateLayerParam);
    connect(this, &MarkSettingsWidget::updateMarkParWidget, m_materialParWidget, &MaterialParWidget::showSelectedLaser);
    connect(m_materialParWidget, &MaterialParWidget::sendFileName, this, &MarkSettingsWidget::updateLayerList);
    connect(m_materialParWidget, &MaterialParWidget::sendLayerSignal, this, &MarkSettingsWidget::updateLayerCurrentItem);
    connect(m_materialParWidget, &MaterialParWidget::sendNewLaserName, this, &MarkSettingsWidget::updateLayerName);
    connect(m_materialParWidget, &MaterialParWidget::needRefreshLayerList, this, &MarkSettingsWidget::refreshLayerComboBox);
    connect(m_materialParWidget, &MaterialParWidget::paramsSaved, this, &MarkSettingsWidget::SendParamsSaved);

    if (m_config)
        m_selectivedFlag = m_config->Get(QStringLiteral("System"), QStringLiteral("SelectivedFlag")).toBool();
    // The flag is read from the configuration first, because a box that changes here can run its
    // stateChanged slot, which stores the box's state again.
    ui->checkBox->setChecked(m_selectivedFlag);
    ui->outLineCheckBox->setChecked(redOutline);
    ui->checkBox_MulMark->setChecked(continuousMarking);

    m_tipDialog = static_cast<MarkTipDialog *>(ServiceManage::Get(QStringLiteral("MarkTipDialog")));
    if (m_tipDialog)
        connect(m_tipDialog, &MarkTipDialog::markSignal, this, &MarkSettingsWidget::onTipMark);
    if (m_network) {
        connect(m_network, &ComNetwork::updateProgress, this, &MarkSettingsWidget::onTransferProgress);
        connect(m_network, &ComNetwork::sendFinish, this, &MarkSettingsWidget::onTransferFinished);
        connect(m_network, &ComNetwork::readTelnet, this, &MarkSettingsWidget::onBoardReply);
    }
    // Both kinds of generation share one failure handler. A finished P run only clears
    // m_awaitingGeneration, while a finished M run has a handler of its own.
    if (m_lib) {
        connect(m_lib, &Gravcore::genMDataProgress, this, &MarkSettingsWidget::onGenerationProgress);
        connect(m_lib, &Gravcore::genMDataFinish, this, &MarkSettingsWidget::onGenerationFinished);
        connect(m_lib, &Gravcore::genMDataFailed, this, &MarkSettingsWidget::onGenerationFailed);
        connect(m_lib, &Gravcore::genPDataFinish, this, [this] { m_awaitingGeneration = false; });
        connect(m_lib, &Gravcore::genPDataFailed, this, &MarkSettingsWidget::onGenerationFailed);
    }

    // Passing `this` as context ends the connection with the panel, so the lambda never runs on a
    // destroyed one.
    if (m_mainWindow)
        connect(m_mainWindow, &MainWindow::SendCameraConnectedStatus, this,
                [this](bool connected) { updateCameraStatus(connected); });
    if (auto *table = static_cast<PluseFrequencyMap *>(ServiceManage::Get(QStringLiteral("PluseFrequencyMap"))))
        connect(table, &PluseFrequencyMap::sendupdatePluse, this, &MarkSettingsWidget::updatePluseRange);
    InitWorkParam();

    // Moves the focus from the thickness field to the panel itself, so keys typed right after
    // start-up do not land in that field. The focus policy has to come first, as a widget without
    // one does not normally take focus.
    ui->thicklessLineEdit->clearFocus();
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
}

MarkSettingsWidget::~MarkSettingsWidget()
{
    // Deleting a child by hand is allowed: it leaves its parent's child list, so the QWidget
    // destructor does not delete it a second time. `ui` holds only pointers; the form's widgets
    // themselves go with the panel.
    delete m_materialParWidget;
    m_materialParWidget = nullptr;
    delete ui;
}

// ---- form operations ----

void MarkSettingsWidget::InitWidget()
{
    // The starting state: everything that edits a shape is off until EnableControl finds a
    // selection. The casts give the list a single element type, and the null test covers the power
    // controls, which are members of the panel and not part of `ui`.
    for (QWidget *w : {static_cast<QWidget *>(ui->comboBox_2), static_cast<QWidget *>(ui->redLightBtn),
                       static_cast<QWidget *>(ui->blueLightBtn), static_cast<QWidget *>(ui->YesWorkRBtn),
                       static_cast<QWidget *>(ui->NoWorkRBtn), static_cast<QWidget *>(ui->frequencySlider),
                       static_cast<QWidget *>(ui->frequencyLineEdit), m_powerSlider,
                       static_cast<QWidget *>(m_powerEdit), static_cast<QWidget *>(ui->SpeedSlider),
                       static_cast<QWidget *>(ui->SpeedEdit), static_cast<QWidget *>(ui->MarkNumberSlider),
                       static_cast<QWidget *>(ui->MarkNumberLineEdit), static_cast<QWidget *>(ui->EditModelBtn),
                       static_cast<QWidget *>(ui->pluseSlider), static_cast<QWidget *>(ui->pluseLineEdit),
                       static_cast<QWidget *>(ui->MotorSpeedSlider), static_cast<QWidget *>(ui->MotorSpeedLineEdit)})
        if (w)
            w->setEnabled(false);
    ui->label_13->hide();

    // Whole numbers from 0 up to the largest int, so an accepted text still fits when it is
    // converted to int.
    ui->MarkNumberLineEdit->setValidator(DecimalInput::wholeValidator(0, std::numeric_limits<int>::max(), this));
    for (QLineEdit *e : {ui->pluseLineEdit, ui->frequencyLineEdit, m_powerEdit, ui->SpeedEdit, ui->lineEdit})
        if (e)
            e->setValidator(DecimalInput::validator(false, 2, this));
    ui->thicklessLineEdit->setValidator(DecimalInput::validator(true, 2, this));
}

void MarkSettingsWidget::initGenDataWidget()
{
    // Meant to run once, from the constructor; a second call would add another dialog and a second
    // progress connection. This connection is made before the constructor's own one to
    // genMDataProgress, so for a direct signal the dialog text changes before onGenerationProgress
    // runs.
    m_progressDialog = new LaserProgressDialog(this);
    connect(m_progressDialog, &LaserProgressDialog::cancelRequested, this, &MarkSettingsWidget::onProgressCancelled);
    if (m_lib)
        connect(m_lib, &Gravcore::genMDataProgress, this,
                [this](int percent) { m_progressDialog->setProgressText(QString::number(percent) + QLatin1Char('%')); });
}

void MarkSettingsWidget::onNewWidget()
{
    // Puts the form back to its starting state for an empty project. InitWidget disables the light
    // buttons, and the installed sources are then applied on top, so this order matters.
    InitWidget();
    ui->comboBox->setCurrentIndex(0);
    ui->progressBar->setValue(0);
    if (m_lib)
        updateSourceLight(m_lib->getLaserSources());
}

void MarkSettingsWidget::onOpenProject()
{
    if (!m_lib)
        return;
    const s_genDataParam p = m_lib->getDataParam();
    ui->lineEdit->setText(DecimalInput::general(p.plateDiam));
    // The mode whose code is the stored plane type; before the list carries codes, its position.
    int index = ui->comboBox->findData(p.planeType);
    if (index < 0)
        index = p.planeType;
    // A combo box sends no currentIndexChanged when the index stays the same. If the project's
    // mode is already the current one, the slot is called by hand so that its work is still done
    // for the newly loaded data.
    if (index == ui->comboBox->currentIndex())
        on_comboBox_currentIndexChanged(index);
    else
        ui->comboBox->setCurrentIndex(index);
}

void MarkSettingsWidget::updateWidget()
{
    // Run when a device connects, since its model and feature bits decide what the panel offers.
    // DetermineIsSingleBlueLight follows updateMarkMode so that it filters the mode list as that
    // call leaves it, and updateControlDisplay comes last so that its model-specific visibility
    // wins.
    MSW_LOG.debug() << "连接设备更新标刻设置窗口";
    updateThicknessMode();
    updateMarkMode();
    DetermineIsSingleBlueLight();
    SingleBlueLight();
    initPluseSliderAndLineEdit();
    HideCanSeeFunction();
    updateControlDisplay();
}

void MarkSettingsWidget::updateControlDisplay()
{
    // Matched by substring, so a longer model name containing the code also counts. A model with
    // neither code leaves the visibility as it was.
    const QString model = CommonApi::GlobalDevInfo.devModel;
    if (model.contains(QLatin1String("KQ-L"))) {
        ui->ProgressLabel->hide();
        ui->progressBar->hide();
        ui->checkBox_MulMark->show();
        ui->thickNessLabel->hide();
    }
    if (model.contains(QLatin1String("KQ-D"))) {
        ui->ProgressLabel->show();
        ui->progressBar->show();
        ui->checkBox_MulMark->hide();
        // The caption belongs to the focus row: alone it would label nothing.
        ui->thickNessLabel->setVisible(deviceParamInt("$FUN1") & 0x1);
        // The box is hidden on this model, so the user could not switch the mode off. The flag is
        // therefore cleared in memory and in the stored settings, or a value left from another
        // device would stay in force.
        continuousMarking = false;
        if (m_config) {
            m_config->Set(QStringLiteral("System"), QStringLiteral("continuousMarking"), false);
            m_config->sync();
        }
    }
}

void MarkSettingsWidget::updateMarkControler()
{
    // Ticking the box locks the individual parameter fields and unticking frees them. Unlike
    // EnableControl, this does not look at the selection.
    const bool useLayers = ui->checkBox_isUseLayers->isChecked();
    ui->checkBox_isUseLayers->setText(useLayers ? tr("使用") : tr("不使用"));
    for (QWidget *w : {static_cast<QWidget *>(ui->frequencySlider), static_cast<QWidget *>(ui->frequencyLineEdit),
                       m_powerSlider, static_cast<QWidget *>(m_powerEdit), static_cast<QWidget *>(ui->SpeedSlider),
                       static_cast<QWidget *>(ui->SpeedEdit), static_cast<QWidget *>(ui->MotorSpeedSlider),
                       static_cast<QWidget *>(ui->MotorSpeedLineEdit), static_cast<QWidget *>(ui->MarkNumberSlider),
                       static_cast<QWidget *>(ui->MarkNumberLineEdit), static_cast<QWidget *>(ui->pluseSlider),
                       static_cast<QWidget *>(ui->pluseLineEdit)})
        if (w)
            w->setEnabled(!useLayers);
}

void MarkSettingsWidget::DetermineIsSingleBlueLight()
{
    // Two bits of the low byte count here: 0x10 keeps the bulk padding controls, 0x20 keeps the
    // batch mode. A value of 16 keeps the padding but drops batch; 48 keeps both; a missing value
    // drops both. This method only takes away: it neither shows the controls again nor puts the
    // item back.
    const int fun0 = deviceParamInt("$FUN0") & 0xFF;
    if (!(fun0 & 0x10)) {
        ui->BulkPaddingLabel->hide();
        ui->EditModelBtn->hide();
        ui->BulkPaddingBtn->hide();
    }
    if (!(fun0 & 0x20)) {
        // Found by its mode number, so the display language does not matter. Once the item is gone
        // findData gives -1, which makes repeated calls harmless.
        const int batch = ui->comboBox->findData(int(MarkModes::Batch));
        if (batch >= 0) {
            // Removing an item before the current one moves the current index: not a mode change.
            const QSignalBlocker block(ui->comboBox);
            ui->comboBox->removeItem(batch);
        }
    }
}

void MarkSettingsWidget::HideVisionMode()
{
    DetermineIsSingleBlueLight();
}

// ---- selection and enabling ----

void MarkSettingsWidget::onSelectionChanged()
{
    // The fields are filled before EnableControl runs, because that reads checkBox_isUseLayers,
    // which has to describe the new selection by then. With nothing selected, showNothingSelected
    // unticks it first.
    const auto selected = m_lib->selectedItems();
    if (selected.isEmpty()) {
        showNothingSelected();
        EnableControl();
        return;
    }
    showObjMarkParam();
    initPluseSliderAndLineEdit();
    EnableControl();
    // first() and firstKey() need a non-empty map, which the early return above guarantees.
    if (selected.first().objType == 20)
        MSW_LOG.debug() << "打印对象的索引号：" << m_lib->getCIMGParam(selected.firstKey());
}

void MarkSettingsWidget::showNothingSelected()
{
    // No shape, so no shape's layer or values: the default layer with its default values, as a new
    // shape gets them. Shown only; nothing is written anywhere.
    const QSignalBlocker layer(ui->comboBox_2), useLayer(ui->checkBox_isUseLayers), f(ui->frequencySlider),
        s(ui->SpeedSlider), p(ui->pluseSlider), n(ui->MarkNumberSlider);
    // The blockers last until the end of the function, so InitWorkParam also runs with these six
    // controls silent. Otherwise their change slots would take the defaults for input by the user.
    ui->comboBox_2->setCurrentIndex(0);
    ui->checkBox_isUseLayers->setChecked(false);
    InitWorkParam();
}

void MarkSettingsWidget::EnableControl()
{
    if (!m_lib)
        return;
    // Works in layers: the selection and the layer box set the broad state, then missing light
    // sources and an empty drawing switch single buttons off. The later steps must stay last,
    // since setAll would enable those buttons again.
    const bool any = !m_lib->selectedItems().isEmpty();
    const QList<QWidget *> always{ui->comboBox_2, ui->redLightBtn, ui->blueLightBtn, ui->YesWorkRBtn, ui->NoWorkRBtn,
                                  ui->checkBox_isUseLayers};
    const QList<QWidget *> params{ui->pluseLineEdit,    ui->pluseSlider,        ui->frequencySlider, ui->frequencyLineEdit,
                                  m_powerSlider,        m_powerEdit,            ui->SpeedSlider,     ui->SpeedEdit,
                                  ui->MarkNumberSlider, ui->MarkNumberLineEdit, ui->MotorSpeedSlider,
                                  ui->MotorSpeedLineEdit};
    const auto setAll = [](const QList<QWidget *> &list, bool on) {
        for (QWidget *w : list)
            if (w)
                w->setEnabled(on);
    };
    if (any) {
        setAll(always, true);
        // A shape that uses a layer keeps its layer, light and work buttons but has its own
        // parameters locked. EditModelBtn is in neither list: it is switched on only in the other
        // branch, and off below when there are no graphics items.
        if (ui->checkBox_isUseLayers->isChecked()) {
            setAll(params, false);
        } else {
            setAll(params, true);
            ui->EditModelBtn->setEnabled(true);
            // It belongs to `params`, so it has just been enabled and must be switched off again
            // afterwards; the mark count is then entered through MarkNumberLineEdit alone.
            ui->MarkNumberSlider->setEnabled(false);
        }
    } else {
        setAll(always, false);
        setAll(params, false);
    }
    // Applies whatever the selection says: a light the machine lacks cannot be chosen even for a
    // selected shape.
    if (!m_hasRedLight)
        ui->redLightBtn->setEnabled(false);
    if (!m_hasBlueLight)
        ui->blueLightBtn->setEnabled(false);
    if (!m_lib->hasGraphicsItems())
        ui->EditModelBtn->setEnabled(false);
}

void MarkSettingsWidget::EnableFlashBtn()
{
    ui->CaputrueBtn->setEnabled(true);
}

// ---- job options ----

void MarkSettingsWidget::on_checkBox_stateChanged(int state)
{
    // Only a full tick counts; a partly checked state reads as false. The value is synced at once,
    // and the constructor reads it back under the same group and key.
    m_selectivedFlag = state == Qt::Checked;
    if (m_config) {
        m_config->Set(QStringLiteral("System"), QStringLiteral("SelectivedFlag"), m_selectivedFlag);
        m_config->sync();
    }
}

void MarkSettingsWidget::on_outLineCheckBox_stateChanged(int state)
{
    // The constructor fills the box from redOutline and not from the configuration, so the
    // variable and the stored value are updated together here.
    redOutline = state == Qt::Checked;
    if (m_config) {
        m_config->Set(QStringLiteral("System"), QStringLiteral("redOutline"), redOutline);
        m_config->sync();
    }
}

void MarkSettingsWidget::on_checkBox_MulMark_stateChanged(int state)
{
    // Uses the same key that updateControlDisplay resets to false for KQ-D models; the two must
    // stay the same, or that reset would miss the stored value.
    continuousMarking = state == Qt::Checked;
    MSW_LOG.debug() << "continuousMarking:" << (continuousMarking ? "true" : "false");
    if (m_config) {
        m_config->Set(QStringLiteral("System"), QStringLiteral("continuousMarking"), continuousMarking);
        m_config->sync();
    }
}
