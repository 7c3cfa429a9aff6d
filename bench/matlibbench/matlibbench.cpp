// matlibbench IN.cot OUT.cot [--merge OTHER.cot --policy new|current|rename-new|rename-current]
// matlibbench --bench [runs]
// The first form runs the library reader and writer (or the merge) on one file and prints one JSON line;
// the second times load and save of 10,000 descriptions against bare QSettings over the same keys.
#include "GeneralWidget/MaterialDepot/MaterialLibrary.h"
#include "GeneralWidget/MaterialDepot/MaterialLibrarySaver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {
// Swallows Qt messages of every level, so standard error carries just the lines this program
// prints itself. main installs it after creating the application object, so messages from that
// construction still show.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Wall time of one call in milliseconds. The nanosecond count is divided as a double, so fractions
// survive: 1,250,000 ns gives 1.25.
double timed(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

struct Timing
{
    double best = 0;
    double median = 0;
};

// Calls work runs + 1 times, the first uncounted. runs must be at least 1, because front() on an
// empty vector is undefined; main clamps the number before it gets here.
Timing measure(int runs, const std::function<void()> &work)
{
    work(); // warm-up
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i)
        ms.push_back(timed(work));
    std::sort(ms.begin(), ms.end());
    // With an even number of runs this is the upper of the two middle values, not their mean: 4
    // runs take index 2, the third smallest, while 5 runs take index 2, the true middle.
    return {ms.front(), ms[ms.size() / 2]};
}

// The last column divides median by reference median, so 2.00 means twice the reference's time.
// Best times are shown but take no part in the ratio.
void row(const char *name, const Timing &t, const Timing &ref)
{
    std::printf("%-28s %9.2f %9.2f %9.2f %7.2f\n", name, t.best, t.median, ref.median, t.median / ref.median);
}

// Builds 100 materials x 10 groups x 10 entries = 10,000 descriptions. The table heading in bench
// states that number as fixed text, so a changed loop bound needs a changed heading.
MaterialLibrary::Tree bigTree()
{
    MaterialLibrary::Tree tree;
    for (int m = 0; m < 100; ++m) {
        MaterialLibrary::Material material{QStringLiteral("Material %1").arg(m), {}};
        for (int g = 0; g < 10; ++g) {
            // Thicknesses run from 0.5 to 9.5, one for each group of a material.
            MaterialLibrary::Group group{MaterialLibrary::thicknessText(g + 0.5), {}};
            for (int d = 0; d < 10; ++d) {
                // Within a group only Speed (1000 to 1009) and Mode (0 or 1 in turn) vary; each
                // group repeats the same ten parameter sets. Some values are numbers and some
                // strings, so both kinds of variant are stored.
                CuttingParams p({{"MaterialSource", 1}, {"Frequence", 30.0}, {"Speed", 1000.0 + d},
                                 {"Power", 25.0}, {"Pulse", 100.0}, {"Mode", d % 2}, {"LinePassTimes", 1},
                                 {"IncisionOffset", 0.0}, {"EnableFill", true}, {"FillType", 0},
                                 {"FillSpace", QStringLiteral("0.04")}, {"Indentation", QStringLiteral("0")},
                                 {"FillMode", 0}, {"FillPassTimes", 1}, {"FillAngle", QStringLiteral("90")}});
                group.entries.append({QStringLiteral("Description %1").arg(d), p});
            }
            material.groups.append(group);
        }
        tree.append(material);
    }
    return tree;
}

// The same keys as the library layout, read and written with nothing but QSettings.
void bareWrite(const QString &path, const MaterialLibrary::Tree &tree)
{
    QSettings s(path, QSettings::IniFormat);
    // Removes the keys left by the run before, so each timed run stores the same full set.
    s.clear();
    // bareRead finds its way by these counts alone, so Count, Child1Count and Child2Count must
    // agree with the numbered items written beside them.
    s.setValue(QStringLiteral("Root/Count"), int(tree.size()));
    for (int i = 0; i < tree.size(); ++i) {
        const QString m = QStringLiteral("Root/Item%1").arg(i);
        s.setValue(m + QStringLiteral("/Name"), tree[i].name);
        s.setValue(m + QStringLiteral("/Child1Count"), int(tree[i].groups.size()));
        for (int j = 0; j < tree[i].groups.size(); ++j) {
            const QString g = m + QStringLiteral("/Child1_%1").arg(j);
            s.setValue(g + QStringLiteral("/Name"), tree[i].groups[j].name);
            s.setValue(g + QStringLiteral("/Child2Count"), int(tree[i].groups[j].entries.size()));
            for (int k = 0; k < tree[i].groups[j].entries.size(); ++k) {
                const QString e = g + QStringLiteral("/Child2_%1").arg(k);
                s.setValue(e + QStringLiteral("/Name"), tree[i].groups[j].entries[k].name);
                s.setValue(e + QStringLiteral("/Params"), QVariantMap(tree[i].groups[j].entries[k].params));
            }
        }
    }
    // Puts the file write inside the timed call, before the function returns.
    s.sync();
}

