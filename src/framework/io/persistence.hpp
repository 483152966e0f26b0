#pragma once

#include "framework/io/data_blocks.hpp"

#include <filesystem>

/// The save file: one JSON object with a property for each data block. Every save rewrites it whole, and
/// throws when the block is not registered or the disk refuses; features go through `Saves`, which plays on.
namespace ExQiv::IO::Persistence {

std::string Filename();
std::filesystem::path Filepath();
bool IsFileExist();

/// A file that can't be understood is kept as a damaged copy, and the game starts empty.
void Load();

void Save(const DataBlock& block);
void Save(const std::vector<const DataBlock*>& blocks);
/// Changes only the selected values in the file.
void Save(const DataBlock& block, const PropertySelectors& propertiesSelectors);
/// Writes the save image as it stands.
void SaveJsonDataBlocks();

/// Keeps the file, as it was loaded, beside it with ".damaged" added to its name.
void KeepDamagedCopy();

/// The registered blocks as indented JSON.
std::string GetSerializedDataBlocks();

} // namespace ExQiv::IO::Persistence
