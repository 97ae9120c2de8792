#pragma once

#include "presentation/ui/screen_registration.h"
#include "screens/home/home_chrome.h"

namespace screens {

// The gold shop: a titled panel of its template under the header and the footer, with no behaviour
// of its own yet; the banner stays out of it.
inline constexpr ScreenRegistration ShopSceneRegistration{"ShopScene", "Prefabs/Scenes/ShopScene", HomeChrome,
                                                          ScreenRegistration::Banner::Hidden, nullptr};

} // namespace screens
