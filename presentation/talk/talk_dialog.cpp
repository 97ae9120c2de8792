/*
 * Runs a scripted conversation as a chain of steps, each started by Dispatch. Show opens the
 * dialog and loads the script, unless the caller gave one, and then the names, after which the
 * first Dispatch runs. Portrait steps lead to the next step by themselves, while a spoken line
 * waits for TapNext; past the last step the dialog closes. Closing either opens the next queued
 * talk and hands it the waiting callbacks, or runs the callback. Loads and animations span frames,
 * so they look their objects up again after waiting.
 */
#include "presentation/talk/talk_dialog.h"

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/game_object_extentions.h"
#include "presentation/ui/ui.h"
#include "state/config/settings.h"
#include "state/masters/resource_master.h"
#include "state/models/castle.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "state/startup/player_status.h"

#include <algorithm>
#include <utility>

namespace {

using engine::GameObject;
using engine::Ref;

// The name, text and speaker animations are shorter than TapGateSeconds (0.5), so at that gate a
// line has settled before a tap can replace it. Longer values would let two lines animate the same
// objects at once.
constexpr float NameSeconds = 0.2f;
constexpr float TextSeconds = 0.2f;
constexpr float ShowSeconds = 0.5f;
constexpr float HideSeconds = 0.4f;
constexpr float SpeakerSeconds = 0.3f;
constexpr engine::Color White{1, 1, 1, 1};
constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1};

// Falls back to the default name while no game data exists, so a talk can still name the castle.
std::string CastleName() {
    return DataCenter::data != nullptr ? DataCenter::data->castle.GetName()
                                       : std::string(Castle::DefaultName);
}

std::string WithCastleName(std::string line) {
    const std::string placeholder = TalkDialog::CastleNamePlaceholder;
    const std::string name = CastleName();
    // The search resumes after the inserted name, so a name that itself contains the placeholder
    // cannot loop forever. In "Hi %Derez%!" with the name "Oak", the match at 3 is replaced and
    // the search goes on from 6.
    for (std::size_t at = line.find(placeholder); at != std::string::npos; at = line.find(placeholder, at)) {
        line.replace(at, placeholder.size(), name);
        at += name.size();
    }
    return line;
}

// Does not clamp t; callers pass 0 to 1. Halfway from White to Grey gives 0.75 in red, green and
// blue, with alpha still 1.
engine::Color Blend(engine::Color from, engine::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

// Null both when the object has gone and when it has no RectTransform, so callers need a single
// test.
engine::ui::RectTransform* RectOf(const Ref<GameObject>& object) {
    GameObject* target = object.Get();
    return target != nullptr ? target->GetComponent<engine::ui::RectTransform>() : nullptr;
}

// One side's portrait at the progress t: its holder's scale and its picture's colour.
struct Look {
    engine::Vector3 scale;
    engine::Color color;
};

// Holder and picture are looked up separately, so losing one does not stop the other from reaching
// its look.
void Apply(const Ref<GameObject>& holder, const Ref<engine::ui::Image>& picture, Look from, Look to,
           float t) {
    if (GameObject* target = holder.Get()) {
        target->GetTransform().localScale = from.scale + (to.scale - from.scale) * t;
    }
    if (engine::ui::Image* image = picture.Get()) {
        image->color = Blend(from.color, to.color, t);
    }
}

} // namespace

void TalkDialog::Open(engine::World& world, std::function<void(TalkDialog&)> start) {
    ShowFromResources<TalkDialog>(
        world, Path, false,
        [start = std::move(start)](TalkDialog& dialog) {
            dialog.isCloseTapOutFrame = false;
            start(dialog);
        },
        UI::BaseUIObject(world), true);
}

void TalkDialog::Show(engine::World& world, const std::string& talkId, std::function<void()> callback) {
    Open(world, [talkId, callback = std::move(callback)](TalkDialog& dialog) {
        // Stored before the load starts, so the callback is in place however soon the load reaches
        // a Dispatch that closes the dialog.
        dialog.callback = callback;
        LoadScript(&dialog, talkId).Forget();
    });
}

void TalkDialog::Show(engine::World& world, std::shared_ptr<TalksMaster> talksMaster,
                      std::function<void()> callback) {
    Open(world, [talksMaster = std::move(talksMaster), callback = std::move(callback)](TalkDialog& dialog) {
        dialog.callback = callback;
        // ownsTalks_ stays false on this path, which is what makes OnDestroy leave the caller's
        // script alone.
        dialog.talks = talksMaster;
        LoadNames(&dialog).Forget();
    });
}

