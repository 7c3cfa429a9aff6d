// Marking modes: the mode list by the board's capabilities, what a mode change does, the rotary
// diameters, the motor-speed row, the single-item preview and the start-up styling.
#include "CommonPropertyBar/MarkSettingsWidget.h"

#include "CommonApi.h"
#include "DecimalInput.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/MarkModes.h"
#include "CommonPropertyBar/LayerFile.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QCheckBox>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include <cmath>
#include <memory>

// Keeps the panel in step with the marking mode chosen in comboBox. The board's parameters decide
// which modes are listed, so an entry's position and its mode number can differ; the number
// travels as the entry's data. on_comboBox_currentIndexChanged is the centre: it stores the mode,
// sizes the rotary scene, tells a connected board and shows the controls that belong to the mode.
// SaveModeItems must run before updateMarkMode, which rebuilds the list from the saved entries.
// Diameter and motor-speed edits are passed on to m_lib, and MarkCircle requests the preview of
// one item.
#define MSW_LOG QMessageLogger("CommonPropertyBar.cpp/MarkSettingsWidget.cpp", __LINE__, Q_FUNC_INFO)

namespace {
// Wait between the $SF command and the preview generation in MarkCircle.
constexpr int kCircleDelayMs = 300;

// A parameter that is not in the table reads as 0, so the bit tests built on it fail and the
// feature counts as absent.
int devParamInt(const char *key)
{
    return CommonApi::GlobaDevParam.value(QLatin1String(key)).toInt();
}

double devParamDouble(const char *key)
{
    return CommonApi::GlobaDevParam.value(QLatin1String(key)).toDouble();
}
} // namespace

// Bit 1 of the axis parameter picks the direction: set gives 1, clear gives 2. For 3, (3 >> 1) & 1
// is 1 and the result is 1; for 5 it is 0 and the result is 2. The other bits have no effect.
int MarkSettingsWidget::rotaryOrientation(int axisParam)
{
    return 2 - ((axisParam >> 1) & 1);
}

// A QSlider holds integers, so the slider counts hundredths of the speed: 12.34 becomes 1234.
// Rounding is needed because 0.29 * 100 comes out just below 29 in binary and a plain cast would
// give 28. Code that reads the slider must divide by 100 again.
int MarkSettingsWidget::motorSteps(double speed)
{
    return static_cast<int>(std::round(speed * 100.0));
}

// Records the full list and gives each entry its position as its mode number. Run after
// updateMarkMode has dropped entries, it would lose the dropped modes and renumber the rest.
void MarkSettingsWidget::SaveModeItems()
{
    m_modeItems.clear();
    for (int i = 0; i < ui->comboBox->count(); ++i)
        m_modeItems.append({ui->comboBox->itemText(i), QVariant(i)});
}

// The mode in use is kept if the board still offers it; otherwise the first entry is taken. The
// change slot is called by hand because the rebuild was silenced, and because the visible controls
// depend on the board's parameters even when the mode stays the same.
void MarkSettingsWidget::updateMarkMode()
{
    int index = 0;
    {
        const QSignalBlocker block(ui->comboBox);
        const int fun2 = devParamInt("$FUN2");
        const int fun0 = devParamInt("$FUN0");
        ui->comboBox->clear();
        for (int i = 0; i < m_modeItems.size(); ++i) {
            // Mode 0 is always listed and the others need their bit. With $FUN2 = 6 and $FUN0 = 0,
            // modes 1 and 2 pass (6 & 2, 6 & 4), while 3 fails (6 & 8 is 0) and so does 4. A saved
            // entry beyond position 4 is not listed.
            const bool offered = i == 0 || (i == 1 && (fun2 & 0x02)) || (i == 2 && (fun2 & 0x04))
                                 || (i == 3 && (fun2 & 0x08)) || (i == 4 && (fun0 & 0x20));
            if (offered)
                ui->comboBox->addItem(m_modeItems.at(i).first, m_modeItems.at(i).second);
        }
        // findData searches for the mode number and returns a position: with only modes 0 and 3
        // listed, mode 3 is at position 1.
        index = ui->comboBox->findData(MarkModes::current());
        if (index < 0)
            index = 0;
    }
    on_comboBox_currentIndexChanged(index);
}

