// The job road: preview, start, pause, resume and stop, generation through the facade, the tip and
// progress dialogs, and the reactions to the transfer and the board's replies.
#include "CommonPropertyBar/MarkSettingsWidget.h"

#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/LaserProgressDialog.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/DeviceValueRefusal.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "GeneralWidget/TitleRoom.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TopCommonWindows/MarkColoursWidget.h"
#include "records/DeviceLimits.h"
#include "drawview/WorkFence.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>

// Turns the preview, start, pause and stop actions into board commands and generation requests,
// then carries each job on from the replies. The KQ-L board gets its command first and generation
// follows after a short delay. With autoSend on, the KQ-D board first gets red-light data, and
// onTransferFinished then generates the mark data from the shapes generateJob kept. m_dataType
// tells that handler whether a preview (1) or a mark (2) is under way, so it must be set before
// generation starts. A start that meets a colour image stops halfway and runs genWorkData again
// once the image's shapes exist.
#define MSW_LOG QMessageLogger("CommonPropertyBar.cpp/MarkSettingsWidget.cpp", __LINE__, Q_FUNC_INFO)

namespace {
constexpr int kGroupKind = 18;
constexpr int kImageKind = 12;
constexpr int kColourImageKind = 20;
constexpr int kStartDelayMs = 300;

// Written to ConnectDevicesWidget::m_pendingRequest. onTransferFinished reads it back to hold the
// repeating preview while a mark is pending.
enum PendingRequest { PendingPreview = 1, PendingMark = 2 };

// A case-sensitive substring test. Callers ask for each family separately without an else, so with
// an empty or unknown model no family branch runs.
bool boardIs(const char *family)
{
    return CommonApi::GlobalDevInfo.devModel.contains(QLatin1String(family));
}

// A missing or non-numeric entry comes out as 0.0 with no error, and genWorkData passes that on as
// frequency or pulse.
double devParamDouble(const char *key)
{
    return CommonApi::GlobaDevParam.value(QLatin1String(key)).toDouble();
}

// The cast is unchecked, so the service registered under this name must be an ObjListWidget.
// Callers test the result for null.
ObjListWidget *objList()
{
    return static_cast<ObjListWidget *>(ServiceManage::Get(QStringLiteral("ObjListWidget")));
}
} // namespace

// ---- small helpers ----

void MarkSettingsWidget::send(const QByteArray &command)
{
    DeviceValueRefusal::send(this, m_network, command);
}

// Without the devices widget nothing is recorded and the log line is dropped too.
void MarkSettingsWidget::setPending(int request, const char *logLine)
{
    auto *dev = static_cast<ConnectDevicesWidget *>(ServiceManage::Get(QStringLiteral("ConnectDevicesWidget")));
    if (!dev)
        return;
    dev->m_pendingRequest = request;
    if (logLine)
        MSW_LOG.debug() << logLine;
}

// Reads the mode from the entry's user data, not its row, so entries can be reordered without
// changing the mode sent to the board. No current entry gives 0.
int MarkSettingsWidget::modeIndex() const
{
    return ui->comboBox->currentData(Qt::UserRole).toInt();
}

bool MarkSettingsWidget::clampMode() const
{
    return modeIndex() == MarkModes::Gripper;
}

// The board gets whole numbers: the cast cuts the fraction off, so 40.9 is sent as 40. Outside
// Gripper mode the value is 0.
int MarkSettingsWidget::clampDiameter() const
{
    return clampMode() ? static_cast<int>(diameter) : 0;
}

// An empty fault text means the value fits. The refusal is shown here, so callers only return. The
// check sees the diameter before its fraction is cut off, and 0.0 outside Gripper mode.
bool MarkSettingsWidget::clampDiameterFits()
{
    const QString why = DeviceLimits::fault(QStringLiteral("$SF"), clampMode() ? diameter : 0.0);
    if (!why.isEmpty())
        DeviceValueRefusal::show(this, why);
    return why.isEmpty();
}

// Unlike the commands built with clampDiameter, the record carries the diameter unrounded and in
// every mode.
s_genDataParam MarkSettingsWidget::requestRecord() const
{
    s_genDataParam r;
    r.planeType = modeIndex();
    r.plateDiam = diameter;
    r.bPlate = 1;
    return r;
}