bool TalkDialog::IsShow(const engine::World& world) {
    return world.Find(Path) != nullptr;
}

TalkDialog* TalkDialog::Showing(const engine::World& world) {
    GameObject* object = world.Find(Path);
    return object != nullptr ? object->GetComponent<TalkDialog>() : nullptr;
}

void TalkDialog::Queue(std::string talkId, std::function<void()> then) {
    queued_.push_back({std::move(talkId), std::move(then)});
}

// The Ref and the id are taken by value because the coroutine goes on after its caller has
// returned; references could dangle after the first co_await.
engine::Task<> TalkDialog::LoadScript(Ref<TalkDialog> dialog, std::string talkId) {
    std::shared_ptr<TalksMaster> script =
        co_await ResourceMaster::Create<TalksMaster>(TalksMaster::AddressOf(talkId));
    if (dialog.Gone()) {
        // The dialog went with its scene meanwhile: what arrived is let go.
        if (script != nullptr) {
            script->DestroyAddressableAssets();
        }
        co_return;
    }
    // The script must be in place before LoadNames runs, since that starts the scene only when it
    // finds one.
    dialog->talks = script;
    dialog->ownsTalks_ = true;
    co_await LoadNames(dialog);
}

engine::Task<> TalkDialog::LoadNames(Ref<TalkDialog> dialog) {
    std::shared_ptr<NameMaster> names =
        co_await ResourceMaster::Create<NameMaster>(std::string(NameMaster::Address));
    if (dialog.Gone()) {
        if (names != nullptr) {
            names->DestroyAddressableAssets();
        }
        co_return;
    }
    // May be null: GetName then answers UnknownName for everyone but the lord, and the scene still
    // plays.
    dialog->nameMaster = names;
    if (dialog->talks != nullptr) {
        dialog->Dispatch();
    }
}

void TalkDialog::Awake() {
    Dialog::Awake();
    // Portraits, plate and message stay hidden or blank until a step shows them, so no template
    // content is seen while the script loads.
    SetActive(leftCharacterObject, false);
    SetActive(rightCharacterObject, false);
    SetActive(namePanel, false);
    if (engine::ui::Text* text = messageBox.Get()) {
        text->SetText("");
    }
    if (engine::ui::Button* button = tapButton.Get()) {
        ButtonExtensions::OnClickWithNgDouble(*button, *this, [this] { TapNext(); });
    }
    if (engine::ui::Button* button = skipButton.Get()) {
        ButtonExtensions::OnClickWithNgDouble(*button, *this, [this] { TapSkipButton(); });
    }
}

void TalkDialog::Update() {
    Dialog::Update();
    elapsed_ += GetWorld().DeltaTime();
}

// Starts the step at talkIndex, or closes the dialog when there is no script or no step left. With
// two flows, the calls at index 0 and 1 play them and the call at index 2 closes.
void TalkDialog::Dispatch() {
    if (talks == nullptr || talkIndex >= static_cast<int>(talks->flows.size())) {
        Close();
        return;
    }
    currentFlow = talks->flows[static_cast<std::size_t>(talkIndex)];
    if (engine::ui::Text* text = messageBox.Get()) {
        text->SetText("");
    }
    lastShowFlowTime = elapsed_;
    SetActive(namePanel, false);
    // Moved on before the switch because a change step calls Dispatch again from inside it;
    // otherwise that call would repeat the same step without end.
    ++talkIndex;
    const TalksMaster::Flow& flow = *currentFlow;
    using Kind = TalksMaster::Kind;
    switch (flow.kind) {
    case Kind::Talk: {
        const Side side = flow.showCharacterPosition == TalksMaster::ShowCharacter::Left    ? Side::Left
                          : flow.showCharacterPosition == TalksMaster::ShowCharacter::Right ? Side::Right
                                                                                            : Side::None;
        // Narration has no speaker, so the plate hidden above stays hidden.
        if (side != Side::None) {
            StartRoutine(ShowName(flow.nameId));
        }
        StartRoutine(ShowText(flow.GetTalk()));
        StartRoutine(Speaker(side));
        break;
    }
    case Kind::ShowLeftCharacer:
    case Kind::ShowRightCharacter:
        StartRoutine(ShowCharacter(flow.kind == Kind::ShowLeftCharacer ? Side::Left : Side::Right,
                                   flow.characterSprite));
        break;
    case Kind::ChangeLeftCharacter:
    case Kind::ChangeRightCharacter:
        if (engine::ui::Image* image =
                Picture(flow.kind == Kind::ChangeLeftCharacter ? Side::Left : Side::Right).Get()) {
            image->sprite = flow.characterSprite;
        }
        // A change has no animation, so the next step starts within this call. The inner Dispatch
        // overwrites currentFlow, which flow refers to, so nothing after it may read flow. The
        // routines take their strings by value for the same reason.
        Dispatch();
        break;
    case Kind::RemoveLeftCharacter:
    case Kind::RemoveRightCharacter:
        StartRoutine(HideCharacter(flow.kind == Kind::RemoveLeftCharacter ? Side::Left : Side::Right));
        break;
    default:
        // An unknown step holds the scene; only the skip button ends it.
        break;
    }
}

