#include "app/DesktopHandOver.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace radarline {

int handOverToDesktop(char** argv, std::ostream& err) {
    // This program's own file, not whatever the command's first word names: the desktop program is the
    // one installed with it, never one found on the PATH or in the current folder.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        err << "radarline: cannot find this program's folder to start " << kDesktopProgram << ": "
            << ec.message() << "\n";
        return 2;
    }
    const std::string desktop = (self.parent_path() / kDesktopProgram).string();
    err.flush();
    ::execv(desktop.c_str(), argv);
    err << "radarline: a window or a screenshot needs " << desktop
        << ", which cannot be started: " << std::strerror(errno) << "\n";
    return 2;
}

} // namespace radarline
