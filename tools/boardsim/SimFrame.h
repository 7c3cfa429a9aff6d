#pragma once

#include <QByteArray>
#include <cstdint>

// The board's side of the data-channel framing: little-endian fields between a head and a tail marker.
struct SimFrame
{
    static constexpr uint32_t Head = 0xFA287054u;
    static constexpr uint32_t Tail = 0xBD89025Au;
    static constexpr uint32_t AckType = 0x80000000u;
    static constexpr int Overhead = 28;
    static constexpr uint32_t MaxLength = 0x100000u;

    uint32_t total = 0;
    uint32_t type = 0;
    uint32_t index = 0;
    uint32_t checksum = 0;
    QByteArray payload;

    enum class Parse { NeedMore, Skip, Frame };
    // Looks at data[pos...]: Frame fills *frame and *consumed; Skip sets *consumed to the bytes to drop.
    static Parse parse(const QByteArray &data, qsizetype pos, SimFrame *frame, qsizetype *consumed);
    static QByteArray ack(const QByteArray &text);
    static uint32_t byteSum(const QByteArray &bytes, bool asSigned);
};
