#pragma once
// One line per event: binds a control's event to its window's handler,
// named Control_Event as the desk names them.
//
//   on(blackbutt, &Button::onClick, this, &Hoofdblad::blackbutt_Click);
//   on(Slider1, &Slider::onChange, this, &Hoofdblad::Slider1_Change);   // (int Index)
//   on(Text1, &TextBox::onKeyPress, this, &Hoofdblad::Text1_KeyPress);  // (int Index, int& KeyAscii)
//
// For a control array the handler takes the element's index first, then
// the event's own arguments.
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "toolkit/control_array.h"

namespace velorix::toolkit {

template <typename C, typename B, typename W, typename... A>
void on(C& control, std::function<void(A...)> B::*event, W* window, void (W::*handler)(A...)) {
  static_assert(std::is_base_of_v<B, C>, "the event belongs to another kind of control");
  control.*event = [window, handler](A... args) { (window->*handler)(std::forward<A>(args)...); };
}

template <typename C, std::size_t N, typename B, typename W, typename... A>
void on(ControlArray<C, N>& controls, std::function<void(A...)> B::*event, W* window,
        void (W::*handler)(int, A...)) {
  static_assert(std::is_base_of_v<B, C>, "the event belongs to another kind of control");
  for (std::size_t i = 0; i < N; ++i) {
    const int index = static_cast<int>(i);
    controls[i].*event = [window, handler, index](A... args) {
      (window->*handler)(index, std::forward<A>(args)...);
    };
  }
}

}  // namespace velorix::toolkit
