#pragma once

#include "presentation/ui/screen_registration.h"
#include "screens/home/home_chrome.h"

namespace screens {

// The deck screen: a titled panel of its template under the header and the footer; it has no
// behaviour of its own yet.
inline constexpr ScreenRegistration DeckSceneRegistration{"DeckScene", "Prefabs/Scenes/DeckScene", HomeChrome,
                                                          ScreenRegistration::Banner::Shown, nullptr};

} // namespace screens
