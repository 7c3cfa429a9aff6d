#include "generation/JobGate.h"

#include "DecimalInput.h"

#include "generation/DataGeneration.h"
#include "generation/DeviceWords.h"
#include "records/DrawShape.h"
#include "records/MarkLimits.h"
#include "services/CommonApi.h"

#include <cmath>

static_assert(MarkLimits::kMinFreq == 100000.0 / DeviceWords::kMaxPeriodCount,
              "the lowest frequency is the longest period the board encodes");

namespace {

constexpr double kMaxZCount = 0x7FFFFFFF;

QString kindName(int kind)
{
    switch (DrawShape(kind)) {
    case DrawShape::line: return JobGate::tr("直线");
    case DrawShape::rect: return JobGate::tr("矩形");
    case DrawShape::rectRound: return JobGate::tr("圆角矩形");
    case DrawShape::ellipse: return JobGate::tr("椭圆");
    case DrawShape::bezier: return JobGate::tr("曲线");
    case DrawShape::polygon: return JobGate::tr("多边形");
    case DrawShape::polyline: return JobGate::tr("折线");
    case DrawShape::text:
    case DrawShape::textM: return JobGate::tr("文本");
    case DrawShape::qrcode: return JobGate::tr("二维码");
    case DrawShape::barcode: return JobGate::tr("条形码");
    case DrawShape::img: return JobGate::tr("位图");
    case DrawShape::cimg: return JobGate::tr("彩色图片");
    case DrawShape::model3D: return JobGate::tr("3D模型");
    case DrawShape::dxf: return JobGate::tr("DXF图形");
    case DrawShape::plt: return JobGate::tr("矢量路径");
    case DrawShape::delay: return JobGate::tr("延时");
    default: return JobGate::tr("对象");
    }
}

// Shown to the operator: the language's decimal separator.
QString number(double v)
{
    return DecimalInput::fromPlain(QString::number(v, 'g', 10));
}

// A field of the shape (entry 0) or of its fill entry 1 to 3, named only for a refusal: the check
// of a large job asks for no text.
struct Field
{
    const char *name; // source text in the JobGate context
    int entry = 0;

    QString text() const
    {
        const QString own = JobGate::tr(name);
        return entry == 0 ? own : JobGate::tr("填充%1的%2").arg(entry).arg(own);
    }
};

// One shape's values, checked in the order a reader meets them; the first one outside its range
// makes the refusal.
class ShapeCheck
{
public:
    ShapeCheck(qsizetype index, const ShapeSnapshot &shape) : m_index(index), m_shape(shape) {}

