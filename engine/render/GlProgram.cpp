/*
 * Builds one GL program for a given set of features and feeds it its uniforms. The constructor
 * turns the features into preprocessor definitions, puts them before both shader sources, links
 * the result and looks up the uniform locations. From then on a caller makes the program current
 * with use() and calls the setters, which write to whichever program is in use. The last screen
 * and tint are remembered per program, so setting the same value again costs no GL call.
 */
#include "render/GlProgram.h"

#include "base/Fault.h"
#include "base/FreedMemory.h"

#include <GLES2/gl2.h>

#include <array>
#include <string>

namespace engine {
namespace {

/// A mask lets more through as its alpha rises this far above the threshold, which keeps the
/// smooth edge of its picture.
constexpr float maskRampWidth = 0.75F;

// u_screen holds a scale in xy and an offset in zw, as setScreen() computes them. Mask coordinates
// come from the world position and not from a_uv, so a mask stays in place whatever picture is
// drawn through it.
constexpr const char* vertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
uniform vec4 u_screen;
#if TEXTURED
varying vec2 v_uv;
#endif
#if MASKS
uniform mat3 u_maskTransform[MASKS];
varying vec2 v_maskUv[MASKS];
#endif

void main()
{
    gl_Position = vec4(a_position * u_screen.xy + u_screen.zw, 0.0, 1.0);
#if TEXTURED
    v_uv = a_uv;
#endif
#if MASKS
    for (int i = 0; i < MASKS; ++i)
        v_maskUv[i] = (u_maskTransform[i] * vec3(a_position, 1.0)).xy;
#endif
})";

// Colours are premultiplied, so tint and masks scale all four channels. Greying comes before the
// tint, which therefore still colours a greyed picture. `inside` is 0 wherever a mask coordinate
// leaves 0 to 1, so a mask's edge pixels do not let anything through beyond its bounds.
constexpr const char* fragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform vec4 u_tint;
#if TEXTURED
uniform sampler2D u_picture;
varying vec2 v_uv;
#endif
#if MASKS
uniform sampler2D u_mask[MASKS];
uniform vec2 u_maskRamp[MASKS];
varying vec2 v_maskUv[MASKS];
#endif

void main()
{
    vec4 color = vec4(1.0);
#if TEXTURED
    color = texture2D(u_picture, v_uv);
#endif
#if GREYED
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#if TINTED
    color *= u_tint;
#endif
#if MASKS
    for (int i = 0; i < MASKS; ++i) {
        vec2 inside = step(abs(v_maskUv[i] - 0.5), vec2(0.5));
        float alpha = texture2D(u_mask[i], v_maskUv[i]).a * inside.x * inside.y;
        color *= clamp((alpha - u_maskRamp[i].x) * u_maskRamp[i].y, 0.0, 1.0);
    }
#endif
    gl_FragColor = color;
})";

// Each name is defined even when its feature is off, as 0, so that every #if has a value to test.
// With two masks the line reads "#define MASKS 2", which also sizes the uniform and varying
// arrays.
std::string definitionsFor(GlProgram::Features features)
{
    const auto define = [](const std::string& name, int value) {
        return "#define " + name + " " + std::to_string(value) + "\n";
    };
    return define("TEXTURED", features.textured) + define("TINTED", features.tinted) +
           define("GREYED", features.greyed) + define("MASKS", features.masks);
}

void attachShader(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it for as long as the program has it attached.
    glDeleteShader(shader);
}

GLuint linkProgram(GlProgram::Features features)
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, definitionsFor(features) + vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, definitionsFor(features) + fragmentSource);
    // Locations take effect at the next link, so they must be bound before glLinkProgram.
    glBindAttribLocation(program, GlProgram::positionAttribute, "a_position");
    glBindAttribLocation(program, GlProgram::uvAttribute, "a_uv");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    // Compilation is not checked on its own, as a shader that failed to compile makes the link
    // fail too.
    if (!isLinked) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        reportFault(std::string("a shader does not build: ") + log.data());
    }
    return program;
}

} // namespace

GlProgram::GlProgram(Features features)
    : name_(linkProgram(features)), screenUniform_(glGetUniformLocation(name_, "u_screen")),
      tintUniform_(glGetUniformLocation(name_, "u_tint"))
{
    // glUniform1i writes to the current program, so this one must be in use before the samplers
    // get their units. It stays in use afterwards.
    use();
    for (int index = 0; index < features.masks; ++index) {
        const auto element = [&](const std::string& array) {
            return glGetUniformLocation(name_, (array + "[" + std::to_string(index) + "]").c_str());
        };
        glUniform1i(element("u_mask"), firstMaskUnit + index);
        maskUniforms_.push_back({element("u_maskTransform"), element("u_maskRamp")});
    }
}

GlProgram::~GlProgram()
{
    glDeleteProgram(name_);
}

void GlProgram::use() const
{
    glUseProgram(name_);
}

void GlProgram::releaseCompiler()
{
    glReleaseShaderCompiler();
    returnFreedMemorySoon();
}

// The indices are read from client memory, so no element array buffer may be bound. All three name
// vertex 0, which the enabled arrays must therefore hold.
void GlProgram::drawNoArea()
{
    static constexpr std::array<GLushort, 3> noArea{0, 0, 0};
    glDrawElements(GL_TRIANGLES, noArea.size(), GL_UNSIGNED_SHORT, noArea.data());
}

void GlProgram::setScreen(Rect screen)
{
    if (screen == screen_)
        return;
    screen_ = screen;
    // Maps the screen to GL's -1 to 1. With x 100 and width 200 the scale is 0.01 and the offset
    // -2, so 100 lands on -1 and 300 on 1.
    const Vec2 scale{2 / screen.width, 2 / screen.height};
    glUniform4f(screenUniform_, scale.x, scale.y, -1 - screen.x * scale.x, -1 - screen.y * scale.y);
}

void GlProgram::setTint(Color color)
{
    if (color == tint_)
        return;
    tint_ = color;
    const float alpha = color.a / 255.0F;
    glUniform4f(tintUniform_, color.r / 255.0F * alpha, color.g / 255.0F * alpha, color.b / 255.0F * alpha,
                alpha);
}

void GlProgram::setMask(int index, const Affine& worldToUv, float alphaThreshold) const
{
    const auto& [a, b, c, d, tx, ty] = worldToUv;
    // GL takes matrices column by column, and ES 2 accepts no transposing, so the translation
    // comes last.
    const std::array<float, 9> columns{a, b, 0, c, d, 0, tx, ty, 1};
    glUniformMatrix3fv(maskUniforms_[index].transform, 1, GL_FALSE, columns.data());

    // The ramp ends at alpha 1 at the latest: a threshold of 0.5 gives a width of 0.5, so alpha
    // 0.75 lets half through. The lower bound keeps a threshold of 1 from dividing by zero.
    const float rampWidth = std::clamp(1 - alphaThreshold, 1 / 255.0F, maskRampWidth);
    glUniform2f(maskUniforms_[index].ramp, alphaThreshold, 1 / rampWidth);
}

} // namespace engine
