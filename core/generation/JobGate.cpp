/*
 * Compares the values of a job with their ranges and answers with a translated refusal, or an
 * empty string when they fit. shapeRefusal checks the board's parameters first, then runs a
 * ShapeCheck over each printed shape; previewRefusal checks the guide light's keys and adds
 * shapeRefusal for a project. The remaining refusals deal with a single request, pass count, job
 * size, test pattern or layer stack. Nothing is kept between calls: the values come from the
 * arguments and snapshots passed in.
 */
#include "generation/JobGate.h"

#include "DecimalInput.h"

#include "generation/DataGeneration.h"
#include "generation/DeviceWords.h"
#include "records/DrawShape.h"
#include "records/DeviceLimits.h"
#include "records/MarkLimits.h"

#include <algorithm>
#include <cmath>

// The two constants must move together: changing one alone stops the build instead of letting a
// frequency through that has no period count.
static_assert(MarkLimits::kMinFreq == 100000.0 / DeviceWords::kMaxPeriodCount,
              "the lowest frequency is the longest period the board encodes");

namespace {

constexpr double kMaxZCount = 0x7FFFFFFF;

// A kind without a name of its own falls to the general word for an object, so a refusal still
// reads as a sentence.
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
    // Ten significant digits are enough to show kMaxZCount, 2147483647, in full rather than in
    // exponent form.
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
        // Translation happens here, not where the field is set up. The names are therefore wrapped
        // in QT_TRANSLATE_NOOP at the call sites, which only marks them for the translation tools.
        const QString own = JobGate::tr(name);
        return entry == 0 ? own : JobGate::tr("填充%1的%2").arg(entry).arg(own);
    }
};

// One shape's values, checked in the order a reader meets them; every one outside its range is
// named in the refusal.
class ShapeCheck
{
public:
    ShapeCheck(qsizetype index, const ShapeSnapshot &shape) : m_index(index), m_shape(shape) {}

    // lo <= v <= hi.
    void within(const Field &field, double v, double lo, double hi)
    {
        // The test is written as a negation so that NaN is refused: it fails both comparisons,
        // whereas "v < lo || v > hi" would let it pass.
        if (!(v >= lo && v <= hi))
            m_faults << JobGate::tr("%1为%2，超出允许范围 %3 至 %4").arg(field.text(), number(v), number(lo), number(hi));
    }
    // 0 < v <= hi.
    void aboveZero(const Field &field, double v, double hi)
    {
        if (!(v > 0 && v <= hi))
            m_faults << JobGate::tr("%1为%2，须大于 0 且不超过 %3").arg(field.text(), number(v), number(hi));
    }
    // A speed within 0 < v <= hi as typed whose word, scaled by the board's field scale, is not.
    void encodedSpeed(const Field &field, double v, double scale, double hi)
    {
        // A speed already out of range as typed yields an empty text here, so one field is not
        // named twice.
        if (const QString fault = JobGate::encodedSpeedFault(field.text(), v, scale, hi); !fault.isEmpty())
            m_faults << fault;
    }
    void fail(const QString &fault) { m_faults << fault; }
    // The faults without the shape's name, for patternRefusal, which has no real shape to point
    // to; why() puts the name in front.
    QString faults() const { return m_faults.join(JobGate::tr("；")); }
    bool failed() const { return !m_faults.isEmpty(); }
    QString why() const
    {
        if (m_faults.isEmpty())
            return QString();
        return JobGate::tr("%1的%2，无法加工").arg(JobGate::shapeName(m_index, m_shape), m_faults.join(JobGate::tr("；")));
    }

private:
    qsizetype m_index;
    // Held by reference: the snapshot must outlive the check, so do not pass a temporary.
    const ShapeSnapshot &m_shape;
    QStringList m_faults;
};

