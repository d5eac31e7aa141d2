// TypeCoaster's player: it reads the letters floating over the track (white ones are still to type,
// green ones are typed) and taps each one's key on the keyboard, a reaction after the letter has
// appeared and at a steady typing pace. To lose, it types the first letter (which starts the cart) and
// then stops.

#include <cstdlib>
#include <map>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {
namespace {

constexpr double kReactionSeconds = 0.25;
constexpr double kKeySeconds = 0.24;  // a steady thumb on a phone keyboard
constexpr float kVisibleAlpha = 0.5f;
constexpr float kGreenish = 0.5f;  // a typed letter's red channel drops below this

class TypeCoasterPlayer final : public ScriptedPlayer {
public:
    explicit TypeCoasterPlayer(Goal goal) : _goal(goal) {}

    void Play(const PlayerView& view, HumanFinger& finger) override {
        const jv::Object* letters = view.Find("Letters");
        const jv::Object* keyboard = view.Find("Keyboard");
        if (_goal == Goal::Idle || !letters || !keyboard || !finger.Idle()) {
            return;
        }
        if (_goal == Goal::Lose && _tapped >= 0) {
            return;
        }
        const int next = NextLetter(view, *letters);
        if (next < 0 || view.Seconds() - _lastTap < kKeySeconds || view.Seconds() - _seen[next] < kReactionSeconds) {
            return;
        }
        const std::string letter = LetterOf(*letters, next);
        jv::vec2 at;
        if (KeyOf(*keyboard, letter, at) && view.IsClear(at)) {
            finger.Tap(at);
            _tapped = next;
            _lastTap = view.Seconds();
        }
    }

private:
    static int IndexOf(const jv::Object& label) {
        return std::atoi(label.Name().c_str() + std::string("Letter ").size());
    }

    static std::string LetterOf(const jv::Object& letters, int index) {
        const jv::Object* label = letters.Find("Letter " + std::to_string(index));
        const auto* text = label ? label->Get<jv::Text>() : nullptr;
        std::string caption = text ? text->text : "";
        for (char& c : caption) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return caption;
    }

    // The first white letter after the last one tapped; remembers when each letter came into view.
    int NextLetter(const PlayerView& view, const jv::Object& letters) {
        int next = -1;
        for (std::size_t i = 0; i < letters.ChildCount(); ++i) {
            const jv::Object& label = letters.Child(i);
            const auto* text = label.Get<jv::Text>();
            if (!text || text->colour.a < kVisibleAlpha || text->text == " " || text->layout.fontSize <= 0.0f) {
                continue;
            }
            const int index = IndexOf(label);
            _seen.try_emplace(index, view.Seconds());
            const bool typed = text->colour.r < kGreenish;
            if (!typed && index > _tapped && (next < 0 || index < next)) {
                next = index;
            }
        }
        return next;
    }

    // The key that shows `letter`: the captions sit in rows of cells laid over the keys, each cell where
    // its key is.
    static bool KeyOf(const jv::Object& keyboard, const std::string& letter, jv::vec2& at) {
        const jv::Object* captions = keyboard.Find("Captions");
        if (!captions) {
            return false;
        }
        for (std::size_t row = 0; row < captions->ChildCount(); ++row) {
            const jv::Object& line = captions->Child(row);
            for (std::size_t k = 0; k < line.ChildCount(); ++k) {
                const jv::Object& cell = line.Child(k);
                const jv::Object* caption = cell.Find("Caption");
                const auto* text = caption ? caption->Get<jv::Text>() : nullptr;
                if (text && text->text == letter) {
                    at = cell.Get<jv::RectTransform>()->ScreenRect().Centre();
                    return true;
                }
            }
        }
        return false;
    }

    Goal _goal;
    int _tapped = -1;
    double _lastTap = -1.0;
    std::map<int, double> _seen;
};

}  // namespace

std::unique_ptr<ScriptedPlayer> MakeTypeCoasterPlayer(Goal goal, int) {
    return std::make_unique<TypeCoasterPlayer>(goal);
}

}  // namespace playtest
