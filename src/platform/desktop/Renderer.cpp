/*
 * Turns a DrawList into OpenGL ES 2 calls: the off-screen passes go into their target textures
 * first, then the window pass follows, batch by batch. For a batch, setPaint, setStencil and
 * useProgram put the GL state in place before drawQuads issues the triangles. A texture gets its
 * GL object when it is first bound and keeps it in rendererData, while linked programs stay in the
 * Renderer. The index buffer, the enabled attributes, the blend function and the scissor test are
 * set once in the constructor, and later drawing relies on them.
 */
#include "platform/desktop/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <GLES2/gl2.h>

#include "engine/render/Texture.h"

namespace qv {
namespace {

using Operation = DrawList::Operation;

// These numbers tie linkProgram, which binds the shader names to them, to drawQuads, which points
// the vertex data at them.
enum Attribute : GLuint { Position, Uv, Tint, Page };

constexpr std::size_t quadsPerCall = 4096; // well within what 16-bit indices reach
// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's corners must come
// in order around its edge.
constexpr std::array<GLushort, 6> quadCorners = {0, 1, 2, 0, 2, 3};

constexpr const char* vertexShader = R"(
uniform vec4 projection;
attribute vec2 position;
attribute vec2 uv;
attribute vec4 tint;
attribute float page;
varying vec2 place;
varying vec4 colour;
varying float onPage;
void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    place = uv;
    colour = tint;
    onPage = page;
})";

// With PAGES at 0 the tint alone is the colour. onPage is compared with 0.5 because an
// interpolated value need not arrive as exactly 0 or 1. Under MASK a discarded fragment leaves the
// stencil untouched, so a mask takes the shape of the picture rather than of its quad.
constexpr const char* fragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform sampler2D secondPicture;
uniform float alphaThreshold;
varying vec2 place;
varying vec4 colour;
varying float onPage;
void main() {
    gl_FragColor = colour;
#if PAGES == 1
    gl_FragColor *= texture2D(picture, place);
#elif PAGES == 2
    if (onPage < 0.5) {
        gl_FragColor *= texture2D(picture, place);
    } else {
        gl_FragColor *= texture2D(secondPicture, place);
    }
#endif
#ifdef MASK
    if (gl_FragColor.a <= alphaThreshold) discard;
#endif
})";

void attachShader(GLuint program, GLenum type, std::initializer_list<const char*> source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion. GL keeps it for as long as it is attached to the
    // program, so linking still works.
    glDeleteShader(shader);
}

GLuint linkProgram(std::size_t pages, bool mask) {
    const GLuint program = glCreateProgram();
    const std::string pagesLine = "#define PAGES " + std::to_string(pages) + "\n";
    attachShader(program, GL_VERTEX_SHADER, {vertexShader});
    // GL joins the strings in order, so the defines have to stand before the body that tests them.
    attachShader(program, GL_FRAGMENT_SHADER, {pagesLine.c_str(), mask ? "#define MASK\n" : "", fragmentShader});
    // Attribute locations take effect at the next link, so they are bound before glLinkProgram.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Uv, "uv");
    glBindAttribLocation(program, Tint, "tint");
    glBindAttribLocation(program, Page, "page");
    glLinkProgram(program);
    glUseProgram(program);
    // glUniform1i writes to the program in use, hence glUseProgram above. A variant without one of
    // the samplers reports location -1, which GL ignores.
    glUniform1i(glGetUniformLocation(program, "picture"), 0);
    glUniform1i(glGetUniformLocation(program, "secondPicture"), 1);
    return program;
}

// A texture's pixels, once the driver has them.
struct Uploaded {
    GLuint id = 0;
    GLenum format = GL_RGBA;
    GLenum type = GL_UNSIGNED_BYTE;
    // The texture counts as opaque when this equals its height. Pixels in rgb565 have no alpha, so
    // such a texture starts at its full height.
    int opaqueRows = 0;

