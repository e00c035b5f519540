#include <corvane/platform/RegularFile.h>

#include <corvane/platform/Exception.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

// Closes the descriptor on every way out.
class TFileDescriptor {
public:
  explicit TFileDescriptor(int Descriptor) : descriptor_(Descriptor) {}
  ~TFileDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  [[nodiscard]] int Get() const { return descriptor_; }

private:
  int descriptor_;
};

std::string DescribeError(int Error) {
  switch (Error) {
  case ENOENT: return "no such file";
  case ELOOP: return "a loop of symbolic links";
  case EACCES: return "permission denied";
  case ENOTDIR: return "a folder on its path is not a folder";
  case ENAMETOOLONG: return "the name is too long";
  default: return fmt::format("cannot read it ({})", std::strerror(Error));
  }
}

std::string DescribeKind(mode_t Mode) {
  if (S_ISDIR(Mode)) return "not a regular file but a directory";
  if (S_ISFIFO(Mode)) return "not a regular file but a pipe";
  if (S_ISCHR(Mode) || S_ISBLK(Mode)) return "not a regular file but a device";
  if (S_ISSOCK(Mode)) return "not a regular file but a socket";
  return "not a regular file";
}

} // namespace

std::vector<std::uint8_t> ReadRegularFile(const std::string& FileName, std::uintmax_t MaxBytes,
                                          std::string_view Action) {
  const auto refuse = [&](const std::string& Reason) {
    return Exception(fmt::format("{} \"{}\": {}", Action, FileName, Reason));
  };
  // Opened without blocking, so that a named pipe with no writer cannot hold the program;
  // what was opened, not what the name pointed to a moment earlier, is then checked.
  const TFileDescriptor file(::open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) throw refuse(DescribeError(errno));
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) throw refuse(DescribeError(errno));
  if (!S_ISREG(status.st_mode)) throw refuse(DescribeKind(status.st_mode));
  const auto tooLarge = [&](std::uintmax_t Size) {
    return refuse(fmt::format("too large: {} bytes, more than the {} read", Size, MaxBytes));
  };
  if (static_cast<std::uintmax_t>(status.st_size) > MaxBytes) throw tooLarge(static_cast<std::uintmax_t>(status.st_size));
  // A regular file's reads wait for the disk as they should.
  ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
  // Read to the end, but never past the limit: the file may grow while it is read.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
  std::size_t filled = 0;
  while (true) {
    if (filled == bytes.size()) bytes.resize(filled + (std::size_t{1} << 16));
    const ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw refuse(DescribeError(errno));
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
    if (filled > MaxBytes) throw tooLarge(filled);
  }
  bytes.resize(filled);
  return bytes;
}

} // namespace corvane
