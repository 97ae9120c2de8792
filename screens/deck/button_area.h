#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/button.h"

#include <functional>
#include <memory>

class EditCard;
class Monster;

// The small pop-up under a tapped card: its detail, and adding it to the current deck or removing
// it from there, whichever applies.
class ButtonArea final : public engine::Behaviour {
public:
    enum class Kind { Detail = 0, Add = 1, Remove = 2 };
    using Callback = std::function<void(Kind kind, EditCard& card)>;
    // The screen's tap test knows the pop-up by this name.
    static constexpr const char* ObjectName = "ButtonArea";
    // How far below its card's middle the pop-up hangs.
    static constexpr float DropBelowCard = 40;

    engine::Ref<engine::ui::Button> detailButton;
    engine::Ref<engine::ui::Button> addButton;
    engine::Ref<engine::ui::Button> removeButton;
    engine::Ref<EditCard> editCard;
    Callback callback;

    // Opens the pop-up under the card and gives the card a short pulse; no card hides it.
    void Show(EditCard* card, Callback onChoice);
    // Places the pop-up under its card, wherever the card has scrolled to. A card scrolled out of
    // view, or whose view the list has given to another monster, closes the pop-up.
    void Move();
    void Hide();
    bool IsShown() const;

protected:
    void Start() override;

private:
    void Choose(Kind kind);
    bool CardStillShowsItsMonster() const;

    // The monster the pop-up was opened for: the card's view may show another one later.
    std::shared_ptr<Monster> monster_;
    static engine::Routine Pulse(engine::Ref<engine::GameObject> card);
};
