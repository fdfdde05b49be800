/*
 * Builds buttons by dressing an engine button with a face: one node, a title or a row with icon
 * and price, kept under a fixed name. Green and blue buttons share a base with a disabled picture.
 * Titles and prices go through the same face swap, so a later title replaces whatever stood there.
 * The row helpers work out button positions from the size of the green picture.
 */
#include "foundation/ui/Buttons.h"

#include "foundation/ui/Labels.h"

namespace qv {
namespace {

constexpr std::string_view greenPicture = "common-btn-g.png";
constexpr std::string_view bluePicture = "common-btn-b.png";
constexpr std::string_view faceName = "Face";
constexpr float pairGap = 30;

void setFace(Button& button, const Ref<Node>& face) {
    // The old face goes first: both carry the same name, and the next removal by name must find
    // just one.
    button.removeChild(faceName);
    face->setName(faceName);
    button.addCentred(face);
}

Ref<Button> dialogButton(std::string_view picture, Callback handler) {
    auto button = make<Button>(picture, std::move(handler));
    button->setDisabledPicture("common-btn-disable.png");
    return button;
}

Ref<Button> titled(Ref<Button> button, std::string_view titleKey, float fontSize = FontSize::normal) {
    setTitle(*button, titleKey, fontSize);
    return button;
}

Vec2 pairOffset() {
    // Half the distance between the centres of a pair. A picture 270 wide would give (270 + 30) /
    // 2 = 150. The blue picture is not measured, so the gap is exact only while both are equally
    // wide.
    return {(pictureSize(greenPicture).width + pairGap) / 2, 0};
}

} // namespace

Ref<Button> textButton(std::string_view picture, std::string_view titleKey, float fontSize, Callback handler) {
    return titled(make<Button>(picture, std::move(handler)), titleKey, fontSize);
}

Ref<Button> greenButton(std::string_view titleKey, Callback handler) {
    return titled(dialogButton(greenPicture, std::move(handler)), titleKey);
}

Ref<Button> blueButton(std::string_view titleKey, Callback handler) {
    return titled(dialogButton(bluePicture, std::move(handler)), titleKey);
}

Label& setTitle(Button& button, std::string_view titleKey, float fontSize) {
    const auto title = label(localized(titleKey), fontSize);
    setFace(button, title);
    return *title;
}

Ref<Button> pictureButton(std::string_view icon, Callback handler, Vec2 iconPlace) {
    auto button = make<Button>("map-lable-bg.png", std::move(handler));
    button->addAtFraction(sprite(icon), iconPlace);
    return button;
}

Ref<Button> pricedButton(int price, std::string_view captionKey, Callback handler) {
    auto button = dialogButton(greenPicture, std::move(handler));
    setFace(
        *button,
        rowOf({{sprite(PriceStyle().icon)}, {label(std::to_string(price)), 5}, {label(localized(captionKey)), 15}}));
    return button;
}

Ref<Button> pricedButton(int price, Callback handler, const PriceStyle& style) {
    auto button = dialogButton(greenPicture, std::move(handler));
    setFace(*button, rowOf({{sprite(style.icon)}, {label(std::to_string(price), style.fontSize), style.gap}}));
    return button;
}

Vec2 buttonRowCentre(float width) {
    // Half the picture's height is added so that the button's lower edge, not its centre, keeps
    // the margin.
    return {width / 2, pictureSize(greenPicture).height / 2 + Panel::bottomMargin};
}

Vec2 buttonRowLeft(float width) {
    return buttonRowCentre(width) - pairOffset();
}

Vec2 buttonRowRight(float width) {
    return buttonRowCentre(width) + pairOffset();
}

} // namespace qv
