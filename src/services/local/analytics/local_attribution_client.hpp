#pragma once

#include "services/attribution/attribution_client.hpp"

#include <optional>

namespace Services::Local {

/// Writes its events to the event log; a revenue record is the event "ad_revenue".
class LocalAttributionClient final : public IAttributionClient, public Engine::Owner {
public:
    /// Without a `mediaSource` it never answers.
    explicit LocalAttributionClient(std::optional<std::string> mediaSource = {})
        : _mediaSource(std::move(mediaSource)) {}

    void SetDebug(bool isDebug) override { _isDebug = isDebug; }
    void Initialize(const std::string&, const std::string&, IConversionListener& listener) override {
        _listener = &listener;
    }
    void SetCustomerUserId(const std::string& userId) override { _customerUserId = userId; }
    void Start() override;

    void SendEvent(const std::string& name, const TextParameters& values) override;
    void LogAdRevenue(const AttributedRevenue& revenue, const TextParameters& additional) override;

private:
    std::optional<std::string> _mediaSource;
    IConversionListener* _listener = nullptr;
    std::string _customerUserId;
    bool _isDebug = false;
};

} // namespace Services::Local
