/*
 * Compiles a vertex and a fragment source under the header of the chosen dialect and links them
 * into one program. A failure in either step is logged with the driver's message, and the program
 * is kept only when everything succeeded.
 */
#include "engine/render/ShaderProgram.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr const char* kDesktopHeader = "#version 330 core\n";
// GLSL ES has no default float precision in fragment shaders, so it is declared here for both
// stages.
constexpr const char* kEsHeader = "#version 300 es\nprecision highp float;\n";

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the closing null and may be 0; one byte is kept at least, and returning
  // through c_str() drops the null.
  std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.c_str();
}

GLuint Compile(std::string_view name, GLenum stage, std::string_view body, bool gles) {
  std::string source = std::string(gles ? kEsHeader : kDesktopHeader) + std::string(body);
  const char* text = source.c_str();
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  Log::Error(fmt::format("{} {} shader does not compile: {}", name,
                         stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                         InfoLog(shader, false)));
  glDeleteShader(shader);
  return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertex, std::string_view fragment,
                          bool gles) {
  // Both stages are compiled even if the first fails, so one run logs the errors of both.
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex, gles);
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment, gles);
  GLuint program = glCreateProgram();
  if (vs) glAttachShader(program, vs);
  if (fs) glAttachShader(program, fs);
  glLinkProgram(program);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  // An attached shader is only marked here; GL frees it along with the program.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  if (!ok || !vs || !fs) {
    // With a stage absent the link error would only repeat a compile error already logged.
    if (vs && fs)
      Log::Error(fmt::format("{} program does not link: {}", name, InfoLog(program, true)));
    glDeleteProgram(program);
    return false;
  }
  program_ = program;
  return true;
}

}  // namespace eng
