/*
 * Checks the progress bar and the praise texts that follow it, on simulated time. Initialize
 * splits the bar into equal stages, NextStage sets how many units the coming stage has, and
 * MakeProgress turns a count into a target that the fill then glides to. Completion is reported by
 * the call itself, so the tests look at the events at once but run time forward before reading the
 * fill. Praise listens to the moving fill and not to the counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "components/ComponentFixture.h"
#include "components/ProgressBarManager.h"
#include "components/Ui_FeedbackController.h"
#include "core/MiniGameSystemManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace componenttest {
namespace {

using Feedbacks::AnimationType;
using Feedbacks::Ui_FeedbackController;
using UseReadyComponents::ProgressBar::ProgressBarManager;

// The least a praise text needs: a Text component for the controller to write into, which
// PraiseTexts reads back.
jv::Template TextPraise() {
    return jv::Template("Praise", [](jv::Object& root) {
        root.Add<jv::RectTransform>();
        root.Add<jv::Text>();
    });
}

class ProgressBarTest : public ComponentFixture {
protected:
    // The bar is enabled and given one frame, but not initialised, so every test starts with it
    // hidden and calls Initialize itself. The listeners write S for a finished stage and M for a
    // finished game, which makes the order of events visible as well as their number.
    void SetUp() override {
        ComponentFixture::SetUp();
        jv::Object& barObject = jv::CreateElement(*canvas, "Bar");
        jv::Object& fillObject = jv::CreateElement(barObject, "Fill");
        fill = &fillObject.Add<jv::Image>(jv::ImageSettings{.fillMethod = jv::FillMethod::Horizontal});
        bar = &barObject.Add<ProgressBarManager>(UseReadyComponents::ProgressBar::ProgressBarSettings{
            .fillBar = fill,
            .separator = jv::Template("Separator", [](jv::Object& root) { root.Add<jv::RectTransform>(); }),
        });
        bar->EnableProgressBar();
        bar->StageCompleted.Subscribe(*bar, [this] { events += "S"; });
        bar->MiniGameCompleted.Subscribe(*bar, [this] { events += "M"; });
        Frame();
    }

    // Praise with one word a level, so that the level can be read off the text.
    Ui_FeedbackController& AddPraise(float frequency) {
        jv::Object& object = jv::CreateElement(*canvas, "Praise");
        auto& praise = object.Add<Ui_FeedbackController>(Feedbacks::FeedbackSettings{
            .textFeedback = TextPraise(),
            .positiveFeedbacks = {{"first"}, {"second"}, {"third"}, {"forth"}},
            .feedbackFrequency = frequency,
        });
        praise.Init();
        Frame();
        return praise;
    }
    // Texts still on screen, with the newest last, so back() gives the latest praise.
    std::vector<std::string> PraiseTexts(const Ui_FeedbackController& praise) const {
        std::vector<std::string> texts;
        for (const auto& active : praise.ActiveFeedbacks()) {
            texts.push_back(active->Get<jv::Text>()->text);
        }
        return texts;
    }

    jv::Image* fill = nullptr;
    ProgressBarManager* bar = nullptr;
    std::string events;
};

// The expected positions are those of a bar 400 wide centred on 0, cut every 400 / stages and
// rounded down. Three stages give -66.67 and 66.67, hence -67 and 66. One stage needs no
// separator. The same bar is initialised for each case, so separators of the previous case must
// not remain.
TEST_F(ProgressBarTest, SeparatorsDivideTheBarAtWholeUnits) {
    const struct {
        int stages;
        std::vector<float> positions;
    } cases[] = {
        {1, {}},
        {3, {-67, 66}},
        {4, {-100, 0, 100}},
        {7, {-143, -86, -29, 28, 85, 142}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.stages);
        bar->Initialize(row.stages);
        Frame();  // the previous separators go at the end of the frame
        std::vector<float> positions;
        for (const auto& limiter : bar->Limiters()) {
            positions.push_back(limiter->LocalPosition().x);
        }
        EXPECT_EQ(positions, row.positions);
        EXPECT_EQ(fill->GetObject().Find("Limiters")->ChildCount(), row.positions.size());
    }
}

// 5 of 10 units is a target of 0.5. At one bar a second the fill stands near 0.25 after 0.25 s and
// has arrived after 0.55 s.
TEST_F(ProgressBarTest, OneStageGlidesAtOneBarASecondAndCompletesAtOnce) {
    bar->Initialize(1);
    bar->NextStage(10);
    bar->MakeProgress(5);
    Seconds(0.25);
    EXPECT_NEAR(bar->Fill(), 0.25f, 0.02f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.5f);
    EXPECT_EQ(events, "");

    bar->MakeProgress(10);
    EXPECT_EQ(events, "SM");  // before the glide arrives
    EXPECT_LT(bar->Fill(), 1.0f);
    Seconds(0.55);
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
}

// Both the count above the units and the forced one finish the stage, so S and M come twice; the
// negative count adds no event. The forced call ignores its count of 0.
TEST_F(ProgressBarTest, CountsOutsideTheStageStopAtItsEnds) {
    bar->Initialize(1);
    bar->NextStage(4);
    bar->MakeProgress(9);  // above the units: the stage's end
    Seconds(1.1);
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
    bar->MakeProgress(-3);  // negative: glides back to the start
    Seconds(1.1);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.0f);
    bar->MakeProgress(0, true);  // forced: the stage's end
    Seconds(1.1);
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
    EXPECT_EQ(events, "SMSM");
}

// A plain division of 0 by 0 would give NaN and spoil the fill, so that count must leave the bar
// empty and raise nothing.
TEST_F(ProgressBarTest, ZeroUnitStagesFillOnAnyPositiveCountAndZeroOfZeroIsNothing) {
    bar->Initialize(1);
    bar->NextStage(0);
    bar->MakeProgress(0);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.0f);
    EXPECT_FALSE(std::isnan(bar->Fill()));
    EXPECT_EQ(events, "");
    bar->MakeProgress(1);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
}

// Each stage owns half the bar. 2 of 4 units in the first is 0.5 / 2 = 0.25, and 1 of 2 in the
// second is 0.5 + 0.25 = 0.75. The first stage ends with S alone, the last with S and then M.
TEST_F(ProgressBarTest, TwoStagesShareTheBarAndOnlyTheLastCompletesTheGame) {
    bar->Initialize(2);
    bar->NextStage(4);
    bar->MakeProgress(2);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.25f);
    bar->MakeProgress(4);
    EXPECT_EQ(events, "S");
    bar->NextStage(2);
    bar->MakeProgress(1);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.75f);
    bar->MakeProgress(2);
    EXPECT_EQ(events, "SSM");
}

// The way back starts from the fill reached, about 0.3, and runs at the same speed, so it also
// takes about 0.3 s: not yet empty 0.1 s before that, empty after it.
TEST_F(ProgressBarTest, ANewCountStopsTheGlideWhereItIs) {
    bar->Initialize(1);
    bar->NextStage(1);
    bar->MakeProgress(1);
    Seconds(0.3);
    const float reached = bar->Fill();
    bar->MakeProgress(0);  // back from where it stood, taking that part of a second
    Frame();
    EXPECT_LE(bar->Fill(), reached);
    Seconds(reached - 0.1);
    EXPECT_GT(bar->Fill(), 0.0f);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.0f);
}

// The old glide had 0.8 s to go. After a full second the bar is still at 0, so nothing of it ran
// on.
TEST_F(ProgressBarTest, InitializeCancelsARunningGlide) {
    bar->Initialize(1);
    bar->NextStage(1);
    bar->MakeProgress(1);
    Seconds(0.2);
    bar->Initialize(1);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.0f);
}

TEST_F(ProgressBarTest, StaysHiddenUntilInitialisedAndHidesWhenTheMiniGameFinishes) {
    EXPECT_FALSE(bar->GetObject().ActiveSelf());
    bar->Initialize(1);
    Seconds(0.6);
    EXPECT_TRUE(bar->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(bar->GetObject().LocalScale().x, 1.0f);
    // Hides the bar within the call, with no frame in between.
    MiniGameSystem::MiniGameSystemManager::MiniGameFinished.Raise(MiniGameSystem::MiniGameTypes::BalloonPump, {});
    EXPECT_FALSE(bar->GetObject().ActiveSelf());
}

// Marks are spread over a stage, so with two stages the first one lies at 0.5 / 2 = 0.25 of the
// bar. The counts stop just short and just past it: 46 and 54 of 100 units, which are fills of
// 0.23 and 0.27.
TEST_F(ProgressBarTest, PraiseComesWhenTheFillPassesEachMark) {
    auto& praise = AddPraise(0.5f);
    for (int stages : {1, 2}) {
        SCOPED_TRACE(stages);
        bar->Initialize(stages);
        bar->NextStage(100);
        const float firstMark = 0.5f / static_cast<float>(stages);
        // Praise from the previous round may still be on screen, so the test compares with the
        // number before and not with zero.
        const int before = static_cast<int>(praise.ActiveFeedbacks().size());
        bar->MakeProgress(100.0f * stages * (firstMark - 0.02f));
        Seconds(0.6);
        EXPECT_EQ(praise.ActiveFeedbacks().size(), before) << "no praise before the mark";
        bar->MakeProgress(100.0f * stages * (firstMark + 0.02f));
        Seconds(0.1);
        EXPECT_EQ(praise.ActiveFeedbacks().size(), before + 1);
        Seconds(1.2);
    }
}

// Marks lie at every tenth, and 1.5 of 10 passes the first, 2.5 the second, and so on. The fifth
// praise repeats the last word because there are four levels of text. Initialize puts the level
// back to 0.
TEST_F(ProgressBarTest, PraiseEscalatesWithinALevelAndStartsAgainWithTheNext) {
    auto& praise = AddPraise(0.1f);
    bar->Initialize(1);
    bar->NextStage(10);
    std::vector<std::string> seen;
    for (int count = 1; count <= 5; ++count) {
        bar->MakeProgress(count + 0.5f);  // passes one mark each time
        Seconds(0.6);                     // past the glide and the praise's rest
        seen.push_back(PraiseTexts(praise).back());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "third", "forth", "forth"}));
    bar->Initialize(1);
    EXPECT_EQ(praise.PositiveFeedbackLevel(), 0);
    bar->NextStage(10);
    bar->MakeProgress(1.5f);
    Seconds(0.3);
    EXPECT_EQ(PraiseTexts(praise).back(), "first");
}

// Of 25 requests 20 are shown. The five refused ones must not raise the level, which stops at 20
// and so counts beyond the four texts.
TEST_F(ProgressBarTest, PraiseStopsAtTheLimitWithoutAdvancing) {
    auto& praise = AddPraise(0.1f);
    for (int i = 0; i < 25; ++i) {
        praise.NewTextFeedback(true, AnimationType::Punch);
    }
    EXPECT_EQ(praise.ActiveFeedbacks().size(), 20u);
    EXPECT_EQ(praise.PositiveFeedbackLevel(), 20);
    Seconds(1.4);  // a punch lives 2 + 8 time units
    EXPECT_TRUE(praise.ActiveFeedbacks().empty());
}

}  // namespace
}  // namespace componenttest
