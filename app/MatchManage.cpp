/*
 * Runs the vision-guided marking cycle: match results become placed copies of the canvas objects,
 * marking data is generated from them, and text commands drive the device. ItemParams holds the
 * objects' offsets from the model centre and must be filled before results arrive. In batch mode
 * the signals form a loop: results lead to genWorkData, the end of the transfer to "$SM", a
 * "Finish" reply to the motor command, and "IRQ:1" back to positioning. dynamic_Symbol marks that
 * loop as running. The copies belong to this class, and m_generating delays their deletion while a
 * generation may still read them.
 */
#include "MatchManage.h"
#include "CommonPropertyBar/MarkModes.h"

#include <QDebug>
#include <QFile>
#include <QGraphicsItem>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>

#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "window/MainWindow.h"

namespace {

const char kLog[] = "app/MatchManage.cpp";
// Shared by the whole file rather than held per object; while it is empty, message() shows a real
// box.
MatchManage::MessageHandler g_messageHandler;

// Brings an angle in degrees into the range above -180 up to and including 180: 270 becomes -90,
// and -180 becomes 180. The input must be finite, since infinity minus 360 is still infinity and
// the loop would not end.
double normalise(double a)
{
    while (a <= -180.0)
        a += 360.0;
    while (a > 180.0)
        a -= 360.0;
    return a;
}

} // namespace

// The services are looked up by name once, so they must be registered before this object is built.
// A missing one leaves a null pointer and its connections are skipped. The static_cast does no
// type check, so each name must really hold the type given here.
MatchManage::MatchManage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MatchManage"));
    hide();
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_visionWindow = static_cast<MainWindow *>(ServiceManage::Get(QStringLiteral("MainWindow")));
    m_comNetwork = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    m_tipDialog = static_cast<MarkTipDialog *>(ServiceManage::Get(QStringLiteral("MarkTipDialog")));

    if (m_tipDialog) {
        connect(m_tipDialog, &MarkTipDialog::confirmBtnClicked, this, &MatchManage::onReceiveStopDynamicMark);
        connect(this, &MatchManage::pipeLineMoved, m_tipDialog, [this] { m_tipDialog->setTipText(tr("流水线移动中...")); });
        connect(this, &MatchManage::positioningStarted, m_tipDialog, [this] { m_tipDialog->setTipText(tr("视觉定位中...")); });
        connect(this, &MatchManage::markingStarted, m_tipDialog, [this] { m_tipDialog->setTipText(tr("激光标刻中...")); });
    }
    if (m_visionWindow) {
        connect(m_visionWindow, &MainWindow::SendMatchResult, this, &MatchManage::onProcessBatchMarking);
        connect(m_visionWindow, &MainWindow::SendModelPos, this, &MatchManage::onReceiveModelPos);
        connect(m_visionWindow, &MainWindow::SendOpenMotorSignal, this, &MatchManage::onStartMotorMovement);
        connect(m_visionWindow, &MainWindow::SendSaveModelSignal, this, &MatchManage::onReceiveSaveModelFile);
        connect(m_visionWindow, &MainWindow::SendReadModelSignal, this, &MatchManage::onReceiveReadModelFile);
        connect(m_visionWindow, &MainWindow::SendFlipLight, this, [this](int value) {
            const QByteArray cmd = "$LT01=" + QByteArray::number(value) + "\n";
            send(cmd);
            qDebug() << kLog << "设置补光灯亮度send cmd : " << cmd;
            // The cached parameter is updated without waiting for a reply from the device, and the
            // whole table is then handed to m_gravcore.
            CommonApi::GlobaDevParam[QStringLiteral("$LT01")] = QString::number(value);
            if (m_gravcore)
                m_gravcore->setGlobaDevParam(CommonApi::GlobaDevParam);
        });
        connect(m_visionWindow, &MainWindow::SendEnableLight, this, [this](bool enable) {
            const int v = CommonApi::GlobaDevParam.value(QStringLiteral("$LT00")).toString().toDouble();
            const int t = (v & ~1) | (enable ? 1 : 0);
            const QByteArray cmd = "$LT00=" + QByteArray::number(t) + "\n";
            send(cmd);
            qDebug() << kLog << "使能补光灯send cmd : " << cmd;
            CommonApi::GlobaDevParam[QStringLiteral("$LT00")] = QString::number(t);
            if (m_gravcore)
                m_gravcore->setGlobaDevParam(CommonApi::GlobaDevParam);
        });
        connect(m_visionWindow, &MainWindow::SendOpenLight, this, [this](bool open) {
            const QByteArray cmd = QByteArray("$VL=") + (open ? "1" : "0") + "\n";
            send(cmd);
            qDebug() << kLog << "打开补光灯send cmd : " << cmd;
            CommonApi::GlobaDevParam[QStringLiteral("$VL")] = open ? QStringLiteral("1") : QStringLiteral("0");
            if (m_gravcore)
                m_gravcore->setGlobaDevParam(CommonApi::GlobaDevParam);
        });
        connect(m_visionWindow, &MainWindow::SendFocusSignal, this, [this] {
            if (linkUp())
                send("$FA\n");
        });
        connect(m_visionWindow, &MainWindow::SendVisionStartSignal, this, &MatchManage::positioningStarted);
    }
    if (m_comNetwork) {
        connect(m_comNetwork, &ComNetwork::sendFinish, this, &MatchManage::onTransferFinished);
        connect(m_comNetwork, &ComNetwork::readTelnet, this, &MatchManage::onTelnetReply);
    }
    if (m_gravcore) {
        // Success and failure share this handler, because either one ends the reading of the
        // copies. If a failure left m_generating set, releaseCopies would go on retiring copies
        // and never delete them.
        auto generationEnded = [this] {
            m_generating = false;
            qDeleteAll(m_retiredCopies);
            m_retiredCopies.clear();
        };
        connect(m_gravcore, &Gravcore::genMDataFinish, this, generationEnded);
        connect(m_gravcore, &Gravcore::genMDataFailed, this, generationEnded);
    }
}

