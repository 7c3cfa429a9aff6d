#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class ComNetwork;

// Stop-and-wait writer of "$KEY=value\n" lines on the command channel: one line in flight, the next
// only after a reply line that is exactly "ok". A line beginning with "error" or no answer within the
// time-out ends the write. A value enters CommonApi::GlobaDevParam only once the board confirmed
// it, so a refused value never stays in the map; the facade gets the map when the write ends. Other reply lines (status, dumps,
// interrupts, texts that merely contain "ok") are ignored. GUI thread only; nothing blocks.
class ConfirmedCommandQueue : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 5000;

    explicit ConfirmedCommandQueue(QObject *parent = nullptr);

    // Link used for the next write; without one, the registry's "ComNetwork" is taken.
    void setLink(ComNetwork *link);
    void setTimeout(int ms) { m_timer.setInterval(ms); }

    // Starts a write of the lines (each ending in "\n"), dropping the rest of a running one. False,
    // with failed() emitted, when there is no connected link or a line's value is out of its
    // key's range (then nothing of the lines is sent); an empty list finishes at once.
    bool start(const QStringList &lines);
    // As above; the first `unstored` lines are commands, confirmed but not kept in the map.
    bool start(const QStringList &lines, int unstored);
    // Appends to a running write, so a reply in flight is never taken for the new lines; starts
    // one when idle. The first `unstored` of the lines are commands not kept in the map.
    bool enqueue(const QStringList &lines, int unstored = 0);
    void cancel();

    bool isSending() const { return m_sending; }
    int index() const { return m_index; }
    QStringList lines() const { return m_lines; }

    // "ok" and "error" lines of a reply text, as this queue reads them.
    static bool hasOkLine(const QString &text);
    static bool hasErrorLine(const QString &text, QString *line = nullptr);

signals:
    void confirmed(const QString &key, const QString &value);
    void finished();
    // key: the "$" key whose value was not confirmed (empty when the link was missing).
    void failed(const QString &key, const QString &reason);

private:
    // True, with failed() emitted, when a line's value is out of its key's range.
    bool refused(const QStringList &lines);
    void sendCurrent();
    void onReply(const QString &text);
    void onTimeout();
    void fail(const QString &reason);
    ComNetwork *link() const;

    QPointer<ComNetwork> m_link;
    QPointer<ComNetwork> m_active;
    QMetaObject::Connection m_replyConnection;
    QStringList m_lines;
    int m_index = 0;
    QList<bool> m_store;  // per line: a confirmed value enters the map
    bool m_sending = false;
    bool m_mapChanged = false;
    QTimer m_timer;
};
