#pragma once
// Catches Qt's warnings while it lives, so a smoke test (or a debug run of
// the program) can fail on them. Captures nest: each keeps what is said
// while it lives. Messages still reach the handler that was installed before
// the first capture; the ones that match an ignore pattern (noise of a
// platform plugin) are passed on but not kept. The renderer's own warnings
// use the logging category "velorix.ui". Install and remove captures on one
// thread, in nested order.
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <mutex>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcVelorixUi)

namespace velorix::ui {

class MessageCapture {
 public:
  struct Message {
    QtMsgType type;
    QString category;
    QString text;
  };
  // Keeps warnings, critical and fatal messages; with `onlyOurs` only those
  // of "velorix.*" categories.
  explicit MessageCapture(bool onlyOurs = false);
  ~MessageCapture();
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;

  void ignore(const QRegularExpression& pattern);
  std::vector<Message> messages() const;
  bool empty() const;
  void clear();
  // The kept messages, one a line ("warning [qt.qpa] text").
  QString report() const;

 private:
  static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text);
  void take(QtMsgType type, const QMessageLogContext& context, const QString& text);

  bool onlyOurs_;
  QtMessageHandler previous_ = nullptr;
  MessageCapture* outer_ = nullptr;
  mutable std::mutex mutex_;
  std::vector<QRegularExpression> ignored_;
  std::vector<Message> messages_;
};

}  // namespace velorix::ui
