#include "stl3D/ReliefJob.h"
#include "DecimalInput.h"
#include "PictureFileCheck.h"

#include "CommonApi.h"
#include "DeviceInfo/PluseFrequencyMap.h"
#include "Gravcore.h"
#include "records/DrawShape.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGraphicsItem>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QJsonDocument>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <memory>

#define RELIEF_LOG QMessageLogger("stl3D.cpp/ReliefJob.cpp", __LINE__, Q_FUNC_INFO)

namespace {

double reliefDevValue(const char *key)
{
    return CommonApi::GlobaDevParam.value(QLatin1String(key)).toDouble();
}

int parseInt(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// A number of the right JSON type, finite and inside [lo, hi]; anything else takes the default.
double readNumber(const QJsonObject &o, const char *key, double def, double lo, double hi)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return def;
    const double d = v.toDouble();
    if (!std::isfinite(d))
        return def;
    return std::clamp(d, lo, hi);
}

int readInt(const QJsonObject &o, const char *key, int def, int lo, int hi)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return def;
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::trunc(d))
        return def;
    return int(std::clamp(d, double(lo), double(hi)));
}

qint64 roundHalfAway(double v)
{
    return qint64(std::round(v)); // std::round rounds half away from zero
}

} // namespace

ReliefJob::ReliefJob(Gravcore *core, QObject *parent)
    : QObject(parent)
    , m_core(core)
{
}

ReliefJob::~ReliefJob()
{
    m_generating = false;
    dropRetired();
    delete m_shape;
}

// ---------------------------------------------------------------- project file

ReliefJob::Parameters ReliefJob::parametersFromJson(const QJsonObject &o)
{
    Parameters p;
    p.laserSource = readInt(o, "laserSource", p.laserSource, -1000, 1000);
    // Ranges of the controls the values are put back into.
    p.frequency = readNumber(o, "frequency", p.frequency, 1, 2000);
    p.power = readNumber(o, "power", p.power, 0, 100);
    p.speed = readNumber(o, "speed", p.speed, 0, 5000);
    p.pulse = readNumber(o, "pulse", p.pulse, 0, 10000);
    p.dpi = readNumber(o, "dpi", p.dpi, 0, 1270);
    p.modelScale = readNumber(o, "modelScale", p.modelScale, 0.01, 100);
    if (o.contains(QLatin1String("objWidth")) && o.contains(QLatin1String("objHeight"))) {
        p.hasObjSize = true;
        p.objWidth = readNumber(o, "objWidth", 0, 0, 1e6);
        p.objHeight = readNumber(o, "objHeight", 0, 0, 1e6);
    }
    p.topBottomMargin = readNumber(o, "topBottomMargin", 0, 0, 10000);
    p.leftRightMargin = readNumber(o, "leftRightMargin", 0, 0, 10000);
    p.imgMode = readInt(o, "imgMode", 0, 0, 0);
    p.laminationSize = readInt(o, "laminationSize", 256, 0, 65536);
    p.stepDeep = readNumber(o, "stepDeep", 0, 0, 10000);
    p.laminationTimes = readInt(o, "laminationTimes", 1, 0, 10000);
    p.stepAngle = readInt(o, "stepAngle", 0, 0, 360);
    p.fillMode = readInt(o, "fillMode", 0, 0, 0);
    p.viewDirection = readInt(o, "viewDirection", 5, -1000, 1000);
    return p;
}