MatchManage::~MatchManage()
{
    // A generation still running reads the copies; the facade goes down after its children.
    if (!m_generating) {
        qDeleteAll(m_retiredCopies);
        qDeleteAll(m_copyItems);
    }
}

void MatchManage::setMessageHandler(MessageHandler handler)
{
    g_messageHandler = std::move(handler);
}

// Without a handler this blocks in the box's own event loop, so other slots can run and change the
// state before it returns. The icon must be a QMessageBox::Icon value.
void MatchManage::message(int icon, const QString &title, const QString &text)
{
    if (g_messageHandler) {
        g_messageHandler(icon, title, text);
        return;
    }
    QMessageBox box(QMessageBox::Icon(icon), title, text, QMessageBox::Ok, parentWidget());
    box.exec();
}

bool MatchManage::batchMode() const
{
    return MarkModes::is(MarkModes::Batch);
}

bool MatchManage::planeMode() const
{
    return MarkModes::is(MarkModes::Flat);
}

// A missing dialog counts as hidden, so without one the batch steps that ask here stop rather than
// run with no way for the operator to see them.
bool MatchManage::tipHidden() const
{
    return !m_tipDialog || m_tipDialog->isHidden();
}

bool MatchManage::linkUp() const
{
    return m_comNetwork && m_comNetwork->isConnectedTelnet();
}

// Drops the command silently when there is no ComNetwork and does not look at the link itself;
// callers that care ask linkUp() first. The command must bring its own closing newline.
void MatchManage::send(const QByteArray &command)
{
    if (m_comNetwork)
        m_comNetwork->sendTelnet(command);
}

// ---------------------------------------------------------------------------------------------
// Geometry

double MatchManage::convertAngle(double angle)
{
    // Non-finite angles have to be caught before normalise, whose loops would not end on infinity.
    if (!std::isfinite(angle))
        return 0.0;
    // Turns the sign round and keeps the result in range: 270 is first -90 and then 90. An input
    // of -180 gives 180, as the second normalise lifts the excluded lower bound.
    return normalise(-normalise(angle));
}

