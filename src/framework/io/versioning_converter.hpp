#pragma once

#include "framework/io/data_block.hpp"

#include <stdexcept>

namespace ExQiv::IO::Versioning {

enum class MissingStepHandling { ThrowException, Ignore };

class MigrationException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns blocks into JSON and back. A versioned block is written with its "JsonVersion", and migrated from
/// the stored version when it is read.
class VersioningConverter final {
public:
    explicit VersioningConverter(MissingStepHandling handling) : _handling(handling) {}

    static bool CanConvert(const DataBlock& block) { return block.Version().current != 0; }

    Json WriteJson(const DataBlock& block) const;
    /// `source` names the stored object in errors. What a newer version wrote is read as it stands.
    void ReadJson(Json stored, DataBlock& block, const std::string& source) const;

private:
    void Migrate(Json& stored, const DataBlock& block, const std::string& source) const;

    MissingStepHandling _handling;
};

} // namespace ExQiv::IO::Versioning
