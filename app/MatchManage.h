#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "Pattern_Matching/MatchTypes.h"

class ComNetwork;
class Gravcore;
class MainWindow;
class MarkTipDialog;
class QGraphicsItem;

// Where a canvas object lies relative to the template's own position when the template was
// trained or saved. Seven doubles, in this order.
struct ObjectParams
{
    double CenterX = 0; // template position A, mm
    double CenterY = 0;
    double Dx = 0;      // object position B minus A, mm
    double Dy = 0;
    double L = 0;       // length of (Dx, Dy); <= 0: not used for placement
    double Alpha = 0;   // direction of (Dx, Dy), radians
    double Angle = 0;   // the object's rotation on the canvas, degrees
};

// Camera-guided batch marking. Conveyor mode: the camera looks after each belt step, a copy of the
// job is placed on every part not marked before, generated, sent and marked, then the belt moves
// on. Plane mode: one batch fill from the vision window. Never shown; GUI thread only.
class MatchManage : public QWidget
{
    Q_OBJECT
public:
    explicit MatchManage(QWidget *parent = nullptr);
    ~MatchManage() override;

    static double convertAngle(double angle);
    static QPointF getPointB(const QPointF &a, double angleDeg, const ObjectParams &record);
    // The "[ObjectParams]" section: appended to a template file, and read back from one.
    static bool appendObjectSection(const QString &path, const std::vector<ObjectParams> &records);
    static bool readObjectSection(const QString &path, std::vector<ObjectParams> *records);

    const std::vector<ObjectParams> &itemParams() const { return ItemParams; }
    const QList<QGraphicsItem *> &copyItems() const { return m_copyItems; }
    bool dynamicSymbol() const { return dynamic_Symbol; }
    bool planeFill() const { return m_planeFill; }

    // Modal notices, replaceable for tests and tools (empty restores the message boxes).
    using MessageHandler = std::function<void(int icon, const QString &title, const QString &text)>;
    static void setMessageHandler(MessageHandler handler);

signals:
    void pipeLineMoved();
    void positioningStarted();
    void markingStarted();
    void sendRestartTiming();

public slots:
    void onReceiveStartMark();
    void onReceiveStopDynamicMark();
    void onProcessBatchMarking(std::vector<MatchResult> process_result);
    void onReceiveModelPos(MatchResult Model);
    void onReceiveSaveModelFile(QString FilePath, MatchResult Model);
    void onReceiveReadModelFile(QString FilePath);
    void onStartMotorMovement();
    void onResetBluePos();
    void onReceiveStepDistance(double stepDistance);
    void onReceiveDirection(bool symbol);
    void onReceiveSource(QList<int> SourceList);

public:
    void onMoveAndRotatedItem(QGraphicsItem *item, const ObjectParams *record);
    void genWorkData();
    void genTemporaryObj();

private:
    void onTransferFinished(int type);
    void onTelnetReply(const QString &text);
    void buildParamsFromCanvas(const MatchResult &model, bool log);
    bool linkUp() const;
    void send(const QByteArray &command);
    void stopCycle();
    void releaseCopies();
    void message(int icon, const QString &title, const QString &text);
    bool batchMode() const;
    bool planeMode() const;
    bool tipHidden() const;

    Gravcore *m_gravcore = nullptr;
    MainWindow *m_visionWindow = nullptr;
    ComNetwork *m_comNetwork = nullptr;
    int m_copyIndex = 1;
    QPointF m_matchPos;
    double m_matchAngle = 0;
    QList<QGraphicsItem *> m_copyItems;
    MatchResult m_modelResult;
    std::vector<ObjectParams> ItemParams;
    MarkTipDialog *m_tipDialog = nullptr;
    bool m_planeFill = false;
    bool dynamic_Symbol = false;

    // Copies of finished batches wait here until the generation that may still read them ends.
    QList<QGraphicsItem *> m_retiredCopies;
    bool m_generating = false;
};
