#include "state/services/services.h"

namespace services {

detail::Slots& Services::All() {
    static detail::Slots slots;
    return slots;
}

// A new run starts on the null twins.
const engine::RunStaticReset Services::reset_{engine::ResetOrder::Values,
                                              [] { All().ForEach([](auto& slot) { slot.Reset(); }); }};

} // namespace services