// Carries out a mode change, whether the user or updateMarkMode asks for it. The order matters:
// the box is set first, then the mode is stored, and the MarkModes::is() tests after that read the
// stored mode. An emptied box reports index -1, which is treated as 0.
void MarkSettingsWidget::on_comboBox_currentIndexChanged(int index)
{
    const int fun0 = devParamInt("$FUN0");
    const int m301 = devParamInt("$M301");
    const int m401 = devParamInt("$M401");
    if (index < 0) {
        MSW_LOG.debug() << "标刻模式收到无效 index:" << index << "，强制置为 0";
        index = 0;
    }
    {
        // Setting the index from here must not run the change a second time.
        const QSignalBlocker block(ui->comboBox);
        ui->comboBox->setCurrentIndex(index);
    }
    MarkModes::setCurrent(modeIndex());

    const bool roller = MarkModes::is(MarkModes::Roller);
    const bool gripper = MarkModes::is(MarkModes::Gripper);
    const bool wide = MarkModes::is(MarkModes::Wide);
    const bool flat = MarkModes::is(MarkModes::Flat);
    const bool batch = MarkModes::is(MarkModes::Batch);
    const bool rotary = roller || gripper;
    // Outside the rotary modes the size goes back to 0, so the circumference of an earlier roller
    // or gripper does not linger.
    if (!rotary && m_lib)
        m_lib->setRotateSceneSize(0.0, 0);
    // The scene takes the circumference as its size: a diameter of 50 gives M_PI * 50, about
    // 157.08. Roller and gripper each have their own diameter and axis parameter, which must stay
    // paired.
    const auto showDiameter = [this](double d, int orientation) {
        {
            const QSignalBlocker block(ui->lineEdit);
            ui->lineEdit->setText(DecimalInput::general(d));
        }
        MSW_LOG.debug() << "重新设置显示大小" << d;
        if (m_lib)
            m_lib->setRotateSceneSize(M_PI * d, orientation);
    };
    if (gripper)
        showDiameter(diameter, rotaryOrientation(m401));
    else if (roller)
        showDiameter(Roller_diameter, rotaryOrientation(m301));
    ui->label_12->setVisible(rotary);
    ui->lineEdit->setVisible(rotary);
    const bool motor = rotary || wide;
    ui->label_13->setVisible(motor);
    ui->MotorSpeedSlider->setVisible(motor);
    ui->MotorSpeedLineEdit->setVisible(motor);

    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    if (net && net->isConnectedTelnet()) {
        // The number sent comes from the entry's data, not its position: with only modes 0 and 3
        // listed, the second entry sends $DM=3.
        const QByteArray cmd = "$DM=" + QByteArray::number(ui->comboBox->currentData().toInt()) + "\n";
        net->sendTelnet(cmd);
        MSW_LOG.debug() << "send cmd : " << cmd;
    }

    if (flat) {
        if (fun0 & 0x10) {
            ui->EditModelBtn->show();
            ui->BulkPaddingBtn->show();
            ui->BulkPaddingLabel->show();
        }
        if (fun0 & 0x08) {
            ui->openCameraBtn->show();
            ui->closeCameraBtn->show();
            ui->CaputrueBtn->show();
        }
    } else if (batch) {
        if (fun0 & 0x20) {
            ui->EditModelBtn->show();
            ui->BulkPaddingBtn->hide();
            ui->BulkPaddingLabel->show();
        }
        ui->openCameraBtn->show();
        ui->closeCameraBtn->show();
        ui->CaputrueBtn->show();
    } else {
        // The casts give the list one element type; with buttons and labels mixed, the compiler
        // could not deduce it.
        for (QWidget *w : {static_cast<QWidget *>(ui->EditModelBtn), static_cast<QWidget *>(ui->BulkPaddingBtn),
                           static_cast<QWidget *>(ui->CaputrueBtn), static_cast<QWidget *>(ui->BulkPaddingLabel),
                           static_cast<QWidget *>(ui->openCameraBtn), static_cast<QWidget *>(ui->closeCameraBtn)})
            w->hide();
    }

    updateMotorSpeedRange();
    emit SendHideImgFrame();
    emit SendUpdateImgModeCb();

    if (m_lib) {
        // This is a fresh record, not a copy of the one m_lib holds, so fields not set here go in
        // with a new record's values.
        s_genDataParam p;
        p.planeType = ui->comboBox->currentData().toInt();
        p.plateDiam = diameter;
        p.bPlate = ui->MarkNumberSlider->value();
        m_lib->setDataParam(p);
    }
}

