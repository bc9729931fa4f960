#pragma once
// A typed view of a table or a window's state variable, so the scenario
// runner and tests can read and set any of them by name.
#include <array>
#include <cstdint>
#include <string>

namespace velorix::toolkit {

enum class CellType { UInt8, Int16, Flag16, Int32, Int64, Double, Bool, Text, Colour };

struct StateRef {
  CellType type = CellType::Int16;
  void* data = nullptr;
  int rank = 0;                    // 0 for a scalar
  std::array<int, 3> sizes{1, 1, 1};  // element count per index, in the index order

  // Row-major offset of the cell, or -1 when an index is out of bounds.
  long offset(const int* idx, int count) const {
    if (count != rank) return -1;
    long off = 0;
    for (int i = 0; i < rank; ++i) {
      if (idx[i] < 0 || idx[i] >= sizes[i]) return -1;
      off = off * sizes[i] + idx[i];
    }
    return off;
  }
};

// Helpers to describe std::array tables of any rank (sizes deduced).
template <typename T> struct CellTypeOf;
template <> struct CellTypeOf<std::uint8_t> { static constexpr CellType value = CellType::UInt8; };
template <> struct CellTypeOf<std::int16_t> { static constexpr CellType value = CellType::Int16; };
template <> struct CellTypeOf<std::int32_t> { static constexpr CellType value = CellType::Int32; };
template <> struct CellTypeOf<std::int64_t> { static constexpr CellType value = CellType::Int64; };
template <> struct CellTypeOf<double> { static constexpr CellType value = CellType::Double; };
template <> struct CellTypeOf<bool> { static constexpr CellType value = CellType::Bool; };
template <> struct CellTypeOf<std::string> { static constexpr CellType value = CellType::Text; };

template <typename T> struct ArrayShape {
  using Cell = T;
  static constexpr int rank = 0;
  static void sizes(std::array<int, 3>&, int) {}
};
template <typename T, std::size_t N> struct ArrayShape<std::array<T, N>> {
  using Cell = typename ArrayShape<T>::Cell;
  static constexpr int rank = 1 + ArrayShape<T>::rank;
  static void sizes(std::array<int, 3>& out, int at) {
    out[at] = static_cast<int>(N);
    ArrayShape<T>::sizes(out, at + 1);
  }
};

// stateRef(table) for a scalar or a std::array table of rank up to 3;
// stateRef(table, CellType::Flag16) marks 16-bit Booleans.
template <typename T>
StateRef stateRef(T& table, CellType type = CellTypeOf<typename ArrayShape<T>::Cell>::value) {
  StateRef ref;
  ref.type = type;
  ref.data = static_cast<void*>(&table);
  ref.rank = ArrayShape<T>::rank;
  ArrayShape<T>::sizes(ref.sizes, 0);
  return ref;
}

}  // namespace velorix::toolkit
