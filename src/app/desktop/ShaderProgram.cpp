/*
 * Compiles and links a vertex and fragment pair and sets uniforms by name. Build puts the version
 * header in front of both sources, compiles each, links them, and replaces the held program only
 * once everything has worked. The setters look names up through a cache tied to that program and
 * write to whichever program is in use, so Use must come first.
 */
#include "app/desktop/ShaderProgram.h"

#include <vector>

#include "platform/math/Matrix4x4.h"

namespace hush {

ShaderProgram::~ShaderProgram() {
  if (_program) glDeleteProgram(_program);
}

std::string ShaderProgram::VersionHeader() {
  // GLSL requires the version line before any other code, so callers' sources must not bring their
  // own.
  if (!epoxy_is_desktop_gl()) return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  return "#version 330 core\n";
}

GLuint ShaderProgram::Compile(GLenum kind, const std::string& source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The extra byte leaves a terminated, empty string even when the driver reports no log.
  std::vector<char> log(static_cast<size_t>(length) + 1);
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
  glDeleteShader(shader);
  return 0;
}

bool ShaderProgram::Build(const std::string& vertexBody, const std::string& fragmentBody, std::string& error) {
  const std::string header = VersionHeader();
  const GLuint vs = Compile(GL_VERTEX_SHADER, header + vertexBody, error);
  if (!vs) return false;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragmentBody, error);
  if (!fs) {
    // The vertex shader has already compiled at this point and would leak without this.
    glDeleteShader(vs);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // The shaders are still attached, so GL only marks them and frees them along with the program;
  // deleting them here covers both link outcomes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    glDeleteProgram(program);
    return false;
  }
  // A failed rebuild returns earlier, so the previous program stays usable.
  if (_program) glDeleteProgram(_program);
  _program = program;
  // Locations belong to one linked program, and the old numbers could point at other uniforms in
  // the new one.
  _locations.clear();
  return true;
}

GLint ShaderProgram::Location(const char* name) {
  auto found = _locations.find(name);
  // A result of -1 is cached as well, so an unused name asks GL only once.
  if (found == _locations.end()) found = _locations.emplace(name, glGetUniformLocation(_program, name)).first;
  return found->second;
}

void ShaderProgram::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void ShaderProgram::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void ShaderProgram::Set(const char* name, float x, float y) { glUniform2f(Location(name), x, y); }
void ShaderProgram::Set(const char* name, float x, float y, float z) { glUniform3f(Location(name), x, y, z); }
void ShaderProgram::Set(const char* name, float x, float y, float z, float w) {
  glUniform4f(Location(name), x, y, z, w);
}
void ShaderProgram::Set(const char* name, const Matrix4x4& matrix) {
  // GL_FALSE means no transposing, so the matrix must already be stored column by column.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, matrix.m);
}
void ShaderProgram::SetMatrix3(const char* name, const float* columnMajor3x3) {
  glUniformMatrix3fv(Location(name), 1, GL_FALSE, columnMajor3x3);
}

}  // namespace hush
