#pragma once

#include "Gravcore.h"
#include "Voxtra.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVector3D>

class ComNetwork;
class QGraphicsItem;
class QTimer;

// One 3D inner-engraving job from the page's controls to the board, without widgets: the engrave
// request, the slicing result turned into one 3D shape with the page's laser values, the Z-motor
// estimate, generation, sending by board family and the follow-up on the board's replies. The
// page shows what the job reports through its signals; tests and the benchmark drive it directly.
class Engrave3DJob : public QObject
{
    Q_OBJECT
public:
    using Layers = QList<QList<QList<QPointF>>>;

    enum class Family { None, Static, Diy }; // neither, "KQ-L", "KQ-D"

    // The page's control values at the time of a request. The laser values are the line edits'
    // texts: text that is no number leaves the shape's own value.
    struct Controls
    {
        double stride = 0.001;
        double scale = 1.0;
        double dither = 0.01;
        double merge = 0.006;
        double untexturedDensity = 3238.67;
        int thickeningLayers = 1;
        double texturedDensity = 4488.2;
        double texturedSparseness = 738.458;
        int light = 1;
        QString frequency = QStringLiteral("30");
        QString power = QStringLiteral("60");
        QString dotDelay = QStringLiteral("120");
        double refractive = 0.65;
        double skewX = 0, skewY = 0, skewZ = 0;
    };

    // Z-axis values of the board, with the defaults that stand for a value of 0.
    struct Motion
    {
        double lead = 5.0;          // "$M201", mm per revolution
        double pulses = 51200.0;    // "$M207", pulses per revolution
        double startSpeed = 0.1;    // "$M212"
        double acceleration = 20.0; // "$M213", also the deceleration
        double maxSpeed = 10.0;     // "$M204"
        bool known = false;         // false when "$M212" and "$M213" are both 0: no board values yet
        double pulseTravel() const { return lead / pulses; }
        static Motion fromDevice();
    };

    // The Z steps of a slicing result and the time the motor needs for them.
    struct LayerPlan
    {
        QList<double> steps; // pulses before each layer after the first
        double riseTime = 0;
        double descentTime = 0;
        double totalDistance = 0;
        int stepPulses = 0; // the mean layer spacing in pulses, for shapes that lose their steps
        float stride = 0;   // the mean layer spacing (mm)
        double estimate() const { return riseTime + descentTime; }
    };

    // An outline rectangle in scene units and the shift to apply to it, in millimetres.
    struct PreviewFrame
    {
        QRectF rect;
        QPointF shift;
    };

    Engrave3DJob(Gravcore *core, ComNetwork *net, QObject *parent = nullptr);
    ~Engrave3DJob() override;

    static engraveParams engraveRequest(const Controls &c);
    // Time of one Z move from start speed u, maximum speed v, acceleration a, deceleration b over
    // distance x; -1 when the inputs cannot describe a move.
    static double calculate_move_time(double u, double v, double a, double b, double x);
    static Family family(const QString &model);
    static Family connectedFamily();
    static LayerPlan planLayers(float stride, const QList<float> &spaces, const Motion &m);
    // extent: the model's unscaled size (mm); offset: translation plus the bar's move offsets;
    // direction: the bar's axis pair (1 front/back, 2 left/right, else top/bottom).
    static PreviewFrame previewFrame(const QVector3D &extent, const QVector3D &offset, int direction, double scale);
    // Whether the model at its scaled size (mm) stands past the crystal on some axis.
    static bool exceedsCrystal(const QVector3D &model, const QVector3D &crystal);
    // What the operator is asked before such a model is marked.
    static QString crystalQuestion(const QVector3D &model, const QVector3D &crystal);

    // Builds the 3D shape of a slicing result and writes the controls into it; null when the
    // result holds no layers.
    QGraphicsItem *buildShape(const Layers &layers, float stride, const QList<float> &spaces, const Controls &c,
                              const Motion &m);
    // The same from layers already converted for the scene (Gravcore::prepare3DLayers), which is
    // all a mark does on this thread.
    QGraphicsItem *buildShape(const Gravcore::Prepared3DLayers &layers, const LayerPlan &plan, const Controls &c);
    void applyControls(QGraphicsItem *item, const Controls &c, double estimate);

    // Requests. Each returns the request's id, 0 when refused (the reason went to refused()).
    int requestPreview(const Controls &c, const QVector3D &extent, const QVector3D &offset, int direction);
    int requestMark(const Controls &c);
    // The slicing result of the live mark request; a result nobody waits for is dropped. The
    // points are converted on the pool: the shape and its generation follow when that is done.
    void takeSlicingResult(const Layers &layers, float stride, const QList<float> &spaces);
    void stop();
    void cancel();
    // The mark tip dialog closed itself.
    void finish();
    // The mark tip dialog's mark button: on a "KQ-L" board the running preview is stopped first.
    int markAgain(const Controls &c);

    bool isLive(int id) const { return id != 0 && id == m_live; }
    int liveRequest() const { return m_live; }
    bool isMarking() const { return m_marking; }
    QGraphicsItem *shape() const { return m_shape; }
    QByteArray markData() const { return m_markData; }
    double estimatedMoveTime() const { return m_estimatedMoveTime; }
    // Interval of the reconnect retry; tests shorten it.
    void setRetryInterval(int ms) { m_retryMs = ms; }

signals:
    void refused(const QString &message);
    void progressOpened(const QString &title, bool cancelVisible);
    void progressTitle(const QString &title);
    void progressText(const QString &text);
    void cancelVisible(bool visible);
    void progressClosed();
    void statusText(const QString &text);
    // Where the built shape was put on the canvas, for the operator.
    void shapePlaced(const QString &note);
    void markTipRequested(double estimatedSeconds);
    void previewTipRequested();
    void algorithmStopRequested();

private:
    enum class Phase { Idle, Preview, Slicing, Building, Generating, Sending };

    void generate(QGraphicsItem *item);
    void onMarkData();
    void onSendFinish(int type);
    void onTelnet(const QString &line);
    bool sendByFamily();
    void sendNetwork(int id);
    void startRetry(int id);
    void stopRetries();
    void endJob();
    void fail(const QString &message);

    Gravcore *m_core = nullptr;
    QPointer<ComNetwork> m_net;
    int m_nextId = 0;
    int m_live = 0;
    Phase m_phase = Phase::Idle;
    bool m_marking = false;
    bool m_markCommandSent = false;
    Controls m_controls;
    QGraphicsItem *m_shape = nullptr;
    QByteArray m_markData;
    double m_estimatedMoveTime = 0;
    QList<QTimer *> m_retries;
    int m_retryMs = 1000;
};
