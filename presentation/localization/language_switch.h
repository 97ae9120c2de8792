#pragma once

#include "state/text/localization.h"

// The player picks a language: it becomes current (an unoffered one changes nothing), the shared
// text tables are read again in it and every live localised text shows it at once.
void SwitchLanguage(Language language);