// Bit 0x08 of $FUN0 shows or hides the camera controls first, and the mode check comes second so
// that it wins: outside Batch and Flat the camera buttons are hidden even when the bit is set.
// checkBox_CancelBackgroundImage follows the bit alone.
void MarkSettingsWidget::HideCanSeeFunction()
{
    const bool camera = devParamInt("$FUN0") & 0x08;
    for (QWidget *w : {static_cast<QWidget *>(ui->openCameraBtn), static_cast<QWidget *>(ui->closeCameraBtn),
                       static_cast<QWidget *>(ui->CaputrueBtn),
                       static_cast<QWidget *>(ui->checkBox_CancelBackgroundImage)})
        w->setVisible(camera);
    const int current = modeIndex();
    if (current != MarkModes::Batch && current != MarkModes::Flat) {
        for (QWidget *w : {static_cast<QWidget *>(ui->EditModelBtn), static_cast<QWidget *>(ui->BulkPaddingBtn),
                           static_cast<QWidget *>(ui->CaputrueBtn), static_cast<QWidget *>(ui->BulkPaddingLabel),
                           static_cast<QWidget *>(ui->openCameraBtn), static_cast<QWidget *>(ui->closeCameraBtn)})
            w->hide();
    }
}

// Run this once: a second connect would make onDiameterEdited run twice for each keystroke.
// textEdited comes only from the user's typing, so a diameter set by code does not come back as an
// edit. The row stays hidden until a rotary mode shows it.
void MarkSettingsWidget::InitRollerLineEdit()
{
    MSW_LOG.debug() << "初始化滚轴直径" << diameter;
    {
        const QSignalBlocker block(ui->lineEdit);
        ui->lineEdit->setText(DecimalInput::general(diameter));
    }
    connect(ui->lineEdit, &QLineEdit::textEdited, this, &MarkSettingsWidget::onDiameterEdited);
    ui->label_12->hide();
    ui->lineEdit->hide();
}

