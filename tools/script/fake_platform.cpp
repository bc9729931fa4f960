/*
 * Turns what the desk does to its fake machine into transcript lines. The constructor hooks the
 * scripted dialogs and the file system, and each hook formats its event and passes it to the one
 * emit function. platform() then lends those same objects to the desk, so what the desk does
 * through them reaches the hooks.
 */
#include "fake_platform.h"

#include <clocale>
#include <ctime>
#include <locale.h>

#include "common/colour.h"
#include "lexer.h"

namespace velorix::script {

std::string machineToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[64] = {0};
  // The machine's own date format; the numbers of the runner stay in C.
  locale_t dates = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  // If newlocale fails, the process's own locale is used; under the C locale, 9 March 2024 reads
  // 03/09/24.
  if (dates) {
    strftime_l(buf, sizeof buf, "%x", &local, dates);
    freelocale(dates);
  } else {
    std::strftime(buf, sizeof buf, "%x", &local);
  }
  return buf;
}

// The hooks capture this, so a copied or moved object would leave them pointing at the old one.
FakePlatform::FakePlatform(std::function<void(const std::string&)> emit) : emit_(std::move(emit)) {
  dialogs_.onMessage = [this](const toolkit::ScriptedDialogs::ShownMessage& m) { emit_(messageLine(m)); };
  dialogs_.onFileDialog = [this](const toolkit::ScriptedDialogs::ShownFileDialog& d) { emit_(dialogLine(d)); };
  dialogs_.onColour = [this](const toolkit::ScriptedDialogs::ShownColour& c) { emit_(colourLine(c)); };
  files_.onOpen = [this](files::FileAccess a, const std::string& path) {
    emit_(std::string(a == files::FileAccess::Read ? "file read " : "file write ") + quoted(path));
  };
}

Platform FakePlatform::platform() {
  // The result points into this object, which must outlive it. today_ is looked up at each call,
  // so a later setToday still takes effect.
  Platform p{timers_, dialogs_, [this] { return today_ ? *today_ : machineToday(); }};
  p.files = &files_;
  p.log = &log_;
  p.clipboard = &clipboard_;
  return p;
}

std::string messageLine(const toolkit::ScriptedDialogs::ShownMessage& m) {
  return "message " + quoted(m.request.title) + " " + quoted(m.request.text) + " " + toolkit::msgIconText(m.request.icon) +
         " " + toolkit::msgButtonsText(m.request.buttons) + " " + toolkit::msgAnswerText(m.request.defaultButton) +
         " -> " + toolkit::msgAnswerText(m.answer);
}

std::string dialogForm(const toolkit::FileDialogRequest& request) {
  return std::string(request.save ? "save" : "open") + " " + quoted(request.title) + " " + quoted(request.filter) + " " +
         quoted(request.defaultExt) + " " + quoted(request.fileName);
}

std::string dialogLine(const toolkit::ScriptedDialogs::ShownFileDialog& d) {
  // A cancelled dialog prints a bare cancel, distinct from a file named "cancel", which is quoted.
  return "dialog " + dialogForm(d.request) + " -> " + (d.answer ? quoted(*d.answer) : std::string("cancel"));
}

std::string colourLine(const toolkit::ScriptedDialogs::ShownColour& c) {
  return "colour " + quoted(c.title) + " -> " + colourText(c.answer);
}

}  // namespace velorix::script