// Rotates the recorded offset (Dx, Dy) by the angle and adds it to the matched centre. With a =
// (100, 50), an offset of (10, 0) and 90 degrees the result is (100, 60).
QPointF MatchManage::getPointB(const QPointF &a, double angleDeg, const ObjectParams &record)
{
    const double t = angleDeg * M_PI / 180.0;
    const double c = std::cos(t), s = std::sin(t);
    return QPointF(a.x() + record.Dx * c - record.Dy * s, a.y() + record.Dx * s + record.Dy * c);
}

// ---------------------------------------------------------------------------------------------
// Object records and the template file section

void MatchManage::buildParamsFromCanvas(const MatchResult &model, bool log)
{
    m_modelResult = model;
    // Cleared before the m_gravcore check, so records of an earlier model never stay behind next
    // to the new m_modelResult.
    ItemParams.clear();
    if (!m_gravcore)
        return;
    const double ax = model.center_x, ay = model.center_y;
    int index = 0;
    for (const auto &entry : m_gravcore->allGraphicsItems()) {
        // One record is made per map entry, while onProcessBatchMarking pairs record i with list
        // entry i. The two line up only when each map holds a single item.
        for (auto it = entry.cbegin(); it != entry.cend(); ++it) {
            const s_itemPropety &p = it.value();
            ObjectParams r;
            r.CenterX = ax;
            r.CenterY = ay;
            // For a model centre of (100, 50) and an object at (103, 54) the offset is (3, 4), L
            // is 5 and Alpha about 0.927. Alpha is in radians, whereas Angle is in degrees, as it
            // is later added to a matched angle in degrees.
            r.Dx = p.x - ax;
            r.Dy = p.y - ay;
            r.L = std::sqrt(r.Dx * r.Dx + r.Dy * r.Dy);
            r.Alpha = std::atan2(r.Dy, r.Dx);
            r.Angle = p.rotate;
            ItemParams.push_back(r);
            if (log) {
                qDebug() << kLog << QStringLiteral("对象坐标B%1:").arg(index) << p.x << p.y;
                qDebug() << kLog << QStringLiteral("模版坐标A%1:").arg(index) << ax << ay;
                qDebug() << kLog << "对象角度:" << p.rotate << "L:" << r.L << "Alpha:" << r.Alpha
                         << r.Alpha * 180.0 / M_PI;
            }
            ++index;
        }
    }
}

void MatchManage::onReceiveModelPos(MatchResult Model)
{
    buildParamsFromCanvas(Model, true);
}

void MatchManage::onReceiveSaveModelFile(QString FilePath, MatchResult Model)
{
    buildParamsFromCanvas(Model, false);
    if (!appendObjectSection(FilePath, ItemParams)) {
        message(QMessageBox::Critical, tr("错误"), tr("无法打开文件进行追加写入!"));
        return;
    }
    qDebug() << kLog << "模版文件写入成功";
}

// Appends and leaves earlier content alone, so saving twice to one file gives two sections;
// readObjectSection then keeps the last one. Numbers go out with QTextStream's default of six
// significant digits, so 123.456789 is stored as 123.457.
bool MatchManage::appendObjectSection(const QString &path, const std::vector<ObjectParams> &records)
{
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "[ObjectParams]\n";
    out << "Count=" << int(records.size()) << "\n";
    for (size_t i = 0; i < records.size(); ++i) {
        const ObjectParams &r = records[i];
        const QString p = QStringLiteral("Object_%1").arg(i);
        out << p << "_CenterX=" << r.CenterX << "\n";
        out << p << "_CenterY=" << r.CenterY << "\n";
        out << p << "_L=" << r.L << "\n";
        out << p << "_Alpha=" << r.Alpha << "\n";
        out << p << "_Angle=" << r.Angle << "\n";
        out << p << "_Dx=" << r.Dx << "\n";
        out << p << "_Dy=" << r.Dy << "\n";
    }
    out << "\n";
    // The stream buffers its text, so a write error may show in status() only after this flush.
    out.flush();
    return out.status() == QTextStream::Ok;
}

