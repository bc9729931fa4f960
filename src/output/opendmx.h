#pragma once
// The Open DMX USB layer (module opendmx): the driver calls the desk needs,
// wrapped into a few procedures that record a status code for every failure
// and, outside quiet mode, show the failing step's message. The output
// tick's USB step and the port setup window use it.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "output/d2xx_driver.h"
#include "toolkit/state_ref.h"

namespace velorix::toolkit {
class Dialogs;
}

namespace velorix {

class opendmx {
 public:
  // Status codes of USB_Status, one per failing step.
  enum Code : std::uint8_t {
    kOk = 0,
    kOpenFailed = 1,
    kResetFailed = 2,
    kBaudRateFailed = 3,
    kDataCharacteristicsFailed = 4,
    kFlowControlFailed = 5,
    kRtsFailed = 6,
    kPurgeTxFailed = 7,
    kPurgeRxFailed = 8,
    kCloseFailed = 9,
    kStartCodeFailed = 10,
    kWriteFailed = 11,
  };
  // The message of a code ("" for 0).
  static const char* message(std::uint8_t code);
  static constexpr const char* kVersionMessage = "Open DMX USB Driver Version 1.0";

  opendmx(D2xxDriver& driver, toolkit::Dialogs& dialogs);

  // --- Module state ---------------------------------------------------------
  FtHandle FT_Handle = 0;
  std::int16_t USB_Open = 0;   // flag: opened and set up completely
  std::uint8_t USB_Status = 0;
  std::int16_t USB_Quiet = 0;  // flag: failures only set USB_Status
  std::uint8_t USB_Start_Code = 0;
  std::array<std::uint8_t, 512> USB_Data_Buffer{};
  std::int32_t USB_Bytes_Written = 0;

  // --- Procedures -------------------------------------------------------------
  // Quiet mode on when `mode` is 1, off otherwise; returns USB_Status.
  std::uint8_t USB_Get_Status(std::int16_t mode);
  // Opens the first adapter and sets it up for DMX (250 000 bit/s, 8 data
  // bits, 2 stop bits, no parity, no flow control, RS-485 to send, both
  // buffers purged), stopping at the first call that fails.
  void USB_Init();
  void USB_Set_Start_Code(std::uint8_t code);
  // Bytes 0..511 of the frame; byte 512 is not sent.
  void USB_Set_Frame(const std::array<std::uint8_t, 513>& frame);
  // Break, start code and the 512 slots, if the adapter is open.
  void USB_Send_Frame();
  void USB_Close();
  void USB_Close_If_Open();
  void USB_Reset_Device();

  // Frames that went out to the driver (failed writes included).
  long framesSent() const { return framesSent_; }
  // Frames not sent because the one before was still on its way.
  long framesHeldBack() const { return framesHeldBack_; }
  // The driver's status of the failure whose code USB_Status holds (Ok
  // before the first failure): why the step failed, for the diagnosis.
  FtStatus failureStatus() const { return failureStatus_; }

  // The module state by name (opendmx.USB_Status), for the runner and tests.
  const toolkit::StateRef* state(std::string_view name) const;

 private:
  // Records the failure of a step: its code, and its message unless quiet.
  // True when `status` is a failure.
  bool failed(FtStatus status, std::uint8_t code);
  // The outcome of the writes on their way: Failed records the code of the
  // first that failed (and its message unless quiet).
  enum class Writes { Settled, OnTheWay, Failed };
  Writes collectWrites();

  D2xxDriver& driver_;
  toolkit::Dialogs& dialogs_;
  // Codes of the writes of the frame on its way that the driver took, in
  // the order they were handed over.
  std::array<std::uint8_t, 2> writesOnTheWay_{};
  int writesOnTheWayCount_ = 0;
  long framesSent_ = 0;
  long framesHeldBack_ = 0;
  FtStatus failureStatus_ = FtStatus::Ok;
  std::vector<std::pair<std::string_view, toolkit::StateRef>> states_;
};

}  // namespace velorix
