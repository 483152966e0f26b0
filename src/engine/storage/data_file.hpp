#pragma once

#include "engine/core/json.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// A file in the app's data folder, which only its owner may read. It is only ever replaced whole, and what
/// was found damaged in it is never overwritten before a copy lies beside it.
class DataFile final {
public:
    explicit DataFile(const std::filesystem::path& name);

    const std::filesystem::path& Path() const { return _path; }
    bool Exists() const;

    /// Nothing when there is no file. One that is there but can't be read throws a `FatalError`: playing on
    /// would overwrite it.
    std::optional<std::string> Read();

    /// The file's JSON object; an empty one when it is missing, or damaged and so kept.
    Json ReadObject();

    /// Keeps the bytes that were last read as "<name>.damaged". If the disk refuses, `Write` tries again.
    void KeepAsDamaged();

    /// Throws `std::system_error` when the disk refuses.
    void Write(std::string_view bytes);

    /// `Write` for those who go on regardless: it logs the error and returns false.
    bool TryWrite(std::string_view bytes);

private:
    void WriteOwedCopy();

    std::filesystem::path _path;
    std::optional<std::string> _bytesRead;
    /// What the disk is known to hold.
    std::optional<std::string> _bytesWritten;
    bool _owesCopy = false;
};

} // namespace Engine
