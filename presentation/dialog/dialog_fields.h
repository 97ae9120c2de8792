#pragma once

#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "presentation/dialog/dialog.h"

// The authored fields every dialog class has: its background, frame and close button by path.
template <class T> engine::templates::FieldTable<T>& DialogFields(engine::templates::FieldTable<T>& table) {
    return table.template Reference<engine::GameObject>("backgroundPanel", &T::backgroundPanel)
        .template Reference<engine::GameObject>("framePanel", &T::framePanel)
        .template Reference<engine::ui::Button>("closeButton", &T::closeButton);
}
