// The stand-alone letter label: what it shows when lettered, typed right and typed wrong.

#include <gtest/gtest.h>

#include "components/ComponentFixture.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/TypeCoaster/Letter.h"

namespace componenttest {
namespace {

using MiniGames::TypeCoaster_Minigame::TypeCoasterScripts::Letter;
using MiniGames::TypeCoaster_Minigame::TypeCoasterScripts::LetterSettings;

const jv::Colour kCorrect{0.1f, 0.9f, 0.2f, 1.0f};
const jv::Colour kWrong{0.9f, 0.1f, 0.1f, 1.0f};

class LetterLabel : public ComponentFixture {
protected:
    // The label starts inactive, so a test that finds it active knows SetLetter did that. Each
    // call also points `text` at the newest label, which the colour and text checks then read.
    Letter& Make() {
        jv::Object& object = jv::CreateElement(*canvas, "Letter", {.sizeDelta = {120.0f, 120.0f}});
        text = &object.Add<jv::Text>();
        object.SetActive(false);
        return object.Add<Letter>(LetterSettings{.text = text, .correctColor = kCorrect, .wrongColor = kWrong});
    }
    // Null while no miss copy exists, which is how the tests tell that none was made or that it
    // has gone.
    const jv::Object* Miss() const { return canvas->Find("Letter Miss"); }

    jv::Text* text = nullptr;
};

TEST_F(LetterLabel, LetteringShowsItAndOnlyLatinLettersAreBasic) {
    Letter& letter = Make();
    letter.SetLetter(u'Q');
    EXPECT_TRUE(letter.GetObject().ActiveSelf());
    EXPECT_EQ(text->text, "Q");
    EXPECT_TRUE(Letter::IsBasicLetter(u'a') && Letter::IsBasicLetter(u'Z'));
    // The accented e is a letter, yet it counts as not basic, just like the digit and the space.
    EXPECT_FALSE(Letter::IsBasicLetter(u'1') || Letter::IsBasicLetter(u' ') || Letter::IsBasicLetter(u'\u00e9'));
}

TEST_F(LetterLabel, TypedRightItBouncesBackAndTakesItsCorrectColour) {
    Letter& letter = Make();
    letter.SetLetter(u'A');
    letter.OnTypedExactChar();
    // Caught in mid-bounce at 0.1 s; by 0.3 s the scale must be back at exactly 1.
    Seconds(0.1);
    EXPECT_GT(letter.GetObject().LocalScale().x, 1.2f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(letter.GetObject().LocalScale().x, 1.0f);
    EXPECT_EQ(text->colour, kCorrect);
    EXPECT_EQ(Miss(), nullptr);
}

TEST_F(LetterLabel, TypedWrongACopyWithTheKeyFloatsUpFadesAndGoes) {
    struct Row {
        char16_t typed;
        const char* shown;
    };
    // A basic letter is shown as typed, so k stays lower case, while 7 is not basic and appears as
    // X.
    for (const Row& row : {Row{u'k', "k"}, Row{u'7', "X"}}) {
        SCOPED_TRACE(row.shown);
        Letter& letter = Make();
        letter.SetLetter(u'A');
        letter.OnTypedDifferentChar(row.typed);
        const jv::Object* miss = Miss();
        ASSERT_NE(miss, nullptr);
        EXPECT_EQ(miss->Get<jv::Text>()->text, row.shown);
        const float startY = miss->LocalPosition().y;
        EXPECT_EQ(text->colour, kWrong);
        Seconds(1.0);
        EXPECT_GT(miss->LocalPosition().y, startY + 3.0f);
        EXPECT_LT(miss->Get<jv::Text>()->colour.a, 1.0f);
        // At 1.7 s in all the copy's life is over, so `miss` must not be read from here on.
        Seconds(0.7);
        scene.RunDestroys();
        EXPECT_EQ(Miss(), nullptr);
        // Clears this row's label before the next row makes its own under the same name.
        letter.GetObject().Destroy();
        scene.RunDestroys();
    }
}

}  // namespace
}  // namespace componenttest