// Returns false only when the file cannot be opened, and then leaves records untouched. A file
// without the section gives true and an empty list.
bool MatchManage::readObjectSection(const QString &path, std::vector<ObjectParams> *records)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    static const QRegularExpression indexPattern(QStringLiteral("Object_(\\d+)_"));
    // The order must match the fields array below, since the position of the matching ending
    // selects the field to fill.
    static const char *const kEndings[] = {"_CenterX", "_CenterY", "_L", "_Alpha", "_Angle", "_Dx", "_Dy"};
    std::vector<ObjectParams> list;
    qint64 count = 0;
    bool inSection = false;
    bool haveIndex = false;
    QString currentIndex;
    ObjectParams current;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inSection = line.size() >= 2 && line.mid(1, line.size() - 2) == QLatin1String("ObjectParams");
            continue;
        }
        if (!inSection)
            continue;
        if (line.startsWith(QLatin1String("Count="))) {
            bool ok = false;
            count = line.mid(6).toLongLong(&ok);
            if (!ok || count < 0)
                count = 0;
            // A new "Count=" line starts the list afresh. Dropping haveIndex as well keeps the
            // unfinished record of an earlier section from being pushed into the new list.
            list.clear();
            haveIndex = false;
            continue;
        }
        if (!line.startsWith(QLatin1String("Object_")))
            continue;
        const QStringList parts = line.split(QLatin1Char('='));
        if (parts.size() != 2)
            continue;
        bool ok = false;
        double value = parts[1].toDouble(&ok);
        if (!ok || !std::isfinite(value))
            value = 0.0;
        const QString &key = parts[0];
        const QRegularExpressionMatch m = indexPattern.match(key);
        // A change of index closes the record before it: the first "Object_1_" line pushes what
        // was gathered for object 0. The lines of one object must therefore stand together.
        if (m.hasMatch() && (!haveIndex || m.captured(1) != currentIndex)) {
            if (haveIndex)
                list.push_back(current);
            current = ObjectParams();
            currentIndex = m.captured(1);
            haveIndex = true;
        }
        double *fields[] = {&current.CenterX, &current.CenterY, &current.L, &current.Alpha,
                            &current.Angle, &current.Dx, &current.Dy};
        for (int i = 0; i < 7; ++i) {
            if (key.endsWith(QLatin1String(kEndings[i]))) {
                *fields[i] = value;
                break;
            }
        }
    }
    // No further index follows the last record, so it is pushed here. With "Count=2" the list
    // holds object 0 at this point, 1 is less than 2, and object 1 is added.
    if (haveIndex && qint64(list.size()) < count)
        list.push_back(current);
    for (size_t i = 0; i < list.size(); ++i) {
        ObjectParams &r = list[i];
        qDebug() << kLog << "对象" << int(i) << r.CenterX << r.CenterY << r.L << r.Alpha << r.Angle;
        // A section without Dx and Dy leaves both at zero, and the offset is rebuilt from the
        // polar form: L = 5 and Alpha = 0.927 give about (3, 4).
        if (std::abs(r.Dx) < 1e-9 && std::abs(r.Dy) < 1e-9) {
            r.Dx = r.L * std::cos(r.Alpha);
            r.Dy = r.L * std::sin(r.Alpha);
        }
    }
    *records = std::move(list);
    return true;
}

void MatchManage::onReceiveReadModelFile(QString FilePath)
{
    std::vector<ObjectParams> records;
    if (!readObjectSection(FilePath, &records))
        return;
    // A readable file without object records empties ItemParams, and the next match results are
    // then refused with a message.
    ItemParams = std::move(records);
    qDebug() << kLog << "读取模版文件成功";
}

// ---------------------------------------------------------------------------------------------
// Placement and generation

void MatchManage::releaseCopies()
{
    // A running generation may still read these items, so they are parked in m_retiredCopies until
    // the finish or failure signal deletes them.
    if (m_generating)
        m_retiredCopies += m_copyItems;
    else
        qDeleteAll(m_copyItems);
    m_copyItems.clear();
}

