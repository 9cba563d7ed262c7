#include "engine/scene/Scene.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

#include <algorithm>
#include <unordered_map>

namespace radarline {

namespace {

// Points references that land inside the copied subtree at the copy's own parts.
class CopyRemapper : public ReferenceVisitor {
public:
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    void visitObject(SceneObject*& ref) override {
        if (auto it = objects.find(ref); it != objects.end()) {
            ref = it->second;
        }
    }
    void visitComponent(Component*& ref) override {
        if (auto it = components.find(ref); it != components.end()) {
            ref = it->second;
        }
    }
};

// Calls each started, enabled behaviour of the object. Index loop: a callback may add components to
// its own object. With `whileLive`, stops as soon as a callback takes the object out of the scene.
template <typename F> void forEachBehaviour(SceneObject& object, F&& call, bool whileLive = true) {
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        if (whileLive && !object.isLive()) {
            return;
        }
        if (auto* behaviour = dynamic_cast<Behaviour*>(object.components()[i].get())) {
            if (behaviour->enabled && behaviour->hasStarted()) {
                call(*behaviour);
            }
        }
    }
}

} // namespace

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() {
    // Objects destroyed in earlier frames were detached then; the rest (including those whose
    // destruction is still pending) are detached now, once each.
    for (SceneObject* object : objects_) {
        for (auto& component : object->components_) {
            component->detached();
        }
    }
}

SceneObject& Scene::create(std::string name, SceneObject* parent) {
    storage_.push_back(std::make_unique<SceneObject>(*this, std::move(name), nextId_++));
    SceneObject& object = *storage_.back();
    objects_.push_back(&object);
    if (parent != nullptr) {
        object.transform().setParent(&parent->transform(), false);
    }
    return object;
}

void Scene::collectSubtree(const SceneObject& root, std::vector<const SceneObject*>& out) const {
    out.push_back(&root);
    for (const Transform* child : root.transform().children()) {
        collectSubtree(child->owner(), out);
    }
}

SceneObject& Scene::instantiate(const SceneObject& original) {
    return instantiate(original, original.transform().position(), original.transform().rotation());
}

SceneObject& Scene::instantiate(const SceneObject& original, Vec3 position, Quat rotation) {
    std::vector<const SceneObject*> sources;
    collectSubtree(original, sources);

    CopyRemapper remap;
    std::vector<SceneObject*> copies;
    copies.reserve(sources.size());
    for (const SceneObject* source : sources) {
        SceneObject* parent = nullptr;
        if (source != &original) {
            parent = remap.objects.at(&source->transform().parent()->owner());
        }
        SceneObject& copy = create(source == &original ? source->name() + "(Clone)" : source->name(), parent);
        copy.tag_ = source->tag_;
        copy.active_ = source->active_;
        copy.transform().setLocalPosition(source->transform().localPosition());
        copy.transform().setLocalRotation(source->transform().localRotation());
        copy.transform().setLocalScale(source->transform().localScale());
        remap.objects[source] = &copy;
        copies.push_back(&copy);
    }
    SceneObject& root = *copies.front();
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    root.transform().setLocalScale(original.transform().localScale());

    // Clone every component first, so that references between parts can be pointed at the copies before
    // anything is attached (attaching registers colliders and queues starts).
    std::vector<std::vector<std::unique_ptr<Component>>> cloned(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        for (const auto& component : sources[i]->components()) {
            cloned[i].push_back(component->clone());
            remap.components[component.get()] = cloned[i].back().get();
        }
    }
    for (auto& list : cloned) {
        for (auto& component : list) {
            component->visitReferences(remap);
        }
    }
    for (std::size_t i = 0; i < sources.size(); ++i) {
        for (auto& component : cloned[i]) {
            copies[i]->attach(std::move(component));
        }
    }
    return root;
}

void Scene::destroy(SceneObject& object) {
    if (object.destroyed_) {
        return;
    }
    object.destroyed_ = true;
    pendingDestroy_.push_back(&object);
    for (Transform* child : object.transform().children()) {
        destroy(child->owner());
    }
}

