/*
 * Edits a text box: Update turns pointer presses, typed text and keys into changes of the text and
 * caret, LateUpdate copies the result into the text component, and the draw step adds the caret.
 * Typed and assigned text both pass through one filter for the character limit and line breaks.
 * The caret is a byte offset that must stay within the text and on a code point boundary, since
 * the insert, erase and substring calls all use it. Text, caret, focus and composition are the
 * shared state.
 */
#include "engine/ui/input_field.h"

#include "engine/enum_names.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_measurer.h"
#include "engine/ui/utf8.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::ui {
namespace {

// Half of the blink cycle: the caret shows for 0.5 s, then hides for 0.5 s.
constexpr float BlinkSeconds = 0.5f;

} // namespace

bool FromName(std::string_view name, LineType& value) {
    return FromNameIn<LineType>({{LineType::SingleLine, "SingleLine"}, {LineType::MultiLine, "MultiLine"}},
                                name, value);
}

// Room is counted in UTF-16 units, so a code point above 0xFFFF costs 2. With room for 3, "ab"
// followed by an emoji gives "ab", because 2 + 2 exceeds 3. The filter stops at the first code
// point that doesn't fit instead of taking shorter ones after it.
std::string InputField::Allowed(std::string_view text, std::size_t roomInUnits) const {
    std::string allowed;
    std::size_t units = 0;
    for (const char32_t codePoint : DecodeUtf8(text)) {
        if ((codePoint == '\n' || codePoint == '\r') && lineType == LineType::SingleLine) {
            continue;
        }
        const std::size_t width = codePoint > 0xFFFF ? 2 : 1;
        // Without a limit the callers pass a room of 0, so the limit has to be tested before the
        // room is.
        if (characterLimit > 0 && units + width > roomInUnits) {
            break;
        }
        units += width;
        AppendUtf8(allowed, codePoint);
    }
    return allowed;
}

// Puts the caret at the end, as the old offset may not fit the new text, and notifies subscribers
// even when the text is unchanged.
void InputField::SetText(std::string text) {
    const std::size_t limit = characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : 0;
    text_ = Allowed(text, limit);
    caret_ = text_.size();
    Changed();
}

void InputField::Focus() {
    if (!interactable) {
        return;
    }
    focused_ = true;
    caret_ = text_.size();
    blink_ = 0;
}

// Drops an uncommitted composition instead of inserting it. Focus is cleared before subscribers
// run, so a handler sees the field unfocused and a nested call returns at once.
void InputField::EndEdit() {
    if (!focused_) {
        return;
    }
    focused_ = false;
    composition_.clear();
    GetWorld().GetInput().SetTextInputWanted(false);
    endEdit_.OnNext(text_);
}

Subscription InputField::SubscribeValueChanged(LifetimeView owner,
                                               std::function<void(const std::string&)> handler) {
    return valueChanged_.Subscribe(std::move(owner), std::move(handler));
}

Subscription InputField::SubscribeEndEdit(LifetimeView owner,
                                          std::function<void(const std::string&)> handler) {
    return endEdit_.Subscribe(std::move(owner), std::move(handler));
}

void InputField::Insert(std::string_view typed) {
    const std::size_t limit = characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : 0;
    const std::size_t used = Utf16Length(text_);
    // Both numbers are unsigned, so the comparison keeps the subtraction from wrapping when the
    // text already exceeds a limit lowered later.
    const std::string allowed = Allowed(typed, limit > used ? limit - used : 0);
    if (allowed.empty()) {
        return;
    }
    text_.insert(caret_, allowed);
    caret_ += allowed.size();
    Changed();
}

