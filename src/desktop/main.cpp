/*
 * Parses the options, opens the game and runs it, and turns a failure of either step into a
 * message and a failing exit status.
 */
#include "app/GameApplication.h"
#include "desktop/DesktopGame.h"

int main(int argc, char** argv) {
    const auto parsed = qv::parseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;

    const auto game = qv::DesktopGame::open(std::get<qv::Options>(parsed));
    const auto failure = game ? (*game)->device().run(qv::startGame) : game.failure();
    if (failure) qv::complain(failure->reason);
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
