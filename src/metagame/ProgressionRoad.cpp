/*
 * Shows progress through a cycle of levels as a row of points and counts a badge each time the
 * cycle is completed. Activation reads the saved badge count and the level index, builds the row
 * and marks the earlier points as open. Closing opens the next point, and the end of its animation
 * travels upwards as events: point, bar, UI, then micro game, which deactivates itself. A
 * completed cycle adds a badge animation before that last step. Saving the badge runs separately,
 * on the mini-game's finish event, so it does not depend on the animations.
 */
#include "metagame/ProgressionRoad.h"

#include <algorithm>
#include <memory>

#include "core/GameConfig.h"
#include "core/GameDataManager.h"
#include "core/LevelManager.h"
#include "core/MiniGameSystemManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace Metagame {

using namespace MiniGameSystem;

namespace {

constexpr float kHurry = 3.0f;

// The factor applies to the current speed, not to a fixed base: 1 becomes 3, and a second call
// would make it 9. A null animator is skipped.
void Hurry(art::MotionPlayer* animator) {
    if (animator) {
        animator->SetSpeed(animator->Speed() * kHurry);
    }
}

}  // namespace

// ---- Points ----

void ProgressionSystemProgressionPoint::Initialize(const std::string&) {
    // The listener check lets Initialize run again without a second subscription, which would
    // raise PointClosed twice for one animation key.
    if (_animator && !_listener) {
        _listener = _animator->AnimationEvent.Subscribe(*this, [this](std::string key) { OnKey(key); });
    }
}

void ProgressionSystemProgressionPoint::StartOpened() {
    if (_animator) {
        _animator->SetTrigger("StartOpened");
    }
}

void ProgressionSystemProgressionPoint::Open() {
    if (_animator) {
        _animator->SetTrigger("Open");
    }
}

void ProgressionSystemProgressionPoint::SpeedUpForForceClose() {
    Hurry(_animator);
}

void ProgressionSystemProgressionPoint::Dispose() {
    if (_animator && _listener) {
        _animator->AnimationEvent.Unsubscribe(*_listener);
    }
    // Clearing the id makes a second Dispose harmless and lets a later Initialize subscribe again.
    _listener.reset();
}

void ProgressionSystemProgressionPoint::OnKey(std::string key) {
    if (key == "Closed") {
        // The point passes itself along so that the bar can tell which of its points closed.
        PointClosed.Raise(this);
    }
}

void ProgressionSystemBarEndPoint::Initialize(const std::string& image) {
    // The base call sets up the animation listener; without it the end point would never report
    // its closing and no badge would follow.
    ProgressionSystemProgressionPoint::Initialize(image);
    if (_image) {
        _image->SetText(image);
    }
}

// ---- Bar ----

void ProgressionSystemBar::Initialize(int pointCount, const std::string& image) {
    _barPoints.clear();
    for (int i = 0; i < pointCount; ++i) {
        // With 5 points, indexes 0 to 3 use the plain template and 4 the end template. A count of
        // 1 gives just an end point, and 0 gives an empty bar.
        const bool last = i == pointCount - 1;
        jv::Object& point = (last ? _settings.endPoint : _settings.point).Instantiate(&GetObject());
        point.SetActive(true);
        if (auto* component = point.GetInChildren<ProgressionSystemProgressionPoint>(true)) {
            _barPoints.push_back(component);
        }
    }
    // The layout is arranged after the loop, when the whole row exists, rather than once for each
    // added point.
    if (auto* layout = GetObject().Get<jv::LayoutGroup>()) {
        layout->Arrange();
    }
    for (ProgressionSystemProgressionPoint* point : _barPoints) {
        point->PointClosed.Subscribe(this, &ProgressionSystemBar::OnEndPointClosed);
        // A virtual call: each point receives the picture, but the plain ones ignore it and the
        // end point shows it.
        point->Initialize(image);
    }
}

void ProgressionSystemBar::InitializeAfterOpening(int count) {
    // A count of 2 marks points 0 and 1. A count beyond the row stops at its last point.
    for (int i = 0; i < count && i < static_cast<int>(_barPoints.size()); ++i) {
        _barPoints[static_cast<std::size_t>(i)]->StartOpened();
    }
}

void ProgressionSystemBar::OpenPoint(int index) {
    if (index >= 0 && index < static_cast<int>(_barPoints.size())) {
        _barPoints[static_cast<std::size_t>(index)]->Open();
    }
}

void ProgressionSystemBar::SpeedUpForForceClose(int index) {
    if (index >= 0 && index < static_cast<int>(_barPoints.size())) {
        _barPoints[static_cast<std::size_t>(index)]->SpeedUpForForceClose();
    }
}

