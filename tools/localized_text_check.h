#pragma once

#include "state/text/localization.h"
#include "tools/violation.h"

#include <cstddef>
#include <string>
#include <vector>

// Every localised field holds one non-empty text for each offered language.
void CheckLanguages(const std::vector<Localization::LangTitle>& texts, const std::string& file,
                    const std::string& field, Violations& out);
void CheckLanguages(const std::vector<Localization::LangMessage>& texts, const std::string& file,
                    const std::string& field, Violations& out);
// Each offered language's text has at least minimum characters (not bytes).
void CheckMinimumLength(const std::vector<Localization::LangMessage>& texts, std::size_t minimum,
                        const std::string& file, const std::string& field, Violations& out);
