#pragma once

#include "LinkTransport.h"

class LoopbackDevice;

// A byte stream held in memory, whose far end plays the board: the link's tests and harnesses run on
// it without sockets or ports. What the link writes waits until the far end takes it (bytesToWrite
// counts it); what the far end sends arrives on a later turn of the event loop, as from a socket.
// The far end answers every open: it takes it, refuses it, or holds it opening.
class LoopbackTransport : public LinkTransport
{
    Q_OBJECT
public:
    // Network: comes up on a later turn, as a TCP connection does, and reaches its remembered
    // address only. Port: opens at once and reaches whichever board is plugged in, as a serial port.
    enum class Kind { Network, Port };
    enum class Answer { Accept, Refuse, Hold };

    explicit LoopbackTransport(Kind kind = Kind::Network, QObject *parent = nullptr);
    ~LoopbackTransport() override;

    // Network: false without a remembered address; an open stream is dropped first.
    bool open() override;
    void close() override;
    bool isConnected() const override;
    bool isOpening() const override;
    bool reaches(const QHostAddress &address) const override;
    // Remembers the address and starts opening, unless the stream is already opening or up.
    void connectTo(const QHostAddress &address) override;
    void setPortName(const QString &name) override { m_portName = name; }
    QString portName() const override { return m_portName; }
    qint64 write(const QByteArray &bytes) override;

    // ---- the far end ----
    // How the next opens are answered, and with what reason a refusal comes.
    void setAnswer(Answer answer, const QString &refusal = QString());
    // An open held: it comes up, or fails.
    void accept();
    void refuse();
    // Bytes from the board; dropped unless the stream is up.
    void send(const QByteArray &bytes);
    // What the link wrote, oldest first, and no more than maxBytes of it (all when negative).
    QByteArray takeWritten(qint64 maxBytes = -1);
    // The board ends the stream: errorOccurred (when there is a reason), then closed, as TCP tells a
    // peer's close (a port names the reason in closed too, as a serial port does).
    void hangUp(const QString &reason);
    // Times the link opened the stream.
    int opens() const { return m_opens; }

signals:
    // The far end's news: the stream came up (a new session), the link wrote bytes (once per turn),
    // the link closed its end.
    void farEndOpened();
    void farEndReadyRead();
    void nearEndClosed();

private:
    enum class State { Down, Opening, Up };
    void startOpening();
    void answerOpen(int attempt);
    void comeUp();
    void fail();

    LoopbackDevice *m_device = nullptr;
    Kind m_kind;
    State m_state = State::Down;
    Answer m_answer = Answer::Accept;
    QString m_refusal;
    QString m_portName;
    int m_opens = 0;
    bool m_readyPending = false;
    bool m_writtenPending = false;
};
