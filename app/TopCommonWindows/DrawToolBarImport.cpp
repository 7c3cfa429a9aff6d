/*
 * Brings files into the drawing and turns Illustrator files into shapes or pictures with external
 * programs. addFileToScene picks the route by suffix and hands the work to m_gravcore; except for
 * dxf, success is judged by whether m_itemsAdded moved during the call. convertAi runs
 * Ghostscript, then pdf2svg, then reads the SVG into one path; it works on values alone, and its
 * callers create the scene item afterwards. The folder of a file imported through addFileToScene
 * goes to the settings, where printBitmap looks it up for its dialog. The tools folder is one
 * process-wide value, read when a conversion starts.
 */
#include "TopCommonWindows/DrawToolBar.h"
#include "PictureFileCheck.h"

#include "ConfigSettings.h"
#include "Gravcore.h"
#include "MessageboxDialog.h"
#include "ServiceManage.h"
#include "TopCommonWindows/GCodeReader.h"
#include "TopCommonWindows/LibraryThumbnails.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QLocale>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTransform>
#include <QUuid>
#include <QXmlStreamReader>
#include <QtConcurrent>

#include <cmath>

namespace {
constexpr auto kSource = "TopCommonWindows.cpp/DrawToolBar.cpp";
// Applied to the start and to the finish separately, so one program can hold its caller for up to
// twice this time.
constexpr int kProgramTimeoutMs = 30000;
// Converted SVG coordinates are PostScript points (1/72 inch); the canvas counts 50 units per mm.
constexpr double kSceneUnitsPerPoint = 25.4 / 72.0 * 50.0;

// Function-local, so the string is built on first use and does not depend on the construction
// order of other statics. No lock guards it: change it on the thread that starts the conversions.
QString &toolsOverride()
{
    static QString dir;
    return dir;
}

// error carries whatever the program wrote to stderr, even after a good run, so callers must test
// ok and not whether error is empty.
struct ProgramRun {
    bool ok = false;
    QString error;
};

// Runs a program with an argument list (no shell); a program still running at the time-out is killed.
ProgramRun runProgram(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    ProgramRun run;
    // The short-circuit matters: a program that never started is not waited for a second time.
    const bool finished = process.waitForStarted(kProgramTimeoutMs) && process.waitForFinished(kProgramTimeoutMs);
    // A failed start leaves the state at NotRunning and needs no kill. After a kill the short wait
    // lets the process end before the QProcess object is destroyed.
    if (!finished && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(2000);
    }
    run.error = QString::fromLocal8Bit(process.readAllStandardError());
    // exitCode() means something only after a normal exit, so the exit status is tested first.
    run.ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // With no stderr text to show, for instance when the program could not be started, Qt's own
    // description takes its place.
    if (!finished && run.error.isEmpty())
        run.error = process.errorString();
    return run;
}

// An empty error is the mark of success here: every failing return in convertAi sets it, and the
// callers test nothing else before using path.
struct Conversion {
    QPainterPath path;
    QString error;
};

// Illustrator file to paths in scene units through Ghostscript and pdf2svg. Reentrant: runs on the
// GUI thread for the synchronous slot and on the pool for the interface. Every temporary file lives
// in one private folder that is removed whatever happens.
Conversion convertAi(const QString &aiPath, const QString &toolsDir)
{
    Conversion out;
    if (!QFileInfo::exists(aiPath)) {
        out.error = DrawToolBar::tr("输入文件不存在: %1").arg(aiPath);
        return out;
    }
    const QString gsProg = toolsDir + QStringLiteral("/gs");
    const QString pdf2svgProg = toolsDir + QStringLiteral("/pdf2svg");
    qDebug().noquote() << kSource << "convertAiToSvgSync" << "gsProg:" << gsProg;
    qDebug().noquote() << kSource << "convertAiToSvgSync" << "pdf2svgProg:" << pdf2svgProg;
    // isExecutable() is false for a missing file as well, so this one test covers both cases
    // before any temporary file is made.
    if (!QFileInfo(gsProg).isExecutable()) {
        out.error = DrawToolBar::tr("找不到 Ghostscript: %1").arg(gsProg);
        return out;
    }
    if (!QFileInfo(pdf2svgProg).isExecutable()) {
        out.error = DrawToolBar::tr("找不到 pdf2svg: %1").arg(pdf2svgProg);
        return out;
    }
    // Must stay alive until the SVG text has been read: its destructor deletes the folder with the
    // copy, the PDF and the SVG, on the early returns too.
    QTemporaryDir work;
    if (!work.isValid()) {
        out.error = DrawToolBar::tr("无法创建临时 PDF 文件");
        return out;
    }
    const QString pdfPath = work.filePath(QStringLiteral("converted.pdf"));
    const QString svgPath = work.filePath(QStringLiteral("converted.svg"));
    // A private copy with a plain name: the programs never see the user's path.
    const QString copyPath = work.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".ai"));
    // When the direct copy fails the bytes are copied by hand, which also tells whether the source
    // or the target could not be opened, so the message can name the right one.
    if (!QFile::copy(aiPath, copyPath)) {
        QFile in(aiPath);
        if (!in.open(QIODevice::ReadOnly)) {
            out.error = DrawToolBar::tr("无法打开源文件: %1 (错误: %2)").arg(aiPath, in.errorString());
            return out;
        }
        QFile copy(copyPath);
        if (!copy.open(QIODevice::WriteOnly)) {
            out.error = DrawToolBar::tr("无法创建目标文件: %1 (错误: %2)").arg(copyPath, copy.errorString());
            return out;
        }
        // Blocks of 1 MiB keep a large drawing from being held in memory whole.
        while (true) {
            const QByteArray block = in.read(1048576);
            if (block.isEmpty())
                break;
            copy.write(block);
        }
        qDebug().noquote() << kSource << "convertAiToSvgSync" << "手动复制成功";
    }
    // -dBATCH and -dNOPAUSE make Ghostscript exit by itself; without them it would wait for input
    // until the time-out kills it. -dAutoRotatePages=/None stops it from turning pages by their
    // text direction, which would change the orientation of the drawing.
    const ProgramRun gs = runProgram(
        gsProg, {QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
                 QStringLiteral("-sDEVICE=pdfwrite"), QStringLiteral("-dPDFSETTINGS=/screen"),
                 QStringLiteral("-dPreserveOverprintSettings=true"), QStringLiteral("-dPreserveHalftoneInfo=true"),
                 QStringLiteral("-dAutoRotatePages=/None"), QStringLiteral("-dCompressPages=false"),
                 QStringLiteral("-sOutputFile=%1").arg(pdfPath), copyPath});
    if (!gs.ok) {
        out.error = DrawToolBar::tr("Ghostscript 转换失败: %1").arg(gs.error);
        return out;
    }
    // The PDF replaces the copy from here on; removing it now frees the space before the second
    // program writes its output.
    QFile::remove(copyPath);
    const ProgramRun toSvg = runProgram(pdf2svgProg, {pdfPath, svgPath});
    if (!toSvg.ok) {
        out.error = DrawToolBar::tr("pdf2svg 转换失败: %1").arg(toSvg.error);
        return out;
    }
    // An exit code of 0 does not prove that there is output. size() is 0 for a missing file too,
    // so both cases end here.
    if (QFileInfo(svgPath).size() <= 0) {
        out.error = DrawToolBar::tr("生成的 SVG 文件无效或为空");
        return out;
    }
    QFile svg(svgPath);
    if (!svg.open(QIODevice::ReadOnly | QIODevice::Text)) {
        out.error = DrawToolBar::tr("无法打开 SVG 文件: %1").arg(svgPath);
        return out;
    }
    const QString text = QString::fromUtf8(svg.readAll());
    svg.close();

    // pdf2svg writes page coordinates scaled and flipped by transforms on the paths and groups:
    // they are applied, so the drawing keeps its size and orientation in points.
    QPainterPath path;
    QPainterPath polylines;
    QXmlStreamReader xml(text);
    // The last entry is the combined transform of the open svg and g elements. The identity at the
    // bottom is never popped, so last() is always valid.
    QList<QTransform> stack{QTransform()};
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Pops must mirror the pushes made for g and svg below. The reader reports an end for
        // self-closing elements too, so an empty group stays balanced.
        if (token == QXmlStreamReader::EndElement) {
            if ((xml.name() == QLatin1String("g") || xml.name() == QLatin1String("svg")) && stack.size() > 1)
                stack.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // QTransform products apply the left factor first: the element's own transform, then those
        // of its parents. With a path moved by 10 inside a group scaled by 2, x = 5 becomes (5 +
        // 10) * 2 = 30; the reverse order would give 20.
        const QXmlStreamAttributes attrs = xml.attributes();
        const QTransform t =
            LibraryThumbnails::svgTransformList(attrs.value(QLatin1String("transform")).toString()) * stack.last();
        // defs and clipPath hold shapes that are not drawn where they stand, so their content is
        // skipped up to the closing tag. Otherwise clip outlines would turn up as part of the
        // drawing.
        if (xml.name() == QLatin1String("g") || xml.name() == QLatin1String("svg"))
            stack.append(t);
        else if (xml.name() == QLatin1String("defs") || xml.name() == QLatin1String("clipPath"))
            xml.skipCurrentElement();
        else if (xml.name() == QLatin1String("path"))
            path.addPath(t.map(DrawToolBar::parseSvgPathData(attrs.value(QLatin1String("d")).toString())));
        else if (xml.name() == QLatin1String("polyline"))
            polylines.addPath(
                t.map(DrawToolBar::parsePolylinePoints(attrs.value(QLatin1String("points")).toString())));
    }
    // Polylines are a fallback, used when the path elements gave nothing to draw. isEmpty() is
    // also true for a path that holds a lone moveTo.
    if (path.isEmpty())
        path = polylines;
    if (path.isEmpty()) {
        out.error = DrawToolBar::tr("SVG 中没有找到路径数据");
        return out;
    }
    // Scaled once at the end, so that everything above works in points: 72 points become 72 *
    // 17.6389 = 1270 units, which is 25.4 mm.
    out.path = QTransform::fromScale(kSceneUnitsPerPoint, kSceneUnitsPerPoint).map(path);
    return out;
}

