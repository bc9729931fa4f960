#pragma once
// Model changes reach the widgets once per event. While the Qt side of an
// event runs the model (a timer's tick, an operator's action on a widget or
// a window), a ChangeBatch is open: a control's notifications then only mark
// its binder, and when the outermost batch of the event ends, every marked
// binder shows its control's state once, where it differs from what its
// widget shows. The output tick's green-and-back-to-black on Picture2 thus
// touches no widget at all.
//
// A batch belongs to the event loop it was opened in: a modal box run from
// inside a handler spins a loop of its own, whose events batch (and show)
// on their own, and what was marked before the box came up is shown before
// that loop first sleeps. Changes made outside any batch (a program step
// called directly, as tests and benchmarks do) are shown at once.
#include <QObject>
#include <vector>

namespace velorix::ui {

class Binder;

class PendingChanges : public QObject {
 public:
  // The one of the UI thread (made on first use, once the application
  // exists).
  static PendingChanges& instance();

  // Whether a batch is open in the event loop that runs now.
  bool batching() const;
  // Queues `b` to show its marked changes when the batch ends (once).
  void mark(Binder& b);
  // Forgets `b` (it is going away).
  void drop(Binder& b);
  // Every queued binder shows its changes now.
  void flush();
  bool empty() const { return queued_.empty(); }

 private:
  friend class ChangeBatch;
  PendingChanges();

  std::vector<Binder*> queued_;
  std::vector<Binder*> showing_;
  bool flushing_ = false;
  int depth_ = 0;   // batches open in the loop at `level_`
  int level_ = -1;  // the event loop level they were opened in
};

// Open while the Qt side of one event runs the model.
class ChangeBatch {
 public:
  ChangeBatch();
  ~ChangeBatch();
  ChangeBatch(const ChangeBatch&) = delete;
  ChangeBatch& operator=(const ChangeBatch&) = delete;

 private:
  PendingChanges& changes_;
  // The batches of an outer event loop, put back when this one ends.
  int outerDepth_ = 0;
  int outerLevel_ = -1;
  bool nested_ = false;
};

}  // namespace velorix::ui
