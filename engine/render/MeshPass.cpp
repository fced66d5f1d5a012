/*
 * Draws a frame's meshes with instanced calls, opaque first, then alpha, then additive. Each of
 * these lists is split into batches, its per-instance data is uploaded in one buffer, and each
 * batch points the attributes at its own part of it. Plain and skinned meshes use two programs
 * built from the same source, and uniforms belong to a program, so each gets the camera and lights
 * when it is switched in. Init must succeed before anything is drawn, and the camera's state must
 * be set before instances are gathered, since they carry the fog switch.
 */
#include "engine/render/MeshPass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

namespace {

// Everything of a renderer rides in per-instance attributes, so one call draws
// every renderer of a mesh. A skinned mesh's joints pose it first (its
// instance's model matrix is then the identity); vertex colours default to white.
constexpr int kMostJoints = 24;

// Lighting is worked out at each vertex and interpolated, so its smoothness depends on the
// tessellation. Tone with exposure 1 and shoulder 0.8 leaves 0.8 as it is, turns 1.0 into 0.95 and
// reaches white at 1.2. A spot's light falls with the square of the remaining range: at 5 of 10
// units a quarter is left. The array sizes come from defines that Build puts in front. The skinned
// variant ignores aModel and aNormalMatrix and takes both position and normal through the joints.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec4 aEmissiveFog;
layout(location = 11) in vec4 aVertexColor;
#ifdef SKINNED
layout(location = 12) in vec4 aJoints;
layout(location = 13) in vec4 aWeights;
uniform mat4 uJoints[MOST_JOINTS];
#endif
layout(location = 14) in vec4 aShading;  // highlight strength, shininess, beam (1) or not (0)
uniform mat4 uViewProjection;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec2 uTone;  // exposure, shoulder
uniform int uSpotCount;
uniform vec3 uSpotPosition[MOST_SPOTS];
uniform vec3 uSpotDirection[MOST_SPOTS];
uniform vec3 uSpotColor[MOST_SPOTS];
uniform vec3 uSpotCone[MOST_SPOTS];  // cosine inside, cosine outside, range
out vec4 vColor;

// Linear up to the shoulder, then eased into white at 2 - shoulder.
vec3 Tone(vec3 c) {
  c = max(c * uTone.x, vec3(0.0));
  float k = uTone.y;
  vec3 t = clamp((c - k) / max(2.0 - 2.0 * k, 0.0001), 0.0, 1.0);
  return mix(c, k + (1.0 - k) * t * (2.0 - t), step(vec3(k), c));
}

float Highlight(vec3 normal, vec3 toLight, vec3 toEye, float facing) {
  if (aShading.x <= 0.0 || facing <= 0.0) return 0.0;
  return aShading.x * pow(max(dot(normal, normalize(toLight + toEye)), 0.0), aShading.y);
}

void main() {
#ifdef SKINNED
  mat4 skin = uJoints[int(aJoints.x)] * aWeights.x + uJoints[int(aJoints.y)] * aWeights.y +
              uJoints[int(aJoints.z)] * aWeights.z + uJoints[int(aJoints.w)] * aWeights.w;
  vec4 world = skin * vec4(aPosition, 1.0);
  vec3 normal = normalize(mat3(skin) * aNormal);
#else
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 normal = normalize(aNormalMatrix * aNormal);
#endif
  gl_Position = uViewProjection * world;
  vec3 toEye = normalize(uCameraPosition - world.xyz);
  vec4 colour = aColor * aVertexColor;
  if (aShading.z > 0.5) {
    // A beam: its glow, fading along the cone and toward its silhouette.
    float facing = abs(dot(normal, toEye));
    vColor = vec4(Tone(aEmissiveFog.rgb * aVertexColor.rgb * aVertexColor.a * facing * facing), 1.0);
    return;
  }
  float lambert = max(dot(normal, uToLight), 0.0);
  vec3 diffuse = uAmbient + uLightColor * lambert;
  vec3 shine = uLightColor * Highlight(normal, uToLight, toEye, lambert);
  for (int i = 0; i < MOST_SPOTS; ++i) {
    if (i >= uSpotCount) break;
    vec3 toSpot = uSpotPosition[i] - world.xyz;
    float reach = length(toSpot);
    vec3 l = toSpot / max(reach, 0.0001);
    float cone = smoothstep(uSpotCone[i].y, uSpotCone[i].x, dot(-l, uSpotDirection[i]));
    float fade = clamp(1.0 - reach / uSpotCone[i].z, 0.0, 1.0);
    vec3 light = uSpotColor[i] * (cone * fade * fade);
    float facing = max(dot(normal, l), 0.0);
    diffuse += light * facing;
    shine += light * Highlight(normal, l, toEye, facing);
  }
  vec3 lit = colour.rgb * diffuse + shine + aEmissiveFog.rgb;
  float distanceToEye = distance(world.xyz, uCameraPosition);
  float fog = clamp((distanceToEye - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.0001),
                    0.0, 1.0);
  vColor = vec4(Tone(mix(lit, uFogColor, fog * aEmissiveFog.a)), colour.a);
}
)";

