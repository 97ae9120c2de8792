#pragma once

#include "presentation/ui/screen_registration.h"

namespace engine::templates {
class ComponentRegistry;
}

namespace screens {

// The header and the footer the home screens draw over their canvas.
inline constexpr ScreenRegistration::Chrome HomeChrome{"Prefabs/Home/Header", "Prefabs/Home/Footer"};

// The header's, the footer's and their buttons' behaviours under their template names.
void RegisterHomeChromeComponents(engine::templates::ComponentRegistry& registry);

} // namespace screens
