/*
 * Checks the draw list a canvas produces: which items are in it, in what order, and with what
 * positions and colours. The tests build a scene, call draw and pick items out by type with
 * itemsOf, or walk the whole list where the order matters. Changes made to a widget after the
 * build show in the next draw, which lets one test go through several states of the same object.
 * Positions are expected in screen pixels, after the canvas scale.
 */
#include "UiTestScene.h"

namespace radarline::uitest {
namespace {

class UiRenderTest : public UiTest {};

TEST_F(UiRenderTest, ShownLabelIsDrawnInItsRectAtThePanelScale) {
    TextLabel* label = nullptr;
    build(
        [&](Scene& s) {
            Panel& root = canvas(s, "Canvas", {1920, 1080}, 1.0f);
            // Top-left corner, 20 in from both edges, 400 x 60.
            label = &widget(s, "txtPoints", root.owner(), UiRect::at({0, 1}, {20, -20}, {400, 60}))
                         .add<TextLabel>("12,345");
            label->hAlign = HAlign::Left;
            label->vAlign = VAlign::Top;
            label->bold = true;
            label->color = {200, 255, 200, 255};
        },
        {1024, 768});
    // Scale 768 / 1080; the root is 1440 x 1080 reference units, the label [20, 1000] - [420, 1060].
    const float s = 768.0f / 1080.0f;
    const auto texts = itemsOf<DrawText>(draw());
    ASSERT_EQ(texts.size(), 1u);
    const DrawText& text = texts[0];
    EXPECT_EQ(text.text, "12,345");
    EXPECT_TRUE(near({text.min, text.max}, {{20 * s, 1000 * s}, {420 * s, 1060 * s}}));
    // The text shrinks by the same factor as its box; otherwise it would outgrow it on small
    // screens.
    EXPECT_FLOAT_EQ(text.size, UiStyle::textSize * s);
    EXPECT_EQ(text.color, (Color{200, 255, 200, 255}));
    EXPECT_EQ(text.hAlign, HAlign::Left);
    EXPECT_EQ(text.vAlign, VAlign::Top);
    EXPECT_TRUE(text.bold);
    EXPECT_TRUE(label->isShown());
}

TEST_F(UiRenderTest, HiddenLabelsAreNotShownNorDrawn) {
    TextLabel* off = nullptr;
    TextLabel* underHidden = nullptr;
    TextLabel* empty = nullptr;
    SceneObject* group = nullptr;
    build([&](Scene& s) {
        Panel& root = canvas(s);
        off = &widget(s, "off", root.owner(), UiRect::centred({300, 50})).add<TextLabel>("off");
        // Has no layout of its own and is there to be switched off above the label inside it.
        group = &s.create("group", &root.owner());
        underHidden = &widget(s, "inner", *group, UiRect::centred({300, 50})).add<TextLabel>("inner");
        empty = &widget(s, "empty", root.owner(), UiRect::centred({300, 50})).add<TextLabel>();
    });
    off->enabled = false;
    // The inner label's own switches stay on. It is hidden solely because an object above it is
    // inactive.
    group->setActive(false);
    EXPECT_FALSE(off->isShown());
    EXPECT_FALSE(underHidden->isShown());
    EXPECT_TRUE(empty->isShown()) << "an empty label is still shown, just blank";
    // None of the three gives a text item: one is disabled, one is under a hidden group, and the
    // empty one has nothing to draw although it counts as shown.
    EXPECT_TRUE(itemsOf<DrawText>(draw()).empty());
    group->setActive(true);
    EXPECT_TRUE(underHidden->isShown());
    scene().destroy(*group);
    EXPECT_FALSE(underHidden->isShown());
}

TEST_F(UiRenderTest, PanelsDrawBySortOrderThenCreationAndParentsBeforeChildren) {
    build([&](Scene& s) {
        Panel& top = canvas(s, "Top");
        // Created first but with the highest order, so creation order alone would put it at the
        // wrong end of the list.
        top.sortOrder = 2;
        widget(s, "t", top.owner(), UiRect::centred({100, 50})).add<TextLabel>("top");
        Panel& first = canvas(s, "First");
        SceneObject& box = widget(s, "box", first.owner(), UiRect::centred({500, 500}));
        Panel& boxPanel = box.add<Panel>();
        // Gives this panel a rectangle to draw. The three canvases have none, so "box" appears
        // once in the list.
        boxPanel.background = UiStyle::panelFill;
        widget(s, "a", box, UiRect::centred({100, 50})).add<TextLabel>("first-a");
        widget(s, "b", first.owner(), UiRect::centred({100, 50})).add<TextLabel>("first-b");
        Panel& second = canvas(s, "Second");
        widget(s, "c", second.owner(), UiRect::centred({100, 50})).add<TextLabel>("second");
    });
    std::vector<std::string> order;
    for (const DrawItem& item : draw().items) {
        if (const auto* text = std::get_if<DrawText>(&item)) {
            order.push_back(text->text);
        } else if (std::holds_alternative<DrawRect>(item)) {
            order.push_back("box");
        }
    }
    // First and Second share the default order and keep the order of their creation. Within First,
    // the box is followed by its own child before its sibling "first-b" is drawn.
    EXPECT_EQ(order, (std::vector<std::string>{"box", "first-a", "first-b", "second", "top"}));
}

// A control drawn with round shapes is a layer a window may keep in a texture; plain boxes and text
// are not, and a layer holds its own object's items only.
TEST_F(UiRenderTest, ControlsDrawnRoundAreMarkedAsLayersOfTheirOwnItems) {
    SceneObject* roundObject = nullptr;
    build([&](Scene& s) {
        Panel& root = canvas(s);
        widget(s, "label", root.owner(), UiRect::centred({100, 50})).add<TextLabel>("HITS");
        roundObject = &widget(s, "fire", root.owner(), UiRect::centred({200, 200}));
        Button& fire = roundObject->add<Button>("FIRE");
        // Switches the button from a rectangle to circles, and with that makes it a layer. The
        // square button further down stays outside one.
        fire.round = true;
        fire.outlineWidth = 2;
        widget(s, "box", root.owner(), UiRect::centred({100, 50})).add<Button>("PAUSE");
    });
    std::vector<std::string> kinds;
    for (const DrawItem& item : draw().items) {
        if (const auto* begin = std::get_if<DrawLayerBegin>(&item)) {
            // The layer is identified by the id of the object it was drawn for, so a stored
            // picture can be matched to its control.
            EXPECT_EQ(begin->key, roundObject->id());
            kinds.push_back("[");
        } else if (std::holds_alternative<DrawLayerEnd>(item)) {
            kinds.push_back("]");
        } else if (const auto* text = std::get_if<DrawText>(&item)) {
            kinds.push_back(text->text);
        } else if (std::holds_alternative<DrawCircle>(item)) {
            kinds.push_back("circle");
        } else if (std::holds_alternative<DrawRect>(item)) {
            kinds.push_back("rect");
        }
    }
    // The brackets enclose the fill, the outline and the caption of the round button and nothing
    // else. The square button needs a single rect, since a rectangle carries its border along with
    // its fill.
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"HITS", "[", "circle", "circle", "FIRE", "]", "rect", "PAUSE"}));
}