QJsonObject ReliefJob::parametersToJson(const Parameters &p, int reliefType)
{
    QJsonObject o;
    o.insert(QStringLiteral("laserSource"), p.laserSource);
    o.insert(QStringLiteral("frequency"), p.frequency);
    o.insert(QStringLiteral("power"), p.power);
    o.insert(QStringLiteral("speed"), p.speed);
    o.insert(QStringLiteral("pulse"), p.pulse);
    o.insert(QStringLiteral("dpi"), p.dpi);
    o.insert(QStringLiteral("modelScale"), p.modelScale);
    o.insert(QStringLiteral("objWidth"), p.objWidth);
    o.insert(QStringLiteral("objHeight"), p.objHeight);
    o.insert(QStringLiteral("topBottomMargin"), p.topBottomMargin);
    o.insert(QStringLiteral("leftRightMargin"), p.leftRightMargin);
    o.insert(QStringLiteral("imgMode"), p.imgMode);
    o.insert(QStringLiteral("laminationSize"), p.laminationSize);
    o.insert(QStringLiteral("stepDeep"), p.stepDeep);
    o.insert(QStringLiteral("laminationTimes"), p.laminationTimes);
    o.insert(QStringLiteral("stepAngle"), p.stepAngle);
    o.insert(QStringLiteral("fillMode"), p.fillMode);
    if (reliefType == 1) {
        o.insert(QStringLiteral("viewDirection"), p.viewDirection);
        o.insert(QStringLiteral("modelOffsetX"), p.modelOffsetX);
        o.insert(QStringLiteral("modelOffsetY"), p.modelOffsetY);
        o.insert(QStringLiteral("modelOffsetZ"), p.modelOffsetZ);
    }
    return o;
}

QJsonObject ReliefJob::projectToJson(const Project &p)
{
    QJsonObject o;
    o.insert(QStringLiteral("version"), 1);
    o.insert(QStringLiteral("reliefType"), p.reliefType);
    o.insert(QStringLiteral("reliefFilePath"), p.reliefFilePath);
    o.insert(QStringLiteral("parameters"), parametersToJson(p.parameters, p.reliefType));
    return o;
}

ReliefJob::ProjectRead ReliefJob::parseProject(const QByteArray &bytes)
{
    ProjectRead r;
    QJsonParseError perr{};
    const QJsonDocument doc = bytes.size() > kMaxProjectBytes ? QJsonDocument() : QJsonDocument::fromJson(bytes, &perr);
    if (!doc.isObject()) {
        r.error = tr("工程文件格式错误");
        return r;
    }
    const QJsonObject root = doc.object();
    const QJsonValue type = root.value(QLatin1String("reliefType"));
    // Any type but 0 is a model source; a value of another JSON kind is the default 0.
    r.project.reliefType = (type.isDouble() && type.toDouble() != 0) ? 1 : 0;
    r.project.reliefFilePath = root.value(QLatin1String("reliefFilePath")).toString();
    r.project.parameters = parametersFromJson(root.value(QLatin1String("parameters")).toObject());
    r.ok = true;
    return r;
}

ReliefJob::ProjectRead ReliefJob::readProject(const QString &path)
{
    ProjectRead r;
    QFile file(path);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        r.error = tr("无法打开工程文件：%1").arg(tr("不是文件"));
        return r;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        r.error = tr("无法打开工程文件：%1").arg(file.errorString());
        return r;
    }
    // One byte beyond the limit tells an oversize file without reading all of it.
    const QByteArray bytes = file.read(kMaxProjectBytes + 1);
    return parseProject(bytes);
}

bool ReliefJob::writeProject(const QString &path, const Project &p, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = tr("无法保存工程文件：%1").arg(file.errorString());
        return false;
    }
    file.write(QJsonDocument(projectToJson(p)).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        if (error)
            *error = tr("无法保存工程文件：%1").arg(file.errorString());
        return false;
    }
    RELIEF_LOG.debug() << "保存的reliefFilePath:" << p.reliefFilePath;
    return true;
}

bool ReliefJob::sourcePresent(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // isFile() is false for folders, devices and pipes, also behind a link.
    return info.isFile() && info.size() <= kMaxSourceBytes;
}

// ---------------------------------------------------------------- sizes and scales

int ReliefJob::scaleToSliderValue(double scale)
{
    if (scale == 1.0)
        return 0;
    if (scale > 1.0)
        return int(std::min<qint64>(roundHalfAway(scale - 1.0), 99));
    const qint64 v = roundHalfAway((scale - 1.0) * 100.0);
    return v < -99 ? -100 : int(v);
}

