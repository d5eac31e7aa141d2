#pragma once
// The progression road: a two-dimensional micro game that stays on screen during a level, showing one
// point a level of a cycle, the last point being a badge. At each level's finish the next point opens;
// when the end point opens, a badge animation plays and the saved badge count ("__PROGRESSION_DATA__")
// grows by one. It opens only when GameConfig::ProgressionCycle() is not 0 (nothing sets it by default).
//
// Points already open follow from the level index: index mod cycle. A forced close plays the rest of the
// point's (and badge's) animation at triple speed. The badge picture is the one at the saved count, or the
// last one once the count has passed the list.

#include <optional>
#include <string>
#include <vector>

#include "art/widgets/Motion.h"
#include "engine/base/Event.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "metagame/MicroGameTemplate.h"

namespace jv {
class Text;
}

namespace Metagame {

// One point: "StartOpened" and "Open" triggers; its animation reports "Closed" when an opening ends.
class ProgressionSystemProgressionPoint : public jv::Component {
public:
    ProgressionSystemProgressionPoint(art::MotionPlayer* animator) : _animator(animator) {}

    jv::Event<ProgressionSystemProgressionPoint*> PointClosed;

    virtual void Initialize(const std::string& image);
    void StartOpened();
    void Open();
    void SpeedUpForForceClose();
    void Dispose();
    art::MotionPlayer* Animator() const { return _animator; }

private:
    void OnKey(std::string key);

    art::MotionPlayer* _animator;
    std::optional<jv::SubscriptionId> _listener;
};

class ProgressionSystemBarEndPoint : public ProgressionSystemProgressionPoint {
public:
    ProgressionSystemBarEndPoint(art::MotionPlayer* animator, jv::Text* image)
        : ProgressionSystemProgressionPoint(animator), _image(image) {}
    void Initialize(const std::string& image) override;

private:
    jv::Text* _image;
};

struct ProgressionBarSettings {
    jv::Template point;     // carries a ProgressionSystemProgressionPoint
    jv::Template endPoint;  // carries a ProgressionSystemBarEndPoint
};

class ProgressionSystemBar : public jv::Component {
public:
    explicit ProgressionSystemBar(ProgressionBarSettings settings) : _settings(std::move(settings)) {}

    jv::Event<bool> PointClosed;  // true when the end point closed

    void Initialize(int pointCount, const std::string& image);
    void InitializeAfterOpening(int count);
    void OpenPoint(int index);
    void SpeedUpForForceClose(int index);
    void Dispose();
    const std::vector<ProgressionSystemProgressionPoint*>& Points() const { return _barPoints; }

private:
    void OnEndPointClosed(ProgressionSystemProgressionPoint* point);

    ProgressionBarSettings _settings;
    std::vector<ProgressionSystemProgressionPoint*> _barPoints;
};

class ProgressionSystemAchievement : public jv::Component {
public:
    ProgressionSystemAchievement(art::MotionPlayer* animator, jv::Text* image) : _animator(animator), _image(image) {}

    jv::Event<> AnimClosingFinished;

    void Initialize(const std::string& image);
    void PlayAnimation();
    void SpeedUpForForceClose();

private:
    void OnKey(std::string key);

    art::MotionPlayer* _animator;
    jv::Text* _image;
    std::optional<jv::SubscriptionId> _listener;
};

struct ProgressionUISettings {
    jv::Template achievement;  // carries a ProgressionSystemAchievement
    ProgressionSystemBar* progressionBar = nullptr;
};

class ProgressionSystemUI : public jv::Component {
public:
    explicit ProgressionSystemUI(ProgressionUISettings settings) : _settings(std::move(settings)) {}

    jv::Event<> UIAnimationsFinished;

    void Initialize(int pointCount, const std::string& image);
    void OpenPoint(int index);
    void SpeedUpForForceClose(int index);
    void InitializeAfterOpening(int count) { _settings.progressionBar->InitializeAfterOpening(count); }
    void Dispose() { _settings.progressionBar->Dispose(); }
    ProgressionSystemBar* Bar() const { return _settings.progressionBar; }

private:
    void OnPointClosed(bool endPoint);
    void OnAchievementFinished();

    ProgressionUISettings _settings;
    std::string _endSprite;
    bool _speedUpForForceClose = false;
    ProgressionSystemAchievement* _achievement = nullptr;
};

struct ProgressionSettings {
    MicroGameButtonSettings buttons;
    ProgressionSystemUI* progressionUI = nullptr;
    std::vector<std::string> sprites;      // badge pictures by badge count
    jv::PreferenceStore* store = nullptr;  // null: the game's preference store
};

// Uses none of the three buttons: their hooks stay the template's empty ones.
class ProgressionSystemMicroGame : public MicroGameTemplate {
public:
    static constexpr const char* _prefKey = "__PROGRESSION_DATA__";

    explicit ProgressionSystemMicroGame(ProgressionSettings settings);

    void ForceMicroGameClosing(bool rewardedWatched) override;
    int CurrentOpenedPointsCount() const { return _currentOpenedPointsCount; }
    int FinishedAchievementCount() const { return _finishedAchievementCount; }
    // The badge picture for a count: the list's entry, or its last once the count passes it.
    static std::string BadgeImage(const std::vector<std::string>& sprites, int count);

protected:
    void BeforeActivated() override;
    void AfterActivated() override;
    void BeforeDeactivated() override;
    void _HandleMicroGameClosing(bool rewardedWatched) override;

private:
    jv::PreferenceStore* Store() const;
    void OnUIAnimationsFinished();
    // The one-shot end of a level: with the end point opened (opened >= all), one more badge is saved.
    static void CountBadge(int opened, int all, int badges, jv::PreferenceStore* store);

    ProgressionSettings _settings;
    int _currentOpenedPointsCount = 0;
    int _allPointsCount = 0;
    int _finishedAchievementCount = 0;
};

}  // namespace Metagame
