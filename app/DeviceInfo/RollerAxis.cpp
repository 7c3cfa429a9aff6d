/*
 * Configures the shared motor axis page for the roller: rollerOptions supplies the base
 * constructor's settings, then the constructor builds the form, sizes the window and runs the page
 * setup. The order matters, since sizeHint is read after the form is built and the row visibility
 * is settled before showWord runs.
 */
#include "DeviceInfo/RollerAxis.h"

#include "CommonApi.h"
#include "Globals.h"


namespace {

DeviceParamPageOptions rollerOptions()
{
    DeviceParamPageOptions o;
    o.title = RollerAxis::tr("滚轴");
    o.logSource = QStringLiteral("DeviceInfo/RollerAxis.cpp");
    o.rawKeys = {QStringLiteral("$M302"), QStringLiteral("$M314"), QStringLiteral("$M316")};
    o.maxSpeedEdit = QStringLiteral("maxSpeed_M309");
    o.markMode = 1;
    return o;
}

} // namespace

RollerAxis::RollerAxis(QWidget *parent)
    : MotorAxisPage(rollerOptions(), 3, parent)
{
    setObjectName(QStringLiteral("RollerAxis"));
    buildRotaryForm({"RollerDelay", true, 41, false, false, "滚轴标刻", &Roller_diameter});
    resize(qMax(666, sizeHint().width()), sizeHint().height());
    setupPage();
    // Pulses per revolution are set on "KQ-L" boards only ("KQ-LM" included, any "KQ-D" not).
    const QString model = CommonApi::GlobalDevInfo.devModel.isEmpty() ? CommonApi::GlobalDevInfo.model
                                                                       : CommonApi::GlobalDevInfo.devModel;
    const bool pulses = model.contains(QLatin1String("KQ-L")) && !model.contains(QLatin1String("KQ-D"));
    for (QWidget *w : std::as_const(m_pulsesRow))
        w->setVisible(pulses);
    // Opening shows the board's word; it sends nothing.
    showWord();
}

RollerAxis::~RollerAxis() = default;
