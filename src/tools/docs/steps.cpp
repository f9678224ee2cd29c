// The requests of each step of a resource's life, as the engine's callbacks
// send them for each kind of object: a change of an object sent once only
// reads, a destroy of anything but a keyed object only reads (the interface
// list not even that), and every write is followed by a read.
#include "tools/docs/model.h"

namespace docs {

Steps stepsOf(const Type& t) {
  const Request read{"GET", t.readPath};
  const Request post{"POST", t.postPath, true};
  Steps s;
  s.refresh = {read};
  switch (t.kind) {
    case Kind::Keyed:
      s.create = {post, read};
      s.change = {{"PUT", t.itemPath, true}, read};
      s.destroy = {{"DELETE", t.deletePath}};
      break;
    case Kind::CreateOnly:
    case Kind::SubObject:
    case Kind::Settings:
      s.create = s.change = {post, read};
      s.destroy = {read};
      break;
    case Kind::Status:
    case Kind::Action:
      s.create = {post, read};
      s.change = s.destroy = {read};
      break;
    case Kind::InterfaceList: s.create = s.change = {{"PUT", t.itemPath, true, true}, read}; break;
  }
  return s;
}

}  // namespace docs