// Also clears m_sendProgressShown, so a caller showing transfer progress has to set that flag
// after this call, not before.
void MarkSettingsWidget::setProgressRow(const QString &label, int value)
{
    ui->ProgressLabel->setText(label);
    ui->progressBar->setValue(value);
    m_sendProgressShown = false;
}

// One printable object is enough for the whole list. An empty list gives false, which is how
// genWorkData also turns away empty jobs.
bool MarkSettingsWidget::printable(const QList<QGraphicsItem *> &items) const
{
    for (QGraphicsItem *item : items)
        if (m_lib->getItemPropety(item).bPrint)
            return true;
    return false;
}

// ---- entry points ----

void MarkSettingsWidget::SendPreviewDate()
{
    MSW_LOG.debug() << "开始预览";
    // Checked before the pending state is set, so a refused diameter leaves the earlier request in
    // place.
    if (boardIs("KQ-L") && !clampDiameterFits())
        return;
    if (boardIs("KQ-L"))
        setPending(PendingPreview, "[SendPreviewDate] 设置 pending 状态为 Preview");
    if (boardIs("KQ-D")) {
        if (!MarkModes::is(MarkModes::Flat)) {
            MSW_LOG.debug() << "批量模式，点开始预览";
            PreviewBatchMark = true;
        }
        m_dataType = 1;
        // With autoSend the $SF command waits until onTransferFinished reports the red-light data
        // as sent. Without it the command goes out at once and nothing is generated.
        if (autoSend) {
            genPreviewData();
            return;
        }
        send("$SF\n");
    }
    if (boardIs("KQ-L")) {
        MSW_LOG.debug() << "直径" << diameter;
        // In Gripper mode a diameter of 40.5 gives "$SF=0,40"; in the other modes the command is
        // "$SF=0,0".
        send(QStringLiteral("$SF=%1,%2\n").arg(0).arg(clampDiameter()).toUtf8());
        QTimer::singleShot(kStartDelayMs, this, [this] {
            // Makes the preview repeat: each finished transfer of type 1 calls genPreviewData
            // again while this is set. A failed generation clears it.
            staticPreview = true;
            genPreviewData();
        });
    }
}

void MarkSettingsWidget::SendLaserDate()
{
    if (boardIs("KQ-L") && !clampDiameterFits())
        return;
    if (boardIs("KQ-L"))
        setPending(PendingMark, "[SendLaserDate] 设置 pending 状态为 Mark");
    if (CommonApi::GlobaDevStatus.value(QStringLiteral("status")) == QVariant(QStringLiteral("Alarm"))) {
        QMessageBox::warning(this, tr("警告"), tr("当前激光器处于报警状态"), QMessageBox::Ok);
        return;
    }
    // Batch mode hands the start over through the signal. No command is sent and nothing is
    // generated on this path.
    if (MarkModes::is(MarkModes::Batch)) {
        MSW_LOG.debug() << "当前是批量打标模式，准备开始批量打标";
        emit SendVisionMarkSignal();
        return;
    }
    MSW_LOG.debug() << "开始加工";

    // Wide mode switches the outline off for plain image objects only. The fill is copied first,
    // so its other settings are kept.
    if (m_lib && MarkModes::is(MarkModes::Wide)) {
        for (QGraphicsItem *item : m_lib->getGraphicsItems()) {
            const s_itemPropety p = m_lib->getItemPropety(item);
            if (p.objType != kImageKind)
                continue;
            fillParam fill = p.fill;
            fill.enableOutline = false;
            m_lib->setFillParam(item, fill, true, 1);
        }
    }
    // Must be set before genWorkData: on the KQ-D road a finished red-light transfer goes on to
    // the mark stage only when this is 2. With 1 it would send $SF and end as a preview.
    m_dataType = 2;

    if (autoSend) {
        if (boardIs("KQ-D")) {
            MSW_LOG.debug() << "切换数据类型为2";
            genWorkData();
        }
        if (boardIs("KQ-L")) {
            const int index = modeIndex();
            MSW_LOG.debug() << "直径" << diameter;
            send(QStringLiteral("$SM=%1,%2\n").arg(index).arg(clampDiameter()).toUtf8());
            // Shown before the delayed generation so that the wait is visible and can be
            // cancelled. genWorkData hides it if no job was requested, otherwise the end or
            // failure of the generation does.
            m_progressDialog->showDialog(tr("生成激光数据"), true);
            m_progressDialog->setCancelButtonVisible(true);
            QTimer::singleShot(kStartDelayMs, this, [this] { genWorkData(); });
        }
        return;
    }
    // Without autoSend a start is only this command. The tip follows when the telnet link is up
    // and m_skipMarkTip is not set.
    send("$SM\n");
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    if (net && net->isConnectedTelnet()) {
        MSW_LOG.debug() << "发送激光数据按钮,准备弹出窗口";
        if (!m_skipMarkTip)
            PopupMarkTipWidget();
    }
}

