#pragma once
// The clock has no printer: a printer call sends its piece nowhere and reports no error, so a
// help page's print request is simply dropped.
#include "platform/printer.h"

namespace horolux {

class NoPrinter : public platform::PrinterPort {
  public:
    [[nodiscard]] platform::PrinterResult write(std::string_view) override { return {}; }
};

} // namespace horolux
