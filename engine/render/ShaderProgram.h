#pragma once

#include <string_view>

#include "engine/render/GlHeader.h"

namespace eng {

// A linked vertex + fragment program. The sources are written once, in the
// subset GLSL 3.30 and GLSL ES 3.00 share; only the version line differs.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // False (and the compiler's message in the log) when it does not build.
  bool Build(std::string_view name, std::string_view vertex, std::string_view fragment, bool gles);
  bool ready() const { return program_ != 0; }
  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace eng