void MatchManage::onProcessBatchMarking(std::vector<MatchResult> process_result)
{
    releaseCopies();
    m_copyIndex = 1;
    qDebug() << kLog << "定位到的个数：" << int(process_result.size());
    std::vector<MatchResult> hits;
    for (const MatchResult &h : process_result) {
        // A single non-finite value would spread through the rotation into the item's position, so
        // such a hit is dropped while the others go on.
        if (std::isfinite(h.angle) && std::isfinite(h.center_x) && std::isfinite(h.center_y))
            hits.push_back(h);
        else
            qWarning() << kLog << "忽略无效的定位结果";
    }
    if (!m_gravcore)
        return;
    const auto objects = m_gravcore->allGraphicsItems();
    // Copy i is placed with record i: without a record for every object the job would land at
    // its drawn place, so the batch is refused.
    if (ItemParams.empty() || ItemParams.size() != size_t(objects.size())) {
        qWarning() << kLog << "ItemParams 为空，无法获取参数" << int(ItemParams.size()) << int(objects.size());
        message(QMessageBox::Warning, tr("提示"), tr("模版的对象参数与画布对象不一致，请重新训练或保存模版"));
        // Checked after message() returns, because the cycle may have been stopped while the box
        // was open.
        if (batchMode() && dynamic_Symbol)
            onReceiveStopDynamicMark();
        return;
    }
    // Nothing was found in this position; a running batch cycle moves the conveyor on instead of
    // waiting for a marking that will not come.
    if (hits.empty()) {
        if (batchMode() && dynamic_Symbol)
            onStartMotorMovement();
        return;
    }
    // Each object is copied once per hit, so two objects and three hits give six copies.
    // m_matchPos and m_matchAngle must be set anew for each copy, because onMoveAndRotatedItem
    // overwrites the angle with its converted value.
    for (int i = 0; i < objects.size(); ++i) {
        QGraphicsItem *source = objects[i].firstKey();
        for (const MatchResult &h : hits) {
            m_matchPos = QPointF(h.center_x, h.center_y);
            m_matchAngle = h.angle;
            m_gravcore->setSelected(source, true);
            QGraphicsItem *copy = m_gravcore->itemCopy(source);
            if (copy)
                m_gravcore->setBaseParam(copy, m_gravcore->getBaseParam(source));
            onMoveAndRotatedItem(copy, &ItemParams[size_t(i)]);
            ++m_copyIndex;
        }
    }
    qDebug() << kLog << "复制对象，并处理对象位置和角度完成";
    genWorkData();
}

void MatchManage::onMoveAndRotatedItem(QGraphicsItem *item, const ObjectParams *record)
{
    if (ItemParams.empty() || !record) {
        qWarning() << kLog << "ItemParams 为空，无法获取参数";
        return;
    }
    const double theta = convertAngle(m_matchAngle);
    m_matchAngle = theta;
    // Written as a negated comparison so that a NaN distance is refused too.
    if (!(record->L > 0)) {
        qWarning() << kLog << "无效间距 L=" << record->L;
    } else if (!item) {
        qDebug() << kLog << "对象为空";
    } else {
        const QPointF b = getPointB(m_matchPos, theta, *record);
        // The sum is not brought back into range: a hit at -170 gives theta 170, and with a
        // recorded angle of 20 the item gets 190.
        const double angle = theta + record->Angle;
        m_gravcore->setItemXY(item, b.x(), b.y(), true, true, angle);
        qDebug() << kLog << "计算后的坐标和角度："
                 << QStringLiteral("第 %1 个，位置X：%2 ，位置Y：%3 ， 角度Angle：%4")
                        .arg(m_copyIndex)
                        .arg(b.x())
                        .arg(b.y())
                        .arg(angle);
    }
    // Added whether or not it was moved, since releaseCopies can free only what is in this list.
    if (item)
        m_copyItems.append(item);
}

