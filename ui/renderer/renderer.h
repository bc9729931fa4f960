#pragma once
// The renderer: follows a set of toolkit windows and gives each a
// WindowView while it is shown. A view is made when its window shows (or at
// once, for a window watched while shown), hidden when the window hides and
// let go when the window unloads; windows can be watched at any time.
//
// A window can be forgotten (its view goes at once); a watched window that
// is destroyed is let go by itself, its view deleted once the event that
// destroyed it is over.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "toolkit/window.h"
#include "ui/renderer/look.h"

namespace velorix::ui {

class WindowView;

class Renderer : public QObject, private toolkit::WindowObserver {
 public:
  struct Options {
    // Logical DPI for twips; 0 takes the primary screen's.
    double dpi = 0;
  };
  Renderer();
  explicit Renderer(Options options);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void watch(toolkit::Window& window);
  void forget(toolkit::Window& window);
  bool watching(const toolkit::Window& window) const;

  // The view of a window while it is loaded and has been shown.
  WindowView* view(const toolkit::Window& window) const;
  const TwipScale& scale() const { return scale_; }

  // Told after a window unloaded (the program frees unloaded windows once
  // the event that unloaded them is over).
  std::function<void(toolkit::Window&)> onUnloaded;
  // Places a new view on the screen before it first shows (the program's
  // window layout); unset: the window's design position.
  std::function<void(WindowView&)> placeView;

 private:
  struct Entry {
    toolkit::Window* window;
    QPointer<WindowView> view;
  };
  void windowChanged(toolkit::Window& window, toolkit::WindowEvent what) override;
  void windowDestroyed(toolkit::Window& window) override;
  Entry* entry(const toolkit::Window& window);
  const Entry* entry(const toolkit::Window& window) const;
  void showView(Entry& e);
  static void retire(WindowView* view);

  TwipScale scale_;
  std::vector<Entry> entries_;
};

}  // namespace velorix::ui
