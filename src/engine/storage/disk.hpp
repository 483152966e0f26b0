#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// The system calls on which a safe write rests. Each returns -1 and sets `errno` when it fails.
/// A test derives from this to make them fail in turn.
class Disk {
public:
    virtual ~Disk() = default;

    /// Returns how many of the bytes were written.
    virtual long Write(int descriptor, std::string_view bytes);
    virtual int Sync(int descriptor);
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

} // namespace Engine
