#pragma once

#include "framework/io/json_fields.hpp"

#include <map>

namespace ExQiv::IO {

/// How a block whose stored shape has changed over time is brought up to date.
struct DataVersion {
    /// Rewrites a stored object of the version before.
    using Migration = void (*)(Json& stored);

    /// 0 for a block that is not versioned.
    std::uint32_t current = 0;
    /// By the version that each leads to.
    std::map<std::uint32_t, Migration> migrations;
};

/// A record that one feature keeps in the save file. Its owner gets and saves it through `Saves`.
class DataBlock {
public:
    virtual ~DataBlock() = default;

    /// Lists the stored members; see `JsonFields`.
    virtual void Describe(JsonFields& field) = 0;
    virtual DataVersion Version() const { return {}; }

    /// The block as it is saved, on one line.
    std::string ToString() const;
};

} // namespace ExQiv::IO
