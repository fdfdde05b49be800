#pragma once

#include "engine/ui/Control.h"

namespace qv {

// Calls its handler when a touch that began on it also ends on it. Titles and icons are ordinary children.
class Button final : public Control {
public:
    // As large as its background.
    Button(Ref<Node> background, Callback touchUpInside);
    Button(std::string_view picture, Callback touchUpInside);
    Button(Size size, Callback touchUpInside);

    void onTouchUpInside(Callback handler) { touchUpInside = std::move(handler); }
    void setDisabledPicture(std::string_view picture);
    void setZoomOnTouch(bool on) { zoomsOnTouch = on; }
    void setEnabled(bool enabled) override;
    bool highlighted() const { return highlighted_; }

    // Does what a tap would.
    void press() const;

private:
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void setHighlighted(bool on);

    Callback touchUpInside;
    Ref<Node> background;
    Ref<Node> disabledBackground;
    bool zoomsOnTouch = true;
    bool highlighted_ = false;
};

} // namespace qv
