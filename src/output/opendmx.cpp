#include "output/opendmx.h"

#include <algorithm>

#include "common/numbers.h"
#include "toolkit/dialogs.h"

namespace velorix {

const char* opendmx::message(std::uint8_t code) {
  switch (code) {
    case kOpenFailed: return "Open Failed!";
    case kResetFailed: return "Failed To Reset Device!";
    case kBaudRateFailed: return "Failed To Set Baud Rate!";
    case kDataCharacteristicsFailed: return "Failed To Set Data Characteristics!";
    case kFlowControlFailed: return "Failed to set flow control!";
    case kRtsFailed: return "Failed to set RS485 to send!";
    case kPurgeTxFailed: return "Failed to purge TX buffer!";
    case kPurgeRxFailed: return "Failed to purge RX buffer!";
    case kCloseFailed: return "Close Failed";
    case kStartCodeFailed: return "Write Start Code Failed!";
    case kWriteFailed: return "Write DMX Failed!";
    default: return "";
  }
}

opendmx::opendmx(D2xxDriver& driver, toolkit::Dialogs& dialogs) : driver_(driver), dialogs_(dialogs) {
  using toolkit::CellType;
  using toolkit::stateRef;
  states_ = {{"FT_Handle", stateRef(FT_Handle)},
             {"USB_Open", stateRef(USB_Open, CellType::Flag16)},
             {"USB_Status", stateRef(USB_Status)},
             {"USB_Quiet", stateRef(USB_Quiet, CellType::Flag16)},
             {"USB_Start_Code", stateRef(USB_Start_Code)},
             {"USB_Data_Buffer", stateRef(USB_Data_Buffer)},
             {"USB_Bytes_Written", stateRef(USB_Bytes_Written)}};
}

const toolkit::StateRef* opendmx::state(std::string_view name) const {
  for (const auto& [n, ref] : states_)
    if (n == name) return &ref;
  return nullptr;
}

bool opendmx::failed(FtStatus status, std::uint8_t code) {
  if (status == FtStatus::Ok) return false;
  USB_Status = code;
  failureStatus_ = status;
  if (!isTrue16(USB_Quiet)) dialogs_.message(message(code));
  return true;
}

std::uint8_t opendmx::USB_Get_Status(std::int16_t mode) {
  USB_Quiet = toFlag16(mode == 1);
  return USB_Status;
}

void opendmx::USB_Init() {
  USB_Open = kFalse16;
  USB_Status = kOk;
  // A new handle: whatever was on its way belonged to the old one.
  writesOnTheWayCount_ = 0;
  if (failed(driver_.FT_Open(0, &FT_Handle), kOpenFailed)) return;
  if (failed(driver_.FT_ResetDevice(FT_Handle), kResetFailed)) return;
  if (failed(driver_.FT_SetDivisor(FT_Handle, 12), kBaudRateFailed)) return;
  if (failed(driver_.FT_SetDataCharacteristics(FT_Handle, 8, 2, 0), kDataCharacteristicsFailed)) return;
  if (failed(driver_.FT_SetFlowControl(FT_Handle, 0, 0, 0), kFlowControlFailed)) return;
  if (failed(driver_.FT_ClrRts(FT_Handle), kRtsFailed)) return;
  if (failed(driver_.FT_Purge(FT_Handle, kPurgeTransmit), kPurgeTxFailed)) return;
  if (failed(driver_.FT_Purge(FT_Handle, kPurgeReceive), kPurgeRxFailed)) return;
  USB_Bytes_Written = 0;
  USB_Open = kTrue16;
  if (!isTrue16(USB_Quiet)) dialogs_.message(kVersionMessage);
}

void opendmx::USB_Set_Start_Code(std::uint8_t code) { USB_Start_Code = code; }

void opendmx::USB_Set_Frame(const std::array<std::uint8_t, 513>& frame) {
  std::copy_n(frame.begin(), USB_Data_Buffer.size(), USB_Data_Buffer.begin());
}

opendmx::Writes opendmx::collectWrites() {
  if (writesOnTheWayCount_ == 0) return Writes::Settled;
  const WriteReport r = driver_.writeReport(FT_Handle);
  if (r.pending) return Writes::OnTheWay;
  const int count = writesOnTheWayCount_;
  writesOnTheWayCount_ = 0;
  if (r.failedWrite < 0 || r.failedWrite >= count) return Writes::Settled;
  // A write that failed on its way is reported now, with its own code.
  failed(r.status == FtStatus::Ok ? FtStatus::IoError : r.status, writesOnTheWay_[r.failedWrite]);
  return Writes::Failed;
}

void opendmx::USB_Send_Frame() {
  if (!isTrue16(USB_Open)) return;
  // The frame before still on the wire: a break now would cut it, so this
  // one stays behind and the next tick sends the frame of its time. One
  // that failed on its way counts as this frame's failed write.
  switch (collectWrites()) {
    case Writes::Settled: break;
    case Writes::OnTheWay: ++framesHeldBack_; return;
    case Writes::Failed: return;
  }
  ++framesSent_;
  // The break lasts as long as the two calls take; their results are not looked at.
  driver_.FT_SetBreakOn(FT_Handle);
  driver_.FT_SetBreakOff(FT_Handle);
  USB_Status = kOk;
  std::uint32_t written = 0;
  // The data slots are written even when the start code fails.
  if (!failed(driver_.FT_Write(FT_Handle, &USB_Start_Code, 1, &written), kStartCodeFailed))
    writesOnTheWay_[writesOnTheWayCount_++] = kStartCodeFailed;
  USB_Bytes_Written = static_cast<std::int32_t>(written);
  const auto slots = static_cast<std::uint32_t>(USB_Data_Buffer.size());
  if (!failed(driver_.FT_Write(FT_Handle, USB_Data_Buffer.data(), slots, &written), kWriteFailed))
    writesOnTheWay_[writesOnTheWayCount_++] = kWriteFailed;
  USB_Bytes_Written = static_cast<std::int32_t>(written);
  // Writes that completed at once leave nothing on the way.
  collectWrites();
}

void opendmx::USB_Close() {
  USB_Status = kOk;
  writesOnTheWayCount_ = 0;
  failed(driver_.FT_Close(FT_Handle), kCloseFailed);
}

void opendmx::USB_Close_If_Open() {
  if (!isTrue16(USB_Open)) return;
  writesOnTheWayCount_ = 0;
  failed(driver_.FT_Close(FT_Handle), kCloseFailed);
  USB_Open = kFalse16;
}

void opendmx::USB_Reset_Device() {
  USB_Status = kOk;
  failed(driver_.FT_ResetDevice(FT_Handle), kResetFailed);
}

}  // namespace velorix
