#pragma once

#include <cstdint>

// Kind of a framed transfer, as carried in the frame's type field.
enum class FilePacketType : uint32_t {
    MarkStatic = 0,     // mark data, "KQ-L" boards
    PreviewStatic = 1,  // outline-light data, "KQ-L" boards
    MarkDiy = 2,        // mark data, "KQ-D" boards
    Firmware = 5,
    PreviewDiy = 7,     // outline-light data, "KQ-D" boards
    Ack = 0x80000000u,
};
