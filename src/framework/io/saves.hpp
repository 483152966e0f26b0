#pragma once

#include "framework/io/data_blocks.hpp"

/// How a feature gets and saves its data block. A stored block that does not fit its type, or a full disk,
/// is logged here and never stops the game.
namespace ExQiv::IO::Saves {

/// The registered or stored block, or null. A stored one that does not fit is dropped, once a copy of the
/// save file has been kept.
DataBlock* Find(const DataBlockKey& key, Persistence::DataBlocks::Factory makeDefault);

template <class T>
T* Find(const std::string& key) {
    return static_cast<T*>(Find({key, typeid(T)}, Persistence::DataBlocks::MakeDefault<T>));
}

/// The same object at every call. Nothing is written until the block is saved.
template <class T>
T& GetOrDefault(const std::string& key, T defaultValue = {}) {
    T* found = Find<T>(key);
    return found ? *found : Persistence::DataBlocks::GetOrAddDefault(key, std::move(defaultValue));
}

// What the disk refuses goes out with the next save that it takes.
void Save(const DataBlock& block);
void Save(const std::vector<const DataBlock*>& blocks);
/// Only the selected properties: `Save(gameData, {"current_level"})`.
void Save(const DataBlock& block, const PropertySelectors& propertiesSelectors);

/// Takes the block out of the registry and out of the file.
void Delete(const std::string& key);

} // namespace ExQiv::IO::Saves

namespace Saves = ExQiv::IO::Saves;
