#pragma once

#include <filesystem>
#include <string>

/// A new, empty folder that goes with this object.
class TemporaryFolder final {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::filesystem::path& file, const std::string& text) const;
    std::string Read(const std::filesystem::path& file) const;

private:
    std::filesystem::path _path;
};
