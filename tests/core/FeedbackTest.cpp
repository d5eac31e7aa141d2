// The haptics gate and the sound player, on the engine's clock.

#include <gtest/gtest.h>

#include <cmath>

#include "core/AssetsManager.h"
#include "core/EngineFrames.h"
#include "core/GameConfig.h"
#include "core/GameDataManager.h"
#include "core/SoundManager.h"
#include "core/TestStore.h"
#include "core/VibrationManager.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Object.h"

using namespace MiniGameSystem;

namespace {

// Runs the vibration gate and the sound pool on a hand-driven clock. Vibrations end in a recorder
// and sound in a mixer that the tests read directly, so no device is needed.
class FeedbackTest : public ::testing::Test {
protected:
    // The clock, the configuration and the vibration manager are static, so they are reset before
    // use. Vibration is switched on last, once the data manager has been initialised, because the
    // gate lets nothing through while it is off.
    void SetUp() override {
        coretest::ResetEngineTime();
        GameConfig::RestoreDefaults();
        scene.MakeCurrent();
        jv::Object& root = scene.CreateObject("GameManager");
        assets = &root.AddChild("Assets").Add<AssetsManager>();
        AssetsManager::SetInstance(assets);
        data = &root.AddChild("Data").Add<GameDataManager>(store);
        data->Initialize();
        sound = &root.AddChild("Sound").Add<SoundManager>(SoundManagerSettings{.mixer = &mixer});
        VibrationManager::ResetForTests();
        VibrationManager::SetHaptics(&haptics);
        GameDataManager::SetVibration(true);
    }
    // The static manager holds a pointer to this fixture's recorder, so it is detached before the
    // recorder is destroyed.
    void TearDown() override {
        VibrationManager::SetHaptics(nullptr);
        VibrationManager::ResetForTests();
        SoundManager::ResetForTests();
        coretest::ResetEngineTime();
    }

    // The small margin absorbs float error in the running sum, which could otherwise add a frame
    // at the end.
    void Seconds(float seconds, float frame = coretest::kFrame) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += frame) {
            coretest::RunEngineFrame(scene, frame);
        }
    }
    std::size_t Played() const { return haptics.Records().size(); }

    // Mixes `seconds` of output and returns its loudest sample.
    float Loudest(float seconds) {
        // Two samples for every frame of output, left and right, which is why Mix is given half
        // the vector's size.
        std::vector<float> stereo(static_cast<std::size_t>(seconds * mixer.OutputRate()) * 2, 0.0f);
        mixer.Mix(stereo.data(), stereo.size() / 2);
        float loudest = 0.0f;
        for (float sample : stereo) {
            loudest = std::max(loudest, std::abs(sample));
        }
        return loudest;
    }

    jv::AudioMixer mixer;  // outlives the scene's sound sources
    TestStore store;
    // Declared after the mixer and the store, so it is destroyed before them, along with the
    // components that were given them.
    jv::Scene scene;
    jv::RecordingHaptics haptics;
    AssetsManager* assets = nullptr;
    GameDataManager* data = nullptr;
    SoundManager* sound = nullptr;
};

// The second request comes after 0.1 s and is swallowed; the third, 0.25 s after the first, finds
// the gate open again. Inside the window the level decides: a stronger request plays, a weaker one
// does not.
TEST_F(FeedbackTest, TheGateCollapsesRequestsWithinItsWindow) {
    VibrationManager::Vibrate(VibrationTypes::Success);
    Seconds(0.1f);
    VibrationManager::Vibrate(VibrationTypes::Success);
    EXPECT_EQ(Played(), 1u);
    Seconds(0.15f);
    VibrationManager::Vibrate(VibrationTypes::Success);
    EXPECT_EQ(Played(), 2u);
    VibrationManager::TransientVibration(0.5f, 1.0f);  // a higher level plays inside the window
    EXPECT_EQ(Played(), 3u);
    VibrationManager::Vibrate(VibrationTypes::Failure);  // a lower one is dropped
    EXPECT_EQ(Played(), 3u);
}

// A refused request must not occupy the gate either, or the first vibration after switching on
// could be lost.
TEST_F(FeedbackTest, WithVibrationOffNothingPlaysAndTheGateStaysIdle) {
    GameDataManager::SetVibration(false);
    VibrationManager::Vibrate(VibrationTypes::Success);
    VibrationManager::TriggerVibration(VibrationTypes::MediumImpact, 1.0f, 5.0f, true);
    EXPECT_EQ(Played(), 0u);
    EXPECT_EQ(VibrationManager::GateLevel(), VibrationManager::kIdle);
}

// Five a second means one every 0.2 s, after the one played at once: three by 0.5 s.
TEST_F(FeedbackTest, ATriggeredVibrationRepeatsThenEndsWithOneMore) {
    VibrationManager::TriggerVibration(VibrationTypes::MediumImpact, 1.0f, 5.0f, true);
    EXPECT_EQ(Played(), 1u);
    Seconds(0.5f);
    EXPECT_EQ(Played(), 3u);  // at 0.2 s and 0.4 s
    VibrationManager::TransientVibration(1.0f, 1.0f);
    EXPECT_EQ(Played(), 3u);  // refused while it runs
    Seconds(0.6f);
    const std::size_t atEnd = Played();
    // A lower bound, because the last repeat and the closing vibration both fall around the
    // one-second mark.
    EXPECT_GE(atEnd, 6u);
    Seconds(0.5f);
    EXPECT_EQ(Played(), atEnd);  // nothing after the end
    EXPECT_EQ(VibrationManager::GateLevel(), VibrationManager::kIdle);
}

