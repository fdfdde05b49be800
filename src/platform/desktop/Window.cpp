/*
 * Opens the desktop window through SDL and shows DrawLists in it. connect starts SDL's video
 * system and returns a Window that has no system window yet; openWindow then makes the SDL window,
 * the GL context and the Renderer, in that order. Until that has succeeded, present does nothing
 * and capture returns an empty image. The viewport is worked out afresh from the surface at each
 * use, so drawing and locate follow a resize without being told.
 */
#include "platform/desktop/Window.h"

#include <algorithm>
#include <cmath>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <stb_image.h>

namespace qv {
namespace {

// Stands until openWindow finds the drawable area wider than the frame and doubles both sides. A
// window 526 wide on a display of twice the density has 1052 pixels, so the frame becomes 1536 by
// 2732.
constexpr Size phoneFrame{768, 1366};
constexpr float shareOfDisplay = 0.9f; // leaves room for a title bar
constexpr int smallestHeight = 320;

// Left to itself SDL falls back on drivers that show nothing, and the game would run unseen.
const char* usableDrivers() {
    const bool x11 = SDL_getenv("DISPLAY");
    const bool wayland = SDL_getenv("WAYLAND_DISPLAY");
    // With neither variable set the answer is still x11, so starting SDL fails and connect can
    // report it.
    return x11 && wayland ? "x11,wayland" : wayland ? "wayland" : "x11";
}

ImageSize openingSize(Size frame, bool fixed) {
    // Offscreen this stays at the frame's own size, which makes room 1 and the window exactly as
    // large as the frame.
    SDL_Rect display{0, 0, int(frame.width), int(frame.height)};
    const bool shown = std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
    if (shown) SDL_GetDisplayUsableBounds(0, &display);
    const float room = std::min(display.w / frame.width, display.h / frame.height);
    // Pixel for pixel is sharpest, so that is preferred when it comes close.
    const bool exact = room >= 1 && (fixed || room < 1.4f);
    // On a usable area of 1920 by 1040 the phone frame has room for 0.761, so it opens at 0.685,
    // as 526 by 936. A fixed frame is never enlarged, since it stays exact whenever it fits.
    const float scale = exact ? 1 : room * shareOfDisplay;
    return {int(std::lround(frame.width * scale)), int(std::lround(frame.height * scale))};
}

// SDL reads these when it creates the window and context, so they must be set before both.
void requestSurface(const SurfaceAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples);
}

} // namespace

Result<std::unique_ptr<Window>> Window::connect(std::optional<Size> frame, std::string iconPath) {
    // SDL_VIDEODRIVER in the environment outranks this hint, so the offscreen driver that
    // openingSize looks for can still be chosen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, usableDrivers());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Failure{std::string("cannot open the display: ") + SDL_GetError()};
    // The destructor shuts the video system down, so a Window is made only once that has started.
    return std::unique_ptr<Window>(new Window(frame, std::move(iconPath)));
}

// Inside the parentheses frame is the parameter, not the member, so frameIsFixed is true exactly
// when the caller gave a size.
Window::Window(std::optional<Size> frame, std::string iconPath)
    : frame(frame.value_or(phoneFrame)), frameIsFixed(frame), iconPath(std::move(iconPath)) {}

Window::~Window() {
    // The context goes before the window it draws to. Either may be null if openWindow failed or
    // never ran.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::openWindow(std::string_view title, const SurfaceAttributes& attributes) {
    // A second call opens nothing and repeats the outcome of the first, even after a failure.
    if (window) return context != nullptr;
    requestSurface(attributes);
    const auto [width, height] = openingSize(frame, frameIsFixed);
    window = SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        failure_ = std::string("cannot open an OpenGL ES 2 window: ") + SDL_GetError();
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    // A window opened at 526 by 936 can shrink to 179 by 320. One that opens smaller than the
    // limit keeps its opening size as the minimum.
    SDL_SetWindowMinimumSize(window, std::min(width, smallestHeight * width / height),
                             std::min(height, smallestHeight));
    // SDL may begin with text input on, so it is turned off until setTextInput asks for it.
    SDL_StopTextInput();
    setIcon();
    // The Renderer's constructor makes GL calls, so it has to wait for the context.
    renderer.emplace();

    // Only now is the display's density known. A dense one gets a dense phone, and with it the larger pictures.
    if (!frameIsFixed && drawableSize().width > frame.width) frame = {frame.width * 2, frame.height * 2};
    return true;
}

void Window::setIcon() const {
    int width = 0;
    int height = 0;
    stbi_uc* pixels = stbi_load(iconPath.c_str(), &width, &height, nullptr, 4);
    // An icon that cannot be read is simply left out.
    if (!pixels) return;
    // The surface borrows the pixels, so they are freed only after SDL_SetWindowIcon has taken its
    // copy.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    stbi_image_free(pixels);
}

ImageSize Window::surfaceSize() const {
    ImageSize size{int(frame.width), int(frame.height)};
    if (window) SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

Viewport Window::viewport() const {
    const auto surface = surfaceSize();
    const float scale = std::min(surface.width / frame.width, surface.height / frame.height);
    // A bar of one pixel would only be rounding.
    const auto fit = [scale](float side, int room) {
        const int pixels = std::max(int(std::lround(side * scale)), 1);
        // For a frame of 768 by 1366 on a surface of 1000 by 1366, the width stays 768 and each
        // bar gets 116.
        return pixels + 1 >= room ? room : pixels;
    };
    const int width = fit(frame.width, surface.width);
    const int height = fit(frame.height, surface.height);
    return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

Size Window::drawableSize() const {
    const auto view = viewport();
    return {float(view.width), float(view.height)};
}

Vec2 Window::locate(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    const auto surface = surfaceSize();
    const auto view = viewport();
    // The mouse counts from the top in window units, so y is flipped and the result scaled to
    // surface pixels. The halves aim at a pixel's centre: y = 599 in a window 600 high gives 0.5.
    // A point on a bar ends up below 0 or above 1.
    const Vec2 pixel = Vec2(x + 0.5f, height - y - 0.5f) * Vec2(surface.width, surface.height) / Vec2(width, height);
    return (pixel - Vec2(view.x, view.y)) / Vec2(view.width, view.height);
}

void Window::paintBars() const {
    const auto surface = surfaceSize();
    const auto view = viewport();
    if (view.width == surface.width && view.height == surface.height) return;
    // Clears the bars and the frame's area alike, so it has to come before the frame is drawn.
    glScissor(0, 0, surface.width, surface.height);
    glClearColor(0.02f, 0.13f, 0.18f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Window::present(const DrawList& list, const DrawList* overlay) {
    if (!renderer) return;
    paintBars();
    renderer->draw(list, viewport());
    if (overlay) renderer->drawOver(*overlay, viewport());
    SDL_GL_SwapWindow(window);
}

Image Window::capture(const DrawList& list) {
    if (!renderer) return {};
    const auto view = viewport();
    renderer->draw(list, view);
    const std::size_t rowBytes = std::size_t{4} * view.width;
    Image image{view.width, view.height, std::vector<std::uint8_t>(rowBytes * view.height)};
    for (int row = 0; row < view.height; ++row) {
        // GL counts rows from the bottom and the image from the top, so in a view 100 high row 0
        // is read from 99 above view.y.
        glReadPixels(view.x, view.y + view.height - 1 - row, view.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &image.pixels[row * rowBytes]);
    }
    return image;
}

void Window::setTextInput(bool wanted) {
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace qv
