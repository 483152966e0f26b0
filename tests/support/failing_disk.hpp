#pragma once

#include "engine/storage/safe_file.hpp"

#include <cerrno>

/// A disk that takes a few bytes at a time, and fails a run of its calls as a full one does.
class FailingDisk final : public Engine::Disk {
public:
    /// From now on, `goodCalls` calls succeed and the next `badCalls` fail.
    static FailingDisk& Install(int goodCalls = 0, int badCalls = INT_MAX) {
        auto* disk = new FailingDisk(goodCalls, badCalls);
        Engine::SafeFile::UseDisk(std::unique_ptr<Disk>(disk));
        return *disk;
    }

    static void Uninstall() { Engine::SafeFile::UseDisk(std::make_unique<Disk>()); }

    long Write(int descriptor, std::string_view bytes) override {
        return Fails("write") ? -1 : Disk::Write(descriptor, bytes.substr(0, 32));
    }
    int Sync(int descriptor) override { return Fails("sync") ? -1 : Disk::Sync(descriptor); }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return Fails("rename") ? -1 : Disk::Rename(from, to);
    }

    std::vector<std::string> calls;

private:
    FailingDisk(int goodCalls, int badCalls) : _goodCalls(goodCalls), _badCalls(badCalls) {}

    bool Fails(const char* call) {
        calls.push_back(call);
        errno = ENOSPC;
        return _goodCalls-- <= 0 && _badCalls-- > 0;
    }

    int _goodCalls;
    int _badCalls;
};
