/*
 * Draws numbers from digit sprites and animates them as a pop-up. The public methods first collect
 * ten sprite addresses and sizes from the cached atlas into a Digits value, which the file-local
 * helpers then use without the master. The pop-up splits the value into decimal digits under one
 * parent object, moves that parent up and then down, holds it and fades it out. The speed argument
 * multiplies the length of each phase, so larger values are slower.
 */
#include "presentation/sprites/number_master.h"

#include "engine/assets.h"
#include "engine/enum_names.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "presentation/sprites/atlas_cache.h"
#include "presentation/ui/game_object_extentions.h"
#include "presentation/ui/ui.h"
#include "state/masters/resource_master.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// These names also form the asset addresses in AddressOf, so changing one changes which file is
// loaded.
constexpr engine::EnumName<NumberMaster::Kind> KindNames[] = {
    {NumberMaster::Kind::None, "None"},
    {NumberMaster::Kind::Damage, "Damage"},
    {NumberMaster::Kind::AttributeDamage, "AttributeDamage"},
    {NumberMaster::Kind::HealHP, "HealHP"},
    {NumberMaster::Kind::HealMP, "HealMP"},
};

// Base lengths, multiplied by the speed argument. The hold between drop and fade has a base of one
// second, so at speed 1 a pop-up takes about 0.3 + 0.3 + 1 + 0.2 = 1.8 seconds.
constexpr float RiseSeconds = 0.3f;
constexpr float DropSeconds = 0.3f;
constexpr float FadeSeconds = 0.2f;

// What a pop-up needs of its master: the digits' sprites and sizes.
struct Digits {
    std::array<std::string, 10> sprites;
    std::array<engine::Vector2, 10> sizes;

    // The zero's size sets the spacing for every digit, which keeps columns even whatever digit
    // they show.
    engine::Vector2 Zero() const { return sizes[0]; }
};

engine::Vector2 SpriteSize(engine::World& world, const engine::sprites::SpriteAtlas& atlas,
                           const std::string& name) {
    const auto* entry = atlas.Find(name);
    if (entry == nullptr) {
        return {};
    }
    // The size stated in the atlas wins; the loaded sprite's own size is the fallback, and a
    // sprite found in neither place counts as zero by zero.
    if (entry->size) {
        return *entry->size;
    }
    const auto* sprite = world.Drawing().Sprites().Find(entry->address);
    return sprite != nullptr ? sprite->size : engine::Vector2{};
}

engine::GameObject& MakeDigit(const Digits& digits, int digit, int number, engine::GameObject& target) {
    engine::GameObject& made = target.GetWorld().CreateObject("Number", &target);
    // Clamping keeps the array index valid: 12 shows as 9 and -1 as 0.
    const auto index = static_cast<std::size_t>(std::clamp(number, 0, 9));
    auto& rect = made.AddComponent<engine::ui::RectTransform>();
    rect.sizeDelta = digits.sizes[index];
    const engine::Vector2 zero = digits.Zero();
    // With a zero of 20 by 30, digit 0 lands at (-10, 30), digit 1 at (-30, 30) and digit 2 at
    // (-50, 30).
    rect.anchoredPosition = {-(zero.x * static_cast<float>(digit) + zero.x * 0.5f), zero.y};
    auto& image = made.AddComponent<engine::ui::Image>();
    image.sprite = digits.sprites[index];
    image.preserveAspect = true;
    return made;
}

