// TypeCoaster's level variants: a row each. A level is a raised coaster track winding ahead through the
// ride's park (lawn, trees, tents, the Ferris wheel and castle in the haze, a station at the start), its
// letter tiles laid end to end between the rails from a little ahead of the cart to the end of the track,
// the words to type, and the cart with two riders facing the chase camera. Later rows have longer words on
// shorter tiles, so the cart arrives sooner.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "art/CoasterRide.h"
#include "art/Effects.h"
#include "art/GuestRig.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Palette.h"
#include "art/Park.h"
#include "art/Track.h"
#include "art/widgets/Widgets.h"
#include "components/LevelTemplates.h"
#include "core/MiniGameManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/TypeCoaster/TypeCoaster.h"
#include "minigames/TypeCoaster/TypeCoasterCartBehaviour.h"
#include "minigames/TypeCoaster/TypeCoasterLetterBehaviour.h"
#include "minigames/TypeCoaster/TypeCoasterLevelManager.h"

namespace MiniGames::TypeCoaster_Minigame {
namespace {

using namespace TypeCoasterScripts;

struct LevelRow {
    std::uint32_t seed;  // riders and the track's wiggle
    std::vector<std::string> words;
    float tileLength;  // metres of track a tile covers
    float sway;        // metres the track wanders sideways
};

const std::array<LevelRow, kVariantCount> kLevels{{
    {.seed = 3, .words = {"fun", "ride", "loop", "park"}, .tileLength = 3.2f, .sway = 3.0f},
    {.seed = 17, .words = {"wheel", "candy", "ticket", "tunnel"}, .tileLength = 2.6f, .sway = 5.0f},
    {.seed = 29, .words = {"balloon", "carousel", "popcorn", "rollercoaster"}, .tileLength = 2.2f, .sway = 7.0f},
}};

constexpr float kLeadMetres = 14.0f;    // track before the first tile
constexpr float kRunOutMetres = 60.0f;  // tiles after the last word's blank
constexpr float kTrackHeight = 4.6f;    // metres above the lawn
constexpr float kHeightWave = 1.2f;     // metres up and down along the way
constexpr float kPointSpacing = 12.0f;  // metres between the spline's points
constexpr float kTileGap = 0.25f;       // metres between neighbouring tiles
constexpr float kTileWidth = 0.86f;     // the deck between the rails, whose tops stand just proud of it
constexpr float kTileThickness = 0.1f;
constexpr float kTileColliderWidth = 1.5f;
constexpr float kCartLift = 0.22f;        // metres from the rails' centre line up to the cart's floor
constexpr std::uint32_t kTrackKey = 400;  // apart from the other rides' cached tracks
constexpr float kLabelAbove = 0.45f;      // metres above the tile where its letter floats
constexpr float kLabelFont = 165.0f;      // canvas units at the reference distance
constexpr float kLabelReference = 8.0f;   // metres
constexpr float kLabelFarthest = 45.0f;   // metres beyond which letters are not drawn
constexpr float kLabelNearest = 3.0f;     // metres: nearer letters are under the cart or behind it
constexpr float kLabelPassed = 11.0f;     // metres: typed letters nearer than this are under the cart
constexpr float kLabelSmallest = 84.0f;   // canvas units: far letters stay readable
constexpr float kLabelGlyphShare = 0.7f;  // of a label's font size, what its capital covers across
// Half the cart's width and length and the riders' height over its floor, metres: what hides a letter.
constexpr jv::vec3 kRidersBox{0.8f, 1.75f, 1.1f};
constexpr float kDetail = 1.0f;
constexpr float kConfettiAbove = 2.2f;  // metres over the cart
constexpr int kLabelSortOrder = -1;     // under the mini-game's canvas, over the 3D picture

const art::Colour kGhost = art::Palette::Cream;
constexpr jv::vec4 kGhostTint{0.85f, 0.8f, 1.0f, 0.5f};  // a faint glassy slot where a tile will be laid
// Laid tiles run through the candy colours, so that the typed track reads as a rainbow deck.
const std::array<art::Colour, 6> kSolidColours{art::Palette::Candy.pink,   art::Palette::Candy.orange,
                                               art::Palette::Candy.yellow, art::Palette::Candy.green,
                                               art::Palette::Candy.teal,   art::Palette::Candy.blue};

float TrackLength(const LevelRow& row) {
    std::size_t letters = 0;
    for (const std::string& word : row.words) {
        letters += word.size() + 1;
    }
    return kLeadMetres + static_cast<float>(letters) * row.tileLength + kRunOutMetres;
}

jv::Spline TrackSpline(const LevelRow& row) {
    const float length = TrackLength(row) + kPointSpacing;
    std::vector<jv::vec3> points;
    for (float z = -kPointSpacing; z <= length + kPointSpacing; z += kPointSpacing) {
        const float phase = z / 37.0f + static_cast<float>(row.seed);
        const float x = z < kLeadMetres ? 0.0f : row.sway * std::sin(phase);
        const float y = kTrackHeight + kHeightWave * std::sin(phase * 1.7f);
        points.emplace_back(x, y, z);
    }
    return jv::Spline(std::move(points));
}

// A tile's mesh: `colour` is an index into kSolidColours, or -1 for the ghost.
art::SharedMesh TileMesh(int colour, float length) {
    constexpr std::uint32_t kColourKey = 100000;
    const auto key = static_cast<std::uint32_t>(length * 100.0f) + static_cast<std::uint32_t>(colour + 1) * kColourKey;
    return art::MeshCache::Shared().Get("TypeCoasterTile", key, kDetail, [colour, length](std::uint32_t, float detail) {
        art::MeshBuilder builder{detail};
        const bool ghost = colour < 0;
        builder.RoundedBox({.halfSize = glm::vec3(kTileWidth, kTileThickness, length) * 0.5f,
                            .radius = kTileThickness * 0.4f,
                            .colour = ghost ? kGhost : kSolidColours[static_cast<std::size_t>(colour)],
                            .gloss = ghost ? art::Gloss::Ground : art::Gloss::Paint,
                            .bevelSegments = 1});
        return builder.Build();
    });
}

std::shared_ptr<const jv::AnimatorController> TileController() {
    // The solid tile is made inactive, so the ghost state writes nothing: a level has a hundred tiles. Once
    // laid, a tile goes on to a state that writes nothing either, keeping the pose "Correct" ended on.
    const auto hidden = jv::Clip::Make("Ghost", 0.01f).Build();
    const auto laid = jv::Clip::Make("Laid", 0.01f).Build();
    const auto correct = jv::Clip::Make("Correct", 0.3f)
                             .Smooth()
                             .Active("Ghost", {{0.0f, 0.0f}})
                             .Active("Solid", {{0.0f, 1.0f}})
                             .Scale("Solid", {{0.0f, jv::vec3(0.6f)}, {0.18f, jv::vec3(1.12f)}, {0.3f, jv::vec3(1.0f)}})
                             .Build();
    return jv::AnimatorController::Builder()
        .Trigger(TypeCoasterLetterBehaviour::kCorrectTrigger)
        .State("Ghost", hidden)
        .State("Correct", correct)
        .State("Laid", laid)
        .FromAny("Correct")
        .When(TypeCoasterLetterBehaviour::kCorrectTrigger)
        .Transition("Correct", "Laid")
        .AtExit()
        .Build();
}

// Keeps each tile's letter over it on screen, sized by distance, hidden when behind the camera, far off or
// under the cart once typed. It projects through the mini-game's own camera (other cameras of the
// application may be tagged main). One component serves every letter of the level: the camera and the
// canvas are looked up once a frame, and only letters within sight are projected.
class TileLabels : public jv::Component {
public:
    // The cart whose riders hide the letters behind them, as they hide the tiles.
    void SetCart(jv::Object& cart) { _cart = &cart; }

