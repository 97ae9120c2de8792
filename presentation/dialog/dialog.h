#pragma once

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/routine_handle.h"
#include "presentation/dialog/addressable_parts.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class World;
namespace ui {
class Button;
}
} // namespace engine

// Base of every modal window: a darkening background, a frame that pops in and out and an optional
// close button. Opened only through the static loaders, which hand the new dialog to their
// callback one frame after it exists, and closed only through Close.
class Dialog : public AddressableParts {
public:
    // The name of every open dialog's background; one in the scene means a dialog is open.
    static constexpr const char* BackgroundPanelName = "DialogBackgroundPanel";
    // The "Dialog" layer, put on every dialog's root object.
    static constexpr int Layer = 6;
    static constexpr float BaseBackgroundAlpha = 0.5f;
    // A dialog over another with an alpha up to this fades to StackedBackgroundAlpha instead.
    static constexpr float StackedAlphaLimit = 0.7f;
    static constexpr float StackedBackgroundAlpha = 0.1f;
    static constexpr float BackgroundShowSeconds = 0.3f;
    static constexpr float BackgroundHideSeconds = 0.2f;
    static constexpr const char* AddressPrefix = "Assets/Scenes/Dialog/";
    static constexpr const char* AddressSuffix = ".prefab";
    static constexpr const char* BuiltInFolder = "Dialog/";

    engine::Ref<engine::GameObject> backgroundPanel;
    engine::Ref<engine::GameObject> framePanel;
    engine::Ref<engine::ui::Button> closeButton;
    bool isCloseTapOutFrame = true;
    bool isShow = false;
    bool isClosing = false;

    template <class T> using Callback = std::function<void(T&)>;

    // The template at "Assets/Scenes/Dialog/" + reference + ".prefab" (a folder and class name such
    // as "Main/ChatDialog"), under targetObject or else the main canvas. Unless mute the "ShowDialog"
    // sound plays, even when nothing opens. With openDuplicate false nothing opens while a dialog of
    // that reference is open or on its way.
    template <class T>
    static void Show(engine::World& world, const std::string& reference, bool openDuplicate,
                     Callback<T> callback, engine::GameObject* targetObject = nullptr, bool mute = false) {
        OpenByAddress(world, reference, openDuplicate, &Find<T>, Erase(std::move(callback)), targetObject,
                      mute);
    }
    template <class T>
    static void Show(engine::World& world, const std::string& reference,
                     engine::GameObject* targetObject = nullptr, bool mute = false) {
        Show<T>(world, reference, true, {}, targetObject, mute);
    }
    // The built-in template "Prefabs/Dialog/" + resourcesPath, made at once.
    template <class T>
    static void ShowFromResources(engine::World& world, const std::string& resourcesPath, bool openDuplicate,
                                  Callback<T> callback, engine::GameObject* targetObject = nullptr,
                                  bool mute = false) {
        OpenBuiltIn(world, resourcesPath, openDuplicate, &Find<T>, Erase(std::move(callback)), targetObject,
                    mute);
    }
    template <class T> static void ShowFromResources(engine::World& world, const std::string& resourcesPath) {
        ShowFromResources<T>(world, resourcesPath, true, {});
    }

    void Close() { Close(false, true); }
    // Unless force, BeforeClose may veto. A dialog closes once: the "Close" sound (when sound), the
    // close animation, AfterClose, then it is released and destroyed.
    void Close(bool force, bool sound = true);

    // Requests by address made and not yet arrived, and their references. Tests and a new run clear it.
    static void ResetPending();

protected:
    virtual float BackgroundAlpha() { return BaseBackgroundAlpha; }
    virtual void AfterShowAnimation() {}
    virtual bool BeforeClose() { return true; }
    virtual void AfterClose() {}
    virtual void ShowDialogAnimation();
    virtual engine::Routine HideDialogAnimation(engine::Ref<engine::GameObject> background);
    virtual engine::Routine ShowBackgroundEnumerator(engine::Ref<engine::GameObject> background,
                                                     float alpha = BaseBackgroundAlpha);
    virtual engine::Routine HideBackgroundEnumerator(engine::Ref<engine::GameObject> background);

    void Awake() override;
    void Update() override;

private:
    using AnyCallback = std::function<void(Dialog&)>;
    template <class T> static AnyCallback Erase(Callback<T> callback) {
        if (!callback) {
            return {};
        }
        return [callback = std::move(callback)](Dialog& dialog) { callback(static_cast<T&>(dialog)); };
    }

    static void OpenByAddress(engine::World& world, const std::string& reference, bool openDuplicate,
                              Finder find, AnyCallback callback, engine::GameObject* targetObject, bool mute);
    static void OpenBuiltIn(engine::World& world, const std::string& resourcesPath, bool openDuplicate,
                            Finder find, AnyCallback callback, engine::GameObject* targetObject, bool mute);
    // Steps 5 and 6 of an opening: placement, name, layer, then the callback one frame later.
    static void Settle(Dialog& dialog, const std::string& name, bool targeted, AnyCallback callback);
    static bool IsOpen(const engine::World& world, const std::string& name);

    engine::Routine ShowFrame();
    engine::Routine Closing();

    engine::RoutineHandle showAnimation_;
};