void MatchManage::genWorkData()
{
    int planeType = 0;
    if (batchMode())
        planeType = 4;
    if (planeMode()) {
        m_planeFill = true;
    } else if (batchMode()) {
        dynamic_Symbol = true;
        // A hidden dialog means the operator has left the batch, so the cycle ends here before any
        // data is generated; the copies stay until the next releaseCopies.
        if (tipHidden()) {
            qDebug() << kLog << "Dialog 被隐藏，不能重新生成激光数据,同时将指引光移动回中心";
            dynamic_Symbol = false;
            onResetBluePos();
            return;
        }
    }
    qDebug() << kLog << "开始生成批量打标加工数据";
    s_genDataParam param;
    param.planeType = planeType;
    param.plateDiam = diameter;
    param.bPlate = 1;
    // Set before the call, so that a finish signal raised inside genMarkData is not overwritten
    // afterwards.
    m_generating = true;
    m_gravcore->genMarkData(param, m_copyItems, false);
}

void MatchManage::genTemporaryObj()
{
    send("$SM\n");
}

// ---------------------------------------------------------------------------------------------
// The conveyor cycle

void MatchManage::onReceiveStartMark()
{
    if (!m_visionWindow)
        return;
    // Vision is started before the laser link is checked, which is why the branch for a missing
    // link has to stop it again through stopMotor.
    if (!m_visionWindow->startMarkingProcess()) {
        if (linkUp()) {
            qDebug() << kLog << "打开相机失败或没有训练模板";
            send("$VO=0\n");
            qDebug() << kLog << "把蓝光移回中心send cmd: " << "$VO=0";
        }
        qDebug() << kLog << "没有训练模版或打开相机失败，关闭提示窗口";
        if (auto *tip = static_cast<MarkTipDialog *>(ServiceManage::Get(QStringLiteral("MarkTipDialog"))))
            tip->CloseDialog();
        return;
    }
    if (!linkUp()) {
        message(QMessageBox::Information, tr("提示"), tr("激光器未连接，请检查后重试!"));
        // Matching must not go on without a board to mark.
        m_visionWindow->stopMotor();
        dynamic_Symbol = false;
        return;
    }
    dynamic_Symbol = true;
    qDebug() << kLog << "开始批量打标，把蓝光移到左上角";
    send("$VO=1\n");
    if (!linkUp()) {
        qDebug() << kLog << "批量打标模式-开始加工（入口）：设备连接已经断开";
        if (m_tipDialog)
            m_tipDialog->setTipText(m_comNetwork->lostLinkText());
    }
    emit positioningStarted();
    emit sendRestartTiming();
    m_visionWindow->UpdatePipeline(MotorIdle);
    if (m_tipDialog) {
        m_tipDialog->setMarkBtnVisible(false);
        m_tipDialog->setEstimatedTimeVisble(true);
        m_tipDialog->setAllTimeVisble(true);
        m_tipDialog->setCloseBtnVisible(true);
        m_tipDialog->show();
        m_tipDialog->raise();
        m_tipDialog->activateWindow();
    }
    qDebug() << kLog << "批量打标模式-开始加工：弹出提示窗口";
}

void MatchManage::onReceiveStopDynamicMark()
{
    if (!batchMode())
        return;
    qDebug() << kLog << "批量打标模式，停止加工";
    stopCycle();
}

void MatchManage::stopCycle()
{
    // Cleared first, so that a transfer end, "Finish" or "IRQ:1" still on its way finds the flag
    // down and sends no further command.
    dynamic_Symbol = false;
    if (m_visionWindow)
        m_visionWindow->stopMotor();
    onResetBluePos();
    releaseCopies();
}

void MatchManage::onResetBluePos()
{
    if (!linkUp())
        return;
    send("$VO=0\n");
    qDebug() << kLog << "将蓝光移动回原点,send cmd：" << "$VO=0";
}