// Walks the layout bareWrite leaves behind and returns how many descriptions have non-empty
// parameters. A missing count converts to 0, so an absent file ends the loops at once and returns
// 0. Names are read and dropped because reading them is part of the cost being measured.
int bareRead(const QString &path)
{
    QSettings s(path, QSettings::IniFormat);
    int leaves = 0;
    for (int i = 0; i < s.value(QStringLiteral("Root/Count")).toInt(); ++i) {
        const QString m = QStringLiteral("Root/Item%1").arg(i);
        s.value(m + QStringLiteral("/Name")).toString();
        for (int j = 0; j < s.value(m + QStringLiteral("/Child1Count")).toInt(); ++j) {
            const QString g = m + QStringLiteral("/Child1_%1").arg(j);
            s.value(g + QStringLiteral("/Name")).toString();
            for (int k = 0; k < s.value(g + QStringLiteral("/Child2Count")).toInt(); ++k) {
                const QString e = g + QStringLiteral("/Child2_%1").arg(k);
                s.value(e + QStringLiteral("/Name")).toString();
                // The negated test adds 1 for a description with parameters and 0 for one without.
                leaves += !s.value(e + QStringLiteral("/Params")).toMap().isEmpty();
            }
        }
    }
    return leaves;
}

// Runs the cases in a fixed order: the load cases read the files that the save cases left in the
// temporary directory, so saving has to come first. The directory and both files go when the
// function returns.
int bench(int runs)
{
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.cot"));
    const QString bare = dir.filePath(QStringLiteral("bare.cot"));
    const MaterialLibrary::Tree tree = bigTree();
    std::printf("%-28s %9s %9s %9s %7s\n", "case (10,000 descriptions)", "best ms", "median", "ref med", "ratio");
    const Timing refSave = measure(runs, [&] { bareWrite(bare, tree); });
    const Timing save = measure(runs, [&] { MaterialLibrary::write(ours, tree); });
    row("save", save, refSave);
    const Timing refLoad = measure(runs, [&] { bareRead(bare); });
    const Timing load = measure(runs, [&] { MaterialLibrary::read(ours); });
    row("load", load, refLoad);

    // An automatic save after an edit: the GUI thread only snapshots the tree and hands it over.
    QStandardItemModel model;
    MaterialLibrary::toModel(tree, model);
    MaterialLibrarySaver *saver = MaterialLibrarySaver::instance();
    // Covers the calling thread's share alone: turning the model back into a tree and handing it
    // to the saver. The writing itself is not waited for here.
    const Timing handOver = measure(runs, [&] {
        saver->save(ours, MaterialLibrary::fromModel(model), nullptr);
    });
    // Lets the queued saves finish before the next case is timed and before the temporary
    // directory is removed.
    saver->waitForIdle();
    // The reference here is a fixed 50 ms, not a measurement, so a median of 10 ms shows a ratio
    // of 0.20.
    row("auto-save, GUI thread", handOver, Timing{50, 50});
    // A second window shown on the same file follows each save: it rebuilds its tree from the one
    // written (hidden windows wait for their next show).
    QStandardItemModel other;
    // After the warm-up each run refills a model that already holds the whole tree, so replacing
    // the old rows is timed too.
    const Timing follow = measure(runs, [&] { MaterialLibrary::toModel(tree, other); });
    row("other window follows, GUI", follow, Timing{50, 50});
    return 0;
}

// Leaves *policy untouched and returns false for an unknown word; the match is exact, including
// case.
bool policyOf(const QString &text, MaterialLibrary::Policy *policy)
{
    static const QHash<QString, MaterialLibrary::Policy> kPolicies{
        {QStringLiteral("new"), MaterialLibrary::Policy::UseNew},
        {QStringLiteral("current"), MaterialLibrary::Policy::UseCurrent},
        {QStringLiteral("rename-new"), MaterialLibrary::Policy::RenameNew},
        {QStringLiteral("rename-current"), MaterialLibrary::Policy::RenameCurrent}};
    // value() on a missing key would return a default enum value that looks like a real policy, so
    // membership is tested first.
    if (!kPolicies.contains(text))
        return false;
    *policy = kPolicies.value(text);
    return true;
}