void MarkSettingsWidget::pauseWork()
{
    // One pause state for the whole program: the board has one job.
    static bool paused = false;
    // Each call toggles: "!" pauses, "~" resumes. The signal carries the text for the next press,
    // so after pausing it says resume.
    if (!paused) {
        send("!");
        paused = true;
        emit sendpauseStr(tr("恢复"));
    } else {
        send("~");
        paused = false;
        emit sendpauseStr(tr("暂停"));
    }
}

void MarkSettingsWidget::stopWork()
{
    if (!m_network)
        return;
    // The transfer is stopped before the single byte 0x18 goes out, without a line end. Clearing
    // the two relief flags afterwards lets the progress and transfer handlers react again, as they
    // return early while either is set.
    m_network->StopSendData();
    if (m_sendProgressShown)
        setProgressRow(tr("当前进度"), 0);
    m_network->sendTelnet(QByteArray(1, '\x18'));
    MSW_LOG.debug() << "停止加工";
    stlRelief = false;
    stl3DMode = false;
}

// ---- generation ----

void MarkSettingsWidget::generatePreview(const s_genDataParam &param, const QList<QGraphicsItem *> &items)
{
    if (boardIs("KQ-L")) {
        // The link sends a finished buffer only when it answers the latest request.
        setPending(PendingPreview, nullptr);
        // Set before the call, so that a failure reported from inside it is not ignored by
        // onGenerationFailed.
        m_awaitingGeneration = true;
        m_lib->genPreviewData(param, items, redOutline);
    }
    if (boardIs("KQ-D")) {
        m_awaitingGeneration = true;
        m_lib->genPreviewProject(param, items, redOutline);
    }
}

void MarkSettingsWidget::generateJob(const s_genDataParam &param, const QList<QGraphicsItem *> &items)
{
    // genWorkData compares this counter before and after to learn whether a job was really
    // requested. Every path that starts a job has to pass here, or the progress dialog would be
    // hidden under a running job.
    ++m_jobRequests;
    if (boardIs("KQ-L"))
        setPending(PendingMark, nullptr);
    // Without autoSend both board families take the same call, and the two-stage KQ-D road is not
    // used.
    if (!autoSend) {
        m_awaitingGeneration = true;
        m_lib->genMarkData(param, items, false);
        return;
    }
    if (boardIs("KQ-L")) {
        m_awaitingGeneration = true;
        m_lib->genMarkProject(param, items, false);
    }
    if (boardIs("KQ-D")) {
        m_genParam = param;
        m_genItems.clear();
        for (QGraphicsItem *item : items) {
            // The QPointer turns null when the object is destroyed, which tells the later mark
            // stage not to touch the raw pointer beside it. Items that are not QObjects cannot be
            // watched this way and are left out of the kept list.
            QObject *object = dynamic_cast<QObject *>(item);
            if (object)
                m_genItems.append({QPointer<QObject>(object), item});
        }
        m_awaitingGeneration = true;
        // Only the red-light stage starts here. The mark data is generated from m_genParam and
        // m_genItems when onTransferFinished gets type 7.
        m_lib->genPreviewProject(param, items, redOutline);
    }
}

