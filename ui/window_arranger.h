#pragma once
// Places the desk's windows on the screens and remembers where the operator
// puts them. A window opening for the first time (no place remembered, or a
// remembered place that no longer exists) takes its place in the first
// layout beside the windows on the screens now (ui/window_layout.h); a
// window the operator moved or resized is remembered in the user's settings
// (ui/window_places.h) and opens there again. The places are written a
// moment after a move, when a window closes and when the arranger ends.
//
// The renderer asks it where each new view goes; the desk's model windows
// keep their design positions. Moves the program makes, and those of the
// window system while a window settles after it was placed (a window
// manager adding its frame), are not the operator's.
#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <list>
#include <string>
#include <vector>

#include "app/desk.h"
#include "base/user_settings.h"
#include "ui/renderer/renderer.h"
#include "ui/renderer/window_view.h"
#include "ui/window_layout.h"

namespace velorix::ui {

class WindowArranger : public QObject {
 public:
  struct Options {
    // A move this soon after the arranger placed a window is the window
    // system settling it, not the operator.
    int settleMs = 1000;
    // How long after the operator's last move the places are written.
    int saveDelayMs = 1000;
  };
  WindowArranger(Desk& desk, Renderer& renderer, UserSettings& settings);
  WindowArranger(Desk& desk, Renderer& renderer, UserSettings& settings, Options options);
  // Writes the places that changed since they were last written.
  ~WindowArranger() override;
  WindowArranger(const WindowArranger&) = delete;
  WindowArranger& operator=(const WindowArranger&) = delete;

  // Every window back to the first layout, in the desk's order (the main
  // desk first); the remembered places are forgotten and the file written.
  void resetLayout();
  // Writes the settings file now if a place changed since it was last written.
  void saveNow();

  // The screens as the layout sees them: the primary first, then the others
  // from left to right.
  static std::vector<layout::Screen> screens();
  // The frame size a window's view will have once shown: its client, menu
  // bar and the frame the window system has been seen to give windows.
  layout::Size expectedFrame(const toolkit::Window& window) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  struct Tracked {
    // Kept as a widget: its events still come while it is being destroyed.
    QPointer<QWidget> view;
    std::string name;
    bool mainDesk = false;
    bool sizable = false;
    // The place is the operator's (moved, resized or remembered), not the first layout's.
    bool operators = false;
    // Where the arranger put the frame last, and when.
    QPoint asked;
    QSize askedSize;
    QElapsedTimer placedAt;
  };
  void place(WindowView& view);
  Tracked& track(WindowView& view);
  Tracked* tracked(const QObject* view);
  bool restore(Tracked& t, const std::vector<layout::Screen>& screens);
  // The first layout's place for t beside `taken`.
  void placeFirst(Tracked& t, const std::vector<layout::Screen>& screens, const std::vector<layout::Taken>& taken);
  // Every visible window but `except`, and the main desk's coming place
  // while it is loading and not on the screen yet.
  std::vector<layout::Taken> taken(const Tracked* except, const std::vector<layout::Screen>& screens) const;
  // The main desk's coming place, while it is loaded and has no view yet.
  void addMainDeskToCome(std::vector<layout::Taken>& taken, const std::vector<layout::Screen>& screens) const;
  layout::Size frameOf(const QWidget& view) const;
  layout::Rect frameRect(const QWidget& view) const;
  void moveTo(Tracked& t, QPoint at);
  void resizeTo(Tracked& t, QSize size);
  // After a move or resize: the frame the window system gave, the operator's move.
  void moved(Tracked& t);
  void resized(Tracked& t);
  bool settling(const Tracked& t) const;
  void learnFrame(const QWidget& view);
  void remember(Tracked& t);
  void placesChanged();
  // The windows in the desk's order: the main desk, the wing, the chase wing,
  // the output monitor, then the rest.
  std::vector<Tracked*> inDeskOrder();
  static int menuBarHeight();

  Desk& desk_;
  Renderer& renderer_;
  UserSettings& settings_;
  Options options_;
  // The frame around a window's client as the window system has drawn one;
  // none until a window has been seen with its frame.
  QMargins frame_;
  std::list<Tracked> tracked_;
  QTimer saveTimer_;
  bool unsaved_ = false;
};

}  // namespace velorix::ui
