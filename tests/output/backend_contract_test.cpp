// The real backends held to the contract the fakes keep, where they can run
// here: no USB adapter, no parallel port device, a stand-in OKI library.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "output/d2xx_libftdi.h"
#include "output/fake_devices.h"
#include "output/oki_library.h"
#include "output/opendmx.h"
#include "output/parallel_port.h"
#include "toolkit/dialogs.h"

namespace velorix {
namespace {

// Builds each D2XX driver that can exist without an adapter and puts it through one set of
// expectations, first by direct calls and then through the opendmx layer on top of it. The found
// flag of a case is what driverFound() must answer, so a driver that is there but has no adapter
// is told apart from no driver at all. The parallel port and the OKI library are called directly,
// and both their results and the wording of their problems are checked.
struct DriverCase {
  const char* name;
  std::function<std::unique_ptr<D2xxDriver>()> make;
  bool found;
};

// Drivers with no adapter to open.
std::vector<DriverCase> noAdapterDrivers() {
  std::vector<DriverCase> out;
  out.push_back({"fake, unplugged", [] {
                   auto d = std::make_unique<FakeD2xxDriver>();
                   d->setAdapterPresent(false);
                   return std::unique_ptr<D2xxDriver>(std::move(d));
                 },
                 true});
  out.push_back({"missing", [] { return std::unique_ptr<D2xxDriver>(std::make_unique<MissingD2xxDriver>()); }, false});
  if (libftdiAvailable()) out.push_back({"libftdi", [] { return makeLibftdiDriver(); }, true});
  return out;
}

TEST(DriverContract, WithNoAdapterTheOpenFailsAndNothingElseReachesAnAdapter) {
  for (const DriverCase& c : noAdapterDrivers()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<D2xxDriver> d = c.make();
    EXPECT_EQ(d->driverFound(), c.found);
    // 1234 is a marker: a driver that stored something before failing would change it. It then
    // serves as the handle that was never opened.
    FtHandle h = 1234;
    EXPECT_NE(d->FT_Open(0, &h), FtStatus::Ok);
    EXPECT_EQ(h, 1234) << "a failed open leaves the handle alone";
    // Calls on a handle never opened: close and reset have nothing to do
    // (the missing driver fails them too), the others fail.
    const FtStatus nothingToDo = c.found ? FtStatus::Ok : FtStatus::NoDriver;
    EXPECT_EQ(d->FT_Close(h), nothingToDo);
    EXPECT_EQ(d->FT_ResetDevice(h), nothingToDo);
    EXPECT_NE(d->FT_SetDivisor(h, 12), FtStatus::Ok);
    EXPECT_NE(d->FT_Purge(h, kPurgeTransmit), FtStatus::Ok);
    const std::uint8_t byte = 0;
    // Starts at 99 so that the check for 0 proves the failed write stored its count.
    std::uint32_t written = 99;
    EXPECT_NE(d->FT_Write(h, &byte, 1, &written), FtStatus::Ok);
    EXPECT_EQ(written, 0u);
    const WriteReport r = d->writeReport(h);
    EXPECT_FALSE(r.pending);
    EXPECT_EQ(r.failedWrite, -1);
  }
}

TEST(DriverContract, TheLayerOverADriverWithNoAdapterReportsTheOpenFailure) {
  for (const DriverCase& c : noAdapterDrivers()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<D2xxDriver> d = c.make();
    toolkit::ScriptedDialogs dialogs;
    opendmx usb{*d, dialogs};
    // Quiet mode has to come before USB_Init, or the failed open would show a message and the last
    // check would fail.
    usb.USB_Get_Status(1);
    usb.USB_Init();
    EXPECT_EQ(usb.USB_Status, 1);
    EXPECT_EQ(usb.USB_Open, 0);
    usb.USB_Send_Frame();
    EXPECT_EQ(usb.USB_Status, 1);
    EXPECT_TRUE(dialogs.messages().empty());
  }
}

TEST(ParallelBackend, EachPortHasItsDeviceAndOneThatCannotBeOpenedSaysWhich) {
  EXPECT_EQ(PpdevPort::deviceFor(888), "/dev/parport0");
  EXPECT_EQ(PpdevPort::deviceFor(632), "/dev/parport1");
  EXPECT_EQ(PpdevPort::deviceFor(956), "");
  PpdevPort port;
  std::string problem;
  EXPECT_FALSE(port.ready(956, problem));
  EXPECT_NE(problem.find("956"), std::string::npos) << problem;
  // A machine may have this port and open it, so the wording is checked only when it does not.
  if (!PpdevPort{}.ready(888, problem)) {
    EXPECT_NE(problem.find("/dev/parport0"), std::string::npos) << problem;
    EXPECT_NE(problem.find("LPT1"), std::string::npos) << problem;
  }
  // Writes to a port that is not open go nowhere.
  port.Out32(888, 1);
}

TEST(OkiBackend, ALoadedLibraryAnswersAndAMissingOneFailsBothCalls) {
  DlopenOkiLibrary present{VELORIX_OKI_STAND_IN};
  ASSERT_TRUE(present.loaded());
  std::array<std::uint8_t, 513> in{}, out{};
  EXPECT_EQ(present.Okdmx31Read(632, 5, in.data()), 0);
  // 632 & 0xFF is 120, which shows that the port number reached the library.
  EXPECT_EQ(in[0], 632 & 0xFF);
  EXPECT_EQ(in[512], 5);
  out[0] = 42;
  EXPECT_EQ(present.Okdmx31Write(888, 0, out.data()), 0);
  EXPECT_EQ(present.Okdmx31Write(632, 0, out.data()), 3);

  for (const char* name : {"libvelorix-no-such-oki-library.so", "", "/dev/null"}) {
    SCOPED_TRACE(name);
    DlopenOkiLibrary missing{name};
    EXPECT_FALSE(missing.loaded());
    // With no library both calls must return something other than 0, since 0 is the answer for
    // success.
    EXPECT_NE(missing.Okdmx31Read(888, 0, in.data()), 0);
    EXPECT_NE(missing.Okdmx31Write(888, 0, out.data()), 0);
  }
  EXPECT_STRNE(okiLibraryFileName(), "");
}

}  // namespace
}  // namespace velorix
