#pragma once

#include "BenchTiming.h"

#include <QTemporaryDir>

// What a widget benchmark sets before its QApplication: the offscreen platform unless
// QT_QPA_PLATFORM is set, a throw-away home for settings, a quiet log.
struct PanelBenchHome
{
    PanelBenchHome()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qInstallMessageHandler(quiet);
    }

    QTemporaryDir home;
};
