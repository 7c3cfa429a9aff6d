#pragma once

#include "GravcoreExport.h"

#include <cstdint>

// Allocation-free dithering of a caller's 8-bit grey buffer (width × height bytes, row-major) in
// place, plus conversions between grey, 1-bit, RGB565, RGB332 and 24-bit colour. Status results:
// 0 done, -1 refused (buffer untouched). With invert set every written pixel is stored as
// 255 - value; the diffused error is that of the uninverted value.
class GRAVCORE_EXPORT Dither
{
public:
    Dither(uint16_t width, uint16_t height, bool invert);

    void updateDimensions(uint16_t width, uint16_t height);
    uint16_t getWidth() const { return m_width; }
    uint16_t getHeight() const { return m_height; }
    void reRandomizeBuffer();
    static uint8_t _Rnd(uint8_t unused);

    // General error diffusion; kernel 0..8 (Floyd-Steinberg, Jarvis-Judice-Ninke, Stucki, Burkes,
    // Sierra-3, Sierra-2, Sierra-2-4A, Atkinson, a half-error kernel), output bits 1..7.
    int8_t _GPEDDither(uint8_t *buffer, uint8_t bits, uint8_t kernel);
    int8_t FSDither(uint8_t *buffer, uint8_t bits) { return _GPEDDither(buffer, bits, 0); }
    int8_t JJNDither(uint8_t *buffer, uint8_t bits) { return _GPEDDither(buffer, bits, 1); }
    int8_t StuckiDither(uint8_t *buffer, uint8_t bits) { return _GPEDDither(buffer, bits, 2); }
    int8_t BurkesDither(uint8_t *buffer, uint8_t bits) { return _GPEDDither(buffer, bits, 3); }
    int8_t Sierra3Dither(uint8_t *buffer, uint8_t bits) { return _GPEDDither(buffer, bits, 4); }
    int8_t Sierra2Dither(uint8_t *buffer, uint8_t bits) { return _GPEDDither(buffer, bits, 5); }
    int8_t Sierra24ADither(uint8_t *buffer, uint8_t bits) { return _GPEDDither(buffer, bits, 6); }
    int8_t AtkinsonDither(uint8_t *buffer, uint8_t bits) { return _GPEDDither(buffer, bits, 7); }
    int8_t PersonalFilterDither(uint8_t *buffer, uint8_t bits) { return _GPEDDither(buffer, bits, 8); }

    // Two-level output, half the error to the right and half down.
    void fastEDDither(uint8_t *buffer);
    void buildBayerPattern();
    void buildClusteredPattern();
    int8_t patternDither(uint8_t *buffer, int8_t bias);
    int8_t randomDither(uint8_t *buffer, bool refuse, int8_t bias);
    void thresholding(uint8_t *buffer, uint8_t threshold);

    int index(int x, int y) const { return x + m_width * y; }
    int index(int x, int y, uint8_t bytesPerPixel) const { return (x + m_width * y) * bytesPerPixel; }

    static void colorGray256To888(uint8_t grey, uint8_t &red, uint8_t &green, uint8_t &blue);
    static uint8_t color888ToGray256(uint8_t red, uint8_t green, uint8_t blue);
    static bool colorGray256ToBool(uint8_t grey);
    static void colorBoolTo888(bool bit, uint8_t &red, uint8_t &green, uint8_t &blue);
    static bool color888ToBool(uint8_t red, uint8_t green, uint8_t blue);
    static void color565To888(uint16_t rgb565, uint8_t &red, uint8_t &green, uint8_t &blue);
    static uint16_t color888To565(uint8_t red, uint8_t green, uint8_t blue);
    static void color332To888(uint8_t rgb332, uint8_t &red, uint8_t &green, uint8_t &blue);
    static uint8_t color888To332(uint8_t red, uint8_t green, uint8_t blue);

private:
    uint8_t store(int value) const { return uint8_t(m_invert ? 255 - value : value); }

    uint16_t m_width;
    uint16_t m_height;
    bool m_invert;
    int8_t m_kernels[9][16];
    uint8_t m_pattern[4];
    uint8_t m_randomBuffer[1024];
};
