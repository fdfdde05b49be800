/*
 * Plays a level with a bot until it is decided or a fault shows, and sums up such runs. One seed
 * feeds both the session and the bot's separate random engine.
 */
#include "playtest/play/Run.h"

namespace qv::playtest {

Run play(Session& session, const Trial& trial, Bot bot, std::uint64_t seed) {
    Run run{seed};
    std::seed_seq scrambled{seed};
    RandomEngine random(scrambled);
    session.start(trial, seed);
    while (!session.isOver() && !session.fault) {
        const auto shown = session.shownSwipe();
        const Swap move = run.moves.emplace_back(shown ? *shown : bot(session.level(), random));
        // A swipe that fails with a fault of its own keeps that one, which says more.
        if (!session.swipe(move) && !session.fault) session.fault = "a legal move was refused";
    }
    run.won = session.isWon();
    run.score = session.level().score;
    run.stars = session.level().stars();
    run.frames = session.frames;
    run.fault = session.fault;
    return run;
}

Run play(const Trial& trial, Bot bot, std::uint64_t seed) {
    Session session;
    return play(session, trial, bot, seed);
}

void Tally::add(const Run& run) {
    ++runs;
    wins += run.won;
    winsBeforeAMove += run.won && run.moves.empty();
    // Only wins are counted, so the four entries add up to `wins`.
    stars[run.stars] += run.won;
    moves += std::ssize(run.moves);
    frames += run.frames;
    faults += run.fault.has_value();
}

} // namespace qv::playtest
