/*
 * Builds a program from shader files and then feeds it values by uniform name. The constructor
 * puts each stage's source together, compiles and links on the compiling context, and lists the
 * active uniforms once, giving each sampler a texture unit. The setters look names up in that
 * list, which does not change afterwards, and write to whichever program is in use, so `Use` must
 * come before them. A failure to compile or link is thrown with the driver's message.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <filesystem>
#include <sstream>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/host/host.h"
#include "engine/host/surface.h"
#include "engine/render/gl/device.h"
#include "engine/storage/files.h"

namespace engine::gl {
namespace {

// Also the room for a uniform's name. The library cuts longer text to fit and ends it with a zero.
constexpr GLsizei kLongestMessage = 1024;

/// Makes the surface's own context current again as it goes, even when a shader does not compile.
struct BackOnOwnContext {
  BackOnOwnContext() = default;
  BackOnOwnContext(const BackOnOwnContext&) = delete;
  BackOnOwnContext& operator=(const BackOnOwnContext&) = delete;
  ~BackOnOwnContext() { CurrentSurface(); }
};

// Pastes included files in place, to any depth. The directive must start its line, and its path
// counts from `shaders/`, not from the including file. For `#include "fog.glsl"` the name starts
// at 10, the length of `kInclude`, and runs for 18 - 10 = 8 characters up to the last quote.
// Nothing guards against repeats, so files must not include each other in a ring.
std::string WithIncludes(std::string_view file) {
  constexpr std::string_view kInclude = "#include \"";
  std::istringstream lines(ReadAsset(fmt::format("shaders/{}", file)));
  std::string source;
  for (std::string line; std::getline(lines, line);) {
    source += line.starts_with(kInclude)
                  ? WithIncludes(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()))
                  : line + '\n';
  }
  return source;
}

std::string Preamble(std::string_view defines) {
  // The version has to be the very first line of a shader, so the macros follow it. Reading them
  // word by word skips extra spaces, such as a leading one in `defines`.
  std::string preamble = "#version 300 es\nprecision highp float;\n";
  std::istringstream names{std::string(defines)};
  for (std::string name; names >> name;) preamble += fmt::format("#define {}\n", name);
  return preamble;
}

GLuint Attach(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
  const std::string source = Preamble(defines) + WithIncludes(file);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, kLongestMessage> message{};
  glGetShaderInfoLog(shader, kLongestMessage, nullptr, message.data());
  glAttachShader(program, shader);
  // It lasts for as long as it is attached.
  glDeleteShader(shader);
  // Thrown only now that the shader is attached and marked for deletion, so that it goes with the
  // program, which is deleted as the constructor fails.
  if (!compiled) throw AssetError(fmt::format("The shader {} does not compile: {}", file, message.data()));
  return shader;
}

}  // namespace

// Compiled and linked on the surface's compiling context, which shares the program with its own: the
// compiler's memory then goes with that context at the end of the frame.
Program::Program(std::string_view name, std::string_view defines) {
  const std::string vertexFile = fmt::format("{}.vert", name);
  // Tells only whether there is a vertex file of that name; the fragment file has no such
  // fallback.
  const bool fullScreen = !std::filesystem::exists(CurrentHost().assetsFolder() / "shaders" / vertexFile);
  CurrentSurface()->MakeCompilingContextCurrent();
  // Declared after the switch and before anything below that can throw, so each way out of the
  // constructor switches back.
  const BackOnOwnContext comeBack;

  const std::array shaders{
      Attach(_program.name(), GL_VERTEX_SHADER, fullScreen ? "full_screen.vert" : vertexFile, defines),
      Attach(_program.name(), GL_FRAGMENT_SHADER, fmt::format("{}.frag", name), defines)};
  glLinkProgram(_program.name());
  // The linked program keeps what it needs: detached, each shader's source and compiled form are let go.
  for (const GLuint shader : shaders) glDetachShader(_program.name(), shader);

  GLint linked = GL_FALSE;
  glGetProgramiv(_program.name(), GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, kLongestMessage> message{};
    glGetProgramInfoLog(_program.name(), kLongestMessage, nullptr, message.data());
    throw AssetError(fmt::format("The shader {} does not link: {}", name, message.data()));
  }
  // The samplers' units are the program's own, so they hold on every context that shares it.
  ListUniforms();
}

void Program::ListUniforms() {
  // `glUniform1i` below writes to the program in use. That choice belongs to the compiling
  // context, so callers still have to call `Use` on their own.
  Use();
  GLint count = 0;
  glGetProgramiv(_program.name(), GL_ACTIVE_UNIFORMS, &count);
  int units = 0;
  for (GLint i = 0; i < count; ++i) {
    std::array<char, kLongestMessage> text{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(_program.name(), i, kLongestMessage, nullptr, &length, &type, text.data());
    // An array is listed as its first element.
    const std::string name = text.data();
    // An array listed as `bones[0]` is kept as `bones`, the name that callers pass; without a
    // bracket the whole name is kept.
    Uniform uniform{name.substr(0, name.find('[')), glGetUniformLocation(_program.name(), text.data()), type,
                    -1};
    if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
      // Units count up from 0 in the order of listing, so two samplers get 0 and 1 and never
      // displace each other's texture.
      uniform.unit = units++;
      glUniform1i(uniform.location, uniform.unit);
    }
    _uniforms.push_back(std::move(uniform));
  }
}

const Program::Uniform* Program::Find(std::string_view name) const {
  const auto found = std::ranges::find(_uniforms, name, &Uniform::name);
  return found == _uniforms.end() ? nullptr : &*found;
}

void Program::Use() const { glUseProgram(_program.name()); }

void Program::Set(std::string_view uniform, Vec4 value) const {
  const Uniform* found = Find(uniform);
  if (!found) return;
  // The components lie in a row, so each call reads as many as it needs from `x` on. A single
  // float was spread over all four, so it fills a vector of any size.
  switch (found->type) {
    case GL_FLOAT:
      return glUniform1fv(found->location, 1, &value.x);
    case GL_FLOAT_VEC2:
      return glUniform2fv(found->location, 1, &value.x);
    case GL_FLOAT_VEC3:
      return glUniform3fv(found->location, 1, &value.x);
    default:
      return glUniform4fv(found->location, 1, &value.x);
  }
}

void Program::Set(std::string_view uniform, const Mat4& value) const {
  if (const Uniform* found = Find(uniform)) glUniformMatrix4fv(found->location, 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, std::span<const Vec4> values) const {
  const Uniform* found = Find(uniform);
  // An empty span has no front to take the address of.
  if (found && !values.empty())
    glUniform4fv(found->location, static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::Set(std::string_view sampler, const Texture& texture) const {
  if (const Uniform* found = Find(sampler)) texture.Bind(found->unit);
}

void Program::Set(std::string_view sampler, const Object& texture) const {
  const Uniform* found = Find(sampler);
  if (!found) return;
  // The name must be a sampler's, as other uniforms have unit -1. The unit stays active, so a
  // later plain `glBindTexture` lands on it.
  glActiveTexture(GL_TEXTURE0 + found->unit);
  glBindTexture(GL_TEXTURE_2D, texture.name());
}

void Program::SetParameters(const Material& material) const {
  // Goes through the program's uniforms and not the material's values, so that none keeps what an
  // earlier material set. A sampler without a texture gets white, which leaves a product as it is.
  for (const Uniform& uniform : _uniforms) {
    if (!uniform.name.starts_with('_')) continue;
    if (uniform.unit < 0) {
      Set(uniform.name, material.GetVector(uniform.name));
    } else {
      const auto texture = material.GetTexture(uniform.name);
      (texture ? *texture : WhiteTexture()).Bind(uniform.unit);
    }
  }
}

}  // namespace engine::gl
