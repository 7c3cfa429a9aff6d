#pragma once

// A panel that follows the screen size. It records its children's design sizes once (dynamic
// properties "baseMinHeight", "baseMinWidth", "baseMaxWidth", "baseMaxHeight", "baseFontSize") and
// scales from those on every call, so repeated factors never compound.
class IResizable
{
public:
    virtual ~IResizable() = default;
    virtual void applyScale(double factor) = 0;
};
