// The disk's faults: `disk full N` (each file the desk writes takes N bytes,
// then the disk is full), `disk readonly` (no file can be created: a folder
// that is not writable), `disk ok` (no faults).
#include <cerrno>

#include "runner.h"
#include "script_error.h"
#include "session.h"
#include "value.h"

namespace velorix::script {

void Runner::diskCommand(const std::vector<Word>& w) {
  const char* form = "disk full N | disk readonly | disk ok";
  if (w.size() < 2) throw ScriptError(std::string("'disk' is missing words: ") + form);
  files::FaultyFileSystem& disk = session_->platform().files();
  const std::string& what = w[1].text;
  if (what == "full" && w.size() == 3) {
    disk.failAfterBytes = static_cast<std::size_t>(parseInteger(w[2], 0, 1ll << 40));
  } else if (what == "readonly" && w.size() == 2) {
    disk.refuseCreate = EACCES;
  } else if (what == "ok" && w.size() == 2) {
    disk.heal();
  } else {
    throw ScriptError("'" + written(w) + "' is not a disk command: " + form);
  }
}

}  // namespace velorix::script
