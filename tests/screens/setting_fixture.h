#pragma once

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/scroll_rect.h"
#include "screens/setting/setting_scene.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/services/recording_backup.h"
#include "tests/support/services/recording_clipboard.h"
#include "tests/support/services/recording_links.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The shipped settings screen over a loaded saved game (out of the tutorial, signed out, with a
// trusted clock) on a 720x1280 screen, with the shipped rows, dialogs, texts and help talks. The
// links, the clipboard and the backup service record what they are asked.
class SettingSceneTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* folder : {"Prefabs/Scenes", "Prefabs/Setting", "Assets/Scenes/Dialog/Setting"}) {
            content_.CopyFrom(CASTLE_CARDS_CONTENT_DIR, folder);
        }
        SettingScene::Registration.registerComponents(engine::templates::GetComponentRegistry());
        // The screen brings its own main canvas, which its dialogs open on.
        ui_.Canvas().SetName("TestCanvas");
        services::Services::Install(links_);
        services::Services::Install(clipboard_);
        services::Services::Install(backup_);
    }

    // Opens the screen as its scene would and lets its rows start.
    void Open() {
        screen_ = engine::templates::InstantiateAddress(World(), "Prefabs/Scenes/SettingScene");
        ASSERT_NE(screen_, nullptr);
        Settle();
    }
    // Leaves the screen: its objects go at the end of the frame.
    void Leave() {
        World().Destroy(*screen_);
        screen_ = nullptr;
        Step();
    }
    SettingScene& Scene() { return *screen_->GetComponent<SettingScene>(); }
    engine::GameObject& List() { return Scene().scroller->content->GetGameObject(); }

    // The names of the rows, top to bottom.
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (const engine::GameObject* row : List().Children()) {
            names.push_back(row->Name());
        }
        return names;
    }
    // The first row of the class, or null.
    template <class T> T* Row() {
        for (const engine::GameObject* row : List().Children()) {
            if (T* found = row->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    // The object at a path of child names below the object ("Panel/Button").
    static engine::GameObject& Child(engine::GameObject& from, std::string_view path) {
        engine::GameObject* at = &from;
        std::istringstream names{std::string(path)};
        for (std::string name; std::getline(names, name, '/');) {
            engine::GameObject* next = nullptr;
            for (engine::GameObject* child : at->Children()) {
                if (child->Name() == name) {
                    next = child;
                    break;
                }
            }
            if (next == nullptr) {
                ADD_FAILURE() << "no " << path << " below " << from.Name();
                return from;
            }
            at = next;
        }
        return *at;
    }
    // Taps the middle of an object below a row, the list scrolled so that the row is in view.
    template <class T> void TapIn(std::string_view path) {
        T* row = Row<T>();
        ASSERT_NE(row, nullptr);
        ScrollTo(row->GetGameObject());
        ui_.Tap(Child(row->GetGameObject(), path));
        Settle();
    }
    void ScrollTo(const engine::GameObject& row) {
        const float top = -row.GetComponent<engine::ui::RectTransform>()->anchoredPosition.y;
        engine::ui::ScrollRect& scroll = *Scene().scroller;
        const float range = scroll.ScrollRange().y;
        scroll.SetNormalizedPosition({0, range > 0 ? 1 - std::min(top, range) / range : 1});
        Step();
    }
    // Waits out the one-click-per-second throttle of the buttons.
    void AfterThrottle() { StepSeconds(1.1); }

    support::RecordingLinks links_;
    support::RecordingClipboard clipboard_;
    support::RecordingBackup backup_;
    engine::GameObject* screen_ = nullptr;
};
