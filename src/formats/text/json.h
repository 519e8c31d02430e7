#pragma once

#include "core/subtitle_format.h"

namespace mivo {

struct JsonLayout;

/// An array with one record for each cue. A line break in a text travels as "<br />".
class JsonFormat : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".json"; }
  bool Detect(const InputFile& input) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;

 protected:
  explicit JsonFormat(const JsonLayout& layout) : layout_(layout) {}

 private:
  const JsonLayout& layout_;
};

/// Start and end in seconds.
class Json : public JsonFormat {
 public:
  Json();
  TextView Name() const override { return u"JSON"; }
  WideString Write(const Subtitle& subtitle, TextView title) override;
};

/// Start and end in milliseconds.
class JsonType2 : public JsonFormat {
 public:
  JsonType2();
  TextView Name() const override { return u"JSON Type 2"; }
  WideString Write(const Subtitle& subtitle, TextView title) override;
};

/// Start and duration in milliseconds.
class JsonType3 : public JsonFormat {
 public:
  JsonType3();
  TextView Name() const override { return u"JSON Type 3"; }
  WideString Write(const Subtitle& subtitle, TextView title) override;
};

/// Tag hits with generated identifiers, times in seconds and the text among their metadata.
class JsonType4 : public JsonFormat {
 public:
  JsonType4();
  TextView Name() const override { return u"JSON Type 4"; }
  WideString Write(const Subtitle& subtitle, TextView title) override;
};

}  // namespace mivo