// Moves "Numbers" from `from` to `to` and, when fading in, raises its alpha with the progress.
engine::Routine Move(engine::Ref<engine::ui::RectTransform> numbers, engine::Vector2 from, engine::Vector2 to,
                     float time, bool fadeIn) {
    UI::Animation stepper(time);
    while (!numbers.Gone()) {
        const bool next = stepper.IsNext(numbers->GetWorld().DeltaTime());
        // The last step uses exactly 1, so the end position and full alpha are reached however
        // uneven the frame times were.
        const float t = next ? std::clamp(stepper.timeStep, 0.0f, 1.0f) : 1.0f;
        numbers->anchoredPosition = from + (to - from) * t;
        if (fadeIn) {
            GameObjectExtentions::SetAlpha(numbers->GetGameObject(), t);
        }
        // Returns in the same frame that applied the end state, letting the caller start its next
        // phase without an extra wait.
        if (!next) {
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine PopUp(int value, engine::Ref<engine::GameObject> area, Digits digits, float speed) {
    if (area.Gone()) {
        co_return;
    }
    engine::World& world = area->GetWorld();
    engine::GameObject& numbersObject = world.CreateObject("Numbers", area.Get());
    auto& numbersRect = numbersObject.AddComponent<engine::ui::RectTransform>();
    numbersRect.sizeDelta = {0, 0};
    int digit = 0;
    int rest = std::max(value, 0);
    // The test sits at the end so that 0 still yields one digit. For 305 the passes place 5, 0 and
    // 3 as digits 0, 1 and 2, and the loop stops once rest is below 10.
    while (true) {
        engine::GameObject& shown = MakeDigit(digits, digit, rest % 10, *area);
        // The digit is made under the area and then moved under "Numbers", so that one parent
        // carries the position for the whole number.
        shown.SetParent(&numbersObject);
        const bool more = rest >= 10;
        rest /= 10;
        ++digit;
        if (!more) {
            break;
        }
    }
    GameObjectExtentions::SetAlpha(numbersObject, 0);
    const engine::Ref<engine::ui::RectTransform> numbers(numbersRect);
    const engine::Ref<engine::GameObject> numbersRef(numbersObject);
    const engine::Vector2 zero = digits.Zero();
    const auto* areaRect = area->GetComponent<engine::ui::RectTransform>();
    // An area without a RectTransform counts as height 0, which makes the drop end at y = 0.
    const float areaHeight = areaRect != nullptr ? areaRect->Size().y : 0;
    const engine::Vector2 start = numbersRect.anchoredPosition;
    const engine::Vector2 risen = start + engine::Vector2{zero.x * 0.5f, 1.5f * zero.y};
    // The pop-up ends with its area, which takes the numbers along.
    const auto gone = [&area, &numbersRef] { return area.Gone() || numbersRef.Gone(); };
    co_await Move(numbers, start, risen, speed * RiseSeconds, true);
    // Needed after each wait: the objects may have gone in the meantime, and the next lines
    // dereference them.
    if (gone()) {
        co_return;
    }
    GameObjectExtentions::SetAlpha(*numbersRef, 1);
    // The target height is absolute, not relative to the start. If the start is (0, 0), the zero
    // 20 by 30 and the area 100 high, the number rises to (10, 45) and drops to (30, -50).
    co_await Move(numbers, numbers->anchoredPosition, {risen.x + zero.x, -0.5f * areaHeight},
                  speed * DropSeconds, false);
    if (gone()) {
        co_return;
    }
    // Takes the speed value itself as the hold's length in seconds.
    UI::Animation hold(speed);
    while (!gone() && hold.IsNext(world.DeltaTime())) {
        co_await engine::NextFrame{};
    }
    UI::Animation fade(speed * FadeSeconds);
    while (!gone() && fade.IsNext(world.DeltaTime())) {
        // Alpha runs opposite to progress: a quarter of the way through the fade it is 0.75.
        GameObjectExtentions::SetAlpha(*numbersRef, 1 - fade.timeStep);
        co_await engine::NextFrame{};
    }
    if (!gone()) {
        world.Destroy(*numbersRef);
    }
}

} // namespace

std::string_view ToString(NumberMaster::Kind kind) {
    return engine::NameOf(KindNames, kind);
}

bool FromName(std::string_view name, NumberMaster::Kind& kind) {
    return engine::ValueOf(KindNames, name, kind);
}

std::string NumberMaster::AddressOf(Kind kind) {
    // Kind::Damage gives "Assets/Model/Animation/Number/Damage.asset".
    return std::string(Folder) + std::string(ToString(kind)) + ".asset";
}

engine::Task<std::shared_ptr<NumberMaster>> NumberMaster::Create(Kind kind) {
    return ResourceMaster::Create<NumberMaster>(AddressOf(kind));
}

bool NumberMaster::IsEqual(Kind kind) const {
    // The master stores no kind; it is recognised by comparing its reference with the address
    // built for that kind.
    return reference == AddressOf(kind);
}

const engine::sprites::SpriteAtlas& NumberMaster::Atlas() const {
    return presentation::FindAtlas(numberSpriteAtlas.address);
}

std::string NumberMaster::DigitSprite(int number) const {
    return presentation::AtlasSprite(numberSpriteAtlas.address, std::to_string(number));
}

namespace {

Digits DigitsOf(const NumberMaster& master, const engine::sprites::SpriteAtlas& atlas, engine::World& world) {
    Digits digits;
    for (int number = 0; number < 10; ++number) {
        const auto index = static_cast<std::size_t>(number);
        // Sprite and size are looked up under the same name, "0" to "9". A digit missing from the
        // atlas gets an empty address and a zero size, and the others are unaffected.
        digits.sprites[index] = master.DigitSprite(number);
        digits.sizes[index] = SpriteSize(world, atlas, std::to_string(number));
    }
    return digits;
}

} // namespace

engine::GameObject& NumberMaster::CreateNumber(int digit, int number, engine::GameObject& target) const {
    // Collects all ten digits even for one, because the placement depends on the size of the zero.
    return MakeDigit(DigitsOf(*this, Atlas(), target.GetWorld()), digit, number, target);
}

engine::Routine NumberMaster::ShowRightDownNumerEnumerator(int value, engine::GameObject& renderAreaObject,
                                                           float animationTimeSpeed) const {
    // The digits are gathered during this call, before the routine exists, so the routine itself
    // never reads the master.
    return PopUp(value, renderAreaObject, DigitsOf(*this, Atlas(), renderAreaObject.GetWorld()),
                 animationTimeSpeed);
}

void NumberMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("numberSpriteAtlas", numberSpriteAtlas);
}
