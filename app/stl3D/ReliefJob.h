#pragma once

#include "records/MARK_PARAM.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QVector3D>

#include <functional>

class Gravcore;
class PluseFrequencyMap;
class QGraphicsItem;

// One relief job without widgets: the ".reliefproj" project, the size and scale rules of the
// page, the bordered image and the relief shape prepared for a mark. The page, its tests and the
// benchmark drive it directly; the page only moves values between its controls and this class.
class ReliefJob : public QObject
{
    Q_OBJECT
public:
    enum class Family { None, Static, Diy }; // neither, "KQ-L", "KQ-D"

    // Largest project file read; bigger files are a format error.
    static constexpr qint64 kMaxProjectBytes = 1 << 20;
    // Largest source file that counts as present.
    static constexpr qint64 kMaxSourceBytes = qint64(512) << 20;
    // Bounds of a snapshot or bordered image.
    static constexpr int kMaxImageSide = 16384;
    static constexpr qint64 kMaxImageBytes = qint64(512) << 20;

    // The "parameters" object of a project, with the loading defaults.
    struct Parameters
    {
        int laserSource = 1;
        double frequency = 30;
        double power = 60;
        double speed = 1000;
        double pulse = 200;
        double dpi = 300;
        double modelScale = 1;
        bool hasObjSize = false; // both "objWidth" and "objHeight" present
        double objWidth = 0;
        double objHeight = 0;
        double topBottomMargin = 0;
        double leftRightMargin = 0;
        int imgMode = 0;
        int laminationSize = 256;
        double stepDeep = 0;
        int laminationTimes = 1;
        int stepAngle = 0;
        int fillMode = 0;
        int viewDirection = 5;
        int modelOffsetX = 0, modelOffsetY = 0, modelOffsetZ = 0;
    };

    struct Project
    {
        int reliefType = 0; // 0 image, 1 3D model
        QString reliefFilePath;
        Parameters parameters;
    };

    struct ProjectRead
    {
        bool ok = false;
        QString error; // the message for the user when !ok
        Project project;
    };

    // The page's values used to prepare a mark; texts as typed (a text that is no number leaves
    // its field of the shape unchanged).
    struct Controls
    {
        int light = 1; // item data of the laser source
        QString frequency = QStringLiteral("30");
        QString power = QStringLiteral("60");
        QString speed = QStringLiteral("1000");
        QString pulse = QStringLiteral("200");
        QString dpi = QStringLiteral("300");
        QString modelScale = QStringLiteral("1.00");
        int imgMode = 0;
        QString laminationSize = QStringLiteral("256");
        QString stepDeep = QStringLiteral("0");
        QString laminationTimes = QStringLiteral("1");
        QString stepAngle = QStringLiteral("0");
        double topBottomMargin = 0;
        double leftRightMargin = 0;
    };

    // Renders the 3D view into a PNG of the given size; false when nothing was written.
    using Snapshot = std::function<bool(const QString &path, const QSize &size)>;
    // Renders the 3D view into an upright picture of the given size; null when nothing was rendered.
    using SnapshotRender = std::function<QImage(const QSize &size)>;
    // The same handing the picture to done, at once or later on this thread.
    using SnapshotRenderLater = std::function<void(const QSize &size, std::function<void(const QImage &)> done)>;

    explicit ReliefJob(Gravcore *core, QObject *parent = nullptr);
    ~ReliefJob() override;

    // --- project file ---
    static ProjectRead readProject(const QString &path);
    static ProjectRead parseProject(const QByteArray &bytes);
    static QJsonObject projectToJson(const Project &p);
    static QJsonObject parametersToJson(const Parameters &p, int reliefType);
    static Parameters parametersFromJson(const QJsonObject &o);
    // Written whole through a save file; false with the user's message in error.
    static bool writeProject(const QString &path, const Project &p, QString *error);
    // A source that counts as present: a regular file of at most kMaxSourceBytes.
    static bool sourcePresent(const QString &path);

    // --- sizes and scales ---
    static int scaleToSliderValue(double scale);
    static double sliderValueToScale(int position);
    static QString scaleText(double scale);
    // The scale an edited value stands for and the text the editor then shows (empty: unchanged).
    static double clampModelScale(double value, QString *shownText);
    // Width and height shown for a model of unscaled extent, by the bar's view direction
    // (1 front/back, 2 left/right, else top/bottom).
    static QSizeF objectSize(const QVector3D &extent, int direction, double scale);
    // The crystal box around a scaled model by the viewing axis (1, 2, else 3).
    static QVector3D crystalSize(const QVector3D &scaledExtent, int axis, double topBottom, double leftRight);
    // The preview outline in scene units.
    static QRectF previewRect(const QVector3D &extent, const QVector3D &moveOffsets, int direction, double scale,
                              double topBottom, double leftRight);
    // Pixel size of the 3D snapshot for a mark.
    static QSize snapshotSize(const QVector3D &extent, int direction, double scale);
    // Step depth in device units; 0 (and a log line) when the Z values cannot convert it.
    static int stepDepth(double millimetres, double lead, double pulses);
    static Family family(const QString &model);