double ReliefJob::sliderValueToScale(int position)
{
    if (position == 0)
        return 1.0;
    if (position > 0)
        return position + 1.0;
    return std::max(position / 100.0 + 1.0, 0.01);
}

QString ReliefJob::scaleText(double scale)
{
    const double r = std::round(scale);
    if (scale >= 1.0 && std::abs(scale - r) < 0.001)
        return QString::number(qint64(r));
    return DecimalInput::display(scale, 2);
}

double ReliefJob::clampModelScale(double value, QString *shownText)
{
    if (shownText)
        shownText->clear();
    if (value < 0.01) {
        if (shownText)
            *shownText = DecimalInput::display(0.01, 2);
        return 0.01;
    }
    if (value > 100) {
        if (shownText)
            *shownText = QStringLiteral("100");
        return 100;
    }
    return value;
}

QSizeF ReliefJob::objectSize(const QVector3D &extent, int direction, double scale)
{
    const double x = extent.x() * scale, y = extent.y() * scale, z = extent.z() * scale;
    if (direction == 1)
        return {x, z};
    if (direction == 2)
        return {z, y};
    return {x, y};
}

QVector3D ReliefJob::crystalSize(const QVector3D &e, int axis, double tb, double lr)
{
    if (axis == 1)
        return QVector3D(float(lr + e.x()), e.y(), float(tb + e.z()));
    if (axis == 2)
        return QVector3D(e.x(), float(tb + e.y()), float(lr + e.z()));
    return QVector3D(float(lr + e.x()), float(tb + e.y()), e.z());
}

QRectF ReliefJob::previewRect(const QVector3D &e, const QVector3D &m, int direction, double r, double tb, double lr)
{
    if (direction == 2)
        return QRectF(m.z(), -m.y(), 50 * (r * e.z() + 2 * lr), 50 * (r * e.y() + 2 * tb));
    if (direction == 1)
        return QRectF(m.x(), -m.z(), 50 * (r * e.x() + 2 * lr), 50 * (r * e.z() + 2 * tb));
    return QRectF(m.x(), -m.y(), 50 * (r * e.x() + 2 * lr), 50 * (r * e.y() + 2 * tb));
}

QSize ReliefJob::snapshotSize(const QVector3D &e, int direction, double r)
{
    double x = e.x() * r, y = e.y() * r;
    const double z = e.z() * r;
    if (direction == 1)
        y = z;
    else if (direction == 2)
        x = z;
    // Clamped far above the image bound, so a caller sees an oversize request instead of a wrap.
    auto side = [](double v) { return std::isfinite(v) && v > 0 ? int(std::min(std::floor(v * 50), 1e9)) : 0; };
    return QSize(side(x), side(y));
}

int ReliefJob::stepDepth(double d, double lead, double pulses)
{
    if (lead == 0 || pulses == 0 || !std::isfinite(lead) || !std::isfinite(pulses)) {
        RELIEF_LOG.debug() << "步进深度: Z轴参数为0, 步进深度为0" << lead << pulses;
        return 0;
    }
    const double v = d / (lead / pulses);
    if (!std::isfinite(v) || v <= 0)
        return 0;
    return int(std::min(v, double(std::numeric_limits<int>::max())));
}

ReliefJob::Family ReliefJob::family(const QString &model)
{
    if (model.contains(QLatin1String("KQ-L")))
        return Family::Static;
    if (model.contains(QLatin1String("KQ-D")))
        return Family::Diy;
    return Family::None;
}

// ---------------------------------------------------------------- sources and pulse table

