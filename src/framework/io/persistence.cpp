/*
 * Moves the save image between memory and one file. Loading tries the text as plain JSON, then in
 * the older scrambled form; saving brings the image up to date from the given blocks and then
 * writes all of it. `Load` replaces the image but not the registry, so a block registered before
 * it keeps its values and does not take on the stored ones.
 */
#include "framework/io/persistence.hpp"

#include "framework/core/runtime_resource_container.hpp"
#include "framework/io/persistence_configuration.hpp"
#include "framework/logging/log.hpp"
#include "toolkit/preferences/base64.hpp"
#include "engine/storage/data_file.hpp"
#include "engine/storage/json_text.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ExQiv::IO::Persistence {
namespace {

using ScriptableObjects::PersistenceConfiguration;

constexpr const char* Module = "Persistence";

const PersistenceConfiguration& Configuration() {
    return Core::RuntimeResourceContainer::Get<PersistenceConfiguration>();
}

// Created at the first use, because its name comes from the configuration.
Engine::DataFile& File() {
    struct State {
        Engine::DataFile file{Filename()};
    };
    return Engine::Static<State>().file;
}

Json ParseLegacySave(std::string text) {
    const std::string& password = Configuration().password;
    // An empty password would make the remainder below a division by zero.
    if (password.empty()) {
        throw std::invalid_argument("There is no password for legacy saves.");
    }
    // The parameter is unsigned because `isspace` is undefined for negative characters.
    std::erase_if(text, [](unsigned char letter) { return std::isspace(letter); });
    auto bytes = LumoGames::Utilities::Base64::Decode(text);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // XOR undoes itself, and the password repeats: with three letters, byte 3 meets letter 0
        // again.
        bytes[i] ^= password[i % password.size()];
    }
    return Engine::ParseJsonObject(std::string(bytes.begin(), bytes.end()));
}

std::optional<Json> ParseSave(const std::string& text) {
    try {
        return Engine::ParseJsonObject(text);
    } catch (const Engine::JsonError& error) {
        Log::Info(Module, fmt::format("Try to Parse Serialized Data with decryption after Exception: [{0}]",
                                      error.what()));
    }
    try {
        return ParseLegacySave(text);
    } catch (const std::exception& error) {
        Log::Info(Module, fmt::format("Give Player new Saves after Exception: [{0}]", error.what()));
        return std::nullopt;
    }
}

} // namespace

std::string Filename() {
    return Configuration().filename;
}

std::filesystem::path Filepath() {
    return File().Path();
}

bool IsFileExist() {
    return File().Exists();
}

void Load() {
    if (const std::optional<std::string> text = File().Read()) {
        if (std::optional<Json> image = ParseSave(*text)) {
            DataBlocks::Image() = std::move(*image);
            return;
        }
        // Has to come before the write below, which replaces the file's content. A missing file
        // skips this step.
        KeepDamagedCopy();
    }
    DataBlocks::Image() = Json::object();
    File().TryWrite("{}");
}

void Save(const DataBlock& block) {
    Save(std::vector{&block});
}

void Save(const std::vector<const DataBlock*>& blocks) {
    // If a block can't be converted, this throws before the file is touched, though the blocks
    // ahead of it are already updated in the image.
    DataBlocks::UpdateJsonFromDataBlocks(blocks);
    SaveJsonDataBlocks();
}

void Save(const DataBlock& block, const PropertySelectors& propertiesSelectors) {
    DataBlocks::UpdateJsonFromDataBlock(block, propertiesSelectors);
    SaveJsonDataBlocks();
}

void SaveJsonDataBlocks() {
    File().Write(Engine::IndentedText(DataBlocks::Image()));
}

void KeepDamagedCopy() {
    File().KeepAsDamaged();
}

// Shows the live values, unsaved changes included, and leaves out stored blocks that are not
// registered.
std::string GetSerializedDataBlocks() {
    return Engine::IndentedText(DataBlocks::SerializeRegistry());
}

} // namespace ExQiv::IO::Persistence