// The repeats run on game time, which stands still here, while the end still arrives within 1.2 s.
// That leaves the opening and the closing vibration.
TEST_F(FeedbackTest, AtTimeScaleZeroAGameTimeTriggerPlaysOnlyItsFirstAndLast) {
    jv::Time::SetScale(0.0f);
    VibrationManager::TriggerVibration(VibrationTypes::MediumImpact, 1.0f, 5.0f, false);
    Seconds(1.2f);
    EXPECT_EQ(Played(), 2u);
    jv::Time::SetScale(1.0f);
}

TEST_F(FeedbackTest, CancellingEveryTweenNeverLeavesTheGateShut) {
    jv::Object& miniGame = scene.CreateObject("MiniGame");
    const jv::ScopeId scope = jv::Scopes::Create();
    // The scope stands for a mini-game that cancels its own tweens. The gate's timer was not
    // started in it, so cancelling the scope must not disturb the gate.
    miniGame.SetScope(scope);
    VibrationManager::Vibrate(VibrationTypes::Success);
    jv::Tweens::CancelInScope(scope);  // the mini-game's own "cancel all" does not reach the gate
    Seconds(0.25f);
    VibrationManager::Vibrate(VibrationTypes::Success);
    EXPECT_EQ(Played(), 2u);
    jv::Tweens::CancelAll();  // even when its timer is cancelled, the gate opens when it was due
    Seconds(0.25f);
    VibrationManager::Vibrate(VibrationTypes::Success);
    EXPECT_EQ(Played(), 3u);
    jv::Scopes::Release(scope);
}

// Sound needs both switches, the configuration's and the player's. The silent case comes first, so
// it also shows that the request made then is not kept and played later.
TEST_F(FeedbackTest, SoundIsSilentUntilTheSwitchesAreOn) {
    sound->Initialize(SoundManagerSoundsList::Synthesised());
    ASSERT_EQ(sound->Pool().size(), 8u);
    SoundManager::PlayOneShot(SoundTypes::PopIt);
    EXPECT_EQ(Loudest(0.05f), 0.0f);  // the configuration switch is off, as shipped

    GameConfig::SetUseSound(true);
    GameDataManager::SetIsSoundEnabled(true);
    SoundManager::PlayOneShot(SoundTypes::LevelCompleted);
    EXPECT_GT(Loudest(0.05f), 0.05f);
    // Called with no fade time, so the very next mix is expected to be exactly silent.
    SoundManager::StopAll(false, 0.0f);
    EXPECT_EQ(Loudest(0.05f), 0.0f);
}

// Guards the synthesised list when a sound type is added: there must be one clip for each type,
// with a peak above 0.05 and no sample beyond full scale.
TEST_F(FeedbackTest, EverySoundHasAClipThatIsHeard) {
    const SoundManagerSoundsList list = SoundManagerSoundsList::Synthesised();
    ASSERT_EQ(list.clips.size(), static_cast<std::size_t>(kSoundTypeCount));
    for (const auto& clip : list.clips) {
        float loudest = 0.0f;
        for (float sample : clip->samples) {
            loudest = std::max(loudest, std::abs(sample));
        }
        EXPECT_GT(loudest, 0.05f);
        EXPECT_LE(loudest, 1.0f);
    }
}

TEST_F(FeedbackTest, PicksPreferFreeSourcesThenTheSameSound) {
    GameConfig::SetUseSound(true);
    GameDataManager::SetIsSoundEnabled(true);
    sound->Initialize(SoundManagerSoundsList::Synthesised());
    // No frame runs between the calls, so none of the eight sounds can end and every source of the
    // pool is taken, sound i in source i.
    for (int i = 0; i < 8; ++i) {
        SoundManager::PlayOneShot(static_cast<SoundTypes>(i));
    }
    SoundManager::PlayOneShot(SoundTypes::SanderMidObject);  // every source busy: the one playing it is reused
    EXPECT_EQ(sound->Pool()[3].currentSound, SoundTypes::SanderMidObject);
    SoundManager::PlayOneShot(SoundTypes::Wilhelm, 1.0f, false);  // not simultaneous: stops all first
    // Stopping everything frees the whole pool, so the pick starts again at source 0 and source 1
    // stays silent.
    EXPECT_EQ(sound->Pool()[0].currentSound, SoundTypes::Wilhelm);
    EXPECT_FALSE(sound->Pool()[1].source.IsPlaying());
}

// A timed sequence repeats a sound at an interval until its duration is over, and a second one is
// refused while it runs.
TEST_F(FeedbackTest, ATimedSequenceRepeatsUntilItsDurationAndDeactivationStopsEverything) {
    GameConfig::SetUseSound(true);
    GameDataManager::SetIsSoundEnabled(true);
    sound->Initialize(SoundManagerSoundsList::Synthesised());
    SoundManager::PlayForAWhile(SoundTypes::PopIt, 0.5f, 0.2f, true, false);
    EXPECT_TRUE(sound->SequenceRunning());
    SoundManager::PlayForAWhile(SoundTypes::Slice, 0.5f, 0.2f, true, false);  // one sequence at a time
    // Still the value of a source that has never been used, so the refused Slice did not touch the
    // pool.
    EXPECT_EQ(sound->Pool()[1].currentSound, SoundTypes{});
    // Well past the 0.5 s asked for, so the sequence must have ended by itself.
    Seconds(1.0f);
    EXPECT_FALSE(sound->SequenceRunning());

    SoundManager::PlayOneShot(SoundTypes::PopIt, 1.0f, true, true);
    GameDataManager::SetIsSoundEnabled(false);
    SoundManager::ActivateSound(false);  // stops the pool whatever the flag says
    for (const _AudioSource& entry : sound->Pool()) {
        EXPECT_FALSE(entry.source.IsPlaying());
    }
}

}  // namespace
