#pragma once

namespace engine {

// The device's battery as the header shows it.
struct BatteryState {
    // From 0 (empty) to 1 (full); -1 when the machine has no battery or does not say.
    float level = -1;
    bool charging = false;
};

class Battery {
public:
    virtual ~Battery() = default;
    virtual BatteryState Read() const = 0;
};

// No battery: what headless runs and tests see unless they install another.
class NullBattery final : public Battery {
public:
    BatteryState Read() const override { return {}; }
};

// The installed battery; a NullBattery until SetBattery installs another. SetBattery(nullptr)
// restores it.
Battery& GetBattery();
void SetBattery(Battery* battery);

} // namespace engine
