/*
 * Turns a block into compact JSON text through the same conversion that fills the save image.
 */
#include "framework/io/data_block.hpp"

#include "framework/io/data_blocks.hpp"
#include "engine/storage/json_text.hpp"

#include <nlohmann/json.hpp>

namespace ExQiv::IO {

std::string DataBlock::ToString() const {
    return Engine::CompactText(Persistence::DataBlocks::ConvertToJObject(*this));
}

} // namespace ExQiv::IO