// The laser values a fill entry or the shape itself puts in force: speed, frequency, the pulse
// width where a MOPA source takes one, and the power.
void checkLaser(ShapeCheck &c, int entry, double speed, double freq, double pulse, bool pulsed, double power,
                double scale = 1.0)
{
    const Field speedField{QT_TRANSLATE_NOOP("JobGate", "速度(mm/s)"), entry};
    c.aboveZero(speedField, speed, MarkLimits::kMaxMarkSpeed);
    c.encodedSpeed(speedField, speed, scale, MarkLimits::kMaxMarkSpeed);
    c.within({QT_TRANSLATE_NOOP("JobGate", "频率(kHz)"), entry}, freq, MarkLimits::kMinFreq, MarkLimits::kMaxFreq);
    // Without a pulse width in force the stored value is ignored, so a leftover number does not
    // block the job.
    if (pulsed)
        c.aboveZero({QT_TRANSLATE_NOOP("JobGate", "脉宽(ns)"), entry}, pulse, MarkLimits::kMaxPulse);
    c.within({QT_TRANSLATE_NOOP("JobGate", "功率(%)"), entry}, power, 0, MarkLimits::kMaxPower);
}

void checkModelZ(ShapeCheck &c, const ShapeSnapshot &s, double travel)
{
    const DataGeneration::ModelZPlan plan = DataGeneration::modelZPlan(s);
    // The first bad step ends the check, so a model with many layers gives one fault and not one
    // for each layer.
    for (double step : plan.steps) {
        if (!(step >= 0 && step <= kMaxZCount)) {
            c.fail(JobGate::tr("Z轴步进为 %1 脉冲，超出板卡可执行的范围（0 至 %2 脉冲）").arg(number(step), number(kMaxZCount)));
            return;
        }
    }
    // Steps that fit one by one can still add up to too long a way back, so the return is checked
    // by itself. It is held against the axis travel only when that is known, that is above 0.
    if (!(plan.back >= 0 && plan.back <= kMaxZCount))
        c.fail(JobGate::tr("Z轴移动共 %1 脉冲，超出板卡可执行的范围（0 至 %2 脉冲）").arg(number(plan.back), number(kMaxZCount)));
    else if (travel > 0 && plan.back > travel)
        c.fail(JobGate::tr("Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲").arg(number(plan.back), number(std::floor(travel))));
}

// Each of the board's values under the keys that is out of its range (DeviceLimits).
QStringList faultsOf(const QStringList &keys, const DeviceParamSnapshot &device)
{
    QStringList faults;
    for (const QString &key : std::as_const(keys)) {
        const QVariant stored = device.value(key);
        // A key the board does not state reads 0, as the generator reads it.
        const QString fault = DeviceLimits::fault(key, stored.isValid() && !stored.toString().trimmed().isEmpty()
                                                           ? stored.toString()
                                                           : QStringLiteral("0"));
        if (!fault.isEmpty())
            faults << fault;
    }
    return faults;
}

QString deviceRefusal(const QStringList &keys, const DeviceParamSnapshot &device)
{
    const QStringList faults = faultsOf(keys, device);
    return faults.isEmpty() ? QString() : JobGate::tr("设备参数%1，无法加工").arg(faults.join(JobGate::tr("；")));
}

// The board's own values a job of this mode puts in force: the delays and the jump speed of each
// light source the printed shapes use, and the start delay of a rotary axis.
QStringList markKeys(const QList<ShapeSnapshot> &shapes, int mode)
{
    bool source[2] = {false, false};
    for (const ShapeSnapshot &s : shapes) {
        // Light 1 takes slot 0 and the "$L1" keys; any other light takes slot 1 and the "$L2"
        // keys. Sources no printed shape uses are left out, so their bad values do not stop the
        // job.
        if (s.isShape && s.print)
            source[s.param.light == 1 ? 0 : 1] = true;
    }
    QStringList keys;
    for (int i = 0; i < 2; ++i) {
        if (!source[i])
            continue;
        for (const char *item : {"01", "05", "08", "09", "10"})
            keys << QStringLiteral("$L%1").arg(i + 1) + QLatin1String(item);
    }
    // Mode 2, for example, adds "$M416".
    if (mode >= 1 && mode <= 3)
        keys << QStringLiteral("$M%1").arg(mode + 2) + QLatin1String("16");
    return keys;
}

