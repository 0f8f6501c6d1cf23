// A private runtime folder where the session gives none, chosen as Qt would choose it.
#pragma once

#include <string>
#include <string_view>

namespace polinetta::ui {

// The folder Qt falls back to for XDG_RUNTIME_DIR: runtime-<user> in the temporary folder
// (TMPDIR, else /tmp).
std::string FallbackRuntimeFolder(std::string_view temporaryFolder, std::string_view user);

// Where XDG_RUNTIME_DIR is unset (su, some ssh sessions), sets it to FallbackRuntimeFolder, made
// if missing, once it is a folder of the user's own that only the user may enter, as Qt makes
// it. Qt itself would make the same folder and print a warning for it, and libwayland two
// errors before a Wayland connection that cannot be made anyway. Otherwise sets nothing. Called
// before any other thread runs, as it sets the environment.
void SetPrivateRuntimeFolderWhereNone();

} // namespace polinetta::ui
