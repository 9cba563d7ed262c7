/*
 * Shared base for the UI tests: a fixture that builds an engine round a scene, puts widgets on
 * canvases, feeds touches and reads back what was drawn, and a behaviour that writes widget events
 * to a journal. A test calls build() first, since the other helpers use the engine it creates.
 * Touches are set on the input and take effect when the following frame steps; bound widgets then
 * call the recorder, which appends to the fixture's journal.
 */
#pragma once

#include "support/TestEngine.h"

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace radarline::uitest {

// A behaviour whose methods the widgets are bound to; every call lands in a shared, ordered journal as
// "<who>:<what>", so a test sees which copy heard what, and in which order.
class Recorder : public BehaviourOf<Recorder> {
public:
    // Not owned; a recorder without a journal drops its notes silently.
    std::vector<std::string>* journal = nullptr;
    std::string who = "r";
    Slider* slider = nullptr;
    InputField* field = nullptr;
    bool started = false;

    void start() override { started = true; }
    // Only the two widget references are shown to the visitor; journal, who and started are left
    // out.
    void fields(FieldWalk& visit) override {
        visit("slider", slider);
        visit("field", field);
    }

    void press() { note("press"); }
    void release() { note("release"); }
    // A click that arrives before start() gets a different entry, so an exact journal comparison
    // exposes it.
    void click() { note(started ? "click" : "click-before-start"); }
    // Needs slider to be set, as the two text notes need field. The number has six decimals: 0.5
    // is noted as "value 0.500000".
    void readSlider() { note("value " + std::to_string(slider->value())); }
    void readField() { note("text " + field->text()); }
    void endEdit() { note("end " + field->text()); }

private:
    void note(const std::string& what) {
        if (journal != nullptr) {
            journal->push_back(who + ":" + what);
        }
    }
};

// A test engine whose scene is made by the test's builder (again on every reload), with helpers to put
// widgets on a canvas and to touch the screen frame by frame.
class UiTest : public ::testing::Test {
protected:
    // Declared before the engine and so destroyed after it, because recorders in the scene point
    // here.
    std::vector<std::string> journal;
    std::unique_ptr<testing::TestEngine> t;

    // Replaces any earlier engine, so widget pointers from a previous build are dead. The builder
    // has run by the time this returns, and tests use the widgets at once. The default screen
    // matches the default canvas reference, which makes canvas units equal to pixels.
    void build(std::function<void(Scene&)> builder, Screen screen = {1920, 1080, ScreenOrientation::Any}) {
        t = std::make_unique<testing::TestEngine>(std::move(builder));
        t->engine.screen() = screen;
    }
    Scene& scene() { return t->scene(); }
    Engine& engine() { return t->engine; }
    const std::vector<std::string>& logLines() const { return t->log.lines(); }

    static Panel& canvas(Scene& scene, const std::string& name = "Canvas", Vec2 reference = {1920, 1080},
                         float match = 0.5f) {
        Panel& panel = scene.create(name).add<Panel>();
        panel.referenceResolution = reference;
        panel.matchWidthOrHeight = match;
        return panel;
    }
    static SceneObject& widget(Scene& scene, const std::string& name, SceneObject& parent,
                               const UiRect& rect) {
        SceneObject& object = scene.create(name, &parent);
        object.add<UiRect>(rect);
        return object;
    }
    Recorder& recorder(SceneObject& object, const std::string& who = "r") {
        Recorder& r = object.add<Recorder>();
        r.journal = &journal;
        r.who = who;
        return r;
    }

    void frame() { t->step(); }
    // Replaces the whole touch list, so any other finger from the frame before is gone.
    void touch(TouchPhase phase, Vec2 at, int finger = 0) {
        t->engine.input().setTouches({Touch{finger, at, {}, phase}});
        frame();
    }
    void noTouch() {
        t->engine.input().setTouches({});
        frame();
    }
    // Takes three frames; the last has no finger, so the next tap can begin afresh with the same
    // id.
    void tap(Vec2 at) {
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
        noTouch();
    }
    // Renders the current state without stepping, so pending input is not consumed.
    DrawList draw() {
        DrawList list;
        t->engine.render(list);
        return list;
    }
    // Copies the items of one kind in drawing order; empty if there are none.
    template <typename T> static std::vector<T> itemsOf(const DrawList& list) {
        std::vector<T> found;
        for (const DrawItem& item : list.items) {
            if (const T* typed = std::get_if<T>(&item)) {
                found.push_back(*typed);
            }
        }
        return found;
    }
};

// Each of the four edges may differ by the tolerance, which absorbs float rounding in the layout.
inline bool near(Rect a, Rect b, float tolerance = 0.01f) {
    return std::abs(a.min.x - b.min.x) <= tolerance && std::abs(a.min.y - b.min.y) <= tolerance &&
           std::abs(a.max.x - b.max.x) <= tolerance && std::abs(a.max.y - b.max.y) <= tolerance;
}

inline std::string show(const Rect& r) {
    return "[(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ") - (" +
           std::to_string(r.max.x) + ", " + std::to_string(r.max.y) + ")]";
}

} // namespace radarline::uitest
