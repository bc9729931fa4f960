#pragma once
// A depth counter held while a window shows what the tables hold: the
// change handlers that showing sets off (a box's text, a check box's value,
// a list's selection) see it and leave the tables alone, since only the
// operator's changes store.
namespace velorix::chase {

class Showing {
 public:
  explicit Showing(int& depth) : depth_(depth) { ++depth_; }
  ~Showing() { --depth_; }
  Showing(const Showing&) = delete;
  Showing& operator=(const Showing&) = delete;

 private:
  int& depth_;
};

}  // namespace velorix::chase
