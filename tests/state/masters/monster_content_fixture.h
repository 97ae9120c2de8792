#pragma once

#include "tests/state/masters/content_fixture.h"

#include <string>

// Small authored assets for the monster and weapon rules. Each write builds the catalogue anew, so
// tests write their assets before loading any.
class MonsterContentTest : public ContentTest {
protected:
    void WriteMonster(const std::string& name, const std::string& json) {
        content_.Write("Assets/Model/Monster/" + name + ".asset", json);
    }
    void WriteWeapon(const std::string& name, const std::string& json = "{}") {
        content_.Write("Assets/Model/Weapon/" + name + ".asset", json);
    }
};
