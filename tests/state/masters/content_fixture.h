#pragma once

#include "engine/task.h"
#include "state/config/settings.h"
#include "state/models/model.h"
#include "state/persist/file_utils.h"
#include "state/text/localization.h"
#include "state/text/localize_master.h"
#include "tests/support/captured_log.h"
#include "tests/support/fresh_run.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/temp_content_folder.h"
#include "tests/support/temp_data_folder.h"

#include <gtest/gtest.h>

// Game rules over a temporary data folder and a content folder of the test's own, in English,
// with no master pooled, no text table loaded and the null services before and after each test.
class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::persistentDataPath = folder_.Data().string();
        Localization::SetCurrentLanguage(Language::English);
    }

    // Runs the task's loads to their end.
    template <class T> void Finish(engine::Task<T>& task) {
        for (int frame = 0; frame < 20 && !task.IsDone(); ++frame) {
            content_.Assets().CompleteDue();
        }
        ASSERT_TRUE(task.IsDone());
    }
    // Clears the dirty mark without writing a file.
    static void MarkClean(Model& model) {
        const bool shouldSave = Settings::ShouldSave;
        Settings::ShouldSave = false;
        model.ForceSave(nullptr);
        Settings::ShouldSave = shouldSave;
    }

    support::TempDataFolder folder_;
    support::TempContentFolder content_;
    support::CapturedLog log_;
    support::MemoryPreferences preferences_;
    support::FreshRun run_;
};
