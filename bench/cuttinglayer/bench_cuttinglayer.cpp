// bench_cuttinglayer [runs]
// Times (best and median of runs) loading the layer cutting table over 256 layer files against a plain
// loop that lists the folder and reads the same seven keys of every file with QSettings, and building
// the cutting settings editor against its 100 ms budget. Prints one table; ratio = case / reference.
// Uses the offscreen platform unless QT_QPA_PLATFORM is set.
#include "CommonPropertyBar/LayerFile.h"
#include "GeneralWidget/CuttingLayerWidget.h"
#include "Gravcore.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "ServiceManage.h"
#include "BenchTiming.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// The ratio comes from the medians, so a single slow run hardly moves it. A case passed as its own
// reference shows 1.00.
void row(const char *name, const Timing &t, const Timing &ref)
{
    std::printf("%-34s %9.2f %9.2f %9.2f %7.2f\n", name, t.best, t.median, ref.median, t.median / ref.median);
}

// Writes one INI file per layer, with values that vary by index. Each QSettings object is
// destroyed at the end of its turn, which flushes the file before anything is timed.
void writeLayers(int count)
{
    LayerFile::ensureFolder();
    for (int i = 0; i < count; ++i) {
        // Padding to three digits gives "Layer 007.ini", so name order equals index order up to
        // 1000 files.
        QSettings s(LayerFile::folder() + QStringLiteral("/Layer %1.ini").arg(i, 3, 10, QLatin1Char('0')),
                    QSettings::IniFormat);
        s.beginGroup(QStringLiteral("Parameter"));
        // Serial numbers run against the file names: of 256 layers, file 000 gets 255 and file 255
        // gets 0. Listing by name therefore gives the reverse of serial order.
        s.setValue(QStringLiteral("SerialNumber"), count - 1 - i);
        s.setValue(QStringLiteral("NumberMachining"), 1 + i % 5);
        s.setValue(QStringLiteral("CodingSpeed"), 1000.0 + i * 10);
        s.setValue(QStringLiteral("AxisSpeed"), 0);
        s.setValue(QStringLiteral("PowerSpeed"), 20.0 + i % 60);
        s.setValue(QStringLiteral("Frequence"), 30);
        s.setValue(QStringLiteral("PulseWidth"), QStringLiteral("200"));
        for (const char *key : {"LightDelay", "CloseLight", "SprayCodeDelay", "CornerDelay"})
            s.setValue(QLatin1String(key), 100);
        s.setValue(QStringLiteral("HitTimeDelay"), 10);
        s.setValue(QStringLiteral("Source"), i % 8);
        s.setValue(QStringLiteral("Type"), i % 2);
        s.setValue(QStringLiteral("IncisionOffset"), 0);
        s.setValue(QStringLiteral("EnableFill"), true);
        s.setValue(QStringLiteral("OutLine"), false);
        s.setValue(QStringLiteral("FillType"), 0);
        s.setValue(QStringLiteral("FillSpace"), 0.04);
        s.setValue(QStringLiteral("FillAngle"), 0);
        s.setValue(QStringLiteral("Indentation"), 0);
        s.setValue(QStringLiteral("FillMode"), 0);
        // The index serves as the hue, which must stay below 360, so 256 layers get valid colours.
        // HexArgb keeps the alpha in the stored name.
        s.setValue(QStringLiteral("Color"), QColor::fromHsv(i, 200, 200).name(QColor::HexArgb));
    }
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // Has to be set before the layer folder is first used, so that standard data paths lead to the
    // scratch directory, which is removed when main returns.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

    Gravcore core;
    ServiceManage::Register(&core, QStringLiteral("Gravcore"));
    core.setGlobaDevParam({{QStringLiteral("$LATY"), 0xF07}});
    writeLayers(256);

    CuttingLayerWidget panel;
    // The panel is built outside the measurement and kept for all runs, so only loading is timed,
    // and later runs load into a table that is already filled.
    const Timing load = measure(runs, [&] { panel.loadLayerDataToTable(); });
    int plainRows = 0;
    const Timing plain = measure(runs, [&] {
        const QDir dir(LayerFile::folder());
        const QStringList files = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        // Reset on each run, so the printed figure is the count of the last run and not a total.
        plainRows = 0;
        for (const QString &file : files) {
            QSettings s(dir.filePath(file), QSettings::IniFormat);
            s.beginGroup(QStringLiteral("Parameter"));
            const int serial = s.value(QStringLiteral("SerialNumber"), 0).toInt();
            const QColor color(s.value(QStringLiteral("Color")).toString());
            const int type = s.value(QStringLiteral("Type"), 0).toInt();
            const double speed = s.value(QStringLiteral("CodingSpeed"), 0).toDouble();
            const double power = s.value(QStringLiteral("PowerSpeed"), 0).toDouble();
            const int passes = s.value(QStringLiteral("NumberMachining"), 1).toInt();
            const int source = s.value(QStringLiteral("Source"), 1).toInt();
            // Uses all seven values so that none of the reads is idle work, and counts the file
            // unless the sum is -1. File 000 gives 255 + 0 + 1 + 0 + 1020 + 255 = 1531, which adds
            // one row.
            plainRows += (serial + type + passes + source + int(speed + power) + color.alpha()) != -1;
        }
    });
    // The dialog is a temporary of the lambda, so its destruction is timed along with its
    // construction.
    const Timing editor = measure(runs, [] { CuttingSettingsWidget dialog; });
    // A fixed reference in milliseconds: an editor median of 25 prints a ratio of 0.25, and
    // anything above 1 is over budget.
    const Timing budget{100, 100};

    std::printf("%-34s %9s %9s %9s %7s\n", "case (ms)", "best", "median", "ref", "ratio");
    row("cutting table load, 256 layers", load, plain);
    row("plain QSettings loop (reference)", plain, plain);
    row("cutting editor build", editor, budget);
    // The two row counts show whether both sides handled the same number of files; -1 means no
    // table of that name was found in the panel.
    auto *table = panel.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    std::printf("rows: table %d, plain loop %d\n", table ? table->rowCount() : -1, plainRows);
    return 0;
}
