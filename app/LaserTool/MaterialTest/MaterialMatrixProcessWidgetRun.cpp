/*
 * Turns the window's settings into a laser job: a preview window that is not shown lays out the
 * shapes, laser parameters are written into them, and the resulting list goes to frame or mark
 * generation. Border and Start both check the device and call buildJob; a KQ-L model then waits
 * for m_requestTimer before generation starts, while a KQ-D model gets the list through a signal
 * at once. The item pointers kept here belong to the preview window's run and are dropped by
 * discardRun before the shapes are cleared. The flag materialTest tells a border run from a mark
 * run, and m_awaitingGeneration ties a failure report to a generation requested here.
 */
#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "Device/ComNetwork.h"
#include "Globals.h"
#include "Gravcore.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/MarerialCutPreviewWindow.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidgetForm.h"
#include "ServiceManage.h"

#include <QDebug>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <cmath>

namespace {
// The values also index the log table in writeParameters, so both have to keep the same order.
enum Field { Speed, PowerMin, Repeat, Light, Freq, Pluse };

// Changes a single member and leaves the rest of the record alone; a field outside the enumeration
// changes nothing. The light source is cut to a whole number.
void setField(MARK_PARAM &p, int field, double value)
{
    switch (field) {
    case Speed: p.speed = value; break;
    case PowerMin: p.powerMin = value; break;
    case Repeat: p.repeat = value; break;
    case Light: p.light = qint32(value); break;
    case Freq: p.freq = value; break;
    case Pluse: p.pluse = value; break;
    }
}

// Looks for the family anywhere in the model name, so longer names that contain it match too. Case
// matters.
bool modelIs(const char *family)
{
    return CommonApi::GlobalDevInfo.devModel.contains(QLatin1String(family));
}

// Adds the unit from the box's suffix: "Speed" with the suffix "mm/s" becomes "Speed (mm/s)".
// Without a suffix the parameter name stands alone.
QString axisCaption(QComboBox *combo, QDoubleSpinBox *minBox)
{
    QString caption = combo->currentText();
    if (!minBox->suffix().isEmpty())
        caption += QStringLiteral(" (") + minBox->suffix() + QStringLiteral(")");
    return caption;
}
} // namespace

// Called when the timer fires, so the diameter is the one valid at that moment, not at the click.
s_genDataParam MaterialMatrixProcessWidget::generationRequest()
{
    s_genDataParam p;
    p.planeType = 0;
    p.plateDiam = diameter;
    p.bPlate = 1;
    return p;
}

// Takes one snapshot of the controls, which the visible preview and the real job both use, so the
// two are laid out from the same input.
MatrixLayoutData MaterialMatrixProcessWidget::layoutData() const
{
    MatrixLayoutData d;
    d.rows = ui->spinBox_vNum->value();
    d.columns = ui->spinBox_hNum->value();
    d.cellWidth = ui->doubleSpinBox_hWidth->value();
    d.cellHeight = ui->doubleSpinBox_vHeight->value();
    d.xCentre = ui->doubleSpinBox_hXCenter->value();
    d.yCentre = ui->doubleSpinBox_vYCenter->value();
    d.gap = 1.5;
    // The three offsets belong to the cells, the text and the edge, in that order.
    d.offset0 = m_cuttingSettings->getIncisionOffset(0);
    d.offset1 = m_cuttingSettings->getIncisionOffset(1);
    d.offset2 = m_cuttingSettings->getIncisionOffset(2);
    d.vCaption = axisCaption(ui->comboBox_vParameter, ui->doubleSpinBox_vMinValue);
    d.vMin = ui->doubleSpinBox_vMinValue->value();
    d.vMax = ui->doubleSpinBox_vMaxValue->value();
    d.hCaption = axisCaption(ui->comboBox_hParameter, ui->doubleSpinBox_hMinValue);
    d.hMin = ui->doubleSpinBox_hMinValue->value();
    d.hMax = ui->doubleSpinBox_hMaxValue->value();
    // Both lists hold the parameters in the preview's order.
    d.vParameter = ui->comboBox_vParameter->currentIndex();
    d.hParameter = ui->comboBox_hParameter->currentIndex();
    // These are the fixed values of the cell settings. For a parameter chosen on an axis, the job
    // uses the graded value per cell instead.
    d.passes = m_cuttingSettings->getPassTimes(0);
    d.speed = m_cuttingSettings->getSpeed(0);
    d.power = m_cuttingSettings->getPower(0);
    d.frequency = m_cuttingSettings->getFrequence(0);
    d.pulse = m_cuttingSettings->getPulse(0);
    d.title = ui->lineEdit_headLine->text();
    d.textOn = ui->checkBox_EnableText->isChecked();
    d.edgeOn = ui->checkBox_EnableEdge->isChecked();
    d.materialFill = m_cuttingSettings->GetFillState(0);
    d.textFill = m_cuttingSettings->GetFillState(1);
    return d;
}

