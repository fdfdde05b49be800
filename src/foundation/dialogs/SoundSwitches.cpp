/*
 * Builds two labelled switches and ties each to a stored setting and to the running sound engine.
 * The stored setting gives a switch its first position; a change by the player then goes through
 * the switch's callback to the store and to the engine.
 */
#include "foundation/dialogs/SoundSwitches.h"

#include "foundation/sound/AudioEngine.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Panels.h"
#include "foundation/ui/QVControlSwitch.h"

namespace qv {
namespace {

constexpr float gap = 15;
constexpr Color onTint{48, 133, 112};
constexpr Color offTint{145, 100, 65};

Ref<Sprite> track(Color tint) {
    auto picture = sprite("common-switch-bg.png");
    picture->setColor(tint);
    return picture;
}

Ref<Label> stateLabel(std::string_view key) {
    return label(localized(key), FontSize::small, Palette::highlight);
}

Ref<Node> labelledSwitch(std::string_view key, bool on, void (*valueChange)(bool)) {
    const auto thumb = nineSlice("common-switch-fg.png", {7, 7, 1, 1}, {45, 45});
    const auto control =
        QVControlSwitch::create({track(onTint), track(offTint), thumb, stateLabel("ON"), stateLabel("OFF")});
    // Set before the callback is attached, so that showing the stored state cannot reach
    // `valueChange`.
    control->setOn(on);
    // The control keeps this callback, so it captures a plain pointer: a captured Ref would make
    // the control own itself and never be freed.
    control->onValueChanged([control = control.get(), valueChange] { valueChange(control->isOn()); });
    return rowOf({{bodyLabel(localized(key), FontSize::title)}, {control, gap}});
}

void musicSwitchValueChange(bool on) {
    CommonUtils::setMusicAvailable(on);
    AudioEngine::setBackgroundMusicEnable(on);
}

void soundSwitchValueChange(bool on) {
    CommonUtils::setSoundAvailable(on);
    AudioEngine::setEffectsEnable(on);
}

} // namespace

void addSoundSwitches(Node& panel, float y) {
    constexpr float margin = Panel::sideMargin + gap;
    const auto music = labelledSwitch("Music", CommonUtils::getMusicAvailable(), musicSwitchValueChange);
    const auto sound = labelledSwitch("Sound", CommonUtils::getSoundAvailable(), soundSwitchValueChange);
    // Anchored at the outer edges, both rows grow inwards, however long their localized labels
    // are.
    panel.addAt(music, {margin, y})->setAnchor(Anchor::left);
    panel.addAt(sound, {panel.width() - margin, y})->setAnchor(Anchor::right);
}

} // namespace qv
