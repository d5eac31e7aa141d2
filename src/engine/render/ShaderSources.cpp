/*
 * Holds the shader text for the renderer's passes as string constants: the lit scene, depth-only
 * shadow casting, the sky, billboards and the final smoothing. Each vertex stage pairs with the
 * fragment stage of the same name, and a pair has to be built with the same defines, because the
 * defines decide which varyings exist on either side. The light model, the normalising helper and
 * the instance inputs are macros of string literals pasted into the stages, so per-vertex and
 * per-pixel lighting run one formula, and the scene and its shadows read world matrices alike. The
 * sky and smoothing passes take no vertex attributes and derive their corners from gl_VertexID.
 */
#include "engine/render/ShaderSources.h"

namespace jv::shaders {

// The light model: shade is albedo under a two-colour ambient; the sun brings it up to the sunlit
// colour; glint and rim only where there is gloss. Shadows scale the sun term, never the shade, so
// shadowed sides stay violet and saturated rather than grey.
#define JV_LIGHT_MODEL                                                                                     \
    "uniform vec3 u_toSun;\n"                                                                              \
    "uniform vec3 u_sunColour;\n"                                                                          \
    "uniform vec3 u_glintToLight;\n"                                                                       \
    "uniform vec3 u_ambientDown;\n"                                                                        \
    "uniform vec3 u_ambientUp;\n"                                                                          \
    "uniform float u_reflection;\n"                                                                        \
    "void LightTerms(vec3 albedo, float gloss, vec3 n, vec3 toEye, out vec3 baseColour, out vec3 sun) {\n" \
    "    vec3 ambient = mix(u_ambientDown, u_ambientUp, smoothstep(-0.5, 1.0, n.y));\n"                    \
    "    vec3 shade = albedo * mix(vec3(1.0), albedo, 0.25) * ambient;\n"                                  \
    "    sun = (albedo * u_sunColour - shade) * smoothstep(-0.25, 0.85, dot(n, u_toSun));\n"               \
    "    float h = max(dot(n, SafeNormalize(u_glintToLight + toEye)), 0.0);\n"                             \
    "    float h8 = h * h; h8 *= h8; h8 *= h8;\n"                                                          \
    "    float h64 = h8 * h8; h64 *= h64; h64 *= h64;\n"                                                   \
    "    float glint = gloss * (0.1 * h8 + 0.62 * gloss * smoothstep(0.25, 0.75, h64));\n"                 \
    "    sun += vec3(glint * u_reflection);\n"                                                             \
    "    float facing = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);\n"                                           \
    "    vec3 rim = facing * facing * facing * vec3(0.75, 0.88, 1.0) * (0.16 + 0.22 * gloss);\n"           \
    "    baseColour = shade + (gloss > 0.0 ? rim * u_reflection : vec3(0.0));\n"                           \
    "}\n"

#define JV_SAFE_NORMALIZE                                                                        \
    "vec3 SafeNormalize(vec3 v) {\n"                                                             \
    "    float lengthSquared = dot(v, v);\n"                                                     \
    "    return lengthSquared > 1e-20 ? v * inversesqrt(lengthSquared) : vec3(0.0, 1.0, 0.0);\n" \
    "}\n"

// Variants: SKINNED; UNLIT or PER_PIXEL (else lit per vertex); SHADOWED reads one map through
// u_shadowMap, DUAL_SHADOW also falls back to u_farShadowMap outside it, SOFT_SHADOW takes four
// taps in the first map instead of one. The tap count is a variant, not a uniform, because the
// software rasteriser runs both sides of a branch, texture reads included. Per-vertex lighting
// folds fog and emission into two varyings: the software rasteriser pays for every varying.
// Merged draws read each copy's world and normal matrices from a uniform block, two matrices a
// copy; single draws read plain uniforms.
#define JV_INSTANCE_INPUTS                                                         \
    "#ifdef INSTANCED\n"                                                           \
    "layout(std140) uniform Instances { mat4 u_instances[2 * MAX_INSTANCES]; };\n" \
    "#define WORLD_MATRIX u_instances[2 * gl_InstanceID]\n"                        \
    "#define NORMAL_MATRIX mat3(u_instances[2 * gl_InstanceID + 1])\n"             \
    "#else\n"                                                                      \
    "uniform mat4 u_world;\n"                                                      \
    "uniform mat3 u_normalMatrix;\n"                                               \
    "#define WORLD_MATRIX u_world\n"                                               \
    "#define NORMAL_MATRIX u_normalMatrix\n"                                       \
    "#endif\n"

// Fog distance, lighting and shadow positions all come from the unbent world position; the bend is
// taken off world.y last, because ShadowVertex draws casters unbent and a lookup from the lowered
// place would miss them. With u_bend 0.001, a point 100 units away along the ground drops by 10.
// Joint weights must sum to 1: w is dropped after the world transform, so a smaller sum pulls
// vertices toward the mesh origin. Linear fog from 20 to 120 gives 0.5 at 70, capped by u_fog.w.
// v_sun is faded by fog here because the fragment stage adds it after the fog is mixed in.
const char* const SceneVertex =
    "layout(location = 0) in vec3 a_position;\n"
    "layout(location = 1) in vec3 a_normal;\n"
    "layout(location = 2) in vec4 a_colour;\n"
    "layout(location = 3) in vec2 a_gloss;\n"
    "#ifdef SKINNED\n"
    "layout(location = 4) in vec4 a_joints;\n"
    "layout(location = 5) in vec4 a_weights;\n"
    "uniform mat4 u_joints[24];\n"
    "#endif\n" JV_INSTANCE_INPUTS
    "uniform mat4 u_viewProjection;\n"
    "uniform vec3 u_cameraPosition;\n"
    "uniform vec4 u_tint;\n"
    "uniform vec3 u_emission;\n"
    "uniform float u_opaque;\n"
    "uniform float u_bend;\n"
    "uniform vec4 u_fog;\n"  // start, end, density, most
    "uniform int u_fogMode;\n"
    "uniform vec3 u_fogColour;\n"
    "#ifdef SHADOWED\n"
    "uniform mat4 u_shadowMatrix;\n"
    "uniform float u_normalOffset;\n"
    "out vec3 v_shadowPosition;\n"
    "#endif\n"
    "#ifdef DUAL_SHADOW\n"
    "uniform mat4 u_farShadowMatrix;\n"
    "uniform float u_farNormalOffset;\n"
    "out vec3 v_farShadowPosition;\n"
    "#endif\n"
    "#ifdef PER_PIXEL\n"
    "out vec4 v_albedo;\n"
    "out vec3 v_normal;\n"
    "out vec3 v_toEye;\n"
    "out vec2 v_glossFog;\n"
    "#else\n"
    "out vec4 v_base;\n"
    "#endif\n" JV_SAFE_NORMALIZE
    "#if !defined(PER_PIXEL) && !defined(UNLIT)\n"
    "out vec3 v_sun;\n" JV_LIGHT_MODEL
    "#endif\n"
    "float FogAmount(float distance) {\n"
    "    float f = 0.0;\n"
    "    if (u_fogMode == 1) f = (distance - u_fog.x) / max(u_fog.y - u_fog.x, 1e-4);\n"
    "    else if (u_fogMode == 2) f = 1.0 - exp(-u_fog.z * distance);\n"
    "    else if (u_fogMode == 3) f = 1.0 - exp(-(u_fog.z * distance) * (u_fog.z * distance));\n"
    "    return clamp(f, 0.0, u_fog.w);\n"
    "}\n"
    "void main() {\n"
    "    vec4 local = vec4(a_position, 1.0);\n"
    "    vec3 localNormal = a_normal;\n"
    "#ifdef SKINNED\n"
    "    mat4 skin = u_joints[int(a_joints.x)] * a_weights.x + u_joints[int(a_joints.y)] * a_weights.y\n"
    "              + u_joints[int(a_joints.z)] * a_weights.z + u_joints[int(a_joints.w)] * a_weights.w;\n"
    "    local = skin * local;\n"
    "    localNormal = mat3(skin) * localNormal;\n"
    "#endif\n"
    "    vec3 world = (WORLD_MATRIX * local).xyz;\n"
    "    vec3 normal = SafeNormalize(NORMAL_MATRIX * localNormal);\n"
    "    vec3 toEye = u_cameraPosition - world;\n"
    "    float fog = FogAmount(length(toEye));\n"
    "    toEye = SafeNormalize(toEye);\n"
    "#ifdef SHADOWED\n"
    "    v_shadowPosition = (u_shadowMatrix * vec4(world + normal * u_normalOffset, 1.0)).xyz;\n"
    "#endif\n"
    "#ifdef DUAL_SHADOW\n"
    "    v_farShadowPosition = (u_farShadowMatrix * vec4(world + normal * u_farNormalOffset, 1.0)).xyz;\n"
    "#endif\n"
    "    vec4 colour = a_colour * u_tint;\n"
    "    float alpha = mix(colour.a, 1.0, u_opaque);\n"
    "#if defined(PER_PIXEL)\n"
    "    v_albedo = vec4(colour.rgb, alpha);\n"
    "    v_normal = normal;\n"
    "    v_toEye = toEye;\n"
    "    v_glossFog = vec2(a_gloss.x, fog);\n"
    "#elif defined(UNLIT)\n"
    "    v_base = vec4(mix(colour.rgb + u_emission, u_fogColour, fog), alpha);\n"
    "#else\n"
    "    vec3 base;\n"
    "    vec3 sun;\n"
    "    LightTerms(colour.rgb, a_gloss.x, normal, toEye, base, sun);\n"
    "    v_base = vec4(mix(base + u_emission, u_fogColour, fog), alpha);\n"
    "    v_sun = sun * (1.0 - fog);\n"
    "#endif\n"
    "    vec2 ground = world.xz - u_cameraPosition.xz;\n"
    "    world.y -= u_bend * dot(ground, ground);\n"
    "    gl_Position = u_viewProjection * vec4(world, 1.0);\n"
    "}\n";

// Visibility asks the first map, then the far map if there is one, and treats a point outside both
// as lit. DUAL_SHADOW therefore needs SHADOWED as well, which declares the bias and this function.
// A fully shadowed pixel keeps 12% of the sun term; if two of the four soft taps are lit,
// visibility is 0.5 and the factor 0.12 + 0.88 * 0.5 = 0.56. The bias moves the receiver toward
// the light so it does not shadow itself, and is a share of the map's depth: 0.001 means 0.06 m in
// a map 60 m deep, 0.16 m in one of 160 m. Interpolation shortens normals, hence the second
// normalising.
const char* const SceneFragment =
    "#ifdef SHADOWED\n"
    "uniform highp sampler2DShadow u_shadowMap;\n"
    "uniform float u_shadowTexel;\n"
    "uniform float u_shadowBias;\n"
    "in vec3 v_shadowPosition;\n"
    "#endif\n"
    "#ifdef DUAL_SHADOW\n"
    "uniform highp sampler2DShadow u_farShadowMap;\n"
    "in vec3 v_farShadowPosition;\n"
    "#endif\n"
    "#ifdef PER_PIXEL\n"
    "uniform vec3 u_fogColour;\n"
    "uniform vec3 u_emission;\n"
    "in vec4 v_albedo;\n"
    "in vec3 v_normal;\n"
    "in vec3 v_toEye;\n"
    "in vec2 v_glossFog;\n" JV_SAFE_NORMALIZE JV_LIGHT_MODEL
    "#else\n"
    "in vec4 v_base;\n"
    "#endif\n"
    "#if !defined(PER_PIXEL) && !defined(UNLIT)\n"
    "in vec3 v_sun;\n"
    "#endif\n"
    "out vec4 o_colour;\n"
    "#ifdef SHADOWED\n"
    "bool Inside(vec3 p) { return all(greaterThanEqual(p, vec3(0.0))) && all(lessThanEqual(p, vec3(1.0))); }\n"
    "float MapVisibility(vec3 p) {\n"
    "    p.z -= u_shadowBias;\n"
    "#ifndef SOFT_SHADOW\n"
    "    return texture(u_shadowMap, p);\n"
    "#else\n"
    // Four taps on a square turned by atan(1/2), one texel out: softer edges for the ground.
    "    float t = u_shadowTexel;\n"
    "    float sum = texture(u_shadowMap, vec3(p.xy + vec2(0.894, 0.447) * t, p.z));\n"
    "    sum += texture(u_shadowMap, vec3(p.xy + vec2(-0.447, 0.894) * t, p.z));\n"
    "    sum += texture(u_shadowMap, vec3(p.xy + vec2(-0.894, -0.447) * t, p.z));\n"
    "    sum += texture(u_shadowMap, vec3(p.xy + vec2(0.447, -0.894) * t, p.z));\n"
    "    return sum * 0.25;\n"
    "#endif\n"
    "}\n"
    "float Visibility() {\n"
    "    if (Inside(v_shadowPosition)) return MapVisibility(v_shadowPosition);\n"
    "#ifdef DUAL_SHADOW\n"
    "    vec3 p = v_farShadowPosition;\n"
    "    if (Inside(p)) return texture(u_farShadowMap, vec3(p.xy, p.z - u_shadowBias));\n"
    "#endif\n"
    "    return 1.0;\n"
    "}\n"
    "#else\n"
    "float Visibility() { return 1.0; }\n"
    "#endif\n"
    "void main() {\n"
    "#if defined(PER_PIXEL)\n"
    "    vec3 base;\n"
    "    vec3 sun;\n"
    "    LightTerms(v_albedo.rgb, v_glossFog.x, SafeNormalize(v_normal), SafeNormalize(v_toEye), base, sun);\n"
    "    vec3 colour = base + sun * (0.12 + 0.88 * Visibility()) + u_emission;\n"
    "    o_colour = vec4(mix(colour, u_fogColour, v_glossFog.y), v_albedo.a);\n"
    "#elif defined(UNLIT)\n"
    "    o_colour = v_base;\n"
    "#else\n"
    "    o_colour = vec4(v_base.rgb + v_sun * (0.12 + 0.88 * Visibility()), v_base.a);\n"
    "#endif\n"
    "}\n";

// Skinning and the world transform have to stay in step with SceneVertex, or a shadow comes away
// from the mesh that casts it. The bend is left out on purpose: receivers look the map up from
// their unbent position. When INSTANCED, the block still holds two matrices a copy although no
// normal is used, so copy 3 reads u_instances[6]; ShadowMaps::DrawCasters fills the second slot
// with an identity to keep that stride. It also draws skinned casters one at a time, as a draw has
// a single joint palette. The brackets in the last product keep it to two matrix-by-vector
// products per vertex instead of a full matrix product.
const char* const ShadowVertex =
    "layout(location = 0) in vec3 a_position;\n"
    "#ifdef SKINNED\n"
    "layout(location = 4) in vec4 a_joints;\n"
    "layout(location = 5) in vec4 a_weights;\n"
    "uniform mat4 u_joints[24];\n"
    "#endif\n" JV_INSTANCE_INPUTS
    "uniform mat4 u_lightViewProjection;\n"
    "void main() {\n"
    "    vec4 local = vec4(a_position, 1.0);\n"
    "#ifdef SKINNED\n"
    "    mat4 skin = u_joints[int(a_joints.x)] * a_weights.x + u_joints[int(a_joints.y)] * a_weights.y\n"
    "              + u_joints[int(a_joints.z)] * a_weights.z + u_joints[int(a_joints.w)] * a_weights.w;\n"
    "    local = skin * local;\n"
    "#endif\n"
    "    gl_Position = u_lightViewProjection * (WORLD_MATRIX * local);\n"
    "}\n";

// Empty because the shadow framebuffers have a depth attachment and no colour buffer: the
// rasteriser writes the depth by itself. The stage must still exist, since an OpenGL ES program
// does not link without a fragment shader. As it neither discards nor sets gl_FragDepth, the
// driver stays free to test depth before running it.
const char* const ShadowFragment = "void main() {}\n";

// The view ray through a point of the screen is linear in its screen position, so it is found at
// the corners and interpolated rather than unprojected at every pixel.
const char* const SkyVertex =
    "uniform mat4 u_inverseViewProjection;\n"
    "out vec3 v_direction;\n"
    "void main() {\n"
    "    vec2 ndc = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;\n"
    "    vec4 nearPoint = u_inverseViewProjection * vec4(ndc, -1.0, 1.0);\n"
    "    vec4 farPoint = u_inverseViewProjection * vec4(ndc, 1.0, 1.0);\n"
    "    v_direction = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;\n"
    "    gl_Position = vec4(ndc, 1.0, 1.0);\n"
    "}\n";

const char* const SkyFragment =
    "uniform vec3 u_horizon;\n"
    "uniform vec3 u_middle;\n"
    "uniform vec3 u_top;\n"
    "uniform float u_middleHeight;\n"
    "uniform float u_horizonElevation;\n"
    "uniform float u_topElevation;\n"
    "in vec3 v_direction;\n"
    "out vec4 o_colour;\n"
    "void main() {\n"
    "    vec3 direction = normalize(v_direction);\n"
    "    float elevation = asin(clamp(direction.y, -1.0, 1.0));\n"
    "    float height = clamp((elevation - u_horizonElevation) / (u_topElevation - u_horizonElevation), 0.0, 1.0);\n"
    "    vec3 low = mix(u_horizon, u_middle, smoothstep(0.0, u_middleHeight, height));\n"
    "    vec3 colour = mix(low, u_top, smoothstep(u_middleHeight, 1.0, height));\n"
    "    o_colour = vec4(colour, 1.0);\n"
    "}\n";

// Corners arrive already placed in world space, so there is no world matrix, and neither the bend
// nor the fog of SceneVertex is applied here. v_shape is measured from the dot's centre with its
// rim at length 1: if u_softFrom is 0.5, a fragment at (0.75, 0) keeps half its alpha, and a
// corner at (1, 1), length 1.41, keeps none. u_softFrom must stay below 1 for that smoothstep to
// be defined. The fragment stage folds alpha into the colour for modes 1 and 2, so a fully
// transparent fragment becomes black, which adds nothing, or white, which multiplies by one.
const char* const BillboardVertex =
    "layout(location = 0) in vec3 a_position;\n"
    "layout(location = 1) in vec2 a_uv;\n"
    "layout(location = 2) in vec4 a_colour;\n"
    "layout(location = 3) in vec2 a_shape;\n"
    "uniform mat4 u_viewProjection;\n"
    "out vec2 v_uv;\n"
    "out vec2 v_shape;\n"
    "out vec4 v_colour;\n"
    "void main() {\n"
    "    v_uv = a_uv;\n"
    "    v_shape = a_shape;\n"
    "    v_colour = a_colour;\n"
    "    gl_Position = u_viewProjection * vec4(a_position, 1.0);\n"
    "}\n";

// u_mode: 0 alpha, 1 additive, 2 multiply. Without a texture the shape is a soft dot.
const char* const BillboardFragment =
    "uniform sampler2D u_texture;\n"
    "uniform bool u_textured;\n"
    "uniform int u_mode;\n"
    "uniform float u_softFrom;\n"
    "in vec2 v_uv;\n"
    "in vec2 v_shape;\n"
    "in vec4 v_colour;\n"
    "out vec4 o_colour;\n"
    "void main() {\n"
    "    vec4 colour = v_colour;\n"
    "    if (u_textured) colour *= texture(u_texture, v_uv);\n"
    "    else colour.a *= 1.0 - smoothstep(u_softFrom, 1.0, length(v_shape));\n"
    "    if (u_mode == 1) o_colour = vec4(colour.rgb * colour.a, 1.0);\n"
    "    else if (u_mode == 2) o_colour = vec4(mix(vec3(1.0), colour.rgb, colour.a), 1.0);\n"
    "    else o_colour = colour;\n"
    "}\n";

// Vertices 0, 1 and 2 give corners (0, 0), (2, 0) and (0, 2), a triangle reaching clip position 3
// whose visible part has v_uv from 0 to 1. A smaller viewport would squeeze the whole picture into
// it; a scissor limits the area without moving v_uv. In the fragment stage, a bright pixel (luma
// 1) with a dark column (luma 0) to its left has west means of 0.5 and east means of 1. That gives
// direction (0, -1), reduce 0.094 and, after the clamp, 8 texels along the edge, so the outer taps
// lie 4 texels either way. Flat areas give direction zero and come out unchanged.
const char* const FxaaVertex =
    "out vec2 v_uv;\n"
    "void main() {\n"
    "    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));\n"
    "    v_uv = corner;\n"
    "    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);\n"
    "}\n";

// Edge-directed smoothing from the luma of four diagonal neighbours; also stretches a smaller
// source to the screen. Each diagonal neighbour is the mean of a 2 x 2 block of texels. When the
// source has the screen's size (FULL_SIZE), the nine texels around the pixel are read once each,
// unfiltered, rather than through five filtered reads of four texels each: the same values, for
// less of the software rasteriser's texture work. They are read through u_texels, the same picture
// bound with a nearest-texel sampler, at whole-texel offsets from the pixel's centre: the sampler's
// clamp to the edge replaces a clamp of each address, which costs the rasteriser more.
const char* const FxaaFragment =
    "uniform sampler2D u_source;\n"
    "uniform vec2 u_texel;\n"
    "uniform vec4 u_dim;\n"
    "in vec2 v_uv;\n"
    "out vec4 o_colour;\n"
    "const float ReduceMin = 1.0 / 128.0;\n"
    "const float ReduceScale = 1.0 / 8.0;\n"
    "const float SpanMost = 8.0;\n"
    "float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }\n"
    "vec3 At(vec2 uv) { return texture(u_source, uv).rgb; }\n"
    "#ifdef FULL_SIZE\n"
    "uniform sampler2D u_texels;\n"
    "#define Texel(step) textureOffset(u_texels, v_uv, step).rgb\n"
    "#endif\n"
    "void main() {\n"
    "#ifdef FULL_SIZE\n"
    "    vec3 centre = Texel(ivec2(0, 0));\n"
    "    float middle = Luma(centre);\n"
    "    float below = Luma(Texel(ivec2(0, -1)));\n"
    "    float above = Luma(Texel(ivec2(0, 1)));\n"
    "    float left = Luma(Texel(ivec2(-1, 0)));\n"
    "    float right = Luma(Texel(ivec2(1, 0)));\n"
    "    float belowLeft = Luma(Texel(ivec2(-1, -1)));\n"
    "    float belowRight = Luma(Texel(ivec2(1, -1)));\n"
    "    float aboveLeft = Luma(Texel(ivec2(-1, 1)));\n"
    "    float aboveRight = Luma(Texel(ivec2(1, 1)));\n"
    "    float northWest = 0.25 * (belowLeft + below + left + middle);\n"
    "    float northEast = 0.25 * (below + belowRight + middle + right);\n"
    "    float southWest = 0.25 * (left + middle + aboveLeft + above);\n"
    "    float southEast = 0.25 * (middle + right + above + aboveRight);\n"
    "#else\n"
    "    float northWest = Luma(At(v_uv + vec2(-0.5, -0.5) * u_texel));\n"
    "    float northEast = Luma(At(v_uv + vec2(0.5, -0.5) * u_texel));\n"
    "    float southWest = Luma(At(v_uv + vec2(-0.5, 0.5) * u_texel));\n"
    "    float southEast = Luma(At(v_uv + vec2(0.5, 0.5) * u_texel));\n"
    "    vec3 centre = At(v_uv);\n"
    "    float middle = Luma(centre);\n"
    "#endif\n"
    "    float lowest = min(middle, min(min(northWest, northEast), min(southWest, southEast)));\n"
    "    float highest = max(middle, max(max(northWest, northEast), max(southWest, southEast)));\n"
    "    vec2 direction = vec2(-((northWest + northEast) - (southWest + southEast)),\n"
    "                          (northWest + southWest) - (northEast + southEast));\n"
    "    float reduce = max((northWest + northEast + southWest + southEast) * 0.25 * ReduceScale, ReduceMin);\n"
    "    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);\n"
    "    direction = clamp(direction * scale, -SpanMost, SpanMost) * u_texel;\n"
    "    vec3 near = 0.5 * (At(v_uv - direction / 6.0) + At(v_uv + direction / 6.0));\n"
    "    vec3 wide = near * 0.5 + 0.25 * (At(v_uv - direction * 0.5) + At(v_uv + direction * 0.5));\n"
    "    float wideLuma = Luma(wide);\n"
    "    vec3 colour = (wideLuma < lowest || wideLuma > highest) ? near : wide;\n"
    "    o_colour = vec4(mix(colour, u_dim.rgb, u_dim.a), 1.0);\n"
    "}\n";

}  // namespace jv::shaders
