/*
 * Drives the game's three ways of downloading bundles against local servers and checks the screen,
 * the stored hash and the folders on disk. A shared fixture owns one server and one session; the
 * fixtures derived from it differ in the settings they pass to `open`: a manifest with backup
 * addresses, a single bundle, or a list to pick from. Most tests put a server into a halfway
 * state, tap, and then wait for something to show on screen before they look at the files. Since
 * success and failure can leave similar screens, the folder contents decide which of them
 * happened.
 */
#include "engine/assets/Atlases.h"
#include "meta/downloads/Bundle.h"
#include "platform/BundleFormat.h"
#include "platform/HttpFetch.h"
#include "playtest/BundleServer.h"
#include "playtest/MapSetup.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using enum BundleServer::Halfway;

constexpr const char* regatta = "Regatta.zip";

class DownloadTest : public testing::Test {
protected:
    DownloadTest() { server.publish({"Regatta"}); }

    // The settings go in before the map is opened. The 3 matches the Level 4 that the tests then
    // tap.
    void open(const std::map<std::string, std::string>& settings) {
        setDownloadSettings(settings);
        openMapAfter(game, 3);
    }
    // Uses `openMap` where `open` uses `openMapAfter`, so the session carries on from what it had
    // stored.
    void restart() {
        game.restart();
        openMap(game);
    }
    void await(const std::function<bool()>& done) { awaitDownload(game, done); }
    void awaitNode(std::string_view name) {
        await([&] { return game.shows(name); });
    }
    void awaitText(std::string_view text) {
        await([&] { return game.showsText(text); });
    }
    // Accepts a fill between 0.49 and 0.51, which is where a stalled transfer holds the bar. The
    // bar must already exist, because the result of `find` is dereferenced.
    void awaitHalf(std::string_view bar) {
        await([&] { return std::abs(game.find(bar)->image().fillAmount - 0.5F) < 0.01F; });
    }
    static std::vector<std::string> filesIn(const char* folder) {
        std::vector<std::string> names;
        // With an error code the iterator of a folder that does not exist is simply at its end, so
        // the list comes back empty instead of the call throwing. The order of names is
        // unspecified, so compare at most one name in order.
        std::error_code missing;
        for (const auto& file : fs::directory_iterator(application().dataFolder / folder, missing))
            names.push_back(file.path().filename().string());
        return names;
    }

    // Declared before the session, so it is built first and is still there while the session is
    // torn down.
    BundleServer server;
    Session game;
};

TEST_F(DownloadTest, WithoutAddressesThereAreNoButtons) {
    openMapAfter(game, 3);
    EXPECT_FALSE(game.shows("Downloads"));
    tapThrough(game, {"Level 4"});
    EXPECT_TRUE(game.shows("TargetScreen"));
    EXPECT_FALSE(game.shows("Update"));
}

class LoaderTest : public DownloadTest {
protected:
    LoaderTest() {
        // Members are built before this body runs, so `backup` can already give its addresses
        // although it is declared last.
        open({{"manifest", server.address("manifest.zip")},
              {"bundle", server.address(regatta)},
              {"backupManifest", backup.address("manifest.zip")},
              {"backupBundle", backup.address(regatta)}});
    }

    // Can be called again after `finish`, which leaves the target screen open; the level is tapped
    // only when that screen is not showing.
    void begin() {
        if (!game.shows("TargetScreen")) tapThrough(game, {"Level 4"});
        game.tap("Update");
    }
    // Waits for the download screen to go away by itself, then checks that the player is back at
    // the goal of level 4 and can play.
    void finish() {
        await([&] { return !game.shows("DownloadScreen"); });
        game.advance(1);
        EXPECT_TRUE(game.canTap("TargetScreen/Play"));
        EXPECT_THAT(game.textOf("TargetScreen/Title"), testing::HasSubstr("4"));
    }
    void fetch() {
        begin();
        finish();
    }
    static std::string storedHash() { return store().getString("HashCodescenes"); }

    BundleServer backup;
};

