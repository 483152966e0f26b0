#pragma once

#include "framework/io/json_fields.hpp"
#include "framework/parameterization/configs_group.hpp"

#include <filesystem>

namespace Game::Parameterization::ScriptableObjects {

/// A designer's record that is the default of one remote key.
class ConfigObject : public ExQiv::Parameterization::StringByScriptableObject {
public:
    const std::string& Key() const { return _key; }
    /// Its file among the assets.
    std::filesystem::path Asset() const { return "configs/game/" + _key + ".json"; }

    /// Puts the record's JSON on the clipboard, ready for a remote document.
    void Copy() const;
    /// Takes the record from the clipboard. Throws, and changes nothing, when the text does not fit.
    virtual void Paste() = 0;

protected:
    explicit ConfigObject(std::string key) : _key(std::move(key)) {}

    Engine::JsonReader LoadAsset() const;
    static std::string Clipboard();

private:
    std::string _key;
};

template <class Record>
class ConfigObjectOf : public ConfigObject {
public:
    explicit ConfigObjectOf(std::string key)
        : ConfigObject(std::move(key)), _record(ExQiv::IO::ReadJson<Record>(LoadAsset())) {}

    const Record& Value() const { return _record; }
    std::string ToString() const override { return ExQiv::IO::Serialize(_record); }
    void Paste() override { _record = ExQiv::IO::Deserialize<Record>(Clipboard(), "the clipboard"); }

private:
    Record _record;
};

} // namespace Game::Parameterization::ScriptableObjects
