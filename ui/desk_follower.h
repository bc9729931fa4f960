#pragma once
// Shows the desk through the renderer: every window the desk makes is
// watched, every window it drops is forgotten. With freeUnloadedWindows the
// desk frees an unloaded window once the event that unloaded it is over (the
// program's event loop); without it the caller collects them (tests on
// virtual time).
#include <QObject>

#include "app/desk.h"
#include "ui/renderer/renderer.h"

namespace velorix::ui {

class DeskFollower final : public DeskObserver {
 public:
  struct Options {
    bool freeUnloadedWindows = true;
  };
  DeskFollower(Desk& desk, Renderer& renderer) : DeskFollower(desk, renderer, Options{}) {}
  DeskFollower(Desk& desk, Renderer& renderer, Options options);
  // Lets go of every window, so the renderer never outlives one it watches.
  ~DeskFollower() override;
  DeskFollower(const DeskFollower&) = delete;
  DeskFollower& operator=(const DeskFollower&) = delete;

  void windowCreated(toolkit::Window& w) override { renderer_.watch(w); }
  void windowDestroyed(toolkit::Window& w) override { renderer_.forget(w); }

 private:
  Desk& desk_;
  Renderer& renderer_;
  bool freesWindows_;
  QObject context_;
};

}  // namespace velorix::ui