TEST_F(LoaderTest, DownloadsEachVersionOnceWithTrueProgress) {
    server.setHalfway(regatta, Stall);
    begin();
    awaitHalf("DownloadScreen/Fill");
    EXPECT_EQ(storedHash(), "");
    game.advance(4.1);
    EXPECT_NE(game.textOf("DownloadScreen/Message"), "Downloading Game Assets") << "a hint passes the time";
    server.setHalfway(regatta, GoOn);
    finish();
    EXPECT_EQ(storedHash(), versionHash(server.contentsOf(regatta)));
    EXPECT_TRUE(scenes().isDefined("Regatta"));

    // The manifest still names the version in the cache, so the second fetch adds no request for
    // the bundle and the count stays at 1.
    restart();
    fetch();
    EXPECT_EQ(server.requestsFor(regatta), 1);

    // A new version has another hash. The cache must then hold that file alone, which shows that
    // the old one was removed.
    server.publish({"Regatta"}, 2);
    fetch();
    EXPECT_EQ(storedHash(), versionHash(server.contentsOf(regatta)));
    EXPECT_THAT(filesIn("BundleCache"), ElementsAre(storedHash()));

    // The file keeps its name but not its contents, so the repair proves that the contents are
    // checked and not just the name.
    ASSERT_TRUE(writeFile(cachedBundleFile(storedHash()), "rot"));
    fetch();
    EXPECT_EQ(readFile(cachedBundleFile(storedHash())), server.contentsOf(regatta));
}

TEST_F(LoaderTest, TurnsToTheBackupAddresses) {
    server.serve("manifest.zip", "<html>moved</html>");
    // Version 2 differs from what the main server published, so the stored hash tells which server
    // the bundle came from.
    backup.publish({"Regatta"}, 2);
    begin();
    awaitText("BL");
    finish();
    EXPECT_EQ(storedHash(), versionHash(backup.contentsOf(regatta)));
    EXPECT_EQ(server.requestsFor(regatta), 0);
}

TEST_F(LoaderTest, RetriesEveryTwoSecondsUntilItIsClosed) {
    server.serve("manifest.zip", "");
    // Letting fetches finish within each frame makes the number of attempts depend on game time
    // alone, not on the speed of the machine.
    game.afterFrame = HttpFetch::waitUntilIdle;
    begin();
    // Seven seconds hold attempts at about 0, 2, 4 and 6: the first goes to the main server, the
    // other three to the backup.
    game.advance(7);
    EXPECT_EQ(server.requestsFor("manifest.zip"), 1);
    EXPECT_EQ(backup.requestsFor("manifest.zip"), 3);
    EXPECT_TRUE(game.showsText("The download failed. Trying again...")) << "the machine is online";

    game.tap("DownloadScreen/Close");
    // Time enough for three more attempts; the unchanged count shows that closing the screen ends
    // them.
    game.advance(7);
    EXPECT_EQ(backup.requestsFor("manifest.zip"), 3);
    server.publish({"Regatta"});
    fetch();
}

TEST_F(LoaderTest, WaitsForAConnectionAndLaterNeedsNone) {
    application().isOnline = false;
    begin();
    EXPECT_TRUE(game.showsText("Connect to Internet for Downloading Game Assets"));

    // Set before the connection returns, so that the transfer stops halfway and the connection can
    // be lost in the middle of it.
    server.setHalfway(regatta, Stall);
    application().isOnline = true;
    awaitHalf("DownloadScreen/Fill");
    EXPECT_FALSE(game.shows("NoConnection"));
    application().isOnline = false;
    awaitText("No Internet");
    EXPECT_TRUE(game.shows("NoConnection"));
    server.setHalfway(regatta, GoOn);
    application().isOnline = true;
    finish();

    restart();
    // Counted after the restart, so that the comparison below covers only the offline visit.
    const int requests = server.requestsFor("manifest.zip");
    application().isOnline = false;
    begin();
    awaitText("Loading . . .");
    finish();
    EXPECT_EQ(server.requestsFor("manifest.zip"), requests);
    EXPECT_TRUE(scenes().isDefined("Regatta"));
}

