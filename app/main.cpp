// lodrex: the command line without Qt. The window, the PDF report, the drawings and the
// screenshot are handed to lodrex-gui, the Qt program installed with it, with the same arguments.
#include <errno.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iostream>

#include "cli/command_line.h"

namespace {

namespace fs = std::filesystem;

// lodrex-gui beside this program (the build tree), or where the package installs it.
fs::path gui_program() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    const fs::path dir = ec ? fs::path(".") : self.parent_path();
    for (const fs::path& candidate : {dir / "lodrex-gui", dir / "../libexec/lodrex/lodrex-gui"})
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    return dir / "lodrex-gui";
}

int exec_gui(int argc, char** argv) {
    const fs::path gui = gui_program();
    std::cout.flush();
    argv[0] = const_cast<char*>(gui.c_str());
    (void)argc;
    ::execv(gui.c_str(), argv);
    std::cerr << "lodrex: could not start " << gui.string() << " (" << std::strerror(errno) << ")\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const auto hand_on = [&](auto&&...) { return exec_gui(argc, argv); };
    return lodrex::run_command_line(argc, argv, {hand_on, hand_on, hand_on});
}