    explicit Uploaded(const Texture& texture) {
        if (texture.format() == PixelFormat::rgb565) {
            format = GL_RGB;
            type = GL_UNSIGNED_SHORT_5_6_5;
            opaqueRows = texture.size().height;
        }
        const auto [width, height] = texture.size();
        // A loader fills every pixel; anything else starts out transparent.
        const std::vector<std::uint8_t> clear(texture.awaitsLoading() ? 0 : std::size_t{4} * width * height);
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        // GL's default filter expects mipmaps, and with level 0 alone the texture would be
        // incomplete. Clamping is what lets ES 2 sample sizes that are not powers of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, type,
                     clear.empty() ? nullptr : clear.data());
    }
    // The destructor deletes the GL name, so a copy would delete it twice.
    Uploaded(const Uploaded&) = delete;
    Uploaded& operator=(const Uploaded&) = delete;
    ~Uploaded() { glDeleteTextures(1, &id); }

    // Writes to whichever texture is bound on the active unit, so bind binds this one first.
    void put(int x, int y, const Image& image) const {
        const auto rgb565 = type == GL_UNSIGNED_SHORT_5_6_5 ? toRgb565(image) : std::vector<std::uint16_t>();
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, format, type,
                        rgb565.empty() ? static_cast<const void*>(image.pixels.data()) : rgb565.data());
    }
};

// Creates the GL texture on first use, binds it to the active unit and uploads the pixels that the
// texture hands over.
const Uploaded& bind(Texture& texture) {
    if (!texture.rendererData) texture.rendererData = make<Uploaded>(texture);
    auto& uploaded = *static_cast<Uploaded*>(texture.rendererData.get());
    glBindTexture(GL_TEXTURE_2D, uploaded.id);
    const auto size = texture.size();
    texture.handOver([&](int x, int y, const Image& image) {
        uploaded.put(x, y, image);
        // Only strips of full width count, since a narrower one says nothing of the rest of its
        // rows. Opaque strips of 60 and 40 rows bring a texture 100 high to 100. An rgb565 texture
        // is left out because it is already at its height, and more would break the comparison in
        // bindPages.
        if (uploaded.type == GL_UNSIGNED_BYTE && image.width == size.width && isOpaque(image)) {
            uploaded.opaqueRows += image.height;
        }
    });
    return uploaded;
}

void setEnabled(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// The pages must be filled from the front without gaps, because bindPages uses this count as the
// end of its index.
std::size_t pagesOf(const DrawList::Batch& batch) {
    return static_cast<std::size_t>(
        std::ranges::count_if(batch.pages, [](const auto& page) { return page != nullptr; }));
}

// Each page on the texture unit of its number. Says whether they all hide what is under them.
bool bindPages(const DrawList::Batch& batch) {
    bool opaque = true;
    for (std::size_t page = 0; page < pagesOf(batch); ++page) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(page));
        Texture& texture = *batch.pages[page];
        // bind stands left of the && so that a page is still bound after an earlier one proved not
        // opaque.
        opaque = bind(texture).opaqueRows == texture.size().height && opaque;
    }
    // Back to unit 0, because drawOffScreen binds its target without choosing a unit.
    glActiveTexture(GL_TEXTURE0);
    return opaque;
}

// A backdrop that hides what is under it is drawn without blending, which spares reading the whole screen back.
void setPaint(const DrawList::Batch& batch) {
    // bindPages comes first because its binding is needed whatever the tint. A batch without pages
    // is judged by tint alone, and the first corner's alpha speaks for its quad.
    const bool opaque =
        bindPages(batch) && std::ranges::all_of(batch.quads, [](const auto& quad) { return quad[0].color.a == 255; });
    setEnabled(GL_BLEND, !opaque);
}

void setStencil(const DrawList::State& state) {
    const bool colour = state.operation == Operation::Colour;
    // GL leaves the stencil buffer unchanged while the test is off, so raising and lowering need
    // it on even at level 0.
    setEnabled(GL_STENCIL_TEST, !colour || state.stencilLevel > 0);
    glColorMask(colour, colour, colour, colour);
    // Only pixels that hold exactly this level pass. Raising at level 1 turns 1 into 2 and leaves
    // 0 alone, so nested masks intersect; lowering at level 2 turns 2 back into 1.
    glStencilFunc(GL_EQUAL, state.stencilLevel, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, colour ? GL_KEEP : state.operation == Operation::RaiseStencil ? GL_INCR : GL_DECR);
}

void clear(const DrawList::Pass& pass, Viewport viewport) {
    const auto [r, g, b, a] = pass.clearColor;
    // glClear obeys the scissor, which keeps it inside the viewport.
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    glClearColor(r / 255.f, g / 255.f, b / 255.f, a / 255.f);
    // Clearing both halves of a packed depth and stencil buffer is cheaper than keeping one.
    glClear(GL_COLOR_BUFFER_BIT | (pass.usesStencil ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));
}

