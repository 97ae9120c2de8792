#pragma once

#include "tools/strength_figures.h"

#include <map>
#include <string>

namespace tools::balance {

// The attack times of the installed content's weapon masters, read once each.
class WeaponTimes {
public:
    float Of(std::string_view weaponKind);
    WeaponTimeOf Lookup() {
        return [this](std::string_view kind) { return Of(kind); };
    }

private:
    std::map<std::string, float, std::less<>> times_;
};

} // namespace tools::balance
