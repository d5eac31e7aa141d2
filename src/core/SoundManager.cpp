/*
 * Plays game sounds through a fixed pool of mixer sources. A static call goes through Playing,
 * which yields the instance only while sound is on, then picks and prepares a pool entry, and the
 * entry's own Play starts it and handles any volume fade. Timed repeats run as a routine that
 * reserves its entry through IsPlayingSequence and shares _time and _sequenceStarts with the
 * manager, so one sequence runs at a time. Animator events enter by the same static calls.
 */
#include "core/SoundManager.h"

#include "core/CoroutineManager.h"
#include "core/GameDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"

namespace MiniGameSystem {
namespace {

constexpr float kRandomPitchLow = 0.8f;
constexpr float kRandomPitchHigh = 1.2f;
constexpr float kPlainFadeSeconds = 0.25f;  // passed by the plain plays; no effect without a fade-in
constexpr float kPlainFadeValue = 0.75f;
// A fade-out starts from this volume, whatever the source's volume was.
constexpr float kFadeOutFrom = 0.6f;
constexpr const char* kTriggerSoundEvent = "TriggerSound";

}  // namespace

_AudioSource::_AudioSource(jv::AudioSource playing, const jv::Owner& host) : source(std::move(playing)), _host(&host) {}

// Leaves the volume, currentSound and the sequence flag as they were, so callers that reuse the
// source set those themselves.
void _AudioSource::Reset() {
    source.SetLoop(false);
    source.SetClip(nullptr);
    source.SetPitch(1.0f);
    source.Stop();
}

// The tween callback keeps the address of this entry's source, so the entry must not move or be
// destroyed while a fade runs.
void _AudioSource::FadeVolume(float from, float to, float seconds) {
    jv::AudioSource* target = &source;
    _tweenId = jv::Tweens::Value(*_host, from, to, seconds, [target](float volume) { target->SetVolume(volume); }).Id();
}

void _AudioSource::Play(bool fadein, float fadeDuration, float toFadeValue, bool randomPitch) {
    // An earlier fade would otherwise go on writing its own volume over the new play.
    jv::Tweens::Cancel(_tweenId);
    if (randomPitch) {
        // Replaces the pitch that PickMostAvailableSource has just set.
        source.SetPitch(jv::Random::Range(kRandomPitchLow, kRandomPitchHigh));
    }
    if (!fadein) {
        source.Play();
        return;
    }
    // Silenced before the start, so that nothing is heard at the old volume before the fade's
    // first step.
    source.SetVolume(0.0f);
    source.Play();
    FadeVolume(0.0f, toFadeValue, fadeDuration);
}

void _AudioSource::PlayOneShot(std::shared_ptr<const jv::AudioClip> clip, bool fadein, float fadeDuration,
                               float toFadeValue) {
    jv::Tweens::Cancel(_tweenId);
    if (fadein) {
        source.SetVolume(0.0f);
        FadeVolume(0.0f, toFadeValue, fadeDuration);
    }
    source.PlayOneShot(std::move(clip));
}

void _AudioSource::Stop(bool fadeout, float fadeDuration) {
    if (!fadeout) {
        Reset();
        return;
    }
    // As the player always has: the volume fades out and the source is left playing, silent.
    FadeVolume(kFadeOutFrom, 0.0f, fadeDuration);
}

bool SoundManager::soundEnabled() {
    return GameDataManager::IsSoundEnabled();
}

SoundManager* SoundManager::Playing() {
    SoundManager* manager = _instance.Get();
    return manager && soundEnabled() ? manager : nullptr;
}

void SoundManager::Initialize(const SoundManagerSoundsList& list) {
    _instance = this;
    _audioClips = list.clips;
    for (std::size_t i = 0; i < _audioClips.size(); ++i) {
        // The list index becomes the key, so a list in another order would play the wrong sounds.
        // A type beyond the end of a short list gets no entry and later a null clip.
        AudioClips[static_cast<SoundTypes>(i)] = _audioClips[i];
    }
    sourceList.clear();
    if (!_settings.mixer) {
        // The pool stays empty here, and the play calls return early on an empty pool.
        return;
    }
    // A negative setting counts as zero; cast unclamped to size_t it would ask for an enormous
    // reservation.
    sourceList.reserve(static_cast<std::size_t>(std::max(_settings.maxSoundPlaySimultaneously, 0)));
    for (int i = 0; i < _settings.maxSoundPlaySimultaneously; ++i) {
        sourceList.emplace_back(_settings.mixer->CreateSource(), *this);
        sourceList.back().source.SetVolume(_settings.defaultMasterVolume);
    }
    currentSource = sourceList.empty() ? nullptr : &sourceList.front();
}

void SoundManager::StopEverySource() {
    for (_AudioSource& entry : sourceList) {
        entry.Stop(false, 0.0f);
        entry.IsPlayingSequence = false;
    }
}

// Needs a non-empty pool, which the callers check, because the last resort is the front entry.
// Each search runs in pool order, so the lowest matching index wins. The search by sound comes
// before the one that respects reservations, so it can return an entry that a sequence holds.
_AudioSource& SoundManager::PickMostAvailableSource(SoundTypes type, float pitch, bool stopAll, bool loop,
                                                    float volumeMultiplier) {
    if (stopAll) {
        StopEverySource();
    }
    auto first = [this](auto matches) -> _AudioSource* {
        for (_AudioSource& entry : sourceList) {
            if (matches(entry)) {
                return &entry;
            }
        }
        return nullptr;
    };
    _AudioSource* chosen = first([](const _AudioSource& e) { return !e.IsPlayingSequence && !e.source.IsPlaying(); });
    if (!chosen) {
        chosen = first([type](const _AudioSource& e) { return e.currentSound == type; });
    }
    if (!chosen) {
        chosen = first([](const _AudioSource& e) { return !e.IsPlayingSequence; });
    }
    if (!chosen) {
        chosen = &sourceList.front();
    }
    // Reset comes first because it clears the clip, pitch and loop that the next lines set. The
    // volume is the base times the multiplier: 0.75 with 0.5 gives 0.375.
    chosen->Reset();
    chosen->source.SetVolume(_settings.defaultMasterVolume * volumeMultiplier);
    const auto clip = AudioClips.find(type);
    chosen->source.SetClip(clip != AudioClips.end() ? clip->second : nullptr);
    chosen->source.SetPitch(pitch);
    chosen->source.SetLoop(loop);
    chosen->currentSound = type;
    _tempSource = chosen;
    return *chosen;
}

void SoundManager::PlayOneShot(SoundTypes type, float pitchValue, bool playSimultaneously, bool playInLoop,
                               float volumeMultiplier) {
    SoundManager* manager = Playing();
    if (!manager || manager->sourceList.empty()) {
        return;
    }
    manager->PickMostAvailableSource(type, pitchValue, !playSimultaneously, playInLoop, volumeMultiplier)
        .Play(false, kPlainFadeSeconds, kPlainFadeValue, false);
}

// Draws the pitch once from the caller's range; the random pitch inside the entry's Play uses the
// fixed range 0.8 to 1.2 instead.
void SoundManager::PlayOneShotWithRandomPitch(SoundTypes type, float minPitchValue, float maxPitchValue,
                                              bool playSimultaneously, bool playInLoop, float volumeMultiplier) {
    PlayOneShot(type, jv::Random::Range(minPitchValue, maxPitchValue), playSimultaneously, playInLoop,
                volumeMultiplier);
}

void SoundManager::PlayWithFadeIn(SoundTypes type, float pitchValue, bool playSimultaneously, bool playInLoop,
                                  float fadeInDuration, float fadeToValue) {
    SoundManager* manager = Playing();
    if (!manager || manager->sourceList.empty()) {
        return;
    }
    // The zero multiplier keeps the source silent until the fade. fadeToValue is the final volume
    // itself and is not scaled by defaultMasterVolume.
    manager->PickMostAvailableSource(type, pitchValue, !playSimultaneously, playInLoop, 0.0f)
        .Play(true, fadeInDuration, fadeToValue, false);
}

// A request made while another sequence runs is dropped, not queued.
void SoundManager::PlayForAWhile(SoundTypes type, float duration, float frequency, bool playSimultaneously,
                                 bool randomPitch, Condition interrupt) {
    SoundManager* manager = Playing();
    if (!manager || manager->sourceList.empty() || manager->_sequenceStarts) {
        return;
    }
    _AudioSource& entry = manager->PickMostAvailableSource(type, 1.0f, !playSimultaneously, false, 1.0f);
    // Set after the pick, because a pick that stops every source also clears this flag.
    entry.IsPlayingSequence = true;
    manager->_sequenceStarts = true;
    manager->_time = 0.0f;
    jv::StartRoutine(*manager, manager->RunSequence(entry, duration, frequency, randomPitch, std::move(interrupt)));
}

// Repeats the sound every `frequency` seconds, plus a frame, until the time is used up, the flag
// is cleared or `interrupt` returns true. The interrupt is asked only before each play, so it can
// take a whole interval to act, and it can prevent even the first play.
jv::Routine SoundManager::RunSequence(_AudioSource& entry, float duration, float frequency, bool randomPitch,
                                      Condition interrupt) {
    while (entry.IsPlayingSequence && !(interrupt && interrupt())) {
        entry.Play(false, kPlainFadeSeconds, kPlainFadeValue, randomPitch);
        _time += frequency;
        co_await CoroutineManager::WaitForSecondsCoroutine(frequency);
        co_await jv::NextFrame();
        // _time adds up the nominal intervals, not the real time, and the comparison is strict.
        // With duration 1 and frequency 0.5 it reads 0.5, 1.0, then 1.5, so the sound plays three
        // times. This exit does not reset the source, so the last play can ring out, while the
        // exit below cuts it off.
        if (_time > duration) {
            entry.IsPlayingSequence = false;
            _sequenceStarts = false;
            co_return;
        }
    }
    entry.Reset();
    entry.IsPlayingSequence = false;
    _sequenceStarts = false;
}

void SoundManager::UpdateContinuousSoundPitchAndVolume(SoundTypes type, float pitch, float volumeMultiplier) {
    SoundManager* manager = Playing();
    if (!manager) {
        return;
    }
    for (_AudioSource& entry : manager->sourceList) {
        if (entry.currentSound == type) {
            entry.source.SetPitch(pitch);
            // Scales the present volume, not the base one, so repeated calls compound: 0.75 with a
            // multiplier of 0.5 becomes 0.375, then 0.1875.
            entry.source.SetVolume(entry.source.Volume() * volumeMultiplier);
        }
    }
}

void SoundManager::StopSound(SoundTypes type, bool fadeOut, float fadeDuration) {
    SoundManager* manager = Playing();
    if (!manager) {
        return;
    }
    for (_AudioSource& entry : manager->sourceList) {
        if (entry.currentSound == type) {
            entry.Stop(fadeOut, fadeDuration);
        }
    }
}

void SoundManager::StopAll(bool fadeOut, float fadeDuration) {
    SoundManager* manager = Playing();
    if (!manager) {
        return;
    }
    for (_AudioSource& entry : manager->sourceList) {
        entry.Stop(fadeOut, fadeDuration);
    }
}

void SoundManager::ActivateSound(bool activate) {
    // Takes the instance directly, because Playing returns null once the sound flag is off and the
    // sources would then not be stopped. Passing true starts nothing.
    SoundManager* manager = _instance.Get();
    if (activate || !manager) {
        return;
    }
    manager->StopEverySource();  // whatever the sound flag says
}

void TriggerSoundWithAnimatorEvent::OnCreate() {
    if (jv::Animator* animator = GetObject().Get<jv::Animator>()) {
        animator->On(*this, kTriggerSoundEvent, [this](const jv::AnimationEvent& event) {
            // A missing argument, or one that holds no int, counts as sound number 0.
            const int* number = event.argument ? std::get_if<int>(event.argument) : nullptr;
            TriggerSound(static_cast<SoundTypes>(number ? *number : 0));
        });
    }
}

void TriggerSoundWithAnimatorEvent::TriggerSound(SoundTypes type) {
    // With _isKorvel set, the event's own sound number is ignored.
    SoundManager::PlayOneShot(_isKorvel ? SoundTypes::Wilhelm : type, 1.0f, true, false, 1.0f);
}

}  // namespace MiniGameSystem
