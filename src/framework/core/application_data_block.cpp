/*
 * Looks up the application's block in the saves by its name, with a default block, whose session
 * number is 0, as the fallback.
 */
#include "framework/core/application_data_block.hpp"

#include "framework/io/data_block_names.hpp"
#include "framework/io/saves.hpp"

namespace ExQiv::Core::IO::DataBlocks {

ApplicationDataBlock& ApplicationDataBlock::Get() {
    return Saves::GetOrDefault<ApplicationDataBlock>(DataBlockNames::CoreApplication);
}

} // namespace ExQiv::Core::IO::DataBlocks
