/*
 * Tells a registry how the engine's UI and drawing components are named in templates and which of
 * their members can be authored. Each described type fills a field table, whose entries bundle the
 * check of the JSON, the way to apply it and the way to copy it to a clone. The kind of entry
 * picks that behaviour: plain members, accessors, media addresses or object paths. CloneObject's
 * field pass carries over only what is listed here.
 */
#include "engine/templates/engine_components.h"

#include "engine/drawing/particle_emitter.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/list_view.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scale_to_fit.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine::templates {
namespace {

// Fields every graphic has.
template <class T> void GraphicFields(FieldTable<T>& table) {
    // Inherited members work too: the pointer then has the base's type, which Field accepts as
    // long as T derives from it.
    table.Field("color", &T::color).Field("raycastTarget", &T::raycastTarget);
}

} // namespace

// Works on the registry passed in. GetComponentRegistry calls this while building its static
// instance, so calling it from here would re-enter that initialisation, which is undefined. On an
// empty registry the fifteen registrations leave Generation at 15.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<ui::Canvas>("Canvas", [](FieldTable<ui::Canvas>& table) {
        // The table refers to a ComponentType local to Register, so it is good only while this
        // lambda runs; the stored field functions keep the member pointers, not the table.
        table.Field("renderMode", &ui::Canvas::renderMode)
            .Field("referenceResolution", &ui::Canvas::referenceResolution)
            .Field("scaleMode", &ui::Canvas::scaleMode)
            .Field("matchWidthOrHeight", &ui::Canvas::matchWidthOrHeight)
            .Field("sortingOrder", &ui::Canvas::sortingOrder);
    });
    registry.Register<ui::Image>("Image", [](FieldTable<ui::Image>& table) {
        GraphicFields(table);
        // Media accepts only a string and marks the field as a media address; material below is a
        // plain Value field without that mark.
        table.Media("sprite", &ui::Image::sprite)
            .Field("type", &ui::Image::type)
            .Field("fillMethod", &ui::Image::fillMethod)
            .Field("fillAmount", &ui::Image::fillAmount)
            .Field("material", &ui::Image::material)
            .Field("preserveAspect", &ui::Image::preserveAspect);
    });
    registry.Register<ui::Text>("Text", [](FieldTable<ui::Text>& table) {
        GraphicFields(table);
        // Text goes through SetText instead of a member. The type is spelled out because it can't
        // be deduced from lambdas, and the getter is what gives the field a copy function; without
        // one a clone would keep the default text.
        table
            .Property<std::string>(
                "text", [](const ui::Text& text) { return text.GetText(); },
                [](ui::Text& text, std::string value) { text.SetText(std::move(value)); })
            .Field("fontSize", &ui::Text::fontSize)
            .Field("alignment", &ui::Text::alignment)
            .Field("horizontalOverflow", &ui::Text::horizontalOverflow)
            .Field("verticalOverflow", &ui::Text::verticalOverflow)
            .Field("supportRichText", &ui::Text::supportRichText);
    });
    registry.Register<ui::Button>("Button", [](FieldTable<ui::Button>& table) {
        // Accessors serve interactable here and in Toggle, while InputField and Slider expose it
        // as a plain member; its name in a template is the same either way.
        table
            .Property<bool>(
                "interactable", [](const ui::Button& button) { return button.Interactable(); },
                [](ui::Button& button, bool value) { button.SetInteractable(value); })
            .Field("pressedColor", &ui::Button::pressedColor)
            .Field("disabledColor", &ui::Button::disabledColor);
    });
    // Authored as an object's "rect"; named here so references to it can be checked.
    registry.Register<ui::RectTransform>("RectTransform");
    // Has no fields, so a clone's mask keeps the class's defaults; being registered is still what
    // lets CloneObject add one.
    registry.Register<ui::RectMask>("RectMask");
    registry.Register<ui::ScaleToFit>("ScaleToFit", [](FieldTable<ui::ScaleToFit>& table) {
        table.Field("contentSize", &ui::ScaleToFit::contentSize);
    });
    registry.Register<ui::ScrollRect>("ScrollRect", [](FieldTable<ui::ScrollRect>& table) {
        // Reference resolves a path to the object or its component, as the member's type asks, and
        // gives a null Ref when nothing matches. In a clone, content inside the copied tree
        // becomes its copy; content outside it stays shared with the original.
        table.Reference("content", &ui::ScrollRect::content)
            .Reference("viewport", &ui::ScrollRect::viewport)
            .Field("horizontal", &ui::ScrollRect::horizontal)
            .Field("vertical", &ui::ScrollRect::vertical)
            .Field("scrollSensitivity", &ui::ScrollRect::scrollSensitivity);
    });
    registry.Register<ui::ListView>("ListView", [](FieldTable<ui::ListView>& table) {
        table.Field("rowHeightScale", &ui::ListView::rowHeightScale);
    });
    registry.Register<ui::InputField>("InputField", [](FieldTable<ui::InputField>& table) {
        table.Reference("textComponent", &ui::InputField::textComponent)
            .Reference("placeholder", &ui::InputField::placeholder)
            .Field("characterLimit", &ui::InputField::characterLimit)
            .Field("lineType", &ui::InputField::lineType)
            .Field("interactable", &ui::InputField::interactable)
            .Property<std::string>(
                "text", [](const ui::InputField& field) { return field.GetText(); },
                [](ui::InputField& field, std::string text) { field.SetText(std::move(text)); });
    });
    registry.Register<ui::Slider>("Slider", [](FieldTable<ui::Slider>& table) {
        // The order of this chain doesn't decide the order of copying: fields sit in a map sorted
        // by name, so a clone has maxValue and minValue before SetValue runs.
        table.Field("minValue", &ui::Slider::minValue)
            .Field("maxValue", &ui::Slider::maxValue)
            .Field("wholeNumbers", &ui::Slider::wholeNumbers)
            .Field("interactable", &ui::Slider::interactable)
            .Reference("fillRect", &ui::Slider::fillRect)
            .Reference("handleRect", &ui::Slider::handleRect)
            .Property<float>(
                "value", [](const ui::Slider& slider) { return slider.Value(); },
                [](ui::Slider& slider, float value) { slider.SetValue(value); });
    });
    registry.Register<ui::Toggle>("Toggle", [](FieldTable<ui::Toggle>& table) {
        // By name, graphic comes before isOn, so SetIsOn runs on a clone whose graphic is already
        // remapped.
        table.Reference("graphic", &ui::Toggle::graphic)
            .Property<bool>(
                "isOn", [](const ui::Toggle& toggle) { return toggle.IsOn(); },
                [](ui::Toggle& toggle, bool on) { toggle.SetIsOn(on); })
            .Property<bool>(
                "interactable", [](const ui::Toggle& toggle) { return toggle.Interactable(); },
                [](ui::Toggle& toggle, bool value) { toggle.SetInteractable(value); });
    });
    registry.Register<drawing::SpriteRenderer>(
        "SpriteRenderer", [](FieldTable<drawing::SpriteRenderer>& table) {
            table.Media("sprite", &drawing::SpriteRenderer::sprite)
                .Field("color", &drawing::SpriteRenderer::color)
                .Field("sortingOrder", &drawing::SpriteRenderer::sortingOrder)
                .Field("flipX", &drawing::SpriteRenderer::flipX)
                .Field("drawSize", &drawing::SpriteRenderer::drawSize)
                .Field("maskInteraction", &drawing::SpriteRenderer::maskInteraction);
        });
    registry.Register<drawing::ParticleEmitter>("ParticleEmitter",
                                                [](FieldTable<drawing::ParticleEmitter>& table) {
                                                    using drawing::ParticleEmitter;
                                                    // The seed is copied like the rest, so a clone has
                                                    // the same one as its original.
                                                    table.Media("sprite", &ParticleEmitter::sprite)
                                                        .Field("burstCount", &ParticleEmitter::burstCount)
                                                        .Field("lifetime", &ParticleEmitter::lifetime)
                                                        .Field("speed", &ParticleEmitter::speed)
                                                        .Field("direction", &ParticleEmitter::direction)
                                                        .Field("spread", &ParticleEmitter::spread)
                                                        .Field("gravity", &ParticleEmitter::gravity)
                                                        .Field("startColor", &ParticleEmitter::startColor)
                                                        .Field("endColor", &ParticleEmitter::endColor)
                                                        .Field("startSize", &ParticleEmitter::startSize)
                                                        .Field("endSize", &ParticleEmitter::endSize)
                                                        .Field("playOnAwake", &ParticleEmitter::playOnAwake)
                                                        .Field("sortingOrder", &ParticleEmitter::sortingOrder)
                                                        .Field("seed", &ParticleEmitter::seed);
                                                });
    registry.Register<drawing::SpriteMask>("SpriteMask", [](FieldTable<drawing::SpriteMask>& table) {
        table.Media("sprite", &drawing::SpriteMask::sprite);
    });
}

} // namespace engine::templates
