// uishot [--size WxH] [--lang N] [--board] NAME OUT.png | --texts NAME | --check NAME[,NAME...] | --check-all | --list
// Builds one of the program's windows the way the program does, in a throw-away profile, and
// writes its image. Run it under Xvfb for real fonts and screen sizes.
#include "AppStyle.h"
#include "ConfigSettings.h"
#include "DevicePages.h"
#include "DialogPages.h"
#include "LaserApplication.h"
#include "MainWindowPages.h"
#include "ModePages.h"
#include "ModelPages.h"
#include "PageRun.h"
#include "StartState.h"
#include "StelvinWidget.h"
#include "TextInspector.h"
#include "Translations.h"
#include "TwinTexts.h"
#include "VisionPages.h"

#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type >= QtWarningMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

// Every window the tool builds, in the order --list gives them.
const QStringList kPageOrder{
    QStringLiteral("main"), QStringLiteral("mainband"), QStringLiteral("tip"), QStringLiteral("about"), QStringLiteral("message"),
    QStringLiteral("projectskipped"), QStringLiteral("projectrefused"), QStringLiteral("jobrefused"), QStringLiteral("nothingtomark"), QStringLiteral("title"), QStringLiteral("input"), QStringLiteral("disclaimer"),
    QStringLiteral("rangeslider"), QStringLiteral("connect"), QStringLiteral("refusedheader"), QStringLiteral("visionmessage"),
    QStringLiteral("objlist"), QStringLiteral("domain"), QStringLiteral("viscoradvanceparam"),
    QStringLiteral("layers"), QStringLiteral("topbar"), QStringLiteral("toppropertybar"), QStringLiteral("zoom"),
    QStringLiteral("fill"), QStringLiteral("itemarray"), QStringLiteral("cuttingsettings"),
    QStringLiteral("cuttinglayer"), QStringLiteral("markpanel"), QStringLiteral("markbatch"), QStringLiteral("drawtoolbar"),
    QStringLiteral("imagelibrary"), QStringLiteral("systemsettings"), QStringLiteral("usbcamera"),
    QStringLiteral("modelrts"), QStringLiteral("slicingsettings"), QStringLiteral("snapshotsettings"),
    QStringLiteral("colorpalette"), QStringLiteral("previewselector"), QStringLiteral("propbar"),
    QStringLiteral("propbarcode"), QStringLiteral("propbarbarcode"), QStringLiteral("propbarcodetext"), QStringLiteral("propbarbarcodebad"),
    QStringLiteral("propbarcolour"), QStringLiteral("propbardelay"), QStringLiteral("propbarround"),
    QStringLiteral("datemapping"), QStringLiteral("propbarimage"), QStringLiteral("devicehub"),
    QStringLiteral("gripper"), QStringLiteral("amplify"), QStringLiteral("lasersources"), QStringLiteral("roller"),
    QStringLiteral("otherdevices"), QStringLiteral("zaxis"), QStringLiteral("markparams"),
    QStringLiteral("markcolours"), QStringLiteral("materiallibrary"), QStringLiteral("librarymerge"),
    QStringLiteral("quitmaterials"), QStringLiteral("quitproject"), QStringLiteral("viscorrection"), QStringLiteral("viscorrection-picks"),
    QStringLiteral("viscorrection-pure"), QStringLiteral("viscorrection-detect"), QStringLiteral("mirrorparam"),
    QStringLiteral("inner3d"), QStringLiteral("materialtest"), QStringLiteral("matrixpreview"),
    QStringLiteral("cameramirrorcorrection"), QStringLiteral("varlist"), QStringLiteral("textelements"),
    QStringLiteral("textelementsserial"), QStringLiteral("textelementsdate"), QStringLiteral("textelementsfile"),
    QStringLiteral("reliefaccount"), QStringLiteral("reliefregister"), QStringLiteral("relieforders"),
    QStringLiteral("relieforderlist"), QStringLiteral("reliefdetail"), QStringLiteral("vision"),
    QStringLiteral("ports"), QStringLiteral("colourtable"), QStringLiteral("colourparams"),
    QStringLiteral("colourmarking"), QStringLiteral("relief3d"), QStringLiteral("relief3d-image"),
    QStringLiteral("markcamera"), QStringLiteral("visionconfig"), QStringLiteral("powermap"),
    QStringLiteral("pulsemap"), QStringLiteral("wifi"), QStringLiteral("fieldcorrection"),
    QStringLiteral("inner3d-service"), QStringLiteral("fontcanvas"), QStringLiteral("textfonts"),
    QStringLiteral("textshxfonts"), QStringLiteral("saveas"), QStringLiteral("openproject"),
    QStringLiteral("openprogress"), QStringLiteral("saveprogress")};

