#include "engine/ui/UiWarmup.h"

#include <GLES3/gl3.h>

#include "engine/render/ProgramWarmup.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTexture.h"

namespace jv {

namespace {

constexpr glm::vec2 WarmupGameSize{1080.0f, 1920.0f};
constexpr glm::ivec2 PowerOfTwoTexels{4, 4};
constexpr glm::ivec2 OtherTexels{3, 5};
const UiRect Small{{0.0f, 0.0f}, {40.0f, 40.0f}};
const UiRect Large{{0.0f, 0.0f}, {400.0f, 400.0f}};  // large enough to be split into edge cells and a fill
const UiRect WholeTexture{{0.0f, 0.0f}, {1.0f, 1.0f}};
constexpr RadialFill HalfTurn{.enabled = true, .amount = 0.5f};

UiMesh List() {
    UiMesh list;
    list.SetPixelScale(1.0f);
    return list;
}

void AddUntextured(std::vector<UiMesh>& lists) {
    UiMesh box = List();
    box.Box({}, Small, {.radius = 4.0f});
    lists.push_back(box);
    UiMesh radial = List();
    radial.Box({}, Small, {.radius = 4.0f}, HalfTurn);
    lists.push_back(radial);
    // A large box's cells: box kind around a Fill, and an OpaqueFill when nothing shows through.
    UiMesh translucent = List();
    translucent.Box({}, Large, {.top = Colour(1.0f, 1.0f, 1.0f, 0.5f), .bottom = Colour(1.0f, 1.0f, 1.0f, 0.5f)});
    lists.push_back(translucent);
    UiMesh opaque = List();
    opaque.Box({}, Large, {});
    lists.push_back(opaque);
}

void AddTextured(std::vector<UiMesh>& lists, const UiTexture* texture) {
    UiMesh picture = List();
    picture.Picture({}, Small, WholeTexture, Colour(1.0f), texture);
    lists.push_back(picture);
    UiMesh radial = List();
    radial.Picture({}, Small, WholeTexture, Colour(1.0f), texture, HalfTurn);
    lists.push_back(radial);
    UiMesh glyph = List();
    glyph.Glyph({}, Small, WholeTexture, {}, Small, 0.0f, texture);
    lists.push_back(glyph);
    UiMesh backing = List();
    backing.GlyphBacking({}, Small, WholeTexture, 1.0f, Colour(1.0f), 0.0f, texture);
    lists.push_back(backing);
}

}  // namespace

UiWarmup::UiWarmup() {
    AddUntextured(_lists);
    // Smaller levels only with sides a power of two: the game has no other, and the driver's making them
    // for other sizes costs a frame 100 ms and more.
    struct Kind {
        glm::ivec2 size;
        bool mipmaps;
    };
    for (const UiTextureFormat format : {UiTextureFormat::Rgba8, UiTextureFormat::R8}) {
        for (const Kind kind :
             {Kind{PowerOfTwoTexels, false}, Kind{OtherTexels, false}, Kind{PowerOfTwoTexels, true}}) {
            _textures.push_back(UiTexture::Blank(kind.size, format, kind.mipmaps));
            AddTextured(_lists, _textures.back().get());
        }
    }
    _cursor = WarmupCursor(_lists.size());
}

UiWarmup::~UiWarmup() = default;

void UiWarmup::Step(UiRenderer& renderer, glm::ivec2 framebufferSize, std::chrono::microseconds budget) {
    if (!_waited) {
        _waited = true;  // the first frame builds the programs the screen shows and is long already
        return;
    }
    if (Done()) {
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    const glm::vec4 viewport{0.0f, 0.0f, framebufferSize};
    RunWithinBudget(budget, [&] {
        const std::optional<std::size_t> list = _cursor.Current();
        if (!list) {
            return false;
        }
        renderer.Draw(_lists[*list], framebufferSize, viewport, WarmupGameSize);
        _cursor.Advance();
        return !Done();
    });
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace jv
