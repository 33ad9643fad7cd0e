#pragma once
// What a printer call reports when its piece did not go out: the kind of fault and, for the
// user, the destination and what happened to it.
#include <optional>
#include <string>

namespace platform {

// The faults a printer destination reports. Every one of them is the printer dialog, with a
// retry; the kinds tell apart what the destination said.
enum class PrinterError {
    DeviceTimeout,     // the destination took nothing for several seconds
    DeviceFault,       // refused: no permission, a folder, a command that ended or stopped reading
    OutOfPaper,        // no space left on the device
    DeviceIoError,     // the device reported an input or output error
    DeviceUnavailable, // the device, its folder or a reader of it is not there
};

// A fault and its reason ("lpt1.txt: Disk full"); the reason may be empty where the port knows
// no more than the kind.
struct PrinterFault {
    PrinterError error = PrinterError::DeviceFault;
    std::string reason;
    bool operator==(const PrinterFault&) const = default;
};

// The outcome of a printer call: empty when the piece went out, else the fault that stopped it.
using PrinterResult = std::optional<PrinterFault>;

} // namespace platform