void MarkSettingsWidget::genPreviewData()
{
    if (!m_lib)
        return;
    MSW_LOG.debug() << "当前生成预览数据的模式" << modeIndex();
    const s_genDataParam r = requestRecord();
    ui->progressBar->setValue(0);
    ObjListWidget *list = objList();
    if (!list)
        return;
    const auto selected = m_lib->selectedItems();
    if (!selected.isEmpty()) {
        // m_selectivedFlag narrows the preview to the selected rows. With a selection but no flag
        // the whole list is previewed; with the flag but no selection nothing is.
        if (m_selectivedFlag) {
            const QList<QGraphicsItem *> items = list->getSelectedItem();
            const s_itemPropety &first = selected.first();
            if (!(first.objType == kGroupKind && !first.keep))
                MSW_LOG.debug() << "使用被选中的对象进行指引";
            if (!items.isEmpty())
                generatePreview(r, items);
        } else {
            generatePreview(r, list->getAllItems());
        }
        return;
    }
    if (m_selectivedFlag) {
        MSW_LOG.debug() << "当前没有对象可以进行预览";
        return;
    }
    if (!m_lib->hasGraphicsItems()) {
        TitleRoom::information(this, tr("提示"), tr("沒有对象可以进行预览"));
        return;
    }
    generatePreview(r, list->getAllItems());
}

void MarkSettingsWidget::genWorkData()
{
    // A start waiting for colour regions goes on by itself once they are there.
    if (!m_lib || m_colourPending)
        return;
    // The start's progress dialog must not outlive a start that generates nothing; a start waiting
    // for colour images goes on later.
    const auto hideIfNothingStarted = qScopeGuard([this, before = m_jobRequests] {
        // Runs on every return below. A waiting start keeps its fence, its ready images and its
        // dialog. Otherwise the counter decides: if it was 4 on entry and generateJob made it 5,
        // the dialog stays; if it is still 4, the dialog is hidden.
        if (m_colourPending)
            return;
        endColourStart();
        if (m_jobRequests == before)
            m_progressDialog->hideDialog();
    });
    const int index = modeIndex();
    const s_genDataParam r = requestRecord();
    const double freq = devParamDouble("$L203");
    const double pulse = devParamDouble("$L204");
    MSW_LOG.debug() << "当前生成激光数据的索引值" << index;
    ui->progressBar->setValue(0);
    ObjListWidget *list = objList();
    if (!list)
        return;
    const auto selected = m_lib->selectedItems();
    if (!selected.isEmpty())
        MSW_LOG.debug() << "SelectivedFlag：" << (m_selectivedFlag ? "true" : "false");
    // Without a colour image among the rows their objects are the job as they are: a large
    // project's objects are not asked one by one what they are.
    const bool colourImages = list->listsKind(kColourImageKind);
    // dealColorImg may return an empty list because it has begun to wait, so m_colourPending has
    // to be tested after each use before the list is judged.
    const auto jobOf = [&](const QList<QGraphicsItem *> &items) { return colourImages ? dealColorImg(items) : items; };

    if (selected.isEmpty()) {
        if (m_selectivedFlag)
            return;
        const QList<QGraphicsItem *> all = list->getAllItems();
        if (!m_lib->hasGraphicsItems()) {
            TitleRoom::information(this, tr("提示"), tr("沒有对象进行加工"));
            return;
        }
        if (!printable(all))
            return;
        SetListItemMarkParam(all, freq, pulse);
        const QList<QGraphicsItem *> job = jobOf(all);
        if (m_colourPending)
            return;
        if (!job.isEmpty() || all.isEmpty()) // empty from items: a colour image failed
            generateJob(r, job);
        return;
    }

    const s_itemPropety &first = selected.first();
    const bool plainGroup = first.objType == kGroupKind && !first.keep;
    if (m_selectivedFlag) {
        // Goes to dealColorImg directly, so each selected item's kind is asked. An empty list from
        // a failed image is then stopped by the checks below.
        const QList<QGraphicsItem *> items = dealColorImg(list->getSelectedItem());
        if (m_colourPending)
            return;
        if (plainGroup) {
            MSW_LOG.debug() << "grouplist大小" << items.size();
            if (items.isEmpty())
                return;
            if (!printable(items)) {
                MSW_LOG.debug() << "无有效参数";
                return;
            }
        } else {
            if (!printable(items))
                return;
            MSW_LOG.debug() << "选择加工，生成的对象个数：" << items.size();
        }
        SetListItemMarkParam(items, freq, pulse);
        generateJob(r, items);
        return;
    }

    // There is a selection, but the flag is off: the whole list is the job, not just the selected
    // objects.
    const QList<QGraphicsItem *> rows = list->getAllItems();
    const QList<QGraphicsItem *> all = jobOf(rows);
    if (m_colourPending)
        return;
    if (!printable(all)) {
        MSW_LOG.debug() << "无有效参数";
        return;
    }
    if (plainGroup) {
        // Rebuilt colour images are other objects: the rows are read again.
        QList<QGraphicsItem *> fresh = colourImages ? list->getAllItems() : rows;
        SetListItemMarkParam(fresh, freq, pulse);
        const QList<QGraphicsItem *> job = jobOf(fresh);
        if (m_colourPending)
            return;
        if (!job.isEmpty() || fresh.isEmpty()) // empty from items: a colour image failed
            generateJob(r, job);
        return;
    }
    SetListItemMarkParam(all, freq, pulse);
    if (boardIs("KQ-L"))
        MSW_LOG.debug() << "静态板卡：准备生成激光数据";
    generateJob(r, all);
}

