#include "engine/storage/data_file.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/debug.hpp"
#include "engine/host/app.hpp"
#include "engine/storage/json_text.hpp"
#include "engine/storage/safe_file.hpp"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

bool LogIfRefused(const Action& write) {
    try {
        write();
        return true;
    } catch (const std::system_error& error) {
        Debug::LogError(error.what());
        return false;
    }
}

} // namespace

DataFile::DataFile(const std::filesystem::path& name) : _path(App::Current().Settings().dataFolder / name) {}

bool DataFile::Exists() const {
    std::error_code ignored;
    return std::filesystem::status(_path, ignored).type() != std::filesystem::file_type::not_found;
}

std::optional<std::string> DataFile::Read() {
    SafeFile::RemoveLeftovers(_path);
    _bytesRead = Exists() ? std::optional(Resources::ReadFile(_path)) : std::nullopt;
    return _bytesRead;
}

Json DataFile::ReadObject() {
    try {
        return ParseJsonObject(Read().value_or("{}"));
    } catch (const JsonError& error) {
        Debug::LogWarning(fmt::format("{} is damaged and starts empty: {}", _path.string(), error.what()));
        KeepAsDamaged();
        TryWrite("{}");
        return Json::object();
    }
}

void DataFile::KeepAsDamaged() {
    _owesCopy = _bytesRead.has_value();
    LogIfRefused([&] { WriteOwedCopy(); });
}

void DataFile::Write(std::string_view bytes) {
    WriteOwedCopy();
    // Each write waits for the disk twice, and many saves of one frame change nothing.
    if (_bytesWritten == bytes && Exists()) {
        return;
    }
    _bytesWritten.reset();
    SafeFile::Write(_path, bytes, SafeFile::NewFile::OwnerOnly);
    _bytesWritten = bytes;
}

bool DataFile::TryWrite(std::string_view bytes) {
    return LogIfRefused([&] { Write(bytes); });
}

void DataFile::WriteOwedCopy() {
    if (_owesCopy && _bytesRead) {
        SafeFile::Write(_path.string() + ".damaged", *_bytesRead, SafeFile::NewFile::OwnerOnly);
        _owesCopy = false;
    }
}

} // namespace Engine