// Only a spoken line can be tapped away; during portrait steps a tap would start the next step and
// the animation's own Dispatch would then skip one.
bool TalkDialog::CanTap() const {
    if (!currentFlow || currentFlow->kind != TalksMaster::Kind::Talk) {
        return false;
    }
    const double gate = Settings::ProductionMode ? TapGateSeconds : DevelopmentTapGateSeconds;
    // The comparison is strict: in production a line begun at 2.0 is still held at 2.5 and can be
    // tapped just after it.
    return elapsed_ - lastShowFlowTime > gate;
}

void TalkDialog::TapNext() {
    if (!CanTap()) {
        return;
    }
    PlayerStatus::PlaySEToTap();
    Dispatch();
}

void TalkDialog::TapSkipButton() {
    // A talk on its way out asks nothing more.
    if (isClosing) {
        return;
    }
    // The confirmation may outlive the talk (it ended, or left with its scene): then OK does nothing.
    const Ref<TalkDialog> self(this);
    ConfirmDialog::Show(GetWorld(), Localization::MultiLine::Get("SkipConfirm", localize), [self] {
        if (TalkDialog* dialog = self.Get(); dialog != nullptr && !dialog->isClosing) {
            dialog->Close();
        }
    });
}

std::string TalkDialog::GetName(const std::string& nameId) const {
    // The lord is tested before the names, so the player's castle name wins over any entry with
    // that id and needs no loaded names.
    if (nameId == LordId) {
        return CastleName();
    }
    return nameMaster != nullptr ? nameMaster->NameOf(nameId) : std::string(NameMaster::UnknownName);
}

void TalkDialog::AfterClose() {
    // No longer on screen: a talk asked for from here on (the next in the queue, or one the
    // callback asks for) is not refused as a second copy of this one.
    GetWorld().Destroy(GetGameObject());
    // With a talk queued, this talk's callback is not run here; PlayQueued passes it on to run
    // after the last talk.
    if (queued_.empty()) {
        if (callback) {
            callback();
        }
    } else {
        PlayQueued();
    }
    Dialog::AfterClose();
}

// Joins this talk's callback and the queued one's into the next talk's single callback. If A
// (callback a) has B (b) and C (c) queued, B opens with a then b, and C with a, b then c, so all
// three run in that order when C closes.
void TalkDialog::PlayQueued() {
    engine::World& world = GetWorld();
    QueuedTalk next = std::move(queued_.front());
    queued_.pop_front();
    std::function<void()> both = [first = std::move(callback), then = std::move(next.callback)] {
        if (first) {
            first();
        }
        if (then) {
            then();
        }
    };
    // Passed as a copy, so the local one can still be called below if no dialog opened.
    Show(world, next.talkId, both);
    TalkDialog* following = Showing(world);
    if (following == nullptr) {
        // The next talk could not open: whoever waits goes on.
        both();
        return;
    }
    // Handed over only now because the next dialog does not exist before Show; it plays the rest
    // when it closes in turn.
    following->queued_ = std::move(queued_);
}

// The names come from this dialog's own load on both paths, so they are released without an
// ownership test, unlike the script.
void TalkDialog::OnDestroy() {
    if (talks != nullptr && ownsTalks_) {
        talks->DestroyAddressableAssets();
    }
    if (nameMaster != nullptr) {
        nameMaster->DestroyAddressableAssets();
    }
    Dialog::OnDestroy();
}

// None would give the left side; Speaker therefore settles narration to real sides before asking.
Ref<GameObject> TalkDialog::Holder(Side side) const {
    return side == Side::Right ? rightCharacterObject : leftCharacterObject;
}

Ref<engine::ui::Image> TalkDialog::Picture(Side side) const {
    return side == Side::Right ? rightCharacterImage : leftCharacterImage;
}

