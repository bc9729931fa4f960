// The diagnosis rides on every output tick of a working device: it must
// not make the tick allocate. The USB driver here answers every call
// without a log of its own, so that only the desk's side is counted.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "app/desk.h"
#include "desk/hoofdblad.h"
#include "output/fake_devices.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"

namespace velorix::testing {
namespace {

// An adapter that takes everything at once.
class AnsweringDriver final : public D2xxDriver {
 public:
  bool driverFound() const override { return true; }
  FtStatus FT_Open(int, FtHandle* h) override {
    if (h) *h = 1;
    return FtStatus::Ok;
  }
  FtStatus FT_ResetDevice(FtHandle) override { return FtStatus::Ok; }
  FtStatus FT_SetDivisor(FtHandle, std::uint16_t) override { return FtStatus::Ok; }
  FtStatus FT_SetDataCharacteristics(FtHandle, std::uint8_t, std::uint8_t, std::uint8_t) override {
    return FtStatus::Ok;
  }
  FtStatus FT_SetFlowControl(FtHandle, std::uint16_t, std::uint8_t, std::uint8_t) override { return FtStatus::Ok; }
  FtStatus FT_ClrRts(FtHandle) override { return FtStatus::Ok; }
  FtStatus FT_Purge(FtHandle, std::uint32_t) override { return FtStatus::Ok; }
  FtStatus FT_SetBreakOn(FtHandle) override { return FtStatus::Ok; }
  FtStatus FT_SetBreakOff(FtHandle) override { return FtStatus::Ok; }
  FtStatus FT_Write(FtHandle, const std::uint8_t*, std::uint32_t count, std::uint32_t* written) override {
    if (written) *written = count;
    return FtStatus::Ok;
  }
  WriteReport writeReport(FtHandle) override { return {}; }
  FtStatus FT_Close(FtHandle) override { return FtStatus::Ok; }
};

TEST(DeviceTickAllocation, AWorkingDeviceWithItsDiagnosisAllocatesNothing) {
  toolkit::VirtualTimerHost timers;
  toolkit::ScriptedDialogs dialogs;
  FakeDevices fakes;
  AnsweringDriver usb;
  DeviceBackends backends{fakes.parallel, fakes.oki, usb};
  Desk desk(Platform{.timers = timers, .dialogs = dialogs, .today = {}, .devices = &backends});
  desk.start();
  for (const int device : {1, 4, 3}) {
    SCOPED_TRACE(device);
    desk.state().Output_Device = static_cast<std::int16_t>(device);
    desk.Hoofdblad().Timer1_Timer();  // the adapter opens now, and the diagnosis notes the device working
    const long before = allocationCount();
    for (int i = 0; i < 10; ++i) desk.Hoofdblad().Timer1_Timer();
    EXPECT_EQ(allocationCount() - before, 0);
  }
}

}  // namespace
}  // namespace velorix::testing
