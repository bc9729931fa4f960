// The commands that script the fake devices: usb, oki and parallel.
#include "output/fake_devices.h"
#include "runner.h"
#include "script_error.h"
#include "session.h"
#include "value.h"

namespace velorix::script {
namespace {

// Only the bare words yes and no are accepted; a quoted "yes" is refused like other text, and the
// error repeats the whole line.
bool yesNo(const Word& w, const std::string& line) {
  if (!w.quoted && w.text == "yes") return true;
  if (!w.quoted && w.text == "no") return false;
  throw ScriptError("'" + line + "': yes or no, not '" + w.text + "'");
}

// n counts the command word itself, so `usb ok` is 2 and `usb driver yes` is 3. Callers check this
// before they index w, which makes w[2] safe to read after a check for 3.
void words(const std::vector<Word>& w, std::size_t n, const std::string& line, const char* form) {
  if (w.size() != n) throw ScriptError("'" + line + "': " + form);
}

// The causes an open can fail with, by the word a script gives them.
struct CauseWord {
  const char* word;
  FtStatus usb;
  DeviceCause parallel;
};
// One row gives both devices' values for a word, so a new cause needs a value in each column. The
// kernel row serves usb alone: causeWord passes over it for the parallel port.
constexpr CauseWord kCauses[] = {
    {"nodevice", FtStatus::NotFound, DeviceCause::NoDevice},
    {"permission", FtStatus::NoPermission, DeviceCause::PermissionDenied},
    {"busy", FtStatus::InUse, DeviceCause::Busy},
    {"kernel", FtStatus::KernelDriver, DeviceCause::KernelDriver},
};

// Walks the table and returns a reference into it, valid for the whole run. With usb false the
// kernel row cannot match, so `parallel fail kernel` throws with the shorter list of causes.
const CauseWord& causeWord(const Word& w, const std::string& line, bool usb) {
  for (const CauseWord& c : kCauses)
    if (!w.quoted && w.text == c.word && (usb || c.parallel != DeviceCause::KernelDriver)) return c;
  throw ScriptError("'" + line + "': the cause is " + (usb ? "nodevice, permission, busy or kernel"
                                                           : "nodevice, permission or busy") +
                    ", not '" + w.text + "'");
}

}  // namespace

// Tests cmd for usb, then parallel, and takes whatever is left as oki, so the caller must pass no
// other command. w[0] is the command word and w[1] picks the branch.
void Runner::deviceCommand(const std::string& cmd, const std::vector<Word>& w) {
  const std::string line = written(w);
  FakeDevices& fakes = session_->devices();
  // A missing or quoted second word matches no branch below, so the line ends in the throw that
  // lists the forms.
  const std::string what = w.size() > 1 && !w[1].quoted ? w[1].text : "";
  if (cmd == "usb") {
    static const char* const kForms =
        "usb driver yes|no, usb adapter yes|no, usb fail NAME, usb fail open nodevice|permission|busy|kernel, usb ok, "
        "usb writetime MS";
    if (what == "driver") {
      words(w, 3, line, kForms);
      fakes.usb.setDriverFound(yesNo(w[2], line));
    } else if (what == "adapter") {
      words(w, 3, line, kForms);
      fakes.usb.setAdapterPresent(yesNo(w[2], line));
    } else if (what == "fail" && w.size() == 4 && !w[2].quoted && w[2].text == "open") {
      // The open fails for a cause, as the machine's driver tells it.
      fakes.usb.failOpenWith(causeWord(w[3], line, true).usb);
    } else if (what == "fail") {
      // Other `usb fail` lines land here, since the four-word open form was taken above. `usb fail
      // FT_Purge busy` has four words and is refused by this count.
      words(w, 3, line, kForms);
      // The name is checked before failCall, so a misspelt call stops with an error and is not
      // handed to the fake.
      if (!FakeD2xxDriver::knownCall(w[2].text))
        throw ScriptError("unknown driver call '" + w[2].text + "': FT_Open, FT_ResetDevice, FT_SetDivisor, "
                          "FT_SetDataCharacteristics, FT_SetFlowControl, FT_ClrRts, FT_Purge, FT_SetBreakOn, "
                          "FT_SetBreakOff, FT_Write, FT_Close, or one with its arguments (FT_Purge(1))");
      fakes.usb.failCall(w[2].text);
    } else if (what == "ok") {
      words(w, 2, line, kForms);
      fakes.usb.failNothing();
    } else if (what == "writetime") {
      words(w, 3, line, kForms);
      const double ms = parseReal(w[2]);
      if (ms < 0) throw ScriptError("'" + line + "': a write cannot take less than no time");
      // MS for the 512 slots; the start code takes its share of a slot.
      fakes.usb.setWriteTime(0, ms / 512);
    } else {
      throw ScriptError("'" + line + "': " + kForms);
    }
    // Without this return a finished usb line would run on into the oki branches: `usb ok` would
    // also clear the oki faults.
    return;
  }
  if (cmd == "parallel") {
    static const char* const kForms = "parallel fail nodevice|permission|busy, parallel ok";
    if (what == "fail") {
      words(w, 3, line, kForms);
      fakes.parallel.failWith(causeWord(w[2], line, false).parallel);
    } else if (what == "ok") {
      words(w, 2, line, kForms);
      fakes.parallel.setAvailable(true);
    } else {
      throw ScriptError("'" + line + "': " + kForms);
    }
    return;
  }
  static const char* const kForms = "oki yes|no, oki fail read|write, oki ok";
  // Here the second word is both the choice of branch and the value, so yesNo is not needed.
  if (what == "yes" || what == "no") {
    words(w, 2, line, kForms);
    fakes.oki.setPresent(what == "yes");
  } else if (what == "fail") {
    words(w, 3, line, kForms);
    // One line orders one direction; `oki fail read write` has four words and fails the count
    // above.
    if (w[2].text == "read") fakes.oki.failRead(true);
    else if (w[2].text == "write") fakes.oki.failWrite(true);
    else throw ScriptError("'" + line + "': oki fail read or oki fail write");
  } else if (what == "ok") {
    words(w, 2, line, kForms);
    fakes.oki.failNothing();
  } else {
    throw ScriptError("'" + line + "': " + kForms);
  }
}

}  // namespace velorix::script
