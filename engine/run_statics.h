#pragma once

namespace engine {

// When a registered reset runs within ResetRunStatics: what holds other statics' objects first
// (the saved game holds models, models hold pooled masters), then the pools and caches they held,
// then plain values.
enum class ResetOrder { Holders = 0, Pools = 1, Values = 2 };

// Puts every static of a run back to its first state, so a new session or test starts as the
// program does. A folder that keeps statics registers their reset from the source that defines
// them (a use of the static links that source, and with it the registration), so this call
// knows no folder. Main thread only.
void ResetRunStatics();

// Registers a reset at static initialisation:
//   const engine::RunStaticReset reset{engine::ResetOrder::Values, [] { Counter::value = 0; }};
// Within one order, resets run in registration order.
class RunStaticReset {
public:
    RunStaticReset(ResetOrder order, void (*reset)());
};

} // namespace engine
