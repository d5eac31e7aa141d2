/*
 * Decides when a rise of the fill earns praise, makes the praise from a template and animates it
 * until it is destroyed. CheckFeedback, fed by ProgressUpdate, leads to NewTextFeedback, which
 * picks the words and hands the object to Animate. When the animation completes, AnimationEnd
 * takes the object out of _activeFeedbacks, the list whose size is held against maxActiveFeedback.
 * Init sets Instance and subscribes CheckFeedback, so it has to run before the bar's steps can
 * bring praise.
 */
#include "components/Ui_FeedbackController.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Feedbacks {
namespace {

constexpr float kPunchGrowUnits = 2.0f;    // punch time units to grow in
constexpr float kPunchWobbleUnits = 8.0f;  // punch time units of the wobble
constexpr float kPunchFadeDelayUnits = 4.0f;
constexpr float kPunchFadeUnits = 4.0f;
constexpr float kPunchStrength = 0.2f;

// The list must hold at least one entry, as there is no valid index into an empty one; both
// callers test for that first.
template <class T>
const T& PickAny(const std::vector<T>& list) {
    return list[static_cast<std::size_t>(jv::Random::Range(0, static_cast<int>(list.size())))];
}

jv::RectTransform& RectOf(jv::Object& object) {
    if (auto* rect = object.Get<jv::RectTransform>()) {
        return *rect;
    }
    return object.Add<jv::RectTransform>();
}

// Adds the group when the template has none, so that the whole praise can be faded through one
// alpha.
jv::CanvasGroup& GroupOf(jv::Object& object) {
    if (auto* group = object.Get<jv::CanvasGroup>()) {
        return *group;
    }
    return object.Add<jv::CanvasGroup>();
}

}  // namespace

void Ui_FeedbackController::Init() {
    Instance = this;
    ProgressUpdate.Subscribe(this, &Ui_FeedbackController::CheckFeedback);
}

void Ui_FeedbackController::CheckFeedback(float oldProgressAmount, float newProgressAmount, int stageCount) {
    if (!_isNewFeedbackAvailable || stageCount <= 0) {
        return;
    }
    const float interval = _settings.feedbackFrequency / static_cast<float>(stageCount);
    // Compares how many whole intervals lie below the old and the new fill. With a frequency of
    // 0.25 and one stage, a step from 0.24 to 0.26 goes from 0 to 1 and pops a praise; from 0.26
    // to 0.3 both are 1 and nothing happens. A falling fill never passes this test. With two
    // stages the interval is 0.125.
    if (std::trunc(oldProgressAmount / interval) >= std::trunc(newProgressAmount / interval)) {
        return;
    }
    _isNewFeedbackAvailable = false;
    NewTextFeedback(true, AnimationType::MoveUp);
    // With the default duration of 1 second the rest lasts 0.5 seconds. It starts even when the
    // cap on live praises kept the text from being made.
    jv::Tweens::DelayedCall(*this, _settings.feedbackMoveUpDuration / 2.0f, [this] { _isNewFeedbackAvailable = true; });
}

const std::vector<std::string>& Ui_FeedbackController::GetCurrentFeedbackList(bool isPositive) {
    if (!isPositive) {
        return _settings.negativeFeedbackTexts;
    }
    const PositiveFeedbacks& lists = _settings.positiveFeedbacks;
    // The level used is the one before the increment, so level 0 reads the first list and leaves 1
    // for the next call. Negative texts return earlier and leave the level alone.
    const int level = _positiveFeedbackLevel++;
    switch (level) {
        case 0:
            return lists.first;
        case 1:
            return lists.second;
        case 2:
            return lists.third;
        default:
            return lists.forth;
    }
}

void Ui_FeedbackController::NewTextFeedback(bool isPositive, AnimationType animationType) {
    // Tested before the list is fetched, since fetching a positive list advances the level.
    if (static_cast<int>(_activeFeedbacks.size()) >= _settings.maxActiveFeedback) {
        return;
    }
    jv::Object* feedback = NewFeedback(_settings.textFeedback);
    const std::vector<std::string>& texts = GetCurrentFeedbackList(isPositive);
    // With an empty list the praise still appears, with the template's own words and colour.
    if (auto* text = feedback->GetInChildren<jv::Text>(true); text && !texts.empty()) {
        text->SetText(PickAny(texts));
        text->colour = isPositive ? _settings.positiveTextColor : _settings.negativeTextColor;
    }
    Animate(*feedback, isPositive, animationType);
}