// Runs at each keystroke, so typing 50 stores 5 and then 50, each time in the settings and in the
// scene size. Text that is not a number keeps the last diameter, which is then written again. The
// mode decides which of the two diameters changes; outside the rotary modes nothing happens.
void MarkSettingsWidget::onDiameterEdited(const QString &text)
{
    auto *config = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    const int current = modeIndex();
    bool ok = false;
    const double value = DecimalInput::toDouble(text, &ok);
    if (current == MarkModes::Gripper) {
        if (ok)
            diameter = value;
        MSW_LOG.debug() << "夹爪直径" << diameter;
        if (m_lib) {
            // The gripper also updates the record m_lib holds, reading it first so that its other
            // fields are kept. The roller branch only saves its diameter and resizes the scene.
            s_genDataParam p = m_lib->getDataParam();
            p.planeType = 2;
            p.plateDiam = diameter;
            p.bPlate = 1;
            m_lib->setDataParam(p);
        }
        if (config) {
            config->Set(QStringLiteral("System"), QStringLiteral("diameter"), diameter);
            config->sync();
        }
        const int m401 = devParamInt("$M401");
        const int orientation = rotaryOrientation(m401);
        MSW_LOG.debug() << "夹爪摆向M401值：" << ((m401 >> 1) & 1) << "，对应方向：" << orientation;
        MSW_LOG.debug() << "重新设置显示大小" << diameter;
        if (m_lib)
            m_lib->setRotateSceneSize(M_PI * diameter, orientation);
    }
    if (current == MarkModes::Roller) {
        if (ok)
            Roller_diameter = value;
        MSW_LOG.debug() << "滚轴直径" << Roller_diameter;
        if (config) {
            config->Set(QStringLiteral("System"), QStringLiteral("Roller_diameter"), Roller_diameter);
            config->sync();
        }
        const int m301 = devParamInt("$M301");
        const int orientation = rotaryOrientation(m301);
        MSW_LOG.debug() << "滚轴摆向M301值：" << ((m301 >> 1) & 1) << "，对应方向：" << orientation;
        MSW_LOG.debug() << "重新设置显示大小" << Roller_diameter;
        if (m_lib)
            m_lib->setRotateSceneSize(M_PI * Roller_diameter, orientation);
    }
}

void MarkSettingsWidget::onUpdateMotorRange()
{
    updateMotorSpeedRange();
}

// Fits the motor-speed row to the current mode; modes without a motor return before the row is
// touched. The speed shown starts as the board's value, or 10 when that is not positive, and with
// a selection the mspeed of the first selected item replaces it.
void MarkSettingsWidget::updateMotorSpeedRange()
{
    MSW_LOG.debug() << "更新电机速度范围";
    const int current = modeIndex();
    double shown = 0.0;
    double maximum = 0.0;
    if (current == MarkModes::Roller) {
        shown = devParamDouble("$M308");
        maximum = devParamDouble("$M309");
    } else if (current == MarkModes::Gripper) {
        shown = devParamDouble("$M408");
        maximum = devParamDouble("$M409");
    } else if (current == MarkModes::Wide) {
        shown = devParamDouble("$M508");
        maximum = devParamDouble("$M509");
    } else {
        return;
    }
    // The range is in hundredths: a maximum of 15 gives 1 to 1500. Without a positive maximum the
    // upper end is 2000, a speed of 20.
    ui->MotorSpeedSlider->setRange(1, maximum > 0.0 ? motorSteps(maximum) : 2000);
    double value = shown > 0.0 ? shown : 10.0;
    if (m_lib) {
        const auto selected = m_lib->selectedItems();
        if (!selected.isEmpty())
            value = m_lib->getBaseParam(selected.firstKey()).mspeed;
    }
    // Both controls are silenced so that showing a value is not taken for an edit and written to
    // the selection.
    const QSignalBlocker blockEdit(ui->MotorSpeedLineEdit);
    const QSignalBlocker blockSlider(ui->MotorSpeedSlider);
    ui->MotorSpeedLineEdit->setText(DecimalInput::display(value, 2));
    ui->MotorSpeedSlider->setValue(motorSteps(value));
}

