#pragma once

#include "FilePacketType.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

// Framing layer of the data channel: cuts a buffer into chunks, sends each as a frame with a
// checksum and waits for the board's acknowledgement before the next. Knows nothing of sockets:
// frames leave through sendData and received bytes come in through onReadData. The next frame is
// built while the board answers, so that it leaves as soon as the acknowledgement is read.
class FileTransfer : public QObject
{
    Q_OBJECT
public:
    static constexpr uint32_t HeadMarker = 0xFA287054u;
    static constexpr uint32_t TailMarker = 0xBD89025Au;
    static constexpr int HeaderSize = 24;
    static constexpr int FrameOverhead = 28;
    static constexpr uint32_t MaxFrameLength = 0x100000u;
    static constexpr int DefaultChunkSize = 0x10000;
    static constexpr int MaxResends = 3;

    explicit FileTransfer(QObject *parent = nullptr);

    bool SendFile(FilePacketType type, const QByteArray &bytes, int chunkSize = DefaultChunkSize);
    bool SendFile(FilePacketType type, const QString &path, int chunkSize = DefaultChunkSize);
    // Sends body repeated times, then tail, reading by offset: the repeated buffer is never built.
    bool SendRepeated(FilePacketType type, const QByteArray &body, int times, const QByteArray &tail,
                      int chunkSize = DefaultChunkSize);
    void stop();
    void useTimeOut(bool on);

    // Time-outs in milliseconds (read: since the last received bytes; send: per sent frame).
    void setTimeouts(int readMs, int sendMs);
    int readTimeout() const { return m_readTimeoutMs; }
    int sendTimeout() const { return m_sendTimeoutMs; }
    bool timeOutUsed() const { return m_useTimeOut; }

    // True while no transfer is running; a new transfer starts only then.
    bool isIdle() const { return m_total == 0; }
    // Why the last transfer ended early (empty after a completed one).
    QString lastError() const { return m_lastError; }

    static QByteArray buildFrame(uint32_t total, uint32_t type, uint32_t index, const char *payload,
                                 int length, uint32_t checksum);
    static uint32_t unsignedSum(const char *data, qsizetype length);
    static uint32_t signedSum(const char *data, qsizetype length);

public slots:
    void onReadData(uint8_t client, const QByteArray &data);
    void onDisconnect();
    void SendAck(const char *text);
    void onReadTimeout();
    void onSendTimeout();

signals:
    void sendData(const QByteArray &frame);
    void abort();
    void sendFinish(uint32_t type);
    void updateProgress(int percent);

private:
    // Sets the counters of a new outgoing transfer of `total` bytes and sends its first frame.
    void startSending(FilePacketType type, quint32 total, int chunkSize);
    void SendFileStream(bool resend);
    // The frame of the chunk after those sent; empty when the source has ended.
    QByteArray prepareFrame();
    void armSendTimer();
    QByteArray repeatedBytes(qint64 offset, qint64 n) const;
    void ParsePackage(const QByteArray &data);
    void WriteFileStream(uint32_t type, uint32_t total, uint32_t index, const char *data, uint32_t length);
    void handleAck(const QByteArray &text);
    void finishTransfer();
    void failTransfer(const QString &reason);
    void resetToIdle();

    QByteArray m_recvBuffer;
    QTimer m_readTimer;
    QFile m_sendFile;
    uint32_t m_sendType = 0;
    QByteArray m_sendBytes;      // whole buffer of a byte-array transfer, read by offset
    qsizetype m_sendOffset = 0;  // bytes of m_sendBytes already chunked
    int m_sendRepeat = 1;        // m_sendBytes is sent this often, then m_sendTail
    QByteArray m_sendTail;
    QByteArray m_frame;     // the frame sent last, sent again on a resend
    QByteArray m_prepared;  // the next frame, built while the last one is answered
    uint32_t m_preparedBytes = 0;
    uint32_t m_readBytes = 0; // source bytes taken into frames so far
    uint32_t m_total = 0;
    uint32_t m_chunkCount = 0;
    uint32_t m_sentBytes = 0;
    // The time-outs are checked against these clocks when their timers fire, rather than
    // restarting a timer for every frame and every read.
    QTimer m_sendTimer;
    QElapsedTimer m_sendClock;
    QElapsedTimer m_readClock;
    uint32_t m_resendLeft = 0;
    int m_chunkSize = DefaultChunkSize;
    qint64 m_refusedFrames = 0;  // incoming frames answered with an error
    bool m_useTimeOut = true;
    int m_readTimeoutMs = 60000;
    int m_sendTimeoutMs = 15000;
    quint64 m_stopCount = 0;  // lets the parser notice a stop() issued from a handler it called
    QString m_lastError;
};
