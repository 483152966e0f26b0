#pragma once

#include "engine/assets/json_reader.hpp"

namespace ExQiv::IO {

enum class FilePlace { PersistentData };

namespace ScriptableObjects {

struct PersistenceConfiguration {
    static constexpr const char* ResourcePath = "ExQiv/Configs/PersistenceConfig";

    FilePlace filePlace = FilePlace::PersistentData;
    std::string filename;
    /// What older versions scrambled their saves with. It protects nothing, and nothing is written with it.
    std::string password;

    static PersistenceConfiguration Read(const Engine::JsonReader& json) {
        return {json["file_place"].AsEnum<FilePlace>({"PersistentData"}), json.Get<std::string>("filename"),
                json.Get<std::string>("password")};
    }
};

} // namespace ScriptableObjects
} // namespace ExQiv::IO