    void Add(jv::Object& tile, jv::Text& text) {
        text.raycastTarget = false;
        _labels.push_back({.tile = &tile,
                           .letter = tile.Get<TypeCoasterLetterBehaviour>(),
                           .text = &text,
                           .rect = text.GetObject().Get<jv::RectTransform>()});
    }

protected:
    void OnLateFrame() override {
        jv::Camera* camera = OwnCamera();
        auto* canvas = GetObject().Get<jv::RectTransform>();
        if (!camera || !canvas) {
            return;
        }
        // The canvas's frame is worked out once here: each rectangle query walks up its parents.
        const Sight sight{.camera = *camera,
                          .fromScreen = canvas->ToScreen().Inverse(),
                          .area = canvas->LocalRect(),
                          .eye = camera->GetObject().Position(),
                          .forward = camera->GetObject().Forward(),
                          .riders = RidersOnScreen(*camera)};
        for (Label& label : _labels) {
            Place(label, sight);
        }
    }

private:
    struct Label {
        jv::Ref<jv::Object> tile;
        TypeCoasterLetterBehaviour* letter = nullptr;
        jv::Text* text = nullptr;
        jv::RectTransform* rect = nullptr;
        std::optional<jv::vec3> anchor;  // world point over the tile; the tiles never move
    };
    // Where the cart and its riders stand on screen, in game pixels, and how far off.
    struct Cover {
        jv::vec2 min{0.0f};
        jv::vec2 max{0.0f};
        float depth = 0.0f;
        bool any = false;