TEST_F(LoaderTest, AFailedUpdateKeepsTheOfflineCopy) {
    fetch();
    const std::string hash = storedHash(), firstEdition = server.contentsOf(regatta);
    // Two ways to fail: the transfer breaks off halfway, or it completes with contents that do not
    // match the manifest.
    for (const bool isCutOff : {true, false}) {
        // Has to come before `serve`, because publishing puts the version 2 bundle back in place.
        // The manifest then asks for version 2 while the first edition is what arrives.
        server.publish({"Regatta"}, 2);
        server.setHalfway(regatta, isCutOff ? HangUp : GoOn);
        // A sound bundle, but not the one that the manifest vouches for.
        if (!isCutOff) server.serve(regatta, firstEdition);
        begin();
        awaitText("The download failed");
        // Checked at the moment of failure: neither the stored hash nor the cached file may have
        // been touched by the attempt.
        EXPECT_EQ(storedHash(), hash);
        EXPECT_THAT(filesIn("BundleCache"), ElementsAre(hash));
        // The backup has nothing, which leaves the copy.
        awaitText("Loading . . .");
        finish();
    }
}

class SingleTest : public DownloadTest {
protected:
    SingleTest() {
        // The address carries a query with a slash in it, yet the server counts the request under
        // Regatta.zip and the stored entry is named Regatta.
        open({{"single", server.address("Regatta.zip?token=a/b")}, {"singleScene", "Regatta"}});
        tapThrough(game, {"Downloads"});
    }
    // The crate can be pressed again after a success as well as after a failure, so callers must
    // look at the folder to tell the two apart.
    void awaitButton() {
        await([&] { return game.find("Crate")->get<Button>()->interactable; });
    }
    void tapCrate() {
        awaitButton();
        game.tap("Crate");
    }
};

TEST_F(SingleTest, DownloadsOnceAndThenOpensItsScene) {
    EXPECT_TRUE(game.showsText("Press The Download Button"));
    tapCrate();
    awaitButton();
    EXPECT_FALSE(game.showsText("Press The Download Button"));
    EXPECT_THAT(filesIn("DLC"), ElementsAre("Regatta"));

    restart();
    application().isOnline = false;
    tapThrough(game, {"Downloads"});
    // The same tap that downloaded before now opens the scene, without a connection and without a
    // second request.
    tapCrate();
    EXPECT_EQ(scenes().currentName(), "Regatta");
    EXPECT_EQ(server.requestsFor(regatta), 1);
    game.tap("Home");
    EXPECT_EQ(scenes().currentName(), "Main Menu");
}

TEST_F(SingleTest, WorksAgainAfterEveryInterruption) {
    application().isOnline = false;
    tapCrate();
    EXPECT_FALSE(game.shows("Single/Loading"));

    // The one that hangs up must stay last: it replaces the stall that the other rounds need to
    // reach the halfway mark.
    const std::function<void()> interruptions[]{
        [&] { application().isOnline = false; },
        [&] { game.tap("Stop"); },
        [&] {
            tapThrough(game, {"DownloadsDialog/Close", "Downloads"});
        },
        [&] { server.setHalfway(regatta, HangUp); },
    };
    server.setHalfway(regatta, Stall);
    for (const auto& interrupt : interruptions) {
        // Undoes the lost connection, both from the check above and from the first interruption.
        application().isOnline = true;
        tapCrate();
        awaitHalf("Single/Fill");
        interrupt();
        awaitButton();
        EXPECT_FALSE(game.shows("Single/Loading"));
        EXPECT_THAT(filesIn("DLC"), IsEmpty());
    }
    server.setHalfway(regatta, GoOn);
    tapCrate();
    awaitButton();
    EXPECT_THAT(filesIn("DLC"), ElementsAre("Regatta"));
}

