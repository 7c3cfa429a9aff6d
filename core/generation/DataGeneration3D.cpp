/*
 * Turns a layered 3D shape into the words of one job segment. modelZPlan derives the Z step
 * between neighbouring layers and the travel back; gen3DModelData then walks the layers from last
 * to first, appending a step word before every layer but the first one walked and a Jump and Dot
 * pair for each point whose rounded coordinates differ from those before it. The head position and
 * the time estimate are carried on for the caller, and the byte range of the words is recorded at
 * the end.
 */
#include "generation/DataGeneration.h"

#include "generation/DeviceWords.h"
#include "services/CommonApi.h"

#include <QDebug>
#include <QJsonObject>

#include <climits>
#include <cmath>
#include <limits>

namespace {

const char *const kSource = "generation.cpp/DataGeneration3D.cpp";

// Half away from zero, held to the signed 32-bit range: the value the point word will carry.
qint64 roundedCoordinate(double v)
{
    const double r = std::round(v);
    // The negated test also catches NaN, which fails every comparison, so NaN becomes INT_MIN
    // instead of reaching the integer cast, where the result would be undefined.
    if (!(r >= double(INT_MIN)))
        return INT_MIN;
    if (r > double(INT_MAX))
        return INT_MAX;
    return qint64(r);
}

constexpr quint64 kZCountMask = 0x7FFFFFFF;
constexpr quint64 kZReturnBit = quint64(1) << 31;

quint64 zWord(quint64 power, qint64 count, bool back)
{
    using namespace DeviceWords;
    // A negative count becomes 0 and a count past 31 bits loses its high bits, so 0x80000001 would
    // be sent as 1; without the mask it would spill into the return bit.
    const quint64 c = quint64(qMax<qint64>(0, count)) & kZCountMask;
    return word(ZStep, (power << 46) | (back ? kZReturnBit : 0) | c);
}

// A planned count as zWord takes it (which keeps 31 bits of it); the job gate refuses counts that
// are negative or past the 31 bits before a job is made.
qint64 zCount(double count)
{
    if (!(count > 0))
        return 0;
    // The bound lies just below 2^63, about 9.22e18, because casting a larger double to qint64 is
    // undefined.
    return count < 9.0e18 ? qint64(count) : std::numeric_limits<qint64>::max();
}

} // namespace

DataGeneration::ModelZPlan DataGeneration::modelZPlan(const ShapeSnapshot &shape)
{
    const s_image3DParam &z = shape.param3D;
    const double refractive = z.refractive;
    // The uniform step serves shapes without a spacing list (a reloaded project) and any step the
    // list is too short for.
    const double uniform = std::trunc(z.scale3D * z.step_deep * refractive);
    const QList<double> &spaces = shape.spaces3D;
    ModelZPlan plan;
    const qsizetype n = shape.layers3D.size();
    double spacingSum = 0, uniformTravel = 0;
    for (qsizetype k = 1; k < n; ++k) {
        // Entry k - 1 is the gap crossed on the way to layer k. With four layers, spacings 10 and
        // 12 and a refractive of 1.5, the steps are 15, 18 and then the uniform step, and back is
        // 33 plus that step.
        if (k - 1 < spaces.size()) {
            const double e = spaces.at(k - 1);
            plan.steps.append(std::round(e * refractive));
            spacingSum += e;
        } else {
            plan.steps.append(uniform);
            uniformTravel += uniform;
        }
    }
    if (n >= 2)
        plan.back = spaces.isEmpty() ? double(n - 1) * uniform : std::round(spacingSum * refractive) + uniformTravel;
    plan.spacingSum = spacingSum;
    return plan;
}

void DataGeneration::gen3DModelData(const ShapeSnapshot &shape, QList<quint64> &words, QJsonArray &segments,
                                    QPointF &head, double range, double fieldSize, bool keepAxes, bool mirrorX,
                                    bool mirrorY, double &time)
{
    using namespace DeviceWords;
    const MARK_PARAM &p = shape.param;
    const s_image3DParam &z = shape.param3D;
    // The shape's own correction pair; a scale of 0 means none.
    loadCorrectionPair(p.light);
    if (m_NRotio1 == 0)
        m_NRotio1 = 1.0;
    if (m_NRotio2 == 0)
        m_NRotio2 = 1.0;

    const qint64 start = qint64(words.size()) * 8;
    const quint64 dotPower = powerField(p.power);
    const ModelZPlan plan = modelZPlan(shape);

    const auto &layers = shape.layers3D;
    const qsizetype n = layers.size();
    QPointF previous = head;
    qint64 prevX = roundedCoordinate(previous.x()), prevY = roundedCoordinate(previous.y());
    for (qsizetype k = 0; k < n; ++k) {
        if (stopRequested())
            break;
        if (k >= 1)
            words.append(zWord(powerField(p.power), zCount(plan.steps.at(k - 1)), false));
        for (const QList<QPointF> &contour : layers.at(n - 1 - k)) {
            for (const QPointF &pt : contour) {
                const QPointF mm(CommonApi::drawToMetric(pt.x() + shape.pos.x()),
                                 CommonApi::drawToMetric(pt.y() + shape.pos.y()));
                const QPointF dev =
                    getOscillatingMirrorPoint(range, fieldSize, mm, keepAxes, mirrorX, mirrorY, 0, 0, 0);
                const qint64 x = roundedCoordinate(dev.x()), y = roundedCoordinate(dev.y());
                // Compared after rounding, since points that round alike would put two dots on the
                // same spot. previous stays at the last dot set, so the next jump is timed from
                // there.
                if (x == prevX && y == prevY)
                    continue;
                const QPointF at{double(x), double(y)};
                words.append(pointWord(Jump, at.x(), at.y(), dotPower));
                words.append(pointWord(Dot, at.x(), at.y(), dotPower));
                time += moveTime(previous, at, m_jumpSpeed) + m_jumpDelay + m_dotDelay;
                previous = at;
                prevX = x;
                prevY = y;
            }
        }
        emit updateProgress(int(k * 100 / n));
    }
    if (n >= 2) {
        qDebug() << kSource << "customAllStepDeep:" << plan.spacingSum;
        qDebug() << kSource << "stepDeep:" << plan.back;
        words.append(zWord(0, zCount(plan.back), true));
    }
    time += z.estimate_time;
    head = previous;
    // Segment bounds are counted in bytes, eight to a word.
    addRange(segments, start, qint64(words.size()) * 8 - start, p.repeat);
}
