/*
 * Parses the options, starts the game and runs its loop; the exit status is the parser's, 1 when
 * the start fails, or the loop's own.
 */
#include <cstdio>
#include <string>

#include "app/GameApp.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseOptions(argc, argv);
    if (!parsed.options) {
        std::FILE* stream = parsed.exitCode == 0 ? stdout : stderr;
        std::fprintf(stream, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    app::GameApp game;
    std::string error;
    if (!game.Start(app::ToStartSettings(*parsed.options), error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return game.RunUntilQuit();
}
