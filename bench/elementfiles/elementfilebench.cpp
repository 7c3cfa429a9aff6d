// elementfilebench [runs] [rows]
// Writes a workbook of `rows` rows (default 10,000) of three columns with openpyxl, then times the
// element file reader on it against openpyxl's read-only mode reading every cell of the same file
// (timed inside Python, interpreter start excluded). One table: best, median, reference median and
// ratio = ours / openpyxl. Goal: ratio below 1.
#include "PrivateProertyBar/ElementFileReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Installed as Qt's message handler in main, this drops all Qt log output, so none of it is
// printed during a timed pass; the program's own fprintf and printf lines don't go through it.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QString python()
{
    // Debian's interpreter carries python3-openpyxl; a user's own interpreter may not.
    const QString debian = QStringLiteral("/usr/bin/python3");
    return QFile::exists(debian) ? debian : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// Because the script is passed with -c, args starts at sys.argv[1] inside Python. The output is
// stored only on success; a failed run leaves *out as it was.
bool runPython(const QString &script, const QStringList &args, QByteArray *out)
{
    QProcess p;
    p.start(python(), QStringList{QStringLiteral("-c"), script} + args);
    // waitForFinished also returns false when the interpreter could not start or ten minutes have
    // passed. The exit status is tested before the exit code, which means something only after a
    // normal exit.
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "python failed: %s\n", p.readAllStandardError().constData());
        return false;
    }
    *out = p.readAllStandardOutput();
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    // atoi gives 0 for text that is not a number, so "abc" becomes one run. At least one run is
    // needed, since ours.front() below requires an element.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const int rows = argc > 2 ? std::max(1, atoi(argv[2])) : 10000;
    // The directory and the workbook in it are deleted when dir is destroyed, so it has to outlive
    // the second script.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rows.xlsx"));
    QByteArray out;
    const QString write = QStringLiteral(
        "import sys, openpyxl\n"
        "wb = openpyxl.Workbook()\n"
        "ws = wb.active\n"
        "for i in range(int(sys.argv[2])):\n"
        "    ws.append(['SN-%05d' % i, i * 3, 'lot %d' % (i % 17)])\n"
        "wb.save(sys.argv[1])\n");
    if (!runPython(write, {path, QString::number(rows)}, &out))
        return 1;

    std::vector<double> ours;
    qint64 cells = 0;
    for (int i = 0; i <= runs; ++i) {
        // A new table for each pass keeps earlier rows out of the count, and its destruction falls
        // outside the timed span.
        QMap<int, QMap<int, QString>> table;
        QString error;
        QElapsedTimer clock;
        clock.start();
        if (!ElementFileReader::readWorkbook(path, &table, &error)) {
            std::fprintf(stderr, "read failed: %s\n", qPrintable(error));
            return 1;
        }
        const double ms = clock.nsecsElapsed() / 1e6;
        if (i > 0) // the first run warms the caches
            ours.push_back(ms);
        // Only the last pass is counted: 10,000 rows of three columns give 30,000.
        cells = 0;
        for (const auto &row : table)
            cells += row.size();
    }

    // The reference follows the same scheme: one extra pass, the first one dropped, and each value
    // turned into text as in our table.
    const QString read = QStringLiteral(
        "import sys, time, openpyxl\n"
        "times = []\n"
        "for i in range(int(sys.argv[2]) + 1):\n"
        "    t = time.perf_counter()\n"
        "    wb = openpyxl.load_workbook(sys.argv[1], read_only=True)\n"
        "    n = 0\n"
        "    for row in wb.active.iter_rows(values_only=True):\n"
        "        for v in row:\n"
        "            s = '' if v is None else str(v)\n"
        "            n += 1\n"
        "    wb.close()\n"
        "    if i > 0: times.append((time.perf_counter() - t) * 1000)\n"
        "times.sort()\n"
        "print(times[0], times[len(times) // 2], n)\n");
    if (!runPython(read, {path, QString::number(runs)}, &out))
        return 1;
    const QList<QByteArray> fields = out.trimmed().split(' ');
    const double refBest = fields.value(0).toDouble();
    const double refMedian = fields.value(1).toDouble();
    const qint64 refCells = fields.value(2).toLongLong();

    std::sort(ours.begin(), ours.end());
    // With 7 runs this is index 3, the fourth fastest; with 4 runs it is index 2, the slower
    // middle one. The script picks its median in the same way.
    const double median = ours[ours.size() / 2];
    std::printf("%-28s %9s %9s %9s %7s\n", "case (ms)", "best", "median", "ref med", "ratio");
    std::printf("%-28s %9.2f %9.2f %9.2f %7.2f\n", "workbook rows", ours.front(), median, refMedian,
                median / refMedian);
    std::printf("openpyxl read-only best %.2f ms; cells read: ours %lld, openpyxl %lld\n", refBest,
                static_cast<long long>(cells), static_cast<long long>(refCells));
    // Differing cell counts mean the two readers did not do the same work, so the run fails; the
    // ratio itself has no effect on the exit code.
    return cells == refCells ? 0 : 1;
}
