/*
 * Keeps one process-wide battery as a borrowed pointer, so an installed object must outlive its
 * use.
 */
#include "engine/battery.h"

namespace engine {
namespace {

Battery* installed = nullptr;

} // namespace

Battery& GetBattery() {
    static NullBattery none;
    return installed != nullptr ? *installed : none;
}

void SetBattery(Battery* battery) {
    installed = battery;
}

} // namespace engine