QList<QGraphicsItem *> MarkSettingsWidget::dealColorImg(const QList<QGraphicsItem *> &list)
{
    // A colour image is marked as its colour-region shapes, rebuilt from the colour numbers stored in
    // it. A failed rebuild fails the whole job (empty list, message): never an incomplete job.
    auto *colours = static_cast<MarkColoursWidget *>(ServiceManage::Get(QStringLiteral("MarkColoursWidget")));
    QList<QGraphicsItem *> result;
    result.reserve(list.size());
    for (QGraphicsItem *item : list) {
        if (!m_lib || m_lib->itemKind(item) != kColourImageKind) {
            result.append(item);
            continue;
        }
        // Both halves must match: the address is the same and the object behind it is still alive.
        const auto ready = [item](const QPair<QPointer<QObject>, QGraphicsItem *> &r) { return r.first && r.second == item; };
        if (colours && std::any_of(m_colourReady.cbegin(), m_colourReady.cend(), ready)) {
            result.append(colours->getContourItems(item));
            continue;
        }
        if (!colours) {
            MSW_LOG.warning() << "colour image: region shapes could not be rebuilt";
            QMessageBox::warning(this, tr("提示"), tr("彩图轮廓生成失败，无法生成加工数据"), QMessageBox::Ok);
            return {};
        }
        // No nested event loop: the start goes on once the shapes are there, and takes the canvas
        // as it is then. Input is held meanwhile, as while a project opens.
        m_colourPending = true;
        if (!m_colourFence) {
            m_colourFence = new WorkFence(nullptr, this);
            m_colourFence->letThrough(m_progressDialog); // its Cancel ends the start
        }
        m_colourFence->setMode(WorkFence::Mode::Hold);
        // Connected before regainItem is called, so an answer given during that call is not
        // missed. The single-shot connection takes one answer, and the next image makes its own.
        connect(colours, &MarkColoursWidget::regained, this, [this](QGraphicsItem *image, bool ok) {
            if (!m_colourPending)
                return; // cancelled meanwhile
            if (!ok) {
                // The fence is lifted before the message box opens, since the box needs the user's
                // input.
                endColourStart();
                m_progressDialog->hideDialog();
                MSW_LOG.warning() << "colour image: region shapes could not be rebuilt";
                QMessageBox::warning(this, tr("提示"), tr("彩图轮廓生成失败，无法生成加工数据"), QMessageBox::Ok);
                return;
            }
            // By its object too: another image made at the address of one gone is not ready.
            m_colourReady.append({QPointer<QObject>(dynamic_cast<QObject *>(image)), image});
            // Not from inside the change of the canvas that may have asked for the rebuild's end.
            QMetaObject::invokeMethod(this, [this] {
                if (!std::exchange(m_colourPending, false))
                    return; // cancelled meanwhile
                genWorkData();
            }, Qt::QueuedConnection);
        }, Qt::SingleShotConnection);
        colours->setOriginalItem(item);
        colours->regainItem(item);
        return {};
    }
    return result;
}

