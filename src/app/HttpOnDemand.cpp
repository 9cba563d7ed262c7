#include "app/HttpOnDemand.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>
#include <vector>

namespace radarline {

namespace {

using OpenTransport = HttpTransport* (*)(const char* host, int port);

// Where the module may be, from this program's own file: never from the PATH, the current folder or
// the environment, so that nothing outside the install decides what code the game runs.
std::vector<std::filesystem::path> moduleCandidates(std::string& error) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        error = "cannot find this program's folder: " + ec.message();
        return {};
    }
    const std::filesystem::path folder = self.parent_path();
    return {folder / kHttpModule,
            (folder / RADARLINE_HTTP_MODULE_FROM_PROGRAM / kHttpModule).lexically_normal()};
}

// Opened once; a module that could not be opened is not tried again.
OpenTransport moduleEntry(std::string& error) {
    static std::string failure;
    static const OpenTransport entry = [] {
        std::string why;
        for (const std::filesystem::path& file : moduleCandidates(why)) {
            if (!std::filesystem::exists(file)) {
                continue;
            }
            void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handle == nullptr) {
                const char* message = ::dlerror();
                failure = message != nullptr ? message : file.string() + " cannot be opened";
                return OpenTransport{};
            }
            auto found = reinterpret_cast<OpenTransport>(::dlsym(handle, "radarline_open_http_transport"));
            if (found == nullptr) {
                failure = file.string() + " is not the game's HTTP module";
            }
            return found;
        }
        failure = why.empty() ? std::string(kHttpModule) + " is not installed with the game" : why;
        return OpenTransport{};
    }();
    if (entry == nullptr) {
        error = failure;
    }
    return entry;
}

} // namespace

std::unique_ptr<HttpTransport> openHttpTransport(const std::string& host, int port, std::string& error) {
    const OpenTransport open = moduleEntry(error);
    if (open == nullptr) {
        return nullptr;
    }
    std::unique_ptr<HttpTransport> transport(open(host.c_str(), port));
    if (!transport) {
        error = "the HTTP transport could not start";
    }
    return transport;
}

} // namespace radarline