QList<QPair<QString, int>> ReliefJob::laserSourceEntries(const QList<int> &codes)
{
    auto label = [](int code) {
        switch (code) {
        case 1: return tr("光纤");
        case 2: return tr("MOPA");
        case 4: return tr("UV(紫外)");
        case 0: return tr("蓝光");
        case 3: return tr("CO2(二氧化碳)");
        case 5: return tr("光源5");
        case 7: return tr("UV1(紫外)");
        default: return QString();
        }
    };
    QList<QPair<QString, int>> out;
    for (int c : codes)
        if (c == 1 || c == 2 || c == 4)
            out.append({label(c), 1});
    for (int c : codes)
        if (c == 0 || c == 3 || c == 5 || c == 7)
            out.append({label(c), 0});
    if (codes.isEmpty()) {
        RELIEF_LOG.debug() << "当前光源为空";
        // Without item data: the list still offers both classes.
        out.append({tr("光纤"), -1});
        out.append({tr("蓝光"), -1});
    }
    return out;
}

QPair<int, int> ReliefJob::rowVisibility(const QList<int> &codes, int currentIndex)
{
    const bool red = codes.contains(1) || codes.contains(2) || codes.contains(4);
    const bool blue = codes.contains(0) || codes.contains(3) || codes.contains(5) || codes.contains(7);
    const bool mopa = codes.contains(2);
    if (!red)
        return {0, 0};
    if (!blue)
        return {1, mopa ? 1 : -1};
    if (currentIndex == 1)
        return {0, 0};
    return {1, mopa ? 1 : -1};
}

double ReliefJob::capFrequency(double f, int pulse, bool mopa, const PluseFrequencyMap *table)
{
    if (!mopa || !table || pulse == 0)
        return f;
    if (pulse == 1)
        return std::min(f, 2000.0);
    QString minFreq, maxFreq;
    if (table->getFrequencyByPulseWidth(pulse, minFreq, maxFreq)) {
        bool ok = false;
        const double max = std::trunc(maxFreq.toDouble(&ok));
        if (ok && f > max)
            return max;
    }
    return f;
}

// ---------------------------------------------------------------- images and buffers

bool ReliefJob::addBorderToImage(const QString &path, double borderX, double borderY, QString *error)
{
    auto refuse = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (const QString problem = PictureFileCheck::problem(path); !problem.isEmpty())
        return refuse(problem);
    QImageReader reader(path);
    const QSize given = reader.size();
    if (!std::isfinite(borderX) || !std::isfinite(borderY) || borderX < 0 || borderY < 0)
        return refuse(tr("边框大小无效"));
    if (given.isValid()) {
        const double w = given.width() + 2 * std::trunc(borderX), h = given.height() + 2 * std::trunc(borderY);
        if (w > kMaxImageSide || h > kMaxImageSide || w * h * 4 > double(kMaxImageBytes))
            return refuse(tr("图像尺寸过大：%1 x %2").arg(w).arg(h));
    }
    const QImage source = reader.read();
    if (source.isNull()) {
        RELIEF_LOG.warning() << "Failed to load image:" << path;
        return refuse(tr("无法加载图片:%1").arg(path));
    }
    if (borderX == 0 && borderY == 0)
        return true;
    QString why;
    const QImage bordered = addBorder(source, borderX, borderY, &why);
    if (bordered.isNull())
        return refuse(why);
    if (!bordered.save(path)) {
        RELIEF_LOG.warning() << "Failed to save bordered image:" << path;
        return refuse(tr("无法保存图片:%1").arg(path));
    }
    RELIEF_LOG.debug() << "Successfully added border to image";
    return true;
}

QImage ReliefJob::addBorder(const QImage &source, double borderX, double borderY, QString *error)
{
    if (!std::isfinite(borderX) || !std::isfinite(borderY) || borderX < 0 || borderY < 0) {
        if (error)
            *error = tr("边框大小无效");
        return QImage();
    }
    const double bx = std::trunc(borderX), by = std::trunc(borderY);
    const double w = source.width() + 2 * bx, h = source.height() + 2 * by;
    if (w > kMaxImageSide || h > kMaxImageSide || w * h * 4 > double(kMaxImageBytes)) {
        if (error)
            *error = tr("图像尺寸过大：%1 x %2").arg(w).arg(h);
        return QImage();
    }
    RELIEF_LOG.debug() << "原图尺寸:" << source.size() << "加边框后:" << w << h;
    QImage bordered(int(w), int(h), QImage::Format_RGB32);
    bordered.fill(Qt::black);
    QPainter painter(&bordered);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPoint(int(bx), int(by)), source);
    return bordered;
}