void ProgressionSystemBar::Dispose() {
    for (ProgressionSystemProgressionPoint* point : _barPoints) {
        point->PointClosed.Unsubscribe(this, &ProgressionSystemBar::OnEndPointClosed);
        point->Dispose();
    }
}

void ProgressionSystemBar::OnEndPointClosed(ProgressionSystemProgressionPoint* point) {
    // Identity decides, not an index. The empty check must come first because back() on an empty
    // vector is undefined.
    PointClosed.Raise(!_barPoints.empty() && point == _barPoints.back());
}

// ---- Badge animation ----

void ProgressionSystemAchievement::Initialize(const std::string& image) {
    if (_image) {
        _image->SetText(image);
    }
}

void ProgressionSystemAchievement::PlayAnimation() {
    // Without an animator no "Closed" key can arrive, so the finish is announced at once, before
    // this call returns.
    if (!_animator) {
        AnimClosingFinished.Raise();
        return;
    }
    _listener = _animator->AnimationEvent.Subscribe(*this, [this](std::string key) { OnKey(key); });
    _animator->SetTrigger("Open");
}

void ProgressionSystemAchievement::SpeedUpForForceClose() {
    Hurry(_animator);
}

void ProgressionSystemAchievement::OnKey(std::string key) {
    if (key != "Closed") {
        return;
    }
    // The listener is dropped before the event is raised, so one PlayAnimation announces its
    // finish once even if the key comes again.
    if (_listener) {
        _animator->AnimationEvent.Unsubscribe(*_listener);
        _listener.reset();
    }
    AnimClosingFinished.Raise();
}

// ---- UI ----

void ProgressionSystemUI::Initialize(int pointCount, const std::string& image) {
    // Kept because the badge object is created only later, when the end point has closed.
    _endSprite = image;
    _settings.progressionBar->Initialize(pointCount, image);
}

void ProgressionSystemUI::OpenPoint(int index) {
    // The UI listens to the bar only from here until the first closing, so anything the points
    // report earlier cannot end the road.
    _settings.progressionBar->PointClosed.Subscribe(this, &ProgressionSystemUI::OnPointClosed);
    _settings.progressionBar->OpenPoint(index);
}

void ProgressionSystemUI::SpeedUpForForceClose(int index) {
    _settings.progressionBar->SpeedUpForForceClose(index);
    // The badge may not exist yet, so the request is remembered and applied when the badge starts.
    _speedUpForForceClose = true;
}

void ProgressionSystemUI::OnPointClosed(bool endPoint) {
    _settings.progressionBar->PointClosed.Unsubscribe(this, &ProgressionSystemUI::OnPointClosed);
    if (!endPoint) {
        UIAnimationsFinished.Raise();
        return;
    }
    jv::Object& badge = _settings.achievement.Instantiate(&GetObject());
    badge.SetActive(true);
    _achievement = badge.GetInChildren<ProgressionSystemAchievement>(true);
    // With no badge component there is nothing to wait for, so the end is reported here; otherwise
    // the micro game would stay open.
    if (!_achievement) {
        UIAnimationsFinished.Raise();
        return;
    }
    _achievement->Initialize(_endSprite);
    // Subscribing must come before PlayAnimation, which can raise the event immediately.
    _achievement->AnimClosingFinished.Subscribe(this, &ProgressionSystemUI::OnAchievementFinished);
    _achievement->PlayAnimation();
    if (_speedUpForForceClose) {
        _achievement->SpeedUpForForceClose();
    }
}

void ProgressionSystemUI::OnAchievementFinished() {
    if (_achievement) {
        _achievement->AnimClosingFinished.Unsubscribe(this, &ProgressionSystemUI::OnAchievementFinished);
    }
    UIAnimationsFinished.Raise();
}

// ---- The micro game ----

ProgressionSystemMicroGame::ProgressionSystemMicroGame(ProgressionSettings settings)
    : MicroGameTemplate(settings.buttons), _settings(std::move(settings)) {}

// With three pictures, counts 0, 1 and 2 pick their own entry, 5 is clamped to 2 and a negative
// count to 0. An empty list gives an empty string, since there is no valid index to clamp to.
std::string ProgressionSystemMicroGame::BadgeImage(const std::vector<std::string>& sprites, int count) {
    if (sprites.empty()) {
        return {};
    }
    const int last = static_cast<int>(sprites.size()) - 1;
    return sprites[static_cast<std::size_t>(std::clamp(count, 0, last))];
}

// A store given in the settings wins over the game's own. The result is null when neither exists,
// so callers must check it.
jv::PreferenceStore* ProgressionSystemMicroGame::Store() const {
    if (_settings.store) {
        return _settings.store;
    }
    GameDataClass* data = GameDataManager::GameData();
    return data ? &data->Store() : nullptr;
}

