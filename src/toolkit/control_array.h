#pragma once
// A control array: N controls of one kind sharing a name, indexed from 0
// (Slider1(0)..Slider1(31)). Each element registers with the window under
// the shared name and its index.
#include <array>
#include <cstddef>
#include <memory>
#include <string>

namespace velorix::toolkit {

class Window;

template <typename T, std::size_t N>
class ControlArray {
 public:
  // Extra arguments follow the index in T's constructor (a fader's orientation).
  template <typename... Args>
  ControlArray(Window& w, const std::string& name, Args... args) {
    for (std::size_t i = 0; i < N; ++i) items_[i] = std::make_unique<T>(w, name, static_cast<int>(i), args...);
  }

  T& operator[](std::size_t i) { return *items_[i]; }
  const T& operator[](std::size_t i) const { return *items_[i]; }
  static constexpr std::size_t size() { return N; }

  struct Iterator {
    typename std::array<std::unique_ptr<T>, N>::iterator it;
    T& operator*() const { return **it; }
    Iterator& operator++() { ++it; return *this; }
    bool operator!=(const Iterator& o) const { return it != o.it; }
  };
  Iterator begin() { return {items_.begin()}; }
  Iterator end() { return {items_.end()}; }

 private:
  std::array<std::unique_ptr<T>, N> items_;
};

}  // namespace velorix::toolkit
