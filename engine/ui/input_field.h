#pragma once

#include "engine/behaviour.h"
#include "engine/drawing/drawer.h"
#include "engine/ref.h"
#include "engine/subject.h"
#include "engine/ui/text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class Input;
}

namespace engine::ui {

enum class LineType { SingleLine, MultiLine };
bool FromName(std::string_view name, LineType& value);

// A text box: a press on it focuses it (and asks the front end for text input, with the IME box
// at its rect), a press elsewhere ends the edit. Typed and pasted text goes in at the caret, up
// to the character limit in UTF-16 units; the IME's composition shows at the caret until it is
// committed. Its text component always has markup off: it shows a player's own words.
class InputField final : public Behaviour, public drawing::Drawer {
public:
    Ref<Text> textComponent;
    // Shown while the text and the composition are empty.
    Ref<Text> placeholder;
    // UTF-16 units; 0 or less: no limit.
    int characterLimit = 0;
    LineType lineType = LineType::SingleLine;
    bool interactable = true;

    const std::string& GetText() const { return text_; }
    // Cut to the limit (whole code points), newlines dropped on a single line.
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }
    void Focus();
    void EndEdit();
    // Byte offset of the caret in the text.
    std::size_t CaretPosition() const { return caret_; }

    Subscription SubscribeValueChanged(LifetimeView owner, std::function<void(const std::string&)> handler);
    Subscription SubscribeEndEdit(LifetimeView owner, std::function<void(const std::string&)> handler);

    bool Draws() const override { return focused_; }
    void AppendDrawCommands(const drawing::DrawContext& context) override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The text as the limit and line type allow it.
    std::string Allowed(std::string_view text, std::size_t roomInUnits) const;
    void Insert(std::string_view typed);
    void HandleKeys(const Input& input);
    void Changed();

    std::string text_;
    std::size_t caret_ = 0;
    bool focused_ = false;
    std::string composition_;
    float blink_ = 0;
    Subject<std::string> valueChanged_;
    Subject<std::string> endEdit_;
};

} // namespace engine::ui
