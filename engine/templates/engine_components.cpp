#include "engine/templates/engine_components.h"

#include "engine/drawing/sprite_renderer.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"

namespace engine::templates {
namespace {

// Fields every graphic has.
template <class T> void GraphicFields(FieldTable<T>& table) {
    table.Field("color", &T::color).Field("raycastTarget", &T::raycastTarget);
}

} // namespace

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<ui::Canvas>("Canvas", [](FieldTable<ui::Canvas>& table) {
        table.Field("renderMode", &ui::Canvas::renderMode)
            .Field("referenceResolution", &ui::Canvas::referenceResolution)
            .Field("scaleMode", &ui::Canvas::scaleMode)
            .Field("matchWidthOrHeight", &ui::Canvas::matchWidthOrHeight)
            .Field("sortingOrder", &ui::Canvas::sortingOrder);
    });
    registry.Register<ui::Image>("Image", [](FieldTable<ui::Image>& table) {
        GraphicFields(table);
        table.Media("sprite", &ui::Image::sprite)
            .Field("type", &ui::Image::type)
            .Field("fillMethod", &ui::Image::fillMethod)
            .Field("fillAmount", &ui::Image::fillAmount)
            .Field("material", &ui::Image::material)
            .Field("preserveAspect", &ui::Image::preserveAspect);
    });
    registry.Register<ui::Text>("Text", [](FieldTable<ui::Text>& table) {
        GraphicFields(table);
        table
            .Property<std::string>("text",
                                   [](ui::Text& text, std::string value) { text.SetText(std::move(value)); })
            .Field("fontSize", &ui::Text::fontSize)
            .Field("alignment", &ui::Text::alignment)
            .Field("horizontalOverflow", &ui::Text::horizontalOverflow)
            .Field("verticalOverflow", &ui::Text::verticalOverflow)
            .Field("supportRichText", &ui::Text::supportRichText);
    });
    registry.Register<ui::Button>("Button", [](FieldTable<ui::Button>& table) {
        table
            .Property<bool>("interactable",
                            [](ui::Button& button, bool value) { button.SetInteractable(value); })
            .Field("pressedColor", &ui::Button::pressedColor)
            .Field("disabledColor", &ui::Button::disabledColor);
    });
    registry.Register<ui::RectMask>("RectMask");
    registry.Register<drawing::SpriteRenderer>(
        "SpriteRenderer", [](FieldTable<drawing::SpriteRenderer>& table) {
            table.Media("sprite", &drawing::SpriteRenderer::sprite)
                .Field("color", &drawing::SpriteRenderer::color)
                .Field("sortingOrder", &drawing::SpriteRenderer::sortingOrder)
                .Field("flipX", &drawing::SpriteRenderer::flipX)
                .Field("drawSize", &drawing::SpriteRenderer::drawSize)
                .Field("maskInteraction", &drawing::SpriteRenderer::maskInteraction);
        });
    registry.Register<drawing::SpriteMask>("SpriteMask", [](FieldTable<drawing::SpriteMask>& table) {
        table.Media("sprite", &drawing::SpriteMask::sprite);
    });
}

} // namespace engine::templates
