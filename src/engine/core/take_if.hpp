#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace Engine {

/// Removes the matching items and hands them back. They die when the list is whole again, so whatever they
/// hold may use the list as it goes.
template <class Item, class Predicate>
std::vector<Item> TakeIf(std::vector<Item>& items, Predicate matches) {
    std::vector<Item> taken;
    std::ranges::copy_if(items, std::back_inserter(taken), matches);
    std::erase_if(items, matches);
    return taken;
}

} // namespace Engine