// Caps the typed speed and writes it to the selected shapes. The limit is read back from the
// slider, so it is the one set by the last updateMotorSpeedRange: a slider maximum of 1500 means
// 15, so 18 becomes 15 and 12.5 stays. With nothing selected the text is left as typed and no
// value is stored.
void MarkSettingsWidget::on_MotorSpeedLineEdit_editingFinished()
{
    const double typed = DecimalInput::toDouble(ui->MotorSpeedLineEdit->text());
    if (!m_lib)
        return;
    const auto selected = m_lib->selectedItems();
    if (selected.isEmpty())
        return;
    const double maximum = ui->MotorSpeedSlider->maximum() / 100.0;
    MSW_LOG.debug() << "最大的电机速度：" << maximum;
    const double value = maximum <= typed ? maximum : typed;
    // Only the motor speed changes: every selected shape keeps its other values.
    QList<QGraphicsItem *> shapes;
    for (auto it = selected.cbegin(); it != selected.cend(); ++it) {
        // A group (objType 18) is replaced by its single items, because the speed is written shape
        // by shape.
        if (it.value().objType == 18)
            shapes << m_lib->getGroupSingleItems(it.key());
        else
            shapes << it.key();
    }
    // as_const keeps the range loop from detaching the shared list.
    for (QGraphicsItem *shape : std::as_const(shapes)) {
        MARK_PARAM p = m_lib->getBaseParam(shape);
        p.mspeed = value;
        m_lib->setBaseParam(shape, p);
    }
    MSW_LOG.debug() << "设置电机速度MotorSpeed" << value;
    const QSignalBlocker block(ui->MotorSpeedLineEdit);
    ui->MotorSpeedLineEdit->setText(DecimalInput::display(value, 2));
}

// Requests a framing preview of one item. An item without a scene must have been made with new:
// this method takes it over and deletes it on each road, early returns included, so the caller
// must not use it afterwards. An item in a scene stays with its scene.
void MarkSettingsWidget::MarkCircle(QGraphicsItem *item)
{
    if (!item)
        return;
    // A shape in no scene (the correction page's test circle) is ours: it goes once its job is copied.
    std::shared_ptr<QGraphicsItem> owned;
    if (!item->scene())
        owned.reset(item);
    const int t = ui->comboBox->currentData().toInt();
    const double d = diameter;
    ui->progressBar->setValue(0);
    const QList<QGraphicsItem *> items{item};
    m_dataType = 1;
    m_circleFrame = true;
    if (!autoSend || !m_lib)
        return;
    const QString model = CommonApi::GlobalDevInfo.devModel;
    // Filled by position, so the order of the fields in s_genDataParam counts: mode number,
    // diameter, then 1.
    const s_genDataParam r{t, d, 1};
    if (model.contains(QLatin1String("KQ-L"))) {
        MSW_LOG.debug() << "直径" << d;
        if (!clampDiameterFits())
            return;
        // The command goes out before the delay starts. Without a network object it is skipped,
        // and the preview is still requested.
        if (m_network)
            m_network->sendTelnet(QStringLiteral("$SF=%1,%2\n").arg(t).arg(clampDiameter()).toUtf8());
        // The item may leave the scene before the delayed generation runs.
        QPointer<QObject> guard(dynamic_cast<QObject *>(item));
        // Capturing owned keeps an item without a scene alive until the timer has fired; otherwise
        // it would be deleted when MarkCircle returns. Passing this as context drops the call if
        // the panel is destroyed first. guard is null for an item deleted in the meantime and for
        // one that is not a QObject, and then no preview is generated.
        QTimer::singleShot(kCircleDelayMs, this, [this, r, items, guard, owned] {
            if (!guard)
                return;
            staticPreview = true;
            if (auto *dev = static_cast<ConnectDevicesWidget *>(
                    ServiceManage::Get(QStringLiteral("ConnectDevicesWidget"))))
                dev->m_pendingRequest = 1;
            m_awaitingGeneration = true;
            m_lib->genPreviewData(r, items, redOutline);
        });
    }
    if (model.contains(QLatin1String("KQ-D"))) {
        // Request and item are kept for after the preview. An owned item is deleted on return,
        // which turns its QPointer null, so the raw pointer beside it may be used only while the
        // QPointer is set.
        m_genParam = r;
        m_genItems.clear();
        if (QObject *object = dynamic_cast<QObject *>(item))
            m_genItems.append({QPointer<QObject>(object), item});
        m_awaitingGeneration = true;
        m_lib->genPreviewProject(r, items, redOutline);
    }
}

