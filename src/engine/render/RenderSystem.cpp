#include "engine/render/RenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/WorldDrawable.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cstdint>

namespace radarline {

void RenderSystem::renderWorld(Scene& scene, const Screen& screen, DrawList& list) const {
    const Camera* camera = mainCamera(scene);
    if (camera == nullptr) {
        return;
    }
    list.clear = camera->background;

    // Scene objects are kept in creation order, so a stable sort by sortingOrder gives the tie-break.
    drawables_.clear();
    for (SceneObject* object : scene.objects()) {
        if (!object->isLive()) {
            continue;
        }
        for (const auto& component : object->components()) {
            if (const auto* drawable = dynamic_cast<const WorldDrawable*>(component.get());
                drawable != nullptr && drawable->visible) {
                drawables_.push_back(drawable);
            }
        }
    }
    std::stable_sort(
        drawables_.begin(), drawables_.end(),
        [](const WorldDrawable* a, const WorldDrawable* b) { return a->sortingOrder < b->sortingOrder; });

    WorldPainter painter(*camera, screen, list);
    for (const WorldDrawable* drawable : drawables_) {
        if (!drawable->cacheAsLayer) {
            drawable->draw(painter);
            continue;
        }
        // The drawable's address tells this frame's layers apart; a backend compares the items themselves.
        list.add(DrawLayerBegin{reinterpret_cast<std::uintptr_t>(drawable)});
        drawable->draw(painter);
        list.add(DrawLayerEnd{});
    }
    drawables_.clear();
}

} // namespace radarline
