#include "engine/run_statics.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Registered {
    ResetOrder order;
    void (*reset)();
};

// Built on first use, so registrations from any translation unit's static initialisation find it.
std::vector<Registered>& Registry() {
    static std::vector<Registered> registry;
    return registry;
}

} // namespace

RunStaticReset::RunStaticReset(ResetOrder order, void (*reset)()) {
    Registry().push_back({order, reset});
}

void ResetRunStatics() {
    std::vector<Registered> resets = Registry();
    std::ranges::stable_sort(resets, {}, &Registered::order);
    for (const Registered& registered : resets) {
        registered.reset();
    }
}

} // namespace engine
