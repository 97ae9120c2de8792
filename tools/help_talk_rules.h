#pragma once

#include "tools/content_pack.h"
#include "tools/violation.h"

#include <string_view>

// The help talk scripts and their speaker names, read from the pack's asset catalogue.
inline constexpr std::string_view HelpTalkFolder = "Assets/Model/Helps/";
inline constexpr std::string_view SpeakerNamesAddress = "Assets/Model/Helps/NameMaster.asset";

// Every help has its talk, with a title and every line in each offered language; every speaker is
// the castle's lord ("Derez") or named in the speaker names; every portrait is a picture of the pack.
void CheckHelpTalks(const ContentPack& pack, Violations& out);
