// bench_layers [runs]
// Times (best and median of runs) the layer table's hot paths over 256 layer files: reloading the
// table (every show and close), a selection change to a layer with a file, and the JSON export and
// import of all layers. The reference is a plain loop opening the same 256 files with QSettings and
// reading the six keys the table shows. Prints one table; ratio = case / reference, and for the
// selection change and the exchange against their budgets (10 ms, 1 s).
// Uses the offscreen platform unless QT_QPA_PLATFORM is set; the data folder is a temporary one.
#include "CommonPropertyBar/LayerConfigExchange.h"
#include "CommonPropertyBar/LayerFile.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "BenchTiming.h"

#include <QApplication>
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
void row(const char *name, const Timing &t, double against)
{
    std::printf("%-28s %9.2f %9.2f %9.2f %7.2f\n", name, t.best, t.median, against, t.median / against);
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    for (int i = 0; i < MaterialParWidget::kRows; ++i) {
        const bool fill = i % 2;
        if (!LayerFile::write(QStringLiteral("Layer %1").arg(i, 3, 10, QLatin1Char('0')),
                              {{"SerialNumber", i}, {"NumberMachining", 1 + i % 4}, {"CodingSpeed", 1000.0},
                               {"PowerSpeed", 20.5 + i % 50}, {"Frequence", 30.0}, {"PulseWidth", QStringLiteral("200")},
                               {"HitTimeDelay", 10}, {"Source", i % 7}, {"Type", int(fill)}, {"EnableFill", fill},
                               {"OutLine", false}, {"FillSpace", 0.04}, {"FillAngle", 90.0}, {"FillMode", 0},
                               {"Color", QStringLiteral("#ff%1").arg(i * 65793 % 0xffffff, 6, 16, QLatin1Char('0'))}})) {
            std::fprintf(stderr, "bench_layers: the layer files cannot be written\n");
            return 1;
        }
    }
    const QStringList files = QDir(LayerFile::folder()).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);

    double sink = 0;
    const auto referenceLoop = [&] {
        for (const QString &file : files) {
            QSettings settings(LayerFile::folder() + QLatin1Char('/') + file, QSettings::IniFormat);
            settings.beginGroup(QStringLiteral("Parameter"));
            sink += settings.value(QStringLiteral("SerialNumber")).toDouble()
                    + settings.value(QStringLiteral("NumberMachining")).toDouble()
                    + settings.value(QStringLiteral("PowerSpeed")).toDouble()
                    + settings.value(QStringLiteral("Source")).toDouble()
                    + settings.value(QStringLiteral("Type")).toDouble()
                    + settings.value(QStringLiteral("Color")).toString().size();
        }
    };
    MaterialParWidget table;
    // The reference, the listing and the reload take turns run by run, so that a busy machine
    // slows all three alike.
    std::vector<Timing> interleaved = measureInTurns(runs, {referenceLoop,
                                                            [&] { sink += LayerFile::layers().size(); },
                                                            [&] { table.InitTablePenName(); }});
    const Timing reference = interleaved[0];
    const Timing listing = interleaved[1];
    const Timing reload = interleaved[2];
    int next = 0;
    const Timing select = measure(runs * 5, [&] {
        table.table()->setCurrentCell(next = (next + 37) % MaterialParWidget::kRows, 1);
    });

    const QString document = data.filePath(QStringLiteral("layers.json"));
    const Timing exporting = measure(runs, [&] {
        if (LayerConfigExchange::exportTo(document).count != MaterialParWidget::kRows)
            std::fprintf(stderr, "bench_layers: export incomplete\n");
    });
    const Timing importing = measure(runs, [&] {
        if (LayerConfigExchange::importFrom(document).imported != MaterialParWidget::kRows)
            std::fprintf(stderr, "bench_layers: import incomplete\n");
    });

    std::printf("%-28s %9s %9s %9s %7s\n", "case (ms)", "best", "median", "against", "ratio");
    row("reference: QSettings loop", reference, reference.median);
    row("layer files listed, opened", listing, reference.median);
    row("reload table", reload, reference.median);
    row("selection change", select, 10.0);
    row("export 256 layers", exporting, 1000.0);
    row("import 256 layers", importing, 1000.0);
    return sink < 0 ? 2 : 0;
}
