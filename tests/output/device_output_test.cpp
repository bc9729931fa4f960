// The device steps of the output tick on a started desk: the parallel
// transfer's writes and pauses, a port that cannot be opened, the OKI
// failure steps, and message boxes that let further ticks run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device_rig.h"
#include "playback/playdesk.h"

namespace velorix::testing {
namespace {

using Write = RecordingParallelPort::Write;
constexpr std::int16_t kPause = -1;

TEST(ParallelTransfer, WritesAndPausesInOrderForBothKinds) {
  struct Case {
    int device;
    std::int16_t base;
    int bytes;
  };
  for (const Case c : {Case{1, 632, 65}, Case{4, 888, 255}}) {
    SCOPED_TRACE(c.device);
    DeviceRig rig;
    for (int a = 0; a < 512; ++a) rig.st.Patch_Table[static_cast<std::size_t>(a)] = static_cast<std::int16_t>(a % 32 + 1);
    for (int ch = 0; ch < 32; ++ch) rig.desk.Hoofdblad().Slider1[static_cast<std::size_t>(ch)].setValue(255 - (ch + 1));
    rig.st.Port_Address = c.base;
    rig.st.Output_Device = static_cast<std::int16_t>(c.device);
    rig.tick();

    const std::int16_t data = c.base, control = static_cast<std::int16_t>(c.base + 2);
    std::vector<Write> expected{{control, 3}, {kPause, 50}, {control, 1}};
    for (int n = 0; n < c.bytes; ++n) {
      // Address n + 1 carries desk channel n % 32 + 1 at level n % 32 + 1.
      expected.push_back({data, static_cast<std::int16_t>(n % 32 + 1)});
      expected.push_back({control, 0});
      expected.push_back({kPause, 20});
      expected.push_back({control, 1});
      expected.push_back({kPause, 20});
    }
    expected.push_back({control, 1});
    EXPECT_EQ(rig.fakes.parallel.lastTickEvents(), expected);
    EXPECT_EQ(rig.desk.dmxOutput().frames(c.device), 1);
  }
}

TEST(ParallelTransfer, APortThatCannotBeOpenedSendsNothingAndSaysSoOncePerPort) {
  DeviceRig rig;
  rig.fakes.parallel.setAvailable(false, " Parallel port LPT1 (/dev/parport0) cannot be opened");
  rig.st.Output_Device = 1;
  rig.tick();
  rig.tick();
  EXPECT_EQ(rig.fakes.parallel.totalWrites(), 0);
  EXPECT_EQ(rig.desk.dmxOutput().frames(1), 0);
  ASSERT_EQ(rig.messages(), 1u);
  const toolkit::MessageBoxRequest& m = rig.dialogs.messages()[0].request;
  EXPECT_EQ(m.text, " Parallel port LPT1 (/dev/parport0) cannot be opened");
  EXPECT_EQ(m.title, " DMX ERROR");
  EXPECT_EQ(m.icon, toolkit::MsgIcon::Warning);
  // The other port is a port of its own; a port that comes back is used.
  rig.st.Port_Address = 632;
  rig.tick();
  EXPECT_EQ(rig.messages(), 2u);
  rig.fakes.parallel.setAvailable(true);
  rig.tick();
  EXPECT_EQ(rig.fakes.parallel.lastTick().size(), 198u);
  EXPECT_EQ(rig.messages(), 2u);
}

TEST(OkiTransfer, ReadsIntoDmxInAndWritesTheFrame) {
  DeviceRig rig;
  rig.fakes.oki.input[7] = 99;
  rig.desk.Hoofdblad().Slider1[0].setValue(55);
  rig.st.Output_Device = 2;
  rig.tick();
  EXPECT_EQ(rig.st.DMX_In[7], 99);
  EXPECT_EQ(rig.fakes.oki.lastWritten()[0], 200);
  EXPECT_EQ(rig.fakes.oki.calls(), (std::vector<std::string>{"Okdmx31Read(888,0)", "Okdmx31Write(888,0)"}));
  EXPECT_EQ(rig.messages(), 0u);
}

TEST(OkiTransfer, OneMessagePerFailedCallThenNothingMoreIsSentOrSaid) {
  struct Case {
    bool failRead, failWrite;
    std::size_t messages;
  };
  for (const Case c : {Case{true, false, 1}, Case{false, true, 1}, Case{true, true, 2}}) {
    SCOPED_TRACE(std::to_string(c.failRead) + std::to_string(c.failWrite));
    DeviceRig rig;
    rig.fakes.oki.failRead(c.failRead);
    rig.fakes.oki.failWrite(c.failWrite);
    rig.st.Output_Device = 2;
    rig.tick();
    EXPECT_EQ(rig.st.Output_Device, 0);
    EXPECT_EQ(rig.messages(), c.messages);
    // The write is made whether or not the read succeeded.
    EXPECT_EQ(rig.fakes.oki.calls().size(), 2u);
    rig.tick();
    EXPECT_EQ(rig.messages(), c.messages);
    EXPECT_EQ(rig.fakes.oki.calls().size(), 2u);
  }
}

TEST(OkiTransfer, TicksThatRunWhileItsMessageIsOpenSendNothing) {
  DeviceRig rig;
  rig.fakes.oki.setPresent(false);
  rig.st.Output_Device = 2;
  std::size_t callsDuringBox = 0;
  bool nested = false;
  rig.dialogs.onMessage = [&](const toolkit::ScriptedDialogs::ShownMessage&) {
    if (nested) return;
    nested = true;
    const std::size_t before = rig.fakes.oki.calls().size();
    rig.tick();  // the box's own event loop keeps the output timer running
    callsDuringBox += rig.fakes.oki.calls().size() - before;
    nested = false;
  };
  rig.tick();
  EXPECT_EQ(callsDuringBox, 0u);
  EXPECT_EQ(rig.messages(), 2u);
}

TEST(UsbStep, TicksThatRunWhileOneOfItsMessagesIsOpenSkipTheUsbStep) {
  // Device 3 from a project: the first reconnection is not quiet.
  DeviceRig rig;
  rig.fakes.usb.failCall("FT_SetDivisor");
  rig.st.Output_Device = 3;
  long nestedCalls = 0;
  bool nested = false;
  rig.dialogs.onMessage = [&](const toolkit::ScriptedDialogs::ShownMessage&) {
    if (nested) return;
    nested = true;
    const long before = rig.fakes.usb.callCount();
    rig.tick();
    rig.tick();
    nestedCalls += rig.fakes.usb.callCount() - before;
    nested = false;
  };
  rig.tick();
  EXPECT_EQ(nestedCalls, 0);
  ASSERT_EQ(rig.messages(), 1u);
  EXPECT_EQ(rig.dialogs.messages()[0].request.text, "Failed To Set Baud Rate!");
  EXPECT_EQ(rig.desk.Hoofdblad().Text4.text(), "Searching...");
  // From its status query on, the layer is quiet.
  rig.tick();
  EXPECT_EQ(rig.messages(), 1u);
}

TEST(UsbStep, ARefusedBreakDoesNotCountButARefusedWriteTurnsTheLinkToSearching) {
  DeviceRig rig;
  rig.st.Output_Device = 3;
  rig.tick();
  ASSERT_EQ(rig.desk.Hoofdblad().Text4.text(), "Connected");
  rig.fakes.usb.failCall("FT_SetBreakOff");
  rig.tick();
  EXPECT_EQ(rig.desk.Hoofdblad().Text4.text(), "Connected");
  EXPECT_EQ(rig.st.USB_Retry, 0);
  rig.fakes.usb.failCall("FT_Write(512)");
  rig.tick();
  EXPECT_EQ(rig.desk.Hoofdblad().Text4.text(), "Searching...");
  EXPECT_EQ(rig.usb().USB_Status, 11);
  EXPECT_EQ(rig.st.USB_Retry, 1);
  EXPECT_EQ(rig.st.USB_Connected, 0);
  EXPECT_EQ(rig.messages(), 1u);  // the version message of the first tick only
}

TEST(Portsetup, CheckFileIsTrueOnlyForAFileThatExists) {
  const std::string self = ::testing::UnitTest::GetInstance()->original_working_dir();
  const char* const argv0 = "/proc/self/exe";
  EXPECT_TRUE(Portsetup::CheckFile(argv0));
  EXPECT_FALSE(Portsetup::CheckFile(self));  // a folder
  EXPECT_FALSE(Portsetup::CheckFile(self + "/no such file here"));
  EXPECT_FALSE(Portsetup::CheckFile(""));
  EXPECT_FALSE(Portsetup::CheckFile(std::string(5000, 'x')));  // cannot be examined
}

TEST(Portsetup, AnUnknownDeviceSelectsNothingAndOkKeepsIt) {
  // A device number no entry has (a damaged project file) must not pick an entry.
  DeviceRig rig;
  rig.st.Output_Device = 7;
  Portsetup& w = rig.desk.Portsetup();
  w.show();
  EXPECT_EQ(w.Combo1.listIndex(), -1);
  EXPECT_EQ(w.Pending_Device, 7);
  w.Command1.userClick();
  EXPECT_EQ(rig.st.Output_Device, 7);
  rig.tick();
  EXPECT_EQ(rig.fakes.parallel.totalWrites(), 0);
}

}  // namespace
}  // namespace velorix::testing