void ReliefJob::ensureDirectoryExists(const QString &path)
{
    if (QDir(path).exists())
        return;
    if (QDir().mkpath(path))
        RELIEF_LOG.debug() << "Created directory:" << path;
    else
        RELIEF_LOG.warning() << "Failed to create directory:" << path;
}

QByteArray ReliefJob::markDataByteConcate(const QByteArray &buffer, int times, QString *error)
{
    constexpr qsizetype kTail = 8;
    if (buffer.size() < kTail) {
        if (error)
            *error = tr("标刻数据不完整");
        return {};
    }
    const qsizetype body = buffer.size() - kTail;
    const qint64 count = std::max(times, 0);
    if (const QString why = Gravcore::passRefusal(count); !why.isEmpty()) {
        if (error)
            *error = why;
        return {};
    }
    // The framed transfer announces its total in 32 bits.
    if (double(body) * double(count) + kTail > double(std::numeric_limits<quint32>::max())) {
        if (error)
            *error = tr("标刻数据过大，无法发送");
        return {};
    }
    QByteArray out;
    out.reserve(qsizetype(body * count + kTail));
    for (qint64 i = 0; i < count; ++i)
        out.append(buffer.constData(), body);
    out.append(buffer.constData() + body, kTail);
    RELIEF_LOG.debug() << "重复次数:" << count << "数据长度:" << body << "拼接后:" << out.size();
    return out;
}

QString ReliefJob::snapshotPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/temp/TEMP.png");
}

// ---------------------------------------------------------------- mark preparation

void ReliefJob::setGenerating(bool on)
{
    m_generating = on;
    if (!on)
        dropRetired();
}

void ReliefJob::dropRetired()
{
    if (m_generating)
        return;
    qDeleteAll(m_retired);
    m_retired.clear();
}

void ReliefJob::adopt(QGraphicsItem *item)
{
    if (m_shape && m_shape != item)
        m_retired.append(m_shape);
    m_shape = item;
    dropRetired();
}

QGraphicsItem *ReliefJob::prepareImage(const QString &imagePath, const Controls &c, QString *error)
{
    if (!m_core) {
        if (error)
            *error = tr("核心库不可用");
        return nullptr;
    }
    const QString problem = PictureFileCheck::problem(imagePath);
    if (!problem.isEmpty()) {
        if (error)
            *error = tr("无法加载图片:%1").arg(imagePath + QStringLiteral(" (") + problem + ')');
        return nullptr;
    }
    QImageReader reader(imagePath);
    const QSize size = reader.size();
    if (imagePath.isEmpty() || !size.isValid() || !reader.canRead()) {
        if (error)
            *error = tr("无法加载图片:%1").arg(imagePath);
        return nullptr;
    }
    if (size.width() > kMaxImageSide || size.height() > kMaxImageSide
        || qint64(size.width()) * size.height() * 4 > kMaxImageBytes) {
        if (error)
            *error = tr("图像尺寸过大：%1 x %2").arg(size.width()).arg(size.height());
        return nullptr;
    }
    QGraphicsItem *item = m_core->add3DRelief(imagePath);
    if (!item) {
        if (error)
            *error = tr("无法创建浮雕对象");
        return nullptr;
    }
    adopt(item);
    applyControls(item, c, true);
    return item;
}