// The folder the next picture dialog opens in.
void rememberFolder(const QString &path)
{
    // Without the settings service nothing is stored and the import still counts. The cast is
    // unchecked, so the name passed to Get must belong to a ConfigSettings. sync() is called so
    // the folder does not wait for a later write.
    if (auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")))) {
        settings->Set(QStringLiteral("System"), QStringLiteral("ImgDirectory"), QFileInfo(path).absolutePath());
        settings->sync();
    }
}

// errorMsg may be null, as in the asynchronous route, which passes its message on by signal; the
// log line is written either way.
void reportConversionError(const QString &message, QString *errorMsg)
{
    if (errorMsg)
        *errorMsg = message;
    qWarning().noquote() << kSource << "convertAiToSvgSync" << message;
}
} // namespace

// An override wins over the tools folder beside the executable. Both converters append the program
// names to this result, so it must come without a trailing slash.
QString DrawToolBar::toolsDirectory()
{
    if (!toolsOverride().isEmpty())
        return toolsOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tools");
}

// Applies to the whole process, not to one toolbar, and from the next conversion on. An empty
// string brings the default folder back.
void DrawToolBar::setToolsDirectory(const QString &dir)
{
    toolsOverride() = dir;
}

// Takes the suffix without its dot and in either case: "PNG" passes, ".png" does not. Keep the
// list in step with fileDialogFilter and with the branches of addFileToScene, where a suffix
// without a branch of its own is treated as a picture.
bool DrawToolBar::isSupportedSuffix(const QString &suffix)
{
    static const QStringList suffixes{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                      QStringLiteral("gif"), QStringLiteral("bmp"),  QStringLiteral("webp"),
                                      QStringLiteral("dxf"), QStringLiteral("cad"),  QStringLiteral("svg"),
                                      QStringLiteral("plt"), QStringLiteral("ai"),   QStringLiteral("nc")};
    return suffixes.contains(suffix.toLower());
}

