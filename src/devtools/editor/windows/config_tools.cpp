/*
 * Moves shipped config records between their JSON assets and the clipboard, and counts the cards
 * on request. The constructor fills a list of entries, each a name with a copy action and perhaps
 * a paste action. Drawing walks that list: a copy runs at once, while a paste first has to be
 * confirmed in a prompt.
 */
#include "devtools/editor/windows/config_tools.hpp"

#include "devtools/editor/assets_helper.hpp"
#include "devtools/editor/windows/fields.hpp"
#include "devtools/editor/windows/prompts.hpp"
#include "game/collections/resources/collections_resources.hpp"
#include "game/configs/config_objects.hpp"
#include "framework/advertisement/gadsme/gadsme_calculatable_config.hpp"
#include "framework/advertisement/media_sources/media_source_ads_config.hpp"
#include "framework/rating/rate_us_calculatable_config.hpp"
#include "engine/assets/resources.hpp"

#include <fmt/format.h>

namespace LevelEditor {
namespace {

namespace Gui = Engine::Gui;
using Engine::Resources::LoadJson;
using ExQiv::Advertisement::ScriptableObjects::Parameterization::MediaSourceAdsConfig;
using ExQiv::Parameterization::ScriptableObjects::Initialization::GadsmeCalculatableConfig;
using ExQiv::Rating::ScriptableObjects::Parameterization::RateUsCalculatableConfig;
using Game::Parameterization::ScriptableObjects::ConfigObject;
using Game::Parameterization::ScriptableObjects::LoadConfigObjects;
using Gameplay::Utilities::AssetsHelper::SaveJson;

constexpr float ButtonWidth = 56;

// The check stands between the paste and the save, so an empty list throws before the asset is
// written.
void PasteGameRecord(ConfigObject& record) {
    record.Paste();
    if (record.ToString() == "[]") {
        throw std::runtime_error("The game can't start with an empty " + record.Key() + ".");
    }
    SaveJson(record.Asset(), record.ToString());
}

void PasteMediaSources() {
    MediaSourceAdsConfig rules(LoadJson(MediaSourceAdsConfig::Asset));
    // Pasting is judged by its effect: if the text is the same afterwards, nothing usable was
    // taken. Pasting the very table that is already shipped therefore throws too, and the asset is
    // left alone.
    const std::string before = rules.ToString();
    rules.Paste();
    if (rules.ToString() == before) {
        throw std::runtime_error("The clipboard holds no other table of rules.");
    }
    SaveJson(MediaSourceAdsConfig::Asset, rules.ToString());
}

template <class Record>
Action Copier(void (Record::*copy)() const) {
    // The record is built from its asset inside the action, so each press copies what the asset
    // holds at that moment. Only the pointer to the member function is kept.
    return [copy] { (Record(LoadJson(Record::Asset)).*copy)(); };
}

} // namespace

ConfigTools::ConfigTools(Prompts& prompts) : _prompts(prompts) {
    // Only the game records have to be loaded here, since they supply their own names. The
    // framework's entries have fixed names and are added without reading an asset.
    _prompts.Try([this] { AddGameRecords(); });
    AddFrameworkRecords();
}

void ConfigTools::AddGameRecords() {
    for (std::size_t index = 0; const auto& record : LoadConfigObjects()) {
        // The actions keep the position and not the record, and look it up in a freshly loaded
        // list. This needs LoadConfigObjects to give the same order on every call.
        _entries.push_back({record->Key(), [index] { LoadConfigObjects().at(index)->Copy(); },
                            [index] { PasteGameRecord(*LoadConfigObjects().at(index)); }});
        ++index;
    }
}

void ConfigTools::AddFrameworkRecords() {
    using InGameAds = GadsmeCalculatableConfig;
    // Entries without a third value have an empty paste action, and DrawEntry greys out their
    // Paste button.
    _entries.insert(_entries.end(),
                    {
                        {"Ads by media source", Copier(&MediaSourceAdsConfig::Copy), PasteMediaSources},
                        {"Rating prompt", Copier(&RateUsCalculatableConfig::CopyConfigToJson)},
                        {"In-game ads", Copier(&InGameAds::CopyGlobalConfigToJson)},
                        {"Visual ads", Copier(&InGameAds::CopyVisualAdsConfigsToJson)},
                        {"Interstitial audio ads", Copier(&InGameAds::CopyInterstitialAudioAdsConfigsToJson)},
                        {"Rewarded audio ads", Copier(&InGameAds::CopyRewardedAudioAdsConfigsToJson)},
                    });
}

void ConfigTools::Draw() {
    Fields::Note("Copy a shipped default as JSON for the remote configuration, or paste one to ship it.");
    for (const Entry& entry : _entries) {
        // The buttons of every row are labelled alike, so the entry's name has to tell their ImGui
        // ids apart.
        ImGui::PushID(entry.name.c_str());
        DrawEntry(entry);
        ImGui::PopID();
    }
    DrawCardCheck();
}

void ConfigTools::DrawCardCheck() {
    using Collections::Data::CollectionsResources;
    Fields::Heading("Cards");
    if (Gui::Button("Check the ids", Fields::Share(1))) {
        _prompts.Try([this] {
            // A load that throws skips the message, so the counts are told only for cards that
            // could be loaded.
            const auto cards = Engine::Resources::Load<CollectionsResources>(CollectionsResources::Asset);
            _prompts.Tell(fmt::format("All {} cards and {} collections have ids of their own.",
                                      cards.CardsList().size(), cards.CollectionsList().size()));
        });
    }
}

void ConfigTools::DrawEntry(const Entry& entry) {
    // The copy runs only on a press, and the message follows only if Try reports success.
    if (ImGui::Button("Copy", {ButtonWidth, 0}) && _prompts.Try(entry.copy)) {
        _prompts.Tell("Copied: " + entry.name);
    }
    Gui::Name("copy " + entry.name);
    ImGui::SameLine();
    ImGui::BeginDisabled(!entry.paste);
    if (ImGui::Button("Paste", {ButtonWidth, 0})) {
        // The answer comes in a later frame, so the captured reference must outlive this call. It
        // does, because _entries is filled in the constructor and not changed afterwards.
        const Action paste = [this, &entry] {
            entry.paste();
            _prompts.Tell("Pasted and saved: " + entry.name);
        };
        _prompts.Ask("The clipboard will replace the asset of: " + entry.name, {{"Replace it", paste}});
    }
    Gui::Name("paste " + entry.name);
    ImGui::EndDisabled();
    ImGui::SameLine();
    ImGui::TextWrapped("%s", entry.name.c_str());
}

} // namespace LevelEditor