QGraphicsItem *ReliefJob::prepareModel(const Snapshot &snap, const QVector3D &extent, int direction,
                                       const Controls &c, QString *error)
{
    auto refuse = [&](const QString &why) -> QGraphicsItem * {
        if (error)
            *error = why;
        return nullptr;
    };
    QSize size;
    if (!checkModelSnapshot(extent, direction, c, &size, error))
        return nullptr;
    m_preparationWork.waitForFinished();
    const QString path = snapshotPath();
    ensureDirectoryExists(QFileInfo(path).absolutePath());
    // A stale picture from an earlier run must never be marked.
    QFile::remove(path);
    if (!snap || !snap(path, size) || !QFileInfo(path).isFile())
        return refuse(tr("模型截图失败"));
    QString why;
    if (!addBorderToImage(path, c.leftRightMargin * 50, c.topBottomMargin * 50, &why))
        return refuse(why);
    QGraphicsItem *item = m_core->add3DRelief(path);
    if (!item)
        return refuse(tr("无法创建浮雕对象"));
    adopt(item);
    applyControls(item, c, false);
    return item;
}

bool ReliefJob::checkModelSnapshot(const QVector3D &extent, int direction, const Controls &c, QSize *size,
                                   QString *error) const
{
    auto refuse = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!m_core)
        return refuse(tr("核心库不可用"));
    double r = 0;
    if (!DecimalInput::parse(c.modelScale, r))
        return refuse(tr("模型缩放倍数无效"));
    *size = snapshotSize(extent, direction, r);
    if (size->isEmpty())
        return refuse(tr("模型尺寸无效"));
    if (size->width() > kMaxImageSide || size->height() > kMaxImageSide
        || qint64(size->width()) * size->height() * 4 > kMaxImageBytes)
        return refuse(tr("图像尺寸过大：%1 x %2").arg(size->width()).arg(size->height()));
    return true;
}

int ReliefJob::startModelPreparation(const SnapshotRender &render, const QVector3D &extent, int direction,
                                     const Controls &c, QString *error)
{
    const SnapshotRenderLater now = [render](const QSize &size, std::function<void(const QImage &)> done) {
        done(render ? render(size) : QImage());
    };
    return startModelPreparation(now, extent, direction, c, error);
}

int ReliefJob::startModelPreparation(const SnapshotRenderLater &render, const QVector3D &extent, int direction,
                                     const Controls &c, QString *error)
{
    QSize size;
    if (!checkModelSnapshot(extent, direction, c, &size, error))
        return 0;
    // A cancelled preparation may still be writing the snapshot file.
    m_preparationWork.waitForFinished();
    const QString path = snapshotPath();
    ensureDirectoryExists(QFileInfo(path).absolutePath());
    // A stale picture from an earlier run must never be marked.
    QFile::remove(path);
    if (!render) {
        if (error)
            *error = tr("模型截图失败");
        return 0;
    }
    const int id = ++m_nextPreparation;
    m_preparing = id;
    // Only the render needs this thread (the view's OpenGL context lives here). A render that
    // fails while this call runs is refused here; one that fails later is reported.
    auto starting = std::make_shared<bool>(true);
    auto failedAtOnce = std::make_shared<bool>(false);
    render(size, [this, guard = QPointer<ReliefJob>(this), id, c, path, starting, failedAtOnce](const QImage &shot) {
        if (!guard || id != m_preparing)
            return;
        if (shot.isNull()) {
            m_preparing = 0;
            if (*starting)
                *failedAtOnce = true;
            else
                emit modelPrepared(nullptr, tr("模型截图失败"));
            return;
        }
        prepareOnPool(id, shot, c, path);
    });
    *starting = false;
    if (*failedAtOnce) {
        if (error)
            *error = tr("模型截图失败");
        return 0;
    }
    return id;
}

