/*
 * Flattens a scene's panels and widgets into one list in drawing order and answers questions about
 * that layout. Root panels are filtered and sorted first, then their trees are walked depth first,
 * with rectangles kept in the root's reference units and scaled to pixels only when stored. Modal
 * covering comes last because it depends on positions in the finished list. No layout is kept
 * between calls: coveredBy() lays everything out again, while screenRect() follows one object's
 * ancestors and must place rectangles by the same rules as the walk.
 */
#include "engine/ui/UiTree.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiStyle.h"

#include <algorithm>

namespace radarline {

namespace {

// An unusable control dims itself and everything drawn on it (its caption, its icon).
bool isUnusableControl(const SceneObject& object) {
    if (const auto* button = object.get<Button>();
        button != nullptr && button->enabled && !button->interactable) {
        return true;
    }
    if (const auto* slider = object.get<Slider>();
        slider != nullptr && slider->enabled && !slider->interactable) {
        return true;
    }
    const auto* field = object.get<InputField>();
    return field != nullptr && field->enabled && !field->interactable;
}

void visit(SceneObject& object, const Rect& parentRect, float scale, bool parentDimmed,
           std::vector<UiNode>& out) {
    // Returning here drops the whole subtree, so children of an inactive or destroyed object get
    // no node either.
    if (!object.activeSelf() || object.isDestroyed()) {
        return;
    }
    const UiRect* layout = object.get<UiRect>();
    const Rect rect = layout != nullptr ? layout->placeIn(parentRect) : parentRect;
    const bool dimmed = parentDimmed || isUnusableControl(object);
    // Only the stored copy is scaled. Children are placed in the unscaled rectangle, otherwise the
    // scale would be applied again at every level.
    out.push_back({&object, rect.scaled(scale), scale, dimmed});
    for (Transform* child : object.transform().children()) {
        visit(child->owner(), rect, scale, dimmed, out);
    }
}

} // namespace

std::vector<const Panel*> UiTree::rootPanels(const Scene& scene) {
    std::vector<const Panel*> roots;
    for (const SceneObject* object : scene.objects()) {
        const Panel* panel = object->get<Panel>();
        if (panel != nullptr && panel->enabled && object->isLive() && panel->isRoot()) {
            roots.push_back(panel);
        }
    }
    // Stability keeps equal sort orders in scene order: orders 1, 0, 1 become 0, then the two 1s
    // as they stood.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Panel* a, const Panel* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

std::vector<UiNode> UiTree::collect(const Scene& scene, const Screen& screen) {
    std::vector<UiNode> nodes;
    for (const Panel* root : rootPanels(scene)) {
        SceneObject& object = root->owner();
        const float scale = root->scaleFactor(screen);
        const Rect rect = root->rootRect(screen);
        // The root itself ignores any layout of its own: it is the screen.
        nodes.push_back({&object, rect.scaled(scale), scale, false});
        for (Transform* child : object.transform().children()) {
            visit(child->owner(), rect, scale, false, nodes);
        }
    }
    // A prompt or an overlay holds the player until it goes: what lies under it looks out of use and is.
    const std::size_t open = firstOpenNode(nodes);
    // With five nodes and the modal panel at index 3, nodes 0 to 2 are covered. That includes the
    // ancestors of a nested modal panel, as they come before it in the list.
    for (std::size_t i = 0; i < open; ++i) {
        nodes[i].covered = true;
        nodes[i].dimmed = true;
    }
    return nodes;
}

std::size_t UiTree::firstOpenNode(const std::vector<UiNode>& nodes) {
    // Searching from the back makes the modal panel drawn last win. The decrement inside the test
    // lets the unsigned index reach 0 without wrapping.
    for (std::size_t i = nodes.size(); i-- > 0;) {
        const Panel* panel = nodes[i].object->get<Panel>();
        if (panel != nullptr && panel->enabled && panel->modal) {
            return i;
        }
    }
    return 0;
}

const SceneObject* UiTree::coveredBy(const Scene& scene, const Screen& screen, const SceneObject& object) {
    const std::vector<UiNode> nodes = collect(scene, screen);
    for (const UiNode& node : nodes) {
        if (node.object == &object) {
            return node.covered ? nodes[firstOpenNode(nodes)].object : nullptr;
        }
    }
    return nullptr;
}

const Panel* UiTree::rootPanelOf(const SceneObject& object) {
    const Panel* root = nullptr;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (const Panel* panel = t->owner().get<Panel>()) {
            // Overwritten on the way up, so the outermost panel wins; a disabled panel counts too.
            root = panel;
        }
    }
    return root;
}

Rect UiTree::screenRect(const SceneObject& object, const Screen& screen) {
    std::vector<const SceneObject*> chain;
    const Panel* root = rootPanelOf(object);
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        // The root's own layout is left out, as in collect(). For the root itself the chain stays
        // empty and its root rectangle is the result.
        if (root != nullptr && &t->owner() == &root->owner()) {
            break;
        }
        chain.push_back(&t->owner());
    }
    float scale = 1;
    Rect rect{{0, 0}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
    if (root != nullptr) {
        scale = root->scaleFactor(screen);
        rect = root->rootRect(screen);
    }
    // The chain runs from the object upwards, so it is read backwards: each placement needs its
    // parent's rectangle first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (const UiRect* layout = (*it)->get<UiRect>()) {
            rect = layout->placeIn(rect);
        }
    }
    return rect.scaled(scale);
}

Rect UiTree::touchArea(const Rect& drawn, const Screen& screen) {
    const float least = UiStyle::minTouchDp * screen.density;
    const Vec2 centre = drawn.centre();
    // Each axis grows separately: if the minimum comes to 96 pixels, a 40 by 200 control takes
    // touches over 96 by 200, 28 more on the left and right.
    const float halfWidth = std::max(drawn.width(), least) * 0.5f;
    const float halfHeight = std::max(drawn.height(), least) * 0.5f;
    return {{centre.x - halfWidth, centre.y - halfHeight}, {centre.x + halfWidth, centre.y + halfHeight}};
}

float UiTree::textPixels(float fontSize, float scale, const Screen& screen) {
    return std::max(fontSize * scale, UiStyle::minTextDp * screen.density);
}

bool UiTree::isControl(const SceneObject& object) {
    const auto* button = object.get<Button>();
    const auto* slider = object.get<Slider>();
    const auto* field = object.get<InputField>();
    // Whether the control is interactable is not asked, so a dimmed one still counts.
    return (button != nullptr && button->enabled) || (slider != nullptr && slider->enabled) ||
           (field != nullptr && field->enabled);
}

} // namespace radarline
