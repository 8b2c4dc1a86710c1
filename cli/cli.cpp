#include "cli/cli.h"

#include <cstdio>
#include <cstring>

#include "model/design_state.h"

namespace lodrex {

bool is_cli_invocation(int argc, char** argv) {
    if (argc < 2) return false;
    const char* a = argv[1];
    return std::strcmp(a, "calc") == 0 || std::strcmp(a, "report") == 0 || std::strcmp(a, "new") == 0 ||
           std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0 || std::strcmp(a, "--version") == 0;
}

int run_cli(int argc, char** argv) {
    (void)argc;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("lodrex %s\n", kProgramVersion);
        return 0;
    }
    std::printf("usage: lodrex [FILE.lodrex]\n");
    return 0;
}

}  // namespace lodrex
