#include "screens/screen_components.h"

#include "screens/chat/chat_dialog.h"
#include "screens/home/home_chrome.h"

namespace screens {

void RegisterScreenComponents(engine::templates::ComponentRegistry& registry) {
    RegisterHomeChromeComponents(registry);
    ChatDialog::Registration.registerComponents(registry);
    for (const ScreenRegistration* screen : Screens) {
        if (screen->registerComponents != nullptr) {
            screen->registerComponents(registry);
        }
    }
}

} // namespace screens
