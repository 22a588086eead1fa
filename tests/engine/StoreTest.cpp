/*
 * Opens, closes and harms a save on the real file system and checks what the next Store reads from
 * it. A Store holds its folder for as long as it lives and writes pending values when it closes,
 * so scopes and temporaries decide when data reaches the disk. Trouble met on the way is fetched
 * with takeTrouble, while the values stay readable.
 */
#include "engine/Stage.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace saltmarrow {
namespace {

namespace fs = std::filesystem;

struct Save : Stage {
    // The space, quote, percent sign and question mark have a meaning in SQL or in URIs, so every
    // test here also proves that the path is passed on unharmed.
    const fs::path folder = application().dataFolder / "it's 100% mine?";
    const fs::path file = folder / "save.db";

    // The temporary Store closes at the end of the statement, which both writes the coins and
    // frees the folder for the next one.
    void saveCoins(int coins) const { Store(folder).setInt("coins", coins); }
};

TEST_F(Save, ValuesKeepTheirTypesAcrossARestart) {
    {
        Store first(folder);
        first.setInt("coins", -5);
        first.setFloat("volume", 2);
        first.setString("name'; --", "12");
        first.setInt("gone", 1);
        first.commit();
        // This comes after the commit, so closing the store has to carry the deletion to the file.
        first.deleteKey("gone");
    }
    Store second(folder);
    EXPECT_EQ(second.takeTrouble(), Store::Trouble::None);
    EXPECT_EQ(second.all(), (Store::Values{{"coins", -5}, {"volume", 2.F}, {"name'; --", "12"}}));
    // A stored float is not converted: asking for it as an int gives the fallback, 9.
    EXPECT_EQ(second.getInt("volume", 9), 9);
}

TEST_F(Save, ACrashKeepsWholeFramesOnly) {
    const pid_t child = fork();
    if (child == 0) {
        Store doomed(folder);
        doomed.setInt("coins", 100);
        doomed.commit();
        doomed.setInt("coins", 40);
        // _exit skips destructors, so the uncommitted 40 is lost as in a crash. The parent waits
        // for the child to end before it opens the same folder.
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    EXPECT_EQ(Store(folder).getInt("coins"), 100);
}

TEST_F(Save, ASecondGameIsRefused) {
    const Store first(folder);
    EXPECT_THROW(Store{folder}, Error);
}

TEST_F(Save, ADamagedSaveIsSetAsideAndTheLastGoodOneReturns) {
    saveCoins(70);
    const std::string good = *readFile(file);
    int round = 0;
    // Tries three kinds of damage: junk, a file cut in half and an empty one. The store closes at
    // the end of each round, so the next damage hits a closed file, and the set-aside copies are
    // numbered 1 to 3.
    for (const std::string& damage : {std::string(5000, 'x'), good.substr(0, good.size() / 2), std::string()}) {
        ASSERT_TRUE(writeFile(file, damage));
        Store store(folder);
        EXPECT_EQ(store.takeTrouble(), Store::Trouble::RestoredFromCopy);
        EXPECT_EQ(store.getInt("coins"), 70);
        EXPECT_EQ(readFile(fmt::format("{}.damaged-{}", file.string(), ++round)), damage);
    }

    ASSERT_TRUE(writeFile(file, "rubbish") && writeFile(folder / "save.good.db", "more rubbish"));
    EXPECT_EQ(Store(folder).takeTrouble(), Store::Trouble::StartedAfresh);
    saveCoins(3);
    EXPECT_EQ(Store(folder).getInt("coins"), 3);
}

TEST_F(Save, NumbersBeyondAnIntStopAtItsEnds) {
    saveCoins(70);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // Goes through SQLite directly because setInt cannot pass such numbers: 5000000000 is above
    // the int range and -2147483649 is one below it. Wrapping instead of clamping would turn a
    // fortune into some unrelated amount.
    ASSERT_EQ(sqlite3_exec(database,
                           "INSERT OR REPLACE INTO settings VALUES ('coins', 5000000000), ('gems', -2147483649)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    const Store store(folder);
    EXPECT_EQ(store.getInt("coins"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.getInt("gems"), std::numeric_limits<int>::min());
}

TEST_F(Save, AFullDiskIsReportedAndTheWritesAreTriedAgain) {
    saveCoins(70);
    {
        Store store(folder);
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit noRoom{0, usual.rlim_max};
        // Writing past the size limit raises SIGXFSZ, which ends the process by default. Ignored,
        // it leaves the write to fail with an error that the store can report.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &noRoom);
        store.setInt("coins", 80);
        store.commit();
        // The limit has to be lifted before the store goes out of scope, because closing is what
        // tries the failed write again and saves the 80.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
        EXPECT_EQ(store.takeTrouble(), Store::Trouble::CannotSave);
    }
    EXPECT_EQ(Store(folder).getInt("coins"), 80);
}

TEST_F(Save, AReadOnlyFolderIsReportedAndStillRead) {
    saveCoins(70);
    fs::permissions(folder.parent_path(), fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    constexpr uid_t nobody = 65534; // permissions do not bind root
    const uid_t user = geteuid();
    // For root this switches the effective user alone, so the switch back below is still allowed.
    // The permissions are changed beforehand, while the process still owns the files.
    ASSERT_EQ(seteuid(user == 0 ? nobody : user), 0);
    {
        Store store(folder);
        EXPECT_EQ(store.takeTrouble(), Store::Trouble::CannotSave);
        EXPECT_EQ(store.getInt("coins"), 70);
        // This write has nowhere to go; closing the store must cope with that and leave the 70 in
        // the file.
        store.setInt("coins", 0);
    }
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Store(folder).getInt("coins"), 70);
}

} // namespace
} // namespace saltmarrow