engine::Routine TalkDialog::ShowName(std::string nameId) {
    GameObject* plate = namePanel.Get();
    if (plate == nullptr) {
        co_return;
    }
    plate->SetActive(true);
    if (engine::ui::Text* text = nameText.Get()) {
        text->SetText(GetName(nameId));
    }
    // Made transparent in the same run that activates the plate, before the first wait, so it does
    // not flash at full strength.
    GameObjectExtentions::SetAlpha(*plate, 0);
    UI::Animation stepper(NameSeconds);
    while (stepper.IsNext(GetWorld().DeltaTime())) {
        if (GameObject* shown = namePanel.Get()) {
            GameObjectExtentions::SetAlpha(*shown, std::clamp(stepper.timeStep, 0.0f, 1.0f));
        }
        co_await engine::NextFrame{};
    }
    // The last step may fall short of 1, so the end value is set outright.
    if (GameObject* shown = namePanel.Get()) {
        GameObjectExtentions::SetAlpha(*shown, 1);
    }
}

// Fades a line in as ShowName does the plate. The text is swapped while transparent, and the
// castle name is filled in first so the placeholder is never shown.
engine::Routine TalkDialog::ShowText(std::string line) {
    engine::ui::Text* text = messageBox.Get();
    if (text == nullptr) {
        co_return;
    }
    GameObjectExtentions::SetAlpha(text->GetGameObject(), 0);
    text->SetText(WithCastleName(std::move(line)));
    UI::Animation stepper(TextSeconds);
    while (stepper.IsNext(GetWorld().DeltaTime())) {
        if (engine::ui::Text* shown = messageBox.Get()) {
            GameObjectExtentions::SetAlpha(shown->GetGameObject(), std::clamp(stepper.timeStep, 0.0f, 1.0f));
        }
        co_await engine::NextFrame{};
    }
    if (engine::ui::Text* shown = messageBox.Get()) {
        GameObjectExtentions::SetAlpha(shown->GetGameObject(), 1);
    }
}

// Slides a portrait in from its side and then dispatches the next step. Without a rectangle or
// picture it moves on at once, so a missing part cannot stall the script; if the holder goes
// during the slide, the routine ends without a Dispatch.
engine::Routine TalkDialog::ShowCharacter(Side side, std::string sprite) {
    const Ref<GameObject> holder = Holder(side);
    engine::ui::RectTransform* rect = RectOf(holder);
    engine::ui::Image* image = Picture(side).Get();
    if (rect == nullptr || image == nullptr) {
        Dispatch();
        co_return;
    }
    // Undoes what earlier steps may have left on this side: the smaller scale and grey of a dimmed
    // portrait, and the zero alpha of a removed one.
    holder->GetTransform().localScale = {1, 1, 1};
    image->sprite = sprite;
    image->color = White;
    GameObjectExtentions::SetAlpha(image->GetGameObject(), 1);
    // An unknown sprite keeps the rectangle's previous size.
    if (const auto* picture = GetWorld().Drawing().Sprites().Find(sprite)) {
        rect->sizeDelta = picture->size;
    }
    holder->SetActive(true);
    // Only x moves; the height is the holder's own. The left side goes from -700 to -180, passing
    // -440 halfway, and the right side mirrors it.
    const engine::Vector2 start{EdgeX(side, OffScreenX), rect->anchoredPosition.y};
    const engine::Vector2 end{EdgeX(side, OnScreenX), rect->anchoredPosition.y};
    UI::Animation stepper(ShowSeconds);
    while (stepper.IsNext(GetWorld().DeltaTime())) {
        engine::ui::RectTransform* moving = RectOf(holder);
        if (moving == nullptr) {
            co_return;
        }
        moving->anchoredPosition = start + (end - start) * std::clamp(stepper.timeStep, 0.0f, 1.0f);
        co_await engine::NextFrame{};
    }
    if (engine::ui::RectTransform* moved = RectOf(holder)) {
        moved->anchoredPosition = end;
    }
    Dispatch();
}

