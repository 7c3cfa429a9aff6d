#pragma once

#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Gravcore.h"
#include "PanelBenchHome.h"
#include "ServiceManage.h"

#include <QUndoStack>

#include <memory>

// What the mark panel finds through ServiceManage, made after the QApplication, each registered
// before the next is made (the widgets look theirs up when constructed).
struct PanelBenchServices
{
    explicit PanelBenchServices(const PanelBenchHome &bench)
    {
        core = std::make_unique<Gravcore>();
        core->CreateGraphicsView();
        stack = std::make_unique<QUndoStack>();
        core->setUndoStack(stack.get());
        ServiceManage::Register(core.get(), QStringLiteral("Gravcore"));
        ServiceManage::Register(stack.get(), QStringLiteral("QUndoStack"));
        net = std::make_unique<ComNetwork>();
        ServiceManage::Register(net.get(), QStringLiteral("ComNetwork"));
        settings = std::make_unique<ConfigSettings>(bench.home.path() + QStringLiteral("/SystemSeting.ini"));
        ServiceManage::Register(settings.get(), QStringLiteral("ConfigSettings"));
        tip = std::make_unique<MarkTipDialog>(nullptr, true, QStringLiteral("标刻中"));
        ServiceManage::Register(tip.get(), QStringLiteral("MarkTipDialog"));
        devices = std::make_unique<ConnectDevicesWidget>();
        ServiceManage::Register(devices.get(), QStringLiteral("ConnectDevicesWidget"));
        list = std::make_unique<ObjListWidget>();
        ServiceManage::Register(list.get(), QStringLiteral("ObjListWidget"));
    }

    // Declared in the order made, so they go in the reverse.
    std::unique_ptr<Gravcore> core;
    std::unique_ptr<QUndoStack> stack;
    std::unique_ptr<ComNetwork> net;
    std::unique_ptr<ConfigSettings> settings;
    std::unique_ptr<MarkTipDialog> tip;
    std::unique_ptr<ConnectDevicesWidget> devices;
    std::unique_ptr<ObjListWidget> list;
};
