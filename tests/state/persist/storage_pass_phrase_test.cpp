/*
 * Checks that the store's pass phrase is the built-in default until the settings file names one,
 * and that a setting written later is seen by the next call.
 */
#include "platform/settings_file.h"
#include "state/persist/storage_manager.h"
#include "tests/support/temp_data_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(StoragePassPhraseTest, TheSettingsFileChoosesThePassPhrase) {
    support::TempDataFolder folder;
    EXPECT_EQ(Storage::StorageManager::ConfiguredPassPhrase(), Storage::StorageManager::DefaultPassPhrase);
    folder.WriteSettings(R"({"savePassPhrase": "Shared_By_All_Builds_42"})");
    EXPECT_EQ(Storage::StorageManager::ConfiguredPassPhrase(), "Shared_By_All_Builds_42");
}

} // namespace