    // lo <= v <= hi.
    void within(const Field &field, double v, double lo, double hi)
    {
        if (m_why.isEmpty() && !(v >= lo && v <= hi))
            m_why = JobGate::tr("%1的%2为%3，超出允许范围 %4 至 %5，无法加工")
                        .arg(JobGate::shapeName(m_index, m_shape), field.text(), number(v), number(lo), number(hi));
    }
    // 0 < v <= hi.
    void aboveZero(const Field &field, double v, double hi)
    {
        if (m_why.isEmpty() && !(v > 0 && v <= hi))
            m_why = JobGate::tr("%1的%2为%3，须大于 0 且不超过 %4，无法加工")
                        .arg(JobGate::shapeName(m_index, m_shape), field.text(), number(v), number(hi));
    }
    void fail(const QString &why)
    {
        if (m_why.isEmpty())
            m_why = why;
    }
    QString why() const { return m_why; }

private:
    qsizetype m_index;
    const ShapeSnapshot &m_shape;
    QString m_why;
};

// The laser values a fill entry or the shape itself puts in force: speed, frequency, the pulse
// width where a MOPA source takes one, and the power.
void checkLaser(ShapeCheck &c, int entry, double speed, double freq, double pulse, bool pulsed, double power)
{
    c.aboveZero({QT_TRANSLATE_NOOP("JobGate", "速度(mm/s)"), entry}, speed, MarkLimits::kMaxMarkSpeed);
    c.within({QT_TRANSLATE_NOOP("JobGate", "频率(kHz)"), entry}, freq, MarkLimits::kMinFreq, MarkLimits::kMaxFreq);
    if (pulsed)
        c.aboveZero({QT_TRANSLATE_NOOP("JobGate", "脉宽(ns)"), entry}, pulse, MarkLimits::kMaxPulse);
    c.within({QT_TRANSLATE_NOOP("JobGate", "功率(%)"), entry}, power, 0, MarkLimits::kMaxPower);
}

void checkModelZ(ShapeCheck &c, qsizetype index, const ShapeSnapshot &s, double travel)
{
    const DataGeneration::ModelZPlan plan = DataGeneration::modelZPlan(s);
    for (double step : plan.steps) {
        if (!(step >= 0 && step <= kMaxZCount)) {
            c.fail(JobGate::tr("%1的Z轴步进为 %2 脉冲，超出板卡可执行的范围（0 至 %3 脉冲），无法加工")
                       .arg(JobGate::shapeName(index, s), number(step), number(kMaxZCount)));
            return;
        }
    }
    if (!(plan.back >= 0 && plan.back <= kMaxZCount))
        c.fail(JobGate::tr("%1的Z轴移动共 %2 脉冲，超出板卡可执行的范围（0 至 %3 脉冲），无法加工")
                   .arg(JobGate::shapeName(index, s), number(plan.back), number(kMaxZCount)));
    else if (travel > 0 && plan.back > travel)
        c.fail(JobGate::tr("%1的Z轴移动共 %2 脉冲，超出Z轴行程 %3 脉冲，无法加工")
                   .arg(JobGate::shapeName(index, s), number(plan.back), number(std::floor(travel))));
}

} // namespace

QString JobGate::shapeName(qsizetype index, const ShapeSnapshot &shape)
{
    const QString kind = kindName(shape.kind);
    QString what = kind;
    if (std::isfinite(shape.pos.x()) && std::isfinite(shape.pos.y()))
        what = tr("%1，位于 %2, %3 mm")
                   .arg(kind)
                   .arg(DecimalInput::display(CommonApi::drawToMetric(shape.pos.x()), 2),
                        DecimalInput::display(CommonApi::drawToMetric(shape.pos.y()), 2));
    if (index < 0)
        return tr("对象（%1）").arg(what);
    return tr("第%1个对象（%2）").arg(index + 1).arg(what);
}

QString JobGate::shapeRefusal(const QList<ShapeSnapshot> &shapes, int mode, const DeviceParamSnapshot &device)
{
    const int laty = device.value(QStringLiteral("$LATY")).toInt();
    const bool mopa = (laty >> 1) & 0x1;
    const bool rotary = mode >= 1 && mode <= 3;
    double axisTop = MarkLimits::kDefaultMaxAxisSpeed;
    if (rotary) {
        const double stated = device.value(QStringLiteral("$M%1").arg(mode + 2) + QLatin1String("09")).toDouble();
        if (stated > 0 && std::isfinite(stated))
            axisTop = stated;
    }
    const double travel = zTravelPulses(device);
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        const ShapeSnapshot &s = shapes.at(i);
        if (!s.isShape || !s.print)
            continue;
        const MARK_PARAM &p = s.param;
        const bool pulsed = mopa && p.light != 0;
        ShapeCheck c(i, s);
        checkLaser(c, 0, p.speed, p.freq, p.pluse, pulsed, p.power);
        c.within({QT_TRANSLATE_NOOP("JobGate", "最小功率(%)")}, p.powerMin, 0, MarkLimits::kMaxPower);
        c.within({QT_TRANSLATE_NOOP("JobGate", "最大功率(%)")}, p.powerMax, 0, MarkLimits::kMaxPower);
        c.within({QT_TRANSLATE_NOOP("JobGate", "加工次数")}, p.repeat, 1, MarkLimits::kMaxRepeat);
        c.within({QT_TRANSLATE_NOOP("JobGate", "打点延时(μs)")}, p.ddelay, 0, MarkLimits::kMaxDelay);
        if (rotary)
            c.aboveZero({QT_TRANSLATE_NOOP("JobGate", "电机速度(mm/s)")}, p.mspeed, axisTop);
        for (qsizetype f = 0; f < s.fills.size(); ++f) {
            const fillParam &fill = s.fills.at(f);
            if (!fill.enableFill || !fill.useCustom)
                continue;
            checkLaser(c, int(f) + 1, fill.speed, fill.freq, fill.pulse, pulsed, fill.power);
        }
        if (s.kind == int(DrawShape::img)) {
            c.aboveZero({QT_TRANSLATE_NOOP("JobGate", "分辨率(DPI)")}, p.dpi, MarkLimits::kMaxDpi);
            const s_imageParam &ip = s.imgParam;
            if (ip.bLamination && ip.imgMode == 0) {
                c.within({QT_TRANSLATE_NOOP("JobGate", "每层雕刻次数")}, ip.laminationTimes, 1, MarkLimits::kMaxLaminationTimes);
                c.within({QT_TRANSLATE_NOOP("JobGate", "步进深度(脉冲)")}, ip.stepDeep, 0, kMaxZCount);
            }
        } else if (s.kind == int(DrawShape::model3D)) {
            checkModelZ(c, i, s, travel);
        }
        if (!c.why().isEmpty())
            return c.why();
    }
    return QString();
}

