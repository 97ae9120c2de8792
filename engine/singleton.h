#pragma once

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

// A behaviour of which one copy lives at a time: a second copy destroys its object in Awake and
// does nothing more (no Start, no updates). Derived classes put their set-up in AwakeInstance
// and their tear-down in OnDestroyInstance, which run for the surviving copy only.
template <class T> class Singleton : public Behaviour {
public:
    // The surviving copy, null while none lives.
    static T* Instance() { return instance_; }

protected:
    virtual void AwakeInstance() {}
    virtual void OnDestroyInstance() {}

    void Awake() final {
        if (instance_ != nullptr) {
            GetWorld().Destroy(GetGameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        AwakeInstance();
    }

    void OnDestroy() final {
        if (instance_ != static_cast<T*>(this)) {
            return;
        }
        OnDestroyInstance();
        instance_ = nullptr;
    }

private:
    inline static T* instance_ = nullptr;
};

} // namespace engine
