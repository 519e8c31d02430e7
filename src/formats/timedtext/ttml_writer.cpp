#include "formats/timedtext/ttml_writer.h"

#include <map>

#include "formats/timedtext/time_expression.h"
#include "formats/timedtext/ttml_skeleton.h"
#include "util/position_tag.h"
#include "util/printed_element.h"
#include "util/text.h"
#include "util/xml_content.h"
#include "util/xml_printer.h"

namespace mivo::Ttml {
namespace {

using XmlUtil::PrintedElement;

bool IsAtTop(TextView text) { return PositionTag::Of(text).Vertical == PositionTag::kTop; }

// A cue that is nothing but a position tag keeps it.
TextView WithoutPositionTag(TextView text) {
  const bool removed = PositionTag::Begins(text) && text.size() > PositionTag::kLength;
  return removed ? text.substr(PositionTag::kLength) : text;
}

struct LanguageGroup {
  WideString Language;
  std::vector<const Paragraph*> Cues;
};

// The cues that have a language, grouped by it, in the order in which the languages first appear.
std::vector<LanguageGroup> CollectLanguages(const Subtitle& subtitle) {
  std::vector<LanguageGroup> groups;
  std::map<WideString, std::size_t> positions;
  for (const Paragraph& cue : subtitle.Paragraphs) {
    if (cue.Language.empty()) continue;
    const auto [entry, isNew] =
        positions.try_emplace(wStrToLower(Utility::TrimBothCopy(cue.Language)), groups.size());
    if (isNew) groups.push_back({entry->first, {}});
    groups[entry->second].Cues.push_back(&cue);
  }
  return groups;
}

class Writer {
 public:
  Writer(const Subtitle& subtitle, const Profile& profile)
      : subtitle_(subtitle),
        profile_(profile),
        skeleton_(profile.UsesHeader ? subtitle.HeaderText : TextView(), profile.Template),
        topRegion_(TopRegion()),
        bottomRegion_(IfDefined(profile.BottomRegion)),
        basicStyle_(skeleton_.DefinesStyle(kBasicStyle)) {}

  WideString Write() && {
    XmlElement* root = skeleton_.Document().RootElement();
    if (!subtitle_.Paragraphs.empty()) DeclareTimeBase(root);
    base_ = TimeBase::Of(root);
    for (const Paragraph& cue : subtitle_.Paragraphs) {
      if (profile_.GroupsByLanguage && !cue.Language.empty()) continue;
      AddParagraphElement(skeleton_.Container(), cue);
    }
    if (profile_.GroupsByLanguage) AddLanguageDivs();
    return XmlUtil::DocumentToUtf8Text(skeleton_.Document());
  }

 private:
  static constexpr const char* kBasicStyle = "basic";

  const char* IfDefined(const char* region) const {
    return region != nullptr && skeleton_.HasRegion(region) ? region : nullptr;
  }

  // A document without the top region gets one when a cue needs it, so that the cue keeps its
  // place. Empty when there is none.
  std::string TopRegion() {
    const char* region = profile_.TopRegion;
    if (region == nullptr) return {};
    if (IfDefined(region) != nullptr) return region;
    const auto atTop = [](const Paragraph& cue) { return IsAtTop(cue.Text); };
    if (!std::ranges::any_of(subtitle_.Paragraphs, atTop)) return {};
    return skeleton_.AddTopRegion(region);
  }

  void AddLanguageDivs() {
    XmlElement* container = skeleton_.Container();
    const std::vector<LanguageGroup> groups = CollectLanguages(subtitle_);
    for (const auto& [language, cues] : groups) {
      XmlElement* div = XmlUtil::AppendElement(container->Parent(), "div");
      XmlUtil::SetAttribute(div, "xml:lang", language);
      for (const Paragraph* cue : cues) AddParagraphElement(div, *cue);
    }
    if (!groups.empty() && container->NoChildren()) container->Parent()->DeleteChild(container);
  }

  void AddParagraphElement(XmlElement* div, const Paragraph& cue) {
    PrintedElement paragraph("p");
    for (const CueAttribute attribute : profile_.Attributes) Add(attribute, paragraph, cue);
    const TextView text = profile_.TopRegion == nullptr ? cue.Text : WithoutPositionTag(cue.Text);
    AppendSpans(paragraph, text, cue, profile_.Spans);
    std::move(paragraph).AppendTo(div);
    ++index_;
  }

  void Add(CueAttribute attribute, PrintedElement& paragraph, const Paragraph& cue) const {
    switch (attribute) {
      case CueAttribute::Begin:
        return paragraph.AddAttribute("begin", FormatTimeExpression(cue.StartTime, base_));
      case CueAttribute::End:
        return paragraph.AddAttribute("end", FormatTimeExpression(cue.EndTime, base_));
      case CueAttribute::IdFromZero:
        return paragraph.AddAttribute("id", u'p' + intToWStr(index_));
      case CueAttribute::XmlIdFromOne:
        return paragraph.AddAttribute("xml:id", u'p' + intToWStr(index_ + 1));
      case CueAttribute::Region:
        return AddRegion(paragraph, IsAtTop(cue.Text) ? topRegion_.c_str() : bottomRegion_);
      case CueAttribute::DefinedStyle:
        return AddStyle(paragraph, cue.StyleId, false);
      case CueAttribute::AnyStyle:
        return AddStyle(paragraph, cue.StyleId, true);
      case CueAttribute::BasicStyle:
        if (basicStyle_) paragraph.AddAttribute("style", kBasicStyle);
        return;
    }
  }

  static void AddRegion(PrintedElement& paragraph, const char* region) {
    if (region != nullptr && *region != '\0') paragraph.AddAttribute("region", region);
  }

  void AddStyle(PrintedElement& paragraph, const WideString& name, bool alsoUndefined) const {
    if (name.empty()) return;
    const WideString id = skeleton_.StyleIdOf(name);
    if (skeleton_.IsHeaderStyle(id) ? !skeleton_.IsBodyStyle(id) : alsoUndefined) {
      paragraph.AddAttribute("style", id);
    }
  }

  const Subtitle& subtitle_;
  const Profile& profile_;
  Skeleton skeleton_;
  std::string topRegion_;
  const char* bottomRegion_;
  bool basicStyle_;
  TimeBase base_{};
  std::int64_t index_ = 0;
};

}  // namespace

WideString WriteDocument(const Subtitle& subtitle, const Profile& profile) {
  return Writer(subtitle, profile).Write();
}

}  // namespace mivo::Ttml
