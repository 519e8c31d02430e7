#include "formats/timedtext/ttml_writer.h"

#include <map>

#include "formats/timedtext/time_expression.h"
#include "formats/timedtext/ttml_skeleton.h"
#include "platform/unicode.h"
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

class Writer {
 public:
  Writer(const Subtitle& subtitle, const Profile& profile)
      : subtitle_(subtitle),
        profile_(profile),
        skeleton_(profile.UsesHeader ? subtitle.HeaderText : TextView(), profile.Template),
        topRegion_(TopRegion()),
        bottomRegion_(IfDefined(profile.BottomRegion)),
        cueStyle_(profile.CueStyle != nullptr && skeleton_.TemplateDefinesStyle(profile.CueStyle)
                      ? profile.CueStyle
                      : nullptr) {}

  WideString Write() && {
    XmlElement* root = skeleton_.Document().RootElement();
    if (profile_.StatesFrameRate) DeclareFrameRate(root);
    if (!subtitle_.Paragraphs.empty()) DeclareTimeBase(root);
    base_ = TimeBase::Of(root);
    std::vector<const Paragraph*> byLanguage;
    for (const Paragraph& cue : subtitle_.Paragraphs) {
      XmlElement* home = skeleton_.HomeOf(cue);
      if (home != nullptr) {
        AddParagraphElement(home, cue, skeleton_.IsInRegion(home) || OwnRegion(cue) != nullptr);
      } else if (profile_.GroupsByLanguage && !cue.Language.empty()) {
        byLanguage.push_back(&cue);
      } else {
        AddParagraphElement(skeleton_.Container(), cue, OwnRegion(cue) != nullptr);
      }
    }
    AddLanguageDivs(byLanguage);
    skeleton_.DropEmptyDivs();
    return XmlUtil::DocumentToUtf8Text(skeleton_.Document());
  }

 private:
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

  // One div for each language, in the order in which the languages first appear.
  void AddLanguageDivs(const std::vector<const Paragraph*>& cues) {
    std::vector<std::pair<WideString, std::vector<const Paragraph*>>> groups;
    std::map<WideString, std::size_t> positions;
    for (const Paragraph* cue : cues) {
      const auto [entry, isNew] =
          positions.try_emplace(wStrToLower(Utility::TrimBothCopy(cue->Language)), groups.size());
      if (isNew) groups.push_back({entry->first, {}});
      groups[entry->second].second.push_back(cue);
    }
    for (const auto& [language, members] : groups) {
      XmlElement* div = XmlUtil::AppendElement(skeleton_.Body(), "div");
      XmlUtil::SetAttribute(div, "xml:lang", language);
      for (const Paragraph* cue : members) {
        AddParagraphElement(div, *cue, OwnRegion(*cue) != nullptr);
      }
    }
  }

  // The region of a reused document that showed the cue, when its div does not place it there.
  const char* OwnRegion(const Paragraph& cue) {
    if (cue.Region.empty() || !skeleton_.IsReused()) return nullptr;
    const XmlElement* home = skeleton_.HomeOf(cue);
    if (home != nullptr && skeleton_.IsInRegion(home)) return nullptr;
    ownRegion_ = krStr_wchar_to_UTF8(cue.Region);
    return skeleton_.HasRegion(ownRegion_.c_str()) ? ownRegion_.c_str() : nullptr;
  }

  // A cue back in its div keeps its place through that or through its own region, not through a
  // region of the profile or a position tag.
  void AddParagraphElement(XmlElement* div, const Paragraph& cue, bool placed) {
    PrintedElement paragraph("p");
    for (const CueAttribute attribute : profile_.Attributes) {
      if (!placed || attribute != CueAttribute::Region) Add(attribute, paragraph, cue);
    }
    if (placed) AddRegion(paragraph, OwnRegion(cue));
    const bool untagged = placed || profile_.TopRegion != nullptr;
    AppendSpans(paragraph, untagged ? WithoutPositionTag(cue.Text) : TextView(cue.Text), cue,
                profile_.Spans);
    std::move(paragraph).AppendTo(div);
    skeleton_.Filled(div);
    ++index_;
  }

  void Add(CueAttribute attribute, PrintedElement& paragraph, const Paragraph& cue) {
    switch (attribute) {
      case CueAttribute::Begin:
        return paragraph.AddAttribute("begin", FormatTimeExpression(cue.StartTime, base_));
      case CueAttribute::End:
        return paragraph.AddAttribute("end", FormatTimeExpression(cue.EndTime, base_));
      case CueAttribute::XmlIdFromZero:
        return paragraph.AddAttribute("xml:id", skeleton_.TakeId(u'p' + intToWStr(index_)));
      case CueAttribute::XmlIdFromOne:
        return paragraph.AddAttribute("xml:id", skeleton_.TakeId(u'p' + intToWStr(index_ + 1)));
      case CueAttribute::Region:
        return AddRegion(paragraph, IsAtTop(cue.Text) ? topRegion_.c_str() : bottomRegion_);
      case CueAttribute::DefinedStyle:
        if (!AddStyle(paragraph, cue.StyleId, false) && cueStyle_ != nullptr) {
          paragraph.AddAttribute("style", cueStyle_);
        }
        return;
      case CueAttribute::AnyStyle:
        AddStyle(paragraph, cue.StyleId, true);
        return;
      case CueAttribute::TemplateStyle:
        if (cueStyle_ != nullptr) paragraph.AddAttribute("style", cueStyle_);
        return;
    }
  }

  static void AddRegion(PrintedElement& paragraph, const char* region) {
    if (region != nullptr && *region != '\0') paragraph.AddAttribute("region", region);
  }

  // Whether the paragraph got the style.
  bool AddStyle(PrintedElement& paragraph, const WideString& name, bool alsoUndefined) const {
    if (name.empty()) return false;
    const WideString id = skeleton_.StyleIdOf(name);
    const bool added = skeleton_.IsHeaderStyle(id) ? !skeleton_.IsBodyStyle(id) : alsoUndefined;
    if (added) paragraph.AddAttribute("style", id);
    return added;
  }

  const Subtitle& subtitle_;
  const Profile& profile_;
  Skeleton skeleton_;
  std::string topRegion_;
  const char* bottomRegion_;
  const char* cueStyle_;  // null when the document has none
  std::string ownRegion_;
  TimeBase base_{};
  std::int64_t index_ = 0;
};

}  // namespace

WideString WriteDocument(const Subtitle& subtitle, const Profile& profile) {
  return Writer(subtitle, profile).Write();
}

}  // namespace mivo::Ttml
