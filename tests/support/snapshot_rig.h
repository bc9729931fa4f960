#pragma once
// Pictures of the desk's windows, offscreen: the frame of a snapshot program
// (its Qt application, the folder for its files, the Qt warnings said while
// it runs) and a started desk on the fake platform rendered through ui::Renderer,
// whose windows' views are grabbed to PNG files. The snapshot programs and
// the benchmarks of the Qt program use it.
#include <QApplication>
#include <QDir>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "desk_rig.h"
#include "toolkit/window.h"
#include "ui/desk_follower.h"
#include "ui/qt_messages.h"
#include "ui/renderer/renderer.h"

namespace velorix::testing {

// Qt on the offscreen platform (unless QT_QPA_PLATFORM names another one)
// with the Fusion style, so that the pictures come out alike everywhere.
class OffscreenApplication : public QApplication {
 public:
  OffscreenApplication(int& argc, char** argv);
};

// A snapshot program: its application, the folder for its files (the first
// argument, default the working folder; made if it is missing) and the Qt
// warnings said while it lives.
class SnapshotProgram {
 public:
  SnapshotProgram(int& argc, char** argv);
  // The folder exists (else the program has said that it cannot make it).
  bool ready() const { return ready_; }
  QString file(const QString& name) const { return out_.filePath(name); }
  ui::MessageCapture& warnings() { return warnings_; }
  // The program's exit code: 1 when a picture failed (`ok` false) or Qt
  // warned (the warnings are printed), else 0.
  int exitCode(bool ok) const;

 private:
  OffscreenApplication app_;
  QDir out_;
  bool ready_;
  ui::MessageCapture warnings_;
};

// A started desk on the desk rig's fake platform (desk_rig.h), rendered at
// 96 dpi. By default the renderer follows every window the desk makes; when
// the rig ends, the renderer lets go of every window before the desk goes.
class SnapshotRig : public DeskRig {
 public:
  struct Options {
    // Today's date as the desk reads it (none: no date).
    std::function<std::string()> today = nullptr;
    // The desk drives its own device layers on `fakes` (the USB driver on
    // the rig's clock) instead of sending its frames to `output`.
    bool fakeDevices = false;
    // The renderer follows every window; false: only those the caller
    // watches.
    bool followEveryWindow = true;
    // The desk's OLA output (none: the desk's own, not available).
    network::OlaOutput* network = nullptr;
  };
  SnapshotRig() : SnapshotRig(Options{}) {}
  explicit SnapshotRig(Options options);
  ~SnapshotRig();

  // Runs the pending events, then grabs the view of `w` into the PNG file
  // `file` and prints the file's name; false (and says why) when `w` has no
  // view or the file cannot be written.
  bool save(toolkit::Window& w, const QString& file);

  ui::Renderer renderer{ui::Renderer::Options{96}};

 private:
  // Follows every window when the options ask for it.
  std::optional<ui::DeskFollower> follower_;
};

}  // namespace velorix::testing
