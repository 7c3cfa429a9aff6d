#include "DeviceInfo/GrabPlateWidget.h"

#include "DecimalInput.h"
#include "Globals.h"

#include <QLineEdit>

namespace {

DeviceParamPageOptions gripperOptions()
{
    DeviceParamPageOptions o;
    o.title = GrabPlateWidget::tr("夹爪");
    o.logSource = QStringLiteral("DeviceInfo/GrabPlateWidget.cpp");
    o.rawKeys = {QStringLiteral("$M402"), QStringLiteral("$M414"), QStringLiteral("$M416")};
    o.unboundEdits = {QStringLiteral("lineEdit_diameter")};  // the workpiece, not a board parameter
    o.maxSpeedEdit = QStringLiteral("maxSpeed_M409");
    o.markMode = 2;
    return o;
}

} // namespace

GrabPlateWidget::GrabPlateWidget(QWidget *parent)
    : MotorAxisPage(gripperOptions(), 4, parent)
{
    setObjectName(QStringLiteral("GrabPlateWidget"));
    buildRotaryForm({"GrabDelay", false, 51, true, true, "夹爪标刻", &diameter});
    // The rows hidden for every model leave the form shorter than its designed 594 pixels.
    resize(686, sizeHint().height());
    setupPage();
    m_diameter->setText(QStringLiteral("66"));
    // Opening shows the board's word; it sends nothing.
    showWord();
}

GrabPlateWidget::~GrabPlateWidget() = default;

QString GrabPlateWidget::testRunArgument() const
{
    return QString::number(DecimalInput::toDouble(m_diameter->text()), 'g', 6);
}
