#include "engine/storage/safe_file.hpp"

#include "engine/core/store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Engine::SafeFile {
namespace {

using std::filesystem::path;

struct State {
    std::unique_ptr<Disk> disk = std::make_unique<Disk>();
};

void Require(bool succeeded, const path& file) {
    if (!succeeded) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), "Can't write " + file.string());
    }
}

class OpenFile final {
public:
    OpenFile(Disk& disk, path file, int flags, mode_t mode = 0)
        : _disk(disk), _file(std::move(file)), _descriptor(::open(_file.c_str(), flags | O_CLOEXEC, mode)) {
        Require(_descriptor >= 0, _file);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { ::close(_descriptor); }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const long written = _disk.Write(_descriptor, bytes);
            Require(written >= 0 || errno == EINTR, _file);
            bytes.remove_prefix(std::max(written, 0L));
        }
    }

    void Sync() const { Require(_disk.Sync(_descriptor) == 0, _file); }

    /// Exactly these, whatever the umask.
    void SetMode(mode_t mode) const { Require(::fchmod(_descriptor, mode) == 0, _file); }

private:
    Disk& _disk;
    path _file;
    int _descriptor;
};

} // namespace

void Write(const path& file, std::string_view bytes, NewFile newFile) {
    Disk& disk = *Static<State>().disk;
    // Named after the process, so that two running copies of the app never write into one file.
    const path temporary = fmt::format("{}.{}.tmp", file.string(), ::getpid());
    struct stat replaced{};
    const bool isReplacing = ::stat(file.c_str(), &replaced) == 0;
    try {
        const OpenFile output(disk, temporary, O_WRONLY | O_CREAT | O_TRUNC,
                              newFile == NewFile::OwnerOnly ? 0600 : 0666);
        if (isReplacing) {
            // Past the umask, which is for new files only.
            output.SetMode(replaced.st_mode & 07777);
        }
        output.Write(bytes);
        output.Sync();
        Require(disk.Rename(temporary, file) == 0, file);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The new name is durable only once its folder is.
    OpenFile(disk, std::filesystem::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void RemoveLeftovers(const path& file) {
    std::error_code ignored;
    for (const path& entry : std::filesystem::directory_iterator(file.parent_path(), ignored)) {
        if (entry.extension() == ".tmp" && entry.stem().stem() == file.filename()) {
            std::filesystem::remove(entry, ignored);
        }
    }
}

void UseDisk(std::unique_ptr<Disk> disk) {
    Static<State>().disk = std::move(disk);
}

} // namespace Engine::SafeFile
