// The arena count is the user's wherever the user's environment names one.
#include "startup/MallocArenas.h"

#include <QTest>

namespace polinetta::ui::testing {
namespace {

// One case: the two variables' values as handed to UserChoseArenaCount, and the answer expected. A
// null pointer stands for a variable that is not set, "" for one set to nothing. The two must stay
// apart: an empty arenaMax counts as a choice, while empty tunables do not.
struct ArenaSetting {
    const char* what;
    const char* arenaMax;
    const char* tunables;
    bool chosen;
};

// The tunables rows pin down whole-name matching in a colon-separated list: arena_max counts
// first, last or alone, but neither arena_maximum nor x.glibc.malloc.arena_max does.
constexpr ArenaSetting ArenaSettings[] = {
    {"nothing set", nullptr, nullptr, false},
    {"MALLOC_ARENA_MAX", "4", nullptr, true},
    {"MALLOC_ARENA_MAX set empty", "", nullptr, true},
    {"the tunable alone", nullptr, "glibc.malloc.arena_max=1", true},
    {"the tunable among others", nullptr, "glibc.malloc.tcache_count=0:glibc.malloc.arena_max=8",
     true},
    {"the tunable first of others", nullptr, "glibc.malloc.arena_max=8:glibc.malloc.check=0", true},
    {"other tunables only", nullptr, "glibc.malloc.arena_test=2:glibc.malloc.mmap_max=0", false},
    {"a longer name that starts alike", nullptr, "glibc.malloc.arena_maximum=2", false},
    {"the name inside another", nullptr, "x.glibc.malloc.arena_max=2", false},
    {"tunables set empty", nullptr, "", false},
    {"both", "2", "glibc.malloc.arena_max=3", true},
};

class MallocArenasTest : public QObject {
    Q_OBJECT

private slots:
    // QVERIFY2 leaves the slot at the first mismatch, so later rows then go unchecked; the row's
    // text names the one that failed.
    void theUsersCountWins() {
        for (const ArenaSetting& setting : ArenaSettings) {
            QVERIFY2(UserChoseArenaCount(setting.arenaMax, setting.tunables) == setting.chosen,
                     setting.what);
        }
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_APPLESS_MAIN(polinetta::ui::testing::MallocArenasTest)
#include "MallocArenasTest.moc"