void ProgressionSystemMicroGame::BeforeActivated() {
    jv::PreferenceStore* store = Store();
    if (store && !store->HasKey(_prefKey)) {
        store->SetInt(_prefKey, 0);
        store->Save();
    }
    _finishedAchievementCount = store ? store->GetInt(_prefKey, 0) : 0;
    _allPointsCount = GameConfig::ProgressionCycle();
    // The minimum of 1 prevents a division by zero when the cycle is 0. With a cycle of 5 and
    // level index 7, 7 % 5 = 2: points 0 and 1 start open and index 2 is the next to open.
    const int cycle = std::max(_allPointsCount, 1);
    _currentOpenedPointsCount = LevelManager::Session().CurrentLevelIndex() % cycle;
    if (_settings.progressionUI) {
        _settings.progressionUI->UIAnimationsFinished.Subscribe(this,
                                                                &ProgressionSystemMicroGame::OnUIAnimationsFinished);
        // The saved count serves as the index of the badge still to be earned: with none saved,
        // the first picture is shown.
        _settings.progressionUI->Initialize(_allPointsCount, BadgeImage(_settings.sprites, _finishedAchievementCount));
    }
}

void ProgressionSystemMicroGame::AfterActivated() {
    if (_settings.progressionUI) {
        // Needs the points that BeforeActivated created; before that the bar would have none to
        // mark.
        _settings.progressionUI->Bar()->InitializeAfterOpening(_currentOpenedPointsCount);
    }
}

void ProgressionSystemMicroGame::BeforeDeactivated() {
    if (_settings.progressionUI) {
        _settings.progressionUI->UIAnimationsFinished.Unsubscribe(this,
                                                                  &ProgressionSystemMicroGame::OnUIAnimationsFinished);
    }
}

void ProgressionSystemMicroGame::_HandleMicroGameClosing(bool) {
    if (_settings.progressionUI) {
        _settings.progressionUI->OpenPoint(_currentOpenedPointsCount);
    }
    // Raised before the capture below, so the captured count includes the point just opened. In a
    // cycle of 5 at level index 9, point 4 opens and the count becomes 5, which completes the
    // cycle.
    ++_currentOpenedPointsCount;
    // The road is gone by the time the mini-game's finish is announced, so the count travels by value.
    auto subscription = std::make_shared<jv::SubscriptionId>(0);
    *subscription = MiniGameSystemManager::MiniGameFinished.Subscribe(
        jv::Owner::Forever(),
        [subscription, opened = _currentOpenedPointsCount, all = _allPointsCount, badges = _finishedAchievementCount,
         store = Store()](MiniGameTypes, const LevelCompletionPayload&) {
            // Unsubscribing makes this run for one finish only. The id sits in shared memory
            // because it is known only after Subscribe returns, when the handler has already been
            // built.
            MiniGameSystemManager::MiniGameFinished.Unsubscribe(*subscription);
            CountBadge(opened, all, badges, store);
        });
    // Without a UI no animation event will ever arrive, so the micro game deactivates directly.
    if (!_settings.progressionUI) {
        DeActivateMicroGame(false);
    }
}

void ProgressionSystemMicroGame::ForceMicroGameClosing(bool rewardedWatched) {
    // If a normal closing is already under way, only the speed changes. Handling it again would
    // open another point and add a second finish handler.
    if (!IsClosing()) {
        MarkClosing();
        _HandleMicroGameClosing(rewardedWatched);
    }
    if (_settings.progressionUI) {
        // The closing has already raised the count, so the point now moving is one below it: a
        // count of 3 means index 2.
        _settings.progressionUI->SpeedUpForForceClose(_currentOpenedPointsCount - 1);
    }
}

void ProgressionSystemMicroGame::OnUIAnimationsFinished() {
    DeActivateMicroGame(false);
}

void ProgressionSystemMicroGame::CountBadge(int opened, int all, int badges, jv::PreferenceStore* store) {
    if (opened < all) {
        return;  // the cycle is not complete
    }
    // The new value builds on the count read at activation, not on a fresh read: 2 saved badges
    // become 3.
    const int count = badges + 1;
    // A missing store skips only the saving; the analytics event is still sent.
    if (store) {
        store->SetInt(_prefKey, count);
        store->Save();
    }
    const auto& level = LevelManager::Session();
    SdkBridge::Current().SendAnalyticEvent(
        "GD_CollectBadge",
        {{"LevelIndex", level.CurrentLevelIndex()}, {"LevelTag", ToInt(level.CurrentLevelID())}, {"BadgeID", count}},
        true);
}

}  // namespace Metagame