// The colour arrives finished, fog and tone included, which keeps the work per pixel small.
constexpr const char* kFragment = R"(
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vColor; }
)";

constexpr int kModelFloats = 16;
constexpr int kNormalFloats = 9;
// 16 + 9 + 4 + 4 + 4 = 37 floats, or 148 bytes an instance.
constexpr int kFloatsPerInstance = kModelFloats + kNormalFloats + 4 + 4 + 4;
constexpr GLsizei kInstanceStride = kFloatsPerInstance * sizeof(float);

// One attribute slot of the instance record. A matrix takes a slot for each column, so the model
// matrix fills locations 2 to 5 and the normal matrix 6 to 8.
struct InstanceAttribute {
  GLuint location;
  GLint size;
  int offsetFloats;
};

// The model matrix by columns, the normal matrix by columns, colour, glow and
// fog, then the highlight and whether it is a beam.
constexpr InstanceAttribute kInstanceAttributes[] = {
    {2, 4, 0},  {3, 4, 4},  {4, 4, 8},  {5, 4, 12},  {6, 3, 16},
    {7, 3, 19}, {8, 3, 22}, {9, 4, 25}, {10, 4, 29}, {14, 4, 33},
};
// The last slot starts at float 33 and holds 4, ending at 37. The record, this table and the order
// in AppendInstance have to change together.
static_assert(kFloatsPerInstance == 37);

// The settings hold the way the light travels and the shader wants the way back to it. With no
// direction set, the light comes from straight above.
glm::vec3 TowardsLight(const RenderSettings& settings) {
  float length = glm::length(settings.lightDirection);
  return length > 0.0f ? -settings.lightDirection / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

// A spot without a direction points straight down rather than dividing by zero.
glm::vec3 Unit(glm::vec3 v) {
  float length = glm::length(v);
  return length > 0.0f ? v / length : glm::vec3(0.0f, -1.0f, 0.0f);
}

}  // namespace

bool MeshPass::Program::Build(const char* name, bool skinned, bool gles) {
  // The shader's array sizes come from the same constants that limit the uploads, so the two can't
  // drift apart.
  std::string defines =
      "#define MOST_SPOTS " + std::to_string(RenderSettings::kMostSpotLights) + "\n";
  if (skinned) defines += "#define SKINNED 1\n#define MOST_JOINTS " + std::to_string(kMostJoints) + "\n";
  if (!shader.Build(name, defines + kVertex, kFragment, gles)) return false;
  viewProjection = shader.Uniform("uViewProjection");
  toLight = shader.Uniform("uToLight");
  lightColor = shader.Uniform("uLightColor");
  ambient = shader.Uniform("uAmbient");
  cameraPosition = shader.Uniform("uCameraPosition");
  fogColor = shader.Uniform("uFogColor");
  fogRange = shader.Uniform("uFogRange");
  tone = shader.Uniform("uTone");
  spotCount = shader.Uniform("uSpotCount");
  spotPosition = shader.Uniform("uSpotPosition");
  spotDirection = shader.Uniform("uSpotDirection");
  spotColor = shader.Uniform("uSpotColor");
  spotCone = shader.Uniform("uSpotCone");
  // GL ignores writes to location -1, and the plain program has no joints.
  joints = skinned ? shader.Uniform("uJoints") : -1;
  return true;
}

