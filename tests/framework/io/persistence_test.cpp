/*
 * Checks how data blocks travel between memory and save.json, and what remains on disk when the
 * file is damaged or the disk refuses to write. Persistence and DataBlocks report misuse and
 * failures by exceptions, while Saves logs them and lets the game continue. Most tests put a text
 * in the file, load it, change or fetch blocks, and compare the file afterwards. FailingDisk makes
 * chosen disk calls fail, so that each stage of a save can be interrupted.
 */
#include "support/app_test.hpp"
#include "support/failing_disk.hpp"
#include "framework/io/persistence.hpp"
#include "framework/io/saves.hpp"
#include "framework/io/versioning_converter.hpp"
#include "engine/storage/json_text.hpp"

#include <nlohmann/json.hpp>

namespace {

using namespace ExQiv::IO;
using namespace testing;
namespace DataBlocks = Persistence::DataBlocks;

struct Progress final : DataBlock {
    int level = 0;
    int coins = 10;

    void Describe(JsonFields& field) override {
        field("level", level);
        field("coins", coins);
    }
};

struct Versioned final : DataBlock {
    std::string steps;

    // Each migration adds its own mark, so the final text shows which steps ran and in what order.
    template <char Mark>
    static void Append(Json& stored) {
        stored["steps"] = stored.value("steps", "") + Mark;
    }

    void Describe(JsonFields& field) override { field("steps", steps); }
    // The current version is 3, and each migration is listed under the version it leads to.
    DataVersion Version() const override { return {3, {{2, Append<'2'>}, {3, Append<'3'>}}}; }
};

class PersistenceTest : public AppTest {
protected:
    // The restart comes first and the text is written before Load, so the blocks come from this
    // text and not from an earlier case.
    void LoadFrom(const std::string& text) {
        Restart();
        data.Write("save.json", text);
        Persistence::Load();
    }

