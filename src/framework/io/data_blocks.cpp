/*
 * Keeps live block objects in a registry, beside a JSON image of what is saved. A lookup tries the
 * registry first; a block found only in the image is built from its defaults, filled by the
 * converter and registered, so that later lookups give the same object. Changes to a live block
 * reach the image only through the functions that update it, and until then the two may differ.
 * Both live in one shared state, which also owns the blocks.
 */
#include "framework/io/data_blocks.hpp"

#include "framework/io/versioning_converter.hpp"
#include "engine/core/store.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ExQiv::IO::Persistence::DataBlocks {
namespace {

struct Entry {
    DataBlockKey key;
    // Not owned here: `State::blocks` holds the object, and nothing takes it out of there when the
    // entry goes.
    DataBlock* block;
    // Kept for partial updates, which need the defaults of a block that the image lacks.
    Factory makeDefault;
};

struct State {
    Json image = Json::object();
    std::vector<Entry> registry;
    /// Detached ones too: their former owners may still refer to them.
    std::vector<std::shared_ptr<DataBlock>> blocks;
};

std::vector<Entry>& Registry() {
    return Engine::Static<State>().registry;
}

Versioning::VersioningConverter Converter() {
    return Versioning::VersioningConverter(Versioning::MissingStepHandling::ThrowException);
}

const std::string& IdentifierOf(const Entry& entry) {
    return entry.key.identifier;
}

// The result points into the registry's vector, so a later `Register` or `Detach` may invalidate
// it.
template <class Value, class Projection>
const Entry* FindEntry(const Value& value, Projection projection) {
    const auto found = std::ranges::find(Registry(), value, projection);
    return found == Registry().end() ? nullptr : &*found;
}

// Goes by the block's address, so an equal copy of a registered block is refused.
const Entry& EntryOf(const DataBlock& block) {
    const Entry* entry = FindEntry(&block, &Entry::block);
    if (!entry) {
        throw std::logic_error("The data-block is not registered: " + block.ToString());
    }
    return *entry;
}

[[noreturn]] void ThrowMissing(const std::string& identifier) {
    throw std::logic_error(fmt::format("The data-block key \"{}\" does not exist.", identifier));
}

// Checks nothing itself; its callers do. The raw pointer has to be taken before the move below
// empties `block`.
DataBlock& Register(const DataBlockKey& key, std::shared_ptr<DataBlock> block, Factory makeDefault) {
    Registry().push_back({key, block.get(), makeDefault});
    return *Engine::Static<State>().blocks.emplace_back(std::move(block));
}

// Follows the path through both documents in step, then replaces the value at its end. For "a.b"
// the value of `fresh["a"]["b"]` goes to `stored["a"]["b"]`, and `stored` gains the objects that
// it lacks on the way.
void CopySelected(const Json& fresh, Json& stored, std::string_view selector) {
    const Json* from = &fresh;
    Json* to = &stored;
    for (const auto part : std::views::split(selector, '.')) {
        const std::string segment(part.begin(), part.end());
        from = from->contains(segment) ? &from->at(segment) : from;
        to = &(*to)[segment];
    }
    *to = *from;
}

} // namespace

DataBlock& Add(const DataBlockKey& key, std::shared_ptr<DataBlock> block, Factory makeDefault) {
    if (FindEntry(block.get(), &Entry::block)) {
        throw std::logic_error(fmt::format("The data-block instance with hash-code \"{0}\" already exist.",
                                           std::hash<DataBlock*>()(block.get())));
    }
    // A key that only the image holds counts too, or the new block's first save would overwrite
    // stored data that was never read.
    if (ContainsKey(key.identifier)) {
        throw std::logic_error("The data-block key \"" + key.identifier + "\" already exist.");
    }
    return Register(key, std::move(block), makeDefault);
}

DataBlock* Find(const DataBlockKey& key, Factory makeDefault) {
    // The type is compared along with the identifier, which the `static_cast` in the header's
    // templates relies on.
    if (const Entry* entry = FindEntry(key, &Entry::key)) {
        return entry->block;
    }
    const Json* stored = GetJsonDataBlock(key.identifier);
    if (!stored) {
        return nullptr;
    }
    std::shared_ptr<DataBlock> block = makeDefault();
    // May throw. The block is registered only afterwards, so a failed read leaves the registry and
    // the image as they were.
    Converter().ReadJson(*stored, *block, key.identifier);
    return &Register(key, std::move(block), makeDefault);
}