void MeshPass::Program::Begin(const Camera& camera, const RenderSettings& settings) const {
  // The program must be in use first, as the glUniform calls write to the current one.
  shader.Use();
  glUniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(camera.viewProjection()));
  glUniform3fv(toLight, 1, glm::value_ptr(TowardsLight(settings)));
  glUniform3fv(lightColor, 1, glm::value_ptr(settings.lightColor));
  glUniform3fv(ambient, 1, glm::value_ptr(settings.ambientColor));
  glUniform3fv(cameraPosition, 1, glm::value_ptr(camera.transform().position()));
  glUniform3fv(fogColor, 1, glm::value_ptr(settings.fogColor));
  glUniform2f(fogRange, settings.fogStart, settings.fogEnd);
  glUniform2f(tone, settings.exposure, settings.toneShoulder);
  // Spots past the limit are left out, in the order the settings list them.
  const int spots =
      std::min(static_cast<int>(settings.spotLights.size()), RenderSettings::kMostSpotLights);
  glUniform1i(spotCount, spots);
  for (int i = 0; i < spots; ++i) {
    const SpotLight& spot = settings.spotLights[static_cast<std::size_t>(i)];
    const glm::vec3 direction = Unit(spot.direction);
    // Cosines shrink as angles grow: 20 degrees inside and 30 outside give about 0.94 and 0.87.
    // The inner angle is held to the outer one, and the range stays above zero because the shader
    // divides by it.
    const glm::vec3 cone{std::cos(glm::radians(std::min(spot.innerDegrees, spot.outerDegrees))),
                         std::cos(glm::radians(spot.outerDegrees)), std::max(spot.range, 0.01f)};
    glUniform3fv(spotPosition + i, 1, glm::value_ptr(spot.position));
    glUniform3fv(spotDirection + i, 1, glm::value_ptr(direction));
    glUniform3fv(spotColor + i, 1, glm::value_ptr(spot.color));
    glUniform3fv(spotCone + i, 1, glm::value_ptr(cone));
  }
}

bool MeshPass::Init(bool gles) {
  // Both programs are needed, so the first failure ends Init before the instance buffer is made.
  if (!plain_.Build("mesh", false, gles)) return false;
  if (!skinned_.Build("skinned mesh", true, gles)) return false;
  glGenBuffers(1, &instanceBuffer_);
  return true;
}

MeshPass::~MeshPass() {
  // Zero if Init never ran or failed.
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

// Expects the items nearest first: opaque ones then hide what is behind them early, and the
// blended lists are reversed from that order.
void MeshPass::Draw(const Camera& camera, const std::vector<RenderItem>& items,
                    const RenderSettings& settings, MeshCache& meshes, RenderStats& stats) {
  if (!plain_.shader.ready() || items.empty()) return;
  SortByBlend(items);
  BeginCamera(camera, settings);
  DrawItems(camera, settings, opaque_, meshes, stats);
  if (!alpha_.empty() || !additive_.empty()) {
    // Blended surfaces are still tested against the opaque depth but write none, so they don't
    // hide one another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (!alpha_.empty()) plain_.Begin(camera, settings);
    DrawItems(camera, settings, alpha_, meshes, stats);
    // The colour is added in full, whatever its alpha; a beam's fading is already in the colour
    // the shader gives.
    glBlendFunc(GL_ONE, GL_ONE);
    if (!additive_.empty()) plain_.Begin(camera, settings);
    DrawItems(camera, settings, additive_, meshes, stats);
    glDisable(GL_BLEND);
    // Restored because clearing the depth buffer obeys this mask as well.
    glDepthMask(GL_TRUE);
  }
  // The last batch may have been a mirrored one, which leaves the winding turned over.
  glFrontFace(GL_CW);
  glBindVertexArray(0);
}

// Blended items keep the queue's nearest-first order among themselves, turned
// round so the farthest is laid down first.
void MeshPass::SortByBlend(const std::vector<RenderItem>& items) {
  // The lists hold copies of the items, and the batches point into these copies, so a list must
  // not change while it is being drawn.
  opaque_.clear();
  alpha_.clear();
  additive_.clear();
  for (const RenderItem& item : items) {
    switch (item.renderer->material.blend) {
      case Material::Blend::Opaque: opaque_.push_back(item); break;
      case Material::Blend::Alpha: alpha_.push_back(item); break;
      case Material::Blend::Additive: additive_.push_back(item); break;
    }
  }
  std::reverse(alpha_.begin(), alpha_.end());
  std::reverse(additive_.begin(), additive_.end());
}

// Expects the plain program in use with its uniforms set, and leaves it that way. Plain batches go
// first and skinned ones together after them, so a list switches programs at most twice.
void MeshPass::DrawItems(const Camera& camera, const RenderSettings& settings,
                         const std::vector<RenderItem>& items, MeshCache& meshes,
                         RenderStats& stats) {
  if (items.empty()) return;
  batches_.Split(items);
  // Follows Split, whose order decides where each batch's instances lie in the buffer.
  UploadInstances();
  bool anySkinned = false;
  for (const MeshBatch& batch : batches_.batches()) {
    if (batch.first->skinned) anySkinned = true;
    else DrawBatch(batch, meshes);
  }
  if (anySkinned) {
    skinned_.Begin(camera, settings);
    for (const MeshBatch& batch : batches_.batches()) {
      if (batch.first->skinned) DrawBatch(batch, meshes);
    }
    plain_.Begin(camera, settings);
  }
  // Triangles count once for each item: ten renderers of a 200-triangle mesh add 2000, though they
  // form one batch.
  for (const RenderItem& item : items) {
    ++stats.meshesDrawn;
    stats.triangles += static_cast<int>(item.mesh->triangleCount());
  }
  stats.meshBatches += static_cast<int>(batches_.batches().size());
}

void MeshPass::BeginCamera(const Camera& camera, const RenderSettings& settings) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  plain_.Begin(camera, settings);
  // Plain meshes have no colour of their own: white. (Vertex state, not a
  // vertex array's: a mesh with colours enables its own.)
  glVertexAttrib4f(MeshCache::kColorLocation, 1.0f, 1.0f, 1.0f, 1.0f);
  // Read by AppendInstance, so it has to be set before any list is uploaded.
  sceneFog_ = settings.fog;
}