    // --- laser sources and the pulse table ---
    // Entries of the laser-source list for the device's codes: label and light kind.
    static QList<QPair<QString, int>> laserSourceEntries(const QList<int> &codes);
    // Row visibility: 1 show, 0 hide, -1 unchanged; first the frequency row, then the pulse row.
    static QPair<int, int> rowVisibility(const QList<int> &codes, int currentIndex);
    // The frequency the editor keeps for a typed value at pulse width p.
    static double capFrequency(double f, int pulse, bool mopa, const PluseFrequencyMap *table);

    // --- images and buffers ---
    // Surrounds the image file with black, in place; (0, 0) leaves the file alone. false with a
    // reason when the file cannot be read, the result would be too large or cannot be written.
    static bool addBorderToImage(const QString &path, double borderX, double borderY, QString *error = nullptr);
    // The picture on black with borderX and borderY pixels (truncated) on each side; null with a
    // reason when the result would be too large. Safe on any thread.
    static QImage addBorder(const QImage &source, double borderX, double borderY, QString *error = nullptr);
    static void ensureDirectoryExists(const QString &path);
    // The buffer's body times `times`, then its 8-byte tail; empty with a reason when refused.
    static QByteArray markDataByteConcate(const QByteArray &buffer, int times, QString *error = nullptr);
    // Where the 3D snapshot is written.
    static QString snapshotPath();

    // --- mark preparation ---
    // The relief shape for an image source, with the controls written into it; null with a
    // reason in error when there is none.
    QGraphicsItem *prepareImage(const QString &imagePath, const Controls &c, QString *error);
    // Snapshot, border and relief shape for a model of unscaled extent seen from direction.
    QGraphicsItem *prepareModel(const Snapshot &snap, const QVector3D &extent, int direction, const Controls &c,
                                QString *error);
    // The same with the GUI thread's part kept short: the checks and the view's render run here;
    // the border, the snapshot file and its decoding on the pool; the shape follows through
    // modelPrepared. Returns the request's id, or 0 with the reason in error when refused at once
    // (modelPrepared does not follow then).
    int startModelPreparation(const SnapshotRender &render, const QVector3D &extent, int direction,
                              const Controls &c, QString *error);
    // With a render that may finish later (the view's GPU drawing); a render that fails later is
    // reported through modelPrepared.
    int startModelPreparation(const SnapshotRenderLater &render, const QVector3D &extent, int direction,
                              const Controls &c, QString *error);
    // The running preparation makes no shape and reports nothing.
    void cancelPreparation() { m_preparing = 0; }
    bool isPreparing() const { return m_preparing != 0; }
    // Writes the controls into a relief shape, in the order the mark expects.
    void applyControls(QGraphicsItem *item, const Controls &c, bool imageSource);
    void applyImageParams(QGraphicsItem *item, const Controls &c);

    QGraphicsItem *shape() const { return m_shape; }
    // Takes a shape the page made itself (the preview outline); the previous one is retired.
    void adoptShape(QGraphicsItem *item) { adopt(item); }
    // A generation works on the current shape until released; a replaced shape is kept until then.
    void setGenerating(bool on);
    bool isGenerating() const { return m_generating; }

signals:
    // The shape of the live model preparation, or null and the reason.
    void modelPrepared(QGraphicsItem *item, const QString &error);

private:
    void prepareOnPool(int id, const QImage &shot, const Controls &c, const QString &path);
    bool checkModelSnapshot(const QVector3D &extent, int direction, const Controls &c, QSize *size,
                            QString *error) const;
    void adopt(QGraphicsItem *item);
    void dropRetired();

    Gravcore *m_core = nullptr;
    QGraphicsItem *m_shape = nullptr;
    QList<QGraphicsItem *> m_retired;
    bool m_generating = false;
    int m_nextPreparation = 0;
    int m_preparing = 0;
    // The pool's part of the last preparation: the snapshot file is written by one at a time.
    QFuture<void> m_preparationWork;
};
