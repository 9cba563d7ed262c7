#pragma once

#include "engine/display/Screen.h"
#include "engine/ui/Rect.h"

#include <cstddef>
#include <vector>

namespace radarline {

class Panel;
class Scene;
class SceneObject;

// One object of a user interface as laid out this frame.
struct UiNode {
    SceneObject* object = nullptr;
    // In screen pixels, origin bottom-left.
    Rect rect;
    // Screen pixels per reference unit of its root panel.
    float scale = 1;
    // The object or one above it is an unusable control, or it lies under a modal panel, so it is drawn
    // dimmed.
    bool dimmed = false;
    // Drawn before the topmost modal panel that is shown: it takes no touch and no scripted action.
    bool covered = false;
};

// Lays out the live user interfaces of a scene: every live root panel in drawing order (sort order, then
// creation order), each walked parent before children and children in their order. The last node that
// contains a point is the one on top there. Every node drawn before the last shown modal panel is
// covered by it.
class UiTree {
public:
    static std::vector<UiNode> collect(const Scene& scene, const Screen& screen);
    // The index of the topmost modal panel among `nodes`, or 0 when none is shown (nothing is covered).
    static std::size_t firstOpenNode(const std::vector<UiNode>& nodes);
    // The modal panel's object that `object` lies under, or null when it is not covered (or not shown).
    static const SceneObject* coveredBy(const Scene& scene, const Screen& screen, const SceneObject& object);
    // The root panels that take part this frame, in drawing order.
    static std::vector<const Panel*> rootPanels(const Scene& scene);
    // The topmost panel above (or on) `object`, or null when it is on no panel.
    static const Panel* rootPanelOf(const SceneObject& object);
    // `object`'s rectangle in screen pixels, laid out from its root panel (from the whole screen at scale
    // 1 when it is on no panel).
    static Rect screenRect(const SceneObject& object, const Screen& screen);
    // Where a control drawn at `drawn` (screen pixels) takes a touch: the drawn rectangle, grown about
    // its centre to at least UiStyle::minTouchDp on each side, so a small control is still thumb-sized.
    static Rect touchArea(const Rect& drawn, const Screen& screen);
    // The text size in pixels that a size in reference units is drawn at, never below UiStyle::minTextDp.
    static float textPixels(float fontSize, float scale, const Screen& screen);
    // A control a finger can press: an enabled button, slider or input field.
    static bool isControl(const SceneObject& object);
};

} // namespace radarline