TEST_F(UiRenderTest, ImagesDrawTheirShapesInTheirRect) {
    // Built once and then reshaped between draws, so settings carry over from one step to the next
    // unless they are reset.
    Image* image = nullptr;
    build([&](Scene& s) {
        Panel& root = canvas(s);
        // [860, 440] - [1060, 640]
        image = &widget(s, "icon", root.owner(), UiRect::centred({200, 200})).add<Image>();
    });

    image->shape = ImageShape::Polygon;
    // Points are fractions of the image's rectangle, from its lower left corner. The tip at (0.5,
    // 1) lands at 860 + 100 = 960 and 440 + 200 = 640.
    image->points = {{0, 0}, {1, 0}, {0.5f, 1}};
    auto polygons = itemsOf<DrawPolygon>(draw());
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points, (std::vector<Vec2>{{860, 440}, {1060, 440}, {960, 640}}));
    EXPECT_TRUE(polygons[0].filled);

    image->outlineWidth = 2;
    polygons = itemsOf<DrawPolygon>(draw());
    // The outline is a second polygon after the filled one, so that it lies on top.
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_FALSE(polygons[1].filled);
    EXPECT_EQ(polygons[1].color, image->outlineColor);
    // Back to none, so that the shapes below are again drawn as one item each.
    image->outlineWidth = 0;

    image->shape = ImageShape::Ring;
    image->ringWidth = 6;
    auto circles = itemsOf<DrawCircle>(draw());
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].centre, (Vec2{960, 540}));
    // Half of the 200 wide rectangle.
    EXPECT_FLOAT_EQ(circles[0].radius, 100);
    EXPECT_FLOAT_EQ(circles[0].width, 6);

    image->shape = ImageShape::Circle;
    // ringWidth is still 6 from the step before, but a circle ignores it. A width of 0 stands for
    // a filled disc.
    EXPECT_FLOAT_EQ(itemsOf<DrawCircle>(draw()).at(0).width, 0) << "a disc";

    image->shape = ImageShape::Rounded;
    // At most 100, half a side, can fit. An uncut radius of 500 would put points far outside the
    // rectangle, which the loop below would catch.
    image->cornerRadius = 500; // more than the rect allows: a circle-ish shape within it
    polygons = itemsOf<DrawPolygon>(draw());
    ASSERT_EQ(polygons.size(), 1u);
    for (Vec2 p : polygons[0].points) {
        // The small margin allows for float rounding in the points along the corners.
        EXPECT_GE(p.x, 860 - 0.01f);
        EXPECT_LE(p.x, 1060 + 0.01f);
        EXPECT_GE(p.y, 440 - 0.01f);
        EXPECT_LE(p.y, 640 + 0.01f);
    }
}

} // namespace
} // namespace radarline::uitest
