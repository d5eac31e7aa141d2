#pragma once
// The praise controller of the game panel: floating words (or pictures) of praise that pop over the panel
// as the progress bar fills. The bar calls ProgressUpdate at every step of its glide; CheckFeedback pops a
// positive text each time the fill rises past a multiple of `feedbackFrequency / stageCount`, then rests
// for half a move-up before the next one can come (marks passed meanwhile are dropped, not queued).
//
// Positive texts escalate within a level: the first comes from `first`, the second from `second`, the
// third from `third`, every later one from `forth`; the bar's Initialize starts a level afresh. At most
// `maxActiveFeedback` praises live at once; a praise that would exceed it is not made and does not
// advance the level.
//
// Two animations: move-up (positive rises from its start point along its tilt, negative sinks back to
// it, both fading) and punch (grows in at a random height, wobbles, fades). Each start point of
// `moveUpPositions` is used in turn. In play only positive move-up texts appear; the rest are for tests.
//
// The praise's rest is a delayed call owned by this controller, outside any mini-game's scope, so that a
// mini-game cancelling its own tweens never leaves the praise shut.

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/time/Easing.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"

namespace Feedbacks {

enum class AnimationType { MoveUp = 0, Punch = 1 };

struct MoveUpPosition {
    jv::vec2 position{0.0f};  // anchored position on the panel, canvas units
    jv::vec3 rotation{0.0f};  // Euler degrees
};

struct PositiveFeedbacks {
    std::vector<std::string> first;
    std::vector<std::string> second;
    std::vector<std::string> third;
    std::vector<std::string> forth;  // the fourth praise and every later one
};

struct FeedbackSettings {
    jv::Template textFeedback;   // a RectTransform with a Text
    jv::Template imageFeedback;  // a RectTransform with an Image
    jv::Colour positiveTextColor{1.0f};
    jv::Colour negativeTextColor{1.0f};
    std::vector<MoveUpPosition> moveUpPositions{MoveUpPosition{}};  // at least one
    PositiveFeedbacks positiveFeedbacks;
    std::vector<std::string> negativeFeedbackTexts{"Cry!"};
    std::vector<jv::Sprite> positiveFeedbackImgs;
    std::vector<jv::Sprite> negativeFeedbackImgs;
    float feedbackFrequency = 0.25f;  // fill distance between two praises on a one-stage bar
    int maxActiveFeedback = 20;
    float moveUpAmount = 350.0f;          // canvas units
    float feedbackMoveUpDuration = 1.0f;  // seconds
    float feedbackPunchPosMin = 400.0f;   // canvas units, the punch's random height
    float feedbackPunchPosMax = 600.0f;
    float feedbackPunchDuration = 0.125f;  // seconds, the punch's time unit
    jv::Ease movingEase = jv::Ease::OutExpo;
    jv::Ease fadingEase = jv::Ease::InOutCirc;
    jv::Ease scalingEase = jv::Ease::Linear;
};

class Ui_FeedbackController : public jv::Component {
public:
    static inline jv::Ref<Ui_FeedbackController> Instance;

    explicit Ui_FeedbackController(FeedbackSettings settings) : _settings(std::move(settings)) {}

    // Called by the progress bar at every fill step: (old fill, new fill, stage count).
    jv::Event<float, float, int> ProgressUpdate;

    void Init();
    void Reset() { _positiveFeedbackLevel = 0; }
    void SetPositiveFeedbackLevel(int level) { _positiveFeedbackLevel = level; }
    int PositiveFeedbackLevel() const { return _positiveFeedbackLevel; }

    void NewTextFeedback(bool isPositive, AnimationType animationType);
    void NewImageFeedback(bool isPositive, AnimationType animationType);
    // The list a positive text would use now; advances the level as a new text does.
    const std::vector<std::string>& GetCurrentFeedbackList(bool isPositive);
    void CheckFeedback(float oldProgressAmount, float newProgressAmount, int stageCount);

    const std::vector<jv::Ref<jv::Object>>& ActiveFeedbacks() const { return _activeFeedbacks; }

private:
    jv::Object* NewFeedback(const jv::Template& feedbackTemplate);
    void Animate(jv::Object& feedback, bool isPositive, AnimationType animationType);
    void FeedbackMoveUp(jv::Object& feedback, bool isPositive);
    void FeedbackPunch(jv::Object& feedback);
    jv::Tween FadeOut(jv::Object& feedback, float seconds);
    const MoveUpPosition& NextPosition();
    void AnimationEnd(jv::Object& feedback);

    FeedbackSettings _settings;
    int _positiveFeedbackLevel = 0;
    int _order = 0;
    bool _isNewFeedbackAvailable = true;
    std::vector<jv::Ref<jv::Object>> _activeFeedbacks;
};

}  // namespace Feedbacks
