/*
 * Draws one full-screen picture with plain GL and times it to the last pixel. The constructor sets
 * up program, corners and texture once, and draw() relies on all of them staying bound in this
 * window's context.
 */
#include "harness/PictureFloor.h"

#include "harness/Require.h"
#include "harness/Samples.h"

#include <GLES2/gl2.h>

#include <numeric>

namespace {

constexpr const char* VERTEX_SHADER = R"(
    attribute vec2 corner;
    varying vec2 uv;
    void main() { uv = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); })";
constexpr const char* FRAGMENT_SHADER = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 uv;
    void main() { gl_FragColor = texture2D(picture, uv); })";
// A strip of four corners from 0 to 1, used as texture coordinates as they are. The vertex shader
// stretches them over the screen: 0 becomes -1 and 1 becomes 1.
constexpr GLfloat CORNERS[] = {0, 0, 1, 0, 0, 1, 1, 1};

void useProgram()
{
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VERTEX_SHADER}, {GL_FRAGMENT_SHADER, FRAGMENT_SHADER}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
    glEnableVertexAttribArray(0);
    // No buffer is bound, so GL reads CORNERS itself at each draw, and the array must live as long
    // as the window is drawn.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, CORNERS);
}

void usePicture(platform::PixelSize size)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height);
    std::iota(pixels.begin(), pixels.end(), 0xFF000000);
    // The default filter expects mipmaps, and without them the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // GLES 2 requires clamping for textures whose sides are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

PictureFloor::PictureFloor(const platform::WindowOptions& options) : window_(options)
{
    glClear(GL_COLOR_BUFFER_BIT);
    window_.present();

    useProgram();
    usePicture(options.size);
    draw();
    require(glGetError() == GL_NO_ERROR, "the floor's picture cannot be drawn");
}

double PictureFloor::draw()
{
    window_.makeCurrent();
    const Stopwatch watch;
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    window_.present();
    glFinish();
    return watch.milliseconds();
}
