#include "ui/renderer/renderer.h"

#include <algorithm>

#include "ui/renderer/window_view.h"

namespace velorix::ui {

using toolkit::WindowEvent;

Renderer::Renderer() : Renderer(Options{}) {}

Renderer::Renderer(Options options) : scale_(TwipScale::screen()) {
  if (options.dpi > 0) scale_.dpi = options.dpi;
}

Renderer::~Renderer() {
  for (Entry& e : entries_) {
    e.window->removeObserver(this);
    delete e.view.data();
  }
}

Renderer::Entry* Renderer::entry(const toolkit::Window& window) {
  for (Entry& e : entries_)
    if (e.window == &window) return &e;
  return nullptr;
}

const Renderer::Entry* Renderer::entry(const toolkit::Window& window) const {
  for (const Entry& e : entries_)
    if (e.window == &window) return &e;
  return nullptr;
}

bool Renderer::watching(const toolkit::Window& window) const { return entry(window) != nullptr; }

void Renderer::watch(toolkit::Window& window) {
  if (entry(window)) return;
  entries_.push_back({&window, nullptr});
  window.addObserver(this);
  if (window.shown()) showView(entries_.back());
}

void Renderer::forget(toolkit::Window& window) {
  Entry* e = entry(window);
  if (!e) return;
  window.removeObserver(this);
  if (e->view) {
    // Not inside the view's own event: the window is being destroyed
    // between events, so the view can go at once.
    e->view->detach();
    delete e->view.data();
  }
  std::erase_if(entries_, [&](const Entry& x) { return x.window == &window; });
}

void Renderer::windowDestroyed(toolkit::Window& window) {
  // Nobody forgot it: the window may be going from inside one of its view's
  // own events, so the view goes once the event is over.
  Entry* e = entry(window);
  if (!e) return;
  if (e->view) retire(e->view.data());
  std::erase_if(entries_, [&](const Entry& x) { return x.window == &window; });
}

WindowView* Renderer::view(const toolkit::Window& window) const {
  const Entry* e = entry(window);
  return e ? e->view.data() : nullptr;
}

void Renderer::showView(Entry& e) {
  if (!e.view) {
    e.view = new WindowView(*e.window, scale_);
    if (placeView) placeView(*e.view);
    else e.view->moveToDesignPosition();
    e.view->showFirst();
  } else {
    e.view->show();
    e.view->raise();
    e.view->activateWindow();
  }
}

void Renderer::retire(WindowView* view) {
  // The unload may come from inside one of the view's own widgets (an OK
  // button's click): hide it now, delete it once the event is over.
  view->detach();
  view->hide();
  view->deleteLater();
}

void Renderer::windowChanged(toolkit::Window& window, WindowEvent what) {
  Entry* e = entry(window);
  if (!e) return;
  switch (what) {
    case WindowEvent::Shown: showView(*e); break;
    case WindowEvent::Hidden:
      if (e->view) e->view->hide();
      break;
    case WindowEvent::Unloaded:
      if (e->view) retire(e->view.data());
      e->view = nullptr;
      if (onUnloaded) onUnloaded(window);
      break;
    default: break;
  }
}

}  // namespace velorix::ui
