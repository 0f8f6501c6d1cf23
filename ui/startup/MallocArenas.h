// The malloc arenas the start-up's helper threads share with the GUI thread.
#pragma once

namespace polinetta::ui {

// Whether the user chose the arena count: MALLOC_ARENA_MAX set, or glibc.malloc.arena_max among
// the tunables of GLIBC_TUNABLES (either may be null: unset).
bool UserChoseArenaCount(const char* arenaMax, const char* tunables);

// Two malloc arenas, unless the user chose a count: fontconfig's reading, the first helper
// thread, makes the second, so that it does not queue with the GUI thread for the main heap's
// lock while the application object is made; the later helpers (the session bus, the captions'
// drawing) and Qt's own threads each take whichever of the two is free. With a single heap they
// would queue for its lock; with glibc's default, one arena for each thread, each arena would
// keep its own pages and reserve 64 MiB of address space. Under a limit on the address space
// (ulimit -v), even the second arena's 64 MiB would take a large share of it: the main heap is
// then the only one.
void ChooseMallocArenas();

// Whether the user limited the program's address space.
bool AddressSpaceLimited();

} // namespace polinetta::ui