QString DrawToolBar::fileDialogFilter()
{
    return QStringLiteral("*.jpg *.jpeg *.png *.bmp *.gif *.webp *.dxf *.cad *.svg *.plt *.ai *.nc");
}

// Tells whether add() put something into the scene by comparing m_itemsAdded before and after,
// which spares the import calls a result of their own. The counter has to move before add()
// returns, so work that finishes later, such as a dxf import, cannot be judged this way.
template<typename Add>
bool DrawToolBar::addsItem(Add &&add)
{
    const int before = m_itemsAdded;
    add();
    return m_itemsAdded != before;
}

// True means that an item was added or, for dxf, merely that the import has started; a later dxf
// failure shows up in the log alone. False covers a missing m_gravcore, an empty path, a refused
// suffix and an import that added nothing.
bool DrawToolBar::addFileToScene(const QString &path)
{
    if (!m_gravcore || path.isEmpty())
        return false;
    // suffix() is the part after the last dot, so "logo.v2.svg" counts as svg. Lower case here
    // lets the comparisons below be exact.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!isSupportedSuffix(suffix)) {
        qWarning().noquote() << kSource << "addFileToScene" << "不支持的文件类型:" << path;
        return false;
    }
    bool added = false;
    if (suffix == QLatin1String("cad")) {
        // Offered by the dialogs, but no reader takes this format.
        qWarning().noquote() << kSource << "addFileToScene" << "不支持的文件类型:" << path;
        return false;
    } else if (suffix == QLatin1String("dxf")) {
        // Read off the GUI thread: taken once the import started, the outcome follows.
        if (!m_gravcore->addDxfToScene(path)) {
            qWarning().noquote() << kSource << "addFileToScene" << "文件未能导入:" << path
                                 << m_gravcore->lastImportError();
            return false;
        }
        Gravcore *core = m_gravcore;
        // A context object for this one import: deleting it drops the connection, so the handler
        // does not run again for later imports. As a child of the toolbar it also goes away with
        // it, and the captured this cannot dangle.
        auto *once = new QObject(this);
        // Connected after addDxfToScene has returned, so the signal has to arrive later through
        // the event loop; one emitted inside that call would be missed.
        connect(core, &Gravcore::importFinished, once, [this, once, path](bool ok, const QString &reason) {
            once->deleteLater();
            if (!ok) {
                qWarning().noquote() << kSource << "addFileToScene" << "文件未能导入:" << path << reason;
                return;
            }
            // Done here and not at the end of the function, because the dxf branch returns before
            // its outcome is known.
            rememberFolder(path);
            // Placed, with what it left out said.
            if (!reason.isEmpty()) {
                qWarning().noquote() << kSource << "addFileToScene" << path << reason;
                auto *box = new MessageboxDialog(this, MSG_CONFIRM, MSG_TIP_WARNING);
                box->setTips(reason);
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->open();
            }
        });
        return true;
    } else if (suffix == QLatin1String("svg") || suffix == QLatin1String("plt")) {
        added = addsItem([&] { m_gravcore->addShapeToScene(path); });
    } else if (suffix == QLatin1String("ai")) {
        // Takes the file as it is, without the external programs; convertAiToSvg and
        // convertAiToSvgSync are the routes that use them.
        added = addsItem([&] { newAddAiToSvg(path); });
    } else if (suffix == QLatin1String("nc")) {
        added = addsItem([&] { addNcG(path); });
    } else {
        // An unreadable picture still gives an (empty) shape: test the file first.
        const QString problem = PictureFileCheck::problem(path);
        if (!problem.isEmpty())
            qWarning().noquote() << kSource << "addFileToScene" << path << problem;
        else if (QImageReader(path).canRead())
            added = addsItem([&] { m_gravcore->addImgToScene(path); });
    }
    // Reached by pictures that failed the checks too: added is still false for them, so they log
    // their own problem first and then this general line.
    if (!added) {
        qWarning().noquote() << kSource << "addFileToScene" << "文件未能导入:" << path << m_gravcore->lastImportError();
        return false;
    }
    rememberFolder(path);
    return true;
}

