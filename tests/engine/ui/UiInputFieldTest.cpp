/*
 * Exercises text fields from focus to the end of an edit: typing, erasing, selection, limits,
 * change events and drawing, and at the end the UTF-8 helpers on their own. Input reaches a field
 * either as typed text put into the engine's input or as a scripted action queued on the UI, and
 * both take effect when a frame is stepped. A field must have focus before typed text counts. One
 * field reports its changes and finished edits to a recorder, so the journal shows each
 * intermediate text.
 */
#include "UiTestScene.h"

#include "engine/util/Utf8.h"

namespace radarline::uitest {
namespace {

// The first field covers x 660 to 1260 and y 500 to 580, the other y 160 to 240; the third point
// lies on neither.
constexpr Vec2 kOnField{960, 540};
constexpr Vec2 kOnOther{960, 200};
constexpr Vec2 kNowhere{100, 1000};

// Keeps the name free of spaces by writing the cleaned text back into the field, from the field's own
// change event: the field must not call it again and again.
class SpaceRemover : public BehaviourOf<SpaceRemover> {
public:
    InputField* field = nullptr;
    int calls = 0;
    // Setting the text can raise the change event that calls this again. A call that finds no
    // space sets the text the field already has, which raises no event, so the chain ends.
    void clean() {
        ++calls;
        std::string text = field->text();
        std::erase(text, ' ');
        field->setText(text);
    }
};

class UiInputFieldTest : public UiTest {
protected:
    InputField* field = nullptr;
    InputField* other = nullptr;

