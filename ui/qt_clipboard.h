#pragma once
// The desktop's clipboard for the desk's Copy buttons (QClipboard).
#include <string>

#include "base/clipboard.h"

namespace velorix::ui {

class QtClipboard final : public Clipboard {
 public:
  void setText(const std::string& text) override;
  std::string text() const override;
};

}  // namespace velorix::ui
