#pragma once

#include <QWidget>

class ComNetwork;
class QLabel;
class QPushButton;
class QShortcut;
class QSpacerItem;

// The one modal window shown while the machine marks, previews or moves a conveyor: tip text,
// estimated and elapsed time, stop, pause/resume and (during a preview) mark. It also follows the
// board's state on the command channel itself, so a job paused at the board shows as paused here.
class MarkTipDialog : public QWidget
{
    Q_OBJECT
public:
    MarkTipDialog(QWidget *parent, bool pauseVisible, const QString &tip);

    void setTipText(const QString &text);
    void setEstimateTime(double seconds);
    void setTimingTime(double seconds);
    void setMarkBtnVisible(bool visible);
    void setCloseBtnVisible(bool visible);
    void setEstimatedTimeVisble(bool visible);
    void setAllTimeVisble(bool visible);
    // Shown in front with the look of a running mark (estimate and clocks, no mark button), or of a
    // preview (the mark button, no clocks, not closable).
    void showMarking(const QString &tip, double estimateSeconds, bool closable);
    void showPreview(const QString &tip);
    static QString formatTime(double seconds);

    void CloseDialog();
    void HardCloseDialog();
    // Stores the state word of the status lines in text into the live device state; true when the
    // text held one.
    static bool updateLaserStatus(const QString &text);
    // A job is still on its way to the board, or its transfer ended and no status line has come
    // since: the stored state is the one from before the job.
    bool jobUnsettled() const;
    void setRestartStyle();
    void setPauseStyle();

    static bool isPaused() { return s_paused; }
    QString tipText() const;
    QString estimatedText() const;
    QString timingText() const;
    QPushButton *markButton() const { return m_markBtn; }
    QPushButton *stopButton() const { return m_confirmBtn; }
    QPushButton *pauseButton() const { return m_closeBtn; }

signals:
    void markSignal();
    void confirmBtnClicked();
    void pauseTiming(bool isPause);

public slots:
    void pauseDialog();
    void on_markBtn_clicked();

private:
    void buildForm();
    void onStopClicked();
    void onTelnet(const QString &text);
    void showRunningLook();
    void stopBoardIfStatic();

    ComNetwork *m_comNetwork = nullptr;
    QLabel *m_tipLabel = nullptr;
    QWidget *m_timeArea = nullptr;
    QLabel *m_estimatedCaption = nullptr;
    QLabel *m_estimatedValue = nullptr;
    QSpacerItem *m_estimatedSpacer = nullptr;
    QLabel *m_timingValue = nullptr;
    QPushButton *m_markBtn = nullptr;
    QPushButton *m_confirmBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QShortcut *m_markShortcut = nullptr;
    QShortcut *m_stopShortcut = nullptr;
    bool m_holdSeen = false;
    bool m_awaitingStatus = false;  // a transfer ended; no status line since

    static bool s_paused;
};
