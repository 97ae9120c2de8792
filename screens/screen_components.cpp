#include "screens/screen_components.h"

#include "screens/home/home_chrome.h"

namespace screens {

void RegisterScreenComponents(engine::templates::ComponentRegistry& registry) {
    RegisterHomeChromeComponents(registry);
    for (const ScreenRegistration* screen : Screens) {
        if (screen->registerComponents != nullptr) {
            screen->registerComponents(registry);
        }
    }
    for (const DialogRegistration* dialog : Dialogs) {
        dialog->registerComponents(registry);
    }
}

} // namespace screens
