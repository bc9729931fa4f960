/*
 * Puts the file dialog's four settings and the open or save choice into a toolkit request, takes
 * the chosen name back from it, and hands commands the dialog of one window after loading that
 * window.
 */
#include "files/frm_open_dlg.h"

#include "app/desk.h"
#include "toolkit/dialogs.h"

namespace velorix {

bool FileDialog::show(bool save) {
  toolkit::FileDialogRequest request;
  request.save = save;
  request.title = DialogTitle;
  request.filter = Filter;
  request.defaultExt = DefaultExt;
  request.fileName = FileName;
  const std::optional<std::string> chosen = desk_->dialogs().fileDialog(request);
  if (!chosen) return false;
  FileName = *chosen;
  return true;
}

frmOpenDlg::frmOpenDlg(Desk& desk) : DeskWindow(desk, kName, "Velorix Files"), dlgOpenFile(desk) {
  registerState("FileName", toolkit::stateRef(dlgOpenFile.FileName));
  registerState("DefaultExt", toolkit::stateRef(dlgOpenFile.DefaultExt));
  registerState("Filter", toolkit::stateRef(dlgOpenFile.Filter));
  registerState("DialogTitle", toolkit::stateRef(dlgOpenFile.DialogTitle));
}

FileDialog& sharedFileDialog(Desk& desk) {
  frmOpenDlg& w = desk.frmOpenDlg();
  w.load();
  return w.dlgOpenFile;
}

FileDialog& wingFileDialog(Desk& desk, const char* defaultExt, const char* filter, const std::string* fileName) {
  FileDialog& d = sharedFileDialog(desk);
  if (fileName) d.FileName = *fileName;
  // Both pointers must be non-null, as each is assigned to a std::string; DialogTitle is left
  // untouched, so the last title set stays.
  d.DefaultExt = defaultExt;
  d.Filter = filter;
  return d;
}

}  // namespace velorix