void MeshPass::UploadInstances() {
  instances_.clear();
  for (const RenderItem* item : batches_.order()) AppendInstance(*item);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Each list replaces the whole buffer. GL keeps the old contents for draws already issued, so
  // reusing one buffer doesn't disturb them.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)),
               instances_.data(), GL_STREAM_DRAW);
}

void MeshPass::AppendInstance(const RenderItem& item) {
  const Material& material = item.renderer->material;
  // A skinned mesh's joint matrices already take it to the world.
  const glm::mat4 placement = item.skinned ? glm::mat4(1.0f) : item.model;
  // The inverse transpose keeps normals at right angles to the surface under uneven scale:
  // stretching x by 2 halves the normal's x. The scale must not be zero on any axis, or there is
  // no inverse.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
  // Fog needs both the scene's switch and the material's.
  const float fogOn = sceneFog_ && material.fog ? 1.0f : 0.0f;
  const float beam = material.blend == Material::Blend::Additive ? 1.0f : 0.0f;
  const float* model = glm::value_ptr(placement);
  const float* normal = glm::value_ptr(normalMatrix);
  instances_.insert(instances_.end(), model, model + kModelFloats);
  instances_.insert(instances_.end(), normal, normal + kNormalFloats);
  // Floats 25 to 36 of the record. Shininess is at least 1, which keeps the shader's pow away from
  // a zero exponent; the last float only fills the slot.
  instances_.insert(instances_.end(),
                    {material.color.r, material.color.g, material.color.b, material.color.a,
                     material.emissive.r, material.emissive.g, material.emissive.b, fogOn,
                     material.specular, std::max(material.shininess, 1.0f), beam, 0.0f});
}
void MeshPass::DrawBatch(const MeshBatch& batch, MeshCache& meshes) {
  // Comes before the bindings below, since an upload binds its own buffers and ends with no vertex
  // array bound.
  const MeshCache::Entry& gpu = meshes.Get(*batch.first->source);
  if (batch.first->skinned) {
    // A mesh that can't be posed, or has more joints than the shader's array holds, is not drawn.
    if (!batch.first->renderer->SkinMatrices(palette_) || palette_.size() > kMostJoints) return;
    glUniformMatrix4fv(skinned_.joints, static_cast<GLsizei>(palette_.size()), GL_FALSE,
                       glm::value_ptr(palette_.front()));
  }
  // A mirroring scale reverses the winding on screen; without the switch, culling would remove the
  // faces toward the camera and keep the far ones.
  glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
  glBindVertexArray(gpu.vao);
  // Attribute pointers take the buffer bound at the time of the call, and the mesh's own vertices
  // lie in another.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // ES 3.0 has no base instance: the attributes point at the batch's first one.
  const std::size_t first = batch.begin * kInstanceStride;
  // A batch that begins at instance 3 starts at byte 444, and its colours, 25 floats on, at byte
  // 544. The pointers are kept in the mesh's vertex array, so they are set again for each batch.
  for (const InstanceAttribute& a : kInstanceAttributes) {
    glEnableVertexAttribArray(a.location);
    glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, kInstanceStride,
                          reinterpret_cast<const void*>(first + a.offsetFloats * sizeof(float)));
    // Moves on once an instance instead of once a vertex.
    glVertexAttribDivisor(a.location, 1);
  }
  glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, gpu.indexType, nullptr,
                          static_cast<GLsizei>(batch.count));
}

}  // namespace eng