    // The extra step runs inside the builder after both fields exist, so it can bind further
    // behaviours to them. It is captured by value because the builder outlives this call.
    void buildFields(std::function<void(Scene&)> extra = {}) {
        build([this, extra](Scene& s) {
            Panel& root = canvas(s);
            field = &widget(s, "txtPlayerName", root.owner(), UiRect::centred({600, 80})).add<InputField>();
            field->placeholder = "Enter name";
            other =
                &widget(s, "txtOther", root.owner(), UiRect::centred({600, 80}, {0, -340})).add<InputField>();
            Recorder& r = recorder(s.create("Logic"));
            r.field = field;
            // Only the first field is bound; editing the other leaves nothing in the journal.
            field->onValueChanged.bind(r, &Recorder::readField);
            field->onEndEdit.bind(r, &Recorder::endEdit);
            if (extra) {
                extra(s);
            }
        });
    }
    // Everything passed here lands in the input of a single frame. With text and submit together
    // the text goes in first, so the end event carries the full new text.
    void typeFrame(std::string_view text, int backspaces = 0, bool submit = false) {
        Input& input = engine().input();
        input.addTypedText(text);
        for (int i = 0; i < backspaces; ++i) {
            input.addBackspace();
        }
        if (submit) {
            input.setSubmitted();
        }
        frame();
    }
};

TEST_F(UiInputFieldTest, TapFocusesAndTypedTextArrivesCharacterByCharacter) {
    buildFields();
    typeFrame("x");
    EXPECT_EQ(field->text(), "") << "typing goes nowhere before a field has focus";
    tap(kOnField);
    EXPECT_TRUE(engine().ui().isFocused(*field));
    typeFrame("Ana");
    EXPECT_EQ(field->text(), "Ana");
    EXPECT_EQ(journal, (std::vector<std::string>{"r:text A", "r:text An", "r:text Ana"}));
}

TEST_F(UiInputFieldTest, AFieldThatSelectsOnFocusIsRetypedOrClearedWhole) {
    buildFields();
    field->selectAllOnFocus = true;
    // Set silently, so the journal holds nothing but what the typing causes.
    field->setTextWithoutNotify("Player");
    tap(kOnField);
    EXPECT_TRUE(field->allSelected());
    typeFrame("Ana");
    EXPECT_EQ(field->text(), "Ana");
    EXPECT_EQ(journal, (std::vector<std::string>{"r:text A", "r:text An", "r:text Ana"}));
    EXPECT_FALSE(field->allSelected()) << "only the first character replaces";

    // The selection is made when focus arrives, and a tap on a field already being edited changes
    // nothing, so focus has to go elsewhere first. Of the two backspaces that follow, the first
    // empties the field and the second finds nothing to remove.
    tap(kOnOther);
    tap(kOnField);
    typeFrame("", 2);
    EXPECT_EQ(field->text(), "") << "a backspace takes the whole selection";
    EXPECT_EQ(journal.back(), "r:text ");

    // A scripted type replaces the same way, since it focuses the field first.
    field->setTextWithoutNotify("Player");
    tap(kOnOther);
    engine().ui().enqueue({UiAction::Kind::TypeText, "txtPlayerName", 0, "Neo"});
    frame();
    EXPECT_EQ(field->text(), "Neo");
}

TEST_F(UiInputFieldTest, BackspaceRemovesAWholeCharacter) {
    buildFields();
    tap(kOnField);
    // Each of these letters takes two bytes in UTF-8, so a backspace that removed one byte would
    // leave a broken character.
    typeFrame("Žž");
    ASSERT_EQ(field->text().size(), 4u);
    typeFrame("", 1);
    EXPECT_EQ(field->text(), "Ž");
    // One character is left, so two of the three backspaces do nothing. The journal ends with four
    // entries: two typed, two removed.
    typeFrame("", 3);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(journal.back(), "r:text ") << "one notice per character removed, none past empty";
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(UiInputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    buildFields();
    field->characterLimit = 4;
    tap(kOnField);
    // Six characters are typed and the last two are dropped without a notice. The four kept take
    // eight bytes, so a limit in bytes would have stopped after two.
    typeFrame("žžžžžž");
    EXPECT_EQ(field->text(), "žžžž");
    EXPECT_EQ(Utf8::length(field->text()), 4u);
    EXPECT_EQ(journal.size(), 4u);
    field->setText("abcdef");
    EXPECT_EQ(field->text(), "abcd") << "text from code is cut to the limit as well";
}

TEST_F(UiInputFieldTest, MalformedBytesAndControlCharactersAreNotTyped) {
    buildFields();
    tap(kOnField);
    // Mixed in are two control characters, a byte that never occurs in UTF-8, a lead byte without
    // its continuation and a three-byte sequence cut short at the end. The literal is split
    // because a hex escape swallows any hex digits after it, and b and c are hex digits.
    typeFrame("a\x01"
              "b\xff\xc3"
              "c\n\xe2\x82");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(UiInputFieldTest, ReturnOrATouchElsewhereEndsEditing) {
    buildFields();
    EXPECT_FALSE(engine().ui().editingText());
    tap(kOnField);
    EXPECT_TRUE(engine().ui().editingText()) << "a touch screen shows its keyboard now";
    typeFrame("Ana", 0, true);
    EXPECT_FALSE(engine().ui().isFocused(*field));
    EXPECT_FALSE(engine().ui().editingText());
    EXPECT_EQ(journal.back(), "r:end Ana");
    typeFrame("x");
    EXPECT_EQ(field->text(), "Ana");

    journal.clear();
    tap(kOnField);
    tap(kOnField);
    EXPECT_TRUE(journal.empty()) << "tapping the field being edited keeps editing";
    tap(kNowhere);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:end Ana"}));
    EXPECT_FALSE(engine().ui().editingText());

    journal.clear();
    tap(kOnField);
    tap(kOnOther);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:end Ana"}));
    EXPECT_TRUE(engine().ui().isFocused(*other));
}

TEST_F(UiInputFieldTest, SetTextNotifiesOnRealChangesOnly) {
    buildFields();
    frame();
    field->setText("Mia");
    // Equal to the current text, so it adds no entry; the silent change after it adds none either.
    field->setText("Mia");
    field->setTextWithoutNotify("Lea");
    EXPECT_EQ(field->text(), "Lea");
    EXPECT_EQ(journal, (std::vector<std::string>{"r:text Mia"}));
}

TEST_F(UiInputFieldTest, ChangeHandlerThatRewritesTheFieldSettles) {
    SpaceRemover* remover = nullptr;
    buildFields([&](Scene& s) {
        remover = &s.create("EnterName").add<SpaceRemover>();
        remover->field = field;
        field->onValueChanged.bind(*remover, &SpaceRemover::clean);
    });
    // A scripted type focuses the field, enters the characters one by one and ends the edit within
    // one frame, hence the end event below.
    engine().ui().enqueue({UiAction::Kind::TypeText, "txtPlayerName", 0, "Ana Marija"});
    frame();
    EXPECT_EQ(field->text(), "AnaMarija");
    EXPECT_EQ(journal.back(), "r:end AnaMarija");
    // Ten characters with one space need few calls; the loose bound is there to catch a handler
    // that keeps setting itself off.
    EXPECT_LT(remover->calls, 30);
}

TEST_F(UiInputFieldTest, ShowsPlaceholderTextAndCaret) {
    buildFields();
    auto texts = itemsOf<DrawText>(draw());
    ASSERT_EQ(texts.size(), 1u) << "the other field has neither text nor placeholder";
    EXPECT_EQ(texts[0].text, "Enter name");
    EXPECT_EQ(texts[0].color, field->placeholderColor);
    EXPECT_TRUE(itemsOf<DrawLine>(draw()).empty()) << "no caret without focus";

    tap(kOnField);
    const auto carets = itemsOf<DrawLine>(draw());
    ASSERT_EQ(carets.size(), 1u);
    // The field is 600 wide round x 960, so its left edge is at 660.
    EXPECT_FLOAT_EQ(carets[0].from.x, 660 + field->padding) << "at the start of the empty text box";

    // Once there is text the caret is a bar appended to the drawn string instead of a line; text()
    // itself never contains it.
    typeFrame("Ana");
    texts = itemsOf<DrawText>(draw());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Ana|");
    EXPECT_EQ(texts[0].color, field->textColor);
    tap(kNowhere);
    EXPECT_EQ(itemsOf<DrawText>(draw()).at(0).text, "Ana");
}

TEST(Utf8Test, CountsCutsAndPopsWholeCodePoints) {
    // One character each of one, two, three and four bytes: ten bytes, four code points.
    EXPECT_EQ(Utf8::length("a\xc5\xbe\xe2\x82\xac\xf0\x9f\x9a\x80"), 4u);
    EXPECT_EQ(Utf8::prefix("a\xc5\xbe\xe2\x82\xac", 2), "a\xc5\xbe");
    EXPECT_EQ(Utf8::prefix("ab", 5), "ab");
    std::string text = "a\xf0\x9f\x9a\x80";
    EXPECT_TRUE(Utf8::popBack(text));
    EXPECT_EQ(text, "a");
    EXPECT_TRUE(Utf8::popBack(text));
    EXPECT_FALSE(Utf8::popBack(text));
    // Overlong "/" and a UTF-16 surrogate are not characters.
    EXPECT_TRUE(Utf8::printableCodePoints("\xc0\xaf\xed\xa0\x80").empty());
}

} // namespace
} // namespace radarline::uitest
