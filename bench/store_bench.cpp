// Saved-game store and JSON speed: frame-committed preference writes, level document parsing.
#include "engine/Json.h"
#include "engine/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The loop, the item count and the per_write counter all use this number, so they stay in step
// when it changes.
constexpr int writesPerRun = 100'000;

// Makes 2,000 distinct keys, five for each i, with long shared beginnings. For i = 8 the first is
// "UPGRADE_TABLE_2_ITEM_8_", since 8 % 7 + 1 = 2.
std::vector<std::string> gameLikeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 400; ++i) {
        keys.push_back("UPGRADE_TABLE_" + std::to_string(i % 7 + 1) + "_ITEM_" + std::to_string(i) + "_");
        keys.push_back("priceOfTable" + std::to_string(i % 7 + 1) + "Item" + std::to_string(i) + "_");
        keys.push_back("Unlock_Item_Status" + std::to_string(i));
        keys.push_back("LevelNumberSubLevelsOfResturent" + std::to_string(i));
        keys.push_back("GotKeyOfLevel" + std::to_string(i));
    }
    return keys;
}

// 100,000 writes into a save file, committed at the end of every frame of range(0) writes.
void BM_PreferenceWritesWithFrameCommits(benchmark::State& state) {
    const int perFrame = static_cast<int>(state.range(0));
    const fs::path dir = fs::temp_directory_path() / ("qf-store-bench-" + std::to_string(getpid()));
    // The process id keeps runs side by side apart; clearing first removes what an earlier process
    // with the same id may have left.
    fs::remove_all(dir);
    const std::vector<std::string> keys = gameLikeKeys();
    {
        // The inner block ends the store's life before its directory is deleted below.
        auto store = qf::PreferenceStore::openFile(dir / qf::PreferenceStore::saveFileName);
        // Keys are taken in turn, and 100,000 is a multiple of 2,000, so each pass starts at the
        // first key again. As 2,000 is also a multiple of 16, the string writes fall on the same
        // 125 keys each time and no key changes its type.
        size_t next = 0;
        for (auto _ : state) {
            for (int i = 1; i <= writesPerRun; ++i) {
                const std::string& key = keys[next++ % keys.size()];
                // Mostly counters, now and then a countdown stamp.
                if (i % 16 == 0) store->setString(key, std::to_string(63871234567890LL + i));
                else store->setInt(key, i);
                if (i % perFrame == 0) store->commit();
            }
            // Covers a frame size that doesn't divide 100,000; with 1, 10 and 100 the last write
            // has just been committed.
            store->commit();
        }
    }
    fs::remove_all(dir);
    state.SetItemsProcessed(state.iterations() * writesPerRun);
    // The two flags turn the count into time per write: writes times passes over elapsed time,
    // then inverted.
    state.counters["per_write"] = benchmark::Counter(static_cast<double>(writesPerRun),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
// Real time: the cost is mostly file writes, which CPU time leaves out.
BENCHMARK(BM_PreferenceWritesWithFrameCommits)->Arg(1)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);

// A level document shaped like "GameData", grown to at least 1 MB.
std::string levelDocument() {
    // Opens the root, the list of levels and an empty level 0, so that level n sits at index n.
    std::string text = "[[[]";
    // The size is tested between levels, so the text never breaks off inside one.
    for (int level = 1; text.size() < (1u << 20); ++level) {
        text += ",[";
        for (int job = 0; job < 3; ++job) {
            if (job) text += ",";
            text += "[{\"Time\":" + std::to_string(job * 60) + ",\"Dishes\":" + std::to_string(level % 9) +
                    ",\"Thumbs Up\":0,\"Coins\":" + std::to_string(level * 10) + ",\"Key\":" + (job == 2 ? "1" : "0") +
                    ",\"Customer Time\":30,\"Side Target Number\":" + std::to_string(job) + ",\"GP_NO\":" +
                    std::to_string(level / 20 % 7) + ",\"Unlock Items\":[1,2,3],\"Customers\":[";
            for (int customer = 0; customer < 12; ++customer) {
                if (customer) text += ",";
                text += "[\"T" + std::to_string(level / 20 % 7 + 1) + "_A" + std::to_string(customer % 9 + 1) +
                        "\",\"T1_B" + std::to_string(customer % 4 + 1) + "\"]";
            }
            text += "]}]";
        }
        text += "]";
    }
    return text + "]]";
}

void BM_ParseLevelDocument(benchmark::State& state) {
    const std::string text = levelDocument();
    for (auto _ : state) {
        // The tree is destroyed at the end of each pass, so the time includes freeing it.
        qf::Json root = qf::Json::parse(text);
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseLevelDocument)->Unit(benchmark::kMillisecond);

} // namespace