// ---- start-up lists and styling ----

QString MarkSettingsWidget::comboPopupStyle(double s)
{
    // Sizes are scaled and cut to whole pixels: at s = 0.75 the values 6, 14, 32 and 16 become 4,
    // 10, 24 and 12. The border, radius and min-width are fixed.
    const auto n = [s](double k) { return QString::number(static_cast<int>(k * s)); };
    return QStringLiteral("QListView { border: 1px solid rgb(230, 230, 230); border-radius: 4px;"
                          " background-color: rgb(255, 255, 255); outline: none; padding-top: %1px;"
                          " padding-left: %1px; padding-bottom: %1px; }"
                          "QListView::item { font-family: \"Noto Sans CJK SC\"; font-size: %2px; min-width: 64px;"
                          " min-height: %3px; border-radius: 3px; background-color: rgb(255, 255, 255);"
                          " color: rgb(0, 0, 0); padding-left: %4px; }"
                          "QListView::item:selected { background-color: #158cc5; color: #ffffff;"
                          " border-bottom: 2px solid #ffffff; }")
        .arg(n(6), n(14), n(32), n(16));
}

QString MarkSettingsWidget::sliderStyle(double wx)
{
    // The border is rounded up to an even number, and the handle's width gives up what both
    // borders take, so the total stays 14, twice the radius of 7, and the handle stays round. For
    // wx = 1, b is 2 and the width 10; for wx = 1.5, t is 3, b is 4 and the width 6.
    const int t = static_cast<int>(2 * wx);
    const int b = t + (t % 2);
    return QStringLiteral("QSlider::groove:horizontal { height: 6px; background: qlineargradient(x1:0, y1:0, x2:0,"
                          " y2:1, stop:0 #B1B1B1, stop:1 #c4c4c4); border-radius: 3px; }"
                          "QSlider::handle:horizontal { background: #ffffff; border: %1px solid #158cc5;"
                          " width: %2px; margin-top: -4px; margin-bottom: -4px; margin-left: 0px;"
                          " margin-right: 0px; border-radius: 7px; }"
                          "QSlider::sub-page:horizontal { background: #158cc5; border-radius: 3px; }"
                          "QSlider::add-page:horizontal { background: #e0e0e0; border-radius: 3px; }")
        .arg(b)
        .arg(14 - 2 * b);
}

// Adds the layer names after what the box already holds, so a second call would list them twice.
// Entry 0 must already be the default layer, since the layer methods recognise it by that
// position. Without a primary screen the names are still added and only the styling is skipped.
void MarkSettingsWidget::InitComboBox()
{
    const QDir folder(LayerFile::folder());
    if (folder.exists()) {
        for (const QString &name : LayerFile::names())
            ui->comboBox_2->addItem(name);
    } else {
        MSW_LOG.debug() << "路径不存在或不是一个目录:" << folder.path();
    }

    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Scales are relative to 1920 x 1080. An available area of 1536 x 824 gives wx = 0.8 and wy of
    // about 0.763; the smaller one sizes the combo boxes, so 32 becomes 24. Sliders use wx alone.
    const QRect area = screen->availableGeometry();
    const double wx = area.width() / 1920.0;
    const double wy = area.height() / 1080.0;
    const double s = std::min(wx, wy);
    const QString popup = comboPopupStyle(s);
    for (QComboBox *combo : findChildren<QComboBox *>()) {
        // Only a QListView takes the popup style, as its rules are written for that class; the
        // height is set for each combo box.
        if (auto *view = qobject_cast<QListView *>(combo->view()))
            view->setStyleSheet(popup);
        combo->setFixedHeight(static_cast<int>(32 * s));
    }
    const QList<QSlider *> sliders = findChildren<QSlider *>();
    if (!sliders.isEmpty()) {
        const QString look = sliderStyle(wx);
        for (QSlider *slider : sliders)
            slider->setStyleSheet(look);
    }
}
