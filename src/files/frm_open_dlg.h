#pragma once
// The hidden window that holds the one file dialog every load and save
// command shares. It is never shown; it stays loaded once used, and the
// dialog keeps each setting from one use to the next until a command sets
// it again.
#include <string>

#include "base/desk_window.h"

namespace velorix {

// The common file dialog: its four settings, open or save, cancel reported.
class FileDialog {
 public:
  explicit FileDialog(Desk& desk) : desk_(&desk) {}

  std::string FileName;    // proposed, then the full path chosen
  std::string DefaultExt = "sld";
  std::string Filter = "*.sld";
  std::string DialogTitle;

  // Each shows the dialog; false when the operator cancelled (the settings
  // are then left as they were).
  bool ShowOpen() { return show(false); }
  bool ShowSave() { return show(true); }

 private:
  bool show(bool save);
  Desk* desk_;
};

class frmOpenDlg : public DeskWindow {
 public:
  static constexpr const char* kName = "frmOpenDlg";
  explicit frmOpenDlg(Desk& desk);

  FileDialog dlgOpenFile;
};

// The dialog of the loaded frmOpenDlg, loading it first when needed.
FileDialog& sharedFileDialog(Desk& desk);

// The shared dialog as the chase wing's file commands set it: their default
// extension and filter and no title of their own; the proposed name is kept
// from the last command unless `fileName` gives one.
FileDialog& wingFileDialog(Desk& desk, const char* defaultExt, const char* filter, const std::string* fileName);

}  // namespace velorix