        bool Hides(jv::vec3 screen, float size) const {
            const float half = size * kLabelGlyphShare * 0.5f;
            return any && screen.z > depth && screen.x + half > min.x && screen.x - half < max.x &&
                   screen.y + half > min.y && screen.y - half < max.y;
        }
    };
    struct Sight {
        jv::Camera& camera;
        jv::UiAffine fromScreen;  // screen to canvas units
        jv::UiRect area;
        jv::vec3 eye;
        jv::vec3 forward;
        Cover riders;
    };

    Cover RidersOnScreen(const jv::Camera& camera) const {
        Cover cover;
        jv::Object* cart = _cart.Get();
        if (!cart) {
            return cover;
        }
        cover.min = jv::vec2(std::numeric_limits<float>::max());
        cover.max = jv::vec2(std::numeric_limits<float>::lowest());
        cover.depth = std::numeric_limits<float>::max();
        for (float x : {-kRidersBox.x, kRidersBox.x}) {
            for (float y : {0.0f, kRidersBox.y}) {
                for (float z : {-kRidersBox.z, kRidersBox.z}) {
                    const jv::vec3 screen = camera.WorldToScreenPoint(cart->TransformPoint({x, y, z}));
                    cover.min = glm::min(cover.min, jv::vec2(screen));
                    cover.max = glm::max(cover.max, jv::vec2(screen));
                    cover.depth = std::min(cover.depth, screen.z);
                }
            }
        }
        cover.any = cover.depth > 0.0f;
        return cover;
    }

    static void Place(Label& label, const Sight& sight) {
        jv::Object* tile = label.tile.Get();
        if (!tile || !label.rect) {
            return;
        }
        if (!label.anchor) {
            label.anchor = tile->Position() + tile->Up() * kLabelAbove;
        }
        const float depth = glm::dot(*label.anchor - sight.eye, sight.forward);
        const bool passed = label.letter && label.letter->IsRevealed() && depth < kLabelPassed;
        if (passed || depth <= kLabelNearest || depth >= kLabelFarthest) {
            label.text->layout.fontSize = 0.0f;
            return;
        }
        const jv::vec3 screen = sight.camera.WorldToScreenPoint(art::BentPoint(*label.anchor, sight.eye));
        const float size =
            std::max(kLabelFont * kLabelReference / std::max(screen.z, kLabelReference * 0.5f), kLabelSmallest);
        if (sight.riders.Hides(screen, size)) {
            label.text->layout.fontSize = 0.0f;  // behind the riders, as its tile is
            return;
        }
        // The label is anchored at the canvas's lower left corner; the canvas's units are canvas units.
        label.rect->anchoredPosition = sight.fromScreen.Apply(jv::vec2(screen)) - sight.area.min;
        // Far letters that climb under the top panel are left out rather than half hidden.
        const bool clear = label.rect->anchoredPosition.y + size * 0.5f < sight.area.Size().y - art::kPanelHeight;
        label.text->layout.fontSize = clear ? size : 0.0f;
    }

    // The mini-game's camera, found once: the level lives under the same mini-game throughout.
    jv::Camera* OwnCamera() {
        if (!_camera.Get()) {
            auto* manager = GetObject().GetInParent<MiniGameSystem::MiniGameManager>();
            _camera = manager ? manager->MiniGameCamera() : nullptr;
        }
        return _camera.Get();
    }