// Ends the previous run in a fixed order: first the timer, then the pointers, then the shapes they
// point to.
void MaterialMatrixProcessWidget::discardRun()
{
    m_requestTimer->stop();
    // The timeout handler holds a copy of the old item list, which must not be used after the
    // shapes are cleared. Without this, every run would also add another handler, and one timeout
    // would start several generations.
    m_requestTimer->disconnect();
    m_cellItems.clear();
    m_textItems.clear();
    m_edgeItem = nullptr;
    // The scene of the hidden window holds every shape of the run. The window itself is kept for
    // the next run: building its view and controls anew each time cost more than its shapes' layout.
    if (m_previewWindow)
        m_previewWindow->clearShapes();
}

// True while the timer started by Border or Start is still running.
bool MaterialMatrixProcessWidget::requestPending() const
{
    return m_requestTimer->isActive();
}

// Starts each run from an empty scene and lets the preview window do the layout, then copies its
// item pointers. The shapes remain with that window.
void MaterialMatrixProcessWidget::GetWorkGraphicsItems()
{
    discardRun();
    const MatrixLayoutData d = layoutData();
    // Created on the first run only and never shown here; as a child of this widget it is deleted
    // with it.
    if (!m_previewWindow) {
        m_previewWindow = new MarerialCutPreviewWindow(this);
        m_previewWindow->setObjectName(QStringLiteral("matrixJobWindow"));
    }
    // The fill settings have to be in place before setData, which lays out and hatches the shapes.
    if (d.materialFill)
        m_previewWindow->setMaterialsFill(m_cuttingSettings->getFillParams(0));
    if (d.textFill)
        m_previewWindow->setTextFill(m_cuttingSettings->getFillParams(1));
    m_previewWindow->setData(d);
    m_cellItems = m_previewWindow->m_cellItems;
    m_textItems = m_previewWindow->m_textItems;
    m_edgeItem = m_previewWindow->m_edgeItem;
}

// Compares by displayed text, so the name must be translated the same way as the entries of the
// parameter lists.
bool MaterialMatrixProcessWidget::isParameterSelected(const QString &name) const
{
    if (ui->comboBox_vParameter->currentText().contains(name))
        return true;
    return ui->comboBox_hParameter->currentText().contains(name);
}

// Computes a cell's value by linear steps from minimum to maximum along the axis that carries the
// named parameter. The vertical axis is asked first; if neither axis matches, the default comes
// back.
double MaterialMatrixProcessWidget::getGradientValue(int index, const QString &name, double defaultValue) const
{
    const int R = ui->spinBox_vNum->value();
    // At least one column is assumed, so the division and remainder below cannot divide by zero.
    const int C = std::max(1, ui->spinBox_hNum->value());
    // Cells are numbered row by row: with ten columns, index 23 is row 2, column 3, both counted
    // from 0.
    const int r = index / C, c = index % C;
    if (ui->comboBox_vParameter->currentText().contains(name)) {
        const double vMin = ui->doubleSpinBox_vMinValue->value(), vMax = ui->doubleSpinBox_vMaxValue->value();
        // For 300 to 3000 over ten rows, row 2 gets 300 + 2700 * 2 / 9 = 900. A single row has no
        // step to divide by and takes the minimum.
        return R < 2 ? vMin : vMin + ((vMax - vMin) * r) / (R - 1);
    }
    if (ui->comboBox_hParameter->currentText().contains(name)) {
        const double hMin = ui->doubleSpinBox_hMinValue->value(), hMax = ui->doubleSpinBox_hMaxValue->value();
        return C < 2 ? hMin : hMin + ((hMax - hMin) * c) / (C - 1);
    }
    return defaultValue;
}

void MaterialMatrixProcessWidget::writeParameter(const QString &name, int field)
{
    writeParameters({{name, field}});
}

