/*
 * Answers the readings of a script from the desk and its fake devices, each as one Value.
 * readingValue picks the source by the target's reading: single facts and counts are returned at
 * once, while ranged ones pass checkRange first and then join their items into one text. The
 * target must come from the Resolver, which sees to it that a range has its lower end first.
 */
#include "readings.h"

#include "app/desk.h"
#include "common/text_number.h"
#include "base/desk_state.h"
#include "fake_platform.h"
#include "net_fakes.h"
#include "output/dmx_output.h"
#include "output/fake_devices.h"
#include "script_error.h"

namespace velorix::script {
namespace {

// Both ends are inclusive. A source with nothing in it arrives as hi below lo, such as 1..0 for an
// empty log; each range then fails, and the message says `none` instead of printing bounds that
// make no sense.
void checkRange(const Target& t, long long lo, long long hi) {
  if (t.from < lo || t.to > hi)
    throw ScriptError("index out of bounds: " + t.written + ", the reading has " +
                      (hi < lo ? std::string("none") : plainText(lo) + ".." + plainText(hi)));
}

// Items A..B of a log counted from 1, blank-separated.
template <typename Log, typename Form>
Value logItems(const Target& t, const Log& log, Form form) {
  // The check has to come before the loop, which indexes the log directly. Item 1 is log[0], so
  // `2..3` joins log[1] and log[2].
  checkRange(t, 1, static_cast<long long>(log.size()));
  std::string s;
  for (long long i = t.from; i <= t.to; ++i) {
    if (i > t.from) s += ' ';
    s += form(log[static_cast<std::size_t>(i - 1)]);
  }
  return Value::ofText(s);
}

}  // namespace

Value readingValue(const Target& t, const ReadingSources& from) {
  const auto& messages = from.platform.dialogs().messages();
  const auto& files = from.platform.dialogs().fileDialogs();
  const auto& colours = from.platform.dialogs().colours();
  // Null until a message box has been shown; the cases for the last box then give empty text
  // rather than fail.
  const toolkit::ScriptedDialogs::ShownMessage* last = messages.empty() ? nullptr : &messages.back();
  switch (t.reading) {
    case Reading::Dmx: {
      // A DMX universe has 512 channels, addressed from 1, so address 1 is read from DMX_Out[0].
      checkRange(t, 1, 512);
      std::string s;
      for (long long a = t.from; a <= t.to; ++a) {
        if (a > t.from) s += ' ';
        s += plainText(from.desk.state().DMX_Out[static_cast<std::size_t>(a - 1)]);
      }
      return Value::ofText(s);
    }
    case Reading::Messages: return Value::ofInteger(static_cast<long long>(messages.size()));
    case Reading::LastMessage: return Value::ofText(last ? last->request.text : "");
    case Reading::LastTitle: return Value::ofText(last ? last->request.title : "");
    case Reading::LastIcon: return Value::ofWord(last ? toolkit::msgIconText(last->request.icon) : "");
    case Reading::LastButtons: return Value::ofWord(last ? toolkit::msgButtonsText(last->request.buttons) : "");
    case Reading::LastDefault: return Value::ofWord(last ? toolkit::msgAnswerText(last->request.defaultButton) : "");
    case Reading::LastDialog: return Value::ofWord(files.empty() ? "" : dialogForm(files.back().request));
    case Reading::LastColourTitle: return Value::ofText(colours.empty() ? "" : colours.back().title);
    case Reading::Ended: return Value::ofBoolean(from.desk.ended());
    // Asks for the count of the output device that the desk state names at this moment.
    case Reading::Frames: return Value::ofInteger(from.desk.dmxOutput().frames(from.desk.state().Output_Device));
    case Reading::PortWrites: return Value::ofInteger(static_cast<long long>(from.devices.parallel.lastTick().size()));
    case Reading::PortLog:
      return logItems(t, from.devices.parallel.lastTick(), [](const RecordingParallelPort::Write& w) {
        return plainText(w.port) + "=" + plainText(w.value);
      });
    case Reading::UsbFrame: {
      const std::vector<std::uint8_t>& frame = from.devices.usb.frame();
      // Frame positions count from 0, unlike the logs. The size is made signed before 1 is taken
      // off, so an empty frame gives -1 and the `none` message, not a huge upper bound.
      checkRange(t, 0, static_cast<long long>(frame.size()) - 1);
      std::string s;
      for (long long i = t.from; i <= t.to; ++i) {
        if (i > t.from) s += ' ';
        s += plainText(frame[static_cast<std::size_t>(i)]);
      }
      return Value::ofText(s);
    }
    case Reading::UsbCalls:
      // Without a range the reading is the number of calls, with one it is the calls themselves.
      if (!t.ranged) return Value::ofInteger(from.devices.usb.callCount());
      return logItems(t, from.devices.usb.calls(), [](const std::string& c) { return c; });
    case Reading::OkiCalls:
      if (!t.ranged) return Value::ofInteger(static_cast<long long>(from.devices.oki.calls().size()));
      return logItems(t, from.devices.oki.calls(), [](const std::string& c) { return c; });
    case Reading::NetFrames:
    case Reading::NetFrame:
    case Reading::NetUniverse:
    case Reading::NetConnects:
    case Reading::NetDropped: return netReading(t, from.network);
    case Reading::DeviceLog: {
      const std::vector<std::string>& lines = from.platform.log().lines();
      if (!t.ranged) return Value::ofInteger(static_cast<long long>(lines.size()));
      // Lines have blanks of their own: several are joined by line breaks.
      checkRange(t, 1, static_cast<long long>(lines.size()));
      std::string s;
      for (long long i = t.from; i <= t.to; ++i) {
        if (i > t.from) s += '\n';
        s += lines[static_cast<std::size_t>(i - 1)];
      }
      return Value::ofText(s);
    }
    case Reading::ClipboardText: return Value::ofText(from.platform.clipboard().text());
  }
  return Value::ofInteger(0);
}

}  // namespace velorix::script
