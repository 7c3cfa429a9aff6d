#include "stl3D/Engrave3DJob.h"

#include "CommonApi.h"
#include "DecimalInput.h"
#include "Device/ComNetwork.h"
#include "Globals.h"
#include "Gravcore.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QGraphicsItem>
#include <QThreadPool>
#include <QPainterPath>
#include <QTimer>

#include <cmath>
#include <memory>

#define E3D_LOG QMessageLogger("stl3D.cpp/Engrave3DJob.cpp", __LINE__, Q_FUNC_INFO)

namespace {

constexpr int kRetryTicks = 4;

double devValue(const char *key)
{
    return CommonApi::GlobaDevParam.value(QLatin1String(key)).toDouble();
}

double orDefault(double v, double fallback)
{
    return v == 0 ? fallback : v;
}

// The typed frequency, power and dot delay; a box without a number leaves its value as it was.
void takeLaserValues(const Engrave3DJob::Controls &c, MARK_PARAM &p)
{
    double v = 0;
    if (DecimalInput::parse(c.frequency, v))
        p.freq = v;
    if (DecimalInput::parse(c.power, v))
        p.powerMin = v;
    if (DecimalInput::parse(c.dotDelay, v))
        p.ddelay = v;
}

} // namespace

Engrave3DJob::Engrave3DJob(Gravcore *core, ComNetwork *net, QObject *parent)
    : QObject(parent)
    , m_core(core)
    , m_net(net)
{
    if (m_core) {
        connect(m_core, &Gravcore::genMDataFinish, this, &Engrave3DJob::onMarkData);
        // A refused or failed generation ends the job with its reason.
        connect(m_core, &Gravcore::genMDataFailed, this, [this](const QString &reason) {
            if (stl3DMode && m_phase == Phase::Generating)
                fail(reason);
        });
        connect(m_core, &Gravcore::genMDataProgress, this, [this](int percent) {
            if (stl3DMode)
                emit progressText(QString::number(percent) + QLatin1Char('%'));
        });
    }
    if (m_net) {
        connect(m_net, &ComNetwork::sendFinish, this, &Engrave3DJob::onSendFinish);
        connect(m_net, &ComNetwork::readTelnet, this, &Engrave3DJob::onTelnet);
        connect(m_net, &ComNetwork::updateProgress, this,
                [this](int percent) { emit progressText(QString::number(percent) + QLatin1Char('%')); });
    }
}

Engrave3DJob::~Engrave3DJob()
{
    stopRetries();
}

engraveParams Engrave3DJob::engraveRequest(const Controls &c)
{
    engraveParams p;
    p.slicingStride = float(c.stride);
    p.uniformScaleCoefficient = float(c.scale);
    p.ditherCoefficient = float(c.dither);
    p.mergeCoefficient = float(c.merge);
    p.untexturedDensity = float(c.untexturedDensity);
    p.untexturedThickeningLayers = c.thickeningLayers;
    p.texturedDensity = float(c.texturedDensity);
    p.texturedSparseness = float(c.texturedSparseness);
    p.densityThreshold = 19.45f;
    E3D_LOG.debug() << "层间距:" << p.slicingStride << "等比缩放比例:" << p.uniformScaleCoefficient
                    << "抖动系数:" << p.ditherCoefficient << "层合并系数:" << p.mergeCoefficient;
    E3D_LOG.debug() << "无纹理模型稠密度（新增）:" << p.untexturedDensity
                    << "无纹理模型加厚层数（新增）:" << p.untexturedThickeningLayers
                    << "有纹理模型稠密度（新增）:" << p.texturedDensity
                    << "有纹理模型稀疏度（新增）:" << p.texturedSparseness
                    << "params.densityThreshold:" << p.densityThreshold;
    return p;
}