TEST_F(SingleTest, RefusesBundlesThatAreDamagedOrHostile) {
    const std::string sound = server.contentsOf(regatta);
    const ZipEntries entries = readZip(sound, largestBundle, mostBundleEntries);
    const std::string page = pagesOf(entries.at("scene.atlas")).front().file;
    // Each changed bundle is the sound one with a single entry added or replaced, so a refusal can
    // be put down to that entry.
    const auto with = [&](const std::string& name, const std::string& contents) {
        ZipEntries changed = entries;
        changed[name] = contents;
        return writeZip(changed);
    };
    // Both escaping names aim here: the absolute one directly, the climbing one from a folder two
    // levels below the data folder.
    const fs::path outside = application().dataFolder / "escaped.pixels";
    // The changed byte case writes four characters over four in the middle, so the length stays
    // the same and only the contents can give it away.
    const std::pair<const char*, std::string> cases[]{
        {"no zip", "<html>"},
        {"a changed byte", std::string(sound).replace(sound.size() / 2, 4, "flip")},
        {"a climbing name", with("../../escaped.pixels", "x")},
        {"an absolute name", with(outside.string(), "x")},
        {"a program", with("run.sh", "x")},
        {"no scenes", with(sceneListEntry, "\n")},
        {"a scene without a picture", with(sceneListEntry, "Nowhere")},
        {"a malformed atlas", with("more.atlas", "sprite 1 2")},
        {"a page from elsewhere", with("more.atlas", "page ../../save.db 8 8")},
        {"a damaged page", with(page, "x")},
    };
    for (const auto& [fault, bytes] : cases) {
        server.serve(regatta, bytes);
        tapCrate();
        awaitButton();
        // Stops at the first leftover, since after an accepted bundle the next tap would open the
        // scene instead of downloading.
        ASSERT_THAT(filesIn("DLC"), IsEmpty()) << fault;
        EXPECT_FALSE(fs::exists(outside)) << fault;
    }
    // One request for each case: nothing was retried, and nothing was answered from an earlier
    // copy.
    EXPECT_EQ(server.requestsFor(regatta), std::ssize(cases));
    EXPECT_THROW(readZip(sound, sound.size() / 2, mostBundleEntries), Error);
}

TEST_F(SingleTest, RefusesEntriesThatItsScenesDoNotNeedBeforeWritingAny) {
    const ZipEntries entries = readZip(server.contentsOf(regatta), largestBundle, mostBundleEntries);
    const std::string page = pagesOf(entries.at("scene.atlas")).front().file;
    // Adds `count` empty pages. With an atlas name, each page is also listed in that atlas, after
    // the text passed in; with null, the pages belong to no atlas.
    const auto withPages = [&](const char* atlasName, std::string atlas, std::size_t count) {
        ZipEntries changed = entries;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string name = fmt::format("extra-{}.pixels", i);
            if (atlasName) atlas += fmt::format("page {} 8 8\n", name);
            changed[name] = "";
        }
        if (atlasName) changed[atlasName] = atlas;
        return writeZip(changed);
    };
    constexpr std::size_t flood = 20'000;
    // Uses a page that the bundle really has, but for a sprite of a scene that the bundle does not
    // list.
    const std::string elsewhere =
        fmt::format("page {} 8 8\nsprite Elsewhere/backdrop 0 0 8 8  0 0 8 8  0 0 0 0  1\n", page);
    // In the last case every added page is listed in the scene's own atlas, so it is the number
    // that must be refused: the bundle's own entries push the total past the limit.
    const std::pair<const char*, std::string> cases[]{
        {"a page of no atlas", withPages(nullptr, "", 1)},
        {"a flood of empty pages", withPages(nullptr, "", flood)},
        {"an atlas of no scene of its own", withPages("more.atlas", elsewhere, 0)},
        {"more pages than a bundle could need", withPages("scene.atlas", entries.at("scene.atlas"), mostBundleEntries)},
    };
    for (const auto& [fault, bytes] : cases) {
        server.serve(regatta, bytes);
        tapCrate();
        awaitButton();
        EXPECT_TRUE(game.showsText("Press The Download Button")) << fault;
        ASSERT_THAT(filesIn("DLC"), IsEmpty()) << fault;
        ASSERT_THAT(filesIn("Unpacked"), IsEmpty()) << fault;
    }
    EXPECT_FALSE(Sprite::exists("Elsewhere/backdrop"));
}

class BrowserTest : public DownloadTest {
protected:
    void browse() {
        open({{"list", server.address("list.txt")}});
        // Lets the list arrive before the dialog is opened.
        HttpFetch::waitUntilIdle();
        tapThrough(game, {"Downloads"});
    }
};

