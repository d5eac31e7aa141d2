/*
 * Checks clip conversion, mixing and the output device with sounds simple enough to work out by
 * hand. Most tests give constant clips to sources of a mixer, pull frames from it directly and
 * compare single samples or ask whether a source still plays. Pulling frames is what moves
 * playback on, so those tests need no real time. The device tests put a device on top of the mixer
 * and pick SDL's driver through the environment, which has to happen before the device is
 * constructed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"

namespace jv {
namespace {

constexpr int Rate = 1000;  // a low rate keeps the sample arithmetic readable

// A mono clip holding one value throughout, so a mixed sample is just the sum of value times
// volume over the sources playing. At the default rate 100 frames last 0.1 s.
std::shared_ptr<const AudioClip> Constant(float value, int frames, int rate = Rate) {
    return AudioClip::FromFloat(std::vector<float>(static_cast<std::size_t>(frames), value), 1, rate);
}

std::vector<float> MixFrames(AudioMixer& mixer, std::size_t frames) {
    // The output is interleaved stereo: frame n has its left sample at 2 * n and its right one at
    // 2 * n + 1.
    std::vector<float> out(frames * 2, 0.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(AudioClip, ConvertsAndSynthesises) {
    const std::int16_t pcm[] = {0, 16384, -32768, 32767, 5};  // the odd last sample is a torn stereo frame
    auto stereo = AudioClip::FromInt16(pcm, 2, 22050);
    // Five samples in two channels make two whole frames; the fifth is dropped.
    EXPECT_EQ(stereo->FrameCount(), 2u);
    // 16384 / 32768 = 0.5, and -32768 maps to exactly -1.
    EXPECT_FLOAT_EQ(stereo->samples[1], 0.5f);
    EXPECT_FLOAT_EQ(stereo->samples[2], -1.0f);

    auto tone =
        AudioClip::Synthesise(0.5f, Rate, [](float t) { return 2.0f * std::sin(2 * std::numbers::pi_v<float> * t); });
    EXPECT_EQ(tone->FrameCount(), 500u);
    EXPECT_FLOAT_EQ(tone->Seconds(), 0.5f);
    // The sine has an amplitude of 2 and would reach it at 0.25 s, within the clip, so this holds
    // only if synthesis limits the samples.
    EXPECT_LE(*std::max_element(tone->samples.begin(), tone->samples.end()), 1.0f);
}

TEST(AudioMixer, VolumeMixesAndStopSilences) {
    AudioMixer mixer(Rate);
    AudioSource a = mixer.CreateSource();
    AudioSource b = mixer.CreateSource();
    a.SetClip(Constant(0.5f, 100));
    b.SetClip(Constant(0.2f, 100));
    a.SetVolume(0.5f);
    a.Play();
    b.Play();
    auto out = MixFrames(mixer, 10);
    // 0.5 at volume 0.5 gives 0.25, and b adds 0.2 at its default volume.
    EXPECT_FLOAT_EQ(out[0], 0.25f + 0.2f);
    EXPECT_FLOAT_EQ(out[1], out[0]) << "mono plays on both sides";
    a.Stop();
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.2f);
}

TEST(AudioMixer, ClipsEndOrLoop) {
    AudioMixer mixer(Rate);
    AudioSource once = mixer.CreateSource();
    AudioSource looped = mixer.CreateSource();
    once.SetClip(Constant(1.0f, 100));
    looped.SetClip(Constant(1.0f, 100));
    looped.SetLoop(true);
    once.Play();
    looped.Play();
    auto out = MixFrames(mixer, 150);
    // Frame 99 is the last of both clips, and their sum of 2 is not limited by the mixer. From
    // frame 100 on only the looped source is heard.
    EXPECT_FLOAT_EQ(out[2 * 99], 2.0f);
    EXPECT_FLOAT_EQ(out[2 * 100], 1.0f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
}

TEST(AudioMixer, PitchAndSampleRateChangeTheLength) {
    struct Case {
        float pitch;
        int clipRate;
        std::size_t framesUntilEnd;
    };
    // The length is 100 / pitch * Rate / clipRate mixer frames: pitch 0.5 gives 200, and a clip at
    // twice the mixer's rate gives 50.
    const Case cases[] = {{1.0f, Rate, 100}, {2.0f, Rate, 50}, {0.5f, Rate, 200}, {1.0f, 2 * Rate, 50}};
    for (const auto& c : cases) {
        AudioMixer mixer(Rate);
        AudioSource source = mixer.CreateSource();
        source.SetClip(Constant(1.0f, 100, c.clipRate));
        source.SetPitch(c.pitch);
        source.Play();
        // With a null buffer the mixer only advances its sources. Stopping one frame short of the
        // end and then taking two leaves the exact boundary frame unchecked.
        mixer.Mix(nullptr, c.framesUntilEnd - 1);
        EXPECT_TRUE(source.IsPlaying()) << c.pitch << " " << c.clipRate;
        mixer.Mix(nullptr, 2);
        EXPECT_FALSE(source.IsPlaying()) << c.pitch << " " << c.clipRate;
    }
}

TEST(AudioMixer, OneShotsOverlapAndIgnoreTheLoop) {
    AudioMixer mixer(Rate);
    AudioSource source = mixer.CreateSource();
    source.SetLoop(true);
    source.PlayOneShot(Constant(0.25f, 10));
    source.PlayOneShot(Constant(0.25f, 20), 2.0f);
    auto out = MixFrames(mixer, 30);
    // 0.25 + 0.25 * 2 = 0.75 while both shots sound. At frame 15 only the louder one is left, and
    // at frame 25 neither, although the source is set to loop.
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[2 * 15], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 25], 0.0f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioMixer, EmptyAndReleasedSourcesAreHarmless) {
    AudioMixer mixer(Rate);
    // Made without a mixer, so its calls have nothing to act on.
    AudioSource empty;
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    AudioSource noClip = mixer.CreateSource();
    noClip.Play();
    EXPECT_FALSE(noClip.IsPlaying());
    {
        AudioSource gone = mixer.CreateSource();
        gone.SetClip(Constant(1.0f, 100));
        // Goes out of scope while playing; the source created next must neither be playing nor let
        // the old clip be heard.
        gone.Play();
    }
    AudioSource reused = mixer.CreateSource();
    EXPECT_FALSE(reused.IsPlaying()) << "a reused slot starts clean";
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.0f);
}

// Chooses SDL's audio driver for one test and puts the old choice back.
class AudioDriverChoice {
public:
    explicit AudioDriverChoice(const char* driver) {
        const char* before = std::getenv(Variable);
        _hadValue = before != nullptr;
        // Copied into a string before setenv runs, since the pointer from getenv may not outlive a
        // change of the environment.
        _before = _hadValue ? before : "";
        ::setenv(Variable, driver, 1);
    }
    ~AudioDriverChoice() {
        if (_hadValue) {
            ::setenv(Variable, _before.c_str(), 1);
        } else {
            ::unsetenv(Variable);
        }
    }

private:
    static constexpr const char* Variable = "SDL_AUDIODRIVER";
    // Tells a variable that was unset from one set to an empty text, so that the destructor
    // restores the right one of the two.
    bool _hadValue = false;
    std::string _before;
};

TEST(AudioDevice, WithoutADeviceItIsSilentQuietAndStillCallable) {
    // Has to stand before the device is made, and lives until the end of the test, after the
    // device is gone.
    AudioDriverChoice noDriver("no-such-driver");
    int lines = 0;
    int hook = Log::AddHook([&](const LogEntry&) { ++lines; });
    {
        AudioMixer mixer;
        AudioDevice device(mixer);
        EXPECT_FALSE(device.HasDevice());
        AudioSource source = mixer.CreateSource();
        source.SetClip(AudioClip::Synthesise(0.5f, 48000, [](float) { return 0.1f; }));
        source.Play();
        // The clip lasts 0.5 s: 0.4 s leaves it playing, and another 0.2 s takes it past its end.
        device.Update(0.4f);
        EXPECT_TRUE(source.IsPlaying());
        device.Update(0.2f);
        EXPECT_FALSE(source.IsPlaying()) << "time still passes for sounds with no device";
    }
    Log::RemoveHook(hook);
    // The hook counted through the device's whole life, destruction included: a missing device is
    // logged once, not on each update.
    EXPECT_EQ(lines, 1);
}

TEST(AudioDevice, ADevicePullsFromTheMixer) {
    AudioDriverChoice dummy("dummy");  // SDL's driver that consumes sound at the real rate, with no card
    AudioMixer mixer;
    AudioDevice device(mixer, {.bufferFrames = 256});
    ASSERT_TRUE(device.HasDevice());
    AudioSource source = mixer.CreateSource();
    source.SetClip(AudioClip::Synthesise(0.05f, 48000, [](float) { return 0.5f; }));
    source.Play();
    // Waits up to 200 * 10 ms = 2 s for a clip of 0.05 s, so a device that never pulls fails the
    // test instead of hanging it.
    for (int i = 0; i < 200 && source.IsPlaying(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace jv
