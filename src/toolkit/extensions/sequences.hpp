#pragma once

#include "engine/core/random.hpp"

#include <functional>
#include <optional>
#include <ranges>
#include <utility>

namespace Extensions {

bool HasIndex(const std::ranges::sized_range auto& list, int index) {
    return index >= 0 && std::cmp_less(index, std::ranges::size(list));
}

/// A map's `action` is given each pair.
void ForEach(std::ranges::input_range auto&& sequence, auto action) {
    for (auto&& element : sequence) {
        std::invoke(action, element);
    }
}

/// Every element is as likely as any other. Throws when there is none.
decltype(auto) GetRandom(std::ranges::forward_range auto&& sequence) {
    const int index = Engine::Random::Index(static_cast<int>(std::ranges::distance(sequence)));
    return *std::ranges::next(std::ranges::begin(sequence), index);
}

decltype(auto) Random(std::ranges::forward_range auto&& collection) {
    return GetRandom(collection);
}

/// What a search found; -1 and nothing when it found none.
template <class T>
struct Found {
    int index = -1;
    std::optional<T> element;
};

/// The first element with the smallest key.
template <std::ranges::input_range Sequence, class Key>
auto MinBy(Sequence&& sequence, Key key) {
    using Element = std::ranges::range_value_t<Sequence>;
    Found<Element> found;
    std::optional<std::decay_t<std::invoke_result_t<Key&, const Element&>>> smallest;
    int index = 0;
    for (const Element& element : sequence) {
        if (auto value = std::invoke(key, element); !smallest || value < *smallest) {
            smallest = std::move(value);
            found = {index, element};
        }
        ++index;
    }
    return found;
}

} // namespace Extensions