// The guide light's speed, power and frequency, and the axis speed a frame runs at.
QStringList previewKeys(int mode)
{
    QStringList keys{QStringLiteral("$L300"), QStringLiteral("$L302"), QStringLiteral("$L303")};
    // Mode 1 adds "$M308", the key GCode::setRotateMode loads as the default axis speed.
    if (mode >= 1 && mode <= 3)
        keys << QStringLiteral("$M%1").arg(mode + 2) + QLatin1String("08");
    return keys;
}

} // namespace

QString JobGate::shapeName(qsizetype index, const ShapeSnapshot &shape)
{
    const QString kind = kindName(shape.kind);
    QString what = kind;
    // A position that is NaN or infinite is left out, and the shape is then named by its kind
    // alone.
    if (std::isfinite(shape.shownPos.x()) && std::isfinite(shape.shownPos.y()))
        what = tr("%1，位于 %2, %3 mm")
                   .arg(kind)
                   .arg(DecimalInput::display(shape.shownPos.x(), 2), DecimalInput::display(shape.shownPos.y(), 2));
    if (index < 0)
        return tr("对象（%1）").arg(what);
    // The index counts from 0 and the text from 1, so index 0 is shown as object 1.
    return tr("第%1个对象（%2）").arg(index + 1).arg(what);
}