void MatchManage::onStartMotorMovement()
{
    qDebug() << kLog << "更新提示界面内容：流水线移动...";
    // Emitted before the link check, so that on a lost link the text set below replaces the
    // "moving" text in the dialog.
    emit pipeLineMoved();
    if (linkUp()) {
        if (m_visionWindow)
            m_visionWindow->UpdatePipeline(MotorMoving);
        // A StepDistance of 12.5 gives "$RS=3,0,12.5"; the 'g' format keeps six significant
        // digits.
        const QByteArray cmd = QStringLiteral("$RS=%1,%2,%3\n").arg(3).arg(0).arg(StepDistance, 0, 'g', 6).toUtf8();
        send(cmd);
        qDebug() << kLog << " 发送启动电机指令send cmd :" << cmd;
    } else {
        qDebug() << kLog << "设备连接已经断开：启动电机失败";
        if (m_tipDialog && m_comNetwork)
            m_tipDialog->setTipText(m_comNetwork->lostLinkText());
    }
    emit sendRestartTiming();
}

void MatchManage::onTransferFinished(int type)
{
    if (planeMode()) {
        // m_planeFill is set by genWorkData and stays up until a "Finish" reply, so transfers not
        // started by a flat fill trigger no marking. With autoSend on, "$SM" is not sent from
        // here.
        if (type != 2 || !m_planeFill)
            return;
        qDebug() << kLog << "平面批量填充,发送打标指令";
        if (!autoSend)
            send("$SM\n");
        return;
    }
    if (batchMode()) {
        if (!dynamic_Symbol)
            return;
        // The guide light is sent back before "$SM" starts the marking.
        onResetBluePos();
        emit markingStarted();
        qDebug() << kLog << "数据发送完毕，发送标刻指令SM";
        send("$SM\n");
    }
}

void MatchManage::onTelnetReply(const QString &text)
{
    if (text.contains(QLatin1String("Finish"))) {
        m_planeFill = false;
        if (dynamic_Symbol) {
            if (tipHidden()) {
                qDebug() << kLog << "Dialog 被隐藏，不能重新开启电机，退出";
                dynamic_Symbol = false;
                onResetBluePos();
                return;
            }
            onStartMotorMovement();
        }
    }
    // Tested apart from "Finish" and not as an alternative, because one piece of text may carry
    // both.
    if (batchMode() && text.contains(QLatin1String("IRQ:1"))) {
        if (!dynamic_Symbol) {
            qDebug() << kLog << "[IRQ:1] dynamic_Symbol 为 false，忽略旧电机停止信号";
            return;
        }
        if (tipHidden()) {
            qDebug() << kLog << "dynamic_Symbol:" << (dynamic_Symbol ? "true" : "false") << "Dialog 被隐藏";
            onResetBluePos();
            return;
        }
        if (linkUp()) {
            send("$VO=1\n");
            qDebug() << kLog << "把蓝光移到左上角send cmd : " << "$VO=1";
        }
        if (m_visionWindow)
            m_visionWindow->UpdatePipeline(MotorIdle);
        emit positioningStarted();
    }
}

// The stored value is used by the next "$RS" command; a movement already ordered is not changed.
void MatchManage::onReceiveStepDistance(double stepDistance)
{
    StepDistance = stepDistance;
    if (m_visionWindow)
        m_visionWindow->SetMotorStep(stepDistance);
    qDebug() << kLog << "更新使用的步进距离：" << stepDistance;
}

void MatchManage::onReceiveDirection(bool symbol)
{
    if (m_visionWindow)
        m_visionWindow->SetpipelineMoveSymbol(symbol);
}

void MatchManage::onReceiveSource(QList<int> SourceList)
{
    if (!m_visionWindow)
        return;
    // A missing "fm" status reads as 0 and so selects "$FM01".
    const bool lens1 = CommonApi::GlobaDevStatus.value(QStringLiteral("fm")).toInt() == 0;
    const double size = CommonApi::GlobaDevParam.value(lens1 ? QStringLiteral("$FM01") : QStringLiteral("$FM11")).toDouble();
    m_visionWindow->SetFieldMirrorSize(int(size));
    m_visionWindow->InitSource(SourceList);
}
