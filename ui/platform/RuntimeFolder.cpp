// Chooses, makes and names the private runtime folder where the session named none.
#include "platform/RuntimeFolder.h"

#include "platform/DisplayCheck.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace polinetta::ui {

// Works out a folder's name from text alone, then makes that folder, checks it and only then names
// it in XDG_RUNTIME_DIR; a failed check leaves the environment untouched.
std::string FallbackRuntimeFolder(std::string_view temporaryFolder, std::string_view user) {
    std::string folder(temporaryFolder.empty() ? "/tmp" : temporaryFolder);
    // "/tmp//" becomes "/tmp", while a lone "/" stays, giving "/runtime-user" without a doubled
    // slash.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder + (folder == "/" ? "" : "/") + "runtime-" + std::string(user);
}

void SetPrivateRuntimeFolderWhereNone() {
    if (IsSet("XDG_RUNTIME_DIR")) {
        return;
    }
    const uid_t user = getuid();
    const passwd* entry = getpwuid(user);
    const char* temporary = std::getenv("TMPDIR");
    const std::string folder =
        FallbackRuntimeFolder(temporary != nullptr ? temporary : "",
                              entry != nullptr ? entry->pw_name : std::to_string(user));
    // The result is ignored, since a folder left from before also makes this fail; lstat settles
    // both cases and, unlike stat, rejects a symbolic link.
    mkdir(folder.c_str(), S_IRWXU);
    struct stat seen {};
    if (lstat(folder.c_str(), &seen) != 0 || !S_ISDIR(seen.st_mode) || seen.st_uid != user) {
        return;
    }
    if ((seen.st_mode & 07777) != S_IRWXU && chmod(folder.c_str(), S_IRWXU) != 0) {
        return;
    }
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

} // namespace polinetta::ui
