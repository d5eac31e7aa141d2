#pragma once
// The pooled sound player, keyed by SoundTypes. It plays only while GameDataManager::IsSoundEnabled is
// true, which needs GameConfig::UseSound; that switch is off and nothing in the game turns it on, so the
// player stays silent in the shipped game but works when the switch is on.
//
// Each static operation does nothing while no initialised instance exists and otherwise forwards to it;
// each instance operation first checks the sound flag (ActivateSound excepted). Initialize fixes the pool
// size. A source is picked for every play (see PickMostAvailableSource): a free one, else one already
// playing the same sound, else any not reserved by a timed sequence, else the first.
//
// The clips are the list's, by SoundTypes index; the list is expected to hold all 22. Volumes and pitches
// reach the engine's mixer through one jv::AudioSource a pool entry. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/GameTypes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"

namespace MiniGameSystem {

// The sound clip asset: one clip a SoundTypes value, in enumeration order.
struct SoundManagerSoundsList {
    std::vector<std::shared_ptr<const jv::AudioClip>> clips;

    // The game's 22 sounds, made from short wave recipes (no recorded files ship with the game).
    static SoundManagerSoundsList Synthesised(int sampleRate = 48000);
};

struct SoundManagerSettings {
    jv::AudioMixer* mixer = nullptr;     // where the pool's sources play; none: the player stays silent
    int maxSoundPlaySimultaneously = 8;  // pooled sources
    float defaultMasterVolume = 0.75f;   // 0..1, the base volume of every source
};

// One source of the pool.
class _AudioSource {
public:
    _AudioSource(jv::AudioSource source, const jv::Owner& host);

    void Reset();
    void Play(bool fadein, float fadeDuration, float toFadeValue, bool randomPitch);
    void PlayOneShot(std::shared_ptr<const jv::AudioClip> clip, bool fadein, float fadeDuration, float toFadeValue);
    void Stop(bool fadeout, float fadeDuration);

    jv::AudioSource source;
    bool IsPlayingSequence = false;
    SoundTypes currentSound = SoundTypes{};
    jv::TweenId _tweenId = 0;

private:
    void FadeVolume(float from, float to, float seconds);
    const jv::Owner* _host;
};

class SoundManager : public jv::Component {
public:
    using Condition = std::function<bool()>;

    explicit SoundManager(SoundManagerSettings settings = {}) : _settings(settings) {}

    static SoundManager* Instance() { return _instance.Get(); }
    static bool soundEnabled();

    void Initialize(const SoundManagerSoundsList& list);

    static void PlayOneShot(SoundTypes type, float pitchValue = 1.0f, bool playSimultaneously = true,
                            bool playInLoop = false, float volumeMultiplier = 1.0f);
    static void PlayOneShotWithRandomPitch(SoundTypes type, float minPitchValue, float maxPitchValue,
                                           bool playSimultaneously, bool playInLoop, float volumeMultiplier);
    static void PlayWithFadeIn(SoundTypes type, float pitchValue, bool playSimultaneously, bool playInLoop,
                               float fadeInDuration, float fadeToValue);
    static void PlayForAWhile(SoundTypes type, float duration, float frequency, bool playSimultaneously,
                              bool randomPitch, Condition interrupt = nullptr);
    static void UpdateContinuousSoundPitchAndVolume(SoundTypes type, float pitch, float volumeMultiplier);
    static void StopSound(SoundTypes type, bool fadeOut, float fadeDuration);
    static void StopAll(bool fadeOut, float fadeDuration);
    static void ActivateSound(bool activate);

    const std::vector<_AudioSource>& Pool() const { return sourceList; }
    bool SequenceRunning() const { return _sequenceStarts; }

    static void ResetForTests() { _instance.Reset(); }

private:
    _AudioSource& PickMostAvailableSource(SoundTypes type, float pitch, bool stopAll, bool loop,
                                          float volumeMultiplier);
    jv::Routine RunSequence(_AudioSource& entry, float duration, float frequency, bool randomPitch,
                            Condition interrupt);
    void StopEverySource();
    static SoundManager* Playing();  // the instance when it may play, else null

    static inline jv::Ref<SoundManager> _instance;

    SoundManagerSettings _settings;
    std::vector<std::shared_ptr<const jv::AudioClip>> _audioClips;
    std::map<SoundTypes, std::shared_ptr<const jv::AudioClip>> AudioClips;
    std::vector<_AudioSource> sourceList;
    _AudioSource* currentSource = nullptr;
    _AudioSource* _tempSource = nullptr;
    bool _sequenceStarts = false;
    float _time = 0.0f;
};

// Bound to animation events ("TriggerSound" with a SoundTypes number) on its object's animator.
class TriggerSoundWithAnimatorEvent : public jv::Component {
public:
    explicit TriggerSoundWithAnimatorEvent(bool isKorvel = false) : _isKorvel(isKorvel) {}
    void TriggerSound(SoundTypes type);

protected:
    void OnCreate() override;

private:
    bool _isKorvel;
};

}  // namespace MiniGameSystem
