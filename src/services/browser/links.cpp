/*
 * Builds each page's address on demand, joining a site from the links config with a fixed path.
 * The privacy policy and the terms are two anchors of one policy page.
 */
#include "services/browser/links.hpp"

#include "engine/assets/resources.hpp"

namespace Services::Links {
namespace {

std::string Setting(std::string_view name) {
    return Engine::Resources::LoadJson("configs/links.json").Get<std::string>(name);
}

std::string PolicyPage() {
    return Setting("publisher_site") + "/policy";
}

} // namespace

std::string PrivacyPolicy() {
    return PolicyPage() + "#privacy";
}

std::string TermsOfUse() {
    return PolicyPage() + "#terms";
}

std::string StorePage() {
    return Setting("store_site") + "/store/apps/details?id=" + Setting("application_id");
}

} // namespace Services::Links