// The windows with their builders, in that order.
const QList<PageEntry> kPages = [] {
    QList<PageEntry> all = MainWindowPages::pages() + DevicePages::pages() + VisionPages::pages() + ModelPages::pages()
        + DialogPages::pages() + ModePages::pages();
    std::sort(all.begin(), all.end(), [](const PageEntry &a, const PageEntry &b) {
        return kPageOrder.indexOf(a.name) < kPageOrder.indexOf(b.name);
    });
    return all;
}();

const PageEntry *findPage(const QString &name)
{
    const auto it = std::find_if(kPages.cbegin(), kPages.cend(), [&name](const PageEntry &p) { return p.name == name; });
    return it == kPages.cend() ? nullptr : &*it;
}

QStringList pageNames()
{
    QStringList names;
    for (const PageEntry &p : kPages)
        names << p.name;
    return names;
}

// Windows that open the synthetic camera, from the environment each sets: the camera stays listed
// for the rest of the process.
const QStringList kCameraPages{QStringLiteral("usbcamera"), QStringLiteral("markcamera")};

const char *const kLanguageCodes[] = {"zh", "en", "pt", "es", "fr", "jp", "de", "it"};

// Findings the check knows and has not had mended yet: reported as known and not failing, and
// failing once gone, so that each entry is removed with its fault. An entry names the widget (its
// object name as the finding gives it after '#', or the whole place for an unnamed one), the
// windows and the languages (code, "@WxH" on a screen other than 1366x768) it is cut in: each
// window in each language must show it.
struct KnownFinding
{
    const char *object;
    const char *pages;
    const char *languages;
};
const QList<KnownFinding> kKnownFindings{
};

QString objectOf(const TextInspector::Finding &f)
{
    const qsizetype hash = f.where.indexOf(QLatin1Char('#'));
    return hash < 0 ? f.where : f.where.mid(hash + 1).section(QLatin1Char(' '), 0, 0);
}

bool covers(const KnownFinding &k, const QString &page, const QString &language)
{
    return QString::fromLatin1(k.pages).split(QLatin1Char(' ')).contains(page)
        && QString::fromLatin1(k.languages).split(QLatin1Char(' ')).contains(language);
}

bool isKnown(const KnownFinding &k, const QString &page, const QString &language, const TextInspector::Finding &f)
{
    return covers(k, page, language) && objectOf(f) == QLatin1String(k.object);
}

