/*
 * Builds scenes from real assets, draws them through the real device and judges the pictures by
 * coarse measures instead of comparing them with stored ones. The screen is divided into a grid of
 * tiles: one test puts a node in each and counts its colours, the other counts the tiles that
 * differ from a bare backdrop. Both run once for each language, and photograph() also saves the
 * named frames.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "engine/actions/Actions.h"
#include "engine/core/Assets.h"
#include "engine/nodes/ClipNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Parallax.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/RadialTimer.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Timeline.h"
#include "engine/render/FontBook.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "foundation/course/CourseUtils.h"
#include "foundation/course/Shades.h"
#include "foundation/dialogs/LayerFullScreen.h"
#include "foundation/dialogs/LayerWithTitle.h"
#include "foundation/dialogs/SoundSwitches.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Panels.h"
#include "foundation/ui/QVControlStepper.h"
#include "foundation/ui/Toast.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/headless/MemoryFiles.h"

// Real pictures drawn through real OpenGL ES, a phone's screen at a time. Each frame is also left as a picture in
// tests/gallery of the build folder, for people to look at.
namespace qv::test {
namespace {

// In scene units. Three columns by six rows make 18 tiles, each 256 wide and about 227.7 high.
constexpr Size screen{768, 1366};
constexpr int columns = 3;
constexpr int rows = 6;
constexpr Size tile{screen.width / columns, screen.height / rows};

class Gallery : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // SDL reads these when it starts its drivers, so they must be set before the window
        // connects.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        auto connected = Window::connect(screen, "");
        ASSERT_TRUE(connected) << connected.failure().reason;
        window = std::move(*connected);
        device.emplace(*window, files, DesktopOptions{.language = GetParam()});
        ASSERT_TRUE(engine().openWindow("Gallery")) << window->failure();
        engine().setDesignHeight(screen.height);
        // The paths come before the sheets, which are named without their folders.
        engine().assets().setSearchPaths({"font", "sound", "data", "particles", "hd"});
        engine().assets().setTextureKey(settings::textureKey);
        for (const auto* sheet : {"texture.plist", "texturegame.plist", "texturemenu.plist"}) {
            engine().assets().addSheet(sheet);
        }
        engine().fonts().useFamily(CommonUtils::getSystemFont());
        engine().replaceScene(make<Scene>());
        // Runs one frame with the new scene before a test adds to it.
        play(0);
    }

    // Steps at 60 frames a second and includes both ends, so play(0) still runs one frame and
    // play(1.5) runs 91.
    void play(float seconds) {
        for (int frame = 0; frame <= seconds * 60; ++frame) device->step(1.f / 60);
    }
    Scene& scene() { return *engine().runningScene(); }

    // Keeps the frame among the pictures for people, when it has a name.
    Image photograph(const std::string& name = {}) {
        // Draws the scene as it stands, without moving time on; only play() does that.
        auto image = window->capture(engine().draw());
        if (name.empty()) return image;
        const auto folder = std::filesystem::path(GALLERY_FOLDER);
        std::filesystem::create_directories(folder);
        // The language in the name, as in nodes-en.png, keeps the two runs from overwriting each
        // other's pictures.
        std::ofstream(folder / (name + "-" + GetParam() + ".png"), std::ios::binary) << encodePng(image);
        return image;
    }

    // The device is built on the window and the files, so it is declared last and thereby
    // destroyed first.
    MemoryFiles files;
    std::unique_ptr<Window> window;
    std::optional<DesktopDevice> device;
};

// Takes a pixel's index, counted row by row from the top left, to the number of its tile. The
// order of the integer arithmetic matters: in a picture of 768 by 1366, the pixel at (300, 500)
// gives row 500 * 6 / 1366 = 2 and column 300 * 3 / 768 = 1, hence tile 2 * 3 + 1 = 7.
int tileOf(const Image& image, int pixel) {
    const int x = pixel % image.width;
    const int y = pixel / image.width;
    return y * rows / image.height * columns + x * columns / image.width;
}

// How many colours each tile shows.
std::vector<std::size_t> coloursInTiles(const Image& image) {
    std::vector<std::set<std::uint32_t>> colours(columns * rows);
    for (int pixel = 0; pixel < image.width * image.height; ++pixel) {
        std::uint32_t rgb = 0;
        // Copies three of the pixel's four bytes; the last stays zero, so pixels that differ only
        // in alpha count as one colour.
        std::memcpy(&rgb, &image.pixels[pixel * 4], 3);
        colours.at(tileOf(image, pixel)).insert(rgb);
    }
    std::vector<std::size_t> counts;
    for (const auto& seen : colours) counts.push_back(seen.size());
    return counts;
}

// The tiles in which a tenth of the pixels or more have changed.
int changedTiles(const Image& before, const Image& after) {
    std::vector<int> changes(columns * rows);
    for (int pixel = 0; pixel < after.width * after.height; ++pixel) {
        for (int channel = 0; channel < 3; ++channel) {
            const auto at = pixel * 4 + channel;
            // Differences of up to 8 in a channel are ignored. One channel beyond that is enough,
            // and the break keeps the pixel from being counted again for the others.
            if (std::abs(before.pixels[at] - after.pixels[at]) > 8) {
                ++changes[tileOf(after, pixel)];
                break;
            }
        }
    }
    const int tilePixels = after.width * after.height / (columns * rows);
    // Multiplied instead of divided to stay in whole numbers. At 768 by 1366 a tile has 58282
    // pixels, so it counts as changed from 5829 on.
    return static_cast<int>(std::ranges::count_if(changes, [&](int count) { return count * 10 >= tilePixels; }));
}

// Its centre, numbered from the top left.
Vec2 tileCentre(int index) {
    // Tiles are numbered downwards but the scene's y grows upwards, hence the subtraction. Tile 4
    // is in column 1 and row 1, so its centre is x = 1.5 * 256 = 384 and y = 1366 - 1.5 * 227.7,
    // about 1024.5. The division of index by columns must stay a whole-number one.
    return {(index % columns + 0.5f) * tile.width, screen.height - (index / columns + 0.5f) * tile.height};
}

Ref<ColorLayer> colourBlock(Color colour, Size size) {
    auto block = make<ColorLayer>(colour);
    block->setSize(size);
    return block;
}

// Four bands stacked from the bottom up, each a quarter of the height, so that a cut or shift in
// what is drawn shows plainly.
Ref<Node> stripes(Size size) {
    auto stripes = make<Node>(size);
    const Color colours[] = {{230, 80, 60}, {250, 200, 50}, {70, 180, 90}, {60, 120, 220}};
    for (int i = 0; i < 4; ++i) {
        stripes->addAt(colourBlock(colours[i], {size.width, size.height / 4}), {0, i * size.height / 4});
    }
    return stripes;
}

// Each a node type that the game draws, with the name it is shown under.
std::vector<std::pair<std::string, Ref<Node>>> everyNodeType() {
    std::vector<std::pair<std::string, Ref<Node>>> shown;
    const auto add = [&](std::string name, Ref<Node> node) { shown.emplace_back(std::move(name), std::move(node)); };

    add("colour layer", colourBlock({40, 160, 170}, {180, 120}));
    add("sprite", sprite("target-r.png"));
    add("nine-slice", nineSlice("common-btn-g.png", {40, 40, 2, 2}, {220, 90}));

    auto text = make<Label>("Wrapped, centred, bold: 海底 → fish", 26, Color{255, 255, 255});
    text->setWidth(220);
    text->setAlignment(Align::Centre);
    text->setBold(true);
    text->setOutline({20, 40, 120}, 3);
    add("system-font label", text);
    add("character-map label", make<CharMapLabel>("2048", "digit-game-ss.png", Size{57, 75}));

    const auto lens = make<ClipNode>(sprite("course-shade-circle1.png"), ClipNode::Keep::Inside, 0.5f);
    // Shifted by half their size, so that the stripes lie centred on the round stencil.
    lens->add(stripes({200, 200}))->setPosition({-100, -100});
    add("clip", lens);
    const auto hole = make<ClipNode>(sprite("course-shade-circle1.png"), ClipNode::Keep::Outside, 0.5f);
    hole->add(stripes({200, 200}))->setPosition({-100, -100});
    add("inverted clip", hole);

    const auto pictured = make<RenderTexture>(stripes({160, 120}));
    pictured->setOpacity(140);
    add("render texture", pictured);

    // The planes follow the parallax node's place in the world by their ratios, so it stays at the world's origin.
    const auto centre = tileCentre(static_cast<int>(shown.size())) + Vec2(0, 10);
    const auto holder = make<Node>();
    // The test moves the holder to this centre, and the opposite offset inside it brings the
    // parallax node back to the origin. The planes then add the centre again to appear in their
    // tile.
    const auto depth = holder->addAt(make<Parallax>(), -centre);
    depth->addLayer(colourBlock({30, 60, 120}, {200, 140}), -1, {0.5f, 0.5f}, centre - Vec2(100, 70));
    depth->addLayer(sprite("target-g.png"), 1, {1, 1}, centre);
    depth->run(forever(sequence(moveBy(1, {60, 0}), moveBy(1, {-60, 0}))));
    add("parallax", holder);

    const auto timer = make<RadialTimer>("target-b.png");
    // Less than a full turn, so that the missing slice tells the timer from a plain sprite.
    timer->setPercentage(70);
    add("radial timer", timer);

    add("particles, gravity", make<Particles>(ParticleConfig{.picture = "game-clear.png",
                                                             .count = 60,
                                                             .life = {1.2f, 0.3f},
                                                             .startSize = {30, 8},
                                                             .endSize = {6, 2},
                                                             .angle = {90, 30},
                                                             .startColor = {255, 240, 120},
                                                             .speed = {140, 30},
                                                             .gravity = {0, -160}}));
    // Moves by a shrinking radius, from 90 to 10 while turning, where the one before moves by
    // speed and gravity.
    add("particles, radius", make<Particles>(ParticleConfig{.picture = "game-light.png",
                                                            .mode = ParticleConfig::Mode::Radius,
                                                            .count = 40,
                                                            .life = {2, 0},
                                                            .startSize = {26, 0},
                                                            .endSize = {10, 0},
                                                            .startColor = {140, 220, 255},
                                                            .startRadius = {90, 0},
                                                            .endRadius = {10, 0},
                                                            .turnRate = {180, 0}}));

    const auto timeline = make<Timeline>("base_r.csb");
    timeline->loop();
    add("timeline", timeline);
    add("button", make<Button>("common-btn-b.png", [] {}));

    const auto scroll = make<ScrollView>(Size{200, 130}, stripes({200, 400}));
    // The content is 400 - 130 = 270 taller than the view, so this offset shows a part between the
    // two ends.
    scroll->setOffset(-150);
    add("scroll view", scroll);
    add("table view", [] {
        auto table = make<TableView>(Size{200, 140}, 40, [](Node& row, int index) {
            row.addAt(make<Label>(fmt::format("row {}", index), 22, Color{255, 255, 255}), {100, 20});
            row.addAt(colourBlock({255, 255, 255, 90}, {200, 2}), {0, 0});
        });
        // Twenty rows of 40 are 800 high in a view of 140, so most of them lie outside it.
        table->reload(20);
        return table;
    }());
    add("page view", [] {
        auto pages = make<PageView>(Size{200, 130});
        pages->addPage().addCentred(sprite("target-y.png"));
        pages->addPage().addCentred(sprite("target-r.png"));
        return pages;
    }());

    auto typing = make<EditBox>(Size{210, 50}, 24, Color{30, 30, 30});
    // Placed behind the text, which would otherwise be covered by the block.
    typing->add(colourBlock({240, 240, 240}, {210, 50}), -1);
    typing->insertText("typed 文字");
    add("edit box", typing);
    return shown;
}

TEST_P(Gallery, EveryNodeTypeShowsItself) {
    scene().add(make<ColorLayer>(Color{20, 30, 50}), -2);
    const auto shown = everyNodeType();
    // The list holds 18 nodes and so fills the grid exactly. One more needs another row or column,
    // or it would have no tile and no count.
    ASSERT_LE(shown.size(), std::size_t{columns * rows});
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& [name, node] = shown[i];
        const auto centre = tileCentre(static_cast<int>(i));
        node->setAnchor(Anchor::centre); // layers and views are otherwise placed by their corner
        scene().addAt(node, centre + Vec2(0, 10));
        scene().addAt(make<Label>(name, 18, Color{200, 220, 255}), centre - Vec2(0, tile.height / 2 - 14));
    }
    // Lets particles spread and the moving nodes get under way before the picture is taken.
    play(1.5f);

    const auto counts = coloursInTiles(photograph("nodes"));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The count takes in the tile's background and the name's lettering as well as the node.
        EXPECT_GT(counts[i], 30u) << shown[i].first << " shows little more than its name";
    }
}

// The pieces that dialogs and tutorials are made of, each over the same backdrop.
TEST_P(Gallery, TheInterfaceKitShowsInItsLanguage) {
    scene().add(seaBackdrop(), -2);
    play(0);
    // Without a name it is not saved, and serves only as the picture that the later ones are
    // compared with.
    const auto backdrop = photograph();

    const auto dialog = scene().add(make<LayerWithTitle>(localized("Setting"), 760));
    addSoundSwitches(*dialog->panel, 520);
    const auto stepper = QVControlStepper::create(sprite("button_sub.png"), sprite("button_add.png"), label("0"),
                                                  nineSlice("common-stepper-bg.png", {39, 35, 1.5f, 1}, {225, 71}), 0);
    stepper->setMaximumValue(100);
    stepper->setValue(12);
    dialog->panel->addAt(stepper, {dialog->panel->width() / 2, 270});
    dialog->panel->addAt(greenButton("Confirm", [] {}), buttonRowCentre());
    CommonUtils::showMsg(localized("NeedServer")); // gone before the next picture
    play(1);
    // All 18 tiles have to change, including those that the panel does not reach.
    EXPECT_EQ(changedTiles(backdrop, photograph("titled-dialog")), columns * rows) << "the screen is dimmed";
    dialog->remove();

    scene()
        .add(make<LayerFullScreen>(localized("DailyTask"), true))
        ->addAt(CourseUtils::createCourseTap(), Vec2(screen.width / 2, screen.height / 2));
    play(1);
    // Three of the 18 tiles may stay as they were.
    EXPECT_GE(changedTiles(backdrop, photograph("full-screen-dialog")), columns * (rows - 1));
    // This takes away the backdrop along with the dialog, so a new one is added for the tutorial.
    engine().runningScene()->removeChildren();

    scene().add(seaBackdrop(), -2);
    // The layers are the backdrop at -2, the shade at -1 and the tutorial's pieces at 0, above
    // both. The drag below runs through the middle of the lit circle, at a height of 680.
    scene().add(Shades::withSpotlights({{{384, 680}, 240}}), -1);
    scene().addAt(CourseUtils::createCourseMsgNode(localized("Course_11"), false, true), {384, 1024});
    scene().addAt(CourseUtils::createCourseBoxNode(sprite("target-g.png"), true, false), {384, 410});
    scene().add(CourseUtils::createCourseDrag({300, 680}, {470, 680}));
    scene().addAt(CourseUtils::createCourseTap(), {384, 560});
    play(1.5f); // mid-stroke: the dragging finger rests unseen for a while after each

    EXPECT_EQ(changedTiles(backdrop, photograph("tutorial")), columns * rows) << "the screen is shaded";
}

INSTANTIATE_TEST_SUITE_P(, Gallery, testing::Values("en", "zh"));

} // namespace
} // namespace qv::test
