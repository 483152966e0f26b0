#pragma once

#include "engine/ui/rect_transform.hpp"

#include <cmath>

namespace CardsCollections::Views {

/// Keeps as many tiles as it is asked for in a square grid that fills a rectangle. Tiles are reused, and
/// shrink when there are more than fit.
template <class Tile>
class TileGrid final {
public:
    /// `cellSize` is the least room that a tile needs.
    TileGrid(RectTransform& root, Vec2 cellSize) : _root(root), _cellSize(cellSize) {}

    /// `makeTile` puts a new tile in the cell that it is given, and returns it.
    void Resize(int count, std::invocable<GameObject&> auto makeTile) {
        for (; std::ssize(_tiles) > count; _tiles.pop_back()) {
            _root->Object().Child(_root->Object().ChildCount() - 1).Destroy();
        }
        while (std::ssize(_tiles) < count) {
            _tiles.emplace_back(makeTile(AddRect(*_root, "cell").Object()));
        }
        Arrange();
    }

    Tile& operator[](int index) const { return *_tiles[index]; }

private:
    void Arrange() const {
        const int count = static_cast<int>(_tiles.size());
        const int side = static_cast<int>(std::ceil(std::sqrt(count)));
        for (int i = 0; i < count; ++i) {
            const Vec2 fit = _root->Size() / (_cellSize * float(side));
            GameObject& cell = _root->Object().Child(i);
            cell.Rect().At((Vec2(i % side, side - 1 - i / side) + 0.5f) / float(side), {0, 0}, _cellSize);
            cell.SetLocalScale(Vec3(std::min({1.0f, fit.x, fit.y})));
        }
    }

    Ref<RectTransform> _root;
    Vec2 _cellSize;
    std::vector<Ref<Tile>> _tiles;
};

} // namespace CardsCollections::Views
