/*
 * Opens a window with an OpenGL ES 2 context, shows one frame, and reports when that was and how
 * much memory it took at most. Given "minimised", it then hides the window and also reports the
 * cost of idling.
 */
#include <GLES2/gl2.h>
#include <SDL.h>

#include "Readings.h"

// The floor of the desktop figures: a window like the game's, cleared once. No shader, no texture, no sound.
int main(int argc, char** argv) {
    using namespace qv::probe;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 768, 1366, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "bench-bare: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    reportShown();
    report("peak_mb", megabytes("VmHWM:"));
    if (argc < 2 || std::string_view(argv[1]) != "minimised") return EXIT_SUCCESS;

    SDL_HideWindow(window);
    // Measures from a second thread while the main one sleeps in SDL_WaitEvent; the quit event
    // wakes it and ends the loop.
    const std::jthread watcher([] {
        reportIdleCost();
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
}