double Engrave3DJob::calculate_move_time(double u, double v, double a, double b, double x)
{
    if (!(a > 0) || !(b > 0) || !(x > 0)) {
        E3D_LOG.warning() << "错误：加速度、减速度、距离必须大于0！";
        return -1;
    }
    if (u > v) {
        E3D_LOG.warning() << "错误：最大速度不能小于起始速度！";
        return -1;
    }
    if (x < 1e-6)
        return 0;
    double t = 0;
    double rest = x;
    if (u < v) {
        const double ta = (v - u) / a;
        const double xa = u * ta + 0.5 * a * ta * ta;
        if (xa >= x)
            return (std::sqrt(u * u + 2 * a * x) - u) / a;
        rest = x - xa;
        t = ta;
    }
    const double xb = v * v / (2 * b);
    if (xb < rest)
        t += (rest - xb) / v;
    const double m = std::min(xb, rest);
    if (m > 1e-6)
        t += (v - std::min(v, std::sqrt(2 * b * m))) / b;
    return t;
}

Engrave3DJob::Family Engrave3DJob::family(const QString &model)
{
    if (model.contains(QLatin1String("KQ-L")))
        return Family::Static;
    if (model.contains(QLatin1String("KQ-D")))
        return Family::Diy;
    return Family::None;
}

Engrave3DJob::Family Engrave3DJob::connectedFamily()
{
    return family(CommonApi::GlobalDevInfo.devModel);
}

Engrave3DJob::Motion Engrave3DJob::Motion::fromDevice()
{
    Motion m;
    const double start = devValue("$M212");
    const double acc = devValue("$M213");
    m.known = !(start == 0 && acc == 0);
    m.lead = orDefault(devValue("$M201"), 5.0);
    m.pulses = orDefault(devValue("$M207"), 51200.0);
    m.startSpeed = orDefault(start, 0.1);
    m.acceleration = orDefault(acc, 20.0);
    m.maxSpeed = orDefault(devValue("$M204"), 10.0);
    return m;
}

Engrave3DJob::LayerPlan Engrave3DJob::planLayers(float stride, const QList<float> &spaces, const Motion &m)
{
    LayerPlan plan;
    plan.stride = stride;
    const double q = m.pulseTravel();
    plan.steps.reserve(spaces.size());
    // The slicing result is already scaled: its spacings are the real distances.
    for (const float e : spaces) {
        plan.steps.append(double(e) / q);
        const double t = calculate_move_time(m.startSpeed, m.maxSpeed, m.acceleration, m.acceleration, e);
        if (t > 0)
            plan.riseTime += t;
        plan.totalDistance += e;
    }
    if (plan.totalDistance > 0) {
        const double t =
            calculate_move_time(m.startSpeed, m.maxSpeed, m.acceleration, m.acceleration, plan.totalDistance);
        if (t > 0)
            plan.descentTime = t;
    }
    const double pulses = std::round(double(stride) / q);
    plan.stepPulses = std::isfinite(pulses) ? int(qBound(0.0, pulses, double(INT_MAX))) : 0;
    E3D_LOG.debug() << "累加总距离：" << plan.totalDistance << "上升总时间: " << plan.riseTime
                    << "下降总时间: " << plan.descentTime << "最终总时间: " << plan.estimate();
    E3D_LOG.debug() << "层间距" << stride << "导程/脉冲数" << q << "导程" << m.lead << "脉冲数" << m.pulses
                    << "步进脉冲" << plan.stepPulses;
    return plan;
}

Engrave3DJob::PreviewFrame Engrave3DJob::previewFrame(const QVector3D &extent, const QVector3D &offset,
                                                      int direction, double scale)
{
    const double w = scale * extent.x(), h = scale * extent.y(), d = scale * extent.z();
    const double x = offset.x(), y = offset.y(), z = offset.z();
    PreviewFrame f;
    if (direction == 1) {
        f.rect = QRectF(x, -z, 50 * w, 50 * d);
        f.shift = QPointF(x, -z);
    } else if (direction == 2) {
        f.rect = QRectF(z, -y, 50 * d, 50 * h);
        f.shift = QPointF(z, -y);
    } else {
        f.rect = QRectF(x, -y, 50 * w, 50 * h);
        f.shift = QPointF(x, -y);
    }
    E3D_LOG.debug() << "模型尺寸" << extent << "缩放后" << w << h << d << "偏移" << offset;
    return f;
}

bool Engrave3DJob::exceedsCrystal(const QVector3D &model, const QVector3D &crystal)
{
    // A hundredth of a millimetre is what the size boxes show.
    constexpr float kShown = 0.005f;
    return model.x() > crystal.x() + kShown || model.y() > crystal.y() + kShown || model.z() > crystal.z() + kShown;
}

