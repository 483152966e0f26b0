/*
 * Answers a request for the app's identifier through `AnswerLater`, with the one stored under
 * "app_id". The second callback is never called.
 */
#pragma once

#include "services/app_id/app_id_provider.hpp"
#include "services/local/answer_later.hpp"
#include "engine/storage/identifiers.hpp"

namespace Services::Local {

/// One identifier for each data folder.
class LocalAppIdProvider final : public IAppIdProvider, public Engine::Owner {
public:
    void GetAppId(Callback onSuccess, Callback) override {
        AnswerLater(*this, [onSuccess] { onSuccess(Engine::StoredIdentifier("app_id")); });
    }
};

} // namespace Services::Local