// Asks for one file and imports it. The dialog opens in the folder that rememberFolder stored, or
// in the application's local data folder when none is stored or it no longer exists.
void DrawToolBar::printBitmap()
{
    auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    QString dir = settings ? settings->Get(QStringLiteral("System"), QStringLiteral("ImgDirectory")).toString()
                           : QString();
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Tested before the dialog, so the user is not asked to choose a file that could not be added.
    if (!m_gravcore) {
        qWarning().noquote() << kSource << "printBitmap" << "Gravcore 服务未初始化，无法添加图片";
        return;
    }
    const QString file = QFileDialog::getOpenFileName(this, tr("打开图片"), dir, fileDialogFilter());
    if (!file.isEmpty())
        addFileToScene(file);
    m_reliefImage = false;
}

// Direct route for a picture: it skips the suffix and readability checks of addFileToScene, does
// not store the folder and reports no result.
void DrawToolBar::printpBitmap(const QString &path)
{
    if (m_gravcore && !path.isEmpty())
        m_gravcore->addImgToScene(path);
}

void DrawToolBar::newAddAiToSvg(const QString &path)
{
    // Opened just to learn whether the file can be read. An unreadable one returns silently, and
    // addFileToScene notices because m_itemsAdded has not moved.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    file.close();
    if (m_gravcore)
        m_gravcore->addShapeToScene(path);
}