void drawQuads(std::span<const DrawList::Quad> quads) {
    while (!quads.empty()) {
        // Longer batches are split: 10000 quads go out as 4096, 4096 and 1808. The attribute
        // pointers move to the start of each part, so the same indices from 0 serve again.
        const auto count = std::min(quads.size(), quadsPerCall);
        const auto& first = quads[0][0];
        glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
        glVertexAttribPointer(Uv, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
        // GL_TRUE scales the bytes from 0 to 255 into 0 to 1.
        glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
        glVertexAttribPointer(Page, 1, GL_FLOAT, GL_FALSE, sizeof first, &first.page);
        // The null pointer is offset 0 in the index buffer that the constructor left bound.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * quadCorners.size()), GL_UNSIGNED_SHORT, nullptr);
        quads = quads.subspan(count);
    }
}

} // namespace

Renderer::Renderer() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < quadsPerCall; ++quad) {
        // Quad 1 gets 4, 5, 6, 4, 6, 7. The last quad ends at index 16383, which fits a GLushort.
        for (const auto corner : quadCorners) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);

    for (const auto attribute : {Position, Uv, Tint, Page}) glEnableVertexAttribArray(attribute);
    // The source is added in full, so colours have to be multiplied by their alpha beforehand.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // At GL's default of 4, a row of three such pixels, 6 bytes, would be read as if it took 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2); // rows of 16-bit pixels
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
}

void Renderer::draw(const DrawList& list, Viewport viewport) {
    clear(list.windowPass(), viewport);
    drawOver(list, viewport);
}

void Renderer::drawOver(const DrawList& list, Viewport viewport) {
    // These come first so that the window pass can sample the textures they fill.
    for (const auto& pass : list.offScreenPasses()) drawOffScreen(pass);
    drawBatches(list.windowPass(), {viewport, list.windowPass().size});
}

void Renderer::drawOffScreen(const DrawList::Pass& pass) {
    const auto [width, height] = pass.target->size();
    GLuint framebuffer = 0;
    GLuint stencil = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // bind also creates the target's storage if this is its first use, which the framebuffer needs
    // to be complete.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, bind(*pass.target).id, 0);
    if (pass.usesStencil) {
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }

    const Viewport whole{0, 0, width, height};
    clear(pass, whole);
    drawBatches(pass, {whole, pass.size, true});

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    // Without a stencil the name is still 0, which GL ignores.
    glDeleteRenderbuffers(1, &stencil);
}

void Renderer::drawBatches(const DrawList::Pass& pass, const Target& target) {
    const auto [x, y, width, height] = target.viewport;
    // Pixels per unit of the pass's own size, for each axis.
    const Vec2 density = Vec2(width, height) / target.size.extent();
    const auto pixels = [](float points, float scale) { return static_cast<int>(std::lround(points * scale)); };
    glViewport(x, y, width, height);

    for (const auto& batch : pass.batches) {
        const Rect& clip = batch.state.scissor;
        // Edges are rounded, not widths, so neighbouring clips meet without a gap. At a density of
        // 1.5, clips from 1 to 2 and from 2 to 3 become 2 to 3 and 3 to 5.
        const int left = pixels(clip.x, density.x);
        const int bottom = pixels(clip.y, density.y);
        const int top = pixels(clip.top(), density.y);
        // Upside down, the clip is measured from the other end: in a target 100 pixels high, one
        // from 10 to 30 starts at 70.
        glScissor(x + left, y + (target.upsideDown ? height - top : bottom), pixels(clip.right(), density.x) - left,
                  top - bottom);
        setPaint(batch);
        setStencil(batch.state);
        useProgram(batch, target);
        drawQuads(batch.quads);
    }
    // glClear obeys the colour mask, so one left off by a final stencil batch would keep the next
    // clear from writing colour.
    setStencil({});
}

// Each is compiled when it is first needed, which keeps the first frame early.
void Renderer::useProgram(const DrawList::Batch& batch, const Target& target) {
    const std::size_t pages = pagesOf(batch);
    const bool mask = batch.state.operation != Operation::Colour;
    auto& program = programs[pages][mask];
    // GL never gives a program the name 0, so 0 marks a variant that is not linked yet.
    if (program.id == 0) {
        const GLuint id = linkProgram(pages, mask);
        program = {id, glGetUniformLocation(id, "projection"), glGetUniformLocation(id, "alphaThreshold")};
    }
    const float up = target.upsideDown ? -1 : 1;
    glUseProgram(program.id);
    // Maps 0 to the size onto -1 to 1. With a width of 768, x = 384 lands on 0. Upside down, y = 0
    // lands on 1 and the full height on -1.
    glUniform4f(program.projection, 2 / target.size.width, 2 * up / target.size.height, -1, -up);
    if (mask) glUniform1f(program.alphaThreshold, batch.state.alphaThreshold);
}

} // namespace qv
