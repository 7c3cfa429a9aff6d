/*
 * Turns the page's texts into laser programs or a scene shape and writes a program to the link.
 * refusal checks the rounded values as doubles, program then converts them to integers and asks
 * Gravcore for the code, and send passes the bytes on. Run them in that order, since the integer
 * conversion replaces an oversized number by its default instead of reporting it.
 */
#include "DeviceInfo/TestPatterns.h"

#include "DecimalInput.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/PowerMapping.h"
#include "Gravcore.h"
#include "generation/JobGate.h"
#include "records/MARK_PARAM.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainterPath>

#include <cmath>
#include <limits>

#define TP_LOG QMessageLogger("DeviceInfo.cpp/TestPatterns.cpp", __LINE__, Q_FUNC_INFO)

namespace TestPatterns {

int sourceOf(int tab) { return tab == 1 || tab == 2 ? tab : 0; }

int powerTableOf(int tab) { return tab == 1 || tab == 2 ? 0 : 1; }

int clampedPower(const QString &text)
{
    // toInt gives 0 for an unusable text, so "abc" and "12.5" both end at 1, while "250" ends at
    // 100.
    const int p = text.toInt();
    return p < 2 ? 1 : qMin(p, 100);
}

namespace {

// As typed and rounded, kept a double so that a number past every bound is refused, never wrapped.
double positiveValue(const QString &text, double fallback)
{
    double v = 0;
    // The test is on the rounded value: "0.4" rounds to 0 and takes the fallback, "0.5" becomes 1.
    return DecimalInput::parse(text, v) && std::round(v) > 0 ? std::round(v) : fallback;
}

double timeValue(const QString &text)
{
    double v = 0;
    return DecimalInput::parse(text, v) && std::round(v) >= 0 ? std::round(v) : 10000;
}

} // namespace

int positiveOr(const QString &text, int fallback)
{
    const double v = positiveValue(text, fallback);
    return v <= std::numeric_limits<int>::max() ? int(v) : fallback;
}

unsigned exposureTime(const QString &text)
{
    const double v = timeValue(text);
    return v <= std::numeric_limits<unsigned>::max() ? unsigned(v) : 10000u;
}

int mappedPower(const PowerMapping *tables, int table, const QString &powerText)
{
    const int p = clampedPower(powerText);
    return tables ? tables->getOriginalPower(table, double(p)) : p;
}

QString refusal(Figure figure, const Inputs &in)
{
    const double speed = figure == Dot ? 1000 : positiveValue(in.speed, 100);
    // The dot's fixed speed and the defaults must stay the same as in program, or the check would
    // judge other numbers than those sent. Figures without a held time pass -1.
    return JobGate::patternRefusal(speed, positiveValue(in.frequency, 40), positiveValue(in.pulse, 200),
                                   figure == Dot ? timeValue(in.time) : -1);
}

QByteArray program(Figure figure, const Inputs &in, const Gravcore &core, const PowerMapping *tables)
{
    const int source = sourceOf(in.tab);
    const int mapped = mappedPower(tables, powerTableOf(in.tab), in.power);
    const int frequency = positiveOr(in.frequency, 40);
    const int pulse = positiveOr(in.pulse, 200);
    TP_LOG.debug() << "当前使用的功率power：" << mapped;
    switch (figure) {
    case Rectangle:
        return core.genGRBLRect(source, positiveOr(in.size, 50), mapped, positiveOr(in.speed, 100), frequency, pulse);
    case Text:
        return core.genGRBLText(source, 50, mapped, positiveOr(in.speed, 100), frequency, pulse);
    case Dot: {
        const unsigned time = exposureTime(in.time);
        TP_LOG.debug() << "光点时间：" << time;
        return core.genGRBLDot(source, positiveOr(in.size, 50), mapped, 1000, time, frequency, pulse);
    }
    }
    return QByteArray();
}

QGraphicsItem *circle(const Inputs &in, Gravcore &core, const PowerMapping *tables)
{
    const int mapped = mappedPower(tables, 0, in.power);
    const double size = DecimalInput::toDouble(in.size);
    // Written as a negation so that NaN is refused along with 0 and negative sizes.
    if (!(size > 0))
        return nullptr;
    QPainterPath path;
    // A size of 80 becomes 4000 scene units.
    path.addEllipse(QRectF(0, 0, size * 50, size * 50));  // scene units of 1/50 mm
    QGraphicsItem *shape = core.addScenePathItem(path, false);
    if (!shape)
        return nullptr;
    // The shape's own parameters are read, edited and set back, so the fields not touched here
    // keep their values.
    MARK_PARAM param = core.getBaseParam(shape);
    param.speed = DecimalInput::toDouble(in.speed);
    param.powerMin = mapped;
    core.setBaseParam(shape, param);
    return shape;
}

bool send(ComNetwork *link, const QByteArray &program, QString *error)
{
    // The link is tested before the write, and the reason is stored only if the caller passed a
    // place for it.
    if (!link || !link->isConnectedTelnet()) {
        if (error)
            *error = QCoreApplication::translate("AreaMirrorCorrect", "激光器未连接，请检查后重试!");
        return false;
    }
    link->sendTelnet(program);
    return true;
}

} // namespace TestPatterns