// Common end for a start that finished, failed or was cancelled; calling it twice does no harm.
// The ready images are forgotten, so the next start rebuilds its shapes.
void MarkSettingsWidget::endColourStart()
{
    m_colourPending = false;
    m_colourReady.clear();
    if (m_colourFence)
        m_colourFence->setMode(WorkFence::Mode::Off);
}

void MarkSettingsWidget::SetListItemMarkParam(const QList<QGraphicsItem *> &list, double freq, double pulse)
{
    if (!m_lib)
        return;
    const QList<int> sources = m_lib->getLaserSources();
    // One of these sources in the list is enough to leave the objects' own frequency and pulse
    // alone. Otherwise every object in the list gets the device-wide values.
    if (sources.contains(1) || sources.contains(2) || sources.contains(4))
        return;
    m_lib->editBaseParams(list, [freq, pulse](MARK_PARAM &p) {
        p.freq = freq;
        p.pluse = pulse;
    });
}

// ---- tip dialogs ----

void MarkSettingsWidget::showMarkTipDialog()
{
    PopupMarkTipWidget();
}

void MarkSettingsWidget::PopupMarkTipWidget()
{
    // Emitted before the dialog is looked up, so the time is reset even when there is no dialog to
    // show.
    emit SendResetTimeSignal();
    const double t = m_lib ? m_lib->getMarkEVTime() : 0.0;
    MSW_LOG.debug() << "MarkSettingsWidget获取预估时间：" << t;
    auto *tip = static_cast<MarkTipDialog *>(ServiceManage::Get(QStringLiteral("MarkTipDialog")));
    if (!tip)
        return;
    tip->setTipText(tr("正在标刻中..."));
    tip->setEstimateTime(t);
    tip->setMarkBtnVisible(false);
    tip->setEstimatedTimeVisble(true);
    tip->setAllTimeVisble(true);
    tip->setCloseBtnVisible(!boardIs("KQ-L"));
    tip->show();
}

void MarkSettingsWidget::showPreviewDialog()
{
    MSW_LOG.debug() << "显示预览提示窗口框";
    PopupPreviewWidget();
}

void MarkSettingsWidget::PopupPreviewWidget()
{
    auto *tip = static_cast<MarkTipDialog *>(ServiceManage::Get(QStringLiteral("MarkTipDialog")));
    if (!tip)
        return;
    // This is the same dialog the mark tip uses, so both methods set its text, buttons and time
    // rows in full. A property changed in only one of them would carry over into the other.
    tip->setTipText(tr("预览中"));
    tip->setMarkBtnVisible(true);
    tip->setEstimatedTimeVisble(false);
    tip->setAllTimeVisble(false);
    tip->setCloseBtnVisible(false);
    tip->show();
}

// ---- reactions ----

void MarkSettingsWidget::onTipMark()
{
    if (stl3DMode || stlRelief || materialTest)
        return;
    // On this board the running preview is stopped before the mark starts.
    if (boardIs("KQ-L"))
        stopWork();
    SendLaserDate();
}

void MarkSettingsWidget::onTransferProgress(int percent)
{
    if (stl3DMode || stlRelief)
        return;
    setProgressRow(tr("当前发送进度"), percent);
    // Has to follow setProgressRow, which clears it. stopWork resets the row to 0 only while this
    // is set.
    m_sendProgressShown = true;
}

void MarkSettingsWidget::onGenerationProgress(int percent)
{
    if (stl3DMode || stlRelief)
        return;
    setProgressRow(tr("当前生成进度"), percent);
}

void MarkSettingsWidget::onGenerationFinished()
{
    // Cleared ahead of the relief check, so it happens in those modes too and a late failure
    // report is then ignored.
    m_awaitingGeneration = false;
    MSW_LOG.debug() << "数据生成完毕，关闭提示窗口";
    // Over either link: a dialog left open would, when closed, abort the job it announced.
    if (!stl3DMode && !stlRelief && boardIs("KQ-L"))
        m_progressDialog->hideDialog();
}

