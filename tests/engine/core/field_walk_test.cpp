/*
 * Checks that the single list a behaviour gives in fields() serves two different walks. A dump,
 * through visitFields and a FieldVisitor, writes the named entries in list order and works out
 * computed ones. A copy, through instantiate, uses the same list to point references at the copy's
 * own parts. Both tests use one template, whose references lead to its two children and to an
 * object outside it.
 */
#include "support/TestEngine.h"

#include "engine/scene/Behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace radarline {
namespace {

using testing::TestEngine;

// One of each kind of entry a behaviour's list of fields can hold.
class Wired : public BehaviourOf<Wired> {
public:
    SceneObject* part = nullptr;
    SceneObject* hidden = nullptr;
    std::vector<SceneObject*> parts;
    float speed = 3;
    // Points at the fixture's counter, so calls made through a copy would be counted too. It must
    // be set before a dump, since the lambda below dereferences it unchecked.
    int* computedCalls = nullptr;

    std::string_view typeName() const override { return "Wired"; }
    void fields(FieldWalk& visit) override {
        visit("part", part);
        visit("speed", speed);
        visit("parts", parts);
        // Passed as a function, not a value, so that the walk decides whether it runs: a dump
        // calls it and gets 3 * 2 = 6, while a copy must leave it alone.
        visit("twice", [this] {
            ++*computedCalls;
            return speed * 2;
        });
        // Takes no name because it never reaches a dump, but it has to be on the list: that is how
        // a copy gets its own child here instead of the template's.
        visit.notDumped(hidden);
    }
};

// Writes each field as name=value, references by their object's name.
class FieldLog : public FieldVisitor {
public:
    std::vector<std::string> lines;

    // std::to_string prints six decimals, which is why the test expects speed=3.000000.
    void floatField(std::string_view name, float value) override { add(name, std::to_string(value)); }
    void doubleField(std::string_view name, double value) override { add(name, std::to_string(value)); }
    void intField(std::string_view name, long long value) override { add(name, std::to_string(value)); }
    void boolField(std::string_view name, bool value) override { add(name, value ? "true" : "false"); }
    void textField(std::string_view name, std::string_view value) override { add(name, std::string(value)); }
    void vectorField(std::string_view name, Vec3 /*value*/) override { add(name, "vector"); }
    void referenceField(std::string_view name, const SceneObject* value) override {
        add(name, value != nullptr ? value->name() : "null");
    }

private:
    void add(std::string_view name, const std::string& value) {
        lines.push_back(std::string(name) + "=" + value);
    }
};

struct FieldWalkFixture : ::testing::Test {
    int computedCalls = 0;
    SceneObject* templ = nullptr;
    SceneObject* first = nullptr;
    SceneObject* second = nullptr;
    SceneObject* outside = nullptr;
    TestEngine t{[this](Scene& scene) {
        outside = &scene.create("Outside");
        templ = &scene.create("Template");
        first = &scene.create("First", templ);
        second = &scene.create("Second", templ);
        auto& wired = templ->add<Wired>();
        wired.part = first;
        wired.hidden = second;
        // Mixes a child with an outside object, so that one list tests both remapping and sharing,
        // element by element.
        wired.parts = {second, outside};
        wired.computedCalls = &computedCalls;
    }};
};

TEST_F(FieldWalkFixture, DumpShowsNamedFieldsInListOrderAndLeavesOutTheUnnamed) {
    FieldLog log;
    templ->get<Wired>()->visitFields(log);
    // The list of references appears as its size, parts=2, and hidden does not appear at all.
    const std::vector<std::string> expected{"part=First", "speed=3.000000", "parts=2", "twice=6.000000"};
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(computedCalls, 1);
}

TEST_F(FieldWalkFixture, CopyRemapsEveryReferenceOnTheListAndComputesNothing) {
    SceneObject& copy = t.scene().instantiate(*templ);
    ASSERT_EQ(copy.transform().children().size(), 2u);
    auto child = copy.transform().children().begin();
    SceneObject& copyFirst = (*child)->owner();
    // Steps to the second child before dereferencing; the size assertion above makes sure there is
    // one. The children are expected in order of creation, First and then Second.
    SceneObject& copySecond = (*++child)->owner();

    const Wired& wired = *copy.get<Wired>();
    EXPECT_EQ(wired.part, &copyFirst);
    EXPECT_EQ(wired.hidden, &copySecond) << "a reference left out of dumps is still the copy's own";
    const std::vector<SceneObject*> parts{&copySecond, outside};
    EXPECT_EQ(wired.parts, parts) << "each reference in a list, the outside one shared";
    EXPECT_EQ(computedCalls, 0) << "remapping a copy must not compute the dump's values";
}

} // namespace
} // namespace radarline
