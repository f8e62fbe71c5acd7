/*
 * Draws a frame by walking the active cameras in depth order and issuing GL calls for what each
 * one sees. Init must succeed before Render, as it builds the one shader program and the particle
 * buffer that all drawing shares. For each camera the draw queue is rebuilt, then SetFrameUniforms
 * loads its matrices, lights and fog, and then opaque meshes, transparent meshes and particles are
 * drawn in that order. Uniforms keep their values between draws, so each draw sets what it depends
 * on, and _lampMask remembers which lamps are loaded to skip repeated uploads.
 */
#include "app/desktop/SceneRenderer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"

namespace hush {
namespace {

// The moon and the ambient are worked out per vertex: one directional light on
// flat greybox faces gives the same colour at every pixel, and the pixel work
// is what a software renderer pays for. Lamps are worked out per pixel, since a
// wall is one big box whose corners say nothing about a lamp in its middle;
// their loop stops at the frame's count. Fog uses the view depth, which
// interpolates exactly.
const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform float uBend;
uniform int uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec3 vLight;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vDepth;
void main() {
  vec3 p = aPosition;
  // A bent leaf curls away from its hinge edge (x = -0.5) as the weight grows.
  float along = p.x + 0.5;
  p.z += uBend * along * along;
  vec4 world = uModel * vec4(p, 1.0);
  vec4 view = uView * world;
  vWorld = world.xyz;
  vNormal = normalize(uNormalMatrix * aNormal);
  vDepth = view.z;
  vLight = vec3(1.0);
  if (uLit != 0) vLight = uAmbient + uLightColor * max(dot(vNormal, uToLight), 0.0);
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * view;
}
)";

// A lamp's strength falls with the square of the fade: at half its range the fade is 1 - 0.25 =
// 0.75, giving 0.5625, and from the range outwards it is 0. The fog factor is the share of the
// scene's colour that is kept, so with a range of 10 to 50 a depth of 30 keeps (50 - 30) / 40 =
// 0.5. Emission is added after the light but before the fog, so glowing things fade with distance
// too.
const char* FRAGMENT_SHADER = R"(
#define MAX_POINT 6
in vec3 vLight;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vDepth;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTexture;
uniform int uTextured;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uLit;
uniform int uPointCount;
uniform vec4 uPointPosition[MAX_POINT];  // w: one over the range squared
uniform vec3 uPointColor[MAX_POINT];
out vec4 fragColor;
// Each lamp fades smoothly to nothing at its range, so switching lamps in and
// out of the frame's few never pops.
vec3 Lamps() {
  vec3 sum = vec3(0.0);
  vec3 n = normalize(vNormal);
  for (int i = 0; i < MAX_POINT; ++i) {
    if (i >= uPointCount) break;
    vec3 d = uPointPosition[i].xyz - vWorld;
    float d2 = dot(d, d);
    float fade = clamp(1.0 - d2 * uPointPosition[i].w, 0.0, 1.0);
    sum += uPointColor[i] * (fade * fade * max(dot(n, d * inversesqrt(max(d2, 1e-4))), 0.0));
  }
  return sum;
}
void main() {
  vec4 base = uColor * vColor;
  if (uTextured != 0) base *= texture(uTexture, vUv * uUvScale + uUvOffset);
  vec3 light = vLight;
  if (uLit != 0) light += Lamps();
  vec3 rgb = base.rgb * light + uEmission;
  float fog = clamp((uFogRange.y - vDepth) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  fragColor = vec4(mix(uFogColor, rgb, fog), base.a);
}
)";

// Floats per particle vertex: position, colour.
constexpr int PARTICLE_FLOATS = 7;

// The upper 3x3 of the inverse transpose, for normals under non-uniform scale.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
  // A model scaled by 2 along x gives 0.5 for x here, which keeps normals perpendicular to the
  // stretched faces. The result is written column by column, the layout SetMatrix3 passes on to
  // GL.
  const Matrix4x4 n = model.Inverse().Transpose();
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 3; ++row) out[col * 3 + row] = n(row, col);
}

static_assert(LightSet::MAX_POINT == 6, "the fragment shader's MAX_POINT");
// One bit per lamp slot: six slots give 63.
constexpr uint32_t ALL_LAMPS = (1u << LightSet::MAX_POINT) - 1;

}  // namespace

// The handles are zero if Init never got this far, and then there is nothing to delete.
SceneRenderer::~SceneRenderer() {
  if (_particleVbo) glDeleteBuffers(1, &_particleVbo);
  if (_particleVao) glDeleteVertexArrays(1, &_particleVao);
}

