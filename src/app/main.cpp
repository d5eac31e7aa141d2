#include <cstdio>

#include "app/Options.h"

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseOptions(argc, argv);
    if (!parsed.options) {
        std::FILE* stream = parsed.exitCode == 0 ? stdout : stderr;
        std::fprintf(stream, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    std::fprintf(stderr, "joyvanta: the game is not assembled yet\n");
    return 1;
}