void ReliefJob::prepareOnPool(int id, const QImage &shot, const Controls &c, const QString &path)
{
    struct Prepared
    {
        QImage picture;
        QString error;
    };
    const double bx = c.leftRightMargin * 50, by = c.topBottomMargin * 50;
    const QFuture<Prepared> work = QtConcurrent::run([shot, bx, by, path]() -> Prepared {
        QString why;
        const QImage bordered = bx == 0 && by == 0 ? shot : addBorder(shot, bx, by, &why);
        if (bordered.isNull())
            return {QImage(), why};
        if (!bordered.save(path, "PNG")) {
            RELIEF_LOG.warning() << "Failed to save bordered image:" << path;
            return {QImage(), tr("无法保存图片:%1").arg(path)};
        }
        // The shape takes the picture as it reads back from the file it names.
        const QImage picture = Gravcore::readReliefPicture(path);
        if (picture.isNull())
            return {QImage(), tr("无法加载图片:%1").arg(path)};
        return {picture, QString()};
    });
    m_preparationWork = QFuture<void>(work);
    auto *watcher = new QFutureWatcher<Prepared>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, id, c, path] {
        watcher->deleteLater();
        if (id != m_preparing)
            return;
        m_preparing = 0;
        const Prepared done = watcher->result();
        if (done.picture.isNull()) {
            emit modelPrepared(nullptr, done.error);
            return;
        }
        QGraphicsItem *item = m_core->add3DRelief(path, done.picture);
        if (!item) {
            emit modelPrepared(nullptr, tr("无法创建浮雕对象"));
            return;
        }
        adopt(item);
        applyControls(item, c, false);
        emit modelPrepared(item, QString());
    });
    watcher->setFuture(work);
}

void ReliefJob::applyControls(QGraphicsItem *item, const Controls &c, bool imageSource)
{
    if (!m_core || !item)
        return;
    MARK_PARAM p = m_core->getBaseParam(item);
    p.light = c.light;
    RELIEF_LOG.debug() << "光源改变:" << p.light;
    double v = 0;
    if (DecimalInput::parse(c.frequency, v)) {
        // Blue sources take their frequency and pulse from the device.
        p.freq = c.light == 0 ? reliefDevValue("$L203") : v;
        RELIEF_LOG.debug() << "频率改变:" << p.freq;
    }
    if (DecimalInput::parse(c.power, v)) {
        p.powerMin = v;
        RELIEF_LOG.debug() << "功率改变:" << v;
    }
    if (DecimalInput::parse(c.speed, v)) {
        p.speed = v;
        RELIEF_LOG.debug() << "速度改变:" << v;
    }
    if (DecimalInput::parse(c.pulse, v)) {
        p.pluse = c.light == 0 ? reliefDevValue("$L204") : v;
        RELIEF_LOG.debug() << "脉宽改变:" << p.pluse;
    }
    if (DecimalInput::parse(c.dpi, v)) {
        p.dpi = v;
        RELIEF_LOG.debug() << "DPI改变:" << v;
    }
    m_core->setBaseParam(item, p);
    if (imageSource && DecimalInput::parse(c.modelScale, v)) {
        const s_itemPropety prop = m_core->getItemPropety(item);
        RELIEF_LOG.debug() << "模版大小比例:" << v << "原宽：" << prop.width << "原高：" << prop.height
                           << "后宽：" << prop.width * v << "后高：" << prop.height * v;
        m_core->setItemWH(item, prop.width * v, prop.height * v);
    }
    applyImageParams(item, c);
}

void ReliefJob::applyImageParams(QGraphicsItem *item, const Controls &c)
{
    if (!m_core || !item)
        return;
    const s_itemPropety prop = m_core->getItemPropety(item);
    if (prop.objType != int(DrawShape::img))
        return;
    s_imageParam ip = m_core->getImgParam(item);
    double d = 0;
    const bool hasDepth = DecimalInput::parse(c.stepDeep, d);
    double n = 0;
    const bool hasTimes = DecimalInput::parse(c.laminationTimes, n);
    ip.imgMode = c.imgMode;
    ip.bLamination = true;
    ip.laminationSize = parseInt(c.laminationSize);
    if (hasDepth)
        ip.stepDeep = stepDepth(d, reliefDevValue("$M201"), reliefDevValue("$M207"));
    ip.stepAngle = parseInt(c.stepAngle);
    if (hasTimes)
        ip.laminationTimes = int(std::clamp(n, 0.0, 1e6));
    m_core->setImgParam(item, ip);
}