QString JobGate::shapeRefusal(const QList<ShapeSnapshot> &shapes, int mode, const DeviceParamSnapshot &device)
{
    const int laty = device.value(QStringLiteral("$LATY")).toInt();
    // Bit 1 of the value: 2 and 3 give true, 1 and 4 give false. A missing key reads 0, and then
    // no pulse width is checked.
    const bool mopa = (laty >> 1) & 0x1;
    const bool rotary = mode >= 1 && mode <= 3;
    // What the board states of its axis may narrow the program's bound, never widen it.
    double axisTop = MarkLimits::kDefaultMaxAxisSpeed;
    if (rotary) {
        const double stated = device.value(QStringLiteral("$M%1").arg(mode + 2) + QLatin1String("09")).toDouble();
        // An unset, zero, negative or infinite value leaves the default bound in place.
        if (stated > 0 && std::isfinite(stated))
            axisTop = std::min(stated, DeviceLimits::kMaxAxisSpeed);
    }
    const double travel = zTravelPulses(device);
    const double scale = speedScale(device);
    QStringList parts;
    // The board's faults come once and ahead of the shapes, since they concern the whole job.
    if (const QString why = deviceRefusal(markKeys(shapes, mode), device); !why.isEmpty())
        parts << why;
    qsizetype refused = 0;
    // The index runs over the whole list, skipped entries included, so the number in a refusal is
    // the place in the list and not among the printed shapes.
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        const ShapeSnapshot &s = shapes.at(i);
        if (!s.isShape || !s.print)
            continue;
        const MARK_PARAM &p = s.param;
        // Source 0 takes no pulse width, even on a MOPA board.
        const bool pulsed = mopa && p.light != 0;
        ShapeCheck c(i, s);
        checkLaser(c, 0, p.speed, p.freq, p.pluse, pulsed, p.power, scale);
        c.within({QT_TRANSLATE_NOOP("JobGate", "最小功率(%)")}, p.powerMin, 0, MarkLimits::kMaxPower);
        c.within({QT_TRANSLATE_NOOP("JobGate", "最大功率(%)")}, p.powerMax, 0, MarkLimits::kMaxPower);
        c.within({QT_TRANSLATE_NOOP("JobGate", "加工次数")}, p.repeat, 1, MarkLimits::kMaxRepeat);
        c.within({QT_TRANSLATE_NOOP("JobGate", "打点延时(μs)")}, p.ddelay, 0, MarkLimits::kMaxDelay);
        const Field axisField{QT_TRANSLATE_NOOP("JobGate", "电机速度(mm/s)")};
        if (rotary)
            c.aboveZero(axisField, p.mspeed, axisTop);
        // A rotary job sends the axis speed as the mark speed too; a flat one its fixed axis speed.
        c.encodedSpeed(axisField, rotary ? p.mspeed : DataGeneration::kFlatAxisSpeed, scale,
                       rotary ? axisTop : DeviceLimits::kMaxAxisSpeed);
        for (qsizetype f = 0; f < s.fills.size(); ++f) {
            const fillParam &fill = s.fills.at(f);
            // A fill that is off or has no values of its own is passed over; the numbers it may
            // still hold are not checked. Entry f = 0 is named as fill 1.
            if (!fill.enableFill || !fill.useCustom)
                continue;
            checkLaser(c, int(f) + 1, fill.speed, fill.freq, fill.pulse, pulsed, fill.power, scale);
        }
        if (s.kind == int(DrawShape::img)) {
            c.aboveZero({QT_TRANSLATE_NOOP("JobGate", "分辨率(DPI)")}, p.dpi, MarkLimits::kMaxDpi);
            const s_imageParam &ip = s.imgParam;
            // The layer values count only for a layered bitmap in image mode 0; otherwise they may
            // hold anything.
            if (ip.bLamination && ip.imgMode == 0) {
                c.within({QT_TRANSLATE_NOOP("JobGate", "每层雕刻次数")}, ip.laminationTimes, 1, MarkLimits::kMaxLaminationTimes);
                c.within({QT_TRANSLATE_NOOP("JobGate", "步进深度(脉冲)")}, ip.stepDeep, 0, kMaxZCount);
            }
        } else if (s.kind == int(DrawShape::model3D)) {
            checkModelZ(c, s, travel);
        } else if (s.kind == int(DrawShape::delay)) {
            c.within({QT_TRANSLATE_NOOP("JobGate", "延时(ms)")}, s.delayTime, 0, MarkLimits::kMaxDelayShape);
        }
        if (!c.failed())
            continue;
        // The old count is tested, so only the first refused shape adds its text. With three
        // refused, the result names one and reports 2 others.
        if (refused++ == 0)
            parts << c.why();
    }
    if (refused > 1)
        parts << tr("另有 %1 个对象的数值也超出允许范围").arg(refused - 1);
    return parts.join(tr("；"));
}

QString JobGate::previewRefusal(const QList<ShapeSnapshot> &shapes, int mode, const DeviceParamSnapshot &device,
                                bool project)
{
    QStringList parts;
    if (const QString why = deviceRefusal(previewKeys(mode), device); !why.isEmpty())
        parts << why;
    if (project) {
        if (const QString why = shapeRefusal(shapes, mode, device); !why.isEmpty())
            parts << why;
    }
    // Faults of the guide light and of the shapes are both reported, so the operator sees them in
    // one go.
    return parts.join(tr("；"));
}

QString JobGate::patternRefusal(double speed, double freq, double pulse, double holdMs)
{
    const ShapeSnapshot none;
    // Index -1 and the empty snapshot only satisfy the constructor; faults() reads neither of
    // them. The snapshot is a local variable because the check keeps a reference to it.
    ShapeCheck c(-1, none);
    // The pulse width is checked whatever the source, the power of 0 passes its own range, and the
    // scale stays 1, so "$CF07" plays no part here.
    checkLaser(c, 0, speed, freq, pulse, true, 0);
    if (holdMs >= 0)
        c.within({QT_TRANSLATE_NOOP("JobGate", "延时(ms)")}, holdMs, 0, MarkLimits::kMaxDelayShape);
    return c.faults();
}

