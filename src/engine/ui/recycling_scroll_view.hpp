#pragma once

#include "engine/ui/scroller.hpp"

#include <array>
#include <cmath>
#include <optional>

namespace Engine {

/// Shows one item of a `RecyclingScrollView` after another.
template <class Item>
class ScrollCell : public Component {
public:
    virtual void UpdateContent(const Item& item) = 0;
    /// 0.5 is the middle of the view; at 0 and at 1 the cell has just left it, to the left or the right.
    virtual void UpdatePosition(float position) = 0;
};

/// A ring of pages. However many items it has, it makes only the two cells that can be seen at once.
template <class Item>
class RecyclingScrollView : public Component {
protected:
    /// Called when a cell is first needed.
    virtual ScrollCell<Item>& MakeCell() = 0;

    int ItemCount() const { return static_cast<int>(_items.size()); }

    void UpdateContents(std::vector<Item> items) {
        _items = std::move(items);
        Refresh();
    }

    /// Gives the cells in sight their items again.
    void Refresh() {
        for (Slot& slot : _slots) {
            slot.itemIndex.reset();
        }
        UpdatePosition(_position);
    }

    /// In items; see `Scroller`.
    void UpdatePosition(float position) {
        _position = position;
        const int first = static_cast<int>(std::floor(position));
        for (int place = first; place < first + CellCount; ++place) {
            Lay(_slots[WrapIndex(place, CellCount)], place);
        }
    }

private:
    static constexpr int CellCount = 2;

    struct Slot {
        Ref<ScrollCell<Item>> cell;
        std::optional<int> itemIndex;
    };

    void Lay(Slot& slot, int place) {
        const float position = (static_cast<float>(place) - _position + 1) / 2;
        const bool isInSight = !_items.empty() && position < 1;
        if (isInSight) {
            if (!slot.cell) {
                slot.cell = MakeCell();
            }
            if (const int index = WrapIndex(place, ItemCount());
                std::exchange(slot.itemIndex, index) != index) {
                slot.cell->UpdateContent(_items[index]);
            }
            slot.cell->UpdatePosition(position);
        }
        if (slot.cell) {
            slot.cell->Object().SetActive(isInSight);
        }
    }

    std::vector<Item> _items;
    std::array<Slot, CellCount> _slots;
    float _position = 0;
};

} // namespace Engine
