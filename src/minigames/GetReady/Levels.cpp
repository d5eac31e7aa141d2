// GetReady's level templates: a row each, a list of riders, each with the forbidden things it carries and
// where (in a hand, on the head, on the back). A rider walks in from the left to the check-in counter,
// and, cleared, walks off to the ride on the right. The third template is the rewarded item's: riders with
// more to hide and a little more time.

#include <array>
#include <string>
#include <vector>

#include "art/Guest.h"
#include "art/GuestRig.h"
#include "components/GenericInputHandler.h"
#include "components/LevelTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"
#include "minigames/GetReady/Controller.h"
#include "minigames/GetReady/ForbiddenItem.h"
#include "minigames/GetReady/GetReady.h"
#include "minigames/GetReady/Rider.h"

namespace MiniGames::GetReady_Minigame {
namespace {

using namespace GetReadyScripts;
using K = ItemKind;
using S = art::GuestSocket;

struct Carried {
    ItemKind kind;
    art::GuestSocket socket;
};

struct RiderRow {
    std::vector<Carried> items;  // in checklist order
};

struct LevelRow {
    std::uint32_t seed;
    float duration;  // seconds on the countdown
    std::vector<RiderRow> riders;
};

const std::array<LevelRow, 3>& Levels() {
    static const std::array<LevelRow, 3> levels{{
        {.seed = 4,
         .duration = 25.0f,
         .riders = {{{{K::IceCream, S::HandRight}, {K::Balloon, S::HandLeft}}},
                    {{{K::Soda, S::HandLeft}, {K::Camera, S::Back}}},
                    {{{K::Phone, S::HandRight}, {K::Lollipop, S::HandLeft}, {K::Camera, S::HeadTop}}}}},
        {.seed = 15,
         .duration = 22.0f,
         .riders = {{{{K::Soda, S::HandRight}, {K::Phone, S::HandLeft}}},
                    {{{K::Balloon, S::HandRight}, {K::Lollipop, S::HandLeft}, {K::Camera, S::Back}}},
                    {{{K::IceCream, S::HandLeft}, {K::Camera, S::HeadTop}, {K::Phone, S::HandRight}}},
                    {{{K::Lollipop, S::HandRight}, {K::Soda, S::HandLeft}}}}},
        {.seed = 26,
         .duration = 30.0f,
         .riders =
             {{{{K::Balloon, S::HandLeft}, {K::Camera, S::Back}, {K::Soda, S::HandRight}}},
              {{{K::Phone, S::HandLeft}, {K::IceCream, S::HandRight}, {K::Camera, S::HeadTop}, {K::Lollipop, S::Back}}},
              {{{K::Lollipop, S::HandRight}, {K::Balloon, S::HandLeft}, {K::Phone, S::HeadTop}}},
              {{{K::Soda, S::HandLeft}, {K::IceCream, S::HandRight}, {K::Camera, S::Back}, {K::Balloon, S::HeadTop}}}}},
    }};
    return levels;
}

// The picture's subject, and short enough that a balloon tied to its head shows whole under the panel.
constexpr float kRiderScale = 1.1f;
constexpr float kRiderDetail = 1.25f;
constexpr float kWalkInSeconds = 1.2f;
constexpr float kWalkOffSeconds = 1.6f;
// Along the platform's deck.
const jv::vec3 kFromLeft{-3.6f, kDeckHeight, 0.4f};
const jv::vec3 kAtCounter{0.0f, kDeckHeight, 0.0f};
const jv::vec3 kToRide{4.2f, kDeckHeight, 0.6f};

// Where an item sits on its socket, in the socket's frame (the guest's metres): in a hand a little forward; on
// the head standing on its lowest point, or a balloon on its knot; from the back, slung round to the front
// of the chest, where the camera sees it.
jv::vec3 SocketOffset(const art::GuestLook& look, const Carried& carried, const jv::Object& model) {
    constexpr float kInFrontOfTheChest = 0.07f;  // metres from the chest to the middle of what hangs there
    constexpr jv::vec3 kInTheHand{0.0f, 0.06f, -0.06f};
    switch (carried.socket) {
        case S::HeadTop: {
            if (carried.kind == ItemKind::Balloon) {
                return jv::vec3(0.0f);
            }
            const float lowest = model.Get<jv::MeshRenderer>()->mesh->LocalBounds().min.y * model.LocalScale().y;
            return {0.0f, -lowest, 0.0f};
        }
        case S::Back: {
            const float back = art::GuestSocketOf(look, S::Back).position.z;  // the chest is as far in front
            return {0.0f, 0.05f, -2.0f * back - kInFrontOfTheChest};
        }
        default:
            return kInTheHand;
    }
}

// Moves an item onto its rider's socket once the rig has built its sockets.
class SocketAttachment : public jv::Component {
public:
    SocketAttachment(art::GuestRig& rig, const Carried& carried) : _rig(&rig), _carried(carried) {}

protected:
    void OnStart() override {
        jv::Object* socket = _rig->Socket(_carried.socket);
        const jv::Object* model = GetObject().Find("Model");
        if (socket && model) {
            GetObject().SetParent(socket, false);
            GetObject().SetLocalPosition(SocketOffset(_rig->Look(), _carried, *model));
        }
    }

private:
    art::GuestRig* _rig;
    Carried _carried;
};

// The rider's walk: in from the left when it comes on screen, off to the ride when cleared.
std::shared_ptr<const jv::AnimatorController> WalkController() {
    const auto in = jv::Clip::Make("WalkIn", kWalkInSeconds)
                        .Smooth()
                        .Position("", {{0.0f, kFromLeft}, {kWalkInSeconds, kAtCounter}})
                        .Event(kWalkInSeconds, "Arrived")
                        .Build();
    const auto stay = jv::Clip::Make("Stay", 0.01f).Position("", {{0.0f, kAtCounter}}).Build();
    const auto off = jv::Clip::Make("WalkOff", kWalkOffSeconds)
                         .Position("", {{0.0f, kAtCounter}, {kWalkOffSeconds, kToRide}})
                         .Active("", {{0.0f, 1.0f}, {kWalkOffSeconds - 0.02f, 0.0f}})
                         .Build();
    return jv::AnimatorController::Builder()
        .Trigger(Rider::Success)
        .Trigger(Rider::Fail)
        .State("WalkIn", in)
        .State("Stay", stay)
        .State("WalkOff", off)
        .Transition("WalkIn", "Stay")
        .AtExit()
        .FromAny("WalkOff")
        .When(Rider::Success)
        .Build();
}

std::vector<art::GuestTrigger> RiderTriggers() {
    return {
        {.name = Rider::Success, .clip = art::ClipId::Walk, .mood = art::Mood::Joy},
        {.name = Rider::Fail, .clip = art::ClipId::Sad, .mood = art::Mood::Sad},
    };
}

ForbiddenItem& AddItem(jv::Object& model, art::GuestRig& rig, const Carried& carried, int order) {
    jv::Object& item = model.AddChild("Item");
    jv::Object& shape = AddItemModel(item, carried.kind);
    auto& handler = item.Add<GenericInputHandler>();
    item.Add<SocketAttachment>(rig, carried);
    ForbiddenItemSettings settings;
    settings.inputHandler = &handler;
    settings.icon = ItemGlyph(carried.kind);
    settings.itemModels = {&shape};
    settings.order = order;
    return item.Add<ForbiddenItem>(std::move(settings));
}

Rider& AddRider(jv::Object& level, const RiderRow& row, std::uint32_t seed) {
    jv::Object& riderObject = level.AddChild("Rider");
    jv::Object& model = riderObject.AddChild("RiderModel");
    model.SetLocalPosition(kFromLeft);
    jv::Object& body = model.AddChild("Rig");
    body.SetLocalScale(jv::vec3(kRiderScale));
    auto& rig = body.Add<art::GuestRig>(art::GuestRigSettings{
        .seed = seed, .detail = kRiderDetail, .clip = art::ClipId::Walk, .triggers = RiderTriggers()});
    auto& walk = model.Add<jv::Animator>(jv::AnimatorSettings{.controller = WalkController()});
    walk.On(model, "Arrived", [&rig](const jv::AnimationEvent&) { rig.Play(art::ClipId::Idle); });
    RiderSettings settings{.modelParent = &model, .characterAnimator = &rig, .motionAnimator = &walk};
    for (std::size_t i = 0; i < row.items.size(); ++i) {
        settings.forbiddenItems.push_back(&AddItem(body, rig, row.items[i], static_cast<int>(i)));
    }
    model.SetActive(false);
    return riderObject.Add<Rider>(std::move(settings));
}

void BuildLevel(jv::Object& level, const LevelRow& row) {
    const std::vector<std::uint32_t> seeds = art::CrowdSeeds(row.seed, static_cast<int>(row.riders.size()));
    LevelSettings settings{.duration = row.duration};
    for (std::size_t i = 0; i < row.riders.size(); ++i) {
        settings.riders.push_back(&AddRider(level, row.riders[i], seeds[i]));
    }
    level.Add<Level>(std::move(settings));
}

}  // namespace

std::vector<jv::Template> LevelTemplates() {
    return UseReadyComponents::LevelTemplatesOf(Levels(), &BuildLevel);
}

}  // namespace MiniGames::GetReady_Minigame
