#pragma once

#include <algorithm>
#include <vector>

namespace Extensions {

/// Rows of one length. Cells are compared with `==`, so pointers and handles are found by identity.
template <class T>
using Matrix = std::vector<std::vector<T>>;

struct Cell {
    int row = -1;
    int column = -1;

    bool operator==(const Cell&) const = default;
};

/// The first cell that holds `element`, going down one column after the other; (-1, -1) when none does.
template <class T>
Cell GetIndexes(const Matrix<T>& matrix, const T& element) {
    const int columnCount = matrix.empty() ? 0 : static_cast<int>(matrix.front().size());
    for (int column = 0; column < columnCount; ++column) {
        for (int row = 0; row < std::ssize(matrix); ++row) {
            if (matrix[row].at(column) == element) {
                return {row, column};
            }
        }
    }
    return {};
}

/// The square of cells around `element`, itself included, row by row.
template <class T>
std::vector<T> GetNeighbours(const Matrix<T>& matrix, const T& element, int radius) {
    const Cell center = GetIndexes(matrix, element);
    std::vector<T> neighbours;
    for (int row = 0; row < std::ssize(matrix); ++row) {
        for (int column = 0; column < std::ssize(matrix[row]); ++column) {
            if (std::max(std::abs(row - center.row), std::abs(column - center.column)) <= radius) {
                neighbours.push_back(matrix[row][column]);
            }
        }
    }
    return neighbours;
}

} // namespace Extensions
