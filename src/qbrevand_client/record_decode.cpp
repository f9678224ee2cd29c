// The strict decoder: one pass over the reply's bytes straight into the
// record, with no document tree in between, so that neither the nesting nor
// the number of items of a reply can exhaust the stack or the memory.
#include <cctype>
#include <cstdint>

#include "qbrevand_client/json_bounds.h"
#include "qbrevand_client/json_events.h"
#include "qbrevand_client/record.h"

namespace qbrevand_client {
namespace {

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

int memberIndex(const RecordType& t, std::string_view key) {
  auto decoded = [&](size_t i) { return !(t.fields[i].flags & (Extra | NotDecoded)); };
  for (size_t i = 0; i < t.fields.size(); ++i)
    if (decoded(i) && t.fields[i].key == key) return static_cast<int>(i);
  for (size_t i = 0; i < t.fields.size(); ++i)
    if (decoded(i) && iequals(t.fields[i].key, key)) return static_cast<int>(i);
  return -1;
}

const char* wanted(FieldKind k) {
  switch (k) {
    case Int: return "integer";
    case Text: return "text";
    case List: return "list";
    case Block: return "record";
  }
  return "";
}

// The SAX events of the parser, filling the record as they come.
class RecordReader : public JsonEvents {
 public:
  RecordReader(Rec& top, std::string_view body) : top_(top), body_(body), budget_(recordBudget(body.size())) {}

  std::string error;
  bool syntaxError = false;

  bool null() { return value("null"); }
  bool boolean(bool) { return value("bool"); }
  bool number_integer(number_integer_t v) { return number(v >= 0 ? static_cast<uint64_t>(v) : 0, v < 0, v, false); }
  bool number_unsigned(number_unsigned_t v) { return number(v, false, 0, false); }
  bool number_float(number_float_t, const string_t&) { return number(0, false, 0, true); }
  bool string(string_t& s) {
    Target t = target();
    if (t.slot && t.field->kind == Text) {
      t.slot->s = std::move(s);
      return spend(t.slot->s.capacity() > 15 ? t.slot->s.capacity() + 1 : 0);
    }
    return value("string", &t);
  }
  bool key(string_t& k) {
    if (skip_ || frames_.empty()) return true;
    Frame& f = frames_.back();
    f.member = memberIndex(*f.rec->type, k);
    return true;
  }
  bool start_object(size_t) { return open(true); }
  bool end_object() { return close(); }
  bool start_array(size_t) { return open(false); }
  bool end_array() { return close(); }
  bool parse_error(size_t position, const std::string&, const exception_t& e) {
    syntaxError = true;
    if (body_.find_first_not_of(" \t\r\n") == std::string_view::npos)
      error = "unexpected end of JSON input";
    else if (e.id == 406)  // a number beyond a double's range ("1e999")
      error = "json: a number in the reply body is beyond the range of a double";
    else
      error = "invalid JSON in the reply body at byte " + std::to_string(position);
    return false;
  }

 private:
  // A record being filled, or the list whose items are.
  struct Frame {
    Rec* rec = nullptr;            // a record: its members come next
    Rec::Slot* list = nullptr;     // a list: its items come next
    const Field* field = nullptr;  // the field that holds it (none at the top)
    int member = -1;               // the field of the member whose value comes next; -1 for none
  };
  // What the next value fills: the top record, a member's slot, or a list item.
  struct Target {
    bool top = false;
    Frame* list = nullptr;
    Rec::Slot* slot = nullptr;
    const Field* field = nullptr;
  };

  Target target() {
    Target t;
    if (skip_) return t;
    if (frames_.empty()) {
      t.top = !started_;
      started_ = true;
      return t;
    }
    Frame& f = frames_.back();
    if (f.list) {
      t.list = &f;
      return t;
    }
    if (f.member < 0) return t;  // an unknown member: ignored
    t.field = &f.rec->type->fields[f.member];
    t.slot = &f.rec->slots[f.member];
    return t;
  }

  std::string path(const Field* last = nullptr) const {
    std::string p;
    for (const Frame& f : frames_)
      if (f.field && !f.list) p += (p.empty() ? "" : ".") + std::string(f.field->key);
    if (!frames_.empty() && frames_.back().list) p += (p.empty() ? "" : ".") + std::string(frames_.back().field->key);
    if (last) p += (p.empty() ? "" : ".") + std::string(last->key);
    return p;
  }

  // A kind error ends the decoding; the parse goes on only to find a syntax
  // error further on, which is the one reported then.
  bool fail(std::string why) {
    if (error.empty()) error = std::move(why);
    skip_ = 1;
    failed_ = true;
    return true;
  }