TEST_F(BrowserTest, DownloadsEntriesSideBySideAndListsTheirScenes) {
    server.publish({"Regatta", "Funfair"});
    browse();
    // Holds one download halfway while the other runs to its end, which shows that neither waits
    // for the other.
    server.setHalfway(regatta, Stall);
    game.tap("Regatta/Download");
    game.tap("Funfair/Download");
    awaitNode("Scenes/Funfair");
    EXPECT_TRUE(game.shows("Funfair/Downloaded"));
    awaitHalf("Regatta/Fill");

    server.setHalfway(regatta, HangUp);
    await([&] { return game.find("Regatta/Download")->get<Button>()->interactable; });
    EXPECT_THAT(filesIn("DLC"), ElementsAre("Funfair.zip"));
    server.setHalfway(regatta, GoOn);
    game.tap("Regatta/Download");
    awaitNode("Scenes/Regatta");

    // Funfair is listed again after the restart without a new download, while the file spoilt here
    // loses its scene and gets its button back.
    ASSERT_TRUE(writeFile(downloadFolder() / regatta, "rot"));
    game.restart();
    browse();
    awaitNode("Scenes/Funfair");
    EXPECT_TRUE(game.canTap("Regatta/Download")) << "a damaged bundle is on offer again";
    game.tap("Scenes/Funfair");
    EXPECT_EQ(scenes().currentName(), "Funfair");
}

TEST_F(BrowserTest, TakesOnlyPlainFileNamesFromItsList) {
    // Boats must be stored as Regatta.zip, without its query or the carriage return. Up ends in
    // two dots, Folder names no file, Sly hides a path behind backslashes, and Late repeats the
    // file name that Boats has already taken.
    server.serve("list.txt", fmt::format("Boats<url>{0}Regatta.zip?v=1/2\r\n\nUp<url>{0}..\nFolder<url>{0}\n"
                                         "Sly<url>{0}a\\..\\..\\save.db\nLocal<url>file://{1}\n"
                                         "no separator\nLate<url>{0}Regatta.zip\n",
                                         server.address(""), (application().dataFolder / "local.zip").string()));
    // The local file is a sound bundle, so when its download comes to nothing the cause is its
    // address and not its contents.
    ASSERT_TRUE(writeFile(application().dataFolder / "local.zip", server.contentsOf(regatta)));
    browse();
    for (const char* refused : {"Up", "Folder", "Sly", "Late"}) EXPECT_FALSE(game.shows(refused)) << refused;
    game.tap("Local/Download");
    await([&] {
        return game.find("Local/Fill")->image().fillAmount == 0 &&
               game.find("Local/Download")->get<Button>()->interactable;
    });
    game.tap("Boats/Download");
    awaitNode("Scenes/Regatta");
    EXPECT_THAT(filesIn("DLC"), ElementsAre(regatta));
}

TEST_F(BrowserTest, RefusesBundlesThatWouldStandInForTheGamesOwnScenes) {
    const char* ownScenes[]{"GamePlay", "BuffetT3T4"};
    server.publish({"Regatta", ownScenes[0], ownScenes[1]});
    browse();
    for (const char* scene : ownScenes) game.tap(fmt::format("{}/Download", scene));
    game.tap("Regatta/Download");
    awaitNode("Scenes/Regatta");
    for (const std::string scene : ownScenes) {
        // Waits for either outcome, so a bundle that is wrongly accepted fails the checks below
        // instead of keeping the loop waiting.
        await([&] { return game.canTap(scene + "/Download") || game.shows(scene + "/Downloaded"); });
        EXPECT_TRUE(game.canTap(scene + "/Download")) << scene;
        EXPECT_FALSE(game.shows("Scenes/" + scene)) << scene;
    }
    EXPECT_THAT(filesIn("DLC"), ElementsAre(regatta));
    EXPECT_THAT(filesIn("Unpacked"), ElementsAre(versionHash(server.contentsOf(regatta))));
}

TEST_F(BrowserTest, StaysEmptyWithoutItsList) {
    server.serve("list.txt", "");
    browse();
    EXPECT_TRUE(game.showsText("Nothing to download"));
}

} // namespace
} // namespace saltmarrow
