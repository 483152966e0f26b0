#pragma once

#include "framework/io/data_block.hpp"

#include <memory>
#include <typeindex>

namespace ExQiv::IO {

struct DataBlockKey {
    /// The block's property in the save file.
    std::string identifier;
    std::type_index type;

    bool operator==(const DataBlockKey&) const = default;
};

/// Dotted paths of JSON property names, such as "current_level".
using PropertySelectors = std::vector<std::string_view>;

/// The registry of live blocks, and the save image: the save file's JSON as it stands in memory. Nothing here
/// writes the file. A block that was ever registered stays valid for the rest of the run. Misuse throws
/// `std::logic_error`.
namespace Persistence::DataBlocks {

/// Makes a block of one type with its default values.
using Factory = std::shared_ptr<DataBlock> (*)();

template <class T>
std::shared_ptr<DataBlock> MakeDefault() {
    return std::make_shared<T>();
}

DataBlock& Add(const DataBlockKey& key, std::shared_ptr<DataBlock> block, Factory makeDefault);
/// The registered block, else the one that the image holds, else null.
DataBlock* Find(const DataBlockKey& key, Factory makeDefault);
DataBlock& Get(const DataBlockKey& key, Factory makeDefault);

/// Refuses a block that is registered already, and a key that the registry or the image holds.
template <class T>
T& Add(const std::string& key, std::shared_ptr<T> block) {
    return static_cast<T&>(Add({key, typeid(T)}, std::move(block), MakeDefault<T>));
}

template <class T>
bool TryAdd(const std::string& key, std::shared_ptr<T> block) {
    try {
        Add(key, std::move(block));
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

/// The registered block, else the stored one. Throws when there is neither, or the stored one is no `T`.
template <class T>
T& Get(const std::string& key) {
    return static_cast<T&>(Get({key, typeid(T)}, MakeDefault<T>));
}

template <class T>
T& GetOrAddDefault(const std::string& key, T defaultValue = {}) {
    DataBlock* found = Find({key, typeid(T)}, MakeDefault<T>);
    return found ? static_cast<T&>(*found) : Add(key, std::make_shared<T>(std::move(defaultValue)));
}

/// Those of the image, then those that are only registered.
std::vector<std::string> GetKeys();
bool ContainsKey(const std::string& key);
int GetCount();

bool IsJsonDataBlockExist(const std::string& identifier);
bool IsJsonDataBlockExist(const DataBlock& block);
bool IsDataBlockExist(const std::string& identifier);

DataBlockKey GetDataBlockKey(const DataBlock& block);
DataBlockKey GetDataBlockKey(const std::string& identifier);

/// The block's object in the image, or null. Valid until the image changes.
const Json* GetJsonDataBlock(const DataBlock& block);
const Json* GetJsonDataBlock(const std::string& identifier);
Json ConvertToJObject(const DataBlock& block);

/// Takes the block out of the registry; the image keeps its data.
void Detach(const DataBlock& block);
void Detach(const std::string& identifier);
/// Takes the block's data out of the image.
void Remove(const DataBlock& block, bool detachDataBlock);
void Remove(const std::string& key, bool detachDataBlock);
void Clear();

void UpdateJsonFromDataBlock(const DataBlock& block);
/// Changes only the selected values; a block that the image lacks is first stored with its defaults.
void UpdateJsonFromDataBlock(const DataBlock& block, const PropertySelectors& propertiesSelectors);
void UpdateJsonFromDataBlocks(const std::vector<const DataBlock*>& blocks);
void UpdateJsonFromAllDataBlocks();

/// For `Persistence`, which reads and writes it.
Json& Image();
/// The registered blocks as they are now, by identifier.
Json SerializeRegistry();

} // namespace Persistence::DataBlocks
} // namespace ExQiv::IO

namespace Persistence = ExQiv::IO::Persistence;