  bool spend(size_t bytes) {
    used_ += bytes;
    if (used_ <= budget_) return true;
    error = "json: the reply's record would take more than " + std::to_string(budget_ >> 20) + " MiB of memory";
    failed_ = true;
    return false;
  }

  // A scalar value (or a container, when open() has found nothing to fill).
  bool value(const char* kind, Target* given = nullptr) {
    Target t = given ? *given : target();
    if (t.top) {
      if (std::string_view(kind) == "null") return true;
      return fail(std::string("json: cannot unmarshal ") + kind + " into the reply record");
    }
    if (t.list) {
      if (std::string_view(kind) == "null") return newItem(*t.list);
      return fail(std::string("json: cannot unmarshal ") + kind + " into an item of \"" + path() + "\"");
    }
    if (!t.slot) return true;
    if (std::string_view(kind) == "null") {
      *t.slot = Rec::Slot{};
      return true;
    }
    return fail(std::string("json: cannot unmarshal ") + kind + " into \"" + path(t.field) + "\" of kind " +
                wanted(t.field->kind));
  }

  bool number(uint64_t magnitude, bool negative, int64_t v, bool fraction) {
    Target t = target();
    if (!t.slot || t.field->kind != Int) return value("number", &t);
    if (!fraction && negative) {
      t.slot->i = v;
    } else if (!fraction && magnitude <= static_cast<uint64_t>(INT64_MAX)) {
      t.slot->i = static_cast<int64_t>(magnitude);
    } else {
      return fail("json: a number in \"" + path(t.field) + "\" is not a whole number within the signed 64-bit range");
    }
    return true;
  }

  bool newItem(Frame& list) {
    std::vector<Rec>& items = list.list->items;
    size_t before = items.capacity();
    items.emplace_back(*list.field->nested);
    size_t grown = items.capacity() != before ? items.capacity() * sizeof(Rec) : 0;
    return spend(grown + items.back().slots.size() * sizeof(Rec::Slot) + 16);
  }

  bool open(bool object) {
    if (++depth_ > kMaxReplyDepth) {
      if (error.empty()) error = "json: the reply nests deeper than " + std::to_string(kMaxReplyDepth) + " levels";
      failed_ = true;
      return false;
    }
    Target t = target();
    if (skip_) {
      ++skip_;
      return true;
    }
    if (object && t.top) {
      frames_.push_back({&top_, nullptr, nullptr, -1});
      return true;
    }
    if (object && t.list) {
      if (!newItem(*t.list)) return false;
      frames_.push_back({&t.list->list->items.back(), nullptr, t.list->field, -1});
      return true;
    }
    if (t.slot && object && t.field->kind == Block) {
      t.slot->items.clear();
      t.slot->items.emplace_back(*t.field->nested);
      if (!spend(sizeof(Rec) + t.slot->items.back().slots.size() * sizeof(Rec::Slot) + 16)) return false;
      frames_.push_back({&t.slot->items.back(), nullptr, t.field, -1});
      return true;
    }
    if (t.slot && !object && t.field->kind == List) {
      t.slot->items.clear();
      frames_.push_back({nullptr, t.slot, t.field, -1});
      return true;
    }
    if (!t.top && !t.list && !t.slot) {  // the value of an unknown member
      skip_ = 1;
      return true;
    }
    value(object ? "object" : "array", &t);
    return true;  // value() has started skipping
  }

  bool close() {
    --depth_;
    if (skip_) {
      // The container that started the skip ends it, unless a kind error
      // keeps everything after it skipped.
      if (--skip_ == 0 && failed_) skip_ = 1;
      return true;
    }
    if (!frames_.empty()) frames_.pop_back();
    return true;
  }

  Rec& top_;
  std::string_view body_;
  size_t budget_;
  size_t used_ = 0;
  std::vector<Frame> frames_;
  int depth_ = 0;
  int skip_ = 0;
  bool started_ = false;
  bool failed_ = false;
};

}  // namespace

util::Result<Rec> decode(std::string_view body, const RecordType& type) {
  return decode(body, type, costlyToken(body));
}

util::Result<Rec> decode(std::string_view body, const RecordType& type, const util::Status& verdict) {
  if (!verdict.ok()) return verdict;
  Rec rec(type);
  RecordReader reader(rec, body);
  bool parsed = false;
  try {
    parsed = JsonEvents::json::sax_parse(body.begin(), body.end(), &reader);
  } catch (const std::exception&) {
    reader.error = "the reply body could not be parsed";
  }
  if (!parsed || !reader.error.empty())
    return util::Status::Error(reader.error.empty() ? "the reply body could not be parsed" : reader.error);
  return rec;
}

}  // namespace qbrevand_client
