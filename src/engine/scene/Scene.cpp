#include "engine/scene/Scene.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/EngineNames.h"
#include "engine/scene/SortedErase.h"
#include "engine/util/Prefetch.h"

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

// How many places ahead a walk over behaviours or parts asks for their memory.
constexpr std::size_t kPrefetchAhead = 8;
// How much of a part with a frame tick is asked for ahead: a tick reads past the first cache line of
// the larger parts (an animator's clocks, a particle effect's emitter), and most are no larger.
constexpr std::size_t kTickerPrefetchBytes = 256;

void prefetchSlot(const std::vector<BehaviourList::Slot>& slots, std::size_t at) {
    if (at < slots.size()) {
        prefetch(slots[at].behaviour);
        slots[at].object->prefetchHot();
    }
}

// Whether the behaviour in the slot is to be called now. Looked at just before each call: an earlier
// callback of the same walk may have destroyed, hidden or disabled it, and a callback that destroys
// its own object stops the object's later behaviours.
bool callable(const BehaviourList::Slot& slot) {
    return slot.behaviour->enabled && slot.behaviour->hasStarted() && slot.object->isLive();
}

std::uint32_t callbackOf(ContactKind kind) {
    switch (kind) {
    case ContactKind::CollisionEnter:
        return kCollisionEnterCallback;
    case ContactKind::CollisionExit:
        return kCollisionExitCallback;
    case ContactKind::TriggerEnter:
        return kTriggerEnterCallback;
    case ContactKind::TriggerStay:
        return kTriggerStayCallback;
    case ContactKind::TriggerExit:
        return kTriggerExitCallback;
    }
    return 0;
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
    objectIds_.push_back(object.id());
    tags_.add(object);
    names_.add(object);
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
        SceneObject& copy = create(
            source == &original ? source->name() + engine_names::kCloneSuffix : source->name(), parent);
        copy.setTag(source->tag_);
        copy.setActive(source->active_);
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
    for (SceneObject* object : names_.withTag(name)) {
        if (object->isLive()) {
            return object;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (SceneObject* object : tags_.withTag(tag)) {
        if (object->isLive()) {
            found.push_back(object);
        }
    }
    return found;
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
    for (SceneObject* object : tags_.withTag(tag)) {
        if (object->isLive()) {
            return object;
        }
    }
    return nullptr;
}

SceneObject* Scene::objectWithId(std::uint64_t id) const {
    const auto at = std::lower_bound(objectIds_.begin(), objectIds_.end(), id);
    return at != objectIds_.end() && *at == id ? objects_[static_cast<std::size_t>(at - objectIds_.begin())]
                                               : nullptr;
}

void Scene::retagged(SceneObject& object, std::string_view oldTag) {
    if (!object.removed_) {
        tags_.retag(object, oldTag);
    }
}

void Scene::renamed(SceneObject& object, std::string_view oldName) {
    ++namesSerial_;
    if (!object.removed_) {
        names_.retag(object, oldName);
    }
}

std::vector<Behaviour*> Scene::collectBehaviours(BehaviourKind isKind) const {
    // All behaviours of one class are of the kind asked for or none is, so one look per class will do.
    std::vector<const BehaviourList*> classes;
    for (const auto& [type, list] : byClass_) {
        if (!list.slots().empty() && isKind(*list.slots().front().behaviour)) {
            classes.push_back(&list);
        }
    }
    std::vector<BehaviourList::Slot> slots;
    for (const BehaviourList* list : classes) {
        for (const BehaviourList::Slot& slot : list->slots()) {
            if (slot.object->isLive()) {
                slots.push_back(slot);
            }
        }
    }
    if (classes.size() > 1) {
        std::sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    }
    std::vector<Behaviour*> found;
    found.reserve(slots.size());
    for (const BehaviourList::Slot& slot : slots) {
        found.push_back(slot.behaviour);
    }
    return found;
}

void Scene::adopt(Behaviour& behaviour) {
    SceneObject& object = behaviour.owner();
    const BehaviourCallbacks callbacks = behaviour.callbacks();
    behaviour.callbackMask_ = callbacks.type != nullptr && *callbacks.type == typeid(behaviour)
                                  ? callbacks.mask
                                  : static_cast<std::uint32_t>(kAllCallbacks);
    // The object has just taken the behaviour as its last component.
    const BehaviourList::Slot slot{
        {object.id(), static_cast<std::uint32_t>(object.components().size() - 1)}, &object, &behaviour};
    object.behaviours_.push_back(&behaviour);
    // An object already taken out would never be taken out of the lists again; it is never called.
    if (object.removed_) {
        return;
    }
    if (behaviour.hasCallback(kFixedUpdateCallback)) {
        fixedSteppers_.join(slot);
    }
    if (behaviour.hasCallback(kUpdateCallback)) {
        frameSteppers_.join(slot);
    }
    BehaviourList& sameClass = byClass_[std::type_index(typeid(behaviour))];
    sameClass.join(slot);
    sameClass.settle();
    queueStart(behaviour);
}

void Scene::queueStart(Behaviour& behaviour) {
    if (!behaviour.queuedForStart_) {
        behaviour.queuedForStart_ = true;
        pendingStart_.push_back(&behaviour);
    }
}

void Scene::runPendingStarts() {
    // Behaviours of hidden objects (the templates) wait here for good, and this runs several times a
    // frame: when none of those queued can start or has gone, the queue stays as it is.
    const bool anyDue = std::any_of(pendingStart_.begin(), pendingStart_.end(), [](const Behaviour* b) {
        const SceneObject& object = b->owner();
        return object.isDestroyed() || (object.activeInHierarchy() && b->enabled);
    });
    if (!anyDue) {
        return;
    }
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

void Scene::fixedStep(float seconds) {
    // Behaviours that join during the walk wait for the next one (they have not started yet anyway).
    fixedSteppers_.settle();
    const std::vector<BehaviourList::Slot>& fixedSlots = fixedSteppers_.slots();
    for (std::size_t i = 0; i < fixedSlots.size(); ++i) {
        prefetchSlot(fixedSlots, i + kPrefetchAhead);
        const BehaviourList::Slot& slot = fixedSlots[i];
        if (callable(slot)) {
            slot.behaviour->fixedUpdate();
        }
    }
    // A copy made (or an object woken) during the walk starts after it, once this pass is over. Were its
    // new bodies in the pass, the contacts they begin in it would come before anyone of theirs could hear
    // them, and a contact begins only once: it would be lost for good. They join the next pass instead,
    // where both parties hear it begin, as a body made inside a trigger does in any physics engine.
    markStartingAfterPass();
    std::vector<ContactEvent> contacts = physics_.step(seconds);
    unmarkStartingAfterPass();
    dispatchContacts(contacts);
}

void Scene::unmarkStartingAfterPass() {
    for (SceneObject* object : startingAfterPass_) {
        object->startsAfterPass_ = false;
    }
    startingAfterPass_.clear();
}

void Scene::markStartingAfterPass() {
    for (Behaviour* behaviour : pendingStart_) {
        SceneObject& object = behaviour->owner();
        if (behaviour->enabled && !object.startsAfterPass_ && object.hasColliders_ && object.isLive()) {
            object.startsAfterPass_ = true;
            startingAfterPass_.push_back(&object);
        }
    }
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
        const std::uint32_t callback = callbackOf(event.kind);
        auto deliver = [&event, callback](SceneObject& self, Collider& other) {
            // Every behaviour of the party hears it, even after one of them removes the object. Index
            // loop: a callback may add behaviours to its own object (they have not started).
            for (std::size_t i = 0; i < self.behaviours_.size(); ++i) {
                Behaviour& behaviour = *self.behaviours_[i];
                if (!behaviour.hasCallback(callback) || !behaviour.enabled || !behaviour.hasStarted()) {
                    continue;
                }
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
            }
        };
        deliver(a, *event.b);
        deliver(b, *event.a);
    }
}

void Scene::frameStep(float scaledSeconds) {
    frameSteppers_.settle();
    const std::vector<BehaviourList::Slot>& frameSlots = frameSteppers_.slots();
    for (std::size_t i = 0; i < frameSlots.size(); ++i) {
        prefetchSlot(frameSlots, i + kPrefetchAhead);
        const BehaviourList::Slot& slot = frameSlots[i];
        if (callable(slot)) {
            slot.behaviour->update();
        }
    }
    // An object is looked at once, before its first tick: a tick that hides or destroys its own object
    // does not stop the object's later ones. Objects made during the walk are ticked in it.
    const SceneObject* object = nullptr;
    bool live = false;
    for (tickingAt_ = 0; tickingAt_ < frameTickers_.size(); ++tickingAt_) {
        // Objects far ahead, then the parts of those that may tick nearer: about a third of the parts
        // with a frame tick sit on hidden objects (the trails of the templates and of idle weapons),
        // and their memory is not asked for.
        if (tickingAt_ + 2 * kPrefetchAhead < frameTickers_.size()) {
            frameTickers_[tickingAt_ + 2 * kPrefetchAhead].object->prefetchHot();
        }
        if (tickingAt_ + kPrefetchAhead < frameTickers_.size()) {
            const FrameTicker& ahead = frameTickers_[tickingAt_ + kPrefetchAhead];
            if (ahead.object->mayBeLive()) {
                prefetchBytes(ahead.component, kTickerPrefetchBytes);
            }
        }
        const FrameTicker& ticker = frameTickers_[tickingAt_];
        if (ticker.object != object) {
            object = ticker.object;
            live = object->isLive();
        }
        if (live) {
            ticker.component->frameTick(scaledSeconds);
        }
    }
    tickingAt_ = kNotTicking;
}

void Scene::frameTickerAttached(Component& component) {
    const SceneObject& owner = component.owner();
    if (owner.isDestroyed()) {
        return;
    }
    // After every part of the same object or an earlier one; almost always at the end.
    auto at = frameTickers_.end();
    while (at != frameTickers_.begin() && (at - 1)->objectId > owner.id()) {
        --at;
    }
    const auto index = static_cast<std::size_t>(at - frameTickers_.begin());
    frameTickers_.insert(at, FrameTicker{owner.id(), &component.owner(), &component});
    // A part joining an object the walk has passed is ticked from the next frame on.
    if (tickingAt_ != kNotTicking && index <= tickingAt_) {
        ++tickingAt_;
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
    removeFromLists(gone);
}

void Scene::removeFromLists(std::vector<SceneObject*>& gone) {
    // Every list is kept in id order with the ids at hand, so the destroyed are found by search, in
    // id order, and only the lists they are in are touched: the cost follows what went, plus moving
    // down what stood after it, and no survivor's memory is read.
    std::sort(gone.begin(), gone.end(),
              [](const SceneObject* a, const SceneObject* b) { return a->id() < b->id(); });
    std::vector<std::uint64_t> ids;
    std::vector<std::uint64_t> fixedIds;
    std::vector<std::uint64_t> frameIds;
    std::vector<std::uint64_t> tickerIds;
    std::vector<std::pair<BehaviourList*, std::uint64_t>> byClass;
    ids.reserve(gone.size());
    for (SceneObject* object : gone) {
        const std::uint64_t id = object->id();
        ids.push_back(id);
        object->removed_ = true;
        bool fixed = false;
        bool frame = false;
        for (const Behaviour* behaviour : object->behaviours_) {
            fixed = fixed || behaviour->hasCallback(kFixedUpdateCallback);
            frame = frame || behaviour->hasCallback(kUpdateCallback);
            if (auto it = byClass_.find(std::type_index(typeid(*behaviour))); it != byClass_.end()) {
                byClass.emplace_back(&it->second, id);
            }
        }
        if (fixed) {
            fixedIds.push_back(id);
        }
        if (frame) {
            frameIds.push_back(id);
        }
        // Parts that tick were filed only while the object was not destroyed.
        if (std::any_of(object->components_.begin(), object->components_.end(),
                        [](const auto& component) { return component->ticksEachFrame(); })) {
            tickerIds.push_back(id);
        }
    }

    eraseSortedIdsFrom(objectIds_, objects_, ids);
    eraseSortedIdsFrom(frameTickers_, tickerIds, [this](std::size_t i) { return frameTickers_[i].objectId; });
    fixedSteppers_.dropObjects(fixedIds);
    frameSteppers_.dropObjects(frameIds);
    // An object with two behaviours of a class is there twice; each list hears of it once.
    dropByList(byClass, [](BehaviourList& list, std::span<const std::uint64_t> classIds) {
        list.dropObjects(classIds);
    });
    tags_.dropObjects(gone);
    names_.dropObjects(gone);
}

} // namespace radarline
