/*
 * Collects Qt's log messages in captures linked through `outer_`, newest first, behind one static
 * handler. Each message walks that chain, and take() filters and stores it under the capture's own
 * lock. The destructor puts back what the constructor replaced, which is why captures must end in
 * reverse order.
 */
#include "ui/qt_messages.h"

#include <atomic>

Q_LOGGING_CATEGORY(lcVelorixUi, "velorix.ui")

namespace velorix::ui {

namespace {
std::atomic<MessageCapture*> current{nullptr};
}

MessageCapture::MessageCapture(bool onlyOurs) : onlyOurs_(onlyOurs) {
  outer_ = current.exchange(this);
  previous_ = qInstallMessageHandler(&MessageCapture::handler);
}

MessageCapture::~MessageCapture() {
  qInstallMessageHandler(previous_);
  current.store(outer_);
}

void MessageCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Every capture alive keeps the message; then the handler that was there
  // before the outermost one shows it.
  QtMessageHandler base = nullptr;
  for (MessageCapture* c = current.load(); c; c = c->outer_) {
    c->take(type, context, text);
    // Ends as the outermost capture's `previous_`. An inner capture's `previous_` is this same
    // handler, so calling that one would recurse without end.
    base = c->previous_;
  }
  if (base) base(type, context, text);
  else fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

void MessageCapture::take(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  const QString category = context.category ? QString::fromUtf8(context.category) : QString();
  // A message without a category fails this test.
  if (onlyOurs_ && !category.startsWith("velorix")) return;
  std::lock_guard lock(mutex_);
  for (const QRegularExpression& re : ignored_)
    if (re.match(text).hasMatch()) return;
  messages_.push_back({type, category, text});
}

void MessageCapture::ignore(const QRegularExpression& pattern) {
  std::lock_guard lock(mutex_);
  // Affects later messages only; those already kept stay.
  ignored_.push_back(pattern);
}

std::vector<MessageCapture::Message> MessageCapture::messages() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

bool MessageCapture::empty() const {
  std::lock_guard lock(mutex_);
  return messages_.empty();
}

void MessageCapture::clear() {
  std::lock_guard lock(mutex_);
  messages_.clear();
}

QString MessageCapture::report() const {
  std::lock_guard lock(mutex_);
  QStringList lines;
  for (const Message& m : messages_) {
    // take() drops debug and info messages, so what is neither warning nor critical here is fatal.
    const char* kind = m.type == QtWarningMsg ? "warning" : m.type == QtCriticalMsg ? "critical" : "fatal";
    lines << QString("%1 [%2] %3").arg(kind, m.category, m.text);
  }
  return lines.join('\n');
}

}  // namespace velorix::ui