void MarkSettingsWidget::onGenerationFailed(const QString &reason)
{
    // Acts only on a generation still being waited for. The exchange clears the flag, so a second
    // report for the same request shows no second message.
    if (!std::exchange(m_awaitingGeneration, false))
        return;
    MSW_LOG.warning() << "generation produced no data:" << reason;
    m_progressDialog->hideDialog();
    m_genItems.clear();
    m_circleFrame = false;
    // Ends the preview repeat; the kept shapes and the circle frame are dropped above so that no
    // later transfer picks them up.
    staticPreview = false;
    TitleRoom::information(this, tr("提示"), reason.isEmpty() ? tr("没有生成加工数据") : reason);
}

void MarkSettingsWidget::onProgressCancelled()
{
    // A continuation already queued finds m_colourPending false and returns without generating.
    endColourStart(); // a start waiting for colour regions goes no further
    if (m_network)
        m_network->StopSendData();
    m_progressDialog->hideDialog();
}

void MarkSettingsWidget::onTransferFinished(int type)
{
    if (stl3DMode || stlRelief)
        return;
    switch (type) {
    case 2:
        MSW_LOG.debug() << "打标数据发送完成";
        ui->ProgressLabel->setText(tr("打标数据已发送"));
        m_sendProgressShown = false;
        if (autoSend) {
            // With autoSend the mark command waits for the data to be sent. Batch mode and
            // autoSendNoMark transfer the data without starting the mark.
            if (!MarkModes::is(MarkModes::Batch) && !autoSendNoMark) {
                MSW_LOG.debug() << "准备发送打标指令";
                send("$SM\n");
                PopupMarkTipWidget();
            }
        } else {
            m_runSeen = false;
            m_skipMarkTip = false;
        }
        break;
    case 7:
        MSW_LOG.debug() << "红光数据发送完成";
        ui->ProgressLabel->setText(tr("红光数据已发送"));
        m_sendProgressShown = false;
        if (autoSend) {
            MSW_LOG.debug() << "当前数据类型：" << m_dataType;
            // A circle frame takes precedence over m_dataType and is used up by this one transfer.
            if (m_circleFrame) {
                send("$SF\n");
                m_circleFrame = false;
            } else if (m_dataType == 2) {
                QList<QGraphicsItem *> items;
                // Shapes deleted during the red-light stage are skipped: of 5 kept with 2 gone, 3
                // are marked and the log says 2. Only when none is left does the job end here.
                for (const auto &kept : std::as_const(m_genItems))
                    if (kept.first)
                        items.append(kept.second);
                if (items.size() < m_genItems.size())
                    MSW_LOG.debug() << "shapes gone before the mark stage:" << m_genItems.size() - items.size();
                m_genItems.clear();
                if (items.isEmpty() || !m_lib) {
                    MSW_LOG.warning() << "mark stage skipped: none of its shapes is left";
                    break;
                }
                setProgressRow(tr("当前生成进度"), 0);
                m_awaitingGeneration = true;
                m_lib->genMarkData(m_genParam, items, false);
            } else if (m_dataType == 1) {
                send("$SF\n");
            }
        } else if (m_runSeen) {
            m_skipMarkTip = true;
        }
        break;
    case 1:
        if (staticPreview) {
            // The repeat waits while a job is pending, so that it never pre-empts the job.
            auto *dev =
                static_cast<ConnectDevicesWidget *>(ServiceManage::Get(QStringLiteral("ConnectDevicesWidget")));
            if (dev && dev->m_pendingRequest == PendingMark)
                break;
            genPreviewData();
        }
        break;
    default:
        break;
    }
}

void MarkSettingsWidget::onBoardReply(const QString &reply)
{
    // Recorded before the relief check, so runs in those modes count too.
    if (reply.contains(QLatin1String("Run")) || reply.contains(QLatin1String("WORK_STOPED")))
        m_runSeen = true;
    if (stl3DMode || stlRelief)
        return;
    if (reply.contains(QLatin1String("Frame")) && m_dataType == 1) {
        MSW_LOG.debug() << "收到激光器回复，回复包含Frame,准备弹出预览显示框";
        PopupPreviewWidget();
    }
    // In this mode a finished run goes straight back to previewing, unless marking is continuous
    // or the mode is Batch.
    if (reply.contains(QLatin1String("Finish")) && RLContinuousMode && !continuousMarking) {
        if (modeIndex() != MarkModes::Batch)
            SendPreviewDate();
    }
}