// Writes several fields in one pass over the shapes. Cells get a graded value where the field's
// name is on an axis; text and edge get the fixed values of their own sets.
void MaterialMatrixProcessWidget::writeParameters(const QList<std::pair<QString, int>> &fields)
{
    if (!m_lib)
        return;
    const bool textOn = ui->checkBox_EnableText->isChecked();
    const bool edgeOn = ui->checkBox_EnableEdge->isChecked();
    // Reads a field from one settings set: 0 for the cells, 1 for the text, 2 for the edge.
    auto setValue = [](int field, int set, const CuttingSettingsWidget *s) -> double {
        switch (field) {
        case Speed: return s->getSpeed(set);
        case PowerMin: return s->getPower(set);
        case Repeat: return s->getPassTimes(set);
        case Light: return s->getSource(set);
        case Freq: return s->getFrequence(set);
        case Pluse: return s->getPulse(set);
        }
        return 0;
    };
    // Indexed by Field; a null entry means that the field is not logged for each cell.
    static const char *const kLog[] = {nullptr, "材料功率设置:", nullptr, nullptr, "频率设置:", "Q脉冲宽度设置:"};
    // The three lists run parallel to fields, so position k means the same field in all of them.
    // They are read once, before the loops over the shapes.
    QList<double> material, text, edge;
    for (const auto &f : fields) {
        material << setValue(f.second, 0, m_cuttingSettings);
        text << setValue(f.second, 1, m_cuttingSettings);
        edge << setValue(f.second, 2, m_cuttingSettings);
    }
    for (int i = 0; i < m_cellItems.size(); ++i) {
        // The whole record is read, changed and written back, so that parameters not listed in
        // fields survive.
        MARK_PARAM p = m_lib->getBaseParam(m_cellItems.at(i));
        for (int k = 0; k < fields.size(); ++k) {
            const int field = fields.at(k).second;
            // The light source is a choice and not a graded quantity, so every cell takes it
            // straight from the settings.
            double value = field == Light ? material.at(k) : getGradientValue(i, fields.at(k).first, material.at(k));
            // Passes must be whole: 1 to 4 over three columns gives 1, 2.5 and 4, and the middle
            // one becomes 3.
            if (field == Repeat)
                value = std::round(value);
            if (kLog[field])
                qDebug() << "Item" << i << kLog[field] << value;
            setField(p, field, value);
        }
        m_lib->setBaseParam(m_cellItems.at(i), p);
    }
    for (int k = 0; k < fields.size(); ++k) {
        if (fields.at(k).second == Light)
            qDebug() << "材料光源改变:" << material.at(k);
        if (textOn && fields.at(k).second == PowerMin)
            qDebug() << "文字功率设置:" << text.at(k);
    }
    auto writeFixed = [&](QGraphicsItem *item, const QList<double> &values) {
        MARK_PARAM p = m_lib->getBaseParam(item);
        for (int k = 0; k < fields.size(); ++k)
            setField(p, fields.at(k).second, values.at(k));
        m_lib->setBaseParam(item, p);
    };
    if (textOn)
        for (QGraphicsItem *item : std::as_const(m_textItems))
            writeFixed(item, text);
    // The pointer can be null even with the edge switched on, so both are checked.
    if (edgeOn && m_edgeItem)
        writeFixed(m_edgeItem, edge);
}

// This and the following setters each write one field. The translated name has to occur in the
// text of the parameter list, or the cells all get the fixed value.
void MaterialMatrixProcessWidget::setSpeed()
{
    writeParameter(tr("速度"), Speed);
}

void MaterialMatrixProcessWidget::setPower()
{
    writeParameter(tr("功率"), PowerMin);
}

void MaterialMatrixProcessWidget::setFrequence()
{
    writeParameter(tr("频率"), Freq);
}

void MaterialMatrixProcessWidget::setPluse()
{
    writeParameter(tr("Q脉冲宽度"), Pluse);
}

void MaterialMatrixProcessWidget::setPasses()
{
    writeParameter(tr("通过次数"), Repeat);
}

void MaterialMatrixProcessWidget::setLayserSource()
{
    writeParameter(QString(), Light);
}