QString Engrave3DJob::crystalQuestion(const QVector3D &model, const QVector3D &crystal)
{
    const auto mm = [](float v) { return DecimalInput::display(double(v), 2); };
    return tr("模型（%1 × %2 × %3 mm）超出水晶（%4 × %5 × %6 mm），超出的部分会刻在水晶之外。仍要标刻吗？")
        .arg(mm(model.x()), mm(model.y()), mm(model.z()), mm(crystal.x()), mm(crystal.y()), mm(crystal.z()));
}

QGraphicsItem *Engrave3DJob::buildShape(const Layers &layers, float stride, const QList<float> &spaces,
                                        const Controls &c, const Motion &m)
{
    if (!m_core || layers.isEmpty())
        return nullptr;
    return buildShape(Gravcore::prepare3DLayers(layers), planLayers(stride, spaces, m), c);
}

QGraphicsItem *Engrave3DJob::buildShape(const Gravcore::Prepared3DLayers &layers, const LayerPlan &plan,
                                        const Controls &c)
{
    if (!m_core || layers.groups.isEmpty())
        return nullptr;
    QGraphicsItem *item = m_core->addPrepared3DToScene(layers, plan.stepPulses, plan.stride, plan.steps);
    if (!item)
        return nullptr;
    m_estimatedMoveTime = plan.estimate();
    const s_itemPropety prop = m_core->getItemPropety(item);
    E3D_LOG.debug() << "对象生成成功" << prop.width << prop.height << m_core->get3DModelParam(item).zheight;
    applyControls(item, c, m_estimatedMoveTime);
    // The shape arrives selected: the panels (the object list's highlighted row among them) follow.
    emit m_core->itemSelected();
    emit shapePlaced(tr("3D模型已放到画布上：中心在 X %1、Y %2 mm（内雕偏移），位于其他对象之上并被选中。")
                         .arg(DecimalInput::display(c.skewX, 2), DecimalInput::display(c.skewY, 2)));
    return item;
}

void Engrave3DJob::applyControls(QGraphicsItem *item, const Controls &c, double estimate)
{
    if (!m_core || !item)
        return;
    MARK_PARAM p = m_core->getBaseParam(item);
    p.light = c.light;
    takeLaserValues(c, p);
    E3D_LOG.debug() << "光源改变:" << p.light << "频率改变:" << p.freq << "功率改变:" << p.powerMin
                    << "打点延时改变:" << p.ddelay;
    m_core->setBaseParam(item, p);
    // The slicing result carries the model scale already: the shape keeps the size it was built with.
    m_core->setItemXY(item, 0, 0, true, true, 0);
    m_core->setItemXY(item, c.skewX, c.skewY, true, true, 0);
    s_image3DParam z = m_core->get3DModelParam(item);
    z.refractive = c.refractive;
    z.estimate_time = estimate;
    m_core->set3DModelParam(item, z);
    const s_itemPropety prop = m_core->getItemPropety(item);
    E3D_LOG.debug() << "设置后的对象长：" << prop.width << " 宽：" << prop.height << "高：" << z.zheight
                    << "设置后的折射率：" << z.refractive << "设置后的预估时间：" << z.estimate_time;
}

int Engrave3DJob::requestPreview(const Controls &c, const QVector3D &extent, const QVector3D &offset,
                                 int direction)
{
    const Family fam = connectedFamily();
    if (fam == Family::None) {
        emit refused(tr("未连接设备"));
        return 0;
    }
    if (!m_core)
        return 0;
    stopRetries();
    m_live = ++m_nextId;
    m_phase = Phase::Preview;
    m_marking = false;
    m_markCommandSent = false;
    stl3DMode = true;

    const PreviewFrame frame = previewFrame(extent, offset, direction, c.scale);
    QPainterPath path;
    path.addRect(frame.rect);
    // A free-standing shape: the request reads it before returning, so it goes right after.
    const std::unique_ptr<QGraphicsItem> owner(m_core->addScenePathItem(path, false));
    QGraphicsItem *outline = owner.get();
    if (!outline) {
        fail(tr("模型尺寸为0，无法预览"));
        return 0;
    }
    MARK_PARAM p = m_core->getBaseParam(outline);
    takeLaserValues(c, p);
    outline->moveBy(50 * frame.shift.x(), 50 * frame.shift.y());
    m_core->setBaseParam(outline, p);

    s_genDataParam param;
    param.plateDiam = diameter;
    param.bPlate = 1;
    if (fam == Family::Static)
        m_core->genPreviewData(param, {outline}, false);
    else
        m_core->genPreviewProject(param, {outline}, false);
    return m_live;
}

