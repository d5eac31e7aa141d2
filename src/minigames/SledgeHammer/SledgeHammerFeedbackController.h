#pragma once
// The praise popup of the high striker: a word ("Okay!", "Good!", "Awesome!") in a colour that pops up
// tilted at random, holds for a moment and shrinks away. A new word while one is showing is ignored.

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace jv {
class Text;
}

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

enum class Feedback { Okay = 0, Good = 1, Awesome = 2 };
const char* FeedbackName(Feedback feedback);

// The praise for an accuracy: at least `awesomeFrom` is Awesome, at least 0.5 Good (both green), below
// that Okay in yellow.
struct Praise {
    Feedback feedback = Feedback::Okay;
    jv::Colour colour{1.0f};
};
Praise PraiseFor(float accuracy, float awesomeFrom);

struct FeedbackSettings {
    jv::Text* feedbackText = nullptr;  // the popup is the text's object
};

class SledgeHammerFeedbackController : public jv::Component {
public:
    static constexpr float kMaxTiltDegrees = 15.0f;
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kHoldSeconds = 0.3f;

    explicit SledgeHammerFeedbackController(FeedbackSettings settings) : _settings(settings) {}

    void GiveFeedback(Feedback feedback, jv::Colour colour);
    void RandomizeTap();
    void Dispose();

private:
    jv::Object& Popup() const;

    FeedbackSettings _settings;
};

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts
