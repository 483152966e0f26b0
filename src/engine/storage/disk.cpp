#include "engine/storage/disk.hpp"

#include <unistd.h>

#include <cstdio>

namespace Engine {

long Disk::Write(int descriptor, std::string_view bytes) {
    return ::write(descriptor, bytes.data(), bytes.size());
}

int Disk::Sync(int descriptor) {
    return ::fsync(descriptor);
}

int Disk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

} // namespace Engine