    std::vector<Label> _labels;
    jv::Ref<jv::Object> _cart;
    jv::Ref<jv::Camera> _camera;
};

TypeCoasterLetterBehaviour& AddTile(jv::Object& track, jv::Object& labels, const jv::Spline& spline, float distance,
                                    float length, int index) {
    const art::TrackFrame frame = art::TrackFrameAt(spline, spline.FractionOfDistance(distance + length * 0.5f));
    jv::Object& tile = track.AddChild("Tile " + std::to_string(index));
    tile.SetLocalPosition(frame.position);
    tile.SetLocalRotation(jv::LookRotation(frame.forward, frame.up));
    const float body = length - kTileGap;
    tile.AddChild("Ghost").Add<jv::MeshRenderer>(
        TileMesh(-1, body), art::RideMaterial({.tint = kGhostTint, .transparent = true, .castsShadow = false}));
    jv::Object& solid = tile.AddChild("Solid");
    const int colour = index % static_cast<int>(kSolidColours.size());
    solid.Add<jv::MeshRenderer>(TileMesh(colour, body), art::RideMaterial({.castsShadow = false}));
    solid.SetActive(false);
    tile.Add<jv::BoxCollider>(
        jv::BoxColliderSettings{.size = {kTileColliderWidth, 0.6f, body * 0.5f}, .isTrigger = true});
    tile.Add<jv::Animator>(jv::AnimatorSettings{.controller = TileController()});

    jv::Object& label = jv::CreateElement(labels, "Letter " + std::to_string(index),
                                          {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .sizeDelta = {300, 300}});
    auto& text = label.Add<jv::Text>(
        jv::TextSettings{.layout = {.fontSize = kLabelFont, .wrap = false}, .look = jv::ChunkyLook()});
    auto& behaviour = tile.Add<TypeCoasterLetterBehaviour>(LetterTileSettings{.label = &text});
    labels.Get<TileLabels>()->Add(tile, text);
    return behaviour;
}

const std::vector<art::GuestTrigger>& RiderTriggers() {
    static const std::vector<art::GuestTrigger> triggers{
        {.name = "Victory", .clip = art::ClipId::SeatedCheer, .mood = art::Mood::Joy},
        {.name = "Fail", .clip = art::ClipId::Scared, .mood = art::Mood::Scared},
    };
    return triggers;
}

// The riders cheer under confetti at the end of the track and take fright when the cart drops.
void AddRiderMoments(TypeCoasterCartBehaviour& cart, const art::CartRig& rig) {
    auto& confetti = rig.object->Add<art::Effect>(art::EffectSettings::Confetti());
    jv::Object* body = rig.object;
    cart.Completed.Subscribe(confetti, [riders = rig.riders, &confetti, body](bool success) {
        for (art::GuestRig* rider : riders) {
            rider->Trigger(success ? "Victory" : "Fail");
        }
        if (success) {
            confetti.Burst(body->Position() + jv::vec3(0.0f, kConfettiAbove, 0.0f));
        }
    });
}

TypeCoasterCartBehaviour& AddCart(jv::Object& level, jv::SplinePath& path, std::uint32_t seed) {
    jv::Object& cart = level.AddChild("Cart");
    const art::CartRig rig = art::AddCart(cart, seed, RiderTriggers());
    rig.object->SetLocalPosition({0.0f, kCartLift, 0.0f});
    auto& body = cart.Add<jv::Rigidbody>(jv::RigidbodySettings{.mass = 80.0f, .isKinematic = true});
    cart.Add<jv::BoxCollider>(
        jv::BoxColliderSettings{.center = {0.0f, 0.4f, 0.9f}, .size = {0.8f, 0.6f, 0.5f}, .isTrigger = true});
    cart.Add<jv::BoxCollider>(jv::BoxColliderSettings{.center = {0.0f, 0.4f, 0.0f}, .size = {1.2f, 0.7f, 1.6f}});
    auto& follower =
        cart.Add<jv::SplineFollower>(jv::SplineFollowerSettings{.path = &path, .speed = 0.0f, .bankDegrees = 20.0f});
    auto& behaviour = cart.Add<TypeCoasterCartBehaviour>(CartSettings{.rigidbody = &body, .splineFollower = &follower});
    follower.ReachedEnd.Subscribe(&behaviour, &TypeCoasterCartBehaviour::CompleteSuccess);
    AddRiderMoments(behaviour, rig);
    return behaviour;
}

void BuildLevel(jv::Object& level, const LevelRow& row) {
    const jv::Spline spline = TrackSpline(row);
    art::SpawnRidePark(level, spline, {.seed = row.seed});
    art::AddStation(level, spline, row.seed);
    jv::SplinePath& path = art::AddTrack(level, spline, kTrackKey + row.seed);
    jv::Object& track = path.GetObject();

    jv::Object& labels = level.AddChild("Letters");
    labels.Add<jv::RectTransform>();
    labels.Add<jv::Canvas>(jv::CanvasSettings{.sortOrder = kLabelSortOrder});
    labels.Add<TileLabels>();

    TypeCoasterLevelSettings settings{.wordsInOrder = row.words};
    const float end = spline.Length() - kPointSpacing;
    int index = 0;
    for (float distance = kLeadMetres; distance + row.tileLength <= end; distance += row.tileLength) {
        settings.letterBehaviours.push_back(&AddTile(track, labels, spline, distance, row.tileLength, index++));
    }
    settings.cartBehaviour = &AddCart(level, path, row.seed);
    labels.Get<TileLabels>()->SetCart(settings.cartBehaviour->GetObject());
    // The lawn, solid, so that a cart that falls off lands on it.
    level.AddChild("Floor").Add<jv::BoxCollider>(
        jv::BoxColliderSettings{.center = {0.0f, -0.5f, end * 0.5f}, .size = {200.0f, 1.0f, end + 100.0f}});
    level.Add<TypeCoasterLevelManager>(std::move(settings));
}

}  // namespace

std::vector<jv::Template> LevelTemplates() {
    return UseReadyComponents::LevelTemplatesOf(kLevels, &BuildLevel);
}

}  // namespace MiniGames::TypeCoaster_Minigame
