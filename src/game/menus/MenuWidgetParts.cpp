/*
 * Makes the shared widgets of the menu screens. Each builder creates a named object, under the
 * given parent except for addCanvas, and returns the object or its component for the caller to
 * adjust. Text and buttons go through ui_build, while canvases, boxes and sliders are put together
 * here.
 */
#include "game/menus/MenuWidgetParts.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiBuild.h"
#include "game/menus/MenuLook.h"

namespace radarline::menu_widgets {

using namespace menu_look;

SceneObject& addCanvas(Scene& scene, const std::string& name, int sortOrder) {
    SceneObject& canvas = scene.create(name);
    Panel& panel = canvas.add<Panel>();
    panel.referenceResolution = {kReferenceWidth, kReferenceHeight};
    // At 1 the scale follows the height alone, so the layout is 1080 units high on any screen and
    // only its width varies.
    panel.matchWidthOrHeight = 1;
    panel.sortOrder = sortOrder;
    return canvas;
}

SceneObject& addBox(Scene& scene, SceneObject& parent, const std::string& name, UiRect rect, Color fill,
                    Color border) {
    SceneObject& box = scene.create(name, &parent);
    box.add<UiRect>(rect);
    Panel& panel = box.add<Panel>();
    panel.background = fill;
    panel.border = border;
    // A border colour with zero alpha means no frame, so it takes no width either.
    panel.borderWidth = border.a > 0 ? 3.0f : 0.0f;
    return box;
}

TextLabel& addText(Scene& scene, SceneObject& parent, const std::string& name, const std::string& text,
                   UiRect rect, float size, Color color, HAlign align) {
    return ui_build::addTextLabel(scene, parent, name, text, rect, size, color, align);
}

Button& addButton(Scene& scene, SceneObject& parent, const std::string& name, const std::string& caption,
                  UiRect rect, float size) {
    return ui_build::addButton(scene, parent, name, caption, rect, size);
}

Slider& addSlider(Scene& scene, SceneObject& parent, const std::string& name, const std::string& caption,
                  UiRect rect) {
    // The caption stands just above the slider, whatever the slider's pivot.
    constexpr float kCaptionHeight = 36;
    // The caption keeps the slider's pivot, so the shift depends on it. For a slider 44 high, a
    // pivot of 0 gives 44 + 6 = 50 and a pivot of 1 gives 6 + 36 = 42; both leave the caption's
    // lower edge 6 units above the slider.
    UiRect captionRect = rect;
    const float py = rect.pivot.y;
    captionRect.anchoredPosition.y += (1 - py) * rect.sizeDelta.y + 6 + py * kCaptionHeight;
    captionRect.sizeDelta.y = kCaptionHeight;
    addText(scene, parent, "cap_" + name, caption, captionRect, kCaptionSize, kCaption, HAlign::Left);
    SceneObject& object = scene.create(name, &parent);
    object.add<UiRect>(rect);
    return object.add<Slider>();
}

} // namespace radarline::menu_widgets