SceneObject* Scene::find(std::string_view name) const {
    for (SceneObject* object : objects_) {
        if (object->name() == name && object->isLive()) {
            return object;
        }
    }
    return nullptr;
}

Camera* Scene::mainCamera() const {
    for (SceneObject* object : objects_) {
        if (!object->isLive()) {
            continue;
        }
        if (auto* camera = object->get<Camera>(); camera != nullptr && camera->isMain) {
            return camera;
        }
    }
    return nullptr;
}

void Scene::queueStart(Behaviour& behaviour) {
    if (!behaviour.queuedForStart_) {
        behaviour.queuedForStart_ = true;
        pendingStart_.push_back(&behaviour);
    }
}

void Scene::runPendingStarts() {
    // A start may make new objects; those start in the same pass, before any of their steps.
    while (!pendingStart_.empty()) {
        std::vector<Behaviour*> batch;
        batch.swap(pendingStart_);
        std::vector<Behaviour*> waiting;
        bool startedAny = false;
        for (Behaviour* behaviour : batch) {
            SceneObject& object = behaviour->owner();
            if (object.isDestroyed()) {
                continue;
            }
            if (!object.activeInHierarchy() || !behaviour->enabled) {
                // Starts once it is first active.
                waiting.push_back(behaviour);
                continue;
            }
            behaviour->started_ = true;
            startedAny = true;
            behaviour->start();
        }
        pendingStart_.insert(pendingStart_.begin(), waiting.begin(), waiting.end());
        if (!startedAny) {
            break;
        }
    }
}

void Scene::fixedStep() {
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        forEachBehaviour(*objects_[i], [](Behaviour& b) { b.fixedUpdate(); });
    }
    dispatchContacts(physics_.step(engine_->clock().fixedDeltaTime()));
}

void Scene::dispatchContacts(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& event : events) {
        SceneObject& a = event.a->owner();
        SceneObject& b = event.b->owner();
        // A party taken out before this contact came up hears of nothing more. Once a contact is being
        // delivered, both parties hear of it, even when the first one's callback removes either.
        if (!a.isLive() || !b.isLive()) {
            continue;
        }
        auto deliver = [&event](SceneObject& self, Collider& other) {
            forEachBehaviour(
                self,
                [&](Behaviour& behaviour) {
                    switch (event.kind) {
                    case ContactKind::CollisionEnter:
                        behaviour.onCollisionEnter(other);
                        break;
                    case ContactKind::CollisionExit:
                        behaviour.onCollisionExit(other);
                        break;
                    case ContactKind::TriggerEnter:
                        behaviour.onTriggerEnter(other);
                        break;
                    case ContactKind::TriggerStay:
                        behaviour.onTriggerStay(other);
                        break;
                    case ContactKind::TriggerExit:
                        behaviour.onTriggerExit(other);
                        break;
                    }
                },
                false);
        };
        deliver(a, *event.b);
        deliver(b, *event.a);
    }
}

void Scene::frameStep(float scaledSeconds) {
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        forEachBehaviour(*objects_[i], [](Behaviour& b) { b.update(); });
    }
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject& object = *objects_[i];
        if (!object.isLive()) {
            continue;
        }
        for (std::size_t c = 0; c < object.components().size(); ++c) {
            object.components()[c]->frameTick(scaledSeconds);
        }
    }
}

void Scene::endFrame() {
    if (pendingDestroy_.empty()) {
        return;
    }
    std::vector<SceneObject*> gone;
    gone.swap(pendingDestroy_);
    for (SceneObject* object : gone) {
        for (auto& component : object->components_) {
            component->detached();
        }
    }
    for (SceneObject* object : gone) {
        // Children go with their parent; only a destroyed object under a surviving parent is detached.
        Transform* parent = object->transform().parent();
        if (parent != nullptr && !parent->owner().isDestroyed()) {
            object->transform().setParent(nullptr, true);
        }
    }
    std::erase_if(objects_, [](SceneObject* object) { return object->isDestroyed(); });
}

} // namespace radarline
