#pragma once

#include <functional>

namespace online {

// Where the game's own cross-promotion banner shows when the network has none: the screen's
// business, which the banner reaches through this.
class LocalAdSlot {
public:
    virtual ~LocalAdSlot() = default;
    // Shows a cross-promotion banner (a new pick when one is already on screen); a tap counts as an
    // ad tap now and then through tapped. False when there is nothing to promote.
    virtual bool Show(std::function<void()> tapped) = 0;
    virtual void Hide() = 0;
    virtual bool IsShow() const = 0;
    // The width of the screen's canvas in reference units, which banner heights are given in.
    virtual float ReferenceWidth() const = 0;
};

} // namespace online