void InputField::HandleKeys(const Input& input) {
    if (input.KeyDown(Key::Backspace) && caret_ > 0) {
        // Steps back a whole code point, since erasing a single byte could leave broken UTF-8.
        const std::size_t start = PreviousCodePoint(text_, caret_);
        text_.erase(start, caret_ - start);
        caret_ = start;
        Changed();
    }
    if (input.KeyDown(Key::Delete) && caret_ < text_.size()) {
        text_.erase(caret_, NextCodePoint(text_, caret_) - caret_);
        Changed();
    }
    if (input.KeyDown(Key::Left)) {
        caret_ = PreviousCodePoint(text_, caret_);
    }
    if (input.KeyDown(Key::Right)) {
        caret_ = NextCodePoint(text_, caret_);
    }
    if (input.KeyDown(Key::Home)) {
        caret_ = 0;
    }
    if (input.KeyDown(Key::End)) {
        caret_ = text_.size();
    }
    if (input.KeyDown(Key::Return)) {
        if (lineType == LineType::MultiLine) {
            Insert("\n");
        } else {
            EndEdit();
        }
    }
}

void InputField::Changed() {
    blink_ = 0;
    valueChanged_.OnNext(text_);
}

void InputField::Update() {
    Input& input = GetWorld().GetInput();
    if (input.PointerDown()) {
        const bool onThis = GetWorld().Drawing().FrontMostIsWithin(input.PointerPosition(), GetGameObject());
        if (onThis && !focused_) {
            Focus();
        } else if (!onThis && focused_) {
            EndEdit();
        }
    }
    if (!focused_) {
        return;
    }
    blink_ += GetWorld().DeltaTime();
    composition_ = input.Composition();
    if (!input.TypedText().empty()) {
        Insert(input.TypedText());
    }
    HandleKeys(input);
    // Return may have ended the edit in HandleKeys, and asking again would undo its withdrawal of
    // text input. The request is repeated each focused frame so that its rectangle follows the
    // field.
    if (focused_) {
        const auto* rect = GetGameObject().GetComponent<RectTransform>();
        input.SetTextInputWanted(true, rect != nullptr ? rect->ScreenRect() : Rect{});
    }
}

void InputField::LateUpdate() {
    const bool empty = text_.empty() && composition_.empty();
    if (textComponent) {
        textComponent->supportRichText = false;
        std::string shown = text_;
        // The composition goes into a copy only, so the stored text and its subscribers never see
        // uncommitted characters.
        shown.insert(caret_, composition_);
        textComponent->SetText(std::move(shown));
    }
    if (placeholder) {
        placeholder->SetEnabled(empty);
    }
}

// Withdraws the text input request without raising the end-edit event.
void InputField::OnDestroy() {
    if (focused_) {
        GetWorld().GetInput().SetTextInputWanted(false);
    }
}

void InputField::AppendDrawCommands(const drawing::DrawContext& context) {
    // The caret blinks; it sits after the composition on the caret's line.
    if (std::fmod(blink_, 2 * BlinkSeconds) >= BlinkSeconds || !textComponent) {
        return;
    }
    const RectTransform* textRect = textComponent->GetGameObject().GetComponent<RectTransform>();
    if (textRect == nullptr || !textRect->LaidOut()) {
        return;
    }
    // For the text "ab\ncd" with the caret at byte 4 and no composition, this is "ab\nc": the
    // caret lands one line height down, after the width of "c".
    const std::string before = text_.substr(0, caret_) + composition_;
    const std::size_t lineStart = before.rfind('\n');
    const std::string line = lineStart == std::string::npos ? before : before.substr(lineStart + 1);
    const auto lines = static_cast<float>(std::count(before.begin(), before.end(), '\n'));
    const float pixelSize = static_cast<float>(textComponent->fontSize) * std::abs(textRect->ScreenScale().y);
    const TextMeasurer& measurer = CurrentTextMeasurer();
    const Rect area = textRect->ScreenRect();
    DrawCommand caret;
    caret.kind = DrawCommand::Kind::Quad;
    caret.quad.destination = {area.x + measurer.LineWidth(line, pixelSize),
                              area.y + lines * measurer.LineHeight(pixelSize), std::max(1.0f, pixelSize / 12),
                              measurer.LineHeight(pixelSize)};
    caret.quad.color = textComponent->color;
    context.list.commands.push_back(std::move(caret));
}

} // namespace engine::ui
