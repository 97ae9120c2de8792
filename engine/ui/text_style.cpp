/*
 * Turns the names of text layout settings into enum values. The overloads share one shape: the
 * type of the output argument picks the overload, and a table of value and name pairs goes to
 * FromNameIn with the caller's name and output. An enumerator added to one of these enums can be
 * read by name here only once it has a row in its table.
 */
#include "engine/ui/text_style.h"

#include "engine/enum_names.h"

namespace engine::ui {

bool FromName(std::string_view name, TextAnchor& value) {
    return FromNameIn<TextAnchor>({{TextAnchor::UpperLeft, "UpperLeft"},
                                   {TextAnchor::UpperCenter, "UpperCenter"},
                                   {TextAnchor::UpperRight, "UpperRight"},
                                   {TextAnchor::MiddleLeft, "MiddleLeft"},
                                   {TextAnchor::MiddleCenter, "MiddleCenter"},
                                   {TextAnchor::MiddleRight, "MiddleRight"},
                                   {TextAnchor::LowerLeft, "LowerLeft"},
                                   {TextAnchor::LowerCenter, "LowerCenter"},
                                   {TextAnchor::LowerRight, "LowerRight"}},
                                  name, value);
}

bool FromName(std::string_view name, HorizontalWrap& value) {
    return FromNameIn<HorizontalWrap>(
        {{HorizontalWrap::Wrap, "Wrap"}, {HorizontalWrap::Overflow, "Overflow"}}, name, value);
}

bool FromName(std::string_view name, VerticalWrap& value) {
    return FromNameIn<VerticalWrap>(
        {{VerticalWrap::Truncate, "Truncate"}, {VerticalWrap::Overflow, "Overflow"}}, name, value);
}

} // namespace engine::ui