// Counts over the flat list that merge also works on, so the number means the same with and
// without --merge.
int descriptions(const MaterialLibrary::Tree &tree)
{
    return int(MaterialLibrary::toMergeList(tree).size());
}
} // namespace

// Returns 0 on success, 1 when a library is refused or cannot be written, and 2 for wrong
// arguments. The JSON line is printed on success only.
int main(int argc, char **argv)
{
    // The automatic-save case builds the window's item model, which needs a GUI application.
    const bool benchmark = argc > 1 && QByteArray(argv[1]) == "--bench";
    // Has to happen before the application object exists, since Qt picks its platform plugin then.
    // A platform set by the caller is kept.
    if (benchmark && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application(benchmark ? new QGuiApplication(argc, argv)
                                                            : new QCoreApplication(argc, argv));
    QCoreApplication &app = *application;
    qInstallMessageHandler(quiet);
    const QStringList args = app.arguments().mid(1);
    // Without a number 5 runs are made; text that is no number converts to 0 and is raised to 1.
    if (!args.isEmpty() && args.first() == QLatin1String("--bench"))
        return bench(args.size() > 1 ? std::max(1, args.at(1).toInt()) : 5);

    QString other;
    MaterialLibrary::Policy policy = MaterialLibrary::Policy::UseNew;
    // Tells a policy named by the user from the default: --policy without --merge is refused,
    // while --merge alone uses UseNew.
    bool policyGiven = false;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--merge") && i + 1 < args.size()) {
            other = args[++i];
        } else if (args[i] == QLatin1String("--policy") && i + 1 < args.size()) {
            if (!policyOf(args[++i], &policy)) {
                std::fprintf(stderr, "matlibbench: unknown policy %s\n", qPrintable(args[i]));
                return 2;
            }
            policyGiven = true;
        } else {
            // An option missing its value lands here too, so "IN OUT --merge" counts three files
            // and ends in the usage message.
            files << args[i];
        }
    }
    if (files.size() != 2 || (policyGiven && other.isEmpty())) {
        std::fprintf(stderr, "usage: matlibbench IN.cot OUT.cot [--merge OTHER.cot --policy "
                             "new|current|rename-new|rename-current] | --bench [runs]\n");
        return 2;
    }
    MaterialLibrary::ReadResult in;
    const double loadMs = timed([&] { in = MaterialLibrary::read(files[0]); });
    if (!in.ok) {
        std::fprintf(stderr, "matlibbench: %s refused: %s\n", qPrintable(files[0]), qPrintable(in.error));
        return 1;
    }
    int materials = int(in.tree.size());
    int count = descriptions(in.tree);
    bool written = false;
    double saveMs = 0;
    if (other.isEmpty()) {
        saveMs = timed([&] { written = MaterialLibrary::write(files[1], in.tree); });
    } else {
        // Neither this second read nor the merge below is timed: load_ms covers the first file and
        // save_ms the writing.
        const MaterialLibrary::ReadResult second = MaterialLibrary::read(other);
        if (!second.ok) {
            std::fprintf(stderr, "matlibbench: %s refused: %s\n", qPrintable(other), qPrintable(second.error));
            return 1;
        }
        const QList<MergeItem> merged = MaterialLibrary::merge(MaterialLibrary::toMergeList(in.tree),
                                                               MaterialLibrary::toMergeList(second.tree), policy);
        saveMs = timed([&] { written = MaterialLibrary::writeMerged(files[1], merged); });
        // The merged list has one item per description, so a material's name turns up many times;
        // the set counts it once.
        QSet<QString> names;
        for (const MergeItem &item : merged)
            names.insert(item.material);
        materials = int(names.size());
        count = int(merged.size());
    }
    if (!written) {
        std::fprintf(stderr, "matlibbench: %s could not be written\n", qPrintable(files[1]));
        return 1;
    }
    std::printf("{\"materials\": %d, \"descriptions\": %d, \"load_ms\": %.3f, \"save_ms\": %.3f}\n", materials, count,
                loadMs, saveMs);
    return 0;
}
