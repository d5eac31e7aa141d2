/*
 * Turns an accuracy into a word and colour, and plays the word as one scale sequence on the text's
 * object. The running tween itself serves as the busy flag, so there is no separate one to reset.
 */
#include "minigames/SledgeHammer/SledgeHammerFeedbackController.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Text.h"

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

namespace {
constexpr float kGoodFrom = 0.5f;
constexpr jv::Colour kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr jv::Colour kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
}  // namespace

const char* FeedbackName(Feedback feedback) {
    switch (feedback) {
        case Feedback::Okay:
            return "Okay";
        case Feedback::Good:
            return "Good";
        case Feedback::Awesome:
            return "Awesome";
    }
    return "Okay";
}

// The top threshold is the caller's: 0.85 is Awesome for the level's 0.8 but Good for the accuracy
// indicator's 0.9. The tests must run from high to low.
Praise PraiseFor(float accuracy, float awesomeFrom) {
    if (accuracy >= awesomeFrom) {
        return {Feedback::Awesome, kGreen};
    }
    if (accuracy >= kGoodFrom) {
        return {Feedback::Good, kGreen};
    }
    return {Feedback::Okay, kYellow};
}

jv::Object& SledgeHammerFeedbackController::Popup() const {
    return _settings.feedbackText->GetObject();
}

void SledgeHammerFeedbackController::GiveFeedback(Feedback feedback, jv::Colour colour) {
    // The null test must come first because Popup dereferences the text.
    if (!_settings.feedbackText || jv::Tweens::IsTweening(Popup())) {
        return;
    }
    _settings.feedbackText->look.colour = colour;
    _settings.feedbackText->SetText(std::string(FeedbackName(feedback)) + "!");
    RandomizeTap();
    jv::Object& popup = Popup();
    // Grow, hold and shrink take 0.2 + 0.3 + 0.2 = 0.7 s, during which further words are dropped.
    // Ending at scale 0 leaves the popup hidden and ready to grow again.
    jv::TweenSequence sequence = jv::Tweens::Sequence(popup);
    sequence.Append(jv::Tweens::Scale(popup, jv::vec3(1.0f), kPopSeconds).SetEase(jv::Ease::OutBack));
    sequence.AppendDelay(kHoldSeconds);
    sequence.Append(jv::Tweens::Scale(popup, jv::vec3(0.0f), kPopSeconds).SetEase(jv::Ease::InBack));
}

void SledgeHammerFeedbackController::RandomizeTap() {
    if (_settings.feedbackText) {
        Popup().SetLocalEuler({0.0f, 0.0f, jv::Random::Range(-kMaxTiltDegrees, kMaxTiltDegrees)});
    }
}

void SledgeHammerFeedbackController::Dispose() {
    if (_settings.feedbackText) {
        jv::Tweens::CancelAll(Popup());
    }
}

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts
