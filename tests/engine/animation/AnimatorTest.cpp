/*
 * Runs animators on a small rig, frame by frame, and checks their states, the properties their
 * clips write and the events they raise. Most tests share one controller: "Idle" goes to "Up" on a
 * trigger, "Up" fades back when it ends, and "Inflate" can be entered from any state. The fixture
 * updates the animators inside each driven frame, so a changed parameter shows its effect only
 * after Frame() or Frames(); Scrub() is the exception and writes at once. Expected values follow
 * from the clip lengths and the frame steps.
 */
#include "engine/animation/Animator.h"

#include "engine/time/FrameDriver.h"

namespace jv {
namespace {

using testing::FrameDriver;

// A plain component with a setter, used to show that a float track can drive a property outside
// the object's transform.
struct Gauge : Component {
    float fill = 0.0f;
    void SetFill(float value) { fill = value; }
};

class AnimatorTest : public FrameDriver {
protected:
    // Makes every driven frame advance the animators, after the tweens have run.
    void AfterTweens() override { Animators::Update(); }

    std::shared_ptr<const AnimatorController> Controller() {
        // Two equal keys hold the root at zero, so a fade back into this state visibly pulls it
        // down from where "Up" left it.
        auto idle = Clip::Make("IdleClip", 1.0f).Loop().Position("", {{0.0f, vec3(0.0f)}, {1.0f, vec3(0.0f)}}).Build();
        // An empty path means the animator's own object; "Gauge" and "Flag" are the children that
        // Rig() creates. The four events cover each kind of argument: none, text, float and int.
        auto up = Clip::Make("UpClip", 0.5f)
                      .Position("", {{0.0f, vec3(0.0f)}, {0.5f, vec3(0.0f, 2.0f, 0.0f)}})
                      .Float("Gauge", Bindings::Float<Gauge>("fill", &Gauge::SetFill), {{0.0f, 0.0f}, {0.5f, 1.0f}})
                      .Active("Flag", {{0.0f, 0.0f}, {0.25f, 1.0f}})
                      .Event(0.0f, "Begin")
                      .Event(0.2f, "Text", std::string("hello"))
                      .Event(0.3f, "Number", 2.5f)
                      .Event(0.4f, "Kind", 3)
                      .Build();
        auto inflate = Clip::Make("Inflate", 2.0f).Scale("", {{0.0f, vec3(1.0f)}, {2.0f, vec3(3.0f)}}).Build();
        // When(), AtExit() and Blend() apply to the transition named just before them. "Inflate"
        // takes its position in the clip from the parameter "Time" instead of the clock.
        return AnimatorController::Builder()
            .Trigger("Up")
            .Float("Time")
            .Bool("Grow")
            .State("Idle", idle)
            .State("Up", up)
            .State(AnimatorStateInfo{.name = "Inflate", .clip = inflate, .timeParameter = "Time"})
            .Transition("Idle", "Up")
            .When("Up")
            .Transition("Up", "Idle")
            .AtExit()
            .Blend(0.2f)
            .FromAny("Inflate")
            .When("Grow")
            .Build();
    }

    Object& Rig() {
        Object& root = scene.CreateObject("rig");
        // The child names must equal the paths used in the clips.
        scene.CreateObject("Gauge", &root).Add<Gauge>();
        // Starts inactive, so that only the clip's track can switch it on.
        scene.CreateObject("Flag", &root).SetActive(false);
        return root;
    }
};

TEST_F(AnimatorTest, TriggerLatchesWhileInactiveUntilATransitionConsumesIt) {
    Object& root = Rig();
    root.SetActive(false);
    auto& animator = root.Add<Animator>(AnimatorSettings{.controller = Controller()});
    animator.SetTrigger("Up");
    // An inactive object runs no transitions, so the trigger has to survive these frames and be
    // used in the first active one.
    Frames(10);
    EXPECT_TRUE(animator.IsTriggerSet("Up"));
    root.SetActive(true);
    Frame();
    EXPECT_EQ(animator.CurrentState(), "Up");
    EXPECT_FALSE(animator.IsTriggerSet("Up"));
}

TEST_F(AnimatorTest, UnknownParametersAreIgnored) {
    Object& root = Rig();
    auto& animator = root.Add<Animator>(AnimatorSettings{.controller = Controller()});
    animator.SetTrigger("Nope");
    animator.SetFloat("Nope", 3.0f);
    animator.SetBool("Up", true);  // wrong type counts as unknown
    // An unknown state name leaves the current state alone, as the check for "Idle" shows.
    animator.Play("NoSuchState");
    Frame();
    EXPECT_FALSE(animator.HasParameter("Nope"));
    EXPECT_EQ(animator.GetFloat("Nope"), 0.0f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FALSE(Animator().HasParameter("Up"));  // an animator without controller
}

TEST_F(AnimatorTest, ClipDrivesPropertiesAndRaisesEventsWithTheirArguments) {
    Object& root = Rig();
    auto& animator = root.Add<Animator>(AnimatorSettings{.controller = Controller()});
    std::vector<std::string> heard;
    // Turns each event into text. get_if returns null for a kind that is not held, so an event
    // without an argument passes all three branches and leaves just its name.
    animator.EventRaised().Subscribe(root, [&](const AnimationEvent& event) {
        std::string text(event.name);
        if (const auto* word = std::get_if<std::string>(event.argument)) {
            text += ":" + *word;
        } else if (const auto* number = std::get_if<float>(event.argument)) {
            text += ":" + std::to_string(*number);
        } else if (const auto* kind = std::get_if<int>(event.argument)) {
            text += ":" + std::to_string(*kind);
        }
        heard.push_back(text);
    });
    animator.SetTrigger("Up");
    // At 0.28 s the flag's key at 0.25 s and the event at 0.2 s have passed, but the event at 0.3
    // s has not.
    Frames(15, 0.02);  // 0.28 s into "Up"
    EXPECT_TRUE(root.Find("Flag")->ActiveSelf());
    EXPECT_NEAR(root.Find("Gauge")->Get<Gauge>()->fill, 0.28f / 0.5f, 0.05f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Begin", "Text:hello"}));
    // Ten more frames lead to 0.48 s: past the last event at 0.4 s, yet short of the clip's end at
    // 0.5 s. std::to_string writes six decimals, hence "2.500000".
    Frames(10, 0.02);
    EXPECT_EQ(heard, (std::vector<std::string>{"Begin", "Text:hello", "Number:2.500000", "Kind:3"}));
    EXPECT_EQ(animator.ClipLength("UpClip"), 0.5f);
    // A length can be asked for by the state's name as well as by the clip's; an unknown name
    // gives 0.
    EXPECT_EQ(animator.ClipLength("Up"), 0.5f);
    EXPECT_EQ(animator.ClipLength("Missing"), 0.0f);
}

TEST_F(AnimatorTest, ExitTransitionBlendsBackOverItsBlendTime) {
    Object& root = Rig();
    auto& animator = root.Add<Animator>(AnimatorSettings{.controller = Controller()});
    animator.SetTrigger("Up");
    Frames(26, 0.02);  // "Up" has ended at y = 2 and the fade to "Idle" has begun
    // During a fade the current state is already the target, so only InTransition() tells that
    // "Up" is still mixed in.
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_TRUE(animator.InTransition());
    // These 0.08 s are part of a 0.2 s fade. A straight one would stand near 2 × 0.6 = 1.2; the
    // wide bounds leave the exact curve open.
    Frames(4, 0.02);
    const float midway = root.LocalPosition().y;
    EXPECT_GT(midway, 0.3f);
    EXPECT_LT(midway, 1.7f);
    // Another 0.2 s takes the fade past its end, so the root rests exactly where "Idle" holds it.
    Frames(10, 0.02);
    EXPECT_FALSE(animator.InTransition());
    EXPECT_NEAR(root.LocalPosition().y, 0.0f, 1e-5f);
}

TEST_F(AnimatorTest, TimeParameterScrubsTheState) {
    Object& root = Rig();
    auto& animator = root.Add<Animator>(AnimatorSettings{.controller = Controller()});
    animator.SetBool("Grow", true);
    // The parameter is a fraction of the clip: 0.5 of 2 s is 1 s, halfway between scale 1 and 3,
    // which gives 2.
    animator.SetFloat("Time", 0.5f);
    Frame();
    EXPECT_EQ(animator.CurrentState(), "Inflate");
    EXPECT_NEAR(root.LocalScale().x, 2.0f, 1e-4f);
    animator.SetFloat("Time", 1.0f);
    // Several frames at a fixed value show that the clock does not move the state on, and that a
    // fraction of 1 stays at the end instead of wrapping to the start.
    Frames(3);
    EXPECT_NEAR(root.LocalScale().x, 3.0f, 1e-4f);
    // Checked without a frame in between, so scrubbing has to write the pose itself.
    animator.Scrub(0.0f);
    EXPECT_NEAR(root.LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, PausedScopeFreezesAndUnscaledRunsAtTimeScaleZero) {
    Object& root = Rig();
    const ScopeId scope = Scopes::Create();
    root.SetScope(scope);
    auto& animator = root.Add<Animator>(AnimatorSettings{.controller = Controller()});
    animator.Play("Up");
    Frames(5, 0.02);
    Scopes::SetPaused(scope, true);
    // Read after pausing; the exact comparison below works because a paused animator adds no time
    // at all.
    const float frozen = animator.NormalisedTime();
    Frames(10, 0.02);
    EXPECT_EQ(animator.NormalisedTime(), frozen);
    // Lifted before the second half, so that from here on only the time scale of zero can hold the
    // animator still.
    Scopes::SetPaused(scope, false);
    Scopes::Release(scope);

    Time::SetScale(0.0f);
    Frames(5, 0.02);
    EXPECT_EQ(animator.NormalisedTime(), frozen);
    animator.SetUnscaled(true);
    Frames(5, 0.02);
    EXPECT_GT(animator.NormalisedTime(), frozen);
}

// States whose clips write nothing come to rest; a parameter set later must still move the animator on, and
// a resting state must not write over what others have moved since.
TEST_F(AnimatorTest, ARestingAnimatorStillAnswersItsParameters) {
    auto waiting = Clip::Make("Waiting", 0.05f).Build();
    auto pop = Clip::Make("Pop", 0.2f).Position("", {{0.0f, vec3(0.0f)}, {0.2f, vec3(0.0f, 1.0f, 0.0f)}}).Build();
    auto done = Clip::Make("Done", 0.01f).Build();
    // Two ways lead from "Waiting" to "Pop": "Go" on its own, or "Auto" together with the end of
    // the clip. "Done" is left only through "Again".
    auto controller = AnimatorController::Builder()
                          .Trigger("Go")
                          .Bool("Auto")
                          .Bool("Again")
                          .State("Waiting", waiting)
                          .State("Pop", pop)
                          .State("Done", done)
                          .Transition("Waiting", "Pop")
                          .When("Go")
                          .Transition("Waiting", "Pop")
                          .When("Auto")
                          .AtExit()
                          .Transition("Pop", "Done")
                          .AtExit()
                          .Transition("Done", "Waiting")
                          .When("Again")
                          .Build();
    Object& root = Rig();
    auto& animator = root.Add<Animator>(AnimatorSettings{.controller = controller});
    // One second is twenty times the length of "Waiting", so the animator has long been at rest
    // when the trigger arrives.
    Frames(50, 0.02);
    animator.SetTrigger("Go");
    Frames(3, 0.02);
    EXPECT_EQ(animator.CurrentState(), "Pop");
    EXPECT_GT(root.LocalPosition().y, 0.0f);
    // "Pop" ends during these 0.4 s. "Done" writes no position, so the root keeps the last value,
    // y = 1.
    Frames(20, 0.02);
    EXPECT_EQ(animator.CurrentState(), "Done");
    EXPECT_NEAR(root.LocalPosition().y, 1.0f, 1e-5f);
    // Moved from outside while "Done" rests; a state that kept writing its last pose would pull it
    // back to 1.
    root.SetLocalPosition(vec3(0.0f, 5.0f, 0.0f));
    Frames(20, 0.02);
    EXPECT_EQ(root.LocalPosition().y, 5.0f);

    animator.SetBool("Again", true);
    Frame(0.02);
    EXPECT_EQ(animator.CurrentState(), "Waiting");
    // A bool stays set, unlike a trigger, and would send "Done" straight back to "Waiting" on a
    // later round.
    animator.SetBool("Again", false);
    Frames(20, 0.02);
    animator.SetBool("Auto", true);  // the exit time has long passed
    Frames(2, 0.02);
    EXPECT_EQ(animator.CurrentState(), "Pop");
    // "Pop" writes from its first key again, so y has left the 5 set above and is rising from 0.
    EXPECT_LT(root.LocalPosition().y, 1.0f);
}

TEST_F(AnimatorTest, DestroyingTheObjectInsideItsOwnEventIsSafe) {
    Object& root = Rig();
    auto& animator = root.Add<Animator>(AnimatorSettings{.controller = Controller()});
    int raised = 0;
    animator.On(root, "Text", [&](const AnimationEvent& event) {
        ++raised;
        // Destroys the object while its animator is still raising events. Nothing may touch the
        // animator afterwards, and the later events of "Up" must not be heard although the frames
        // run past them.
        event.object->Destroy();
    });
    animator.Play("Up");
    Frames(30, 0.02);
    EXPECT_EQ(raised, 1);
    // Zero objects means that the rig's two children went together with their parent.
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_EQ(Animators::ActiveCount(), 0u);
}

}  // namespace
}  // namespace jv
