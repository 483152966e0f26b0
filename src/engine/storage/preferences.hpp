#pragma once

#include <string>

/// Small values by key, kept in the data folder's `prefs.json`. A key that is missing, or holds another kind
/// of value, reads as the fallback. Every change is written at once; when the disk refuses, that is logged,
/// the call returns false and the change holds for this run.
namespace Engine::Preferences {

bool HasKey(const std::string& key);

int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

bool SetInt(const std::string& key, int value);
bool SetString(const std::string& key, const std::string& value);

bool DeleteKey(const std::string& key);
bool DeleteAll();

} // namespace Engine::Preferences