QString JobGate::requestRefusal(const s_genDataParam &param)
{
    if (param.bPlate > MarkLimits::kMaxRepeat)
        return tr("加工盘数为 %1，超出允许范围 1 至 %2，无法加工").arg(param.bPlate).arg(number(MarkLimits::kMaxRepeat));
    // Zero passes. Infinity would also pass the first comparison, hence the separate test for a
    // finite value.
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
    // Only words the refusal; the comparison with kMaxJobWords is up to the caller. Sizes are
    // shown in bytes at 8 per word, so 1000 words read as 8000.
    return tr("%1生成的数据共 %2 字节，超出板卡一次可接收的 %3 字节，请减少每层雕刻次数或图片尺寸")
        .arg(shapeName(shapeIndex, shape))
        .arg(words * 8)
        .arg(kMaxJobWords * 8);
}

double JobGate::speedScale(const DeviceParamSnapshot &device)
{
    const double stated = device.value(QStringLiteral("$CF07")).toDouble();
    // Unset or unreadable text converts to 0 and counts as no scaling; a scale of 0 would
    // otherwise turn every speed word into 0.
    return stated == 0 ? 1.0 : stated;
}

QString JobGate::encodedSpeedFault(const QString &field, double v, double scale, double hi)
{
    if (!(v > 0 && v <= hi))
        return QString();
    const quint64 count = DeviceWords::speedCount(v, scale);
    // The bound is counted from hi without the board's scale. With hi 1000 and scale 2, a typed
    // 600 is encoded as 1200 and refused, though 600 itself is in range. A count of 0 is refused
    // too: the scaled speed was too small to encode.
    if (count != 0 && count <= DeviceWords::speedCount(hi))
        return QString();
    return tr("%1为%2，按设备参数$CF07=%3编码后超出允许范围（须大于 0 且不超过 %4）").arg(field, number(v), number(scale), number(hi));
}

double JobGate::zTravelPulses(const DeviceParamSnapshot &device)
{
    const double lead = device.value(QStringLiteral("$M201")).toDouble();
    const double pulses = device.value(QStringLiteral("$M207")).toDouble();
    const double low = device.value(QStringLiteral("$M210")).toDouble();
    const double high = device.value(QStringLiteral("$M211")).toDouble();
    // The negated tests also catch NaN, and they keep the division below from a zero lead. The 0
    // returned means unknown and switches off the travel checks in checkModelZ and layerZRefusal.
    if (!(lead > 0) || !(pulses > 0) || !(high > low))
        return 0;
    // A lead of 5 mm, 1000 pulses and coordinates from 0 to 100 give 20000 pulses.
    return (high - low) * pulses / lead;
}

QString JobGate::layerZRefusal(int stepDeep, int steps, int times, double travel)
{
    // Without a step or a layer change the axis stays still, so the travel does not matter.
    if (stepDeep == 0 || steps < 1)
        return QString();
    if (stepDeep < 0)
        return DataGeneration::tr("位图分层的步进深度为负数（%1 脉冲），Z轴无法执行，请重新设置步进深度").arg(stepDeep);
    // Widened before the first multiplication: 50000 pulses by 300 steps by 200 passes is
    // 3000000000, which an int cannot hold but which is refused correctly here.
    const qint64 total = qint64(stepDeep) * steps * times;
    if (total < 0 || total > qint64(0x7FFFFFFF))
        return DataGeneration::tr("位图分层的Z轴移动共 %1 脉冲，超出板卡可执行的范围，请减小步进深度或每层雕刻次数")
            .arg(total);
    // A travel of 0 means the board does not state it, and only the 31-bit bound applies.
    if (travel > 0 && double(total) > travel)
        return DataGeneration::tr("位图分层的Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲，请减小步进深度或每层雕刻次数")
            .arg(total)
            .arg(qint64(travel));
    return QString();
}
