/*
 * Drives a scenario from the first line to the exit code. The run builds a fresh Session, then
 * takes each line through splitLine, an echo in the transcript and execute, and lets the desk
 * collect garbage before the next one. The transcript goes to out_, and the messages that explain
 * an early stop go to err_. An exception ends the run at once with kError, while failures_ is
 * looked at only after the last line, so a failed expect does not by itself stop the lines after
 * it.
 */
#include "runner.h"

#include <exception>
#include <istream>
#include <ostream>

#include "app/desk.h"
#include "common/text_number.h"
#include "script_error.h"
#include "session.h"

namespace velorix::script {

// Both streams are kept by reference, so they must outlive the runner.
Runner::Runner(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

// Defined here and not in the header, where Session is only declared: the unique_ptr needs the
// complete type to delete it.
Runner::~Runner() = default;

// Ends the line without flushing, which is why run flushes out_ itself before it writes an error.
void Runner::emit(const std::string& line) { out_ << line << '\n'; }

// A refused action is part of the transcript, not an error: this touches neither the counters nor
// err_, and the script can go on.
void Runner::report(const char* gate) { emit(std::string("ignored: ") + gate); }

// Can be called again on the same runner: the line number and both counters start from 0 and a new
// Session takes the place of the last one.
int Runner::run(std::istream& in, const std::string& fileName) {
  file_ = fileName;
  lineNumber_ = 0;
  expects_ = failures_ = 0;
  const auto where = [this] { return visible(file_) + ":" + plainText(lineNumber_) + ": "; };
  try {
    // The session writes its own transcript lines through emit, so they fall in order among those
    // of the commands.
    session_ = std::make_unique<Session>([this](const std::string& l) { emit(l); });
  } catch (const std::exception& e) {
    // No line has been read yet, so the message names only the file.
    err_ << file_ << ": the desk failed to start: " << e.what() << '\n';
    return kError;
  }
  std::string text;
  // A last line without a line break still runs. An empty script runs nothing and ends as "passed:
  // 0 expects".
  while (std::getline(in, text)) {
    // Counted before anything can skip or throw, so blank and comment lines count too and the
    // number agrees with a text editor's.
    ++lineNumber_;
    // A UTF-8 byte order mark would otherwise become part of the first word. Compare copes with a
    // line shorter than three bytes, which simply does not match.
    if (lineNumber_ == 1 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    // getline removes only the line feed, so a file with CR LF endings leaves a carriage return
    // that would stick to the last word.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    try {
      // Splitting happens inside the try, so a malformed line is reported with its place like a
      // command that fails.
      const Line line = splitLine(text);
      if (line.words.empty()) continue;
      // Echoed before it runs: the command's output follows its own line, and a line that throws
      // is still the last one seen in the transcript.
      emit("> " + visible(line.source, true));
      execute(line);
      // Reached only after a line that ran to its end. It goes through session_ afresh because a
      // restart puts another Session, with another desk, in its place.
      session_->desk().collectGarbage();
    } catch (const ScriptError& e) {
      // Pushes the buffered transcript out first, so that the error comes after it when both
      // streams end up in the same place.
      out_.flush();
      // This handler has to stand before the one for std::exception: ScriptError derives from it
      // and would otherwise be reported as a failure of the desk.
      err_ << where() << messageText(e.what()) << '\n';
      return kError;
    } catch (const std::exception& e) {
      out_.flush();
      err_ << where() << "the desk failed: " << messageText(e.what()) << '\n';
      return kError;
    }
  }
  // Only a script that ran to its end gets a summary; a line that threw has already returned
  // kError, whatever failures came before it. With 2 failures in 5 expects this prints "FAILED: 2
  // of 5 expects".
  if (failures_ > 0) {
    emit("FAILED: " + plainText(failures_) + " of " + plainText(expects_) + " expects");
    return kFailed;
  }
  emit("passed: " + plainText(expects_) + " expects");
  return kPassed;
}

// A raw string literal, so backslashes and quotes print as they stand here. A closing parenthesis
// directly followed by a double quote would end the text early.
const char* helpText() {
  return R"(velorix-script FILE.vsc   (or - for standard input)

Runs a scenario against a fresh headless desk: the main desk loaded, the
playback wing shown, virtual time 0, the output timer running. Prints a
transcript ("> line" for each command, then what it printed) and exits
0 when every expect held, 1 when an expect failed, 2 on a line it cannot
run (the message names the file, the line and the word; a word longer
than 80 characters is shown there by its start and end, with how many
characters were cut between them).

Lines: one command per line, words separated by blanks, # starts a comment,
"texts" with \" \\ \r \n \t and \xHH (the byte of two hexadecimal
digits: "\x1B"). Numbers are decimal with '.'. C locale.

Names:
  Window.Control  Window.Control(i)  Window.Control.part   controls and parts
  menu W "&File" "&Reset Desk"                              menu items
  Table  Table(i,j,k)                                       table cells
  Window.State  Window.State(i)                             window state
  Window.caption|loaded|shown|height|width|left|top|focus   window properties
  X.prop: value text tooltip enabled visible backcolour forecolour checked
    index items count bold italic selstart sellength left top width height
    interval min max locked maxlength, and the custom controls' own
    properties by name (Value MinValue MaxValue logAxis ScaleFactor; Max Min
    BarColor BackColor Vertical BorderStyle)
  menu W "..." .prop: text enabled visible checked shortcut
  Readings: dmx A..B, messages, lastmessage, lasttitle, lasticon,
    lastbuttons, lastdefault, lastdialog, lastcolourtitle, ended, frames,
    portwrites, portlog A..B, usbframe A..B, usbcalls [A..B], okicalls [A..B],
    netframes, netframe A..B, netuniverse, netconnects, netdropped,
    devicelog [A..B], clipboard (below)
  opendmx.USB_Status|USB_Open|USB_Quiet...                  the USB layer's state

Commands:
  open W | close W                   show (loading first) | the close box
  click C | rightclick C | dblclick C
  press C [left|right] | release C [left|right]   at the middle of C
  mouse W|C X Y [left|right]         button down at X, Y twips
  mousemove C X Y [left|none] | mouseup C X Y [left|right]
  drag C V | set C V                 fader, lever, scroll bar
  type C "text" | replace C "text" | key C|W N | leave C | choose C N
  menu W "Caption" ... | popup W "Caption"
  answer OK|Cancel|Yes|No | file "path" | file cancel | colour N | colour cancel
  wait MS | tick [N]                 MS and N from 0 to 1000000 (more is
                                     several lines); every line ends soon
  print X | expect X V | expectnear X V TOL | poke X V
  restart | today "TEXT"
  usb driver|adapter yes|no, usb fail NAME (FT_Purge, or FT_Purge(1) for
  that form only), usb ok, usb writetime MS (the 512 slots' time on
  the wire; 0 completes every write at once), usb fail open nodevice|
  permission|busy|kernel (FT_Open fails from now on as the machine's
  driver does for that cause: no adapter, no permission on its device
  file, another program has it, the kernel's serial driver would not let
  go; usb ok ends it), oki yes|no, oki fail read|write, oki ok
  parallel fail nodevice|permission|busy (the parallel port's device file
  cannot be opened: no such file, permission denied, claimed by another
  program), parallel ok
  disk full N (each file written takes N bytes, then the disk is full),
  disk readonly (no file can be created), disk ok
  net daemon yes|no (the fake OLA daemon runs / has gone away), net fail
  "TEXT" (every connection and frame is refused with OLA's words TEXT),
  net ok, net ola yes|no (the desk was built with OLA / without it)

Network output: every output tick hands DMX_Out to the OLA sender, which
runs on the virtual time once per output interval from the desk's start
(at a time both are due, the output tick comes first) and sends the newest
frame to the fake daemon. Its window is Network_Output (Setup menu,
"Network Output..."); the user's settings stay in memory. Readings:
netframes (frames the daemon took), netframe A..B (addresses A..B, from 1,
of the last frame it took), netuniverse (that frame's universe, 0 before
the first), netconnects (connections it accepted), netdropped (periods
whose frame the sender could not send).

Device diagnosis: beside the device texts and messages, the desk notes why
each device is silent and writes one line per new cause to its log (a
cause that lasts is not written again; a device that works again after a
cause is). The window Device_Diagnostics (Setup menu, "Device
Diagnostics...") shows the last of each device; its Copy button puts the
report on the clipboard. The log and the clipboard stay in memory.
Readings: devicelog (how many lines the log has), devicelog A..B (lines A
to B, from 1, joined by line breaks), clipboard (the clipboard's text).

Printed forms: numbers plain, reals shortest (at most 15 digits), texts
quoted, flags -1/0, Booleans true/false, colours signed 32-bit, lists a|b|c.
Control characters never print raw: in texts, names and messages they
print as the escapes above (\r \n \t, others \xHH, a C1 character of
UTF-8 as its two bytes, \xC2\x9B), which a text reads back as they were.
An operator action the toolkit refuses prints "ignored: disabled",
"ignored: hidden" or "ignored: window not shown"; once the program has
ended (reading ended is true) only print, expect, expectnear and restart
run, and other lines print "ignored: ended". Message boxes, file
dialogs and colour choosers print a line as they are answered, and each
file the desk opens prints file read "PATH" or file write "PATH"; a failed
expect prints "FAIL file:line X = actual, expected V".
)";
}

}  // namespace velorix::script