int Engrave3DJob::requestMark(const Controls &c)
{
    if (connectedFamily() == Family::None) {
        emit refused(tr("未连接设备"));
        return 0;
    }
    stopRetries();
    m_live = ++m_nextId;
    m_phase = Phase::Slicing;
    m_marking = true;
    m_markCommandSent = false;
    m_controls = c;
    stl3DMode = true;
    emit progressOpened(tr("正在提取轮廓"), true);
    return m_live;
}

int Engrave3DJob::markAgain(const Controls &c)
{
    if (!stl3DMode)
        return 0;
    if (connectedFamily() == Family::Static)
        stop();
    return requestMark(c);
}

void Engrave3DJob::takeSlicingResult(const Layers &layers, float stride, const QList<float> &spaces)
{
    if (m_live == 0 || m_phase != Phase::Slicing) {
        E3D_LOG.debug() << "切片结果无人等待，丢弃";
        return;
    }
    if (!layers.isEmpty()) {
        E3D_LOG.debug() << "一共有" << layers.size() << "层";
        for (qsizetype i = 0; i < layers.size(); ++i) {
            qsizetype points = 0;
            for (const auto &contour : layers.at(i))
                points += contour.size();
            E3D_LOG.debug() << QStringLiteral("第%1层一共有%2个点").arg(i).arg(points);
        }
    }
    const Motion m = Motion::fromDevice();
    if (!m.known) {
        E3D_LOG.debug() << "未连接设备";
        fail(tr("未连接设备"));
        return;
    }
    if (!m_core || layers.isEmpty()) {
        fail(tr("模型切片没有得到任何层，无法生成激光数据"));
        return;
    }
    // Converting millions of points takes a good part of a second: it runs on the pool, and only
    // building the shape from its result comes back to this thread.
    m_phase = Phase::Building;
    const int id = m_live;
    const LayerPlan plan = planLayers(stride, spaces, m);
    auto *watcher = new QFutureWatcher<Gravcore::Prepared3DLayers>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, id, plan] {
        watcher->deleteLater();
        Gravcore::Prepared3DLayers prepared = watcher->future().takeResult();
        if (!isLive(id) || m_phase != Phase::Building) {
            E3D_LOG.debug() << "切片结果无人等待，丢弃";
            // Millions of small lists: freed on the pool as well.
            QThreadPool::globalInstance()->start([dropped = std::move(prepared)]() mutable { dropped = {}; });
            return;
        }
        QGraphicsItem *item = buildShape(prepared, plan, m_controls);
        if (!item) {
            fail(tr("模型切片没有得到任何层，无法生成激光数据"));
            return;
        }
        generate(item);
    });
    // The task lets go of its copy when done: if it holds the last one, the layers are freed there.
    watcher->setFuture(QtConcurrent::run([layers = Layers(layers)]() mutable {
        Gravcore::Prepared3DLayers prepared = Gravcore::prepare3DLayers(layers);
        layers = Layers();
        return prepared;
    }));
}

void Engrave3DJob::generate(QGraphicsItem *item)
{
    m_shape = item;
    stl3DMode = true;
    m_phase = Phase::Generating;
    emit progressTitle(tr("生成激光数据"));
    emit cancelVisible(false);
    s_genDataParam param;
    param.plateDiam = diameter;
    param.bPlate = 1;
    m_core->genMarkData(param, {item}, false);
}

