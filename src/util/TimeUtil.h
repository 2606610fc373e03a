#pragma once
// TimeUtil::CopyFields: copies the public data fields of one object onto
// another of the same type (a stage character taking over a swapped-in
// character's settings).
//
// C++ has no reflection, so T declares what its public fields are:
//
//   class Character : public engine::Component {
//    public:
//     virtual void CopyPublicFields(const Character& other) {  // virtual where subclasses add fields
//       footPoint = other.footPoint; clips = other.clips; ...
//     }
//   };
//
// CopyPublicFields assigns data fields only: object identity, owner and
// hooks are never copied (a component keeps its own object and name).
// Members are assigned, not cloned, so shared members (lists held by
// shared_ptr, Refs) end up shared by both objects.
class TimeUtil {
 public:
  TimeUtil() = delete;

  template <class T>
  static void CopyFields(const T& source, T& target) {
    if (&source != &target) target.CopyPublicFields(source);
  }
};