// Checks every window, a few processes at a time, each process checking several windows in turn.
// Each process prints "WINDOW: finding" lines and "WINDOW: passed" or "WINDOW: failed" once its
// check of that window is done; a window a process never reported on failed with it.
int checkAll(const QStringList &forwarded)
{
    // A process's start (the main window built) costs more than most windows' checks: few processes
    // run side by side, each checking one run of windows of about equal length, one camera window at most.
    const int jobs = std::clamp(QThread::idealThreadCount(), 2, 4);
    const QStringList names = pageNames();
    QList<QStringList> waiting(jobs);
    for (qsizetype i = 0; i < names.size(); ++i)
        waiting[i * jobs / names.size()] << names[i];
    // A camera window ends its run: the camera it opened stays listed for the rest of the process.
    QList<QStringList> alone;
    for (const QString &camera : kCameraPages)
        for (QStringList &run : waiting)
            if (run.removeOne(camera)) {
                if (std::any_of(run.cbegin(), run.cend(), [](const QString &n) { return kCameraPages.contains(n); }))
                    alone.append({camera});
                else
                    run.append(camera);
            }
    // The quit questions close the main window, and need the materials tab and canvas as a fresh
    // start has them (no library opened, nothing drawn by an earlier window): each has a process
    // of its own.
    // So has the refused header, whose second job needs the link as a fresh connect leaves it.
    for (const QString &quit : {QStringLiteral("quitmaterials"), QStringLiteral("quitproject"), QStringLiteral("refusedheader")})
        for (QStringList &run : waiting)
            if (run.removeOne(quit))
                alone.append({quit});
    waiting.removeIf([](const QStringList &run) { return run.isEmpty(); });
    waiting += alone;
    int running = 0;
    QMap<QString, QString> reports;
    QStringList failed;
    QEventLoop loop;
    const auto startAll = [&] {
        while (!waiting.isEmpty()) {
            const QStringList names = waiting.takeFirst();
            auto *child = new QProcess;
            child->setProcessChannelMode(QProcess::SeparateChannels);
            const auto finish = [&, names, child](const QString &why) {
                const QString all = QString::fromUtf8(child->readAllStandardOutput());
                const QString errors = QString::fromUtf8(child->readAllStandardError()).trimmed().section(QLatin1Char('\n'), -3);
                for (const QString &line : all.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                    const QString name = line.section(QStringLiteral(": "), 0, 0);
                    const QString rest = line.section(QStringLiteral(": "), 1);
                    if (rest == QLatin1String("failed"))
                        failed << name;
                    if (rest != QLatin1String("passed") && rest != QLatin1String("failed"))
                        reports[name] += rest + QLatin1Char('\n');
                    if (rest == QLatin1String("passed") || rest == QLatin1String("failed"))
                        reports[name] += QString(); // reported
                }
                for (const QString &name : names)
                    if (!reports.contains(name)) {
                        failed << name;
                        reports[name] = QStringLiteral("uishot: %1 %2: %3\n").arg(name, why, errors);
                    }
                --running;
                child->deleteLater();
                loop.quit();
            };
            QObject::connect(child, &QProcess::finished, &loop, [finish](int code, QProcess::ExitStatus status) {
                finish(status == QProcess::NormalExit ? QStringLiteral("ended with %1").arg(code) : QStringLiteral("ended with a crash"));
            });
            // A child that cannot start never finishes: its windows count as failed.
            QObject::connect(child, &QProcess::errorOccurred, &loop, [finish, child](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart)
                    finish(QStringLiteral("did not start (%1)").arg(child->errorString()));
            });
            // Only a hang guard: a window that needs more than this on a stalled machine is a hang.
            QTimer::singleShot(std::chrono::minutes(2) * names.size(), child, [child] { child->kill(); });
            ++running;
            child->start(QCoreApplication::applicationFilePath(),
                         forwarded + QStringList{QStringLiteral("--check"), names.join(QLatin1Char(','))});
        }
    };
    startAll();
    while (running > 0)
        loop.exec();
    QTextStream out(stdout);
    for (const QString &name : pageNames())
        for (const QString &line : reports.value(name).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            out << name << ": " << line << '\n';
    failed.removeDuplicates();
    out << kPages.size() << " windows checked, " << failed.size() << " failed"
        << (failed.isEmpty() ? QString() : QStringLiteral(": ") + failed.join(QLatin1Char(' '))) << '\n';
    return failed.isEmpty() ? 0 : 1;
}

// The findings of one window's check, printed as "WINDOW: line"; true if the window passes.
bool report(const PageRun &run, const QString &language, bool cjkFails, QTextStream &out)
{
    bool passed = true;
    QList<const KnownFinding *> seen;
    for (const TextInspector::Finding &f : run.findings) {
        const auto known = std::find_if(kKnownFindings.cbegin(), kKnownFindings.cend(),
                                        [&](const KnownFinding &k) { return isKnown(k, run.name, language, f); });
        if (known != kKnownFindings.cend()) {
            seen << &*known;
            out << run.name << ": known " << f.describe() << '\n';
            continue;
        }
        out << run.name << ": " << f.describe() << '\n';
        if (f.kind != TextInspector::Finding::Cjk || cjkFails) // a misplaced dialog fails too
            passed = false;
    }
    for (const KnownFinding &k : kKnownFindings)
        if (covers(k, run.name, language) && !seen.contains(&k)) {
            out << run.name << ": known finding gone (remove it from the list): " << k.object << '\n';
            passed = false;
        }
    return passed;
}
} // namespace

