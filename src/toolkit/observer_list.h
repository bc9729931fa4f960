#pragma once
// The one observer list of the toolkit, used by controls, windows and the
// desk. An observer may add or remove observers (itself included) while the
// list tells them, and may even destroy the subject it is told about; an
// observer that is destroyed leaves every list it is in by itself, so no
// list ever calls an observer after its end. Telling the observers
// allocates nothing; adding one to a list may.
#include <cstddef>
#include <type_traits>
#include <vector>

namespace velorix::toolkit {

class ObserverListBase;

// Base of every observer kind (ControlObserver, WindowObserver, ...): it
// keeps the lists it is in and leaves them when it ends. A copy starts in
// no list.
class Observer {
 public:
  Observer() = default;
  Observer(const Observer&) {}
  Observer& operator=(const Observer&) { return *this; }
  // The lists this observer is in now.
  std::size_t listCount() const { return lists_.size(); }

 protected:
  ~Observer();

 private:
  friend class ObserverListBase;
  std::vector<ObserverListBase*> lists_;
};

class ObserverListBase {
 public:
  ObserverListBase() = default;
  ObserverListBase(const ObserverListBase&) = delete;
  ObserverListBase& operator=(const ObserverListBase&) = delete;
  // The observers still in the list are let go (they are not told).
  ~ObserverListBase();

  std::size_t size() const;
  bool contains(const Observer* o) const;

 protected:
  // Adds `o` at the end unless it is in the list already; an observer added
  // while the list is telling is told in the same round.
  void add(Observer* o);
  // An observer removed while the list is telling is not told again; its
  // slot is only cleared, so nobody after it is skipped.
  void remove(Observer* o);

  // Calls tell(o) for each observer in order, as described above. Stops at
  // once when an observer destroys the list (its subject) while it is told.
  template <typename Tell>
  void each(Tell&& tell) {
    if (observers_.empty()) return;
    Round round(*this);
    for (std::size_t i = 0; i < observers_.size(); ++i) {
      if (Observer* o = observers_[i]) {
        tell(o);
        if (!round.listAlive) return;
      }
    }
  }

 private:
  // One telling of the list; rounds nest when an observer's reaction makes
  // the subject tell again.
  struct Round {
    explicit Round(ObserverListBase& l) : list(&l), outer(l.round_) { l.round_ = this; }
    ~Round() {
      if (!listAlive) return;
      list->round_ = outer;
      if (!outer && list->holes_) list->compact();
    }
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;
    ObserverListBase* list;
    Round* outer;
    bool listAlive = true;
  };
  void forget(Observer* o);  // the observer ended
  // The slots cleared while telling go once the outermost telling is over.
  void compact();

  friend class Observer;
  std::vector<Observer*> observers_;
  Round* round_ = nullptr;  // the innermost telling, if the list is telling
  bool holes_ = false;      // slots cleared during a telling
};

// The observers of one kind O (which derives from Observer).
template <typename O>
class ObserverList : public ObserverListBase {
 public:
  void add(O* o) { ObserverListBase::add(o); }
  void remove(O* o) { ObserverListBase::remove(o); }
  bool contains(const O* o) const { return ObserverListBase::contains(o); }

  // Calls tell(observer) for each observer: each(tell) of the base.
  template <typename Tell>
  void notify(Tell&& tell) {
    static_assert(std::is_base_of_v<Observer, O>, "an observer derives from toolkit::Observer");
    each([&tell](Observer* o) { tell(*static_cast<O*>(o)); });
  }
};

}  // namespace velorix::toolkit
