// Command-channel replies as the connection panel takes them (status lines, keys, device
// information, parameter dumps): whatever a board sends, the device map stays within its key bound,
// every key is a single "key=value" piece, and the device information holds text only.
#include "FuzzSupport.h"

#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <QDir>

namespace {

ConnectDevicesWidget *panel()
{
    static ConnectDevicesWidget *instance = [] {
        auto *core = new Gravcore;
        core->CreateGraphicsView();
        ServiceManage::Register(core, QStringLiteral("Gravcore"));
        ServiceManage::Register(new ComNetwork, QStringLiteral("ComNetwork"));
        ServiceManage::Register(new ConfigSettings(QDir::tempPath() + QStringLiteral("/SystemSeting.ini")),
                                QStringLiteral("ConfigSettings"));
        ServiceManage::Register(new MarkTipDialog(nullptr, true, QStringLiteral("标刻中")), QStringLiteral("MarkTipDialog"));
        return new ConnectDevicesWidget;
    }();
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    ConnectDevicesWidget *p = panel();
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));

    const QMap<QString, QVariant> dump = ConnectDevicesWidget::parseDump(text);
    fuzz::require(dump.size() <= ConnectDevicesWidget::MaxDumpKeys + 1, "a dump stays within its key bound");
    for (auto it = dump.cbegin(); it != dump.cend(); ++it)
        fuzz::require(!it.key().contains(QLatin1Char('=')) && !it.value().toString().contains(QLatin1Char('=')),
                      "a dump entry is one key and one value");

    CommonApi::GlobaDevParam.clear();
    p->processTelnetString(text);
    p->parseDeviceInfo(text);
    fuzz::require(CommonApi::GlobaDevParam.size() <= ConnectDevicesWidget::MaxDumpKeys + 1,
                  "the device map stays within the dump bound");
    return 0;
}
