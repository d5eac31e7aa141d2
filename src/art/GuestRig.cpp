/*
 * Animates a guest by sampling clips into poses and writing the joint matrices to its body and
 * face meshes and its sockets. OnCreate builds the child objects; after that each frame moves the
 * clip clock, writes the pose and raises the clip events passed. In CurrentPose a held pose wins
 * over the clips, which are mixed while a blend runs. GuestRagdoll builds on this: it holds its
 * own pose while limp, then calls Play, which blends out of the held one.
 */
#include "art/GuestRig.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace art {
namespace {

// Socket indexes _sockets by the enum's value while BuildObjects fills it in this order, so this
// order must follow the enum's, and kSocketNames must follow this one.
constexpr std::array<GuestSocket, 4> kSockets{GuestSocket::HandLeft, GuestSocket::HandRight, GuestSocket::HeadTop,
                                              GuestSocket::Back};
constexpr std::array<const char*, 4> kSocketNames{"HandLeft", "HandRight", "HeadTop", "Back"};

jv::Material BodyMaterial(const GuestRigSettings& settings) {
    return jv::Material{.castsShadow = settings.castsShadow, .receivesShadow = false, .bend = settings.bend};
}

jv::Material FaceMaterial(const GuestRigSettings& settings) {
    return jv::Material{.castsShadow = false, .receivesShadow = false, .bend = settings.bend};
}

// The rotation in a joint's matrix, without its squash and stretch.
glm::quat RotationOf(const glm::mat4& joint) {
    glm::mat3 axes(joint);
    for (int i = 0; i < 3; ++i) {
        axes[i] = glm::normalize(axes[i]);
    }
    return glm::normalize(glm::quat_cast(axes));
}

// Clips whose outline stays close to the bind pose's: the guest stands, breathes and shifts its weight.
bool StandsStill(ClipId clip) {
    return clip == ClipId::Idle || clip == ClipId::Bored;
}

}  // namespace

// The parameter is moved from first, so the later initialisers read _settings. Members initialise
// in declaration order: _settings must stay declared ahead of the rest, and _look ahead of
// _skeleton.
GuestRig::GuestRig(GuestRigSettings settings)
    : _settings(std::move(settings)),
      _look(_settings.staff ? GuestLook::Staff(_settings.seed) : GuestLook::Dressed(_settings.seed, _settings.costume)),
      _skeleton(GuestSkeleton(_look)),
      _mood(_settings.mood) {
    _current = {_settings.clip, _settings.clipOffset, std::nullopt};
}

void GuestRig::OnCreate() {
    BuildObjects();
    WritePose();
}

void GuestRig::OnFrame() {
    Advance(jv::Time::Delta());
}

void GuestRig::BuildObjects() {
    _meshes = GuestMeshesFor(_settings.seed, _settings.detail, _settings.staff, _settings.costume);
    jv::Object& self = GetObject();
    _body = self.AddChild("Body").Add<jv::MeshRenderer>(_meshes.body, BodyMaterial(_settings));
    _face = self.AddChild("Face").Add<jv::MeshRenderer>(_meshes.Face(CurrentMood()), FaceMaterial(_settings));
    _shownMood = CurrentMood();
    for (std::size_t i = 0; i < kSockets.size(); ++i) {
        _sockets[i] = self.AddChild(kSocketNames[i]);
    }
    if (_settings.groundShadow) {
        self.Add<jv::GroundShadow>();
    }
    if (_settings.castsShadow && _settings.standingShadow) {
        jv::Object& caster = self.AddChild("StandingShadow");
        const SharedMesh mesh = GuestStandingCaster(_settings.seed, _settings.staff, _settings.costume);
        _standingShadow = caster.Add<jv::MeshRenderer>(mesh, jv::Material{.receivesShadow = false, .shadowOnly = true});
        ChooseShadow();
    }
}

// Standing still, the rigid caster stands in for the shadow; in every other clip the shadow follows the pose.
void GuestRig::ChooseShadow() {
    jv::MeshRenderer* standing = _standingShadow.Get();
    jv::MeshRenderer* body = _body.Get();
    if (!standing || !body) {
        return;
    }
    const bool still = StandsStill(_current.clip);
    // One of the two casts at a time, or the guest would throw two shadows.
    body->material.castsShadow = !still;
    standing->SetEnabled(still);
}

void GuestRig::Play(ClipId clip, float blendSeconds, std::optional<ClipId> then) {
    // Copied before the reset. If nothing was held, this also clears _blendFromHeld, and the blend
    // samples _previous instead.
    _blendFromHeld = _held;
    _held.reset();
    _previous = _current;
    _current = {clip, 0.0f, then};
    // A negative time picks the settings' default; 0 cuts straight to the clip.
    _blendSeconds = blendSeconds < 0.0f ? _settings.blendSeconds : blendSeconds;
    _blendElapsed = 0.0f;
    ChooseShadow();
    WritePose();
}

