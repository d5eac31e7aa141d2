// Pictures of QueueCut while its player wins the first variant: the intro, play and the end, at the three
// screen shapes. The pictures are for looking at; the first test checks only that they were drawn. The
// second checks that the faces left undrawn are those the guests' heads hide.

#include <vector>

#include "art/GuestRig.h"
#include "engine/draw/MeshRenderer.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"
#include "minigames/QueueCut/QueueCut.h"

namespace minigametest {
namespace {

namespace queuecut = MiniGames::QueueCut_Minigame;

const GameUnderTest kQueueCut{MiniGameTypes::QueueCut, "K", 3, &queuecut::MiniGameTemplate};

class QueueCutPictures : public MiniGameFlow {};

TEST_F(QueueCutPictures, StartPlayAndEnd) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kQueueCut);
    ShootRun(shooter, "QueueCut", playtest::Goal::Win,
             {
                 {0.1, "queuecut-start", true},
                 {1.2, "queuecut-play-1"},
                 {4.0, "queuecut-play-2", true},
                 {7.0, "queuecut-play-3"},
                 {9.5, "queuecut-play-4"},
                 {60.0, "queuecut-won", true},
             });
}

std::vector<art::GuestRig*> Guests() {
    return MiniGameSystemManager::CurrentMiniGameManager()->GetObject().GetAllInChildren<art::GuestRig>();
}

// The faces that the queue leaves undrawn in the running level.
std::vector<jv::MeshRenderer*> LeftOutFaces() {
    std::vector<jv::MeshRenderer*> faces;
    for (art::GuestRig* rig : Guests()) {
        jv::MeshRenderer* face = rig->GetObject().Find("Face")->Get<jv::MeshRenderer>();
        if (!face->Enabled()) {
            faces.push_back(face);
        }
    }
    return faces;
}

bool SomeoneGlares() {
    for (art::GuestRig* rig : Guests()) {
        if (rig->CurrentMood() == art::Mood::Angry) {
            return true;
        }
    }
    return false;
}

// The picture with every face drawn equals the one as played, while faces are left out: at the first moment
// and at each one when a guest turns to glare back after a squeeze-in.
TEST_F(QueueCutPictures, FacesLeftOutAreThoseTheHeadsHide) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kQueueCut);
    auto player = playtest::FindPlayer("QueueCut")->make(playtest::Goal::Win, 0);
    constexpr double kStep = 0.2;   // seconds between moments looked at
    constexpr double kUntil = 9.0;  // the first variant is won by then
    int compared = 0;
    int glaring = 0;
    std::size_t leftOut = 0;
    for (double at = 1.0; at < kUntil; at += kStep) {
        PlayUntil(*player, at);
        const bool glares = SomeoneGlares();
        if (compared > 0 && !glares) {
            continue;
        }
        const std::vector<std::uint8_t> asPlayed = shooter.Picture();
        const std::vector<jv::MeshRenderer*> faces = LeftOutFaces();
        for (jv::MeshRenderer* face : faces) {
            face->SetEnabled(true);
        }
        EXPECT_TRUE(shooter.Picture() == asPlayed) << "at " << at << " s";
        for (jv::MeshRenderer* face : faces) {
            face->SetEnabled(false);
        }
        leftOut += faces.size();
        ++compared;
        glaring += glares ? 1 : 0;
    }
    EXPECT_GT(glaring, 0);
    EXPECT_GT(leftOut, 0u);
}

}  // namespace
}  // namespace minigametest
