#pragma once
// ShaderProgram: a linked GL program from vertex and fragment sources written
// in the GLSL subset shared by GL 3.3 core and GLES 3, so the same text serves
// a phone or web build: the version line (and precision for GLES) is added here.
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace hush {

struct Matrix4x4;

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // False, with the compiler's log in `error`, when the sources do not build.
  bool Build(const std::string& vertexBody, const std::string& fragmentBody, std::string& error);
  void Use() const { glUseProgram(_program); }
  bool valid() const { return _program != 0; }

  // -1 for a uniform the program does not use (setting it then does nothing).
  GLint Location(const char* name);
  void Set(const char* name, int value);
  void Set(const char* name, float value);
  void Set(const char* name, float x, float y);
  void Set(const char* name, float x, float y, float z);
  void Set(const char* name, float x, float y, float z, float w);
  void Set(const char* name, const Matrix4x4& matrix);
  void SetMatrix3(const char* name, const float* columnMajor3x3);

  // "#version 330 core" or "#version 300 es" with a default precision, by the context.
  static std::string VersionHeader();

 private:
  static GLuint Compile(GLenum kind, const std::string& source, std::string& error);

  GLuint _program = 0;
  std::unordered_map<std::string, GLint> _locations;
};

}  // namespace hush
