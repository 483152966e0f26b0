#pragma once

#include <string>

/// The web pages that the game sends players to. Their sites are set in `assets/configs/links.json`.
namespace Services::Links {

std::string PrivacyPolicy();
std::string TermsOfUse();
std::string StorePage();

} // namespace Services::Links
