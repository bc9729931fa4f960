#include "readings.h"

#include "app/desk.h"
#include "common/text_number.h"
#include "desk/desk_state.h"
#include "fake_platform.h"
#include "output/dmx_output.h"
#include "script_error.h"

namespace velorix::script {
namespace {

void checkRange(const Target& t, long long lo, long long hi) {
  if (t.from < lo || t.to > hi)
    throw ScriptError("index out of bounds: " + t.written + ", the reading has " + plainText(lo) + ".." + plainText(hi));
}

// Frames the selected device sent or tried to send so far.
long framesOf(const DeskState& state, const RecordingDmxOutput& out) {
  switch (state.Output_Device) {
    case 1: return out.parallel65Frames;
    case 2: return out.okiFrames;
    case 3: return out.usbFrames;
    case 4: return out.parallel255Frames;
    default: return 0;
  }
}

[[noreturn]] void notYet(const Target& t) {
  throw ScriptError("reading '" + t.written + "' is not available: the desk has no recording device layer yet");
}

}  // namespace

Value readingValue(const Target& t, const ReadingSources& from) {
  const auto& messages = from.platform.dialogs().messages();
  const auto& files = from.platform.dialogs().fileDialogs();
  const auto& colours = from.platform.dialogs().colours();
  const toolkit::ScriptedDialogs::ShownMessage* last = messages.empty() ? nullptr : &messages.back();
  switch (t.reading) {
    case Reading::Dmx: {
      checkRange(t, 1, 512);
      std::string s;
      for (long long a = t.from; a <= t.to; ++a) {
        if (a > t.from) s += ' ';
        s += plainText(from.desk.state().DMX_Out[static_cast<std::size_t>(a - 1)]);
      }
      return Value::ofText(s);
    }
    case Reading::Messages: return Value::ofInteger(static_cast<long long>(messages.size()));
    case Reading::LastMessage: return Value::ofText(last ? last->spec.text : "");
    case Reading::LastTitle: return Value::ofText(last ? last->spec.title : "");
    case Reading::LastIcon: return Value::ofWord(last ? toolkit::msgIconText(last->spec.icon) : "");
    case Reading::LastButtons: return Value::ofWord(last ? toolkit::msgButtonsText(last->spec.buttons) : "");
    case Reading::LastDefault: return Value::ofWord(last ? toolkit::msgAnswerText(last->spec.defaultButton) : "");
    case Reading::LastDialog: return Value::ofWord(files.empty() ? "" : dialogForm(files.back().spec));
    case Reading::LastColourTitle: return Value::ofText(colours.empty() ? "" : colours.back().title);
    case Reading::Ended: return Value::ofBoolean(from.desk.ended());
    case Reading::Frames: return Value::ofInteger(framesOf(from.desk.state(), from.output));
    case Reading::PortWrites:
    case Reading::PortLog:
    case Reading::UsbFrame:
    case Reading::UsbCalls:
    case Reading::OkiCalls: notYet(t);
  }
  return Value::ofInteger(0);
}

}  // namespace velorix::script