// Applies a graded line spacing to the cells. If spacing is on neither axis or the cells are not
// filled, the fill made by the layout stands.
void MaterialMatrixProcessWidget::setInternal()
{
    if (!m_lib || !isParameterSelected(tr("间隔")) || !m_cuttingSettings->GetFillState(0))
        return;
    const myFillParams f = m_cuttingSettings->getFillParams(0);
    for (int i = 0; i < m_cellItems.size(); ++i) {
        const double spacing = getGradientValue(i, tr("间隔"), f.fillSpace);
        fillParam fill;
        fill.enableFill = f.enableFill;
        fill.enableOutline = true;
        fill.type = f.fillType;
        // Spacing and indentation are scaled by the same factor, so a spacing of 0.04 is written
        // as 2.
        fill.dist = float(spacing * 50);
        fill.angle = f.fillAngle;
        fill.indent = f.indentation * 50;
        fill.index = f.fillMode;
        fill.enbaleindentOutline = false;
        fill.useCustom = false;
        // These values are the same for every cell and are left out of the comparison below, so
        // they alone never cause the lines to be regenerated.
        fill.speed = 1000;
        fill.power = 30;
        fill.freq = 40;
        fill.pulse = 200;
        fill.fillLayer = QStringLiteral("1");
        // The layout already hatched the cell at this spacing: regenerate only when the lines move.
        const fillParam now = m_lib->getItemPropety(m_cellItems.at(i)).fill;
        // The comparison is exact; a slight rounding difference merely leads to a regeneration.
        const bool same = now.enableFill == fill.enableFill && now.enableOutline == fill.enableOutline
                          && now.type == fill.type && now.dist == fill.dist && now.angle == fill.angle
                          && now.indent == fill.indent && now.index == fill.index
                          && now.enbaleindentOutline == fill.enbaleindentOutline;
        // The record is written in either case, and only the third argument depends on the
        // comparison.
        m_lib->setFillParam(m_cellItems.at(i), fill, !same, 1);
    }
}

// Puts the text first, then the cells row by row, and the edge last if there is one.
QList<QGraphicsItem *> MaterialMatrixProcessWidget::jobList() const
{
    QList<QGraphicsItem *> items = m_textItems;
    items += m_cellItems;
    if (m_edgeItem)
        items << m_edgeItem;
    return items;
}

// Lays out the shapes anew and returns them in job order. Without mark, as for a border run, no
// laser parameters are written. Pointers from an earlier call are invalid afterwards.
QList<QGraphicsItem *> MaterialMatrixProcessWidget::buildJob(bool mark)
{
    GetWorkGraphicsItems();
    if (mark) {
        // The six writers touch separate fields: one read and one write per shape instead of six.
        writeParameters({{QString(), Light}, {tr("频率"), Freq}, {tr("功率"), PowerMin}, {tr("速度"), Speed},
                         {tr("Q脉冲宽度"), Pluse}, {tr("通过次数"), Repeat}});
        setInternal();
    }
    return jobList();
}

// Opens a new window on each click and leaves the hidden job window alone, so a preview does not
// disturb a pending job.
void MaterialMatrixProcessWidget::on_PreviewBtn_clicked()
{
    const MatrixLayoutData d = layoutData();
    auto *window = new MarerialCutPreviewWindow(this);
    window->show();
    if (d.materialFill)
        window->setMaterialsFill(m_cuttingSettings->getFillParams(0));
    if (d.textFill)
        window->setTextFill(m_cuttingSettings->getFillParams(1));
    window->setData(d);
}

// Returns true if a job may start; otherwise it shows the reason under the given title. An alarm
// is reported like a missing connection, and the model is only examined once the connection is
// there.
bool MaterialMatrixProcessWidget::checkDevice(const QString &title)
{
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    QString text;
    if (!net || !net->isConnectedTelnet()
        || CommonApi::GlobaDevStatus.value(QStringLiteral("status")).toString() == QLatin1String("Alarm"))
        text = tr("请先连接设备");
    else if (!modelIs("KQ-L") && !modelIs("KQ-D"))
        text = tr("不支持的设备型号：%1").arg(CommonApi::GlobalDevInfo.devModel);
    if (text.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("matrixRefusalBox"));
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setFixedSize(600, 300);
    box.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 10));
    if (QAbstractButton *ok = box.button(QMessageBox::Ok)) {
        ok->setText(tr("是"));
        ok->setMinimumSize(40, 25);
        ok->setStyleSheet(QStringLiteral("QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}"
                                         "QPushButton:hover{background-color: #02b5ec;}"));
    }
    box.exec();
    return false;
}

