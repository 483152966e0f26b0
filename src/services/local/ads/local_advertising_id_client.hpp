#pragma once

#include "services/advertising_id/advertising_id_client.hpp"
#include "engine/storage/identifiers.hpp"

namespace Services::Local {

/// A desktop has no advertising identifier, so this one is drawn at random and kept in the data folder.
class LocalAdvertisingIdClient final : public IAdvertisingIdClient {
public:
    std::string AdvertisingId() override { return Engine::StoredIdentifier("advertising_id"); }
};

} // namespace Services::Local
