// The device diagnosis: a cause goes to the log once however long it
// lasts, its detail is only asked for when it is new, the observers hear
// of changes only; and the backends' causes, from errno and from what the
// machine shows of a USB adapter that would not open.
#include "output/device_diagnosis.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <vector>

#include "base/desk_log.h"
#include "output/d2xx_libftdi.h"
#include "output/oki_library.h"
#include "output/parallel_port.h"
#include "temp_folder.h"

namespace velorix {
namespace {

using Cause = DeviceCause;
using Device = DiagnosedDevice;

struct CountingObserver final : DiagnosisObserver {
  void diagnosisChanged() override { ++told; }
  int told = 0;
};

TEST(DeviceDiagnosis, ACauseIsWrittenOnceAndAgainOnlyWhenItChangesOrTheDeviceWorksAgain) {
  MemoryDeskLog log;
  DeviceDiagnosis d(log);
  CountingObserver watcher;
  d.addObserver(&watcher);
  int detailsAsked = 0;
  // The detail is passed as a function, so a tick that repeats a known cause does not have to
  // build the string. The counter shows how often it was really asked for.
  const auto detail = [&] {
    ++detailsAsked;
    return std::string("/dev/bus/usb/001/004");
  };

  d.working(Device::OpenDmxUsb);  // working from the start: nothing to write
  // Five ticks with one cause give one log line, one detail request and one notification.
  for (int tick = 0; tick < 5; ++tick) d.silent(Device::OpenDmxUsb, Cause::PermissionDenied, detail);
  // A new cause while the device is still silent is written at once, with no "working again" line
  // in between.
  d.silent(Device::OpenDmxUsb, Cause::Busy, detail);
  // Only the first of these three calls is a change. It writes "working again" because the device
  // was silent before.
  for (int tick = 0; tick < 3; ++tick) d.working(Device::OpenDmxUsb);
  // The same cause as before the recovery counts as new, so it is written and its detail asked for
  // again.
  d.silent(Device::OpenDmxUsb, Cause::Busy, detail);

  const std::vector<std::string> expected{
      "Open DMX USB Adapter: permission denied (/dev/bus/usb/001/004). Install the udev rule: see README, "
      "\"Connecting an interface\". Then plug the adapter in again.",
      "Open DMX USB Adapter: busy: another program has the adapter open (/dev/bus/usb/001/004). Close the other "
      "program (another desk, or OLA with its FTDI USB DMX plugin).",
      "Open DMX USB Adapter: working again",
      "Open DMX USB Adapter: busy: another program has the adapter open (/dev/bus/usb/001/004). Close the other "
      "program (another desk, or OLA with its FTDI USB DMX plugin).",
  };
  EXPECT_EQ(log.lines(), expected);
  // One request each for permission denied, busy, and busy after the recovery, out of seven silent
  // calls.
  EXPECT_EQ(detailsAsked, 3);
  EXPECT_EQ(watcher.told, 5) << "working, permission, busy, working, busy";
  EXPECT_EQ(d.entry(Device::OpenDmxUsb).state, DeviceDiagnosis::State::Silent);
  // The devices are apart: the others have shown nothing.
  EXPECT_EQ(d.entry(Device::ParallelLpt1).text, DeviceDiagnosis::kNotUsed);
  // The watcher is declared after the diagnosis and destroyed before it, so it is taken off the
  // list while it still exists.
  d.removeObserver(&watcher);
}

TEST(DeviceDiagnosis, TheReportHasEveryDeviceAndWhereTheLogIs) {
  MemoryDeskLog log;
  DeviceDiagnosis d(log);
  // An empty detail must leave no empty parentheses in the text, as the expected report shows.
  d.silent(Device::Oki, Cause::LibraryMissing, [] { return std::string(); });
  d.working(Device::ParallelLpt2);
  EXPECT_EQ(d.report(),
            "Velorix device diagnostics\n"
            "Open DMX USB Adapter: Not used yet\n"
            "OKI DMX 3-1 Adapter: its library was not found. Install the OKI DMX 3-1 library where the system's "
            "loader finds it (ldconfig -p lists it), then choose the interface again in Port Setup.\n"
            "Parallel port LPT1: Not used yet\n"
            "Parallel port LPT2: Working\n"
            "The desk's log: kept in memory\n");
}

TEST(DeviceCauses, AParallelPortsErrnoNamesItsCause) {
  struct Case {
    int error;
    Cause cause;
  };
  // ENOTTY is what a file that is no such device gives to a port request, so it counts as not
  // responding and not as missing.
  for (const Case c : {Case{ENOENT, Cause::NoDevice}, Case{ENODEV, Cause::NoDevice}, Case{ENXIO, Cause::NoDevice},
                       Case{EACCES, Cause::PermissionDenied}, Case{EPERM, Cause::PermissionDenied},
                       Case{EBUSY, Cause::Busy}, Case{EIO, Cause::NotResponding}, Case{ENOTTY, Cause::NotResponding}}) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(PpdevPort::causeOf(c.error), c.cause);
  }
}

TEST(DeviceCauses, AUsbAdapterThatWouldNotOpenIsToldApartByWhatTheMachineShows) {
  struct Case {
    UsbOpenFacts facts;
    FtStatus status;
  };
  // The order of the tests inside matters. An error on the node decides first: EACCES stays
  // NoPermission even with a kernel driver attached and a failed claim. With the node fine, a
  // failed claim is KernelDriver only when kernelDriver is 1; 0 and -1 both give InUse. With no
  // failed claim the answer is IoError.
  const Case cases[] = {
      {{.nodeError = ENOENT}, FtStatus::NotFound},       // unplugged between the search and the open
      {{.nodeError = EACCES}, FtStatus::NoPermission},    // no udev rule
      {{.nodeError = EACCES, .kernelDriver = 1, .claimFailed = true}, FtStatus::NoPermission},
      {{.nodeError = 0, .kernelDriver = 1, .claimFailed = true}, FtStatus::KernelDriver},
      {{.nodeError = 0, .kernelDriver = 0, .claimFailed = true}, FtStatus::InUse},  // another program claimed it
      {{.nodeError = 0, .kernelDriver = -1, .claimFailed = true}, FtStatus::InUse},
      {{.nodeError = 0, .kernelDriver = 0, .claimFailed = false}, FtStatus::IoError},
      {{.nodeError = EIO}, FtStatus::IoError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.facts.nodeError << " " << c.facts.kernelDriver << " " << c.facts.claimFailed);
    EXPECT_EQ(usbOpenFailure(c.facts), c.status);
  }
}

TEST(PpdevFiles, AMissingFileAndAFileThatIsNoPortSayWhyWithTheFix) {
  const testing::TempFolder dir("velorix-ppdev");
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the port opens the file.
  std::ofstream(dir / "parport1") << "not a port";
  const std::string missing = (dir / "parport0").string(), notAPort = (dir / "parport1").string();
  // The function maps a base address to a path and captures both strings by reference, so they
  // must outlive the port.
  PpdevPort port([&](std::int16_t base) { return base == 888 ? missing : notAPort; });
  std::string problem;

  EXPECT_FALSE(port.ready(888, problem));
  EXPECT_EQ(port.lastFault().cause, Cause::NoDevice);
  EXPECT_EQ(port.lastFault().detail, missing + ": No such file or directory");
  // The reason is known here, so the whole message can be compared. For the file that is no port,
  // only the part before the reason is.
  EXPECT_EQ(problem, " Parallel port LPT1 (" + missing +
                         ") cannot be opened: No such file or directory. Nothing is sent to it. Load the ppdev module "
                         "(sudo modprobe ppdev), or choose the port the machine has.");

  // The same object is asked about its other port, and the fault it reports must now be that of
  // this attempt.
  EXPECT_FALSE(port.ready(632, problem));
  EXPECT_EQ(port.lastFault().cause, Cause::NotResponding);
  EXPECT_NE(problem.find(" Parallel port LPT2 (" + notAPort + ") cannot be claimed: "), std::string::npos) << problem;
}

TEST(OkiBackend, AMissingLibrarySaysWhatTheLoaderSaid) {
  DlopenOkiLibrary missing{"libvelorix-no-such-oki-library.so"};
  EXPECT_FALSE(missing.libraryFound());
  // The loader's wording differs between systems, so only the file name is looked for.
  EXPECT_NE(missing.libraryProblem().find("libvelorix-no-such-oki-library.so"), std::string::npos)
      << missing.libraryProblem();
  DlopenOkiLibrary present{VELORIX_OKI_STAND_IN};
  EXPECT_TRUE(present.libraryFound());
  EXPECT_EQ(present.libraryProblem(), "");
}

TEST(UsbBackend, WithNoAdapterTheOpenIsNotFoundAndSaysSo) {
  if (!libftdiAvailable()) GTEST_SKIP() << "built without libftdi";
  std::unique_ptr<D2xxDriver> d = makeLibftdiDriver();
  FtHandle h = 0;
  // The exact status matters here, because the diagnosis takes its cause from it; any failure
  // would not do.
  EXPECT_EQ(d->FT_Open(0, &h), FtStatus::NotFound);
  EXPECT_NE(d->openFailureDetail(), "");
}

}  // namespace
}  // namespace velorix
