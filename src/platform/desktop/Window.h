#pragma once

#include <memory>

#include "engine/core/Platform.h"
#include "engine/core/Result.h"
#include "engine/formats/Image.h"
#include "platform/desktop/Renderer.h"

struct SDL_Window;

namespace qv {

// A resizable window that shows the phone's frame as large as fits, with bars beside it.
class Window final : public Display {
public:
    // Without a size the frame has a phone's usual shape. Fails when there is no display.
    static Result<std::unique_ptr<Window>> connect(std::optional<Size> frame, std::string iconPath);
    ~Window() override;

    Size frameSize() const override { return frame; }
    Size drawableSize() const override;
    bool openWindow(std::string_view title, const SurfaceAttributes& attributes) override;
    void present(const DrawList& list) override { present(list, nullptr); }
    void setTextInput(bool wanted) override;

    void present(const DrawList& list, const DrawList* overlay);
    // Draws the list and reads the frame back instead of showing it.
    Image capture(const DrawList& list);
    // From the mouse's coordinates to fractions of the frame, with y up.
    Vec2 locate(int x, int y) const;
    const std::string& failure() const { return failure_; }

private:
    Window(std::optional<Size> frame, std::string iconPath);
    ImageSize surfaceSize() const;
    Viewport viewport() const;
    void paintBars() const;
    void setIcon() const;

    Size frame;
    bool frameIsFixed;
    std::string iconPath;
    std::string failure_;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::optional<Renderer> renderer;
};

} // namespace qv
