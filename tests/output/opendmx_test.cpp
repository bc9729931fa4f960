// The USB layer against the scriptable driver: status codes and messages
// of every step, quiet mode, the frame on the wire, and writes that take
// their time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/fake_devices.h"
#include "output/opendmx.h"
#include "toolkit/dialogs.h"

namespace velorix {
namespace {

// Runs the opendmx layer on a fake driver that logs its calls, can be told which call to fail, and
// reads its time from a plain number the test sets. A test usually opens the layer, arranges a
// failure or moves the clock, sends or closes, and then compares the layer's public fields with
// the driver's log and the messages shown. USB_Status carries the code of a failed step, or 0.
// SlowWire adds writes that take time, so that one send can meet the frame before it.
struct Layer {
  double now = 0;
  // The function reads now through this, so a Layer must stay where it was built. Tests move time
  // by assigning to now.
  FakeD2xxDriver driver{[this] { return now; }};
  toolkit::ScriptedDialogs dialogs;
  // Declared last because members are built in order and this one is made from the driver and the
  // dialogs.
  opendmx usb{driver, dialogs};

  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    for (const auto& m : dialogs.messages()) out.push_back(m.request.text);
    return out;
  }
  void open() {
    // Quiet mode first, so that the version message of a successful open does not turn up in
    // shown().
    usb.USB_Get_Status(1);
    usb.USB_Init();
    // A failed ASSERT leaves only this function; the test that called it goes on.
    ASSERT_EQ(usb.USB_Status, 0);
  }
};

TEST(UsbInit, EachFailingStepStopsTheOpenWithItsCodeAndMessage) {
  struct Case {
    const char* call;
    int code;
    const char* message;
    std::size_t calls;  // the failing one is the last made
  };
  // Every step makes one call and the first failure ends the open, so the code equals the number
  // of calls made: a refused FT_SetDivisor gives code 3 after 3 calls. The purges share a name and
  // are told apart by their argument.
  const Case cases[] = {
      {"FT_Open", 1, "Open Failed!", 1},
      {"FT_ResetDevice", 2, "Failed To Reset Device!", 2},
      {"FT_SetDivisor", 3, "Failed To Set Baud Rate!", 3},
      {"FT_SetDataCharacteristics", 4, "Failed To Set Data Characteristics!", 4},
      {"FT_SetFlowControl", 5, "Failed to set flow control!", 5},
      {"FT_ClrRts", 6, "Failed to set RS485 to send!", 6},
      {"FT_Purge(2)", 7, "Failed to purge TX buffer!", 7},
      {"FT_Purge(1)", 8, "Failed to purge RX buffer!", 8},
  };
  for (const Case& c : cases) {
    for (const bool quiet : {false, true}) {
      SCOPED_TRACE(std::string(c.call) + (quiet ? " quiet" : " not quiet"));
      Layer l;
      l.driver.failCall(c.call);
      if (quiet) l.usb.USB_Get_Status(1);
      l.usb.USB_Init();
      EXPECT_EQ(l.usb.USB_Status, c.code);
      EXPECT_EQ(l.usb.USB_Open, 0);
      EXPECT_EQ(l.driver.calls().size(), c.calls);
      EXPECT_EQ(l.shown(), quiet ? std::vector<std::string>{} : std::vector<std::string>{c.message});
      if (!quiet) {
        const toolkit::MessageBoxRequest& m = l.dialogs.messages()[0].request;
        EXPECT_EQ(m.title, "Velorix Live V10");
        EXPECT_EQ(m.icon, toolkit::MsgIcon::None);
        EXPECT_EQ(m.buttons, toolkit::MsgButtons::OK);
      }
    }
  }
}

TEST(UsbInit, SuccessSetsTheAdapterUpForDmxAndShowsTheVersionOutsideQuietMode) {
  Layer l;
  // A leftover code shows that a successful open clears the status.
  l.usb.USB_Status = 9;
  l.usb.USB_Init();
  EXPECT_EQ(l.usb.USB_Status, 0);
  EXPECT_EQ(l.usb.USB_Open, -1);
  // The divisor 12 divides the chip's 3,000,000 baud base down to 250,000, the DMX rate.
  EXPECT_EQ(l.driver.calls(),
            (std::vector<std::string>{"FT_Open(0)", "FT_ResetDevice()", "FT_SetDivisor(12)",
                                      "FT_SetDataCharacteristics(8,2,0)", "FT_SetFlowControl(0,0,0)", "FT_ClrRts()",
                                      "FT_Purge(2)", "FT_Purge(1)"}));
  EXPECT_EQ(l.shown(), std::vector<std::string>{"Open DMX USB Driver Version 1.0"});
  // USB_Get_Status(1) turns quiet mode on for good; other modes turn it off.
  EXPECT_EQ(l.usb.USB_Get_Status(1), 0);
  EXPECT_EQ(l.usb.USB_Quiet, -1);
  EXPECT_EQ(l.usb.USB_Get_Status(0), 0);
  EXPECT_EQ(l.usb.USB_Quiet, 0);
}

TEST(UsbInit, AnOpenThatFailsKeepsTheHandleOfTheAdapterStillOpen) {
  // The adapter is open: a second open fails (busy), and the close that
  // starts the next reconnection must still reach the open handle.
  Layer l;
  l.open();
  // Kept to compare after the second open, which must not overwrite it. The close below can only
  // reach the adapter through this value.
  const FtHandle open = l.usb.FT_Handle;
  l.usb.USB_Init();
  EXPECT_EQ(l.usb.USB_Status, 1);
  EXPECT_EQ(l.usb.FT_Handle, open);
  l.usb.USB_Close();
  EXPECT_FALSE(l.driver.adapterOpen());
  l.usb.USB_Init();
  EXPECT_EQ(l.usb.USB_Open, -1);
}

TEST(UsbSendFrame, BreakThenStartCodeThenTheFirst512Addresses) {
  Layer l;
  l.open();
  std::array<std::uint8_t, 513> frame{};
  // Values run from 1 to 251 and then start again, so none equals the start code 0, and a frame
  // shifted by one place would not compare equal.
  for (int a = 0; a < 513; ++a) frame[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(a % 251 + 1);
  l.usb.USB_Set_Start_Code(0);
  l.usb.USB_Set_Frame(frame);
  // The open has already logged its calls, so only those after this point belong to the frame.
  const std::size_t before = l.driver.calls().size();
  l.usb.USB_Send_Frame();
  EXPECT_EQ(std::vector<std::string>(l.driver.calls().begin() + static_cast<long>(before), l.driver.calls().end()),
            (std::vector<std::string>{"FT_SetBreakOn()", "FT_SetBreakOff()", "FT_Write(1)", "FT_Write(512)"}));
  const std::vector<std::uint8_t>& sent = l.driver.frame();
  ASSERT_EQ(sent.size(), 513u);
  EXPECT_EQ(sent[0], 0);
  // The start code takes the first place, so frame[0] is found at sent[1]. The frame's 513th value
  // is not sent.
  EXPECT_TRUE(std::equal(frame.begin(), frame.begin() + 512, sent.begin() + 1));
  // The count is that of the last write, the 512 slots, without the start code.
  EXPECT_EQ(l.usb.USB_Bytes_Written, 512);
  EXPECT_EQ(l.usb.USB_Status, 0);
}

TEST(UsbSendFrame, FailedWritesGiveTheirCodesAndTheSlotsAreWrittenAfterAFailedStartCode) {
  struct Case {
    const char* fail;
    int code;
    std::vector<std::string> messages;
    std::size_t bytesSent;
  };
  // A failed start code does not stop the slots, so 512 bytes still go out. When both writes fail,
  // both messages appear and the later code 11 replaces 10.
  const Case cases[] = {
      {"FT_Write(1)", 10, {"Write Start Code Failed!"}, 512},
      {"FT_Write(512)", 11, {"Write DMX Failed!"}, 1},
      {"FT_Write", 11, {"Write Start Code Failed!", "Write DMX Failed!"}, 0},
      // The break calls' results are not looked at.
      {"FT_SetBreakOn", 0, {}, 513},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fail);
    Layer l;
    l.usb.USB_Init();  // not quiet: the failures are shown
    l.driver.failCall(c.fail);
    l.usb.USB_Send_Frame();
    EXPECT_EQ(l.usb.USB_Status, c.code);
    std::vector<std::string> expected{"Open DMX USB Driver Version 1.0"};
    expected.insert(expected.end(), c.messages.begin(), c.messages.end());
    EXPECT_EQ(l.shown(), expected);
    if (std::string(c.fail) != "FT_SetBreakOn") {
      EXPECT_EQ(l.driver.frame().size(), c.bytesSent);
    }
  }
}

TEST(UsbSendFrame, NotOpenSendsNothingAndKeepsTheStatus) {
  Layer l;
  l.driver.setAdapterPresent(false);
  l.usb.USB_Get_Status(1);
  l.usb.USB_Init();
  EXPECT_EQ(l.usb.USB_Status, 1);
  // Counted after the failed open, which is itself in the log. The send must add nothing, not even
  // a break.
  const std::size_t before = l.driver.calls().size();
  l.usb.USB_Send_Frame();
  EXPECT_EQ(l.driver.calls().size(), before);
  EXPECT_EQ(l.usb.USB_Status, 1);
  EXPECT_EQ(l.usb.framesSent(), 0);
}

TEST(UsbClose, CloseIfOpenOnlyClosesAnOpenAdapterAndKeepsTheStatusUnlessItFails) {
  Layer l;
  l.usb.USB_Close_If_Open();
  EXPECT_TRUE(l.driver.calls().empty());

  l.open();
  // A marker: a close that succeeds must leave it as it is.
  l.usb.USB_Status = 7;
  l.usb.USB_Close_If_Open();
  EXPECT_EQ(l.usb.USB_Open, 0);
  EXPECT_EQ(l.usb.USB_Status, 7);
  EXPECT_FALSE(l.driver.adapterOpen());

  l.open();
  // open() switched quiet mode on. Switching it off only now keeps the version message out, so the
  // close failure is the only one shown.
  l.usb.USB_Get_Status(0);
  l.driver.failCall("FT_Close");
  l.usb.USB_Close_If_Open();
  // The layer counts as closed even when the driver refuses the close, and the status tells of the
  // failure.
  EXPECT_EQ(l.usb.USB_Open, 0);
  EXPECT_EQ(l.usb.USB_Status, 9);
  EXPECT_EQ(l.shown(), std::vector<std::string>{"Close Failed"});

  // USB_Close and USB_Reset_Device clear the status first.
  l.driver.failNothing();
  // The status is still 9 from the refused close, so the 0 below shows that it was cleared.
  l.usb.USB_Close();
  EXPECT_EQ(l.usb.USB_Status, 0);
  l.driver.failCall("FT_ResetDevice");
  l.usb.USB_Reset_Device();
  EXPECT_EQ(l.usb.USB_Status, 2);
}

// Writes that take their time: 23 ms for a frame, as on the wire.
struct SlowWire : Layer {
  SlowWire() {
    // 23 / 512 is about 0.045 ms a byte, so the start code and the 512 slots together take about
    // 23.04 ms.
    driver.setWriteTime(0, 23.0 / 512);
    open();
  }
};

TEST(UsbSendFrame, AFrameStillOnTheWireHoldsTheNextOneBackInsteadOfBreakingIntoIt) {
  SlowWire l;
  l.usb.USB_Send_Frame();
  l.now = 10;
  l.usb.USB_Send_Frame();  // the first is on the wire until 23.04 ms
  EXPECT_EQ(l.usb.framesSent(), 1);
  // A frame held back is counted on its own and is no error, so the status stays 0.
  EXPECT_EQ(l.usb.framesHeldBack(), 1);
  EXPECT_EQ(l.usb.USB_Status, 0);
  // The first frame was through at 23.04 ms, so this send goes out and is on the wire until about
  // 63 ms.
  l.now = 40;
  l.usb.USB_Send_Frame();
  EXPECT_EQ(l.usb.framesSent(), 2);
  EXPECT_EQ(l.driver.breaksIntoFrame(), 0);
  l.now = 80;
  l.usb.USB_Send_Frame();
  // By 80 ms the first two frames have arrived; the third has only just started.
  EXPECT_EQ(l.driver.framesDelivered(), 2);
}

TEST(UsbSendFrame, AWriteThatFailsOnItsWayIsReportedByTheNextSend) {
  for (const bool quiet : {true, false}) {
    SCOPED_TRACE(quiet ? "quiet" : "not quiet");
    SlowWire l;
    // Set after the constructor's open, which is always quiet, so the only message that can appear
    // is the one for the lost write.
    l.usb.USB_Get_Status(quiet ? 1 : 0);
    l.usb.USB_Send_Frame();
    l.now = 10;
    l.driver.setAdapterPresent(false);  // the slots are lost on the wire
    // The send has already returned with success, and nothing has yet asked the driver how the
    // write ended.
    EXPECT_EQ(l.usb.USB_Status, 0);
    l.now = 40;
    l.usb.USB_Send_Frame();
    EXPECT_EQ(l.usb.USB_Status, 11);
    // The send that finds the failure reports it and puts no frame of its own on the wire.
    EXPECT_EQ(l.usb.framesSent(), 1);
    EXPECT_EQ(l.shown(), quiet ? std::vector<std::string>{} : std::vector<std::string>{"Write DMX Failed!"});
  }
}

}  // namespace
}  // namespace velorix