QString JobGate::requestRefusal(const s_genDataParam &param)
{
    if (param.bPlate > MarkLimits::kMaxRepeat)
        return tr("加工盘数为 %1，超出允许范围 1 至 %2，无法加工").arg(param.bPlate).arg(number(MarkLimits::kMaxRepeat));
    if (!(param.plateDiam >= 0 && std::isfinite(param.plateDiam)))
        return tr("夹具直径为 %1 mm，不是有效的直径，无法加工").arg(number(param.plateDiam));
    return QString();
}

QString JobGate::passRefusal(qint64 passes)
{
    if (passes > MarkLimits::kMaxRepeat)
        return tr("标刻次数为 %1，超出允许范围 0 至 %2，无法加工").arg(passes).arg(number(MarkLimits::kMaxRepeat));
    return QString();
}

QString JobGate::sizeRefusal(qsizetype shapeIndex, const ShapeSnapshot &shape, qint64 words)
{
    return tr("%1生成的数据共 %2 字节，超出板卡一次可接收的 %3 字节，请减少每层雕刻次数或图片尺寸")
        .arg(shapeName(shapeIndex, shape))
        .arg(words * 8)
        .arg(kMaxJobWords * 8);
}

double JobGate::zTravelPulses(const DeviceParamSnapshot &device)
{
    const double lead = device.value(QStringLiteral("$M201")).toDouble();
    const double pulses = device.value(QStringLiteral("$M207")).toDouble();
    const double low = device.value(QStringLiteral("$M210")).toDouble();
    const double high = device.value(QStringLiteral("$M211")).toDouble();
    if (!(lead > 0) || !(pulses > 0) || !(high > low))
        return 0;
    return (high - low) * pulses / lead;
}

QString JobGate::layerZRefusal(int stepDeep, int steps, int times, double travel)
{
    if (stepDeep == 0 || steps < 1)
        return QString();
    if (stepDeep < 0)
        return DataGeneration::tr("位图分层的步进深度为负数（%1 脉冲），Z轴无法执行，请重新设置步进深度").arg(stepDeep);
    const qint64 total = qint64(stepDeep) * steps * times;
    if (total < 0 || total > qint64(0x7FFFFFFF))
        return DataGeneration::tr("位图分层的Z轴移动共 %1 脉冲，超出板卡可执行的范围，请减小步进深度或每层雕刻次数")
            .arg(total);
    if (travel > 0 && double(total) > travel)
        return DataGeneration::tr("位图分层的Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲，请减小步进深度或每层雕刻次数")
            .arg(total)
            .arg(qint64(travel));
    return QString();
}