// Blocks the calling thread while both programs run. errorMsg may be null and is written on
// failure only, so the return value decides and not the text.
bool DrawToolBar::convertAiToSvgSync(const QString &aiPath, QString *errorMsg)
{
    const Conversion result = convertAi(aiPath, toolsDirectory());
    if (!result.error.isEmpty()) {
        reportConversionError(result.error, errorMsg);
        return false;
    }
    if (!m_gravcore || !addsItem([&] { m_gravcore->addScenePathItem(result.path, true); })) {
        reportConversionError(tr("SVG 中没有找到路径数据"), errorMsg);
        return false;
    }
    qDebug().noquote() << kSource << "convertAiToSvgSync" << "AI 转换并应用变换成功";
    return true;
}

// Same conversion on the thread pool, with the result delivered by conversionFinished. One runs at
// a time per toolbar: a second request is refused through the same signal, emitted before this
// call returns.
void DrawToolBar::convertAiToSvg(const QString &aiPath)
{
    if (m_converting) {
        emit conversionFinished(false, tr("另一个转换正在进行"));
        return;
    }
    // Set before the work is queued and cleared in the finished handler; both happen on the
    // toolbar's thread, so a plain flag is enough.
    m_converting = true;
    // The range 0 to 0 shows a busy bar without a percentage, and the empty label leaves out the
    // cancel button, as a running conversion cannot be stopped. Conversions under 300 ms show no
    // dialog.
    auto *busy = new QProgressDialog(tr("正在转换..."), QString(), 0, 0, this);
    busy->setWindowModality(Qt::WindowModal);
    busy->setMinimumDuration(300);
    auto *watcher = new QFutureWatcher<Conversion>(this);
    // Connected before setFuture, so that even a conversion that ends at once is reported. The
    // handler runs on the toolbar's thread, which is where scene items have to be created.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, busy] {
        const Conversion result = watcher->result();
        watcher->deleteLater();
        busy->deleteLater();
        // Cleared before the signal goes out, so a slot connected to conversionFinished can start
        // the next conversion straight away.
        m_converting = false;
        QString message = result.error;
        bool ok = false;
        if (message.isEmpty()) {
            ok = m_gravcore && addsItem([&] { m_gravcore->addScenePathItem(result.path, true); });
            if (!ok)
                message = tr("SVG 中没有找到路径数据");
        }
        if (!ok)
            reportConversionError(message, nullptr);
        emit conversionFinished(ok, message);
    });
    // run() copies its arguments and toolsDirectory() is evaluated here, so the worker touches
    // neither the toolbar nor the shared override.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), convertAi, aiPath, toolsDirectory()));
}

// Renders the file with Ghostscript at dpi pixels per inch and adds the picture: a page 2 inches
// wide at 300 dpi comes out 600 pixels wide. Blocks the caller until the program ends.
bool DrawToolBar::convertAiToPng(const QString &path, int dpi)
{
    if (!QFileInfo::exists(path)) {
        qWarning().noquote() << kSource << "convertAiToPng" << "输入文件不存在:" << path;
        return false;
    }
    const QString gsProg = toolsDirectory() + QStringLiteral("/gs");
    if (!QFileInfo(gsProg).isExecutable()) {
        qWarning().noquote() << kSource << "convertAiToPng" << "找不到 Ghostscript:" << gsProg;
        return false;
    }
    // A unique name in the general temporary folder and not in a QTemporaryDir, because the
    // picture has to outlive this function. In return each failing exit after the program was
    // launched must remove the file itself.
    const QString output = QDir(QDir::tempPath()).absoluteFilePath(
        QStringLiteral("converted_%1.png").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    const QStringList args{QStringLiteral("-dSAFER"),       QStringLiteral("-dNOPAUSE"),
                           QStringLiteral("-dBATCH"),       QStringLiteral("-sDEVICE=png16m"),
                           QStringLiteral("-r%1").arg(dpi), QStringLiteral("-sOutputFile=%1").arg(output),
                           path};
    qDebug().noquote() << kSource << "convertAiToPng" << "执行命令:" << gsProg << args;
    QProcess process;
    process.start(gsProg, args);
    if (!process.waitForStarted(kProgramTimeoutMs) || !process.waitForFinished(kProgramTimeoutMs)) {
        qWarning().noquote() << kSource << "convertAiToPng" << "转换超时或启动失败";
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(2000);
        }
        QFile::remove(output);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << kSource << "convertAiToPng" << "Ghostscript 转换失败，退出码:" << process.exitCode();
        qWarning().noquote() << kSource << "convertAiToPng" << "错误输出:"
                             << QString::fromLocal8Bit(process.readAllStandardError());
        QFile::remove(output);
        return false;
    }
    // Catches a run that reports success without writing a picture; a missing file has size 0 as
    // well.
    if (QFileInfo(output).size() <= 0) {
        qWarning().noquote() << kSource << "convertAiToPng" << "转换后未生成有效的 PNG 文件:" << output;
        QFile::remove(output);
        return false;
    }
    qDebug().noquote() << kSource << "convertAiToPng" << "转换成功，PNG 文件位于:" << output;
    // The picture stays: the image shape is made from that file.
    if (!m_gravcore || !addsItem([&] { m_gravcore->addImgToScene(output); })) {
        QFile::remove(output);
        return false;
    }
    return true;
}

