#pragma once

#include "engine/storage/disk.hpp"

#include <memory>

namespace Engine::SafeFile {

/// Who may read a file that `Write` makes. A file that it replaces keeps its own permissions.
enum class NewFile {
    /// As the user's umask allows, like any document.
    Usual,
    /// For the player's own data, which no other account of the machine has any business reading.
    OwnerOnly,
};

/// Replaces `file` so that it is wholly old or wholly new, whenever the process or the machine dies.
/// Throws `std::system_error` when the disk refuses.
void Write(const std::filesystem::path& file, std::string_view bytes, NewFile newFile = NewFile::Usual);

/// Deletes the temporary files that killed writes of `file` have left behind.
void RemoveLeftovers(const std::filesystem::path& file);

/// Makes the running app write through `disk`.
void UseDisk(std::unique_ptr<Disk> disk);

} // namespace Engine::SafeFile
