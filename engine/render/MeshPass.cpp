#include "engine/render/MeshPass.h"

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
uniform mat4 uViewProjection;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 vColor;
void main() {
#ifdef SKINNED
  mat4 skin = uJoints[int(aJoints.x)] * aWeights.x + uJoints[int(aJoints.y)] * aWeights.y +
              uJoints[int(aJoints.z)] * aWeights.z + uJoints[int(aJoints.w)] * aWeights.w;
  vec4 world = skin * vec4(aPosition, 1.0);
  vec3 normal = mat3(skin) * aNormal;
#else
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 normal = aNormalMatrix * aNormal;
#endif
  float lambert = max(dot(normalize(normal), uToLight), 0.0);
  vec4 colour = aColor * aVertexColor;
  vec3 lit = colour.rgb * (uAmbient + uLightColor * lambert) + aEmissiveFog.rgb;
  float distanceToEye = distance(world.xyz, uCameraPosition);
  float fog = clamp((distanceToEye - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.0001),
                    0.0, 1.0);
  vColor = vec4(mix(lit, uFogColor, fog * aEmissiveFog.a), colour.a);
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragment = R"(
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vColor; }
)";

constexpr int kModelFloats = 16;
constexpr int kNormalFloats = 9;
constexpr int kFloatsPerInstance = kModelFloats + kNormalFloats + 4 + 4;
constexpr GLsizei kInstanceStride = kFloatsPerInstance * sizeof(float);

struct InstanceAttribute {
  GLuint location;
  GLint size;
  int offsetFloats;
};

// The model matrix by columns, the normal matrix by columns, colour, glow and fog.
constexpr InstanceAttribute kInstanceAttributes[] = {
    {2, 4, 0},  {3, 4, 4},  {4, 4, 8},  {5, 4, 12},  {6, 3, 16},
    {7, 3, 19}, {8, 3, 22}, {9, 4, 25}, {10, 4, 29},
};
static_assert(kFloatsPerInstance == 33);

glm::vec3 TowardsLight(const RenderSettings& settings) {
  float length = glm::length(settings.lightDirection);
  return length > 0.0f ? -settings.lightDirection / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

}  // namespace

bool MeshPass::Program::Build(const char* name, bool skinned, bool gles) {
  const std::string defines =
      skinned ? "#define SKINNED 1\n#define MOST_JOINTS " + std::to_string(kMostJoints) + "\n" : "";
  if (!shader.Build(name, defines + kVertex, kFragment, gles)) return false;
  viewProjection = shader.Uniform("uViewProjection");
  toLight = shader.Uniform("uToLight");
  lightColor = shader.Uniform("uLightColor");
  ambient = shader.Uniform("uAmbient");
  cameraPosition = shader.Uniform("uCameraPosition");
  fogColor = shader.Uniform("uFogColor");
  fogRange = shader.Uniform("uFogRange");
  joints = skinned ? shader.Uniform("uJoints") : -1;
  return true;
}

void MeshPass::Program::Begin(const Camera& camera, const RenderSettings& settings) const {
  shader.Use();
  glUniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(camera.viewProjection()));
  glUniform3fv(toLight, 1, glm::value_ptr(TowardsLight(settings)));
  glUniform3fv(lightColor, 1, glm::value_ptr(settings.lightColor));
  glUniform3fv(ambient, 1, glm::value_ptr(settings.ambientColor));
  glUniform3fv(cameraPosition, 1, glm::value_ptr(camera.transform().position()));
  glUniform3fv(fogColor, 1, glm::value_ptr(settings.fogColor));
  glUniform2f(fogRange, settings.fogStart, settings.fogEnd);
}

bool MeshPass::Init(bool gles) {
  if (!plain_.Build("mesh", false, gles)) return false;
  if (!skinned_.Build("skinned mesh", true, gles)) return false;
  glGenBuffers(1, &instanceBuffer_);
  return true;
}

MeshPass::~MeshPass() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

void MeshPass::Draw(const Camera& camera, const std::vector<RenderItem>& items,
                    const RenderSettings& settings, MeshCache& meshes, RenderStats& stats) {
  if (!plain_.shader.ready() || items.empty()) return;
  BeginCamera(camera, settings);
  batches_.Split(items);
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
  }
  for (const RenderItem& item : items) {
    ++stats.meshesDrawn;
    stats.triangles += static_cast<int>(item.mesh->triangleCount());
  }
  stats.meshBatches += static_cast<int>(batches_.batches().size());
  glFrontFace(GL_CW);
  glBindVertexArray(0);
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
  sceneFog_ = settings.fog;
}

void MeshPass::UploadInstances() {
  instances_.clear();
  for (const RenderItem* item : batches_.order()) AppendInstance(*item);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)),
               instances_.data(), GL_STREAM_DRAW);
}

void MeshPass::AppendInstance(const RenderItem& item) {
  const Material& material = item.renderer->material;
  // A skinned mesh's joint matrices already take it to the world.
  const glm::mat4 placement = item.skinned ? glm::mat4(1.0f) : item.model;
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
  const float fogOn = sceneFog_ && material.fog ? 1.0f : 0.0f;
  const float* model = glm::value_ptr(placement);
  const float* normal = glm::value_ptr(normalMatrix);
  instances_.insert(instances_.end(), model, model + kModelFloats);
  instances_.insert(instances_.end(), normal, normal + kNormalFloats);
  instances_.insert(instances_.end(),
                    {material.color.r, material.color.g, material.color.b, material.color.a,
                     material.emissive.r, material.emissive.g, material.emissive.b, fogOn});
}

void MeshPass::DrawBatch(const MeshBatch& batch, MeshCache& meshes) {
  const MeshCache::Entry& gpu = meshes.Get(*batch.first->source);
  if (batch.first->skinned) {
    if (!batch.first->renderer->SkinMatrices(palette_) || palette_.size() > kMostJoints) return;
    glUniformMatrix4fv(skinned_.joints, static_cast<GLsizei>(palette_.size()), GL_FALSE,
                       glm::value_ptr(palette_.front()));
  }
  glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // ES 3.0 has no base instance: the attributes point at the batch's first one.
  const std::size_t first = batch.begin * kInstanceStride;
  for (const InstanceAttribute& a : kInstanceAttributes) {
    glEnableVertexAttribArray(a.location);
    glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, kInstanceStride,
                          reinterpret_cast<const void*>(first + a.offsetFloats * sizeof(float)));
    glVertexAttribDivisor(a.location, 1);
  }
  glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, gpu.indexType, nullptr,
                          static_cast<GLsizei>(batch.count));
}

}  // namespace eng
