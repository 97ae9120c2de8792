#pragma once

#include "engine/game_object.h"
#include "engine/templates/template_loader.h"
#include "engine/world.h"
#include "state/util/util.h"

#include <string>

namespace battle {

// The template's instance under the parent with the battle behaviour it must carry; null (logged,
// the instance gone) without either.
template <class T> T* InstantiateWith(engine::GameObject& parent, const std::string& address) {
    if (address.empty()) {
        return nullptr;
    }
    engine::GameObject* object = engine::templates::InstantiateAddress(parent.GetWorld(), address, &parent);
    if (object == nullptr) {
        return nullptr;
    }
    T* component = object->GetComponent<T>();
    if (component == nullptr) {
        Util::ErrorLog(address + " holds no battle behaviour of its kind");
        object->GetWorld().Destroy(*object);
    }
    return component;
}

} // namespace battle
