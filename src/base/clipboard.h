#pragma once
// The system clipboard as the desk's windows use it: a text put there for
// the operator to paste elsewhere. The Qt program passes the desktop's
// clipboard; tests and the scenario runner keep the text in memory.
#include <string>

namespace velorix {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void setText(const std::string& text) = 0;
  virtual std::string text() const = 0;
};

class MemoryClipboard final : public Clipboard {
 public:
  void setText(const std::string& text) override { text_ = text; }
  std::string text() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace velorix
