#pragma once

#include <QByteArray>
#include <QObject>
#include <cstdint>

class BoardSimulator;
class SimLink;

// Data channel of one connection: reassembles framed transfers and acknowledges every frame.
class SimDataSession : public QObject
{
    Q_OBJECT
public:
    SimDataSession(BoardSimulator *board, SimLink *link);
    // Memory held for the transfer being reassembled.
    qsizetype reservedBytes() const { return m_data.capacity(); }

private:
    void onReceived(const QByteArray &bytes);
    void onFrame(uint32_t total, uint32_t type, uint32_t index, uint32_t checksum, const QByteArray &payload);
    void answer(const char *text);

    BoardSimulator *m_board;
    SimLink *m_link;
    QByteArray m_buffer;

    bool m_active = false;  // a transfer is being reassembled
    // Skipping bytes that are no frame: an 'R' or 'W' among them starts no identity command, however
    // the bytes were cut into reads.
    bool m_resyncing = false;
    uint32_t m_type = 0;
    uint32_t m_total = 0;
    uint32_t m_next = 0;    // index expected next
    QByteArray m_data;
    uint32_t m_lastChecksum = 0;

    // Last chunk of the transfer completed last, to re-acknowledge it when its acknowledgement got lost.
    bool m_hasDone = false;
    uint32_t m_doneType = 0, m_doneTotal = 0, m_doneIndex = 0, m_doneChecksum = 0;
};
