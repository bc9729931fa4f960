// The network output's fake OLA daemon, scripted by `net` lines, and its
// readings:
//   net daemon yes|no   the daemon runs / has gone away (its connection is lost)
//   net fail "TEXT"     every connection and frame is refused with OLA's words TEXT
//   net ok              nothing is refused
//   net ola yes|no      the desk was built with OLA / without it (not available)
#include "common/text_number.h"
#include "net_fakes.h"
#include "runner.h"
#include "script_error.h"
#include "session.h"

namespace velorix::script {
namespace {

constexpr const char* kForms = "net daemon yes|no, net fail \"TEXT\", net ok, net ola yes|no";

bool yesNoWord(const Word& w, const std::string& line) {
  if (!w.quoted && w.text == "yes") return true;
  if (!w.quoted && w.text == "no") return false;
  throw ScriptError("'" + line + "': yes or no, not '" + w.text + "'");
}

}  // namespace

NetworkFakes::NetworkFakes() {
  auto fake = std::make_unique<network::FakeOlaBackend>();
  ola = fake.get();
  output = std::make_unique<network::OlaOutput>(std::move(fake));
}

NetworkFakes::~NetworkFakes() {
  // The clock's timer goes before the output it steps.
  clock.reset();
  output.reset();
}

void NetworkFakes::startClock(toolkit::TimerHost& timers, toolkit::Dialogs& dialogs) {
  clock = std::make_unique<network::VirtualSenderClock>(*output, timers, dialogs);
}

void Runner::netCommand(const std::vector<Word>& w) {
  const std::string line = written(w);
  const std::string what = w.size() > 1 && !w[1].quoted ? w[1].text : "";
  network::FakeOlaBackend& ola = *session_->network().ola;
  if ((what == "daemon" || what == "ola") && w.size() == 3) {
    const bool yes = yesNoWord(w[2], line);
    if (what == "daemon") ola.setDaemonRunning(yes);
    else ola.setAvailable(yes);
  } else if (what == "fail" && w.size() == 3 && w[2].quoted) {
    if (w[2].text.empty()) throw ScriptError("'" + line + "': OLA's error is missing");
    ola.failWith(w[2].text);
  } else if (what == "ok" && w.size() == 2) {
    ola.failNothing();
  } else {
    throw ScriptError("'" + line + "': " + kForms);
  }
}

Value netReading(const Target& t, const NetworkFakes& net) {
  const network::FakeOlaBackend& ola = *net.ola;
  switch (t.reading) {
    case Reading::NetFrames: return Value::ofInteger(ola.frames());
    case Reading::NetUniverse: return Value::ofInteger(ola.lastUniverse());
    case Reading::NetConnects: return Value::ofInteger(ola.connects());
    case Reading::NetDropped: return Value::ofInteger(net.output->counts().dropped);
    case Reading::NetFrame: {
      if (t.from < 1 || t.to > 512)
        throw ScriptError("index out of bounds: " + t.written + ", the reading has 1..512");
      const network::DmxFrame frame = ola.frame(ola.lastUniverse());
      std::string s;
      for (long long a = t.from; a <= t.to; ++a) {
        if (a > t.from) s += ' ';
        s += plainText(frame[static_cast<std::size_t>(a - 1)]);
      }
      return Value::ofText(s);
    }
    default: break;
  }
  throw ScriptError("'" + t.written + "' is not a network reading");
}

}  // namespace velorix::script
