#include "platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <utility>

#include "platform/random.h"
#include "platform/unicode.h"

namespace mivo {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags)
      : descriptor_(open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) Close();
  }

  bool IsOpen() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

  bool Read(std::string& bytes) const { return Transfer(read, bytes.data(), bytes.size()); }

  // Network file systems report a full disk only on closing.
  bool WriteAndClose(std::string_view bytes) {
    return Transfer(write, bytes.data(), bytes.size()) && Close();
  }

 private:
  bool Close() { return close(std::exchange(descriptor_, -1)) == 0; }

  bool Transfer(auto call, auto* bytes, std::size_t count) const {
    for (std::size_t done = 0; done < count;) {
      const ssize_t moved = call(descriptor_, bytes + done, count - done);
      if (moved < 0 && errno == EINTR) continue;
      if (moved <= 0) return false;
      done += moved;
    }
    return true;
  }

  int descriptor_;
};

// The system would cut a path at a zero and open some other file. The empty path opens none.
fs::path SystemPath(TextView path) {
  return path.find(u'\0') == kNotFound ? krStr_wchar_to_UTF8(path) : std::string();
}

// Unlike fs::canonical, this also follows a link whose target does not exist yet.
fs::path FollowLinks(fs::path path) {
  constexpr int kMaxLinks = 40;  // the kernel's own limit
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code notALink;
    const fs::path target = fs::read_symlink(path, notALink);
    if (notALink) break;
    path = path.parent_path() / target;
  }
  return path;
}

// Writes a new file beside the target and renames it, which replaces the target in one step.
bool ReplaceFile(const fs::path& target, std::string_view bytes, const struct stat* earlier) {
  const fs::path draft = target.parent_path() / fmt::format(".mivo-{:016x}", RandomBits());
  OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL);
  if (!file.IsOpen()) return false;
  if (earlier != nullptr) {
    // As far as the file system and our rights allow; the captions matter more.
    [[maybe_unused]] const int kept = fchown(file.Descriptor(), earlier->st_uid, earlier->st_gid);
    fchmod(file.Descriptor(), earlier->st_mode & ACCESSPERMS);
  }
  if (file.WriteAndClose(bytes) && rename(draft.c_str(), target.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

}  // namespace

std::optional<std::string> krOSReadFile(TextView path) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  const OpenFile file(SystemPath(path), O_RDONLY | O_NONBLOCK);
  struct stat status {};
  if (!file.IsOpen() || fstat(file.Descriptor(), &status) != 0) return std::nullopt;
  if (!S_ISREG(status.st_mode) || status.st_size > UINT32_MAX) return std::nullopt;
  std::string bytes(status.st_size, '\0');
  if (!file.Read(bytes)) return std::nullopt;
  return bytes;
}

bool StoreFile(TextView path, std::string_view bytes) {
  const fs::path target = SystemPath(path);
  if (target.empty()) return false;
  struct stat earlier {};
  if (stat(target.c_str(), &earlier) != 0) {
    return errno == ENOENT && ReplaceFile(FollowLinks(target), bytes, nullptr);
  }
  if (!S_ISREG(earlier.st_mode)) {
    // A device or a pipe has no content to protect and must not be replaced.
    OpenFile file(target, O_WRONLY);
    return file.IsOpen() && file.WriteAndClose(bytes);
  }
  // A rename would also replace a file that is write-protected.
  return faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 &&
         ReplaceFile(FollowLinks(target), bytes, &earlier);
}

bool CreateFileIfMissing(TextView path) {
  const fs::path target = SystemPath(path);
  if (target.empty()) return false;
  struct stat earlier {};
  if (stat(target.c_str(), &earlier) == 0) return !S_ISDIR(earlier.st_mode);
  if (errno != ENOENT) return false;
  // Exclusive, so that a file that appears meanwhile is not emptied either.
  OpenFile file(FollowLinks(target), O_WRONLY | O_CREAT | O_EXCL);
  return file.IsOpen() && file.WriteAndClose({});
}

}  // namespace mivo