// Reads PostScript-style path operators, where the operands come before the operator: "10 20 m 30
// 40 l" moves to (10, 20) and draws to (30, 40). Operands are looked up within the operator's own
// line. Unknown words are passed over, and a file that cannot be opened gives an empty path.
QPainterPath DrawToolBar::parse(const QString &filePath)
{
    QPainterPath path;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << kSource << "parse" << "无法打开文件:" << filePath;
        return path;
    }
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // Whether there is a current point. It is set by m or re; until then the l, c, h and s
    // operators are ignored, as they would have nowhere to start.
    bool current = false;
    QTextStream in(&file);
    QString line;
    while (in.readLineInto(&line)) {
        // A percent sign starts a comment that runs to the end of the line; cutting it off keeps
        // words in comments from being taken for operators.
        const qsizetype comment = line.indexOf(QLatin1Char('%'));
        if (comment >= 0)
            line.truncate(comment);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const QStringList tokens = line.split(spaces, Qt::SkipEmptyParts);
        auto num = [&](qsizetype i) { return tokens.at(i).toDouble(); };
        for (qsizetype i = 0; i < tokens.size(); ++i) {
            const QString &t = tokens.at(i);
            // The index tests guarantee enough tokens before the operator, so num() never reaches
            // below the start of the list. Both letter cases act alike, with absolute coordinates.
            if ((t == QLatin1String("m") || t == QLatin1String("M")) && i >= 2) {
                path.moveTo(num(i - 2), num(i - 1));
                current = true;
            } else if ((t == QLatin1String("l") || t == QLatin1String("L")) && i >= 2 && current) {
                path.lineTo(num(i - 2), num(i - 1));
            } else if ((t == QLatin1String("c") || t == QLatin1String("C")) && i >= 6 && current) {
                path.cubicTo(num(i - 6), num(i - 5), num(i - 4), num(i - 3), num(i - 2), num(i - 1));
            } else if ((t == QLatin1String("h") || t == QLatin1String("H")) && current) {
                path.closeSubpath();
            } else if ((t == QLatin1String("s") || t == QLatin1String("S")) && current && !path.isEmpty()) {
                path.closeSubpath();
            } else if (t == QLatin1String("re") && i >= 4) {
                path.addRect(num(i - 4), num(i - 3), num(i - 2), num(i - 1));
                current = true;
            }
        }
    }
    qDebug().noquote() << kSource << "parse" << "增强解析完成，路径元素数:" << path.elementCount();
    return path;
}

// Adds the points of a G-code file as one path item. Nothing is returned: addFileToScene learns
// the outcome from m_itemsAdded.
void DrawToolBar::addNcG(const QString &filePath)
{
    bool opened = false;
    const QList<QPointF> points = GCodeReader::readFile(filePath, &opened);
    if (!opened)
        qDebug().noquote() << kSource << "addNcG" << "文件打开失败";
    qDebug().noquote() << kSource << "addNcG" << "解析到" << points.size() << "个点";
    if (!m_gravcore)
        return;
    QGraphicsItem *item = m_gravcore->addScenePathItem(GCodeReader::scenePath(points), true);
    // Without a canvas the facade hands the unplaced shape back to us.
    if (item && !item->scene())
        delete item;
}
