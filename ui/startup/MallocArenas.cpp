// Sets the arena count where the user's environment leaves it to the program.
#include "startup/MallocArenas.h"

#include <cstdlib>
#include <malloc.h>
#include <string_view>
#include <sys/resource.h>

namespace polinetta::ui {

bool UserChoseArenaCount(const char* arenaMax, const char* tunables) {
    if (arenaMax != nullptr) {
        return true;
    }
    // name=value pairs joined by colons; glibc takes the last of a name, so any one counts.
    constexpr std::string_view Tunable = "glibc.malloc.arena_max=";
    std::string_view rest = tunables != nullptr ? tunables : "";
    while (!rest.empty()) {
        const std::size_t end = rest.find(':');
        if (rest.substr(0, end).starts_with(Tunable)) {
            return true;
        }
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return false;
}

bool AddressSpaceLimited() {
    rlimit limit{};
    return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

void ChooseMallocArenas() {
    if (!UserChoseArenaCount(std::getenv("MALLOC_ARENA_MAX"), std::getenv("GLIBC_TUNABLES"))) {
        mallopt(M_ARENA_MAX, AddressSpaceLimited() ? 1 : 2);
    }
}

} // namespace polinetta::ui