DataBlock& Get(const DataBlockKey& key, Factory makeDefault) {
    DataBlock* block = Find(key, makeDefault);
    if (!block) {
        ThrowMissing(key.identifier);
    }
    return *block;
}

std::vector<std::string> GetKeys() {
    std::vector<std::string> keys;
    for (const auto& property : Image().items()) {
        keys.push_back(property.key());
    }
    // A block in both places is listed once: an image with a and b and a registry with b and c
    // give a, b, c.
    for (const Entry& entry : Registry()) {
        if (std::ranges::count(keys, entry.key.identifier) == 0) {
            keys.push_back(entry.key.identifier);
        }
    }
    return keys;
}

bool ContainsKey(const std::string& key) {
    return std::ranges::count(GetKeys(), key) > 0;
}

int GetCount() {
    return static_cast<int>(GetKeys().size());
}

bool IsJsonDataBlockExist(const std::string& identifier) {
    return Image().contains(identifier);
}

bool IsJsonDataBlockExist(const DataBlock& block) {
    return IsJsonDataBlockExist(GetDataBlockKey(block).identifier);
}

// Looks at the registry alone: a stored block that has not been looked up yet gives false.
bool IsDataBlockExist(const std::string& identifier) {
    return std::ranges::count(Registry(), identifier, IdentifierOf) == 1;
}

DataBlockKey GetDataBlockKey(const DataBlock& block) {
    return EntryOf(block).key;
}

DataBlockKey GetDataBlockKey(const std::string& identifier) {
    const Entry* entry = FindEntry(identifier, IdentifierOf);
    if (!entry) {
        ThrowMissing(identifier);
    }
    return entry->key;
}

const Json* GetJsonDataBlock(const DataBlock& block) {
    return GetJsonDataBlock(GetDataBlockKey(block).identifier);
}

const Json* GetJsonDataBlock(const std::string& identifier) {
    return IsJsonDataBlockExist(identifier) ? &Image().at(identifier) : nullptr;
}

Json ConvertToJObject(const DataBlock& block) {
    return Converter().WriteJson(block);
}

// Does nothing for a block that is not registered.
void Detach(const DataBlock& block) {
    std::erase_if(Registry(), [&](const Entry& entry) { return entry.block == &block; });
}

void Detach(const std::string& identifier) {
    std::erase_if(Registry(), [&](const Entry& entry) { return entry.key.identifier == identifier; });
}

void Remove(const DataBlock& block, bool detachDataBlock) {
    // The key is a copy, so the identifier outlives the entry that `Detach` erases.
    Remove(GetDataBlockKey(block).identifier, detachDataBlock);
}

// Without detaching, a registered block stays live, and its next update puts the data back into
// the image.
void Remove(const std::string& key, bool detachDataBlock) {
    if (detachDataBlock) {
        Detach(key);
    }
    Image().erase(key);
}

// Leaves `State::blocks` alone, so references to the blocks stay valid.
void Clear() {
    Registry().clear();
    Image().clear();
}

void UpdateJsonFromDataBlock(const DataBlock& block) {
    const std::string identifier = GetDataBlockKey(block).identifier;
    // A conversion that throws ends the update here, with the image unchanged.
    Json fresh = ConvertToJObject(block);
    Image()[identifier] = std::move(fresh);
}

void UpdateJsonFromDataBlock(const DataBlock& block, const PropertySelectors& propertiesSelectors) {
    const Entry& entry = EntryOf(block);
    const Json fresh = ConvertToJObject(block);
    for (const std::string_view selector : propertiesSelectors) {
        // An object already in the image is left alone by `emplace`. For a new one, the unselected
        // properties get their defaults and not the block's current values. An empty list of
        // selectors never gets here and so stores nothing.
        Image().emplace(entry.key.identifier, ConvertToJObject(*entry.makeDefault()));
        CopySelected(fresh, Image()[entry.key.identifier], selector);
    }
}

void UpdateJsonFromDataBlocks(const std::vector<const DataBlock*>& blocks) {
    for (const DataBlock* block : blocks) {
        UpdateJsonFromDataBlock(*block);
    }
}

void UpdateJsonFromAllDataBlocks() {
    // Replaces whole blocks by identifier; stored blocks that are not registered keep their data.
    Image().update(SerializeRegistry());
}

Json& Image() {
    return Engine::Static<State>().image;
}

Json SerializeRegistry() {
    Json blocks = Json::object();
    for (const Entry& entry : Registry()) {
        blocks[entry.key.identifier] = ConvertToJObject(*entry.block);
    }
    return blocks;
}

} // namespace ExQiv::IO::Persistence::DataBlocks
