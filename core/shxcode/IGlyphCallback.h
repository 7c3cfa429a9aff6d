#pragma once

// Receives the strokes of SHX glyphs as polylines. The interpreter expects a stroke to be open
// when it starts and leaves one open when it returns.
class IGlyphCallback
{
public:
    virtual void glBegin(int mode) = 0;
    virtual void glVertex2d(double x, double y) = 0;
    virtual void glEnd() = 0;

protected:
    // Implementations are deleted through their own type.
    ~IGlyphCallback() = default;
};
