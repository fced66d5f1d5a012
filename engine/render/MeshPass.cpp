#include "engine/render/MeshPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform float uFogOn;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  float lambert = max(dot(normalize(uNormalMatrix * aNormal), uToLight), 0.0);
  vec3 lit = uColor.rgb * (uAmbient + uLightColor * lambert) + uEmissive;
  float distanceToEye = distance(world.xyz, uCameraPosition);
  float fog = clamp((distanceToEye - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.0001),
                    0.0, 1.0);
  vColor = vec4(mix(lit, uFogColor, fog * uFogOn), uColor.a);
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragment = R"(
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vColor; }
)";

glm::vec3 TowardsLight(const RenderSettings& settings) {
  float length = glm::length(settings.lightDirection);
  return length > 0.0f ? -settings.lightDirection / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

}  // namespace

bool MeshPass::Init(bool gles) {
  if (!program_.Build("mesh", kVertex, kFragment, gles)) return false;
  model_ = program_.Uniform("uModel");
  normalMatrix_ = program_.Uniform("uNormalMatrix");
  viewProjection_ = program_.Uniform("uViewProjection");
  color_ = program_.Uniform("uColor");
  emissive_ = program_.Uniform("uEmissive");
  fogOn_ = program_.Uniform("uFogOn");
  toLight_ = program_.Uniform("uToLight");
  lightColor_ = program_.Uniform("uLightColor");
  ambient_ = program_.Uniform("uAmbient");
  cameraPosition_ = program_.Uniform("uCameraPosition");
  fogColor_ = program_.Uniform("uFogColor");
  fogRange_ = program_.Uniform("uFogRange");
  return true;
}

void MeshPass::Draw(const Camera& camera, const std::vector<RenderItem>& items,
                    const RenderSettings& settings, MeshCache& meshes, RenderStats& stats) {
  if (!program_.ready() || items.empty()) return;
  BeginCamera(camera, settings);
  for (const RenderItem& item : items) {
    DrawItem(item, meshes);
    ++stats.meshesDrawn;
    stats.triangles += static_cast<int>(item.mesh->triangleCount());
  }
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
  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(camera.viewProjection()));
  glUniform3fv(toLight_, 1, glm::value_ptr(TowardsLight(settings)));
  glUniform3fv(lightColor_, 1, glm::value_ptr(settings.lightColor));
  glUniform3fv(ambient_, 1, glm::value_ptr(settings.ambientColor));
  glUniform3fv(cameraPosition_, 1, glm::value_ptr(camera.transform().position()));
  glUniform3fv(fogColor_, 1, glm::value_ptr(settings.fogColor));
  glUniform2f(fogRange_, settings.fogStart, settings.fogEnd);
  sceneFog_ = settings.fog;
}

void MeshPass::DrawItem(const RenderItem& item, MeshCache& meshes) {
  const MeshCache::Entry& gpu = meshes.Get(item.renderer->mesh);
  const Material& material = item.renderer->material;
  glm::mat3 linear(item.model);
  // A mirroring scale turns the winding over.
  glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(item.model));
  glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4fv(color_, 1, glm::value_ptr(material.color));
  glUniform3fv(emissive_, 1, glm::value_ptr(material.emissive));
  glUniform1f(fogOn_, sceneFog_ && material.fog ? 1.0f : 0.0f);
  glBindVertexArray(gpu.vao);
  glDrawElements(GL_TRIANGLES, gpu.indexCount, gpu.indexType, nullptr);
}

}  // namespace eng