// Reverses ShowCharacter: slides the portrait out from wherever it stands while fading it, then
// starts the next step.
engine::Routine TalkDialog::HideCharacter(Side side) {
    const Ref<GameObject> holder = Holder(side);
    const Ref<engine::ui::Image> picture = Picture(side);
    engine::ui::RectTransform* rect = RectOf(holder);
    if (rect == nullptr || picture.Gone()) {
        Dispatch();
        co_return;
    }
    const engine::Vector2 start = rect->anchoredPosition;
    const engine::Vector2 end{EdgeX(side, OffScreenX), start.y};
    UI::Animation stepper(HideSeconds);
    while (stepper.IsNext(GetWorld().DeltaTime())) {
        engine::ui::RectTransform* moving = RectOf(holder);
        if (moving == nullptr || picture.Gone()) {
            co_return;
        }
        moving->anchoredPosition = start + (end - start) * std::clamp(stepper.timeStep, 0.0f, 1.0f);
        GameObjectExtentions::SetAlpha(picture->GetGameObject(), 1 - stepper.timeStep);
        co_await engine::NextFrame{};
    }
    if (engine::ui::Image* image = picture.Get()) {
        GameObjectExtentions::SetAlpha(image->GetGameObject(), 0);
    }
    if (engine::ui::RectTransform* moved = RectOf(holder)) {
        moved->anchoredPosition = end;
        // Deactivated only once off screen, so the whole slide is visible. ShowCharacter activates
        // it again.
        holder->SetActive(false);
    }
    Dispatch();
}

// Brings the speaking side to full scale and White while the other shrinks to DimmedScale and
// turns Grey. For narration the left side takes the main role, but only as a label, since both
// sides then get the dimmed target.
engine::Routine TalkDialog::Speaker(Side side) {
    const Side mainSide = side == Side::Right ? Side::Right : Side::Left;
    const Side subSide = mainSide == Side::Right ? Side::Left : Side::Right;
    const Ref<GameObject> mainHolder = Holder(mainSide);
    const Ref<GameObject> subHolder = Holder(subSide);
    const Ref<engine::ui::Image> mainPicture = Picture(mainSide);
    const Ref<engine::ui::Image> subPicture = Picture(subSide);
    if (mainHolder.Gone() || subHolder.Gone() || mainPicture.Gone() || subPicture.Gone()) {
        co_return;
    }
    // Read once before the loop: Apply blends from fixed starting values, and reading the scale it
    // has just changed would bend the motion.
    const engine::Vector3 mainScale = mainHolder->GetTransform().localScale;
    const engine::Vector3 subScale = subHolder->GetTransform().localScale;
    if (mainScale.y >= 1 && subScale.y < 1) {
        // The speaker is already forward and the other back.
        co_return;
    }
    const Look dimmedFrom{subScale, White};
    const Look dimmed{engine::Vector3{1, 1, 1} * DimmedScale, Grey};
    // Narration dims both portraits; otherwise the speaker comes forward.
    const Look mainFrom = side == Side::None ? dimmedFrom : Look{mainScale, mainPicture->color};
    const Look mainTo = side == Side::None ? dimmed : Look{{1, 1, 1}, White};
    UI::Animation stepper(SpeakerSeconds);
    while (stepper.IsNext(GetWorld().DeltaTime())) {
        const float t = std::clamp(stepper.timeStep, 0.0f, 1.0f);
        Apply(mainHolder, mainPicture, mainFrom, mainTo, t);
        Apply(subHolder, subPicture, dimmedFrom, dimmed, t);
        co_await engine::NextFrame{};
    }
    // Lands both sides on their exact targets, which also lets the scale test above recognise a
    // settled speaker when the same side talks again.
    Apply(mainHolder, mainPicture, mainFrom, mainTo, 1);
    Apply(subHolder, subPicture, dimmedFrom, dimmed, 1);
}

namespace {

// The quoted names are separate from the member names, so renaming a member leaves its key
// unchanged.
void RegisterTalkDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<TalkDialog>("TalkDialog", [](engine::templates::FieldTable<TalkDialog>& table) {
        DialogFields(table)
            .Reference<engine::GameObject>("rightCharacterObject", &TalkDialog::rightCharacterObject)
            .Reference<engine::GameObject>("leftCharacterObject", &TalkDialog::leftCharacterObject)
            .Reference<engine::ui::Image>("rightCharacterImage", &TalkDialog::rightCharacterImage)
            .Reference<engine::ui::Image>("leftCharacterImage", &TalkDialog::leftCharacterImage)
            .Reference<engine::GameObject>("namePanel", &TalkDialog::namePanel)
            .Reference<engine::ui::Text>("nameText", &TalkDialog::nameText)
            .Reference<engine::ui::Text>("messageBox", &TalkDialog::messageBox)
            .Reference<engine::ui::Button>("tapButton", &TalkDialog::tapButton)
            .Reference<engine::ui::Button>("skipButton", &TalkDialog::skipButton)
            .Field("localize", &TalkDialog::localize);
    });
}

} // namespace

// Uses the same Path constant as Open, IsShow and Showing, so a change to it reaches them
// together.
const DialogRegistration TalkDialog::Registration{"TalkDialog", DialogRegistration::Source::BuiltIn, Path,
                                                  &RegisterTalkDialogComponents};
