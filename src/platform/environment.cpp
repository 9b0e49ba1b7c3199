/*
 * Works out the per-user folders for data, state and cache: an XDG variable names the base, a
 * fixed path under the home folder stands in for it, and "quendale" is appended without touching
 * the disk.
 */
#include "platform/environment.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace quendale {
namespace {

std::filesystem::path HomeFolder() {
    // An empty HOME counts as unset, and then the account database is asked.
    if (std::string home = EnvironmentVariable("HOME"); !home.empty()) return home;
    const passwd* account = getpwuid(getuid());
    return account ? account->pw_dir : "";
}

std::filesystem::path GameFolder(const char* baseVariable, const char* baseInHome) {
    std::filesystem::path base = EnvironmentVariable(baseVariable);
    // A relative value is ignored just like an empty one: with XDG_DATA_HOME=data and
    // HOME=/home/player the result is /home/player/.local/share/quendale.
    if (!base.is_absolute()) {
        const std::filesystem::path home = HomeFolder();
        if (home.empty()) throw std::runtime_error(fmt::format("neither {} nor HOME is set", baseVariable));
        base = home / baseInHome;
    }
    return base / "quendale";
}

}  // namespace

std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path DefaultDataFolder() {
    return GameFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path DefaultStateFolder() {
    return GameFolder("XDG_STATE_HOME", ".local/state");
}

std::filesystem::path DefaultCacheFolder() {
    return GameFolder("XDG_CACHE_HOME", ".cache");
}

}  // namespace quendale
