/*
 * Runs particle bursts and turns them into billboards. Burst adds particles to those still alive,
 * Advance moves them and drops the expired, and both end in Fill, which rebuilds the batch, so the
 * batch matches the particles when AppendEffects reads it. Instances share one list of active
 * effects, which they join when enabled and leave when disabled.
 */
#include "art/Effects.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "art/Palette.h"
#include "engine/math/Space.h"
#include "engine/time/Time.h"

namespace art {
namespace {

glm::vec4 Opaque(Colour colour) {
    return {colour, 1.0f};
}

std::vector<glm::vec4> AllCandy() {
    std::vector<glm::vec4> colours;
    for (Colour c : Palette::Candy.All()) {
        colours.push_back(Opaque(c));
    }
    return colours;
}

// The pointers own nothing, so an effect must leave through OnDisable before it is destroyed, or
// AppendEffects would follow a dangling pointer.
std::vector<Effect*>& Registry() {
    static std::vector<Effect*> active;
    return active;
}

// Fades in quickly and out over the last third of a life.
float Fade(float age, float life) {
    const float t = age / life;
    // Full strength holds from a tenth to two thirds of the life; at t = 0.05 the result is 0.5.
    // At age zero it is 0, so a new burst shows only once time has advanced.
    return std::min({1.0f, t * 10.0f, (1.0f - t) * 3.0f});
}

}  // namespace

EffectSettings EffectSettings::Confetti() {
    return {.count = 60,
            .lifetime = 1.6f,
            .speed = 5.5f,
            .spreadDegrees = 40.0f,
            .gravity = 4.0f,
            .drag = 1.8f,
            .size = {0.09f, 0.14f},
            .spin = 360.0f,
            .colours = AllCandy()};
}

EffectSettings EffectSettings::Sparkle() {
    return {.count = 14,
            .lifetime = 0.6f,
            .speed = 1.2f,
            .spreadDegrees = 180.0f,
            .gravity = 0.0f,
            .drag = 3.0f,
            .size = {0.1f, 0.1f},
            .growth = 0.8f,
            .colours = {Opaque(Palette::White), Opaque(Hex(0xFFF45C)), Opaque(Palette::Gold)},
            .blend = jv::BlendMode::Additive};
}

EffectSettings EffectSettings::Puff() {
    return {.count = 10,
            .lifetime = 0.7f,
            .speed = 1.4f,
            .spreadDegrees = 80.0f,
            .gravity = -0.6f,
            .drag = 3.5f,
            .size = {0.3f, 0.3f},
            .growth = 1.5f,
            .colours = {glm::vec4(Palette::Cream, 0.85f), glm::vec4(Palette::Paving.light, 0.85f)}};
}

EffectSettings EffectSettings::Splash() {
    return {.count = 26,
            .lifetime = 0.8f,
            .speed = 4.0f,
            .spreadDegrees = 35.0f,
            .gravity = 12.0f,
            .drag = 0.5f,
            .size = {0.1f, 0.1f},
            .colours = {Opaque(Palette::Water), Opaque(Hex(0x8FE3FF)), Opaque(Palette::White)}};
}

EffectSettings EffectSettings::FlyingCoins(glm::vec3 target) {
    return {.count = 8,
            .lifetime = 0.9f,
            .speed = 3.5f,
            .spreadDegrees = 50.0f,
            .gravity = 0.0f,
            .drag = 0.0f,
            .size = {0.22f, 0.22f},
            .colours = {Opaque(Palette::Gold)},
            .target = target,
            .homing = true};
}

EffectSettings EffectSettings::SpeedLines() {
    return {.count = 16,
            .lifetime = 0.35f,
            .speed = 14.0f,
            .direction = {0.0f, 0.0f, -1.0f},
            .spreadDegrees = 12.0f,
            .gravity = 0.0f,
            .drag = 0.0f,
            .size = {0.035f, 0.9f},
            .colours = {glm::vec4(Palette::White, 0.7f)},
            .alongMotion = true};
}

// The seed is read from _settings, not from the moved-from parameter, which relies on _settings
// being declared before _random.
Effect::Effect(EffectSettings settings) : _settings(std::move(settings)), _random(_settings.seed) {
    _batch.blend = _settings.blend;
}

const std::vector<Effect*>& Effect::AllActive() {
    return Registry();
}

void Effect::OnEnable() {
    Registry().push_back(this);
}

void Effect::OnDisable() {
    std::erase(Registry(), this);
}

void Effect::OnFrame() {
    Advance(jv::Time::Delta());
}

glm::vec3 Effect::LaunchDirection() {
    const glm::vec3 axis = jv::SafeNormalize(_settings.direction, {0, 1, 0});
    // The square root spreads launches about evenly over the cone instead of crowding them round
    // the axis: with a 40 degree spread, a draw of 0.25 tilts by 20 degrees, not 10.
    const float cone = glm::radians(_settings.spreadDegrees) * std::sqrt(_random.Value());
    const float around = _random.Range(0.0f, glm::two_pi<float>());
    // A vertical axis crossed with up would give no side to tilt about, so a steep axis, such as
    // the default direction, is crossed with X instead.
    const glm::vec3 side =
        jv::SafeNormalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
    const glm::vec3 tilted = glm::angleAxis(cone, side) * axis;
    return glm::angleAxis(around, axis) * tilted;
}

void Effect::Burst(glm::vec3 at) {
    for (int i = 0; i < _settings.count; ++i) {
        const float speed = _settings.speed * _random.Range(0.6f, 1.0f);
        const auto colour = static_cast<std::size_t>(_random.Range(0, static_cast<int>(_settings.colours.size())));
        // Braced initialisers run in order, so the random draws keep a fixed sequence; reordering
        // them changes what a given seed produces.
        _particles.push_back({.position = at,
                              .velocity = LaunchDirection() * speed,
                              .age = 0.0f,
                              .life = _settings.lifetime * _random.Range(0.7f, 1.0f),
                              .rotation = _random.Range(0.0f, 360.0f),
                              .spin = _settings.spin * _random.Range(-1.0f, 1.0f),
                              .colour = _settings.colours[colour]});
    }
    Fill();
}

void Effect::Move(Particle& p, float seconds) const {
    p.age += seconds;
    if (_settings.homing) {
        // Out along the launch, then drawn into the target, arriving as the life ends.
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const glm::vec3 toTarget = _settings.target - p.position;
        // The pull is the velocity that covers the remaining distance in the remaining time,
        // weighted by t squared: halfway through a life it counts for a quarter. The 0.05 second
        // floor keeps the division finite at the end.
        p.velocity = glm::mix(p.velocity, toTarget / std::max(p.life - p.age, 0.05f), t * t);
    }
    p.velocity.y -= _settings.gravity * seconds;
    // Clamped at zero so that a long step stops the particle rather than reversing it: a drag of
    // 3.5 over 0.1 seconds keeps 0.65 of the velocity.
    p.velocity *= std::max(0.0f, 1.0f - _settings.drag * seconds);
    p.position += p.velocity * seconds;
    p.rotation += p.spin * seconds;
}

void Effect::Advance(float seconds) {
    for (Particle& p : _particles) {
        Move(p, seconds);
    }
    // Expired particles go before Fill, since past the end of a life Fade would return a negative
    // alpha.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.life; });
    Fill();
}

void Effect::Fill() {
    _batch.billboards.clear();
    _batch.layer = jv::DefaultLayer;
    for (const Particle& p : _particles) {
        const float grown = 1.0f + _settings.growth * (p.age / p.life);
        glm::vec4 colour = p.colour;
        colour.a *= Fade(p.age, p.life);
        // The angle runs from +Y to the velocity in the world's XY plane, so a velocity along +X
        // gives -90 degrees.
        const float rotation =
            _settings.alongMotion ? glm::degrees(std::atan2(-p.velocity.x, p.velocity.y)) : p.rotation;
        _batch.billboards.push_back(
            {.position = p.position, .size = _settings.size * grown, .colour = colour, .rotation = rotation});
    }
}

void AppendEffects(jv::RenderFrame& frame) {
    for (const Effect* effect : Effect::AllActive()) {
        if (!effect->Batch().billboards.empty()) {
            frame.billboards.push_back(effect->Batch());
        }
    }
}

}  // namespace art