void MaterialMatrixProcessWidget::on_BorderBtn_clicked()
{
    if (!checkDevice(tr("走边框失败")))
        return;
    // Remembered so that onMarkTipMark can go on from the border run to marking.
    materialTest = true;
    // Has to come before the connect below, because discardRun inside it removes all handlers of
    // the timer.
    const QList<QGraphicsItem *> items = buildJob(false);
    if (modelIs("KQ-L")) {
        if (auto *dev = static_cast<ConnectDevicesWidget *>(ServiceManage::Get(QStringLiteral("ConnectDevicesWidget")))) {
            // A frame request is entered as 1 and a mark request as 2, in both cases before the
            // command is sent.
            dev->m_pendingRequest = 1;
            qDebug() << "[SendPreviewDate] 设置 pending 状态为 Preview";
        }
        if (m_network)
            m_network->sendTelnet(QStringLiteral("$SF=%1,%2\n").arg(0).arg(0).toLatin1());
        // The list is captured by value. Its pointers stay usable because the next run disconnects
        // this handler before clearing the shapes.
        connect(m_requestTimer, &QTimer::timeout, this, [this, items] {
            m_awaitingGeneration = true;
            m_lib->genPreviewData(generationRequest(), items, false);
        });
        m_requestTimer->start();
    } else if (modelIs("KQ-D")) {
        // This family uses neither the timer nor m_awaitingGeneration, so onGenerationFailed does
        // not report on this path by itself.
        emit SendFrameSignal(items);
    }
}

// Follows the same path as the border run, but writes the laser parameters and shows the progress
// dialog.
void MaterialMatrixProcessWidget::on_StartBtn_clicked()
{
    if (!checkDevice(tr("开始失败")))
        return;
    m_markStarted = 1;
    materialTest = false;
    const QList<QGraphicsItem *> items = buildJob(true);
    if (modelIs("KQ-L")) {
        if (auto *dev = static_cast<ConnectDevicesWidget *>(ServiceManage::Get(QStringLiteral("ConnectDevicesWidget")))) {
            dev->m_pendingRequest = 2;
            qDebug() << "[SendPreviewDate] 设置 pending 状态为 Mark";
        }
        if (m_network)
            m_network->sendTelnet(QStringLiteral("$SM=%1,%2\n").arg(0).arg(0).toLatin1());
        connect(m_requestTimer, &QTimer::timeout, this, [this, items] {
            m_awaitingGeneration = true;
            m_lib->genMarkProject(generationRequest(), items, false);
        });
        m_requestTimer->start();
    }
    if (modelIs("KQ-D"))
        emit SendMarkSignal(items);
    // The cancel button stays: the operator can always leave the dialog.
    m_genDataPercentLabel->clear();
    PopupGenDataWidget(tr("正在生成数据"));
    // Set after the popup call, so the button is visible whatever that call did with it.
    m_genDataCancelBtn->setVisible(true);
}

// Ignores failures while no generation from here is awaited. The flag is cleared first, so one
// request yields at most one message.
void MaterialMatrixProcessWidget::onGenerationFailed(const QString &reason)
{
    if (!m_awaitingGeneration)
        return;
    m_awaitingGeneration = false;
    // Hidden before the warning, which blocks until it is closed.
    m_genDataDialog->hide();
    // A given reason takes precedence; the library's last error is used only when the reason is
    // empty.
    const QString text = reason.isEmpty() && m_lib ? m_lib->lastGenerationError() : reason;
    QMessageBox::warning(this, tr("提示"), text);
}

// Sends "!" to pause and "~" to resume. The caption names the next action, and flag and caption
// change even without a network object.
void MaterialMatrixProcessWidget::on_PauseBtn_clicked()
{
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    if (matrixPaused) {
        if (net)
            net->sendTelnet("~");
        matrixPaused = false;
        ui->PauseBtn->setText(tr("暂停"));
    } else {
        if (net)
            net->sendTelnet("!");
        matrixPaused = true;
        ui->PauseBtn->setText(tr("恢复"));
    }
}

void MaterialMatrixProcessWidget::on_StopBtn_clicked()
{
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    if (!net)
        return;
    // Sending of job data stops first, so that none of it follows the stop byte.
    net->StopSendData();
    net->sendTelnet(QByteArray(1, char(0x18)));
}

// After this, onMarkTipMark does nothing until another border run.
void MaterialMatrixProcessWidget::onMarkTipConfirmed()
{
    materialTest = false;
}

// Acts only after a border run. A KQ-L model is stopped before marking starts. Start clears
// materialTest, so a second call has no effect, but if the device check refuses, the flag stays
// set and the user can try again.
void MaterialMatrixProcessWidget::onMarkTipMark()
{
    if (!materialTest)
        return;
    if (modelIs("KQ-L"))
        on_StopBtn_clicked();
    on_StartBtn_clicked();
}