int main(int argc, char *argv[])
{
    // A fresh profile: the tool never reads or writes the operator's settings.
    QTemporaryDir profile;
    qputenv("XDG_DATA_HOME", profile.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());
    qInstallMessageHandler(quietMessages);

    // The list and the run of all checks build no window of their own: they need no display.
    const bool windowless = std::any_of(argv + 1, argv + argc, [](const char *arg) {
        return qstrcmp(arg, "--list") == 0 || qstrcmp(arg, "--check-all") == 0;
    });
    const std::unique_ptr<QCoreApplication> application = windowless
        ? std::make_unique<QCoreApplication>(argc, argv)
        : std::unique_ptr<QCoreApplication>(std::make_unique<LaserApplication>(argc, argv));
    QCoreApplication &app = *application;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Builds one of the program's windows as the program does and writes its picture (NAME OUT.png),\n"
        "prints its visible texts (--texts NAME) or checks them (--check NAME[,NAME...], --check-all): a\n"
        "label, button, check box, tab, header section, group title, line edit's text or combo box item\n"
        "(current and listed) wider than its room fails the run; Chinese left untranslated in another\n"
        "language is reported, and fails the run with --no-cjk. Several windows given to --check are\n"
        "checked one after the other in this process, which is put back as it started between them."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("size"), QStringLiteral("Window size."), QStringLiteral("WxH")});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("Language index 0..7."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("list"), QStringLiteral("List the window names.")});
    parser.addOption({QStringLiteral("board"), QStringLiteral("about: connect a simulated board on loopback.")});
    parser.addOption({QStringLiteral("texts"), QStringLiteral("Print every visible text of a window."), QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("check"), QStringLiteral("Check the texts of windows."), QStringLiteral("NAME[,NAME...]")});
    parser.addOption({QStringLiteral("check-all"), QStringLiteral("Check every window, several processes at a time.")});
    parser.addOption({QStringLiteral("no-cjk"), QStringLiteral("Chinese left untranslated fails the check.")});
    parser.addPositionalArgument(QStringLiteral("name"), QStringLiteral("Window to take."));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write."));
    parser.process(app);

    if (parser.isSet(QStringLiteral("list"))) {
        QTextStream(stdout) << pageNames().join(QLatin1Char('\n')) << '\n';
        return 0;
    }
    QSize size;
    if (parser.isSet(QStringLiteral("size"))) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(parser.value(QStringLiteral("size")));
        if (!m.hasMatch()) {
            fprintf(stderr, "uishot: --size takes WxH\n");
            return 2;
        }
        size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    if (parser.isSet(QStringLiteral("check-all"))) {
        QStringList forwarded;
        for (const char *option : {"size", "lang"})
            if (parser.isSet(QLatin1String(option)))
                forwarded << QStringLiteral("--%1").arg(QLatin1String(option)) << parser.value(QLatin1String(option));
        if (parser.isSet(QStringLiteral("no-cjk")))
            forwarded << QStringLiteral("--no-cjk");
        return checkAll(forwarded);
    }

    const bool texts = parser.isSet(QStringLiteral("texts"));
    const bool check = parser.isSet(QStringLiteral("check"));
    QStringList args = parser.positionalArguments();
    QList<const PageEntry *> pages;
    if (check)
        for (const QString &name : parser.value(QStringLiteral("check")).split(QLatin1Char(',')))
            pages << findPage(name);
    else if (texts || !args.isEmpty())
        pages << findPage(texts ? parser.value(QStringLiteral("texts")) : args.takeFirst());
    const bool usage = pages.isEmpty() || pages.contains(nullptr) || args.size() > 1
        || (!texts && !check && args.isEmpty()) || (pages.size() > 1 && !args.isEmpty());
    if (usage) {
        fprintf(stderr, "usage: uishot [--size WxH] [--lang N] {NAME OUT.png | --texts NAME | --check NAME[,NAME...] [OUT.png] | "
                        "--check-all} [--no-cjk]\n       names: %s\n",
                qPrintable(pageNames().join('|')));
        return 2;
    }
    if (parser.isSet(QStringLiteral("lang"))) {
        ConfigSettings settings(systemSettingsPath());
        settings.Set(QStringLiteral("System"), QStringLiteral("currentLanguage"),
                     parser.value(QStringLiteral("lang")).toInt());
        settings.sync();
    }

    auto &gui = static_cast<LaserApplication &>(app);
    applyTranslation(&gui);
    // Before any window is built: every text the windows ask for is noted.
    const TwinTexts *twins = check ? TwinTexts::install(&gui) : nullptr;
    applyApplicationStyle(&gui);
    const int language = ConfigSettings(systemSettingsPath()).Get(QStringLiteral("System"), QStringLiteral("currentLanguage")).toInt();
    QString languageCode = QLatin1String(kLanguageCodes[std::clamp(language, 0, 7)]);
    if (const QSize screen = QGuiApplication::primaryScreen()->size(); screen != QSize(1366, 768))
        languageCode += QStringLiteral("@%1x%2").arg(screen.width()).arg(screen.height());
    TextInspector::Leftovers leftovers;
    if (check && language == 5) {
        leftovers.mode = TextInspector::Leftovers::Japanese;
        const QDir sources(QStringLiteral(UISHOT_TRANSLATIONS_DIR));
        if (!leftovers.readTranslations({sources.filePath(QStringLiteral("Language_jp.ts")),
                                         sources.filePath(QStringLiteral("vLanguage_jp.ts")),
                                         sources.filePath(QStringLiteral("DLanguage_jp.ts"))})
            || !leftovers.readCatalog(qtbaseTranslationFilePath(language))) {
            fprintf(stderr, "uishot: cannot read the Japanese translations in %s or Qt's catalog\n", UISHOT_TRANSLATIONS_DIR);
            return 2;
        }
    } else if (check && language != 0) {
        leftovers.mode = TextInspector::Leftovers::AnyCjk;
    }
    PageRun::picturesWanted = !args.isEmpty();
    StelvinWidget window;
    gui.setWidget(&window);
    if (size.isValid()) {
        window.resize(size);
        window.show();
    } else {
        showFillingScreen(&window);
    }
    PageRun::pause(400);

    StartState start(window);
    QTextStream out(stdout);
    int result = 0;
    for (const PageEntry *page : std::as_const(pages)) {
        if (page != pages.first())
            start.restore();
        PageRun run{window, profile};
        run.size = size;
        run.name = page->name;
        run.out = args.value(0);
        run.board = parser.isSet(QStringLiteral("board"));
        run.leftovers = leftovers;
        run.twins = twins;
        if (!page->build(run)) {
            fprintf(stderr, "uishot: %s: %s\n", qPrintable(run.name), qPrintable(run.failure));
            if (check)
                out << run.name << ": " << run.failure << '\n' << run.name << ": failed\n";
            out.flush();
            result = 1;
            continue;
        }
        if (texts)
            for (const QString &line : std::as_const(run.texts))
                out << line << '\n';
        if (check) {
            const bool passed = report(run, languageCode, parser.isSet(QStringLiteral("no-cjk")), out);
            out << run.name << (passed ? ": passed\n" : ": failed\n");
            if (!passed)
                result = 1;
        }
        out.flush();
        if (!run.out.isEmpty() && !run.shot.save(run.out, "PNG")) {
            fprintf(stderr, "uishot: cannot write %s\n", qPrintable(run.out));
            return 1;
        }
    }
    if (!PageRun::picturesWanted) {
        // Nothing is left to write: the windows' teardown would only cost time.
        fflush(stdout);
        profile.remove();
        std::_Exit(result);
    }
    return result;
}
