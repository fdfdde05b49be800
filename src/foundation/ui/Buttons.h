#pragma once

#include "engine/nodes/Label.h"
#include "engine/ui/Button.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/Panels.h"

// Titles and captions are string-table keys. The click sound is the handler's to play.
namespace qv {

Ref<Button> textButton(std::string_view picture, std::string_view titleKey, float fontSize, Callback handler);
// Green confirms and blue cancels. Both turn grey when disabled.
Ref<Button> greenButton(std::string_view titleKey, Callback handler);
Ref<Button> blueButton(std::string_view titleKey, Callback handler);
// Replaces the title, or the price, and gives the new title.
Label& setTitle(Button& button, std::string_view titleKey, float fontSize = FontSize::normal);

// An icon on the round plate of the map's buttons.
Ref<Button> pictureButton(std::string_view icon, Callback handler, Vec2 iconPlace = Anchor::centre);

struct PriceStyle {
    std::string_view icon = "common-diamond-s.png";
    float fontSize = FontSize::normal;
    float gap = 15;
};

// A green button with a diamond, a price and perhaps a caption.
Ref<Button> pricedButton(int price, std::string_view captionKey, Callback handler);
Ref<Button> pricedButton(int price, Callback handler, const PriceStyle& style = {});

// Where green and blue buttons stand along the bottom of a panel: one alone, or a pair.
Vec2 buttonRowCentre(float width = Panel::width);
Vec2 buttonRowLeft(float width = Panel::width);
Vec2 buttonRowRight(float width = Panel::width);

} // namespace qv