    // Parsing and dumping again drops the indentation but keeps the order of the properties, so
    // the expected texts below also fix that order.
    std::string Saved() const { return Json::parse(data.Read("save.json")).dump(); }
};

TEST_F(PersistenceTest, AFirstStartWritesABlockOnlyWhenItIsSaved) {
    Persistence::Load();
    Progress& progress = DataBlocks::GetOrAddDefault<Progress>("p");
    // Adding a default block changes memory alone; the file gets it with the first save.
    EXPECT_EQ(data.Read("save.json"), "{}");
    // Later lookups give the same object, so a reference that was handed out sees the changes made
    // through others.
    EXPECT_EQ(&DataBlocks::Get<Progress>("p"), &progress);

    Persistence::Save(progress);
    EXPECT_EQ(data.Read("save.json"), "{\n  \"p\": {\n    \"level\": 0,\n    \"coins\": 10\n  }\n}");
}

TEST_F(PersistenceTest, SavesChangeOnlyWhatTheyName) {
    LoadFrom(R"({"p": {"old": 1, "level": 2, "coins": 3}, "other": [1]})");
    Progress& stored = DataBlocks::Get<Progress>("p");
    Progress& fresh = DataBlocks::GetOrAddDefault<Progress>("q");
    stored.level = stored.coins = fresh.level = fresh.coins = 7;

    // A save by name merges into the stored block: coins stays 3 although memory holds 7, and the
    // undeclared "old" survives. The fresh block has nothing stored, so its unnamed coins is
    // written with the default 10.
    Persistence::Save(stored, {"level"});
    Persistence::Save(fresh, {"level"});
    EXPECT_EQ(Saved(), R"({"p":{"old":1,"level":7,"coins":3},"other":[1],"q":{"level":7,"coins":10}})");

    DataBlocks::Remove(fresh, true);
    // A full save replaces the stored block, which is why "old" disappears.
    Persistence::Save(stored);
    EXPECT_EQ(Saved(), R"({"p":{"level":7,"coins":7},"other":[1]})");
}

TEST_F(PersistenceTest, MisuseIsRefused) {
    LoadFrom(R"({"stored": {}})");
    const auto block = std::make_shared<Progress>();
    // A key counts as taken as soon as the file has it, even if no one has asked for its block
    // yet.
    EXPECT_THAT([&] { DataBlocks::Add("stored", block); },
                ThrowsMessage<std::logic_error>(StrEq("The data-block key \"stored\" already exist.")));
    // The block has not been added under a key yet, so there is no place to save it to.
    EXPECT_THROW(Persistence::Save(*block), std::logic_error);
    EXPECT_THROW(DataBlocks::Get<Progress>("missing"), std::logic_error);
    EXPECT_TRUE(DataBlocks::TryAdd("one", block));
    // One object can belong to one key: the second TryAdd fails because of the block, not because
    // of the name.
    EXPECT_FALSE(DataBlocks::TryAdd("two", block));
    EXPECT_THAT(DataBlocks::GetKeys(), ElementsAre("stored", "one"));
}

TEST_F(PersistenceTest, WhicheverCallOfASaveFailsTheFileIsWhollyOldOrWhollyNew) {
    const std::string before = R"({"p":{"level":1,"coins":10}})";
    const std::string after = R"({"p":{"level":2,"coins":10}})";
    // The disk calls of one save, in order. The rename at index 3 is the moment at which the new
    // content takes the place of the old.
    const std::vector<std::string> calls{"write", "write", "sync", "rename", "sync"};
    // The last round, with an index past the end, lets all the calls succeed.
    for (std::size_t failing = 0; failing <= calls.size(); ++failing) {
        SCOPED_TRACE(failing);
        data.Write("save.json.1.tmp", "what a killed write left");
        LoadFrom(before);
        Progress& progress = DataBlocks::Get<Progress>("p");
        progress.level = 2;
        // Installed after loading, so that the index counts from the first call of the save.
        const FailingDisk& disk = FailingDisk::Install(failing, 1);
        if (failing < calls.size()) {
            EXPECT_THROW(Persistence::Save(progress), std::system_error);
        } else {
            Persistence::Save(progress);
            EXPECT_EQ(disk.calls, calls);
        }
        // If the last sync fails, Save throws although the rename is done, so the file already
        // holds level 2.
        EXPECT_EQ(Saved(), failing <= 3 ? before : after);
        // Only save.json may remain, so the leftover temporary file must be gone too, after failed
        // saves as well.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()), {}), 1);
    }
}

TEST_F(PersistenceTest, AnUnreadableFileIsKeptAndTheGameStartsEmpty) {
    // Well-formed but nested 100,000 levels deep, so a reader that recurses without a limit would
    // exhaust the stack.
    const std::string bottomless = "{\"p\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The explicit length of 7 keeps the zero byte, at which a plain C string would end.
    for (const std::string& text : {std::string(), std::string("[]"), std::string("{\"p\":\xFF\0", 7),
                                    std::string("QUJD"), bottomless}) {
        LoadFrom(text);
        EXPECT_EQ(data.Read("save.json"), "{}");
        EXPECT_EQ(data.Read("save.json.damaged"), text);
        EXPECT_TRUE(WasLogged("[Persistence] Give Player new Saves after Exception: ["));
    }
}

TEST_F(PersistenceTest, ADamagedFileIsNotOverwrittenUntilItsCopyIsKept) {
    data.Write("save.json", "{broken");
    // With its first two calls refused, the load cannot keep a copy, so it leaves the broken text
    // in place instead of replacing it with "{}".
    FailingDisk::Install(0, 2);
    Persistence::Load();
    EXPECT_EQ(data.Read("save.json"), "{broken");

    // Once the disk works again, the copy is made before the new content replaces the file.
    Saves::Save(Saves::GetOrDefault<Progress>("p"));
    EXPECT_EQ(data.Read("save.json.damaged"), "{broken");
    EXPECT_THAT(Saved(), HasSubstr("coins"));
}

TEST_F(PersistenceTest, AScrambledSaveOfAnOlderVersionIsRead) {
    // The text is not JSON as it stands, yet it is read as a save and not set aside as damaged.
    LoadFrom("GEseQVIYSwIGHgYFTFlcURQTQ0g=");
    EXPECT_EQ(DataBlocks::Get<Progress>("p").level, 42);
}

TEST_F(PersistenceTest, OwnersOfBlocksThatDoNotFitPlayOnFromDefaults) {
    const std::string text = R"({"p": {"level": "x"}, "q": 5, "good": {"level": 9}})";
    LoadFrom(text);
    EXPECT_THROW(DataBlocks::GetOrAddDefault<Progress>("p"), Engine::JsonError);

    // The stored level cannot be kept, so the whole block is written afresh from memory, with
    // level 0, though only coins is named. The block "q" stays 5 in the file, since it is fetched
    // but not saved.
    Saves::Save(Saves::GetOrDefault<Progress>("p"), {"coins"});
    EXPECT_EQ(Saves::GetOrDefault<Progress>("q").coins, 10);
    EXPECT_EQ(Saved(), R"({"q":5,"good":{"level":9},"p":{"level":0,"coins":10}})");
    EXPECT_EQ(data.Read("save.json.damaged"), text);
}

TEST_F(PersistenceTest, WhatAFullDiskRefusedGoesOutWithTheNextSave) {
    LoadFrom(R"({"q": {}})");
    FailingDisk::Install();
    Saves::Save(Saves::GetOrDefault<Progress>("p"));
    EXPECT_TRUE(WasLogged("No space left"));

    FailingDisk::Uninstall();
    // Deleting another block writes the file again, and the refused block "p" goes out with it.
    Saves::Delete("q");
    EXPECT_EQ(Saved(), R"({"p":{"level":0,"coins":10}})");
}

TEST_F(PersistenceTest, VersionedBlocksAreMigratedStepByStep) {
    // A block without JsonVersion counts as version 0. Version 1 passes through steps 2 and 3,
    // while version 3 and the newer version 5 are left as they are.
    LoadFrom(R"({"v0": {}, "v1": {"JsonVersion": 1}, "v3": {"JsonVersion": 3}, "v5": {"JsonVersion": 5}})");
    EXPECT_EQ(DataBlocks::Get<Versioned>("v1").ToString(), R"({"steps":"23","JsonVersion":3})");
    EXPECT_EQ(DataBlocks::Get<Versioned>("v3").steps, "");
    EXPECT_EQ(DataBlocks::Get<Versioned>("v5").steps, "");
    EXPECT_THAT([] { DataBlocks::Get<Versioned>("v0"); },
                ThrowsMessage<Versioning::MigrationException>(
                    StrEq("Migration method Migrate_1 not found in Versioned")));

    // Ignoring the missing step to version 1 still runs the two that exist.
    Versioned lenient;
    Versioning::VersioningConverter(Versioning::MissingStepHandling::Ignore)
        .ReadJson(Json::object(), lenient, "v0");
    EXPECT_EQ(lenient.steps, "23");
}

} // namespace
