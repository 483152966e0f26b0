#include "framework/io/persistence.hpp"

#include "engine/storage/data_file.hpp"
#include "engine/storage/json_text.hpp"
#include "framework/core/runtime_resource_container.hpp"
#include "framework/io/persistence_configuration.hpp"
#include "framework/logging/log.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

namespace ExQiv::IO::Persistence {
namespace {

using ScriptableObjects::PersistenceConfiguration;

constexpr const char* Module = "Persistence";

const PersistenceConfiguration& Configuration() {
    return Core::RuntimeResourceContainer::Get<PersistenceConfiguration>();
}

Engine::DataFile& File() {
    struct State {
        Engine::DataFile file{Filename()};
    };
    return Engine::Static<State>().file;
}

std::string FromBase64(std::string text) {
    std::erase_if(text, [](unsigned char letter) { return std::isspace(letter); });
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                     reinterpret_cast<const unsigned char*>(text.data()), text.size());
    if (size < 0) {
        throw std::invalid_argument("The text is not Base64.");
    }
    bytes.resize(std::max<int>(0, size - text.ends_with("=") - text.ends_with("==")));
    return bytes;
}

Json ParseLegacySave(const std::string& text) {
    const std::string& password = Configuration().password;
    if (password.empty()) {
        throw std::invalid_argument("There is no password for legacy saves.");
    }
    std::string bytes = FromBase64(text);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] ^= password[i % password.size()];
    }
    return Engine::ParseJsonObject(bytes);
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
        KeepDamagedCopy();
    }
    DataBlocks::Image() = Json::object();
    File().TryWrite("{}");
}

void Save(const DataBlock& block) {
    Save(std::vector{&block});
}

void Save(const std::vector<const DataBlock*>& blocks) {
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

std::string GetSerializedDataBlocks() {
    return Engine::IndentedText(DataBlocks::SerializeRegistry());
}

} // namespace ExQiv::IO::Persistence
