#pragma once

#include "engine/game_object.h"
#include "engine/templates/template_loader.h"
#include "tests/support/game/game_ui.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/shipped_content.h"

#include <gtest/gtest.h>

// The game's UI over the shipped pack on a 720 x 1280 screen canvas of the same size.
class MonsterWidgetFixture : public ::testing::Test {
protected:
    MonsterWidgetFixture() { ui_.Step(); }

    engine::World& world() { return ui_.World(); }
    engine::GameObject& Make(const char* templateName) {
        engine::GameObject* made = engine::templates::InstantiateBuiltIn(world(), templateName, &canvas_);
        EXPECT_NE(made, nullptr) << templateName;
        return *made;
    }

    // The content outlives the world, whose objects let go of their loads as they go.
    support::ShippedContent content_{CASTLE_CARDS_CONTENT_DIR};
    // A language a test picks stays with it.
    support::MemoryPreferences preferences_;
    support::GameUi ui_{{720, 1280, {720, 1280}, true, false}};
    engine::GameObject& canvas_ = ui_.Canvas();
};