void Engrave3DJob::onMarkData()
{
    if (!stl3DMode || m_phase != Phase::Generating)
        return;
    E3D_LOG.debug() << "3D内雕生成激光数据";
    m_markData = m_core->markResult;
    m_phase = Phase::Sending;
    const int id = m_live;
    if (!m_net)
        return;
    if (!m_net->canReconnect()) {
        E3D_LOG.debug() << "发送串口数据";
        if (sendByFamily()) {
            E3D_LOG.debug() << "3D内雕发送激光数据二进制包";
            emit progressTitle(tr("发送激光数据"));
        } else {
            E3D_LOG.debug() << "串口数据发送失败！";
            emit m_net->sendOpenFail();
            emit progressTitle(tr("数据发送失败"));
        }
        emit cancelVisible(true);
        return;
    }
    if (!m_net->isConnected()) {
        emit statusText(tr("正在连接网络 请稍等..."));
        m_net->reconnect();
        startRetry(id);
        return;
    }
    sendNetwork(id);
}

void Engrave3DJob::sendNetwork(int id)
{
    if (!isLive(id)) {
        E3D_LOG.debug() << "3D内雕：已经取消滚动条，禁止发送激光数据";
        return;
    }
    if (sendByFamily()) {
        emit progressTitle(tr("发送激光数据"));
    } else {
        emit m_net->tcpError();
        emit progressTitle(tr("数据发送失败"));
    }
    emit cancelVisible(true);
}

bool Engrave3DJob::sendByFamily()
{
    if (!m_net)
        return false;
    switch (connectedFamily()) {
    case Family::Static:
        return m_net->writeLaserBytes(FilePacketType::MarkStatic, m_markData);
    case Family::Diy:
        return m_net->writeLaserBytes(FilePacketType::MarkDiy, m_markData);
    case Family::None:
        break;
    }
    return false;
}

void Engrave3DJob::startRetry(int id)
{
    auto *timer = new QTimer(this);
    timer->setInterval(m_retryMs);
    m_retries.append(timer);
    auto ticks = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, this, [this, timer, id, ticks] {
        auto done = [&] {
            timer->stop();
            m_retries.removeAll(timer);
            timer->deleteLater();
        };
        if (!isLive(id)) {
            done();
            return;
        }
        if (m_net && m_net->isConnected()) {
            done();
            sendNetwork(id);
            return;
        }
        if (++*ticks >= kRetryTicks) {
            done();
            emit statusText(tr("网络重连，请重试"));
        }
    });
    timer->start();
}

void Engrave3DJob::stopRetries()
{
    for (QTimer *t : std::as_const(m_retries)) {
        t->stop();
        t->deleteLater();
    }
    m_retries.clear();
}

void Engrave3DJob::onSendFinish(int type)
{
    if (!stl3DMode || m_live == 0)
        return;
    if (type == int(FilePacketType::PreviewDiy) && m_phase == Phase::Preview && !m_marking) {
        E3D_LOG.debug() << "3D内雕预览数据发送完成";
        m_net->sendTelnet("$SF\n");
    } else if (type == int(FilePacketType::MarkDiy) && m_marking && m_phase == Phase::Sending) {
        E3D_LOG.debug() << "3D内雕数据发送完成";
        m_markCommandSent = true;
        m_net->sendTelnet("$SM\n");
        emit progressClosed();
        emit markTipRequested(m_core ? m_core->getMarkEVTime() : 0);
    }
}

void Engrave3DJob::onTelnet(const QString &line)
{
    if (!stl3DMode)
        return;
    if (!m_marking && m_phase == Phase::Preview && line.contains(QLatin1String("Frame"))) {
        E3D_LOG.debug() << "收到激光器回复，回复包含Frame,准备弹出预览显示框";
        emit previewTipRequested();
    }
    if (m_markCommandSent) {
        E3D_LOG.debug() << "3D内雕打标指令发送完成";
        emit progressClosed();
        endJob();
    }
}

void Engrave3DJob::stop()
{
    if (!m_net)
        return;
    endJob();
    m_net->StopSendData();
    m_net->sendTelnet(QByteArray(1, '\x18'));
}

void Engrave3DJob::cancel()
{
    endJob();
    emit algorithmStopRequested();
    if (m_net)
        m_net->StopSendData();
    emit progressClosed();
    m_markData.clear();
}

void Engrave3DJob::finish()
{
    endJob();
}

void Engrave3DJob::endJob()
{
    stl3DMode = false;
    m_live = 0;
    m_phase = Phase::Idle;
    m_markCommandSent = false;
    stopRetries();
}

void Engrave3DJob::fail(const QString &message)
{
    endJob();
    emit progressClosed();
    emit refused(message);
}
