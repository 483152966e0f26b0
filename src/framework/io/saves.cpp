/*
 * Wraps the throwing functions of `Persistence` so that their standard exceptions end in the log.
 * A save returns nothing either way, so its caller can't tell whether the file was written.
 */
#include "framework/io/saves.hpp"

#include "framework/io/persistence.hpp"
#include "framework/logging/log.hpp"

#include <fmt/format.h>

namespace ExQiv::IO::Saves {
namespace {

constexpr const char* Module = "Persistence";

void PlayOnIfFails(const Action& save) {
    try {
        save();
    } catch (const std::exception& error) {
        Log::Error(Module, fmt::format("The game could not be saved: {}", error.what()));
    }
}

} // namespace

DataBlock* Find(const DataBlockKey& key, Persistence::DataBlocks::Factory makeDefault) {
    try {
        return Persistence::DataBlocks::Find(key, makeDefault);
    } catch (const std::exception& error) {
        Log::Error(Module, fmt::format("A damaged block starts from its defaults: {}", error.what()));
        Persistence::KeepDamagedCopy();
        // Saves of single properties would otherwise leave the damage in the file for good.
        Persistence::DataBlocks::Remove(key.identifier, false);
        // With the key gone from the image, `GetOrDefault` can add a new block under it; otherwise
        // its second lookup would fail on the same data.
        return nullptr;
    }
}

void Save(const DataBlock& block) {
    PlayOnIfFails([&] { Persistence::Save(block); });
}

void Save(const std::vector<const DataBlock*>& blocks) {
    PlayOnIfFails([&] { Persistence::Save(blocks); });
}

void Save(const DataBlock& block, const PropertySelectors& propertiesSelectors) {
    PlayOnIfFails([&] { Persistence::Save(block, propertiesSelectors); });
}

void Delete(const std::string& key) {
    // Comes first, as the write below stores the image as it stands. If that write fails, the
    // block is still gone from memory.
    Persistence::DataBlocks::Remove(key, true);
    PlayOnIfFails(Persistence::SaveJsonDataBlocks);
}

} // namespace ExQiv::IO::Saves