// A failed shader build returns before any buffer exists. The vertex array made here records the
// particle layout once: 28 bytes per vertex, the position at byte 0 and the colour at byte 12.
// Only attributes 0 and 3 are enabled, matching the locations in the vertex shader.
bool SceneRenderer::Init(std::string& error) {
  if (!_program.Build(VERTEX_SHADER, FRAGMENT_SHADER, error)) return false;
  glGenVertexArrays(1, &_particleVao);
  glBindVertexArray(_particleVao);
  glGenBuffers(1, &_particleVbo);
  glBindBuffer(GL_ARRAY_BUFFER, _particleVbo);
  const GLsizei stride = PARTICLE_FLOATS * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  return true;
}

void SceneRenderer::Render(int drawableWidth, int drawableHeight) {
  // The count covers one Render call, over all its cameras.
  _drawCalls = 0;
  glViewport(0, 0, drawableWidth, drawableHeight);
  // Sorting and filtering work on a copy, so the registry keeps its own order.
  std::vector<const Camera*> cameras(RenderRegistry::cameras().begin(), RenderRegistry::cameras().end());
  std::erase_if(cameras, [](const Camera* c) { return !c->isActiveAndEnabled(); });
  // A stable sort keeps cameras of equal depth in registry order, so which one draws on top does
  // not change from frame to frame while that order holds.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  if (cameras.empty()) {
    glClearColor(NO_CAMERA_COLOR.r, NO_CAMERA_COLOR.g, NO_CAMERA_COLOR.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Outward-wound triangles of a left-handed world land clockwise on screen.
  glFrontFace(GL_CW);
  // Uniform calls act on the program in use, so this has to come before any Set below.
  _program.Use();
  _program.Set("uTexture", 0);
  bool first = true;
  for (const Camera* camera : cameras) {
    if (first) {
      const Color c = camera->clearColor;
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      first = false;
    } else {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    _queue.Build(*camera);
    SetFrameUniforms(*camera);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const DrawCommand& command : _queue.opaque()) Draw(command);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still tested against the opaque depth but do not write their own, so
    // one does not hide another drawn after it.
    glDepthMask(GL_FALSE);
    for (const DrawCommand& command : _queue.transparent()) Draw(command);
    DrawParticles(*camera, _queue.particles());
    // Clearing depth obeys this mask, so it must be on again before the next camera or the next
    // frame clears.
    glDepthMask(GL_TRUE);
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::SetFrameUniforms(const Camera& camera) {
  _program.Set("uView", camera.worldToCameraMatrix());
  _program.Set("uProjection", camera.projectionMatrix());
  // The lights are gathered afresh for this camera before anything reads them, and lamp masks used
  // later in its draws index this list.
  _lights.Build(camera);
  const Vector3 toLight = _lights.toSun();
  const Color light = _lights.sun();
  _program.Set("uToLight", toLight.x, toLight.y, toLight.z);
  _program.Set("uLightColor", light.r, light.g, light.b);
  _program.Set("uAmbient", AMBIENT.r, AMBIENT.g, AMBIENT.b);
  // The list of lamps has just changed, so an equal mask could now mean other lamps. Setting all
  // bits differs from the 0 passed next, which forces that call through and leaves the program at
  // no lamps with a matching _lampMask.
  _lampMask = ~0u;
  SetPointLights(0);
  const Color fog = camera.clearColor;
  _program.Set("uFogColor", fog.r, fog.g, fog.b);
  // With a far plane of 100 the fog starts at 10 and is complete at 50.
  _program.Set("uFogRange", camera.farClipPlane * FOG_START, camera.farClipPlane * FOG_END);
  // This is the value the shader reads for attribute 3 when a vertex array does not enable it;
  // white leaves the material colour unchanged.
  glVertexAttrib4f(3, 1, 1, 1, 1);
}

// The lamps of `mask`, uploaded only when they differ from the last draw's.
void SceneRenderer::SetPointLights(uint32_t mask) {
  // Valid only within one camera's draws, since the mask says which entries are loaded and not
  // what they contain.
  if (mask == _lampMask) return;
  _lampMask = mask;
  float positions[4 * LightSet::MAX_POINT] = {}, colors[3 * LightSet::MAX_POINT] = {};
  const auto& all = _lights.points();
  int count = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    // Chosen lamps are packed to the front: with three lamps and mask 5, lamps 0 and 2 land in
    // slots 0 and 1 and the count is 2. Bits beyond the end of the list are never looked at.
    if (!(mask & (1u << i))) continue;
    const PointLight& p = all[i];
    const int at = count++;
    positions[4 * at] = p.position.x;
    positions[4 * at + 1] = p.position.y;
    positions[4 * at + 2] = p.position.z;
    // The shader multiplies this by the squared distance to avoid a division per pixel: range 10
    // stores 0.01, and a point 5 away gets 25 * 0.01 = 0.25.
    positions[4 * at + 3] = 1 / (p.range * p.range);
    colors[3 * at] = p.color.r;
    colors[3 * at + 1] = p.color.g;
    colors[3 * at + 2] = p.color.b;
  }
  _program.Set("uPointCount", count);
  // The shader's loop stops at the count, so old array contents can stay when it is zero.
  if (count == 0) return;
  glUniform4fv(_program.Location("uPointPosition"), count, positions);
  glUniform3fv(_program.Location("uPointColor"), count, colors);
}

void SceneRenderer::Draw(const DrawCommand& command) {
  const Material& m = command.material;
  // Without a model path, or when the cache returns no mesh for it, the command's basic shape is
  // drawn instead. The matrix has to follow the same choice, because model and shape each come
  // with their own.
  const GpuMesh* model = command.modelPath ? _meshes.GetModel(*command.modelPath) : nullptr;
  const GpuMesh& mesh = model ? *model : _meshes.Get(command.shape, command.capsuleRoundness);
  const Matrix4x4& matrix = model ? command.modelMatrix : command.model;
  float normal[9];
  NormalMatrix(matrix, normal);
  _program.Set("uModel", matrix);
  _program.SetMatrix3("uNormalMatrix", normal);
  _program.Set("uBend", command.bend);
  _program.Set("uColor", m.color.r, m.color.g, m.color.b, m.color.a);
  _program.Set("uEmission", m.emission.r, m.emission.g, m.emission.b);
  _program.Set("uLit", 1);
  // A command with a source gets just the lamps reported as reaching its bounds, which shortens
  // the loop per pixel; one without a source has no bounds to test and takes them all.
  SetPointLights(command.source ? _lights.Reaching(command.source->bounds()) : ALL_LAMPS);
  const GLuint texture = _textures.Get(m.texture);
  // Texture 0 means plain colour, and the scale and offset are then left alone because the shader
  // skips the lookup.
  _program.Set("uTextured", texture ? 1 : 0);
  if (texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    _program.Set("uUvScale", m.textureScale.x, m.textureScale.y);
    _program.Set("uUvOffset", m.textureOffset.x, m.textureOffset.y);
  }
  glBindVertexArray(mesh.vao);
  glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
  ++_drawCalls;
}

// All of a camera's particles in one batch of camera-facing quads, unlit.
void SceneRenderer::DrawParticles(const Camera& camera, const std::vector<ParticleQuad>& particles) {
  if (particles.empty()) return;
  const Vector3 right = camera.transform().right(), up = camera.transform().up();
  // Clearing keeps the vector's capacity, so later batches can reuse the memory.
  _particleVertices.clear();
  for (const ParticleQuad& p : particles) {
    // Size is the full edge length, so a particle of size 2 reaches 1 to each side of its
    // position.
    const Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
    const Vector3 corners[6] = {p.position - r - u, p.position - r + u, p.position + r + u,
                                p.position - r - u, p.position + r + u, p.position + r - u};
    for (const Vector3& c : corners)
      _particleVertices.insert(_particleVertices.end(), {c.x, c.y, c.z, p.color.r, p.color.g, p.color.b, p.color.a});
  }
  glDisable(GL_CULL_FACE);
  // The corners are already in world space, so the model matrix must not move them, and the other
  // uniforms undo whatever the last mesh set.
  _program.Set("uModel", Matrix4x4::Identity());
  _program.Set("uBend", 0.0f);
  _program.Set("uColor", 1.0f, 1.0f, 1.0f, 1.0f);
  _program.Set("uEmission", 0.0f, 0.0f, 0.0f);
  _program.Set("uLit", 0);
  _program.Set("uTextured", 0);
  glBindVertexArray(_particleVao);
  glBindBuffer(GL_ARRAY_BUFFER, _particleVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_particleVertices.size() * sizeof(float)),
               _particleVertices.data(), GL_STREAM_DRAW);
  // One quad is 6 vertices of 7 floats, so 42 floats draw 6 vertices.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_particleVertices.size() / PARTICLE_FLOATS));
  ++_drawCalls;
  // Render turns culling on once before its camera loop, so it must be back on for the next
  // camera's meshes.
  glEnable(GL_CULL_FACE);
  // Drawing with the colour array enabled can leave the attribute's current value unspecified, so
  // white is set again.
  glVertexAttrib4f(3, 1, 1, 1, 1);
}

}  // namespace hush
