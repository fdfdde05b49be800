/*
 * Plays the game's installed sounds through the real mixer and compares the output, sample by
 * sample or by its peak, with the same files decoded directly. The mixer works in its own thread,
 * so the fixture offers two ways to meet it: catchUp() waits until earlier calls are done, and
 * listen() records what is mixed. The fixture is also the log that the audio complains to, which
 * is how catchUp() learns that its turn has come.
 */
#include <filesystem>
#include <future>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/desktop/MixerAudio.h"
#include "platform/system/Disk.h"

namespace qv::test {
namespace {

using namespace std::chrono_literals;

// Both channels are counted: 44100 for the left and as many for the right.
constexpr std::size_t samplesPerSecond = 44100 * 2;

int peakOf(std::span<const Sint16> samples) {
    int peak = 0;
    // Widened to int before abs, because the lowest 16-bit value has no positive counterpart. No
    // samples give a peak of 0.
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The real mixer, playing to nobody far faster than real time.
class Sound : public testing::Test, protected Log {
protected:
    Sound() {
        // The driver writes its output to a file, here one that discards it, and with no delay
        // between blocks. All three must be set before the audio is opened below.
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", true);
        setenv("SDL_DISKAUDIODELAY", "0", true);
        SDL_LogSetOutputFunction(nullptr, nullptr);
        audio.emplace(static_cast<Log&>(*this));
        catchUp();
    }

    // Calls are carried out in order, so the complaint about this file comes after all before it.
    void catchUp() {
        // A promise can be fulfilled only once, so each wait needs a new one. A further complaint
        // before the next catchUp() would throw.
        complaint = {};
        auto heard = complaint.get_future();
        audio->playEffect("/dev/null", 1);
        // Let go again, so that nothing remembered of the file can keep the next catchUp() from
        // hearing a complaint.
        audio->unloadEffect("/dev/null");
        ASSERT_EQ(heard.wait_for(60s), std::future_status::ready);
        EXPECT_EQ(heard.get(), "/dev/null");
    }

    void debug(std::string_view, std::string_view) override {}
    void badAsset(std::string_view name, std::string_view) override { complaint.set_value(std::string(name)); }

    static std::vector<Sint16> decode(const std::string& path) {
        // Converts to the format of the opened mixer, so it needs the fixture's audio to be open.
        // The samples are copied out before the chunk is freed.
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
        if (!chunk) return {};
        const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
        return {first, first + chunk->alen / sizeof *first};
    }

    // So many samples of the output, from the first sound that `start` causes.
    static std::vector<Sint16> listen(std::size_t count, const std::function<void()>& start) {
        std::vector<Sint16> heard;
        std::atomic<bool> enough = false;
        std::function<void(std::span<const Sint16>)> keep = [&](auto block) {
            // Skips the silent blocks before the sound, then keeps whole blocks. A sound that
            // begins with a block therefore lines up with its decoded samples from index 0.
            if (!enough && (!heard.empty() || peakOf(block) > 0)) heard.insert(heard.end(), block.begin(), block.end());
            enough = heard.size() >= count;
        };
        const auto tap = [](void* keeper, Uint8* bytes, int length) {
            (*static_cast<decltype(keep)*>(keeper))({reinterpret_cast<Sint16*>(bytes), length / sizeof(Sint16)});
        };
        // Installed before start(), so that the first block cannot be missed.
        Mix_SetPostMix(tap, &keep);
        start();
        for (int waited = 0; !enough && waited < 6000; ++waited) std::this_thread::sleep_for(10ms);
        // The mixer's thread fills `heard` until the tap is taken off, so it is not touched here
        // before that.
        Mix_SetPostMix(nullptr, nullptr);
        // Cuts the surplus of the last block, or fills up with silence if the 60 seconds ran out.
        heard.resize(count);
        return heard;
    }

    const std::string folder = installedAssetFolder() + "sound/";
    std::promise<std::string> complaint;
    // Declared after the promise and so destroyed before it, as the audio may complain for as long
    // as it lives.
    std::optional<MixerAudio> audio;
};

TEST_F(Sound, EverySoundStartsAtOnceAndIsNeitherFaintNorClipped) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(file.path().filename());
        const auto samples = decode(file.path());
        const int peak = peakOf(samples);
        ASSERT_THAT(peak, testing::AllOf(testing::Gt(2000), testing::Lt(24000)));
        // The first 3528 samples, 40 milliseconds, must rise above a twentieth of the peak: above
        // 1000 for a peak of 20000.
        EXPECT_GT(peakOf(std::span(samples).first(samplesPerSecond / 25)), peak / 20);
    }
}

TEST_F(Sound, MusicLoopsWithoutAGap) {
    const auto once = decode(folder + "bgm_game.mp3");
    // That is 76.8 seconds, or 6773760 samples. Padding left in the file would be heard as a gap
    // at each repeat.
    ASSERT_EQ(once.size(), samplesPerSecond * 128 * 60 / 100)
        << "128 beats at 100 a minute, without the encoder's padding";
    // Listens one second past the end, so that the seam and the start of the second round are
    // compared too.
    const auto heard = listen(once.size() + samplesPerSecond, [&] { audio->playMusic(folder + "bgm_game.mp3"); });
    int worst = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) worst = std::max(worst, std::abs(heard[i] - once[i % once.size()]));
    EXPECT_LE(worst, 2);
}

TEST_F(Sound, AnEffectIsAsLoudAsItsGainTimesTheVolume) {
    const auto coin = decode(folder + "coin.mp3");
    audio->setEffectsVolume(0.5f);
    const auto heard = listen(coin.size(), [&] { audio->playEffect(folder + "coin.mp3", 0.5f); });
    // A volume of 0.5 times a gain of 0.5 leaves a quarter of the peak, give or take rounding.
    EXPECT_NEAR(peakOf(heard), peakOf(coin) / 4, 2);
}

TEST_F(Sound, AnEffectLetGoAfterOthersSoundsAsBeforeWhenPlayedAgain) {
    const auto coin = decode(folder + "coin.mp3");
    const auto play = [&] { audio->playEffect(folder + "coin.mp3", 1); };
    const auto first = listen(coin.size(), play);
    // Silent, and more than the mixer keeps decoded, so that the coin has to be decoded again.
    for (const auto* name : {"lottery", "cheer", "win", "v_unbelievable", "p_magic", "clear_magic"}) {
        audio->playEffect(folder + name + ".mp3", 0);
    }
    // Waits until all six have been loaded, so that they have had their chance to push the coin
    // out.
    catchUp();
    EXPECT_EQ(peakOf(first), peakOf(coin));
    EXPECT_TRUE(listen(coin.size(), play) == first);
}

} // namespace
} // namespace qv::test
