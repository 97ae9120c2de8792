#pragma once

#include "engine/preferences.h"

namespace support {

// A preference store in memory, installed for its lifetime; counts its saves.
class MemoryPreferences final : public engine::PreferenceTable {
public:
    MemoryPreferences() { engine::SetPreferences(this); }
    ~MemoryPreferences() override { engine::SetPreferences(nullptr); }
    MemoryPreferences(const MemoryPreferences&) = delete;
    MemoryPreferences& operator=(const MemoryPreferences&) = delete;

    bool Save() override {
        ++saves;
        return true;
    }

    int saves = 0;
};

} // namespace support
