#include "ui/renderer/pending_changes.h"

#include <QAbstractEventDispatcher>
#include <QThread>
#include <algorithm>

#include "ui/renderer/binder.h"

namespace velorix::ui {

namespace {
int loopLevel() { return QThread::currentThread()->loopLevel(); }
}  // namespace

PendingChanges& PendingChanges::instance() {
  static PendingChanges* changes = new PendingChanges;  // lives as long as the thread's event loops
  return *changes;
}

PendingChanges::PendingChanges() {
  queued_.reserve(256);
  showing_.reserve(256);
  // A modal loop started inside a batch: what the batch marked is on the
  // screen before that loop waits.
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
    connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
      if (!queued_.empty()) flush();
    });
}

bool PendingChanges::batching() const { return depth_ > 0 && level_ == loopLevel(); }

void PendingChanges::mark(Binder& b) {
  if (b.queued_) return;
  b.queued_ = true;
  queued_.push_back(&b);
}

void PendingChanges::drop(Binder& b) {
  if (!b.queued_) return;
  b.queued_ = false;
  std::replace(queued_.begin(), queued_.end(), &b, static_cast<Binder*>(nullptr));
  std::replace(showing_.begin(), showing_.end(), &b, static_cast<Binder*>(nullptr));
}

void PendingChanges::flush() {
  // What a binder does while it shows (focus moving, say) can run model
  // code that marks more: the loop takes those too, in this same pass.
  if (flushing_) return;
  flushing_ = true;
  while (!queued_.empty()) {
    showing_.swap(queued_);
    for (std::size_t i = 0; i < showing_.size(); ++i) {
      Binder* b = showing_[i];
      if (!b) continue;
      b->queued_ = false;
      showing_[i] = nullptr;
      b->showChanges();
    }
    showing_.clear();
  }
  flushing_ = false;
}

ChangeBatch::ChangeBatch() : changes_(PendingChanges::instance()) {
  const int level = loopLevel();
  if (changes_.level_ != level) {
    nested_ = true;
    outerDepth_ = changes_.depth_;
    outerLevel_ = changes_.level_;
    changes_.depth_ = 0;
    changes_.level_ = level;
  }
  ++changes_.depth_;
}

ChangeBatch::~ChangeBatch() {
  if (--changes_.depth_ == 0) changes_.flush();
  if (nested_) {
    changes_.depth_ = outerDepth_;
    changes_.level_ = outerLevel_;
  }
}

}  // namespace velorix::ui