bool GuestRig::Trigger(std::string_view name) {
    for (const GuestTrigger& trigger : _settings.triggers) {
        if (trigger.name == name) {
            // Set ahead of Play, which writes the pose and so swaps the face. With no mood in the
            // trigger or the settings, the clip's own shows.
            _mood = trigger.mood ? trigger.mood : _settings.mood;
            Play(trigger.clip, trigger.blendSeconds, trigger.then);
            return true;
        }
    }
    return false;
}

void GuestRig::SetMood(std::optional<Mood> mood) {
    _mood = mood;
    WritePose();
}

Mood GuestRig::CurrentMood() const {
    return _mood ? *_mood : GuestClipOf(_current.clip).mood;
}

bool GuestRig::Finished() const {
    const GuestClip& clip = GuestClipOf(_current.clip);
    return !clip.loops && _current.time >= clip.duration;
}

jv::Object* GuestRig::Socket(GuestSocket socket) const {
    return _sockets[static_cast<std::size_t>(socket)].Get();
}

GuestPose GuestRig::CurrentPose() const {
    if (_held) {
        return *_held;
    }
    GuestPose pose = SampleClip(GuestClipOf(_current.clip), _current.time);
    // A blend 0.1 s into 0.4 s passes 0.25 to BlendPoses. After a Play with 0 seconds the test
    // fails, so nothing is divided by zero.
    if (_blendElapsed < _blendSeconds) {
        GuestPose old = _blendFromHeld ? *_blendFromHeld : SampleClip(GuestClipOf(_previous.clip), _previous.time);
        pose = BlendPoses(old, pose, _blendElapsed / _blendSeconds);
    }
    return pose;
}

void GuestRig::HoldPose(const GuestPose& pose) {
    _held = pose;
    WritePose();
}

void GuestRig::Advance(float seconds) {
    // A held pose stops the clip clock and its events until Play lets go of it.
    if (_held) {
        WritePose();
        return;
    }
    const float step = seconds * _settings.speed;
    // Taken before the switch below, so that the ending clip's last events are still raised.
    const GuestClip& clip = GuestClipOf(_current.clip);
    const float from = _current.time;
    _current.time += step;
    _previous.time += step;
    _blendElapsed += step;
    if (_current.then && _current.time >= clip.duration) {
        // The overshoot carries over: reaching 1.25 s in a 1.2 s clip starts the next at 0.05 s.
        // It is written after Play, which sets the time to 0.
        const float over = _current.time - clip.duration;
        _mood = _settings.mood;  // a trigger's face lasts as long as its clip
        Play(*_current.then);
        _current.time = over;
    }
    WritePose();
    // From 0.95 s with a step of 0.1 in a 1 s clip, the range ends at 1.0, or at 1.05 if the clip
    // loops.
    RaiseEvents(clip, from, std::min(from + step, clip.loops ? from + step : clip.duration));
}

void GuestRig::WritePose() {
    std::array<glm::mat4, kGuestJointCount> palette = SkinningPalette(_skeleton, CurrentPose());
    if (jv::MeshRenderer* body = _body.Get()) {
        body->jointPalette.assign(palette.begin(), palette.end());
    }
    if (jv::MeshRenderer* face = _face.Get()) {
        face->jointPalette.assign(palette.begin(), palette.end());
    }
    if (CurrentMood() != _shownMood) {
        ShowFace(CurrentMood());
    }
    for (std::size_t i = 0; i < kSockets.size(); ++i) {
        jv::Object* socket = _sockets[i].Get();
        if (!socket) {
            continue;
        }
        const art::Socket where = GuestSocketOf(_look, kSockets[i]);
        const glm::mat4 joint = palette[static_cast<std::size_t>(where.joint)];
        // The socket's position belongs to the bind pose; the palette matrix carries it to its
        // posed place in the guest's space.
        socket->SetLocalPosition(glm::vec3(joint * glm::vec4(where.position, 1.0f)));
        socket->SetLocalRotation(RotationOf(joint));
    }
}

void GuestRig::ShowFace(Mood mood) {
    _shownMood = mood;
    if (jv::MeshRenderer* face = _face.Get()) {
        face->mesh = _meshes.Face(mood);
    }
}

void GuestRig::SetDetail(float detail) {
    if (detail == _settings.detail || !_body.Get()) {
        return;
    }
    _settings.detail = detail;
    _meshes = GuestMeshesFor(_settings.seed, detail, _settings.staff, _settings.costume);
    _body->mesh = _meshes.body;
    // The mood is unchanged, so WritePose would leave the old detail's face mesh in place.
    ShowFace(_shownMood);
}

void GuestRig::SetFaceShown(bool shown) {
    if (jv::MeshRenderer* face = _face.Get()) {
        face->SetEnabled(shown);
    }
}

void GuestRig::RaiseEvents(const GuestClip& clip, float from, float to) {
    for (std::string_view name : ClipEventsBetween(clip, from, to)) {
        ClipEvent.Raise(name);
    }
}

}  // namespace art