void Ui_FeedbackController::NewImageFeedback(bool isPositive, AnimationType animationType) {
    if (static_cast<int>(_activeFeedbacks.size()) >= _settings.maxActiveFeedback) {
        return;
    }
    jv::Object* feedback = NewFeedback(_settings.imageFeedback);
    const auto& sprites = isPositive ? _settings.positiveFeedbackImgs : _settings.negativeFeedbackImgs;
    if (auto* image = feedback->GetInChildren<jv::Image>(true); image && !sprites.empty()) {
        image->sprite = PickAny(sprites);
    }
    Animate(*feedback, isPositive, animationType);
}

jv::Object* Ui_FeedbackController::NewFeedback(const jv::Template& feedbackTemplate) {
    jv::Object& feedback = feedbackTemplate.Instantiate(&GetObject());
    feedback.SetActive(true);
    _activeFeedbacks.emplace_back(&feedback);
    return &feedback;
}

void Ui_FeedbackController::Animate(jv::Object& feedback, bool isPositive, AnimationType animationType) {
    if (animationType == AnimationType::Punch) {
        FeedbackPunch(feedback);
    } else {
        FeedbackMoveUp(feedback, isPositive);
    }
}

const MoveUpPosition& Ui_FeedbackController::NextPosition() {
    // Advanced before use, so with three points the order is 1, 2, 0, 1. The list must not be
    // empty, or the remainder below would divide by zero.
    ++_order;
    const int count = static_cast<int>(_settings.moveUpPositions.size());
    return _settings.moveUpPositions[static_cast<std::size_t>(_order % count)];
}

void Ui_FeedbackController::FeedbackMoveUp(jv::Object& feedback, bool isPositive) {
    const MoveUpPosition& start = NextPosition();
    // The tilt has to be set first, because the direction of travel is read back from the object's
    // rotation on the next line.
    feedback.SetLocalEuler(start.rotation);
    const jv::vec3 up = feedback.LocalRotation() * jv::kUp;
    const jv::vec2 end = start.position + jv::vec2(up.x, up.y) * _settings.moveUpAmount;
    jv::RectTransform& rect = RectOf(feedback);
    // The end lies moveUpAmount along the tilted up direction. A positive praise travels from the
    // start point to it, a negative one the opposite way over the same path.
    rect.anchoredPosition = isPositive ? start.position : end;
    const jv::vec2 to = isPositive ? end : start.position;
    const float seconds = _settings.feedbackMoveUpDuration;
    // Runs as long as the move, so the praise has faded out when the move completes and
    // AnimationEnd destroys it.
    FadeOut(feedback, seconds);
    jv::Tweens::Value(feedback, rect.anchoredPosition, to, seconds,
                      [&rect](jv::vec2 position) { rect.anchoredPosition = position; })
        .SetEase(_settings.movingEase)
        .OnComplete([this, &feedback] { AnimationEnd(feedback); });
}

void Ui_FeedbackController::FeedbackPunch(jv::Object& feedback) {
    const MoveUpPosition& start = NextPosition();
    const float unit = _settings.feedbackPunchDuration;
    feedback.SetLocalEuler(start.rotation);
    // Takes the sideways place and tilt from the start point but not its height, which is drawn
    // from the punch range.
    RectOf(feedback).anchoredPosition =
        jv::vec2(start.position.x, jv::Random::Range(_settings.feedbackPunchPosMin, _settings.feedbackPunchPosMax));
    feedback.SetLocalScale(jv::vec3(0.0f));
    jv::Tweens::Scale(feedback, jv::vec3(1.0f), kPunchGrowUnits * unit)
        .SetEase(_settings.scalingEase)
        .OnComplete([this, &feedback, unit] {
            jv::Tweens::PunchScale(feedback, jv::vec3(kPunchStrength), kPunchWobbleUnits * unit);
            FadeOut(feedback, kPunchFadeUnits * unit)
                .SetDelay(kPunchFadeDelayUnits * unit)
                .OnComplete([this, &feedback] { AnimationEnd(feedback); });
        });
}

jv::Tween Ui_FeedbackController::FadeOut(jv::Object& feedback, float seconds) {
    jv::CanvasGroup& group = GroupOf(feedback);
    return jv::Tweens::Value(
               feedback, [&group] { return group.alpha; }, 0.0f, seconds,
               [&group](float alpha) { group.alpha = alpha; })
        .SetEase(_settings.fadingEase);
}

// Reached once from either animation's completion. Taking the entry out of the list frees a place
// under maxActiveFeedback; it is done while the object still exists to be compared with.
void Ui_FeedbackController::AnimationEnd(jv::Object& feedback) {
    std::erase_if(_activeFeedbacks, [&feedback](const jv::Ref<jv::Object>& active) { return active == &feedback; });
    feedback.Destroy();
}

}  // namespace Feedbacks
