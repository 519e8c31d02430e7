#include "framedata/cdp_layout.h"

#include <algorithm>

namespace mivo::CdpLayout {
namespace {

/// Steps from section to section, each to begin where the one before ends and all to end at the
/// footer. A byte beyond the view reads as 0, so a count that is not there is taken as the least
/// it can be, and every section after it lies beyond the view: only what the view holds is judged.
class SectionReader {
 public:
  explicit SectionReader(ByteView cdp) : cdp_(cdp), footer_(cdp[kLength] - kFooterSize) {}

  /// Steps over a section that must stand here.
  bool Pass(const Section& section) {
    const std::size_t head = at_;
    const std::uint8_t count = cdp_[head + 1];
    at_ += section.HeadSize + section.ItemSize * (count & section.CountBits);
    return Holds(head, section.Id) &&
           (!Sees(head + 1) || (count & section.Marker) == section.Marker) && at_ <= footer_;
  }

  /// Steps over a section that may stand here.
  bool PassIfThere(const Section& section) {
    return !Sees(at_) || cdp_[at_] != section.Id || Pass(section);
  }

  bool EndsAtFooter() const { return !Sees(at_) || (at_ == footer_ && cdp_[at_] == kFooterId); }

 private:
  bool Sees(std::size_t offset) const { return offset < cdp_.size(); }
  bool Holds(std::size_t offset, std::uint8_t id) const {
    return !Sees(offset) || cdp_[offset] == id;
  }

  ByteView cdp_;
  std::size_t footer_;
  std::size_t at_ = kHeaderSize;
};

bool HasFrameRate(ByteView cdp) {
  const int code = cdp[kFrameRate] >> 4;
  return std::ranges::find(kFrameRates, code, &FrameRate::Code) != std::end(kFrameRates);
}

}  // namespace

bool IsWellFormed(ByteView cdp) {
  if (!cdp.Has(0, kHeaderSize) || cdp.BigEndian(0, 2) != kIdentifier || cdp[kLength] < kShortest ||
      !HasFrameRate(cdp)) {
    return false;
  }
  SectionReader sections(cdp.Sub(0, cdp[kLength]));
  const bool timeCode = (cdp[kFlags] & kTimeCodePresent) != 0;
  return (!timeCode || sections.Pass(kTimeCode)) && sections.Pass(kCcData) &&
         sections.PassIfThere(kServiceInfo) && sections.EndsAtFooter();
}

}  // namespace mivo::CdpLayout
