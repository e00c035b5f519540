/*
 * Reads a whole regular file into memory, or says why not. TryReadRegularFile opens the name,
 * checks the kind and size of the open descriptor, then reads in a loop that enforces the limit
 * again; failures come back as a TFileProblem instead of an exception. ReadRegularFile wraps it
 * for callers that want an exception, worded by DescribeFileProblem.
 */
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

// KindName is stored as a view, so it has to outlive the result; the callers here pass string
// literals.
TFileRead Refused(TFileProblem::TKind Kind, std::string_view KindName = {}) {
  TFileRead read;
  read.Problem = TFileProblem{};
  read.Problem->Kind = Kind;
  read.Problem->KindName = KindName;
  return read;
}
TFileRead Unreadable(int Error) {
  TFileRead read = Refused(TFileProblem::TKind::Unreadable);
  read.Problem->Error = Error;
  return read;
}
TFileRead TooLarge(std::uintmax_t Size) {
  TFileRead read = Refused(TFileProblem::TKind::TooLarge);
  read.Problem->Size = Size;
  return read;
}

// Nothing for a regular file.
std::optional<TFileRead> RefusedKind(mode_t Mode) {
  using TKind = TFileProblem::TKind;
  if (S_ISREG(Mode)) return std::nullopt;
  if (S_ISDIR(Mode)) return Refused(TKind::Directory, "a directory");
  if (S_ISFIFO(Mode)) return Refused(TKind::OtherKind, "a pipe");
  if (S_ISCHR(Mode) || S_ISBLK(Mode)) return Refused(TKind::OtherKind, "a device");
  if (S_ISSOCK(Mode)) return Refused(TKind::OtherKind, "a socket");
  // KindName stays empty here, and DescribeFileProblem then says just "not a regular file".
  return Refused(TKind::OtherKind);
}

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

} // namespace

TFileRead TryReadRegularFile(const std::string& FileName, std::uintmax_t MaxBytes) {
  // Opened without blocking, so that a named pipe with no writer cannot hold the program;
  // what was opened, not what the name pointed to a moment earlier, is then checked.
  const TFileDescriptor file(::open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  // errno is taken at once, before another call can change it.
  if (file.Get() < 0) return Unreadable(errno);
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) return Unreadable(errno);
  if (std::optional<TFileRead> refused = RefusedKind(status.st_mode)) return std::move(*refused);
  // Checked before the buffer is allocated, so an oversized file costs no memory. A file of
  // exactly MaxBytes passes.
  if (static_cast<std::uintmax_t>(status.st_size) > MaxBytes) return TooLarge(static_cast<std::uintmax_t>(status.st_size));
  // A regular file's reads wait for the disk as they should.
  ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
  // Read to the end, but never past the limit: the file may grow while it is read.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
  std::size_t filled = 0;
  while (true) {
    // A full buffer has to grow before the next read, since a read of zero bytes returns 0 and
    // would look like the end. A 10-byte file fills its buffer, grows it to 65546, reads 0 and is
    // cut back to 10 below.
    if (filled == bytes.size()) bytes.resize(filled + (std::size_t{1} << 16));
    const ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
    // A signal interrupted the read before any byte arrived, so it is simply tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Unreadable(errno);
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
    // The size reported here is what was read so far, which may be less than the file holds.
    if (filled > MaxBytes) return TooLarge(filled);
  }
  bytes.resize(filled);
  return {std::move(bytes), std::nullopt};
}

std::string DescribeFileProblem(const TFileProblem& Problem, std::uintmax_t MaxBytes) {
  switch (Problem.Kind) {
  case TFileProblem::TKind::Unreadable: return DescribeError(Problem.Error);
  case TFileProblem::TKind::Directory:
  case TFileProblem::TKind::OtherKind:
    return Problem.KindName.empty() ? "not a regular file" : fmt::format("not a regular file but {}", Problem.KindName);
  case TFileProblem::TKind::TooLarge:
    return fmt::format("too large: {} bytes, more than the {} read", Problem.Size, MaxBytes);
  }
  // Reached only if Kind holds a value outside the enum, as each case above returns.
  return "cannot read it";
}

std::vector<std::uint8_t> ReadRegularFile(const std::string& FileName, std::uintmax_t MaxBytes,
                                          std::string_view Action) {
  TFileRead read = TryReadRegularFile(FileName, MaxBytes);
  // Problem decides, not empty Bytes: an empty file is a successful read.
  if (read.Problem)
    throw Exception(fmt::format("{} \"{}\": {}", Action, FileName, DescribeFileProblem(*read.Problem, MaxBytes)));
  return std::move(read.Bytes);
}

} // namespace corvane
